/*
 * Prints an item view as paged columns and rows, in two steps. A rebuild reads the live view and
 * its model into a Layout snapshot in millimetres: fitted columns, cell texts, row heights and the
 * first row of each page. Painting draws one page from that snapshot without consulting the view,
 * scaled to the caller's rectangle, so later changes in the model show only after the next
 * rebuild. Before a rebuild there are no pages and painting returns false. A printer owns its
 * links and forwards to the current one; a mutex-guarded registry finds printers by number.
 */
#include "platform/report/ui/ComponentPrinter.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QMutex>
#include <QPainter>
#include <QTableView>
#include <QTreeView>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace report {

namespace {

constexpr double kMmPerPixel = 25.4 / ComponentPrinterPage::PixelsPerInch;
constexpr double kUnits = 100.0; // painting units per millimetre

// Guards both registry() and nextId. The accessor takes no lock itself, so callers must hold this
// one before using the map.
QMutex registryLock;
QHash<qint64, ComponentPrinter*>& registry() {
    static QHash<qint64, ComponentPrinter*> printers;
    return printers;
}
qint64 nextId = 0;

struct Column {
    // Logical section of the header, which is also the model column the cells are read from; it
    // can differ from the printed position.
    int section = 0;
    QString caption;
    double widthMm = 0;
    // Measured from the paper's edge, so the left margin is already included.
    double leftMm = 0;
};

// One printed row. The texts and alignments run parallel to Layout::columns, one entry per column
// in printed order.
struct RowCells {
    int depth = 0;
    QStringList texts;
    QList<Qt::Alignment> alignments;
};

// Keeps only the horizontal part of the model's alignment and centres vertically: right and top
// becomes right and centred. A missing value, or one with no horizontal flag, gives left.
Qt::Alignment alignmentOf(const QVariant& value) {
    if (!value.isValid()) return Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment a = Qt::Alignment(value.toInt());
    return (a & Qt::AlignHorizontal_Mask ? a & Qt::AlignHorizontal_Mask : Qt::AlignLeft) | Qt::AlignVCenter;
}

// Widths fitted into `room` in the ratio of the widths, none below its minimum. When the
// minimums alone do not fit, all go in the ratio of their widths, so nothing runs off the paper.
QList<double> fitWidths(const QList<double>& widths, const QList<double>& minimums, double room) {
    // With widths 100, 100, 20, a minimum of 20 for the last and a room of 110, the first pass
    // gives 50, 50, 10. The last column is then pinned at 20 and the others share the remaining
    // 90, giving 45, 45, 20. A room larger than the total widens the columns in the same way.
    double total = 0, least = 0;
    for (qsizetype i = 0; i < widths.size(); ++i) {
        total += widths.at(i);
        least += minimums.at(i);
    }
    QList<double> out = widths;
    if (total <= 0) return out;
    if (least > room + 1e-9) {
        for (double& w : out)
            w *= room / total;
        return out;
    }
    QList<bool> atMinimum(widths.size(), false);
    // Pinning one column takes room from the others and may push them below their minimums, so the
    // shares are worked out again until a pass pins nothing. Every repeat pins at least one more
    // column, which bounds the loop.
    for (bool changed = true; changed;) {
        changed = false;
        double restRoom = room, restWidth = 0;
        for (qsizetype i = 0; i < widths.size(); ++i) {
            if (atMinimum.at(i))
                restRoom -= minimums.at(i);
            else
                restWidth += widths.at(i);
        }
        for (qsizetype i = 0; i < widths.size(); ++i) {
            if (atMinimum.at(i)) {
                out[i] = minimums.at(i);
                continue;
            }
            out[i] = restWidth > 0 ? widths.at(i) * restRoom / restWidth : 0;
            if (out.at(i) < minimums.at(i) - 1e-9) {
                atMinimum[i] = true;
                changed = true;
            }
        }
    }
    return out;
}

// The page index counts from zero and is shown from one. The clock is read when the page is
// painted, not when the report is rebuilt.
QString pageText(QString text, int page, int pages) {
    text.replace(QStringLiteral("[Page #]"), QString::number(page + 1));
    text.replace(QStringLiteral("[Total Pages]"), QString::number(pages));
    if (text.contains(QStringLiteral("[Date & Time Printed]")))
        text.replace(QStringLiteral("[Date & Time Printed]"),
                     QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    return text;
}

} // namespace

QSize ComponentPrinterPage::pageSizePixels() const {
    // Page sizes are held in thousandths of a millimetre, so 25400 of them make an inch.
    return QSize(int(std::lround(PageSize.width() / 25400.0 * PixelsPerInch)),
                 int(std::lround(PageSize.height() / 25400.0 * PixelsPerInch)));
}

struct ComponentPrinterLink::Layout {
    ComponentPrinterPage page;
    QFont font;
    double scale = 1.0; // below 1 when the columns were narrowed to fit the paper
    QString filterBar;
    double filterBarMm = 0;
    double indentMm = 0;
    bool showHeader = true;
    double headerRowMm = 0;
    double rowMm = 0;
    double bodyTopMm = 0;
    QList<Column> columns;
    QList<RowCells> rows;
    QList<int> pageStarts; // first row of every page
};

ComponentPrinterLink::ComponentPrinterLink(QAbstractItemView* component) : fComponent(component) {}

ComponentPrinterLink::~ComponentPrinterLink() = default;

// The old layout describes the previous view, so it is dropped; pageCount() is 0 and paintPage()
// fails until rebuildReport() runs again.
void ComponentPrinterLink::setComponent(QAbstractItemView* component) {
    fComponent = component;
    fLayout.reset();
}

int ComponentPrinterLink::pageCount() const {
    return fLayout ? int(fLayout->pageStarts.size()) : 0;
}

QList<double> ComponentPrinterLink::columnWidthsMm() const {
    QList<double> out;
    if (fLayout)
        for (const Column& c : fLayout->columns)
            out.append(c.widthMm);
    return out;
}

void ComponentPrinterLink::rebuildReport() {
    // Dropped first, so that a missing view or model leaves no pages instead of stale ones.
    fLayout.reset();
    QAbstractItemView* view = fComponent.data();
    if (!view || !view->model()) return;
    auto layout = std::make_unique<Layout>();
    layout->page = PrinterPage;
    layout->font = view->font();

    auto* table = qobject_cast<QTableView*>(view);
    auto* tree = qobject_cast<QTreeView*>(view);
    // Any view that is neither a table nor a tree has no header here and takes the single-column
    // path below.
    QHeaderView* header = table ? table->horizontalHeader() : tree ? tree->header() : nullptr;
    QAbstractItemModel* model = view->model();
    const QModelIndex root = view->rootIndex();

    // Columns in the order and widths the user sees; a list view has one column.
    double totalMm = 0;
    if (header) {
        // A hidden header still supplies the columns and their widths; only the caption row is
        // left out.
        layout->showHeader = !header->isHidden();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int section = header->logicalIndex(visual);
            if (header->isSectionHidden(section)) continue;
            Column c;
            c.section = section;
            c.caption = model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            // At least one pixel, which keeps the total above zero for the ratios taken later.
            c.widthMm = std::max(1, header->sectionSize(section)) * kMmPerPixel;
            totalMm += c.widthMm;
            layout->columns.append(c);
        }
    } else {
        layout->showHeader = false;
        Column c;
        c.widthMm = std::max(1, view->viewport()->width()) * kMmPerPixel;
        totalMm = c.widthMm;
        layout->columns.append(c);
    }

