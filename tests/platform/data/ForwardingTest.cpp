// A data set presenting another one as itself, and opening or fetching with the statement on a
// worker thread while the calling thread keeps handling its events.
#include "FakeDataSet.h"

#include "platform/data/DataSetModel.h"
#include "platform/data/MemData.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// What the table object does: presents whichever back-end it is given.
class TPresenter : public TDataSet {
public:
    using TDataSet::SetForwardTarget;

protected:
    // An open that reaches the presenter's own hook fails, so a successful open through it proves
    // that the target did the work.
    void InternalOpen() override { throw EDatabaseError(QStringLiteral("kendi satırı yok")); }
};

// Keeps the notices in arrival order as text, with their numbers: a move by three rows logs
// "scroll 3". Tests clear the log just before the step they check, so a comparison with a whole
// list also proves that nothing else was sent.
class TLinkLog : public TDataLink {
public:
    QStringList Log;

protected:
    void ActiveChanged() override { Log << "active"; }
    void DataSetChanged() override { Log << "changed"; }
    void DataSetScrolled(int d) override { Log << QStringLiteral("scroll %1").arg(d); }
    void EditingChanged() override { Log << "editing"; }
    void RowsInserted(int first, int count) override {
        Log << QStringLiteral("rows %1+%2").arg(first).arg(count);
    }
};

// Runs the work on a QThread while this thread handles its events, as the data layer does.
void RunOnWorker(const std::function<void()>& work) {
    // Written on the worker and read here only after wait() has returned, so it needs no lock. An
    // exception must not leave the thread's function, as that would end the program.
    std::exception_ptr error;
    std::unique_ptr<QThread> t(QThread::create([&] {
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
    }));
    QEventLoop wait;
    // Queued, so the quit arrives as an event of this thread. If the worker finishes before exec()
    // starts, the event is still pending and ends the loop; a direct quit would come too early and
    // be lost.
    QObject::connect(t.get(), &QThread::finished, &wait, &QEventLoop::quit, Qt::QueuedConnection);
    t->start();
    wait.exec();
    // finished is emitted while the thread is still winding down. A QThread must not be destroyed
    // before it has ended, so it is joined first.
    t->wait();
    if (error) std::rethrow_exception(error);
}

} // namespace

TEST(Forwarding, PlainDataSetSeesTheTarget) {
    TFakeDataSet back;
    back.RowsToServe = 5;
    back.PacketRecords = 2;
    TPresenter face;
    face.SetForwardTarget(&back);
    TDataSet* d = &face;
    TLinkLog link;
    link.SetDataSet(d);
    QStringList events;
    d->Events().AfterScroll = [&](TDataSet* s) { events << (s == &face ? "face" : "other"); };
    back.Events().AfterScroll = [&](TDataSet* s) { events << (s == &back ? "back" : "other"); };

    d->Open();
    EXPECT_TRUE(d->Active());
    EXPECT_TRUE(back.Active());
    ASSERT_EQ(d->FieldCount(), 3);
    EXPECT_EQ(d->FieldByName("AD")->AsString(), QStringLiteral("Ad 1"));
    EXPECT_EQ(events, (QStringList{"back", "face"})) << "each data set's handler, each as sender";
    // CurrentIndex counts from 0 and RecNo from 1: three rows on from index 0 is index 3, record
    // 4. The first Next then reaches index 4, the last of five, and the second finds no row and
    // sets Eof.
    d->MoveBy(3);
    EXPECT_EQ(d->CurrentIndex(), 3);
    EXPECT_EQ(d->RecNo(), 4);
    d->Next();
    d->Next();
    EXPECT_TRUE(d->Eof()) << "Next past the last row";
    EXPECT_EQ(d->CurrentIndex(), 4);
    d->SetRecNo(1);
    EXPECT_TRUE(!d->Eof() && d->CurrentIndex() == 0);
    d->Prior();
    EXPECT_TRUE(d->Bof());
    EXPECT_EQ(d->RecordCount(), 5);

    d->Edit();
    EXPECT_EQ(d->State(), dsEdit);
    EXPECT_EQ(back.State(), dsEdit);
    d->FieldByName("AD")->SetAsString(QStringLiteral("Yeni"));
    d->Post();
    EXPECT_EQ(back.Calls.last(), QStringLiteral("update")) << "posted through the target's hooks";
    EXPECT_TRUE(link.Log.contains("editing")) << "the face's links hear the target's notices";
    EXPECT_TRUE(link.Log.contains("scroll 3"));

    // An error event on the face answers the target's failure.
    back.FailDelete = [] { throw EDatabaseError(QStringLiteral("silinemez")); };
    TDataSet* sender = nullptr;
    // daAbort turns the hook's EDatabaseError into the EAbort expected below. The row stays, which
    // is why the copy further down still counts five.
    d->Events().OnDeleteError = [&](TDataSet* s, const Exception&, TDataAction& a) {
        sender = s;
        a = daAbort;
    };
    EXPECT_THROW(d->Delete(), EAbort);
    EXPECT_EQ(sender, &face);

    // Copying and disabling controls go through the face too.
    TMemData copy;
    copy.LoadFromDataSet(d);
    EXPECT_EQ(copy.RecordCount(), 5);
    d->DisableControls();
    EXPECT_TRUE(back.ControlsDisabled());
    link.Log.clear();
    d->Next();
    EXPECT_TRUE(link.Log.isEmpty());
    d->EnableControls();
    EXPECT_EQ(link.Log, QStringList{"changed"});

    d->Close();
    EXPECT_FALSE(back.Active());
    EXPECT_FALSE(d->Active());
}

