/*
 * Paints prepared pages one after another onto a QPdfWriter, giving each its own page size. The
 * file variant runs the device variant on a QSaveFile, so an existing file is replaced only once
 * the whole export has succeeded. Page indexes outside the report are dropped before the writer is
 * created.
 */
#include "platform/report/PdfExport.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace report {

namespace {

QPageLayout layoutOf(const PreparedPage& page) {
    // The page size is held as laid out; the PDF gets the same media box.
    const QPageSize size(page.sizeMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

bool PdfExport::exportToDevice(const PreparedReport& report, QIODevice* device, const PdfOptions& options,
                               QString* error) {
    QList<int> pages = options.Pages;
    if (pages.isEmpty())
        for (int i = 0; i < report.pageCount(); ++i)
            pages.append(i);
    // Runs after the default fill, so a list holding only out-of-range pages ends in the error
    // below instead of exporting everything.
    pages.removeIf([&](int i) { return i < 0 || i >= report.pageCount(); });
    if (pages.isEmpty()) {
        if (error) *error = QStringLiteral("Yazılacak sayfa yok");
        return false;
    }
    QPdfWriter writer(device);
    writer.setResolution(options.Resolution > 0 ? options.Resolution : 600);
    writer.setTitle(options.Title);
    writer.setCreator(options.Creator);
    // The first layout must be set before begin(), which opens that page; later ones are set just
    // before newPage(), which applies them.
    writer.setPageLayout(layoutOf(report.pages[pages.first()]));
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error) *error = QStringLiteral("PDF yazılamadı");
        return false;
    }
    bool firstPage = true;
    for (int i : pages) {
        const PreparedPage& page = report.pages[i];
        if (!firstPage) {
            writer.setPageLayout(layoutOf(page));
            writer.newPage();
        }
        firstPage = false;
        // Read after the layout change, so it follows the current page: 210 mm at 600 units per
        // inch is about 4960 units.
        const QRectF target(0, 0, writer.width(), writer.height());
        paintPage(page, painter, target, false);
    }
    painter.end();
    return true;
}

bool PdfExport::exportToFile(const PreparedReport& report, const QString& fileName, const PdfOptions& options,
                             QString* error) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = QStringLiteral("PDF dosyası yazılamadı: %1").arg(QFileInfo(fileName).fileName());
        return false;
    }
    if (!exportToDevice(report, &file, options, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error) *error = QStringLiteral("PDF dosyası yazılamadı: %1").arg(QFileInfo(fileName).fileName());
        return false;
    }
    return true;
}

} // namespace report
