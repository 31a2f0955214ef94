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

// Events that book resources: the day and week views give every day the column "Genel" and one
// column per resource, in alphabetical order; a slot tells the resource of its column. The
// occurrences of a series share their id and are selected on their own.
TEST(SchedulerKaynaklar, ResourcesGetColumnsAndOccurrencesAreSelectedOnTheirOwn) {
    TcxScheduler s;
    s.resize(1200, 600);
    auto olay = [](int ID, int Gun, int Saat, const char* Baslik, const char* Kaynak, int Sira = -1) {
        TcxSchedulerEvent e = Olay(ID, QDateTime(QDate(2026, 5, Gun), QTime(Saat, 0)), Baslik);
        e.Resource = QString::fromUtf8(Kaynak);
        e.RecurrenceIndex = Sira;
        return e;
    };
    s.SetEvents({olay(1, 11, 9, "Genel iş", ""), olay(2, 11, 10, "Odada", "Oda 1"),
                 olay(3, 12, 11, "Çiğdem'le", "Çiğdem"), olay(4, 11, 14, "Haftalık", "Oda 1", 0),
                 olay(4, 18, 14, "Haftalık", "Oda 1", 1)});
    EXPECT_EQ(s.Resources(), QStringList({"Çiğdem", "Oda 1"}));
    s.GoToDate(QDate(2026, 5, 11));
    s.SetView(svWeek);
    QTableWidget* g = s.GridView();
    ASSERT_EQ(g->columnCount(), 21);
    const struct {
        int Sutun;
        const char* Baslik;
    } sutunlar[] = {
        {0, "11.05 Pzt\nGenel"}, {1, "11.05 Pzt\nÇiğdem"}, {2, "11.05 Pzt\nOda 1"}, {5, "12.05 Sal\nOda 1"}};
    for (const auto& c : sutunlar)
        EXPECT_EQ(g->horizontalHeaderItem(c.Sutun)->text(), QString::fromUtf8(c.Baslik)) << c.Sutun;
    const struct {
        int Satir, Sutun;
        const char* Metin;
    } hucreler[] = {{18, 0, "09:00 Genel iş"},
                    {20, 2, "10:00 Odada"},
                    {28, 2, "14:00 Haftalık"},
                    {22, 4, "11:00 Çiğdem'le"}};
    for (const auto& h : hucreler)
        EXPECT_EQ(g->item(h.Satir, h.Sutun)->text(), QString::fromUtf8(h.Metin)) << h.Metin;
    EXPECT_EQ(s.VisibleTexts().size(), 4); // the second occurrence is in the next week
    g->setCurrentCell(30, 2);
    EXPECT_EQ(s.SelectedResource(), QStringLiteral("Oda 1"));
    EXPECT_EQ(s.SelectedStart(), QDateTime(QDate(2026, 5, 11), QTime(15, 0)));
    g->setCurrentCell(30, 3);
    EXPECT_EQ(s.SelectedResource(), QString());

    // The day view groups the same way; without resources it has the one column of its day.
    s.SetView(svDay);
    EXPECT_EQ(g->columnCount(), 3);
    EXPECT_EQ(g->item(20, 2)->text(), QStringLiteral("10:00 Odada"));

    // One occurrence of the series selected: its own place, and a refill keeps just that one.
    s.SetView(svList);
    s.SelectOccurrence(4, 1);
    ASSERT_EQ(s.SelectedOccurrences().size(), 1);
    EXPECT_EQ(s.SelectedOccurrences()[0].Start, QDateTime(QDate(2026, 5, 18), QTime(14, 0)));
    s.SetEvents(s.Events());
    ASSERT_EQ(s.SelectedOccurrences().size(), 1);
    EXPECT_EQ(s.SelectedOccurrences()[0].RecurrenceIndex, 1);
    s.SelectEvent(4); // every occurrence of it
    EXPECT_EQ(s.SelectedEvents(), (QList<int>{4, 4}));

    s.SetEvents({olay(1, 11, 9, "Genel iş", "")});
    EXPECT_TRUE(s.Resources().isEmpty());
    s.SetView(svDay);
    EXPECT_EQ(g->columnCount(), 1);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), QStringLiteral("11 Mayıs Pazartesi"));
}

} // namespace
