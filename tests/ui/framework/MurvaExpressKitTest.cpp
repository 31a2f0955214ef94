// The framework's routines over the widget kit on real widgets: the find panel opened and closed
// from the focused grid, the editor behind an inner part, posting the focused editor, menus copied,
// update brackets and status bar scaling.
#include "ui/framework/MurvaExpressKit.h"
#include "platform/ui/Editors.h"
#include "platform/ui/FindPanel.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/LayoutControl.h"
#include "platform/ui/Ribbon.h"
#include "ui/framework/Olcek.h"
#include "ui/framework/OlcekliRibbonForm.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace MurvaExpress;

namespace {

// A shown, active window holding a grid view and a text editor.
struct TPencere {
    // Declared before the two pointers because their initialisers take its address. It owns both
    // controls as their parent, so the struct needs no destructor.
    QWidget w;
    TcxGridTableView* v = new TcxGridTableView(&w);
    TcxTextEdit* e = new TcxTextEdit(&w);
    TPencere() {
        auto* l = new QVBoxLayout(&w);
        l->addWidget(v);
        l->addWidget(e);
        v->CreateColumn()->SetCaption(QStringLiteral("Ünvan"));
        // Two records in the single column, and only the first contains "Ticaret". The filtered
        // counts of 1 and 2 in the find panel test rest on this.
        v->SetValue(v->AppendRecord(), 0, QStringLiteral("Çağlar Ticaret Ltd. Şti."));
        v->SetValue(v->AppendRecord(), 0, QStringLiteral("Irmak Gıda"));
        w.show();
        // Keyboard focus needs an active window. The result of the wait is dropped, so a test that
        // depends on focus waits for hasFocus on its own control before going on.
        w.activateWindow();
        (void)QTest::qWaitForWindowActive(&w);
    }
};

} // namespace

TEST(MurvaExpressKit, FindPanelFollowsTheFocusedGrid) {
    TPencere p;
    p.v->Site()->setFocus();
    // The call below takes no argument and goes by the focused widget, so the focus must have
    // arrived first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.v->Site()->hasFocus(); }, 2000));
    ASSERT_EQ(GridAramaPaneli(), p.v->FindPanel()) << "the focused control's grid";
    // The text editor is a sibling of the grid, not a part of it, so starting from it no panel is
    // found.
    EXPECT_EQ(GridAramaPaneli(p.e), nullptr);

    GridAramaPaneliniAc();
    EXPECT_FALSE(p.v->FindPanel()->isHidden());
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.v->FindPanel()->Edit()->hasFocus(); }, 2000));
    QTest::keyClicks(p.v->FindPanel()->Edit(), QStringLiteral("ticaret"));
    // "ticaret" in small letters matches "Ticaret", which leaves one of the two records. The wait
    // allows for a filter applied some time after the keys.
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.v->FilteredRecordCount() == 1; }, 2000));
    EXPECT_EQ(GridAramaPaneli(p.v->FindPanel()->Edit()), p.v->FindPanel()) << "from the panel's own box";

    // Closing reports true because the panel was open, and it drops the filter too: the count goes
    // from 1 back to 2. The second call finds nothing open and reports false.
    EXPECT_TRUE(GridAramaPaneliniKapat(p.v->Site()));
    EXPECT_TRUE(p.v->FindPanel()->isHidden());
    EXPECT_EQ(p.v->FilteredRecordCount(), 2);
    EXPECT_FALSE(GridAramaPaneliniKapat(p.v->Site()));
    GridSiteGuncelle(p.v);
    // The panel was closed just above, so it is the refresh that brings it back.
    EXPECT_FALSE(p.v->FindPanel()->isHidden());
}

