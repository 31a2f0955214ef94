/*
 * Turns print options into a list of page indexes and paints those pages one by one through
 * QPrinter. The page range is parsed first, then filtered by odd or even, reversed and finally
 * multiplied by the copies. The resulting sequence alone decides what is printed, so the printer
 * itself is told to make one copy. Failures come back as false with a text in the optional error
 * pointer.
 */
#include "platform/report/PrintJob.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <algorithm>
#include <set>

namespace report {

namespace {

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

// The size is handed over in portrait form with the orientation given separately, so a 297 by 210
// page becomes 210 by 297 plus Landscape. Orientation is judged from the size alone, and a square
// page counts as portrait.
QPageLayout layoutOf(const PreparedPage& page) {
    const QSizeF size = page.sizeMm;
    const bool wide = size.width() > size.height();
    const QSizeF portrait = wide ? size.transposed() : size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

bool parsePageRange(const QString& range, int pageCount, QList<int>* pages, QString* error) {
    // The set both sorts and removes repeats: "3,1-2,2" gives the indexes 0, 1, 2.
    std::set<int> chosen;
    const QString text = range.trimmed();
    if (text.isEmpty()) {
        for (int i = 0; i < pageCount; ++i)
            chosen.insert(i);
    } else {
        // Nine digits at most keep every number within int. An empty piece, as in "1,,2", does not
        // match and rejects the whole range.
        static const QRegularExpression piece(QStringLiteral("^\\s*(\\d{1,9})\\s*(?:-\\s*(\\d{1,9})\\s*)?$"));
        for (const QString& part : text.split(QLatin1Char(','))) {
            const QRegularExpressionMatch m = piece.match(part);
            if (!m.hasMatch()) {
                setError(error, QStringLiteral("Sayfa aralığı hatalı: \"%1\". Örnek: 1,3,5-12").arg(range));
                return false;
            }
            const int from = m.captured(1).toInt();
            const int to = m.captured(2).isEmpty() ? from : m.captured(2).toInt();
            if (from < 1 || to < from) {
                setError(error, QStringLiteral("Sayfa aralığı hatalı: \"%1\". Örnek: 1,3,5-12").arg(range));
                return false;
            }
            // Capping at pageCount keeps a range such as "1-999999999" from looping on past the
            // last page. With 8 pages, "5-12" gives indexes 4 to 7, and "20" adds nothing yet is
            // still accepted.
            for (int n = from; n <= std::min(to, pageCount); ++n)
                chosen.insert(n - 1);
        }
    }
    if (pages) *pages = QList<int>(chosen.begin(), chosen.end());
    return true;
}

bool printSequence(const PrintOptions& options, int pageCount, QList<int>* sequence, QString* error) {
    QList<int> pages;
    if (!parsePageRange(options.pageRange, pageCount, &pages, error)) return false;
    if (options.pages != PrintPages::All) {
        // Odd and even refer to the page numbers the reader sees (1, 3, 5 ... are odd).
        const int wanted = options.pages == PrintPages::Odd ? 0 : 1;
        pages.removeIf([wanted](int index) { return index % 2 != wanted; });
    }
    // Reversing comes before the copies are laid out, so with collation each copy runs backwards:
    // 2,1,0,2,1,0 for two copies of three pages.
    if (options.reverseOrder) std::reverse(pages.begin(), pages.end());
    // A valid range can still end up empty, for instance "2" with odd pages only. Failing here
    // also guarantees printReport a first element to read.
    if (pages.isEmpty()) {
        setError(error, QStringLiteral("Yazdırılacak sayfa yok."));
        return false;
    }
    const int copies = std::max(1, options.copies);
    QList<int> out;
    out.reserve(pages.size() * copies);
    // For three pages and two copies, collating gives 0,1,2,0,1,2 and the other branch
    // 0,0,1,1,2,2.
    if (options.collate) {
        for (int c = 0; c < copies; ++c)
            out += pages;
    } else {
        for (int page : pages)
            for (int c = 0; c < copies; ++c)
                out.append(page);
    }
    if (sequence) *sequence = out;
    return true;
}

bool printReport(const PreparedReport& prepared, QPrinter& printer, const PrintOptions& options,
                 QString* error) {
    QList<int> sequence;
    // The sequence is worked out before the printer is touched, so a bad range starts no job.
    if (!printSequence(options, prepared.pageCount(), &sequence, error)) return false;

    // The copies are already in the sequence; a higher count here would multiply them again.
    printer.setCopyCount(1);
    // Full page puts the painter's origin at the paper's corner instead of the margin, which the
    // target rectangle starting at 0,0 relies on.
    printer.setFullPage(true);
    // The first page's layout must be set before the painter begins, because begin opens that
    // page.
    printer.setPageLayout(layoutOf(prepared.pages.at(sequence.first())));
    QPainter painter;
    if (!painter.begin(&printer)) {
        setError(error, QStringLiteral("Yazıcı başlatılamadı: %1")
                            .arg(printer.printerName().isEmpty() ? printer.outputFileName()
                                                                 : printer.printerName()));
        return false;
    }
    for (qsizetype i = 0; i < sequence.size(); ++i) {
        const PreparedPage& page = prepared.pages.at(sequence.at(i));
        // Begin has already opened the first page, so another newPage would leave a blank sheet.
        // For later pages the layout goes first, since it takes effect with the next newPage; this
        // lets portrait and landscape pages mix.
        if (i > 0) {
            printer.setPageLayout(layoutOf(page));
            printer.newPage();
        }
        // The size is read again for each page because layouts may differ; A4 at 600 dpi is
        // roughly 4960 by 7016 pixels.
        const QRectF target = printer.pageLayout().fullRectPixels(printer.resolution());
        paintPage(page, painter, QRectF(0, 0, target.width(), target.height()), true);
    }
    // Ending the painter finishes the job, so success is reported only after it.
    if (!painter.end()) {
        setError(error, QStringLiteral("Yazdırma tamamlanamadı."));
        return false;
    }
    return true;
}

bool printReport(const PreparedReport& prepared, const PrintOptions& options, QString* error) {
    QPrinter printer(QPrinter::HighResolution);
    // An output file takes precedence over a printer name.
    if (!options.outputFileName.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(options.outputFileName);
    } else if (!options.printerName.isEmpty() &&
               QPrinterInfo::availablePrinterNames().contains(options.printerName)) {
        printer.setPrinterName(options.printerName);
    }
    // An unknown printer name falls back to the default printer that QPrinter starts with.
    if (!options.jobName.isEmpty()) printer.setDocName(options.jobName);
    switch (options.duplex) {
    case PrintDuplex::PrinterDefault:
        break;
    case PrintDuplex::Simplex:
        printer.setDuplex(QPrinter::DuplexNone);
        break;
    case PrintDuplex::LongEdge:
        printer.setDuplex(QPrinter::DuplexLongSide);
        break;
    case PrintDuplex::ShortEdge:
        printer.setDuplex(QPrinter::DuplexShortSide);
        break;
    }
    return printReport(prepared, printer, options, error);
}

} // namespace report
