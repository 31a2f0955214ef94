// The Firebird data set against a real table: fetching, generated modify statements, errors.
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <gtest/gtest.h>

using namespace fb;

namespace {

// Drives a live FbDataSet against the table CARI in an embedded database that the whole suite
// shares. Before each test the table is emptied and refilled with 250 known rows, and a new data
// set is set up to generate its own modify statements. What the data set wrote is checked through
// stored(), which reads the table with a separate Statement and not from the data set's own
// records. The sequence GEN_CARI is not reset between tests, so ids drawn from it are compared
// with a lower bound or with each other, not with fixed numbers.
class FbDataSetTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // release() hands the database over to the static pointer, so it outlives the single tests
        // and TearDownTestSuite has to delete it.
        db = TestSupport::createEmbeddedDatabase(QStringLiteral("dataset")).release();
        // KODU2 is computed, so a generated INSERT must leave it out. The CHECK on BAKIYE gives
        // the tests a row the server refuses; a NULL BAKIYE passes it, which lets rows be inserted
        // without one.
        db->ExecuteImmediate(QStringLiteral(
            "CREATE TABLE CARI (ID INTEGER NOT NULL PRIMARY KEY, KODU VARCHAR(20) NOT NULL,"
            " UNVANI VARCHAR(60) COLLATE PXW_TURK, BAKIYE NUMERIC(18,4) CHECK (BAKIYE >= 0), TARIH DATE,"
            " NOTLAR BLOB SUB_TYPE TEXT, KODU2 COMPUTED BY (KODU || '-2'))"));
        db->ExecuteImmediate(QStringLiteral("CREATE SEQUENCE GEN_CARI"));
        db->ExecuteImmediate(QStringLiteral("ALTER SEQUENCE GEN_CARI RESTART WITH 1000"));
        // Firebird lets data into a new table only after the DDL is committed, so SetUp depends on
        // this commit.
        db->DefaultUpdateTransaction()->Commit();
    }
    static void TearDownTestSuite() {
        delete db;
        db = nullptr;
    }
    void SetUp() override {
        db->ExecuteImmediate(QStringLiteral("DELETE FROM CARI"));
        Statement ins(db);
        ins.SetSQL(QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI, BAKIYE) VALUES (?, ?, ?, ?)"));
        // Row 7, for example, gets KODU C007, UNVANI "Şirket 7 İĞÜ" and the raw amount 70007,
        // which is 7.0007. The raw value counts ten-thousandths, so each balance uses all four
        // decimals of the column.
        for (int i = 1; i <= 250; ++i) {
            ins.Params(0)->SetAsInteger(i);
            ins.Params(1)->SetAsString(QStringLiteral("C%1").arg(i, 3, 10, QChar(u'0')));
            ins.Params(2)->SetAsString(QStringLiteral("Şirket %1 İĞÜ").arg(i));
            ins.Params(3)->SetAsCurrency(Currency::fromRaw(i * 10001));
            ins.ExecQuery();
        }
        db->DefaultUpdateTransaction()->Commit();
        ds = std::make_unique<FbDataSet>(db);
        // ILK cuts the result from below, so a test picks its size by it: 11 leaves 240 rows, 249
        // leaves two. The order by ID makes the row named by ILK the first record.
        ds->SelectSQL = QStringLiteral("SELECT C.ID, C.KODU, C.UNVANI, C.BAKIYE, C.TARIH, C.NOTLAR, C.KODU2"
                                       " FROM CARI C WHERE C.ID >= :ILK ORDER BY C.ID");
        // Given in lower case, yet the generated INSERT is expected to name CARI.
        ds->AutoUpdateOptions.UpdateTableName = QStringLiteral("cari");
        ds->AutoUpdateOptions.KeyFields = QStringLiteral("ID");
        ds->AutoUpdateOptions.GeneratorName = QStringLiteral("GEN_CARI");
        // The key is drawn when the new record begins, so a test can read it between Append and
        // Post.
        ds->AutoUpdateOptions.WhenGetGenID = wgOnNewRecord;
        ds->AutoUpdateOptions.AutoReWriteSqls = true;
        // The tests call Post and Delete on this data set with no commit of their own.
        ds->AutoCommit = true;
    }
    // The data set must go before its database, which is deleted only after the last test.
    void TearDown() override { ds.reset(); }

    // The column name is pasted into the SQL text, since a parameter can only stand for a value. A
    // missing row gives "<yok>", which keeps it apart from a NULL column, read as an empty text.
    static QString stored(int id, const char* column) {
        Statement q(db);
        q.SetSQL(QStringLiteral("SELECT %1 FROM CARI WHERE ID = ?").arg(QString::fromLatin1(column)));
        q.Params(0)->SetAsInteger(id);
        q.ExecQuery();
        return q.Eof() ? QStringLiteral("<yok>") : q.Fields(0)->AsString();
    }

    static Database* db;
    std::unique_ptr<FbDataSet> ds;
};
Database* FbDataSetTest::db = nullptr;

