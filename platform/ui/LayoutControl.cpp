/*
 * Arranges a form from a tree of items, in which each group owns a box widget whose layout is made
 * anew on a structural change. Setters such as SetCaption and SetVisible store their value and
 * report to the container's Changed, which rebuilds from the root if the structure changed, then
 * applies visibility and enabled state, aligns the captions and activates the layouts. While an
 * update is open the reports are only noted, and EndUpdate turns them into one pass. The container
 * is the QObject parent of the items, while groups hold plain pointers to them, so an item that
 * goes must first leave its group through Release.
 */
#include "platform/ui/LayoutControl.h"

#include "platform/ui/FlowLayout.h"
#include "platform/ui/TurkishText.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {
// setVisible(true) on a widget that has no parent yet would open it as a window.
void showIf(QWidget* w, bool v) {
    // An item may have no control or no cell, so null is accepted here for all callers.
    if (!w) return;
    if (!v)
        w->setVisible(false);
    else if (w->parentWidget())
        w->setVisible(true);
}
} // namespace

// --- item base ---

TdxCustomLayoutItem::TdxCustomLayoutItem(TdxLayoutControl* container)
    : QObject(container), fContainer(container) {}

// Leaves the group first, or its list would keep a dangling pointer. Release takes the item out
// before it triggers the rebuild, so the rebuild no longer reaches the half-destroyed object.
TdxCustomLayoutItem::~TdxCustomLayoutItem() {
    if (fParent) fParent->Release(this);
}

// Counts as a structural change because an empty caption takes no place in the grid: going from
// empty to filled moves the control to another cell.
void TdxCustomLayoutItem::SetCaption(const QString& s) {
    fCaption = s;
    Changed(true);
}

void TdxCustomLayoutItem::SetVisible(bool v) {
    if (fVisible == v) return;
    fVisible = v;
    Changed(false);
}

void TdxCustomLayoutItem::SetEnabled(bool v) {
    if (fEnabled == v) return;
    fEnabled = v;
    Changed(false);
}

// Counts the item's own flag as well as those of the groups above it, unlike ParentsEnabled, which
// starts at the parent.
bool TdxCustomLayoutItem::ActuallyVisible() const {
    for (const TdxCustomLayoutItem* i = this; i; i = i->fParent)
        if (!i->fVisible) return false;
    return true;
}

bool TdxCustomLayoutItem::ParentsEnabled() const {
    for (const TdxCustomLayoutItem* i = fParent; i; i = i->fParent)
        if (!i->fEnabled) return false;
    return true;
}

int TdxCustomLayoutItem::Index() const {
    if (!fParent) return -1;
    const auto& v = fParent->fItems;
    return int(std::find(v.begin(), v.end(), this) - v.begin());
}

// The index counts in the target's list after the item has left its old place. Within one group A,
// B, C, moving A to index 1 gives B, A, C. Release and the last line each report a change, so
// outside an update bracket the form is built twice.
void TdxCustomLayoutItem::MoveTo(TdxLayoutGroup* group, int index) {
    if (!group || group == this) return;
    if (fParent) fParent->Release(this);
    group->Adopt(this, index);
    Changed(true);
}

void TdxCustomLayoutItem::ApplyState() {}

void TdxCustomLayoutItem::Changed(bool structure) {
    if (fContainer) fContainer->Changed(structure);
}

// --- item with a control ---

TdxLayoutItem::TdxLayoutItem(TdxLayoutControl* container)
    : TdxCustomLayoutItem(container), fLabel(new TurkishText::Label(container)) {
    // The label starts as a direct child of the container and stays hidden until Place puts it
    // into a box or cell; ApplyState relies on that parent to tell the two cases apart.
    fLabel->hide();
    fLabel->installEventFilter(this);
}

