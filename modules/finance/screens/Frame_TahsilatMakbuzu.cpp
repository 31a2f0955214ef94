#include "modules/finance/screens/Frame_TahsilatMakbuzu.h"

#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"

TTahsilat_Makbuzu::TTahsilat_Makbuzu(QWidget* parent) : TBazIslemGenel(parent) {
    aGiderKodu = KodAlani(QStringLiteral("Gider Hesabı"), QStringLiteral("aGiderKodu"), aGiderAdi);
    aGiderKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        GiderKoduDogrula(aGiderKodu, aGiderAdi, GiderHesaplari);
    };
    aGiderKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::GiderKoduListedenSec(aGiderKodu, aGiderAdi, GiderHesaplari);
    };
    TutarAlani(QStringLiteral("Tutar"));
    UyeAyarla(ikTahsilatMakbuzu, QStringLiteral("TAHSİLAT MAKBUZU"), QStringLiteral("Tahsilat Makbuzu"),
              QStringLiteral("Tahsilat Makbuzu"), true, false, false);
}

void TTahsilat_Makbuzu::UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const {
    G.GiderKodu = aGiderKodu->EditText().trimmed();
    G.GiderAdi = aGiderAdi->Caption();
}

void TTahsilat_Makbuzu::UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G) {
    aGiderKodu->SetEditValue(Variant(G.GiderKodu));
    GiderHesaplari = Kitaplik::TGiderHesaplari();
    aGiderAdi->SetCaption(
        Kitaplik::GiderKaydiOku(Variant(G.GiderKodu), 0, GiderHesaplari) ? GiderHesaplari.ADI : QString());
}

void TTahsilat_Makbuzu::UyeAlanlariniTemizle() {
    if (!aGiderKodu) return;
    aGiderKodu->SetEditValue(Variant::null());
    aGiderAdi->SetCaption(QString());
    GiderHesaplari = Kitaplik::TGiderHesaplari();
}
