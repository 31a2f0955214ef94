// A connection killed by another attachment: every kind of call on it raises the engine's error,
// and the database tells its owner once per attachment.
#include "platform/firebird/BlobStream.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/EventAlerter.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <gtest/gtest.h>

using namespace fb;

namespace {

// Kills a live Firebird attachment from a second connection and checks what the first one reports
// afterwards. The victim counts its OnLostConnect calls in told; the killer finds it by the
// attachment id that openVictim stores. A loss shows only when the victim is next used, so the
// tests open, prepare, kill, call and then count. A test that reopens the victim has to go through
// openVictim, or kill() would aim at the old id.
class FbLostConnection : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // This connection ends with the function. Only the path is kept, and each test opens its
        // own two connections on it.
        auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("lost"));
        db->ExecuteImmediate(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOTE BLOB)"));
        db->DefaultUpdateTransaction()->Commit();
        // One row for each system relation, whose ids are distinct and so fit the primary key. It
        // gives the fetch and blob cases rows to read without a loop here.
        db->ExecuteImmediate(
            QStringLiteral("INSERT INTO T SELECT R.RDB$RELATION_ID, 'yazı' FROM RDB$RELATIONS R"));
        db->DefaultUpdateTransaction()->Commit();
        path = new QString(db->DBName);
    }
    static void TearDownTestSuite() {
        delete path;
        path = nullptr;
    }
    void SetUp() override {
        victim = TestSupport::databaseFor(*path);
        victim->OnLostConnect = [this] { ++told; };
        killer = TestSupport::databaseFor(*path);
        killer->Open();
        openVictim();
    }
    void openVictim() {
        victim->Open();
        // Each attachment has its own number, so it is read again after every opening.
        victimId = attachmentId(*victim);
    }

    static int64_t attachmentId(Database& db) {
        Statement q(&db, db.DefaultTransaction());
        q.SetSQL(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        q.ExecQuery();
        const int64_t id = q.Fields(0)->AsInt64();
        q.Close();
        // Ends the reading transaction, so that the victim enters the test with none running; some
        // cases start this same transaction themselves.
        db.DefaultTransaction()->Commit();
        return id;
    }
    // What an administrator does from another workstation: the attachment is shut down at once.
    void kill() {
        Statement q(killer.get(), killer->DefaultUpdateTransaction());
        q.SetSQL(QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID"));
        q.ParamByName(QStringLiteral("ID"))->SetAsInt64(victimId);
        q.ExecQuery();
        // Exactly one row shows that the id was found; with none, the victim would live on and the
        // test would check nothing.
        EXPECT_EQ(q.RowsAffected(), 1);
        // Monitoring tables show one snapshot per transaction. Without ending it, a second kill
        // would not see the victim's new attachment.
        killer->DefaultUpdateTransaction()->Commit();
    }
    // The call raises the engine's lost-connection error.
    static void expectLost(const std::function<void()>& call, const char* what) {
        try {
            call();
            // Records the failure without leaving the test, so the remaining calls are still
            // tried.
            ADD_FAILURE() << what << ": no error";
        } catch (const FbError& e) {
            // An FbError of another kind is not enough: it has to be marked as a lost connection
            // and carry the server's text.
            EXPECT_TRUE(e.ConnectionLost()) << what << ": " << e.message().toStdString();
            EXPECT_FALSE(e.ServerText().isEmpty()) << what;
        }
    }

    static QString* path;
    std::unique_ptr<Database> victim, killer;
    int64_t victimId = 0;
    int told = 0;
};
QString* FbLostConnection::path = nullptr;

TEST_F(FbLostConnection, KilledAttachmentRaisesAndTellsTheOwnerOnce) {
    // An ordinary error of a live connection is no loss.
    Statement bad(victim.get());
    bad.SetSQL(QStringLiteral("SELECT NO_SUCH_COLUMN FROM T"));
    EXPECT_THROW(bad.ExecQuery(), FbError);
    EXPECT_EQ(told, 0);

    kill();
    EXPECT_EQ(told, 0) << "nothing is told before the connection is used";
    Statement q(victim.get());
    q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM T"));
    expectLost([&] { q.ExecQuery(); }, "first statement");
    EXPECT_EQ(told, 1);
    expectLost([&] { q.ExecQuery(); }, "second statement");
    expectLost([&] { victim->ExecuteImmediate(QStringLiteral("DELETE FROM T")); }, "execute immediate");
    // Every call on the dead attachment raises, but only the first one is told.
    EXPECT_EQ(told, 1);

    // A new attachment is watched again; letting a dead one go unused tells nothing.
    for (int round = 0; round < 2; ++round) {
        // Closing a killed attachment may raise the loss or pass quietly; either way the database
        // must be closed afterwards. Round 0 closes the attachment already told, round 1 one that
        // was killed unused, so the count stays at 1.
        try {
            victim->Close();
        } catch (const FbError& e) {
            EXPECT_TRUE(e.ConnectionLost()) << e.message().toStdString();
        }
        EXPECT_FALSE(victim->Connected());
        openVictim();
        victim->DefaultUpdateTransaction()->StartTransaction(); // rolled back by the closing
        kill();
    }
    EXPECT_EQ(told, 1) << "closing the killed attachment";
    // The statement from the first attachment is used again on the third. That one was killed at
    // the end of round 1, and its first use brings the count to 2.
    expectLost([&] { q.ExecQuery(); }, "statement on the new attachment");
    EXPECT_EQ(told, 2);
}

// Every kind of call on the attachment: prepared before the kill, made after it.
TEST_F(FbLostConnection, EveryKindOfCallTellsTheLoss) {
    struct Case {
        const char* what;
        // Two steps, so that everything up to the call happens on a live connection and the error
        // can come only from the call itself. What the call needs is held by shared_ptr, because
        // it must outlive prepare and a std::function has to be copyable.
        std::function<std::function<void()>(Database&)> prepare; // returns the call made after the kill
    };
    const std::vector<Case> cases = {
        {"prepare",
         [](Database& db) {
             // Otherwise Prepare would first have to start a transaction, and the loss would show
             // there.
             db.DefaultTransaction()->StartTransaction(); // the statement's transaction is live
             return [&db] {
                 Statement s(&db);
                 s.SetSQL(QStringLiteral("SELECT ID FROM T"));
                 s.Prepare();
             };
         }},
        {"execute a prepared statement",
         [](Database& db) {
             auto s = std::make_shared<Statement>(&db);
             // No row has the id -1; the case is about the execution, not about a change.
             s->SetSQL(QStringLiteral("UPDATE T SET NOTE = NULL WHERE ID = -1"));
             s->Prepare();
             return [s] { s->ExecQuery(); };
         }},
        {"fetch",
         [](Database& db) {
             auto s = std::make_shared<Statement>(&db);
             s->SetSQL(QStringLiteral("SELECT ID FROM T"));
             s->ExecQuery();
             // Reads on to the end, so it does not matter which of the fetches meets the loss.
             return [s] {
                 while (s->Next()) {
                 }
             };
         }},
        {"start a transaction",
         [](Database& db) {
             auto t = std::make_shared<Transaction>(&db);
             return [t] { t->StartTransaction(); };
         }},
        {"commit",
         [](Database& db) {
             auto t = std::make_shared<Transaction>(&db);
             t->TRParams = Transaction::WriteParams();
             t->StartTransaction();
             return [t] { t->Commit(); };
         }},
        {"rollback",
         [](Database& db) {
             auto t = std::make_shared<Transaction>(&db);
             t->StartTransaction();
             return [t] { t->Rollback(); };
         }},
        {"read a blob",
         [](Database& db) {
             Statement s(&db);
             s.SetSQL(QStringLiteral("SELECT FIRST 1 NOTE FROM T"));
             s.ExecQuery();
             // The id is read while the connection lives; after the kill only the opening of the
             // blob is left to fail.
             const uint64_t id = s.Fields(0)->BlobId();
             auto b = std::make_shared<BlobStream>(&db, db.DefaultTransaction());
             return [b, id] { b->OpenRead(id); };
         }},
        {"write a blob",
         [](Database& db) {
             auto b = std::make_shared<BlobStream>(&db, db.DefaultUpdateTransaction());
             // Started before the kill, so that OpenWrite is the call that fails.
             db.DefaultUpdateTransaction()->StartTransaction();
             return [b] { b->OpenWrite(); };
         }},
        {"register events",
         [](Database& db) {
             auto e = std::make_shared<EventAlerter>(&db);
             e->Events = {QStringLiteral("YENI_ILETI")};
             return [e] { e->RegisterEvents(); };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp opened the victim for the first case; later cases find it closed by the end of the
        // case before.
        if (!victim->Connected()) openVictim();
        // Each case has its own attachment, and so its own single report.
        told = 0;
        const auto call = c.prepare(*victim);
        kill();
        expectLost(call, c.what);
        EXPECT_EQ(told, 1);
        try {
            // Whether the closing raises is of no interest here; the next case only needs a closed
            // database. The call still holds its statement, transaction or stream at this point
            // and lets go of it at the end of the round.
            victim->Close();
        } catch (const FbError&) {
        }
    }
}

} // namespace
