/*
 * Keeps a Qt table model in step with a data set. The nested link receives the data set's
 * notifications and passes them to the model's private methods, which update fColumns and fRows
 * between Qt's begin and end calls. Values travel out through data() and toQVariant() and come
 * back through setData() and fromQVariant(). The pending counts hold an announced change open
 * until its second notification arrives, while fResetting and fTelling keep a view from fetching
 * more rows in the middle of a signal.
 */
#include "platform/data/DataSetModel.h"

class TDataSetModel::Link : public TDataLink {
public:
    explicit Link(TDataSetModel* m) : fModel(m) {}

protected:
    void ActiveChanged() override { fModel->reset(); }
    void DataSetChanged() override { fModel->reset(); }
    void LayoutChanged() override { fModel->reset(); }
    void RowsAboutToBeInserted(int first, int count) override { fModel->rowsAboutToBeInserted(first, count); }
    void RowsInserted(int first, int count) override { fModel->rowsInserted(first, count); }
    void RowsAboutToBeRemoved(int first, int count) override { fModel->rowsAboutToBeRemoved(first, count); }
    void RowsRemoved(int first, int count) override { fModel->rowsRemoved(first, count); }
    void RowChanged(int index) override { fModel->rowChanged(index); }
    // The notification names one field, but the whole current row is refreshed, so calculated
    // columns that depend on that field are redrawn too.
    void RecordChanged(TField*) override { current(); }
    void EditingChanged() override { current(); }

private:
    void current() {
        if (DataSet()) fModel->rowChanged(DataSet()->CurrentIndex());
    }
    TDataSetModel* fModel;
};

TDataSetModel::TDataSetModel(TDataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent), fLink(std::make_unique<Link>(this)) {
    setDataSet(dataSet);
}

TDataSetModel::~TDataSetModel() {
    // Detaching can call back into reset(), so it is done while the model is still whole. Members
    // are destroyed in reverse order, and fColumns would be gone before fLink.
    fLink->SetDataSet(nullptr);
}

void TDataSetModel::setDataSet(TDataSet* dataSet) {
    fLink->SetDataSet(dataSet); // tells ActiveChanged, which resets
    reset();
}

TDataSet* TDataSetModel::dataSet() const {
    return fLink->DataSet();
}

// A null result covers both an invalid index, whose column is -1, and a column past the end;
// data(), setData(), headerData() and flags() rely on that.
TField* TDataSetModel::fieldAt(int column) const {
    return column >= 0 && column < int(fColumns.size()) ? fColumns[size_t(column)] : nullptr;
}

int TDataSetModel::columnOf(const TField* field) const {
    for (size_t i = 0; i < fColumns.size(); ++i)
        if (fColumns[i] == field) return int(i);
    return -1;
}

void TDataSetModel::reset() {
    if (fPendingInsert || fPendingRemove)
        return; // the pending change ends first; its end brings the model up to date
    // Views may ask for more rows from inside the reset signals; the flag makes canFetchMore() and
    // fetchMore() refuse until the reset is over.
    fResetting = true;
    beginResetModel();
    fColumns.clear();
    fRows = 0;
    TDataSet* ds = dataSet();
    if (ds && ds->Active()) {
        for (TField* f : ds->Fields())
            if (f->Visible()) fColumns.push_back(f);
        fRows = ds->RecordCount();
    }
    endResetModel();
    fResetting = false;
}

// Opens an insertion that rowsInserted() closes. Qt takes an inclusive last row, so 3 rows at row
// 5 are announced as 5 to 7. Calls with a bad range, or while another change is pending, open
// nothing.
void TDataSetModel::rowsAboutToBeInserted(int first, int count) {
    if (count <= 0 || first < 0 || first > fRows || fPendingInsert || fPendingRemove) return;
    beginInsertRows(QModelIndex(), first, first + count - 1);
    fPendingInsert = count;
}

