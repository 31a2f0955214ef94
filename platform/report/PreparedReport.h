#pragma once
// A prepared report: the pages the engine has laid out, as positioned items in millimetres.
// Preview, printing and every export read only this; the engine writes it.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;

namespace report {

enum class ItemKind { Text, Line, Shape, Picture, Custom };

enum class ShapeKind { Rectangle, RoundRectangle, Ellipse };

// One laid-out object of a page. Coordinates are millimetres from the page's top-left corner.
struct PreparedItem {
    ItemKind kind = ItemKind::Text;
    QRectF rectMm;

    // Text: the final display text (expressions already evaluated).
    QString text;
    QFont font;
    QColor textColor = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = true;

    // Frame and fill of texts and shapes.
    QColor fillColor = Qt::transparent;
    QColor frameColor = Qt::black;
    double frameWidthMm = 0.0; // 0: no frame
    ShapeKind shape = ShapeKind::Rectangle;

    // Line from rectMm.topLeft() to rectMm.bottomRight().
    double lineWidthMm = 0.2;
    QColor lineColor = Qt::black;

    // Picture (barcodes and QR codes too, rendered to an image at preparation).
    QImage picture;
    bool keepAspect = true;

    // Custom view: painted on output into the target rectangle in device units;
    // `printing` is true while the output goes to a printer.
    std::function<void(QPainter& painter, const QRectF& target, bool printing)> paint;

    // Where the item came from, for find and for exports that keep the structure.
    QString objectName;
    QString bandName;
    int row = -1; // data row of the band that produced it, -1 outside data bands
};

struct PreparedPage {
    QSizeF sizeMm{210.0, 297.0};
    bool landscape = false;
    QList<PreparedItem> items;
};

struct PreparedReport {
    QList<PreparedPage> pages;
    int pageCount() const { return int(pages.size()); }
};

// Paints one prepared page into `target` (device units), scaling millimetres to fit it.
void paintPage(const PreparedPage& page, QPainter& painter, const QRectF& target, bool printing = false);

} // namespace report
