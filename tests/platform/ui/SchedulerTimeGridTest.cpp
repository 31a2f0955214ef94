// The scheduler's time grid: the row and the range of each bar, the lanes of overlapping events,
// the selected slot moved by the arrows and the mouse, and the add, edit and delete it asks for.
#include "platform/ui/SchedulerTimeGrid.h"
#include "platform/ui/Scheduler.h"

#include <QCalendarWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int H = TcxSchedulerTimeGrid::SlotWidth; // an hour on the scale

QDateTime An(int Gun, int Saat, int Dakika = 0) {
    return QDateTime(QDate(2026, 5, Gun), QTime(Saat, Dakika));
}

TcxSchedulerEvent Olay(int ID, const QDateTime& Baslangic, const QDateTime& Bitis, const char* Baslik,
                       const char* Kaynak = "") {
    TcxSchedulerEvent e;
    e.ID = ID;
    e.Start = Baslangic;
    e.Finish = Bitis;
    e.Caption = QString::fromUtf8(Baslik);
    e.Resource = QString::fromUtf8(Kaynak);
    return e;
}

// Two weeks from Monday 11 May 2026 are shown for Wednesday 13 May.
class SchedulerTimeGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.resize(1000, 500);
        s.SetEvents({Olay(1, An(11, 9), An(11, 11), "Genel iş"),
                     Olay(2, An(11, 9, 30), An(11, 10, 30), "Çakışan"),
                     Olay(3, An(12, 14), An(12, 15, 30), "Odada", "Oda 1"),
                     Olay(4, An(13, 8), An(13, 8), "Vade", "Çiğdem"), // no length, as the documents write
                     Olay(5, An(10, 22), An(11, 2), "Gece", "Oda 1"), // begins before the first day
                     Olay(6, An(25, 9), An(25, 10), "Sonraki hafta")});
        s.GoToDate(QDate(2026, 5, 13));
        s.SetView(svTimeGrid);
        g = s.TimeGridView();
    }
    int Sira(int ID) const { // the event's position in the scheduler's list
        for (int p = 0; p < s.Events().size(); ++p)
            if (s.Events()[p].ID == ID) return p;
        return -1;
    }
    const TcxSchedulerTimeGrid::TBar* Cubuk(int ID) const {
        for (const auto& b : g->Bars())
            if (b.Position == Sira(ID)) return &b;
        return nullptr;
    }
    TcxScheduler s;
    TcxSchedulerTimeGrid* g = nullptr;
};

TEST_F(SchedulerTimeGridTest, EventsAreBarsInTheirResourcesRowFromStartToFinish) {
    EXPECT_EQ(g->FirstDay(), QDate(2026, 5, 11));
    ASSERT_EQ(g->RowCount(), 3);
    EXPECT_EQ(QStringList({g->RowCaption(0), g->RowCaption(1), g->RowCaption(2)}),
              QStringList({"Genel", "Çiğdem", "Oda 1"}));
    const struct {
        int ID, Satir, Serit, X0, X1;
    } tablo[] = {
        {1, 0, 0, 9 * H, 11 * H},
        {2, 0, 1, 9 * H + H / 2, 10 * H + H / 2}, // overlaps the first: the next lane
        {3, 2, 0, (24 + 14) * H, (24 + 15) * H + H / 2},
        {4, 1, 0, (48 + 8) * H, (48 + 8) * H + H / 2}, // no length: a short bar at its start
        {5, 2, 0, 0, 2 * H},                           // cut at the first day's midnight
    };
    for (const auto& t : tablo) {
        const auto* b = Cubuk(t.ID);
        ASSERT_NE(b, nullptr) << t.ID;
        EXPECT_EQ(b->Row, t.Satir) << t.ID;
        EXPECT_EQ(b->Lane, t.Serit) << t.ID;
        EXPECT_EQ(b->X0, t.X0) << t.ID;
        EXPECT_EQ(b->X1, t.X1) << t.ID;
    }
    EXPECT_EQ(Cubuk(6), nullptr); // after the shown days
    // The stacked bar lies under the first, and the row of "Genel" holds both.
    const QRect r1 = g->BarRect(Sira(1)), r2 = g->BarRect(Sira(2));
    EXPECT_GE(r2.top(), r1.bottom());
    EXPECT_LT(r2.bottom(), g->BarRect(Sira(4)).top());
    EXPECT_EQ(s.VisibleTexts(),
              QStringList({"09:00 Genel iş", "09:30 Çakışan", "08:00 Vade", "22:00 Gece", "14:00 Odada"}));

    // Without resources: one row, no captions.
    s.SetEvents({Olay(1, An(11, 9), An(11, 11), "Genel iş")});
    EXPECT_EQ(g->RowCount(), 1);
    EXPECT_EQ(g->RowCaption(0), QString());
    EXPECT_EQ(Cubuk(1)->Row, 0);
}

