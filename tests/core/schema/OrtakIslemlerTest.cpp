// The small shared services: query builder, change counters (also from two connections at once),
// country names, chained discount and the sub-code check.
#include "core/schema/OrtakIslemler.h"
#include "core/schema/KodListeleri.h"
#include "core/schema/SQLIzleyicisiArayuzu.h"

#include "tests/core/schema/TohumTestVeritabani.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace OrtakIslemler;
using TohumTest::Calistir;
using TohumTest::Deger;
using TohumTest::SatirSayisi;

namespace {

Currency P(double d) {
    return Currency::fromDouble(d);
}

// One embedded database serves the whole suite. release() gives up the smart pointer's ownership,
// so TearDownTestSuite has to delete the database itself. SetUp empties both tables before each
// test, so a test may count on having no counters and no codes, whatever an earlier one stored.
class OrtakIslemler_ : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fDb = TestSupport::createEmbeddedDatabase(QStringLiteral("ortak")).release();
        TohumTest::TablolariOlustur(*fDb, {"GNL_NUMARALAR", "GELIR"});
    }
    static void TearDownTestSuite() {
        delete fDb;
        fDb = nullptr;
    }
    void SetUp() override {
        Calistir(*fDb, "DELETE FROM GNL_NUMARALAR");
        Calistir(*fDb, "DELETE FROM GELIR");
    }
    fb::Database& Db() { return *fDb; }
    static fb::Database* fDb;
};
fb::Database* OrtakIslemler_::fDb = nullptr;

} // namespace

