#pragma once
// The cursor and the selection: where the cursor may go (SelectCell's rules), moving it by keys
// and the mouse, dragging a range or whole rows, and the watch on the text of the cell left.
#include "ui/controls/grid/XGridTurleri.h"
#include <QPoint>
#include <QString>
#include <QTimer>

class QKeyEvent;
class QMouseEvent;

class TXGridSecim {
public:
    explicit TXGridSecim(TMurvaXGrid* grid);

    int Col() const { return fCol; }
    int Row() const { return fRow; }
    void setCol(int c);
    void setRow(int r);
    TGridRect Selection() const;
    void setSelection(const TGridRect& g);
    bool Secilmis(int SutunNo, int SatirNo) const;
    bool SatirSecilmis(int SatirNo) const;
    bool goRangeSelect = true;
    QString KontrolMetini() const { return fKontrolMetini; }

    // The rules of a move onto a cell: the screen's say, hidden and unusable cells, the text
    // watch. The grid's SelectCell answers with these.
    bool SelectCell(int ACol, int ARow);
    void Hareket(THareketTipi HareketTipi);
    // The platform's move of the cursor: asks SelectCell, then moves; Shift extends.
    bool FocusCell(int c, int r, bool moveAnchor);
    void GrubuSec(int Col, int Row);
    int AlanDurumu(int c, int r) const;

    // Answers whether the key was taken.
    bool TusBasildi(QKeyEvent* e);
    void FareBasildi(QMouseEvent* e);
    void FareHareketi(QMouseEvent* e);
    void FareBirakildi();
    void FareCiftTiklandi(QMouseEvent* e);

    // Keeps cursor and anchor within the columns (rows) from enAz to enCok.
    void SutunlariSinirla(int enAz, int enCok);
    void SatirlariSinirla(int enAz, int enCok);
    // Puts cursor and anchor on a cell, asking nobody.
    void Yerlestir(int c, int r);
    // The direction of the last key move (1 left, 2 up, 3 right, 4 down, 5 home, 6 end, 7 enter),
    // which hidden rows and columns are skipped towards.
    void YonBildir(int yon) { fSonYon = yon; }
    // Forgets the last selected cell, so that the next move onto any cell counts.
    void SecimiUnut() { fSonSelCol = fSonSelRow = -1; }
    // Takes the cell's text as the one a change is measured against from now.
    void IzlemeyeAl(int c, int r);
    // The cursor stands on the cell as if it had been selected there.
    void SeciliSay(int c, int r);

private:
    friend class TMurvaXGrid;

    void KaydirmaAdimi();
    void Tikla();
    void SonaGit(bool ctrl);

    TMurvaXGrid* fGrid;
    int fCol = 1, fRow = 1, fAnchorCol = 1, fAnchorRow = 1;
    int fSonYon = 0;
    int fSonSelCol = -1, fSonSelRow = -1;
    int ClickCol = -1, ClickRow = -1;
    int _IlkSatir = -1, MouseY = 0;
    int fMouseX = 0, fMouseY = 0;
    bool fSecimSuruklenyor = false;
    QTimer ScrollTimer;
    QPoint fAktifAlan{0, 0};
    QString fKontrolMetini;
};
