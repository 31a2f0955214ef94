/*
 * Drives the tree list and the vertical grid through key presses and a header click on shown,
 * active windows, then checks row order, cell texts and stored layouts. The tree tests get five
 * nodes built anew by their fixture and read the result through rows(), which follows the view, so
 * closed or hidden nodes are missing from it. The vertical grid test is one long sequence whose
 * edits, searches and layout steps build on the state left before them. Both store a layout,
 * disturb it, restore it and compare the texts.
 */
#include "platform/ui/TreeList.h"
#include "platform/ui/FindPanel.h"
#include "platform/ui/VerticalGrid.h"
#include "tests/platform/ui/GridTestSupport.h"
#include "tests/support/Odak.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Users under their groups, as the administration screens show them.
struct Users : ::testing::Test {
    TcxTreeList tree;
    TcxTreeListColumn *ad, *bakiye;
    TcxTreeListNode *yonetim, *muhasebe, *zeynep, *ilker, *irmak;

    void SetUp() override {
        tree.setObjectName(QStringLiteral("tlKullanicilar"));
        ad = tree.CreateColumn(QStringLiteral("tlAD"));
        ad->SetCaption(QStringLiteral("Kullanıcı"));
        bakiye = tree.CreateColumn(QStringLiteral("tlLIMIT"));
        bakiye->SetValueType(QStringLiteral("Currency"));
        tree.BeginUpdate();
        yonetim = tree.Add();
        yonetim->SetValues(0, Variant(QStringLiteral("Yönetim")));
        muhasebe = tree.Add();
        muhasebe->SetValues(0, Variant(QStringLiteral("Muhasebe")));
        // Zeynep goes in before İlker and Yönetim before Muhasebe, so insertion order differs from
        // sorted order and a sort that does nothing is noticed.
        zeynep = tree.Add(muhasebe);
        zeynep->SetValues(0, Variant(QStringLiteral("Zeynep")));
        // Raw currency counts ten-thousandths: 15000000 is 1500, shown as "1.500,00".
        zeynep->SetValues(1, Variant(Currency::fromRaw(15000000)));
        ilker = tree.Add(muhasebe);
        ilker->SetValues(0, Variant(QStringLiteral("İlker")));
        irmak = tree.Add(yonetim);
        irmak->SetValues(0, Variant(QStringLiteral("Irmak")));
        tree.EndUpdate();
        tree.resize(400, 300);
        tree.show();
        tree.activateWindow();
        // Keyboard focus needs an active window; a failed ASSERT here keeps the test body from
        // running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tree));
    }
    QStringList rows() const {
        QStringList r;
        QTreeView* v = tree.Site();
        // indexBelow() must start from a row that is laid out, so hidden top rows are stepped over
        // first. Past the last row the index turns invalid, both loops end and the list may be
        // empty.
        QModelIndex i = v->model()->index(0, 0);
        while (i.isValid() && v->isRowHidden(i.row(), i.parent()))
            i = i.siblingAtRow(i.row() + 1);
        for (; i.isValid(); i = v->indexBelow(i))
            r << i.data().toString();
        return r;
    }
};

} // namespace

TEST_F(Users, SortsSiblingsInTurkishOrderAndFormatsValues) {
    tree.FullExpand();
    EXPECT_EQ(rows(), (QStringList{"Yönetim", "Irmak", "Muhasebe", "Zeynep", "İlker"}));
    QHeaderView* h = tree.Site()->header();
    // The header's viewport receives the mouse events, not the header. Sorting stays within a
    // parent: İlker moves before Zeynep, but both remain under Muhasebe.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(0) + 10, h->height() / 2));
    EXPECT_EQ(ad->SortOrder(), soAscending);
    EXPECT_EQ(rows(), (QStringList{"Muhasebe", "İlker", "Zeynep", "Yönetim", "Irmak"}));
    EXPECT_EQ(zeynep->Texts(1), QStringLiteral("1.500,00"));
    EXPECT_EQ(zeynep->Parent(), muhasebe);
    EXPECT_EQ(muhasebe->Parent(), nullptr);
    EXPECT_EQ(zeynep->Level(), 1);
    EXPECT_EQ(tree.AbsoluteCount(), 5);
}

