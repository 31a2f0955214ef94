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
    TMurvaXGrid& Izgara = *fGrid;
    fEditorBaglantisi = std::make_unique<TXGridEditorBaglantisi>(fGrid);
    fEditor = new TAkilliAlan(Izgara.viewport());
    fEditor->SetBorderStyle(bsNone);
    fEditor->GecisTuslari = false;
    fEditor->Yildiz = true;
    fEditor->SetIzgara(fEditorBaglantisi.get());
    fEditor->hide();
}

void TXGridDuzenleyici::AlanaGir(int Col, int Row) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    fAktifCellCol = Col;
    fAktifCellRow = Row;
    fCellGirisMetni = Hucreler.Cells(Col, Row);
    if (Izgara.OnAlanaGirdi) Izgara.OnAlanaGirdi(fGrid, Col, Row);
    if (Izgara.EditorGorunur) EditorGoster(Col, Row);
}

void TXGridDuzenleyici::AlandanCik(int Col, int Row) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    if (Col == fAktifCellCol && Row == fAktifCellRow && Hucreler.Cells(Col, Row) != fCellGirisMetni &&
        Izgara.OnDegisti)
        Izgara.OnDegisti(fGrid, Col, Row);
    if (Izgara.OnAlandanCikti) Izgara.OnAlandanCikti(fGrid, Col, Row);
    if (Izgara.EditorGorunur && Acik()) {
        Hucreler.setCells(Col, Row, fEditor->text());
        fEditor->hide();
    }
}

void TXGridDuzenleyici::DuzenlemeyiBaslat() {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Secim = fGrid->Secim();
    if (!Izgara.Ozellik(xoDuzenlenebilir) || (Acik())) return;
    if (!fEditor) throw std::runtime_error("Editor oluşturulmamış.");
    Izgara.EditorGorunur = true;
    AlanaGir(Secim.Col(), Secim.Row());
    if (Izgara.OnEditorAktif) Izgara.OnEditorAktif(fGrid, Secim.Col(), Secim.Row());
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
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Cizim = fGrid->Cizim();
    if (!Izgara.Ozellik(xoDuzenlenebilir) || Izgara.goRowSelect) return;
    TAkilliAlan* ed = fEditor;
    if (Izgara.OnEditorSec) {
        EditorSifirla();
        Izgara.OnEditorSec(fGrid, Sutun, Satir, ed);
    }
    if (!ed) return;
    EditorPozisyon(Sutun, Satir, true);
    const TMurvaXGridSutun& s = Hucreler.Sutun(Sutun);
    QPalette pal = ed->palette();
    pal.setColor(QPalette::Base, RenkQ(Izgara.Color));
    QFont f = s.YaziTipi;
    QColor yazi = s.YaziRengi;
    Qt::Alignment hiza;
    TAlignment h = s.Hiza;
    TTextLayout v = Cizim.DikeyHiza();
    if (const TAlan* a = Hucreler.Objects(Sutun, Satir)) {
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
    if (Izgara.OnAlanRengi) {
        QColor firca;
        Izgara.OnAlanRengi(fGrid, Sutun, Satir, f, yazi, firca);
    }
    pal.setColor(QPalette::Text, yazi);
    ed->SetZeminAktif(Izgara.Color);
    ed->SetZeminInAktif(Izgara.Color);
    ed->SetMetinAktif(RenkT(yazi));
    ed->SetMetinInAktif(RenkT(yazi));
    ed->setPalette(pal);
    ed->setFont(f);
    ed->Layout = v;
    ed->setAlignment(hiza);
    if (ed->text() != Hucreler.Cells(Sutun, Satir) && !ed->isVisible())
        ed->setText(Hucreler.Cells(Sutun, Satir));
    ed->setEnabled(true);
    ed->show();
    if (!ed->hasFocus() && ed->isVisible()) ed->setFocus(Qt::OtherFocusReason);
    Izgara.EditorGorunur = true;
}

void TXGridDuzenleyici::EditorPozisyon(int Sutun, int Satir, bool ZeminDoldur) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Secim = fGrid->Secim();
    auto& Cizim = fGrid->Cizim();
    if (!fEditor) return;
    if (Sutun != Secim.Col() || Satir != Secim.Row()) Secim.FocusCell(Sutun, Satir, true);
    QRect r = Yerlesim.CellRect(Sutun, Satir);
    if (r.isEmpty() || r.left() < 0 || r.left() > Izgara.viewport()->width()) return;
    int k = 0, e = 0;
    const TAlan* a = Hucreler.Objects(Sutun, Satir);
    if (Izgara.Ozellik(xoIzgaraCizgisi))
        k = Cizim.GridLineWidth(), e = 1;
    else if (Hucreler.Sutun(Sutun).Cerceve)
        k = Hucreler.Sutun(Sutun).CizgiKalinligi;
    else
        k = a ? a->CerceveKalinligi : 0;
    if (a && a->GruptaMi()) {
        const TAlan* bas = Hucreler.Objects(a->GrupBaskaniSutun, a->GrupBaskaniSatir);
        if (bas) {
            int dx = 0, dy = 0, w = 0, h = 0;
            for (int c = a->GrupBaskaniSutun; c < Sutun; ++c)
                dx += Hucreler.ColWidths(c);
            for (int rr = a->GrupBaskaniSatir; rr < Satir; ++rr)
                dy += Hucreler.RowHeights(rr);
            for (int c = a->GrupBaskaniSutun;
                 c <= a->GrupBaskaniSutun + bas->GrupSag && c < Hucreler.ColCount(); ++c)
                w += Hucreler.ColWidths(c);
            for (int rr = a->GrupBaskaniSatir;
                 rr <= a->GrupBaskaniSatir + bas->GrupAlt && rr < Hucreler.RowCount(); ++rr)
                h += Hucreler.RowHeights(rr);
            r = QRect(r.left() - dx, r.top() - dy, w, h);
        }
        e = 0;
    }
    if (ZeminDoldur) Cizim.HucreyiYenidenCiz(Sutun, Satir, 0, true);
    fEditor->setGeometry(r.left() + k, r.top() + k, r.width() - 2 * k - e, r.height() - 2 * k - e);
}

