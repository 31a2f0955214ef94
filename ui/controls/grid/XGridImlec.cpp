// The grid at work: where the cursor may go, keys and mouse, the cell editor and merged cells.
#include "ui/controls/grid/XGrid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <stdexcept>

// ---- the cell editor ------------------------------------------------------------------------

namespace {

// What the smart edit asks of the grid whose cells it edits.
class TXGridEditorBaglantisi : public TAkilliAlanIzgarasi {
public:
    explicit TXGridEditorBaglantisi(TMurvaXGrid* g) : fGrid(g) {}
    // Translates the editor's key back into Qt terms before asking the grid: the virtual key
    // becomes a Qt key, and the ssShift, ssCtrl and ssAlt bits and the keypad flag become
    // modifiers. The grid's answer goes back unchanged, true meaning that the grid took the key.
    bool EditorKeyDown(TCustomSpecialEdit*, int Key, TShiftState Shift) override {
        bool keypad = false;
        const int qt = QtKeyFromVk(uint16_t(Key), &keypad);
        Qt::KeyboardModifiers m;
        if (Shift & ssShift) m |= Qt::ShiftModifier;
        if (Shift & ssCtrl) m |= Qt::ControlModifier;
        if (Shift & ssAlt) m |= Qt::AltModifier;
        if (keypad) m |= Qt::KeypadModifier;
        return fGrid->EditorKeyDown(qt, m);
    }
    void EditorGizle() override { fGrid->EditorGizle(); }
    void Hareket(bool Saga) override { fGrid->Hareket(Saga ? htSaga : htSola); }
    void EditorDugmesineBas() override { fGrid->EditorDugmesineBas(); }
    QString HucreMetni() const override { return fGrid->Cells(fGrid->Col(), fGrid->Row()); }
    // Writes only a text that differs, so that leaving an unchanged editor does not run setCells
    // and whatever hangs on it.
    void HucreyeYaz(const QString& Metin) override {
        if (fGrid->Cells(fGrid->Col(), fGrid->Row()) != Metin)
            fGrid->setCells(fGrid->Col(), fGrid->Row(), Metin);
    }
    QString IzgaraKodu() const override { return fGrid->IzgaraKodu; }
    TColor SecimRengi() const override { return fGrid->SecimRengi(); }
    TColor SecimMetinRengi() const override { return fGrid->SecimMetinRengi(); }
    const TAyar* IzgaraAyar() const override { return fGrid->Ayar(); }
    int IzgaraTag() const override { return 0; }
    QWidget* IzgaraWidget() override { return fGrid; }

private:
    TMurvaXGrid* fGrid;
};

} // namespace

// Must run before editing starts, since DuzenlemeyiBaslat throws without an editor. The grid keeps
// the link object, because the editor is given a bare pointer to it. The editor is a child of the
// viewport, so its geometry is in the same coordinates that EditorPozisyon works out from
// CellRect.
void TMurvaXGrid::EditorYarat() {
    fEditorBaglantisi = std::make_unique<TXGridEditorBaglantisi>(this);
    fEditor = new TAkilliAlan(viewport());
    fEditor->SetBorderStyle(bsNone);
    fEditor->GecisTuslari = false;
    fEditor->Yildiz = true;
    fEditor->SetIzgara(fEditorBaglantisi.get());
    fEditor->hide();
}

// ---- cursor ---------------------------------------------------------------------------------

