#include "ui/controls/grid/XGridYerlesim.h"

#include "ui/controls/grid/XGrid.h"

#include <QScrollBar>
#include <algorithm>

void TXGridYerlesim::KaydirmaCubuklariniBagla() {
    TMurvaXGrid& Izgara = *fGrid;
    QObject::connect(Izgara.verticalScrollBar(), &QScrollBar::valueChanged, fGrid, [this](int v) {
        fTopRow = fGrid->fHucreler.fFixedRows + v;
        fGrid->viewport()->update();
    });
    QObject::connect(Izgara.horizontalScrollBar(), &QScrollBar::valueChanged, fGrid, [this](int v) {
        fLeftCol = fGrid->fHucreler.fFixedCols + v;
        fGrid->viewport()->update();
    });
}

void TXGridYerlesim::setLeftCol(int c) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->fHucreler;
    c = std::clamp(c, Hucreler.fFixedCols, Hucreler.fColCount - 1);
    Izgara.horizontalScrollBar()->setMaximum(
        std::max(Izgara.horizontalScrollBar()->maximum(), c - Hucreler.fFixedCols));
    Izgara.horizontalScrollBar()->setValue(c - Hucreler.fFixedCols);
    fLeftCol = c;
}

void TXGridYerlesim::setTopRow(int r) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->fHucreler;
    r = std::clamp(r, Hucreler.fFixedRows, Hucreler.fRowCount - 1);
    Izgara.verticalScrollBar()->setMaximum(
        std::max(Izgara.verticalScrollBar()->maximum(), r - Hucreler.fFixedRows));
    Izgara.verticalScrollBar()->setValue(r - Hucreler.fFixedRows);
    fTopRow = r;
}

// Scrolls so that the cell is on screen: up or left to it, or down or right just enough.
void TXGridYerlesim::GorunurYap(int c, int r) {
    auto& Hucreler = fGrid->fHucreler;
    if (r < fTopRow)
        setTopRow(r);
    else {
        int y = 0;
        for (int i = 0; i < Hucreler.fFixedRows; ++i)
            y += Hucreler.fRowHeights[i];
        int alt = fTopRow, h = y;
        for (; alt < Hucreler.fRowCount; ++alt) {
            h += Hucreler.fRowHeights[alt];
            if (h > fGrid->viewport()->height()) break;
        }
        if (r >= alt && alt > fTopRow) {
            int top = r, yuk = y + Hucreler.fRowHeights[r];
            while (top - 1 >= Hucreler.fFixedRows &&
                   yuk + Hucreler.fRowHeights[top - 1] <= fGrid->viewport()->height())
                yuk += Hucreler.fRowHeights[--top];
            setTopRow(top);
        }
    }
    if (c < fLeftCol)
        setLeftCol(c);
    else {
        int x = 0;
        for (int i = 0; i < Hucreler.fFixedCols; ++i)
            x += Hucreler.fColWidths[i];
        int w = x;
        for (int i = fLeftCol; i <= c; ++i)
            w += Hucreler.fColWidths[i];
        if (w > fGrid->viewport()->width() && c > fLeftCol) {
            int left = c, gen = x + Hucreler.fColWidths[c];
            while (left - 1 >= Hucreler.fFixedCols &&
                   gen + Hucreler.fColWidths[left - 1] <= fGrid->viewport()->width())
                gen += Hucreler.fColWidths[--left];
            setLeftCol(left);
        }
    }
}

