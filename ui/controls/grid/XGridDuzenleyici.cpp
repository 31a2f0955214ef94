// Editing in the cell: the smart edit over the current cell, its keys, entering and leaving cells.
#include "ui/controls/grid/XGridDuzenleyici.h"

#include "ui/controls/grid/XGrid.h"

#include <algorithm>
#include <stdexcept>

namespace {

// What the smart edit asks of the grid whose cells it edits.
class TXGridEditorBaglantisi : public TAkilliAlanIzgarasi {
public:
    explicit TXGridEditorBaglantisi(TMurvaXGrid* g) : fGrid(g) {}
    bool EditorKeyDown(TCustomSpecialEdit*, int Key, TShiftState Shift) override {
        bool keypad = false;
        const int qt = QtKeyFromVk(uint16_t(Key), &keypad);
        Qt::KeyboardModifiers m;
        if (Shift & ssShift) m |= Qt::ShiftModifier;
        if (Shift & ssCtrl) m |= Qt::ControlModifier;
        if (Shift & ssAlt) m |= Qt::AltModifier;
        if (keypad) m |= Qt::KeypadModifier;
        return fGrid->Duzenleyici().EditorKeyDown(qt, m);
    }
    void EditorGizle() override { fGrid->Duzenleyici().EditorGizle(); }
    void Hareket(bool Saga) override { fGrid->Secim().Hareket(Saga ? htSaga : htSola); }
    void EditorDugmesineBas() override { fGrid->Duzenleyici().EditorDugmesineBas(); }
    QString HucreMetni() const override { return fGrid->Cells(fGrid->Col(), fGrid->Row()); }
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

void TXGridDuzenleyici::EditorMetni(const QString& Metin) {
    if (fEditor) fEditor->setText(Metin);
}

void TXGridDuzenleyici::EditorYarat() {
    TMurvaXGrid& Iz = *fGrid;
    fEditorBaglantisi = std::make_unique<TXGridEditorBaglantisi>(fGrid);
    fEditor = new TAkilliAlan(Iz.viewport());
    fEditor->SetBorderStyle(bsNone);
    fEditor->GecisTuslari = false;
    fEditor->Yildiz = true;
    fEditor->SetIzgara(fEditorBaglantisi.get());
    fEditor->hide();
}

void TXGridDuzenleyici::AlanaGir(int Col, int Row) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    fAktifCellCol = Col;
    fAktifCellRow = Row;
    fCellGirisMetni = Hu.Cells(Col, Row);
    if (Iz.OnAlanaGirdi) Iz.OnAlanaGirdi(fGrid, Col, Row);
    if (Iz.EditorGorunur) EditorGoster(Col, Row);
}

void TXGridDuzenleyici::AlandanCik(int Col, int Row) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    if (Col == fAktifCellCol && Row == fAktifCellRow && Hu.Cells(Col, Row) != fCellGirisMetni && Iz.OnDegisti)
        Iz.OnDegisti(fGrid, Col, Row);
    if (Iz.OnAlandanCikti) Iz.OnAlandanCikti(fGrid, Col, Row);
    if (Iz.EditorGorunur && fEditor && fEditor->isVisible()) {
        Hu.setCells(Col, Row, fEditor->text());
        fEditor->hide();
    }
}

void TXGridDuzenleyici::DuzenlemeyiBaslat() {
    TMurvaXGrid& Iz = *fGrid;
    auto& Sec = fGrid->fSecim;
    if (!Iz.Ozellik(xoDuzenlenebilir) || (fEditor && fEditor->isVisible())) return;
    if (!fEditor) throw std::runtime_error("Editor oluşturulmamış.");
    Iz.EditorGorunur = true;
    AlanaGir(Sec.fCol, Sec.fRow);
    if (Iz.OnEditorAktif) Iz.OnEditorAktif(fGrid, Sec.fCol, Sec.fRow);
}

