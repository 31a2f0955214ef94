// Data-version migrations on a firm-year database at an old data version: which steps run, what
// they change, and that a failed step is stamped neither itself nor after, and runs again.
#include "core/schema/OrtakIslemler.h"
#include "core/schema/VeriGocleri.h"

#include "tests/core/schema/TohumTestVeritabani.h"

#include <gtest/gtest.h>

using namespace VeriGocleri;
using TohumTest::Calistir;
using TohumTest::Deger;
using TohumTest::SatirSayisi;

namespace {

// Every table that EskiVeri or a test writes to or reads, apart from DBVERSION, has to be in this
// list, because the test database gets no others from the design. A migration step that touches a
// further table needs it added here.
const QStringList kTablolar = {"ISLEMLER",   "ISLEMLISTE",    "STOK",    "GIDER", "GELIR",
                               "HESAPPLANI", "BANKALAR",      "KAMBIYO", "CARI",  "UYE",
                               "SAYAC",      "STOK_FIYATLAR", "GRUPLAR"};

// Each test gets its own fixture object and so its own database. A test optionally fills it with
// EskiVeri, calls DataVersionDegisti with an old and a new version, then reads the tables back
// with plain SQL.
class GocAdimlari : public ::testing::Test {
protected:
    void SetUp() override {
        TohumTest::VeriKlasorunuAyarla();
        fDb = TestSupport::createEmbeddedDatabase(QStringLiteral("goc"));
        TohumTest::TablolariOlustur(*fDb, kTablolar);
        // The table is left without a row, which KayitliSurum reports as -1. A test that needs a
        // stored version writes one with SurumYaz.
        Calistir(*fDb, "CREATE TABLE DBVERSION (ID INTEGER, VERSION INTEGER, DURUM INTEGER)");
        // The counter starts at 0 so that the full run can be checked against a fixed end value,
        // 5.
        Calistir(*fDb, "INSERT INTO SAYAC (SATIR_ID) VALUES (0)");
    }
    fb::Database& Db() { return *fDb; }

    // Rows as an old version left them.
    void EskiVeri() {
        // Document lines: discounts, amounts, the account codes they posted to.
        Calistir(Db(), "INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD, KOD, "
                       "TUTAR, DOVIZ_CINSI, ORJINAL_DOVIZ) "
                       "VALUES (10, 500, 1, '2020-01-02', 'A1', 'C1', 'X', 100, 0, 0)");
        Calistir(Db(), "INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD, KOD) "
                       "VALUES (11, 600, 25, '2020-01-01', 'AC', 'C1', 'Açılış')");
        Calistir(Db(), "INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD, KOD) "
                       "VALUES (12, 700, 25, '2020-01-01', 'AC2', 'C1', 'Açılış Fişi')");
        // The debit line: two discount rates to chain, a posted account code with its name for
        // rebuilding the chart, and a unit price with more than four decimals, so that a loss of
        // precision in re-typing would show.
        Calistir(Db(), "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BELGE_NO, "
                       "CARI_KOD, BORC, ALACAK, "
                       "ISKONTO_ORAN, ISKONTO_ORAN_2, MUHASEBE_KODU, HESAP_ADI, GIREN_MIKTAR, BIRIM_FIYAT) "
                       "VALUES (1, 500, 1, 3, '2020-01-02', 'A1', 'C1', 1000, 0, 10, 5, '360 20 0003', "
                       "'Stopaj', 2, 12.123456789)");
        // The credit line: BORC is 0, so its discount has to be worked out from ALACAK, and 10% of
        // 33.33 does not come out even in two places.
        Calistir(Db(), "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BELGE_NO, "
                       "CARI_KOD, BORC, ALACAK, ISKONTO_ORAN) "
                       "VALUES (2, 500, 1, 3, '2020-01-02', 'A1', 'C1', 0, 33.33, 10)");
        Calistir(Db(), "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH) VALUES (3, 600, "
                       "55, 13, '2020-01-01')");
        Calistir(Db(), "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH) VALUES (4, 700, "
                       "55, 13, '2020-01-01')");
        // Stock cards: local currency with purchase 0 and retail 10; currency 1 with foreign prices.
        Calistir(Db(), "INSERT INTO STOK (STOK_KODU, DOVIZ_CINSI, TL_ALIS_FIYATI, TL_PAR_SATIS_FIYATI, "
                       "DOVIZ_PER_SATIS_FIYATI, "
                       "PAR_SATIS_KAR_ORAN, PAR_SATIS_KAR_ORAN_TIPI, ALISKDVORAN, SATISKDVORAN) VALUES "
                       "('S1', 0, 0, 10, 99, 25, 1, 18, 8)");
        // The local purchase price of 50 is a decoy: with DOVIZ_CINSI 1 only the foreign prices 5
        // and 7 may reach the price table, just as the foreign 99 of S1 must not.
        Calistir(Db(), "INSERT INTO STOK (STOK_KODU, DOVIZ_CINSI, TL_ALIS_FIYATI, DOVIZ_ALIS_FIYATI, "
                       "DOVIZ_OZEL_FIYAT_3) "
                       "VALUES ('S2', 1, 50, 5, 7)");
        Calistir(Db(), "INSERT INTO CARI (KODU, HESAP_TIPI, KULLANILAN_FIYAT) VALUES ('C1', 320, 1)");
        Calistir(Db(), "INSERT INTO BANKALAR (KODU) VALUES ('B1')");
    }

