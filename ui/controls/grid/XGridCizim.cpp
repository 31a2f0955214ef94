/*
 * Paints the cells in view and keeps the cursor colour pulsing. Ciz works out which rows and
 * columns fit the viewport and gives each cell a state; DrawCell passes the cell to the screen's
 * handler or paints it here, AlanDoldur sorts out merged cells, and AlanCiz lays down border,
 * background, picture and text in that order. The setters store a value and ask for a repaint, so
 * their effect shows at the next paint event. The timer's steps change fSecimRengi, which AlanCiz
 * reads for highlighted cells. Between BeginUpdate and EndUpdate the Tazeleme flag keeps
 * DrawCell's own painting off.
 */
#include "ui/controls/grid/XGridCizim.h"

#include "core/lib/MURCONST.h"
#include "ui/controls/AlanMetni.h"
#include "ui/controls/grid/XGrid.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

// The timer is set up here but not started; gaining focus or setAktifImlec(true) starts it. With
// the grid as the connection's context object, Qt drops the connection when the grid is destroyed.
TXGridCizim::TXGridCizim(TMurvaXGrid* grid) : fGrid(grid) {
    Timer.setInterval(100);
    QObject::connect(&Timer, &QTimer::timeout, fGrid, [this] { ImlecRengiAdimi(); });
}

void TXGridCizim::OdakGeldi() {
    if (fAktifImlec) Timer.start();
    fSecimGizle = false;
}

// Puts the starting colour back, so that a grid without focus does not keep a colour from the
// middle of a pulse. The step counter is left as it is, and the pulse goes on from there when
// focus returns.
void TXGridCizim::OdakGitti() {
    fSecimRengi = fSecimRengiBaslangic;
    if (fSecimiGizle) fSecimGizle = true;
    Timer.stop();
}

// Two flags work together: fSecimiGizle is the lasting option, fSecimGizle says whether the
// highlight is hidden right now. Turning the option on hides the highlight at once, even in a
// focused grid, until OdakGeldi next clears the second flag.
void TXGridCizim::setSecimiGizle(bool b) {
    TMurvaXGrid& Izgara = *fGrid;
    fSecimiGizle = b;
    fSecimGizle = b;
    Izgara.viewport()->update();
}

void TXGridCizim::setIzgaraCizgiRengi(TColor c) {
    TMurvaXGrid& Izgara = *fGrid;
    fIzgaraCizgiRengi = c;
    Izgara.viewport()->update();
}

// The pulse runs from fSecimRengiBaslangic to fSecimRengiBitis, so the start has to be set
// together with the current colour; otherwise the next timer step would overwrite c. The end
// colour is derived from c while it still holds 0x1FFFFFFF; an end colour that has been set is
// kept.
void TXGridCizim::setSecimRengi(TColor c) {
    TMurvaXGrid& Izgara = *fGrid;
    fSecimRengi = c;
    fSecimRengiBaslangic = c;
    if (fSecimRengiBitis == 0x1FFFFFFF) fSecimRengiBitis = RenkKaydir(c, 64);
    Izgara.viewport()->update();
}

void TXGridCizim::setSecimMetinRengi(TColor c) {
    TMurvaXGrid& Izgara = *fGrid;
    fSecimMetinRengi = c;
    Izgara.viewport()->update();
}

void TXGridCizim::setSecimCerceveRengi(TColor c) {
    TMurvaXGrid& Izgara = *fGrid;
    fSecimCerceveRengi = c;
    Izgara.viewport()->update();
}

void TXGridCizim::setDikeyHiza(TTextLayout h) {
    TMurvaXGrid& Izgara = *fGrid;
    fDikeyHiza = h;
    Izgara.viewport()->update();
}

void TXGridCizim::setFixedYok(bool b) {
    TMurvaXGrid& Izgara = *fGrid;
    fFixedYok = b;
    Izgara.viewport()->update();
}

// Switching the pulse off must also restore the starting colour, because the last timer step may
// have left any shade in between.
void TXGridCizim::setAktifImlec(bool b) {
    TMurvaXGrid& Izgara = *fGrid;
    fAktifImlec = b;
    if (b) {
        Timer.start();
    } else {
        fSecimRengi = fSecimRengiBaslangic;
        Timer.stop();
        Izgara.viewport()->update();
    }
}

