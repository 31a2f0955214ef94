#include "platform/ui/LayoutControl.h"
#include "platform/ui/TurkishText.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct LayoutFixture : ::testing::Test {
    TdxLayoutControl lc;
    QLineEdit* unvan = new QLineEdit;
    QLineEdit* vergiDairesi = new QLineEdit;
    QLineEdit* vergiNo = new QLineEdit;
    QLineEdit* telefon = new QLineEdit;
    TdxLayoutGroup* cari = nullptr;
    TdxLayoutItem* daireItem = nullptr;
    TdxLayoutGroup* tabs = nullptr;
    TdxLayoutGroup* adres = nullptr;
    TdxLayoutGroup* notlar = nullptr;

    void SetUp() override {
        lc.BeginUpdate();
        cari = lc.Items()->CreateGroup(u"Cari Bilgileri"_qs);
        cari->CreateItem(u"Ünvanı"_qs, unvan);
        daireItem = cari->CreateItem(u"Vergi Dairesi"_qs, vergiDairesi);
        cari->CreateItem(u"Vergi No"_qs, vergiNo);
        tabs = lc.Items()->CreateGroup(QString(), ldTabbed);
        adres = tabs->CreateGroup(u"Adres"_qs);
        adres->CreateItem(u"Telefon"_qs, telefon);
        notlar = tabs->CreateGroup(u"Notlar"_qs);
        notlar->CreateItem(u"Not"_qs, new QLineEdit);
        lc.EndUpdate();
        lc.resize(400, 300);
        lc.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lc));
    }
    int yOf(QWidget* w) const { return w->mapTo(&lc, QPoint()).y(); }
};

TEST_F(LayoutFixture, HidingAnItemReflowsTheForm) {
    const int yDaire = yOf(vergiDairesi), yNo = yOf(vergiNo), yTabs = yOf(tabs->Widget());
    ASSERT_LT(yDaire, yNo);
    QLabel* caption = daireItem->CaptionLabel();
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), u"Vergi Dairesi"_qs);
    // Captions share one column: the controls start at the same left edge.
    EXPECT_EQ(unvan->mapTo(&lc, QPoint()).x(), vergiNo->mapTo(&lc, QPoint()).x());

    daireItem->SetVisible(false);
    EXPECT_FALSE(vergiDairesi->isVisible());
    EXPECT_FALSE(caption->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return yOf(vergiNo) == yDaire; }, 2000)); // moved up into the gap
    EXPECT_LT(yOf(tabs->Widget()), yTabs);

    daireItem->SetVisible(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return yOf(vergiNo) == yNo && yOf(tabs->Widget()) == yTabs; }, 2000));
    EXPECT_TRUE(vergiDairesi->isVisible());
    EXPECT_EQ(lc.FindItem(vergiDairesi), daireItem);
    EXPECT_EQ(TdxLayoutControl::ItemOf(vergiDairesi), daireItem); // from the control alone
    daireItem->SetName(u"LVERGIDAIRESI"_qs);
    EXPECT_EQ(lc.FindItemByName(u"LVERGIDAIRESI"_qs), daireItem);
    EXPECT_EQ(lc.FindItemByName(u"YOK"_qs), nullptr);
}

