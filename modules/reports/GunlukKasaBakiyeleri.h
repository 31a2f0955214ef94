#pragma once
// The daily balances of a cash box (or of every box) in a date range: a carried-forward row with the
// gross receipts and payments of all days before the range, then one row per day (and box) with that
// day's receipts and payments, in local currency and as the foreign amounts stand. Rows of deleted
// documents never count. The running balances follow the order the rows are shown in.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <vector>

namespace fb {
class Database;
}

namespace GunlukKasaBakiyeleri {

struct TSatir {
    bool Devir = false; // the carried-forward row: no box, the range's first day
    TDateTime Tarih;
    QString KasaKod;
    Currency Borc, Alacak, BorcDoviz, AlacakDoviz;
};

struct TBakiye {
    Currency Borc, Alacak; // the running balance above 0 in Borc, its absolute value below 0 in Alacak
    Currency BorcDoviz, AlacakDoviz;
};

// An empty KasaKodu: every box; an empty date sets no bound (no carried-forward row without Tarih1).
// The carried-forward row's local amounts are rounded to two decimals, its foreign ones are not.
std::vector<TSatir> Hazirla(fb::Database& Db, const QString& KasaKodu, TDateTime Tarih1, TDateTime Tarih2);

// The running balances of the rows in the given order.
std::vector<TBakiye> YuruyenBakiyeler(const std::vector<TSatir>& Satirlar);

} // namespace GunlukKasaBakiyeleri
