#pragma once
// The ageing of every current account's balance as of a date: the part already past due with its
// interest and average due date, the part not yet due with its average due date, and an overall
// average due date. The balance is explained by the account's latest-due movements of its side; the
// closing links play no part.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <functional>
#include <vector>

namespace fb {
class Database;
}

namespace BakiyeYaslandirma {

enum THesapDurumu { hdAktif = 0, hdKullanilmayan = 1, hdTumu = 2 };

struct TSatir {
    QString CARI_KODU, CARI_UNVANI;
    Currency ACIK_HESAP;
    QString BAKIYE_TIPI; // "Borç", "Alacak", "Bakiyesiz"
    Currency VADESI_GECMIS, VADESI_GECMIS_FAIZ, VADESI_GECMIS_TOPLAM;
    TDateTime VADESI_GECMIS_ORT;
    Currency VADELI_BAKIYE;
    TDateTime VADELI_BAKIYE_ORT, GENEL_ORT;
    QString TELEFON, CEPTELEFONU;
};

struct TKosullar {
    TDateTime Tarih; // empty: today
    int Durum = hdAktif;
    Currency YillikFaizOrani;
    int YillikGunSayisi = 365;
};

// One row per account of the chosen state, in the order the accounts are read. Ilerleme gets the
// number of accounts done and their count.
std::vector<TSatir> Hazirla(fb::Database& Db, const TKosullar& K,
                            const std::function<void(int, int)>& Ilerleme = {});

// Whether a row of the balance type is shown under the three "DURUM SEÇENEKLERİ" boxes; all three or
// none show every row.
bool Gorunur(const QString& BakiyeTipi, bool Borc, bool Alacak, bool Bakiyesiz);

} // namespace BakiyeYaslandirma
