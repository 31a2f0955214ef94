/*
 * Shows a tree of value nodes in a QTreeView, with typed columns, sorting, a find filter and a
 * column layout that can be saved as text. The nodes own their values, children and expansion
 * flag; the model hands node pointers to the view, and the view's signals write user actions back
 * into nodes and columns. A change to the structure goes through Changed(), which either marks the
 * tree dirty inside a BeginUpdate/EndUpdate bracket or calls rebuild() to sort, reset the model
 * and restore expansion, columns, filter and focus. While code drives the view, fSyncing is set so
 * that the resulting signals are not taken for user actions.
 */
#include "platform/ui/TreeList.h"
#include "platform/types/Exception.h"
#include "platform/ui/GridLayoutText.h"
#include "platform/ui/TurkishCollation.h"
#include "platform/ui/TurkishText.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

// ---- the model over the nodes ------------------------------------------------------------------

class TcxTreeListModel : public QAbstractItemModel {
public:
    explicit TcxTreeListModel(TcxTreeList* t) : QAbstractItemModel(t), fTree(t) {}

    // An index carries its node in the internal pointer, and an invalid index stands for the
    // hidden root, so top-level rows need no special case in the callers.
    TcxTreeListNode* Node(const QModelIndex& i) const {
        return i.isValid() ? static_cast<TcxTreeListNode*>(i.internalPointer()) : fTree->fRoot.get();
    }
    // The root has no row of its own and maps to an invalid index. The row comes from a search
    // among the siblings, so a call costs more the more siblings a node has.
    QModelIndex IndexOf(const TcxTreeListNode* n, int column = 0) const {
        if (!n || n == fTree->fRoot.get()) return {};
        return createIndex(n->Index(), column, const_cast<TcxTreeListNode*>(n));
    }
    QModelIndex index(int row, int column, const QModelIndex& parent) const override {
        const TcxTreeListNode* p = Node(parent);
        if (row < 0 || row >= p->Count() || column < 0 || column >= fTree->ColumnCount()) return {};
        return createIndex(row, column, p->Items(row));
    }
    QModelIndex parent(const QModelIndex& i) const override {
        if (!i.isValid()) return {};
        return IndexOf(Node(i)->Parent());
    }
    // Children hang below column 0 alone, as Qt's tree models expect; otherwise each cell of a row
    // would seem to have its own subtree.
    int rowCount(const QModelIndex& parent) const override {
        if (parent.isValid() && parent.column() != 0) return 0;
        return Node(parent)->Count();
    }
    int columnCount(const QModelIndex&) const override { return fTree->ColumnCount(); }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid()) return {};
        const TcxTreeListNode* n = Node(i);
        const int c = i.column();
        const TGridValueKind kind = fTree->CellKind(n, c);
        switch (role) {
        case Qt::DisplayRole:
            // A Boolean cell is drawn as a check box through CheckStateRole, so it gives no text
            // here.
            if (kind == TGridValueKind::Boolean) return {};
            return n->Texts(c);
        case Qt::EditRole:
            return GridEditText(n->Values(c), kind);
        case Qt::CheckStateRole:
            // A null or empty value gets no check box at all, which keeps "no value" distinct from
            // false. A value that cannot be converted shows as unchecked, because an exception
            // must not escape into Qt's painting code.
            if (kind != TGridValueKind::Boolean || fTree->CellSpansRow(n) || n->Values(c).isNullOrEmpty())
                return {};
            try {
                return n->Values(c).isNullOrEmpty() || !n->Values(c).toBool() ? Qt::Unchecked : Qt::Checked;
            } catch (const Exception&) {
                return Qt::Unchecked;
            }
        case Qt::TextAlignmentRole:
            if (c < fTree->ColumnCount() && !fTree->CellSpansRow(n) && GridNumericKind(kind))
                return int(Qt::AlignRight | Qt::AlignVCenter);
            return c < fTree->ColumnCount() ? int(fTree->Columns(c)->Alignment() | Qt::AlignVCenter)
                                            : QVariant();
        case Qt::FontRole:
            if (fTree->CellSpansRow(n)) {
                QFont f = fTree->font();
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::BackgroundRole:
            if (fTree->CellSpansRow(n)) return fTree->palette().brush(QPalette::AlternateBase);
            return {};
        default:
            return {};
        }
    }
    // Returns false without touching the node when the text does not parse for the cell's kind.
    // SetValues() may rebuild the whole tree, for example when the edited column is sorted; the
    // node pointer survives that because sorting moves the owning pointers and not the nodes, so
    // OnEdited still gets the right node.
    bool setData(const QModelIndex& i, const QVariant& value, int role) override {
        if (!i.isValid()) return false;
        TcxTreeListNode* n = Node(i);
        Variant v;
        if (role == Qt::CheckStateRole)
            v = Variant(value.toInt() == Qt::Checked);
        else if (role != Qt::EditRole || !GridParseText(value.toString(), fTree->CellKind(n, i.column()), v))
            return false;
        n->SetValues(i.column(), v);
        if (fTree->OnEdited) fTree->OnEdited(fTree, n, i.column());
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        if (!i.isValid()) return Qt::NoItemFlags;
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        const TcxTreeListNode* n = Node(i);
        if (fTree->CellEditable(n, i.column())) {
            // A Boolean cell is toggled in place, which arrives in setData() as CheckStateRole, so
            // it must not also open a text editor.
            if (fTree->CellKind(n, i.column()) == TGridValueKind::Boolean)
                f |= Qt::ItemIsUserCheckable;
            else
                f |= Qt::ItemIsEditable;
        }
        return f;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section < fTree->ColumnCount())
            return fTree->Columns(section)->Caption();
        return {};
    }
    // Makes the view drop its indexes, expansion and current row; rebuild() puts these back from
    // the nodes.
    void Reset() {
        beginResetModel();
        endResetModel();
    }
    void Changed(const QModelIndex& a, const QModelIndex& b) { emit dataChanged(a, b); }