void TXGridYerlesim::GuncelleKaydirma() {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->fHucreler;
    int sabitY = 0, sabitX = 0;
    for (int i = 0; i < Hucreler.fFixedRows; ++i)
        sabitY += Hucreler.fRowHeights[i];
    for (int i = 0; i < Hucreler.fFixedCols; ++i)
        sabitX += Hucreler.fColWidths[i];
    // The last top row that still fills the view.
    qint64 h = sabitY;
    int r = Hucreler.fRowCount;
    while (r - 1 >= Hucreler.fFixedRows && h + Hucreler.fRowHeights[r - 1] <= Izgara.viewport()->height())
        h += Hucreler.fRowHeights[--r];
    qint64 w = sabitX;
    int c = Hucreler.fColCount;
    while (c - 1 >= Hucreler.fFixedCols && w + Hucreler.fColWidths[c - 1] <= Izgara.viewport()->width())
        w += Hucreler.fColWidths[--c];
    Izgara.verticalScrollBar()->setRange(
        0, std::max(0, std::min(r, Hucreler.fRowCount - 1) - Hucreler.fFixedRows));
    Izgara.verticalScrollBar()->setPageStep(std::max(1, VisibleRowCount()));
    Izgara.horizontalScrollBar()->setRange(
        0, std::max(0, std::min(c, Hucreler.fColCount - 1) - Hucreler.fFixedCols));
    Izgara.horizontalScrollBar()->setPageStep(std::max(1, VisibleColCount()));
}

int TXGridYerlesim::VisibleRowCount() const {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->fHucreler;
    int y = 0, n = 0;
    for (int i = 0; i < Hucreler.fFixedRows; ++i)
        y += Hucreler.fRowHeights[i];
    for (int r = fTopRow; r < Hucreler.fRowCount; ++r) {
        y += Hucreler.fRowHeights[r];
        if (y > Izgara.viewport()->height()) break;
        ++n;
    }
    return n;
}

int TXGridYerlesim::VisibleColCount() const {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->fHucreler;
    int x = 0, n = 0;
    for (int i = 0; i < Hucreler.fFixedCols; ++i)
        x += Hucreler.fColWidths[i];
    for (int c = fLeftCol; c < Hucreler.fColCount; ++c) {
        x += Hucreler.fColWidths[c];
        if (x > Izgara.viewport()->width()) break;
        ++n;
    }
    return n;
}

QRect TXGridYerlesim::CellRect(int c, int r) const {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->fHucreler;
    if (c < 0 || r < 0 || c >= Hucreler.fColCount || r >= Hucreler.fRowCount) return {};
    int x = 0, y = 0;
    if (c < Hucreler.fFixedCols) {
        for (int i = 0; i < c; ++i)
            x += Hucreler.fColWidths[i];
    } else {
        if (c < fLeftCol) return {};
        for (int i = 0; i < Hucreler.fFixedCols; ++i)
            x += Hucreler.fColWidths[i];
        for (int i = fLeftCol; i < c && x < Izgara.viewport()->width(); ++i)
            x += Hucreler.fColWidths[i];
    }
    if (r < Hucreler.fFixedRows) {
        for (int i = 0; i < r; ++i)
            y += Hucreler.fRowHeights[i];
    } else {
        if (r < fTopRow) return {};
        for (int i = 0; i < Hucreler.fFixedRows; ++i)
            y += Hucreler.fRowHeights[i];
        for (int i = fTopRow; i < r && y < Izgara.viewport()->height(); ++i)
            y += Hucreler.fRowHeights[i];
    }
    if (x >= Izgara.viewport()->width() || y >= Izgara.viewport()->height()) return {};
    return QRect(x, y, Hucreler.fColWidths[c], Hucreler.fRowHeights[r]);
}

bool TXGridYerlesim::MouseToCell(QPoint p, int& c, int& r) const {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->fHucreler;
    c = r = -1;
    int x = 0;
    for (int i = 0; i < Hucreler.fColCount && c < 0;
         i = (i + 1 == Hucreler.fFixedCols ? std::max(fLeftCol, i + 1) : i + 1)) {
        if (p.x() >= x && p.x() < x + Hucreler.fColWidths[i]) c = i;
        x += Hucreler.fColWidths[i];
        if (x > Izgara.viewport()->width()) break;
    }
    int y = 0;
    for (int i = 0; i < Hucreler.fRowCount && r < 0;
         i = (i + 1 == Hucreler.fFixedRows ? std::max(fTopRow, i + 1) : i + 1)) {
        if (p.y() >= y && p.y() < y + Hucreler.fRowHeights[i]) r = i;
        y += Hucreler.fRowHeights[i];
        if (y > Izgara.viewport()->height()) break;
    }
    return c >= 0 && r >= 0;
}