// Tazeleme is a flag and not a counter, so nested calls do not add up: the first EndUpdate ends
// the update. The row being measured for automatic height is forgotten too, since row numbers may
// mean other rows once the update is over.
void TXGridCizim::BeginUpdate() {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Duzenleyici = fGrid->Duzenleyici();
    if (Izgara.EditorGorunur && Duzenleyici.Acik()) Duzenleyici.EditorGizle();
    Tazeleme = true;
    SonDrawRow = -1;
    SonDrawYukseklik = 0;
}

void TXGridCizim::EndUpdate() {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Yerlesim = fGrid->Yerlesim();
    // Without an open update there is nothing to do, so a surplus call costs neither a scroll bar
    // update nor a repaint.
    if (!Tazeleme) return;
    Tazeleme = false;
    Yerlesim.GuncelleKaydirma();
    Izgara.viewport()->update();
}

void TXGridCizim::Tazele_Satir(int SatirNo) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    for (int c = 0; c < Hucreler.ColCount(); ++c)
        Izgara.viewport()->update(Yerlesim.CellRect(c, SatirNo));
}

void TXGridCizim::HucreyiYenidenCiz(int c, int r, TGridDrawState, bool notSelect) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Yerlesim = fGrid->Yerlesim();
    // The flag lasts until the end of the next Ciz and acts on the cursor's cell, whichever cell
    // was passed in here.
    if (notSelect) notSelectCell = true;
    Izgara.viewport()->update(Yerlesim.CellRect(c, r));
}

// ---- drawing --------------------------------------------------------------------------------

void TXGridCizim::Ciz(QPainter& p) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Secim = fGrid->Secim();
    auto& Duzenleyici = fGrid->Duzenleyici();
    // The whole viewport is filled first, so the area to the right of the last column and below
    // the last row shows the grid's colour.
    p.fillRect(Izgara.viewport()->rect(), RenkQ(Izgara.Color));
    if (fCiziliyor) return;
    const int W = Izgara.viewport()->width(), H = Izgara.viewport()->height();
    // Lists the rows to paint: the fixed ones, then those from TopRow on, until the height is used
    // up. Both loops share y, so the scrolled rows get what the fixed ones leave. With H = 50,
    // rows 20 high, one fixed row and TopRow 5, y goes 20, 40, 60 and the list is 0, 5, 6; the
    // last one is cut off by the viewport's edge.
    auto satirlar = [&] {
        std::vector<int> v;
        int y = 0;
        for (int r = 0; r < Hucreler.FixedRows() && y < H; ++r)
            y += Hucreler.RowHeights(r), v.push_back(r);
        for (int r = Yerlesim.TopRow(); r < Hucreler.RowCount() && y < H; ++r)
            y += Hucreler.RowHeights(r), v.push_back(r);
        return v;
    }();
    std::vector<int> sutunlar;
    {
        int x = 0;
        for (int c = 0; c < Hucreler.FixedCols() && x < W; ++c)
            x += Hucreler.ColWidths(c), sutunlar.push_back(c);
        for (int c = Yerlesim.LeftCol(); c < Hucreler.ColCount() && x < W; ++c)
            x += Hucreler.ColWidths(c), sutunlar.push_back(c);
    }
    int y = 0;
    for (int r : satirlar) {
        int x = 0;
        const int h = Hucreler.RowHeights(r);
        for (int c : sutunlar) {
            const int w = Hucreler.ColWidths(c);
            // Rows or columns of zero size are in the lists but take no space and are not drawn.
            if (w > 0 && h > 0) {
                TGridDrawState st = 0;
                if (c < Hucreler.FixedCols() || r < Hucreler.FixedRows())
                    st |= gdFixed;
                else {
                    if (Secim.Secilmis(c, r)) st |= gdSelected;
                    if (c == Secim.Col() && r == Secim.Row()) st |= gdFocused;
                }
                // The cursor's cell is drawn once as an ordinary cell. Clearing the state is not
                // enough, because DrawCell would mark the cursor's cell as selected again;
                // notSelectControl tells it not to.
                if (notSelectCell && c == Secim.Col() && r == Secim.Row()) {
                    notSelectControl = true;
                    st = 0;
                }
                DrawCell(p, c, r, QRect(x, y, w, h), st);
            }
            x += w;
        }
        y += h;
    }
    notSelectCell = false;
    // The frame comes after all the cells, since their backgrounds would paint over it.
    if (Izgara.Ozellik(xoSecimCercevesi) && !(Duzenleyici.Acik())) SecimCercevesiCiz(p);
}