bool TdxLayoutItem::eventFilter(QObject* o, QEvent* e) {
    // The glyph is a child of the label outside any layout, so it is centred by hand whenever the
    // label's height changes. A glyph taller than the label stays at the top instead of getting a
    // negative offset.
    if (o == fLabel && fGlyph && e->type() == QEvent::Resize)
        fGlyph->move(0, std::max(0, (fLabel->height() - fGlyph->height()) / 2));
    // A click counts when the left button is released inside the label; dragging off it before the
    // release cancels. The event is still passed on afterwards.
    if (o == fLabel && e->type() == QEvent::MouseButtonRelease && OnCaptionClick) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && fLabel->rect().contains(m->position().toPoint()))
            OnCaptionClick(this);
    }
    return TdxCustomLayoutItem::eventFilter(o, e);
}

void TdxLayoutItem::SetCaptionGlyph(const QPixmap& Glyph) {
    // A null pixmap hides the glyph label but keeps it for the next call, and gives the caption
    // its left margin back.
    if (Glyph.isNull()) {
        if (fGlyph) {
            fGlyph->hide();
            fLabel->setContentsMargins(0, 0, 0, 0);
        }
        return;
    }
    if (!fGlyph) {
        fGlyph = new QLabel(fLabel);
        fGlyph->setObjectName(QStringLiteral("CaptionGlyph"));
    }
    fGlyph->setPixmap(Glyph);
    // Measured in layout units, not pixels: a 32 by 32 pixmap with a device pixel ratio of 2 gives
    // 16 by 16, and the caption text then starts 20 units in.
    const QSize boy = Glyph.deviceIndependentSize().toSize();
    fGlyph->resize(boy);
    fLabel->setContentsMargins(boy.width() + 4, 0, 0, 0);
    fGlyph->move(0, std::max(0, (fLabel->height() - boy.height()) / 2));
    fGlyph->show();
}

void TdxLayoutItem::SetControl(QWidget* w) {
    fControl = w;
    // A caption's mnemonic needs the control as its buddy. The caption and the control can be set
    // in either order, so SetCaption makes the same link.
    if (w && fCaption.contains(u'&')) fLabel->setBuddy(w);
    Changed(true);
}

void TdxLayoutItem::SetCaption(const QString& s) {
    fLabel->setText(s);
    // Plain text keeps markup characters in a caption from being read as rich text.
    fLabel->setTextFormat(Qt::PlainText);
    if (fControl && s.contains(u'&')) fLabel->setBuddy(fControl);
    // Comes last, since it may lay the form out at once and the caption widths are measured from
    // the label's text.
    TdxCustomLayoutItem::SetCaption(s);
}

void TdxLayoutItem::Place(QGridLayout* grid, int row, bool horizontal, int& col) {
    delete fCell;
    fCell = nullptr;
    const bool caption = CaptionOptions.Visible && !fCaption.isEmpty();
    Qt::Alignment align;
    if (AlignHorz == ahLeft)
        align = Qt::AlignLeft;
    else if (AlignHorz == ahRight)
        align = Qt::AlignRight;
    // The fixed width applies only to an item that does not fill its cell; with ahClient the
    // control's width is left to the layout.
    if (fControl && AlignHorz != ahClient && ControlWidth > 0) fControl->setFixedWidth(ControlWidth);
    QWidget* control = fControl;
    if (caption && CaptionOptions.Layout == clTop) {
        // Caption above the control: one cell holds both.
        fCell = new QWidget;
        auto* v = new QVBoxLayout(fCell);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(2);
        v->addWidget(fLabel);
        if (fControl) v->addWidget(fControl, 0, align);
        control = fCell;
        // The alignment has already been used for the control inside the cell; the cell itself
        // must fill its place in the grid.
        align = {};
    }
    const Qt::Alignment labelAlign = Qt::AlignLeft | CaptionOptions.AlignVert;
    // In a row the caption and the control take a column each, and col tells the next item where
    // to start: from 0, the label goes to column 0, the control to 1, and the next item begins at
    // 2.
    if (horizontal) {
        if (caption && !fCell) grid->addWidget(fLabel, 0, col++, labelAlign);
        if (control) {
            grid->addWidget(control, 0, col, align);
            if (AlignHorz == ahClient) grid->setColumnStretch(col, 1);
        }
        ++col;
        return;
    }
    if (caption && !fCell) {
        grid->addWidget(fLabel, row, 0, labelAlign);
        if (control) grid->addWidget(control, row, 1, align);
    } else if (control) {
        // Without a caption beside it the control spans the caption column too, so it starts at
        // the group's left edge.
        grid->addWidget(control, row, 0, 1, 2, align);
    }
    if (!caption) fLabel->hide();
}

