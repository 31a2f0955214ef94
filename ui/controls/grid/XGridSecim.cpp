// The cursor and the selection: where the cursor may go, keys and mouse, merged cells' reach.
#include "ui/controls/grid/XGridSecim.h"

#include "ui/controls/grid/XGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

// Holds a cursor cell and an anchor cell and derives the selected rectangle from the two on
// demand. Ordinary key and mouse moves go through FocusCell, which clamps the target, asks the
// grid's SelectCell, and only on a yes moves the cursor and scrolls to it. The SelectCell step
// here raises the events, leaves the old cell, and may send the cursor elsewhere through a nested
// FocusCell. setSelection, Yerlestir and GrubuSec write cursor and anchor directly, without that
// check. The timer repeats KaydirmaAdimi while a row drag is held beyond the viewport, until
// FareHareketi or FareBirakildi stops it.
TXGridSecim::TXGridSecim(TMurvaXGrid* grid) : fGrid(grid) {
    ScrollTimer.setInterval(75);
    QObject::connect(&ScrollTimer, &QTimer::timeout, fGrid, [this] { KaydirmaAdimi(); });
}

// Cursor and anchor may lie in either order, so each side is a minimum or maximum: cursor (4, 7)
// with anchor (2, 9) gives Left 2, Top 7, Right 4, Bottom 9.
TGridRect TXGridSecim::Selection() const {
    return GridRect(std::min(fCol, fAnchorCol), std::min(fRow, fAnchorRow), std::max(fCol, fAnchorCol),
                    std::max(fRow, fAnchorRow));
}

// The cursor goes to the Left/Top corner; the anchor to Right/Bottom (which may lie before it).
void TXGridSecim::setSelection(const TGridRect& g) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    // The upper bound is raised to at least lo because std::clamp needs an ordered range: with one
    // column, itself fixed, 1..0 becomes 1..1.
    auto sinir = [](int v, int lo, int hi) { return std::clamp(v, lo, std::max(lo, hi)); };
    fCol = sinir(g.Left, Hucreler.FixedCols(), Hucreler.ColCount() - 1);
    fRow = sinir(g.Top, Hucreler.FixedRows(), Hucreler.RowCount() - 1);
    fAnchorCol = sinir(g.Right, Hucreler.FixedCols(), Hucreler.ColCount() - 1);
    fAnchorRow = sinir(g.Bottom, Hucreler.FixedRows(), Hucreler.RowCount() - 1);
    Izgara.viewport()->update();
}

// A false result means this call did not place the cursor; a nested call made inside SelectCell
// may still have moved it to another cell.
bool TXGridSecim::FocusCell(int c, int r, bool moveAnchor) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    c = std::clamp(c, Hucreler.FixedCols(), Hucreler.ColCount() - 1);
    r = std::clamp(r, Hucreler.FixedRows(), Hucreler.RowCount() - 1);
    // Asked before fCol and fRow change, since the selection step still needs them as the cell
    // being left.
    if (!Izgara.SelectCell(c, r)) return false;
    fCol = c;
    fRow = r;
    // Without goRangeSelect the anchor follows the cursor even when the caller wanted to keep it,
    // so the selection stays a single cell.
    if (moveAnchor || !goRangeSelect) {
        fAnchorCol = c;
        fAnchorRow = r;
    }
    Yerlesim.GorunurYap(fCol, fRow);
    Izgara.viewport()->update();
    return true;
}

// Pulls cursor and anchor into the range with no events and no repaint. enAz must not exceed
// enCok, as std::clamp requires.
void TXGridSecim::SutunlariSinirla(int enAz, int enCok) {
    fCol = std::clamp(fCol, enAz, enCok);
    fAnchorCol = std::clamp(fAnchorCol, enAz, enCok);
}

void TXGridSecim::SatirlariSinirla(int enAz, int enCok) {
    fRow = std::clamp(fRow, enAz, enCok);
    fAnchorRow = std::clamp(fAnchorRow, enAz, enCok);
}

void TXGridSecim::Yerlestir(int c, int r) {
    fCol = fAnchorCol = c;
    fRow = fAnchorRow = r;
}

