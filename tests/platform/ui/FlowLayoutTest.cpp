#include "platform/ui/FlowLayout.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A band filled up to its items' own sizes stands as a box row ending in a stretch does where it
// fits, and starts a second row only where the next item's minimum no longer fits.
TEST(FlowLayout, FillToHintsKeepsTheBoxRowLookAndWrapsOnlyBelowTheMinimums) {
    QWidget w;
    auto* flow = new TFlowLayout(&w, 6, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->SetFill(TFlowLayout::FillToHints);
    std::vector<QPushButton*> items;
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(&w);
        b->setMinimumWidth(100);
        b->setFixedHeight(30);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        flow->addWidget(b);
        items.push_back(b);
    }
    const int hint = items[0]->sizeHint().width();
    ASSERT_LT(hint, 200);
    w.resize(1000, 200);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (QPushButton* b : items) {
        EXPECT_EQ(b->y(), 0);
        EXPECT_EQ(b->width(), std::max(100, hint)) << "up to its own size, not past it";
    }
    EXPECT_EQ(items[1]->x(), items[0]->geometry().right() + 1 + 6);

    // Narrower than three hints but room for three minimums: still one row, each at least its minimum.
    w.resize(3 * 100 + 2 * 6 + 4, 200);
    QApplication::processEvents();
    for (QPushButton* b : items) {
        EXPECT_EQ(b->y(), 0);
        EXPECT_GE(b->width(), 100);
    }
    // Room for two: the third on a second row.
    w.resize(2 * 100 + 6 + 50, 200);
    QApplication::processEvents();
    EXPECT_EQ(items[1]->y(), 0);
    EXPECT_EQ(items[2]->y(), 30 + 6);
    EXPECT_EQ(items[2]->x(), 0);
    EXPECT_EQ(flow->heightForWidth(w.width()), 2 * 30 + 6);
    EXPECT_EQ(flow->minimumSize().width(), 100);
}

} // namespace
