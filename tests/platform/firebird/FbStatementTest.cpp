// Statements, parameters, conversions, transactions and blob streams on an embedded database.
#include "platform/firebird/BlobStream.h"
#include "platform/firebird/ClientLocale.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Services.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <QBuffer>
#include <QFile>
#include <clocale>
#include <gtest/gtest.h>

using namespace fb;

namespace {

// One embedded database serves all tests of this fixture: it is created once per suite, and each
// test starts by emptying T. Writes go through the database's default update transaction, which
// `insert` either commits or leaves open for the caller. From there the tests follow a statement
// through its stages: named parameters are turned into places, values are converted when set, the
// statement runs, and fields are converted when read. Others cover transaction ends, blobs, and
// backup and restore. The lifetime and wrong-path tests use databases of their own, because they
// close or never open them.
class FbStatement : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Ownership passes to the static raw pointer, and TearDownTestSuite deletes it.
        db = TestSupport::createEmbeddedDatabase(QStringLiteral("statement")).release();
        db->ExecuteImmediate(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME "
                                            "VARCHAR(10), SI SMALLINT, AMOUNT NUMERIC(18,4),"
                                            " D DATE, NOTE BLOB SUB_TYPE TEXT, BIN BLOB)"));
        db->ExecuteImmediate(QStringLiteral("CREATE SEQUENCE GEN_T"));
        db->DefaultUpdateTransaction()->Commit();
    }
    static void TearDownTestSuite() {
        delete db;
        db = nullptr;
    }
    void SetUp() override {
        // Runs in the same update transaction as `insert`, so rows a former test left uncommitted
        // go as well. The sequence is not reset, so tests must not expect fixed numbers from it.
        db->ExecuteImmediate(QStringLiteral("DELETE FROM T"));
        db->DefaultUpdateTransaction()->Commit();
    }
    // With `commit` false the row stays pending in the default update transaction, and the caller
    // decides its fate.
    static void insert(int id, const QString& name, bool commit = true) {
        Statement s(db);
        s.SetSQL(QStringLiteral("INSERT INTO T (ID, NAME) VALUES (:ID, :NAME)"));
        s.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        s.ParamByName(QStringLiteral("NAME"))->SetAsString(name);
        s.ExecQuery();
        if (commit) db->DefaultUpdateTransaction()->CommitRetaining(); // the reading transaction sees it now
    }
    static Database* db;
};
Database* FbStatement::db = nullptr;

TEST(FbNamedParams, ConvertsNamesOutsideStringsAndCommentsAndKeepsPsqlBodies) {
    // Four places come out, with one name each: :Aa and :AA both give "AA", the bare ? gives an
    // empty name, and the quoted "Mixed" keeps its case. The line comment ends at the newline, so
    // :AA after it is converted while :D is not.
    const ParsedSql p =
        ConvertNamedParams(QStringLiteral("SELECT ':X', \"A:B\" FROM T /* :C */ WHERE A = :Aa AND B = ? -- "
                                          ":D\n AND C = :AA OR E = :\"Mixed\""));
    EXPECT_EQ(p.sql,
              QStringLiteral(
                  "SELECT ':X', \"A:B\" FROM T /* :C */ WHERE A = ? AND B = ? -- :D\n AND C = ? OR E = ?"));
    EXPECT_EQ(p.names,
              (QStringList{QStringLiteral("AA"), QString(), QStringLiteral("AA"), QStringLiteral("Mixed")}));

    // Inside the body :X is a variable of the block, and replacing it would break the code. Only
    // the ? in the header is a parameter, so one empty name is returned.
    const QString body =
        QStringLiteral("EXECUTE BLOCK (X INTEGER = ?) AS DECLARE Y INTEGER; BEGIN Y = :X; END");
    EXPECT_EQ(ConvertNamedParams(body).sql, body);
    EXPECT_EQ(ConvertNamedParams(body).names, QStringList{QString()});
    const QString proc =
        QStringLiteral("CREATE PROCEDURE P AS DECLARE A INT; BEGIN SELECT 1 FROM RDB$DATABASE INTO :A; END");
    EXPECT_EQ(ConvertNamedParams(proc).sql, proc);
}

