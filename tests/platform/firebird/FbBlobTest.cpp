// Blob columns of the Firebird data set: fetched as ids, read on first use in the transaction that
// fetched them, refused (never empty or another record's) once that transaction has ended.
#include "platform/data/MemData.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <gtest/gtest.h>
#include <thread>

using namespace fb;

namespace {

// Row i: ICERIK 70 000 bytes of i (more than one blob segment), NOTLAR "Not i: İğüşöç".
// Row 19 has empty blobs, row 20 NULL ones.
QByteArray content(int i) {
    return QByteArray(70000, char('A' + i));
}
QString note(int i) {
    return QStringLiteral("Not %1: İğüşöç").arg(i);
}

class FbBlobTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        db = TestSupport::createEmbeddedDatabase(QStringLiteral("blob")).release();
        db->ExecuteImmediate(QStringLiteral("CREATE TABLE BELGE (ID INTEGER NOT NULL PRIMARY KEY,"
                                            " ICERIK BLOB SUB_TYPE 0, NOTLAR BLOB SUB_TYPE TEXT)"));
        db->DefaultUpdateTransaction()->Commit();
        Statement ins(db);
        ins.SetSQL(QStringLiteral("INSERT INTO BELGE (ID, ICERIK, NOTLAR) VALUES (?, ?, ?)"));
        for (int i = 1; i <= 20; ++i) {
            ins.Params(0)->SetAsInteger(i);
            if (i == 20) {
                ins.Params(1)->Clear();
                ins.Params(2)->Clear();
            } else {
                ins.Params(1)->SetAsBytes(i == 19 ? QByteArray("") : content(i));
                ins.Params(2)->SetAsString(i == 19 ? QStringLiteral("") : note(i));
            }
            ins.ExecQuery();
        }
        db->DefaultUpdateTransaction()->Commit();
    }
    static void TearDownTestSuite() {
        delete db;
        db = nullptr;
    }
    void SetUp() override {
        ds = std::make_unique<FbDataSet>(db);
        ds->SelectSQL = QStringLiteral("SELECT ID, ICERIK, NOTLAR FROM BELGE ORDER BY ID");
        ds->AutoUpdateOptions.UpdateTableName = QStringLiteral("BELGE");
        ds->AutoUpdateOptions.KeyFields = QStringLiteral("ID");
        ds->AutoUpdateOptions.AutoReWriteSqls = true;
        ds->AutoCommit = true;
        ds->Open();
    }
    void TearDown() override {
        ds.reset();
        if (db->DefaultTransaction()->InTransaction()) db->DefaultTransaction()->Commit();
    }

    // The values of row i as the data set gives them.
    void expectRow(int i) {
        ASSERT_TRUE(ds->Locate(QStringLiteral("ID"), Variant(i)));
        EXPECT_EQ(ds->FieldByName(QStringLiteral("ICERIK"))->AsBytes(), content(i)) << i;
        EXPECT_EQ(ds->FieldByName(QStringLiteral("NOTLAR"))->AsString(), note(i)) << i;
    }
    static QByteArray stored(int id) {
        Statement q(db);
        q.SetSQL(QStringLiteral("SELECT ICERIK FROM BELGE WHERE ID = ?"));
        q.Params(0)->SetAsInteger(id);
        q.ExecQuery();
        return q.Fields(0)->AsBytes();
    }

    static Database* db;
    std::unique_ptr<FbDataSet> ds;
};
Database* FbBlobTest::db = nullptr;

TEST_F(FbBlobTest, BlobsAreReadOnFirstUseAndSurviveTheRetainingEnds) {
    ds->FetchAll();
    const size_t unread = ds->BufferBytes();
    EXPECT_LT(unread, size_t(18 * 70000)); // no content yet
    expectRow(7);
    EXPECT_GE(ds->BufferBytes(), unread + 70000);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ICERIK"))->BlobSize(), 70000);
    ds->Last();
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("ICERIK"))->IsNull());
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("NOTLAR"))->IsNull());
    ds->Prior();
    EXPECT_FALSE(ds->FieldByName(QStringLiteral("ICERIK"))->IsNull());
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ICERIK"))->AsBytes(), QByteArray(""));

    // A retaining end keeps the engine transaction: its blob ids stay good.
    Transaction* reading = ds->GetTransaction();
    reading->CommitRetaining();
    expectRow(8);
    reading->RollbackRetaining();
    expectRow(9);
    expectRow(7);

    // Searching and filtering on a text blob read it too.
    EXPECT_TRUE(ds->Locate(QStringLiteral("NOTLAR"), Variant(note(12))));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 12);
}

