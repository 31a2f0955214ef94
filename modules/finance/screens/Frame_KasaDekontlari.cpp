#include "modules/finance/screens/Frame_KasaDekontlari.h"

#include "core/lib/Donusumler.h"
#include "platform/ui/Editors.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"

using namespace MurvaExpress;

// ---- transfer between cash boxes ------------------------------------------------------------------------

TBazIslemGenel_KasaVirman::TBazIslemGenel_KasaVirman(QWidget* parent) : TBazIslemGenel(parent) {
    aKasaKoduAlacakli =
        KodAlani(QStringLiteral("Çıkış Yapılan Kasa"), QStringLiteral("aKasaKoduAlacakli"), aKasaAdiAlacakli);
    aKasaAdiAlacakli->setEnabled(false);
    const auto cikis = [this] {
        KodGirisi::KasaKoduKontrolEt(aKasaKoduAlacakli, aKasaAdiAlacakli, KasaKaydiAlacakli);
        KasaKaydiAlacakli = Kitaplik::TKasaKaydi();
        const QString kod = aKasaKoduAlacakli->EditText().trimmed();
        if (!kod.isEmpty()) Kitaplik::KasaKaydiOku(Variant(kod), 0, KasaKaydiAlacakli);
    };
    aKasaKoduAlacakli->OnExit = [cikis](KodGirisi::TvxKodEdit*) { cikis(); };
    aKasaKoduAlacakli->Properties()->OnButtonClick = [this, cikis](TcxCustomEdit*, int) {
        KodGirisi::KasaKoduListedenSec(aKasaKoduAlacakli, aKasaAdiAlacakli, KasaKaydiAlacakli);
        cikis();
    };
    TutarAlani(QStringLiteral("Tutar"));
    UyeAyarla(ikKasaVirman, QStringLiteral("KASA HESAPLARI ARASI VİRMAN"), QStringLiteral("Kasa Virman"),
              QStringLiteral("Virman"), false, true, false);
}

void TBazIslemGenel_KasaVirman::UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const {
    G.KarsiKasaKodu = aKasaKoduAlacakli->EditText().trimmed();
    G.KarsiKasaAdi = aKasaAdiAlacakli->Caption();
}

void TBazIslemGenel_KasaVirman::UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G) {
    aKasaKoduAlacakli->SetEditValue(Variant(G.KarsiKasaKodu));
    KasaKaydiAlacakli = Kitaplik::TKasaKaydi();
    aKasaAdiAlacakli->SetCaption(Kitaplik::KasaKaydiOku(Variant(G.KarsiKasaKodu), 0, KasaKaydiAlacakli)
                                     ? KasaKaydiAlacakli.Adi
                                     : QString());
}

void TBazIslemGenel_KasaVirman::UyeAlanlariniTemizle() {
    aKasaKoduAlacakli->SetEditValue(Variant::null());
    aKasaAdiAlacakli->SetCaption(QString());
    KasaKaydiAlacakli = Kitaplik::TKasaKaydi();
}

// ---- cash income and expense ----------------------------------------------------------------------------

TKasaKdvliDekont::TKasaKdvliDekont(bool Gelir, QWidget* parent) : TBazIslemGenel(parent), fGelir(Gelir) {
    aHesapKodu = KodAlani(Gelir ? QStringLiteral("Gelir Hesabı") : QStringLiteral("Gider Hesabı"),
                          Gelir ? QStringLiteral("aGelirKodu") : QStringLiteral("aGiderKodu"), aHesapAdi);
    aHesapAdi->setObjectName(Gelir ? QStringLiteral("aGelirAdi") : QStringLiteral("aGiderAdi"));
    aHesapKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        if (fGelir)
            GelirKoduDogrula(aHesapKodu, aHesapAdi, GelirHesaplari);
        else
            GiderKoduDogrula(aHesapKodu, aHesapAdi, GiderHesaplari);
    };
    aHesapKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        if (fGelir)
            KodGirisi::GelirKoduListedenSec(aHesapKodu, aHesapAdi, GelirHesaplari);
        else
            KodGirisi::GiderKoduListedenSec(aHesapKodu, aHesapAdi, GiderHesaplari);
    };
    TutarAlani(QStringLiteral("Toplam Tutar"));
    aKDVTutari = TutarAlani(Gelir ? QStringLiteral("KDV Tutarı") : QStringLiteral("KDV Tutar"),
                            QStringLiteral("aKDVTutari"));
}

void TKasaKdvliDekont::UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const {
    (fGelir ? G.GelirKodu : G.GiderKodu) = aHesapKodu->EditText().trimmed();
    (fGelir ? G.GelirAdi : G.GiderAdi) = aHesapAdi->Caption();
    G.KdvTutari = Donusumler::VarParaDef(aKDVTutari->EditValue());
}

void TKasaKdvliDekont::UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G) {
    aHesapKodu->SetEditValue(Variant(fGelir ? G.GelirKodu : G.GiderKodu));
    QString ad;
    if (fGelir && Kitaplik::GelirKaydiOku(Variant(G.GelirKodu), 0, GelirHesaplari)) ad = GelirHesaplari.ADI;
    if (!fGelir && Kitaplik::GiderKaydiOku(Variant(G.GiderKodu), 0, GiderHesaplari)) ad = GiderHesaplari.ADI;
    aHesapAdi->SetCaption(ad);
    aKDVTutari->SetEditValue(Variant(G.KdvTutari));
}

void TKasaKdvliDekont::UyeAlanlariniTemizle() {
    if (!aHesapKodu) return;
    aHesapKodu->SetEditValue(Variant::null());
    aHesapAdi->SetCaption(QString());
    aKDVTutari->SetEditValue(Variant(Currency()));
    GelirHesaplari = Kitaplik::TGelirHesaplari();
    GiderHesaplari = Kitaplik::TGiderHesaplari();
}

TBazIslemGenel_KasaGelir::TBazIslemGenel_KasaGelir(QWidget* parent) : TKasaKdvliDekont(true, parent) {
    UyeAyarla(ikKasaGelir, QStringLiteral("KASA GİRİŞ - GELİR"), QStringLiteral("Kasa Gelir"),
              QStringLiteral("Kasa Gelir"), false, true, false);
}

TBazIslemGenel_KasaGider::TBazIslemGenel_KasaGider(QWidget* parent) : TKasaKdvliDekont(false, parent) {
    UyeAyarla(ikKasaGider, QStringLiteral("KASA ÇIKIŞ - GİDER"), QStringLiteral("Kasa Gider"),
              QStringLiteral("Kasa Gider"), false, true, false);
}