// The result is the discount, not the amount left to pay. Each rate works on what the earlier ones
// left: 10 percent of 1000 is 100, then 5 percent of the remaining 900 is 45, together 145. A
// negative amount gives the same figure with a minus sign.
TEST(ZincirIskonto, RatesOneAfterAnother) {
    const struct {
        double Tutar, O1, O2, O3, O4, Beklenen;
    } durumlar[] = {
        {1000, 10, 5, 0, 0, 145},                                 // 100 + 45
        {1000, 0, 0, 0, 0, 0},      {1000, 0, 10, 0, 5, 145},     // zero rates are skipped, the order stays
        {33.33, 10, 0, 0, 0, 3.33},                               // 3.333 → 3.33
        {0.05, 10, 0, 0, 0, 0.01},                                // 0.005 rounds away from zero
        {-1000, 10, 5, 0, 0, -145}, {200, 50, 50, 50, 50, 187.5}, // 100 + 50 + 25 + 12.5
        {100, 100, 10, 0, 0, 100},                                // nothing left after a full discount
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(ZincirIskontoTutari(P(d.Tutar), P(d.O1), P(d.O2), P(d.O3), P(d.O4)), P(d.Beklenen))
            << d.Tutar;
}

TEST(UlkeAdi, FirstRowOfTheCodeOrTurkey) {
    TohumTest::VeriKlasorunuAyarla();
    KodListeleri::TKodListeleri l;
    KodListeleri::YardimciAlanlarEkle(l);
    // The expected name is exactly 30 characters long and stops inside a word; completing it here
    // would make the comparison fail.
    EXPECT_EQ(UlkeAdiBul(l, 6), QStringLiteral("BİRLEŞİK KRALLIK (İngiltere, G"));
    EXPECT_EQ(UlkeAdiBul(l, 4), QStringLiteral("ALMANYA"));
    EXPECT_EQ(UlkeAdiBul(l, 21), QStringLiteral("KANARYA ADALARI"));
    // A code that is not in the list gives the fallback name instead of an empty text or an error.
    EXPECT_EQ(UlkeAdiBul(l, 999), QStringLiteral("TÜRKİYE"));
    // With nothing loaded, even code 4, which gave ALMANYA above, ends at the same fallback.
    KodListeleri::TKodListeleri bos;
    EXPECT_EQ(UlkeAdiBul(bos, 4), QStringLiteral("TÜRKİYE"));
}

TEST_F(OrtakIslemler_, QueryBuilderSetsOnlyNamedParametersAndJoinsConditions) {
    QStringList sqller;
    // Registers itself as the SQL watcher while it lives and removes itself in the destructor, so
    // no pointer to a dead object stays behind for later tests. It keeps only a reference to the
    // list, which is why the list is declared before it and destroyed after it.
    struct TSqlKaydi final : TSQLIzleyicisiArayuzu {
        QStringList& sqller;
        explicit TSqlKaydi(QStringList& s) : sqller(s) { SQLIzleyicisiAyarla(this); }
        ~TSqlKaydi() override { SQLIzleyicisiAyarla(nullptr); }
        void SQLCalisacak(const QString& s) override { sqller << s; }
    } kayit(sqller);
    fb::Transaction tr(&Db());
    tr.TRParams = fb::Transaction::WriteParams();
    fb::Statement st(&Db(), &tr);
    {
        TSorguCalistir s(&st);
        s.Ekle("INSERT INTO GELIR (KOD, ADI, KDV_ORAN) VALUES (:KOD, :ADI, :ORAN)");
        // The apostrophe needs no doubling because the value travels as a parameter and not as
        // part of the SQL text.
        s.ParametreEkle("KOD", TSqlParametreTuru::ptString, Variant(QStringLiteral("600 O'Brien")));
        s.ParametreEkle("ADI", TSqlParametreTuru::ptString, Variant::null());
        // A text with blanks around it is accepted for a currency parameter. Currency keeps four
        // decimals, so 18.123456 is stored as 18.1235.
        s.ParametreEkle("ORAN", TSqlParametreTuru::ptCurrency, Variant(QStringLiteral(" 18.123456 ")));
        s.ParametreEkle("YOK", TSqlParametreTuru::ptInteger, Variant(5)); // not in the text: ignored
        s.Calistir(true, true);
    }
    EXPECT_EQ(Deger(Db(), "SELECT KOD FROM GELIR"), "600 O'Brien");
    EXPECT_EQ(Deger(Db(), "SELECT CAST(KDV_ORAN AS VARCHAR(20)) FROM GELIR"), "18.1235");
    {
        TSorguCalistir s(&st);
        s.Ekle("SELECT KOD FROM GELIR");
        // A blank condition is dropped and does not open the WHERE part. The next one follows
        // WHERE directly, and the third brings its own operator, OR.
        s.KriterEkle("   ");
        s.KriterEkle("KOD = :KOD");
        s.KriterEkle("KDV_ORAN > :ORAN", TSqlOperator::sopOR);
        // Lower case "kod" still fills :KOD. No row has the code "yok", so the row can only come
        // back through the other condition: "abc" reads as 0 and 18.1235 is greater than 0.
        s.ParametreEkle("kod", TSqlParametreTuru::ptString, Variant(QStringLiteral("yok")));
        s.ParametreEkle("ORAN", TSqlParametreTuru::ptInteger, Variant(QStringLiteral("abc"))); // reads as 0
        EXPECT_EQ(s.SQLMetni(), "SELECT KOD FROM GELIR\nWHERE\nKOD = :KOD\nOR KDV_ORAN > :ORAN");
        s.Calistir(false, false);
        ASSERT_FALSE(st.Eof());
        EXPECT_EQ(st.Fields(0)->AsString(), "600 O'Brien");
    }
    EXPECT_TRUE(st.Open()); // left open for reading
    {
        TSorguCalistir s(&st); // a new builder closes it first
        EXPECT_FALSE(st.Open());
    }
    TSorguCalistir bos(nullptr);
    bos.Ekle("SELECT 1 FROM RDB$DATABASE");
    bos.Calistir(true, true); // nothing happens without a statement
    // The INSERT and the SELECT were reported to the watcher; the builder without a statement
    // added nothing.
    EXPECT_EQ(sqller.size(), 2);
}

// A parameter is set only when the statement names it whole, in any letter case; a longer name
// that begins with it does not count.
TEST_F(OrtakIslemler_, QueryBuilderCountsOnlyWholeParameterNames) {
    // One statement text with the single parameter name offered to it; the value offered is A1 in
    // each case.
    struct Durum {
        const char* Sql;
        const char* Ad;
        const char* Beklenen; // the first row's KOD, "" when nothing matches
    };
    const Durum durumlar[] = {
        {"SELECT KOD FROM GELIR WHERE KOD = :pKodu", "pKod", ""},    // prefix only: not set, no error
        {"SELECT KOD FROM GELIR WHERE KOD = :pKodu", "PKODU", "A1"}, // whole name, other case
        {"SELECT KOD FROM GELIR WHERE KOD=:pKod", "pKod", "A1"},     // name at the very end
        {"SELECT KOD FROM GELIR WHERE (KOD=:pKod)", "pKod", "A1"},   // followed by a bracket
        {"SELECT KOD FROM GELIR WHERE KOD = :pKod_2 OR KOD=:pKod", "pKod", "A1"}, // second mention
    };
    // The row is inserted and read inside this one transaction and never committed, so the
    // Rollback at the end takes it away again.
    fb::Transaction tr(&Db());
    tr.TRParams = fb::Transaction::WriteParams();
    Db().ExecuteImmediate(QStringLiteral("INSERT INTO GELIR (KOD, ADI) VALUES ('A1', 'x')"), &tr);
    fb::Statement st(&Db(), &tr);
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Sql);
        TSorguCalistir s(&st);
        s.Ekle(QString::fromUtf8(d.Sql));
        s.ParametreEkle(QString::fromUtf8(d.Ad), TSqlParametreTuru::ptString, Variant(QStringLiteral("A1")));
        // A name that fits no parameter must pass silently. In the first case pKod is only the
        // beginning of :pKodu, so nothing is set and no row is found. In the last case :pKod_2
        // stays unset, and the row comes through the second half of the OR.
        ASSERT_NO_THROW(s.Calistir(false, false));
        // Without a row the left side is a null QString, which Qt treats as equal to the empty
        // expected text.
        EXPECT_EQ(st.Eof() ? QString() : st.Fields(0)->AsString(), QString::fromUtf8(d.Beklenen));
    }
    tr.Rollback();
}

