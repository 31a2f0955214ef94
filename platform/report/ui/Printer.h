#pragma once
// Printers and printing through the program's print module (platform/report/ui/printing, on Qt Print
// Support), loaded at the first printer asked for, so that a process that prints nothing maps no
// print library. A missing or broken module is told by printing()'s error; nothing is printed then.
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <memory>

class QPaintDevice;
class QWidget;

namespace report {

enum class PrinterDuplex { None, Auto, LongSide, ShortSide };

struct PrinterInfo {
    QString name, description, location, makeAndModel;
};

// One print: a printer, or a PDF file, with its settings; painted on through device().
class Printer {
public:
    virtual ~Printer() = default;
    virtual QPaintDevice* device() = 0;
    virtual QString printerName() const = 0;
    virtual void setPrinterName(const QString& name) = 0;
    virtual QString outputFileName() const = 0;
    // Prints into this PDF file instead of a printer.
    virtual void setPdfFile(const QString& fileName) = 0;
    virtual void setDocName(const QString& name) = 0;
    virtual int copyCount() const = 0;
    virtual void setCopyCount(int count) = 0;
    virtual bool collateCopies() const = 0;
    virtual void setCollateCopies(bool collate) = 0;
    virtual PrinterDuplex duplex() const = 0;
    virtual void setDuplex(PrinterDuplex duplex) = 0;
    virtual void setFullPage(bool full) = 0;
    virtual QPageLayout pageLayout() const = 0;
    virtual bool setPageLayout(const QPageLayout& layout) = 0;
    virtual bool setPageOrientation(QPageLayout::Orientation orientation) = 0;
    virtual int resolution() const = 0;
    virtual bool newPage() = 0;
    // Every page, or the pages from..to (from 1).
    virtual bool allPages() const = 0;
    virtual void setAllPages() = 0;
    virtual void setPageRange(int from, int to) = 0;
    virtual int fromPage() const = 0;
    virtual int toPage() const = 0;
    // The system's print dialog on this printer, pages firstPage..lastPage offered when lastPage > 0;
    // false when cancelled.
    virtual bool choose(QWidget* parent, const QString& title, int firstPage = 0, int lastPage = 0) = 0;
};

// The print module's side.
class PrintSystem {
public:
    virtual ~PrintSystem() = default;
    // A printer at high resolution, the system's default one chosen.
    virtual std::unique_ptr<Printer> printer() = 0;
    virtual QStringList printerNames() = 0;
    virtual QString defaultPrinterName() = 0;
    virtual QList<PrinterInfo> printers() = 0;
    // The papers the printer takes; empty for a printer the system does not know.
    virtual QList<QPageSize> pageSizes(const QString& printerName) = 0;
};

// The print module, loaded at the first call; null (with the reason in Turkish) when it cannot be.
PrintSystem* printing(QString* error = nullptr);
// Shortcuts that answer empty without the module.
QStringList printerNames();
QString defaultPrinterName();

} // namespace report

// The print module's one entry.
extern "C" report::PrintSystem* KavlorPrintSystem();