TEST(Forwarding, EitherSideGoingAwayEndsIt) {
    TPresenter face;
    TLinkLog link;
    link.SetDataSet(&face);
    {
        TFakeDataSet back;
        back.RowsToServe = 2;
        face.SetForwardTarget(&back);
        face.Open();
        EXPECT_TRUE(face.Active());
        // Dropped here so that the log holds only what the target's destruction sends at the end
        // of this block.
        link.Log.clear();
    }
    EXPECT_FALSE(face.Active()) << "the face is its own closed data set again";
    EXPECT_EQ(face.FieldCount(), 0);
    EXPECT_EQ(link.Log, QStringList{"active"});
    // With no target left, the open falls to the presenter's own InternalOpen, which throws.
    EXPECT_THROW(face.Open(), EDatabaseError);

    TFakeDataSet back;
    {
        // The opposite order: the presenter dies first, while its target is open and goes on being
        // used.
        TPresenter other;
        other.SetForwardTarget(&back);
        other.Open();
    }
    back.Next(); // its presenter is gone: nothing of it is reached
    EXPECT_TRUE(back.Active());
}

TEST(Forwarding, WorkerOpenAndFetchTellTheModelOnItsThread) {
    TFakeDataSet back;
    back.RowsToServe = 300;
    back.PacketRecords = 40;
    TPresenter face;
    face.SetForwardTarget(&back);
    TDataSetModel model(&face);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QThread* gui = QThread::currentThread();
    int told = 0, foreign = 0;
    // Connected without a context object, so it runs directly on whichever thread emits the
    // signal. With a context on this thread, a signal from the worker would be queued over here
    // and foreign would stay 0.
    const auto onThread = [&] {
        ++told;
        foreign += QThread::currentThread() != gui;
    };
    QObject::connect(&model, &QAbstractItemModel::modelReset, onThread);
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, onThread);
    QObject::connect(&model, &QAbstractItemModel::dataChanged, onThread);
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, onThread);
    int afterOpen = 0;
    face.Events().AfterOpen = [&](TDataSet*) { afterOpen += QThread::currentThread() == gui; };

    // While the worker runs, this thread re-enters the model and the data set.
    int reads = 0, refused = 0;
    QTimer poke;
    QObject::connect(&poke, &QTimer::timeout, [&] {
        ++reads;
        if (model.rowCount() > 0) (void)model.data(model.index(model.rowCount() - 1, 1));
        (void)face.RecordCount();
        (void)face.FieldDefs().Count();
        if (model.canFetchMore({})) model.fetchMore({});
        if (face.Active()) {
            // Moving to the end waits for nothing: it stays within the rows already there.
            const int at = face.CurrentIndex();
            face.MoveBy(1000);
            // Puts the position back, so the later check that it stays still holds: index 1 is
            // restored as record 2.
            face.SetRecNo(at + 1);
        }
        try {
            face.Open();
        } catch (const EDatabaseError&) {
            ++refused; // the worker's open is still running
        }
    });
    // Nothing fires yet: the timer needs a running event loop, which here is the one inside
    // RunOnWorker.
    poke.start(0);
    // The worker waits in the middle of its rows until this thread has been in twice.
    std::atomic<int> pokes{0};
    // Connected after the handler above, so it counts pokes that have finished. Waiting for two
    // more guarantees a whole one: with seen at 7, the step to 8 may end a poke already under way,
    // but the one that makes 9 began after the wait did.
    QObject::connect(&poke, &QTimer::timeout, [&] { ++pokes; });
    back.WhileFetching = [&](int row) {
        // Row 20 falls in the first packet of 40, during the open, and row 200 in the later fetch.
        // This thread never waits here, since that would stop the very timer being waited for.
        if (QThread::currentThread() == gui || (row != 20 && row != 200)) return;
        const int seen = pokes;
        // Bounds the wait, so a calling thread that no longer handles events cannot hang the test.
        QDeadlineTimer bound(5000);
        while (pokes < seen + 2 && !bound.hasExpired())
            QThread::yieldCurrentThread();
    };
    bool firstDescribedOnWorker = false;
    face.OpenOnWorker([&](const std::function<void()>& work) {
        RunOnWorker([&] {
            work();
            firstDescribedOnWorker = QThread::currentThread() != gui;
        });
    });
    EXPECT_TRUE(firstDescribedOnWorker);
    EXPECT_EQ(afterOpen, 1);
    EXPECT_EQ(model.rowCount(), 40);
    EXPECT_EQ(model.data(model.index(39, 1)).toString(), QStringLiteral("Ad 40"));
    EXPECT_EQ(face.CurrentIndex(), 0);

    // Leaves index 0, so that a fetch which reset the position would be noticed.
    face.Next();
    face.FetchAllOnWorker(RunOnWorker);
    poke.stop();
    EXPECT_EQ(model.rowCount(), 300);
    EXPECT_EQ(face.RecordCount(), 300);
    EXPECT_EQ(model.data(model.index(299, 1)).toString(), QStringLiteral("Ad 300"));
    EXPECT_EQ(face.CurrentIndex(), 1) << "the position stays";
    EXPECT_TRUE(face.AllFetched());
    EXPECT_GT(told, 0);
    EXPECT_EQ(foreign, 0) << "every model signal on the model's thread";
    EXPECT_GT(refused, 0) << "a second open while the worker's runs is refused";

    // A failing worker leaves the data set closed, as a failing open does.
    TFakeDataSet broken;
    TPresenter face2;
    face2.SetForwardTarget(&broken);
    // Ignores the work it is handed and throws on the worker instead; RunOnWorker rethrows on the
    // calling thread, and OpenOnWorker must let that through.
    EXPECT_THROW(face2.OpenOnWorker([](const std::function<void()>&) {
        RunOnWorker([] { throw EDatabaseError(QStringLiteral("bağlantı koptu")); });
    }),
                 EDatabaseError);
    EXPECT_FALSE(face2.Active());
}
