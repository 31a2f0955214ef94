/*
 * Implements edits whose value is the key of a list row while the user sees and types that row's
 * text. The properties classes supply rows as RowCount, KeyOf and TextOf, and the shared base
 * searches, parses, completes and steps over these alone. A choice, whether typed, stepped or
 * picked in the pop-up, is remembered in fRow and handed on as text; ParseDisplayValue turns the
 * text back into a key, using fRow to tell rows with equal text apart. One concrete pair reads a
 * data set and keeps a key-to-row cache, the other reads an item model, possibly seen through
 * proxies. In both, pop-up rows must be translated to list rows before they reach ChooseRow.
 */
#include "platform/ui/EditLookup.h"

#include "platform/data/DataSet.h"
#include "platform/data/DataSetModel.h"

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

// --- rows with a key and a text ---

int TcxCustomLookupEditProperties::FindByKey(const Variant& key) const {
    // A null or empty key stands for "no value", so it matches no row, even one whose own key is
    // empty.
    if (key.isNullOrEmpty()) return -1;
    const int n = RowCount();
    for (int r = 0; r < n; ++r)
        if (KeyOf(r) == key) return r;
    return -1;
}

// Scans the rows in order, folding both sides with EditUpperTR. With the rows "Bursa" and
// "Ankara", the text "an" gives row 1 as a prefix and -1 as a whole text.
int TcxCustomLookupEditProperties::FindByText(const QString& text, bool prefix) const {
    // Every string starts with the empty string, so without this test a prefix search for nothing
    // would pick row 0.
    if (text.isEmpty()) return -1;
    const QString key = EditUpperTR(text);
    const int n = RowCount();
    for (int r = 0; r < n; ++r) {
        const QString t = EditUpperTR(TextOf(r));
        if (prefix ? t.startsWith(key) : t == key) return r;
    }
    return -1;
}

QString TcxCustomLookupEditProperties::GetDisplayText(const Variant& value) const {
    const int r = FindByKey(value);
    return r < 0 ? QString() : TextOf(r);
}

// Empty text is valid input and means null. Text outside the list fails with a message and leaves
// value untouched; text shared by several rows gives the key of the first.
bool TcxCustomLookupEditProperties::ParseText(const QString& text, Variant& value, QString& error) const {
    if (text.isEmpty()) {
        value = Variant::null();
        return true;
    }
    const int r = FindByText(text, false);
    if (r < 0) {
        error = QStringLiteral("\"%1\" listede yok.").arg(text);
        return false;
    }
    value = KeyOf(r);
    return true;
}

TcxCustomLookupEdit::TcxCustomLookupEdit(std::unique_ptr<TcxCustomLookupEditProperties> p, QWidget* parent,
                                         bool inPlace)
    : TcxCustomDropDownEdit(std::move(p), parent, inPlace) {
    // textEdited reports the user's edits and not setText(), so text set that way does not open
    // the list. DoEditKeyPress, which consumes the key when it completes, calls AfterTyping
    // itself.
    connect(LineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { AfterTyping(t); });
}

namespace {
// Offers key presses of the watched object to a callback; when that returns true the event stops
// here and the watched object does not see it.
class KeyForwarder : public QObject {
public:
    KeyForwarder(QObject* parent, std::function<bool(QKeyEvent*)> forward)
        : QObject(parent), fForward(std::move(forward)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && fForward(static_cast<QKeyEvent*>(e))) return true;
        return QObject::eventFilter(o, e);
    }

private:
    std::function<bool(QKeyEvent*)> fForward;
};
} // namespace

void TcxCustomLookupEdit::ForwardKeysFrom(QWidget* list) {
    // The forwarder is a child of the list and is destroyed with it.
    list->installEventFilter(new KeyForwarder(list, [this](QKeyEvent* e) {
        // Without filtering the list keeps its keys, so the view's own keyboard search still
        // works.
        if (!Properties()->IncrementalFiltering) return false;
        const QString t = e->text();
        // One printable character without Ctrl goes to the text. Backspace is let through by its
        // key code because its text is not printable; arrows, Enter and Escape stay with the list.
        const bool printable = t.size() == 1 && t[0].isPrint() && !(e->modifiers() & Qt::ControlModifier);
        if (!printable && e->key() != Qt::Key_Backspace) return false;
        // sendEvent delivers at once and does not take ownership, so a copy on the stack is
        // enough.
        QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->text());
        QCoreApplication::sendEvent(LineEdit(), &copy);
        return true;
    }));
}