void TXGridDuzenleyici::EditorSifirla() {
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

void TXGridDuzenleyici::EditorGoster(int Sutun, int Satir) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Ciz = fGrid->fCizim;
    if (!Iz.Ozellik(xoDuzenlenebilir) || Iz.goRowSelect) return;
    TAkilliAlan* ed = fEditor;
    if (Iz.OnEditorSec) {
        EditorSifirla();
        Iz.OnEditorSec(fGrid, Sutun, Satir, ed);
    }
    if (!ed) return;
    EditorPozisyon(Sutun, Satir, true);
    const TMurvaXGridSutun& s = *Hu.FSutunlar[Sutun];
    QPalette pal = ed->palette();
    pal.setColor(QPalette::Base, RenkQ(Iz.Color));
    QFont f = s.YaziTipi;
    QColor yazi = s.YaziRengi;
    Qt::Alignment hiza;
    TAlignment h = s.Hiza;
    TTextLayout v = Ciz.fDikeyHiza;
    if (const TAlan* a = Hu.Objects(Sutun, Satir)) {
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
    if (Iz.OnAlanRengi) {
        QColor firca;
        Iz.OnAlanRengi(fGrid, Sutun, Satir, f, yazi, firca);
    }
    pal.setColor(QPalette::Text, yazi);
    ed->SetZeminAktif(Iz.Color);
    ed->SetZeminInAktif(Iz.Color);
    ed->SetMetinAktif(RenkT(yazi));
    ed->SetMetinInAktif(RenkT(yazi));
    ed->setPalette(pal);
    ed->setFont(f);
    ed->Layout = v;
    ed->setAlignment(hiza);
    if (ed->text() != Hu.Cells(Sutun, Satir) && !ed->isVisible()) ed->setText(Hu.Cells(Sutun, Satir));
    ed->setEnabled(true);
    ed->show();
    if (!ed->hasFocus() && ed->isVisible()) ed->setFocus(Qt::OtherFocusReason);
    Iz.EditorGorunur = true;
}

void TXGridDuzenleyici::EditorPozisyon(int Sutun, int Satir, bool ZeminDoldur) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Yer = fGrid->fYerlesim;
    auto& Sec = fGrid->fSecim;
    auto& Ciz = fGrid->fCizim;
    if (!fEditor) return;
    if (Sutun != Sec.fCol || Satir != Sec.fRow) Sec.FocusCell(Sutun, Satir, true);
    QRect r = Yer.CellRect(Sutun, Satir);
    if (r.isEmpty() || r.left() < 0 || r.left() > Iz.viewport()->width()) return;
    int k = 0, e = 0;
    const TAlan* a = Hu.Objects(Sutun, Satir);
    if (Iz.Ozellik(xoIzgaraCizgisi))
        k = Ciz.fIzgaraCizgiKalinligi, e = 1;
    else if (Hu.FSutunlar[Sutun]->Cerceve)
        k = Hu.FSutunlar[Sutun]->CizgiKalinligi;
    else
        k = a ? a->CerceveKalinligi : 0;
    if (a && a->GruptaMi()) {
        const TAlan* bas = Hu.Objects(a->GrupBaskaniSutun, a->GrupBaskaniSatir);
        if (bas) {
            int dx = 0, dy = 0, w = 0, h = 0;
            for (int c = a->GrupBaskaniSutun; c < Sutun; ++c)
                dx += Hu.fColWidths[c];
            for (int rr = a->GrupBaskaniSatir; rr < Satir; ++rr)
                dy += Hu.fRowHeights[rr];
            for (int c = a->GrupBaskaniSutun; c <= a->GrupBaskaniSutun + bas->GrupSag && c < Hu.fColCount;
                 ++c)
                w += Hu.fColWidths[c];
            for (int rr = a->GrupBaskaniSatir; rr <= a->GrupBaskaniSatir + bas->GrupAlt && rr < Hu.fRowCount;
                 ++rr)
                h += Hu.fRowHeights[rr];
            r = QRect(r.left() - dx, r.top() - dy, w, h);
        }
        e = 0;
    }
    if (ZeminDoldur) Ciz.HucreyiYenidenCiz(Sutun, Satir, 0, true);
    fEditor->setGeometry(r.left() + k, r.top() + k, r.width() - 2 * k - e, r.height() - 2 * k - e);
}

