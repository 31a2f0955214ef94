// The line calculation: each changed column's branch, the chained discounts, the taxes, the line
// currency, the reverse calculation from a grand total, and the line record's units and views.
#include "modules/documents/FaturaSatiri.h"
#include "core/lib/Donusumler.h"
#include "tests/modules/documents/SahteSatirOkuyucu.h"

#include <gtest/gtest.h>

using namespace FaturaSatiri;
using BelgeTest::P;
using BelgeTest::TSahteSatirOkuyucu;

namespace {

constexpr int USD = 1, EUR = 4;

class FaturaSatiriTest : public ::testing::Test {
protected:
    TBelgeDovizleri fBelge;
    TSahteSatirOkuyucu fOkuyucu;
    void SetUp() override {
        fOkuyucu.Kurlar[QStringLiteral("USD")] = P("28");
        fOkuyucu.Kurlar[QStringLiteral("EUR")] = P("30");
        fOkuyucu.Tevkifatlar[QStringLiteral("601")] = {5, 10};
        fOkuyucu.Tevkifatlar[QStringLiteral("602")] = {7, 10};
    }
    TSatirHucreleri Satir(double Miktar, double Fiyat, const char* KdvOrani = "0") {
        TSatirHucreleri s;
        s.grMiktar = Miktar;
        s.grBirimFiyat = Fiyat;
        s.grKdvOran = P(KdvOrani);
        return s;
    }
    bool Hesapla(TSatirHucreleri& s, TSatirSutunu Sutun) { return SatirHesapla(s, Sutun, fBelge, &fOkuyucu); }
};

TEST_F(FaturaSatiriTest, ChainedDiscountsTakeEachRateFromWhatIsLeft) {
    TSatirHucreleri s = Satir(3, 10);
    s.grIskOran[0] = P("10");
    s.grIskOran[1] = P("10");
    ASSERT_TRUE(Hesapla(s, grBirimFiyat));
    EXPECT_EQ(s.grToplam, P("30"));
    EXPECT_EQ(s.grIskTutar, P("5.70"));
    EXPECT_EQ(s.grAraToplam, P("24.30"));
    EXPECT_EQ(s.grGenelToplam, P("24.30"));

    s.grIskOran[1] = P("-10"); // a negative rate is a surcharge
    ASSERT_TRUE(Hesapla(s, grIskOran2));
    EXPECT_EQ(s.grIskTutar, P("0.30"));
    EXPECT_EQ(s.grAraToplam, P("29.70"));
}

// Each part is kept to four places with the program's one rounding rule: halves up, as the
// kuruş of the line's amounts.
TEST_F(FaturaSatiriTest, DiscountPartsAreKeptToFourPlacesHalfUp) {
    struct {
        const char *Toplam, *Oran, *Iskonto;
    } const durumlar[] = {{"0.0125", "10", "0.0013"},
                          {"0.0125", "30", "0.0038"},
                          {"200", "7.5", "15"},
                          {"-0.0125", "10", "-0.0012"}};
    for (const auto& d : durumlar) {
        TSatirHucreleri s;
        s.grToplam = P(d.Toplam);
        s.grIskOran[0] = P(d.Oran);
        IskontoHesapla(s);
        EXPECT_EQ(s.grIskTutar, P(d.Iskonto)) << d.Toplam << " " << d.Oran;
    }
}

TEST_F(FaturaSatiriTest, ATypedDiscountAmountBecomesTheFirstRate) {
    TSatirHucreleri s = Satir(2, 100);
    s.grIskOran[1] = P("3");
    s.grIskOran[7] = P("1");
    Hesapla(s, grBirimFiyat);
    s.grIskTutar = P("15");
    Hesapla(s, grIskTutar);
    EXPECT_EQ(s.grIskOran[0], P("7.5"));
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(s.grIskOran[size_t(i)], Currency()) << i;
    EXPECT_EQ(s.grAraToplam, P("185"));
}

TEST_F(FaturaSatiriTest, TaxesOfALine) {
    struct TDurum {
        const char* Ad;
        double Miktar, Fiyat;
        const char *KdvOrani, *OtvOrani;
        double OtvBirim;
        const char* TevKodu;
        const char *Otv, *Kdv, *Tevkifat, *Genel;
    } const durumlar[] = {
        {"ÖTV in the VAT base", 1, 100, "18", "10", 0, "", "10", "19.80", "0", "129.80"},
        {"per-unit ÖTV wins over the rate", 4, 50, "0", "10", 2.5, "", "10", "0", "0", "210"},
        {"withholding 7/10", 1, 1000, "18", "0", 0, "602", "0", "180", "126", "1054"},
        {"withholding 5/10", 3, 33.33, "20", "0", 0, "601", "0", "20", "10", "109.99"},
        {"unknown withholding code", 1, 1000, "18", "0", 0, "999", "0", "180", "0", "1180"},
        {"a VAT that would vanish is one kuruş", 1, 0.004, "1", "0", 0, "", "0", "0.01", "0", "0.01"},
    };
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TSatirHucreleri s = Satir(d.Miktar, d.Fiyat, d.KdvOrani);
        s.grOTVoran = P(d.OtvOrani);
        s.grOTVBirimFiyati = d.OtvBirim;
        s.grKDVTevOran = QString::fromLatin1(d.TevKodu);
        ASSERT_TRUE(Hesapla(s, grBirimFiyat));
        EXPECT_EQ(s.grOTVTutar, P(d.Otv));
        EXPECT_EQ(s.grKdvTutar, P(d.Kdv));
        EXPECT_EQ(s.grKDVTevTutar, P(d.Tevkifat));
        EXPECT_EQ(s.grGenelToplam, P(d.Genel));
    }
}

