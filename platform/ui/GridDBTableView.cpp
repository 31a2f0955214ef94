/*
 * Shows a data set's records in a table view and keeps both on the same record. TDataSetModel
 * supplies the rows, and Source answers the grid from that model or straight from a field. Moves
 * of the data set reach the grid through Link, moves of the grid's focus go back through
 * Source::FocusedRecordMoved, and the equality test there ends the round trip. TcxGrid stacks
 * views in a splitter and filters a detail view by the key of the master's focused record.
 */
#include "platform/data/DataSetModel.h"
#include "platform/ui/GridFormat.h"
#include "platform/ui/GridTableView.h"

#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

// Follows the data set's current record (the model follows its rows).
class TcxGridDBTableView::Link : public TDataLink {
public:
    explicit Link(TcxGridDBTableView* v) : fView(v) {}

protected:
    void DataSetScrolled(int) override { follow(); }
    // A null field means the record as a whole changed. A change to one field does not move the
    // current record, so it is passed over.
    void RecordChanged(TField* field) override {
        if (!field) follow();
    }
    void EditingChanged() override { follow(); }

private:
    void follow() {
        if (DataSet() && DataSet()->Active()) fView->SyncFocusToRecord(DataSet()->CurrentIndex());
    }

    TcxGridDBTableView* fView;
};

// The data set's records, read through its item model.
class TcxGridDBTableView::Source final : public TcxGridRecordSource {
public:
    explicit Source(TcxGridDBTableView* v) : TcxGridRecordSource(v), fView(v) {}
    QAbstractItemModel* Model() const override { return fView->fModel; }
    bool Bound() const override { return true; }
    QString DisplayText(int recordIndex, int itemIndex) const override;
    bool CanFetchMore() const override { return fView->fModel->canFetchMore(QModelIndex()); }
    void FetchMore() override { fView->fModel->fetchMore(QModelIndex()); }
    void FetchAll() override;
    QString ColumnValueType(const TcxGridColumn* c) const override;
    void FocusedRecordMoved(int recordIndex) override;
    int CurrentRecord() const override;

private:
    TcxGridDBTableView* fView;
};

TcxGridDBTableView::TcxGridDBTableView(QWidget* parent)
    : TcxGridTableView(parent), fModel(new TDataSetModel(nullptr, this)),
      fLink(std::make_unique<Link>(this)) {
    SetRecordSource(std::make_unique<Source>(this));
}

TcxGridDBTableView::~TcxGridDBTableView() {
    disconnect(fModel, nullptr, this, nullptr);
    // The link calls into this view, so it is detached while the view is still whole.
    fLink->SetDataSet(nullptr);
}

TDataSet* TcxGridDBTableView::DataSet() const {
    return fModel->dataSet();
}

void TcxGridDBTableView::SetDataSet(TDataSet* dataSet) {
    // Link and model must hold the same data set: follow() tests the link's, while the reads go
    // through the model's.
    fLink->SetDataSet(dataSet);
    fModel->setDataSet(dataSet); // resets: the columns bind again and the rows are arranged
}

void TcxGridDBTableView::CreateAllColumns() {
    TDataSet* ds = DataSet();
    if (!ds) return;
    BeginUpdate();
    for (TField* f : ds->Fields()) {
        TcxGridColumn* c = CreateColumn(objectName() + f->FieldName());
        c->SetFieldName(f->FieldName());
        c->SetCaption(f->DisplayLabel());
        c->SetVisible(f->Visible());
        // Width in characters: a display width of 60 is capped at 40, and one of 0 counts as 10.
        // With an average character of 7 pixels, 10 characters give 10 * 7 + 12 = 82, and 3 give
        // 33, raised to 60.
        const int chars = f->DisplayWidth() > 0 ? std::min(f->DisplayWidth(), 40) : 10;
        c->SetWidth(std::max(60, chars * Site()->fontMetrics().averageCharWidth() + 12));
    }
    EndUpdate();
}

int TcxGridDBTableView::RecordCount() const {
    return fModel->rowCount();
}

Variant TcxGridDBTableView::Value(int recordIndex, int itemIndex) const {
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || itemIndex < 0 || itemIndex >= ColumnCount()) return Variant::null();
    TField* f = Columns(itemIndex)->Field();
    if (!f || recordIndex < 0 || recordIndex >= RecordCount()) return Variant::null();
    try {
        // The scope stays alive while the field is read, so the value is that of recordIndex and
        // not of the current record.
        TDataSet::TRowScope scope(ds, recordIndex);
        return f->AsVariant();
    } catch (const Exception&) {
        // A field that cannot be read gives Null, so one bad cell does not stop the caller's loop
        // over the rows.
        return Variant::null();
    }
}

// Writes through the model when the field has a column there, else by editing the data set. Both
// ways report a failure by throwing.
void TcxGridDBTableView::SetValue(int recordIndex, int itemIndex, const Variant& value) {
    TDataSet* ds = DataSet();
    if (!ds || itemIndex < 0 || itemIndex >= ColumnCount()) return;
    TField* f = Columns(itemIndex)->Field();
    if (!f) return;
    const int mc = fModel->columnOf(f);
    if (mc >= 0) {
        // setData only returns false on failure; the model's message is turned into an exception
        // here.
        if (!fModel->setData(fModel->index(recordIndex, mc), TDataSetModel::toQVariant(f, value)))
            throw EDatabaseError(fModel->lastError());
        return;
    }
    // A hidden field: through the data set itself.
    ds->CheckBrowseMode();
    // Record indexes start at 0 and record numbers at 1, so index 0 is record 1. Unlike a read,
    // this moves the data set's current record.
    ds->SetRecNo(recordIndex + 1);
    ds->Edit();
    try {
        f->SetAsVariant(value);
        ds->Post();
    } catch (...) {
        // Leaves the edit state before the exception goes on, or the data set would keep a
        // half-made change.
        ds->Cancel();
        throw;
    }
}