// Takes the cell's present text as the baseline. SelectCell later compares against it, so only
// changes made after this call count as changes.
void TXGridSecim::IzlemeyeAl(int c, int r) {
    fAktifAlan = QPoint(c, r);
    fKontrolMetini = fGrid->Cells(c, r);
}

// Makes the cell count as already selected: fSonSelCol and fSonSelRow let SelectCell recognise a
// repeat, and the text baseline starts from here.
void TXGridSecim::SeciliSay(int c, int r) {
    fSonSelCol = c;
    fSonSelRow = r;
    Yerlestir(c, r);
    IzlemeyeAl(c, r);
}

// Setting the current column again does nothing; a real move also brings the anchor along and so
// drops a range selection.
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

// Fixed cells win over the cursor test. Other cells of a selected range get 0 here; Secilmis is
// the test that covers the whole range.
int TXGridSecim::AlanDurumu(int c, int r) const {
    auto& Hucreler = fGrid->Hucreler();
    if (c < Hucreler.FixedCols() || r < Hucreler.FixedRows()) return gdFixed;
    if (c == fCol && r == fRow) return gdSelected;
    return 0;
}

// Decides on a move and does the work of leaving and entering. The order counts: the handler may
// redirect or veto first, then unusable cells, repeats and hidden targets are turned away, and
// only a target that passes all of this leads to the old cell being left. False also covers the
// case where a nested FocusCell has already put the cursor elsewhere.
bool TXGridSecim::SelectCell(int ACol, int ARow) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Duzenleyici = fGrid->Duzenleyici();
    auto& Cizim = fGrid->Cizim();
    auto& Kayit = fGrid->OtomatikKayit();
    int NewCol = ACol, NewRow = ARow;
    bool Degisebilir = true;
    if (Izgara.OnAlanDegisti) {
        // The handler is told the last recorded cell, raised to the first unfixed column and row
        // if it lies before them.
        const int pc = std::max(fSonSelCol, Hucreler.FixedCols()),
                  pr = std::max(fSonSelRow, Hucreler.FixedRows());
        Izgara.OnAlanDegisti(fGrid, pc, pr, NewCol, NewRow, Degisebilir);
        // A lone "*" in the target takes the text of the cell above: with "Ali" in row 3 and "*"
        // in row 4, row 4 becomes "Ali". Rows 0 and 1 are left out, and this runs only when
        // OnAlanDegisti is assigned. If the cursor already stands there, the editor gets the new
        // text too.
        if (Izgara.YildizKopya && NewRow > 1 && Hucreler.Cells(NewCol, NewRow) == QStringLiteral("*")) {
            Hucreler.setCells(NewCol, NewRow, Hucreler.Cells(NewCol, NewRow - 1));
            if (NewCol == fCol && NewRow == fRow) Duzenleyici.EditorMetni(Hucreler.Cells(NewCol, NewRow));
        }
    }
    if (NewCol != ACol || NewRow != ARow) {
        // The redirected cell is checked by a nested step; this one answers for it.
        FocusCell(NewCol, NewRow, true);
        return false;
    }
    if (Izgara.IzgaraTipi() == itTakvim) {
        // Only a ten-character Formul that parses, such as "05.03.2024", sets the calendar date.
        // This comes before the refusals below, so a refused move can still change the date.
        if (const TAlan* a = Hucreler.Objects(NewCol, NewRow); a && a->Formul.size() == 10) {
            const QDate d = QDate::fromString(a->Formul, QStringLiteral("dd.MM.yyyy"));
            if (d.isValid()) Izgara.Takvim.Tarih = d;
        }
    }
    // A veto is not applied to a hidden column, so that without goRowSelect the search below can
    // still carry the cursor on to a visible one.
    if (!Degisebilir && !Hucreler.BuSutunGizli(NewCol)) return false;
    if (!Cizim.Updating()) {
        if (const TAlan* a = Hucreler.Objects(NewCol, NewRow); a && !a->Kullan) return false;
    }
    // A repeat of the recorded cell stops here, so the leaving step, OnSecildi and the content
    // check do not run again for it.
    if (NewCol == fSonSelCol && NewRow == fSonSelRow) return false;
    // Recorded before the hidden-cell searches: the nested FocusCell asks for a different cell and
    // so passes the repeat test above.
    fSonSelCol = NewCol;
    fSonSelRow = NewRow;
    bool cevap = true;
    // A hidden column is skipped in the direction of travel: leftwards after the Left key,
    // otherwise rightwards. With 3 and 4 hidden, Right from 2 asks for 3 and lands on 5. The
    // nested FocusCell does the whole move, so this call answers false; with no visible column on
    // that side the cursor stays.
    if (!Izgara.goRowSelect && Hucreler.BuSutunGizli(NewCol)) {
        cevap = false;
        int hedef = -1;
        if (fSonYon == 1) {
            for (int c = NewCol; c >= Hucreler.FixedCols() && hedef < 0; --c)
                if (!Hucreler.BuSutunGizli(c)) hedef = c;
        } else {
            for (int c = NewCol; c < Hucreler.ColCount() && hedef < 0; ++c)
                if (!Hucreler.BuSutunGizli(c)) hedef = c;
        }
        if (hedef >= 0) FocusCell(hedef, NewRow, true);
        return false;
    }
    // In row selection the last key picks the search: Left and Up look upwards, Right and Down
    // downwards, Home takes the first visible row and End the last. With any other value of
    // fSonYon there is no search and the move is refused.
    if (Hucreler.GelismisSatirDenetimi() && Izgara.goRowSelect && Hucreler.BuSatirGizli(NewRow)) {
        int hedef = -1;
        if (fSonYon == 1 || fSonYon == 2) {
            for (int r = NewRow; r >= Hucreler.FixedRows() && hedef < 0; --r)
                if (!Hucreler.BuSatirGizli(r)) hedef = r;
        } else if (fSonYon == 3 || fSonYon == 4) {
            for (int r = NewRow; r < Hucreler.RowCount() && hedef < 0; ++r)
                if (!Hucreler.BuSatirGizli(r)) hedef = r;
        } else if (fSonYon == 5) {
            for (int r = Hucreler.FixedRows(); r < Hucreler.RowCount() && hedef < 0; ++r)
                if (!Hucreler.BuSatirGizli(r)) hedef = r;
        } else if (fSonYon == 6) {
            for (int r = Hucreler.RowCount() - 1; r >= Hucreler.FixedRows() && hedef < 0; --r)
                if (!Hucreler.BuSatirGizli(r)) hedef = r;
        }
        if (hedef >= 0) FocusCell(NewCol, hedef, true);
        return false;
    }
    // The cell being left is compared with its own entry text before the new cell's is taken.
    Duzenleyici.AlandanCik(fCol, fRow);
    if (Degisebilir) Duzenleyici.GirisMetniAl(Hucreler.Cells(NewCol, NewRow));
    // Cleared so that a later move by mouse or from code does not inherit the direction of an old
    // key.
    fSonYon = 0;
    // FocusCell has not yet moved the cursor, so fCol and fRow passed here are still the cell
    // being left.
    if (Izgara.OnSecildi) Izgara.OnSecildi(fGrid, fCol, fRow, Duzenleyici.Editor());
    const int ac = fAktifAlan.x(), ar = fAktifAlan.y();
    // Compares the watched cell with its baseline: entered with "10" and now "12", it is reported
    // with both texts and then journalled. Fixed cells are never reported.
    if (Hucreler.Cells(ac, ar) != fKontrolMetini && ac >= Hucreler.FixedCols() &&
        ar >= Hucreler.FixedRows()) {
        if (Izgara.OnIcerikDegisti)
            Izgara.OnIcerikDegisti(fGrid, ac, ar, fKontrolMetini, Hucreler.Cells(ac, ar));
        Kayit.AlanDegisikligiKaydet(ac, ar);
    }
    // The entered cell becomes the watched one, with its present text as the baseline for the next
    // move.
    fAktifAlan = QPoint(NewCol, NewRow);
    fKontrolMetini = Hucreler.Cells(NewCol, NewRow);
    return cevap;
}