// As a tab page the item shows its caption on the tab, so only the control goes into the cell. The
// cell is kept, because the group's ApplyState calls this again to look up the tab.
QWidget* TdxLayoutItem::PageWidget() {
    if (!fCell) {
        fCell = new QWidget;
        auto* v = new QVBoxLayout(fCell);
        v->setContentsMargins(4, 4, 4, 4);
        if (fControl) v->addWidget(fControl);
    }
    return fCell;
}

void TdxLayoutItem::ApplyState() {
    const bool caption = CaptionOptions.Visible && !fCaption.isEmpty();
    // A label still parented to the container was never placed, as on a tab page, and would show
    // up loose over the form.
    showIf(fLabel, fVisible && caption && fLabel->parentWidget() != fContainer);
    showIf(fControl, fVisible);
    if (!(fParent && fParent->Tabs())) showIf(fCell, fVisible); // a page is the tab widget's to show
    // Only the item's own flag is set here; a disabled group disables its box, and Qt passes that
    // on to the widgets inside.
    if (fControl) fControl->setEnabled(fEnabled);
    fLabel->setEnabled(fEnabled);
}

// --- empty space and separator ---

TdxLayoutEmptySpaceItem::TdxLayoutEmptySpaceItem(TdxLayoutControl* container, bool separator)
    : TdxCustomLayoutItem(container) {
    if (separator) {
        auto* line = new QFrame(container);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        fWidget = line;
    } else {
        fWidget = new QWidget(container);
        fWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    fWidget->hide();
}

// A separator runs across the direction of its group: a vertical line in a row, a horizontal one
// in a column. The cast is null for a plain empty space.
void TdxLayoutEmptySpaceItem::Place(QGridLayout* grid, int row, bool horizontal, int& col) {
    if (auto* line = qobject_cast<QFrame*>(fWidget))
        line->setFrameShape(horizontal ? QFrame::VLine : QFrame::HLine);
    if (horizontal) {
        grid->addWidget(fWidget, 0, col++);
    } else {
        grid->addWidget(fWidget, row, 0, 1, 2);
    }
}

void TdxLayoutEmptySpaceItem::ApplyState() {
    showIf(fWidget, fVisible);
}

// --- group ---

TdxLayoutGroup::TdxLayoutGroup(TdxLayoutControl* container, bool root)
    : TdxCustomLayoutItem(container), fRoot(root) {
    if (root) fShowBorder = false;
    MakeBox();
}

// The items belong to the container and outlive the group, so they are only orphaned here. A null
// container means the control itself is being destroyed, and the box may already be gone.
TdxLayoutGroup::~TdxLayoutGroup() {
    for (TdxCustomLayoutItem* c : fItems)
        c->fParent = nullptr;
    fItems.clear();
    if (fBox && fContainer) fBox->hide();
}

void TdxLayoutGroup::MakeBox() {
    // A frame is dropped for the root, for a tabbed group and for a page of one, where the tab
    // already shows the caption. The answer depends on the parent, so Build asks again each time.
    const bool framed =
        fShowBorder && !fRoot && fDirection != ldTabbed && !(fParent && fParent->fDirection == ldTabbed);
    const bool isFramed = qobject_cast<QGroupBox*>(fBox) != nullptr;
    if (fBox && framed == isFramed) {
        if (auto* gb = qobject_cast<QGroupBox*>(fBox)) gb->setTitle(fCaption);
        return;
    }
    QWidget* old = fBox;
    if (framed)
        fBox = new QGroupBox(fCaption, fContainer);
    else
        fBox = new QWidget(fContainer);
    fBox->hide();
    if (old) {
        // Move the children's widgets out before the old box goes.
        if (old->layout()) delete old->layout();
        for (QObject* c : old->children())
            if (auto* w = qobject_cast<QWidget*>(c)) w->setParent(fBox);
        old->deleteLater();
        old->hide();
    }
    fTabs = nullptr;
}

void TdxLayoutGroup::SetLayoutDirection(TdxLayoutDirection d) {
    if (fDirection == d) return;
    fDirection = d;
    Changed(true);
}

void TdxLayoutGroup::SetShowBorder(bool v) {
    if (fShowBorder == v) return;
    fShowBorder = v;
    Changed(true);
}

void TdxLayoutGroup::SetCaption(const QString& s) {
    TdxCustomLayoutItem::SetCaption(s);
}

// An index that is negative or past the end appends: with three items, -1 and 5 both mean 3. It
// neither leaves an old group nor reports a change; both are the caller's task.
void TdxLayoutGroup::Adopt(TdxCustomLayoutItem* item, int index) {
    item->fParent = this;
    index = index < 0 || index > Count() ? Count() : index;
    fItems.insert(fItems.begin() + index, item);
}

void TdxLayoutGroup::Release(TdxCustomLayoutItem* item) {
    fItems.erase(std::remove(fItems.begin(), fItems.end(), item), fItems.end());
    item->fParent = nullptr;
    Changed(true);
}

TdxLayoutItem* TdxLayoutGroup::CreateItem(const QString& caption, QWidget* control) {
    auto* item = new TdxLayoutItem(fContainer);
    Adopt(item, -1);
    // The fields are filled directly so that nothing is rebuilt halfway; SetControl then reports
    // the one change and already finds the caption for the mnemonic.
    item->fCaption = caption;
    item->fLabel->setText(caption);
    item->fLabel->setTextFormat(Qt::PlainText);
    item->SetControl(control);
    return item;
}

TdxLayoutGroup* TdxLayoutGroup::CreateGroup(const QString& caption, TdxLayoutDirection d) {
    auto* g = new TdxLayoutGroup(fContainer, false);
    Adopt(g, -1);
    g->fCaption = caption;
    g->fDirection = d;
    g->Changed(true);
    return g;
}

TdxLayoutEmptySpaceItem* TdxLayoutGroup::CreateEmptySpace() {
    auto* e = new TdxLayoutEmptySpaceItem(fContainer, false);
    Adopt(e, -1);
    Changed(true);
    return e;
}

TdxLayoutEmptySpaceItem* TdxLayoutGroup::CreateSeparator() {
    auto* e = new TdxLayoutEmptySpaceItem(fContainer, true);
    Adopt(e, -1);
    Changed(true);
    return e;
}

int TdxLayoutGroup::ItemIndex() const {
    return fTabs ? fTabs->currentIndex() : -1;
}

// Has no effect before a tabbed build has made the tab widget, so a page chosen inside the update
// bracket that creates the tabs is not remembered.
void TdxLayoutGroup::SetItemIndex(int i) {
    if (fTabs) fTabs->setCurrentIndex(i);
}

void TdxLayoutGroup::Build() {
    MakeBox();
    const int spacing = fContainer->ItemOffset;
    // A widget holds only one layout. Deleting the layout leaves its widgets alive in the box,
    // ready to be placed again.
    if (QLayout* old = fBox->layout()) delete old;
    // The pages of an earlier build move into the new one; the emptied tab widget goes, so that no
    // bar of nothing is left in the box to take the focus on Tab.
    struct TEskiSekmeler {
        QPointer<QTabWidget> Sekmeler;
        // Build has several ways out, so the check sits in a destructor: it runs after addTab has
        // taken the pages over, and only then does the count tell whether the old widget is empty.
        ~TEskiSekmeler() {
            if (!Sekmeler || Sekmeler->count() > 0) return;
            Sekmeler->hide();
            Sekmeler->deleteLater();
        }
    } eski{fTabs};
    fTabs = nullptr;
    if (fDirection == ldTabbed) {
        auto* v = new QVBoxLayout(fBox);
        v->setContentsMargins(0, 0, 0, 0);
        fTabs = new QTabWidget(fBox);
        v->addWidget(fTabs);
        for (TdxCustomLayoutItem* c : fItems) {
            // Built before its page is added, since building may replace the group's box.
            if (auto* g = qobject_cast<TdxLayoutGroup*>(c)) g->Build();
            const int tab = fTabs->addTab(c->PageWidget(), c->Caption());
            fTabs->setTabVisible(tab, c->fVisible);
            fTabs->setTabEnabled(tab, c->fEnabled);
        }
        return;
    }
    const bool framed = qobject_cast<QGroupBox*>(fBox) != nullptr;
    const bool page = fParent && fParent->fDirection == ldTabbed;
    // With a spacing of 6, a framed group gets 8 at the sides and bottom but 6 on top, a tab page
    // gets 8 all round, and a plain group gets 0, so its items line up with those outside.
    const int m = framed || page ? spacing + 2 : 0;
    // A row of groups is a band: where the screen is too narrow for all of them side by side, the
    // ones that no longer fit go on to a second row, each group whole, instead of the band asking
    // the window for more width than it has.
    const bool band = fDirection == ldHorizontal && fItems.size() > 1 &&
                      std::all_of(fItems.begin(), fItems.end(),
                                  [](TdxCustomLayoutItem* c) { return qobject_cast<TdxLayoutGroup*>(c); });
    if (band) {
        auto* flow = new TFlowLayout(fBox, spacing * 2, spacing);
        flow->SetFill(TFlowLayout::FillWidth);
        flow->setContentsMargins(m, framed ? spacing : m, m, m);
        for (TdxCustomLayoutItem* c : fItems) {
            auto* g = static_cast<TdxLayoutGroup*>(c);
            g->Build();
            // The flow layout takes the boxes directly; Place, which works on grid cells, is not
            // used for a band. One item that is no group, or a lone group, sends the row to the
            // grid instead.
            flow->addWidget(g->fBox);
        }
        return;
    }
    auto* grid = new QGridLayout(fBox);
    grid->setContentsMargins(m, framed ? spacing : m, m, m);
    grid->setHorizontalSpacing(spacing * 2);
    grid->setVerticalSpacing(spacing);
    const bool horizontal = fDirection == ldHorizontal;
    int row = 0, col = 0;
    for (TdxCustomLayoutItem* c : fItems) {
        if (auto* g = qobject_cast<TdxLayoutGroup*>(c)) g->Build();
        // Both positions are passed each time: a column uses the row and leaves col at 0, a row
        // ignores the row number and advances col.
        c->Place(grid, row++, horizontal, col);
    }
    if (horizontal) {
        bool anyStretch = false;
        for (int i = 0; i < col; ++i)
            anyStretch |= grid->columnStretch(i) > 0;
        // When no item claims the spare width, an empty column after the last one takes it, so the
        // row stays packed to the left.
        if (!anyStretch) grid->setColumnStretch(col, 1);
    } else {
        // The control column gets the spare width, and an empty row below the last item takes the
        // spare height, keeping the items at the top.
        grid->setColumnStretch(1, 1);
        grid->setRowStretch(row, 1);
    }
}

void TdxLayoutGroup::Place(QGridLayout* grid, int row, bool horizontal, int& col) {
    if (horizontal) {
        grid->addWidget(fBox, 0, col);
        grid->setColumnStretch(col, 1);
        ++col;
    } else {
        grid->addWidget(fBox, row, 0, 1, 2);
    }
}

void TdxLayoutGroup::ApplyState() {
    if (fParent && fParent->fTabs) {
        const int tab = fParent->fTabs->indexOf(fBox);
        if (tab >= 0) {
            fParent->fTabs->setTabVisible(tab, fVisible);
            fParent->fTabs->setTabEnabled(tab, fEnabled);
        }
        // The tab widget shows and hides its pages itself.
    } else {
        showIf(fBox, fVisible);
    }
    fBox->setEnabled(fEnabled);
    if (fTabs) showIf(fTabs, true);
    for (TdxCustomLayoutItem* c : fItems) {
        c->ApplyState();
        // A subgroup has updated its own tab in its ApplyState; a plain item knows nothing of
        // tabs, so its group does it here.
        if (fTabs && !qobject_cast<TdxLayoutGroup*>(c)) {
            const int tab = fTabs->indexOf(c->PageWidget());
            if (tab >= 0) {
                fTabs->setTabVisible(tab, c->fVisible);
                fTabs->setTabEnabled(tab, c->fEnabled);
            }
        }
    }
}

// --- control ---

TdxLayoutControl::TdxLayoutControl(QWidget* parent) : QWidget(parent) {
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(ItemOffset + 2, ItemOffset + 2, ItemOffset + 2, ItemOffset + 2);
    fRoot = new TdxLayoutGroup(this, true);
    v->addWidget(fRoot->fBox);
    fRoot->Build();
    fRoot->ApplyState();
}

// Runs before QObject deletes the children. Still linked, each item's destructor would call
// Release and rebuild a form that is being torn down.
TdxLayoutControl::~TdxLayoutControl() {
    // Items go with the control; they no longer tell their groups.
    std::function<void(TdxLayoutGroup*)> detach = [&](TdxLayoutGroup* g) {
        for (TdxCustomLayoutItem* c : g->fItems) {
            c->fParent = nullptr;
            c->fContainer = nullptr;
            if (auto* sub = qobject_cast<TdxLayoutGroup*>(c)) detach(sub);
        }
        g->fItems.clear();
    };
    detach(fRoot);
    // The root is in no group's list, so detach does not reach its own pointer.
    fRoot->fContainer = nullptr;
}

TdxLayoutItem* TdxLayoutControl::FindItem(const QWidget* control) const {
    std::function<TdxLayoutItem*(TdxLayoutGroup*)> find = [&](TdxLayoutGroup* g) -> TdxLayoutItem* {
        for (TdxCustomLayoutItem* c : g->fItems) {
            if (auto* item = qobject_cast<TdxLayoutItem*>(c); item && item->Control() == control) return item;
            if (auto* sub = qobject_cast<TdxLayoutGroup*>(c))
                if (TdxLayoutItem* r = find(sub)) return r;
        }
        return nullptr;
    };
    return find(fRoot);
}

TdxCustomLayoutItem* TdxLayoutControl::FindItemByName(const QString& name) const {
    // findChild takes a null name as a match for any child, so an empty one is answered here. Only
    // direct children are searched, which leaves out the items of a layout control nested in this
    // one.
    return name.isEmpty() ? nullptr : findChild<TdxCustomLayoutItem*>(name, Qt::FindDirectChildrenOnly);
}

// The search starts at the parent, so a layout control nested in another finds its own item in the
// outer one. The nearest layout control decides, even when its answer is null.
TdxLayoutItem* TdxLayoutControl::ItemOf(const QWidget* control) {
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* lc = qobject_cast<TdxLayoutControl*>(w)) return lc->FindItem(control);
    return nullptr;
}

