/*
 * Runs a lookup whose drop-down is a grid view borrowed from its owner. Opening fills a due list,
 * moves the view into the popup and focuses the record of the current key; closing hides the view
 * and returns it to its former parent. Typing goes through DoChange, which narrows the view by its
 * find panel and then moves the focus. Text is turned into a key by the properties, which search
 * the view's records. Row numbers here are record indexes of the whole view, so a filter does not
 * shift them.
 */
#include "ui/framework/VxLookupGrid.h"

#include "core/lib/Donusumler.h"
#include "platform/data/DataSet.h"
#include "platform/ui/FindPanel.h"
#include "ui/framework/VxLookupArama.h"

#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace MurvaExpress {

namespace {

// Null for a view without a data set behind it; the fill helper then does nothing.
TDataSet* ViewDataSet(TcxGridTableView* v) {
    auto* db = qobject_cast<TcxGridDBTableView*>(v);
    return db ? db->DataSet() : nullptr;
}

QString Refused(const QString& Metin) {
    return u'"' + Metin + QStringLiteral("\" değeri geçersizdir");
}

} // namespace

// ---- properties ---------------------------------------------------------------------------------

TvxLookupGridProperties::TvxLookupGridProperties() {
    LookupVarsayilanlari(*this);
}

// The editor works on its own copy, so later changes to these properties do not reach an editor
// already created.
TcxCustomEdit* TvxLookupGridProperties::CreateEdit(QWidget* parent, bool inPlace) const {
    return new TvxLookupGrid(std::make_unique<TvxLookupGridProperties>(*this), parent, inPlace);
}

void TvxLookupGridProperties::Bagla(TcxGridTableView* View, const QString& KeyField,
                                    TcxGridColumn* ListItem) {
    fView = View;
    KeyFieldNames = KeyField;
    fListItem = ListItem;
}

void TvxLookupGridProperties::SetDropdownListStyle(TcxEditListStyle Value) {
    DropDownListStyle = Value;
    IncrementalFiltering = Value == lsFixedList;
}

int TvxLookupGridProperties::RowCount() const {
    return fView ? fView->RecordCount() : 0;
}

int TvxLookupGridProperties::AnahtarSutunNo() const {
    if (!fView) return -1;
    for (int i = 0; i < fView->ColumnCount(); ++i)
        if (fView->Columns(i)->FieldName().toUpper() == KeyFieldNames.toUpper()) return i;
    return -1;
}

Variant TvxLookupGridProperties::KeyOf(int row) const {
    const int c = AnahtarSutunNo();
    if (c < 0 || row < 0 || row >= RowCount()) return Variant::null();
    return fView->Value(row, c);
}

QString TvxLookupGridProperties::TextOf(int row) const {
    if (!fView || !fListItem || row < 0 || row >= RowCount()) return QString();
    return fView->DisplayText(row, fListItem->Index());
}

int TvxLookupGridProperties::FindByKey(const Variant& key) const {
    return KayitBul(key, true);
}

// Values are compared by their text, so a number and its typed form can match, and an empty value
// matches nothing. The key column is used when AnahtarIle is set and a key field is named;
// otherwise the list column is used, or the key column again if no list column was bound.
int TvxLookupGridProperties::KayitBul(const Variant& Deger, bool AnahtarIle) const {
    const QString aranan = Donusumler::VarMetin(Deger);
    if (aranan.isEmpty() || !fView) return -1;
    int c = AnahtarSutunNo();
    if (!(AnahtarIle && !KeyFieldNames.isEmpty()) && fListItem) c = fListItem->Index();
    if (c < 0) return -1;
    const int n = fView->RecordCount();
    for (int r = 0; r < n; ++r)
        if (Donusumler::VarMetin(fView->Value(r, c)) == aranan) return r;
    return -1;
}