bool TMurvaXGrid::SelectCell(int ACol, int ARow) {
    // Answers whether the cursor may enter the cell, and does the leave and enter work when it
    // may. False means either a refusal or that a nested FocusCell has already sent the cursor
    // elsewhere. The handler can change the target and the permission, so the code below uses
    // NewCol and NewRow, not the arguments.
    int NewCol = ACol, NewRow = ARow;
    bool Degisebilir = true;
    if (OnAlanDegisti) {
        // The previous cell is reported as a free cell: with one fixed column, a remembered column
        // 0 is passed on as 1.
        const int pc = std::max(fSonSelCol, fFixedCols), pr = std::max(fSonSelRow, fFixedRows);
        OnAlanDegisti(this, pc, pr, NewCol, NewRow, Degisebilir);
        // A lone star stands for "same as above": a star in row 5 is replaced by the text of row
        // 4. Rows 0 and 1 are left out.
        if (YildizKopya && NewRow > 1 && Cells(NewCol, NewRow) == QStringLiteral("*")) {
            setCells(NewCol, NewRow, Cells(NewCol, NewRow - 1));
            if (NewCol == fCol && NewRow == fRow) EditorMetni(Cells(NewCol, NewRow));
        }
    }
    if (NewCol != ACol || NewRow != ARow) {
        // The redirected cell is checked by a nested step; this one answers for it.
        FocusCell(NewCol, NewRow, true);
        return false;
    }
    // A calendar cell carries its date in Formul as dd.MM.yyyy, which is ten characters long.
    // Other lengths and impossible dates leave the calendar's date as it was.
    if (fIzgaraTipi == itTakvim) {
        if (const TAlan* a = Objects(NewCol, NewRow); a && a->Formul.size() == 10) {
            const QDate d = QDate::fromString(a->Formul, QStringLiteral("dd.MM.yyyy"));
            if (d.isValid()) Takvim.Tarih = d;
        }
    }
    // A refusal does not stop at a hidden column: the step goes on, so that the search below can
    // still find a visible column when whole rows are not selected.
    if (!Degisebilir && !BuSutunGizli(NewCol)) return false;
    if (!Tazeleme) {
        if (const TAlan* a = Objects(NewCol, NewRow); a && !a->Kullan) return false;
    }
    // Entering the same cell twice in a row ends here, so the leave and select handlers run once
    // for one change of cell. The position is stored before the hidden checks, which lets the
    // nested step compare its new target with the hidden cell.
    if (NewCol == fSonSelCol && NewRow == fSonSelRow) return false;
    fSonSelCol = NewCol;
    fSonSelRow = NewRow;
    bool cevap = true;
    // A hidden column sends the cursor on in its direction of travel: to the left after the Left
    // key (fSonYon 1), otherwise to the right. With columns 3 and 4 hidden, Left from column 5
    // asks for 4 and ends on 2. If no visible column is found, the cursor stays.
    if (!goRowSelect && BuSutunGizli(NewCol)) {
        cevap = false;
        int hedef = -1;
        if (fSonYon == 1) {
            for (int c = NewCol; c >= fFixedCols && hedef < 0; --c)
                if (!BuSutunGizli(c)) hedef = c;
        } else {
            for (int c = NewCol; c < fColCount && hedef < 0; ++c)
                if (!BuSutunGizli(c)) hedef = c;
        }
        if (hedef >= 0) FocusCell(hedef, NewRow, true);
        return false;
    }
    // The same for hidden rows when whole rows are selected. Left and Up (1, 2) search upwards,
    // Right and Down (3, 4) downwards, Home (5) from the first free row down and End (6) from the
    // last row up. With another direction there is no target and the step is just refused.
    if (fGelismisSatirDenetimi && goRowSelect && BuSatirGizli(NewRow)) {
        int hedef = -1;
        if (fSonYon == 1 || fSonYon == 2) {
            for (int r = NewRow; r >= fFixedRows && hedef < 0; --r)
                if (!BuSatirGizli(r)) hedef = r;
        } else if (fSonYon == 3 || fSonYon == 4) {
            for (int r = NewRow; r < fRowCount && hedef < 0; ++r)
                if (!BuSatirGizli(r)) hedef = r;
        } else if (fSonYon == 5) {
            for (int r = fFixedRows; r < fRowCount && hedef < 0; ++r)
                if (!BuSatirGizli(r)) hedef = r;
        } else if (fSonYon == 6) {
            for (int r = fRowCount - 1; r >= fFixedRows && hedef < 0; --r)
                if (!BuSatirGizli(r)) hedef = r;
        }
        if (hedef >= 0) FocusCell(NewCol, hedef, true);
        return false;
    }
    // The cell being left is compared with its own entry text before the new cell's is taken.
    AlandanCik(fCol, fRow);
    if (Degisebilir) fCellGirisMetni = Cells(NewCol, NewRow);
    // The direction holds for one accepted step; a stale value would steer a later mouse click
    // past hidden cells the wrong way.
    fSonYon = 0;
    if (OnSecildi) OnSecildi(this, fCol, fRow, fEditor);
    // A second watch besides AlandanCik: the text of the last active cell is compared with the
    // text it had on arrival, and a difference is reported with both values and recorded. Fixed
    // cells are left out. The new cell becomes the watched one only after this comparison.
    const int ac = fAktifAlan.x(), ar = fAktifAlan.y();
    if (Cells(ac, ar) != fKontrolMetini && ac >= fFixedCols && ar >= fFixedRows) {
        if (OnIcerikDegisti) OnIcerikDegisti(this, ac, ar, fKontrolMetini, Cells(ac, ar));
        AlanDegisikligiKaydet(ac, ar);
    }
    fAktifAlan = QPoint(NewCol, NewRow);
    fKontrolMetini = Cells(NewCol, NewRow);
    return cevap;
}

// A cell without an object counts as usable; just an object with Kullan off blocks it.
static bool Uygun(const TAlan* a) {
    return !a || a->Kullan;
}

