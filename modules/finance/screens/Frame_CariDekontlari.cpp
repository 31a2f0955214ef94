#include "modules/finance/screens/Frame_CariDekontlari.h"

#include "core/lib/Donusumler.h"
#include "platform/ui/Editors.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"

using namespace MurvaExpress;

// ---- debit note -----------------------------------------------------------------------------------------

TBazIslemGenel_CariBorcDekontu::TBazIslemGenel_CariBorcDekontu(QWidget* parent) : TBazIslemGenel(parent) {
    aGelirKodu = KodAlani(QStringLiteral("Gelir Hesabı"), QStringLiteral("aGelirKodu"), aGelirAdi);
    aGelirKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        GelirKoduDogrula(aGelirKodu, aGelirAdi, GelirHesaplari);
    };
    aGelirKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::GelirKoduListedenSec(aGelirKodu, aGelirAdi, GelirHesaplari);
    };
    TutarAlani(QStringLiteral("Tutar"));
    UyeAyarla(ikCariBorcDekont, QStringLiteral("BORÇ DEKONTU"), QStringLiteral("Cari Borç Dekontu"),
              QStringLiteral("Cari Borç Dekontu"), true, false, false);
}

void TBazIslemGenel_CariBorcDekontu::UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const {
    G.GelirKodu = aGelirKodu->EditText().trimmed();
    G.GelirAdi = aGelirAdi->Caption();
}

void TBazIslemGenel_CariBorcDekontu::UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G) {
    aGelirKodu->SetEditValue(Variant(G.GelirKodu));
    GelirHesaplari = Kitaplik::TGelirHesaplari();
    aGelirAdi->SetCaption(
        Kitaplik::GelirKaydiOku(Variant(G.GelirKodu), 0, GelirHesaplari) ? GelirHesaplari.ADI : QString());
}

void TBazIslemGenel_CariBorcDekontu::UyeAlanlariniTemizle() {
    aGelirKodu->SetEditValue(Variant::null());
    aGelirAdi->SetCaption(QString());
    GelirHesaplari = Kitaplik::TGelirHesaplari();
}

// ---- credit note ----------------------------------------------------------------------------------------

TBazIslemGenel_CariAlacakDekontu::TBazIslemGenel_CariAlacakDekontu(QWidget* parent) : TBazIslemGenel(parent) {
    aGiderKodu = KodAlani(QStringLiteral("Gider Hesabı"), QStringLiteral("aGiderKodu"), aGiderAdi);
    aGiderKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        GiderKoduDogrula(aGiderKodu, aGiderAdi, GiderHesaplari);
    };
    aGiderKodu->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::GiderKoduListedenSec(aGiderKodu, aGiderAdi, GiderHesaplari);
    };
    TutarAlani(QStringLiteral("Tutar"));
    UyeAyarla(ikCariAlacakDekont, QStringLiteral("ALACAK DEKONTU"), QStringLiteral("Cari Alacak Dekontu"),
              QStringLiteral("Cari Alacak Dekontu"), true, false, false);
}

void TBazIslemGenel_CariAlacakDekontu::UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const {
    G.GiderKodu = aGiderKodu->EditText().trimmed();
    G.GiderAdi = aGiderAdi->Caption();
}

void TBazIslemGenel_CariAlacakDekontu::UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G) {
    aGiderKodu->SetEditValue(Variant(G.GiderKodu));
    GiderHesaplari = Kitaplik::TGiderHesaplari();
    aGiderAdi->SetCaption(
        Kitaplik::GiderKaydiOku(Variant(G.GiderKodu), 0, GiderHesaplari) ? GiderHesaplari.ADI : QString());
}

void TBazIslemGenel_CariAlacakDekontu::UyeAlanlariniTemizle() {
    aGiderKodu->SetEditValue(Variant::null());
    aGiderAdi->SetCaption(QString());
    GiderHesaplari = Kitaplik::TGiderHesaplari();
}

// ---- transfer between accounts --------------------------------------------------------------------------

TBazIslemGenel_CariVirman::TBazIslemGenel_CariVirman(QWidget* parent) : TBazIslemGenel(parent) {
    // The header's account receives the money, this one gives it.
    if (auto* i = qobject_cast<TdxLayoutItem*>(lgBazCari->Items(0)))
        i->SetCaption(QStringLiteral("Borçlu Cari Hesap (Parayı Alan)"));
    aCariKoduAlacakli = KodAlani(QStringLiteral("Alacaklı Cari Hesap (Parayı Veren)"),
                                 QStringLiteral("aCariKoduAlacakli"), aCariAdiAlacakli);
    aCariKoduAlacakli->OnExit = [this](KodGirisi::TvxKodEdit*) { VerenCikis(); };
    aCariKoduAlacakli->Properties()->OnButtonClick = [this](TcxCustomEdit*, int) {
        KodGirisi::CariKoduListedenSec(aCariKoduAlacakli, aCariAdiAlacakli, CariKaydiAlacakli);
        VerenCikis();
    };
    TutarAlani(QStringLiteral("Virman Tutarı"));
    // A description the transfer made itself follows the accounts; one typed by the user stays.
    FrameKontrol1->OnAciklamaDegisti = [this](QObject*) { AciklamaOlustur(); };
    UyeAyarla(ikCariVirman, QStringLiteral("CARİ HESAP VİRMAN"), QStringLiteral("Cari Virman"),
              QStringLiteral("Cari Virman"), true, false, false);
}