void TXGridDuzenleyici::EditorGizle() {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Secim = fGrid->Secim();
    if (!fEditor) return;
    // The editor leaves its text in the cell, as it does whenever it loses the focus.
    if (fEditor->isVisible()) Hucreler.setCells(Secim.Col(), Secim.Row(), fEditor->text());
    Izgara.EditorGorunur = false;
    fEditor->hide();
    fEditor->setEnabled(false);
    if (Izgara.isVisible() && Izgara.isEnabled()) Izgara.setFocus(Qt::OtherFocusReason);
    Izgara.viewport()->update();
}

void TXGridDuzenleyici::EditorDugmesineBas() {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Secim = fGrid->Secim();
    if (Izgara.OnEditorDugmesiBasildi) Izgara.OnEditorDugmesiBasildi(fGrid, Secim.Col(), Secim.Row());
}

bool TXGridDuzenleyici::EditorKeyDown(int Key, Qt::KeyboardModifiers Shift) {
    TMurvaXGrid& Izgara = *fGrid;
    auto& Hucreler = fGrid->Hucreler();
    auto& Yerlesim = fGrid->Yerlesim();
    auto& Secim = fGrid->Secim();
    auto& Cizim = fGrid->Cizim();
    const bool alt = Shift & Qt::AltModifier, ctrl = Shift & Qt::ControlModifier;
    if (alt && Key == Qt::Key_Left) Secim.Hareket(htSola);
    if (alt && Key == Qt::Key_Right) Secim.Hareket(htSaga);
    if (Izgara.OnKeyDown) {
        try {
            Izgara.OnKeyDown(fGrid, Key, Shift);
        } catch (...) {
        }
    }
    auto kullanilmazsa = [&](THareketTipi h) {
        if (const TAlan* a = Hucreler.Objects(Secim.Col(), Secim.Row()); a && !a->Kullan) Secim.Hareket(h);
    };
    switch (Key) {
    case Qt::Key_End:
        if (!ctrl) return false;
        EditorGizle();
        return true;
    case Qt::Key_Home:
        if (!ctrl) return false;
        EditorGizle();
        Secim.YonBildir(5);
        Secim.FocusCell(Secim.Col(), Hucreler.FixedRows(), true);
        kullanilmazsa(htUste);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Hucreler.setCells(Secim.Col(), Secim.Row(), fEditor->text());
        // The editor leaves the cell through its own leave rules (decimals, dates), which write
        // the final text into the cell; a hidden editor would keep the focus and skip them.
        if (fEditor->hasFocus()) Izgara.setFocus(Qt::OtherFocusReason);
        fEditor->hide();
        Secim.Hareket(htSonrakine);
        Cizim.Tazele_Satir(Secim.Row());
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        EditorGizle();
        const int n = std::max(1, Yerlesim.VisibleRowCount());
        Secim.FocusCell(Secim.Col(), Key == Qt::Key_PageUp ? Secim.Row() - n : Secim.Row() + n, true);
        kullanilmazsa(Key == Qt::Key_PageUp ? htUste : htAlta);
        return true;
    }
    case Qt::Key_Up:
        EditorGizle();
        Secim.Hareket(htUste);
        return true;
    case Qt::Key_Down:
        EditorGizle();
        Secim.Hareket(htAlta);
        return true;
    case Qt::Key_Escape:
        EditorGizle();
        return true;
    default:
        return alt && (Key == Qt::Key_Left || Key == Qt::Key_Right);
    }
}
