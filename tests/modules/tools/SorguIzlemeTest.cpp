// The SQL monitor's reading of the monitoring tables on a real embedded database: the other
// transactions and the statements with their text, never the reading transaction itself.
#include "modules/tools/SorguIzleme.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <gtest/gtest.h>

namespace {

// The query runs inside Tr, so CURRENT_TRANSACTION gives the number of Tr itself. RDB$DATABASE
// holds one row, hence one value.
qint64 IslemNo(fb::Database& Db, fb::Transaction& Tr) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE"));
    q.ExecQuery();
    return q.Fields(0)->AsInt64();
}

TEST(SorguIzleme, ReadsOtherTransactionsAndTheirStatementsButNotItsOwn) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("izleme"));
    db->ExecuteImmediate(QStringLiteral("CREATE TABLE STOK (ID INTEGER NOT NULL PRIMARY KEY)"));
    // Firebird makes a new table usable only once its creation is committed, so this comes before
    // the inserts.
    db->DefaultUpdateTransaction()->Commit();
    for (int i = 1; i <= 300; ++i)
        db->ExecuteImmediate(QStringLiteral("INSERT INTO STOK VALUES (%1)").arg(i));
    // Committed so that the transactions started below see the rows.
    db->DefaultUpdateTransaction()->Commit();

    // Another transaction with an open cursor: an executing statement the monitor must see.
    fb::Transaction diger(db.get());
    diger.StartTransaction();
    fb::Statement acik(db.get(), &diger);
    acik.SetSQL(QStringLiteral("SELECT ID FROM STOK ORDER BY ID"));
    acik.ExecQuery();
    ASSERT_FALSE(acik.Eof());
    // Asked on the same transaction through a second statement, which leaves the cursor of acik
    // open.
    const qint64 digerNo = IslemNo(*db, diger);

    fb::Transaction okuma(db.get());
    okuma.TRParams = fb::Transaction::ReadParams();
    okuma.StartTransaction();
    // Both numbers are taken before Oku, while their transactions are active. The monitoring
    // tables show one fixed picture per transaction, so the cursor has to be open before okuma
    // first reads them.
    const qint64 okumaNo = IslemNo(*db, okuma);
    const SorguIzleme::TAnlikGoruntu g = SorguIzleme::Oku(*db, okuma);
    okuma.Commit();

    ASSERT_FALSE(g.Baglantilar.isEmpty());
    const qint64 baglanti = g.Baglantilar.first().ID;
    EXPECT_GT(baglanti, 0);

    bool digerVar = false;
    for (const SorguIzleme::TIslem& t : g.Islemler) {
        EXPECT_NE(t.ID, okumaNo) << "the reading transaction is left out";
        digerVar = digerVar || t.ID == digerNo;
    }
    EXPECT_TRUE(digerVar);

    // Points into g.Sorgular, which stays unchanged until the end of the test.
    const SorguIzleme::TSorgu* imlec = nullptr;
    for (const SorguIzleme::TSorgu& q : g.Sorgular) {
        EXPECT_FALSE(q.SQL.contains(QLatin1String("MON$"))) << "the monitor's own statements are left out";
        if (q.SQL == QLatin1String("SELECT ID FROM STOK ORDER BY ID")) imlec = &q;
    }
    ASSERT_NE(imlec, nullptr);
    // The cursor has not been closed yet, so its state must differ from zero. The duration may be
    // zero, as the statement has only just started.
    EXPECT_NE(imlec->Durum, 0);
    EXPECT_FALSE(imlec->Zaman.isEmpty());
    EXPECT_GE(imlec->Sure, 0);

    // The cursor is closed first, then its transaction ends, and only then is the database
    // dropped.
    acik.Close();
    diger.Commit();
    db->DropDatabase();
}

} // namespace