// itemIndex must name an existing column, as its field is looked up before the checks.
QString TcxGridDBTableView::Source::DisplayText(int recordIndex, int itemIndex) const {
    TDataSet* ds = fView->DataSet();
    TField* f = fView->Columns(itemIndex)->Field();
    if (!ds || !f || !ds->Active() || recordIndex < 0 || recordIndex >= fView->RecordCount())
        return QString();
    // Money shows as the program shows money everywhere (grouped, two decimals) unless the
    // field has a text handler of its own.
    if (!f->OnGetText && (f->DataType() == ftCurrency || f->DataType() == ftBCD || f->DataType() == ftFMTBcd))
        return GridFormatValue(fView->Value(recordIndex, itemIndex), TGridValueKind::Money);
    TDataSetModel* model = fView->fModel;
    const int mc = model->columnOf(f);
    if (mc >= 0) return model->data(model->index(recordIndex, mc), Qt::DisplayRole).toString();
    try {
        TDataSet::TRowScope scope(ds, recordIndex);
        // Reached by a field without a model column, which therefore has no display role to ask
        // for.
        return f->DisplayText();
    } catch (const Exception&) {
        return QString();
    }
}

void TcxGridDBTableView::Source::FetchAll() {
    TDataSet* ds = fView->DataSet();
    if (ds && ds->Active() && !ds->AllFetched()) ds->FetchAll();
}

QString TcxGridDBTableView::Source::ColumnValueType(const TcxGridColumn* c) const {
    TField* f = c->Field();
    if (!f) return TcxGridRecordSource::ColumnValueType(c);
    // The names are ones GridValueKind knows: ftBCD becomes "Currency" and so Money, which is
    // summed exactly, and ftLargeint becomes "LargeInt" and so Integer.
    switch (f->DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftShortint:
    case ftByte:
        return QStringLiteral("Integer");
    case ftLargeint:
        return QStringLiteral("LargeInt");
    case ftFloat:
    case ftSingle:
    case ftExtended:
        return QStringLiteral("Float");
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
        return QStringLiteral("Currency");
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp:
        return QStringLiteral("DateTime");
    case ftBoolean:
        return QStringLiteral("Boolean");
    default:
        return QStringLiteral("String");
    }
}

int TcxGridDBTableView::Source::CurrentRecord() const {
    TDataSet* ds = fView->DataSet();
    return ds && ds->Active() ? ds->CurrentIndex() : -1;
}

void TcxGridDBTableView::Source::FocusedRecordMoved(int recordIndex) {
    TDataSet* ds = fView->DataSet();
    // Stops the echo: SetRecNo scrolls the data set, Link then syncs the grid's focus, and a call
    // with the index already current ends here.
    if (!ds || !ds->Active() || ds->CurrentIndex() == recordIndex) return;
    ds->SetRecNo(recordIndex + 1);
}

// =============================================================================================

TcxGrid::TcxGrid(QWidget* parent) : QWidget(parent) {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    fSplitter = new QSplitter(Qt::Vertical, this);
    fSplitter->setChildrenCollapsible(false);
    lay->addWidget(fSplitter);
}

// The first view added becomes the active one and stays shown; later ones are hidden until
// SetActiveView picks them, except the detail.
void TcxGrid::addView(TcxGridTableView* v) {
    fSplitter->addWidget(v);
    if (!fActive)
        fActive = v;
    else if (v != fDetail)
        v->hide();
}

void TcxGrid::SetActiveView(TcxGridTableView* view) {
    for (int i = 0; i < fSplitter->count(); ++i) {
        QWidget* w = fSplitter->widget(i);
        // The detail is shown beside its master; making any other view active hides both, unless
        // the detail itself is chosen.
        w->setVisible(w == view || (view == fMaster && w == fDetail));
    }
    fActive = view;
}

void TcxGrid::SetDetail(TcxGridTableView* master, TcxGridColumn* masterKey, TcxGridTableView* detail,
                        TcxGridColumn* detailKey) {
    fMaster = master;
    fDetail = detail;
    fMasterKey = masterKey;
    fDetailKey = detailKey;
    // Added only when it is elsewhere, since adding a widget again would move it to the end of the
    // splitter.
    if (detail->parentWidget() != fSplitter) fSplitter->addWidget(detail);
    // isVisibleTo also holds before the grid itself is on screen, where isVisible would be false.
    detail->setVisible(master->isVisibleTo(this) || master == fActive);
    connect(master, &TcxGridTableView::FocusedRecordChanged, this, [this](int, int) { followMaster(); });
    followMaster();
}

void TcxGrid::followMaster() {
    if (!fMaster || !fDetail || !fDetailKey) return;
    const int rec = fMaster->FocusedRecordIndex();
    // Without a focused record or a master key column the key is Null, and it is still passed on,
    // so the detail does not stay on the previous master's key.
    const Variant key = rec >= 0 && fMasterKey ? fMaster->Value(rec, fMasterKey->Index()) : Variant::null();
    fDetail->Filtering().SetMasterFilter(fDetailKey, key);
}
