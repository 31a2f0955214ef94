#include "modules/finance/screens/Frame_VergiBenzeriOdeme.h"

#include "core/lib/Donusumler.h"
#include "platform/ui/Editors.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"

using namespace MurvaExpress;

TVergiBenzeriOdeme::TVergiBenzeriOdeme(bool Kasadan, QWidget* parent)
    : TBazIslemGenel(parent), fKasadan(Kasadan) {
    aOdemeTuru = KodAlani(QStringLiteral("Türü"), QStringLiteral("aOdemeTuru"), aOdemeTuruAdi);
    aOdemeTuru->OnExit = [this](KodGirisi::TvxKodEdit*) {
        KodGirisi::GrupKoduKontrolEt(aOdemeTuru, aOdemeTuruAdi, gtVergi, {});
    };
    aOdemeTuru->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::GrupKoduListedenSec(aOdemeTuru, aOdemeTuruAdi, gtVergi, {});
    };
    TutarAlani(QStringLiteral("Tutar"));
    aGiderKodu = KodAlani(QStringLiteral("Gider Hesabı"), QStringLiteral("aGiderKodu"), aGiderAdi);
    aGiderKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        GiderKoduDogrula(aGiderKodu, aGiderAdi, GiderKaydi);
    };
    aGiderKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::GiderKoduListedenSec(aGiderKodu, aGiderAdi, GiderKaydi);
    };
    aDamgaVergisi = TutarAlani(QStringLiteral("Damga Vergisi Tutarı"), QStringLiteral("aDamgaVergisi"));
    aGecikmeZammi = TutarAlani(QStringLiteral("Gecikme Zammı Tutarı"), QStringLiteral("aGecikmeZammi"));
}

void TVergiBenzeriOdeme::UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const {
    G.Kasadan = fKasadan;
    G.OdemeTuru = aOdemeTuru->EditText().trimmed();
    G.OdemeTuruAdi = aOdemeTuruAdi->Caption();
    G.GiderKodu = aGiderKodu->EditText().trimmed();
    G.GiderAdi = aGiderAdi->Caption();
    G.DamgaVergisi = Donusumler::VarParaDef(aDamgaVergisi->EditValue());
    G.GecikmeZammi = Donusumler::VarParaDef(aGecikmeZammi->EditValue());
}

void TVergiBenzeriOdeme::UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G) {
    aOdemeTuru->SetEditValue(Variant(G.OdemeTuru));
    Kitaplik::TGrupKaydi grup;
    aOdemeTuruAdi->SetCaption(Kitaplik::GrupKaydiOku(Variant(G.OdemeTuru), 0, gtVergi, grup) ? grup.GrupAdi
                                                                                             : QString());
    aGiderKodu->SetEditValue(Variant(G.GiderKodu));
    aGiderAdi->SetCaption(Kitaplik::GiderKaydiOku(Variant(G.GiderKodu), 0, GiderKaydi) ? GiderKaydi.ADI
                                                                                       : QString());
    aDamgaVergisi->SetEditValue(Variant(G.DamgaVergisi));
    aGecikmeZammi->SetEditValue(Variant(G.GecikmeZammi));
}

void TVergiBenzeriOdeme::UyeAlanlariniTemizle() {
    if (!aGecikmeZammi) return;
    for (KodGirisi::TvxKodEdit* e : {aOdemeTuru, aGiderKodu})
        e->SetEditValue(Variant::null());
    for (TcxLabel* l : {aOdemeTuruAdi, aGiderAdi})
        l->SetCaption(QString());
    aDamgaVergisi->SetEditValue(Variant(Currency()));
    aGecikmeZammi->SetEditValue(Variant(Currency()));
    GiderKaydi = Kitaplik::TGiderHesaplari();
}

TBazIslemGenel_VergiBenzeriOdemeKasa::TBazIslemGenel_VergiBenzeriOdemeKasa(QWidget* parent)
    : TVergiBenzeriOdeme(true, parent) {
    UyeAyarla(ikVergiBenzeriOdeme, QStringLiteral("VERGİ SSK ÖDEMESİ (KASADAN)"),
              QStringLiteral("Vergi Benzeri Ödeme"), QStringLiteral("Vergi Benzeri Ödeme"), false, true,
              false);
}

TBazIslemGenel_VergiBenzeriBanka::TBazIslemGenel_VergiBenzeriBanka(QWidget* parent)
    : TVergiBenzeriOdeme(false, parent) {
    UyeAyarla(ikVergiBenzeriOdeme, QStringLiteral("VERGİ SSK ÖDEMESİ (BANKADAN)"),
              QStringLiteral("Vergi Benzeri Ödeme"), QStringLiteral("Vergi Benzeri Ödeme"), false, false,
              true);
}