void TdxLayoutControl::EndUpdate() {
    // Brackets nest: with the count at 2, the first call only lowers it to 1 and the second does
    // the work. A call without an open bracket is ignored.
    if (fUpdate == 0 || --fUpdate > 0) return;
    if (fPendingBuild || fPendingLayout) Changed(fPendingBuild);
}

void TdxLayoutControl::Changed(bool structure) {
    // One structural report is enough to make the final pass a full rebuild, however many plain
    // ones come with it.
    if (fUpdate > 0) {
        fPendingBuild |= structure;
        fPendingLayout = true;
        return;
    }
    if (structure || fPendingBuild) {
        if (fRoot->fBox->parentWidget() != this) layout()->addWidget(fRoot->fBox);
        fRoot->Build();
    }
    fPendingBuild = fPendingLayout = false;
    // Visibility has to be settled between the two: Build gives the widgets the parents that
    // showIf asks for, and Relayout must already see which ones are hidden.
    fRoot->ApplyState();
    Relayout();
}

// Collects the captions that share one left edge. Plain subgroups are searched through; framed and
// tabbed ones are left out, because AlignCaptions starts afresh inside them.
void TdxLayoutControl::LeadingCaptions(TdxLayoutGroup* g, QList<QLabel*>& out) {
    std::function<void(TdxCustomLayoutItem*)> add = [&](TdxCustomLayoutItem* c) {
        if (auto* item = qobject_cast<TdxLayoutItem*>(c)) {
            if (item->Visible() && item->CaptionOptions.Visible && item->CaptionOptions.Layout == clLeft &&
                !item->Caption().isEmpty())
                out << item->CaptionLabel();
        } else if (auto* sub = qobject_cast<TdxLayoutGroup*>(c);
                   sub && sub->Visible() && !qobject_cast<QGroupBox*>(sub->Widget()) && !sub->Tabs()) {
            if (sub->LayoutDirection() == ldVertical) {
                for (TdxCustomLayoutItem* x : sub->fItems)
                    add(x);
            } else if (!sub->fItems.empty()) {
                add(sub->fItems.front()); // the first caption of a row lines up with those above it
            }
        }
    };
    for (TdxCustomLayoutItem* c : g->fItems)
        add(c);
}