private:
    TcxTreeList* fTree;
};

// Compact rows with a light line under each, as the program's lists have.
class TcxTreeListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Takes the tallest of the style's own height, the font height plus 6 and the centred line
    // height plus 2. With 17, 14 + 6 = 20 and 16 + 2 = 18 the row is 20 pixels high.
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QSize s = QStyledItemDelegate::sizeHint(o, i);
        s.setHeight(std::max(
            {s.height(), o.fontMetrics.height() + 6, TurkishText::CenteredLineHeight(o.fontMetrics) + 2}));
        return s;
    }
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        // The cell is painted first, since its background would otherwise cover the line. The
        // painter is shared with the cells that follow, hence the save and restore around the pen
        // change.
        QStyledItemDelegate::paint(p, o, i);
        p->save();
        p->setPen(o.palette.color(QPalette::Midlight));
        p->drawLine(o.rect.bottomLeft(), o.rect.bottomRight());
        p->restore();
    }
};

// ---- nodes ---------------------------------------------------------------------------------------

TcxTreeListNode* TcxTreeListNode::Parent() const {
    // The root is an internal holder, so a top-level node reports null as its parent although its
    // fParent points to the root.
    return fParent == fTree->fRoot.get() ? nullptr : fParent;
}

// Position among the siblings, which is also the model row. It changes with sorting and is
// therefore searched for on each call; the root itself gives -1.
int TcxTreeListNode::Index() const {
    const TcxTreeListNode* p = fParent ? fParent : fTree->fRoot.get();
    if (p == this) return -1;
    for (size_t i = 0; i < p->fChildren.size(); ++i)
        if (p->fChildren[i].get() == this) return int(i);
    return -1;
}

// Counts the ancestors below the root: a top-level node is at level 0, its child at 1 and its
// grandchild at 2.
int TcxTreeListNode::Level() const {
    int l = 0;
    for (const TcxTreeListNode* p = fParent; p && p != fTree->fRoot.get(); p = p->fParent)
        ++l;
    return l;
}

// The new node belongs to this node's fChildren, and the caller gets a plain pointer that is valid
// until the node is deleted. Outside an update bracket each call rebuilds the whole tree, so put
// bulk loading between BeginUpdate() and EndUpdate().
TcxTreeListNode* TcxTreeListNode::AddChild() {
    TcxTreeListNode* parent = this == fTree->fRoot.get() ? nullptr : this;
    auto* n = new TcxTreeListNode(fTree, parent ? parent : fTree->fRoot.get());
    // The running number records the order of creation, which sortNodes() returns to when no
    // column is sorted.
    n->fSeq = ++fTree->fSeq;
    fChildren.emplace_back(n);
    fTree->Changed();
    return n;
}

