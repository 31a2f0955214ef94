#pragma once
// The bank reconciliations list: every bank account under the filters with, for each month of the
// working year, whether a reconciliation marked entered exists for the month's last day and
// whether it agrees with the book balance of that day (in the account's currency for an account
// kept in it, else in local currency). The twelve months are read in one query.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <array>
#include <vector>

namespace fb {
class Database;
}

namespace BankaMutabakatlari {

// A month cell: empty (neither movements nor a reconciliation), agreed, differing, not entered.
enum TAyDurumu { adBos = 0, adUyumlu = 1, adFarkli = 2, adGirilmedi = 3 };

struct TFiltre {
    QString Pasif = QStringLiteral("F"); // "" every account, "F" in use, "T" no longer used
    int HesapTipi = -1;                  // -1 every kind
    QString BankaAdi;                    // empty: every bank
};

struct THesapSatiri {
    int ID = 0;
    QString Kodu, BankaAdi, Rumuz, HesapNoIban, SubeKoduAdi, GrupKodu, Pasif;
    int HesapTipi = 0, ParaBirimi = 0, OrjinalDoviz = 0;
    std::array<int, 12> Aylar{}; // TAyDurumu of months 1..12
};

// A month's status from the summed reconciliation states and the difference of the day.
int AyDurumu(bool SatirVar, int DurumToplami, Currency Fark);

// The accounts under the filters, ordered by bank, currency and kind, with their twelve months of
// the year.
std::vector<THesapSatiri> Listele(fb::Database& Db, const TFiltre& Filtre, int Yil);

} // namespace BankaMutabakatlari
