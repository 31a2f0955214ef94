#include "ui/controls/grid/XGridYerlesim.h"

#include "ui/controls/grid/XGrid.h"

#include <QScrollBar>
#include <algorithm>

void TXGridYerlesim::KaydirmaCubuklariniBagla() {
    TMurvaXGrid& Iz = *fGrid;
    QObject::connect(Iz.verticalScrollBar(), &QScrollBar::valueChanged, fGrid, [this](int v) {
        fTopRow = fGrid->fHucreler.fFixedRows + v;
        fGrid->viewport()->update();
    });
    QObject::connect(Iz.horizontalScrollBar(), &QScrollBar::valueChanged, fGrid, [this](int v) {
        fLeftCol = fGrid->fHucreler.fFixedCols + v;
        fGrid->viewport()->update();
    });
}

void TXGridYerlesim::setLeftCol(int c) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    c = std::clamp(c, Hu.fFixedCols, Hu.fColCount - 1);
    Iz.horizontalScrollBar()->setMaximum(std::max(Iz.horizontalScrollBar()->maximum(), c - Hu.fFixedCols));
    Iz.horizontalScrollBar()->setValue(c - Hu.fFixedCols);
    fLeftCol = c;
}

void TXGridYerlesim::setTopRow(int r) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    r = std::clamp(r, Hu.fFixedRows, Hu.fRowCount - 1);
    Iz.verticalScrollBar()->setMaximum(std::max(Iz.verticalScrollBar()->maximum(), r - Hu.fFixedRows));
    Iz.verticalScrollBar()->setValue(r - Hu.fFixedRows);
    fTopRow = r;
}

void TXGridYerlesim::GuncelleKaydirma() {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    int sabitY = 0, sabitX = 0;
    for (int i = 0; i < Hu.fFixedRows; ++i)
        sabitY += Hu.fRowHeights[i];
    for (int i = 0; i < Hu.fFixedCols; ++i)
        sabitX += Hu.fColWidths[i];
    // The last top row that still fills the view.
    qint64 h = sabitY;
    int r = Hu.fRowCount;
    while (r - 1 >= Hu.fFixedRows && h + Hu.fRowHeights[r - 1] <= Iz.viewport()->height())
        h += Hu.fRowHeights[--r];
    qint64 w = sabitX;
    int c = Hu.fColCount;
    while (c - 1 >= Hu.fFixedCols && w + Hu.fColWidths[c - 1] <= Iz.viewport()->width())
        w += Hu.fColWidths[--c];
    Iz.verticalScrollBar()->setRange(0, std::max(0, std::min(r, Hu.fRowCount - 1) - Hu.fFixedRows));
    Iz.verticalScrollBar()->setPageStep(std::max(1, VisibleRowCount()));
    Iz.horizontalScrollBar()->setRange(0, std::max(0, std::min(c, Hu.fColCount - 1) - Hu.fFixedCols));
    Iz.horizontalScrollBar()->setPageStep(std::max(1, VisibleColCount()));
}

int TXGridYerlesim::VisibleRowCount() const {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    int y = 0, n = 0;
    for (int i = 0; i < Hu.fFixedRows; ++i)
        y += Hu.fRowHeights[i];
    for (int r = fTopRow; r < Hu.fRowCount; ++r) {
        y += Hu.fRowHeights[r];
        if (y > Iz.viewport()->height()) break;
        ++n;
    }
    return n;
}

int TXGridYerlesim::VisibleColCount() const {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    int x = 0, n = 0;
    for (int i = 0; i < Hu.fFixedCols; ++i)
        x += Hu.fColWidths[i];
    for (int c = fLeftCol; c < Hu.fColCount; ++c) {
        x += Hu.fColWidths[c];
        if (x > Iz.viewport()->width()) break;
        ++n;
    }
    return n;
}

QRect TXGridYerlesim::CellRect(int c, int r) const {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    if (c < 0 || r < 0 || c >= Hu.fColCount || r >= Hu.fRowCount) return {};
    int x = 0, y = 0;
    if (c < Hu.fFixedCols) {
        for (int i = 0; i < c; ++i)
            x += Hu.fColWidths[i];
    } else {
        if (c < fLeftCol) return {};
        for (int i = 0; i < Hu.fFixedCols; ++i)
            x += Hu.fColWidths[i];
        for (int i = fLeftCol; i < c && x < Iz.viewport()->width(); ++i)
            x += Hu.fColWidths[i];
    }
    if (r < Hu.fFixedRows) {
        for (int i = 0; i < r; ++i)
            y += Hu.fRowHeights[i];
    } else {
        if (r < fTopRow) return {};
        for (int i = 0; i < Hu.fFixedRows; ++i)
            y += Hu.fRowHeights[i];
        for (int i = fTopRow; i < r && y < Iz.viewport()->height(); ++i)
            y += Hu.fRowHeights[i];
    }
    if (x >= Iz.viewport()->width() || y >= Iz.viewport()->height()) return {};
    return QRect(x, y, Hu.fColWidths[c], Hu.fRowHeights[r]);
}

bool TXGridYerlesim::MouseToCell(QPoint p, int& c, int& r) const {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    c = r = -1;
    int x = 0;
    for (int i = 0; i < Hu.fColCount && c < 0;
         i = (i + 1 == Hu.fFixedCols ? std::max(fLeftCol, i + 1) : i + 1)) {
        if (p.x() >= x && p.x() < x + Hu.fColWidths[i]) c = i;
        x += Hu.fColWidths[i];
        if (x > Iz.viewport()->width()) break;
    }
    int y = 0;
    for (int i = 0; i < Hu.fRowCount && r < 0;
         i = (i + 1 == Hu.fFixedRows ? std::max(fTopRow, i + 1) : i + 1)) {
        if (p.y() >= y && p.y() < y + Hu.fRowHeights[i]) r = i;
        y += Hu.fRowHeights[i];
        if (y > Iz.viewport()->height()) break;
    }
    return c >= 0 && r >= 0;
}
