#pragma once
// The rules of the line-entry dialog that need no widget: which way a document kind moves stock,
// which price kind it proposes, the stock a typed code stands for (barcode, the firm's code or the
// stock code), the proposed unit price (VAT taken out of VAT-inclusive prices) in the document's
// money, and the questions asked before a line is taken against the stock's limits and balance.
#include "core/db/KitaplikStok.h"
#include "modules/documents/FaturaTurleri.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace fb {
class Database;
}

namespace StokSatirEkleme {

using namespace FaturaTurleri;

// The kinds the dialog takes: up to the produce-receipt kinds, not the return dispatch notes.
inline constexpr int kSonBelgeTuru = sbtHalMakbuzu;

// 1 goods go out, 0 goods come in, 2 neither (recipes, warehouse transfers, expense and income).
int StokBelgeYonu(TStokBelgeTuru Tur);

// Expense (15) and income (16) lines; every kind below 15 is a stock line; above 16 nothing is
// looked up from the code.
bool StokSatiri(TStokBelgeTuru Tur);

// The price kind of the look-up: the sales price (1) for documents whose goods go out to a
// customer, the purchase price (0) for the others.
int32_t FiyatTipi(TStokBelgeTuru Tur);

// The stock the typed text stands for, tried as a barcode, as the firm's stock code and as the
// stock code, in that order; false when none matches (Kayit emptied, ID -1).
bool StokKodunuCoz(const QString& Metin, Kitaplik::TStokKaydi& Kayit);

// The VAT rate of a stock line: the sales rate for kinds whose direction is not "in", else the
// purchase rate.
Currency StokKdvOrani(const Kitaplik::TStokKaydi& Stok, TStokBelgeTuru Tur);

struct TFiyatlarBilgisi {
    Currency Fiyat;
    int32_t DovizCinsi = 0;
};

// The stock's list price of the kind for the document's currency, price group and date; without
// a price, 0 in local money. Prices of a VAT-inclusive stock are given without VAT (purchase
// prices at the purchase rate, sales prices at the sales rate); four places.
TFiyatlarBilgisi StokFiyatlarindanFiyatBul(fb::Database& Db, int32_t FiyatTipi,
                                           const Kitaplik::TStokKaydi& Stok, const QString& FiyatGrubu,
                                           int32_t BelgeDovizCinsi, TDateTime BelgeTarihi);

// The rate of a currency for the document date by the account's rate kind.
using TKurBulucu = std::function<Currency(int32_t DovizCinsi)>;

// A price of currency DovizCinsi in the document's money: unchanged when the document is kept in
// that same foreign currency; else times the currency's rate (local money 1), and for a foreign
// document divided by the document's rate (0 counts as 1). Four places.
Currency FiyatCevir(Currency Tutar, int32_t DovizCinsi, int32_t BelgeDovizCinsi, int32_t OrjinalDoviz,
                    Currency BelgeKuru, const TKurBulucu& Kur);

// One question asked before the line is taken; "Hayır" refuses the line.
struct TSoru {
    QString Metin, Baslik;
    bool Dikkat = false; // the warning picture in place of the question mark
};

// What the line check needs to know of the line.
struct TSatirDurumu {
    TStokBelgeTuru Tur = sbtSatisFaturasi;
    Kitaplik::TStokKaydi Stok;      // ID -1: no stock resolved
    double KalanMiktar = 0;         // the stock's balance before the line
    double Miktar = 0;              // the line's quantity
    bool EksiBakiyeUyarisi = false; // the firm warns of a balance going below zero
    Currency KdvTutari;
};

// The questions of the limits and balance checks, in the order they are asked (all of them are
// asked; any "Hayır" refuses the line). Recipes, transfers, expense and income lines ask none, nor
// a stock with no limits while the firm does not warn of a negative balance.
std::vector<TSoru> SatirSorulari(const TSatirDurumu& Satir);

} // namespace StokSatirEkleme
