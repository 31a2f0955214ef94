// Balances and period totals on a small firm-year: a year change, a leap-year February, deleted
// documents and integrated rows.
#include "modules/common/Bakiyeler.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

// The date has no time of day, so a period ending on Gun(2024, 2, 29) names the day itself.
TDateTime Gun(int y, int m, int d) {
    return TDateTime::fromQDate(QDate(y, m, d));
}
// The parse result is dereferenced without a check, so pass only literals that are valid amounts,
// with a point as the decimal sign.
Currency TL(const char* Metin) {
    return *Currency::tryParse(QString::fromLatin1(Metin));
}

// A firm-year of its own: the fixture empties the movement tables.
const QString& BakiyeVeritabani() {
    // A static local is built on the first call and only once, so all tests here share one
    // database file. Its destructor deletes the file when the program ends.
    static struct Yol {
        QString Deger;
        Yol() : Deger(VeritabaniYolu(QStringLiteral("BAKIYE"))) { FirmaYiliOlustur(Deger); }
        ~Yol() { QFile::remove(Deger); }
    } yol;
    return yol.Deger;
}

// Each test opens its own connection to the shared file and starts from emptied tables, so the
// totals below are absolute figures and do not depend on the order of the tests.
class BakiyeTesti : public ::testing::Test {
protected:
    // Valid only once SetUp has filled fDb.
    fb::Database& Db() { return *fDb; }
    std::unique_ptr<fb::Database> fDb;
    void SetUp() override {
        fDb = TestSupport::databaseFor(BakiyeVeritabani());
        fDb->Open();
        // C1 and C2 differ in HESAP_TIPI, 0 and 1, which is what the filter by account kind is
        // tested on. The cash codes K1 and K2 get no master record; their movement rows are
        // enough.
        Calistir(Db(),
                 {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM KAMBIYO",
                  "DELETE FROM CARI WHERE KODU IN ('C1', 'C2')", "DELETE FROM BANKALAR WHERE KODU = 'B1'",
                  "DELETE FROM STOK WHERE STOK_KODU IN ('S1', 'S2')",
                  "INSERT INTO CARI (KODU, HESAP_TIPI) VALUES ('C1', 0)",
                  "INSERT INTO CARI (KODU, HESAP_TIPI) VALUES ('C2', 1)",
                  "INSERT INTO BANKALAR (KODU, HESAP_TIPI) VALUES ('B1', 0)",
                  "INSERT INTO STOK (STOK_KODU, STOK_TURU, STOK_TIPI) VALUES ('S1', 0, 0)",
                  "INSERT INTO STOK (STOK_KODU, STOK_TURU, STOK_TIPI) VALUES ('S2', 0, 0)"});
    }
    // One movement row.
    void Satir(int IslemID, int IslemKodu, int TabloKodu, const char* Tarih, const char* Alan,
               const char* Kod, const char* Borc, const char* Alacak, const char* Entegre = "0",
               const char* Ek = "", const char* EkDeger = "") {
        // Amounts and ENTEGRE_ID go in unquoted, so the text NULL becomes a real SQL null. The
        // places 8 and 9 are used twice, which makes the foreign amounts equal to the local ones.
        // Each arg() call fills the lowest places left, so the calls must keep the order of the
        // numbers. Ek may name several columns if EkDeger lists as many values, as in
        // "GIREN_MIKTAR, BIRIM_FIYAT" with "10, 10".
        Calistir(Db(),
                 {QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, %1, BORC, "
                                 "ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, ENTEGRE_ID%2) VALUES (%3, %4, %5, "
                                 "'%6', '%7', %8, %9, %8, %9, %10%11)")
                      .arg(QLatin1String(Alan), *Ek ? QStringLiteral(", ") + QLatin1String(Ek) : QString())
                      .arg(IslemID)
                      .arg(IslemKodu)
                      .arg(TabloKodu)
                      .arg(QLatin1String(Tarih), QLatin1String(Kod), QLatin1String(Borc),
                           QLatin1String(Alacak), QLatin1String(Entegre),
                           *Ek ? QStringLiteral(", ") + QLatin1String(EkDeger) : QString())});
    }
};

} // namespace

