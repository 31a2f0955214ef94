#pragma once
// One line of a commercial document as plain data (the cells of the lines grid), its
// recalculation after one cell changed, the conversions between a line's own currency and the
// document's, and the line record TSatirBilgisi that the totals, the row writers, printing and the
// e-invoice read, with every amount in four currency views.
//
// Money cells are Currency (four places) and are computed exactly: the chained discounts, the
// taxes and the currency views are rational products of four-place values, rounded where the
// calculation rounds (to four places half to even when a cell is written, to the kuruş with halves
// up when the amounts are settled). Quantities, unit prices and factors are double, and so are the
// prices derived from others (line currency, a typed total, a unit change); money comes from them
// only through quantity x price (gross, per-unit ÖTV, free-of-charge value) and the VAT-inclusive
// price, each taken to four places at once.
#include "core/lib/Numaralandirmalar.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <array>
#include <cstdint>

namespace fb {
class Database;
}
namespace Kitaplik {
struct TCariKaydi;
}

namespace FaturaSatiri {

// The columns of the lines grid that the calculation tells apart. Any other column is grDiger.
enum TSatirSutunu : uint8_t {
    grDiger,
    grStokKodu,
    grBirim,
    grMiktar,
    grSatirDovizFiyati,
    grSatirDovizCinsi,
    grBirimFiyat,
    grToplam,
    grIskOran,
    grIskOran2,
    grIskOran3,
    grIskOran4,
    grIskOran5,
    grIskOran6,
    grIskOran7,
    grIskOran8,
    grIskTutar,
    grAraToplam,
    grOTVoran,
    grOTVBirimFiyati,
    grOTVTutar,
    grKdvTutar,
    grKDVTevOran,
    grStopajOran,
    grStopaj,
    grOzelIslem,
    grGenelToplam,
};
// grIskOran + n for discount n+1 (n = 0..7).
TSatirSutunu IskontoSutunu(int n);

// Line kinds (grFaturaSatirIslemTipi).
enum TFaturaSatirIslemTipi : uint8_t {
    fsitNormal = 0,
    fsitPromosyon = 1,
    fsitEsantiyon = 2,
    fsitNumune = 3,
    fsitCekilisHediyesi = 4,
    fsitMalFazlasi = 5,
};

// The cells of one line, named as the grid's columns. An empty cell is 0.
struct TSatirHucreleri {
    QString grStokKodu, grBarkod, grStokAdi, grAciklama, grGenisAciklama, grBirim;
    QString grStokKoduFirma1; // the supplier's code of the stock (STOK_KOD_FIRMA)
    QString grKDVTevOran;     // withholding code: a group code of kind gtKdvTevkifat
    QString grDepo, grIthalatDosyaNo, grIhracatDosyaNo;
    std::array<QString, 10> grOzelKod; // grOzelKod1 .. grOzelKod10
    int32_t grFiyatTipi = 0;           // 0 "Satır Değeri", 1 "Stok Kartı", 2 "Son Alış"

    double grMiktar = 0;     // in the line's unit
    double grBirimFiyat = 0; // document's currency, per the line's unit
    int32_t grSatirDovizCinsi = 0;
    double grSatirDovizFiyati = 0;
    Currency grToplam;
    std::array<Currency, 8> grIskOran; // grIskOran, grIskOran2 .. grIskOran8, percent
    Currency grIskTutar, grAraToplam;
    Currency grOTVoran;
    double grOTVBirimFiyati = 0;
    Currency grOTVTutar;
    Currency grKdvOran, grKdvTutar, grKDVTevTutar;
    Currency grStopajOran, grStopaj;
    Currency grOzelIslem;
    Currency grGenelToplam;
    Currency grBirimFiyatKDVDahil;

    std::array<QString, 5> grBirimAdi;     // gr1Birim .. gr5Birim
    std::array<double, 4> grBirimCarpan{}; // gr2BirimCarpan .. gr5BirimCarpan
    int32_t grBirimNo = 0;                 // 0..4
    int32_t grFaturaSatirIslemTipi = fsitNormal;

