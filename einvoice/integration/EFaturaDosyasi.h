#pragma once
// The e-invoice file of the document screen: the signed UBL-TR invoice written as a file the user
// chose, with its viewing copy, the built-in stylesheet that copy needs and, when the signed invoice
// passes the schema check, the zip file for upload by hand. The screen asks for the path and shows
// the messages; everything else happens here, without a screen.
#include "einvoice/integration/UBLFaturaOlustur.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace EFaturaDosyasi {

// Signs the invoice text in the list in place with the document number as the suffix of the
// signature's Ids; false when it could not sign (the list then holds the unsigned text).
using TImzalayici = std::function<bool(QStringList& metin, const QString& belgeNo)>;

// The stylesheet instruction in front of the viewing copy.
extern const QString GoruntulemeIsleyici;

// How the command ended (the last step reached).
enum class TDurum {
    Tamam,          // every file written, the zip too
    Olusturulamadi, // the invoice could not be built: nothing written
    ImzaYok,        // signing failed: the unsigned invoice and the viewing copy written, no zip
    SemaDosyasiYok, // no schema file: F and the viewing copy written, no zip
    SemaHatasi,     // the schema check failed: F and the viewing copy written, no zip
    YazmaHatasi     // a file could not be written: the command stopped there
};

// One message for the screen's message box, in the order the screen shows them.
struct TMesaj {
    QString Baslik;
    QString Metin;
    QStringList Ayrintilar; // detail lines (the schema check's reasons)
};

struct TSonuc {
    TDurum Durum = TDurum::Tamam;
    bool Imzali = false;
    bool ZipYazildi = false;
    std::vector<TMesaj> Mesajlar;
};

// The name the save dialog proposes: "E-Fatura_" + the date as yyyy-mm-dd + "_" + the number with
// every blank removed + ".xml", cleaned as a file name.
QString OnerilenDosyaAdi(TDateTime tarih, const QString& belgeNo);

// A name (no folder) safe to write: / \ : * ? " < > | and control characters taken out, and no
// leading full stop; "E-Fatura" when nothing is left.
QString DosyaAdiTemizle(const QString& ad);

// The viewing copy of F: F without its extension + "_Görüntüle.xml".
QString GoruntulemeDosyasi(const QString& dosya);

// Writes a zip file with one entry of the given name and content (replacing an older file).
bool ZipDosyasiOlustur(const QString& zipDosyasi, const QString& girdiAdi, const QByteArray& icerik,
                       QString* hata = nullptr);

// Runs the command for the chosen file `dosya` (F). `semaDosyasi` is the invoice schema
// (XMLSemaKontrol::FaturaSemaDosyasi()); `imzalayici` may be empty (no signing possible).
TSonuc EFaturaDosyasiOlustur(const UBLFaturaOlustur::TFaturaBilgisi& belge, const QString& belgeNo,
                             const QString& dosya, const TImzalayici& imzalayici, const QString& semaDosyasi);

} // namespace EFaturaDosyasi