// Moves to the nearest usable cell in a direction, passing over hidden and unusable ones. Where
// there is none the cursor stays, but AlanaGir still runs for the final cell, so an editor in use
// is opened again there.
void TMurvaXGrid::Hareket(THareketTipi HareketTipi) {
    int c = fCol, r = fRow;
    // Both searches start at bas, walk by adim and give -1 at the edge of the free area. They test
    // the present row or column, so neither moves the cursor itself.
    auto yatay = [&](int bas, int adim) {
        for (int i = bas; i >= fFixedCols && i < fColCount; i += adim)
            if (!BuSutunGizli(i) && Uygun(Objects(i, fRow))) return i;
        return -1;
    };
    auto dikey = [&](int bas, int adim) {
        for (int i = bas; i >= fFixedRows && i < fRowCount; i += adim)
            if (!BuSatirGizliIc(i) && Uygun(Objects(fCol, i))) return i;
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
        // The "next" move goes right first and drops to the row below when nothing is left there.
        // In a grid of five columns with one fixed, the step from column 4 of row 2 goes to column
        // 1 of row 3, if that cell is usable.
        if (HareketTipi == htSonrakine) {
            if (int i = yatay(fCol + 1, 1); i >= 0) {
                c = i;
                break;
            }
        }
        int i = dikey(fRow + 1, 1);
        // fRowCount is one past the last row; it asks for a new row, which setRowCount creates
        // below before the cursor is sent there.
        if (i < 0 && OtomatikSatirEkle) i = fRowCount;
        if (i >= 0) r = i;
        if (HareketTipi == htSonrakine && i >= 0) {
            c = fCol;
            for (int k = fFixedCols; k < fColCount; ++k) {
                // The row still to be added has no cell objects, so it must not be asked for them;
                // its first free column is taken.
                const TAlan* a = i < fRowCount ? Objects(k, i) : nullptr;
                if (Uygun(a)) {
                    c = k;
                    break;
                }
            }
        }
        break;
    }
    }
    if (r >= fRowCount) setRowCount(r + 1);
    // The column is changed first, and the row step then uses fCol as it stands, because the first
    // step may have been redirected or refused.
    if (c != fCol) FocusCell(c, fRow, true);
    if (r != fRow) FocusCell(fCol, r, true);
    AlanaGir(fCol, fRow);
}

// Notes the cell and its text as the entry state that AlandanCik compares with later.
// EditorGorunur means that editing is switched on, not that the editor is on screen, so the editor
// follows the cursor from cell to cell.
void TMurvaXGrid::AlanaGir(int Col, int Row) {
    fAktifCellCol = Col;
    fAktifCellRow = Row;
    fCellGirisMetni = Cells(Col, Row);
    if (OnAlanaGirdi) OnAlanaGirdi(this, Col, Row);
    if (EditorGorunur) EditorGoster(Col, Row);
}

// OnDegisti fires only for the cell that AlanaGir noted and only if its text changed since;
// OnAlandanCikti fires in either case. The editor is hidden here without clearing EditorGorunur,
// so the next AlanaGir shows it again.
void TMurvaXGrid::AlandanCik(int Col, int Row) {
    if (Col == fAktifCellCol && Row == fAktifCellRow && Cells(Col, Row) != fCellGirisMetni && OnDegisti)
        OnDegisti(this, Col, Row);
    if (OnAlandanCikti) OnAlandanCikti(this, Col, Row);
    if (EditorGorunur && fEditor && fEditor->isVisible()) {
        setCells(Col, Row, fEditor->text());
        fEditor->hide();
    }
}

void TMurvaXGrid::DuzenlemeyiBaslat() {
    if (!Ozellik(xoDuzenlenebilir) || (fEditor && fEditor->isVisible())) return;
    if (!fEditor) throw std::runtime_error("Editor oluşturulmamış.");
    // Set before AlanaGir, which opens the editor only when this flag is on.
    EditorGorunur = true;
    AlanaGir(fCol, fRow);
    if (OnEditorAktif) OnEditorAktif(this, fCol, fRow);
}

void TMurvaXGrid::EditorSifirla() {
    TAkilliAlan* e = fEditor;
    if (!e) return;
    // Plain text editing: the screen's OnEditorSec sets the cell's kind afresh each time.
    e->SetAlanTipi(atMetin);
    e->setMaxLength(32767);
    e->setEnabled(true);
    e->SetReadOnly(false);
    e->AutoSelect = false;
    e->SetDugmeGenisligi(0);
    e->SetDugmeResmi(dr_Yok);
    e->OtomatikTamamlama = false;
    e->SetKarakterTipi(ktNormal);
    e->SetAlignment(Qt::AlignLeft);
    e->Spin.Min = 0;
    e->Spin.Max = 0;
    e->SetOndalik(0);
}

