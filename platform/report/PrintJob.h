#pragma once
// Printing of prepared pages through QPrinter: printer, copies, collation, duplex, page ranges
// ("1,3,5-12") and odd or even pages.
#include "platform/report/PreparedReport.h"
#include <QList>
#include <QString>

class QPrinter;

namespace report {

enum class PrintPages { All, Odd, Even };

enum class PrintDuplex { PrinterDefault, Simplex, LongEdge, ShortEdge };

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
};

// Zero-based page indexes named by `range` within `pageCount` pages, in ascending order without
// repeats. An empty range gives every page; numbers beyond the last page are left out.
// Returns false with a Turkish error text for a range that is not of the form "1,3,5-12".
bool parsePageRange(const QString& range, int pageCount, QList<int>* pages, QString* error = nullptr);

// The page indexes in the order they go to the printer, copies and collation included.
// Returns false (with the error text) for a bad range or when no page is left to print.
bool printSequence(const PrintOptions& options, int pageCount, QList<int>* sequence,
                   QString* error = nullptr);

// Prints onto a printer the caller has set up; copies are painted by us, so that every output
// (a PDF file too) gets them.
bool printReport(const PreparedReport& prepared, QPrinter& printer, const PrintOptions& options,
                 QString* error = nullptr);

// Sets up a printer from the options (name, output file, duplex, job name) and prints.
bool printReport(const PreparedReport& prepared, const PrintOptions& options, QString* error = nullptr);

} // namespace report
