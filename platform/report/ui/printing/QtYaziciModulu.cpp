// The print module: report::PrintSystem on Qt Print Support. Built as a library of its own, loaded at
// the first printer asked for (platform/report/ui/Printer.h); the program is not linked to it.
#include "platform/report/ui/Printer.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Wraps one QPrinter, with the settings kept in it, so what the print dialog changes can be read
// back through the same methods.
class TQtYazici final : public report::Printer {
public:
    TQtYazici() : fYazici(QPrinter::HighResolution) {}

    // Points into this object, so a painter on it must end before the object is destroyed.
    QPaintDevice* device() override { return &fYazici; }
    QString printerName() const override { return fYazici.printerName(); }
    void setPrinterName(const QString& name) override { fYazici.setPrinterName(name); }
    QString outputFileName() const override { return fYazici.outputFileName(); }
    void setPdfFile(const QString& fileName) override {
        // Setting the format explicitly gives a PDF even when the file name does not end in .pdf.
        fYazici.setOutputFormat(QPrinter::PdfFormat);
        fYazici.setOutputFileName(fileName);
    }
    void setDocName(const QString& name) override { fYazici.setDocName(name); }
    int copyCount() const override { return fYazici.copyCount(); }
    void setCopyCount(int count) override { fYazici.setCopyCount(count); }
    bool collateCopies() const override { return fYazici.collateCopies(); }
    void setCollateCopies(bool collate) override { fYazici.setCollateCopies(collate); }
    report::PrinterDuplex duplex() const override {
        switch (fYazici.duplex()) {
        case QPrinter::DuplexNone:
            return report::PrinterDuplex::None;
        case QPrinter::DuplexAuto:
            return report::PrinterDuplex::Auto;
        case QPrinter::DuplexLongSide:
            return report::PrinterDuplex::LongSide;
        case QPrinter::DuplexShortSide:
            return report::PrinterDuplex::ShortSide;
        }
        // Reached just for a value outside the four above.
        return report::PrinterDuplex::None;
    }
    void setDuplex(report::PrinterDuplex duplex) override {
        switch (duplex) {
        case report::PrinterDuplex::None:
            fYazici.setDuplex(QPrinter::DuplexNone);
            break;
        case report::PrinterDuplex::Auto:
            fYazici.setDuplex(QPrinter::DuplexAuto);
            break;
        case report::PrinterDuplex::LongSide:
            fYazici.setDuplex(QPrinter::DuplexLongSide);
            break;
        case report::PrinterDuplex::ShortSide:
            fYazici.setDuplex(QPrinter::DuplexShortSide);
            break;
        }
    }
    void setFullPage(bool full) override { fYazici.setFullPage(full); }
    QPageLayout pageLayout() const override { return fYazici.pageLayout(); }
    bool setPageLayout(const QPageLayout& layout) override { return fYazici.setPageLayout(layout); }
    bool setPageOrientation(QPageLayout::Orientation orientation) override {
        return fYazici.setPageOrientation(orientation);
    }
    int resolution() const override { return fYazici.resolution(); }
    bool newPage() override { return fYazici.newPage(); }
    // Any other choice, such as the current page or a selection, also counts as all pages.
    bool allPages() const override { return fYazici.printRange() != QPrinter::PageRange; }
    void setAllPages() override { fYazici.setPrintRange(QPrinter::AllPages); }
    void setPageRange(int from, int to) override {
        // allPages() looks at the print range and not at the numbers, so both have to be set.
        fYazici.setPrintRange(QPrinter::PageRange);
        fYazici.setFromTo(from, to);
    }
    int fromPage() const override { return fYazici.fromPage(); }
    int toPage() const override { return fYazici.toPage(); }

    bool choose(QWidget* parent, const QString& title, int firstPage, int lastPage) override {
        // Offers the whole span unless a range was set earlier, which is kept.
        if (lastPage > 0 && allPages()) fYazici.setFromTo(firstPage, lastPage);
        QPrintDialog d(&fYazici, parent);
        if (!title.isEmpty()) d.setWindowTitle(title);
        // With lastPage 0 the dialog gets no page limits and no range option from here.
        if (lastPage > 0) {
            d.setMinMax(firstPage, lastPage);
            d.setOption(QAbstractPrintDialog::PrintPageRange, true);
        }
        // Blocks until the dialog closes. It works directly on fYazici, so there is nothing to
        // copy back after an accept.
        return d.exec() == QDialog::Accepted;
    }

private:
    QPrinter fYazici;
};

// Holds no state of its own; the printer lists are asked of QPrinterInfo at each call.
class TQtYazdirma final : public report::PrintSystem {
public:
    // Each call makes a separate printer that the caller owns, so settings don't carry over from
    // one print to the next.
    std::unique_ptr<report::Printer> printer() override { return std::make_unique<TQtYazici>(); }
    QStringList printerNames() override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultPrinterName() override { return QPrinterInfo::defaultPrinterName(); }
    QList<report::PrinterInfo> printers() override {
        QList<report::PrinterInfo> r;
        for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
            r << report::PrinterInfo{p.printerName(), p.description(), p.location(), p.makeAndModel()};
        return r;
    }
    QList<QPageSize> pageSizes(const QString& printerName) override {
        const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
        // The null check gives an unknown printer name an empty list.
        return info.isNull() ? QList<QPageSize>() : info.supportedPageSizes();
    }
};

} // namespace

// C linkage keeps the name plain so that it can be looked up in the loaded library, and default
// visibility exports it even when other symbols are hidden. The name must match the one printing()
// asks for.
extern "C" __attribute__((visibility("default"))) report::PrintSystem* KavlorPrintSystem() {
    // Created at the first call and shared by all later ones; callers must not delete it.
    static TQtYazdirma sistem;
    return &sistem;
}