void TXGridCizim::DrawCell(QPainter& p, int ACol, int ARow, QRect ARect, TGridDrawState AState) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Secim = fGrid->Secim();
    auto& Duzenleyici = fGrid->Duzenleyici();
    // A screen's handler gets the cells below the fixed rows, those in the fixed columns included,
    // with the state as Ciz worked it out. Cells in the fixed rows are painted here even when a
    // handler is set.
    const bool kendisi = DefaultCellDraw || !Izgara.OnDrawCell || ARow < Hucreler.FixedRows();
    if (kendisi) {
        if (fFixedYok) AState &= ~gdFixed;
        if (Hucreler.BuSutunGizli(ACol) || Hucreler.BuSatirGizliIc(ARow) || Tazeleme || fCiziliyor) return;
        // The cursor's cell gets exactly gdSelected, which drops gdFocused and makes it count as
        // selected whatever Secilmis said.
        if (!notSelectControl && ACol == Secim.Col() && ARow == Secim.Row()) AState = gdSelected;
        notSelectControl = false;
        const int lw = fIzgaraCizgiKalinligi;
        // Each cell draws the line at its bottom and right; the cell above and the one to the left
        // supply the other two sides. QRect's bottom() is the last pixel inside: for top 40,
        // height 20 and a line of 2, bottom() is 59 and the strip covers 58 and 59.
        if (lw > 0 && !(AState & gdFixed)) {
            p.fillRect(QRect(ARect.left(), ARect.bottom() - lw + 1, ARect.width(), lw),
                       RenkQ(fIzgaraCizgiRengi));
            p.fillRect(QRect(ARect.right() - lw + 1, ARect.top(), lw, ARect.height()),
                       RenkQ(fIzgaraCizgiRengi));
        }
        // The edge lines lie inside the cell's rectangle, so AlanDoldur has to shrink it before
        // the background is filled again.
        if (AState & gdFixed) {
            const TColor fc = MURCONST::RenkRGB(Izgara.FixedColor);
            p.fillRect(ARect, RenkQ(fc));
            p.setPen(RenkQ(RenkKaydir(fc, 128)));
            p.drawLine(ARect.left(), ARect.top(), ARect.right(), ARect.top());
            p.drawLine(ARect.left(), ARect.top() + 1, ARect.left(), ARect.bottom());
            p.setPen(RenkQ(RenkKaydir(fc, -128)));
            p.drawLine(ARect.left() + 1, ARect.bottom(), ARect.right(), ARect.bottom());
            p.drawLine(ARect.right(), ARect.top(), ARect.right(), ARect.bottom());
        }
        // The open editor stands in for the cell's content, so the border alone is drawn. A copy
        // of the rectangle is passed because AlanCerceveCiz shrinks the one it gets. Mind the
        // order of arguments: AlanCerceveCiz and AlanCiz take the row before the column, DrawCell
        // and AlanDoldur the column first.
        if (Izgara.EditorGorunur && Duzenleyici.Acik() && ACol == Secim.Col() && ARow == Secim.Row()) {
            QRect r = ARect;
            AlanCerceveCiz(p, AState, r, ARow, ACol);
            return;
        }
        AlanDoldur(p, AState, ACol, ARow, ARect);
        return;
    }
    Izgara.OnDrawCell(fGrid, p, ACol, ARow, ARect, AState);
}