TEST_F(FaturaSatiriTest, TaxBranches) {
    TSatirHucreleri s = Satir(1, 200, "18");
    s.grKDVTevOran = QStringLiteral("601");
    Hesapla(s, grBirimFiyat);
    EXPECT_EQ(s.grKDVTevTutar, P("18"));

    s.grOTVTutar = P("20"); // a typed ÖTV amount gives its rate
    Hesapla(s, grOTVTutar);
    EXPECT_EQ(s.grOTVoran, P("10"));
    EXPECT_EQ(s.grKdvTutar, P("39.60"));
    EXPECT_EQ(s.grKDVTevTutar, P("19.80"));
    EXPECT_EQ(s.grGenelToplam, P("239.80"));

    s.grOTVoran = Currency(); // a rate of 0 clears the amount in its own branch
    Hesapla(s, grOTVoran);
    EXPECT_EQ(s.grOTVTutar, Currency());
    EXPECT_EQ(s.grKdvTutar, P("36"));

    s.grStopajOran = P("20");
    Hesapla(s, grStopajOran);
    EXPECT_EQ(s.grStopaj, P("40"));
    EXPECT_EQ(s.grGenelToplam, P("178")); // 200 + 36 - (40 + 18)
    s.grStopaj = P("10");
    Hesapla(s, grStopaj);
    EXPECT_EQ(s.grStopajOran, P("5"));
    EXPECT_EQ(s.grGenelToplam, P("208"));

    s.grKDVTevOran.clear();
    Hesapla(s, grKDVTevOran);
    EXPECT_EQ(s.grKDVTevTutar, Currency());
    EXPECT_EQ(s.grGenelToplam, P("226"));

    s.grOzelIslem = P("5");
    Hesapla(s, grOzelIslem);
    EXPECT_EQ(s.grGenelToplam, P("231"));
    s.grKdvTutar = P("30"); // a typed VAT stands
    Hesapla(s, grKdvTutar);
    EXPECT_EQ(s.grKdvTutar, P("30"));
    EXPECT_EQ(s.grGenelToplam, P("225"));
}