// Destroys this node with its whole subtree, so pointers to it or to its descendants must not be
// used afterwards.
void TcxTreeListNode::Delete() {
    // Kept in a local because the members are gone once the erase has freed this object.
    TcxTreeList* tree = fTree;
    TcxTreeListNode* p = fParent ? fParent : tree->fRoot.get();
    // Walks up from the focused node, so that the focus is also dropped when it lies somewhere
    // inside the subtree being deleted.
    for (TcxTreeListNode* f = tree->fFocused; f; f = f->fParent)
        if (f == this) tree->fFocused = nullptr;
    const int i = Index();
    if (i < 0) return;
    p->fChildren.erase(p->fChildren.begin() + i); // frees this
    tree->Changed();
}

// Rows may hold fewer values than there are columns; a column outside the stored range reads as
// null.
Variant TcxTreeListNode::Values(int column) const {
    return column >= 0 && column < int(fValues.size()) ? fValues[size_t(column)] : Variant::null();
}

void TcxTreeListNode::SetValues(int column, const Variant& value) {
    if (column < 0) return;
    // The row grows on demand: setting column 5 of an empty node leaves six entries, the first
    // five with default values.
    if (column >= int(fValues.size())) fValues.resize(size_t(column) + 1);
    fValues[size_t(column)] = value;
    fTree->nodeValueChanged(this, column);
}

QString TcxTreeListNode::Texts(int column) const {
    return GridFormatValue(Values(column), fTree->CellKind(this, column), fTree->CellFormat(this, column));
}

bool TcxTreeListNode::Expanded() const {
    return fExpanded;
}

void TcxTreeListNode::SetExpanded(bool v) {
    fExpanded = v;
    // Inside a bracket the view does not know the node yet; the rebuild opens it.
    if (fTree->fUpdateCount == 0 && !fTree->fDirty)
        fTree->fTree->setExpanded(fTree->fModel->IndexOf(this), v);
}

// ---- columns -------------------------------------------------------------------------------------

int TcxTreeListColumn::Index() const {
    // This is the column's number in the model, the header's logical index. Moving a column on
    // screen does not change it; the place on screen follows from fOrder.
    for (int i = 0; i < fTree->ColumnCount(); ++i)
        if (fTree->Columns(i) == this) return i;
    return -1;
}

void TcxTreeListColumn::SetCaption(const QString& v) {
    fCaption = v;
    fTree->applyColumns();
}

void TcxTreeListColumn::SetWidth(int v) {
    fWidth = std::max(0, v);
    fTree->applyColumns();
}

void TcxTreeListColumn::SetVisible(bool v) {
    fVisible = v;
    fTree->applyColumns();
}

// Place among the visible columns, or -1 for a hidden one. With the order A, B (hidden), C, column
// C has visible index 1.
int TcxTreeListColumn::VisibleIndex() const {
    if (!fVisible) return -1;
    int n = 0;
    for (TcxTreeListColumn* c : fTree->fOrder) {
        if (c == this) return n;
        n += c->fVisible ? 1 : 0;
    }
    return -1;
}

// Counts visible columns alone, while hidden ones keep their place in fOrder. With A, B (hidden),
// C, D, moving D to 1 takes D out, counts A as 0, skips B, finds C as 1 and inserts before it: A,
// B, D, C. An index that matches no visible column puts the column at the end.
void TcxTreeListColumn::SetVisibleIndex(int v) {
    auto& o = fTree->fOrder;
    o.erase(std::find(o.begin(), o.end(), this));
    size_t at = o.size();
    int n = 0;
    for (size_t i = 0; i < o.size(); ++i) {
        if (!o[i]->fVisible) continue;
        if (n++ == v) {
            at = i;
            break;
        }
    }
    o.insert(o.begin() + long(at), this);
    fTree->applyColumns();
}

void TcxTreeListColumn::SetValueType(const QString& v) {
    fValueType = v;
    fTree->Changed();
}

void TcxTreeListColumn::SetDisplayFormat(const QString& v) {
    fDisplayFormat = v;
    fTree->fTree->viewport()->update();
}

// Until SetAlignment() is called, the alignment follows the value type: right for numeric types
// and left for the rest.
Qt::Alignment TcxTreeListColumn::Alignment() const {
    if (fAlignmentSet) return fAlignment;
    return GridNumericKind(GridValueKind(fValueType)) ? Qt::AlignRight : Qt::AlignLeft;
}

void TcxTreeListColumn::SetAlignment(Qt::Alignment v) {
    fAlignment = v;
    fAlignmentSet = true;
    fTree->fTree->viewport()->update();
}

