/*
 * Arranges items left to right in rows that wrap when the width runs out. Place() gives items
 * their preferred sizes, while PlaceFilled() shares out the width of each row. Both return the
 * total height and move items only when apply is true, so heightForWidth() measures with the same
 * code that setGeometry() places with. Items that report themselves empty, such as hidden widgets,
 * take no room and no spacing.
 */
#include "platform/ui/FlowLayout.h"

#include <QWidget>
#include <algorithm>
#include <vector>

TFlowLayout::TFlowLayout(QWidget* parent, int hSpacing, int vSpacing)
    : QLayout(parent), fHSpacing(hSpacing), fVSpacing(vSpacing) {}

// The layout owns its items, not the widgets in them; takeAt(0) returns null once the list is
// empty and ends the loop.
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
    // value() yields null for an index out of range, which is how Qt's callers detect the end of a
    // layout.
    return fItems.value(index);
}

QLayoutItem* TFlowLayout::takeAt(int index) {
    return index >= 0 && index < fItems.size() ? fItems.takeAt(index) : nullptr;
}

Qt::Orientations TFlowLayout::expandingDirections() const {
    return fFill == FillWidth ? Qt::Horizontal : Qt::Orientations{};
}

void TFlowLayout::SetFill(RowFill v) {
    if (fFill == v) return;
    fFill = v;
    invalidate();
}

void TFlowLayout::invalidate() {
    // Forgets the remembered height, which would be stale after an item or the fill mode changes.
    fHfwWidth = -1;
    QLayout::invalidate();
}

bool TFlowLayout::hasHeightForWidth() const {
    return true;
}

int TFlowLayout::heightForWidth(int width) const {
    // Only the last width is remembered, which serves repeated queries for the same width.
    if (width != fHfwWidth) {
        fHfwHeight =
            fFill != NoFill ? PlaceFilled(QRect(0, 0, width, 0), false) : Place(QRect(0, 0, width, 0), false);
        fHfwWidth = width;
    }
    return fHfwHeight;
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
        // Spacing is added from the second shown item on: widths 50, 30 and 20 with spacing 6 give
        // 112.
        width += s.width() + (shown++ ? fHSpacing : 0);
        height = qMax(height, s.height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void TFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    if (fFill != NoFill)
        PlaceFilled(rect, true);
    else
        Place(rect, true);
}

// Example with spacing 10, minimums 50 and 40, preferred widths 100 and 60: in a room of 135 both
// fit one row with 35 to spare, shared 25 and 10 to give 75 and 50. In a room of 200 they reach
// 100 and 60, and 30 remains for the growth step.
int TFlowLayout::PlaceFilled(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int room = std::max(0, area.width());
    std::vector<QLayoutItem*> shown;
    for (QLayoutItem* item : fItems)
        if (!item->isEmpty()) shown.push_back(item);
    int y = area.y();
    size_t first = 0;
    while (first < shown.size()) {
        // The row: as many items as their minimums let in (at least one).
        size_t end = first;
        int used = 0;
        while (end < shown.size()) {
            // An item wider than the whole row counts as the row's width, so it gets a row to
            // itself instead of overflowing.
            const int w = std::min(room, shown[end]->minimumSize().width());
            // The first item is always accepted, so every pass of the outer loop moves forward.
            if (end > first && used + fHSpacing + w > room) break;
            used += (end > first ? fHSpacing : 0) + w;
            ++end;
        }
        // Its width shared out: first up to each item's own size, then evenly, never past a maximum.
        const size_t n = end - first;
        std::vector<int> widths(n), wants(n);
        int extra = room - used, deficit = 0;
        for (size_t i = 0; i < n; ++i) {
            QLayoutItem* item = shown[first + i];
            widths[i] = std::min(room, item->minimumSize().width());
            wants[i] =
                std::max(0, std::min(item->sizeHint().width(), item->maximumSize().width()) - widths[i]);
            deficit += wants[i];
        }
        // Shares follow each item's want and are capped at the total deficit, so no item passes
        // its preferred width. The 64-bit product avoids overflow.
        for (size_t i = 0; i < n && extra > 0 && deficit > 0; ++i)
            widths[i] += int(qint64(std::min(extra, deficit)) * wants[i] / deficit);
        // Counted afresh, because the division rounds down and can leave a few pixels over.
        extra = room - fHSpacing * int(n - 1);
        for (int w : widths)
            extra -= w;
        // Past their own sizes only the items of a band that fits on one row grow: a lone group
        // on a second row keeps its own size rather than stretch across the screen.
        const bool oneRow = fFill == FillWidth && first == 0 && end == shown.size();
        // Repeats because items may hit their maximum: with 30 extra and two items, one able to
        // take only 5, the first pass gives 5 and 15, the next gives the other 10. A share of at
        // least 1 keeps small remainders moving.
        for (size_t open = n; oneRow && extra > 0 && open > 0;) {
            open = 0;
            for (size_t i = 0; i < n; ++i)
                if (widths[i] < shown[first + i]->maximumSize().width()) ++open;
            if (open == 0) break;
            const int share = std::max(1, extra / int(open));
            for (size_t i = 0; i < n && extra > 0; ++i) {
                const int max = shown[first + i]->maximumSize().width();
                const int add = std::min({share, extra, max - widths[i]});
                if (add > 0) {
                    widths[i] += add;
                    extra -= add;
                }
            }
        }
        int height = 0;
        for (size_t i = 0; i < n; ++i) {
            QLayoutItem* item = shown[first + i];
            // Heights are asked for only now, as they may depend on the final widths; the tallest
            // sets the height of the whole row.
            const int h =
                item->hasHeightForWidth() ? item->heightForWidth(widths[i]) : item->sizeHint().height();
            height = std::max({height, h, item->minimumSize().height()});
        }
        if (apply) {
            int x = area.x();
            for (size_t i = 0; i < n; ++i) {
                shown[first + i]->setGeometry(QRect(x, y, widths[i], height));
                x += widths[i] + fHSpacing;
            }
        }
        y += height + fVSpacing;
        first = end;
    }
    // The loop added spacing after the last row too, so it is taken back.
    if (!shown.empty()) y -= fVSpacing;
    return y - rect.y() + contentsMargins().bottom();
}

int TFlowLayout::Place(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x(), y = area.y(), rowHeight = 0;
    for (QLayoutItem* item : fItems) {
        if (item->isEmpty()) continue;
        // The minimum is applied last, so it wins over the limit to the available width.
        const QSize s =
            item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX)).expandedTo(item->minimumSize());
        // Wraps only if the row already holds something. With width 100 and spacing 5, items of 60
        // and 30 end at 95, and a third of 20 starts a new row.
        if (x > area.x() && x + s.width() > area.x() + area.width()) {
            x = area.x();
            y += rowHeight + fVSpacing;
            rowHeight = 0;
        }
        if (apply) item->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + fHSpacing;
        rowHeight = qMax(rowHeight, s.height());
    }
    // The last row was never closed by a wrap, so its height is added here.
    return y + rowHeight - rect.y() + contentsMargins().bottom();
}
