// Rows and lines tall enough for the dots and accents of the Turkish capitals, which many fonts
// draw above their ascent.
#include "platform/ui/TurkishText.h"
#include "platform/ui/TreeList.h"

#include <QApplication>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// How far the marks of Ö, Ü and İ reach above the font's line box, measured on their ink.
int tasma(const QFontMetrics& fm) {
    return std::max(0, -fm.tightBoundingRect(QStringLiteral("ÖÜİ")).top() - fm.ascent());
}

// A row whose text is centred the way Qt centres it leaves the marks inside.
bool sigiyor(const QFontMetrics& fm, int satir) {
    return (satir - fm.height()) / 2 >= tasma(fm);
}

} // namespace

TEST(TurkishText, HeightsHoldTheMarksOfTheCapitals) {
    for (int px : {9, 11, 12, 13, 16, 20}) {
        QFont f = QApplication::font();
        f.setPixelSize(px);
        const QFontMetrics fm(f);
        const QRect murekkep = fm.tightBoundingRect(QStringLiteral("ÖÜİĞŞÇ"));
        EXPECT_GE(TurkishText::Ascent(fm), -murekkep.top()) << px;
        EXPECT_GE(TurkishText::Descent(fm), murekkep.bottom() + 1) << px;
        EXPECT_EQ(TurkishText::LineHeight(fm), TurkishText::Ascent(fm) + TurkishText::Descent(fm));
        EXPECT_TRUE(sigiyor(fm, TurkishText::CenteredLineHeight(fm))) << px;
    }
}

TEST(TurkishText, TreeRowsShowTheDottedCapitals) {
    // A plain tree with the program's delegate, and the program's tree list.
    QTreeWidget agac;
    agac.setItemDelegate(new TurkishText::Delegate(&agac));
    auto* ust = new QTreeWidgetItem(&agac, {QStringLiteral("YÖNETİM")});
    new QTreeWidgetItem(ust, {QStringLiteral("İŞLEM GÜNLÜĞÜ")});
    agac.expandAll();
    agac.show();
    QApplication::processEvents();
    EXPECT_TRUE(sigiyor(agac.fontMetrics(), agac.visualItemRect(ust).height()))
        << agac.visualItemRect(ust).height() << " px rows";

    TcxTreeList liste;
    liste.CreateColumn(QStringLiteral("Ad"));
    liste.Add()->SetValues(0, Variant(QStringLiteral("ÜRETİM")));
    liste.show();
    QApplication::processEvents();
    auto* gorunum = liste.findChild<QTreeView*>();
    ASSERT_TRUE(gorunum);
    const int satir = gorunum->visualRect(gorunum->model()->index(0, 0)).height();
    EXPECT_TRUE(sigiyor(gorunum->fontMetrics(), satir)) << satir << " px rows";
}
