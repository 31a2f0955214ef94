// The plain-name rule and the reserved words, checked against the engine itself.
#include "platform/firebird/Database.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Identifiers.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <gtest/gtest.h>

using namespace fb;

namespace {

// Runs the DDL in a transaction that is rolled back; true when the engine accepted it.
bool accepted(Database* db, const QString& ddl) {
    // A transaction of its own, passed on to ExecuteImmediate, keeps the trial DDL out of the
    // database's default update transaction.
    Transaction tr(db);
    tr.TRParams = Transaction::WriteParams();
    tr.StartTransaction();
    bool ok = true;
    try {
        db->ExecuteImmediate(ddl, &tr);
    } catch (const FbError&) {
        ok = false;
    }
    // Needed after a refusal too, since the transaction is still running then. Firebird's DDL is
    // transactional, so the trial table disappears and its name is free again.
    tr.Rollback();
    return ok;
}

} // namespace

// Names called plain are also tried on the engine; the others are only checked against the rule,
// which may be stricter than the engine. The length limit lies between 31 and 32 characters.
TEST(FbIdentifiers, PlainNamesAreWhatTheEngineTakesUnquoted) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("identifiers"));
    const struct {
        QString name;
        bool plain;
    } cases[] = {
        {QStringLiteral("CARI_KODU"), true},
        {QStringLiteral("usr_alan"), true},
        {QStringLiteral("Kod$2"), true},
        {QStringLiteral("A"), true},
        {QString(31, u'X'), true},
        {QString(32, u'X'), false},
        {QStringLiteral("_A"), false},
        {QStringLiteral("1ALAN"), false},
        {QStringLiteral("$A"), false},
        {QStringLiteral("KOD_1#"), false},
        {QStringLiteral("YÜZDE"), false},
        {QStringLiteral("İL"), false},
        {QStringLiteral("A B"), false},
        {QStringLiteral("CARI; DROP TABLE X"), false},
        {QStringLiteral("T.KOD"), false},
        {QStringLiteral("\"KOD\""), false},
        {QString(), false},
    };
    int i = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(IsPlainName(c.name), c.plain) << c.name.toStdString();
        if (c.plain) {
            // The name goes in without quotes. The engine folds it to upper case, so usr_alan is
            // taken as well.
            EXPECT_TRUE(
                accepted(db.get(), QStringLiteral("CREATE TABLE P%1 (%2 INTEGER)").arg(++i).arg(c.name)))
                << c.name.toStdString();
        }
    }
}

// Each word is refused as a plain column name and accepted quoted.
TEST(FbIdentifiers, ReservedWordListMatchesTheEngine) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("reserved"));
    // Collected over the loop, so one failure message lists all the words that the engine took
    // unquoted.
    QStringList takenPlain;
    int i = 0;
    for (const QString& w : ReservedWords()) {
        ++i;
        if (accepted(db.get(), QStringLiteral("CREATE TABLE D%1 (%2 INTEGER)").arg(i).arg(w)))
            takenPlain << w;
        // The quoted trial shows that the plain one failed because of the word itself and not
        // because of the rest of the DDL.
        EXPECT_TRUE(
            accepted(db.get(), QStringLiteral("CREATE TABLE Q%1 (%2 INTEGER)").arg(i).arg(QuotedName(w))))
            << w.toStdString();
    }
    EXPECT_TRUE(takenPlain.isEmpty()) << "not reserved: " << takenPlain.join(' ').toStdString();
    // Blanks around the word and its letter case do not count.
    EXPECT_TRUE(IsReservedWord(QStringLiteral(" position ")));
    EXPECT_TRUE(IsReservedWord(QStringLiteral("Value")));
    EXPECT_FALSE(IsReservedWord(QStringLiteral("KODU")));
    // A quote inside a name is doubled: a"b becomes "a""b".
    EXPECT_EQ(QuotedName(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
}
