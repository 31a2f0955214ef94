// The calendar look: the month page, week numbers, month changes by key and button, day picking.
#include "XGridTestSupport.h"
#include <gtest/gtest.h>

// Shows a grid as a month calendar and checks its page, its week numbers and the ways to change
// the date. Takvim sets the date before the grid type, so the page opens on that day, then shows
// and focuses the grid so that it can take keys. Row 0 holds the title, row 1 the day names, and
// the weeks start at row 2, with week numbers in column 1 and Monday to Sunday in columns 2 to 8.
static std::unique_ptr<TMurvaXGrid> Takvim(QDate d) {
    auto g = std::make_unique<TMurvaXGrid>();
    g->DefaultColWidth = 24;
    g->Takvim.Tarih = d;
    g->setIzgaraTipi(itTakvim);
    g->show();
    QApplication::setActiveWindow(g.get());
    g->setFocus();
    return g;
}

static QStringList Satir(const TMurvaXGrid& g, int r) {
    QStringList l;
    for (int c = 2; c <= 8; ++c)
        l << g.Cells(c, r);
    return l;
}

TEST(XGridCalendar, MarchTwoThousandFourPage) {
    auto g = Takvim(QDate(2004, 3, 17));
    EXPECT_EQ(g->Cells(0, 0), QStringLiteral("MART 2004"));
    EXPECT_EQ(Satir(*g, 1), QStringList({"Pt", "Sa", "Ça", "Pe", "Cu", "Ct", "Pa"}));
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("Hf."));
    // 1 March 2004 is a Monday, yet the page begins with the whole week before it. Those days
    // belong to February and cannot be chosen.
    EXPECT_EQ(Satir(*g, 2), QStringList({"23", "24", "25", "26", "27", "28", "29"}));
    EXPECT_FALSE(g->Objects(2, 2)->Kullan);
    EXPECT_EQ(g->Cells(2, 3), QStringLiteral("1"));
    EXPECT_EQ(g->Objects(2, 3)->Formul, QStringLiteral("01.03.2004"));
    EXPECT_EQ(g->Cells(1, 2), QStringLiteral("9"));
    EXPECT_EQ(g->Col(), 4); // the 17th, a Wednesday
    EXPECT_EQ(g->Row(), 5);
    EXPECT_TRUE(g->BuSutunGizli(9));
}

TEST(XGridCalendar, WeekNumbersAgreeOnAdjacentPages) {
    // 28 December 2026 .. 3 January 2027 is one week on both pages.
    auto aralik = Takvim(QDate(2026, 12, 10));
    auto ocak = Takvim(QDate(2027, 1, 10));
    // 1 December 2026 is a Tuesday, so row 2 starts on 30 November and row 6 on 28 December.
    EXPECT_EQ(aralik->Cells(1, 6), QStringLiteral("53"));
    EXPECT_EQ(aralik->Cells(2, 6), QStringLiteral("28"));
    EXPECT_EQ(ocak->Cells(2, 2), QStringLiteral("28"));
    EXPECT_EQ(ocak->Cells(1, 2), aralik->Cells(1, 6));
}

TEST(XGridCalendar, MonthChangesKeepTheDayInsideTheMonth) {
    struct Case {
        QDate from;
        int key;
        QDate to;
    } cases[] = {{QDate(2004, 1, 31), Qt::Key_PageDown, QDate(2004, 2, 29)},
                 {QDate(2005, 1, 31), Qt::Key_PageDown, QDate(2005, 2, 28)},
                 {QDate(2100, 1, 31), Qt::Key_PageDown, QDate(2100, 2, 28)},
                 {QDate(2004, 3, 31), Qt::Key_PageUp, QDate(2004, 2, 29)},
                 {QDate(2004, 1, 15), Qt::Key_PageUp, QDate(2003, 12, 15)}};
    for (const Case& c : cases) {
        auto g = Takvim(c.from);
        int secildi = 0;
        g->OnSecildi = [&](TMurvaXGrid*, int, int, QObject*) { ++secildi; };
        QTest::keyClick(g.get(), Qt::Key(c.key));
        EXPECT_EQ(g->Takvim.Tarih, c.to) << c.from.toString().toStdString();
        // One key gives one event, although the whole page is filled anew.
        EXPECT_EQ(secildi, 1);
        EXPECT_EQ(g->Objects(g->Col(), g->Row())->Formul, c.to.toString(QStringLiteral("dd.MM.yyyy")));
    }
}

TEST(XGridCalendar, PickingDaysByMouseKeysAndButtons) {
    auto g = Takvim(QDate(2004, 3, 17));
    QTest::keyClick(g.get(), Qt::Key_Right);
    EXPECT_EQ(g->Takvim.Tarih, QDate(2004, 3, 18));
    QTest::keyClick(g.get(), Qt::Key_Return); // no editing in the calendar
    EXPECT_FALSE(g->Editor()->isVisible());
    Tikla(*g, 3, 2); // 24 February: pale, the cursor stays
    EXPECT_EQ(g->Takvim.Tarih, QDate(2004, 3, 18));
    Tikla(*g, 8, 3); // Sunday 7 March
    EXPECT_EQ(g->Takvim.Tarih, QDate(2004, 3, 7));
    QWidget* sag = g->TakvimSayfasi().TakvimDugmesi(true);
    ASSERT_NE(sag, nullptr);
    QTest::mouseClick(sag, Qt::LeftButton, {}, sag->rect().center());
    EXPECT_EQ(g->Cells(0, 0), QStringLiteral("NİSAN 2004"));
    EXPECT_EQ(g->Takvim.Tarih, QDate(2004, 4, 7));
    const int genis = g->width();
    g->Takvim.Hafta = false;
    // Changing the field alone does not redraw; the page has to be prepared again. Without the
    // week column the grid is narrower by one column width, 24.
    g->TakvimSayfasi().TakvimHazirla();
    EXPECT_EQ(g->width(), genis - 24);
}
