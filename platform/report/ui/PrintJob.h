#pragma once
// Printing of prepared pages onto a printer (Printer.h): printer, copies, collation, duplex, page ranges
// ("1,3,5-12"), odd or even pages, and the print modes that put pages on sheets of another paper.
#include "platform/report/PageRange.h"
#include "platform/report/PreparedReport.h"
#include <QList>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace report {

class Printer;

enum class PrintPages { All, Odd, Even };

enum class PrintDuplex { PrinterDefault, Simplex, LongEdge, ShortEdge };

// How the pages go onto the sheets of paper.
enum class PrintMode {
    Default, // every page on a sheet of its own size
    Split,   // a page larger than the sheet over as many sheets as it takes, at its own size
    Join,    // pages smaller than the sheet side by side on one sheet, at their own size
    Scale    // every page made as large as fits on one sheet
};

struct PrintOptions {
    QString printerName;    // empty or unknown: the system's default printer
    QString outputFileName; // not empty: print into this PDF file instead of a printer
    QString jobName;
    int copies = 1;
    bool collate = true; // 1,2,3 - 1,2,3 rather than 1,1,1 - 2,2,2
    PrintDuplex duplex = PrintDuplex::PrinterDefault;
    QString pageRange; // page numbers from 1, e.g. "1,3,5-12"; empty: every page
    PrintPages pages = PrintPages::All;
    bool reverseOrder = false;
    PrintMode mode = PrintMode::Default;
    QPageSize sheetSize; // the paper of split, join and scale; invalid: A4
};

// The part sourceMm of page `page` drawn into targetMm of a sheet (the scale is the ratio of the
// two widths; the heights keep it).
struct SheetPiece {
    int page = 0;
    QRectF sourceMm;
    QRectF targetMm;
};

struct PrintSheet {
    QSizeF sizeMm;
    QList<SheetPiece> pieces;
};

// The sheets that carry `pages` (indexes into `prepared`, in print order) in options.mode.
QList<PrintSheet> layoutSheets(const PreparedReport& prepared, const QList<int>& pages,
                               const PrintOptions& options);

// The sheets in the order they go to the printer: chosen pages, print mode, then copies and
// collation. False (with the error text) for a bad range or when no page is left to print.
bool printSheets(const PreparedReport& prepared, const PrintOptions& options, QList<PrintSheet>* sheets,
                 QString* error = nullptr);

// The page indexes in the order they go to the printer, copies and collation included.
// Returns false (with the error text) for a bad range or when no page is left to print.
bool printSequence(const PrintOptions& options, int pageCount, QList<int>* sequence,
                   QString* error = nullptr);

// Prints onto a printer the caller has set up; copies are painted by us, so that every output
// (a PDF file too) gets them.
bool printReport(const PreparedReport& prepared, Printer& printer, const PrintOptions& options,
                 QString* error = nullptr);

// Sets up a printer from the options (name, output file, duplex, job name) and prints.
bool printReport(const PreparedReport& prepared, const PrintOptions& options, QString* error = nullptr);

} // namespace report
