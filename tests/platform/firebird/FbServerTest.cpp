// Several connections through the test server: locks, events, logins, services.
#include "platform/firebird/Database.h"
#include "platform/firebird/EventAlerter.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Services.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

using namespace fb;

namespace {

// Two connections to one database on the test server are played against each other: the fixture
// creates and fills it through `first`, then attaches `second` to the same name. The lock test
// leaves an update open on `first` and runs into it from `second`; the event test listens on
// `second` and posts from `first`. The service and login tests reuse the fixture's database path
// but bring their own credentials. `waitFor` is the clock for the event test, since handlers run
// on the main thread only while its event loop is processed. Without a test server the fixture
// tests are skipped, while the closed-port test still runs.
bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock, so one that already holds returns without
    // processing events. A plain sleep would leave queued deliveries undelivered.
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    // Asked once more, so that a condition met in the last pass before the deadline still counts.
    return done();
}

class FbServer : public testing::Test {
protected:
    void SetUp() override {
        first = TestSupport::createServerDatabase(QStringLiteral("server"));
        // The skip returns from here and the test body does not run, so no test sees a null
        // `first` or `second`.
        if (!first) GTEST_SKIP() << TestSupport::serverSkipReason().toStdString();
        first->ExecuteImmediate(
            QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20))"));
        // Firebird lets statements use a new table only after its creation is committed. The
        // commit after the INSERT in turn makes the row visible to `second`.
        first->DefaultUpdateTransaction()->Commit();
        first->ExecuteImmediate(QStringLiteral("INSERT INTO T VALUES (1, 'bir')"));
        first->DefaultUpdateTransaction()->Commit();
        second = TestSupport::databaseFor(first->DBName);
        second->Open();
    }
    // A new fixture object is built for each test, so locks and rows never carry over.
    std::unique_ptr<Database> first, second;
};

TEST_F(FbServer, NowaitTransactionGetsLockConflictNotAHang) {
    Statement a(first.get());
    a.SetSQL(QStringLiteral("UPDATE T SET NAME = 'a' WHERE ID = 1"));
    a.ExecQuery(); // first's update transaction holds the row

    Transaction nowait(second.get());
    // `nowait` makes the server refuse at once. A waiting transaction without a time-out would
    // hang here, because the lock holder belongs to this same thread and cannot commit while
    // ExecQuery blocks.
    nowait.TRParams = {QStringLiteral("write"), QStringLiteral("nowait"), QStringLiteral("read_committed"),
                       QStringLiteral("rec_version")};
    Statement b(second.get(), &nowait);
    b.SetSQL(QStringLiteral("UPDATE T SET NAME = 'b' WHERE ID = 1"));
    QElapsedTimer t;
    t.start();
    try {
        b.ExecQuery();
        // FAIL returns from the test and throws nothing, so it cannot land in the catch below.
        FAIL() << "no conflict";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.HasCode(gds::LockConflict) || e.HasCode(gds::UpdateConflict))
            << e.message().toStdString();
        EXPECT_NE(e.SqlCode(), 0);
        EXPECT_FALSE(e.ServerText().isEmpty());
    }
    // A wide bound for slow machines; it only has to tell a refusal from a wait.
    EXPECT_LT(t.elapsed(), 3000);
    nowait.Rollback();

    // A waiting transaction with a lock time-out waits, then gives up.
    Transaction waiting(second.get());
    waiting.TRParams = {QStringLiteral("write"), QStringLiteral("wait"), QStringLiteral("lock_timeout=2"),
                        QStringLiteral("read_committed"), QStringLiteral("rec_version")};
    // The statement keeps its SQL and moves to the new transaction; the old one was rolled back
    // first.
    b.SetTransaction(&waiting);
    t.restart();
    try {
        b.ExecQuery();
        FAIL() << "no time-out";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.HasCode(gds::LockTimeout) || e.HasCode(gds::UpdateConflict))
            << e.message().toStdString();
    }
    // The server counts the time-out in whole seconds: 2 seconds wait more than one.
    EXPECT_GE(t.elapsed(), 900);
    EXPECT_LT(t.elapsed(), 5000);
    waiting.Rollback();

    // Once the holder commits, the row is free.
    first->DefaultUpdateTransaction()->Commit();
    Transaction after(second.get());
    // `nowait` again, so a row that was still locked would fail at once instead of being waited
    // for.
    after.TRParams = nowait.TRParams;
    b.SetTransaction(&after);
    b.ExecQuery();
    EXPECT_EQ(b.RowsAffected(), 1);
    after.Commit();
}