// Dresses the editor like the cell and shows it over the cell. Nothing is shown where editing is
// off or whole rows are selected.
void TMurvaXGrid::EditorGoster(int Sutun, int Satir) {
    if (!Ozellik(xoDuzenlenebilir) || goRowSelect) return;
    TAkilliAlan* ed = fEditor;
    // The reset comes before the handler, so the kind, length limit and buttons chosen for the
    // last cell do not carry over. Without a handler the editor keeps the settings it has.
    if (OnEditorSec) {
        EditorSifirla();
        OnEditorSec(this, Sutun, Satir, ed);
    }
    if (!ed) return;
    EditorPozisyon(Sutun, Satir, true);
    const TMurvaXGridSutun& s = *FSutunlar[Sutun];
    QPalette pal = ed->palette();
    pal.setColor(QPalette::Base, RenkQ(Color));
    QFont f = s.YaziTipi;
    QColor yazi = s.YaziRengi;
    Qt::Alignment hiza;
    TAlignment h = s.Hiza;
    TTextLayout v = fDikeyHiza;
    // The cell's own object overrides the column's text colour and alignment, while the font
    // starts from the column. OnAlanRengi has the last word on font and text colour; the
    // background stays the grid's Color.
    if (const TAlan* a = Objects(Sutun, Satir)) {
        yazi = a->FontRengi;
        h = a->HizaYatay;
        v = a->HizaDikey;
    }
    hiza = (h == taLeftJustify    ? Qt::AlignLeft
            : h == taRightJustify ? Qt::AlignRight
                                  : Qt::AlignHCenter) |
           (v == tlTop      ? Qt::AlignTop
            : v == tlCenter ? Qt::AlignVCenter
                            : Qt::AlignBottom);
    if (OnAlanRengi) {
        QColor firca;
        OnAlanRengi(this, Sutun, Satir, f, yazi, firca);
    }
    pal.setColor(QPalette::Text, yazi);
    // Active and inactive colours are set alike, so the cell does not change its look when the
    // editor gains or loses the focus.
    ed->SetZeminAktif(Color);
    ed->SetZeminInAktif(Color);
    ed->SetMetinAktif(RenkT(yazi));
    ed->SetMetinInAktif(RenkT(yazi));
    ed->setPalette(pal);
    ed->setFont(f);
    ed->Layout = v;
    ed->setAlignment(hiza);
    // The cell's text is loaded only into a hidden editor. A visible one may hold typing that is
    // not yet stored, and loading would wipe it.
    if (ed->text() != Cells(Sutun, Satir) && !ed->isVisible()) ed->setText(Cells(Sutun, Satir));
    ed->setEnabled(true);
    ed->show();
    if (!ed->hasFocus() && ed->isVisible()) ed->setFocus(Qt::OtherFocusReason);
    EditorGorunur = true;
}

// Lays the editor over the cell, inside its lines. The cursor is brought to the cell first,
// because EditorGizle and the key handling store the editor's text at fCol and fRow.
void TMurvaXGrid::EditorPozisyon(int Sutun, int Satir, bool ZeminDoldur) {
    if (!fEditor) return;
    if (Sutun != fCol || Satir != fRow) FocusCell(Sutun, Satir, true);
    QRect r = CellRect(Sutun, Satir);
    // A cell scrolled out of view has no usable place, so the geometry is left as it was.
    if (r.isEmpty() || r.left() < 0 || r.left() > viewport()->width()) return;
    // k is the inset on each side and e one more pixel at the right and bottom for the grid line.
    // With both at 1, a cell of 100 by 20 at (50, 40) gives an editor of 97 by 17 at (51, 41).
    // Grid lines come before the column's frame, and that before the cell's own.
    int k = 0, e = 0;
    const TAlan* a = Objects(Sutun, Satir);
    if (Ozellik(xoIzgaraCizgisi))
        k = fIzgaraCizgiKalinligi, e = 1;
    else if (FSutunlar[Sutun]->Cerceve)
        k = FSutunlar[Sutun]->CizgiKalinligi;
    else
        k = a ? a->CerceveKalinligi : 0;
    // In a merged block the editor covers the whole block, whichever of its cells is edited. If
    // the head column is 60 wide and the next 40, editing in the second moves the rectangle 60 to
    // the left and makes it 100 wide.
    if (a && a->GruptaMi()) {
        const TAlan* bas = Objects(a->GrupBaskaniSutun, a->GrupBaskaniSatir);
        if (bas) {
            int dx = 0, dy = 0, w = 0, h = 0;
            for (int c = a->GrupBaskaniSutun; c < Sutun; ++c)
                dx += fColWidths[c];
            for (int rr = a->GrupBaskaniSatir; rr < Satir; ++rr)
                dy += fRowHeights[rr];
            for (int c = a->GrupBaskaniSutun; c <= a->GrupBaskaniSutun + bas->GrupSag && c < fColCount; ++c)
                w += fColWidths[c];
            for (int rr = a->GrupBaskaniSatir; rr <= a->GrupBaskaniSatir + bas->GrupAlt && rr < fRowCount;
                 ++rr)
                h += fRowHeights[rr];
            r = QRect(r.left() - dx, r.top() - dy, w, h);
        }
        e = 0;
    }
    if (ZeminDoldur) HucreyiYenidenCiz(Sutun, Satir, 0, true);
    fEditor->setGeometry(r.left() + k, r.top() + k, r.width() - 2 * k - e, r.height() - 2 * k - e);
}

