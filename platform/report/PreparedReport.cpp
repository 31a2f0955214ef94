/*
 * Draws a laid-out page onto a QPainter, whether that paints a screen, a printer or a PDF. One
 * factor per axis maps item rectangles from millimetres to device units, and the smaller of the
 * two sizes fonts, frames and line widths. Items are painted in list order, so later ones cover
 * earlier ones. Between items the pen, brush and font carry over, so each case sets what it needs
 * before drawing. The caller gets its painter back in the state it was in.
 */
#include "platform/report/PreparedReport.h"

#include "platform/report/PrepEngine.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <exception>

namespace report {

namespace {

// A font of the item's point size as it must look on this device at this scale.
QFont deviceFont(const QFont& font, double unitsPerMm, const QPaintDevice* device) {
    // Qt turns points into pixels through the device's dpi, so the size is scaled by the page
    // scale and divided by that dpi. At 96 dpi and half size, unitsPerMm is about 1.89 and a 10 pt
    // font becomes 5 pt; at full size on a 600 dpi printer it stays 10 pt.
    QFont f = font;
    const double dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96.0;
    // A font set in pixels reports a point size of -1; its pixels are then read at 96 per inch, so
    // 16 px counts as 12 pt.
    const double pt =
        font.pointSizeF() > 0 ? font.pointSizeF() : (font.pixelSize() > 0 ? font.pixelSize() * 0.75 : 10.0);
    f.setPointSizeF(std::max(0.1, pt * unitsPerMm * 25.4 / dpi));
    return f;
}

// Flat caps end a line exactly at its end points, and miter joins keep frame corners square. A
// width of 0 gives Qt's cosmetic one-pixel pen, so callers that want no frame must test the width
// themselves.
QPen penOf(const QColor& color, double widthMm, double unitsPerMm) {
    QPen pen(color);
    pen.setWidthF(std::max(0.0, widthMm * unitsPerMm));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

} // namespace

void paintPage(const PreparedPage& page, QPainter& painter, const QRectF& target, bool printing) {
    // Both page sides are divisors below, so an empty page or target draws nothing.
    if (page.sizeMm.width() <= 0 || page.sizeMm.height() <= 0 || target.isEmpty()) return;
    const double sx = target.width() / page.sizeMm.width();
    const double sy = target.height() / page.sizeMm.height();
    const double s = std::min(sx, sy);
    auto map = [&](const QRectF& mm) {
        return QRectF(target.left() + mm.left() * sx, target.top() + mm.top() * sy, mm.width() * sx,
                      mm.height() * sy);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QPaintDevice* device = painter.device();
    QFont lastFont;
    QFont lastDeviceFont;
    bool haveFont = false;
    for (const PreparedItem& it : page.items) {
        const QRectF r = map(it.rectMm);
        switch (it.kind) {
        case ItemKind::Text: {
            if (it.fillColor.alpha() > 0) painter.fillRect(r.normalized(), it.fillColor);
            if (!it.text.isEmpty()) {
                // Runs of texts in the same font reuse the converted one. The comparison uses the
                // item's own font, since the device font has a different size.
                if (!haveFont || !(it.font == lastFont)) {
                    lastFont = it.font;
                    lastDeviceFont = deviceFont(it.font, s, device);
                    haveFont = true;
                    painter.setFont(lastDeviceFont);
                }
                painter.setPen(it.textColor);
                // The side padding is the constant that measuring uses too; a different value here
                // would wrap lines elsewhere than the measured height assumes.
                const QRectF tr = r.adjusted(TextPaddingMm * sx, 0, -TextPaddingMm * sx, 0);
                const int flags = int(it.alignment) | (it.wordWrap ? Qt::TextWordWrap : 0);
                painter.drawText(tr, flags, it.text);
            }
            // The frame comes after fill and text so that neither covers it.
            if (it.frameWidthMm > 0) {
                painter.setPen(penOf(it.frameColor, it.frameWidthMm, s));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r.normalized());
            }
            break;
        }
        case ItemKind::Line:
            painter.setPen(penOf(it.lineColor, it.lineWidthMm, s));
            // The rectangle is not normalized here: a negative height makes the line rise to the
            // right, and normalizing would flip it.
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case ItemKind::Shape: {
            painter.setPen(it.frameWidthMm > 0 ? penOf(it.frameColor, it.frameWidthMm, s) : QPen(Qt::NoPen));
            painter.setBrush(it.fillColor.alpha() > 0 ? QBrush(it.fillColor) : QBrush(Qt::NoBrush));
            const QRectF n = r.normalized();
            switch (it.shape) {
            case ShapeKind::Rectangle:
                painter.drawRect(n);
                break;
            case ShapeKind::RoundRectangle: {
                // The corner radius is 15% of the shorter side, so a 40 by 20 box gets a radius of
                // 3.
                const double radius = std::min(n.width(), n.height()) * 0.15;
                painter.drawRoundedRect(n, radius, radius);
                break;
            }
            case ShapeKind::Ellipse:
                painter.drawEllipse(n);
                break;
            }
            painter.setBrush(Qt::NoBrush);
            break;
        }
        case ItemKind::Picture: {
            if (it.picture.isNull()) break;
            QRectF dst = r.normalized();
            if (it.keepAspect) {
                // The largest size with the image's proportions is centred in the box: a square
                // image in a 40 by 20 box becomes 20 by 20, with 10 left free on each side.
                const QSizeF sz = QSizeF(it.picture.size()).scaled(dst.size(), Qt::KeepAspectRatio);
                dst = QRectF(dst.center().x() - sz.width() / 2, dst.center().y() - sz.height() / 2,
                             sz.width(), sz.height());
            }
            // Barcodes and QR codes stay sharp when drawn without smoothing.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(dst, it.picture);
            break;
        }
        case ItemKind::Custom: {
            const QRectF n = r.normalized();
            if (it.fillColor.alpha() > 0) painter.fillRect(n, it.fillColor);
            if (it.paint) {
                // The inner save and restore confine the clip and the callback's painter settings
                // to this item. The frame is drawn after the restore because its pen straddles the
                // box edge, and the clip would cut off the outer half.
                painter.save();
                painter.setClipRect(n, Qt::IntersectClip);
                // A painter of the program that fails leaves its box empty, not the page.
                try {
                    it.paint(painter, n, printing);
                } catch (const std::exception&) {
                }
                painter.restore();
                haveFont = false; // the callback may have changed the font
                painter.setFont(lastDeviceFont);
            }
            if (it.frameWidthMm > 0) {
                painter.setPen(penOf(it.frameColor, it.frameWidthMm, s));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(n);
            }
            break;
        }
        }
    }
    painter.restore();
}

} // namespace report