TEST(MurvaExpressKit, FocusedEditorPostedThroughItsInnerPart) {
    TPencere p;
    QWidget* ic = p.e->LineEdit();
    ASSERT_NE(ic, nullptr);
    // From the inner line edit, DisEditor gives the editor around it; from the grid's site, the
    // view. An outer editor passed in comes back as itself.
    EXPECT_EQ(DisEditor(ic), p.e);
    EXPECT_EQ(DisEditor(p.v->Site()), p.v);
    EXPECT_EQ(DisEditor(p.e), p.e);
    ic->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ic->hasFocus(); }, 2000));
    QTest::keyClicks(ic, QStringLiteral("Ankara"));
    // Typed text marks the editor as modified before the value is posted. OdakliEditoruKaydet then
    // works on whatever has the focus, which here is the inner line edit, and must post through
    // the editor that owns it.
    EXPECT_TRUE(p.e->EditModified());
    OdakliEditoruKaydet();
    EXPECT_EQ(p.e->EditValue().toString(), QStringLiteral("Ankara"));
    // Posting also clears the modified mark, so the same text is not taken for an open edit again.
    EXPECT_FALSE(p.e->EditModified());
}

TEST(MurvaExpressKit, MenuCopiedToTheTopInOrder) {
    QMenu kaynak, hedef;
    QAction* kes = kaynak.addAction(QStringLiteral("Kes"));
    // A plain action whose text is "-" stands for a separator; the copy must turn it into a real
    // one.
    kaynak.addAction(QStringLiteral("-"));
    QMenu* diger = kaynak.addMenu(QStringLiteral("Diğer"));
    diger->addAction(QStringLiteral("Sil"));
    hedef.addAction(QStringLiteral("Var olan"));
    PopupMenuKopyala(&hedef, &kaynak);
    const QList<QAction*> a = hedef.actions();
    // Three copied entries plus the one already there make 4. The copies go in front and keep
    // their source order, so "Var olan" moves from index 0 to 3.
    ASSERT_EQ(a.size(), 4);
    EXPECT_EQ(a[0]->text(), QStringLiteral("Kes"));
    EXPECT_TRUE(a[1]->isSeparator());
    ASSERT_NE(a[2]->menu(), nullptr);
    // The submenu has to arrive with its contents, not just its caption.
    EXPECT_EQ(a[2]->menu()->actions().value(0)->text(), QStringLiteral("Sil"));
    EXPECT_EQ(a[3]->text(), QStringLiteral("Var olan"));
    // The spy listens to the source action while the trigger goes to the entry in the target menu,
    // so a count of 1 shows the two are tied together.
    QSignalSpy tetik(kes, &QAction::triggered);
    a[0]->trigger();
    EXPECT_EQ(tetik.count(), 1) << "the copy runs the source item";
}