// Ends editing: the text is stored, the editor put away and the focus returned to the grid.
void TMurvaXGrid::EditorGizle() {
    if (!fEditor) return;
    // The editor leaves its text in the cell, as it does whenever it loses the focus.
    if (fEditor->isVisible()) setCells(fCol, fRow, fEditor->text());
    // Cleared before the focus moves: focusInEvent shows a hidden editor again while this flag is
    // set.
    EditorGorunur = false;
    fEditor->hide();
    fEditor->setEnabled(false);
    if (isVisible() && isEnabled()) setFocus(Qt::OtherFocusReason);
    viewport()->update();
}

void TMurvaXGrid::EditorDugmesineBas() {
    if (OnEditorDugmesiBasildi) OnEditorDugmesiBasildi(this, fCol, fRow);
}

// Keys pressed in the editor come here first. True means the grid has dealt with the key, false
// leaves it to the editor.
bool TMurvaXGrid::EditorKeyDown(int Key, Qt::KeyboardModifiers Shift) {
    const bool alt = Shift & Qt::AltModifier, ctrl = Shift & Qt::ControlModifier;
    // The move happens before OnKeyDown runs, so the handler already sees the new cell. The
    // default branch below then reports the key as taken.
    if (alt && Key == Qt::Key_Left) Hareket(htSola);
    if (alt && Key == Qt::Key_Right) Hareket(htSaga);
    if (OnKeyDown) {
        // An exception from the handler ends here, and the key still gets its normal treatment.
        try {
            OnKeyDown(this, Key, Shift);
        } catch (...) {
        }
    }
    // After a jump the cursor may stand on a cell with Kullan off; this moves it on in the given
    // direction.
    auto kullanilmazsa = [&](THareketTipi h) {
        if (const TAlan* a = Objects(fCol, fRow); a && !a->Kullan) Hareket(h);
    };
    switch (Key) {
    case Qt::Key_End:
        // Without Ctrl, Home and End are left to the editor for moving within its text.
        if (!ctrl) return false;
        EditorGizle();
        return true;
    case Qt::Key_Home:
        if (!ctrl) return false;
        EditorGizle();
        fSonYon = 5;
        FocusCell(fCol, fFixedRows, true);
        kullanilmazsa(htUste);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setCells(fCol, fRow, fEditor->text());
        // The editor leaves the cell through its own leave rules (decimals, dates), which write
        // the final text into the cell; a hidden editor would keep the focus and skip them.
        if (fEditor->hasFocus()) setFocus(Qt::OtherFocusReason);
        // EditorGizle is not used here: EditorGorunur has to stay on, so that AlanaGir, at the end
        // of Hareket, opens the editor in the next cell. The focus was moved while the editor was
        // still visible, so focusInEvent did not place it again.
        fEditor->hide();
        Hareket(htSonrakine);
        Tazele_Satir(fRow);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        EditorGizle();
        const int n = std::max(1, VisibleRowCount());
        FocusCell(fCol, Key == Qt::Key_PageUp ? fRow - n : fRow + n, true);
        kullanilmazsa(Key == Qt::Key_PageUp ? htUste : htAlta);
        return true;
    }
    case Qt::Key_Up:
        EditorGizle();
        Hareket(htUste);
        return true;
    case Qt::Key_Down:
        EditorGizle();
        Hareket(htAlta);
        return true;
    // Escape does not discard what was typed, since EditorGizle stores the text in the cell.
    case Qt::Key_Escape:
        EditorGizle();
        return true;
    default:
        return alt && (Key == Qt::Key_Left || Key == Qt::Key_Right);
    }
}

// Goes to the last visible column, in the last row with Ctrl and otherwise in the present one.
// With all free columns hidden nothing moves.
void TMurvaXGrid::SonaGit(bool ctrl) {
    for (int c = fColCount - 1; c >= fFixedCols; --c)
        if (!BuSutunGizli(c)) {
            FocusCell(c, ctrl ? fRowCount - 1 : fRow, true);
            return;
        }
}