// Clears the order of every column first, so a sort set here is by a single column. Passing soNone
// leaves none sorted and brings back the order of creation.
void TcxTreeListColumn::SetSortOrder(TcxDataSortOrder v) {
    for (auto& c : fTree->fColumns)
        c->fSortOrder = soNone;
    fSortOrder = v;
    fTree->Changed();
}

// Measures the caption and the cell texts of nodes at all levels, including nodes that are
// collapsed or filtered out, so the cost grows with the whole tree.
void TcxTreeListColumn::ApplyBestFit() {
    const QFontMetrics fm(fTree->fTree->font());
    int w = fm.horizontalAdvance(fCaption) + 24;
    const int col = Index();
    std::function<void(const TcxTreeListNode*)> walk = [&](const TcxTreeListNode* n) {
        for (const auto& c : n->fChildren) {
            // The first column in fOrder also makes room for the tree's indentation. At level 2
            // with an indentation of 20 pixels that is (2 + 1) * 20 = 60.
            const int indent =
                col == fTree->fOrder.front()->Index() ? (c->Level() + 1) * fTree->fTree->indentation() : 0;
            w = std::max(w, fm.horizontalAdvance(c->Texts(col)) + 12 + indent);
            walk(c.get());
        }
    };
    walk(fTree->fRoot.get());
    SetWidth(w);
}

// ---- the tree list -------------------------------------------------------------------------------

TcxTreeList::TcxTreeList(QWidget* parent) : QWidget(parent) {
    // The root must exist before the model is attached, because the view asks for the row count at
    // once and an invalid index resolves to the root.
    fRoot.reset(new TcxTreeListNode(this, nullptr));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    fFindPanel = new TcxFindPanel(this);
    fTree = new QTreeView(this);
    fModel = new TcxTreeListModel(this);
    fTree->setModel(fModel);
    fTree->setItemDelegate(new TcxTreeListDelegate(fTree));
    // Lets the view take one row height for all rows instead of measuring each, which relies on
    // the delegate giving rows equal heights.
    fTree->setUniformRowHeights(true);
    fTree->setAllColumnsShowFocus(true);
    fTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    fTree->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    fTree->header()->setSectionsMovable(true);
    fTree->header()->setStretchLastSection(false);
    fTree->header()->setSectionsClickable(true);
    fTree->installEventFilter(this);
    lay->addWidget(fFindPanel);
    lay->addWidget(fTree, 1);
    // Focus given to this widget goes on to the view, whose keys eventFilter() watches.
    setFocusProxy(fTree);
    connect(fFindPanel, &TcxFindPanel::Applied, this, [this](const QString&) {
        fQuery = fFindPanel->Query();
        applyFind();
    });
    // Records what the user opens in the node, so that the next rebuild can repeat it. Nodes
    // opened by a find are opened under fSyncing and so leave this flag alone.
    connect(fTree, &QTreeView::expanded, this, [this](const QModelIndex& i) {
        if (!fSyncing) fModel->Node(i)->fExpanded = true;
    });
    connect(fTree, &QTreeView::collapsed, this, [this](const QModelIndex& i) {
        if (!fSyncing) fModel->Node(i)->fExpanded = false;
    });
    connect(fTree, &QTreeView::doubleClicked, this, [this] {
        if (OnDblClick) OnDblClick(this);
    });
    connect(fTree->header(), &QHeaderView::sectionClicked, this, [this](int li) {
        if (li < 0 || li >= ColumnCount()) return;
        TcxTreeListColumn* c = Columns(li);
        // A first click sorts ascending, and further clicks on the same header switch between
        // descending and ascending.
        c->SetSortOrder(c->fSortOrder == soAscending ? soDescending : soAscending);
    });
    connect(fTree->header(), &QHeaderView::sectionResized, this, [this](int li, int, int size) {
        if (!fSyncing && li < ColumnCount()) Columns(li)->fWidth = size;
    });
    // After a drag the header holds the true order, and fOrder is read back from it. The count
    // includes hidden sections, so no column drops out of fOrder.
    connect(fTree->header(), &QHeaderView::sectionMoved, this, [this] {
        if (fSyncing) return;
        fOrder.clear();
        for (int v = 0; v < fTree->header()->count(); ++v)
            fOrder.push_back(Columns(fTree->header()->logicalIndex(v)));
    });
    // Must come after setModel(), which gives the view a new selection model. This handler is what
    // moves fFocused when the current row changes, and comparing nodes keeps a move between cells
    // of one row from being reported.
    connect(fTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur) {
                if (fSyncing) return;
                TcxTreeListNode* n = cur.isValid() ? fModel->Node(cur) : nullptr;
                if (n == fFocused) return;
                TcxTreeListNode* prev = fFocused;
                fFocused = n;
                if (OnFocusedNodeChanged) OnFocusedNodeChanged(this, prev, n);
                emit FocusedNodeChanged();
            });
}

