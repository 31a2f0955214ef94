// The cursor and the selection: where the cursor may go, keys and mouse, merged cells' reach.
#include "ui/controls/grid/XGridSecim.h"

#include "ui/controls/grid/XGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

TXGridSecim::TXGridSecim(TMurvaXGrid* grid) : fGrid(grid) {
    ScrollTimer.setInterval(75);
    QObject::connect(&ScrollTimer, &QTimer::timeout, fGrid, [this] { KaydirmaAdimi(); });
}

TGridRect TXGridSecim::Selection() const {
    return GridRect(std::min(fCol, fAnchorCol), std::min(fRow, fAnchorRow), std::max(fCol, fAnchorCol),
                    std::max(fRow, fAnchorRow));
}

// The cursor goes to the Left/Top corner; the anchor to Right/Bottom (which may lie before it).
void TXGridSecim::setSelection(const TGridRect& g) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto sinir = [](int v, int lo, int hi) { return std::clamp(v, lo, std::max(lo, hi)); };
    fCol = sinir(g.Left, Hu.fFixedCols, Hu.fColCount - 1);
    fRow = sinir(g.Top, Hu.fFixedRows, Hu.fRowCount - 1);
    fAnchorCol = sinir(g.Right, Hu.fFixedCols, Hu.fColCount - 1);
    fAnchorRow = sinir(g.Bottom, Hu.fFixedRows, Hu.fRowCount - 1);
    Iz.viewport()->update();
}

bool TXGridSecim::FocusCell(int c, int r, bool moveAnchor) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Yer = fGrid->fYerlesim;
    c = std::clamp(c, Hu.fFixedCols, Hu.fColCount - 1);
    r = std::clamp(r, Hu.fFixedRows, Hu.fRowCount - 1);
    if (!Iz.SelectCell(c, r)) return false;
    fCol = c;
    fRow = r;
    if (moveAnchor || !goRangeSelect) {
        fAnchorCol = c;
        fAnchorRow = r;
    }
    // Keep the cursor on screen.
    if (fRow < Yer.fTopRow)
        Yer.setTopRow(fRow);
    else {
        int y = 0;
        for (int i = 0; i < Hu.fFixedRows; ++i)
            y += Hu.fRowHeights[i];
        int alt = Yer.fTopRow, h = y;
        for (; alt < Hu.fRowCount; ++alt) {
            h += Hu.fRowHeights[alt];
            if (h > Iz.viewport()->height()) break;
        }
        if (fRow >= alt && alt > Yer.fTopRow) {
            int top = fRow, yuk = y + Hu.fRowHeights[fRow];
            while (top - 1 >= Hu.fFixedRows && yuk + Hu.fRowHeights[top - 1] <= Iz.viewport()->height())
                yuk += Hu.fRowHeights[--top];
            Yer.setTopRow(top);
        }
    }
    if (fCol < Yer.fLeftCol)
        Yer.setLeftCol(fCol);
    else {
        int x = 0;
        for (int i = 0; i < Hu.fFixedCols; ++i)
            x += Hu.fColWidths[i];
        int w = x;
        for (int i = Yer.fLeftCol; i <= fCol; ++i)
            w += Hu.fColWidths[i];
        if (w > Iz.viewport()->width() && fCol > Yer.fLeftCol) {
            int left = fCol, gen = x + Hu.fColWidths[fCol];
            while (left - 1 >= Hu.fFixedCols && gen + Hu.fColWidths[left - 1] <= Iz.viewport()->width())
                gen += Hu.fColWidths[--left];
            Yer.setLeftCol(left);
        }
    }
    Iz.viewport()->update();
    return true;
}

void TXGridSecim::setCol(int c) {
    if (c != fCol) FocusCell(c, fRow, true);
}
void TXGridSecim::setRow(int r) {
    if (r != fRow) FocusCell(fCol, r, true);
}