TEST_F(FaturaSatiriTest, QuantityRules) {
    TSatirHucreleri s = Satir(0, 10);
    Hesapla(s, grBirimFiyat); // a price typed on a line without quantity makes it 1
    EXPECT_EQ(s.grMiktar, 1);
    EXPECT_EQ(s.grToplam, P("10"));

    s.grMiktar = 0; // a typed quantity of 0 stands
    Hesapla(s, grMiktar);
    EXPECT_EQ(s.grMiktar, 0);
    EXPECT_EQ(s.grToplam, Currency());
    EXPECT_EQ(s.grGenelToplam, Currency());
}

// A negative quantity (goods taken back on the same document) keeps the sign of every tax,
// the withheld VAT included, so the line's grand total stays the net of what it withholds.
TEST_F(FaturaSatiriTest, ANegativeQuantityKeepsTheSignOfItsTaxes) {
    TSatirHucreleri s = Satir(1, 10, "18");
    s.grKDVTevOran = QStringLiteral("601");
    Hesapla(s, grBirimFiyat);
    s.grMiktar = -2;
    Hesapla(s, grMiktar);
    EXPECT_EQ(s.grToplam, P("-20"));
    EXPECT_EQ(s.grKdvTutar, P("-3.60"));
    EXPECT_EQ(s.grKDVTevTutar, P("-1.80"));
    EXPECT_EQ(s.grGenelToplam, P("-21.80"));

    TSatirHucreleri k = Satir(-1, 0.004, "1"); // the kuruş floor is the library's: +0.01
    Hesapla(k, grMiktar);
    EXPECT_EQ(k.grKdvTutar, P("0.01"));
}

TEST_F(FaturaSatiriTest, ReverseCalculationFromAGrandTotal) {
    TSatirHucreleri s = Satir(2, 0, "18");
    s.grGenelToplam = P("118");
    Hesapla(s, grGenelToplam);
    EXPECT_DOUBLE_EQ(s.grBirimFiyat, 50);
    EXPECT_EQ(s.grToplam, P("100"));
    EXPECT_EQ(s.grKdvTutar, P("18"));
    EXPECT_EQ(s.grGenelToplam, P("118"));

    TSatirHucreleri i = Satir(1, 0, "20"); // with a first discount
    i.grIskOran[0] = P("10");
    i.grGenelToplam = P("108");
    Hesapla(i, grGenelToplam);
    EXPECT_EQ(i.grToplam, P("100"));
    EXPECT_EQ(i.grAraToplam, P("90"));
    EXPECT_EQ(i.grGenelToplam, P("108"));
}

TEST_F(FaturaSatiriTest, AVatInclusivePriceGivesTheNetBack) {
    TSatirHucreleri s = Satir(1, 100, "18");
    Hesapla(s, grBirimFiyat);
    EXPECT_EQ(s.grBirimFiyatKDVDahil, P("118"));
    // A card price of 59,90 with VAT: the typed grand total returns the net to the kuruş.
    TSatirHucreleri k = Satir(1, 0, "20");
    k.grGenelToplam = P("59.90");
    Hesapla(k, grGenelToplam);
    EXPECT_EQ(k.grAraToplam, P("49.92"));
    EXPECT_EQ(k.grKdvTutar, P("9.98"));
    EXPECT_EQ(k.grGenelToplam, P("59.90"));
}

TEST_F(FaturaSatiriTest, AmountBranchesDeriveThePrice) {
    TSatirHucreleri s = Satir(4, 0, "0");
    s.grIskOran[0] = P("10");
    s.grAraToplam = P("100"); // the typed net becomes the gross, the discount is taken from it again
    Hesapla(s, grAraToplam);
    EXPECT_DOUBLE_EQ(s.grBirimFiyat, 25);
    EXPECT_EQ(s.grToplam, P("100"));
    EXPECT_EQ(s.grAraToplam, P("90"));

    s.grSatirDovizFiyati = 7;
    s.grToplam = P("60");
    Hesapla(s, grToplam);
    EXPECT_DOUBLE_EQ(s.grBirimFiyat, 15);
    EXPECT_EQ(s.grSatirDovizFiyati, 7); // not touched by the amount branches
    EXPECT_EQ(s.grAraToplam, P("54"));
}