// The order of the tests matters: the handler, row and clipboard shortcuts, calendar paging,
// automatic skipping, merged blocks, opening the editor, plain cursor steps, and last typed
// characters.
void TMurvaXGrid::keyPressEvent(QKeyEvent* e) {
    const int key = e->key();
    const auto m = e->modifiers();
    const bool alt = m & Qt::AltModifier, ctrl = m & Qt::ControlModifier, shift = m & Qt::ShiftModifier;
    if (OnKeyDown) OnKeyDown(this, key, m);
    // As many rows are inserted as are selected: a selection from row 3 to row 5 puts three new
    // rows before row 3.
    if (alt && key == Qt::Key_Insert && Ozellik(xoSatirEkle)) {
        const TGridRect s = Selection();
        SatirEkle(s.Top, s.Bottom - s.Top + 1);
        return;
    }
    if (alt && key == Qt::Key_Delete && Ozellik(xoSatirSil)) {
        const TGridRect s = Selection();
        SatirSil(s.Top, s.Bottom - s.Top + 1);
        return;
    }
    if (ctrl && key == Qt::Key_Insert) return Kopyala();
    if (shift && key == Qt::Key_Insert) return Yapistir();
    // Notes the direction for SelectCell, which needs it to choose the way past hidden columns and
    // rows. The numbers must agree with those tested there.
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
    if (fIzgaraTipi == itTakvim && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
        TakvimSayfaDegistir(key == Qt::Key_PageUp ? -1 : 1);
        return;
    }
    const bool ok = key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
    if (ok && Ozellik(xoKursorOtomatikAtlama)) {
        Hareket(key == Qt::Key_Left    ? htSola
                : key == Qt::Key_Up    ? htUste
                : key == Qt::Key_Right ? htSaga
                                       : htAlta);
    }
    const TGridRect s = Selection();
    // Grupla gives a span only to the head of a block, so this applies when the cursor is on a
    // head. A head in row 4 with GrupAlt 2 covers rows 4 to 6, and Down goes to row 7. Tikla then
    // selects the block found there, if there is one.
    if (key == Qt::Key_Down) {
        if (const TAlan* a = Objects(fCol, fRow); a && a->GrupAlt > 0) {
            if (s.Bottom == s.Top || fRow == a->GrupBaskaniSatir)
                FocusCell(fCol, fRow + a->GrupAlt + 1, true);
            Tikla();
            return;
        }
    }
    if (key == Qt::Key_Right) {
        if (const TAlan* a = Objects(fCol, fRow); a && a->GrupSag > 0) {
            if (s.Right == s.Left || fCol == a->GrupBaskaniSutun)
                FocusCell(fCol + a->GrupSag + 1, fRow, true);
            Tikla();
            return;
        }
    }
    // Hareket has already made this step; going on would move the cursor a second time.
    if (ok && Ozellik(xoKursorOtomatikAtlama)) return;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && fIzgaraTipi != itTakvim) {
        DuzenlemeyiBaslat();
        return;
    }
    if (key == Qt::Key_End) SonaGit(ctrl);
    if (key == Qt::Key_F2) return;
    // The string grid's own handling of the rest.
    switch (key) {
    case Qt::Key_Left:
        FocusCell(fCol - 1, fRow, !shift);
        return;
    case Qt::Key_Right:
        FocusCell(fCol + 1, fRow, !shift);
        return;
    case Qt::Key_Up:
        FocusCell(fCol, fRow - 1, !shift);
        return;
    case Qt::Key_Down:
        FocusCell(fCol, fRow + 1, !shift);
        return;
    case Qt::Key_Home:
        FocusCell(fFixedCols, ctrl ? fFixedRows : fRow, !shift);
        return;
    case Qt::Key_End:
        return;
    case Qt::Key_PageUp:
        FocusCell(fCol, fRow - std::max(1, VisibleRowCount()), !shift);
        return;
    case Qt::Key_PageDown:
        FocusCell(fCol, fRow + std::max(1, VisibleRowCount()), !shift);
        return;
    case Qt::Key_Escape:
        return;
    default:
        break;
    }
    // These two end here without effect; the grid's own copy and paste are on Ctrl+Insert and
    // Shift+Insert.
    if (ctrl && (key == Qt::Key_C || key == Qt::Key_V)) return;
    const QString t = e->text();
    // Typing a printable character starts editing. A newly opened editor is emptied first and the
    // key is then sent on to it, so the character replaces the old text; in an editor already open
    // it is simply added.
    if (!t.isEmpty() && t[0].isPrint() && !ctrl && !alt && Ozellik(xoDuzenlenebilir)) {
        if (!(fEditor && fEditor->isVisible())) {
            DuzenlemeyiBaslat();
            if (fEditor && fEditor->isVisible()) fEditor->setText(QString());
        }
        if (fEditor && fEditor->isVisible()) {
            QKeyEvent k(QEvent::KeyPress, key, m, t);
            QApplication::sendEvent(fEditor, &k);
        }
        return;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

// ---- mouse and focus ------------------------------------------------------------------------

void TMurvaXGrid::mousePressEvent(QMouseEvent* e) {
    fSecimGizle = false;
    int c, r;
    if (!MouseToCell(e->position().toPoint(), c, r)) return;
    ClickCol = c;
    ClickRow = r;
    // Must come before the cursor moves, because EditorGizle stores the text at fCol and fRow.
    if (c != fCol || r != fRow) EditorGizle();
    // A left click on the cell that already has the cursor opens the editor; the first click on
    // another cell only moves there.
    if (Ozellik(xoDuzenlenebilir) && c == fCol && r == fRow && !(fEditor && fEditor->isVisible()) &&
        e->button() == Qt::LeftButton) {
        EditorGoster(c, r);
        return;
    }
    // A right click inside the selection leaves it as it is; outside, the selection first moves to
    // the clicked cell or row.
    if (e->button() == Qt::RightButton && !Secilmis(c, r) && c >= fFixedCols && r >= fFixedRows) {
        if (goRowSelect)
            setSelection(GridRect(fFixedCols, r, fColCount - 1, r));
        else
            FocusCell(c, r, true);
        return;
    }
    // A press in column 0 selects the whole row. _IlkSatir keeps the starting row, and a value of
    // 0 or more tells mouseMoveEvent that rows are being dragged.
    if (Ozellik(xoSatirSec) && e->button() == Qt::LeftButton && fFixedCols > 0 && c == 0 && r >= fFixedRows) {
        _IlkSatir = r;
        FocusCell(fFixedCols, r, true);
        setSelection(GridRect(fFixedCols, r, fColCount - 1, r));
        return;
    }
    if (e->button() == Qt::LeftButton && c >= fFixedCols && r >= fFixedRows) {
        fSecimSuruklenyor = true;
        FocusCell(c, r, !(e->modifiers() & Qt::ShiftModifier));
        Tikla();
    }
}

void TMurvaXGrid::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // Stored before the button test, because mouseDoubleClickEvent works from this position.
    fMouseX = p.x();
    fMouseY = p.y();
    if (!(e->buttons() & Qt::LeftButton)) return;
    int c, r;
    if (_IlkSatir >= 0) {
        // Inside the viewport the timer rests. Past an edge and still moving outwards, the grid
        // scrolls one row and the timer takes over through KaydirmaAdimi; the "yon" property is 1
        // for up and 2 for down.
        if (p.y() >= 0 && p.y() < viewport()->height())
            ScrollTimer.stop();
        else if (p.y() < 0 && p.y() < MouseY) {
            if (fTopRow > fFixedRows) setTopRow(fTopRow - 1);
            ScrollTimer.setProperty("yon", 1);
            ScrollTimer.start();
        } else if (p.y() >= viewport()->height() && p.y() > MouseY) {
            if (fTopRow < fRowCount - 1) setTopRow(fTopRow + 1);
            ScrollTimer.setProperty("yon", 2);
            ScrollTimer.start();
        }
        MouseY = p.y();
        // The height is clamped into the viewport, so a pointer beyond an edge still finds the row
        // at that edge.
        if (MouseToCell(QPoint(0, std::clamp(p.y(), 0, viewport()->height() - 1)), c, r))
            setSelection(GridRect(fFixedCols, _IlkSatir, fColCount - 1, std::max(r, fFixedRows)));
        return;
    }
    if (fSecimSuruklenyor && goRangeSelect && MouseToCell(p, c, r) && c >= fFixedCols && r >= fFixedRows &&
        (c != fCol || r != fRow)) {
        // The anchor is kept aside and put back after the step, so the selection stretches from
        // where the drag began.
        const int ac = fAnchorCol, ar = fAnchorRow;
        if (FocusCell(c, r, false)) fAnchorCol = ac, fAnchorRow = ar;
    }
}