TEST_F(FbStatement, NamedParameterUsedTwiceIsOneParameterWithBothPlaces) {
    insert(1, QStringLiteral("a"));
    insert(2, QStringLiteral("b"));
    Statement q(db);
    q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM T WHERE ID = :ID OR ID = :ID + 1 OR NAME = ?"));
    // Three places but two parameters, as both :ID places share one. Lookup by name ignores case
    // and a leading colon.
    ASSERT_EQ(q.ParamCount(), 2);
    EXPECT_EQ(q.ParamByName(QStringLiteral(":id")), q.ParamByName(QStringLiteral("ID")));
    EXPECT_EQ(q.ParamByName(QStringLiteral("NOPE")), nullptr);
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(1);
    // The index counts parameters, not places: the ? is the third place but parameter 1.
    q.Params(1)->SetAsString(QStringLiteral("zzz"));
    q.ExecQuery();
    // ID = 1 matches the first row and ID = 1 + 1 the second. If only one of the two places were
    // filled, the count would not be 2.
    EXPECT_EQ(q.Fields(0)->AsInteger(), 2);
    EXPECT_EQ(q.SQLType(), StatementType::Select);
    EXPECT_FALSE(q.Plan().isEmpty());
}

TEST_F(FbStatement, ConversionErrorsAreRaisedNotTurnedIntoZero) {
    Statement ins(db);
    ins.SetSQL(QStringLiteral("INSERT INTO T (ID, NAME, SI, AMOUNT, D) VALUES (?, ?, ?, ?, ?)"));
    // Values are converted when they are set, so these errors come before anything is executed,
    // and the same parameters can be set again below.
    Param* id = ins.Params(0);
    EXPECT_THROW(id->SetAsString(QStringLiteral("abc")), EConvertError);
    // The range ends at 32767; cut to 16 bits, 70000 would silently become 4464.
    EXPECT_THROW(ins.Params(2)->SetAsInteger(70000), EConvertError); // SMALLINT range
    EXPECT_THROW(ins.Params(1)->SetAsString(QStringLiteral("x").repeated(11)), EConvertError); // VARCHAR(10)
    EXPECT_THROW(ins.Params(3)->SetAsString(QStringLiteral("12,3x")), EConvertError);
    EXPECT_THROW(ins.Params(4)->SetAsString(QStringLiteral("31.02.2024")), EConvertError);
    // Texts that are numbers and dates in the program's settings are taken.
    id->SetAsString(QStringLiteral(" 7"));
    ins.Params(1)->SetAsString(QStringLiteral("abc"));
    ins.Params(2)->SetAsString(QStringLiteral("-5"));
    ins.Params(3)->SetAsString(QStringLiteral("12,34565")); // half-even at the 4th place
    ins.Params(4)->SetAsString(QStringLiteral("29.02.2024"));
    ins.ExecQuery();
    db->DefaultUpdateTransaction()->CommitRetaining();

    Statement q(db);
    q.SetSQL(QStringLiteral("SELECT ID, NAME, SI, AMOUNT, D FROM T"));
    q.ExecQuery();
    EXPECT_EQ(q.Fields(0)->AsInteger(), 7);
    // 12,34565 lies exactly between 12.3456 and 12.3457. Half-even picks the even last digit, 6,
    // so the raw value in ten-thousandths is 123456; rounding half up would give 123457.
    EXPECT_EQ(q.Fields(3)->AsCurrency(), Currency::fromRaw(123456));
    EXPECT_EQ(q.Fields(4)->AsDate().toQDate(), QDate(2024, 2, 29));
    // Reading is as strict as writing: 'abc' is neither a number nor a date, and it must not come
    // back as 0.
    EXPECT_THROW(q.Fields(1)->AsInteger(), EConvertError);
    EXPECT_THROW(q.Fields(1)->AsDateTime(), EConvertError);
    EXPECT_THROW(q.Fields(4)->AsBoolean(), EConvertError);
    EXPECT_EQ(q.Fields(2)->AsString(), QStringLiteral("-5"));
    EXPECT_THROW(q.Fields(2)->AsByte(), EConvertError); // -5 is no byte
}

TEST_F(FbStatement, ReturningFillsFieldsAndRowsAffectedCounts) {
    Statement ins(db);
    ins.SetSQL(
        QStringLiteral("INSERT INTO T (ID, NAME) VALUES (NEXT VALUE FOR GEN_T, :NAME) RETURNING ID, NAME"));
    ins.ParamByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("ilk"));
    ins.ExecQuery();
    // RETURNING fills the fields during ExecQuery itself. Only a positive value is expected, since
    // the sequence outlives the tests.
    const int first = ins.FieldByName(QStringLiteral("ID"))->AsInteger();
    EXPECT_GT(first, 0);
    EXPECT_EQ(ins.FieldByName(QStringLiteral("NAME"))->AsString(), QStringLiteral("ilk"));
    // The second run reuses the statement with its NAME value still set; only the sequence moves
    // on.
    ins.ExecQuery();
    EXPECT_EQ(ins.FieldByName(QStringLiteral("ID"))->AsInteger(), first + 1);

    Statement upd(db);
    upd.SetSQL(QStringLiteral("UPDATE T SET NAME = 'x'"));
    upd.ExecQuery();
    // Both inserted rows are still uncommitted. The update sees them because it runs in the same
    // transaction.
    EXPECT_EQ(upd.RowsAffected(), 2);
    EXPECT_EQ(upd.SQLType(), StatementType::Update);
}

