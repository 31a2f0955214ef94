/*
 * Turns prepared pages into sheets of paper and paints them on a printer. The path is chosenPages
 * (range, odd or even, order), layoutSheets (the print mode), withCopies, then printReport, which
 * paints the finished list sheet by sheet. Geometry stays in millimetres until printReport scales
 * it to the pixels of the device. Nothing is kept between calls: each step hands its list to the
 * next, and a failure comes back as false with a text for the user.
 */
#include "platform/report/ui/PrintJob.h"

#include "platform/report/PageRange.h"
#include "platform/report/ui/Printer.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <set>

namespace report {

namespace {

// Callers may pass null when they don't want the reason.
void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

// Slack for comparing sizes in millimetres, so that a rounding difference does not push a page off
// a sheet it fills exactly.
constexpr double kEpsilonMm = 0.01;

// The page size is given upright and the turn goes into the orientation: 297 x 210 becomes a 210 x
// 297 size with Landscape. The margins are zero because the pieces are placed from the paper's
// corner.
QPageLayout layoutOf(const QSizeF& size) {
    const bool wide = size.width() > size.height();
    const QSizeF portrait = wide ? size.transposed() : size;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

} // namespace

namespace {

// The pages chosen by range, odd or even and order, without copies.
bool chosenPages(const PrintOptions& options, int pageCount, QList<int>* chosen, QString* error) {
    // The work is done in a local list, so *chosen stays untouched on failure.
    QList<int> pages;
    if (!parsePageRange(options.pageRange, pageCount, &pages, error)) return false;
    if (options.pages != PrintPages::All) {
        // Odd and even refer to the page numbers the reader sees (1, 3, 5 ... are odd).
        const int wanted = options.pages == PrintPages::Odd ? 0 : 1;
        // Indexes start at 0 and page numbers at 1, so odd pages have even indexes: of pages 1 to
        // 5 (0 to 4), Odd keeps 0, 2 and 4.
        pages.removeIf([wanted](int index) { return index % 2 != wanted; });
    }
    if (options.reverseOrder) std::reverse(pages.begin(), pages.end());
    // A valid range can still end up empty here, for example "2" together with Odd.
    if (pages.isEmpty()) {
        setError(error, QStringLiteral("Yazdırılacak sayfa yok."));
        return false;
    }
    *chosen = pages;
    return true;
}

// Serves both page indexes and laid sheets. Two copies of 1, 2 give 1, 2, 1, 2 collated and 1, 1,
// 2, 2 otherwise; a count below 1 is taken as 1.
template <class T> QList<T> withCopies(const QList<T>& items, const PrintOptions& options) {
    const int copies = std::max(1, options.copies);
    QList<T> out;
    out.reserve(items.size() * copies);
    if (options.collate) {
        for (int c = 0; c < copies; ++c)
            out += items;
    } else {
        for (const T& item : items)
            for (int c = 0; c < copies; ++c)
                out.append(item);
    }
    return out;
}

// The sheet turned the way the page is (landscape for a wide page).
QSizeF sheetFor(const QSizeF& sheet, const QSizeF& page) {
    // A square page counts as upright.
    const bool wide = page.width() > page.height();
    const QSizeF portrait = sheet.width() > sheet.height() ? sheet.transposed() : sheet;
    return wide ? portrait.transposed() : portrait;
}

// Compares the page as it stands; a caller that allows a turned sheet has to test both ways.
bool fits(const QSizeF& page, const QSizeF& sheet) {
    return page.width() <= sheet.width() + kEpsilonMm && page.height() <= sheet.height() + kEpsilonMm;
}

// The page made as large as fits on the sheet, centred across it, at its top.
PrintSheet scaledSheet(int index, const QSizeF& page, const QSizeF& sheetSize) {
    PrintSheet sheet;
    sheet.sizeMm = sheetFor(sheetSize, page);
    // The smaller ratio keeps both sides on the sheet, and small pages are enlarged too. A 100 x
    // 200 page on 210 x 297 gets min(2.1, 1.485) = 1.485, so it becomes 148.5 x 297 with 30.75 mm
    // free on the left and right.
    const double s = std::min(sheet.sizeMm.width() / page.width(), sheet.sizeMm.height() / page.height());
    const QSizeF target = page * s;
    sheet.pieces.append({index, QRectF(QPointF(0, 0), page),
                         QRectF(QPointF((sheet.sizeMm.width() - target.width()) / 2, 0), target)});
    return sheet;
}

// How many pages of this size stand on the sheet side by side and one under the other.
int perSheet(const QSizeF& page, const QSizeF& sheet) {
    // The slack is added before rounding down, so a page exactly as wide as the sheet counts as
    // one and not zero. 100 x 140 on 210 x 297 gives 2 x 2 = 4, and on 297 x 210 it gives 2 x 1 =
    // 2.
    return int(std::floor((sheet.width() + kEpsilonMm) / page.width())) *
           int(std::floor((sheet.height() + kEpsilonMm) / page.height()));
}

} // namespace

bool printSequence(const PrintOptions& options, int pageCount, QList<int>* sequence, QString* error) {
    QList<int> pages;
    if (!chosenPages(options, pageCount, &pages, error)) return false;
    // A null sequence just checks whether there is anything to print.
    if (sequence) *sequence = withCopies(pages, options);
    return true;
}

QList<PrintSheet> layoutSheets(const PreparedReport& prepared, const QList<int>& pages,
                               const PrintOptions& options) {
    const QSizeF paper = options.sheetSize.isValid() ? options.sheetSize.size(QPageSize::Millimeter)
                                                     : QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    QList<PrintSheet> sheets;
    // Join: the place of the next page on the last sheet.
    double x = 0, y = 0, rowHeight = 0;
    bool joining = false;
    for (int index : pages) {
        // Unknown indexes and pages without a size are skipped, so the result can be empty even
        // when `pages` is not. The size check also protects the divisions by page width and height
        // further on.
        if (index < 0 || index >= prepared.pageCount()) continue;
        const QSizeF page = prepared.pages.at(index).sizeMm;
        if (page.width() <= 0 || page.height() <= 0) continue;
        switch (options.mode) {
        case PrintMode::Default:
            // Source and target are the same rectangle, so the page is drawn at scale 1.
            sheets.append({page, {{index, QRectF(QPointF(0, 0), page), QRectF(QPointF(0, 0), page)}}});
            break;
        case PrintMode::Scale:
            sheets.append(scaledSheet(index, page, paper));
            break;
        case PrintMode::Split: {
            // The sheet turned the way that takes fewer sheets; the page's own way on a tie.
            const auto pieces = [&page](const QSizeF& sheet, int* columns, int* rows) {
                *columns = std::max(1, int(std::ceil(page.width() / sheet.width() - 1e-6)));
                *rows = std::max(1, int(std::ceil(page.height() / sheet.height() - 1e-6)));
                return *columns * *rows;
            };
            // Both ways are counted before choosing. A 290 x 400 page needs 2 x 2 = 4 upright A4
            // sheets but 1 x 2 = 2 turned ones, so the sheet is turned. The small amount taken off
            // before rounding up stops a rounding error from adding a column or row.
            QSizeF sheet = sheetFor(paper, page);
            int columns = 0, rows = 0, c2 = 0, r2 = 0;
            if (pieces(sheet.transposed(), &c2, &r2) < pieces(sheet, &columns, &rows)) {
                sheet = sheet.transposed();
                columns = c2;
                rows = r2;
            }
            // Sheets come out left to right, then row by row downwards.
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) {
                    // The last column and row take just what is left: 400 mm over sheets 210 mm
                    // high gives parts of 210 and 190. The sheet itself keeps its full size, with
                    // the part at its top left.
                    const QRectF source(c * sheet.width(), r * sheet.height(),
                                        std::min(sheet.width(), page.width() - c * sheet.width()),
                                        std::min(sheet.height(), page.height() - r * sheet.height()));
                    sheets.append({sheet, {{index, source, QRectF(QPointF(0, 0), source.size())}}});
                }
            break;
        }
        case PrintMode::Join: {
            // A 1 x 2 page is upright, so this yields the paper upright whichever way it was
            // given.
            const QSizeF portrait = sheetFor(paper, QSizeF(1, 2));
            const QSizeF landscape = portrait.transposed();
            if (!fits(page, portrait) && !fits(page, landscape)) {
                // Larger than the sheet either way: it gets a sheet of its own, made to fit.
                sheets.append(scaledSheet(index, page, paper));
                // The last sheet is now the scaled one; joining on would draw the next page over
                // it.
                joining = false;
                break;
            }
            if (joining) {
                const QSizeF sheet = sheets.last().sizeMm;
                // The row is full, so the next one starts below the tallest page of this row.
                if (x + page.width() > sheet.width() + kEpsilonMm) {
                    x = 0;
                    y += rowHeight;
                    rowHeight = 0;
                }
                // The width is tested again because a page can be too wide even at the start of a
                // row, such as 250 x 100 on an upright A4 sheet.
                if (y + page.height() > sheet.height() + kEpsilonMm ||
                    page.width() > sheet.width() + kEpsilonMm)
                    joining = false;
            }
            if (!joining) {
                // A new sheet turned the way that holds the most pages of this size.
                const QSizeF sheet =
                    perSheet(page, landscape) > perSheet(page, portrait) || !fits(page, portrait) ? landscape
                                                                                                  : portrait;
                sheets.append({sheet, {}});
                x = y = rowHeight = 0;
                joining = true;
            }
            // Four 100 x 140 pages on A4 land at (0, 0), (100, 0), (0, 140) and (100, 140). A
            // fifth would start at y = 280 and pass 297, so it opens a new sheet.
            sheets.last().pieces.append({index, QRectF(QPointF(0, 0), page), QRectF(QPointF(x, y), page)});
            x += page.width();
            rowHeight = std::max(rowHeight, page.height());
            break;
        }
        }
    }
    return sheets;
}

bool printSheets(const PreparedReport& prepared, const PrintOptions& options, QList<PrintSheet>* sheets,
                 QString* error) {
    QList<int> pages;
    if (!chosenPages(options, prepared.pageCount(), &pages, error)) return false;
    const QList<PrintSheet> laid = layoutSheets(prepared, pages, options);
    // Pages were chosen, but layoutSheets skipped them all.
    if (laid.isEmpty()) {
        setError(error, QStringLiteral("Yazdırılacak sayfa yok."));
        return false;
    }
    // Copies are made of whole sheets, after the layout, so with Join two copies of a page don't
    // end up sharing a sheet.
    if (sheets) *sheets = withCopies(laid, options);
    return true;
}

namespace {

// Why the painter could not start on the printer: what the user can mend.
QString startFailure(const Printer& printer) {
    const QString file = printer.outputFileName();
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        const QFileInfo folder(info.absolutePath());
        QString reason;
        // The folder is checked before the file, so the user hears of the outermost obstacle
        // first.
        if (!folder.exists())
            reason = QStringLiteral("klasör yok (%1)").arg(folder.filePath());
        else if (!folder.isWritable())
            reason = QStringLiteral("klasöre yazma izni yok (%1)").arg(folder.filePath());
        else if (info.exists() && !info.isWritable())
            reason = QStringLiteral("dosya yazılamıyor; başka bir programda açık olabilir");
        else
            reason = QStringLiteral("PDF dosyası oluşturulamadı");
        return QStringLiteral("%1 (%2)").arg(file, reason);
    }
    const QString name = printer.printerName();
    if (name.isEmpty()) return QStringLiteral("sistemde tanımlı bir yazıcı yok");
    return QStringLiteral("%1 (yazıcı işi kabul etmedi; yazıcının sistemde tanımlı, açık ve bağlı olduğunu "
                          "denetleyin)")
        .arg(name);
}

} // namespace