// One timer tick of the row drag. Downwards the selection grows to the last visible row: with 20
// rows in view and the top moving from 10 to 11, it ends at row 30.
void TMurvaXGrid::KaydirmaAdimi() {
    if (ScrollTimer.property("yon").toInt() == 1) {
        if (fTopRow > fFixedRows) setTopRow(fTopRow - 1);
    } else if (fTopRow + VisibleRowCount() < fRowCount) {
        setTopRow(fTopRow + 1);
        const TGridRect s = Selection();
        setSelection(GridRect(fFixedCols, s.Top, fColCount - 1, fTopRow + VisibleRowCount() - 1));
    }
}

void TMurvaXGrid::mouseReleaseEvent(QMouseEvent*) {
    _IlkSatir = -1;
    fSecimSuruklenyor = false;
    ScrollTimer.stop();
}

void TMurvaXGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    int c, r;
    // With no cell under the pointer, the last column of the cursor's row is taken instead.
    if (!MouseToCell(QPoint(fMouseX, fMouseY), c, r)) c = fColCount - 1, r = fRow;
    if (const TAlan* a = Objects(c, r); a && !a->Kullan) return;
    const QRect k = CellRect(c, r);
    // Within two pixels of a border in the heading the column is fitted to its texts. The probe
    // five pixels to the left picks the column left of the border: with the border at 100 and the
    // pointer at 101, it looks at 96.
    if (r < fFixedRows && (std::abs(fMouseX - k.right()) <= 2 || std::abs(fMouseX - k.left()) <= 2)) {
        int cc, rr;
        if (MouseToCell(QPoint(fMouseX - 5, fMouseY), cc, rr)) OtomatikSutunGenisligi(cc, -1);
        return;
    }
    mousePressEvent(e);
}