// A cell without a TAlan counts as usable; only an explicit Kullan of false blocks it.
static bool Uygun(const TAlan* a) {
    return !a || a->Kullan;
}

// Moves to the nearest visible, usable cell in the given direction and stays put if there is none.
// AlanaGir is called at the end in either case.
void TXGridSecim::Hareket(THareketTipi HareketTipi) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Duzenleyici = fGrid->Duzenleyici();
    int c = fCol, r = fRow;
    // Walks along the current row and gives -1 at the edge. From column 2, with 3 hidden and 4 not
    // usable, a step to the right finds 5.
    auto yatay = [&](int bas, int adim) {
        for (int i = bas; i >= Hucreler.FixedCols() && i < Hucreler.ColCount(); i += adim)
            if (!Hucreler.BuSutunGizli(i) && Uygun(Hucreler.Objects(i, fRow))) return i;
        return -1;
    };
    auto dikey = [&](int bas, int adim) {
        for (int i = bas; i >= Hucreler.FixedRows() && i < Hucreler.RowCount(); i += adim)
            if (!Hucreler.BuSatirGizliIc(i) && Uygun(Hucreler.Objects(fCol, i))) return i;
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
        // "Next" first tries the rest of the row and only then falls through to the row below.
        if (HareketTipi == htSonrakine) {
            if (int i = yatay(fCol + 1, 1); i >= 0) {
                c = i;
                break;
            }
        }
        int i = dikey(fRow + 1, 1);
        // RowCount() is the index one past the last row: with 10 rows, i becomes 10 and the row
        // itself is added further down.
        if (i < 0 && Izgara.OtomatikSatirEkle) i = Hucreler.RowCount();
        if (i >= 0) r = i;
        if (HareketTipi == htSonrakine && i >= 0) {
            c = fCol;
            for (int k = Hucreler.FixedCols(); k < Hucreler.ColCount(); ++k) {
                // A row that does not exist yet has no cell objects, so its first unfixed column
                // is taken.
                const TAlan* a = i < Hucreler.RowCount() ? Hucreler.Objects(k, i) : nullptr;
                if (Uygun(a)) {
                    c = k;
                    break;
                }
            }
        }
        break;
    }
    }
    // The row must exist before FocusCell is called, because FocusCell clamps to the last row.
    if (r >= Hucreler.RowCount()) Hucreler.setRowCount(r + 1);
    // Column and row move as two separate steps, each passing SelectCell. The second uses fCol as
    // the first left it, so a refused column step still lets the row change.
    if (c != fCol) FocusCell(c, fRow, true);
    if (r != fRow) FocusCell(fCol, r, true);
    Duzenleyici.AlanaGir(fCol, fRow);
}