// RecordCount counts the rows fetched so far, not the size of the result. With ILK = 11 the ids 11
// to 250 qualify: the opening brings one packet of 50, and FetchAll brings the count to 240.
TEST_F(FbDataSetTest, FetchesOnDemandAndAllWithNamedParameters) {
    ds->ParamByName(QStringLiteral("ILK"))->SetAsInteger(11);
    ds->PacketRecords = 50;
    ds->Open();
    EXPECT_EQ(ds->RecordCount(), 50);
    EXPECT_FALSE(ds->AllFetched());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 11);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("UNVANI"))->AsString(), QStringLiteral("Şirket 11 İĞÜ"));
    // Row 11 was written as 11 * 10001 = 110011 raw, that is 11.0011.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("BAKIYE"))->AsCurrency(), Currency::fromRaw(110011));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("BAKIYE"))->DataType(), ftBCD);
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("TARIH"))->IsNull());
    // Index 1 is KODU, the second column of the SELECT. Required reflects its NOT NULL, and Origin
    // names the real table, not the alias C.
    EXPECT_TRUE(ds->FieldDefs()[1].Required);
    EXPECT_EQ(ds->FieldDefs()[1].Origin, QStringLiteral("CARI.KODU"));
    ds->FetchAll();
    EXPECT_EQ(ds->RecordCount(), 240);
    ds->Last();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 250);
    ds->Close();

    // New parameter values at the next opening.
    ds->ParamByName(QStringLiteral("ILK"))->SetAsInteger(249);
    ds->Open();
    ds->FetchAll();
    EXPECT_EQ(ds->RecordCount(), 2);
    // Only the start of the text is compared, so the form of the VALUES part stays open.
    EXPECT_TRUE(ds->InsertSQL.startsWith(
        QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI, BAKIYE, TARIH, NOTLAR)")))
        << ds->InsertSQL.toStdString(); // the computed column is not written
}

// Columns of one name, case blind, are numbered in their order: also past a name a numbered one
// took, and after a name with letters beyond ASCII.
TEST_F(FbDataSetTest, RepeatedColumnNamesAreNumbered) {
    // Worked through: "id" meets ID and becomes id_1; the alias ID_1 then finds that name taken
    // and becomes ID_1_1. KODU_1 is still free and stays, so the last column, "kodu", has to pass
    // over 1 and becomes kodu_2. Each name keeps its own letter case. The text has no ILK, so
    // nothing is set before Open.
    ds->SelectSQL = QStringLiteral("SELECT ID, KODU, ID AS \"id\", ID AS ID_1, KODU AS KODU_1, UNVANI AS "
                                   "\"Şube\", UNVANI AS \"kodu\" FROM CARI WHERE ID = 1");
    ds->Open();
    QStringList adlar;
    for (int i = 0; i < ds->FieldDefs().Count(); ++i)
        adlar << ds->FieldDefs()[i].Name;
    EXPECT_EQ(adlar, (QStringList{"ID", "KODU", "id_1", "ID_1_1", "KODU_1", "Şube", "kodu_2"}));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("kodu_2"))->AsString(), QStringLiteral("Şirket 1 İĞÜ"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID_1_1"))->AsInteger(), 1);
}