bool TXGridSecim::Secilmis(int SutunNo, int SatirNo) const {
    const TGridRect s = Selection();
    return SutunNo >= s.Left && SutunNo <= s.Right && SatirNo >= s.Top && SatirNo <= s.Bottom;
}

bool TXGridSecim::SatirSecilmis(int SatirNo) const {
    const TGridRect s = Selection();
    return SatirNo >= s.Top && SatirNo <= s.Bottom;
}

int TXGridSecim::AlanDurumu(int c, int r) const {
    auto& Hu = fGrid->fHucreler;
    if (c < Hu.fFixedCols || r < Hu.fFixedRows) return gdFixed;
    if (c == fCol && r == fRow) return gdSelected;
    return 0;
}

bool TXGridSecim::SelectCell(int ACol, int ARow) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Duz = fGrid->fDuzenleyici;
    auto& Ciz = fGrid->fCizim;
    auto& Kay = fGrid->fOtomatikKayit;
    int NewCol = ACol, NewRow = ARow;
    bool Degisebilir = true;
    if (Iz.OnAlanDegisti) {
        const int pc = std::max(fSonSelCol, Hu.fFixedCols), pr = std::max(fSonSelRow, Hu.fFixedRows);
        Iz.OnAlanDegisti(fGrid, pc, pr, NewCol, NewRow, Degisebilir);
        if (Iz.YildizKopya && NewRow > 1 && Hu.Cells(NewCol, NewRow) == QStringLiteral("*")) {
            Hu.setCells(NewCol, NewRow, Hu.Cells(NewCol, NewRow - 1));
            if (NewCol == fCol && NewRow == fRow) Duz.EditorMetni(Hu.Cells(NewCol, NewRow));
        }
    }
    if (NewCol != ACol || NewRow != ARow) {
        // The redirected cell is checked by a nested step; this one answers for it.
        FocusCell(NewCol, NewRow, true);
        return false;
    }
    if (Iz.fIzgaraTipi == itTakvim) {
        if (const TAlan* a = Hu.Objects(NewCol, NewRow); a && a->Formul.size() == 10) {
            const QDate d = QDate::fromString(a->Formul, QStringLiteral("dd.MM.yyyy"));
            if (d.isValid()) Iz.Takvim.Tarih = d;
        }
    }
    if (!Degisebilir && !Hu.BuSutunGizli(NewCol)) return false;
    if (!Ciz.Tazeleme) {
        if (const TAlan* a = Hu.Objects(NewCol, NewRow); a && !a->Kullan) return false;
    }
    if (NewCol == fSonSelCol && NewRow == fSonSelRow) return false;
    fSonSelCol = NewCol;
    fSonSelRow = NewRow;
    bool cevap = true;
    if (!Iz.goRowSelect && Hu.BuSutunGizli(NewCol)) {
        cevap = false;
        int hedef = -1;
        if (fSonYon == 1) {
            for (int c = NewCol; c >= Hu.fFixedCols && hedef < 0; --c)
                if (!Hu.BuSutunGizli(c)) hedef = c;
        } else {
            for (int c = NewCol; c < Hu.fColCount && hedef < 0; ++c)
                if (!Hu.BuSutunGizli(c)) hedef = c;
        }
        if (hedef >= 0) FocusCell(hedef, NewRow, true);
        return false;
    }
    if (Hu.fGelismisSatirDenetimi && Iz.goRowSelect && Hu.BuSatirGizli(NewRow)) {
        int hedef = -1;
        if (fSonYon == 1 || fSonYon == 2) {
            for (int r = NewRow; r >= Hu.fFixedRows && hedef < 0; --r)
                if (!Hu.BuSatirGizli(r)) hedef = r;
        } else if (fSonYon == 3 || fSonYon == 4) {
            for (int r = NewRow; r < Hu.fRowCount && hedef < 0; ++r)
                if (!Hu.BuSatirGizli(r)) hedef = r;
        } else if (fSonYon == 5) {
            for (int r = Hu.fFixedRows; r < Hu.fRowCount && hedef < 0; ++r)
                if (!Hu.BuSatirGizli(r)) hedef = r;
        } else if (fSonYon == 6) {
            for (int r = Hu.fRowCount - 1; r >= Hu.fFixedRows && hedef < 0; --r)
                if (!Hu.BuSatirGizli(r)) hedef = r;
        }
        if (hedef >= 0) FocusCell(NewCol, hedef, true);
        return false;
    }
    // The cell being left is compared with its own entry text before the new cell's is taken.
    Duz.AlandanCik(fCol, fRow);
    if (Degisebilir) Duz.fCellGirisMetni = Hu.Cells(NewCol, NewRow);
    fSonYon = 0;
    if (Iz.OnSecildi) Iz.OnSecildi(fGrid, fCol, fRow, Duz.fEditor);
    const int ac = fAktifAlan.x(), ar = fAktifAlan.y();
    if (Hu.Cells(ac, ar) != fKontrolMetini && ac >= Hu.fFixedCols && ar >= Hu.fFixedRows) {
        if (Iz.OnIcerikDegisti) Iz.OnIcerikDegisti(fGrid, ac, ar, fKontrolMetini, Hu.Cells(ac, ar));
        Kay.AlanDegisikligiKaydet(ac, ar);
    }
    fAktifAlan = QPoint(NewCol, NewRow);
    fKontrolMetini = Hu.Cells(NewCol, NewRow);
    return cevap;
}

