/*
 * Builds a screen as one vertical column: an optional caption, a wrapping row of filters and a
 * read-only grid that takes the remaining height. The command component prints and searches that
 * grid through hooks set in the constructor. Those hooks read SatirAc and RaporDegiskenleri when
 * they fire, so a screen may assign both after construction. Rows go in through Temizle, SatirEkle
 * and Yaz, and are read back by record index and column.
 */
#include "ui/framework/FiltreliCerceve.h"

#include "platform/ui/FlowLayout.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace MurvaExpress {

TFiltreliCerceve::TFiltreliCerceve(const QString& Baslik, const QString& RaporAdi,
                                   const TFrameKomutlari& Komutlar, QWidget* Parent)
    : TFiltreliCerceve(TCerceveSecenekleri{}, Baslik, RaporAdi, Komutlar, Parent) {}

TFiltreliCerceve::TFiltreliCerceve(const TCerceveSecenekleri& Secenekler, const QString& Baslik,
                                   const QString& RaporAdi, const TFrameKomutlari& Komutlar, QWidget* Parent)
    : TOlcekliFrame(Parent) {
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = Baslik;
    FrameKontrol1->RaporAdi = RaporAdi;
    FrameKontrol1->Komutlar = Komutlar;
    fDikey = new QVBoxLayout(this);
    if (Secenekler.Baslikli) {
        auto* baslik = new QLabel(Baslik, this);
        baslik->setObjectName(QStringLiteral("aEkranBasligi"));
        QFont f = baslik->font();
        f.setBold(true);
        baslik->setFont(f);
        fDikey->addWidget(baslik);
    }
    // The filter groups wrap to a second row where the screen is too narrow for them.
    fFiltreler = new TFlowLayout;
    fFiltreler->SetFill(TFlowLayout::FillToHints);
    fDikey->addLayout(fFiltreler);
    // The band adds to the same flow layout as FiltreGrubu, so groups from both share one row in
    // the order they are made. The layout must therefore exist before the band.
    fBant = std::make_unique<TFiltreBandi>(this, fFiltreler);
    fGrid = Secenekler.Bantli ? new TcxGridBandedTableView(this) : new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grListe"));
    fGrid->SetShowFooter(true);
    fGrid->SetEditing(false);
    fDikey->addWidget(fGrid, 1);
    // Printing works on the grid's inner view, so this has to follow the creation of the grid.
    FrameKontrol1->YazdirmaAyarlari.cxControl = fGrid->Site();
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    if (Secenekler.OtomatikGonder) FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = true;
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        if (!r || !RaporDegiskenleri) return;
        // The local copy keeps the map alive while both iterators walk it; two separate calls
        // would give iterators of different maps.
        const QMap<QString, Variant> d = RaporDegiskenleri();
        for (auto it = d.constBegin(); it != d.constEnd(); ++it)
            r->Degisken(it.key(), it.value());
    };
    FrameKontrol1->OnKomutBul = [this](QObject*) { fGrid->ShowFindPanel(); };
    fGrid->OnDblClick = [this](TcxGridTableView*) {
        if (SatirAc && OdaktakiSatir() >= 0) SatirAc();
    };
    // The inner view receives the keys, so the filter sits there and not on fGrid itself.
    if (Secenekler.EnterAcar) fGrid->Site()->installEventFilter(this);
}

// Return is the main key and Enter the keypad's; both open the focused row. With no focused row or
// no SatirAc the key goes on to the base class and keeps its usual effect.
bool TFiltreliCerceve::eventFilter(QObject* Nesne, QEvent* Olay) {
    if (Nesne == fGrid->Site() && Olay->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Olay);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && SatirAc && OdaktakiSatir() >= 0) {
            SatirAc();
            return true; // the key is consumed
        }
    }
    return TOlcekliFrame::eventFilter(Nesne, Olay);
}

// Members are destroyed before the QWidget base deletes its children, so the band goes while the
// filter widgets still exist.
TFiltreliCerceve::~TFiltreliCerceve() = default;

QFormLayout* TFiltreliCerceve::FiltreGrubu(const QString& Baslik) {
    auto* g = new QGroupBox(Baslik, this);
    auto* f = new QFormLayout(g);
    fFiltreler->addWidget(g);
    return f;
}

// An empty Bicim and a negative Bant leave the column's own defaults; band 0 is a real band and is
// set. Keep the returned column, since Yaz, Odaktaki and HucreTutari address cells by it.
TcxGridColumn* TFiltreliCerceve::Sutun(const QString& Ad, const QString& Baslik, const QString& Tur,
                                       bool Gorunur, const QString& Bicim, int Bant) {
    TcxGridColumn* c = fGrid->CreateColumn(Ad);
    c->SetCaption(Baslik);
    c->SetValueType(Tur);
    if (!Bicim.isEmpty()) c->SetDisplayFormat(Bicim);
    c->SetVisible(Gorunur);
    c->SetReadOnly(true);
    if (Bant >= 0) c->SetBandIndex(Bant);
    return c;
}

// Only the records go; the columns and the pointers to them stay valid.
void TFiltreliCerceve::Temizle() {
    fGrid->SetRecordCount(0);
}

int TFiltreliCerceve::SatirEkle() {
    return fGrid->AppendRecord();
}

void TFiltreliCerceve::Yaz(int Satir, TcxGridColumn* Sutun, const Variant& Deger) {
    fGrid->SetValue(Satir, Sutun->Index(), Deger);
}

int TFiltreliCerceve::OdaktakiSatir() const {
    return fGrid->FocusedRecordIndex();
}

Variant TFiltreliCerceve::Odaktaki(TcxGridColumn* Sutun) const {
    const int r = OdaktakiSatir();
    return r < 0 ? Variant::null() : fGrid->Value(r, Sutun->Index());
}

// Kayit is passed on as given, without the negative check Odaktaki makes, so the caller supplies
// an existing record.
Currency TFiltreliCerceve::HucreTutari(int Kayit, TcxGridColumn* Sutun) const {
    const Variant v = fGrid->Value(Kayit, Sutun->Index());
    return v.isNullOrEmpty() ? Currency() : v.toCurrency();
}

} // namespace MurvaExpress
