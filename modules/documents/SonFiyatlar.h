#pragma once
// The unit price a new stock line proposes: the last purchase or sale price (overall or with the
// document's current account), the price-list price valid at the document date, the stock card's
// price levels, and the last purchase price in the document's currency.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <array>

namespace fb {
class Database;
}

namespace OrtakIslemler {

// The price record the look-ups fill: 19 numbers, each position (1-based) one price. The last-price
// and list-price look-ups set all to 0 first and then only their own position.
struct TFiyatBilgisi {
    enum TSira {
        fbAlis = 1,   // purchase price, local money
        fbAlisDoviz,  // purchase price in the line's currency
        fbSatis,      // sale or list price, local money
        fbSatisDoviz, // sale or list price in currency
        fbPerakende,  // retail sale price (local, currency)
        fbPerakendeDoviz,
        fbToptan, // wholesale price (local, currency)
        fbToptanDoviz,
        fbOzel1, // special prices 1 to 5, each a (local, currency) pair
        fbOzel1Doviz,
        fbOzel5 = fbOzel1 + 8,
        fbOzel5Doviz,
        fbSon // 19: not set by these look-ups
    };
    std::array<double, 19> Fiyatlar{};
    double& operator[](int Sira) { return Fiyatlar.at(size_t(Sira - 1)); }
    double operator[](int Sira) const { return Fiyatlar.at(size_t(Sira - 1)); }
    void Temizle() { Fiyatlar.fill(0); }
};

// Empty account code: any account. No line gives 0. Of several lines of the latest date one is taken.
void SonAlisFiyati(fb::Database& Db, const QString& StokKodu, const QString& CariKodu, TFiyatBilgisi& Fiyat);
void SonAlisDovizFiyati(fb::Database& Db, const QString& StokKodu, const QString& CariKodu,
                        TFiyatBilgisi& Fiyat);
void SonSatisFiyati(fb::Database& Db, const QString& StokKodu, const QString& CariKodu, TFiyatBilgisi& Fiyat);
void SonSatisDovizFiyati(fb::Database& Db, const QString& StokKodu, const QString& CariKodu,
                         TFiyatBilgisi& Fiyat);

// The price of the stock's price-list row valid at the date (position 3); no row gives 0.
void ListeFiyati(fb::Database& Db, const QString& StokKodu, TFiyatBilgisi& Fiyat, TDateTime Tarih);
// The same price in the stock card's currency (position 4), which the callers multiply by that
// currency's rate: a row kept in the card's currency as it is, one kept in another currency (or in
// local money) converted through both currencies' default rates at the date.
void ListeDovizFiyati(fb::Database& Db, const QString& StokKodu, TFiyatBilgisi& Fiyat, TDateTime Tarih);

// Positions 1, 2 and 5 to 18 from the stock card: its purchase pair and its seven sale levels, each
// by its kind (0 the card's pair, 1 last purchase + %, 2 average purchase + %, 3 the card's pair
// + %, any other left as it was); prices that include VAT are given without it. Nothing for an
// empty code. The card is read from the main database, the analysis from Db.
void StokFiyatBilgisiDoldur(fb::Database& Db, const QString& StokKodu, TFiyatBilgisi& Fiyat);

// The last purchase (or opening value) unit price of the stock, in local money or, DovizCinsinden,
// in the currency DovizCinsi (0-19), through the default rates at the date.
Currency SonFiyatDovizli(fb::Database& Db, const QString& StokKodu, bool DovizCinsinden, int DovizCinsi,
                         const QString& CariKodu, TDateTime Tarih);

} // namespace OrtakIslemler