TEST_F(OrtakIslemler_, CountersStartAtOneIncrementAndWrap) {
    // A counter without a row reads as 0, and reading does not create the row.
    EXPECT_EQ(GenelNumaraOku(Db(), 1), 0);
    int son = 0;
    // The last seen value is passed by reference. It starts at 0, equal to the missing counter, so
    // no change is reported. After the increment the call returns true and moves the variable to
    // 1, which makes the same question false the next time.
    EXPECT_FALSE(GenelNumaraDegistiMi(Db(), 1, son));
    GenelNumaraArttir(Db(), 1);
    EXPECT_EQ(GenelNumaraOku(Db(), 1), 1);
    EXPECT_TRUE(GenelNumaraDegistiMi(Db(), 1, son));
    EXPECT_EQ(son, 1);
    EXPECT_FALSE(GenelNumaraDegistiMi(Db(), 1, son));
    GenelNumaraArttir(Db(), 1);
    EXPECT_EQ(GenelNumaraOku(Db(), 1), 2);
    EXPECT_EQ(GenelNumaraOku(Db(), 2), 0);
    // Counter 2 was only read, so the single row belongs to counter 1.
    EXPECT_EQ(SatirSayisi(Db(), "GNL_NUMARALAR"), 1);

    // 2147483641 may still grow by one. 2147483642 is the last value reached by counting, five
    // below the largest 32-bit integer, and the increment after it starts again at 1.
    Calistir(Db(), "UPDATE GNL_NUMARALAR SET DEGERI = 2147483641 WHERE ALAN_NO = 1");
    GenelNumaraArttir(Db(), 1);
    EXPECT_EQ(GenelNumaraOku(Db(), 1), 2147483642);
    GenelNumaraArttir(Db(), 1);
    EXPECT_EQ(GenelNumaraOku(Db(), 1), 1);
    // Neither a value past the limit nor a negative one (an earlier overflow) goes on below zero.
    for (const char* deger : {"2147483647", "-2147483648", "-5"}) {
        Calistir(Db(), QStringLiteral("UPDATE GNL_NUMARALAR SET DEGERI = %1 WHERE ALAN_NO = 1").arg(deger));
        GenelNumaraArttir(Db(), 1);
        EXPECT_EQ(GenelNumaraOku(Db(), 1), 1) << deger;
    }
}

TEST_F(OrtakIslemler_, CountersLoseNoIncrementBetweenTwoConnections) {
    GenelNumaraArttir(Db(), 7); // the row exists before the race
    std::atomic<int> hata{0};
    // Runs in both threads, each with a connection of its own opened inside the thread. Exceptions
    // are caught and counted here because one that leaves a thread function ends the whole
    // program.
    auto calis = [&] {
        try {
            auto db = TestSupport::databaseFor(Db().DBName);
            db->Open();
            for (int i = 0; i < 100; ++i)
                GenelNumaraArttir(*db, 7);
        } catch (const std::exception&) {
            ++hata;
        }
    };
    std::thread a(calis), b(calis);
    // Both threads use the local variables by reference, so they must be finished before the
    // results are read and the test returns.
    a.join();
    b.join();
    EXPECT_EQ(hata.load(), 0);
    // One increment before the race and 100 from each of the two threads make 201; a smaller
    // number would mean that two increments had read the same old value.
    EXPECT_EQ(GenelNumaraOku(Db(), 7), 201);
}

TEST_F(OrtakIslemler_, SubCodeCheckMatchesWholeCodes) {
    // A sub-code is the parent code, a blank and something more. 6421 begins with 642 but has no
    // blank after it, so it does not belong to 642. 64_1 2 is there to show that an underscore in
    // a parent code still finds its own sub-code.
    for (const char* kod : {"642", "642 0", "642 1", "6421", "64_1 2", "679"})
        Calistir(Db(), QStringLiteral("INSERT INTO GELIR (KOD) VALUES ('%1')").arg(kod));
    const struct {
        const char* Kod;
        bool Kullaniliyor;
    } durumlar[] = {
        {"642", true}, // 642 0, 642 1
        {"64", false}, // 642 0 is not a sub-code of 64
        {"642 0", false},
        {"679", false},
        {"64_1", true}, // the stored "64_1 2"
        {"64%", false}, // wildcards in a code are plain letters
        {"6_2", false},
        {"642' OR '1'='1", false},
        {"123456789012345", false}, // 15 characters: never used
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(KodKullaniliyorMu(Db(), QString::fromUtf8(d.Kod), "GELIR", "KOD"), d.Kullaniliyor) << d.Kod;
    // A table name cannot be bound as a parameter, so a text that is more than a plain name ends
    // in an exception and not in a false answer.
    EXPECT_THROW(KodKullaniliyorMu(Db(), "642", "GELIR; DROP TABLE GELIR", "KOD"), Exception);
}
