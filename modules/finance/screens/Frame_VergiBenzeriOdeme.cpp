#include "modules/finance/screens/Frame_VergiBenzeriOdeme.h"

namespace {
using G = Dekontlar::TDekontGirdisi;
// The stamp duty is booked to the expense account.
constexpr TDekontAlani kAlanlar[] = {
    KodSatiri("aOdemeTuru", u"Türü", dlVergi, &G::OdemeTuru, &G::OdemeTuruAdi),
    TutarSatiri("aTutar", u"Tutar"),
    KodSatiri("aGiderKodu", u"Gider Hesabı", dlGider, &G::GiderKodu, &G::GiderAdi),
    TutarSatiri("aDamgaVergisi", u"Damga Vergisi Tutarı", &G::DamgaVergisi),
    TutarSatiri("aGecikmeZammi", u"Gecikme Zammı Tutarı", &G::GecikmeZammi),
};
} // namespace

TVergiBenzeriOdeme::TVergiBenzeriOdeme(bool Kasadan, QWidget* parent)
    : TBazIslemGenel(parent), fKasadan(Kasadan) {
    UyeAlanlariniKur(kAlanlar);
    aOdemeTuru = KodEditoru("aOdemeTuru");
    aOdemeTuruAdi = AdEtiketi("aOdemeTuru");
    aGiderKodu = KodEditoru("aGiderKodu");
    aGiderAdi = AdEtiketi("aGiderKodu");
    aDamgaVergisi = TutarEditoru("aDamgaVergisi");
    aGecikmeZammi = TutarEditoru("aGecikmeZammi");
}

void TVergiBenzeriOdeme::UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const {
    TBazIslemGenel::UyeAlanlariniYaz(G);
    G.Kasadan = fKasadan;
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