TEST_F(SchedulerTimeGridTest, ArrowsMoveTheSlotAndTheKeysAskForTheSelectedEvents) {
    int ekle = 0;
    QList<int> duzenle, sil;
    s.OnAdd = [&] { ++ekle; };
    s.OnEdit = [&](int ID) { duzenle << ID; };
    s.OnDelete = [&](const QList<int>& IDs) { sil = IDs; };
    s.show();
    g->setFocus();
    ASSERT_TRUE(s.SelectSlot(An(11, 9, 40)));
    EXPECT_EQ(s.SelectedStart(), An(11, 9));
    EXPECT_EQ(s.Date(), QDate(2026, 5, 11));
    EXPECT_EQ(s.SelectedEvents(), (QList<int>{1, 2})); // the bars across the slot

    const struct {
        Qt::Key Tus;
        QDateTime Yuva;
        const char* Kaynak;
        QList<int> Secili;
    } adimlar[] = {
        {Qt::Key_Right, An(11, 10), "", {1, 2}},
        {Qt::Key_Right, An(11, 11), "", {}}, // the first ends at 11:00
        {Qt::Key_Down, An(11, 11), "Çiğdem", {}},
        {Qt::Key_Down, An(11, 11), "Oda 1", {}},
        {Qt::Key_Down, An(11, 11), "Oda 1", {}}, // the last row stays
        {Qt::Key_PageDown, An(12, 11), "Oda 1", {}},
        {Qt::Key_Right, An(12, 12), "Oda 1", {}},
        {Qt::Key_Right, An(12, 13), "Oda 1", {}},
        {Qt::Key_Right, An(12, 14), "Oda 1", {3}},
    };
    for (const auto& a : adimlar) {
        QTest::keyClick(g, a.Tus);
        EXPECT_EQ(s.SelectedStart(), a.Yuva) << qPrintable(a.Yuva.toString());
        EXPECT_EQ(s.SelectedResource(), QString::fromUtf8(a.Kaynak)) << qPrintable(a.Yuva.toString());
        EXPECT_EQ(s.SelectedEvents(), a.Secili) << qPrintable(a.Yuva.toString());
    }
    EXPECT_EQ(s.Date(), QDate(2026, 5, 12)); // the navigator follows the slot
    EXPECT_EQ(s.Navigator()->selectedDate(), QDate(2026, 5, 12));
    QTest::keyClick(g, Qt::Key_Return);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(duzenle, QList<int>{3});
    EXPECT_EQ(sil, QList<int>{3});
    QTest::keyClick(g, Qt::Key_Right);
    QTest::keyClick(g, Qt::Key_Right); // 16:00: nothing there
    QTest::keyClick(g, Qt::Key_Return);
    QTest::keyClick(g, Qt::Key_Insert);
    EXPECT_EQ(duzenle.size(), 1);
    EXPECT_EQ(ekle, 1);
    EXPECT_EQ(s.SelectedStart(), An(12, 16));
    EXPECT_EQ(s.SelectedResource(), QStringLiteral("Oda 1"));

    // Before the first day the scale moves a week back, the slot kept in sight.
    s.SelectSlot(An(11, 0), QStringLiteral("Oda 1"));
    QTest::keyClick(g, Qt::Key_Left);
    EXPECT_EQ(s.SelectedStart(), An(10, 23));
    EXPECT_EQ(s.Date(), QDate(2026, 5, 10));
    EXPECT_EQ(g->FirstDay(), QDate(2026, 5, 4));
    EXPECT_EQ(s.SelectedEvents(), QList<int>{5}); // the night's bar, whole now
    EXPECT_TRUE(g->viewport()->rect().contains(g->SlotRect(An(10, 23), 2)));
    EXPECT_EQ(Cubuk(5)->X0, (6 * 24 + 22) * H);
}

