#include "modules/members/screens/UyeCercevesi.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/members/screens/Form_UyeListesiHizli.h"
#include "platform/ui/FlowLayout.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/MurvaExpress.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace UyeEkranlari {

fb::Database* Veritabani() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

Variant GunHucresi(TDateTime t) {
    return t.isEmpty() ? Variant::null() : Variant(t);
}

Variant ParaHucresi(Currency c) {
    return c == Currency() ? Variant::null() : Variant(c);
}

TUyeAlani::TUyeAlani(QWidget* Parent, bool IptaldeBosalt) : QWidget(Parent), fIptaldeBosalt(IptaldeBosalt) {
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    fTc = new QLineEdit(this);
    fTc->setObjectName(QStringLiteral("aTcKimlik"));
    fTc->setMaxLength(11);
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("btnUyeSec"));
    b->setText(QStringLiteral("..."));
    fAd = new QLabel(this);
    fAd->setObjectName(QStringLiteral("aAdiSoyadi"));
    h->addWidget(fTc);
    h->addWidget(b);
    h->addWidget(fAd, 1);
    connect(fTc, &QLineEdit::editingFinished, this, [this] { Denetle(); });
    connect(b, &QToolButton::clicked, this, [this] { PickerAc(); });
}

void TUyeAlani::Goster() {
    fAd->setText(fUye.Bulundu() ? QString::number(fUye.UyeNo) + QStringLiteral(" - ") + fUye.AdiSoyadi()
                                : QString());
    if (fTc->text().trimmed() != fOnceki) {
        fOnceki = fTc->text().trimmed();
        if (OnUyeDegisti) OnUyeDegisti();
    }
}

void TUyeAlani::TcYaz(const QString& Tc) {
    fTc->setText(Tc);
    Denetle();
}

void TUyeAlani::Denetle() {
    const QString tc = fTc->text().trimmed();
    if (tc.isEmpty() || !Veritabani()) {
        fUye = {};
        Goster();
        return;
    }
    fUye = AidatBelgeleri::UyeBulTc(*Veritabani(), tc);
    if (!fUye.Bulundu()) {
        PickerAc();
        return;
    }
    Goster();
}

void TUyeAlani::PickerAc() {
    TUye_Listesi_Hizli_Sanal* l = Uye_Listesi_Hizli_SanalOrnegi();
    if (Veritabani() && l->Execute(fTc->text().trimmed())) {
        fTc->setText(l->TcNo);
        fUye = AidatBelgeleri::UyeBulTc(*Veritabani(), l->TcNo);
    } else {
        if (fIptaldeBosalt) fTc->clear();
        fUye = {};
    }
    Goster();
    MurvaExpress::GuvenliOdaklan(fTc);
}

TUyeCercevesi::TUyeCercevesi(const QString& Baslik, const QString& RaporAdi, const TFrameKomutlari& Komutlar,
                             QWidget* Parent)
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

QFormLayout* TUyeCercevesi::FiltreGrubu(const QString& Baslik) {
    auto* g = new QGroupBox(Baslik, this);
    auto* f = new QFormLayout(g);
    fFiltreler->addWidget(g);
    return f;
}

TcxGridColumn* TUyeCercevesi::Sutun(const QString& Ad, const QString& Baslik, const QString& Tur,
                                    bool Gorunur, const QString& Bicim) {
    TcxGridColumn* c = fGrid->CreateColumn(Ad);
    c->SetCaption(Baslik);
    c->SetValueType(Tur);
    if (!Bicim.isEmpty()) c->SetDisplayFormat(Bicim);
    c->SetVisible(Gorunur);
    c->SetReadOnly(true);
    return c;
}

void TUyeCercevesi::Temizle() {
    fGrid->SetRecordCount(0);
}

int TUyeCercevesi::SatirEkle() {
    return fGrid->AppendRecord();
}

void TUyeCercevesi::Yaz(int Satir, TcxGridColumn* Sutun, const Variant& Deger) {
    fGrid->SetValue(Satir, Sutun->Index(), Deger);
}

Variant TUyeCercevesi::Odaktaki(TcxGridColumn* Sutun) const {
    const int r = fGrid->FocusedRecordIndex();
    return r < 0 ? Variant::null() : fGrid->Value(r, Sutun->Index());
}

} // namespace UyeEkranlari