    const double pageW = PrinterPage.PageSize.width() / 1000.0;
    const double pageH = PrinterPage.PageSize.height() / 1000.0;
    const double left = PrinterPage.Margins.left() / 1000.0;
    const double right = PrinterPage.Margins.right() / 1000.0;
    const double top = PrinterPage.Margins.top() / 1000.0;
    const double bottom = PrinterPage.Margins.bottom() / 1000.0;
    const double printable = std::max(1.0, pageW - left - right);
    // Columns that are too wide are always narrowed to the printable width; narrower ones are
    // widened to it only with AutoWidth.
    const double room = AutoWidth || totalMm > printable ? printable : totalMm;
    // Columns of 380 mm on 190 mm of paper give 0.5, which also halves the font, row height and
    // tree indent. Widening never enlarges the text, because the scale stops at 1.
    layout->scale = totalMm > 0 ? std::min(1.0, room / totalMm) : 1.0;
    QList<double> widths, minimums;
    for (const Column& c : layout->columns) {
        widths.append(c.widthMm);
        minimums.append(header && MinimumWidth ? std::max(0, MinimumWidth(c.section)) * kMmPerPixel : 0.0);
    }
    widths = fitWidths(widths, minimums, room);
    double x = left;
    // Columns taking 100 mm of a printable 190 mm start 45 mm in from the left margin.
    if (PrinterPage.CenterOnPageH && room < printable) x += (printable - room) / 2;
    for (qsizetype i = 0; i < layout->columns.size(); ++i) {
        Column& c = layout->columns[i];
        c.widthMm = widths.at(i);
        c.leftMm = x;
        x += c.widthMm;
    }

