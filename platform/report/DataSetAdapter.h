#pragma once
// A report dataset over a platform data set (table, query, memory table): records are its rows,
// fields its fields. The data set is not owned and must outlive the adapter's use in a report.
#include "platform/report/DataSets.h"

class TDataSet;

namespace report {

class DataSetAdapter : public ReportDataSet {
    Q_OBJECT
public:
    explicit DataSetAdapter(TDataSet* dataSet = nullptr, QObject* parent = nullptr);

    TDataSet* dataSet() const { return fDataSet; }
    // Takes the data set; the field list becomes its field names.
    void setDataSet(TDataSet* dataSet);

    void First() override;
    void Next() override;
    void Prior() override;
    bool Eof() override;
    int RecordCount() override;
    QVariant GetValue(const QString& field) override;
    QString GetDisplayText(const QString& field) override;
    FieldType GetFieldType(const QString& field) override;

private:
    void refreshFields();
    void syncRecNo();
    TDataSet* fDataSet = nullptr;
};

} // namespace report
