/*
 * Keeps a report design (pages, variables, bound datasets and registered functions) and takes it
 * from design text to prepared pages. A report owns its pages, the pages own their bands and the
 * bands their views, so lookups and removals walk that tree from the top. Loading parses into a
 * separate report and then moves the result in through takeDesign, while saving hands the whole
 * object to DesignFile. prepare runs a PrepEngine over the pages and turns an exception into an
 * entry of the error list. Names of variables, functions and report objects are compared without
 * regard to case.
 */
#include "platform/report/Report.h"

#include "platform/report/DesignFile.h"
#include "platform/report/Expression.h"
#include "platform/report/PrepEngine.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace report {

// ---------------------------------------------------------------------------------------------
// Variables

int Variables::indexOf(const QString& name) const {
    // A linear search in insertion order. setValue and setExpression both come through here before
    // appending, which is what keeps names that differ only in case from being stored twice.
    for (int i = 0; i < fItems.size(); ++i)
        if (fItems[i].Name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// An existing variable is replaced whole but keeps its place in the list. It takes the spelling of
// the new call, and an expression it held before is dropped: after setExpression("Total", ...) a
// setValue("total", 5) leaves one plain variable named "total".
void Variables::setValue(const QString& name, const QVariant& value) {
    Variable v{name, false, value, {}};
    const int i = indexOf(name);
    if (i >= 0)
        fItems[i] = v;
    else
        fItems.append(v);
}

void Variables::setExpression(const QString& name, const QString& expression) {
    Variable v{name, true, {}, expression};
    const int i = indexOf(name);
    if (i >= 0)
        fItems[i] = v;
    else
        fItems.append(v);
}

bool Variables::remove(const QString& name) {
    const int i = indexOf(name);
    if (i < 0) return false;
    fItems.removeAt(i);
    return true;
}

void Variables::clear() {
    fItems.clear();
}

bool Variables::contains(const QString& name) const {
    return indexOf(name) >= 0;
}

// The pointer goes into the list itself, so it must not be kept across a later set, remove or
// clear.
const Variable* Variables::find(const QString& name) const {
    const int i = indexOf(name);
    return i >= 0 ? &fItems[i] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Report

Report::Report() = default;
Report::~Report() = default;

ReportPage* Report::page(int i) const {
    return i >= 0 && i < int(fPages.size()) ? fPages[size_t(i)].get() : nullptr;
}

ReportPage* Report::lastPage() const {
    return fPages.empty() ? nullptr : fPages.back().get();
}

ReportPage* Report::addPage(const QString& name) {
    auto p = std::make_unique<ReportPage>();
    if (name.isEmpty()) {
        // Counting starts after the current number of pages and skips names already used by a
        // page, band or view. With pages "Page1" and "Page3" it starts at 3, finds that taken and
        // settles on "Page4".
        int n = int(fPages.size()) + 1;
        while (findObject(QStringLiteral("Page%1").arg(n)))
            ++n;
        p->Name = QStringLiteral("Page%1").arg(n);
    } else {
        p->Name = name;
    }
    // The page needs its way back to the report; takeDesign has to renew the same pointer when
    // pages change owner.
    p->fReport = this;
    fPages.push_back(std::move(p));
    return fPages.back().get();
}

bool Report::removePage(ReportPage* page) {
    for (auto it = fPages.begin(); it != fPages.end(); ++it)
        if (it->get() == page) {
            // Erasing destroys the page with its bands and views, so the caller's pointer is dead
            // after a true result.
            fPages.erase(it);
            return true;
        }
    return false;
}

ReportComponent* Report::findObject(const QString& name) const {
    if (name.isEmpty()) return nullptr;
    for (const auto& p : fPages)
        if (ReportComponent* c = p->findObject(name)) return c;
    return nullptr;
}

Band* Report::findBand(const QString& name) const {
    for (const auto& p : fPages)
        if (Band* b = p->findBand(name)) return b;
    return nullptr;
}

bool Report::removeObject(ReportComponent* object) {
    if (!object) return false;
    for (const auto& p : fPages) {
        // Each removal returns at once, because erasing invalidates the iterators these loops are
        // running on.
        if (p.get() == object) return removePage(p.get());
        for (const auto& b : p->bands()) {
            if (b.get() == object) return p->removeBand(b.get());
            if (auto* v = dynamic_cast<ReportView*>(object); v && b->removeObject(v)) return true;
        }
    }
    return false;
}

void Report::clear() {
    fPages.clear();
    fVariables.clear();
    Title.clear();
    DoublePass = false;
    DotMatrix = false;
}

ReportDataSet* Report::findDataSet(const QString& userName) const {
    if (userName.isEmpty()) return nullptr;
    // A bound dataset hides a global one of the same user name.
    if (ReportDataSet* ds = fDataSets.find(userName)) return ds;
    return ReportDataSet::findGlobal(userName);
}

bool Report::addFunction(const QString& declaration, const QString& category, const QString& description) {
    const FunctionDeclaration d = parseDeclaration(declaration);
    if (!d.valid) return false;
    UserFunction f{d.name, declaration, category, description, d.params, d.defaults};
    for (auto& existing : fFunctions)
        if (existing.Name.compare(d.name, Qt::CaseInsensitive) == 0) {
            // Replacing in place keeps the function's position in the list and exchanges its
            // parameters and defaults together with its name.
            existing = f;
            return true;
        }
    fFunctions.append(f);
    return true;
}

const UserFunction* Report::findFunction(const QString& name) const {
    for (const auto& f : fFunctions)
        if (f.Name.compare(name, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

bool Report::prepare(bool clearLastReport) {
    if (clearLastReport) fPrepared.pages.clear();
    // Errors start empty on each call, even when the pages of an earlier preparation are kept.
    fErrors.clear();
    if (fPages.empty()) return false;
    // A dataset or a callback that throws ends the preparation with what was laid out so far.
    try {
        PrepEngine engine(*this);
        return engine.run();
    } catch (const std::exception& e) {
        fErrors.append(QStringLiteral("Rapor hazırlanamadı: %1").arg(QString::fromUtf8(e.what())));
    } catch (const ExprError& e) {
        fErrors.append(QStringLiteral("Rapor hazırlanamadı: %1").arg(e.message));
    }
    return false;
}

bool Report::loadFromFile(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Tasarım dosyası açılamadı: %1").arg(QFileInfo(path).fileName());
        return false;
    }
    const QByteArray xml = f.readAll();
    if (!loadFromXml(xml, error)) return false;
    // The name changes only after a successful load, so a failed one leaves both the design and
    // its file name as they were.
    FileName = path;
    return true;
}

bool Report::saveToFile(const QString& path, QString* error) {
    QSaveFile f(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit(). A failure at
    // any of the three steps leaves an existing design file untouched.
    if (!f.open(QIODevice::WriteOnly) || f.write(saveToXml()) < 0 || !f.commit()) {
        if (error) *error = QStringLiteral("Tasarım dosyası yazılamadı: %1").arg(QFileInfo(path).fileName());
        return false;
    }
    FileName = path;
    return true;
}

bool Report::loadFromXml(const QByteArray& xml, QString* error) {
    // Parsing into a fresh report means that a design failing halfway never mixes with the current
    // one.
    Report fresh;
    if (!DesignFile::read(xml, fresh, error)) return false;
    takeDesign(fresh);
    return true;
}

QByteArray Report::saveToXml() const {
    return DesignFile::write(*this);
}

void Report::takeDesign(Report& other) {
    fPages = std::move(other.fPages);
    other.fPages.clear();
    // The moved pages still point to the report they were read into, which loadFromXml destroys
    // right afterwards.
    for (auto& p : fPages)
        p->fReport = this;
    fVariables = other.fVariables;
    Title = other.Title;
    DoublePass = other.DoublePass;
    MaxPages = other.MaxPages;
    DotMatrix = other.DotMatrix;
}

} // namespace report
