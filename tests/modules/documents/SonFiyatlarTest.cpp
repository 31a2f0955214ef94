// Last purchase and sale prices, price-list prices, the stock card's price levels and the last
// purchase price in the document's currency, on a real firm-year.
#include "modules/documents/SonFiyatlar.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/common/Bakiyeler.h"
#include "modules/common/DovizKurlari.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

// Seeds stocks, movements and exchange rates under the SF- prefix in the test database, then
// checks the price lookups that read them back. SetUp rebuilds the common rows before each test
// and a test adds its own on top, so an expected price can be traced to a literal insert. Most
// lookups answer by filling a TFiyatBilgisi array, and the tests reuse one array across calls to
// show what each call clears or keeps. From SetUp to TearDown the session's firm database is the
// test database.
class SonFiyatlar : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        SistemKurCinsiAyarla(0);
        // The session holds a plain pointer that outlives the fixture, so the old value is kept
        // for TearDown to put back.
        fOnceki = Kitaplik::Oturum().FirmaVeritabani;
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        // Deleting by prefix first makes the run repeatable whatever an earlier run left. The
        // rates of 10 March are replaced too, because the converted prices below are worked out
        // from exactly 32.1234 and 35.5.
        QStringList k = {
            "DELETE FROM ISLEMLER WHERE STOK_KOD STARTING WITH 'SF-'",
            "DELETE FROM STOK WHERE STOK_KODU STARTING WITH 'SF-'",
            "DELETE FROM STOK_FIYATLAR WHERE STOK_KODU STARTING WITH 'SF-'",
            "DELETE FROM KURLAR WHERE TARIH = '2025-03-10'",
            "INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS) VALUES ('2025-03-10', 2025, "
            "'USD', "
            "32.1234)",
            "INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS) VALUES ('2025-03-10', 2025, "
            "'EUR', 35.5)",
            "INSERT INTO STOK (STOK_KODU, DOVIZ_CINSI) VALUES ('SF-1', 1)",
            "INSERT INTO STOK (STOK_KODU, DOVIZ_CINSI) VALUES ('SF-2', 1)",
        };
        // SF-1: purchases from A and B, the latest two on one date; sales, the latest in local money.
        auto satir = [&](const char* stok, int kod, const char* cari, const char* tarih, const char* fiyat,
                         int satirDoviz = 0, const char* dovizFiyat = "0") {
            // Each arg call fills the lowest marker still open, so the calls must stay in the
            // order of %1 to %7. Prices go in unquoted, as SQL number literals with a decimal
            // point.
            k << QStringLiteral(
                     "INSERT INTO ISLEMLER (ISLEM_ID, STOK_KOD, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, "
                     "BIRIM_FIYAT, SATIR_DOVIZ, SATIR_DOVIZ_FIYAT) VALUES (9400, '%1', %2, 3, '%3', "
                     "'%4', %5, %6, %7)")
                     .arg(QString::fromLatin1(stok))
                     .arg(kod)
                     .arg(QString::fromLatin1(cari), QString::fromLatin1(tarih), QString::fromLatin1(fiyat))
                     .arg(satirDoviz)
                     .arg(QString::fromLatin1(dovizFiyat));
        };
        // A's older purchase carries a currency price and the newer one does not. A lookup that
        // searched for the last row with a currency price would give 0.31 where the test wants 0.
        satir("SF-1", 11, "A", "2025-01-10", "10", 1, "0.31");
        satir("SF-1", 11, "A", "2025-01-20", "11");
        // Two purchases share the latest date, so the date alone does not decide between 12 and
        // 12.5, and the test accepts either.
        satir("SF-1", 11, "B", "2025-02-01", "12");
        satir("SF-1", 11, "B", "2025-02-01", "12.5");
        satir("SF-1", 13, "A", "2025-02-03", "19", 1, "0.6");
        satir("SF-1", 13, "B", "2025-02-05", "20");
        // Dated after the sales, so 99 would win as the last sale if the operation code were not
        // filtered.
        satir("SF-1", 66, "B", "2025-02-09", "99"); // a deleted document is no sale
        Calistir(Db(), k);
    }
    // Undoes SetUp in reverse order, with the base class last.
    void TearDown() override {
        Kitaplik::Oturum().FirmaVeritabani = fOnceki;
        SistemKurCinsiAyarla(-1);
        TBelgeTesti::TearDown();
    }
    TDateTime Gun(int a, int g) { return DateTimeUtils::EncodeDate(2025, a, g); }
    fb::Database* fOnceki = nullptr;
};