void TcxCustomLookupEdit::AfterTyping(const QString& text) {
    if (!Properties()->IncrementalFiltering || ReadOnly()) return;
    // FilterPopup works on the table of the pop-up, so the list is opened first.
    if (!DroppedDown()) DropDown();
    FilterPopup(text);
}

// Hides the rows whose text does not contain the typed text anywhere, while completion in
// DoEditKeyPress matches only the start. The text tested is TextOf of the list row, reached
// through SourceRow, not the contents of a cell in the view.
void TcxCustomLookupEdit::FilterPopup(const QString& text) {
    QTableView* t = PopupTable();
    if (!t || !t->model()) return;
    const QString key = EditUpperTR(text);
    QAbstractItemModel* m = t->model();
    int firstShown = -1;
    for (int r = 0; r < m->rowCount(); ++r) {
        const bool show =
            key.isEmpty() || EditUpperTR(Properties()->TextOf(SourceRow(m->index(r, 0)))).contains(key);
        t->setRowHidden(r, !show);
        if (show && firstShown < 0) firstShown = r;
    }
    // A hidden row must not stay current while others are shown, because accepting the list takes
    // the current row. The first shown row replaces it, in the first visible column, as column 0
    // may be hidden.
    const QModelIndex cur = t->currentIndex();
    if ((!cur.isValid() || t->isRowHidden(cur.row())) && firstShown >= 0) {
        int col = 0;
        while (col < m->columnCount() && t->isColumnHidden(col))
            ++col;
        t->setCurrentIndex(m->index(firstShown, col));
    }
}

// fRow counts only while it is in range and its text still equals the edit's text. If rows 2 and 5
// both read "Ali" and 5 was chosen, this gives 5, where a search by text would give 2. Otherwise
// modified text is looked up by text and an unmodified value by key.
int TcxCustomLookupEdit::ItemIndex() const {
    if (fRow >= 0 && fRow < Properties()->RowCount() && Properties()->TextOf(fRow) == EditText()) return fRow;
    return EditModified() ? Properties()->FindByText(EditText(), false)
                          : Properties()->FindByKey(EditValue());
}

// A row out of range, such as -1, clears the value to null.
void TcxCustomLookupEdit::SetItemIndex(int row) {
    SetEditValue(row >= 0 && row < Properties()->RowCount() ? Properties()->KeyOf(row) : Variant::null());
}

void TcxCustomLookupEdit::ShowValue() {
    // The remembered row is renewed before the inherited method runs, so a row chosen for an
    // earlier value does not linger; a key that is not in the list leaves -1.
    fRow = Properties()->FindByKey(EditValue());
    TcxCustomEdit::ShowValue();
}

// The comparison with the row's text is exact, unlike the folded one in FindByText. Text that
// differs even in letter case therefore goes to the inherited parsing.
bool TcxCustomLookupEdit::ParseDisplayValue(const Variant& display, Variant& value, QString& error) const {
    // The row chosen or completed stands for its text even when another row has the same text.
    if (display.isText() && fRow >= 0 && fRow < Properties()->RowCount() &&
        Properties()->TextOf(fRow) == display.toString()) {
        value = Properties()->KeyOf(fRow);
        return true;
    }
    return TcxCustomDropDownEdit::ParseDisplayValue(display, value, error);
}

// Takes a list row, not a row of the view. fRow is set before ChoiceMade, so that a lookup of the
// new text made from there on finds this row and not another with the same text.
void TcxCustomLookupEdit::ChooseRow(int row) {
    if (row < 0 || row >= Properties()->RowCount()) return;
    fRow = row;
    ChoiceMade(Properties()->TextOf(row));
}