void TXGridCizim::AlanDoldur(QPainter& p, TGridDrawState State, int Col, int Row, QRect TexRect) {
    auto& Hucreler = fGrid->Hucreler();
    if (fCiziliyor) return;
    if (fFixedYok) State &= ~gdFixed;
    const int lw = fIzgaraCizgiKalinligi;
    // Leaves the one-pixel edge of a fixed cell visible. On the right and bottom the grid line's
    // width is taken off further down, so an extra pixel is needed there just when that width is
    // 0.
    if (State & gdFixed) TexRect.adjust(1, 1, lw == 0 ? -1 : 0, lw == 0 ? -1 : 0);
    TAlan* a = Hucreler.Objects(Col, Row);
    if (!a) {
        AlanCiz(p, TexRect.adjusted(0, 0, -lw, -lw), false, Row, Col, State);
        return;
    }
    // A cell outside a group is stretched over GrupAlt further rows and GrupSag further columns:
    // at row 3, GrupAlt 2 adds the heights of rows 4 and 5. The bounds stop an extent that reaches
    // past the end of the grid.
    if (!a->GruptaMi()) {
        QRect r = TexRect.adjusted(0, 0, -lw, -lw);
        for (int i = 1; i <= a->GrupAlt && Row + i < Hucreler.RowCount(); ++i)
            r.setBottom(r.bottom() + Hucreler.RowHeights(Row + i));
        for (int i = 1; i <= a->GrupSag && Col + i < Hucreler.ColCount(); ++i)
            r.setRight(r.right() + Hucreler.ColWidths(Col + i));
        AlanCiz(p, r, false, Row, Col, State);
        return;
    }
    // The group's size comes from its head cell; if the head has no object, this member's own
    // extents are used instead.
    const int hc = a->GrupBaskaniSutun, hr = a->GrupBaskaniSatir;
    const TAlan* bas = (hc == Col && hr == Row) ? a : Hucreler.Objects(hc, hr);
    if (!bas) bas = a;
    // gw and gh are the size of the whole group, dx and dy the distance from the head's corner to
    // this member. With columns 64 wide, head column 2, GrupSag 1 and member column 3, gw is 128
    // and dx is 64: the origin moves 64 pixels left of this cell, and the clip shows the right
    // half.
    int gw = 0, gh = 0, dx = 0, dy = 0;
    for (int c = hc; c <= hc + bas->GrupSag && c < Hucreler.ColCount(); ++c)
        gw += Hucreler.ColWidths(c);
    for (int r = hr; r <= hr + bas->GrupAlt && r < Hucreler.RowCount(); ++r)
        gh += Hucreler.RowHeights(r);
    for (int c = hc; c < Col; ++c)
        dx += Hucreler.ColWidths(c);
    for (int r = hr; r < Row; ++r)
        dy += Hucreler.RowHeights(r);
    // The whole group is painted as one cell; this member shows its part of it.
    p.save();
    // The clip takes in the strip of the grid lines, so lines drawn by DrawCell inside the group
    // are covered. The state passed on is the member's own, so a selection can highlight part of a
    // group.
    p.setClipRect(TexRect);
    p.translate(TexRect.left() - dx, TexRect.top() - dy);
    AlanCiz(p, QRect(0, 0, gw, gh), true, hr, hc, State);
    p.restore();
}

// Draws the border from the cell's object or, without one, from the column's record. rect is
// changed on return: it shrinks by the border's thickness on the sides that have a style, and
// AlanCiz fills what is left. It stays whole when no border is drawn.
void TXGridCizim::AlanCerceveCiz(QPainter& p, TGridDrawState State, QRect& rect, int Row, int Col) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    if (Izgara.Ozellik(xoIzgaraCizgisi)) return;
    const TAlan* a = Hucreler.Objects(Col, Row);
    const TMurvaXGridSutun& s = Hucreler.Sutun(Col);
    const TCerceve cer = a ? a->Cerceve : s.Cerceve;
    const int k = a ? a->CerceveKalinligi : s.CizgiKalinligi;
    const TColor sol = a ? a->CerceveRengiSol : s.CizgiRengiSol,
                 sag = a ? a->CerceveRengiSag : s.CizgiRengiSag;
    const TColor ust = a ? a->CerceveRengiust : s.CizgiRengiUst,
                 alt = a ? a->CerceveRengiAlt : s.CizgiRengiAlt;
    const TColor zemin = a ? a->Renk : s.Renk;
    (void)State;
    if ((cer & xcDortYan) == 0 || k < 1 ||
        ((Col < Hucreler.FixedCols() || Row < Hucreler.FixedRows()) && !fFixedYok))
        return;
    // Sides without a style are drawn in the background colour. rect does not shrink there, so
    // AlanCiz's fill covers them again.
    auto renk = [&](TCerceveStili y, TColor c) { return RenkQ((cer & XC(y)) ? c : zemin); };
    // R and B lie one past the last pixel: for left 0 and width 64, R is 64 and the outermost
    // right line is at x = 63.
    const int L = rect.left(), T = rect.top(), R = rect.right() + 1, B = rect.bottom() + 1;
    // Rings are drawn from the outside in. The order of the sides decides the corners: the left
    // side takes the top left one, the bottom the lower left, and the right side both of its own.
    for (int i = 0; i < k; ++i) {
        p.setPen(renk(xcUst, ust));
        p.drawLine(L + i, T + i, R - i - 1, T + i);
        p.setPen(renk(xcSol, sol));
        p.drawLine(L + i, T + i, L + i, B - i - 1);
        p.setPen(renk(xcAlt, alt));
        p.drawLine(L + i, B - 1 - i, R - i - 1, B - 1 - i);
        p.setPen(renk(xcSag, sag));
        p.drawLine(R - 1 - i, T + i, R - 1 - i, B - i - 1);
    }
    rect.adjust((cer & XC(xcSol)) ? k : 0, (cer & XC(xcUst)) ? k : 0, (cer & XC(xcSag)) ? -k : 0,
                (cer & XC(xcAlt)) ? -k : 0);
}

