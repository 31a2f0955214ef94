#include "platform/ui/FlowLayout.h"

#include <QWidget>

TFlowLayout::TFlowLayout(QWidget* parent, int hSpacing, int vSpacing)
    : QLayout(parent), fHSpacing(hSpacing), fVSpacing(vSpacing) {}

TFlowLayout::~TFlowLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFlowLayout::addItem(QLayoutItem* item) {
    fItems.append(item);
}

int TFlowLayout::count() const {
    return int(fItems.size());
}

QLayoutItem* TFlowLayout::itemAt(int index) const {
    return fItems.value(index);
}

QLayoutItem* TFlowLayout::takeAt(int index) {
    return index >= 0 && index < fItems.size() ? fItems.takeAt(index) : nullptr;
}

Qt::Orientations TFlowLayout::expandingDirections() const {
    return {};
}

bool TFlowLayout::hasHeightForWidth() const {
    return true;
}

int TFlowLayout::heightForWidth(int width) const {
    return Place(QRect(0, 0, width, 0), false);
}

QSize TFlowLayout::minimumSize() const {
    // As wide as the widest item: narrower than that no row can hold it.
    QSize size;
    for (const QLayoutItem* item : fItems)
        if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TFlowLayout::sizeHint() const {
    // One row of every item.
    int width = 0, height = 0, shown = 0;
    for (const QLayoutItem* item : fItems) {
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint();
        width += s.width() + (shown++ ? fHSpacing : 0);
        height = qMax(height, s.height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void TFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Place(rect, true);
}

int TFlowLayout::Place(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x(), y = area.y(), rowHeight = 0;
    for (QLayoutItem* item : fItems) {
        if (item->isEmpty()) continue;
        const QSize s =
            item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX)).expandedTo(item->minimumSize());
        if (x > area.x() && x + s.width() > area.x() + area.width()) {
            x = area.x();
            y += rowHeight + fVSpacing;
            rowHeight = 0;
        }
        if (apply) item->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + fHSpacing;
        rowHeight = qMax(rowHeight, s.height());
    }
    return y + rowHeight - rect.y() + contentsMargins().bottom();
}