    // Rows: every row of a table; the expanded rows of a tree, depth first.
    std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depth) {
        const int count = model->rowCount(parent);
        for (int r = 0; r < count; ++r) {
            if (table && table->isRowHidden(r)) continue;
            if (tree && tree->isRowHidden(r, parent)) continue;
            RowCells row;
            row.depth = depth;
            for (const Column& c : layout->columns) {
                const QModelIndex index = model->index(r, c.section, parent);
                row.texts.append(index.data(Qt::DisplayRole).toString());
                row.alignments.append(alignmentOf(index.data(Qt::TextAlignmentRole)));
            }
            layout->rows.append(row);
            // Expansion is asked of the row's cell in model column 0, whichever column is printed
            // first. The row is appended before its children, so parents precede them on paper.
            const QModelIndex first = model->index(r, 0, parent);
            if (tree && tree->isExpanded(first)) walk(first, depth + 1);
        }
    };
    walk(root, 0);
    if (tree) layout->indentMm = tree->indentation() * kMmPerPixel * layout->scale;

    const QFontMetricsF metrics(layout->font);
    // Text height plus six pixels of air, narrowed by the same scale as the columns so that rows
    // and font stay in proportion.
    layout->rowMm = (metrics.height() + 6) * kMmPerPixel * layout->scale;
    layout->headerRowMm = layout->showHeader ? layout->rowMm * 1.2 : 0;
    layout->bodyTopMm = top + PrinterPage.Header / 1000.0 + layout->headerRowMm;
    const double bodyMm = pageH - bottom - PrinterPage.Footer / 1000.0 - layout->bodyTopMm;
    // A body of 250 mm with 6 mm rows holds 41. The small addition keeps an exact fit from losing
    // a row to rounding, and the minimum of one keeps the page loop below advancing when the body
    // is shorter than a row.
    const int perPage = std::max(1, int(std::floor(bodyMm / layout->rowMm + 1e-9)));
    // An empty view still prints one page with its column headers.
    for (int start = 0; start == 0 || start < layout->rows.size(); start += perPage)
        layout->pageStarts.append(start);
    layout->filterBar = FilterBarText.trimmed();
    if (!layout->filterBar.isEmpty()) {
        layout->filterBarMm = layout->rowMm;
        // The bar goes under the last row; a full last page passes it on to a page of its own.
        const int onLast = int(layout->rows.size()) - layout->pageStarts.last();
        // The added start equals the row count, so that page has no rows and the bar sits directly
        // under its column headers. With no rows at all the bar stays on the single page.
        if (onLast * layout->rowMm + layout->filterBarMm > bodyMm + 1e-9 && onLast > 0)
            layout->pageStarts.append(int(layout->rows.size()));
    }
    fLayout = std::move(layout);
}

