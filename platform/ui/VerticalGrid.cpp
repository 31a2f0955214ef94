/*
 * Shows named rows of caption and value by driving a two-column tree list. The grid owns the row
 * objects, while captions, values and expansion live in the tree's nodes; each row and its node
 * point at each other. The tree asks the row for kind, format, visibility and editability through
 * its overrides, so a change to such a row field is followed by Changed(). Edits and focus moves
 * come back from the tree as nodes and are passed on as rows. Layouts are checked in full before
 * they are applied.
 */
#include "platform/ui/VerticalGrid.h"
#include "platform/ui/FindPanel.h"
#include "platform/ui/GridFormat.h"
#include "platform/ui/GridLayoutText.h"
#include "platform/ui/TreeList.h"

#include <QHeaderView>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonObject>
#include <QTreeView>
#include <QVBoxLayout>
#include <set>

// The vertical grid is a tree list of two columns whose value cells take their kind from the row.
class TVerticalGridTree : public TcxTreeList {
public:
    explicit TVerticalGridTree(TcxVerticalGrid* g) : TcxTreeList(g), fGrid(g) {
        CreateColumn(QStringLiteral("Caption"))->SetCaption(QStringLiteral("Özellik"));
        CreateColumn(QStringLiteral("Value"))->SetCaption(QStringLiteral("Değer"));
        Columns(0)->ReadOnly = true;
        Site()->header()->setStretchLastSection(true);
        Site()->header()->setSectionsMovable(false);
        Site()->header()->setSectionsClickable(false);
        Site()->setAlternatingRowColors(false);
        Site()->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
        Editing = true;
    }
    // Relies on Data holding nothing but the row that addRow puts there. It is null until then,
    // which is why the overrides test the result.
    static TcxVerticalGridRow* RowOf(const TcxTreeListNode* n) {
        return static_cast<TcxVerticalGridRow*>(n->Data);
    }
    using TcxTreeList::Changed;

protected:
    TGridValueKind CellKind(const TcxTreeListNode* n, int column) const override {
        // Captions and category rows are plain text; for the other value cells the row's value
        // type and the current value decide together.
        if (column == 0 || !RowOf(n) || RowOf(n)->fCategory) return TGridValueKind::Text;
        return GridValueKind(RowOf(n)->fValueType, n->Values(1));
    }
    QString CellFormat(const TcxTreeListNode* n, int column) const override {
        return column == 1 && RowOf(n) ? RowOf(n)->fDisplayFormat : QString();
    }
    bool CellEditable(const TcxTreeListNode* n, int column) const override {
        const TcxVerticalGridRow* r = RowOf(n);
        // All conditions must hold, so switching Editing off locks the whole grid, while ReadOnly
        // locks a single row.
        return Editing && column == 1 && r && !r->fCategory && !r->ReadOnly;
    }
    // A category has no value to show, so its caption may take the full width.
    bool CellSpansRow(const TcxTreeListNode* n) const override { return RowOf(n) && RowOf(n)->fCategory; }
    bool NodeHidden(const TcxTreeListNode* n) const override { return RowOf(n) && !RowOf(n)->fVisible; }

private:
    TcxVerticalGrid* fGrid;
};

// ---- rows ----------------------------------------------------------------------------------------

QString TcxVerticalGridRow::Caption() const {
    // The caption is kept in column 0 of the node, not in the row; fName is the separate key that
    // layouts use.
    return fNode->Values(0).toString();
}
void TcxVerticalGridRow::SetCaption(const QString& v) {
    fNode->SetValues(0, Variant(v));
}
void TcxVerticalGridRow::SetVisible(bool v) {
    // Set before Changed(), since the tree reads the field back through NodeHidden.
    fVisible = v;
    fGrid->fTree->Changed();
}
bool TcxVerticalGridRow::Expanded() const {
    return fNode->Expanded();
}
void TcxVerticalGridRow::SetExpanded(bool v) {
    fNode->SetExpanded(v);
}
void TcxVerticalGridRow::SetValueType(const QString& v) {
    fValueType = v;
    fGrid->fTree->Changed();
}
void TcxVerticalGridRow::SetDisplayFormat(const QString& v) {
    fDisplayFormat = v;
    fGrid->fTree->Changed();
}
Variant TcxVerticalGridRow::Value() const {
    return fNode->Values(1);
}
void TcxVerticalGridRow::SetValue(const Variant& v) {
    fNode->SetValues(1, v);
}
QString TcxVerticalGridRow::DisplayText() const {
    return fNode->Texts(1);
}