TEST_F(FbServer, EventPostedByOneConnectionReachesTheOther) {
    EventAlerter alerter(second.get());
    alerter.Events = {QStringLiteral("YENI_ILETI"), QStringLiteral("AJANDA_DEGISTI")};
    QList<QPair<QString, int>> got;
    // The handler and `waitFor` share `got` without a lock, which holds only while alerts arrive
    // on the main thread; hence the check inside.
    alerter.OnEventAlert = [&](const QString& name, int count) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        got << qMakePair(name, count);
    };
    alerter.RegisterEvents();
    EXPECT_TRUE(alerter.Registered());
    // The constant false makes this run the full 300 ms, giving an unwanted first alert the time
    // to show up.
    waitFor([] { return false; }, 300); // the first answer only tells the current counts
    EXPECT_TRUE(got.isEmpty());

    auto post = [&](const QString& name) {
        // Firebird delivers a posted event only when the posting transaction commits, so the
        // commit is part of posting. The name goes into the SQL text as it is and must not contain
        // a quote.
        first->ExecuteImmediate(QStringLiteral("EXECUTE BLOCK AS BEGIN POST_EVENT '%1'; END").arg(name));
        first->DefaultUpdateTransaction()->Commit();
    };
    post(QStringLiteral("YENI_ILETI"));
    ASSERT_TRUE(waitFor([&] { return !got.isEmpty(); }, 5000));
    EXPECT_EQ(got.value(0), qMakePair(QStringLiteral("YENI_ILETI"), 1));

    // Queued again after each delivery.
    got.clear();
    post(QStringLiteral("AJANDA_DEGISTI"));
    ASSERT_TRUE(waitFor([&] { return !got.isEmpty(); }, 5000));
    EXPECT_EQ(got.value(0), qMakePair(QStringLiteral("AJANDA_DEGISTI"), 1));

    // Unregistering from inside the handler is safe; nothing comes afterwards.
    got.clear();
    alerter.OnEventAlert = [&](const QString& name, int count) {
        alerter.UnRegisterEvents();
        got << qMakePair(name, count);
    };
    post(QStringLiteral("YENI_ILETI"));
    ASSERT_TRUE(waitFor([&] { return !got.isEmpty(); }, 5000));
    EXPECT_FALSE(alerter.Registered());
    got.clear();
    post(QStringLiteral("YENI_ILETI"));
    // Absence can only be shown by waiting the whole time, so the condition is never true.
    waitFor([] { return false; }, 500);
    EXPECT_TRUE(got.isEmpty());
}

TEST_F(FbServer, WrongPasswordGivesOneClearError) {
    auto db = TestSupport::databaseFor(first->DBName);
    // The fixture already has this database open with the right login, so the path is good and the
    // password is the only difference.
    db->Password = QStringLiteral("yanlis-parola");
    try {
        db->Open();
        FAIL() << "logged in with a wrong password";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.HasCode(gds::LoginFailed)) << e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Veritabanı açılamadı")));
    }
    EXPECT_FALSE(db->Connected());
}

TEST_F(FbServer, ServerVersionBackupAndRestoreThroughTheServer) {
    Services svc;
    svc.ServerName = TestSupport::testServer();
    svc.UserName = TestSupport::adminUser();
    svc.Password = TestSupport::adminPassword();
    EXPECT_TRUE(svc.ServerVersion().contains(QStringLiteral("Firebird 3.0")));
    EXPECT_TRUE(first->ServerVersion().startsWith(QStringLiteral("3.0")));
    // Drops the server part up to the first colon and keeps any later ones:
    // "host/3050:/data/a.fdb" gives "/data/a.fdb". The service already knows its server and takes
    // a path as that server sees it.
    const QString path = first->DBName.section(u':', 1);
    const QString fbk = TestSupport::suiteTempDir() + QStringLiteral("/server.fbk");
    int lines = 0;
    svc.Backup(path, fbk, [&](const QString&) { ++lines; });
    EXPECT_GT(lines, 5);
    // The server writes the backup file, so this check needs a server that shares the file system
    // with the test.
    EXPECT_TRUE(QFile::exists(fbk));
    const QString restored = TestSupport::newDatabasePath(QStringLiteral("server-restored"));
    svc.Restore(fbk, restored, false);
    // Reading the row from the restored copy proves that the data made the round trip, not just
    // that the service calls returned.
    auto db = TestSupport::databaseFor(TestSupport::testServer() + u':' + restored);
    db->Open();
    Statement q(db.get());
    q.SetSQL(QStringLiteral("SELECT NAME FROM T WHERE ID = 1"));
    q.ExecQuery();
    EXPECT_EQ(q.Fields(0)->AsString(), QStringLiteral("bir"));

    // The same object succeeded before, so this also shows that a changed password counts from the
    // next call on.
    svc.Password = QStringLiteral("yanlis-parola");
    EXPECT_THROW(svc.ServerVersion(), FbError);
}

TEST(FbBadInput, ServerThatIsDownGivesOneClearError) {
    auto db = TestSupport::databaseFor(QStringLiteral("127.0.0.1/1:/tmp/yok.fdb")); // nothing listens there
    try {
        db->Open();
        FAIL() << "connected to a closed port";
    } catch (const FbError& e) {
        EXPECT_TRUE(e.HasCode(gds::NetworkError)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("127.0.0.1")));
    }
    Services svc;
    // Same closed port, without a database path: the service connection must fail with the same
    // exception type.
    svc.ServerName = QStringLiteral("127.0.0.1/1");
    EXPECT_THROW(svc.ServerVersion(), FbError);
}

} // namespace