// The nodes are members and would outlive this body but not the base class, which deletes child
// widgets; the view is therefore deleted by hand while the nodes still exist.
TcxTreeList::~TcxTreeList() {
    fTree->removeEventFilter(this);
    delete fTree; // before the nodes it reads
}

// fColumns owns the column and keeps the order of creation, while fOrder holds plain pointers in
// display order. Both must list the same columns.
TcxTreeListColumn* TcxTreeList::CreateColumn(const QString& name) {
    auto* c = new TcxTreeListColumn(this, name);
    fColumns.emplace_back(c);
    fOrder.push_back(c);
    Changed();
    return c;
}

TcxTreeListColumn* TcxTreeList::ColumnByName(const QString& name) const {
    for (const auto& c : fColumns)
        if (c->fName.compare(name, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

TcxTreeListNode* TcxTreeList::Add(TcxTreeListNode* parent) {
    return (parent ? parent : fRoot.get())->AddChild();
}

// Removes all nodes and keeps the columns. The focus is cleared first because it would point to a
// freed node.
void TcxTreeList::Clear() {
    fFocused = nullptr;
    fRoot->fChildren.clear();
    Changed();
}

int TcxTreeList::AbsoluteCount() const {
    int n = 0;
    std::function<void(const TcxTreeListNode*)> walk = [&](const TcxTreeListNode* p) {
        for (const auto& c : p->fChildren) {
            ++n;
            walk(c.get());
        }
    };
    walk(fRoot.get());
    return n;
}

void TcxTreeList::FullExpand() {
    std::function<void(TcxTreeListNode*)> walk = [&](TcxTreeListNode* p) {
        for (const auto& c : p->fChildren) {
            // A node without children is marked closed, so children added to it later start out
            // collapsed. The flags are set along with the view so that a later rebuild gives the
            // same picture.
            c->fExpanded = !c->fChildren.empty();
            walk(c.get());
        }
    };
    walk(fRoot.get());
    fTree->expandAll();
}

void TcxTreeList::FullCollapse() {
    std::function<void(TcxTreeListNode*)> walk = [&](TcxTreeListNode* p) {
        for (const auto& c : p->fChildren) {
            c->fExpanded = false;
            walk(c.get());
        }
    };
    walk(fRoot.get());
    fTree->collapseAll();
}

TcxTreeListNode* TcxTreeList::FocusedNode() const {
    return fFocused;
}

// Does not set fFocused itself: changing the current index runs the currentChanged handler, which
// stores the node and notifies listeners. Null clears the current row.
void TcxTreeList::SetFocusedNode(TcxTreeListNode* node) {
    if (!node) {
        fTree->selectionModel()->clearCurrentIndex();
        return;
    }
    // The ancestors are opened first, since a row inside a closed branch cannot be scrolled to.
    for (TcxTreeListNode* p = node->Parent(); p && p != fRoot.get(); p = p->Parent())
        p->SetExpanded(true);
    const QModelIndex i = fModel->IndexOf(node);
    fTree->selectionModel()->setCurrentIndex(i,
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fTree->scrollTo(i);
}

TcxTreeListColumn* TcxTreeList::FocusedColumn() const {
    const QModelIndex i = fTree->currentIndex();
    return i.isValid() && i.column() < ColumnCount() ? Columns(i.column()) : nullptr;
}

QString TcxTreeList::FindText() const {
    return fFindPanel->Text();
}

void TcxTreeList::SetFindText(const QString& text) {
    fFindPanel->SetText(text);
}

void TcxTreeList::ShowFindPanel() {
    fFindPanel->ShowAndFocus();
}

bool TcxTreeList::HideFindPanel() {
    const bool was = fFindPanel->Close();
    if (was) fTree->setFocus(Qt::OtherFocusReason);
    return was;
}

// Brackets may nest, and each call needs its EndUpdate(), or the view stays frozen.
void TcxTreeList::BeginUpdate() {
    if (fUpdateCount++ == 0) fTree->setUpdatesEnabled(false);
}

void TcxTreeList::EndUpdate() {
    // Just the outermost call goes on: after two BeginUpdate() calls the count goes from 2 to 1
    // and returns, then from 1 to 0 and rebuilds once. A surplus call does nothing.
    if (fUpdateCount == 0 || --fUpdateCount > 0) return;
    // Rebuilds while painting is still off, so the steps in between are not drawn.
    if (fDirty) rebuild();
    fTree->setUpdatesEnabled(true);
}

void TcxTreeList::Changed() {
    if (fUpdateCount > 0) {
        fDirty = true;
        return;
    }
    rebuild();
}

// The kind depends on both the column's value type and the cell's own value, so cells of one
// column can differ in kind.
TGridValueKind TcxTreeList::CellKind(const TcxTreeListNode* n, int column) const {
    return GridValueKind(column >= 0 && column < ColumnCount() ? Columns(column)->fValueType : QString(),
                         n->Values(column));
}

QString TcxTreeList::CellFormat(const TcxTreeListNode*, int column) const {
    return column >= 0 && column < ColumnCount() ? Columns(column)->fDisplayFormat : QString();
}

bool TcxTreeList::CellEditable(const TcxTreeListNode*, int column) const {
    return Editing && column >= 0 && column < ColumnCount() && !Columns(column)->ReadOnly;
}

// A plain value change refreshes one cell. If the column is sorted or a find is active, the row
// may have to move, appear or vanish, which takes a full rebuild.
void TcxTreeList::nodeValueChanged(TcxTreeListNode* n, int column) {
    if (fUpdateCount > 0) {
        fDirty = true;
        return;
    }
    // A value may be stored beyond the last column; the index is then held to an existing one, so
    // with 3 columns a change in column 7 refreshes column 2.
    const QModelIndex i = fModel->IndexOf(n, std::min(column, std::max(0, ColumnCount() - 1)));
    if (i.isValid()) fModel->Changed(i, i);
    const bool sortedBy = column < ColumnCount() && Columns(column)->fSortOrder != soNone;
    if (sortedBy || !fQuery.IsEmpty()) rebuild();
}

void TcxTreeList::sortNodes() {
    TcxTreeListColumn* by = nullptr;
    for (const auto& c : fColumns)
        if (c->fSortOrder != soNone) by = c.get();
    std::function<void(TcxTreeListNode*)> walk = [&](TcxTreeListNode* p) {
        // The sort is stable, so rows with equal values keep the order they had. Sorting by one
        // column and then by another leaves ties of the second in the order of the first.
        std::stable_sort(p->fChildren.begin(), p->fChildren.end(), [&](const auto& a, const auto& b) {
            if (!by) return a->fSeq < b->fSeq;
            const int c = GridCompareValues(a->Values(by->Index()), b->Values(by->Index()));
            return by->fSortOrder == soDescending ? c > 0 : c < 0;
        });
        for (const auto& c : p->fChildren)
            walk(c.get());
    };
    walk(fRoot.get());
}

// The order of steps matters: the reset discards the view's expansion and current row and tells
// the header the new column count, so expansion, columns, filter and focus can be applied just
// after it.
void TcxTreeList::rebuild() {
    fDirty = false;
    sortNodes();
    fSyncing = true;
    fModel->Reset();
    // Expansion and focus are the nodes' own; the view takes them again.
    std::function<void(TcxTreeListNode*)> walk = [&](TcxTreeListNode* p) {
        for (const auto& c : p->fChildren) {
            if (c->fExpanded) fTree->setExpanded(fModel->IndexOf(c.get()), true);
            walk(c.get());
        }
    };
    walk(fRoot.get());
    fSyncing = false;
    applyColumns();
    applyFind();
    if (fFocused) {
        // The focus has not changed for the caller, so it is restored without running
        // OnFocusedNodeChanged.
        fSyncing = true;
        fTree->selectionModel()->setCurrentIndex(
            fModel->IndexOf(fFocused), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        fSyncing = false;
    }
}

void TcxTreeList::applyColumns() {
    QHeaderView* h = fTree->header();
    // The header learns of new columns at the model reset. Until then the counts differ and its
    // sections cannot be addressed; rebuild() calls this again afterwards.
    if (h->count() != ColumnCount()) return;
    // Moving, hiding and resizing sections make the header send signals whose handlers would write
    // back into fOrder and fWidth; hiding, for one, would store a width of 0.
    fSyncing = true;
    // Fills the places from left to right, asking for the current position each time because
    // earlier moves shift the rest. From A, B, C to C, A, B: C moves from 2 to 0, after which A
    // and B already stand right.
    for (size_t v = 0; v < fOrder.size(); ++v) {
        const int from = h->visualIndex(fOrder[v]->Index());
        if (from != int(v)) h->moveSection(from, int(v));
    }
    for (const auto& c : fColumns) {
        h->setSectionHidden(c->Index(), !c->fVisible);
        if (c->fVisible) h->resizeSection(c->Index(), c->fWidth);
    }
    TcxTreeListColumn* sorted = nullptr;
    for (const auto& c : fColumns)
        if (c->fSortOrder != soNone) sorted = c.get();
    h->setSortIndicatorShown(sorted != nullptr);
    if (sorted)
        h->setSortIndicator(sorted->Index(),
                            sorted->fSortOrder == soAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    fSyncing = false;
    h->viewport()->update();
    fModel->headerDataChanged(Qt::Horizontal, 0, std::max(0, ColumnCount() - 1));
}

void TcxTreeList::applyFind() {
    // A node shows when it matches or holds a node that does; the matching ones are opened to.
    std::vector<int> visible;
    for (TcxTreeListColumn* c : fOrder)
        if (c->fVisible) visible.push_back(c->Index());
    std::vector<QString> texts(visible.size());
    std::function<bool(TcxTreeListNode*)> walk = [&](TcxTreeListNode* n) {
        bool any = false;
        for (const auto& c : n->fChildren)
            any = walk(c.get()) || any;
        // The recursive call stands before the "or" on purpose: the other way round, a first match
        // would skip the remaining siblings and leave their fShown stale.
        bool self = fQuery.IsEmpty();
        // An empty query shows everything. Otherwise a node is matched on the texts of its visible
        // columns, so a word in a hidden column does not find it.
        if (!self && n != fRoot.get() && NodeSearchable(n)) {
            for (size_t k = 0; k < visible.size(); ++k)
                texts[k] = n->Texts(visible[k]);
            self = fQuery.Matches(texts);
        }
        n->fShown = self || any;
        return n->fShown;
    };
    walk(fRoot.get());
    fSyncing = true;
    std::function<void(TcxTreeListNode*)> apply = [&](TcxTreeListNode* p) {
        for (const auto& c : p->fChildren) {
            const QModelIndex i = fModel->IndexOf(c.get());
            // NodeHidden() can hide a row in spite of a match; the filter cannot bring such a row
            // back.
            fTree->setRowHidden(i.row(), i.parent(), !c->fShown || NodeHidden(c.get()));
            if (CellSpansRow(c.get())) fTree->setFirstColumnSpanned(i.row(), i.parent(), true);
            if (!fQuery.IsEmpty() && c->fShown && !c->fChildren.empty()) fTree->setExpanded(i, true);
            apply(c.get());
        }
    };
    apply(fRoot.get());
    fSyncing = false;
    // Runs after fSyncing is cleared, so that a changed current row goes through the normal
    // handler and listeners hear of the new focus.
    if (fFocused && !fFocused->fShown) {
        // The focus moves to the first node that still shows.
        TcxTreeListNode* first = nullptr;
        for (const auto& c : fRoot->fChildren)
            if (c->fShown && !first) first = c.get();
        SetFocusedNode(first);
    }
}

bool TcxTreeList::eventFilter(QObject* o, QEvent* e) {
    if (o == fTree && (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride)) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool find = k->key() == Qt::Key_F && (k->modifiers() & Qt::ControlModifier);
        // Escape is taken just while the find panel is showing; at other times it goes on to
        // OnKeyDown and the view like other keys.
        const bool esc = k->key() == Qt::Key_Escape && fFindPanel->isVisible();
        // Qt sends this event before it looks for shortcuts. Accepting it makes Ctrl+F and Escape
        // arrive here as ordinary key presses instead of triggering a shortcut elsewhere in the
        // window.
        if (e->type() == QEvent::ShortcutOverride) {
            if (find || esc) {
                e->accept();
                return true;
            }
            return QWidget::eventFilter(o, e);
        }
        if (find) {
            ShowFindPanel();
            return true;
        }
        if (esc) {
            HideFindPanel();
            return true;
        }
        bool handled = false;
        // The owner sees the key before the view does and can keep it from the view by setting
        // handled.
        if (OnKeyDown) OnKeyDown(this, k->key(), k->modifiers(), handled);
        if (handled) return true;
    }
    return QWidget::eventFilter(o, e);
}

// ---- layout as text ------------------------------------------------------------------------------

QString TcxTreeList::StoreToText() const {
    QJsonObject root = GridLayoutText::New("kavlor-tree-layout", 1);
    QJsonArray cols;
    // Columns are written in display order, hidden ones included, so the position in the array is
    // what restores fOrder.
    for (TcxTreeListColumn* c : fOrder) {
        QJsonObject o;
        o[QStringLiteral("name")] = c->fName;
        o[QStringLiteral("visible")] = c->fVisible;
        o[QStringLiteral("width")] = c->fWidth;
        o[QStringLiteral("sort")] = GridLayoutText::SortName(c->fSortOrder);
        cols.append(o);
    }
    root[QStringLiteral("columns")] = cols;
    return GridLayoutText::ToText(root);
}

// Works in two phases: the whole text is checked into a plan first, and the columns are touched
// after that. A failure returns false with a message and leaves the current layout as it was.
bool TcxTreeList::RestoreFromText(const QString& text, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("Ağaç liste tasarımı okunamadı: %1").arg(why);
        return false;
    };
    QJsonObject root;
    QString why;
    if (!GridLayoutText::Read(text, "kavlor-tree-layout", 1, root, why)) return fail(why);
    struct TPlan {
        TcxTreeListColumn* c;
        bool visible;
        int width;
        TcxDataSortOrder sort;
    };
    std::vector<TPlan> plan;
    std::set<TcxTreeListColumn*> seen;
    for (const QJsonValue& v : root.value(QStringLiteral("columns")).toArray()) {
        const QJsonObject o = v.toObject();
        const QString name = o.value(QStringLiteral("name")).toString();
        TcxTreeListColumn* c = ColumnByName(name);
        if (!c) return fail(QStringLiteral("\"%1\" sütunu bu listede yok.").arg(name));
        // A repeated name would put the same column into fOrder twice.
        if (!seen.insert(c).second) return fail(QStringLiteral("\"%1\" sütunu iki kez geçiyor.").arg(name));
        const QJsonValue w = o.value(QStringLiteral("width"));
        // toInt(-1) gives -1 for a number with a fraction, so 12.5 is refused like a negative
        // width; whole numbers from 0 to 10000 pass.
        if (!w.isDouble() || w.toInt(-1) < 0 || w.toInt() > 10000 ||
            !o.value(QStringLiteral("visible")).isBool())
            return fail(QStringLiteral("\"%1\" sütununun değerleri geçersiz.").arg(name));
        TcxDataSortOrder so = soNone;
        if (!GridLayoutText::SortFromName(o.value(QStringLiteral("sort")).toString(), so))
            return fail(QStringLiteral("\"%1\" sütununun sıralaması geçersiz.").arg(name));
        plan.push_back({c, o.value(QStringLiteral("visible")).toBool(), w.toInt(), so});
    }
    BeginUpdate();
    fOrder.clear();
    for (const TPlan& p : plan) {
        fOrder.push_back(p.c);
        p.c->fVisible = p.visible;
        p.c->fWidth = p.width;
        p.c->fSortOrder = p.sort;
    }
    // Columns the text does not name go to the end in order of creation. They keep their width and
    // visibility but lose their sort, so a previous sort does not mix with the restored one.
    for (const auto& c : fColumns)
        if (!seen.count(c.get())) {
            fOrder.push_back(c.get());
            c->fSortOrder = soNone;
        }
    // The fields were written directly, without Changed(), so the rebuild has to be asked for.
    // Inside an outer bracket it waits for that bracket to close.
    fDirty = true;
    EndUpdate();
    if (error) error->clear();
    return true;
}

void TcxTreeList::StoreToStream(QIODevice& stream) const {
    stream.write(StoreToText().toUtf8());
}

// Reads from the stream's current position to its end as UTF-8, the encoding StoreToStream()
// writes, so the layout must be the last thing in the stream.
bool TcxTreeList::RestoreFromStream(QIODevice& stream, QString* error) {
    return RestoreFromText(QString::fromUtf8(stream.readAll()), error);
}