void TXGridSecim::SonaGit(bool ctrl) {
    auto& Hucreler = fGrid->Hucreler();
    // Hidden columns at the right end are passed over; if every unfixed column is hidden, nothing
    // moves.
    for (int c = Hucreler.ColCount() - 1; c >= Hucreler.FixedCols(); --c)
        if (!Hucreler.BuSutunGizli(c)) {
            FocusCell(c, ctrl ? Hucreler.RowCount() - 1 : fRow, true);
            return;
        }
}

// Answers whether the key was taken; the rest goes to the widget's own handling.
bool TXGridSecim::TusBasildi(QKeyEvent* e) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Duzenleyici = fGrid->Duzenleyici();
    auto& Islemler = fGrid->Islemler();
    auto& TakvimSayfasi = fGrid->TakvimSayfasi();
    const int key = e->key();
    const auto m = e->modifiers();
    const bool alt = m & Qt::AltModifier, ctrl = m & Qt::ControlModifier, shift = m & Qt::ShiftModifier;
    if (Izgara.OnKeyDown) Izgara.OnKeyDown(fGrid, key, m);
    if (alt && key == Qt::Key_Insert && Izgara.Ozellik(xoSatirEkle)) {
        const TGridRect s = Selection();
        // Both ends are included, so a selection of rows 3 to 5 inserts 3 rows at row 3.
        Islemler.SatirEkle(s.Top, s.Bottom - s.Top + 1);
        return true;
    }
    if (alt && key == Qt::Key_Delete && Izgara.Ozellik(xoSatirSil)) {
        const TGridRect s = Selection();
        Islemler.SatirSil(s.Top, s.Bottom - s.Top + 1);
        return true;
    }
    if (ctrl && key == Qt::Key_Insert) {
        Islemler.Kopyala();
        return true;
    }
    if (shift && key == Qt::Key_Insert) {
        Islemler.Yapistir();
        return true;
    }
    // The direction is noted before any move, since SelectCell reads it to get past hidden columns
    // and rows.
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
    if (Izgara.IzgaraTipi() == itTakvim && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        TakvimSayfasi.TakvimSayfaDegistir(key == Qt::Key_PageUp ? -1 : 1);
        return true;
    }
    const bool ok = key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
    if (ok && Izgara.Ozellik(xoKursorOtomatikAtlama)) {
        Hareket(key == Qt::Key_Left    ? htSola
                : key == Qt::Key_Up    ? htUste
                : key == Qt::Key_Right ? htSaga
                                       : htAlta);
    }
    const TGridRect s = Selection();
    // Leaves a merged block in one step: from a head in row 2 with GrupAlt 2 the cursor goes to
    // row 5. Tikla then selects the block landed on, if there is one. With several rows selected
    // and the cursor off the head row, only Tikla runs.
    if (key == Qt::Key_Down) {
        if (const TAlan* a = Hucreler.Objects(fCol, fRow); a && a->GrupAlt > 0) {
            if (s.Bottom == s.Top || fRow == a->GrupBaskaniSatir)
                FocusCell(fCol, fRow + a->GrupAlt + 1, true);
            Tikla();
            return true;
        }
    }
    if (key == Qt::Key_Right) {
        if (const TAlan* a = Hucreler.Objects(fCol, fRow); a && a->GrupSag > 0) {
            if (s.Right == s.Left || fCol == a->GrupBaskaniSutun)
                FocusCell(fCol + a->GrupSag + 1, fRow, true);
            Tikla();
            return true;
        }
    }
    // Hareket has already made the move; without this return the plain arrow step below would go
    // one cell further.
    if (ok && Izgara.Ozellik(xoKursorOtomatikAtlama)) return true;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && Izgara.IzgaraTipi() != itTakvim) {
        Duzenleyici.DuzenlemeyiBaslat();
        return true;
    }
    // SonaGit does the moving; the later case for this key only reports it as taken.
    if (key == Qt::Key_End) SonaGit(ctrl);
    if (key == Qt::Key_F2) return true;
    // The string grid's own handling of the rest.
    switch (key) {
    case Qt::Key_Left:
        // Shift keeps the anchor and so extends the range. Steps past the edge need no test here,
        // as FocusCell clamps them.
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
        FocusCell(Hucreler.FixedCols(), ctrl ? Hucreler.FixedRows() : fRow, !shift);
        return true;
    case Qt::Key_End:
        return true;
    case Qt::Key_PageUp:
        // Moves by at least one row, even when no full row is visible.
        FocusCell(fCol, fRow - std::max(1, Yerlesim.VisibleRowCount()), !shift);
        return true;
    case Qt::Key_PageDown:
        FocusCell(fCol, fRow + std::max(1, Yerlesim.VisibleRowCount()), !shift);
        return true;
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    if (ctrl && (key == Qt::Key_C || key == Qt::Key_V)) return true;
    const QString t = e->text();
    // Typing on a cell opens the editor, empties it and then passes the key on, so typing B over
    // "Ali" leaves "B". If the editor was already open, its text is kept. Acik is asked again
    // after opening because the editor may not have opened.
    if (!t.isEmpty() && t[0].isPrint() && !ctrl && !alt && Izgara.Ozellik(xoDuzenlenebilir)) {
        if (!(Duzenleyici.Acik())) {
            Duzenleyici.DuzenlemeyiBaslat();
            if (Duzenleyici.Acik()) Duzenleyici.Editor()->setText(QString());
        }
        if (Duzenleyici.Acik()) {
            QKeyEvent k(QEvent::KeyPress, key, m, t);
            QApplication::sendEvent(Duzenleyici.Editor(), &k);
        }
        return true;
    }
    return false;
}

