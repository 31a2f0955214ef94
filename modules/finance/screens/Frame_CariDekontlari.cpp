#include "modules/finance/screens/Frame_CariDekontlari.h"

#include "core/lib/Donusumler.h"
#include "platform/ui/Editors.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"

using namespace MurvaExpress;
using G = Dekontlar::TDekontGirdisi;

// ---- debit and credit notes, cash payment and collection, free movement ---------------------------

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
constexpr TDekontTuru kBorc{
    kBorcDekontu, ikCariBorcDekont, u"BORÇ DEKONTU", u"Cari Borç Dekontu", u"Cari Borç Dekontu", true, false,
    false};
constexpr TDekontTuru kAlacak{kAlacakDekontu,
                              ikCariAlacakDekont,
                              u"ALACAK DEKONTU",
                              u"Cari Alacak Dekontu",
                              u"Cari Alacak Dekontu",
                              true,
                              false,
                              false};
constexpr TDekontTuru kOdeme{kNakitOdeme,
                             ikCariNakitOdeme,
                             u"CARİ NAKİT ÖDEME MAKBUZU",
                             u"Cari Nakit Ödeme",
                             u"Cari Nakit Ödeme",
                             true,
                             true,
                             false};
constexpr TDekontTuru kTahsilat{kNakitTahsilat,
                                ikCariNakitTahsilat,
                                u"CARİ NAKİT TAHSİLAT MAKBUZU",
                                u"Cari Nakit Tahsilat",
                                u"Cari Nakit Tahsilat",
                                true,
                                true,
                                false};
constexpr TDekontTuru kHareket{
    kHareketGirisi, ikCariHareket, u"CARİ HAREKET GİRİŞİ", u"Cari Hareket", u"Cari Hareket", true,
    false,          false};
} // namespace

TCariDekontu::TCariDekontu(const TSatirAdi& Satir, const TDekontTuru* Tur, QWidget* parent)
    : TBazIslemGenel(Satir, parent) {
    UyeAlanlariniKur(Tur->Alanlar);
    KodAlani("aGelirKodu", aGelirKodu, aGelirAdi);
    KodAlani("aGiderKodu", aGiderKodu, aGiderAdi);
    aHareketTipi = qobject_cast<TvxImageComboBox*>(UyeEditoru("aHareketTipi"));
    TuruAyarla(*Tur);
}

// ---- transfer between accounts --------------------------------------------------------------------------

TBazIslemGenel_CariVirman::TBazIslemGenel_CariVirman(QWidget* parent) : TBazIslemGenel(parent) {
    if (auto* i = qobject_cast<TdxLayoutItem*>(lgBazCari->Items(0)))
        i->SetCaption(QStringLiteral("Borçlu Cari Hesap (Parayı Alan)"));
    UyeAlanlariniKur(kCariVirman);
    KodAlani("aCariKoduAlacakli", aCariKoduAlacakli, aCariAdiAlacakli);
    // A description the transfer made itself follows the accounts; one typed by the user stays.
    FrameKontrol1->Bildirimler().OnAciklamaDegisti = [this](QObject*) { AciklamaOlustur(); };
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

std::span<const TFrameSinifi> CariDekontlari() {
    static const TFrameSinifi satirlar[] = {
        EkranSatiri<TCariDekontu>("TBazIslemGenel_CariBorcDekontu", &kBorc),
        EkranSatiri<TCariDekontu>("TBazIslemGenel_CariAlacakDekontu", &kAlacak),
        FrameSinifi<TBazIslemGenel_CariVirman>(),
        EkranSatiri<TCariDekontu>("TBazIslemGenel_CariNakitOdeme", &kOdeme),
        EkranSatiri<TCariDekontu>("TBazIslemGenel_CariNakitTahsilat", &kTahsilat),
        EkranSatiri<TCariDekontu>("TBazIslemGenel_CariHareketGirisi", &kHareket),
    };
    return satirlar;
}