TEST_F(Users, FindPanelShowsMatchesWithTheirParents) {
    tree.Site()->setFocus();
    QTest::keyClick(tree.Site(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(tree.FindPanel()->isVisible());
    // The tree is still closed here, so the search itself must open Muhasebe, which stays as the
    // parent of a match though its own name does not match.
    TypeText(tree.FindPanel()->Edit(), QStringLiteral("İLKER"));
    EXPECT_EQ(rows(), (QStringList{"Muhasebe", "İlker"}));
    EXPECT_FALSE(irmak->HasMatch());
    tree.SetFindText(QStringLiteral("ırmak"));
    EXPECT_EQ(rows(), (QStringList{"Yönetim", "Irmak"}));
    // Escape also drops the search. The first search opened Muhasebe and the second Yönetim, so
    // five rows show without FullExpand().
    QTest::keyClick(tree.FindPanel()->Edit(), Qt::Key_Escape);
    EXPECT_FALSE(tree.FindPanel()->isVisible());
    EXPECT_EQ(rows().size(), 5); // the opened parents stay open
}

TEST_F(Users, LayoutRoundTripAndUnreadableText) {
    bakiye->SetVisibleIndex(0);
    ad->SetWidth(77);
    ad->SetSortOrder(soDescending);
    const QString stored = tree.StoreToText();
    ad->SetSortOrder(soNone);
    ad->SetVisible(false);
    bakiye->SetVisibleIndex(1);
    QString error;
    ASSERT_TRUE(tree.RestoreFromText(stored, &error)) << error.toStdString();
    EXPECT_EQ(tree.StoreToText(), stored);
    // Index() is the header's logical section, which stays the same when a column moves. A hidden
    // section has size 0, so 77 also proves that the column is shown again.
    EXPECT_EQ(tree.Site()->header()->sectionSize(ad->Index()), 77);
    EXPECT_EQ(tree.Site()->header()->visualIndex(bakiye->Index()), 0);
    // A text naming an unknown column is refused whole: the error names it and the layout stays as
    // it was.
    EXPECT_FALSE(tree.RestoreFromText(
        QString(stored).replace(QStringLiteral("tlAD"), QStringLiteral("tlYOK")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("tlYOK")));
    EXPECT_EQ(tree.StoreToText(), stored);
}

TEST(VerticalGrid, RowsWithTheirOwnKindsEditedAndFound) {
    TcxVerticalGrid g;
    g.setObjectName(QStringLiteral("vgAyarlar"));
    auto* genel = g.AddCategory(QStringLiteral("catGenel"), QStringLiteral("Genel"));
    auto* firma = g.AddEditorRow(QStringLiteral("rowFirma"), QStringLiteral("Firma Adı"),
                                 QStringLiteral("String"), genel);
    auto* limit = g.AddEditorRow(QStringLiteral("rowLimit"), QStringLiteral("Risk Limiti"),
                                 QStringLiteral("Currency"), genel);
    auto* tarih = g.AddEditorRow(QStringLiteral("rowTarih"), QStringLiteral("Başlangıç"),
                                 QStringLiteral("DateTime"), genel);
    auto* fis = g.AddCategory(QStringLiteral("catFis"), QStringLiteral("Fiş Ayarları"));
    auto* onay = g.AddEditorRow(QStringLiteral("rowOnay"), QStringLiteral("Onay İste"),
                                QStringLiteral("Boolean"), fis);
    firma->SetValue(Variant(QStringLiteral("Çağlar Ticaret")));
    limit->SetValue(Variant(Currency::fromRaw(12345678900)));
    tarih->SetValue(Variant(TDateTime::fromQDate(QDate(2024, 1, 31))));
    // Here mm is the month; in Qt's own formats it means minutes.
    tarih->SetDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    onay->SetValue(Variant(true));
    g.resize(400, 300);
    g.show();
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    EXPECT_EQ(limit->DisplayText(), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(tarih->DisplayText(), QStringLiteral("31.01.2024"));

    // Editing the value cell reads the Turkish number form back exactly.
    int edited = 0;
    g.OnEdited = [&](TcxVerticalGrid*, TcxVerticalGridRow* r) {
        EXPECT_EQ(r, limit);
        ++edited;
    };
    g.SetFocusedRow(limit);
    ASSERT_EQ(g.FocusedRow(), limit);
    QTreeView* v = g.Site();
    v->setFocus();
    v->setCurrentIndex(v->currentIndex().siblingAtColumn(1));
    TypeText(v, QStringLiteral("2.500,75"));
    // Typing has opened an editor over the cell by now; Return must reach that editor, not the
    // view, to commit the text.
    QTest::keyClick(TestSupport::odaktaki(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return edited == 1; }, 5000)); // the editor commits from the event loop
    // The dot groups thousands and the comma starts the decimals: 2500.75 * 10000 = 25007500.
    EXPECT_EQ(limit->Value().toCurrency(), Currency::fromRaw(25007500));
    // Captions cannot be edited; categories span the row.
    EXPECT_FALSE(v->model()->flags(v->currentIndex().siblingAtColumn(0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(v->isFirstColumnSpanned(0, QModelIndex()));

    // Matches the caption "Onay İste" in the second category; the first has no match below it and
    // is hidden whole.
    g.SetFindText(QStringLiteral("ONAY"));
    EXPECT_TRUE(v->isRowHidden(0, QModelIndex()));
    EXPECT_FALSE(v->isRowHidden(1, QModelIndex()));
    g.SetFindText(QStringLiteral("çağlar")); // values are searched too
    EXPECT_FALSE(v->isRowHidden(0, QModelIndex()));
    EXPECT_TRUE(v->isRowHidden(1, QModelIndex()));
    g.SetFindText(QString());

    // Layout: caption width, hidden rows, closed categories.
    g.SetHeaderWidth(150);
    tarih->SetVisible(false);
    fis->SetExpanded(false);
    const QString stored = g.StoreToText();
    tarih->SetVisible(true);
    fis->SetExpanded(true);
    g.SetHeaderWidth(90);
    QString error;
    ASSERT_TRUE(g.RestoreFromText(stored, &error)) << error.toStdString();
    EXPECT_EQ(g.StoreToText(), stored);
    EXPECT_FALSE(fis->Expanded());
    // Row 2 under the first category is rowTarih, hidden again by the restore.
    EXPECT_TRUE(v->isRowHidden(2, v->model()->index(0, 0)));
    EXPECT_FALSE(g.RestoreFromText(
        QStringLiteral("{\"format\":\"kavlor-vertical-grid-layout\",\"version\":2}"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("sürüm 2")));
    EXPECT_EQ(g.HeaderWidth(), 150);
}
