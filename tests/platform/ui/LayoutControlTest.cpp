#include "platform/ui/LayoutControl.h"
#include "platform/ui/TurkishText.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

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

// A row of groups is a band: side by side, sharing the form's width, where there is room for them;
// where there is not, the last ones go on to a second row, each group whole, and the form asks for
// no more width than its widest group.
TEST(LayoutBand, ARowOfGroupsWrapsWhereTheFormIsTooNarrowForIt) {
    TdxLayoutControl lc;
    lc.BeginUpdate();
    auto* band = lc.Items()->CreateGroup(QString(), ldHorizontal);
    std::vector<TdxLayoutGroup*> groups;
    for (const QString& ad : {u"Cari Hesap"_qs, u"Fatura"_qs, u"Döviz"_qs}) {
        TdxLayoutGroup* g = band->CreateGroup(ad);
        auto* kod = new QLineEdit;
        kod->setMinimumWidth(200);
        g->CreateItem(u"Kodu"_qs, kod);
        g->CreateItem(u"Açıklama"_qs, new QLineEdit);
        groups.push_back(g);
    }
    auto* not_ = new QLineEdit;
    lc.Items()->CreateItem(u"Not"_qs, not_);
    lc.EndUpdate();
    lc.resize(1400, 400);
    lc.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lc));
    const auto rect = [&](TdxLayoutGroup* g) {
        return QRect(g->Widget()->mapTo(&lc, QPoint()), g->Widget()->size());
    };
    int enGenis = 0, toplam = 0;
    for (TdxLayoutGroup* g : groups) {
        enGenis = std::max(enGenis, g->Widget()->minimumSizeHint().width());
        toplam += g->Widget()->minimumSizeHint().width();
    }
    EXPECT_LT(lc.minimumSizeHint().width(), enGenis + 40) << "the band asks for its widest group only";

    for (TdxLayoutGroup* g : groups)
        EXPECT_EQ(rect(g).top(), rect(groups[0]).top()) << g->Caption().toStdString();
    EXPECT_GT(rect(groups[2]).right(), lc.width() - 20) << "the groups share the whole row";

    // Room for two of them: the third starts a second row under them, nothing over anything else.
    lc.resize(toplam - enGenis + 60, 400);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
    EXPECT_EQ(rect(groups[1]).top(), rect(groups[0]).top());
    EXPECT_GE(rect(groups[2]).top(), std::max(rect(groups[0]).bottom(), rect(groups[1]).bottom()));
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_GE(rect(groups[i]).width(), groups[i]->Widget()->minimumSizeHint().width());
        EXPECT_LE(rect(groups[i]).right(), lc.width());
        for (size_t j = i + 1; j < groups.size(); ++j)
            EXPECT_FALSE(rect(groups[i]).intersects(rect(groups[j]))) << i << " " << j;
    }
    // What follows the band moves below its second row.
    EXPECT_GT(not_->mapTo(&lc, QPoint()).y(), rect(groups[2]).bottom());
}