// Completes the text from the first row that starts with what has been typed. Setting key to null
// consumes the keystroke; leaving it lets the character through to the caller. With "Ankara" shown
// and "kara" selected, typing k makes the prefix "Ank", finds the row again and leaves "ara"
// selected.
void TcxCustomLookupEdit::DoEditKeyPress(QChar& key) {
    TcxCustomTextEdit::DoEditKeyPress(key);
    if (key.isNull()) return;
    QLineEdit* le = LineEdit();
    const bool fixed = Properties()->DropDownListStyle == lsFixedList;
    // The typed character replaces the selection, so the prefix ends where the selection starts;
    // this drops the part completed by the previous key.
    const int start = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
    const bool atEnd = le->hasSelectedText() ? le->selectionEnd() == le->text().size()
                                             : le->cursorPosition() == le->text().size();
    // Completion makes sense only when the character lands at the end of the text. A fixed list
    // swallows a key that cannot complete to a row, here and below, so that free text cannot be
    // typed into it.
    if (!Properties()->IncrementalSearch || !atEnd) {
        if (fixed) key = QChar();
        return;
    }
    const QString prefix = le->text().left(start) + key;
    const int row = Properties()->FindByText(prefix, true);
    if (row < 0) {
        if (fixed) key = QChar();
        return;
    }
    // Complete the text from the row; the completed part stays selected for further typing.
    fRow = row;
    const QString full = Properties()->TextOf(row);
    ChoiceMade(full);
    // The negative length selects backwards from the end and leaves the cursor after the typed
    // part. For "Ankara" and the prefix "Ank" this is setSelection(6, -3), which puts the cursor
    // at 3.
    le->setSelection(int(full.size()), int(prefix.size() - full.size()));
    if (DroppedDown()) SetPopupRow(row);
    // The filter gets the typed prefix, not the completed text, which would hide the other rows
    // that still match.
    AfterTyping(prefix);
    key = QChar();
}

// Moves by delta and stops at the ends. With 5 rows and no current one, a positive delta gives row
// 0 and a negative one row 4; from row 4, +1 clamps to 4 and nothing is chosen. The result is
// false only for an empty list.
bool TcxCustomLookupEdit::StepItem(int delta) {
    const int n = Properties()->RowCount();
    if (n == 0) return false;
    const int cur = ItemIndex();
    const int row = std::clamp(cur < 0 ? (delta > 0 ? 0 : n - 1) : cur + delta, 0, n - 1);
    if (row != cur) ChooseRow(row);
    return true;
}

void TcxCustomLookupEdit::DoInitPopup() {
    const int r = ItemIndex();
    // When the text matches no row the first one is made current; an empty list passes -1, which
    // both SetPopupRow methods ignore.
    SetPopupRow(r >= 0 ? r : (Properties()->RowCount() > 0 ? 0 : -1));
}

void TcxCustomLookupEdit::DoCloseUp(bool accept) {
    // With no current row PopupRow gives -1, which ChooseRow ignores, so accepting then keeps the
    // old choice.
    if (accept) ChooseRow(PopupRow());
}

// --- data-set lookup ---

struct TcxLookupComboBoxProperties::Cache : TDataLink {
    // The list this link was made for, compared by address with ListSource to notice that another
    // list was assigned.
    const TDataSet* source = nullptr;
    QString keyFields;
    QHash<QString, int> rows;
    bool valid = false;
    bool gone = false; // the list was destroyed: ListSource must not be touched again
    // Notifications only mark the map stale. It is rebuilt by the next FindByKey, so a run of
    // changes costs one rebuild.
    void DataSetChanged() override { valid = false; }
    void ActiveChanged() override {
        valid = false;
        gone = DataSet() == nullptr;
    }
    void RecordChanged(TField*) override { valid = false; }
    void RowsInserted(int, int) override { valid = false; }
    void RowsRemoved(int, int) override { valid = false; }
    void RowChanged(int) override { valid = false; }
};

namespace {
// Turns a key into a hash key. Parts of a compound key are joined with a separator character, so
// the parts "1" and "23" do not collide with "12" and "3". Keys are thus matched as strings here,
// while the base FindByKey compares Variants.
QString keyText(const Variant& v) {
    if (v.isArray()) {
        QStringList parts;
        for (const Variant& x : v.toList())
            parts << x.toString();
        return parts.join(QChar(0x1f));
    }
    return v.toString();
}
} // namespace

// Makes the link to the list on first use and again when ListSource points elsewhere. ListSource
// is a raw pointer and cannot show that its data set is gone, so call this before dereferencing
// it.
bool TcxLookupComboBoxProperties::ListAlive() const {
    if (!ListSource) return false;
    if (!fCache || fCache->source != ListSource) {
        // Copies of the properties share the cache through the shared pointer. A new object is
        // made here instead of resetting the old one, so copies that still use the former list
        // keep theirs.
        fCache = std::make_shared<Cache>();
        fCache->source = ListSource;
        fCache->keyFields = KeyFieldNames;
        fCache->SetDataSet(ListSource);
    }
    return !fCache->gone;
}

