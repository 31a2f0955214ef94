#pragma once
// The reconciliation and reminder letters: the current accounts of a code range with their balance
// as of a date (in the account's currency when it keeps one), and the letter's record of an account.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace MutabakatMektubu {

struct TKosullar {
    TDateTime Tarih;
    QString Kod1, Kod2; // an empty end code: no upper bound
    bool Borc = true, Alacak = true, Bakiyesiz = false;
};

// Puts the range in order when the end code is smaller than the start code (by character codes, an
// empty end code being the smallest); true when the two changed places.
bool AraligiDuzelt(QString& Kod1, QString& Kod2);

struct TSatir {
    QString Kodu, Unvani, GrupKodu, FirmaYetkilisi;
    int DovizCinsi = 0;
    Currency Bakiye;    // absolute
    QString BakiyeTipi; // "Borç", "Alacak", "Bakiyesiz"
};

// The accounts from Kod1 up to Kod2 (codes that begin with Kod2 included) by title, of the balance
// kinds asked for. The codes are taken as they are: AraligiDuzelt comes first.
std::vector<TSatir> Hazirla(fb::Database& Db, const TKosullar& K);

// A record of the letters' data set "Mutabakat".
struct TMektup {
    QString Kodu, Unvani, DovizCinsi, BakiyeTipi, FirmaYetkilisi, GrupAdi, FirmaAdresi;
    Currency Bakiye;
};
TMektup MektupKaydi(const TSatir& S, const QString& FirmaAdresi);

// "Sayın Ahmet Bey", or "Sayın Yetkili" for an account without a firm officer.
QString Hitap(const QString& FirmaYetkilisi);
// The date as day/month/year without leading zeros (5/3/2024).
QString TarihMetni(TDateTime Tarih);

} // namespace MutabakatMektubu