void TdxLayoutControl::AlignCaptions(TdxLayoutGroup* g) {
    QList<QLabel*> labels;
    LeadingCaptions(g, labels);
    int w = 0;
    for (QLabel* l : labels) {
        // The minimum from the last pass is cleared before measuring, so the column can shrink
        // when the widest caption has become shorter. Widths of 40, 75 and 60 then all become 75.
        l->setMinimumWidth(0);
        w = qMax(w, l->sizeHint().width());
    }
    for (QLabel* l : labels)
        l->setMinimumWidth(w);
    // Looks through plain groups for the nearest framed groups and tab pages, and aligns each as a
    // unit of its own; whatever lies deeper is left to that call.
    std::function<void(TdxLayoutGroup*)> roots = [&](TdxLayoutGroup* parent) {
        for (TdxCustomLayoutItem* c : parent->fItems)
            if (auto* sub = qobject_cast<TdxLayoutGroup*>(c)) {
                if (qobject_cast<QGroupBox*>(sub->Widget()) || parent->Tabs())
                    AlignCaptions(sub);
                else
                    roots(sub);
            }
    };
    roots(g);
}

void TdxLayoutControl::Relayout() {
    // Comes before the layouts are activated, because the label widths enter into their size
    // hints.
    AlignCaptions(fRoot);
    // Lay the form out now, innermost groups first, so the gap of a hidden item closes at once.
    std::vector<QLayout*> layouts;
    std::function<void(TdxLayoutGroup*)> collect = [&](TdxLayoutGroup* g) {
        if (g->fBox->layout()) layouts.push_back(g->fBox->layout());
        for (TdxCustomLayoutItem* c : g->fItems)
            if (auto* sub = qobject_cast<TdxLayoutGroup*>(c)) collect(sub);
    };
    collect(fRoot);
    // The list names each group before its subgroups, so walking it backwards gives an outer
    // layout the fresh sizes of the inner ones.
    for (auto it = layouts.rbegin(); it != layouts.rend(); ++it) {
        (*it)->invalidate();
        (*it)->activate();
    }
    // The control's own layout holds the root's box and therefore comes last.
    layout()->invalidate();
    layout()->activate();
}