TEST_F(SchedulerTimeGridTest, AClickSelectsTheBarOrTheSlotAndADoubleClickOpensOrAdds) {
    int ekle = 0;
    QList<int> duzenle;
    s.OnAdd = [&] { ++ekle; };
    s.OnEdit = [&](int ID) { duzenle << ID; };
    s.show();
    s.SelectSlot(An(11, 9));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->BarRect(Sira(2)).center());
    EXPECT_EQ(s.SelectedEvents(), QList<int>{2}); // the bar clicked alone
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      g->BarRect(Sira(1)).topLeft() + QPoint(4, 4));
    EXPECT_EQ(s.SelectedEvents(), (QList<int>{1, 2}));

    // An empty slot of another day: a new event there.
    s.SelectSlot(An(12, 3));
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->SlotRect(An(12, 4), 0).center());
    EXPECT_EQ(ekle, 1);
    EXPECT_TRUE(duzenle.isEmpty());
    EXPECT_EQ(s.SelectedStart(), An(12, 4));
    EXPECT_EQ(s.Date(), QDate(2026, 5, 12));
    s.SelectSlot(An(12, 14), QStringLiteral("Oda 1"));
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->BarRect(Sira(3)).center());
    EXPECT_EQ(duzenle, QList<int>{3});
    EXPECT_EQ(s.SelectedResource(), QStringLiteral("Oda 1"));
}

TEST_F(SchedulerTimeGridTest, ASelectedSlotComesIntoSightAndARefillKeepsTheSelection) {
    s.show();
    const QScrollBar* yatay = g->horizontalScrollBar();
    ASSERT_TRUE(s.SelectSlot(An(20, 20)));
    EXPECT_GT(yatay->value(), 0);
    EXPECT_TRUE(g->viewport()->rect().contains(g->SlotRect(An(20, 20), 0)));
    EXPECT_TRUE(g->SlotRect(An(20, 18), 0).left() >= 0);             // two hours before it in sight as well
    EXPECT_FALSE(s.SelectSlot(An(20, 20), QStringLiteral("Oda 9"))); // no such row

    s.SelectEvent(3);
    EXPECT_EQ(s.SelectedStart(), An(12, 14));
    EXPECT_TRUE(g->viewport()->rect().intersects(g->BarRect(Sira(3))));
    s.SetEvents(s.Events());
    EXPECT_EQ(s.SelectedEvents(), QList<int>{3});
    EXPECT_EQ(s.SelectedStart(), An(12, 14));

    // The day and week views select a slot the same way, by the resource's column.
    s.SetView(svWeek);
    ASSERT_TRUE(s.SelectSlot(An(12, 14, 40), QStringLiteral("Oda 1")));
    EXPECT_EQ(s.GridView()->currentRow(), 29);
    EXPECT_EQ(s.SelectedResource(), QStringLiteral("Oda 1"));
    EXPECT_EQ(s.SelectedStart(), An(12, 14, 30));
    s.SetView(svMonth);
    EXPECT_FALSE(s.SelectSlot(An(12, 14)));
}

} // namespace