// The steps build on each other: each one works on the record the step before left current, so
// they cannot be reordered freely.
TEST_F(FbDataSetTest, EditPostCancelAppendDeleteThroughGeneratedStatements) {
    ds->ParamByName(QStringLiteral("ILK"))->SetAsInteger(1);
    ds->Open();
    ds->Edit();
    ds->FieldByName(QStringLiteral("UNVANI"))->SetAsString(QStringLiteral("Çağrı Ltd."));
    // 4500 characters, which go to a text blob and not into the row itself.
    ds->FieldByName(QStringLiteral("NOTLAR"))->SetAsString(QStringLiteral("uzun not ").repeated(500));
    ds->Post();
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(stored(1, "UNVANI"), QStringLiteral("Çağrı Ltd."));
    EXPECT_EQ(stored(1, "NOTLAR"), QStringLiteral("uzun not ").repeated(500));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("KODU2"))->AsString(), QStringLiteral("C001-2")); // refreshed

    // Cancel must bring back the value of the last Post, not the one the row had when the data set
    // was opened.
    ds->Edit();
    ds->FieldByName(QStringLiteral("UNVANI"))->SetAsString(QStringLiteral("vazgeçildi"));
    ds->Cancel();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("UNVANI"))->AsString(), QStringLiteral("Çağrı Ltd."));
    EXPECT_EQ(stored(1, "UNVANI"), QStringLiteral("Çağrı Ltd."));

    ds->Append();
    // The id is read before Post on purpose of the check: it has to be there already. Values near
    // 1000 and above also keep clear of the keys 1 to 250.
    const int newId = ds->FieldByName(QStringLiteral("ID"))->AsInteger();
    EXPECT_GT(newId, 1000); // from the generator at the new record
    ds->FieldByName(QStringLiteral("KODU"))->SetAsString(QStringLiteral("YENİ"));
    ds->FieldByName(QStringLiteral("BAKIYE"))->SetAsCurrency(Currency::fromRaw(12345));
    // Zero is a real day, 30.12.1899, and must reach the table as that date and not as NULL.
    ds->FieldByName(QStringLiteral("TARIH"))->SetAsDate(TDateTime(0));
    ds->Post();
    EXPECT_EQ(stored(newId, "KODU"), QStringLiteral("YENİ"));
    // Raw 12345 is 1.2345; AsString writes it with a decimal comma.
    EXPECT_EQ(stored(newId, "BAKIYE"), QStringLiteral("1,2345"));
    EXPECT_EQ(stored(newId, "TARIH"), QStringLiteral("30.12.1899"));

    // The appended record is still the current one after its Post, so this removes newId and not
    // row 1.
    ds->Delete();
    EXPECT_EQ(stored(newId, "KODU"), QStringLiteral("<yok>"));
    ds->First();
    ds->Delete();
    EXPECT_EQ(stored(1, "KODU"), QStringLiteral("<yok>"));
    // After a delete the next record becomes current: row 1 is gone, so the cursor stands on 2.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 2);
}

// Columns named with reserved words exist only quoted; the generated statements must quote them.
TEST_F(FbDataSetTest, GeneratedStatementsQuoteReservedColumnNames) {
    db->ExecuteImmediate(QStringLiteral(
        "CREATE TABLE SIRA (ID INTEGER NOT NULL PRIMARY KEY, \"POSITION\" INTEGER, \"VALUE\" VARCHAR(10))"));
    // Committed before the INSERT, for the same reason as in SetUpTestSuite. SetUp does not clear
    // SIRA; the table stays until the suite's database goes.
    db->DefaultUpdateTransaction()->Commit();
    db->ExecuteImmediate(QStringLiteral("INSERT INTO SIRA VALUES (1, 10, 'on')"));
    db->DefaultUpdateTransaction()->Commit();
    // No generator is named here, so the test fills ID itself for the appended row.
    FbDataSet s(db);
    s.SelectSQL = QStringLiteral("SELECT ID, \"POSITION\", \"VALUE\" FROM SIRA ORDER BY ID");
    s.AutoUpdateOptions.UpdateTableName = QStringLiteral("SIRA");
    s.AutoUpdateOptions.KeyFields = QStringLiteral("ID");
    s.AutoUpdateOptions.AutoReWriteSqls = true;
    s.AutoCommit = true;
    s.Open();
    // Edit, Append and Delete together run a generated UPDATE, INSERT and DELETE on the table.
    s.Edit();
    s.FieldByName(QStringLiteral("POSITION"))->SetAsInteger(11);
    s.Post();
    s.Append();
    s.FieldByName(QStringLiteral("ID"))->SetAsInteger(2);
    s.FieldByName(QStringLiteral("VALUE"))->SetAsString(QStringLiteral("iki"));
    s.Post();
    // The appended row is current at this point; First goes back to row 1, so that row 2 is the
    // one left.
    s.First();
    s.Delete();
    Statement q(db);
    // Row 2 never got a POSITION. Without COALESCE the NULL would make the whole joined text NULL,
    // and LIST leaves NULLs out; with it the row reads 2:0:iki.
    q.SetSQL(
        QStringLiteral("SELECT LIST(ID || ':' || COALESCE(\"POSITION\", 0) || ':' || \"VALUE\") FROM SIRA"));
    q.ExecQuery();
    EXPECT_EQ(q.Fields(0)->AsString(), QStringLiteral("2:0:iki"));
}

