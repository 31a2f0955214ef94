#pragma once
// Shows any data set in a Qt view: one column per visible field, one row per visible record,
// read straight from the data set's buffer; follows the data set through its notifications.
#include "platform/data/DataSet.h"

#include <QAbstractTableModel>
#include <memory>
#include <vector>

class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataSetModel(TDataSet* dataSet = nullptr, QObject* parent = nullptr);
    ~TDataSetModel() override;

    void setDataSet(TDataSet* dataSet);
    TDataSet* dataSet() const;
    TField* fieldAt(int column) const;
    int columnOf(const TField* field) const; // -1 for a hidden or foreign field
    // The text of the error that made the last setData fail.
    QString lastError() const { return fLastError; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // A field value for a view or an editor, and back.
    static QVariant toQVariant(const TField* field, const Variant& v);
    static Variant fromQVariant(const TField* field, const QVariant& v);

private:
    class Link;
    friend class Link;
    void reset();
    void rowsAboutToBeInserted(int first, int count);
    void rowsInserted(int first, int count);
    void rowsAboutToBeRemoved(int first, int count);
    void rowsRemoved(int first, int count);
    void rowChanged(int row);

    std::unique_ptr<Link> fLink;
    std::vector<TField*> fColumns;
    int fRows = 0;
    int fPendingInsert = 0; // announced rows not yet counted
    int fPendingRemove = 0;
    // Views asking for more rows while a change is being told wait for their next ask: a change
    // may not start inside another one's signals.
    bool fResetting = false;
    int fTelling = 0;
    QString fLastError;
};