void TDataSetModel::rowsInserted(int first, int count) {
    if (fPendingInsert) {
        // The announced count is used rather than the argument, so fRows matches what
        // beginInsertRows() was told. It must grow before endInsertRows(), whose listeners already
        // read the new rowCount().
        fRows += fPendingInsert;
        fPendingInsert = 0;
        ++fTelling;
        endInsertRows();
        --fTelling;
        return;
    }
    if (count <= 0) return;
    if (first != fRows) {
        // Not announced and not at the end: the model cannot know what was there before.
        reset();
        return;
    }
    // Rows appended at the end, as a fetch delivers them, need no earlier announcement: with 50
    // rows known, 25 more at row 50 become rows 50 to 74. The guard is raised before
    // beginInsertRows() because that call emits signals as well.
    ++fTelling;
    beginInsertRows(QModelIndex(), first, first + count - 1);
    fRows += count;
    endInsertRows();
    --fTelling;
}

// Here the range must lie wholly inside the known rows: with fRows at 10, removing 3 from row 7 is
// accepted and from row 8 is not.
void TDataSetModel::rowsAboutToBeRemoved(int first, int count) {
    if (count <= 0 || first < 0 || first + count > fRows || fPendingInsert || fPendingRemove) return;
    beginRemoveRows(QModelIndex(), first, first + count - 1);
    fPendingRemove = count;
}

void TDataSetModel::rowsRemoved(int, int) {
    if (fPendingRemove) {
        fRows -= fPendingRemove;
        fPendingRemove = 0;
        ++fTelling;
        endRemoveRows();
        --fTelling;
        return;
    }
    // Without an announcement, Qt was not told which rows would go, so persistent indexes cannot
    // be adjusted and the model is rebuilt.
    reset();
}

void TDataSetModel::rowChanged(int row) {
    if (row < 0 || row >= fRows || fColumns.empty()) return;
    ++fTelling;
    emit dataChanged(index(row, 0), index(row, int(fColumns.size()) - 1));
    --fTelling;
}

int TDataSetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : fRows;
}

int TDataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(fColumns.size());
}

// Null becomes an invalid QVariant, which a view shows as blank. The field's type, not the
// variant's, picks the Qt type, so an editor gets the same kind of value for each row of a column.
QVariant TDataSetModel::toQVariant(const TField* f, const Variant& v) {
    if (v.isNullOrEmpty()) return QVariant();
    try {
        switch (f->DataType()) {
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftShortint:
        case ftByte:
        case ftAutoInc:
            return QVariant(int(v.toInt64()));
        case ftLargeint:
            return QVariant(qlonglong(v.toInt64()));
        case ftBoolean:
            return QVariant(v.toBool());
        case ftFloat:
        case ftSingle:
        case ftExtended:
        case ftCurrency:
        case ftBCD:
        case ftFMTBcd:
            return QVariant(v.toDouble());
        case ftDate:
            return QVariant(v.toDateTime().toQDate());
        case ftTime:
            return QVariant(v.toDateTime().toQTime());
        case ftDateTime:
        case ftTimeStamp:
            return QVariant(v.toDateTime().toQDateTime());
        case ftBlob:
        case ftGraphic:
        case ftBytes:
        case ftVarBytes:
            return QVariant(v.toBytes());
        default:
            return QVariant(v.toString());
        }
    } catch (const Exception&) {
        // A value that does not convert to the column's type is still shown, as text.
        return QVariant(v.toString());
    }
}