static bool Uygun(const TAlan* a) {
    return !a || a->Kullan;
}

void TXGridSecim::Hareket(THareketTipi HareketTipi) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Duz = fGrid->fDuzenleyici;
    int c = fCol, r = fRow;
    auto yatay = [&](int bas, int adim) {
        for (int i = bas; i >= Hu.fFixedCols && i < Hu.fColCount; i += adim)
            if (!Hu.BuSutunGizli(i) && Uygun(Hu.Objects(i, fRow))) return i;
        return -1;
    };
    auto dikey = [&](int bas, int adim) {
        for (int i = bas; i >= Hu.fFixedRows && i < Hu.fRowCount; i += adim)
            if (!Hu.BuSatirGizliIc(i) && Uygun(Hu.Objects(fCol, i))) return i;
        return -1;
    };
    switch (HareketTipi) {
    case htSola:
        if (int i = yatay(fCol - 1, -1); i >= 0) c = i;
        break;
    case htSaga:
        if (int i = yatay(fCol + 1, 1); i >= 0) c = i;
        break;
    case htUste:
        if (int i = dikey(fRow - 1, -1); i >= 0) r = i;
        break;
    case htAlta:
    case htSonrakine: {
        if (HareketTipi == htSonrakine) {
            if (int i = yatay(fCol + 1, 1); i >= 0) {
                c = i;
                break;
            }
        }
        int i = dikey(fRow + 1, 1);
        if (i < 0 && Iz.OtomatikSatirEkle) i = Hu.fRowCount;
        if (i >= 0) r = i;
        if (HareketTipi == htSonrakine && i >= 0) {
            c = fCol;
            for (int k = Hu.fFixedCols; k < Hu.fColCount; ++k) {
                const TAlan* a = i < Hu.fRowCount ? Hu.Objects(k, i) : nullptr;
                if (Uygun(a)) {
                    c = k;
                    break;
                }
            }
        }
        break;
    }
    }
    if (r >= Hu.fRowCount) Hu.setRowCount(r + 1);
    if (c != fCol) FocusCell(c, fRow, true);
    if (r != fRow) FocusCell(fCol, r, true);
    Duz.AlanaGir(fCol, fRow);
}

void TXGridSecim::SonaGit(bool ctrl) {
    auto& Hu = fGrid->fHucreler;
    for (int c = Hu.fColCount - 1; c >= Hu.fFixedCols; --c)
        if (!Hu.BuSutunGizli(c)) {
            FocusCell(c, ctrl ? Hu.fRowCount - 1 : fRow, true);
            return;
        }
}