// ---- the grid ------------------------------------------------------------------------------------

TcxVerticalGrid::TcxVerticalGrid(QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    fTree = new TVerticalGridTree(this);
    lay->addWidget(fTree);
    setFocusProxy(fTree);
    // The handler is tested when an edit happens, so it can be assigned or replaced after
    // construction. The column is dropped because CellEditable admits only the value column.
    fTree->OnEdited = [this](TcxTreeList*, TcxTreeListNode* n, int) {
        if (OnEdited) OnEdited(this, TVerticalGridTree::RowOf(n));
    };
    fTree->OnFocusedNodeChanged = [this](TcxTreeList*, TcxTreeListNode* prev, TcxTreeListNode* cur) {
        // Either node may be null, when nothing was focused before or nothing is focused now; the
        // handler then gets a null row.
        if (OnFocusedRowChanged)
            OnFocusedRowChanged(this, prev ? TVerticalGridTree::RowOf(prev) : nullptr,
                                cur ? TVerticalGridTree::RowOf(cur) : nullptr);
    };
}

TcxVerticalGrid::~TcxVerticalGrid() {
    // Left to QWidget's destructor, the tree would go only after the grid's members, and its nodes
    // would point at freed rows meanwhile.
    delete fTree; // before the rows its nodes point at
}

// Builds a row and its node as a pair. The parent must be a row of this grid, because its node
// becomes the new node's parent; without one the row is added at the top level. Names are not
// checked for duplicates.
TcxVerticalGridRow* TcxVerticalGrid::addRow(const QString& name, const QString& caption, bool category,
                                            TcxVerticalGridRow* parent) {
    auto* r = new TcxVerticalGridRow;
    r->fGrid = this;
    r->fName = name;
    r->fCategory = category;
    r->fParent = parent;
    // From here the grid owns the row; callers get a plain pointer that ends with Clear() or the
    // grid.
    fRows.emplace_back(r);
    // The bracket holds back the display until the node has its row and caption, so the overrides
    // can answer for it when the tree is shown.
    fTree->BeginUpdate();
    r->fNode = fTree->Add(parent ? parent->fNode : nullptr);
    r->fNode->Data = r;
    r->fNode->SetValues(0, Variant(caption));
    // Categories start open, so rows added under them later can be seen at once.
    if (category) r->fNode->SetExpanded(true);
    fTree->EndUpdate();
    return r;
}

TcxVerticalGridRow* TcxVerticalGrid::AddCategory(const QString& name, const QString& caption,
                                                 TcxVerticalGridRow* parent) {
    return addRow(name, caption, true, parent);
}

TcxVerticalGridRow* TcxVerticalGrid::AddEditorRow(const QString& name, const QString& caption,
                                                  const QString& valueType, TcxVerticalGridRow* parent) {
    TcxVerticalGridRow* r = addRow(name, caption, false, parent);
    r->fValueType = valueType;
    return r;
}

TcxVerticalGridRow* TcxVerticalGrid::RowByName(const QString& name) const {
    // Ignores case and returns the first match in the order of adding, so of two rows with the
    // same name the earlier one wins.
    for (const auto& r : fRows)
        if (r->fName.compare(name, Qt::CaseInsensitive) == 0) return r.get();
    return nullptr;
}

void TcxVerticalGrid::Clear() {
    // Nodes go first, as in the destructor, so none is left pointing at a freed row. Row pointers
    // obtained earlier are invalid afterwards.
    fTree->Clear();
    fRows.clear();
}

TcxVerticalGridRow* TcxVerticalGrid::FocusedRow() const {
    TcxTreeListNode* n = fTree->FocusedNode();
    return n ? TVerticalGridTree::RowOf(n) : nullptr;
}

void TcxVerticalGrid::SetFocusedRow(TcxVerticalGridRow* row) {
    // A null row is passed on as a null node.
    fTree->SetFocusedNode(row ? row->fNode : nullptr);
}

int TcxVerticalGrid::HeaderWidth() const {
    return fTree->Columns(0)->Width();
}

void TcxVerticalGrid::SetHeaderWidth(int v) {
    fTree->Columns(0)->SetWidth(v);
}

bool TcxVerticalGrid::Editing() const {
    return fTree->Editing;
}

void TcxVerticalGrid::SetEditing(bool v) {
    fTree->Editing = v;
}

TcxFindPanel* TcxVerticalGrid::FindPanel() const {
    return fTree->FindPanel();
}