// Rows before the first date make up the carried balance, rows from the first to the last date,
// both included, make up the totals, and Bakiye is carried plus debits minus credits. Deleted
// rows, which have code 66, and integrated rows count in neither part.
TEST_F(BakiyeTesti, CurrentAccountBalanceAcrossAYearChangeAndALeapFebruary) {
    Satir(1, 13, 1, "2023-12-31", "CARI_KOD", "C1", "100", "NULL");       // carried into 2024
    Satir(2, 52, 1, "2024-01-15", "CARI_KOD", "C1", "NULL", "30");        // January
    Satir(3, 13, 1, "2024-02-01", "CARI_KOD", "C1", "200", "NULL");       // February's first day
    Satir(4, 13, 1, "2024-02-29", "CARI_KOD", "C1", "50.5", "NULL");      // leap day
    Satir(5, 13, 1, "2024-03-01", "CARI_KOD", "C1", "7", "NULL");         // March
    Satir(6, 66, 1, "2024-02-10", "CARI_KOD", "C1", "1000", "NULL");      // deleted
    Satir(7, 13, 1, "2024-02-11", "CARI_KOD", "C1", "2000", "NULL", "5"); // integrated
    Satir(8, 13, 1, "2024-02-12", "CARI_KOD", "C1", "1", "NULL", "NULL"); // never integrated
    Satir(9, 13, 1, "2024-02-12", "CARI_KOD", "C2", "3", "NULL");
    Satir(10, 13, 2, "2024-02-12", "KASA_KOD", "K1", "4", "NULL");

    TDevirBakiyeBilgisi b;
    // The -1 asks for accounts of any kind. Carried are 100 - 30 = 70, and the debits are 200 +
    // 50.5 + 1 = 251.5, where the 1 comes from the row whose ENTEGRE_ID is null: null counts like
    // 0 here.
    CariDevirBakiyesi(Db(), QStringLiteral("C1"), -1, b, Gun(2024, 2, 1), Gun(2024, 2, 29));
    EXPECT_EQ(b.DevirBakiye, TL("70"));
    EXPECT_EQ(b.BorcToplami, TL("251.5"));
    EXPECT_EQ(b.AlacakToplami, Currency());
    // A period of debits only still moves the balance.
    EXPECT_EQ(b.Bakiye, TL("321.5"));
    EXPECT_EQ(b.BakiyeDoviz, TL("321.5"));

    // From 1 January with no last date: the year before is carried, every row after counts.
    CariDevirBakiyesi(Db(), QStringLiteral("C1"), -1, b, Gun(2024, 1, 1), TDateTime());
    // Only the row of 31 December 2023 lies before the new first date, so the January credit moves
    // from the carried balance into the period.
    EXPECT_EQ(b.DevirBakiye, TL("100"));
    // An empty last date leaves the period open, which adds the 7 of March: 200 + 50.5 + 1 + 7 =
    // 258.5. The balance is then 100 + 258.5 - 30 = 328.5.
    EXPECT_EQ(b.BorcToplami, TL("258.5"));
    EXPECT_EQ(b.AlacakToplami, TL("30"));
    EXPECT_EQ(b.Bakiye, TL("328.5"));

    // All accounts, and by account kind.
    CariDevirBakiyesi(Db(), QString(), -1, b, Gun(2024, 2, 1), Gun(2024, 2, 29));
    // An empty code takes in every account, so the 3 of C2 joins the 251.5 of C1.
    EXPECT_EQ(b.BorcToplami, TL("254.5"));
    // Kind 1 leaves only C2. It has no earlier row, so the carried balance must be zero although b
    // still held another value from the call before.
    CariDevirBakiyesi(Db(), QString(), 1, b, Gun(2024, 2, 1), Gun(2024, 2, 29));
    EXPECT_EQ(b.BorcToplami, TL("3"));
    EXPECT_EQ(b.DevirBakiye, Currency());

    // Cash rows are those with TABLO_KODU 2; the single debit of 4 is the whole balance.
    KasaDevirBakiyesi(Db(), QStringLiteral("K1"), b, Gun(2024, 2, 1), Gun(2024, 2, 29));
    EXPECT_EQ(b.Bakiye, TL("4"));
    // The bank has no rows at all. The result is zero in each checked field and not what the cash
    // call left in b.
    BankaDevirBakiyesi(Db(), QStringLiteral("B1"), -1, b, Gun(2024, 1, 1), TDateTime());
    EXPECT_EQ(b.Bakiye, Currency());
    EXPECT_EQ(b.DevirBakiye, Currency());
}

