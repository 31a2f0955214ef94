#pragma once
// The import and export files (ITHALAT_IHRACAT) as their card and picker keep them: a file
// written from the card, whether a file number is taken, whether a document line carries a file's
// number, and the deletion of a file that no line carries.
#include "modules/stock/KartSilme.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

namespace fb {
class Database;
}

namespace IthalatIhracatDosyalari {

enum TDosyaSilmeSonucu {
    dsSilindi = KartSilme::ksSilindi,           // the file's row is gone
    dsKullaniliyor = KartSilme::ksKullaniliyor, // a document line carries its number: nothing deleted
    dsBulunamadi = KartSilme::ksBulunamadi,     // no such file (another user deleted it)
};

// One file as its card gives it. A new file (ID below 0) is stored open whatever DURUM says.
struct TDosyaKarti {
    int ID = -1;
    int TIP = 0; // 0 import, 1 export
    QString DOSYA_NO, DURUM, CARI_KOD, ACIKLAMA;
    TDateTime TARIH_ACILIS, TARIH_KAPANIS, FATURA_TARIHI;
    // Written only when IadeIslemTuruSecili: an empty choice leaves the stored type.
    QString IADE_ISLEM_TURU;
    bool IadeIslemTuruSecili = false;
    QString BEYAN_TESCIL_NO, FATURA_NO, TESLIM_SEKLI, GUMRUK_MUDURLUGU;
    int DOVIZ_CINSI = 0;
    // Weights kept to four places; the rate keeps every decimal it was given.
    Currency NET_AGIRLIK, BRUT_AGIRLIK;
    double DOVIZ_KURU = 0;
    Currency DOVIZ_TUTAR, TL_TUTAR, MASRAF_TUTARI, DOVIZ_MASRAF_TUTARI;
};

enum TDosyaKayitSonucu {
    dkKaydedildi,
    dkDosyaNoVar, // a new file's number is a file already (of either kind): nothing written
};

// Writes the card: a new file is inserted (its number checked in the same transaction) and gets
// its ID; a stored one is updated by its ID, or inserted again when another user deleted it.
TDosyaKayitSonucu DosyaKaydet(fb::Database& Db, TDosyaKarti& Kart);
// Whether a file of either kind has the number.
bool DosyaNoVar(fb::Database& Db, const QString& DosyaNo);

// The line column that carries a file of the kind: ITHALATDOSYA (0, import), IHRACATDOSYA (1).
QString DosyaSutunu(int Tip);
// Whether a document line carries the number as a file of the kind.
bool DosyaKullaniliyor(fb::Database& Db, const QString& DosyaNo, int Tip);
// Deletes the rows of the file number unless a line carries it as a file of the kind. The rows are
// locked before the check, and check and delete are one transaction.
TDosyaSilmeSonucu DosyaSil(fb::Database& Db, const QString& DosyaNo, int Tip);

// The picker's statement: the files of the kind :TIP that are not closed, newest first; with
// Aranan those holding :ARANAN in their number or description.
QStringList AcikDosyalarSorgusu(bool Aranan);

} // namespace IthalatIhracatDosyalari