TEST_F(FbBlobTest, AfterTheTransactionEndedAnUnreadBlobIsRefusedNeverEmpty) {
    ds->FetchAll();
    expectRow(3);
    ds->GetTransaction()->Commit();
    expectRow(3); // read before the end: kept

    ASSERT_TRUE(ds->Locate(QStringLiteral("ID"), Variant(4)));
    for (const char* column : {"ICERIK", "NOTLAR"}) {
        TField* f = ds->FieldByName(QString::fromLatin1(column));
        try {
            (void)f->AsBytes();
            ADD_FAILURE() << column << " read after its transaction ended";
        } catch (const FbError& e) {
            EXPECT_TRUE(
                e.message().contains(QStringLiteral("'%1' alanının içeriği okunamıyor").arg(f->FieldName())))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("sona erdi")));
        }
    }
    EXPECT_THROW(ds->Edit(), FbError); // an edit would post whatever it holds
    EXPECT_EQ(ds->State(), dsBrowse);

    // A new transaction on the same object is another engine transaction: still refused.
    ds->GetTransaction()->StartTransaction();
    EXPECT_THROW((void)ds->FieldByName(QStringLiteral("ICERIK"))->AsBytes(), FbError);
    EXPECT_FALSE(ds->FieldByName(QStringLiteral("ICERIK"))->IsNull());

    // Refreshing the record or opening again reads it afresh.
    ds->Refresh();
    expectRow(4);
    ASSERT_TRUE(ds->Locate(QStringLiteral("ID"), Variant(5)));
    EXPECT_THROW((void)ds->FieldByName(QStringLiteral("NOTLAR"))->AsString(), FbError);
    ds->Close();
    ds->Open();
    expectRow(5);
}

TEST_F(FbBlobTest, EditCopyAndFetchBlobsReadTheContentBeforeTheEnd) {
    // An edit holds the blobs it will write back, whatever happens to the reading transaction.
    ASSERT_TRUE(ds->Locate(QStringLiteral("ID"), Variant(2)));
    ds->Edit();
    ds->GetTransaction()->Commit();
    ds->FieldByName(QStringLiteral("NOTLAR"))->SetAsString(QStringLiteral("değişti"));
    ds->Post();
    EXPECT_EQ(stored(2), content(2));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ICERIK"))->AsBytes(), content(2));

    // A copy takes the contents.
    ds->Close();
    ds->Open();
    TMemData copy;
    copy.CopyFrom(ds.get());
    ds->GetTransaction()->Commit();
    ASSERT_TRUE(copy.Locate(QStringLiteral("ID"), Variant(6)));
    EXPECT_EQ(copy.FieldByName(QStringLiteral("ICERIK"))->AsBytes(), content(6));
    EXPECT_EQ(copy.FieldByName(QStringLiteral("NOTLAR"))->AsString(), note(6));

    // FetchBlobs reads every row's now.
    ds->Close();
    ds->Open();
    ds->FetchBlobs();
    ds->GetTransaction()->Commit();
    EXPECT_EQ(ds->RecordCount(), 20);
    for (int i = 3; i <= 18; ++i)
        expectRow(i);
}

} // namespace

TEST_F(FbBlobTest, RowsFetchedOnAWorkerKeepTheirUnreadBlobs) {
    const auto onWorker = [](const std::function<void()>& work) {
        std::exception_ptr error;
        std::thread t([&] {
            try {
                work();
            } catch (...) {
                error = std::current_exception();
            }
        });
        t.join();
        if (error) std::rethrow_exception(error);
    };
    ds->Close();
    ds->PacketRecords = 5;
    ds->OpenOnWorker(onWorker);
    ds->FetchAllOnWorker(onWorker); // the later rows are taken over from the worker's buffer
    EXPECT_EQ(ds->RecordCount(), 20);
    for (int i : {3, 7, 12, 18})
        expectRow(i);
    ds->Last();
    EXPECT_TRUE(ds->FieldByName(QStringLiteral("ICERIK"))->IsNull());
}

namespace {

// A blob parameter set but not yet written reads back as it was given, and the statement writes
// that same content.
TEST_F(FbBlobTest, ABlobParameterReadsBackAsGivenBeforeItIsWritten) {
    Statement ins(db);
    ins.SetSQL(QStringLiteral("INSERT INTO BELGE (ID, ICERIK, NOTLAR) VALUES (?, ?, ?)"));
    ins.Params(0)->SetAsInteger(50);
    ins.Params(1)->SetAsBytes(content(5));
    ins.Params(2)->SetAsString(note(5));
    EXPECT_EQ(ins.Params(1)->AsBytes(), content(5));
    EXPECT_EQ(ins.Params(2)->AsString(), note(5));
    EXPECT_EQ(ins.Params(2)->AsVariant().toString(), note(5));
    ins.ExecQuery();
    Statement q(db, db->DefaultUpdateTransaction());
    q.SetSQL(QStringLiteral("SELECT ICERIK, NOTLAR FROM BELGE WHERE ID = 50"));
    q.ExecQuery();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Fields(0)->AsBytes(), content(5));
    EXPECT_EQ(q.Fields(1)->AsString(), note(5));
    q.Close();
    db->DefaultUpdateTransaction()->Rollback();
}

} // namespace
