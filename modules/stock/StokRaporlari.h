#pragma once
// Stock reports read straight from the movements: the monthly net sales or purchases per stock of
// a year, and the stocks short of their minimum, negative, or above their maximum.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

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

// The stock summary: per warehouse, stock, year and month of a period the quantities in and out
// and the purchase and sales amounts, after one carried-forward row per warehouse and stock of
// everything before the period, each row valued at the stock's price of the chosen basis.
enum TOzetDegerleme {
    odSonAlis,
    odEnYuksekAlis,
    odEnDusukAlis,
    odSonSatis,
    odEnYuksekSatis,
    odEnDusukSatis,
    odDonemIciOrtalama,
    odGenelOrtalama
};

struct TOzetFiltresi {
    TDateTime Tarih1, Tarih2; // the empty date sets no bound
    QString StokKodu, CariKodu;
    int StokTipi = 0; // -1: every kind
    TOzetDegerleme Degerleme = odSonAlis;
};

struct TOzetSatiri {
    bool Devir = false;
    int YIL = 0;
    QString AY; // "03 Mart"
    QString STOK_KOD, DEPO_KOD, STOK_ADI, BIRIM, BIRIM2, STOK_TURU, GRUP_KODU;
    Currency DEGERLEME_FIYATI, DEVIR_TUTAR, ALIS_TUTARI, ALIS_TUTARI_DOVIZ, SATIS_TUTARI, SATIS_TUTARI_DOVIZ;
    double MIKTAR_DEVIR = 0, MIKTAR_GIREN = 0, MIKTAR_CIKAN = 0;
    // Derived, four places.
    double MIKTAR_GIREN_TOPLAM = 0, MIKTAR_KALAN = 0;
    Currency ALIS_TUTARI_TOPLAM, ORTALAMA_ALIS, ORTALAMA_ALIS_DOVIZ, ORTALAMA_SATIS, ORTALAMA_SATIS_DOVIZ;
    Currency ENVANTER_DEGERI, SATISLARIN_MALIYETI, KAR_ZARAR;
    QString KAR_ZARAR_DURUM, ENVANTER_DURUMU;
};

// The carried-forward rows (only those with a quantity), then the period's rows. Lines whose
// amount an import file's closing folded into other lines are left out of the period rows.
std::vector<TOzetSatiri> StokOzeti(fb::Database& Db, const TOzetFiltresi& Filtre);
// The derived columns of a row from its stored ones.
void OzetSatiriHesapla(TOzetSatiri& Satir);

} // namespace StokRaporlari
