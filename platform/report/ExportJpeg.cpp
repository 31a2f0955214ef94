// Picture export: every page becomes one JPEG file at the page's size.
#include "platform/report/Export.h"
#include "platform/report/ExportTable.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <cmath>

namespace report {

using namespace exporttable;

QString jpegPageFileName(const QString& fileName, int pageNumber) {
    // completeBaseName() drops the last extension alone, so "rapor.v2.jpg" and page 3 give
    // "rapor.v2.3.jpg".
    const QFileInfo info(fileName);
    const QString base = info.completeSuffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(QStringLiteral("%1.%2.jpg").arg(base).arg(pageNumber));
}

bool exportJpeg(const PreparedReport& prepared, const QString& fileName, const ExportOptions& options,
                QString* error, QStringList* written) {
    QList<int> pages;
    if (!selectPages(prepared, options, &pages, error)) return false;
    // Cleared after the range is accepted, so a bad range leaves the caller's list as it was.
    if (written) written->clear();
    const int dpi = options.dpi > 0 ? options.dpi : 96;
    for (int p : pages) {
        const PreparedPage& page = prepared.pages.at(p);
        // Millimetres to pixels: 210 mm at 96 dpi is 793.7, rounded to 794.
        const QSize size(int(std::lround(page.sizeMm.width() / 25.4 * dpi)),
                         int(std::lround(page.sizeMm.height() / 25.4 * dpi)));
        QImage image(size, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so the parts no item covers need this fill.
        image.fill(Qt::white);
        const int dotsPerMeter = int(std::lround(dpi / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        {
            // The inner block ends the painter before the writer reads the image.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            paintPage(page, painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        // `p` counts from 0, file names from 1.
        const QString target = jpegPageFileName(fileName, p + 1);
        QImageWriter writer(target, "jpg");
        writer.setQuality(std::clamp(options.jpegQuality, 0, 100));
        if (!writer.write(image)) {
            setError(error, QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(target, writer.errorString()));
            // Stops at the first failure; pictures of earlier pages stay on disk and remain listed
            // in `written`.
            return false;
        }
        if (written) written->append(target);
    }
    return true;
}

} // namespace report
