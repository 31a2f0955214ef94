#pragma once
// The stock costing engine: the selected stock cards and their counted movements, fetched once,
// and for every stock its opening position, the purchases and sales of the period, the cost of
// sales and the closing inventory value by the simple, weighted and moving averages, FIFO and LIFO,
// in TL and in the movement lines' currency, with the totals over all stocks. Every amount is
// fixed-point with four places (Currency) and every stored step is rounded to four places, ties to
// even.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace Envanter {

enum TStokDegerlemeYontemi : int {
    sdyBasitOrtalama = 0,
    sdyAgirlikliOrtalama = 1,
    sdyHareketliAgirlikliOrtalama = 2,
    sdyLifoSonGirenIlkCikar = 3,
    sdyFifoIlkGirenIlkCikar = 4,
};

// What the closing inventory is valued at.
enum TEnvanterDegerelme : int {
    endDegerlemeYontemi = 0,
    endAlisFiyatiSon = 1,
    endAlisFiyatiEnYuksek = 2,
    endAlisFiyatiEnDusuk = 3,
    endSatisFiyatiSon = 4,
    endSatisFiyatiEnYuksek = 5,
    endSatisFiyatiEnDusuk = 6,
    endKayitliAlisFiyati = 7,
};

class EStokMaliyet : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One movement row as the computation takes it.
struct TStokHareketi {
    int HAREKETTIPI = 1; // 0 in (the line has an incoming quantity above 0), 1 out
    int32_t ID = 0;
    QString STOK_KOD;
    TDateTime TARIH;
    Currency FIYAT, DOVIZ_FIYAT; // the amounts over the quantity (0 counting as 1)
    Currency MIKTAR, TUTAR, DOVIZ_TUTAR;
};

// The costing figures of one method in one currency.
struct TYontemSonucu {
    Currency Fiyat, Maliyet, Envanter;
};

// One stock's row: the card's columns and, when it has movements, every computed figure.
struct TStokMaliyetSatiri {
    QString STOK_KOD, STOK_ADI, GRUP_KODU, BIRIM, STOK_TIPI, BIRIM2;
    double BIRIM1_KAC_BIRIM2 = 0;
    Currency ALIS_FIYATI_KAYITLI, DV_ALIS_FIYATI_KAYITLI;

    bool Hareketli = false; // the figures below are filled only for a stock with movements

    // Per method (FIFO and LIFO leave Fiyat 0), TL and foreign currency.
    TYontemSonucu ORT_BASIT, ORT_AGIRLIKLI, ORT_HAREKETLI, FIFO, LIFO;
    TYontemSonucu DV_ORT_BASIT, DV_ORT_AGIRLIKLI, DV_ORT_HAREKETLI, DV_FIFO, DV_LIFO;

    Currency DB_MIKTAR, DB_TUTAR, DV_DB_TUTAR;
    Currency DI_GIREN_MIKTAR, DI_GIREN_TUTAR, DV_DI_GIREN_TUTAR;
    Currency GIREN_MIKTAR, GIREN_TUTAR, DV_GIREN_TUTAR;
    Currency CIKAN_MIKTAR, CIKAN_TUTAR, DV_CIKAN_TUTAR;
    Currency CIKAN_MALIYETI, DV_CIKAN_MALIYETI, KAR_ZARAR, DV_KAR_ZARAR;
    Currency KALAN_MIKTAR;
    std::optional<Currency> KALAN_TUTAR, DV_KALAN_TUTAR; // only a closing value above 0
    Currency FIYAT_ALIS_SON, FIYAT_ALIS_ENYUKSEK, FIYAT_ALIS_ENDUSUK;
    Currency FIYAT_SATIS_SON, FIYAT_SATIS_ENYUKSEK, FIYAT_SATIS_ENDUSUK;
    Currency DV_FIYAT_ALIS_SON, DV_FIYAT_ALIS_ENYUKSEK, DV_FIYAT_ALIS_ENDUSUK;
    Currency DV_FIYAT_SATIS_SON, DV_FIYAT_SATIS_ENYUKSEK, DV_FIYAT_SATIS_ENDUSUK;
    double BIRIM2_KALAN_MIKTAR = 0;

    // The TL closing value of the chosen basis, whatever its sign.
    Currency KapanisDegeri;
};

struct TStokMaliyetSonuclari {
    Currency Donem_Basi_Alis_Tutari, Donem_Ici_Alis_Tutari, Toplam_Alis_Tutari;
    Currency Donem_Ici_Satis_Tutari, Toplam_Satis_Tutari, Satislarin_Maliyeti, Kar_Zarar, Donem_Sonu_Stok;
};

// The cost of one take out of the purchase layers.
struct TFifoLifoHafizaTablosuSonucu {
    Currency SatisMaliyet, DovizSatisMaliyeti;
};

// The purchase layers of one stock, in the order they came in. A take never goes below an empty
// layer: what the layers do not hold is not costed.
class TFifoLifoHafizaTablosu {
public:
    struct TSatir {
        Currency Miktar, Fiyat, FiyatDoviz;
    };
    void Ekle(Currency Miktar, Currency Fiyati, Currency FiyatiDoviz);
    TFifoLifoHafizaTablosuSonucu Fifo(Currency SatisMiktari);
    TFifoLifoHafizaTablosuSonucu Lifo(Currency SatisMiktari);
    const TSatir& GetSatir(int Index) const { return fList[size_t(Index)]; }
    int Count() const { return int(fList.size()); }
    void Temizle() {
        fList.clear();
        fIlkDolu = 0;
    }

private:
    std::vector<TSatir> fList;
    size_t fIlkDolu = 0; // the layers before it are empty (a FIFO take starts here)
};

struct TMaliyetFiltresi {
    TStokDegerlemeYontemi Yontem = sdyFifoIlkGirenIlkCikar;
    TDateTime Tarih1, Tarih2; // the empty date sets no bound
    QString StokKod1, StokKod2, DepoKod1, DepoKod2;
    int StokTipi = -1; // -1: every kind
    TEnvanterDegerelme DegerlemeFiyati = endDegerlemeYontemi;
    std::vector<int> IslemKodlari; // the document kinds whose stock lines count; must not be empty
};

class TStokMaliyetHesaplama {
public:
    // Loads the stock cards and their movements of the filter in one read each (in Tr when given,
    // else in a read-only transaction of its own), computes and returns true. A filter without
    // document kinds raises EStokMaliyet; database errors pass to the caller.
    bool Hazirla(fb::Database& Db, const TMaliyetFiltresi& Filtre, fb::Transaction* Tr = nullptr);

    // The computation over given rows: the stocks in code order, the movements ordered by stock
    // code, date and id. Used by Hazirla; callers that hold the rows already call it directly.
    void TumMaliyetleriHesapla(std::vector<TStokMaliyetSatiri> Stoklar,
                               const std::vector<TStokHareketi>& Hareketler,
                               TStokDegerlemeYontemi MaliyetYontemi, TDateTime Tarih1,
                               TEnvanterDegerelme EnvanterDegerleme);

    // One row per selected stock, in code order; the figures of the last computation.
    const std::vector<TStokMaliyetSatiri>& Stoklar() const { return fStoklar; }
    TStokMaliyetSonuclari Toplam;

    // The statement texts Hazirla runs (for the benchmark and the plan check).
    static QString StokSorgusu(const TMaliyetFiltresi& Filtre);
    static QString HareketSorgusu(const TMaliyetFiltresi& Filtre);

private:
    std::vector<TStokMaliyetSatiri> fStoklar;
};

} // namespace Envanter