// Needs fCache to exist, so ListAlive must have been called before.
void TcxLookupComboBoxProperties::CheckCache() const {
    // No notification tells of a new KeyFieldNames, so the names the map was built with are
    // compared on each call.
    if (fCache->keyFields != KeyFieldNames) {
        fCache->keyFields = KeyFieldNames;
        fCache->valid = false;
    }
    if (fCache->valid) return;
    fCache->rows.clear();
    const int n = RowCount();
    for (int r = 0; r < n; ++r) {
        const QString k = keyText(KeyOf(r));
        // For duplicate keys the first row is kept, the same answer as the base class's scan from
        // the top.
        if (!fCache->rows.contains(k)) fCache->rows.insert(k, r);
    }
    fCache->valid = true;
}

int TcxLookupComboBoxProperties::RowCount() const {
    // A missing, destroyed or closed list counts as having no rows, so the range checks in KeyOf
    // and TextOf also cover these cases.
    return ListAlive() && ListSource->Active() ? ListSource->RecordCount() : 0;
}

Variant TcxLookupComboBoxProperties::KeyOf(int row) const {
    if (row < 0 || row >= RowCount() || KeyFieldNames.isEmpty()) return Variant::null();
    // FieldValues takes no row, so the scope that selects the row must be in place before the read
    // and last until it is done.
    TDataSet::TRowScope scope(ListSource, row);
    return ListSource->FieldValues(KeyFieldNames);
}

QList<TField*> TcxLookupComboBoxProperties::ListFields() const {
    QList<TField*> r;
    if (!ListAlive()) return r;
    // Names the list does not know are skipped, which closes the gap: if X is unknown, "A;X;B"
    // gives A and B.
    for (const QString& name : ListFieldNames.split(u';', Qt::SkipEmptyParts))
        if (TField* f = ListSource->FindField(name.trimmed())) r << f;
    return r;
}

// ListFieldIndex counts the fields found and is clamped to them: 7 with two fields gives the
// second. With no field, qMax keeps the upper bound at 0, as std::clamp needs low <= high, and
// value() then returns nullptr.
TField* TcxLookupComboBoxProperties::ListField() const {
    const auto fields = ListFields();
    return fields.value(std::clamp(ListFieldIndex, 0, int(qMax<qsizetype>(0, fields.size() - 1))), nullptr);
}

QString TcxLookupComboBoxProperties::TextOf(int row) const {
    TField* f = ListField();
    if (!f || row < 0 || row >= RowCount()) return QString();
    TDataSet::TRowScope scope(ListSource, row);
    return f->DisplayText();
}

// Replaces the linear scan with a hash lookup. ListAlive has to come before CheckCache because it
// creates the cache.
int TcxLookupComboBoxProperties::FindByKey(const Variant& key) const {
    if (key.isNullOrEmpty() || !ListAlive() || !ListSource->Active()) return -1;
    CheckCache();
    return fCache->rows.value(keyText(key), -1);
}

TcxCustomEdit* TcxLookupComboBoxProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    // The edit gets its own copy of the properties, so later changes to these do not reach it.
    return new TcxLookupComboBox(std::make_unique<TcxLookupComboBoxProperties>(*this), parent, inPlace);
}

TcxLookupComboBox::TcxLookupComboBox(QWidget* parent, bool inPlace)
    : TcxLookupComboBox(std::make_unique<TcxLookupComboBoxProperties>(), parent, inPlace) {}
TcxLookupComboBox::TcxLookupComboBox(std::unique_ptr<TcxLookupComboBoxProperties> p, QWidget* parent,
                                     bool inPlace)
    : TcxCustomLookupEdit(std::move(p), parent, inPlace) {}
TcxLookupComboBox::~TcxLookupComboBox() = default;

namespace {
QTableView* makeTable() {
    auto* v = new QTableView;
    v->setFrameShape(QFrame::NoFrame);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setAlternatingRowColors(true);
    v->setShowGrid(false);
    v->verticalHeader()->hide();
    // Rows share one height, which PopupSize relies on when it multiplies it by the number of
    // rows.
    v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 6);
    v->horizontalHeader()->setHighlightSections(false);
    v->horizontalHeader()->setStretchLastSection(true);
    v->setWordWrap(false);
    return v;
}
} // namespace