// Answers whether the key was taken; the rest goes to the widget's own handling.
bool TXGridSecim::TusBasildi(QKeyEvent* e) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Yer = fGrid->fYerlesim;
    auto& Duz = fGrid->fDuzenleyici;
    auto& Isl = fGrid->fIslemler;
    auto& Tak = fGrid->fTakvim;
    const int key = e->key();
    const auto m = e->modifiers();
    const bool alt = m & Qt::AltModifier, ctrl = m & Qt::ControlModifier, shift = m & Qt::ShiftModifier;
    if (Iz.OnKeyDown) Iz.OnKeyDown(fGrid, key, m);
    if (alt && key == Qt::Key_Insert && Iz.Ozellik(xoSatirEkle)) {
        const TGridRect s = Selection();
        Isl.SatirEkle(s.Top, s.Bottom - s.Top + 1);
        return true;
    }
    if (alt && key == Qt::Key_Delete && Iz.Ozellik(xoSatirSil)) {
        const TGridRect s = Selection();
        Isl.SatirSil(s.Top, s.Bottom - s.Top + 1);
        return true;
    }
    if (ctrl && key == Qt::Key_Insert) {
        Isl.Kopyala();
        return true;
    }
    if (shift && key == Qt::Key_Insert) {
        Isl.Yapistir();
        return true;
    }
    switch (key) {
    case Qt::Key_Left:
        fSonYon = 1;
        break;
    case Qt::Key_Up:
        fSonYon = 2;
        break;
    case Qt::Key_Right:
        fSonYon = 3;
        break;
    case Qt::Key_Down:
        fSonYon = 4;
        break;
    case Qt::Key_Home:
        fSonYon = 5;
        break;
    case Qt::Key_End:
        fSonYon = 6;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        fSonYon = 7;
        break;
    default:
        break;
    }
    if (Iz.fIzgaraTipi == itTakvim && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        Tak.TakvimSayfaDegistir(key == Qt::Key_PageUp ? -1 : 1);
        return true;
    }
    const bool ok = key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
    if (ok && Iz.Ozellik(xoKursorOtomatikAtlama)) {
        Hareket(key == Qt::Key_Left    ? htSola
                : key == Qt::Key_Up    ? htUste
                : key == Qt::Key_Right ? htSaga
                                       : htAlta);
    }
    const TGridRect s = Selection();
    if (key == Qt::Key_Down) {
        if (const TAlan* a = Hu.Objects(fCol, fRow); a && a->GrupAlt > 0) {
            if (s.Bottom == s.Top || fRow == a->GrupBaskaniSatir)
                FocusCell(fCol, fRow + a->GrupAlt + 1, true);
            Tikla();
            return true;
        }
    }
    if (key == Qt::Key_Right) {
        if (const TAlan* a = Hu.Objects(fCol, fRow); a && a->GrupSag > 0) {
            if (s.Right == s.Left || fCol == a->GrupBaskaniSutun)
                FocusCell(fCol + a->GrupSag + 1, fRow, true);
            Tikla();
            return true;
        }
    }
    if (ok && Iz.Ozellik(xoKursorOtomatikAtlama)) return true;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Iz.fIzgaraTipi != itTakvim) {
        Duz.DuzenlemeyiBaslat();
        return true;
    }
    if (key == Qt::Key_End) SonaGit(ctrl);
    if (key == Qt::Key_F2) return true;
    // The string grid's own handling of the rest.
    switch (key) {
    case Qt::Key_Left:
        FocusCell(fCol - 1, fRow, !shift);
        return true;
    case Qt::Key_Right:
        FocusCell(fCol + 1, fRow, !shift);
        return true;
    case Qt::Key_Up:
        FocusCell(fCol, fRow - 1, !shift);
        return true;
    case Qt::Key_Down:
        FocusCell(fCol, fRow + 1, !shift);
        return true;
    case Qt::Key_Home:
        FocusCell(Hu.fFixedCols, ctrl ? Hu.fFixedRows : fRow, !shift);
        return true;
    case Qt::Key_End:
        return true;
    case Qt::Key_PageUp:
        FocusCell(fCol, fRow - std::max(1, Yer.VisibleRowCount()), !shift);
        return true;
    case Qt::Key_PageDown:
        FocusCell(fCol, fRow + std::max(1, Yer.VisibleRowCount()), !shift);
        return true;
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    if (ctrl && (key == Qt::Key_C || key == Qt::Key_V)) return true;
    const QString t = e->text();
    if (!t.isEmpty() && t[0].isPrint() && !ctrl && !alt && Iz.Ozellik(xoDuzenlenebilir)) {
        if (!(Duz.fEditor && Duz.fEditor->isVisible())) {
            Duz.DuzenlemeyiBaslat();
            if (Duz.fEditor && Duz.fEditor->isVisible()) Duz.fEditor->setText(QString());
        }
        if (Duz.fEditor && Duz.fEditor->isVisible()) {
            QKeyEvent k(QEvent::KeyPress, key, m, t);
            QApplication::sendEvent(Duz.fEditor, &k);
        }
        return true;
    }
    return false;
}