bool ComponentPrinterLink::paintPage(int index, QPainter& painter, const QRectF& target) const {
    if (!fLayout || index < 0 || index >= fLayout->pageStarts.size() || target.isEmpty()) return false;
    const Layout& l = *fLayout;
    const double pageW = l.page.PageSize.width() / 1000.0;
    const double pageH = l.page.PageSize.height() / 1000.0;
    if (pageW <= 0 || pageH <= 0) return false;

    painter.save();
    painter.translate(target.topLeft());
    // From here on one unit is a hundredth of a millimetre with the origin at the paper's corner.
    // The two axes scale separately, so a target of other proportions stretches the page.
    painter.scale(target.width() / (pageW * kUnits), target.height() / (pageH * kUnits));
    // Intersecting keeps a clip the caller has already set.
    painter.setClipRect(QRectF(0, 0, pageW * kUnits, pageH * kUnits), Qt::IntersectClip);
    auto u = [](double mm) { return mm * kUnits; };

    QFont font = l.font;
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    // A pixel size counts in the painter's own units, so the text scales with the page whatever
    // the device resolution: 9 points at scale 1 become 318 units, about 3.18 mm. A font set in
    // pixels reports no point size and falls back to 9.
    font.setPixelSize(std::max(1, int(std::lround(points * 25.4 / 72.0 * kUnits * l.scale))));
    QFont bold = font;
    bold.setBold(true);
    const double pad = u(0.8);

    const double top = l.page.Margins.top() / 1000.0;
    const double left = l.page.Margins.left() / 1000.0;
    const double right = pageW - l.page.Margins.right() / 1000.0;
    const double bottom = pageH - l.page.Margins.bottom() / 1000.0;
    const int pages = int(l.pageStarts.size());

    painter.setPen(Qt::black);
    if (l.page.Header > 0 && !l.page.PageHeaderText.isEmpty()) {
        QFont header = bold;
        if (l.page.PageHeaderFont) {
            header = *l.page.PageHeaderFont;
            const double p = header.pointSizeF() > 0 ? header.pointSizeF() : points;
            header.setPixelSize(std::max(1, int(std::lround(p * 25.4 / 72.0 * kUnits * l.scale))));
        }
        painter.setFont(header);
        painter.drawText(QRectF(u(left), u(top), u(right - left), u(l.page.Header / 1000.0)),
                         Qt::AlignCenter | Qt::TextWordWrap, pageText(l.page.PageHeaderText, index, pages));
    }
    // A footer height of zero suppresses the footer even when its texts are set. The three texts
    // share one band and differ only in alignment.
    if (l.page.Footer > 0) {
        painter.setFont(font);
        const double h = l.page.Footer / 1000.0;
        const QRectF band(u(left), u(bottom - h), u(right - left), u(h));
        const std::pair<const QString*, Qt::Alignment> parts[] = {
            {&l.page.PageFooterLeftText, Qt::AlignLeft},
            {&l.page.PageFooterCenterText, Qt::AlignHCenter},
            {&l.page.PageFooterText, Qt::AlignRight}};
        for (const auto& [text, align] : parts)
            if (!text->isEmpty())
                painter.drawText(band, align | Qt::AlignVCenter, pageText(*text, index, pages));
    }

    const QPen grid(QColor(0xA0, 0xA0, 0xA0), u(0.1));
    if (l.showHeader) {
        const double y = l.bodyTopMm - l.headerRowMm;
        painter.setFont(bold);
        for (const Column& c : l.columns) {
            const QRectF cell(u(c.leftMm), u(y), u(c.widthMm), u(l.headerRowMm));
            painter.fillRect(cell, QColor(0xE8, 0xE8, 0xE8));
            painter.setPen(grid);
            painter.drawRect(cell);
            // Back to black, since text is drawn with the current pen and would otherwise come out
            // in the grid's grey.
            painter.setPen(Qt::black);
            painter.drawText(cell.adjusted(pad, 0, -pad, 0), Qt::AlignLeft | Qt::AlignVCenter, c.caption);
        }
    }

    painter.setFont(font);
    const int first = l.pageStarts.at(index);
    // A page ends where the next one starts; the last page runs to the end of the rows, which may
    // leave it with none.
    const int last = index + 1 < pages ? l.pageStarts.at(index + 1) : int(l.rows.size());
    for (int r = first; r < last; ++r) {
        const RowCells& row = l.rows.at(r);
        const double y = l.bodyTopMm + (r - first) * l.rowMm;
        for (qsizetype c = 0; c < l.columns.size(); ++c) {
            const Column& column = l.columns.at(c);
            const QRectF cell(u(column.leftMm), u(y), u(column.widthMm), u(l.rowMm));
            painter.setPen(grid);
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            // Only the first printed column is indented: depth 2 with a 5 mm indent moves its text
            // 10 mm to the right, while the cell frame stays in place.
            const double indent = c == 0 ? u(row.depth * l.indentMm) : 0;
            painter.drawText(cell.adjusted(pad + indent, 0, -pad, 0), int(row.alignments.at(c)),
                             row.texts.at(c));
        }
    }
    // Spans from the left edge of the first column to the right edge of the last, directly below
    // the final row. The rebuild has already made sure of the room.
    if (index == pages - 1 && !l.filterBar.isEmpty() && !l.columns.isEmpty()) {
        const double y = l.bodyTopMm + (last - first) * l.rowMm;
        const double x0 = l.columns.first().leftMm;
        const double x1 = l.columns.last().leftMm + l.columns.last().widthMm;
        const QRectF bar(u(x0), u(y), u(x1 - x0), u(l.filterBarMm));
        painter.fillRect(bar, QColor(0xF2, 0xF2, 0xF2));
        painter.setPen(grid);
        painter.drawRect(bar);
        painter.setPen(Qt::black);
        painter.drawText(bar.adjusted(pad, 0, -pad, 0), Qt::AlignLeft | Qt::AlignVCenter, l.filterBar);
    }
    painter.restore();
    return true;
}

