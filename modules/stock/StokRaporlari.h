#pragma once
// Stock reports read straight from the movements: the monthly net sales or purchases per stock of
// a year, and the stocks short of their minimum, negative, or above their maximum.
#include "platform/types/Currency.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace fb {
class Database;
}

namespace StokRaporlari {

// One stock's net quantity and amounts per month (index 0 January); a month without a net
// quantity above 0 is empty.
struct TAylikStokSatiri {
    QString STOK_KODU, STOK_ADI;
    std::array<std::optional<double>, 12> Miktar;
    std::array<std::optional<Currency>, 12> Tutar, DovizTutar;
};

// Sales invoices less returns from sales (Satis), or purchase invoices less purchase returns, of
// the invoices' stock lines dated in Yil, per stock and month; stocks without a month left out,
// in stock-code order.
std::vector<TAylikStokSatiri> AylikNetHareketler(fb::Database& Db, int Yil, bool Satis);

struct TEksikStokSatiri {
    int ID = 0;
    QString STOK_KODU, STOK_ADI, BIRIM;
    int STOK_TIPI = 0;
    double KALAN_MIKTAR = 0, GIREN_TOPLAM = 0, CIKAN_TOPLAM = 0;
    double ASGARI_STOK = 0, AZAMI_STOK = 0;
    std::optional<double> EKSIK_STOK, SIPARIS_EDILECEK_STOK, STOK_FAZLASI;
};

// The active stocks of kinds 0, 4 and 5 whose book quantity (every date) is negative, below the
// card's minimum (the quantity to order) or above its maximum (the surplus); a stock without any
// movement holds 0 and is listed when its minimum is above 0. In stock-code order.
std::vector<TEksikStokSatiri> EksikStoklar(fb::Database& Db);

} // namespace StokRaporlari