// Colours and font are settled in steps, each overriding the one before: fixed or column values,
// the cell's object, the OnAlanRengi handler, then the selection highlight. The border comes first
// because it reduces r, which bounds the fill, the picture and the text.
void TXGridCizim::AlanCiz(QPainter& p, QRect rect, bool, int Row, int Col, TGridDrawState State) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Secim = fGrid->Secim();
    if (fCiziliyor) return;
    if (fFixedYok) State &= ~gdFixed;
    QRect r = rect;
    AlanCerceveCiz(p, State, r, Row, Col);
    const TAlan* a = Hucreler.Objects(Col, Row);
    const TMurvaXGridSutun& s = Hucreler.Sutun(Col);
    QColor zemin;
    QFont font;
    QColor yazi;
    if (State & gdFixed) {
        zemin = RenkQ(MURCONST::RenkRGB(Izgara.FixedColor));
        font = Izgara.FixedFont;
        yazi = Izgara.FixedFontRengi;
    } else {
        zemin = RenkQ(s.Renk);
        font = s.YaziTipi;
        yazi = s.YaziRengi;
    }
    if (a) {
        zemin = RenkQ(a->Renk);
        font = a->Font;
        yazi = a->FontRengi;
    }
    if (Izgara.OnAlanRengi) Izgara.OnAlanRengi(fGrid, Col, Row, font, yazi, zemin);
    if ((State & gdSelected) && !fSecimGizle) {
        const TGridRect sel = Secim.Selection();
        // With the selection frame switched on, the frame marks the selection: selecting by rows
        // gets no highlight at all, and otherwise the selection's top left cell is left out.
        bool vurgula = true;
        if (Izgara.Ozellik(xoSecimCercevesi))
            vurgula = !Izgara.goRowSelect && !(Col == sel.Left && Row == sel.Top);
        if (vurgula) {
            const TColor z = RenkT(zemin);
            // In the itXCell look a pure white cell takes the selection colour, while any other
            // background is shifted by -32 from its own colour and stays distinguishable. The
            // other looks use the selection colour throughout.
            TColor yeni = z == 0xFFFFFF ? fSecimRengi : RenkKaydir(z, -32);
            if (Izgara.IzgaraTipi() != itXCell) yeni = fSecimRengi;
            zemin = RenkQ(yeni);
            if (!Izgara.OnAlanRengi) {
                if (a) font = a->Font, yazi = a->FontRengi;
            } else {
                font = s.YaziTipi;
                yazi = s.YaziRengi;
            }
            yazi = Izgara.IzgaraTipi() == itXCell ? RenkQ(RenkKaydir(RenkT(yazi), -32))
                                                  : RenkQ(fSecimMetinRengi);
        }
    }
    p.fillRect(r, zemin);
    // An index of -1 means no picture, and one past the end of the list is ignored. The picture
    // goes over the fill and under the text.
    if (a && a->ResimIndex != -1 && Izgara.ResimListesi() && a->ResimIndex < Izgara.ResimListesi()->Count())
        HucreResmiCiz(p, r, Izgara.ResimListesi()->Items(a->ResimIndex), &s);
    TAlignment h = a ? a->HizaYatay : s.Hiza;
    TTextLayout v = a ? a->HizaDikey : fDikeyHiza;
    // This depends on gdFixed still being set, so headers keep their own alignment when fFixedYok
    // has cleared it.
    if (Izgara.BasliklariOrtala && (State & gdFixed) && Row < Hucreler.FixedRows())
        h = taCenter, v = tlCenter;
    r.adjust(1, 0, -1, 0);
    const QSize blok = AlanMetniCiz(p, r, Hucreler.Cells(Col, Row), font, yazi, h, v, a ? a->Aci : 0,
                                    a ? a->KelimeBol : false, a ? a->KarakterAraligi : 0);
    // Row heights are measured while painting. The tallest text block of a row is known once a
    // cell of another row arrives: if row 3 is 20 high and its blocks are 18 and 34, the first
    // cell of row 4 sets row 3 to 34. Rows grow here but do not shrink, and the last row of a pass
    // is settled by a later paint.
    if (Izgara.Ozellik(xoOtomatikSatirYuksekligi)) {
        if (Row != SonDrawRow) {
            if (SonDrawRow >= 0 && SonDrawRow < Hucreler.RowCount() &&
                Hucreler.RowHeights(SonDrawRow) < SonDrawYukseklik) {
                Hucreler.YukseklikYaz(SonDrawRow, SonDrawYukseklik);
                // Scroll bars and repaint wait until control is back in the event loop, outside
                // the running paint. The grid as context cancels the call if it is destroyed
                // first.
                QTimer::singleShot(0, fGrid, [this] {
                    fGrid->Yerlesim().GuncelleKaydirma();
                    fGrid->viewport()->update();
                });
            }
            SonDrawYukseklik = Hucreler.RowHeights(Row);
            SonDrawRow = Row;
        }
        SonDrawYukseklik = std::max(SonDrawYukseklik, blok.height());
    }
}

