#include "platform/report/DataSetAdapter.h"

#include "platform/data/DataSet.h"

namespace report {

namespace {

QVariant toQVariant(const Variant& v) {
    if (v.isNullOrEmpty()) return {};
    if (v.type() == varBoolean) return v.toBool();
    if (v.isOrdinal()) return qlonglong(v.toInt64());
    if (v.isFloat()) return v.toDouble();
    if (v.isDate()) return v.toDateTime().toQDateTime();
    if ((v.type() & varArray) && v.type() == varBytes) return v.toBytes();
    return v.toString();
}

} // namespace

DataSetAdapter::DataSetAdapter(TDataSet* dataSet, QObject* parent) : ReportDataSet(parent) {
    setDataSet(dataSet);
}

void DataSetAdapter::setDataSet(TDataSet* dataSet) {
    fDataSet = dataSet;
    refreshFields();
}

void DataSetAdapter::refreshFields() {
    Fields.clear();
    if (!fDataSet) return;
    for (TField* f : fDataSet->Fields())
        Fields << f->FieldName();
}

// The platform set stays on its last row at the end, and so does the record number.
void DataSetAdapter::syncRecNo() {
    RecNo = fDataSet ? std::max(0, fDataSet->RecNo() - 1) : 0;
}

void DataSetAdapter::First() {
    if (!fDataSet || !fDataSet->Active()) return;
    fDataSet->First();
    if (Fields.isEmpty()) refreshFields();
    syncRecNo();
}

void DataSetAdapter::Next() {
    if (!fDataSet || !fDataSet->Active()) return;
    fDataSet->Next();
    syncRecNo();
}

void DataSetAdapter::Prior() {
    if (!fDataSet || !fDataSet->Active()) return;
    fDataSet->Prior();
    syncRecNo();
}

bool DataSetAdapter::Eof() {
    return !fDataSet || !fDataSet->Active() || fDataSet->Eof();
}

int DataSetAdapter::RecordCount() {
    return fDataSet && fDataSet->Active() ? fDataSet->RecordCount() : 0;
}

QVariant DataSetAdapter::GetValue(const QString& field) {
    if (!fDataSet || !fDataSet->Active()) return {};
    TField* f = fDataSet->FindField(field);
    return f ? toQVariant(f->AsVariant()) : QVariant();
}

QString DataSetAdapter::GetDisplayText(const QString& field) {
    if (!fDataSet || !fDataSet->Active()) return {};
    TField* f = fDataSet->FindField(field);
    return f ? f->DisplayText() : QString();
}

FieldType DataSetAdapter::GetFieldType(const QString& field) {
    TField* f = fDataSet ? fDataSet->FindField(field) : nullptr;
    if (!f) return fftString;
    switch (f->DataType()) {
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp:
        return fftDateTime;
    case ftBoolean:
        return fftBoolean;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftAutoInc:
    case ftLargeint:
    case ftFMTBcd:
    case ftShortint:
    case ftByte:
    case ftExtended:
    case ftSingle:
        return fftNumeric;
    default:
        return fftString;
    }
}

} // namespace report