// A typed amount is settled to the kuruş like every other: net and grand total never end below it.
TEST_F(FaturaSatiriTest, TypedAmountsEndInKurus) {
    struct {
        TSatirSutunu Sutun;
        const char *Yazilan, *Toplam, *Iskonto, *Net, *Genel;
    } const durumlar[] = {
        {grIskTutar, "0.003", "300", "0", "300", "354"},
        {grIskTutar, "10.005", "300", "10.01", "289.99", "342.19"},
        {grToplam, "299.997", "300", "0", "300", "354"},
        {grAraToplam, "99.996", "100", "0", "100", "118"},
    };
    for (const auto& d : durumlar) {
        TSatirHucreleri s = Satir(1, 300, "18");
        Hesapla(s, grBirimFiyat);
        switch (d.Sutun) {
        case grIskTutar:
            s.grIskTutar = P(d.Yazilan);
            break;
        case grToplam:
            s.grToplam = P(d.Yazilan);
            break;
        default:
            s.grAraToplam = P(d.Yazilan);
            break;
        }
        Hesapla(s, d.Sutun);
        SCOPED_TRACE(d.Yazilan);
        EXPECT_EQ(s.grToplam, P(d.Toplam));
        EXPECT_EQ(s.grIskTutar, P(d.Iskonto));
        EXPECT_EQ(s.grAraToplam, P(d.Net));
        EXPECT_EQ(s.grGenelToplam, P(d.Genel));
        for (const Currency c : {s.grToplam, s.grIskTutar, s.grAraToplam, s.grKdvTutar, s.grGenelToplam})
            EXPECT_EQ(c.raw() % 100, 0) << c.toDouble();
    }
}

TEST_F(FaturaSatiriTest, StockCodeAndUnitStartNoCalculation) {
    TSatirHucreleri s = Satir(3, 10);
    for (TSatirSutunu c : {grStokKodu, grBirim}) {
        EXPECT_FALSE(Hesapla(s, c));
        EXPECT_EQ(s.grToplam, Currency());
    }
    EXPECT_TRUE(Hesapla(s, grDiger)); // any other column settles the amounts only
    EXPECT_EQ(s.grToplam, Currency());
}

// Rounding every part on its own must not leave a line that does not add up as shown.
TEST_F(FaturaSatiriTest, ALineAddsUpAfterRounding) {
    TSatirHucreleri s = Satir(1, 1.006, "18");
    s.grIskOran[0] = P("0.3");
    Hesapla(s, grBirimFiyat);
    EXPECT_EQ(s.grToplam, P("1.01"));
    EXPECT_EQ(s.grIskTutar, P("0"));
    EXPECT_EQ(s.grAraToplam, P("1.01"));
    EXPECT_EQ(s.grKdvTutar, P("0.18"));
    EXPECT_EQ(s.grGenelToplam, P("1.19"));
}

