// The restored database's checks on a real embedded database: the data version and the rows of a
// table whose name needs quoting.
#include "core/db/VeritabaniDenetimi.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <gtest/gtest.h>

namespace {

// DBVERSION goes through three states, table without a row, table with a row and no table at all,
// and VeriSurumuOkunur must be true only in the middle one.
TEST(VeritabaniDenetimi, DataVersionAndRowCounts) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("denetim"));
    db->ExecuteImmediate(QStringLiteral("CREATE TABLE \"Kısa Ad\" (ID INTEGER)"));
    db->ExecuteImmediate(QStringLiteral("CREATE TABLE DBVERSION (VERSION INTEGER)"));
    // Firebird needs the new tables committed before rows can be inserted into them.
    db->DefaultUpdateTransaction()->Commit();
    db->ExecuteImmediate(QStringLiteral("INSERT INTO \"Kısa Ad\" VALUES (1)"));
    db->ExecuteImmediate(QStringLiteral("INSERT INTO \"Kısa Ad\" VALUES (2)"));
    db->DefaultUpdateTransaction()->Commit();
    fb::Transaction tr(db.get());
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    EXPECT_FALSE(VeritabaniDenetimi::VeriSurumuOkunur(*db, tr)) << "a table without its row";
    EXPECT_EQ(VeritabaniDenetimi::SatirSayisi(*db, tr, QStringLiteral("Kısa Ad")), 2);
    EXPECT_EQ(VeritabaniDenetimi::SatirSayisi(*db, tr, QStringLiteral("DBVERSION")), 0);
    // Quoted identifiers are case-sensitive in Firebird, so the lower-case spelling is an unknown
    // table and not another way to write "Kısa Ad".
    EXPECT_THROW(VeritabaniDenetimi::SatirSayisi(*db, tr, QStringLiteral("kısa ad")), fb::FbError);
    tr.Commit();
    db->ExecuteImmediate(QStringLiteral("INSERT INTO DBVERSION VALUES (12)"));
    db->DefaultUpdateTransaction()->Commit();
    // Each change is committed first and then read in a newly started transaction, so the check
    // sees the new state.
    tr.StartTransaction();
    EXPECT_TRUE(VeritabaniDenetimi::VeriSurumuOkunur(*db, tr));
    tr.Commit();
    db->ExecuteImmediate(QStringLiteral("DROP TABLE DBVERSION"));
    db->DefaultUpdateTransaction()->Commit();
    tr.StartTransaction();
    EXPECT_FALSE(VeritabaniDenetimi::VeriSurumuOkunur(*db, tr)) << "no table at all";
    tr.Commit();
    // The checks above are EXPECT and not ASSERT, so a failed one still reaches this drop.
    db->DropDatabase();
}

} // namespace