void TXGridDuzenleyici::EditorGizle() {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Sec = fGrid->fSecim;
    if (!fEditor) return;
    // The editor leaves its text in the cell, as it does whenever it loses the focus.
    if (fEditor->isVisible()) Hu.setCells(Sec.fCol, Sec.fRow, fEditor->text());
    Iz.EditorGorunur = false;
    fEditor->hide();
    fEditor->setEnabled(false);
    if (Iz.isVisible() && Iz.isEnabled()) Iz.setFocus(Qt::OtherFocusReason);
    Iz.viewport()->update();
}

void TXGridDuzenleyici::EditorDugmesineBas() {
    TMurvaXGrid& Iz = *fGrid;
    auto& Sec = fGrid->fSecim;
    if (Iz.OnEditorDugmesiBasildi) Iz.OnEditorDugmesiBasildi(fGrid, Sec.fCol, Sec.fRow);
}

bool TXGridDuzenleyici::EditorKeyDown(int Key, Qt::KeyboardModifiers Shift) {
    TMurvaXGrid& Iz = *fGrid;
    auto& Hu = fGrid->fHucreler;
    auto& Yer = fGrid->fYerlesim;
    auto& Sec = fGrid->fSecim;
    auto& Ciz = fGrid->fCizim;
    const bool alt = Shift & Qt::AltModifier, ctrl = Shift & Qt::ControlModifier;
    if (alt && Key == Qt::Key_Left) Sec.Hareket(htSola);
    if (alt && Key == Qt::Key_Right) Sec.Hareket(htSaga);
    if (Iz.OnKeyDown) {
        try {
            Iz.OnKeyDown(fGrid, Key, Shift);
        } catch (...) {
        }
    }
    auto kullanilmazsa = [&](THareketTipi h) {
        if (const TAlan* a = Hu.Objects(Sec.fCol, Sec.fRow); a && !a->Kullan) Sec.Hareket(h);
    };
    switch (Key) {
    case Qt::Key_End:
        if (!ctrl) return false;
        EditorGizle();
        return true;
    case Qt::Key_Home:
        if (!ctrl) return false;
        EditorGizle();
        Sec.fSonYon = 5;
        Sec.FocusCell(Sec.fCol, Hu.fFixedRows, true);
        kullanilmazsa(htUste);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Hu.setCells(Sec.fCol, Sec.fRow, fEditor->text());
        // The editor leaves the cell through its own leave rules (decimals, dates), which write
        // the final text into the cell; a hidden editor would keep the focus and skip them.
        if (fEditor->hasFocus()) Iz.setFocus(Qt::OtherFocusReason);
        fEditor->hide();
        Sec.Hareket(htSonrakine);
        Ciz.Tazele_Satir(Sec.fRow);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        EditorGizle();
        const int n = std::max(1, Yer.VisibleRowCount());
        Sec.FocusCell(Sec.fCol, Key == Qt::Key_PageUp ? Sec.fRow - n : Sec.fRow + n, true);
        kullanilmazsa(Key == Qt::Key_PageUp ? htUste : htAlta);
        return true;
    }
    case Qt::Key_Up:
        EditorGizle();
        Sec.Hareket(htUste);
        return true;
    case Qt::Key_Down:
        EditorGizle();
        Sec.Hareket(htAlta);
        return true;
    case Qt::Key_Escape:
        EditorGizle();
        return true;
    default:
        return alt && (Key == Qt::Key_Left || Key == Qt::Key_Right);
    }
}