TEST_F(FaturaSatiriTest, LineCurrencyPrices) {
    // Local document, a line priced in USD at the account's rate 28.
    TSatirHucreleri s = Satir(2, 0);
    s.grSatirDovizCinsi = USD;
    s.grSatirDovizFiyati = 10;
    Hesapla(s, grSatirDovizFiyati);
    EXPECT_DOUBLE_EQ(s.grBirimFiyat, 280);
    EXPECT_EQ(s.grToplam, P("560"));
    s.grBirimFiyat = 140;
    Hesapla(s, grBirimFiyat);
    EXPECT_DOUBLE_EQ(s.grSatirDovizFiyati, 5);

    // Kept in EUR at the header's rate 30: a EUR price stands, a USD price goes through TL.
    fBelge.aOrjinalDoviz = 1;
    fBelge.aDovizCinsi = EUR;
    fBelge.aDovizKuru = P("30");
    EXPECT_DOUBLE_EQ(DovizFiyatindanBirimFiyat(fBelge, &fOkuyucu, QStringLiteral("EUR"), 12.5), 12.5);
    EXPECT_DOUBLE_EQ(DovizFiyatindanBirimFiyat(fBelge, &fOkuyucu, QStringLiteral("USD"), 15), 14);
    EXPECT_DOUBLE_EQ(BirimFiyattanDovizFiyati(fBelge, &fOkuyucu, QStringLiteral("USD"), 14), 15);
    EXPECT_DOUBLE_EQ(DovizFiyatindanBirimFiyat(fBelge, &fOkuyucu, QStringLiteral("TL"), 60), 2);
    // A currency without a rate converts at 1; the header's currency kept locally at its rate.
    EXPECT_DOUBLE_EQ(DovizFiyatindanBirimFiyat(fBelge, &fOkuyucu, QStringLiteral("GBP"), 30), 1);
    fBelge.aOrjinalDoviz = 0;
    EXPECT_DOUBLE_EQ(DovizFiyatindanBirimFiyat(fBelge, &fOkuyucu, QStringLiteral("EUR"), 2), 60);
}

TEST_F(FaturaSatiriTest, UnitsOfTheLineRecord) {
    TSatirHucreleri s = Satir(2, 60);
    s.grBirimNo = 1;
    s.grBirimCarpan[0] = 12;
    TSatirBilgisi b;
    SatirBilgisiOku(s, fBelge, b);
    EXPECT_DOUBLE_EQ(b.Miktar, 24);
    EXPECT_DOUBLE_EQ(b.BirimFiyat, 5);
    EXPECT_DOUBLE_EQ(b.Miktar2, 2);
    EXPECT_DOUBLE_EQ(b.BirimFiyat2, 60);

    s.grBirimNo = 0;
    s.grMiktar = 24;
    s.grBirimFiyat = 5;
    SatirBilgisiOku(s, fBelge, b);
    EXPECT_DOUBLE_EQ(b.Miktar2, 288);
    EXPECT_NEAR(b.BirimFiyat2, 0.41666666, 1e-8);

    // A unit in use whose factor is missing counts as unit 1, never as no quantity.
    s.grBirimNo = 3;
    s.grMiktar = 7;
    SatirBilgisiOku(s, fBelge, b);
    EXPECT_DOUBLE_EQ(b.Miktar, 7);
}

TEST_F(FaturaSatiriTest, FreeOfChargeValue) {
    struct {
        int Tip;
        const char *Net, *Bedelsiz;
    } const durumlar[] = {{fsitPromosyon, "0", "10"},
                          {fsitPromosyon, "0.06", "0"},
                          {fsitNormal, "0", "0"},
                          {fsitMalFazlasi, "0.05", "9.95"}};
    for (const auto& d : durumlar) {
        TSatirHucreleri s = Satir(2, 5);
        s.grFaturaSatirIslemTipi = d.Tip;
        s.grAraToplam = P(d.Net);
        TSatirBilgisi b;
        SatirBilgisiOku(s, fBelge, b);
        EXPECT_EQ(b.BedelsizToplam, P(d.Bedelsiz)) << d.Tip << " " << d.Net;
    }
}

