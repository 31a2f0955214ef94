// The id counters of SAYAC on an embedded database.
#include "core/schema/SayacServisi.h"
#include "tests/core/schema/SemaTestOrtami.h"

#include <gtest/gtest.h>

using namespace SayacServisi;
using namespace SemaTestOrtami;

namespace {

// GoogleTest builds a new fixture object for each test, so every test gets its own database with
// an empty SAYAC table.
class Sayac : public ::testing::Test {
protected:
    std::unique_ptr<fb::Database> db = TestSupport::createEmbeddedDatabase("SAYAC");
    void SetUp() override {
        fb::Transaction tr(db.get());
        tr.StartTransaction();
        db->ExecuteImmediate(
            "CREATE TABLE SAYAC (ID INTEGER NOT NULL PRIMARY KEY, ISLEM_ID INTEGER, "
            "BAGLANTI_ID INTEGER, FATURA_NO VARCHAR(15), KAMBIYO_ID INTEGER, SATIR_ID INTEGER)",
            &tr);
        tr.Commit();
    }
    // Gives one text per row with the values in the order of the SELECT, not of the table, and "-"
    // for null. It reads in its own transaction, so it sees only what has been committed.
    QStringList Satir() {
        fb::Transaction tr(db.get());
        tr.StartTransaction();
        fb::Statement q(db.get(), &tr);
        q.SetSQL("SELECT ID, ISLEM_ID, SATIR_ID, BAGLANTI_ID, KAMBIYO_ID FROM SAYAC");
        q.ExecQuery();
        QStringList r;
        while (!q.Eof()) {
            QStringList s;
            for (int i = 0; i < 5; ++i)
                s << (q.Fields(i)->IsNull() ? QStringLiteral("-") : q.Fields(i)->AsString());
            r << s.join(' ');
            q.Next();
        }
        tr.Commit();
        return r;
    }
};

} // namespace

TEST_F(Sayac, EmptyTableStartsAtOneAndNumbersFollowEachOther) {
    TSayacServisi s(db.get());
    EXPECT_EQ(s.Yeni_Islem_ID(), 1);
    // The row keeps the next number, not the last one handed out: after 1 was drawn, ISLEM_ID is
    // 2. Counters not yet used stay null.
    EXPECT_EQ(Satir(), QStringList{"1 2 - - -"});
    EXPECT_EQ(s.Yeni_Islem_ID(), 2);
    EXPECT_EQ(s.Yeni_Islem_ID(), 3);
    EXPECT_EQ(s.Yeni_Satir_ID(), 1);
    EXPECT_EQ(s.Yeni_Kambiyo_ID(), 1);
    EXPECT_EQ(s.Yeni_Kambiyo_ID(), 2);
    EXPECT_EQ(s.Yeni_Baglanti_ID(), 1);
    EXPECT_EQ(Satir(), QStringList{"1 4 2 2 3"});
}

TEST_F(Sayac, ZeroCountsAsOneAndOnlyTheFirstRowCounts) {
    // A stored 0 is taken as 1, so 1 is handed out and 2 is stored. The 41 is handed out as it
    // stands and becomes 42. The row with ID 9 keeps its 500.
    db->ExecuteImmediate("INSERT INTO SAYAC (ID, ISLEM_ID, SATIR_ID) VALUES (5, 0, 41)");
    db->ExecuteImmediate("INSERT INTO SAYAC (ID, ISLEM_ID) VALUES (9, 500)");
    db->DefaultUpdateTransaction()->Commit();
    TSayacServisi s(db.get());
    EXPECT_EQ(s.Yeni_Islem_ID(), 1);
    EXPECT_EQ(s.Yeni_Satir_ID(), 41);
    EXPECT_EQ(Satir(), QStringList({"5 2 42 - -", "9 500 - - -"}));
}

TEST_F(Sayac, HandingOutANumberCommitsNothingOfTheCaller) {
    db->ExecuteImmediate("CREATE TABLE BELGE (ID INTEGER)");
    db->DefaultUpdateTransaction()->Commit();
    fb::Transaction kaydet(db.get());
    kaydet.TRParams = fb::Transaction::WriteParams();
    kaydet.StartTransaction();
    db->ExecuteImmediate("INSERT INTO BELGE (ID) VALUES (1)", &kaydet);
    TSayacServisi s(db.get());
    EXPECT_EQ(s.Yeni_Islem_ID(), 1);
    // The caller's insert disappears with its rollback, which shows that drawing the number did
    // not commit it. The number itself is not given back: the next draw is 2.
    kaydet.Rollback();
    fb::Transaction oku(db.get());
    oku.StartTransaction();
    fb::Statement q(db.get(), &oku);
    q.SetSQL("SELECT COUNT(*) FROM BELGE");
    q.ExecQuery();
    EXPECT_EQ(q.Fields(0)->AsInteger(), 0);
    oku.Commit();
    EXPECT_EQ(s.Yeni_Islem_ID(), 2);
}

TEST_F(Sayac, AMissingTableIsAnErrorNotANumber) {
    db->ExecuteImmediate("DROP TABLE SAYAC");
    db->DefaultUpdateTransaction()->Commit();
    TSayacServisi s(db.get());
    // The database error must reach the caller; falling back to 1 would look like the valid first
    // number of an empty table.
    EXPECT_THROW(s.Yeni_Islem_ID(), fb::FbError);
}
