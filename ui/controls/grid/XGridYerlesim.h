#pragma once
// Where the cells lie on screen: the scroll window (first scrolled column and row), cell
// rectangles, the cell under a point, and the scroll bars that follow the grid's size.
#include <QPoint>
#include <QRect>

class TMurvaXGrid;

class TXGridYerlesim {
public:
    explicit TXGridYerlesim(TMurvaXGrid* grid) : fGrid(grid) {}

    int LeftCol() const { return fLeftCol; }
    int TopRow() const { return fTopRow; }
    void setLeftCol(int c);
    void setTopRow(int r);
    // Sets the scroll window as it stands, without the scroll bars (they follow later).
    void setPencere(int leftCol, int topRow) { fLeftCol = leftCol, fTopRow = topRow; }
    int VisibleRowCount() const;
    int VisibleColCount() const;
    QRect CellRect(int c, int r) const; // empty when the cell is not on screen
    bool MouseToCell(QPoint p, int& c, int& r) const;
    // Scrolls so that the cell is on screen.
    void GorunurYap(int c, int r);
    void GuncelleKaydirma();
    // The scroll window follows the scroll bars.
    void KaydirmaCubuklariniBagla();

private:
    friend class TMurvaXGrid;

    TMurvaXGrid* fGrid;
    int fLeftCol = 1, fTopRow = 1;
};