TEST_F(SonFiyatlar, LastPricesOverallAndWithAnAccountEachInItsOwnPosition) {
    TFiyatBilgisi f;
    // Filling with 7 first shows that the lookup clears the other positions and not just writes
    // its own.
    f.Fiyatlar.fill(7);
    SonAlisFiyati(Db(), "SF-1", QString(), f);
    EXPECT_TRUE(f[1] == 12 || f[1] == 12.5) << f[1];
    for (int i = 2; i <= 19; ++i)
        EXPECT_EQ(f[i], 0) << i;
    // With an account given, B's later purchases are passed over and A's row of 20 January gives
    // 11.
    SonAlisFiyati(Db(), "SF-1", "A", f);
    EXPECT_EQ(f[TFiyatBilgisi::fbAlis], 11);
    SonAlisDovizFiyati(Db(), "SF-1", "A", f);
    EXPECT_EQ(f[TFiyatBilgisi::fbAlisDoviz], 0) << "the latest purchase from A is in local money";
    // The 11 written by the previous call must be gone, so a caller can't collect several prices
    // in one array by calling these lookups in turn.
    EXPECT_EQ(f[TFiyatBilgisi::fbAlis], 0);
    SonSatisFiyati(Db(), "SF-1", QString(), f);
    EXPECT_EQ(f[TFiyatBilgisi::fbSatis], 20);
    SonSatisDovizFiyati(Db(), "SF-1", "A", f);
    EXPECT_DOUBLE_EQ(f[TFiyatBilgisi::fbSatisDoviz], 0.6);
    // Over all accounts the last sale is B's in local money, so the result is 0 and not A's older
    // 0.6.
    SonSatisDovizFiyati(Db(), "SF-1", QString(), f);
    EXPECT_EQ(f[TFiyatBilgisi::fbSatisDoviz], 0);
    // Never bought: 0 everywhere, and a code that would change the statement is only a value.
    for (const char* kod : {"SF-9", "SF-1' OR '1'='1"}) {
        SonAlisFiyati(Db(), kod, QString(), f);
        EXPECT_EQ(f[1], 0) << kod;
        EXPECT_EQ(SonFiyatDovizli(Db(), kod, false, 0, QString(), Gun(3, 10)), Currency()) << kod;
    }
}

TEST_F(SonFiyatlar, PriceListAtTheDateAndInTheStocksCurrency) {
    // SF-1 gets a local price valid through 30 June, SF-2 a EUR price although its card is in USD.
    Calistir(Db(),
             {"INSERT INTO STOK_FIYATLAR (STOK_KODU, BASLANGIC_TARIHI, BITIS_TARIHI, FIYATI, DOVIZ_CINSI) "
              "VALUES ('SF-1', '2025-01-01', '2025-06-30', 15, 0)",
              "INSERT INTO STOK_FIYATLAR (STOK_KODU, BASLANGIC_TARIHI, BITIS_TARIHI, FIYATI, DOVIZ_CINSI) "
              "VALUES ('SF-2', '2025-03-01', '2025-03-31', 10, 4)"});
    TFiyatBilgisi f;
    ListeFiyati(Db(), "SF-1", f, Gun(3, 10));
    EXPECT_EQ(f[TFiyatBilgisi::fbSatis], 15);
    // The day after the end date: the price no longer applies, and the 15 from the call before is
    // replaced by 0.
    ListeFiyati(Db(), "SF-1", f, Gun(7, 1));
    EXPECT_EQ(f[TFiyatBilgisi::fbSatis], 0);
    // A local-money row in a USD stock's currency; a EUR row through both rates.
    ListeDovizFiyati(Db(), "SF-1", f, Gun(3, 10));
    // 15 / 32.1234 = 0.46695, kept to four decimals.
    EXPECT_DOUBLE_EQ(f[TFiyatBilgisi::fbSatisDoviz], 0.4669);
    EXPECT_EQ(f[TFiyatBilgisi::fbSatis], 0);
    ListeDovizFiyati(Db(), "SF-2", f, Gun(3, 10));
    // 10 EUR × 35.5 / 32.1234 = 11.0511 USD.
    EXPECT_DOUBLE_EQ(f[TFiyatBilgisi::fbSatisDoviz], 11.0511);
    // With the card in EUR as well, row and stock agree and the price comes back unconverted.
    Calistir(Db(), {"UPDATE STOK SET DOVIZ_CINSI = 4 WHERE STOK_KODU = 'SF-2'"});
    ListeDovizFiyati(Db(), "SF-2", f, Gun(3, 10));
    EXPECT_EQ(f[TFiyatBilgisi::fbSatisDoviz], 10);
}

