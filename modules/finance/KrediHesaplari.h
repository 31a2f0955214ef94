#pragma once
// The loan-type bank accounts (credit, credit card and overdraft accounts) with their balances at a
// date, the instalments of the loans drawn on one of them, and the marks the user puts on an
// instalment (to be paid, paid, partly paid), which change nothing but the mark.
#include "modules/finance/KrediHesaplama.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace KrediHesaplari {

struct THesapSatiri {
    QString Kodu, BankaAdi, Rumuz;
    int ParaBirimi = 0, HesapTipi = 0;
    Currency Bakiye; // in the account's currency when it has one, else local
};

// Pasif: "" every account, "F" in use, "T" no longer used; BankaAdi empty: every bank; an empty
// date: balances over every date.
std::vector<THesapSatiri> Hesaplar(fb::Database& Db, TDateTime BakiyeTarihi, const QString& Pasif,
                                   const QString& BankaAdi);

// The instalments stored for the credit account, as the database returns them.
std::vector<KrediHesaplama::TTaksitSatiri> Taksitler(fb::Database& Db, const QString& KrediKodu);

// Puts the mark on the instalment; false when there is no such instalment.
bool DurumYaz(fb::Database& Db, int TaksitID, int Durum);

} // namespace KrediHesaplari