// ---- mouse ------------------------------------------------------------------------------

void TXGridSecim::FareBasildi(QMouseEvent* e) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Yer = fGrid->fYerlesim;
    auto& Duz = fGrid->fDuzenleyici;
    auto& Ciz = fGrid->fCizim;
    Ciz.fSecimGizle = false;
    int c, r;
    if (!Yer.MouseToCell(e->position().toPoint(), c, r)) return;
    ClickCol = c;
    ClickRow = r;
    if (c != fCol || r != fRow) Duz.EditorGizle();
    if (Iz.Ozellik(xoDuzenlenebilir) && c == fCol && r == fRow &&
        !(Duz.fEditor && Duz.fEditor->isVisible()) && e->button() == Qt::LeftButton) {
        Duz.EditorGoster(c, r);
        return;
    }
    if (e->button() == Qt::RightButton && !Secilmis(c, r) && c >= Hu.fFixedCols && r >= Hu.fFixedRows) {
        if (Iz.goRowSelect)
            setSelection(GridRect(Hu.fFixedCols, r, Hu.fColCount - 1, r));
        else
            FocusCell(c, r, true);
        return;
    }
    if (Iz.Ozellik(xoSatirSec) && e->button() == Qt::LeftButton && Hu.fFixedCols > 0 && c == 0 &&
        r >= Hu.fFixedRows) {
        _IlkSatir = r;
        FocusCell(Hu.fFixedCols, r, true);
        setSelection(GridRect(Hu.fFixedCols, r, Hu.fColCount - 1, r));
        return;
    }
    if (e->button() == Qt::LeftButton && c >= Hu.fFixedCols && r >= Hu.fFixedRows) {
        fSecimSuruklenyor = true;
        FocusCell(c, r, !(e->modifiers() & Qt::ShiftModifier));
        Tikla();
    }
}

void TXGridSecim::FareHareketi(QMouseEvent* e) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Yer = fGrid->fYerlesim;
    const QPoint p = e->position().toPoint();
    fMouseX = p.x();
    fMouseY = p.y();
    if (!(e->buttons() & Qt::LeftButton)) return;
    int c, r;
    if (_IlkSatir >= 0) {
        if (p.y() >= 0 && p.y() < Iz.viewport()->height())
            ScrollTimer.stop();
        else if (p.y() < 0 && p.y() < MouseY) {
            if (Yer.fTopRow > Hu.fFixedRows) Yer.setTopRow(Yer.fTopRow - 1);
            ScrollTimer.setProperty("yon", 1);
            ScrollTimer.start();
        } else if (p.y() >= Iz.viewport()->height() && p.y() > MouseY) {
            if (Yer.fTopRow < Hu.fRowCount - 1) Yer.setTopRow(Yer.fTopRow + 1);
            ScrollTimer.setProperty("yon", 2);
            ScrollTimer.start();
        }
        MouseY = p.y();
        if (Yer.MouseToCell(QPoint(0, std::clamp(p.y(), 0, Iz.viewport()->height() - 1)), c, r))
            setSelection(GridRect(Hu.fFixedCols, _IlkSatir, Hu.fColCount - 1, std::max(r, Hu.fFixedRows)));
        return;
    }
    if (fSecimSuruklenyor && goRangeSelect && Yer.MouseToCell(p, c, r) && c >= Hu.fFixedCols &&
        r >= Hu.fFixedRows && (c != fCol || r != fRow)) {
        const int ac = fAnchorCol, ar = fAnchorRow;
        if (FocusCell(c, r, false)) fAnchorCol = ac, fAnchorRow = ar;
    }
}

