/*
 * Converts between cells and viewport pixels and keeps the scroll position. Fixed rows and columns
 * are laid out first from the top left corner, and the scrolled part follows from fTopRow and
 * fLeftCol. The scroll bars count from the first row or column that is not fixed, and their
 * signals write those two fields back, so bars and fields move together. GuncelleKaydirma derives
 * the bar ranges from the cell sizes and the viewport, so it has to run again when either changes.
 */
#include "ui/controls/grid/XGridYerlesim.h"

#include "ui/controls/grid/XGrid.h"

#include <QScrollBar>
#include <algorithm>

// Meant to run once per grid, as each further call would connect the handlers again. With fGrid as
// the context object, the connections end with the grid.
void TXGridYerlesim::KaydirmaCubuklariniBagla() {
    TMurvaXGrid& Izgara = *fGrid;
    QObject::connect(Izgara.verticalScrollBar(), &QScrollBar::valueChanged, fGrid, [this](int v) {
        // With 2 fixed rows, bar value 0 means row 2 is on top and value 3 means row 5.
        fTopRow = fGrid->Hucreler().FixedRows() + v;
        fGrid->viewport()->update();
    });
    QObject::connect(Izgara.horizontalScrollBar(), &QScrollBar::valueChanged, fGrid, [this](int v) {
        fLeftCol = fGrid->Hucreler().FixedCols() + v;
        fGrid->viewport()->update();
    });
}

// Makes c the first scrolled column, after clamping it to the columns that are not fixed. With 2
// fixed of 10 columns, 0 becomes 2 (bar value 0) and 15 becomes 9 (bar value 7).
void TXGridYerlesim::setLeftCol(int c) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    c = std::clamp(c, Hucreler.FixedCols(), Hucreler.ColCount() - 1);
    // The range normally ends at the last position that fills the view. Without raising it,
    // setValue would cut a larger value and the handler would store the wrong column.
    Izgara.horizontalScrollBar()->setMaximum(
        std::max(Izgara.horizontalScrollBar()->maximum(), c - Hucreler.FixedCols()));
    Izgara.horizontalScrollBar()->setValue(c - Hucreler.FixedCols());
    // Needed even with the handler connected, because the bar sends no signal when its value stays
    // the same.
    fLeftCol = c;
}

// Works for rows as setLeftCol does for columns, including the raised maximum.
void TXGridYerlesim::setTopRow(int r) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    r = std::clamp(r, Hucreler.FixedRows(), Hucreler.RowCount() - 1);
    Izgara.verticalScrollBar()->setMaximum(
        std::max(Izgara.verticalScrollBar()->maximum(), r - Hucreler.FixedRows()));
    Izgara.verticalScrollBar()->setValue(r - Hucreler.FixedRows());
    fTopRow = r;
}

// Scrolls so that the cell is on screen: up or left to it, or down or right just enough.
void TXGridYerlesim::GorunurYap(int c, int r) {
    auto& Hucreler = fGrid->Hucreler();
    // A fixed row also lies above fTopRow, so asking for one scrolls back to the first row after
    // the fixed ones.
    if (r < fTopRow)
        setTopRow(r);
    else {
        int y = 0;
        for (int i = 0; i < Hucreler.FixedRows(); ++i)
            y += Hucreler.RowHeights(i);
        // Finds alt, the first row that does not fit whole below the fixed rows.
        int alt = fTopRow, h = y;
        for (; alt < Hucreler.RowCount(); ++alt) {
            h += Hucreler.RowHeights(alt);
            if (h > fGrid->viewport()->height()) break;
        }
        if (r >= alt && alt > fTopRow) {
            // Walks up from r while whole rows still fit, which leaves r at the bottom. With rows
            // of 20, one fixed, a view of 100 and row 1 on top, rows 1 to 4 are visible; asking
            // for row 7 adds 6, 5 and 4 and makes 4 the top row.
            int top = r, yuk = y + Hucreler.RowHeights(r);
            while (top - 1 >= Hucreler.FixedRows() &&
                   yuk + Hucreler.RowHeights(top - 1) <= fGrid->viewport()->height())
                yuk += Hucreler.RowHeights(--top);
            setTopRow(top);
        }
    }
    if (c < fLeftCol)
        setLeftCol(c);
    else {
        int x = 0;
        for (int i = 0; i < Hucreler.FixedCols(); ++i)
            x += Hucreler.ColWidths(i);
        int w = x;
        for (int i = fLeftCol; i <= c; ++i)
            w += Hucreler.ColWidths(i);
        // A column that is already leftmost is left alone even when it is wider than the view,
        // since scrolling could not show more of it.
        if (w > fGrid->viewport()->width() && c > fLeftCol) {
            int left = c, gen = x + Hucreler.ColWidths(c);
            while (left - 1 >= Hucreler.FixedCols() &&
                   gen + Hucreler.ColWidths(left - 1) <= fGrid->viewport()->width())
                gen += Hucreler.ColWidths(--left);
            setLeftCol(left);
        }
    }
}