// ---- mouse ------------------------------------------------------------------------------

void TXGridSecim::FareBasildi(QMouseEvent* e) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Duzenleyici = fGrid->Duzenleyici();
    auto& Cizim = fGrid->Cizim();
    Cizim.SecimiSakla(false);
    int c, r;
    if (!Yerlesim.MouseToCell(e->position().toPoint(), c, r)) return;
    ClickCol = c;
    ClickRow = r;
    // A press on another cell hides the editor before the cursor moves away.
    if (c != fCol || r != fRow) Duzenleyici.EditorGizle();
    // A left click on the cell that already has the cursor opens the editor, and no drag begins.
    if (Izgara.Ozellik(xoDuzenlenebilir) && c == fCol && r == fRow && !(Duzenleyici.Acik()) &&
        e->button() == Qt::LeftButton) {
        Duzenleyici.EditorGoster(c, r);
        return;
    }
    // A right click inside the selection leaves it as it is; outside, it first moves the selection
    // to the clicked cell or row.
    if (e->button() == Qt::RightButton && !Secilmis(c, r) && c >= Hucreler.FixedCols() &&
        r >= Hucreler.FixedRows()) {
        if (Izgara.goRowSelect)
            setSelection(GridRect(Hucreler.FixedCols(), r, Hucreler.ColCount() - 1, r));
        else
            FocusCell(c, r, true);
        return;
    }
    if (Izgara.Ozellik(xoSatirSec) && e->button() == Qt::LeftButton && Hucreler.FixedCols() > 0 && c == 0 &&
        r >= Hucreler.FixedRows()) {
        // A value of 0 or more marks a running row drag and its starting row for FareHareketi.
        // FocusCell comes first so that the selection step runs; setSelection then widens the
        // result to the whole row.
        _IlkSatir = r;
        FocusCell(Hucreler.FixedCols(), r, true);
        setSelection(GridRect(Hucreler.FixedCols(), r, Hucreler.ColCount() - 1, r));
        return;
    }
    if (e->button() == Qt::LeftButton && c >= Hucreler.FixedCols() && r >= Hucreler.FixedRows()) {
        fSecimSuruklenyor = true;
        FocusCell(c, r, !(e->modifiers() & Qt::ShiftModifier));
        Tikla();
    }
}

