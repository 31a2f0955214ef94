/*
 * Wraps widget-kit work that would otherwise repaint or re-lay itself at each step: begin and end
 * routines bracket grids and layout controls, and must be called in pairs. The find-panel routines
 * share one lookup that climbs from a focused widget to the grid, tree list or vertical grid
 * around it, so opening and closing act on the same panel. The look routines use the layout
 * brackets and two style sheet pointers that are set from outside. Null arguments are accepted
 * throughout; for the find panel, null means the focused control.
 */
#include "ui/framework/MurvaExpressKit.h"

#include "platform/ui/EditBase.h"
#include "platform/ui/FindPanel.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/LayoutControl.h"
#include "platform/ui/TreeList.h"
#include "platform/ui/VerticalGrid.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/Olcek.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>

namespace MurvaExpress {

void LayoutGuncellemeBaslat(TdxLayoutControl* Layout) {
    if (Layout) Layout->BeginUpdate();
}

void LayoutGuncellemeBitir(TdxLayoutControl* Layout, bool /*Paketle*/) {
    // The layout control packs its items whenever its last bracket ends.
    if (Layout) Layout->EndUpdate();
}

void LayoutlariGuncellemeBaslat(QWidget* Bilesen) {
    if (!Bilesen) return;
    for (TdxLayoutControl* l : Bilesen->findChildren<TdxLayoutControl*>())
        l->BeginUpdate();
}

void LayoutlariGuncellemeBitir(QWidget* Bilesen) {
    if (!Bilesen) return;
    const QList<TdxLayoutControl*> l = Bilesen->findChildren<TdxLayoutControl*>();
    // A layout control added after the begin call holds no bracket, so it is skipped here.
    for (auto i = l.rbegin(); i != l.rend(); ++i)
        if ((*i)->IsUpdating()) (*i)->EndUpdate();
}

void GridGuncellemeBaslat(TcxGridTableView* Gorunum) {
    if (!Gorunum) return;
    Gorunum->Site()->hide();
    Gorunum->BeginUpdate();
}

void GridGuncellemeBitir(TcxGridTableView* Gorunum, uint32_t Secenekler) {
    if (!Gorunum) return;
    // The lock ends before the fit and the rows stay hidden until after it, so the user does not
    // see the columns move. Secenekler 1 fits and resets the lower limits, 3 fits and keeps them,
    // and 2 alone fits nothing.
    if (Gorunum->IsUpdateLocked()) Gorunum->EndUpdate();
    if (Secenekler & 1u) GridEnIyiGenislik(Gorunum, (Secenekler & 2u) != 0);
    Gorunum->Site()->show();
}

// With GenislikleriKoru false, automatic width is on afterwards, whatever it was before.
void GridEnIyiGenislik(TcxGridTableView* Gorunum, bool GenislikleriKoru) {
    if (!Gorunum) return;
    Gorunum->BeginUpdate();
    if (!GenislikleriKoru) {
        // the fit may make a column narrower than its old minimum
        Gorunum->SetColumnAutoWidth(false);
        for (int i = 0; i < Gorunum->ColumnCount(); ++i)
            Gorunum->Columns(i)->SetMinWidth(0);
    }
    // Catching here lets the code below still set the limits, turn automatic width back on and
    // close the update bracket.
    try {
        Gorunum->ApplyBestFit();
    } catch (const std::exception&) {
        // a failed fit keeps the widths it had
    }
    if (!GenislikleriKoru) {
        // the fitted widths become the floor under the automatic widths
        for (int i = 0; i < Gorunum->ColumnCount(); ++i)
            Gorunum->Columns(i)->SetMinWidth(Gorunum->Columns(i)->Width());
        Gorunum->SetColumnAutoWidth(true);
    }
    Gorunum->EndUpdate();
}

// Looks one level up only; a deeper inner part is returned unchanged.
QWidget* DisEditor(QWidget* Kontrol) {
    if (!Kontrol || !Kontrol->parentWidget()) return Kontrol;
    QWidget* p = Kontrol->parentWidget();
    if (qobject_cast<TcxCustomEdit*>(p)) return p;
    if (qobject_cast<QTableView*>(Kontrol) && qobject_cast<TcxGridTableView*>(p)) return p;
    return Kontrol;
}

namespace {

// The grid, tree list or vertical grid behind a focused part (a view inside a grid stands for the
// grid); the editor behind an inner part otherwise.
QWidget* AramaKontrolu(QWidget* Kontrol) {
    // The climb ends at the window, so a grid in a parent window is not taken for the one behind a
    // control in a dialog.
    for (QWidget* w = Kontrol; w; w = w->parentWidget()) {
        if (auto* v = qobject_cast<TcxGridTableView*>(w)) {
            for (QWidget* p = v->parentWidget(); p; p = p->parentWidget())
                if (qobject_cast<TcxGrid*>(p)) return p;
            return v;
        }
        if (qobject_cast<TcxGrid*>(w) || qobject_cast<TcxTreeList*>(w) || qobject_cast<TcxVerticalGrid*>(w))
            return w;
        if (w->isWindow()) break;
    }
    return DisEditor(Kontrol);
}

} // namespace

TcxFindPanel* GridAramaPaneli(QWidget* Kontrol) {
    // With no focused widget either, k is null, every cast below fails and the result is nullptr.
    QWidget* k = AramaKontrolu(Kontrol ? Kontrol : QApplication::focusWidget());
    if (auto* g = qobject_cast<TcxGrid*>(k)) return g->ActiveView() ? g->ActiveView()->FindPanel() : nullptr;
    if (auto* v = qobject_cast<TcxGridTableView*>(k)) return v->FindPanel();
    if (auto* t = qobject_cast<TcxTreeList*>(k)) return t->FindPanel();
    if (auto* vg = qobject_cast<TcxVerticalGrid*>(k)) return vg->FindPanel();
    return nullptr;
}

void GridAramaPaneliniAc(QWidget* Kontrol) {
    TcxFindPanel* p = GridAramaPaneli(Kontrol);
    if (!p) return;
    p->ExtendedSyntax = true;
    // A visible panel whose search box already has the focus is left alone, so a repeated call
    // does not disturb typing.
    if (p->isHidden() || !p->Edit()->hasFocus()) p->ShowAndFocus();
}

// Opens the find panel of the view; a null view means the focused control.
void GridSiteGuncelle(TcxGridTableView* Gorunum) {
    GridAramaPaneliniAc(Gorunum ? Gorunum->Site() : nullptr);
}

bool GridAramaPaneliniKapat(QWidget* Kontrol) {
    TcxFindPanel* p = GridAramaPaneli(Kontrol);
    return p && !p->isHidden() && p->Close();
}

void OdakliEditoruKaydet() {
    QWidget* w = QApplication::focusWidget();
    if (!w) return;
    auto* e = qobject_cast<TcxCustomEdit*>(w);
    if (!e) e = qobject_cast<TcxCustomEdit*>(w->parentWidget());
    if (!e) return;
    // The value is posted before the flag is cleared, since the flag marks text that is still
    // unposted.
    e->PostEditValue();
    e->SetModified(false);
}

void PopupMenuKopyala(QMenu* Hedef, QMenu* Kaynak) {
    if (!Hedef || !Kaynak) return;
    const QList<QAction*> ogeler = Kaynak->actions();
    // Each item goes in front of the current first one, so walking backwards keeps the order: A,
    // B, C are inserted as C, B, A and end up above what Hedef already held.
    for (auto i = ogeler.rbegin(); i != ogeler.rend(); ++i) {
        QAction* k = *i;
        QAction* ilk = Hedef->actions().isEmpty() ? nullptr : Hedef->actions().first();
        if (k->isSeparator() || k->text() == u"-") {
            Hedef->insertSeparator(ilk);
        } else if (QMenu* alt = k->menu()) {
            auto* yeni = new QMenu(k->text(), Hedef);
            yeni->setIcon(k->icon());
            PopupMenuKopyala(yeni, alt);
            Hedef->insertMenu(ilk, yeni);
        } else {
            auto* yeni = new QAction(k->icon(), k->text(), Hedef);
            yeni->setEnabled(k->isEnabled());
            // The copy holds no work of its own. Its enabled state is taken once, here, and does
            // not follow the source later.
            QObject::connect(yeni, &QAction::triggered, k, &QAction::trigger);
            Hedef->insertAction(ilk, yeni);
        }
    }
}

TcxGridTableViewStyleSheet* GridStilTable = nullptr;
TcxGridTableViewStyleSheet* GridStilTableBanded = nullptr;

void FormGorunumuUygula(QWidget* Form) {
    if (!Form) return;
    LayoutlariGuncellemeBaslat(Form);
    for (TcxGridTableView* v : Form->findChildren<TcxGridTableView*>()) {
        if (v->Looks().StyleSheet() || !v->Looks().Styles.IsEmpty())
            continue; // a view with looks of its own keeps them
        TcxGridTableViewStyleSheet* sayfa =
            qobject_cast<TcxGridBandedTableView*>(v) ? GridStilTableBanded : GridStilTable;
        // While the matching sheet pointer is still null, the view is left as it is.
        if (sayfa) v->Looks().SetStyleSheet(sayfa);
    }
    LayoutlariGuncellemeBitir(Form);
}

void FrameGorunumuUygula(QWidget* Frame) {
    // A scaled frame has had its look applied when it was built.
    if (auto* f = qobject_cast<TOlcekliFrame*>(Frame); f && f->Olceklendi()) return;
    FormGorunumuUygula(Frame);
}

void DurumCubugunuOlcekle(QStatusBar* DurumCubugu) {
    if (!DurumCubugu) return;
    for (QWidget* p : DurumCubugu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Both widths are read before either is set, because raising the minimum can widen the
        // widget. At 150 per cent, width 100 and minimum 80 give 150 and 120; read afterwards, the
        // width would already be 120 and become 180. A second call scales again.
        const int en = p->width(), enAz = p->minimumWidth();
        p->setMinimumWidth(Olcek::Olcekle(enAz));
        p->resize(Olcek::Olcekle(en), p->height());
    }
}

} // namespace MurvaExpress