// Sets the range and page step of both bars. With 10 rows of 20, one fixed and a view of 100, rows
// 9 to 6 fit below the fixed one, so the last top row is 6 and the maximum is 5.
void TXGridYerlesim::GuncelleKaydirma() {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    int sabitY = 0, sabitX = 0;
    for (int i = 0; i < Hucreler.FixedRows(); ++i)
        sabitY += Hucreler.RowHeights(i);
    for (int i = 0; i < Hucreler.FixedCols(); ++i)
        sabitX += Hucreler.ColWidths(i);
    // The last top row that still fills the view.
    qint64 h = sabitY;
    int r = Hucreler.RowCount();
    while (r - 1 >= Hucreler.FixedRows() && h + Hucreler.RowHeights(r - 1) <= Izgara.viewport()->height())
        h += Hucreler.RowHeights(--r);
    qint64 w = sabitX;
    int c = Hucreler.ColCount();
    while (c - 1 >= Hucreler.FixedCols() && w + Hucreler.ColWidths(c - 1) <= Izgara.viewport()->width())
        w += Hucreler.ColWidths(--c);
    // If not even the last row fits, r is still RowCount and is pulled back to the last row. A
    // value beyond the new range is cut by the bar, and the handler moves fTopRow with it.
    Izgara.verticalScrollBar()->setRange(
        0, std::max(0, std::min(r, Hucreler.RowCount() - 1) - Hucreler.FixedRows()));
    // Comes after setRange because the count starts from fTopRow, which that call may have moved.
    // At least 1, so that paging still moves when no whole row fits.
    Izgara.verticalScrollBar()->setPageStep(std::max(1, VisibleRowCount()));
    Izgara.horizontalScrollBar()->setRange(
        0, std::max(0, std::min(c, Hucreler.ColCount() - 1) - Hucreler.FixedCols()));
    Izgara.horizontalScrollBar()->setPageStep(std::max(1, VisibleColCount()));
}

// Counts whole scrolled rows only: one ending exactly at the lower edge counts, a cut one does
// not, and fixed rows are left out.
int TXGridYerlesim::VisibleRowCount() const {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    int y = 0, n = 0;
    for (int i = 0; i < Hucreler.FixedRows(); ++i)
        y += Hucreler.RowHeights(i);
    for (int r = fTopRow; r < Hucreler.RowCount(); ++r) {
        y += Hucreler.RowHeights(r);
        if (y > Izgara.viewport()->height()) break;
        ++n;
    }
    return n;
}

int TXGridYerlesim::VisibleColCount() const {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    int x = 0, n = 0;
    for (int i = 0; i < Hucreler.FixedCols(); ++i)
        x += Hucreler.ColWidths(i);
    for (int c = fLeftCol; c < Hucreler.ColCount(); ++c) {
        x += Hucreler.ColWidths(c);
        if (x > Izgara.viewport()->width()) break;
        ++n;
    }
    return n;
}

// Gives the cell's place in the viewport, or an empty rectangle when it is out of range, scrolled
// past or beyond the right or lower edge. A partly visible cell gets its full size, uncut.
QRect TXGridYerlesim::CellRect(int c, int r) const {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    if (c < 0 || r < 0 || c >= Hucreler.ColCount() || r >= Hucreler.RowCount()) return {};
    int x = 0, y = 0;
    if (c < Hucreler.FixedCols()) {
        for (int i = 0; i < c; ++i)
            x += Hucreler.ColWidths(i);
    } else {
        if (c < fLeftCol) return {};
        for (int i = 0; i < Hucreler.FixedCols(); ++i)
            x += Hucreler.ColWidths(i);
        // Stops at the viewport's edge, so a far column costs no long sum; the check before the
        // return then rejects it.
        for (int i = fLeftCol; i < c && x < Izgara.viewport()->width(); ++i)
            x += Hucreler.ColWidths(i);
    }
    if (r < Hucreler.FixedRows()) {
        for (int i = 0; i < r; ++i)
            y += Hucreler.RowHeights(i);
    } else {
        if (r < fTopRow) return {};
        for (int i = 0; i < Hucreler.FixedRows(); ++i)
            y += Hucreler.RowHeights(i);
        for (int i = fTopRow; i < r && y < Izgara.viewport()->height(); ++i)
            y += Hucreler.RowHeights(i);
    }
    if (x >= Izgara.viewport()->width() || y >= Izgara.viewport()->height()) return {};
    return QRect(x, y, Hucreler.ColWidths(c), Hucreler.RowHeights(r));
}

// Writes c and r separately, with -1 for the one not found, so one can be set although the answer
// is false.
bool TXGridYerlesim::MouseToCell(QPoint p, int& c, int& r) const {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    c = r = -1;
    int x = 0;
    // After the last fixed column the walk jumps to the first scrolled one: with 2 fixed and
    // fLeftCol 5 it visits 0, 1, 5, 6.
    for (int i = 0; i < Hucreler.ColCount() && c < 0;
         i = (i + 1 == Hucreler.FixedCols() ? std::max(fLeftCol, i + 1) : i + 1)) {
        // The right edge is excluded, so a point on a border belongs to the next column and a
        // column of zero width is never hit.
        if (p.x() >= x && p.x() < x + Hucreler.ColWidths(i)) c = i;
        x += Hucreler.ColWidths(i);
        if (x > Izgara.viewport()->width()) break;
    }
    int y = 0;
    for (int i = 0; i < Hucreler.RowCount() && r < 0;
         i = (i + 1 == Hucreler.FixedRows() ? std::max(fTopRow, i + 1) : i + 1)) {
        if (p.y() >= y && p.y() < y + Hucreler.RowHeights(i)) r = i;
        y += Hucreler.RowHeights(i);
        if (y > Izgara.viewport()->height()) break;
    }
    return c >= 0 && r >= 0;
}