    std::unique_ptr<fb::Database> fDb;
};

} // namespace

TEST_F(GocAdimlari, WithoutStoredVersionEveryStepRunsInOrderAndConvertsTheData) {
    EskiVeri();
    QStringList durumlar;
    TGocKancalari k;
    k.Durum = [&](const QString& s) { durumlar << s; };
    // With -1 as the old version every threshold lies above it. The returned vector holds the
    // thresholds of the steps that ran, in order.
    const std::vector<int> calisan = DataVersionDegisti(Db(), -1, 450, k);
    EXPECT_EQ(calisan, GocEsikleri());
    EXPECT_EQ(calisan.size(), 22u);
    EXPECT_EQ(durumlar.last(), "Veri tabanı güncellendi.");
    EXPECT_TRUE(durumlar.contains(
        QStringLiteral("Veri tabanı güncelleniyor...\"HESAP PLANI\"\r"
                       "Bu işlem uzun sürecektir, lütfen programı sonlandırmadan bekleyiniz..")));
    // The stamp ends at the requested version, 450, although the last step's threshold is 440.
    EXPECT_EQ(KayitliSurum(Db()), 450);

    // Chart rebuilt from the posted codes, parents named as undefined; the default groups.
    EXPECT_EQ(Deger(Db(), "SELECT ADI FROM HESAPPLANI WHERE KOD = '360 20 0003'"), "Stopaj");
    // No posted line carries the code 360 itself, so there is no name to take over and the parent
    // gets the placeholder.
    EXPECT_EQ(Deger(Db(), "SELECT ADI FROM HESAPPLANI WHERE KOD = '360'"), "TANIMSIZ HESAP !");
    EXPECT_EQ(SatirSayisi(Db(), "GRUPLAR", "GRUP_TURU IN (32, 33)"), 18);
    // The chained discount equals the program's own calculation.
    const Currency beklenen =
        OrtakIslemler::ZincirIskontoTutari(Currency::fromDouble(1000), Currency::fromDouble(10),
                                           Currency::fromDouble(5), Currency(), Currency());
    // 10% of 1000 is 100, then 5% of the remaining 900 is 45, together 145. Adding the rates first
    // would give 150.
    EXPECT_EQ(beklenen, Currency::fromDouble(145));
    EXPECT_EQ(Deger(Db(), "SELECT CAST(ISKONTO_TUTAR AS VARCHAR(20)) FROM ISLEMLER WHERE ID = 1"),
              "145.0000");
    // 33.33 * 10% = 3.333, rounded to two places although the column shows four.
    EXPECT_EQ(Deger(Db(), "SELECT CAST(ISKONTO_TUTAR AS VARCHAR(20)) FROM ISLEMLER WHERE ID = 2"), "3.3300");
    // The VAT rate becomes the last part of the account code, padded to two digits: 18 gives "191
    // 18", and the 8 below gives "391 08".
    EXPECT_EQ(Deger(Db(), "SELECT MUHASEBE_ALIS_KDV FROM STOK WHERE STOK_KODU = 'S1'"), "191 18");
    EXPECT_EQ(Deger(Db(), "SELECT MUHASEBE_SATIS_KDV FROM STOK WHERE STOK_KODU = 'S1'"), "391 08");
    EXPECT_EQ(Deger(Db(), "SELECT MUHASEBE_VERCEK FROM BANKALAR"), "103 B1");
    EXPECT_EQ(Deger(Db(), "SELECT HESAP_TIPI FROM CARI"), "1");
    // Lines linked to their header; only the voucher whose KOD is exactly "Açılış" converted.
    EXPECT_EQ(Deger(Db(), "SELECT ISLEMLISTE_ID FROM ISLEMLER WHERE ID = 1"), "10");
    EXPECT_EQ(Deger(Db(), "SELECT ISLEM_KODU FROM ISLEMLER WHERE ID = 3"), "69");
    EXPECT_EQ(Deger(Db(), "SELECT ISLEM_KODU FROM ISLEMLER WHERE ID = 4"), "55");
    EXPECT_EQ(Deger(Db(), "SELECT ISLEM_KODU FROM ISLEMLISTE WHERE ID = 11"), "69");
    EXPECT_EQ(Deger(Db(), "SELECT ISLEM_KODU FROM ISLEMLISTE WHERE ID = 12"), "25");
    // Unit prices re-typed with their values.
    EXPECT_EQ(Deger(Db(), "SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON "
                          "F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                          "WHERE RF.RDB$RELATION_NAME = 'ISLEMLER' AND RF.RDB$FIELD_NAME = 'BIRIM_FIYAT'"),
              "27");
    // Scaling to an integer avoids comparing floating-point text. 12.123456789 becomes
    // 12123456.789 and rounds to 12123457; a price cut to four decimals would give 12123500.
    EXPECT_EQ(Deger(Db(), "SELECT CAST(BIRIM_FIYAT * 1000000 AS INTEGER) FROM ISLEMLER WHERE ID = 1"),
              "12123457");
    // 2 * 12.123456789 = 24.2469, rounded to two places.
    EXPECT_EQ(Deger(Db(), "SELECT CAST(TOPLAM AS VARCHAR(20)) FROM ISLEMLER WHERE ID = 1"), "24.2500");
    EXPECT_EQ(Deger(Db(), "SELECT SATIR_ID FROM SAYAC"), "5");
    // Stock prices moved to the price table: S1 retail only (purchase 0), S2 from its foreign prices.
    EXPECT_EQ(SatirSayisi(Db(), "STOK_FIYATLAR"), 3);
    EXPECT_EQ(SatirSayisi(Db(), "STOK_FIYATLAR",
                          "STOK_KODU = 'S1' AND FIYAT_GRUBU = 'PERAKENDE SATIŞ' AND FIYATI = 10 "
                          "AND DOVIZ_CINSI = 0 AND KAR_ORANI = 25 AND HESAPLAMA_YONTEMI = 1 AND AKTIF = 'T'"),
              1);
    EXPECT_EQ(SatirSayisi(Db(), "STOK_FIYATLAR",
                          "STOK_KODU = 'S2' AND FIYAT_TIPI = 0 AND FIYATI = 5 AND DOVIZ_CINSI = 1"),
              1);
    EXPECT_EQ(SatirSayisi(Db(), "STOK_FIYATLAR",
                          "STOK_KODU = 'S2' AND FIYAT_GRUBU = 'ÖZEL FİYAT 3' AND FIYATI = 7"),
              1);
    EXPECT_EQ(Deger(Db(), "SELECT FIYAT_GRUBU FROM CARI"), "TOPTAN SATIŞ");
    EXPECT_EQ(SatirSayisi(Db(), "GRUPLAR", "GRUP_TURU = 69"), 7);
}

// The lines' totals: where a line has both quantities (or both sides), the outgoing quantity (the
// debit) decides, as when the incoming one was written first and the outgoing one over it; a line
// with neither keeps what it had.
TEST_F(GocAdimlari, LineTotalsWhereBothQuantitiesOrBothSidesAreGiven) {
    // Both quantities and both sides are given: TOPLAM is 3 * 1.5 = 4.5, not 2 * 1.5, and
    // GENEL_TOPLAM is the debit 10 plus the taxes 1 and 0.5 = 11.5. The foreign columns follow the
    // same rule: 3 * 0.5 = 1.5 and 4 + 0.1 + 0.2 = 4.3.
    Calistir(Db(),
             "INSERT INTO ISLEMLER (ID, ISLEM_ID, TARIH, GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, "
             "BIRIM_FIYAT_DOVIZ, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, KDV_TUTAR, OTV_TUTAR, "
             "DOVIZ_KDV_TUTAR, DOVIZ_OTV_TUTAR, TOPLAM, DOVIZ_TOPLAM, GENEL_TOPLAM, DOVIZ_GENEL_TOPLAM) "
             "VALUES (20, 1, '2020-01-02', 2, 3, 1.5, 0.5, 10, 20, 4, 6, 1, 0.5, 0.1, 0.2, "
             "NULL, NULL, NULL, NULL)");
    // Only the incoming quantity is given and the debit is 0, so the other side counts: 2 * 1.25 =
    // 2.5 and 20 + 1 + 0.5 = 21.5. Without a foreign unit price DOVIZ_TOPLAM stays NULL, while the
    // foreign credit still gives 6 + 0.1 + 0.2 = 6.3.
    Calistir(Db(),
             "INSERT INTO ISLEMLER (ID, ISLEM_ID, TARIH, GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, "
             "BIRIM_FIYAT_DOVIZ, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, KDV_TUTAR, OTV_TUTAR, "
             "DOVIZ_KDV_TUTAR, DOVIZ_OTV_TUTAR, TOPLAM, DOVIZ_TOPLAM, GENEL_TOPLAM, DOVIZ_GENEL_TOPLAM) "
             "VALUES (21, 2, '2020-01-02', 2, NULL, 1.25, NULL, 0, 20, NULL, 6, 1, 0.5, 0.1, 0.2, "
             "NULL, NULL, NULL, NULL)");
    // 4 * 0.333 = 1.332 replaces the stored 99 as 1.33. A negative debit does not count as a given
    // side, so GENEL_TOPLAM keeps its 7.
    Calistir(Db(),
             "INSERT INTO ISLEMLER (ID, ISLEM_ID, TARIH, GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, "
             "BIRIM_FIYAT_DOVIZ, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, KDV_TUTAR, OTV_TUTAR, "
             "DOVIZ_KDV_TUTAR, DOVIZ_OTV_TUTAR, TOPLAM, DOVIZ_TOPLAM, GENEL_TOPLAM, DOVIZ_GENEL_TOPLAM) "
             "VALUES (22, 3, '2020-01-02', NULL, 4, 0.333, 2, -5, NULL, NULL, NULL, 1, 0.5, 0.1, 0.2, "
             "99, NULL, 7, NULL)");
    // There is a quantity here, but both unit prices are 0. The old totals must stay rather than
    // be overwritten with 0.
    Calistir(Db(),
             "INSERT INTO ISLEMLER (ID, ISLEM_ID, TARIH, GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, "
             "BIRIM_FIYAT_DOVIZ, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, KDV_TUTAR, OTV_TUTAR, "
             "DOVIZ_KDV_TUTAR, DOVIZ_OTV_TUTAR, TOPLAM, DOVIZ_TOPLAM, GENEL_TOPLAM, DOVIZ_GENEL_TOPLAM) "
             "VALUES (23, 4, '2020-01-02', 5, 0, 0, 0, 0, 0, 0, 0, 1, 0.5, 0.1, 0.2, 99, 98, 97, 96)");
    DataVersionDegisti(Db(), -1, 450);
    const struct {
        int Id;
        const char *Toplam, *DovizToplam, *GenelToplam, *DovizGenelToplam;
    } satirlar[] = {
        {20, "4.5000", "1.5000", "11.5000", "4.3000"},
        {21, "2.5000", "", "21.5000", "6.3000"},
        {22, "1.3300", "8.0000", "7.0000", ""},
        {23, "99.0000", "98.0000", "97.0000", "96.0000"},
    };
    for (const auto& s : satirlar) {
        // The four checks below are shared by all rows, so the trace adds the line's ID to a
        // failure message.
        SCOPED_TRACE(s.Id);
        const QString satir = QStringLiteral(" AS VARCHAR(20)) FROM ISLEMLER WHERE ID = %1").arg(s.Id);
        EXPECT_EQ(Deger(Db(), "SELECT CAST(TOPLAM" + satir), s.Toplam);
        EXPECT_EQ(Deger(Db(), "SELECT CAST(DOVIZ_TOPLAM" + satir), s.DovizToplam);
        EXPECT_EQ(Deger(Db(), "SELECT CAST(GENEL_TOPLAM" + satir), s.GenelToplam);
        EXPECT_EQ(Deger(Db(), "SELECT CAST(DOVIZ_GENEL_TOPLAM" + satir), s.DovizGenelToplam);
    }
}

TEST_F(GocAdimlari, OnlyTheStepsAboveTheStoredVersionRun) {
    // The lower bound is exclusive: 440 runs nothing, 439 runs step 440. A version above the
    // requested one, 500, also runs nothing. All rows use the same database, so steps run again on
    // data they have already converted.
    const struct {
        int Eski;
        std::vector<int> Calisan;
    } durumlar[] = {
        {440, {}},
        {439, {440}},
        {438, {439, 440}},
        {500, {}},
        {408, {438, 439, 440}},
        {312, {314, 320, 348, 358, 382, 387, 408, 438, 439, 440}},
        {47, GocEsikleri()},
    };
    for (const auto& d : durumlar) {
        std::vector<int> gorulen;
        TGocKancalari k;
        k.AdimOncesi = [&](int esik) { gorulen.push_back(esik); };
        // The old version is passed in, so what an earlier row stamped in DBVERSION does not
        // change which steps run.
        EXPECT_EQ(DataVersionDegisti(Db(), d.Eski, 450, k), d.Calisan) << d.Eski;
        EXPECT_EQ(gorulen, d.Calisan) << d.Eski;
    }
    // The price groups are written only while there is none of their kind.
    EXPECT_EQ(SatirSayisi(Db(), "GRUPLAR", "GRUP_TURU = 69"), 7);
}

TEST_F(GocAdimlari, AFailedStepIsNotStampedAndRunsAgain) {
    EskiVeri();
    SurumYaz(Db(), 150);
    TGocKancalari k;
    // The hook is called before the step's own work, so throwing here stops the run with 217 not
    // begun.
    k.AdimOncesi = [](int esik) {
        if (esik == 217) throw Exception(QStringLiteral("deneme hatası"));
    };
    try {
        DataVersionDegisti(Db(), KayitliSurum(Db()), 450, k);
        FAIL() << "hata bekleniyordu";
    } catch (const EGocHatasi& e) {
        // The hook's plain Exception arrives wrapped as EGocHatasi, which adds the threshold of
        // the failed step and keeps the original text.
        EXPECT_EQ(e.Esik(), 217);
        EXPECT_TRUE(e.message().contains("deneme hatası"));
    }
    EXPECT_EQ(KayitliSurum(Db()), 199); // the steps before it are stamped, not it
    // The next opening goes on from there.
    std::vector<int> calisan = DataVersionDegisti(Db(), KayitliSurum(Db()), 450);
    EXPECT_EQ(calisan.front(), 217);
    // 14 of the 22 steps remain, 217 among them, so the ones stamped earlier are not repeated.
    EXPECT_EQ(calisan.size(), 14u);
    EXPECT_EQ(KayitliSurum(Db()), 450);
    EXPECT_EQ(SatirSayisi(Db(), "STOK_FIYATLAR"), 3);
}

TEST_F(GocAdimlari, AStepFailingHalfwayLeavesNothingAndDoesNotCopyTwice) {
    EskiVeri();
    // The price groups cannot be written: the step fails after the prices were copied.
    Calistir(Db(), "ALTER TABLE GRUPLAR ADD CONSTRAINT CHK_GOC_TEST CHECK (GRUP_TURU <> 69)");
    // Above 320 the first step is 348, and it is the one that fails here, so no step before it
    // leaves a stamp.
    EXPECT_THROW(DataVersionDegisti(Db(), 320, 450), EGocHatasi);
    // The caller's 320 is not written to DBVERSION either; only finished steps are stamped.
    EXPECT_EQ(KayitliSurum(Db()), -1);
    // The copied prices must be rolled back with the failed step. If they stayed, the repeat below
    // would copy them again and the count would be 6 instead of 3.
    EXPECT_EQ(SatirSayisi(Db(), "STOK_FIYATLAR"), 0);
    EXPECT_EQ(Deger(Db(), "SELECT FIYAT_GRUBU FROM CARI"), "");
    Calistir(Db(), "ALTER TABLE GRUPLAR DROP CONSTRAINT CHK_GOC_TEST");
    DataVersionDegisti(Db(), 320, 450);
    EXPECT_EQ(SatirSayisi(Db(), "STOK_FIYATLAR"), 3);
    EXPECT_EQ(SatirSayisi(Db(), "GRUPLAR", "GRUP_TURU = 69"), 7);
}

TEST_F(GocAdimlari, ReTypingInterruptedHalfwayIsFinishedWithItsValues) {
    EskiVeri();
    // What an interruption after "DROP BIRIM_FIYAT" leaves: the values only in the temporary column.
    Calistir(Db(), "ALTER TABLE ISLEMLER ADD BIRIM_FIYAT_TMP DOUBLE PRECISION");
    Calistir(Db(), "UPDATE ISLEMLER SET BIRIM_FIYAT_TMP = BIRIM_FIYAT");
    Calistir(Db(), "ALTER TABLE ISLEMLER DROP BIRIM_FIYAT");
    // From 195 the first step is 196, the one that re-types the unit prices. It has to notice the
    // leftover temporary column and take the values from there.
    DataVersionDegisti(Db(), 195, 450);
    EXPECT_EQ(Deger(Db(), "SELECT CAST(BIRIM_FIYAT * 1000000 AS INTEGER) FROM ISLEMLER WHERE ID = 1"),
              "12123457");
    // The temporary column must be gone at the end, as a leftover one means an unfinished
    // re-typing.
    EXPECT_EQ(SatirSayisi(Db(), "RDB$RELATION_FIELDS",
                          "RDB$RELATION_NAME = 'ISLEMLER' AND RDB$FIELD_NAME = 'BIRIM_FIYAT_TMP'"),
              0);
}

TEST_F(GocAdimlari, ReTypingRefusesBeforeAnyChangeWhenADependantCannotBeMadeAgain) {
    EskiVeri();
    // A procedure of the customer's own over the column: no design holds it, so it could not come back.
    Calistir(Db(), "CREATE PROCEDURE USR_FIYAT RETURNS (F DOUBLE PRECISION) AS BEGIN "
                   "SELECT MAX(BIRIM_FIYAT) FROM ISLEMLER INTO :F; SUSPEND; END");
    try {
        DataVersionDegisti(Db(), 195, 450);
        FAIL() << "hata bekleniyordu";
    } catch (const EGocHatasi& e) {
        EXPECT_EQ(e.Esik(), 196);
        EXPECT_TRUE(e.message().contains("USR_FIYAT")) << e.message().toStdString();
    }
    // The procedure still compiles and reads the unchanged price, so neither it nor the column was
    // dropped.
    EXPECT_EQ(Deger(Db(), "SELECT CAST(F * 1000000 AS INTEGER) FROM USR_FIYAT"), "12123457");
    // No temporary column exists: the refusal came before the first change to the table.
    EXPECT_EQ(SatirSayisi(Db(), "RDB$RELATION_FIELDS",
                          "RDB$RELATION_NAME = 'ISLEMLER' AND RDB$FIELD_NAME = 'BIRIM_FIYAT_TMP'"),
              0);
}