void TXGridSecim::KaydirmaAdimi() {
    auto& Hu = fGrid->fHucreler;
    auto& Yer = fGrid->fYerlesim;
    if (ScrollTimer.property("yon").toInt() == 1) {
        if (Yer.fTopRow > Hu.fFixedRows) Yer.setTopRow(Yer.fTopRow - 1);
    } else if (Yer.fTopRow + Yer.VisibleRowCount() < Hu.fRowCount) {
        Yer.setTopRow(Yer.fTopRow + 1);
        const TGridRect s = Selection();
        setSelection(
            GridRect(Hu.fFixedCols, s.Top, Hu.fColCount - 1, Yer.fTopRow + Yer.VisibleRowCount() - 1));
    }
}

void TXGridSecim::FareBirakildi() {
    _IlkSatir = -1;
    fSecimSuruklenyor = false;
    ScrollTimer.stop();
}

void TXGridSecim::FareCiftTiklandi(QMouseEvent* e) {
    auto& Hu = fGrid->fHucreler;
    auto& Yer = fGrid->fYerlesim;
    auto& Isl = fGrid->fIslemler;
    int c, r;
    if (!Yer.MouseToCell(QPoint(fMouseX, fMouseY), c, r)) c = Hu.fColCount - 1, r = fRow;
    if (const TAlan* a = Hu.Objects(c, r); a && !a->Kullan) return;
    const QRect k = Yer.CellRect(c, r);
    if (r < Hu.fFixedRows && (std::abs(fMouseX - k.right()) <= 2 || std::abs(fMouseX - k.left()) <= 2)) {
        int cc, rr;
        if (Yer.MouseToCell(QPoint(fMouseX - 5, fMouseY), cc, rr)) Isl.OtomatikSutunGenisligi(cc, -1);
        return;
    }
    FareBasildi(e);
}

void TXGridSecim::Tikla() {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Duz = fGrid->fDuzenleyici;
    if (Duz.fEditor && Iz.parentWidget() && !Duz.fEditor->isVisible()) {
        Duz.EditorSifirla();
        Duz.fEditor->setText(Hu.Cells(fCol, fRow));
    }
    GrubuSec(fCol, fRow);
    Iz.viewport()->update();
}

void TXGridSecim::GrubuSec(int Col, int Row) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Yer = fGrid->fYerlesim;
    const TAlan* a = Hu.Objects(Col, Row);
    if (!a || !a->GruptaMi()) return;
    const int hc = a->GrupBaskaniSutun, hr = a->GrupBaskaniSatir;
    const TAlan* bas = Hu.Objects(hc, hr);
    if (!bas) return;
    const int uc = hc + bas->GrupSag, ur = hr + bas->GrupAlt;
    // The cursor stands on the head, the anchor on the far corner.
    fCol = hc;
    fRow = hr;
    fAnchorCol = Iz.goRowSelect ? Hu.fColCount - 1 : uc;
    fAnchorRow = ur;
    if (Iz.goRowSelect) fCol = std::max(Hu.fFixedCols, 0);
    if (Yer.fLeftCol > uc) Yer.setLeftCol(Col);
    if (Yer.fTopRow > ur) Yer.setTopRow(Row);
    Iz.viewport()->update();
}
