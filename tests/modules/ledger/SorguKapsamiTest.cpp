// The engines' own write transaction: committed when the work is done, rolled back with the work's
// error passed on when it throws or stops short, and nothing left open either way.
#include "modules/common/SorguKapsami.h"

#include "tests/core/schema/TohumTestVeritabani.h"
#include "tests/support/FbTestDatabase.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using OrtakIslemler::TSorguKapsami;

class YazmaKapsamiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db = TestSupport::createEmbeddedDatabase(QStringLiteral("yazmakapsami")).release();
        TohumTest::Calistir(*db, QStringLiteral("CREATE TABLE DENEME (ID INTEGER NOT NULL PRIMARY KEY)"));
    }
    static void TearDownTestSuite() {
        delete db;
        db = nullptr;
    }
    void SetUp() override { TohumTest::Calistir(*db, QStringLiteral("DELETE FROM DENEME")); }
    void TearDown() override {
        // Only the counting reading itself is open on the connection.
        EXPECT_EQ(TohumTest::Deger(*db, QStringLiteral("SELECT COUNT(*) FROM MON$TRANSACTIONS "
                                                       "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION")),
                  QStringLiteral("1"));
    }
    static void Ekle(fb::Transaction& Tr, int Id) {
        db->ExecuteImmediate(QStringLiteral("INSERT INTO DENEME (ID) VALUES (%1)").arg(Id), &Tr);
    }
    static int Sayi() { return TohumTest::SatirSayisi(*db, QStringLiteral("DENEME")); }
    static inline fb::Database* db = nullptr;
};

TEST_F(YazmaKapsamiTest, OnaylananIsKalir) {
    {
        TSorguKapsami::TYazma y(*db);
        Ekle(y.Tr, 1);
        Ekle(y.Tr, 2);
        y.Onayla();
        EXPECT_FALSE(y.Tr.InTransaction());
    }
    EXPECT_EQ(Sayi(), 2);
}

TEST_F(YazmaKapsamiTest, HataVerenIsGeriAlinirHataAynenGecer) {
    const auto is = [] {
        TSorguKapsami::TYazma y(*db);
        Ekle(y.Tr, 1);
        throw std::invalid_argument("kayıt tutarsız");
    };
    try {
        is();
        ADD_FAILURE() << "the work's error was swallowed";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "kayıt tutarsız");
    }
    // A database error of the work (the key taken twice) goes on as well, the first row undone.
    const auto cakisan = [] {
        TSorguKapsami::TYazma y(*db);
        Ekle(y.Tr, 5);
        Ekle(y.Tr, 5);
        y.Onayla();
    };
    EXPECT_THROW(cakisan(), fb::FbError);
    EXPECT_EQ(Sayi(), 0);
}

TEST_F(YazmaKapsamiTest, OnaylanmadanBitenIsGeriAlinir) {
    {
        TSorguKapsami::TYazma y(*db);
        Ekle(y.Tr, 1);
    }
    EXPECT_EQ(Sayi(), 0);
}

TEST_F(YazmaKapsamiTest, VerilenParametrelerleBaslar) {
    // A read-only set keeps the work from writing: the parameters given are the ones started with.
    const auto is = [] {
        TSorguKapsami::TYazma y(*db, fb::Transaction::ReadParams());
        Ekle(y.Tr, 1);
        y.Onayla();
    };
    EXPECT_THROW(is(), fb::FbError);
    EXPECT_EQ(Sayi(), 0);
}

} // namespace

// A reading whose connection is cut before it ends (the server restarted, the administrator ended the
// session) ends quietly: its commit cannot be made, and there is nothing of a reading to keep.
TEST(OkumaKapsami, BaglantisiKesilenOkumaSessizceBiter) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("okumakapsami"));
    auto yonetici = TestSupport::databaseFor(db->DBName);
    yonetici->Open();
    {
        TSorguKapsami::TOkuma o(*db);
        o.Q.SetSQL(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        o.Q.ExecQuery();
        const QString baglanti = o.Q.Fields(0)->AsString();
        o.Q.Close();
        TohumTest::Calistir(
            *yonetici,
            QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(baglanti));
        EXPECT_ANY_THROW(db->ExecuteImmediate(QStringLiteral("SELECT 1 FROM RDB$DATABASE"), &o.Tr))
            << "the connection should be cut";
    }
    SUCCEED();
}