TEST_F(SonFiyatlar, LastPurchaseInTheDocumentsCurrency) {
    // The stored local price 320 differs on purpose from 10 × 32.1234, so the result shows which
    // of the two was used. SF-3 has a movement but no stock card.
    Calistir(Db(), {"INSERT INTO ISLEMLER (ISLEM_ID, STOK_KOD, ISLEM_KODU, TABLO_KODU, TARIH, BIRIM_FIYAT, "
                    "BIRIM_FIYAT_DOVIZ, ORJINAL_DOVIZ, DOVIZ_CINSI) VALUES (9400, 'SF-2', 11, 3, "
                    "'2025-03-03', 320, 10, 1, 1)",
                    "INSERT INTO ISLEMLER (ISLEM_ID, STOK_KOD, ISLEM_KODU, TABLO_KODU, TARIH, BIRIM_FIYAT, "
                    "ORJINAL_DOVIZ) VALUES (9400, 'SF-3', 55, 3, '2025-01-01', 100, 0)"});
    const TDateTime t = Gun(3, 10);
    // Raw values count ten-thousandths: 3212340 is 321.2340. Comparing them keeps floating-point
    // rounding out of the test.
    auto P = [](int64_t raw) { return Currency::fromRaw(raw); };
    // A USD purchase: its currency price times the USD rate for a local document …
    EXPECT_EQ(SonFiyatDovizli(Db(), "SF-2", false, 0, QString(), t), P(3212340));
    // Document and purchase are both in USD, so the 10 is taken as it is.
    EXPECT_EQ(SonFiyatDovizli(Db(), "SF-2", true, 1, QString(), t), P(100000));
    // … and through both rates for a EUR one: 10 × 32,1234 / 35,5.
    EXPECT_EQ(SonFiyatDovizli(Db(), "SF-2", true, 4, QString(), t), P(90488));
    // An opening value in local money.
    EXPECT_EQ(SonFiyatDovizli(Db(), "SF-3", false, 0, QString(), t), P(1000000));
    // 100 / 35.5 = 2.8169.
    EXPECT_EQ(SonFiyatDovizli(Db(), "SF-3", true, 4, QString(), t), P(28169));
    // The opening row names no account, so asking for one finds nothing and gives zero.
    EXPECT_EQ(SonFiyatDovizli(Db(), "SF-3", true, 4, "BASKA", t), Currency());
}