TEST_F(FbDataSetTest, FailedPostKeepsTheRowInEditWithTheServersError) {
    ds->ParamByName(QStringLiteral("ILK"))->SetAsInteger(5);
    ds->Open();
    ds->Edit();
    // Currency(-1) is minus one whole unit, unlike fromRaw, and so breaks the check BAKIYE >= 0.
    ds->FieldByName(QStringLiteral("BAKIYE"))->SetAsCurrency(Currency(-1));
    try {
        ds->Post();
        // FAIL leaves the test at once, so the checks below run only after a real refusal.
        FAIL() << "the check constraint did not fire";
    } catch (const FbError& e) {
        EXPECT_NE(e.GdsCode(), 0);
        EXPECT_TRUE(e.ServerText().contains(QStringLiteral("CHECK"), Qt::CaseInsensitive))
            << e.message().toStdString();
    }
    // The refused value stays in the field so that the user can correct it. The table still holds
    // the row's first balance, 5 * 10001 = 50005 raw, shown as 5,0005.
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("BAKIYE"))->AsCurrency(), Currency(-1));
    EXPECT_EQ(stored(5, "BAKIYE"), QStringLiteral("5,0005"));
    // No new Edit is needed: the record never left the edit state.
    ds->FieldByName(QStringLiteral("BAKIYE"))->SetAsCurrency(Currency(7));
    ds->Post();
    EXPECT_EQ(stored(5, "BAKIYE"), QStringLiteral("7"));

    // A row deleted by someone else cannot be updated silently.
    Statement del(db);
    del.SetSQL(QStringLiteral("DELETE FROM CARI WHERE ID = 5"));
    del.ExecQuery();
    db->DefaultUpdateTransaction()->CommitRetaining();
    ds->Edit();
    ds->FieldByName(QStringLiteral("UNVANI"))->SetAsString(QStringLiteral("x"));
    // For the server an UPDATE that finds no row is a success, so the error has to come from the
    // data set noticing that row 5 is gone.
    EXPECT_THROW(ds->Post(), FbError);
    EXPECT_EQ(ds->State(), dsEdit);
    ds->Cancel();
}

TEST_F(FbDataSetTest, RefreshRereadsTheRecordAndFullRefreshTheQuery) {
    // Three rows to begin with: 248, 249 and 250.
    ds->ParamByName(QStringLiteral("ILK"))->SetAsInteger(248);
    ds->Open();
    Statement upd(db);
    upd.SetSQL(QStringLiteral("UPDATE CARI SET UNVANI = 'dışarıdan' WHERE ID = 248"));
    upd.ExecQuery();
    upd.SetSQL(QStringLiteral("INSERT INTO CARI (ID, KODU) VALUES (300, 'C300')"));
    upd.ExecQuery();
    // The changes are committed while the data set is open; the rereading below has to see them
    // all the same.
    db->DefaultUpdateTransaction()->CommitRetaining();
    // Rereads the current record alone. Row 300 also satisfies ID >= 248 but is not picked up, so
    // the count remains 3 until FullRefresh runs the query again and makes it 4.
    ds->Refresh();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("UNVANI"))->AsString(), QStringLiteral("dışarıdan"));
    ds->FetchAll();
    EXPECT_EQ(ds->RecordCount(), 3);
    ds->FullRefresh();
    ds->FetchAll();
    EXPECT_EQ(ds->RecordCount(), 4);
}

