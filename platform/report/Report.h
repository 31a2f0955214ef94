#pragma once
// The report: pages with bands and views, variables, bound datasets, user functions;
// preparation into a PreparedReport and the design file.
#include "platform/report/DataSets.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/ReportObjects.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace report {

// A report variable: a value printed as it stands, or an expression of the report language.
struct Variable {
    QString Name;
    bool IsExpression = false;
    QVariant Value;     // IsExpression false: the value itself (a text is never evaluated)
    QString Expression; // IsExpression true
};

class Variables {
public:
    void setValue(const QString& name, const QVariant& value);
    void setExpression(const QString& name, const QString& expression);
    bool remove(const QString& name);
    void clear();
    bool contains(const QString& name) const;
    const Variable* find(const QString& name) const; // case-insensitive
    int count() const { return int(fItems.size()); }
    const QList<Variable>& list() const { return fItems; }

private:
    int indexOf(const QString& name) const;
    QList<Variable> fItems;
};

// A function designs may call, registered by its declaration ("function Name(A:String):String").
struct UserFunction {
    QString Name; // as declared
    QString Declaration;
    QString Category;
    QString Description;
    QStringList Params;
    QList<QVariant> Defaults; // invalid: the argument must be given
};

class Report {
public:
    Report();
    virtual ~Report(); // the program's report object derives from it
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // --- design ---
    QString FileName; // the design file last loaded or saved
    QString Title;
    bool DoublePass = false; // two passes always; otherwise only when [TotalPages#] is used
    int MaxPages = 100000;   // a preparation stops here with an error rather than running away
    bool DotMatrix = false;  // printed as text (printer commands) on a dot-matrix printer

    const std::vector<std::unique_ptr<ReportPage>>& pages() const { return fPages; }
    int pageCount() const { return int(fPages.size()); }
    ReportPage* page(int i) const;
    ReportPage* lastPage() const;
    // A new page with the defaults (A4 portrait, 10 mm margins); an empty name gives "PageN".
    ReportPage* addPage(const QString& name = {});
    bool removePage(ReportPage* page);

    // A page, band or view of any page by name (case-insensitive), or null.
    ReportComponent* findObject(const QString& name) const;
    template <class T> T* find(const QString& name) const { return dynamic_cast<T*>(findObject(name)); }
    // A band of any page.
    Band* findBand(const QString& name) const;
    // Removes a band or a view from its page; false when it is not in this report.
    bool removeObject(ReportComponent* object);

    // Removes pages and variables (bound datasets and registered functions stay).
    void clear();

    // --- variables ---
    Variables& variables() { return fVariables; }
    const Variables& variables() const { return fVariables; }

    // --- datasets ---
    ReportDataSets& dataSets() { return fDataSets; }
    const ReportDataSets& dataSets() const { return fDataSets; }
    // By user name: the bound datasets first, then the enabled datasets of the global list.
    ReportDataSet* findDataSet(const QString& userName) const;

    // --- user functions ---
    // Registers a function; false when the declaration has no name. A second registration of a
    // name replaces the first.
    bool addFunction(const QString& declaration, const QString& category = {},
                     const QString& description = {});
    const QList<UserFunction>& functions() const { return fFunctions; }
    const UserFunction* findFunction(const QString& name) const;
    // Answers a call: the function's name in upper case and its arguments (defaults filled in).
    std::function<QVariant(const QString& upperName, const QVariantList& args)> OnUserFunction;

    // --- preparation ---
    // Lays out every page. clearLastReport false appends to the pages prepared before.
    // False when the report has no page; expression errors do not fail it (see errors()).
    bool prepare(bool clearLastReport = true);
    const PreparedReport& prepared() const { return fPrepared; }
    PreparedReport& prepared() { return fPrepared; }
    // The errors of the last preparation (each also shown in place of its value).
    const QStringList& errors() const { return fErrors; }

    // --- design files (see DesignFile.h) ---
    bool loadFromFile(const QString& path, QString* error = nullptr);
    bool saveToFile(const QString& path, QString* error = nullptr);
    bool loadFromXml(const QByteArray& xml, QString* error = nullptr);
    QByteArray saveToXml() const;

    // Takes over the design of `other` (pages, variables, options), leaving runtime parts as they are.
    void takeDesign(Report& other);

private:
    friend class PrepEngine;
    std::vector<std::unique_ptr<ReportPage>> fPages;
    Variables fVariables;
    ReportDataSets fDataSets;
    QList<UserFunction> fFunctions;
    PreparedReport fPrepared;
    QStringList fErrors;
};

} // namespace report