TEST_F(FbStatement, RetainingKeepsTheTransactionAndRollbackDiscards) {
    Transaction* upd = db->DefaultUpdateTransaction();
    insert(1, QStringLiteral("kalır"), false);
    upd->CommitRetaining();
    EXPECT_TRUE(upd->InTransaction());
    insert(2, QStringLiteral("gider"), false);
    // Undoes only the work since CommitRetaining, so row 2 goes and row 1 stays. The transaction
    // remains open and takes row 3, which the full rollback then discards.
    upd->RollbackRetaining();
    EXPECT_TRUE(upd->InTransaction());
    insert(3, QStringLiteral("gider"), false);
    upd->Rollback();
    EXPECT_FALSE(upd->InTransaction());

    // A snapshot does not see what was committed after it started.
    Transaction snap(db);
    snap.TRParams = Transaction::SnapshotParams();
    snap.StartTransaction();
    Statement count(db, &snap);
    count.SetSQL(QStringLiteral("SELECT COUNT(*) FROM T"));
    count.ExecQuery();
    // Only row 1 survived the steps above.
    EXPECT_EQ(count.Fields(0)->AsInteger(), 1);
    // The update transaction ended with the rollback; executing the insert starts it again.
    insert(4, QStringLiteral("yeni"), false);
    upd->Commit();
    count.ExecQuery();
    EXPECT_EQ(count.Fields(0)->AsInteger(), 1);
    snap.Commit();
    count.ExecQuery(); // starts the snapshot again
    // Rows 1 and 4: the new snapshot starts after the commit of row 4.
    EXPECT_EQ(count.Fields(0)->AsInteger(), 2);
    snap.Commit();
}

TEST_F(FbStatement, BadTransactionParameterIsRefused) {
    Transaction t(db);
    t.TRParams = QStringList{QStringLiteral("write"), QStringLiteral("bogus")};
    EXPECT_THROW(t.StartTransaction(), FbError);
    // A refused start must leave the transaction inactive, not half started.
    EXPECT_FALSE(t.InTransaction());
}

TEST_F(FbStatement, BlobStreamsCarryLargeBlobsInSegments) {
    QByteArray data(6 * 1024 * 1024, Qt::Uninitialized);
    // The pattern repeats every 251 bytes, which does not divide the 100000-byte pieces, so a lost
    // or swapped piece changes the content and not just the length.
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char((i * 131) % 251);
    BlobStream w(db);
    w.OpenWrite();
    // Firebird's segment length is a 16-bit number, at most 65535 bytes, so the stream has to
    // split each full piece itself. The last piece is shorter: 6291456 - 62 * 100000 = 91456
    // bytes.
    for (qsizetype pos = 0; pos < data.size(); pos += 100000)
        ASSERT_GT(w.write(data.mid(pos, 100000)), 0);
    // Closing finishes the blob; the row below then stores only its id.
    w.close();
    Statement ins(db);
    ins.SetSQL(QStringLiteral("INSERT INTO T (ID, BIN) VALUES (1, :BIN)"));
    // A blob not yet stored in a row belongs to the transaction that created it, so writing it and
    // inserting its id must happen in the same one.
    ins.ParamByName(QStringLiteral("BIN"))->SetBlobId(w.BlobId());
    ins.ExecQuery();
    db->DefaultUpdateTransaction()->CommitRetaining();

    Statement q(db);
    q.SetSQL(QStringLiteral("SELECT BIN FROM T"));
    q.ExecQuery();
    BlobStream r(db);
    r.OpenRead(q.Fields(0)->BlobId());
    EXPECT_EQ(r.size(), data.size());
    QByteArray back;
    // Pieces of 70000 bytes are again larger than a segment and do not line up with the written
    // ones, so reading must join segments across both borders.
    while (!r.atEnd())
        back += r.read(70000);
    EXPECT_EQ(back.size(), data.size());
    // Compared as a bool, so a failure does not print megabytes of bytes.
    EXPECT_TRUE(back == data);

    // The field's own stream helpers give the same bytes.
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    q.Fields(0)->SaveToStream(buf);
    EXPECT_TRUE(buf.data() == data);
}

