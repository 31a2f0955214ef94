// The scheduler: where each view puts the events, what the keys ask of the screen, and the
// selection kept across a refill.
#include "platform/ui/Scheduler.h"

#include <QCalendarWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

TcxSchedulerEvent Olay(int ID, const QDateTime& Baslangic, const char* Baslik) {
    TcxSchedulerEvent e;
    e.ID = ID;
    e.Start = Baslangic;
    e.Finish = Baslangic.addSecs(1800);
    e.Caption = QString::fromUtf8(Baslik);
    return e;
}

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.resize(900, 600);
        s.SetEvents({Olay(3, QDateTime(QDate(2026, 5, 13), QTime(14, 45)), "Çarşamba toplantısı"),
                     Olay(1, QDateTime(QDate(2026, 5, 11), QTime(9, 0)), "Pazartesi sabah"),
                     Olay(2, QDateTime(QDate(2026, 5, 11), QTime(9, 10)), "Pazartesi ikinci"),
                     Olay(4, QDateTime(QDate(2026, 6, 2), QTime(8, 0)), "Haziran")});
        s.GoToDate(QDate(2026, 5, 13));
    }
    TcxScheduler s;
};

TEST_F(SchedulerTest, EachViewPlacesTheEventsOnTheirDayAndTime) {
    s.SetView(svList);
    EXPECT_EQ(s.VisibleTexts(),
              QStringList({"Pazartesi sabah", "Pazartesi ikinci", "Çarşamba toplantısı", "Haziran"}));

    s.SetView(svDay); // 13 May only, 14:45 in the 14:30 row
    EXPECT_EQ(s.VisibleTexts(), QStringList({"14:45 Çarşamba toplantısı"}));
    EXPECT_EQ(s.GridView()->item(29, 0)->text(), QStringLiteral("14:45 Çarşamba toplantısı"));

    s.SetView(svWeek); // Monday 11 to Sunday 17 May; two at 09:00 share their slot
    EXPECT_EQ(s.GridView()->columnCount(), 7);
    EXPECT_EQ(s.GridView()->item(18, 0)->text(),
              QStringLiteral("09:00 Pazartesi sabah\n09:10 Pazartesi ikinci"));
    EXPECT_EQ(s.GridView()->item(29, 2)->text(), QStringLiteral("14:45 Çarşamba toplantısı"));

    s.SetView(svMonth); // May 2026 starts on a Friday: the grid starts on Monday 27 April
    EXPECT_EQ(s.GridView()->item(0, 0)->text(), QStringLiteral("27"));
    EXPECT_TRUE(s.GridView()->item(2, 0)->text().startsWith(QStringLiteral("11\n09:00 Pazartesi sabah")));
    EXPECT_EQ(s.VisibleTexts().size(), 3); // 2 June is in the sixth week shown
    s.SetView(svYear);
    EXPECT_EQ(s.GridView()->item(4, 10)->text(), QStringLiteral("2"));
    EXPECT_EQ(s.GridView()->item(5, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(s.GridView()->item(1, 30)->flags(), Qt::NoItemFlags); // no 31 February
    EXPECT_EQ(s.Date(), QDate(2026, 5, 13));
}

TEST_F(SchedulerTest, KeysAskForAddEditAndDeleteOfTheSelection) {
    int ekle = 0;
    QList<int> duzenle, sil;
    s.OnAdd = [&] { ++ekle; };
    s.OnEdit = [&](int ID) { duzenle << ID; };
    s.OnDelete = [&](const QList<int>& IDs) { sil = IDs; };
    s.show();
    s.SetView(svWeek);
    s.GridView()->setCurrentCell(18, 0);
    EXPECT_EQ(s.SelectedStart(), QDateTime(QDate(2026, 5, 11), QTime(9, 0)));
    QTest::keyClick(s.GridView(), Qt::Key_Return);
    QTest::keyClick(s.GridView(), Qt::Key_Delete);
    QTest::keyClick(s.GridView(), Qt::Key_Insert);
    EXPECT_EQ(duzenle, QList<int>{1});
    EXPECT_EQ(sil, (QList<int>{1, 2}));
    EXPECT_EQ(ekle, 1);

    // An empty slot edits and deletes nothing.
    s.GridView()->setCurrentCell(2, 3);
    QTest::keyClick(s.GridView(), Qt::Key_Return);
    QTest::keyClick(s.GridView(), Qt::Key_Delete);
    EXPECT_EQ(duzenle.size(), 1);
    EXPECT_EQ(sil, (QList<int>{1, 2}));

    s.SetView(svList);
    s.SelectEvent(4);
    QTest::keyClick(s.ListView(), Qt::Key_Return);
    EXPECT_EQ(duzenle.last(), 4);
    // A refill keeps the selected event selected.
    s.SetEvents(s.Events());
    EXPECT_EQ(s.SelectedEvents(), QList<int>{4});
}

TEST_F(SchedulerTest, TheNavigatorMovesTheShownDay) {
    s.SetView(svDay);
    s.Navigator()->setSelectedDate(QDate(2026, 5, 11));
    emit s.Navigator()->clicked(QDate(2026, 5, 11));
    EXPECT_EQ(s.Date(), QDate(2026, 5, 11));
    EXPECT_EQ(s.VisibleTexts(), QStringList({"09:00 Pazartesi sabah\n09:10 Pazartesi ikinci"}));
}

} // namespace
