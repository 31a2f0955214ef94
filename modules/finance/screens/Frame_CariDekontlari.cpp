#include "modules/finance/screens/Frame_CariDekontlari.h"

#include "core/lib/Donusumler.h"
#include "platform/ui/Editors.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"

using namespace MurvaExpress;
using G = Dekontlar::TDekontGirdisi;

// ---- debit note -----------------------------------------------------------------------------------------

namespace {
constexpr TDekontAlani kBorcDekontu[] = {
    KodSatiri("aGelirKodu", u"Gelir Hesabı", dlGelir, &G::GelirKodu, &G::GelirAdi),
    TutarSatiri("aTutar", u"Tutar"),
};
constexpr TDekontAlani kAlacakDekontu[] = {
    KodSatiri("aGiderKodu", u"Gider Hesabı", dlGider, &G::GiderKodu, &G::GiderAdi),
    TutarSatiri("aTutar", u"Tutar"),
};
// The header's account receives the money, this one gives it.
constexpr TDekontAlani kCariVirman[] = {
    KodSatiri("aCariKoduAlacakli", u"Alacaklı Cari Hesap (Parayı Veren)", dlCari, &G::KarsiCariKodu,
              &G::KarsiCariAdi, true),
    TutarSatiri("aTutar", u"Virman Tutarı"),
};
constexpr TDekontAlani kNakitOdeme[] = {TutarSatiri("aTutar", u"Ödenen Tutar ")};
constexpr TDekontAlani kNakitTahsilat[] = {TutarSatiri("aTutar", u"Tahsil Edilen Tutar")};
constexpr TDekontAlani kHareketGirisi[] = {
    TutarSatiri("aTutar", u"Tutar"),
    {.Alan = {.Alan = "aHareketTipi",
              .Tur = aeSecim,
              .Baslik = u"Hareket Türü",
              .Secenekler = u"0=Borç;1=Alacak"},
     .Sayi = &G::HareketTipi},
};
} // namespace

TBazIslemGenel_CariBorcDekontu::TBazIslemGenel_CariBorcDekontu(QWidget* parent) : TBazIslemGenel(parent) {
    UyeAlanlariniKur(kBorcDekontu);
    aGelirKodu = KodEditoru("aGelirKodu");
    aGelirAdi = AdEtiketi("aGelirKodu");
    UyeAyarla(ikCariBorcDekont, QStringLiteral("BORÇ DEKONTU"), QStringLiteral("Cari Borç Dekontu"),
              QStringLiteral("Cari Borç Dekontu"), true, false, false);
}

// ---- credit note ----------------------------------------------------------------------------------------

TBazIslemGenel_CariAlacakDekontu::TBazIslemGenel_CariAlacakDekontu(QWidget* parent) : TBazIslemGenel(parent) {
    UyeAlanlariniKur(kAlacakDekontu);
    aGiderKodu = KodEditoru("aGiderKodu");
    aGiderAdi = AdEtiketi("aGiderKodu");
    UyeAyarla(ikCariAlacakDekont, QStringLiteral("ALACAK DEKONTU"), QStringLiteral("Cari Alacak Dekontu"),
              QStringLiteral("Cari Alacak Dekontu"), true, false, false);
}

// ---- transfer between accounts --------------------------------------------------------------------------

TBazIslemGenel_CariVirman::TBazIslemGenel_CariVirman(QWidget* parent) : TBazIslemGenel(parent) {
    if (auto* i = qobject_cast<TdxLayoutItem*>(lgBazCari->Items(0)))
        i->SetCaption(QStringLiteral("Borçlu Cari Hesap (Parayı Alan)"));
    UyeAlanlariniKur(kCariVirman);
    aCariKoduAlacakli = KodEditoru("aCariKoduAlacakli");
    aCariAdiAlacakli = AdEtiketi("aCariKoduAlacakli");
    // A description the transfer made itself follows the accounts; one typed by the user stays.
    FrameKontrol1->OnAciklamaDegisti = [this](QObject*) { AciklamaOlustur(); };
    UyeAyarla(ikCariVirman, QStringLiteral("CARİ HESAP VİRMAN"), QStringLiteral("Cari Virman"),
              QStringLiteral("Cari Virman"), true, false, false);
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

void TBazIslemGenel_CariVirman::UyeAlanlariniOku(const Dekontlar::TDekontGirdisi& G) {
    TBazIslemGenel::UyeAlanlariniOku(G);
    OtomotikOlusanIlkAciklama = G.Aciklama;
}

void TBazIslemGenel_CariVirman::UyeAlanlariniTemizle() {
    TBazIslemGenel::UyeAlanlariniTemizle();
    OtomotikOlusanIlkAciklama.clear();
}

// ---- cash payment and collection ------------------------------------------------------------------------

TBazIslemGenel_CariNakitOdeme::TBazIslemGenel_CariNakitOdeme(QWidget* parent) : TBazIslemGenel(parent) {
    UyeAlanlariniKur(kNakitOdeme);
    UyeAyarla(ikCariNakitOdeme, QStringLiteral("CARİ NAKİT ÖDEME MAKBUZU"),
              QStringLiteral("Cari Nakit Ödeme"), QStringLiteral("Cari Nakit Ödeme"), true, true, false);
}

TBazIslemGenel_CariNakitTahsilat::TBazIslemGenel_CariNakitTahsilat(QWidget* parent) : TBazIslemGenel(parent) {
    UyeAlanlariniKur(kNakitTahsilat);
    UyeAyarla(ikCariNakitTahsilat, QStringLiteral("CARİ NAKİT TAHSİLAT MAKBUZU"),
              QStringLiteral("Cari Nakit Tahsilat"), QStringLiteral("Cari Nakit Tahsilat"), true, true,
              false);
}

// ---- free movement --------------------------------------------------------------------------------------

TBazIslemGenel_CariHareketGirisi::TBazIslemGenel_CariHareketGirisi(QWidget* parent) : TBazIslemGenel(parent) {
    UyeAlanlariniKur(kHareketGirisi);
    aHareketTipi = qobject_cast<TvxImageComboBox*>(UyeEditoru("aHareketTipi"));
    UyeAyarla(ikCariHareket, QStringLiteral("CARİ HAREKET GİRİŞİ"), QStringLiteral("Cari Hareket"),
              QStringLiteral("Cari Hareket"), true, false, false);
}
