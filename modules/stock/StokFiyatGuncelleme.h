#pragma once
// The bulk price update: the price definitions that pass the list's filters, listed with their
// stock cards, and their prices raised or lowered by a percentage, or raised, lowered or replaced
// by an amount, in one statement and one transaction.
#include "modules/stock/StokFiyatlari.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fb {
class Database;
}

namespace StokFiyatGuncelleme {

enum TGuncellemeTipi : int32_t { gtOran = 0, gtTutar = 1 };
enum THesaplamaTipi : int32_t { htArttir = 0, htAzalt = 1, htDegistir = 2 };

struct TGuncelleme {
    TGuncellemeTipi GuncellemeTipi = gtOran;
    THesaplamaTipi HesaplamaTipi = htArttir;
    Currency Oran;    // percent, two places
    double Tutar = 0; // five places
};

// Why the update cannot run (the message to show), or the empty text.
QString GuncellemeHatasi(const TGuncelleme& G);
// The question asked before the update.
QString OnaySorusu(const TGuncelleme& G);

// The new price of a definition whose price is Fiyat: Fiyat taken to four places first, the
// result to four places, halves to even.
double YeniFiyat(double Fiyat, const TGuncelleme& G);

// The definitions that pass the filters (also those whose card was deleted), by stock name.
std::vector<StokFiyatlari::TFiyatListesiSatiri>
GuncellemeListesiOku(fb::Database& Db, const StokFiyatlari::TFiyatFiltresi& Filtre);

// Updates the price of every definition that passes the filters, or, with IDler, of those among
// them (the rows a list shows); all or nothing. Returns the number of definitions changed. Raises
// Exception with GuncellemeHatasi's text when the update cannot run.
int64_t FiyatlariGuncelle(fb::Database& Db, const StokFiyatlari::TFiyatFiltresi& Filtre, const TGuncelleme& G,
                          const std::vector<int32_t>* IDler = nullptr);

} // namespace StokFiyatGuncelleme
