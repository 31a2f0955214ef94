#pragma once
// Current-account or stock cards from a table file of the older edition (.kxb) or from a
// workbook (row 1 a title): every row read into its card's columns with the default ledger codes
// and, for a workbook's current accounts, an opening balance; the whole file checked first (no
// code or name, a code twice in the file or already on a card, a code wider than its column, a
// balance side other than 0 or 1); then each card is one transaction, with its opening through
// the document save chain.
#include "modules/imports/AktarimOrtak.h"

#include <QMap>
#include <QString>
#include <vector>

namespace fb {
class Database;
}
namespace SayacServisi {
class TSayacServisi;
}

namespace VeriAktarimSihirbazi {

inline const QString Baslik = QStringLiteral("VERİ AKTARIM SİHİRBAZI");
enum TAktarimTuru : int { atCariHesaplar = 0, atStoklar = 1 };

struct TKartSatiri {
    int SatirNo = 0;                // record number or sheet row
    QMap<QString, Variant> Alanlar; // by column of CARI or STOK
    Currency Bakiye;                // opening balance (current accounts of a workbook), not negative
    int Taraf = 0;                  // 0 debit, 1 credit
    QString Kod() const;
    QString Ad() const;
};

// Reads the whole file by its extension (".kxb" a table file, else a workbook; an older .xls is
// refused with how to save it). Cards without a code get the next free codes of the kind.
std::vector<TKartSatiri> DosyaOku(fb::Database& Db, const QString& Dosya, TAktarimTuru Tur);

std::vector<AktarimOrtak::TSatirHatasi> Denetle(fb::Database& Db, const std::vector<TKartSatiri>& Satirlar,
                                                TAktarimTuru Tur);

struct TAktarimSonucu {
    int Yazilan = 0, Acilis = 0;
    bool Durduruldu = false;
};
// Writes the cards (the rows the check faulted are the caller's to leave out); openings dated
// 1 January of the working year.
TAktarimSonucu Aktar(fb::Database& Db, SayacServisi::TSayacServisi& Sayac,
                     const std::vector<TKartSatiri>& Satirlar, TAktarimTuru Tur, int CalismaYili,
                     const AktarimOrtak::TIlerleme& Ilerleme = {});

} // namespace VeriAktarimSihirbazi
