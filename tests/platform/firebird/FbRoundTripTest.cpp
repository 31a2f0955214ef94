// Values written through parameters and read back, on the embedded engine and on the server.
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"
#include "tests/support/FbTestDatabase.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace fb;
using DateTimeUtils::EncodeDate;
using DateTimeUtils::EncodeDateTime;
using DateTimeUtils::EncodeTime;

namespace {

// Writes values through statement parameters and reads them back, once in an embedded database and
// once in a server's, with Where as the test parameter that chooses. Each test gets its own
// database with an empty ALL_TYPES, so tests share no rows and may use the same ids. When
// newDatabase gives no database, SetUp skips the test with the reason instead of failing it.
enum class Where { Embedded, Server };

std::unique_ptr<Database> newDatabase(Where where, const QString& name) {
    return where == Where::Embedded ? TestSupport::createEmbeddedDatabase(name)
                                    : TestSupport::createServerDatabase(name);
}

// The three NUMERIC columns differ in scale because they are read differently: N4 and N2 fit the
// four decimals of a Currency, N9 does not. D0 and TS0 take the zero date, and G has the 16 bytes
// of a GUID.
const char* kCreate =
    "CREATE TABLE ALL_TYPES ("
    " ID INTEGER NOT NULL PRIMARY KEY, SI SMALLINT, BI BIGINT, N4 NUMERIC(18,4), N2 NUMERIC(9,2),"
    " N9 NUMERIC(18,9), FL FLOAT, DB DOUBLE PRECISION, D DATE, D0 DATE, T TIME, TS TIMESTAMP,"
    " TS0 TIMESTAMP, B BOOLEAN, C CHAR(10), V VARCHAR(40) COLLATE PXW_TURK,"
    " G CHAR(16) CHARACTER SET OCTETS, M BLOB SUB_TYPE TEXT, BL BLOB SUB_TYPE BINARY)";

class RoundTrip : public testing::TestWithParam<Where> {
protected:
    void SetUp() override {
        db = newDatabase(GetParam(), QStringLiteral("roundtrip"));
        // A skip in SetUp also keeps the test body from running, so the tests use db without
        // checking it.
        if (!db) GTEST_SKIP() << TestSupport::serverSkipReason().toStdString();
        db->ExecuteImmediate(QString::fromLatin1(kCreate));
        db->DefaultUpdateTransaction()->Commit();
    }
    std::unique_ptr<Database> db;
};

const QString kTurkish = QStringLiteral("İıŞşĞğÜüÖöÇç");

TEST_P(RoundTrip, EveryTypeThroughParametersComesBackExactly) {
    // 5,242,897 bytes: far more than the 64 KB one blob segment can hold, with an odd rest at the
    // end. The loop below fills every byte, so the array may start uninitialized.
    QByteArray bigBlob(5 * 1024 * 1024 + 17, Qt::Uninitialized);
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator rng(42);
    for (char& c : bigBlob)
        c = char(rng.generate() & 0xFF);
    const QString memo = kTurkish.repeated(1000);
    const QUuid guid = QUuid::createUuid();
    const Currency n4 = Currency::fromRaw(123456789012345678LL); // 12345678901234.5678
    const Currency n2 = Currency::fromRaw(12345678900LL);        // 1234567.89
    const TDateTime d = EncodeDate(2024, 2, 29);
    const TDateTime t = EncodeTime(13, 45, 30, 123);
    // The last millisecond of the year: rounding up anywhere on the way would move the value into
    // 2026.
    const TDateTime ts = EncodeDateTime(2025, 12, 31, 23, 59, 59, 999);
    // Too large for 32 bits, so a narrowing on the way would show.
    const int64_t bi = (int64_t(1) << 40) + 7;

    Statement ins(db.get());
    ins.SetSQL(QStringLiteral(
        "INSERT INTO ALL_TYPES (ID, SI, BI, N4, N2, N9, FL, DB, D, D0, T, TS, TS0, B, C, V, G, M, BL)"
        " VALUES (:ID, :SI, :BI, :N4, :N2, :N9, :FL, :DB, :D, :D0, :T, :TS, :TS0, :B, :C, :V, :G, :M, :BL)"));
    ins.ParamByName(QStringLiteral("ID"))->SetAsInteger(1);
    ins.ParamByName(QStringLiteral("SI"))->SetAsSmallInt(-12345);
    ins.ParamByName(QStringLiteral("BI"))->SetAsInt64(bi);
    ins.ParamByName(QStringLiteral("N4"))->SetAsCurrency(n4);
    // The Currency holds four decimals and the column two: raw 12345678900 has to be stored as
    // 123456789 hundredths.
    ins.ParamByName(QStringLiteral("N2"))->SetAsVariant(Variant(n2));
    // Passed as text because a Currency would cut the nine decimals to four.
    ins.ParamByName(QStringLiteral("N9"))->SetAsString(QStringLiteral("123.456789012"));
    ins.ParamByName(QStringLiteral("FL"))->SetAsSingle(1.5f);
    ins.ParamByName(QStringLiteral("DB"))->SetAsDouble(3.141592653589793);
    ins.ParamByName(QStringLiteral("D"))->SetAsDate(d);
    ins.ParamByName(QStringLiteral("D0"))->SetAsDate(TDateTime(0));
    ins.ParamByName(QStringLiteral("T"))->SetAsTime(t);
    ins.ParamByName(QStringLiteral("TS"))->SetAsDateTime(ts);
    // A zero date inside a Variant has to count as a value, not as NULL.
    ins.ParamByName(QStringLiteral("TS0"))->SetAsVariant(Variant(TDateTime(0)));
    ins.ParamByName(QStringLiteral("B"))->SetAsBoolean(true);
    ins.ParamByName(QStringLiteral("C"))->SetAsString(QStringLiteral("Ab"));
    ins.ParamByName(QStringLiteral("V"))->SetAsString(kTurkish);
    ins.ParamByName(QStringLiteral("G"))->SetAsGUID(guid);
    ins.ParamByName(QStringLiteral("M"))->SetAsString(memo);
    ins.ParamByName(QStringLiteral("BL"))->SetAsBytes(bigBlob);
    ins.ExecQuery();
    EXPECT_EQ(ins.RowsAffected(), 1);
    // A second row: every column but the key NULL.
    for (int i = 0; i < ins.ParamCount(); ++i)
        ins.Params(i)->Clear();
    ins.ParamByName(QStringLiteral("ID"))->SetAsInteger(2);
    ins.ExecQuery();
    db->DefaultUpdateTransaction()->Commit();

    Statement q(db.get());
    q.SetSQL(QStringLiteral("SELECT * FROM ALL_TYPES ORDER BY ID"));
    q.ExecQuery();
    ASSERT_FALSE(q.Eof());
    // Looks the column up in the current row at each call, so the same helper serves the second
    // row after Next.
    auto f = [&](const char* name) { return q.FieldByName(QString::fromLatin1(name)); };
    EXPECT_EQ(f("ID")->AsInteger(), 1);
    EXPECT_EQ(f("SI")->AsSmallInt(), -12345);
    EXPECT_EQ(f("BI")->AsInt64(), bi);
    EXPECT_EQ(f("BI")->AsVariant().type(), varInt64);
    EXPECT_EQ(f("N4")->AsCurrency(), n4);
    EXPECT_EQ(f("N4")->AsVariant().type(), varCurrency);
    EXPECT_EQ(f("N2")->AsCurrency(), n2);
    EXPECT_EQ(f("N2")->AsString(), QStringLiteral("1234567,89"));
    EXPECT_DOUBLE_EQ(f("N9")->AsDouble(), 123.456789012);
    // Nine decimals do not fit a Currency, so the Variant is a double. Asked for as Currency,
    // 123.456789012 is rounded to 123.4568, raw 1234568.
    EXPECT_EQ(f("N9")->AsVariant().type(), varDouble);
    EXPECT_EQ(f("N9")->AsCurrency(), Currency::fromRaw(1234568));
    EXPECT_EQ(f("FL")->AsSingle(), 1.5f);
    EXPECT_EQ(f("DB")->AsDouble(), 3.141592653589793);
    EXPECT_EQ(f("D")->AsDate().value, d.value);
    EXPECT_EQ(f("D0")->AsDate().value, 0.0);
    // Zero is the day 30.12.1899; only IsNull tells it from a missing date, whose value would look
    // alike.
    EXPECT_FALSE(f("D0")->IsNull());
    EXPECT_EQ(f("D0")->AsDate().toQDate(), QDate(1899, 12, 30));
    // A time is a fraction of a day in floating point, so it is compared in whole milliseconds and
    // not bit by bit.
    EXPECT_EQ(DateTimeUtils::ToMilliseconds(f("T")->AsTime()), DateTimeUtils::ToMilliseconds(t));
    EXPECT_EQ(DateTimeUtils::ToMilliseconds(f("TS")->AsDateTime()), DateTimeUtils::ToMilliseconds(ts));
    EXPECT_EQ(f("TS0")->AsDateTime().value, 0.0);
    EXPECT_TRUE(f("B")->AsBoolean());
    // CHAR(10) comes back padded: two letters and eight blanks.
    EXPECT_EQ(f("C")->AsString(), QStringLiteral("Ab        "));
    EXPECT_EQ(f("V")->AsString(), kTurkish);
    EXPECT_EQ(f("G")->AsGUID(), guid);
    EXPECT_EQ(f("G")->AsVariant().type(), varGuid);
    EXPECT_EQ(f("M")->AsString(), memo);
    const QByteArray back = f("BL")->AsBytes();
    EXPECT_EQ(back.size(), bigBlob.size());
    // Compared inside EXPECT_TRUE, so a mismatch does not print megabytes of bytes.
    EXPECT_TRUE(back == bigBlob);

    ASSERT_TRUE(q.Next());
    EXPECT_EQ(f("ID")->AsInteger(), 2);
    for (const char* name : {"SI", "BI", "N4", "N2", "N9", "FL", "DB", "D", "D0", "T", "TS", "TS0", "B", "C",
                             "V", "G", "M", "BL"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(f(name)->IsNull());
        EXPECT_TRUE(f(name)->AsVariant().isNull());
        EXPECT_EQ(f(name)->AsString(), QString());
    }
    // A NULL number reads as 0 and a NULL text as empty, so code that must tell them apart has to
    // ask IsNull.
    EXPECT_EQ(f("BI")->AsInt64(), 0);
    EXPECT_FALSE(q.Next());
    EXPECT_TRUE(q.Eof());
}

TEST_P(RoundTrip, TurkishTextIsStoredAsWin1254AndSortsByPxwTurk) {
    Statement q(db.get());
    // Names in the system tables are padded with blanks, hence the TRIM.
    q.SetSQL(QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE"));
    q.ExecQuery();
    EXPECT_EQ(q.Fields(0)->AsString(), QStringLiteral("WIN1254"));

    const QStringList expected = {QStringLiteral("Ihlamur"), QStringLiteral("ılık"), QStringLiteral("ırmak"),
                                  QStringLiteral("iğne"), QStringLiteral("İstanbul")};
    Statement ins(db.get());
    ins.SetSQL(QStringLiteral("INSERT INTO ALL_TYPES (ID, V) VALUES (?, ?)"));
    // The rows go in as iğne, Ihlamur, İstanbul, ılık, ırmak, so reading them in the order of
    // insertion cannot pass for sorting.
    const QList<int> shuffled = {3, 0, 4, 1, 2};
    for (int i = 0; i < shuffled.size(); ++i) {
        ins.Params(0)->SetAsInteger(i + 1);
        ins.Params(1)->SetAsString(expected[shuffled[i]]);
        ins.ExecQuery();
    }
    db->DefaultUpdateTransaction()->CommitRetaining();

    q.SetSQL(QStringLiteral("SELECT V, OCTET_LENGTH(V) FROM ALL_TYPES ORDER BY V"));
    q.ExecQuery();
    QStringList got;
    // ExecQuery already stands on the first row, so the loop reads before it moves on.
    for (; !q.Eof(); q.Next()) {
        got << q.Fields(0)->AsString();
        // One byte per letter: the column keeps WIN1254, whatever the connection speaks.
        EXPECT_EQ(q.Fields(1)->AsInteger(), q.Fields(0)->AsString().size());
    }
    EXPECT_EQ(got, expected);
}

// A database file opened by the embedded engine keeps the desktop's smaller page cache; a server's
// database keeps the server's own setting.
TEST_P(RoundTrip, PageCacheOfTheEmbeddedEngineIsTheDatabasesSetting) {
    Statement q(db.get());
    q.SetSQL(QStringLiteral("SELECT MON$PAGE_BUFFERS FROM MON$DATABASE"));
    q.ExecQuery();
    // The embedded engine must report exactly the setting of the Database object; of a server only
    // a positive number can be expected.
    if (GetParam() == Where::Embedded)
        EXPECT_EQ(q.Fields(0)->AsInteger(), db->CachePages);
    else
        EXPECT_GT(q.Fields(0)->AsInteger(), 0);
}

INSTANTIATE_TEST_SUITE_P(Fb, RoundTrip, testing::Values(Where::Embedded, Where::Server),
                         [](const testing::TestParamInfo<Where>& i) {
                             // Becomes the end of the test's name, so a failure shows which of the
                             // two engines it came from.
                             return i.param == Where::Embedded ? "Embedded" : "Server";
                         });

} // namespace