// The cell text through the kit's text drawing (no background: the cell is filled already).
QSize TXGridCizim::AlanMetniCiz(QPainter& p, QRect r, const QString& s, const QFont& f, QColor renk,
                                TAlignment h, TTextLayout v, int aci, bool kelimeBol, float aralik) {
    p.setFont(f);
    p.setPen(renk);
    TMetinCizimAyarlari A{};
    A.YatayHiza = h == taLeftJustify ? 0 : h == taRightJustify ? 2 : 1;
    A.DikeyHiza = v == tlTop ? 0 : v == tlCenter ? 1 : 2;
    // Brings any angle into 0 to 359 before the unsigned cast, as % keeps the sign in C++: -90
    // becomes 270, and 450 becomes 90.
    A.Aci = uint16_t(((aci % 360) + 360) % 360);
    A.KelimeBol = kelimeBol ? 1 : 0;
    A.KarakterAraligi = aralik;
    // The leading :: picks the kit's free function; without it the name would mean this method.
    // The size it reports goes back to AlanCiz for the automatic row height.
    QSize boyut;
    ::AlanMetniCiz(p, s, r, boyut, A);
    return boyut;
}

void TXGridCizim::HucreResmiCiz(QPainter& p, const QRect& alan, const TXResim& resim,
                                const TMurvaXGridSutun* sutun) {
    QImage img = resim.Resim();
    // An image already in memory is preferred to the file name. If neither yields one, or the area
    // is empty, the cell stays without a picture.
    if (img.isNull() && !resim.DosyaAdi.isEmpty()) img.load(resim.DosyaAdi);
    if (img.isNull() || alan.isEmpty()) return;
    int w = img.width(), h = img.height();
    const int W = alan.width(), H = alan.height();
    const bool sigar = w <= W && h <= H;
    // Pictures are shrunk but not enlarged. The second step works on the result of the first: 200
    // x 100 in a 64 x 20 area becomes 64 x 32, then 40 x 20.
    if (!sigar) {
        // Scaled to fit, keeping the proportions.
        if (W < w) {
            h = int(std::lround(double(h) / w * W));
            w = W;
        }
        if (H < h) {
            w = int(std::lround(double(w) / h * H));
            h = H;
        }
    }
    const TTextLayout dikey = sutun ? sutun->ResimHizaDikey : tlCenter;
    const TAlignment yatay = sutun ? sutun->ResimHizaYatay : taCenter;
    int x = yatay == taLeftJustify ? 0 : yatay == taRightJustify ? W - w : (W - w) / 2;
    int y = dikey == tlTop ? 0 : dikey == tlBottom ? H - h : (H - h) / 2;
    if (!sigar) x = std::max(0, x), y = std::max(0, y);
    const QRect hedef(alan.left() + x, alan.top() + y, w, h);
    if (resim.Gecirgen() && resim.GecirgenRenk() != clNone) {
        // The transparent colour is left out.
        QImage m = img.convertToFormat(QImage::Format_ARGB32);
        // Pixels are compared by exact colour with alpha ignored. This happens before any scaling,
        // on the source pixels, and on a converted copy, so the list's picture is not altered.
        const QRgb g = RenkQ(resim.GecirgenRenk()).rgb();
        for (int j = 0; j < m.height(); ++j) {
            auto* line = reinterpret_cast<QRgb*>(m.scanLine(j));
            for (int i = 0; i < m.width(); ++i)
                if ((line[i] | 0xFF000000u) == (g | 0xFF000000u)) line[i] = 0;
        }
        img = m;
    }
    if (sigar)
        p.drawImage(hedef.topLeft(), img);
    else
        p.drawImage(hedef, img);
}

