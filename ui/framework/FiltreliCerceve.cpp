#include "ui/framework/FiltreliCerceve.h"

#include "platform/ui/FlowLayout.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace MurvaExpress {

TFiltreliCerceve::TFiltreliCerceve(const QString& Baslik, const QString& RaporAdi,
                                   const TFrameKomutlari& Komutlar, QWidget* Parent)
    : TOlcekliFrame(Parent) {
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = Baslik;
    FrameKontrol1->RaporAdi = RaporAdi;
    FrameKontrol1->Komutlar = Komutlar;
    fDikey = new QVBoxLayout(this);
    auto* baslik = new QLabel(Baslik, this);
    baslik->setObjectName(QStringLiteral("aEkranBasligi"));
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    fDikey->addWidget(baslik);
    // The filter groups wrap to a second row where the screen is too narrow for them.
    fFiltreler = new TFlowLayout;
    fFiltreler->SetFill(TFlowLayout::FillToHints);
    fDikey->addLayout(fFiltreler);
    fBant = std::make_unique<TFiltreBandi>(this, fFiltreler);
    fGrid = new TcxGridTableView(this);
    fGrid->setObjectName(QStringLiteral("grListe"));
    fGrid->SetShowFooter(true);
    fGrid->SetEditing(false);
    fDikey->addWidget(fGrid, 1);
    FrameKontrol1->YazdirmaAyarlari.cxControl = fGrid->Site();
    FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir = true;
    FrameKontrol1->OnRaporDegiskenleriniDoldur = [this](QObject*) {
        FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor();
        if (!r || !RaporDegiskenleri) return;
        const QMap<QString, Variant> d = RaporDegiskenleri();
        for (auto it = d.constBegin(); it != d.constEnd(); ++it)
            r->Degisken(it.key(), it.value());
    };
    FrameKontrol1->OnKomutBul = [this](QObject*) { fGrid->ShowFindPanel(); };
    fGrid->OnDblClick = [this](TcxGridTableView*) {
        if (SatirAc && fGrid->FocusedRecordIndex() >= 0) SatirAc();
    };
}

TFiltreliCerceve::~TFiltreliCerceve() = default;

QFormLayout* TFiltreliCerceve::FiltreGrubu(const QString& Baslik) {
    auto* g = new QGroupBox(Baslik, this);
    auto* f = new QFormLayout(g);
    fFiltreler->addWidget(g);
    return f;
}

TcxGridColumn* TFiltreliCerceve::Sutun(const QString& Ad, const QString& Baslik, const QString& Tur,
                                       bool Gorunur, const QString& Bicim) {
    TcxGridColumn* c = fGrid->CreateColumn(Ad);
    c->SetCaption(Baslik);
    c->SetValueType(Tur);
    if (!Bicim.isEmpty()) c->SetDisplayFormat(Bicim);
    c->SetVisible(Gorunur);
    c->SetReadOnly(true);
    return c;
}

void TFiltreliCerceve::Temizle() {
    fGrid->SetRecordCount(0);
}

int TFiltreliCerceve::SatirEkle() {
    return fGrid->AppendRecord();
}

void TFiltreliCerceve::Yaz(int Satir, TcxGridColumn* Sutun, const Variant& Deger) {
    fGrid->SetValue(Satir, Sutun->Index(), Deger);
}

Variant TFiltreliCerceve::Odaktaki(TcxGridColumn* Sutun) const {
    const int r = fGrid->FocusedRecordIndex();
    return r < 0 ? Variant::null() : fGrid->Value(r, Sutun->Index());
}

} // namespace MurvaExpress