    QString grOTVVergiTuru, grSTOPAJVergiTuru, grOZELILETISIMVergiKodu, grTEVKIFATVergiKodu,
        grOzelMatrahNedeni;
    TDateTime grFaturaTESLIMTARIHI;
    int32_t grFaturaKABIN_ADEDI = 0, grFaturaKABIN_NUMARASI = 0;
    QString grFaturaGTIP, grFaturaKABIN_MARKASI, grFaturaKABIN_CINSI, grFaturaTESLIM_SEKLI,
        grFaturaGUMRUK_TAKIP_NO, grFaturaGONDERIM_SEKLI, grFaturaTESLIM_ODEME_ULKE,
        grFaturaTESLIM_ODEME_SEHIR, grFaturaTESLIM_ODEME_ILCE;

    bool operator==(const TSatirHucreleri&) const = default;
};

// What the line calculation reads of the header. Rates are real values (1 USD = 32,5 TL is
// 32,5); a zero rate counts as 1 wherever it divides or converts.
struct TBelgeDovizleri {
    int32_t aOrjinalDoviz = 0; // 0 "Yerel Para", 1 "Döviz"
    int32_t aDovizCinsi = 0;   // 0..19, 0 the local currency "TL"
    Currency aDovizKuru;
    int32_t aDovizCinsiRapor = 0;
    Currency aDovizKuruRapor;
    // A foreign report currency without a rate for the day: its amounts are unknown, shown and
    // stored as nothing rather than as the local amounts under the foreign currency's name.
    bool RaporKuruYok() const { return aDovizCinsiRapor > 0 && aDovizKuruRapor.raw() == 0; }
};

// The two look-ups of the calculation. The screen's reader asks the database; tests give fakes.
class TSatirHesapOkuyucu {
public:
    virtual ~TSatirHesapOkuyucu() = default;
    // Rate of a currency code for the document's account and date; "TL" is 1, no rate 0.
    virtual Currency CariDovizKuru(const QString& DovizKodu) = 0;
    // The withheld share Carpan/Bolen of a withholding code; false when there is no such group.
    virtual bool KDVTevkifatOrani(const QString& Kod, int32_t& Carpan, int32_t& Bolen) = 0;
};

// The database's answers: the account's rate of the date (DovizKurlari) and the definition
// groups of kind gtKdvTevkifat (GrupKaydiOku).
class TVeritabaniSatirOkuyucu : public TSatirHesapOkuyucu {
public:
    TVeritabaniSatirOkuyucu(fb::Database& Db, const Kitaplik::TCariKaydi* Cari, const TDateTime& Tarih)
        : fDb(Db), fCari(Cari), fTarih(Tarih) {}
    void BelgeDegisti(const Kitaplik::TCariKaydi* Cari, const TDateTime& Tarih) {
        fCari = Cari;
        fTarih = Tarih;
    }
    Currency CariDovizKuru(const QString& DovizKodu) override;
    bool KDVTevkifatOrani(const QString& Kod, int32_t& Carpan, int32_t& Bolen) override;

private:
    fb::Database& fDb;
    const Kitaplik::TCariKaydi* fCari;
    TDateTime fTarih;
};

// Line-currency price to the unit price in the document's currency, and back.
double DovizFiyatindanBirimFiyat(const TBelgeDovizleri& Belge, TSatirHesapOkuyucu* Okuyucu,
                                 const QString& DovizKodu, double Fiyat);
double BirimFiyattanDovizFiyati(const TBelgeDovizleri& Belge, TSatirHesapOkuyucu* Okuyucu,
                                const QString& DovizKodu, double BirimFiyat);

// The chained discounts of grIskOran .. grIskOran8 on grToplam, into grIskTutar: each rate takes
// its share of what the earlier ones left, to four places half to even; a negative rate adds.
void IskontoHesapla(TSatirHucreleri& Satir);

// Recalculates the line after the cell of Sutun changed (the cell already holds the typed value).
// The stock-code and unit columns have handlers of their own: false, nothing done. Afterwards the
// amounts are in kuruş (a typed amount cell keeps what was typed), the net is the gross less the
// discount and the grand total is the net plus VAT, ÖTV and special communication tax less the
// stoppage and the withheld VAT, so a line always adds up as it is shown.
bool SatirHesapla(TSatirHucreleri& Satir, TSatirSutunu Sutun, const TBelgeDovizleri& Belge,
                  TSatirHesapOkuyucu* Okuyucu);

// The first of the line's unit names gr1Birim .. gr5Birim equal to Ad (0..4); 0 when none is.
int BirimIndeksi(const TSatirHucreleri& Satir, const QString& Ad);
// The unit cell chose Ad: the unit price is converted from the old unit's factor to the new one's
// (the quantity stays and now counts in the new unit) and the line-currency price takes the new
// price until the line is recalculated (with grBirimFiyat). Ad none of the line's units: the line
// takes its first unit name with index 0, nothing else changes, and the result is false.
bool BirimDegistir(TSatirHucreleri& Satir, const QString& Ad);

// One line as the readers of a document see it.
struct TSatirBilgisi {
    QString StokKodu, Barkod, StokAdi, EkAciklama, GenisAciklama;
    QString Birim;
    QString KDVTevOran;
    QString DepoKodu, IthalatDosyaNo, IhracatDosyaNo;
    QString OzelKod1, OzelKod2, OzelKod3, OzelKod4, OzelKod5, OzelKod6, OzelKod7, OzelKod8, OzelKod9,
        OzelKod10;
    int32_t FiyatTipi = 0;
    double Miktar = 0;  // in unit 1
    double Miktar2 = 0; // in the line's unit for units 2 to 5, else in unit 2
    int32_t BirimNo = 0;
    int32_t SatirDovizCinsi = 0;
    double SatirDovizFiyat = 0;
    Currency KDVOrani, OTVOrani;
    Currency IndirimOran1, IndirimOran2, IndirimOran3, IndirimOran4, IndirimOran5, IndirimOran6, IndirimOran7,
        IndirimOran8;
    double IndirimOraniSatirOrtalama = 0; // discount / gross, a fraction
    Currency StopajOran;
    Currency BedelsizToplam;
    double OTVBirimFiyati = 0;
    Currency Toplam, Indirim, AraToplam, OTV, Stopaj, KDV, KDVTevkifat, OzelIletisim, GenelToplam;
    Currency DovizKuru, DovizKuruRapor;
    Currency YBedelsizToplam;
    double YOTVBirimFiyati = 0;
    Currency YToplam, YIndirim, YAraToplam, YOTV, YStopaj, YKDV, YKDVTevkifat, YOzelIletisim, YGenelToplam;
    Currency DBedelsizToplam;
    double DOTVBirimFiyati = 0;
    Currency DToplam, DIndirim, DAraToplam, DOTV, DStopaj, DKDV, DKDVTevkifat, DOzelIletisim, DGenelToplam;
    Currency RBedelsizToplam;
    double ROTVBirimFiyati = 0;
    Currency RToplam, RIndirim, RAraToplam, ROTV, RStopaj, RKDV, RKDVTevkifat, ROzelIletisim, RGenelToplam;
    double BirimFiyat = 0, BirimFiyat2 = 0, YBirimFiyat = 0, YBirimFiyat2 = 0, RBirimFiyat = 0,
           RBirimFiyat2 = 0, DBirimFiyat = 0, DBirimFiyat2 = 0;
    QString OTVVergiTuru, STOPAJVergiTuru, OZELILETISIMVergiKodu, TEVKIFATVergiKodu, OzelMatrahNedeni;
    TDateTime TeslimTarihi;
    int32_t KABIN_ADEDI = 0, KABIN_NUMARASI = 0;
    QString GTIP, KABIN_MARKASI, KABIN_CINSI, TESLIM_SEKLI, GUMRUK_TAKIP_NO, GONDERIM_SEKLI,
        TESLIM_ODEME_ULKE, TESLIM_ODEME_SEHIR, TESLIM_ODEME_ILCE;
};

// Fills every field from the line's cells. The grand total of each view is the sum of that view's
// parts, so the lines of a document add up to its totals in every view.
void SatirBilgisiOku(const TSatirHucreleri& Satir, const TBelgeDovizleri& Belge, TSatirBilgisi& Bilgi);
// Only the amounts and the unit fields (Miktar, BirimFiyat and their views): what the totals read.
void SatirTutarlariOku(const TSatirHucreleri& Satir, const TBelgeDovizleri& Belge, TSatirBilgisi& Bilgi);

// ---- money of the calculation -----------------------------------------------------------------
// Kuruş, exact halves up (toward plus infinity), as the program rounds amounts.
Currency Kurus(Currency x);
// x * Carpan / Bolen to the kuruş from the exact product (Bolen <= 0 counts as 1).
Currency KurusaCevir(Currency x, Currency Carpan, Currency Bolen);

} // namespace FaturaSatiri