// Picks the variant by the type the editor delivered; fitting it to the column is left to
// SetAsVariant(), which converts and checks ranges.
Variant TDataSetModel::fromQVariant(const TField* f, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return Variant::null();
    switch (v.typeId()) {
    case QMetaType::Bool:
        return Variant(v.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::Char:
    case QMetaType::UChar:
        return Variant::fromInt64(v.toLongLong());
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return Variant::fromInt64(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // Money typed as a number goes through the fixed-point rounding, not binary fractions.
        if (f->DataType() == ftCurrency || f->DataType() == ftBCD)
            return Variant(Currency::fromDouble(v.toDouble()));
        return Variant(v.toDouble());
    case QMetaType::QDate:
        return Variant(TDateTime::fromQDate(v.toDate()));
    case QMetaType::QTime:
        return Variant(TDateTime::fromQTime(v.toTime()));
    case QMetaType::QDateTime:
        return Variant(TDateTime::fromQDateTime(v.toDateTime()));
    case QMetaType::QByteArray:
        return Variant(v.toByteArray());
    case QMetaType::QUuid:
        return Variant(v.toUuid());
    default:
        return Variant(v.toString());
    }
}

QVariant TDataSetModel::data(const QModelIndex& idx, int role) const {
    TDataSet* ds = dataSet();
    TField* f = fieldAt(idx.column());
    if (!ds || !f || !idx.isValid() || idx.row() >= fRows || !ds->Active()) return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        try {
            // The scope lets the field accessors read the asked row instead of the current one, so
            // painting needs no cursor move.
            TDataSet::TRowScope scope(ds, idx.row());
            if (role == Qt::DisplayRole) return QVariant(f->DisplayText());
            return toQVariant(f, f->AsVariant());
        } catch (const Exception&) {
            // Views call this while painting, so an exception must not escape into Qt; the cell
            // stays blank.
            return QVariant();
        }
    }
    case Qt::TextAlignmentRole:
        if (IsNumericType(f->DataType())) return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant();
    default:
        return QVariant();
    }
}

bool TDataSetModel::setData(const QModelIndex& idx, const QVariant& value, int role) {
    TDataSet* ds = dataSet();
    TField* f = fieldAt(idx.column());
    if (role != Qt::EditRole || !ds || !f || !idx.isValid() || idx.row() >= fRows || !f->CanModify())
        return false;
    bool started = false;
    try {
        // The cursor moves only when the target is another row or an insertion is open, so an edit
        // already running on this row goes on. Record numbers start at 1: model row 0 is record 1.
        if (ds->CurrentIndex() != idx.row() || ds->State() == dsInsert) {
            ds->CheckBrowseMode();
            ds->SetRecNo(idx.row() + 1);
        }
        if (ds->State() == dsBrowse) {
            ds->Edit();
            started = true;
        }
        f->SetAsVariant(fromQVariant(f, value));
        // Only an edit begun here is posted; one that was already open stays open for whoever
        // began it. The catch block follows the same rule when it cancels.
        if (started) ds->Post();
        fLastError.clear();
        return true;
    } catch (const Exception& e) {
        fLastError = e.message();
        if (started && (ds->State() == dsEdit || ds->State() == dsInsert)) ds->Cancel();
        return false;
    }
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QVariant();
    if (orientation == Qt::Vertical) return section + 1;
    TField* f = fieldAt(section);
    return f ? QVariant(f->DisplayLabel()) : QVariant();
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& idx) const {
    if (!idx.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    TField* f = fieldAt(idx.column());
    if (f && f->CanModify()) fl |= Qt::ItemIsEditable;
    return fl;
}

bool TDataSetModel::canFetchMore(const QModelIndex& parent) const {
    TDataSet* ds = dataSet();
    // False while signals are being sent, because rows fetched then would start a second model
    // change inside the first.
    return !parent.isValid() && !fResetting && !fTelling && ds && ds->Active() && !ds->AllFetched();
}

void TDataSetModel::fetchMore(const QModelIndex& parent) {
    TDataSet* ds = dataSet();
    if (parent.isValid() || fResetting || fTelling || fPendingInsert || fPendingRemove || !ds ||
        !ds->Active())
        return;
    try {
        ds->FetchPacket(); // the rows arrive through RowsInserted
    } catch (const Exception& e) {
        // The error is kept as text rather than thrown, since Qt calls this method from the view.
        fLastError = e.message();
    }
}