TEST_F(FaturaSatiriTest, CurrencyViewsOfTheLineRecord) {
    TSatirHucreleri s = Satir(1, 10, "18");
    fBelge.aOrjinalDoviz = 1;
    fBelge.aDovizCinsi = EUR;
    fBelge.aDovizKuru = P("30");
    fBelge.aDovizKuruRapor = P("28");
    Hesapla(s, grBirimFiyat);
    TSatirBilgisi b;
    SatirBilgisiOku(s, fBelge, b);
    EXPECT_EQ(b.YAraToplam, P("300"));
    EXPECT_EQ(b.DAraToplam, P("10"));
    EXPECT_EQ(b.YGenelToplam, P("354"));
    EXPECT_EQ(b.RAraToplam, P("10.71"));
    EXPECT_EQ(b.RKDV, P("1.93"));
    EXPECT_EQ(b.RGenelToplam, P("12.64")); // the report view adds up too (354 / 28 would be 12.64)
    EXPECT_DOUBLE_EQ(b.YBirimFiyat, 300);

    TSatirHucreleri y = Satir(1, 300, "0");
    fBelge.aOrjinalDoviz = 0;
    Hesapla(y, grBirimFiyat);
    SatirBilgisiOku(y, fBelge, b);
    EXPECT_EQ(b.DAraToplam, P("10"));
    EXPECT_EQ(b.YAraToplam, P("300"));
    EXPECT_DOUBLE_EQ(b.DBirimFiyat, 10);
}

// Each view's amounts are converted one by one; its grand total is their sum, not a conversion
// of its own that could end a kuruş away from them.
TEST_F(FaturaSatiriTest, EveryViewAddsUp) {
    fBelge.aDovizCinsi = EUR;
    fBelge.aDovizKuru = P("3");
    fBelge.aDovizKuruRapor = P("3");
    TSatirHucreleri s = Satir(1, 1, "1");
    Hesapla(s, grBirimFiyat);
    ASSERT_EQ(s.grGenelToplam, P("1.01"));
    TSatirBilgisi b;
    SatirBilgisiOku(s, fBelge, b);
    EXPECT_EQ(b.DAraToplam, P("0.33"));
    EXPECT_EQ(b.DKDV, Currency());
    EXPECT_EQ(b.DGenelToplam, P("0.33")); // 1.01 / 3 alone would be 0.34
    EXPECT_EQ(b.RGenelToplam, P("0.33"));
    EXPECT_EQ(b.YGenelToplam, P("1.01"));
}

// Every amount of a line has its three views: in a document of another currency the local one at
// the rate and the document's as it stands, in a local document the other way round; the report's
// from the local one, none without a report rate.
TEST_F(FaturaSatiriTest, EachAmountHasItsThreeViews) {
    TSatirHucreleri s = Satir(4, 2);
    s.grFaturaSatirIslemTipi = 1; // free of charge: 8.00 at the price, 0.04 charged
    s.grToplam = P("4.40");
    s.grIskTutar = P("0.40");
    s.grAraToplam = P("0.04");
    s.grOTVTutar = P("0.80");
    s.grStopaj = P("1.20");
    s.grKdvTutar = P("1.60");
    s.grKDVTevTutar = P("2");
    s.grOzelIslem = P("2.40");
    using B = TSatirBilgisi;
    // The amount twice, as it is, halved and quartered.
    const struct {
        Currency B::*Y;
        Currency B::*D;
        Currency B::*R;
        const char *Iki, *Bir, *Yarim, *Ceyrek;
    } tutarlar[] = {
        {&B::YToplam, &B::DToplam, &B::RToplam, "8.80", "4.40", "2.20", "1.10"},
        {&B::YIndirim, &B::DIndirim, &B::RIndirim, "0.80", "0.40", "0.20", "0.10"},
        {&B::YAraToplam, &B::DAraToplam, &B::RAraToplam, "0.08", "0.04", "0.02", "0.01"},
        {&B::YOTV, &B::DOTV, &B::ROTV, "1.60", "0.80", "0.40", "0.20"},
        {&B::YStopaj, &B::DStopaj, &B::RStopaj, "2.40", "1.20", "0.60", "0.30"},
        {&B::YKDV, &B::DKDV, &B::RKDV, "3.20", "1.60", "0.80", "0.40"},
        {&B::YKDVTevkifat, &B::DKDVTevkifat, &B::RKDVTevkifat, "4", "2", "1", "0.50"},
        {&B::YOzelIletisim, &B::DOzelIletisim, &B::ROzelIletisim, "4.80", "2.40", "1.20", "0.60"},
        {&B::YBedelsizToplam, &B::DBedelsizToplam, &B::RBedelsizToplam, "15.92", "7.96", "3.98", "1.99"},
    };
    fBelge.aDovizKuru = P("2");
    fBelge.aDovizCinsiRapor = EUR;
    for (const bool dovizli : {true, false}) {
        fBelge.aOrjinalDoviz = dovizli ? 1 : 0;
        fBelge.aDovizCinsi = dovizli ? USD : 0;
        fBelge.aDovizKuruRapor = P("4");
        TSatirBilgisi b;
        SatirTutarlariOku(s, fBelge, b);
        for (const auto& t : tutarlar) {
            SCOPED_TRACE(std::string(t.Bir) + (dovizli ? " in USD" : " in TL"));
            EXPECT_EQ(b.*t.Y, P(dovizli ? t.Iki : t.Bir));
            EXPECT_EQ(b.*t.D, P(dovizli ? t.Bir : t.Yarim));
            EXPECT_EQ(b.*t.R, P(dovizli ? t.Yarim : t.Ceyrek));
        }
        fBelge.aDovizKuruRapor = Currency();
        SatirTutarlariOku(s, fBelge, b);
        for (const auto& t : tutarlar)
            EXPECT_EQ(b.*t.R, Currency()) << t.Bir;
        EXPECT_EQ(b.RGenelToplam, Currency());
    }
}

