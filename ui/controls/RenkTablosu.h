#pragma once
// A colour picker drawn as a grid of swatches: four fixed palettes and an optional top row
// "Otomatik Renk" (automatic colour, -1). The grid always measures exactly its cells.
#include "ui/controls/KitTipleri.h"

#include <QStringList>
#include <QWidget>
#include <functional>

enum TRenkTablosuTipi : uint8_t { rtt16, rtt48, rttOffice, rttExtra };

class TRenkTablosu : public QWidget {
    Q_OBJECT
public:
    explicit TRenkTablosu(QWidget* parent = nullptr);

    TRenkTablosuTipi RenkTablosuTipi() const { return fRenkTablosuTipi; }
    void SetRenkTablosuTipi(TRenkTablosuTipi Value); // rebuilds the grid
    TColor Renk() const { return fRenk; }
    void SetRenk(TColor Value); // selects the first cell holding the value
    bool OtomatikRenkSecenegi() const { return fOtomatikRenkSecenegi; }
    void SetOtomatikRenkSecenegi(bool Value);
    // Raised when the user picks a cell (mouse release or Enter).
    std::function<void(TRenkTablosu* Sender)> OnRenkSecildi;

    // The value of the current cell.
    TColor AktifRenk() const;

    // The grid as cells of decimal texts.
    int ColCount() const { return fColCount; }
    int RowCount() const { return int(fRowHeights.size()); }
    int Col() const { return fCol; }
    int Row() const { return fRow; }
    void SetCurrent(int col, int row);
    QString Cell(int col, int row) const { return fCells.value(row * fColCount + col); }
    QRect CellRect(int col, int row) const;
    bool RowSelected() const { return fSatirSecili; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    TRenkTablosuTipi fRenkTablosuTipi = rtt16;
    TColor fRenk = 0;
    bool fOtomatikRenkSecenegi = false;
    int fColCount = 8;
    int fColWidth = 15;
    QList<int> fRowHeights;
    QStringList fCells;
    int fCol = 0, fRow = 0;
    bool fSatirSecili = false; // the whole automatic row is selected
    void olustur();
    void sigdir();
    TColor hucreDegeri(int col, int row);
    void sec();
};

// The colour of one rttExtra cell column (rows top to bottom), o = 1 with the automatic row.
QList<TColor> RenkTablosuEkstraSutun(TColor taban, bool soluk, int satirSayisi, int o);