ComponentPrinter::ComponentPrinter(QObject* parent) : QObject(parent) {
    QMutexLocker lock(&registryLock);
    // Incremented before use, so numbers start at 1 and 0 is never given out.
    fId = ++nextId;
    registry().insert(fId, this);
}

ComponentPrinter::~ComponentPrinter() {
    QMutexLocker lock(&registryLock);
    registry().remove(fId);
}

// Gives null for an unknown number. The lock covers only the lookup, so the pointer is good only
// while that printer lives.
ComponentPrinter* ComponentPrinter::find(qint64 id) {
    QMutexLocker lock(&registryLock);
    return registry().value(id, nullptr);
}

// The printer keeps ownership, and the returned pointer stays valid as more links are added. The
// new link does not become current by itself; setCurrentLink() does that.
ComponentPrinterLink* ComponentPrinter::addLink(QAbstractItemView* component) {
    fLinks.push_back(std::make_unique<ComponentPrinterLink>(component));
    return fLinks.back().get();
}

QList<ComponentPrinterLink*> ComponentPrinter::links() const {
    QList<ComponentPrinterLink*> out;
    for (const auto& link : fLinks)
        out.append(link.get());
    return out;
}

void ComponentPrinter::setCurrentLink(ComponentPrinterLink* link) {
    // The pointer is only compared, not followed. A link of another printer, or null, clears the
    // current link, after which rebuilding does nothing and there are no pages.
    const bool ours =
        std::any_of(fLinks.begin(), fLinks.end(), [link](const auto& l) { return l.get() == link; });
    fCurrentLink = ours ? link : nullptr;
}

void ComponentPrinter::rebuildReport() {
    if (fCurrentLink) fCurrentLink->rebuildReport();
}

int ComponentPrinter::pageCount() const {
    return fCurrentLink ? fCurrentLink->pageCount() : 0;
}

bool ComponentPrinter::paintPage(int index, QPainter& painter, const QRectF& target) const {
    return fCurrentLink && fCurrentLink->paintPage(index, painter, target);
}

} // namespace report