bool printReport(const PreparedReport& prepared, Printer& printer, const PrintOptions& options,
                 QString* error) {
    QList<PrintSheet> sheets;
    if (!printSheets(prepared, options, &sheets, error)) return false;

    // The copies are already in `sheets`; a count of 2 left on the printer would turn 2 copies
    // into 4.
    printer.setCopyCount(1);
    // Puts the origin at the corner of the paper instead of the printable area, which the
    // millimetre positions count on.
    printer.setFullPage(true);
    // The layout must be set before the painter begins to apply to the first sheet; printSheets
    // has made sure there is one.
    printer.setPageLayout(layoutOf(sheets.first().sizeMm));
    QPainter painter;
    if (!painter.begin(printer.device())) {
        setError(error, QStringLiteral("Yazıcı başlatılamadı: %1").arg(startFailure(printer)));
        return false;
    }
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const PrintSheet& sheet = sheets.at(i);
        // begin() has already opened the first page. For later sheets the layout goes before
        // newPage(), since it takes effect on the page opened next.
        if (i > 0) {
            printer.setPageLayout(layoutOf(sheet.sizeMm));
            printer.newPage();
        }
        const QRectF full = printer.pageLayout().fullRectPixels(printer.resolution());
        // Pixels per millimetre, worked out per sheet because size and orientation can change.
        const double perMm = full.width() / sheet.sizeMm.width();
        for (const SheetPiece& piece : sheet.pieces) {
            const PreparedPage& page = prepared.pages.at(piece.page);
            // 1 in every mode but Scale and the oversized pages of Join. For the second row of a
            // split, with its source at 210 mm, the page origin falls 210 mm above the sheet.
            const double s = piece.targetMm.width() / piece.sourceMm.width();
            // The whole page placed so that its part falls on the target; the clip keeps the rest off.
            const QPointF origin = (piece.targetMm.topLeft() - piece.sourceMm.topLeft() * s) * perMm;
            // Restoring drops the clip, which would otherwise cut off the next piece.
            painter.save();
            painter.setClipRect(QRectF(piece.targetMm.topLeft() * perMm, piece.targetMm.size() * perMm));
            paintPage(page, painter, QRectF(origin, page.sizeMm * s * perMm), true);
            painter.restore();
        }
    }
    if (!painter.end()) {
        setError(error, QStringLiteral("Yazdırma tamamlanamadı."));
        return false;
    }
    return true;
}

bool printReport(const PreparedReport& prepared, const PrintOptions& options, QString* error) {
    PrintSystem* system = printing(error);
    if (!system) return false;
    const std::unique_ptr<Printer> printer = system->printer();
    // A file name wins over a printer name.
    if (!options.outputFileName.isEmpty()) {
        printer->setPdfFile(options.outputFileName);
    } else if (!options.printerName.isEmpty() && system->printerNames().contains(options.printerName)) {
        printer->setPrinterName(options.printerName);
    }
    // An unknown printer name falls back to the default printer that the printer starts with.
    if (!options.jobName.isEmpty()) printer->setDocName(options.jobName);
    // PrinterDefault leaves the printer's own setting alone.
    switch (options.duplex) {
    case PrintDuplex::PrinterDefault:
        break;
    case PrintDuplex::Simplex:
        printer->setDuplex(PrinterDuplex::None);
        break;
    case PrintDuplex::LongEdge:
        printer->setDuplex(PrinterDuplex::LongSide);
        break;
    case PrintDuplex::ShortEdge:
        printer->setDuplex(PrinterDuplex::ShortSide);
        break;
    }
    return printReport(prepared, *printer, options, error);
}

} // namespace report