TEST_F(SonFiyatlar, StockCardLevelsByKindAndWithoutVat) {
    // One card covers several kinds of level: retail as a margin of 25 percent (kind 2), wholesale
    // as a fixed price (kind 0), special 1 with 10 percent (kind 3), and specials 2 to 5 with kind
    // 7, which the filling doesn't know. Prices include VAT, 18 percent on purchases and 20 on
    // sales.
    Calistir(
        Db(),
        {"INSERT INTO STOK (STOK_KODU, TL_ALIS_FIYATI, DOVIZ_ALIS_FIYATI, ALISKDVORAN, SATISKDVORAN, "
         "KDV_DAHIL, "
         "PAR_SATIS_KAR_ORAN, PAR_SATIS_KAR_ORAN_TIPI, TL_TOPTAN_SATIS_FIYATI, DOVIZ_TOPTAN_SATIS_FIYATI, "
         "TOPTAN_SATIS_KAR_ORAN_TIP, TL_OZEL_FIYAT_1, OZEL_FIYAT_1_ORAN, OZEL_FIYAT_1_ORAN_TIP, "
         "OZEL_FIYAT_2_ORAN_TIP, OZEL_FIYAT_3_ORAN_TIP, OZEL_FIYAT_4_ORAN_TIP, OZEL_FIYAT_5_ORAN_TIP, "
         "STOK_TURU) VALUES "
         "('SF-4', 118, 4, '18', '20', 'T', 25, 2, 60, 2.4, 0, 100, 10, 3, 7, 7, 7, 7, 0)",
         "INSERT INTO ISLEMLER (ISLEM_ID, STOK_KOD, ISLEM_KODU, TABLO_KODU, TARIH, GIREN_MIKTAR, "
         "BIRIM_FIYAT, "
         "BORC) VALUES (9400, 'SF-4', 11, 3, '2025-01-05', 2, 40, 80)",
         "INSERT INTO ISLEMLER (ISLEM_ID, STOK_KOD, ISLEM_KODU, TABLO_KODU, TARIH, GIREN_MIKTAR, "
         "BIRIM_FIYAT, "
         "BORC) VALUES (9400, 'SF-4', 11, 3, '2025-02-05', 2, 60, 120)"});
    TStokEnvanterAnalizBilgisi a;
    StokEnvanterAnalizi(Db(), "SF-4", 1, 1, TDateTime(), TDateTime(), 1, 1, 1, 1, 1, 1, a);
    // With an average of 0 the retail check below would compare 0 with 0 and prove nothing.
    ASSERT_GT(a.OrtalamaAlis, 0);

    TFiyatBilgisi f;
    f[TFiyatBilgisi::fbOzel1 + 2] = 5; // special 2 of an unknown kind keeps what it held
    // Unlike the last-price lookups, filling from the card does not clear the array first, so a
    // position it doesn't set keeps its value.
    f[TFiyatBilgisi::fbSon] = 9;
    StokFiyatBilgisiDoldur(Db(), "SF-4", f);
    // 118 / 1.18 = 100, the purchase price without its VAT.
    EXPECT_DOUBLE_EQ(f[TFiyatBilgisi::fbAlis], 100);
    EXPECT_DOUBLE_EQ(f[TFiyatBilgisi::fbAlisDoviz], 4 / 1.18);
    // The margin goes on the average purchase price, not on the card's 118, and the sales VAT
    // comes off afterwards. An average of 50 would give 62.5 / 1.2 = 52.08.
    EXPECT_DOUBLE_EQ(f[TFiyatBilgisi::fbPerakende], (a.OrtalamaAlis / 100 * 25 + a.OrtalamaAlis) / 1.2);
    EXPECT_DOUBLE_EQ(f[TFiyatBilgisi::fbToptan], 50);
    EXPECT_DOUBLE_EQ(f[TFiyatBilgisi::fbToptanDoviz], 2);
    // 100 raised by 10 percent, then taken without 20 percent VAT: 110 / 1.2 = 91.67.
    EXPECT_DOUBLE_EQ(f[TFiyatBilgisi::fbOzel1], 110 / 1.2);
    EXPECT_EQ(f[TFiyatBilgisi::fbOzel1 + 2], 5);
    EXPECT_EQ(f[TFiyatBilgisi::fbSon], 9);

    TFiyatBilgisi bos;
    // An empty stock code must leave the array as a new one starts out.
    StokFiyatBilgisiDoldur(Db(), QString(), bos);
    EXPECT_EQ(bos.Fiyatlar, TFiyatBilgisi().Fiyatlar);
}

} // namespace