TEST(MurvaExpressKit, BracketsAndScaling) {
    QWidget w;
    auto* l1 = new TdxLayoutControl(&w);
    // A plain widget sits between the two layout controls, so the bracket has to reach nested
    // layouts and not only direct children of the window.
    auto* ic = new QWidget(l1);
    auto* l2 = new TdxLayoutControl(ic);
    LayoutlariGuncellemeBaslat(&w);
    EXPECT_TRUE(l1->IsUpdating());
    EXPECT_TRUE(l2->IsUpdating());
    LayoutlariGuncellemeBitir(&w);
    EXPECT_FALSE(l1->IsUpdating());
    EXPECT_FALSE(l2->IsUpdating());
    FormGorunumuUygula(&w);
    // Applying the form look must leave no layout locked behind it.
    EXPECT_FALSE(l1->IsUpdating());

    // The program's row looks reach the views that have none of their own, banded ones their own.
    TcxGridTableViewStyleSheet duz{QStringLiteral("Düz"), {}}, bantli{QStringLiteral("Bantlı"), {}};
    // Only the odd row style is filled in. Row 1 therefore gets this colour below, while row 0
    // stays empty.
    duz.Styles.ContentOdd.Color = QColor(0xF2, 0xF6, 0xFC);
    auto* yalin = new TcxGridTableView(&w);
    auto* kendi = new TcxGridTableView(&w);
    // One style of its own is enough for the view to count as having its own looks, even though
    // the sheet sets a different style.
    kendi->Looks().Styles.Selection.Color = Qt::darkGreen;
    auto* bant = new TcxGridBandedTableView(&w);
    GridStilTable = &duz;
    GridStilTableBanded = &bantli;
    FormGorunumuUygula(&w);
    // The two globals hold addresses of local sheets, so they are cleared before this test ends
    // and cannot reach a later one.
    GridStilTable = GridStilTableBanded = nullptr;
    EXPECT_EQ(yalin->Looks().StyleSheet(), &duz);
    EXPECT_EQ(kendi->Looks().StyleSheet(), nullptr);
    EXPECT_EQ(bant->Looks().StyleSheet(), &bantli);
    EXPECT_EQ(yalin->Looks().RowStyle(1, false).Color, QColor(0xF2, 0xF6, 0xFC));
    EXPECT_TRUE(yalin->Looks().RowStyle(0, false).IsEmpty());
    EXPECT_EQ(kendi->Looks().RowStyle(0, false).Color, QColor()) << "own looks win, the sheet is not used";

    TcxGridTableView v;
    TcxGridColumn* c = v.CreateColumn();
    v.SetValue(v.AppendRecord(), 0, QStringLiteral("Çağlar Ticaret Ltd. Şti. İstanbul Şubesi"));
    v.show();
    // Width before the fit, kept for the comparison after the update bracket closes.
    const int once = c->Width();
    // Between the start and end calls the site is hidden and the view is locked. The end call
    // undoes both and then fits the column.
    GridGuncellemeBaslat(&v);
    EXPECT_TRUE(v.Site()->isHidden());
    EXPECT_TRUE(v.IsUpdateLocked());
    GridGuncellemeBitir(&v, 1);
    EXPECT_FALSE(v.Site()->isHidden());
    EXPECT_FALSE(v.IsUpdateLocked());
    EXPECT_GT(c->Width(), once) << "fitted to the long text";

    // A fit that does not keep the widths: the fitted widths become minimums under automatic
    // widths, so the columns fill the view and none gets narrower than its text.
    TcxGridColumn* kisa = v.CreateColumn();
    // The second column holds a single digit, so its fitted width is far smaller than the first
    // one's and the two minimums can be told apart.
    v.SetValue(0, 1, QStringLiteral("5"));
    v.resize(1200, 300);
    GridEnIyiGenislik(&v, false);
    EXPECT_TRUE(v.ColumnAutoWidth());
    EXPECT_EQ(c->MinWidth(), c->Width());
    const int vp = v.Site()->viewport()->width();
    QHeaderView* h = v.Site()->horizontalHeader();
    EXPECT_EQ(h->sectionSize(0) + h->sectionSize(1), vp) << "the columns share the whole width";
    // 1200 pixels left room to spare, which the columns had to fill. At 200 the minimums have to
    // hold instead of the columns shrinking with the view.
    v.resize(200, 300);
    QApplication::processEvents();
    EXPECT_GE(h->sectionSize(0), c->MinWidth()) << "never below the fitted width";
    EXPECT_GE(h->sectionSize(1), kisa->MinWidth());
    // A width below the minimum is raised to it, so asking for 1 gives MinWidth.
    c->SetWidth(1);
    EXPECT_EQ(c->Width(), c->MinWidth());

    // The scale factor is shared by the whole process, so the old value is kept here and put back
    // after the check.
    const double eski = Olcek::OlcekCarpani();
    Olcek::OlcekCarpaniAyarla(1.25);
    QStatusBar s;
    auto* panel = new QLabel(QStringLiteral("Hazır"));
    panel->setMinimumWidth(100);
    s.addWidget(panel);
    DurumCubugunuOlcekle(&s);
    // 100 times 1.25 gives 125.
    EXPECT_EQ(panel->minimumWidth(), 125);
    Olcek::OlcekCarpaniAyarla(eski);

    TOlcekliRibbonForm f;
    ASSERT_NE(f.Ribbon(), nullptr);
    // The client area and the status bar are direct children of the form, with no wrapper in
    // between.
    EXPECT_EQ(f.IstemciAlani()->parentWidget(), &f);
    EXPECT_EQ(f.DurumCubugu()->parentWidget(), &f);
}