TEST_F(FaturaSatiriTest, TheRecordCarriesTheLinesTexts) {
    TSatirHucreleri s = Satir(1, 1);
    s.grStokKodu = QStringLiteral("STK-1");
    s.grAciklama = QStringLiteral("kısa");
    s.grOzelKod[9] = QStringLiteral("ÖK10");
    s.grOTVVergiTuru = QStringLiteral("0071");
    s.grFaturaGTIP = QStringLiteral("01.02.03.04.05.06");
    TSatirBilgisi b;
    SatirBilgisiOku(s, fBelge, b);
    EXPECT_EQ(b.StokKodu, QStringLiteral("STK-1"));
    EXPECT_EQ(b.EkAciklama, QStringLiteral("kısa"));
    EXPECT_EQ(b.OzelKod10, QStringLiteral("ÖK10"));
    EXPECT_EQ(b.OTVVergiTuru, QStringLiteral("0071"));
    EXPECT_EQ(b.GTIP, QStringLiteral("01.02.03.04.05.06"));
}

} // namespace

namespace {

// The calculation's own kuruş rounding is the program's rule, halves toward plus infinity.
TEST(FaturaSatiriYuvarlama, KurusIsTheProgramsRounding) {
    for (int64_t raw : std::initializer_list<int64_t>{0LL, 49LL, 50LL, 51LL, -49LL, -50LL, -51LL, 149LL,
                                                      150LL, -150LL, -151LL, 123456789LL, -987654321LL,
                                                      INT64_MAX / 2 + 7, INT64_MIN / 2 - 7}) {
        const Currency c = Currency::fromRaw(raw);
        EXPECT_EQ(Kurus(c), Donusumler::OndalikYuvarla(2, c)) << raw;
    }
    EXPECT_EQ(KurusaCevir(BelgeTest::P("10"), BelgeTest::P("28.7777"), Currency(1)), BelgeTest::P("287.78"));
    EXPECT_EQ(KurusaCevir(BelgeTest::P("-0.005"), Currency(1), Currency(1)), Currency());
    EXPECT_EQ(KurusaCevir(BelgeTest::P("354"), Currency(1), BelgeTest::P("28")), BelgeTest::P("12.64"));
}

} // namespace