void TXGridCizim::SecimCercevesiCiz(QPainter& p) {
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Secim = fGrid->Secim();
    const TGridRect s = Secim.Selection();
    // Finds the last column and row in view by walking on until CellRect returns an empty
    // rectangle.
    int sonSutun = Yerlesim.LeftCol(), sonSatir = Yerlesim.TopRow();
    for (int c = Yerlesim.LeftCol();
         c < Hucreler.ColCount() && !Yerlesim.CellRect(c, Yerlesim.TopRow()).isEmpty(); ++c)
        sonSutun = c;
    for (int r = Yerlesim.TopRow();
         r < Hucreler.RowCount() && !Yerlesim.CellRect(Yerlesim.LeftCol(), r).isEmpty(); ++r)
        sonSatir = r;
    p.setPen(RenkQ(fSecimCerceveRengi));
    // The selection is cut to the part in view, and a side is drawn at the selection's own edge or
    // at the edge of the view. For rows 3 to 50 with 10 to 25 in view, the top line is on row 10
    // and the bottom line on row 25, so the frame still looks closed.
    for (int r = std::max(s.Top, Yerlesim.TopRow()); r <= std::min(s.Bottom, sonSatir); ++r)
        for (int c = std::max(s.Left, Yerlesim.LeftCol()); c <= std::min(s.Right, sonSutun); ++c) {
            const QRect k = Yerlesim.CellRect(c, r);
            if (k.isEmpty()) continue;
            if (r == s.Top || r == Yerlesim.TopRow()) p.drawLine(k.left(), k.top(), k.right(), k.top());
            if (r == s.Bottom || r == sonSatir) p.drawLine(k.left(), k.bottom(), k.right(), k.bottom());
            if (c == s.Left || c == Yerlesim.LeftCol()) p.drawLine(k.left(), k.top(), k.left(), k.bottom());
            if (c == s.Right || c == sonSutun) p.drawLine(k.right(), k.top(), k.right(), k.bottom());
        }
}

// One timer step of the pulse. The counter climbs to 13, turns, falls to 0 and turns again: 26
// steps of 100 ms, or 2.6 seconds for a full cycle. While the editor is open the pulse stands
// still.
void TXGridCizim::ImlecRengiAdimi() {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Secim = fGrid->Secim();
    auto& Duzenleyici = fGrid->Duzenleyici();
    if (Duzenleyici.Acik()) return;
    if (!fSecimRengiYonu) {
        if (++fSecimRengiDegeri > 12) fSecimRengiYonu = true;
    } else if (--fSecimRengiDegeri < 1) {
        fSecimRengiYonu = false;
    }
    const TColor bas = fSecimRengiBaslangic, son = fSecimRengiBitis;
    TColor yeni = 0;
    // Each 8-bit channel is mixed on its own, from the start colour at step 0 to the end colour at
    // step 13. A channel going from 100 to 230 is at 100 + 5 * 130 / 13 = 150 on step 5.
    for (int k = 0; k < 3; ++k) {
        const int b = int((bas >> (8 * k)) & 0xFF), e = int((son >> (8 * k)) & 0xFF);
        const int v = std::max(0, int(std::lround(b + fSecimRengiDegeri * (e - b) / 13.0)));
        yeni |= TColor(std::min(v, 255)) << (8 * k);
    }
    fSecimRengi = yeni;
    const TGridRect s = Secim.Selection();
    // Repaints are requested for the selected cells alone, which keeps a step every 100 ms from
    // redrawing the whole viewport.
    for (int r = s.Top; r <= s.Bottom; ++r)
        for (int c = s.Left; c <= s.Right; ++c)
            Izgara.viewport()->update(Yerlesim.CellRect(c, r));
}