void TXGridSecim::FareHareketi(QMouseEvent* e) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    const QPoint p = e->position().toPoint();
    // Stored even with no button held, because FareCiftTiklandi works from this position and not
    // from its own event.
    fMouseX = p.x();
    fMouseY = p.y();
    if (!(e->buttons() & Qt::LeftButton)) return;
    int c, r;
    if (_IlkSatir >= 0) {
        // Inside the viewport the timer rests. Outside it, moving further away scrolls one row at
        // once and starts the timer: going from y -3 to -8 scrolls, coming back from -8 to -3 does
        // not.
        if (p.y() >= 0 && p.y() < Izgara.viewport()->height())
            ScrollTimer.stop();
        else if (p.y() < 0 && p.y() < MouseY) {
            if (Yerlesim.TopRow() > Hucreler.FixedRows()) Yerlesim.setTopRow(Yerlesim.TopRow() - 1);
            ScrollTimer.setProperty("yon", 1);
            ScrollTimer.start();
        } else if (p.y() >= Izgara.viewport()->height() && p.y() > MouseY) {
            if (Yerlesim.TopRow() < Hucreler.RowCount() - 1) Yerlesim.setTopRow(Yerlesim.TopRow() + 1);
            ScrollTimer.setProperty("yon", 2);
            ScrollTimer.start();
        }
        MouseY = p.y();
        // The y is clamped into the viewport, so a pointer outside still hits an edge row.
        // Dragging upwards works as well, since the anchor may lie before the cursor: a start in
        // row 6 with the pointer on row 2 selects 2 to 6.
        if (Yerlesim.MouseToCell(QPoint(0, std::clamp(p.y(), 0, Izgara.viewport()->height() - 1)), c, r))
            setSelection(GridRect(Hucreler.FixedCols(), _IlkSatir, Hucreler.ColCount() - 1,
                                  std::max(r, Hucreler.FixedRows())));
        return;
    }
    if (fSecimSuruklenyor && goRangeSelect && Yerlesim.MouseToCell(p, c, r) && c >= Hucreler.FixedCols() &&
        r >= Hucreler.FixedRows() && (c != fCol || r != fRow)) {
        // The anchor is put back after a successful move, so the range still starts where it did
        // even if a handler called on the way shifted it.
        const int ac = fAnchorCol, ar = fAnchorRow;
        if (FocusCell(c, r, false)) fAnchorCol = ac, fAnchorRow = ar;
    }
}