void TcxVerticalGrid::SetFindText(const QString& text) {
    fTree->SetFindText(text);
}

void TcxVerticalGrid::ShowFindPanel() {
    fTree->ShowFindPanel();
}

bool TcxVerticalGrid::HideFindPanel() {
    return fTree->HideFindPanel();
}

void TcxVerticalGrid::BeginUpdate() {
    fTree->BeginUpdate();
}

void TcxVerticalGrid::EndUpdate() {
    fTree->EndUpdate();
}

QTreeView* TcxVerticalGrid::Site() const {
    return fTree->Site();
}

QString TcxVerticalGrid::StoreToText() const {
    // The name and version 1 must match those RestoreFromText asks for, or stored layouts are
    // refused.
    QJsonObject root = GridLayoutText::New("kavlor-vertical-grid-layout", 1);
    root[QStringLiteral("headerWidth")] = HeaderWidth();
    QJsonArray rows;
    for (const auto& r : fRows) {
        QJsonObject o;
        o[QStringLiteral("name")] = r->fName;
        o[QStringLiteral("visible")] = r->fVisible;
        // Expansion is written for categories only; for other rows the key is absent and restoring
        // leaves their state alone.
        if (r->fCategory) o[QStringLiteral("expanded")] = r->Expanded();
        rows.append(o);
    }
    root[QStringLiteral("rows")] = rows;
    return GridLayoutText::ToText(root);
}

// Works in two passes: the first checks the text and collects a plan, the second applies it. A
// failure therefore returns before the grid has been touched. Rows the text does not mention keep
// their state, and the order of the entries does not move rows.
bool TcxVerticalGrid::RestoreFromText(const QString& text, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = QStringLiteral("Özellik listesi tasarımı okunamadı: %1").arg(why);
        return false;
    };
    QJsonObject root;
    QString why;
    if (!GridLayoutText::Read(text, "kavlor-vertical-grid-layout", 1, root, why)) return fail(why);
    // A missing or non-numeric width reads as -1 and fails the range check below.
    const int width = root.value(QStringLiteral("headerWidth")).toInt(-1);
    if (width < 0 || width > 10000) return fail(QStringLiteral("başlık genişliği geçersiz."));
    struct TPlan {
        TcxVerticalGridRow* r;
        bool visible;
        int expanded; // -1: not told
    };
    std::vector<TPlan> plan;
    std::set<TcxVerticalGridRow*> seen;
    for (const QJsonValue& v : root.value(QStringLiteral("rows")).toArray()) {
        const QJsonObject o = v.toObject();
        const QString name = o.value(QStringLiteral("name")).toString();
        TcxVerticalGridRow* r = RowByName(name);
        if (!r) return fail(QStringLiteral("\"%1\" satırı bu listede yok.").arg(name));
        // Compares rows, not spellings: "Ad" and "ad" find the same row through RowByName, so the
        // second entry is refused.
        if (!seen.insert(r).second) return fail(QStringLiteral("\"%1\" satırı iki kez geçiyor.").arg(name));
        if (!o.value(QStringLiteral("visible")).isBool())
            return fail(QStringLiteral("\"%1\" satırının görünürlüğü geçersiz.").arg(name));
        const QJsonValue e = o.value(QStringLiteral("expanded"));
        // An expanded value that is absent or not a boolean becomes -1 and is skipped later,
        // whereas visible must be a boolean.
        plan.push_back({r, o.value(QStringLiteral("visible")).toBool(), e.isBool() ? int(e.toBool()) : -1});
    }
    BeginUpdate();
    SetHeaderWidth(width);
    for (const TPlan& p : plan) {
        // Writes the field directly instead of calling SetVisible, so one Changed() after the loop
        // serves all rows.
        p.r->fVisible = p.visible;
        if (p.expanded >= 0) p.r->fNode->SetExpanded(p.expanded == 1);
    }
    fTree->Changed();
    EndUpdate();
    // Clears a message left from an earlier attempt; error may be null here and in fail.
    if (error) error->clear();
    return true;
}

void TcxVerticalGrid::StoreToStream(QIODevice& stream) const {
    stream.write(StoreToText().toUtf8());
}

bool TcxVerticalGrid::RestoreFromStream(QIODevice& stream, QString* error) {
    // Reads from the stream's current position to its end, so the layout has to be the last thing
    // in it.
    return RestoreFromText(QString::fromUtf8(stream.readAll()), error);
}