int TvxLookupGridProperties::FindByTextTR(const QString& Metin) const {
    if (!fView) return -1;
    if (DropDownListStyle == lsFixedList) return FindByText(Metin, true);
    return TurkceMetinleKayitBul(
        fView->RecordCount(), fView->ColumnCount(), [this](int r, int c) { return fView->DisplayText(r, c); },
        Metin, fView->FilteredRecordCount());
}

bool TvxLookupGridProperties::ParseText(const QString& text, Variant& value, QString& error) const {
    if (text.isEmpty()) {
        value = Variant::null();
        return true;
    }
    // A record added by OnYeniOgeEkle is found here like any other.
    const int r = KayitBul(Variant(text), false);
    if (r < 0) {
        error = Refused(text);
        return false;
    }
    value = KeyOf(r);
    return true;
}

// OnValidate runs first and may change the text or refuse it, so the search below sees its result.
// OnYeniOgeEkle is asked only for text that no record has in the list column; leaving Eklendi
// false refuses the text. The message quotes the text as it was before that handler could change
// it.
void TvxLookupGridProperties::ValidateDisplayValue(Variant& DisplayValue, QString& ErrorText, bool& Error,
                                                   TcxCustomEdit* edit) const {
    if (OnValidate) OnValidate(edit, DisplayValue, ErrorText, Error);
    if (Error) return;
    const QString metin = Donusumler::VarMetin(DisplayValue);
    if (metin.isEmpty()) return; // posted as Null
    if (KayitBul(DisplayValue, false) >= 0) return;
    bool eklendi = false;
    if (OnYeniOgeEkle) OnYeniOgeEkle(edit, DisplayValue, eklendi);
    if (!eklendi) {
        Error = true;
        ErrorText = Refused(metin);
    }
}

// ---- the editor ---------------------------------------------------------------------------------

TvxLookupGrid::TvxLookupGrid(QWidget* AOwner, bool inPlace)
    : TvxLookupGrid(std::make_unique<TvxLookupGridProperties>(), AOwner, inPlace) {}

TvxLookupGrid::TvxLookupGrid(std::unique_ptr<TvxLookupGridProperties> p, QWidget* parent, bool inPlace)
    : TcxExtLookupComboBox(std::move(p), parent, inPlace) {
    // textEdited is emitted for the user's typing and not for setText, so writing a value from
    // code does not open the list.
    connect(LineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { DoChange(t); });
}

TvxLookupGrid::~TvxLookupGrid() {
    // A view still inside the popup's holder would be deleted with it, although it belongs to
    // another parent.
    GorunumuGeriVer();
}

void TvxLookupGrid::DoChange(const QString& Metin) {
    auto* p = Properties();
    TcxGridTableView* v = p->View();
    if (!v || ReadOnly() || p->DropDownListStyle == lsFixedList) return;
    // Clearing the text in a closed editor does not open the list (Enter would choose from it).
    if (!DroppedDown() && Metin.isEmpty()) return;
    if (!DroppedDown()) DropDown();
    // The filter has to be applied first, because FindByTextTR and the test below depend on how
    // many records the view still shows.
    FilterPopup(Metin);
    const int r = p->FindByTextTR(Metin);
    // FindByTextTR gives 0 both for a match in record 0 and for no match, so a 0 needs KayitBul to
    // confirm it. If "ist" equals no cell and the filter leaves records 4 and 9, r is 0, KayitBul
    // gives -1 and the focus goes to record 4.
    if (r >= 0 && v->FilteredRecordCount() > 0) {
        // The exact match when there is one, else the first row shown.
        const int odak = p->KayitBul(Variant(Metin), false) >= 0 || r > 0 ? r : v->FilteredRecordIndex(0);
        v->SetFocusedRecordIndex(odak);
    }
}

void TvxLookupGrid::FilterPopup(const QString& text) {
    TcxGridTableView* v = Properties()->View();
    if (!v) return;
    v->BeginUpdate();
    // The text built by TvxListeSuzgeci is written in the extended syntax, so the panel must read
    // it that way. The view does the matching itself; the local filter object serves only to build
    // the text.
    v->FindPanel()->ExtendedSyntax = true;
    v->FindPanel()->HighlightSearchResults = false;
    TvxListeSuzgeci s;
    s.Ayarla(text, true);
    v->SetFindText(s.AramaMetni());
    v->EndUpdate();
}

