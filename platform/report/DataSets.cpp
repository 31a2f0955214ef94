#include "platform/report/DataSets.h"

namespace report {

namespace {
QList<ReportDataSet*>& registry() {
    static QList<ReportDataSet*> list;
    return list;
}
} // namespace

ReportDataSet::ReportDataSet(QObject* parent) : QObject(parent) {
    registry().append(this);
}

ReportDataSet::~ReportDataSet() {
    registry().removeAll(this);
}

void ReportDataSet::First() {
    RecNo = 0;
}
void ReportDataSet::Next() {
    ++RecNo;
}
void ReportDataSet::Prior() {
    --RecNo;
}
bool ReportDataSet::Eof() {
    return RecNo >= RecordCount();
}
int ReportDataSet::RecordCount() {
    return 0;
}
QVariant ReportDataSet::GetValue(const QString&) {
    return {};
}

QString ReportDataSet::GetDisplayText(const QString& field) {
    const QVariant v = GetValue(field);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

FieldType ReportDataSet::GetFieldType(const QString&) {
    return fftString;
}

bool ReportDataSet::hasField(const QString& field) const {
    for (const QString& f : Fields)
        if (f.compare(field, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QList<ReportDataSet*> ReportDataSet::globalList() {
    return registry();
}

ReportDataSet* ReportDataSet::findGlobal(const QString& userName) {
    for (ReportDataSet* ds : registry())
        if (ds->Enabled && ds->UserName.compare(userName, Qt::CaseInsensitive) == 0) return ds;
    return nullptr;
}

UserDataSet::UserDataSet(QObject* parent) : ReportDataSet(parent) {}

void UserDataSet::First() {
    if (RangeBegin == rbFirst) RecNo = 0;
    if (OnFirst) OnFirst();
}

void UserDataSet::Next() {
    ++RecNo;
    if (OnNext) OnNext();
}

void UserDataSet::Prior() {
    --RecNo;
    if (OnPrior) OnPrior();
}

bool UserDataSet::Eof() {
    switch (RangeEnd) {
    case reCount:
        return RecNo >= RangeEndCount;
    case reCurrent:
        return RecNo > 0;
    case reLast:
        break;
    }
    return OnCheckEOF ? OnCheckEOF() : true;
}

int UserDataSet::RecordCount() {
    return RangeEnd == reCount ? RangeEndCount : (RangeEnd == reCurrent ? 1 : -1);
}

QVariant UserDataSet::GetValue(const QString& field) {
    return OnGetValue ? OnGetValue(field, RecNo) : QVariant();
}

void ReportDataSets::prune() const {
    fItems.removeIf([](const QPointer<ReportDataSet>& p) { return p.isNull(); });
}

void ReportDataSets::add(ReportDataSet* ds) {
    prune();
    if (ds && !fItems.contains(ds)) fItems.append(ds);
}

void ReportDataSets::remove(ReportDataSet* ds) {
    fItems.removeAll(ds);
    prune();
}

void ReportDataSets::clear() {
    fItems.clear();
}

ReportDataSet* ReportDataSets::find(const QString& userName) const {
    prune();
    for (const auto& p : fItems)
        if (p->UserName.compare(userName, Qt::CaseInsensitive) == 0) return p;
    return nullptr;
}

int ReportDataSets::count() const {
    prune();
    return int(fItems.size());
}

ReportDataSet* ReportDataSets::at(int i) const {
    prune();
    return i >= 0 && i < fItems.size() ? fItems.at(i).data() : nullptr;
}

QList<ReportDataSet*> ReportDataSets::list() const {
    prune();
    QList<ReportDataSet*> r;
    for (const auto& p : fItems)
        r.append(p.data());
    return r;
}

} // namespace report