// Readies a hidden editor with the cursor cell's text and selects the merged block there. A
// visible editor is left alone, as it may hold unsaved typing.
void TMurvaXGrid::Tikla() {
    if (fEditor && parentWidget() && !fEditor->isVisible()) {
        EditorSifirla();
        fEditor->setText(Cells(fCol, fRow));
    }
    GrubuSec(fCol, fRow);
    viewport()->update();
}

void TMurvaXGrid::focusInEvent(QFocusEvent* e) {
    // Editing was on but the editor was hidden when the grid got the focus, so the editor is put
    // back over the cursor cell and given the focus.
    if (EditorGorunur && fEditor && !fEditor->isVisible()) {
        EditorPozisyon(fCol, fRow, false);
        fEditor->setText(Cells(fCol, fRow));
        fEditor->setEnabled(true);
        fEditor->show();
        fEditor->setFocus();
    }
    if (fAktifImlec) Timer.start();
    fSecimGizle = false;
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
}

void TMurvaXGrid::focusOutEvent(QFocusEvent* e) {
    fSecimRengi = fSecimRengiBaslangic;
    if (fSecimiGizle) fSecimGizle = true;
    Timer.stop();
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}

// ---- merged cells ---------------------------------------------------------------------------

void TMurvaXGrid::Grupla(TGridRect Rect) {
    // The corners may come in either order; the top left cell becomes the head.
    const int l = std::min(Rect.Left, Rect.Right), rr = std::max(Rect.Left, Rect.Right);
    const int t = std::min(Rect.Top, Rect.Bottom), b = std::max(Rect.Top, Rect.Bottom);
    TAlan* bas = Alan(l, t, true);
    if (!bas) return;
    bas->GrupBaskaniSatir = t;
    bas->GrupBaskaniSutun = l;
    // The spans leave the head itself out: columns 2 to 4 give GrupSag 2. The head also names
    // itself as its head, so a block can be found from any of its cells in the same way.
    bas->GrupSag = uint16_t(rr - l);
    bas->GrupAlt = uint16_t(b - t);
    for (int r = t; r <= b; ++r)
        for (int c = l; c <= rr; ++c) {
            if (c == l && r == t) continue;
            TAlan* a = Alan(c, r, true);
            if (!a) continue;
            a->Cerceve = bas->Cerceve;
            a->Renk = bas->Renk;
            a->GrupBaskaniSatir = t;
            a->GrupBaskaniSutun = l;
        }
    viewport()->update();
}

void TMurvaXGrid::GrubuCoz(int Col, int Row) {
    const TAlan* a = Objects(Col, Row);
    if (!a || !a->GruptaMi()) return;
    // Copied first, because the cell passed in is one of those cleared below.
    const int hc = a->GrupBaskaniSutun, hr = a->GrupBaskaniSatir;
    TAlan* bas = Objects(hc, hr);
    if (!bas) return;
    for (int r = hr; r <= hr + bas->GrupAlt; ++r)
        for (int c = hc; c <= hc + bas->GrupSag; ++c)
            if (TAlan* u = Objects(c, r); u && u != bas) {
                u->GrupBaskaniSatir = u->GrupBaskaniSutun = -1;
                u->GrupSag = u->GrupAlt = 0;
            }
    // The head comes last: its spans are the limits of the loop above. The value -1 marks a cell
    // as belonging to no block.
    bas->GrupBaskaniSatir = bas->GrupBaskaniSutun = -1;
    bas->GrupSag = bas->GrupAlt = 0;
    viewport()->update();
}

// Sets cursor and anchor directly rather than through FocusCell, so selecting a block does not run
// the checks and handlers of SelectCell here.
void TMurvaXGrid::GrubuSec(int Col, int Row) {
    const TAlan* a = Objects(Col, Row);
    if (!a || !a->GruptaMi()) return;
    const int hc = a->GrupBaskaniSutun, hr = a->GrupBaskaniSatir;
    const TAlan* bas = Objects(hc, hr);
    if (!bas) return;
    const int uc = hc + bas->GrupSag, ur = hr + bas->GrupAlt;
    // The cursor stands on the head, the anchor on the far corner.
    fCol = hc;
    fRow = hr;
    fAnchorCol = goRowSelect ? fColCount - 1 : uc;
    fAnchorRow = ur;
    if (goRowSelect) fCol = std::max(fFixedCols, 0);
    // Scrolls only when the whole block lies before the first shown column or row.
    if (fLeftCol > uc) setLeftCol(Col);
    if (fTopRow > ur) setTopRow(Row);
    viewport()->update();
}
