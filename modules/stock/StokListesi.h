#pragma once
// The stock picker's rows (active cards found by a part of their code, name, barcode or first
// other party's code, with their book quantity), the validation of a typed stock code, and the
// one definition of which movement rows make a stock's book quantity.
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace fb {
class Database;
}

namespace StokListesi {

// The condition on ISLEMLER rows (under the alias Tablo) that count in a stock's book quantity:
// stock lines of documents and dispatch-note lines not taken into an invoice; offers and orders
// (15-18), recipes (63) and deleted documents (66) never count.
QString BakiyeSayilanHareketler(const QString& Tablo);

// In less out over the counted rows of the code dated on or before Tarih (every date when it is
// empty); 0 without movements.
double StokMiktarBakiyesi(fb::Database& Db, const QString& StokKodu, TDateTime Tarih = TDateTime());

struct TStokListesiSatiri {
    int32_t ID = 0;
    QString STOK_KODU, STOK_ADI, STOK_KOD_FIRMA, BARKOD, BIRIM;
    int32_t STOK_TURU = 0;
    QString STOK_GRUP_ADI;
    std::array<QString, 4> OZEL_KOD_ACIKLAMA;
    double BAKIYE_MIKTAR = 0;
    bool Hareketli = false; // has counted movements
};

// The picker's statement: the rows StokListesiOku reads, with the parameters ARANAN (the search
// text in Turkish upper case, Null for every card), STOKTIPI (Null for every kind) and TARIH (the
// balance's last day, Null for every date).
QStringList StokListesiSorgusu();

// The active cards whose code, name, barcode or first other party's code hold Aranan (Turkish
// case ignored; empty: every active card), by kind and name. StokTipi -1: every kind.
std::vector<TStokListesiSatiri> StokListesiOku(fb::Database& Db, const QString& Aranan, int StokTipi = -1,
                                               TDateTime Tarih = TDateTime());

// A typed stock code: true with the card's code and name when it is a card's code, exact name or
// barcode (Turkish case ignored). An empty text is accepted as it is (true, nothing found).
bool StokKoduDogrula(fb::Database& Db, const QString& Deger, QString& StokKodu, QString& StokAdi);

// The card a typed text names by its exact code, name or barcode (Turkish case ignored): true with
// its code when exactly one card matches; none or several (the same name twice) give false.
bool TekStokKartiBul(fb::Database& Db, const QString& Metin, QString& StokKodu);

} // namespace StokListesi