// Carried 10 plus 100 less 25 gives 85. The rows to be left out have large round amounts, so one
// that slips in shows up in the totals and its size points to the rule that failed.
TEST_F(BakiyeTesti, ACashBalanceCountsOnlyItsOwnLiveRows) {
    Satir(1, 40, 2, "2024-01-31", "KASA_KOD", "K1", "10", "NULL"); // carried forward
    Satir(2, 40, 2, "2024-02-05", "KASA_KOD", "K1", "100", "25");
    Satir(3, 66, 2, "2024-02-06", "KASA_KOD", "K1", "1000", "NULL");      // deleted
    Satir(4, 66, 2, "2024-01-06", "KASA_KOD", "K1", "1000", "NULL");      // deleted, carried
    Satir(5, 40, 2, "2024-02-07", "KASA_KOD", "K1", "2000", "NULL", "9"); // integrated
    // This row has the right cash code but TABLO_KODU 1, so the code alone must not be enough to
    // count it.
    Satir(6, 40, 1, "2024-02-08", "KASA_KOD", "K1", "4000", "NULL");      // a current-account row
    Satir(7, 40, 2, "2024-03-01", "KASA_KOD", "K1", "8000", "NULL");      // after the period
    TDevirBakiyeBilgisi b;
    KasaDevirBakiyesi(Db(), QStringLiteral("K1"), b, Gun(2024, 2, 1), Gun(2024, 2, 29));
    EXPECT_EQ(b.DevirBakiye, TL("10"));
    EXPECT_EQ(b.BorcToplami, TL("100"));
    EXPECT_EQ(b.AlacakToplami, TL("25"));
    EXPECT_EQ(b.Bakiye, TL("85"));
    EXPECT_EQ(b.BakiyeDoviz, TL("85"));
}

// Nothing the balance counts lies before the period: the rows before it that it never counts (deleted,
// integrated, another table's, another account's) and a row without a date stay out of the period too.
TEST_F(BakiyeTesti, APeriodWithNothingCarriedForward) {
    // The first four rows lie before the period, and each breaks exactly one condition. Their
    // amounts double from 1000 to 8000, so the sum of a failed check tells which of them were
    // counted.
    Satir(1, 66, 2, "2024-01-06", "KASA_KOD", "K1", "1000", "NULL");      // deleted
    Satir(2, 40, 2, "2024-01-07", "KASA_KOD", "K1", "2000", "NULL", "9"); // integrated
    Satir(3, 40, 1, "2024-01-08", "KASA_KOD", "K1", "4000", "NULL");      // a current-account row
    Satir(4, 40, 2, "2024-01-09", "KASA_KOD", "K2", "8000", "NULL");      // another box
    Satir(5, 40, 2, "2024-02-05", "KASA_KOD", "K1", "100", "25");
    Satir(6, 40, 2, "2024-03-01", "KASA_KOD", "K1", "32000", "NULL"); // after the period
    // Written directly because Satir always puts in a date. This row must stay out even when the
    // period has no end.
    Calistir(Db(), {"INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KASA_KOD, BORC, DOVIZLI_BORC) "
                    "VALUES (7, 40, 2, 'K1', 16000, 16000)"}); // no date
    // Up to 29 February the debits are 100 and the balance is 100 - 25 = 75. With no end the March
    // row joins: 100 + 32000 = 32100, less 25 is 32075. The undated row would add another 16000.
    struct {
        TDateTime Bitis;
        const char *Borc, *Bakiye;
    } const durumlar[] = {{Gun(2024, 2, 29), "100", "75"}, {TDateTime(), "32100", "32075"}};
    for (const auto& d : durumlar) {
        // A fresh result for each case, so nothing is carried over from the one before.
        TDevirBakiyeBilgisi b;
        KasaDevirBakiyesi(Db(), QStringLiteral("K1"), b, Gun(2024, 2, 1), d.Bitis);
        EXPECT_EQ(b.DevirBakiye, Currency()) << d.Borc;
        EXPECT_EQ(b.BorcToplami, TL(d.Borc));
        EXPECT_EQ(b.AlacakToplami, TL("25")) << d.Borc;
        EXPECT_EQ(b.Bakiye, TL(d.Bakiye));
        EXPECT_EQ(b.BakiyeDoviz, TL(d.Bakiye));
    }
}

