#pragma once
// Small helpers the screens share: place and person names split, a date moved into another
// year, opening a file through the desktop, file sizes, folder listings, and the built-in
// e-invoice views written out as style sheets.
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

namespace Kitaplik {

struct TIlIlce {
    QString Il;
    QString Ilce;
};
// "Kadıköy/İstanbul": Ilce the first part, Il the second; a single part is the province.
TIlIlce IlIlceAyir(const QString& Metin);
// The given names (all but the last word) and the surname (the last word).
QString AdiAl(const QString& AdSoyad);
QString SoyadiAl(const QString& AdSoyad);

// The same month and day in Yil; a 29 February becomes the last day of February there.
TDateTime TarihiYilaTasi(int Yil, TDateTime Tarih);

// Opens the file, folder or address with the desktop's own program; with Parametreler, runs the
// program with them in Klasor. False when nothing could be started.
bool DosyaAc(const QString& Dosya, const QString& Parametreler = QString(),
             const QString& Klasor = QString());

struct TDosyaBoyutlari {
    QString Byte, KB, MB, GB;
};
// The size in four units, each kept to four decimals ("1,4648"). Raises for a file that cannot
// be opened.
TDosyaBoyutlari DosyaBoyutuMetni(const QString& DosyaAdi);
// The names (no folder) of the files and folders matching the path's mask ("/yol/*.xml"),
// leaving out names that begin with a full stop.
QStringList DosyaListesi(const QString& YolMaske);

// The built-in views of UBL-TR invoices as XSLT 1.0 style sheets ("e-Fatura", "e-Arşiv Fatura").
QByteArray XsltSablonu(bool EArsiv);
// Writes "general_earsiv.xslt" or "general.xslt" into Klasor; an existing file stays unless
// UzerineYaz. Raises when the file cannot be written.
void XsltSablonuOku(const QString& Klasor, bool UzerineYaz, bool EArsiv);

} // namespace Kitaplik