TEST_F(LayoutFixture, GroupsHideDisableAndTabbedPagesFollowTheirGroups) {
    ASSERT_TRUE(qobject_cast<QGroupBox*>(cari->Widget()));
    QTabWidget* t = tabs->Tabs();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->count(), 2);
    EXPECT_EQ(t->tabText(0), u"Adres"_qs);
    EXPECT_FALSE(qobject_cast<QGroupBox*>(adres->Widget())); // a page has no frame of its own

    const int yTabs = yOf(tabs->Widget());
    cari->SetVisible(false);
    EXPECT_FALSE(unvan->isVisible());
    EXPECT_FALSE(daireItem->ActuallyVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return yOf(tabs->Widget()) < yTabs; }, 2000));
    cari->SetVisible(true);

    cari->SetEnabled(false);
    EXPECT_FALSE(unvan->isEnabled());
    cari->SetEnabled(true);
    EXPECT_TRUE(unvan->isEnabled());

    adres->SetVisible(false);
    EXPECT_FALSE(t->isTabVisible(0));
    EXPECT_TRUE(t->isTabVisible(1));
    adres->SetVisible(true);
    tabs->SetItemIndex(1);
    EXPECT_EQ(tabs->ItemIndex(), 1);

    // Moving an item to another group rebuilds the form around it.
    daireItem->MoveTo(adres, 0);
    EXPECT_EQ(daireItem->Parent(), adres);
    EXPECT_TRUE(adres->Widget()->isAncestorOf(vergiDairesi));
    EXPECT_EQ(cari->Count(), 2);
}

// A left click on an item's caption reaches its handler; a right click, a press dragged off the
// caption and a click on the control do not.
TEST_F(LayoutFixture, CaptionClick) {
    QStringList tiklanan;
    daireItem->OnCaptionClick = [&](TdxLayoutItem* i) { tiklanan << i->Caption(); };
    QLabel* caption = daireItem->CaptionLabel();
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_EQ(tiklanan, QStringList{u"Vergi Dairesi"_qs});
    QTest::mouseClick(caption, Qt::RightButton);
    QTest::mousePress(caption, Qt::LeftButton);
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(caption->width() + 20, caption->height() / 2));
    QTest::mouseClick(vergiDairesi, Qt::LeftButton);
    EXPECT_EQ(tiklanan.size(), 1);
    // An item without a handler takes the click as any label does.
    QTest::mouseClick(static_cast<TdxLayoutItem*>(cari->Items(0))->CaptionLabel(), Qt::LeftButton);
    EXPECT_EQ(tiklanan.size(), 1);
}

// A caption beside a control shorter than the line ("Ünvanı" beside an empty label) keeps the dots
// of its capitals.
TEST(LayoutCaption, RoomForTheDotsOfTurkishCapitals) {
    TdxLayoutControl lc;
    auto* bos = new QLabel;
    TdxLayoutItem* unvan = lc.Items()->CreateItem(u"Ünvanı"_qs, bos);
    lc.resize(300, 100);
    lc.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lc));
    EXPECT_GE(unvan->CaptionLabel()->height(),
              TurkishText::CenteredLineHeight(unvan->CaptionLabel()->fontMetrics()));
}

// A picture before a caption stands at its left, in room the caption keeps for it, beside the
// whole text; taken away, the caption is as before.
TEST_F(LayoutFixture, CaptionGlyphStandsBeforeTheText) {
    QLabel* caption = daireItem->CaptionLabel();
    const int width = caption->sizeHint().width();
    EXPECT_FALSE(daireItem->CaptionGlyph());
    QPixmap flag(16, 11);
    flag.fill(Qt::red);
    daireItem->SetCaptionGlyph(flag);
    lc.adjustSize();
    QApplication::processEvents();
    QLabel* glyph = daireItem->CaptionGlyph();
    ASSERT_TRUE(glyph);
    EXPECT_TRUE(glyph->isVisible());
    EXPECT_EQ(glyph->parentWidget(), caption);
    EXPECT_EQ(glyph->geometry().left(), 0);
    EXPECT_EQ(glyph->size(), QSize(16, 11));
    EXPECT_GE(caption->sizeHint().width(), width + 16);
    EXPECT_EQ(caption->text(), u"Vergi Dairesi"_qs);
    // Centred on the caption's line.
    EXPECT_LE(std::abs(glyph->geometry().center().y() - caption->rect().center().y()), 1);

    daireItem->SetCaptionGlyph(QPixmap());
    EXPECT_FALSE(glyph->isVisible());
    EXPECT_EQ(caption->sizeHint().width(), width);
}

} // namespace