// Period totals follow rules of their own: an integrated expense row counts here, while integrated
// rows are left out of the balances and of the VAT totals.
TEST_F(BakiyeTesti, IncomeExpenseVatChequesAndRisk) {
    Satir(1, 24, 7, "2024-02-29", "GELIR_KOD", "G1", "NULL", "500");
    Satir(2, 24, 7, "2024-03-01", "GELIR_KOD", "G1", "NULL", "9");
    Satir(3, 66, 7, "2024-02-20", "GELIR_KOD", "G1", "NULL", "900");
    Satir(4, 23, 6, "2024-02-02", "GELIR_GIDER_KOD", "D1", "120", "NULL", "5"); // integrated: counts
    TDonemToplami t;
    // The empty code asks for all income codes. The row of 29 February is in, the one of 1 March
    // and the deleted one are out, which leaves 500.
    GelirDonemToplami(Db(), QString(), t, Gun(2024, 2, 1), Gun(2024, 2, 29));
    EXPECT_EQ(t.Tutar, TL("500"));
    GiderDonemToplami(Db(), QStringLiteral("D1"), t, Gun(2024, 2, 1), Gun(2024, 2, 29));
    EXPECT_EQ(t.Tutar, TL("120"));
    EXPECT_EQ(t.TutarDoviz, TL("120"));

    // Code 11 feeds the purchase VAT and code 13 the sales VAT. The integrated 40 and the deleted
    // 80 would turn the expected 20 into 60, 100 or 140.
    Satir(5, 11, 3, "2024-02-03", "STOK_KOD", "S1", "100", "NULL", "0", "KDV_TUTAR", "18");
    Satir(6, 13, 3, "2024-02-29", "STOK_KOD", "S1", "NULL", "100", "0", "KDV_TUTAR", "20");
    Satir(7, 13, 3, "2024-02-28", "STOK_KOD", "S1", "NULL", "100", "3", "KDV_TUTAR", "40"); // integrated
    Satir(8, 66, 3, "2024-02-28", "STOK_KOD", "S1", "NULL", "100", "0", "KDV_TUTAR", "80"); // deleted
    TKdvDonemToplamlari k;
    KdvDonemToplamlari(Db(), k, Gun(2024, 2, 1), Gun(2024, 2, 29));
    EXPECT_EQ(k.AlisFaturaKdv, TL("18"));
    EXPECT_EQ(k.SatisFaturaKdv, TL("20"));
    // No expense invoice was written, so this total is zero and not null.
    EXPECT_EQ(k.GiderFaturaKdv, Currency());

    Calistir(Db(),
             {"INSERT INTO KAMBIYO (ID, CARI_KOD, KAMBIYO_TURU, SONDURUM, VADESI, TUTAR) VALUES (1, 'C1', 0, "
              "1, '2024-02-29', 150)",
              "INSERT INTO KAMBIYO (ID, CARI_KOD, KAMBIYO_TURU, SONDURUM, VADESI, TUTAR) VALUES (2, 'C1', 1, "
              "1, '2024-03-01', 70)"});
    Currency kambiyo;
    // Empty texts, -1 and an empty date switch a filter off. The due date limit includes its own
    // day, so the cheque of 29 February is in and the one of 1 March is out.
    EXPECT_EQ(KambiyoToplami(Db(), QStringLiteral("C1"), QString(), QString(), QString(), -1, -1, TDateTime(),
                             Gun(2024, 2, 29), kambiyo),
              TL("150"));
    // Both rows have SONDURUM 1, but only the second has KAMBIYO_TURU 1, so only its 70 is left.
    EXPECT_EQ(KambiyoToplami(Db(), QString(), QString(), QString(), QString(), 1, 1, TDateTime(), TDateTime(),
                             kambiyo),
              TL("70"));

    // From here the risk figures are prepared. The movement rows above carry no CARI_KOD, so these
    // are the first ones that belong to C1.
    Satir(20, 13, 1, "2024-02-01", "CARI_KOD", "C1", "300", "NULL");
    Satir(21, 66, 1, "2024-02-01", "CARI_KOD", "C1", "999", "NULL");
    // Two headers have code 22, but only the one with ENTEGRE_ID 0 is expected in the risk. A null
    // ENTEGRE_ID is left out here, unlike in the account balances, where it counts.
    Calistir(Db(),
             {"INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TUTAR, ENTEGRE_ID) VALUES (30, 22, "
              "'C1', 40, 0)",
              "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TUTAR, ENTEGRE_ID) VALUES (31, 22, "
              "'C1', 60, NULL)",
              "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TUTAR, ENTEGRE_ID) VALUES (32, 134, "
              "'C1', 5, 0)"});
    Currency risk;
    // Kind 0 is the live balance of 300, kind 1 the header of 40 and kind 2 the header with code
    // 134. Kinds 3 and 5 find nothing in this data and give 0.
    struct Vaka {
        int Tur;
        const char* Tutar;
    } vakalar[] = {{0, "300"}, {1, "40"}, {2, "5"}, {3, "0"}, {5, "0"}};
    for (const Vaka& v : vakalar) {
        // Adds the kind to a failure message, since the checks share one line.
        SCOPED_TRACE(v.Tur);
        EXPECT_EQ(CariRiskTutari(Db(), v.Tur, QStringLiteral("C1"), risk), TL(v.Tutar));
    }
}