void TBazIslemGenel_CariVirman::VerenCikis() {
    KodGirisi::CariKoduKontrolEt(aCariKoduAlacakli, aCariAdiAlacakli, CariKaydiAlacakli);
    CariKaydiAlacakli = Kitaplik::TCariKaydi();
    const QString kod = aCariKoduAlacakli->EditText().trimmed();
    if (!kod.isEmpty()) Kitaplik::CariKaydiOku(kod, 0, CariKaydiAlacakli);
    if (Donusumler::VarMetin(aAciklama->EditValue()) == OtomotikOlusanIlkAciklama && kod != OncekiCariHesap2)
        FrameKontrol1->AciklamaDegisti();
    OncekiCariHesap2 = kod;
}

void TBazIslemGenel_CariVirman::AciklamaOlustur() {
    if (fEskiKayitAciliyor) return;
    if (Donusumler::VarMetin(aAciklama->EditValue()) != OtomotikOlusanIlkAciklama) return;
    const QString alan = aCariUnvani->Caption().trimmed();
    const QString metin = alan.isEmpty() ? AciklamaOnEki
                                         : AciklamaOnEki + QStringLiteral(" - ") +
                                               aCariAdiAlacakli->Caption().trimmed().left(20) +
                                               QStringLiteral(" >> ") + alan.left(20);
    aAciklama->SetEditValue(Variant(metin));
    OtomotikOlusanIlkAciklama = metin;
}

void TBazIslemGenel_CariVirman::UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const {
    G.KarsiCariKodu = aCariKoduAlacakli->EditText().trimmed();
    G.KarsiCariAdi = aCariAdiAlacakli->Caption();
}

void TBazIslemGenel_CariVirman::UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G) {
    aCariKoduAlacakli->SetEditValue(Variant(G.KarsiCariKodu));
    CariKaydiAlacakli = Kitaplik::TCariKaydi();
    aCariAdiAlacakli->SetCaption(
        Kitaplik::CariKaydiOku(G.KarsiCariKodu, 0, CariKaydiAlacakli) ? CariKaydiAlacakli.Unvani : QString());
    OncekiCariHesap2 = G.KarsiCariKodu;
    OtomotikOlusanIlkAciklama = G.Aciklama;
}

void TBazIslemGenel_CariVirman::UyeAlanlariniTemizle() {
    aCariKoduAlacakli->SetEditValue(Variant::null());
    aCariAdiAlacakli->SetCaption(QString());
    CariKaydiAlacakli = Kitaplik::TCariKaydi();
    OncekiCariHesap2.clear();
    OtomotikOlusanIlkAciklama.clear();
}

// ---- cash payment and collection ------------------------------------------------------------------------

TBazIslemGenel_CariNakitOdeme::TBazIslemGenel_CariNakitOdeme(QWidget* parent) : TBazIslemGenel(parent) {
    TutarAlani(QStringLiteral("Ödenen Tutar "));
    UyeAyarla(ikCariNakitOdeme, QStringLiteral("CARİ NAKİT ÖDEME MAKBUZU"),
              QStringLiteral("Cari Nakit Ödeme"), QStringLiteral("Cari Nakit Ödeme"), true, true, false);
}

TBazIslemGenel_CariNakitTahsilat::TBazIslemGenel_CariNakitTahsilat(QWidget* parent) : TBazIslemGenel(parent) {
    TutarAlani(QStringLiteral("Tahsil Edilen Tutar"));
    UyeAyarla(ikCariNakitTahsilat, QStringLiteral("CARİ NAKİT TAHSİLAT MAKBUZU"),
              QStringLiteral("Cari Nakit Tahsilat"), QStringLiteral("Cari Nakit Tahsilat"), true, true,
              false);
}

// ---- free movement --------------------------------------------------------------------------------------

TBazIslemGenel_CariHareketGirisi::TBazIslemGenel_CariHareketGirisi(QWidget* parent) : TBazIslemGenel(parent) {
    TutarAlani(QStringLiteral("Tutar"));
    aHareketTipi = new TvxImageComboBox(this);
    aHareketTipi->setObjectName(QStringLiteral("aHareketTipi"));
    aHareketTipi->Properties()->Add(QStringLiteral("Borç"), Variant(0));
    aHareketTipi->Properties()->Add(QStringLiteral("Alacak"), Variant(1));
    aHareketTipi->SetEditValue(Variant(0));
    lgUye->CreateItem(QStringLiteral("Hareket Türü"), aHareketTipi);
    UyeAyarla(ikCariHareket, QStringLiteral("CARİ HAREKET GİRİŞİ"), QStringLiteral("Cari Hareket"),
              QStringLiteral("Cari Hareket"), true, false, false);
}

void TBazIslemGenel_CariHareketGirisi::UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const {
    G.HareketTipi = Donusumler::VarTamsayiDef(aHareketTipi->EditValue()) == 1 ? 1 : 0;
}

void TBazIslemGenel_CariHareketGirisi::UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G) {
    aHareketTipi->SetEditValue(Variant(G.HareketTipi));
}

void TBazIslemGenel_CariHareketGirisi::UyeAlanlariniTemizle() {
    if (aHareketTipi) aHareketTipi->SetEditValue(Variant(0));
}