QWidget* TvxLookupGrid::CreatePopupContent() {
    auto* holder = new QWidget;
    auto* lay = new QVBoxLayout(holder);
    lay->setContentsMargins(0, 0, 0, 0);
    return holder;
}

QSize TvxLookupGrid::PopupSize() const {
    if (!Properties()->PopupSize.isEmpty()) return Properties()->PopupSize;
    TcxGridTableView* v = Properties()->View();
    QSize s = v ? v->sizeHint() : QSize(320, 200);
    // With a size hint of 250 by 150 and an editor 400 wide, the popup is 400 by 200.
    return {qMax(qMax(s.width(), width()), 320), qMax(s.height(), 200)};
}

void TvxLookupGrid::DoInitPopup() {
    auto* p = Properties();
    TcxGridTableView* v = p->View();
    if (!v) return;
    // Filling comes before the filter is cleared and the key is looked up, so the current value
    // can be found among the fresh records.
    ListeyiGerekirseDoldur(ViewDataSet(v), false);
    QWidget* holder = PopupWindow()->Content();
    // The parent is remembered only when the view comes from outside the holder; otherwise the
    // holder would be recorded as the place to return to.
    if (v->parentWidget() != holder) {
        v->setProperty("vxAsilEbeveyn", QVariant::fromValue<QObject*>(v->parentWidget()));
        holder->layout()->addWidget(v);
    }
    holder->setFocusProxy(v->Site());
    v->show();
    // Drops the narrowing left from the previous opening, so the list starts with its full set of
    // records.
    FilterPopup(QString());
    const int r = p->FindByKey(EditValue());
    if (r >= 0) v->SetFocusedRecordIndex(r);
    static const char* bagli = "vxSecimBagli";
    // The mark is kept on the view because the view outlives an opening; connecting again each
    // time would run the handlers several times per click.
    if (!v->property(bagli).toBool()) {
        v->setProperty(bagli, true);
        // One click can emit both clicked and activated, depending on the platform style; the
        // DroppedDown test lets the second one pass without effect.
        connect(v->Site(), &QAbstractItemView::clicked, this, [this] {
            if (DroppedDown()) CloseUp(true);
        });
        connect(v->Site(), &QAbstractItemView::activated, this, [this] {
            if (DroppedDown()) CloseUp(true);
        });
        TuslariMetneYonlendir(v->Site(), LineEdit());
    }
}

void TvxLookupGrid::DoCloseUp(bool accept) {
    TcxCustomLookupEdit::DoCloseUp(accept);
    GorunumuGeriVer();
}

void TvxLookupGrid::GorunumuGeriVer() {
    TcxGridTableView* v = Properties()->View();
    // Does nothing unless the view is in this popup, so the call from the destructor after a
    // normal close is harmless.
    if (!v || !PopupWindow() || v->parentWidget() != PopupWindow()->Content()) return;
    auto* asil = qobject_cast<QWidget*>(v->property("vxAsilEbeveyn").value<QObject*>());
    v->hide();
    v->setParent(asil);
}

void TvxLookupGrid::SetEditValue(const Variant& Value) {
    if (Value.isNullOrEmpty() && Properties()->View())
        ListeyiGerekirseDoldur(ViewDataSet(Properties()->View()), true);
    TcxExtLookupComboBox::SetEditValue(Value);
}

int TvxLookupGrid::PopupRow() const {
    TcxGridTableView* v = Properties()->View();
    return v ? v->FocusedRecordIndex() : -1;
}

void TvxLookupGrid::SetPopupRow(int row) {
    if (TcxGridTableView* v = Properties()->View(); v && row >= 0) v->SetFocusedRecordIndex(row);
}

} // namespace MurvaExpress