// The 2023 purchase is the opening stock and the later rows are the movements of the period.
// Prices are chosen so that purchase averages, last prices and extremes can be told apart.
TEST_F(BakiyeTesti, StockFiguresAndTheYearsCostOfGoodsSold) {
    // S1: opening purchase in 2023, purchases in 2024, a sale to C1; S2: purchases only.
    Satir(1, 11, 3, "2023-12-30", "STOK_KOD", "S1", "100", "NULL", "0", "GIREN_MIKTAR, BIRIM_FIYAT",
          "10, 10");
    Satir(2, 11, 3, "2024-02-29", "STOK_KOD", "S1", "240", "NULL", "0", "GIREN_MIKTAR, BIRIM_FIYAT",
          "20, 12");
    // These sales name both the stock and the account, because the same rows are read again
    // further down as the sales of C1. The deleted one has 90 pieces, enough to spoil every
    // quantity if it counted.
    Calistir(
        Db(),
        {"INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, CARI_KOD, ALACAK, "
         "CIKAN_MIKTAR, BIRIM_FIYAT, ENTEGRE_ID) VALUES (3, 13, 3, '2024-03-01', 'S1', 'C1', 150, 6, 25, 0)",
         "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, CARI_KOD, ALACAK, "
         "CIKAN_MIKTAR, BIRIM_FIYAT, ENTEGRE_ID) VALUES (4, 13, 3, '2024-03-02', 'S1', 'C1', 100, 4, 25, 0)",
         "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, CARI_KOD, ALACAK, "
         "CIKAN_MIKTAR, BIRIM_FIYAT, ENTEGRE_ID) VALUES (5, 66, 3, '2024-03-02', 'S1', 'C1', 900, 90, 9, "
         "0)"});
    Satir(6, 11, 3, "2024-01-10", "STOK_KOD", "S2", "50", "NULL", "0", "GIREN_MIKTAR, BIRIM_FIYAT", "5, 10");

    TStokEnvanterAnalizBilgisi a;
    StokEnvanterAnalizi(Db(), QStringLiteral("S1"), 1, 1, Gun(2024, 1, 1), TDateTime(), 1, 1, 1, 1, 1, 1, a);
    // Carried are 10 pieces for 100, so 10 each. In the period 20 come in for 240, an average of
    // 12, and 6 + 4 = 10 go out for 250, an average of 25. Goods sold cost 10 * 12 = 120, and 10 +
    // 20 - 10 = 20 pieces remain.
    EXPECT_DOUBLE_EQ(a.DevirMiktari, 10);
    EXPECT_DOUBLE_EQ(a.DevirTutari, 100);
    EXPECT_DOUBLE_EQ(a.DevirBirimMaliyet, 10);
    EXPECT_DOUBLE_EQ(a.GirenMiktar, 20);
    EXPECT_DOUBLE_EQ(a.CikanMiktar, 10);
    EXPECT_DOUBLE_EQ(a.OrtalamaAlis, 12);
    EXPECT_DOUBLE_EQ(a.OrtalamaSatis, 25);
    EXPECT_DOUBLE_EQ(a.SatilanMalMaliyeti, 120);
    EXPECT_DOUBLE_EQ(a.KalanMiktar, 20);
    EXPECT_DOUBLE_EQ(a.SonAlisFiyati, 12);
    // The lowest price is the 10 of December 2023, so the price extremes also look at purchases
    // before the first date.
    EXPECT_DOUBLE_EQ(a.EnDusukAlisFiyati, 10);
    EXPECT_DOUBLE_EQ(a.EnYuksekAlisFiyati, 12);
    EXPECT_DOUBLE_EQ(a.SonSatisFiyati, 25);
    // Up to the leap day only the first two purchases count.
    StokEnvanterAnalizi(Db(), QStringLiteral("S1"), 0, 0, TDateTime(), Gun(2024, 2, 28), 1, 1, 0, 0, 0, 0, a);
    // The last date is the day before the purchase at 12, so the price of 10 is both the latest
    // and the highest.
    EXPECT_DOUBLE_EQ(a.SonAlisFiyati, 10);
    EXPECT_DOUBLE_EQ(a.EnYuksekAlisFiyati, 10);

    StokEnvanterAnalizi(Db(), QStringLiteral("S2"), 1, 1, Gun(2024, 1, 1), TDateTime(), 0, 0, 0, 0, 0, 0, a);
    // S2 was never sold. The average is 0 instead of a division by zero, and the 25 left in a from
    // S1 is overwritten.
    EXPECT_DOUBLE_EQ(a.OrtalamaSatis, 0);
    EXPECT_DOUBLE_EQ(a.KalanMiktar, 5);

    // The totals by account take no dates; the year comes from the session, so it has to be set
    // before the first call.
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
    TAlisSatisToplami t;
    CariAlisSatisToplamlari(Db(), 14, QStringLiteral("C1"), t);
    EXPECT_EQ(t.Tutar, TL("120")); // 10 sold at the last purchase price 12; the deleted sale left out
    Calistir(Db(),
             {"INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, BRUT_TUTAR, KDV_TUTAR) VALUES "
              "(40, 13, 'C1', '2024-12-31', 250, 50)",
              "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, BRUT_TUTAR, KDV_TUTAR) VALUES "
              "(41, 13, 'C1', '2023-12-31', 999, 99)"});
    // Kind 1 adds up the document headers. The last day of 2024 counts, while the header of 31
    // December 2023 falls outside the working year.
    CariAlisSatisToplamlari(Db(), 1, QStringLiteral("C1"), t);
    EXPECT_EQ(t.Tutar, TL("250"));
    EXPECT_EQ(t.Kdv, TL("50"));
    // C1 has no header for kind 0, and both fields go back to zero although t held 250 and 50.
    CariAlisSatisToplamlari(Db(), 0, QStringLiteral("C1"), t);
    EXPECT_EQ(t.Tutar, Currency());
    EXPECT_EQ(t.Kdv, Currency());
    // The session outlives the test, so the year is put back for the tests that follow. The checks
    // above are all EXPECT, so a failed one does not skip this line.
    Kitaplik::Oturum().FirmaYili.CalismaYili = 0;
}