TEST_F(FbStatement, EmbeddedBackupAndRestoreThroughTheServiceManager) {
    insert(1, QStringLiteral("yedek"));
    db->DefaultUpdateTransaction()->Commit();
    // No server name is set, so the service manager of the embedded engine answers, and DBName can
    // be passed as a plain path.
    Services svc;
    svc.UserName = TestSupport::adminUser();
    svc.Password = TestSupport::adminPassword();
    EXPECT_TRUE(svc.ServerVersion().contains(QStringLiteral("3.0")));
    const QString fbk = TestSupport::suiteTempDir() + QStringLiteral("/statement.fbk");
    QStringList lines;
    svc.Backup(db->DBName, fbk, [&](const QString& l) { lines << l; });
    EXPECT_TRUE(QFile::exists(fbk));
    EXPECT_GT(lines.size(), 5);
    const QString restored = TestSupport::newDatabasePath(QStringLiteral("restored"));
    // Cleared so that the next count covers the restore's messages only.
    lines.clear();
    svc.Restore(fbk, restored, false, 8192, [&](const QString& l) { lines << l; });
    EXPECT_GT(lines.size(), 5);
    auto db2 = TestSupport::databaseFor(restored);
    db2->Open();
    Statement q(db2.get());
    q.SetSQL(QStringLiteral("SELECT NAME FROM T"));
    q.ExecQuery();
    EXPECT_EQ(q.Fields(0)->AsString(), QStringLiteral("yedek"));
    // A restore onto an existing file without replace is refused with the server's text.
    EXPECT_THROW(svc.Restore(fbk, restored, false), FbError);
}

TEST(FbLifetime, ObjectsThatOutliveTheirDatabaseOrTransactionFailCleanly) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("lifetime"));
    // Held by pointer so that it can be destroyed before the statement that uses it.
    auto tr = std::make_unique<Transaction>(db.get());
    Statement q(db.get(), tr.get());
    q.SetSQL(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    q.ExecQuery();
    // `q` has already run in this transaction and must let go of it here without keeping a
    // dangling pointer.
    tr.reset(); // the statement falls back to the database's default transaction
    q.ExecQuery();
    EXPECT_EQ(q.Fields(0)->AsInteger(), 1);

    FbDataSet ds(db.get());
    ds.SelectSQL = QStringLiteral("SELECT 1 AS X FROM RDB$DATABASE");
    ds.Open();
    db->Close(); // closes the data set with it
    EXPECT_FALSE(ds.Active());
    // `q` and `ds` are still alive and are destroyed after the database, so neither their calls
    // nor their destructors may touch it any more.
    db.reset();
    EXPECT_THROW(ds.Open(), FbError);
    EXPECT_THROW(q.ExecQuery(), FbError);
}

TEST(FbBadInput, WrongPathGivesOneClearError) {
    auto db = TestSupport::databaseFor(TestSupport::suiteTempDir() + QStringLiteral("/no/such/dir/x.fdb"));
    try {
        db->Open();
        FAIL() << "opened a missing database";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Veritabanı açılamadı")))
            << e.message().toStdString();
        // The program's own message comes first, but the server's text and code must stay
        // available beside it.
        EXPECT_FALSE(e.ServerText().isEmpty());
        EXPECT_NE(e.GdsCode(), 0);
        EXPECT_FALSE(db->Connected());
    }
    Statement q(db.get());
    // Setting the SQL on a closed database is allowed; the error comes when it is executed.
    q.SetSQL(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    EXPECT_THROW(q.ExecQuery(), FbError);
}

} // namespace

// The embedded engine runs in the program's process: a Turkish desktop's decimal comma must not
// reach the numbers it casts to text.
TEST_F(FbStatement, NumbersCastToTextKeepTheDecimalPointUnderATurkishLocale) {
    // Copied into a string, because the next setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string onceki = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "tr_TR.UTF-8")) GTEST_SKIP() << "tr_TR.UTF-8 locale not installed";
    useNeutralClientLocale(); // as the program does at its start
    Statement q(db);
    // The literal 2.75 is an exact numeric and the inner cast makes a floating-point number, so
    // both ways of turning a number into text are covered.
    q.SetSQL(QStringLiteral("SELECT CAST(2.75 AS VARCHAR(20)), CAST(CAST(2.75 AS DOUBLE PRECISION) AS "
                            "VARCHAR(30)) FROM RDB$DATABASE"));
    q.ExecQuery();
    const QString sabit = q.Fields(0)->AsString(), kayan = q.Fields(1)->AsString();
    // The locale belongs to the whole process, so it is put back before the checks and the tests
    // that follow.
    std::setlocale(LC_NUMERIC, onceki.c_str());
    EXPECT_EQ(sabit, QStringLiteral("2.75"));
    // Only the start is compared, because a floating-point number may be written with further
    // digits, such as 2.750000.
    EXPECT_TRUE(kayan.startsWith(QStringLiteral("2.75"))) << kayan.toStdString();
}
