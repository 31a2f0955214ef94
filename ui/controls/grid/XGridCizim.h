#pragma once
// Painting the grid: the visible cells through the cell pipeline (frame, fill, borders, picture,
// text), merged cells as one, the selection frame, the pulsing cursor colour and the look's
// colours and lines.
#include "ui/controls/grid/XGridTurleri.h"
#include <QRect>
#include <QTimer>

class QPainter;

class TXGridCizim {
public:
    explicit TXGridCizim(TMurvaXGrid* grid);

    // Paints the visible cells of the viewport.
    void Ciz(QPainter& p);
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return Tazeleme; }
    // While rows are rebuilt nothing is painted.
    bool Ciziliyor() const { return fCiziliyor; }
    void setCiziliyor(bool b) { fCiziliyor = b; }
    // Hides or shows the selection's colour until the focus or a click changes it.
    void SecimiSakla(bool b) { fSecimGizle = b; }
    void Tazele_Satir(int SatirNo);
    void HucreyiYenidenCiz(int c, int r, TGridDrawState st, bool notSelect = false);

    bool SecimiGizle() const { return fSecimiGizle; }
    void setSecimiGizle(bool b);
    TColor IzgaraCizgiRengi() const { return fIzgaraCizgiRengi; }
    void setIzgaraCizgiRengi(TColor c);
    int GridLineWidth() const { return fIzgaraCizgiKalinligi; }
    TColor SecimRengi() const { return fSecimRengi; }
    void setSecimRengi(TColor c);
    TColor SecimMetinRengi() const { return fSecimMetinRengi; }
    void setSecimMetinRengi(TColor c);
    TColor SecimCerceveRengi() const { return fSecimCerceveRengi; }
    void setSecimCerceveRengi(TColor c);
    TColor SecimRengiAktif() const { return fSecimRengiBitis; }
    void setSecimRengiAktif(TColor c) { fSecimRengiBitis = c; }
    TTextLayout DikeyHiza() const { return fDikeyHiza; }
    void setDikeyHiza(TTextLayout h);
    bool FixedYok() const { return fFixedYok; }
    void setFixedYok(bool b);
    bool AktifImlec() const { return fAktifImlec; }
    void setAktifImlec(bool b);
    bool DefaultCellDraw = false;

    // The focus coming and going: the cursor's pulse and the hidden selection.
    void OdakGeldi();
    void OdakGitti();

private:
    friend class TMurvaXGrid;
    friend class TXGridDosya;

    void DrawCell(QPainter& p, int ACol, int ARow, QRect ARect, TGridDrawState AState);
    void AlanDoldur(QPainter& p, TGridDrawState State, int Col, int Row, QRect TexRect);
    void AlanCiz(QPainter& p, QRect rect, bool bitmap, int Row, int Col, TGridDrawState State);
    void AlanCerceveCiz(QPainter& p, TGridDrawState State, QRect& rect, int Row, int Col);
    void SecimCercevesiCiz(QPainter& p);
    // A cell picture into the cell's rectangle, placed by the column, scaled down when too big.
    void HucreResmiCiz(QPainter& p, const QRect& alan, const TXResim& resim, const TMurvaXGridSutun* sutun);
    // Text of a cell; answers the size of the text block.
    QSize AlanMetniCiz(QPainter& p, QRect r, const QString& s, const QFont& f, QColor renk, TAlignment h,
                       TTextLayout v, int aci, bool kelimeBol, float aralik);
    void ImlecRengiAdimi();

    TMurvaXGrid* fGrid;
    bool Tazeleme = false;
    bool fCiziliyor = false;
    bool notSelectControl = false;
    bool notSelectCell = false;
    int SonDrawRow = -1, SonDrawYukseklik = 0;
    QTimer Timer;
    bool fSecimGizle = false, fSecimiGizle = false;
    TColor fIzgaraCizgiRengi = 0;
    int fIzgaraCizgiKalinligi = 0;
    TColor fSecimRengi = 0, fSecimMetinRengi = 0, fSecimCerceveRengi = 0;
    TColor fSecimRengiBaslangic = 0, fSecimRengiBitis = 0x1FFFFFFF;
    int fSecimRengiDegeri = 0;
    bool fSecimRengiYonu = false, fAktifImlec = false;
    TTextLayout fDikeyHiza = tlTop;
    bool fFixedYok = false;
};