void TXGridSecim::KaydirmaAdimi() {
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    if (ScrollTimer.property("yon").toInt() == 1) {
        if (Yerlesim.TopRow() > Hucreler.FixedRows()) Yerlesim.setTopRow(Yerlesim.TopRow() - 1);
    } else if (Yerlesim.TopRow() + Yerlesim.VisibleRowCount() < Hucreler.RowCount()) {
        // Scrolling down also stretches the selection to the last row of the window: with 20 rows,
        // TopRow 4 and 10 visible, TopRow becomes 5 and the selection ends at row 14.
        Yerlesim.setTopRow(Yerlesim.TopRow() + 1);
        const TGridRect s = Selection();
        setSelection(GridRect(Hucreler.FixedCols(), s.Top, Hucreler.ColCount() - 1,
                              Yerlesim.TopRow() + Yerlesim.VisibleRowCount() - 1));
    }
}

// Ends both kinds of drag, the row drag and the cell range.
void TXGridSecim::FareBirakildi() {
    _IlkSatir = -1;
    fSecimSuruklenyor = false;
    ScrollTimer.stop();
}

void TXGridSecim::FareCiftTiklandi(QMouseEvent* e) {
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Islemler = fGrid->Islemler();
    int c, r;
    // Beyond the cells, the last column of the cursor's row stands in for the missing hit.
    if (!Yerlesim.MouseToCell(QPoint(fMouseX, fMouseY), c, r)) c = Hucreler.ColCount() - 1, r = fRow;
    if (const TAlan* a = Hucreler.Objects(c, r); a && !a->Kullan) return;
    const QRect k = Yerlesim.CellRect(c, r);
    // Within 2 pixels of a column border in the fixed rows, the double click fits a column's
    // width. Looking 5 pixels to the left makes both sides of a border mean the column before it:
    // for a column starting at x 100, a click at 101 looks at 96.
    if (r < Hucreler.FixedRows() &&
        (std::abs(fMouseX - k.right()) <= 2 || std::abs(fMouseX - k.left()) <= 2)) {
        int cc, rr;
        if (Yerlesim.MouseToCell(QPoint(fMouseX - 5, fMouseY), cc, rr))
            Islemler.OtomatikSutunGenisligi(cc, -1);
        return;
    }
    FareBasildi(e);
}

void TXGridSecim::Tikla() {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Duzenleyici = fGrid->Duzenleyici();
    // An editor that exists but is not shown is reset and loaded with the current cell's text.
    if (Duzenleyici.Editor() && Izgara.parentWidget() && !Duzenleyici.Editor()->isVisible()) {
        Duzenleyici.EditorSifirla();
        Duzenleyici.Editor()->setText(Hucreler.Cells(fCol, fRow));
    }
    GrubuSec(fCol, fRow);
    Izgara.viewport()->update();
}

// Works from any cell of a merged block, because each points to the head and the head holds the
// extent: head (2, 3) with GrupSag 1 and GrupAlt 2 reaches (3, 5). Unmerged cells and a missing
// head change nothing. The cursor is set directly, so no selection events run.
void TXGridSecim::GrubuSec(int Col, int Row) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    const TAlan* a = Hucreler.Objects(Col, Row);
    if (!a || !a->GruptaMi()) return;
    const int hc = a->GrupBaskaniSutun, hr = a->GrupBaskaniSatir;
    const TAlan* bas = Hucreler.Objects(hc, hr);
    if (!bas) return;
    const int uc = hc + bas->GrupSag, ur = hr + bas->GrupAlt;
    // The cursor stands on the head, the anchor on the far corner.
    fCol = hc;
    fRow = hr;
    // In row selection the range spans the full width, from the first unfixed column to the last,
    // over all rows of the block.
    fAnchorCol = Izgara.goRowSelect ? Hucreler.ColCount() - 1 : uc;
    fAnchorRow = ur;
    if (Izgara.goRowSelect) fCol = std::max(Hucreler.FixedCols(), 0);
    // Scrolls back only when the window starts beyond the block's last column or row.
    if (Yerlesim.LeftCol() > uc) Yerlesim.setLeftCol(Col);
    if (Yerlesim.TopRow() > ur) Yerlesim.setTopRow(Row);
    Izgara.viewport()->update();
}