TEST_F(FbDataSetTest, NonSelectGivesItsReturningRowOrNoRow) {
    // A singleton with RETURNING: its values are the one row. Writing needs a read-write
    // transaction for the data set (the database's default one reads only).
    FbDataSet ins(db);
    ins.SetTransaction(db->DefaultUpdateTransaction());
    ins.SelectSQL =
        QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI) VALUES (NEXT VALUE FOR GEN_CARI, :KODU, :UNVANI)"
                       " RETURNING ID, KODU");
    ins.ParamByName(QStringLiteral("KODU"))->SetAsString(QStringLiteral("YENİ"));
    ins.ParamByName(QStringLiteral("UNVANI"))->SetAsString(QStringLiteral("Yeni Şirket"));
    ins.Open();
    // The reads below need a current row, so the test stops here if there is none.
    ASSERT_EQ(ins.RecordCount(), 1);
    const int id = ins.FieldByName(QStringLiteral("ID"))->AsInteger();
    EXPECT_GE(id, 1000);
    EXPECT_EQ(ins.FieldByName(QStringLiteral("KODU"))->AsString(), QStringLiteral("YENİ"));
    ins.Next();
    EXPECT_TRUE(ins.Eof());
    // Moving past the single row ends the set; it must not run the INSERT once more.
    EXPECT_EQ(ins.RecordCount(), 1);
    ins.Close();
    ins.Open(); // runs again: the next id
    // The next number proves that the statement ran a second time. KODU has no unique constraint,
    // so both rows can hold the same code.
    EXPECT_EQ(ins.FieldByName(QStringLiteral("ID"))->AsInteger(), id + 1);
    ins.Close();
    db->DefaultUpdateTransaction()->Commit();
    EXPECT_EQ(stored(id, "UNVANI"), QStringLiteral("Yeni Şirket"));

    // Without RETURNING: no row and no error, also with modify statements to generate.
    ds->SetTransaction(db->DefaultUpdateTransaction());
    // Table, key and generator are still set from SetUp, though this text has no columns to build
    // modify statements from.
    ds->SelectSQL = QStringLiteral("UPDATE CARI SET UNVANI = 'güncel' WHERE ID <= 3");
    ds->Open();
    EXPECT_TRUE(ds->Active());
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(ds->Eof());
    ds->Close();
    db->DefaultUpdateTransaction()->Commit();
    // Rows 3 and 4 lie on either side of the limit: the UPDATE ran, and only where its condition
    // holds.
    EXPECT_EQ(stored(3, "UNVANI"), QStringLiteral("güncel"));
    EXPECT_EQ(stored(4, "UNVANI"), QStringLiteral("Şirket 4 İĞÜ"));
}

TEST_F(FbDataSetTest, MisconfiguredStatementsGiveClearErrors) {
    FbDataSet bad(db);
    bad.SelectSQL = QStringLiteral("SELECT * FROM YOK_BOYLE_TABLO");
    // A failed opening must leave the data set closed.
    EXPECT_THROW(bad.Open(), FbError);
    EXPECT_FALSE(bad.Active());

    // The select list has no such column. Opening and editing still work, as the key is needed
    // only when Post has to find the row to update.
    ds->AutoUpdateOptions.KeyFields = QStringLiteral("OLMAYAN");
    ds->AutoUpdateOptions.AutoReWriteSqls = false;
    ds->ParamByName(QStringLiteral("ILK"))->SetAsInteger(1);
    ds->Open();
    ds->Edit();
    ds->FieldByName(QStringLiteral("UNVANI"))->SetAsString(QStringLiteral("x"));
    EXPECT_THROW(ds->Post(), FbError);
    ds->Cancel();
}

} // namespace
