#pragma once
// Report datasets: what a data band walks through. Every dataset is entered in one global list
// while it lives; a report binds the ones it uses in its own collection.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace report {

enum FieldType { fftNumeric, fftString, fftBoolean, fftDateTime };

class ReportDataSet : public QObject {
    Q_OBJECT
public:
    explicit ReportDataSet(QObject* parent = nullptr);
    ~ReportDataSet() override;

    QString Name;        // component name
    QString UserName;    // the name designs use ([UserName."FIELD"], band DataSetName)
    bool Enabled = true; // only enabled datasets are found through the global list
    QStringList Fields;  // field names, in order
    int RecNo = 0;       // zero-based record number

    virtual void First();
    virtual void Next();
    virtual void Prior();
    virtual bool Eof();
    virtual int RecordCount();
    virtual QVariant GetValue(const QString& field);
    virtual QString GetDisplayText(const QString& field);
    virtual FieldType GetFieldType(const QString& field);

    bool hasField(const QString& field) const;

    // Every live dataset, in creation order.
    static QList<ReportDataSet*> globalList();
    // An enabled dataset of the global list with that user name (case-insensitive), or null.
    static ReportDataSet* findGlobal(const QString& userName);
};

enum RangeBeginKind { rbFirst, rbCurrent };
enum RangeEndKind { reLast, reCurrent, reCount };

// A dataset driven by callbacks: the caller answers the values; the range end says where it stops.
class UserDataSet : public ReportDataSet {
    Q_OBJECT
public:
    explicit UserDataSet(QObject* parent = nullptr);

    RangeBeginKind RangeBegin = rbFirst;
    RangeEndKind RangeEnd = reLast;
    int RangeEndCount = 0;

    std::function<void()> OnFirst;
    std::function<void()> OnNext;
    std::function<void()> OnPrior;
    // reLast: asked at every end check; without it the set counts as ended, so a walk always stops.
    std::function<bool()> OnCheckEOF;
    // Value of `field` at record RecNo.
    std::function<QVariant(const QString& field, int recNo)> OnGetValue;

    void First() override;
    void Next() override;
    void Prior() override;
    bool Eof() override;
    int RecordCount() override;
    QVariant GetValue(const QString& field) override;
};

// The datasets a report has bound (not owned; a destroyed dataset drops out by itself).
class ReportDataSets {
public:
    void add(ReportDataSet* ds);
    void remove(ReportDataSet* ds);
    void clear();
    ReportDataSet* find(const QString& userName) const;
    int count() const;
    ReportDataSet* at(int i) const;
    QList<ReportDataSet*> list() const;

private:
    void prune() const;
    mutable QList<QPointer<ReportDataSet>> fItems;
};

} // namespace report