namespace {
// The list's model with the captions the properties give.
class TLookupListModel : public TDataSetModel {
public:
    TLookupListModel(const TcxLookupComboBox* Edit, QObject* Parent)
        : TDataSetModel(nullptr, Parent), fEdit(Edit) {}
    // The caption is looked up on each request, so a change in ListColumns needs no update of the
    // model. A column without an entry or with an empty caption keeps the inherited header.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            if (const auto* c = fEdit->Properties()->ListColumnOf(fieldAt(section));
                c && !c->Caption.isEmpty())
                return c->Caption;
        return TDataSetModel::headerData(section, orientation, role);
    }

private:
    const TcxLookupComboBox* fEdit;
};
} // namespace

const TcxLookupComboBoxProperties::TListColumn*
TcxLookupComboBoxProperties::ListColumnOf(const TField* Field) const {
    // Callers pass the result of fieldAt directly, so a null field is accepted and has no entry.
    if (!Field) return nullptr;
    for (const TListColumn& c : ListColumns)
        if (c.FieldName.compare(Field->FieldName(), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

QWidget* TcxLookupComboBox::CreatePopupContent() {
    fView = makeTable();
    fModel = new TLookupListModel(this, fView);
    connect(fView->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        const auto* c = Properties()->ListColumnOf(fModel->fieldAt(col));
        // Setting the width emits sectionResized again, but then with MinWidth itself, which ends
        // the recursion: with a minimum of 60, dragging to 40 sets 60, and 60 is not below 60.
        if (c && size < c->MinWidth) fView->setColumnWidth(col, c->MinWidth);
    });
    fView->setModel(fModel);
    auto pick = [this] { CloseUp(true); };
    connect(fView, &QTableView::clicked, this, pick);
    connect(fView, &QTableView::activated, this, pick);
    ForwardKeysFrom(fView);
    return fView;
}

// Runs at each opening, as the list, its fields and the widths may have changed since. Columns are
// hidden and ordered before the inherited method selects a row, because SetPopupRow looks for a
// visible column.
void TcxLookupComboBox::DoInitPopup() {
    auto* p = Properties();
    TDataSet* list = p->ListAlive() ? p->ListSource : nullptr;
    if (fModel->dataSet() != list) fModel->setDataSet(list);
    const auto fields = p->ListFields();
    for (int c = 0; c < fModel->columnCount(); ++c)
        fView->setColumnHidden(c, !fields.contains(fModel->fieldAt(c)));
    // Columns in the order of ListFieldNames.
    auto* header = fView->horizontalHeader();
    // Each move shifts other sections, so the current visual position is asked for every time.
    // With model columns 3 and 1 wanted, the order 0,1,2,3 becomes 3,0,1,2 and then 3,1,0,2.
    for (int i = 0; i < fields.size(); ++i) {
        const int col = fModel->columnOf(fields[i]);
        if (col >= 0) header->moveSection(header->visualIndex(col), i);
    }
    header->setVisible(p->ShowHeader && fields.size() > 1);
    fView->resizeColumnsToContents();
    // Comes after resizeColumnsToContents because a Width of 0 falls back to the content width
    // just measured. Contents of 50 with a MinWidth of 80 give 80; a Width of 120 gives 120.
    for (TField* f : fields)
        if (const auto* c = p->ListColumnOf(f); c && (c->Width > 0 || c->MinWidth > 0))
            fView->setColumnWidth(
                fModel->columnOf(f),
                std::max(c->Width > 0 ? c->Width : fView->columnWidth(fModel->columnOf(f)), c->MinWidth));
    TcxCustomLookupEdit::DoInitPopup();
}

QSize TcxLookupComboBox::PopupSize() const {
    // With DropDownRows at 8, a list of 3 rows takes 3, one of 100 takes 8 and an empty one still
    // takes 1.
    const int rows = qMax(1, qMin(Properties()->DropDownRows, Properties()->RowCount()));
    int h = rows * fView->verticalHeader()->defaultSectionSize() + 2;
    if (fView->horizontalHeader()->isVisible()) h += fView->horizontalHeader()->sizeHint().height();
    int w = 0;
    for (int c = 0; c < fModel->columnCount(); ++c)
        if (!fView->isColumnHidden(c)) w += fView->columnWidth(c);
    if (Properties()->RowCount() > rows) w += fView->verticalScrollBar()->sizeHint().width();
    // Without a DropDownWidth the list is at least as wide as the edit.
    const int minW = Properties()->DropDownWidth > 0 ? Properties()->DropDownWidth : width();
    return {qMax(w + 4, minW) + 2, h + 2};
}

int TcxLookupComboBox::PopupRow() const {
    return fView->currentIndex().isValid() ? fView->currentIndex().row() : -1;
}

// The view shows the model without a proxy, so the list row is the view row. The current index is
// put in the first visible column.
void TcxLookupComboBox::SetPopupRow(int row) {
    if (row < 0) return;
    int col = 0;
    while (col < fModel->columnCount() && fView->isColumnHidden(col))
        ++col;
    const QModelIndex ix = fModel->index(row, col);
    fView->setCurrentIndex(ix);
    fView->scrollTo(ix);
}

// --- lookup over an item model ---

namespace {
Variant fromQt(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return Variant::null();
    case QMetaType::Bool:
        return Variant(v.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
        return Variant(v.toInt());
    // UInt goes with the 64-bit types because a value such as 3000000000 does not fit an int.
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return Variant(int64_t(v.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float:
        return Variant(v.toDouble());
    case QMetaType::QDate:
        return Variant(TDateTime::fromQDate(v.toDate()));
    case QMetaType::QDateTime:
        return Variant(TDateTime::fromQDateTime(v.toDateTime()));
    default:
        return v.isNull() ? Variant::null() : Variant(v.toString());
    }
}
// Maps an index down through proxies until it belongs to target. A chain that ends in another
// model gives an invalid index, so a row number from the wrong model is not returned.
QModelIndex toSource(QModelIndex ix, const QAbstractItemModel* target) {
    while (ix.isValid() && ix.model() != target) {
        auto* proxy = qobject_cast<const QAbstractProxyModel*>(ix.model());
        if (!proxy) return {};
        ix = proxy->mapToSource(ix);
    }
    return ix;
}
QModelIndex fromSource(QModelIndex ix, const QAbstractItemModel* viewModel) {
    // Walk the view's proxy chain down to the source, then map back up.
    QList<const QAbstractProxyModel*> chain;
    const QAbstractItemModel* m = viewModel;
    while (m && m != ix.model()) {
        auto* proxy = qobject_cast<const QAbstractProxyModel*>(m);
        if (!proxy) return {};
        // Prepending puts the proxy nearest the source first, since mapFromSource expects an index
        // of the proxy's own source. For a view on P1 over P2 over the model, the chain is P2, P1.
        chain.prepend(proxy);
        m = proxy->sourceModel();
    }
    if (!m) return {};
    for (const QAbstractProxyModel* p : chain)
        ix = p->mapFromSource(ix);
    return ix;
}
} // namespace

int TcxExtLookupComboBoxProperties::RowCount() const {
    return Model ? Model->rowCount() : 0;
}

Variant TcxExtLookupComboBoxProperties::KeyOf(int row) const {
    if (!Model || row < 0 || row >= Model->rowCount()) return Variant::null();
    // For a data-set model the key is the field's own Variant, read under a row scope; other
    // models go through their edit role and fromQt.
    if (auto* dsm = qobject_cast<TDataSetModel*>(Model.data()); dsm && dsm->fieldAt(KeyColumn)) {
        TDataSet::TRowScope scope(dsm->dataSet(), row);
        return dsm->fieldAt(KeyColumn)->AsVariant();
    }
    return fromQt(Model->data(Model->index(row, KeyColumn), Qt::EditRole));
}

QString TcxExtLookupComboBoxProperties::TextOf(int row) const {
    if (!Model || row < 0 || row >= Model->rowCount()) return QString();
    return Model->data(Model->index(row, ListColumn), Qt::DisplayRole).toString();
}

// Model must be set before. Both columns have to be found, otherwise neither is changed.
bool TcxExtLookupComboBoxProperties::SetColumnsByName(const QString& keyColumn, const QString& listColumn) {
    if (!Model) return false;
    auto find = [this](const QString& name) {
        auto* dsm = qobject_cast<TDataSetModel*>(Model.data());
        for (int c = 0; c < Model->columnCount(); ++c) {
            // A column matches by field name or by caption, and the first match from the left
            // wins, so a caption in column 0 beats an equal field name in column 1.
            if (dsm && dsm->fieldAt(c) &&
                dsm->fieldAt(c)->FieldName().compare(name, Qt::CaseInsensitive) == 0)
                return c;
            if (Model->headerData(c, Qt::Horizontal).toString().compare(name, Qt::CaseInsensitive) == 0)
                return c;
        }
        return -1;
    };
    const int k = find(keyColumn), l = find(listColumn);
    if (k < 0 || l < 0) return false;
    KeyColumn = k;
    ListColumn = l;
    return true;
}

TcxCustomEdit* TcxExtLookupComboBoxProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TcxExtLookupComboBox(std::make_unique<TcxExtLookupComboBoxProperties>(*this), parent, inPlace);
}

TcxExtLookupComboBox::TcxExtLookupComboBox(QWidget* parent, bool inPlace)
    : TcxExtLookupComboBox(std::make_unique<TcxExtLookupComboBoxProperties>(), parent, inPlace) {}
TcxExtLookupComboBox::TcxExtLookupComboBox(std::unique_ptr<TcxExtLookupComboBoxProperties> p, QWidget* parent,
                                           bool inPlace)
    : TcxCustomLookupEdit(std::move(p), parent, inPlace) {}

QWidget* TcxExtLookupComboBox::CreatePopupContent() {
    TcxLookupView made;
    if (Properties()->ViewFactory) made = Properties()->ViewFactory();
    // Covers both a missing factory and one that returned no view; the plain table then serves as
    // widget and view.
    if (!made.View) {
        auto* t = makeTable();
        t->setModel(Properties()->Model);
        made.View = t;
        made.Widget = t;
    }
    if (!made.Widget) made.Widget = made.View;
    fView = made.View;
    fFilter = made.Filter;
    ForwardKeysFrom(fView);
    auto pick = [this] { CloseUp(true); };
    connect(fView, &QAbstractItemView::clicked, this, pick);
    connect(fView, &QAbstractItemView::activated, this, pick);
    // Focus given to the surrounding widget goes to the view, where the key forwarding is
    // installed.
    if (made.Widget != fView) made.Widget->setFocusProxy(fView);
    return made.Widget;
}

QSize TcxExtLookupComboBox::PopupSize() const {
    // QSize counts as empty when either side is 0 or less, so a size with only a width is ignored.
    if (!Properties()->PopupSize.isEmpty()) return Properties()->PopupSize;
    QSize s = TcxCustomDropDownEdit::PopupSize();
    return {qMax(s.width(), 320), qMax(s.height(), 200)};
}

void TcxExtLookupComboBox::FilterPopup(const QString& text) {
    if (fFilter)
        fFilter(text);
    else
        TcxCustomLookupEdit::FilterPopup(text);
}

QTableView* TcxExtLookupComboBox::PopupTable() const {
    // Null for other kinds of view; the default FilterPopup then returns without hiding anything.
    return qobject_cast<QTableView*>(fView);
}

// Sorting or filtering proxies renumber rows, so view row 0 may be list row 7. An index that
// cannot be mapped gives -1, for which TextOf returns empty text.
int TcxExtLookupComboBox::SourceRow(const QModelIndex& ix) const {
    const QModelIndex src = toSource(ix, Properties()->Model);
    return src.isValid() ? src.row() : -1;
}

int TcxExtLookupComboBox::PopupRow() const {
    const QModelIndex ix = toSource(fView->currentIndex(), Properties()->Model);
    return ix.isValid() ? ix.row() : -1;
}

void TcxExtLookupComboBox::SetPopupRow(int row) {
    if (row < 0 || !Properties()->Model) return;
    const QModelIndex ix =
        fromSource(Properties()->Model->index(row, Properties()->ListColumn), fView->model());
    // A row that a proxy filters out has no index in the view; the current row then stays as it
    // is.
    if (!ix.isValid()) return;
    fView->setCurrentIndex(ix);
    fView->scrollTo(ix);
}

// Repeated calls do nothing after the first. The names registered equal those KindName() returns
// for the two classes.
void RegisterLookupEditors() {
    static bool done = false;
    if (done) return;
    done = true;
    EditRepository::Register(QStringLiteral("LookupComboBox"), QStringLiteral("Veri listesinden seçim"),
                             [] { return std::make_unique<TcxLookupComboBoxProperties>(); });
    EditRepository::Register(QStringLiteral("ExtLookupComboBox"), QStringLiteral("Tablo görünümünden seçim"),
                             [] { return std::make_unique<TcxExtLookupComboBoxProperties>(); });
}
