/*
 * Builds the tax payment form from one field table used by two kinds, cash box and bank account.
 * VergiBenzeriOdemeler pairs each screen name with its kind, the constructor sets the form up from
 * that kind, and UyeAlanlariniYaz writes the kind's side into the document.
 */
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
// The two kinds share the fields and the document kind; they differ in the title and in the last
// two flags, which are swapped.
constexpr TDekontTuru kKasadan{kAlanlar,
                               ikVergiBenzeriOdeme,
                               u"VERGİ SSK ÖDEMESİ (KASADAN)",
                               u"Vergi Benzeri Ödeme",
                               u"Vergi Benzeri Ödeme",
                               false,
                               true,
                               false};
constexpr TDekontTuru kBankadan{kAlanlar,
                                ikVergiBenzeriOdeme,
                                u"VERGİ SSK ÖDEMESİ (BANKADAN)",
                                u"Vergi Benzeri Ödeme",
                                u"Vergi Benzeri Ödeme",
                                false,
                                false,
                                true};
} // namespace

// Tur is read at once and must not be null. The fields are built before KodAlani and TutarEditoru
// look them up by name, so these names must match the table's.
TVergiBenzeriOdeme::TVergiBenzeriOdeme(const TSatirAdi& Satir, const TDekontTuru* Tur, QWidget* parent)
    : TBazIslemGenel(Satir, parent), fKasadan(Tur->Kasa) {
    UyeAlanlariniKur(Tur->Alanlar);
    KodAlani("aOdemeTuru", aOdemeTuru, aOdemeTuruAdi);
    KodAlani("aGiderKodu", aGiderKodu, aGiderAdi);
    aDamgaVergisi = TutarEditoru("aDamgaVergisi");
    aGecikmeZammi = TutarEditoru("aGecikmeZammi");
    TuruAyarla(*Tur);
}

void TVergiBenzeriOdeme::UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const {
    TBazIslemGenel::UyeAlanlariniYaz(G);
    // The side comes from the screen's kind, not from a field the user fills.
    G.Kasadan = fKasadan;
}

// The rows take the addresses of the two constants, which live as long as the program, as does the
// static array behind the span.
std::span<const TFrameSinifi> VergiBenzeriOdemeler() {
    static const TFrameSinifi satirlar[] = {
        EkranSatiri<TVergiBenzeriOdeme>("TBazIslemGenel_VergiBenzeriOdemeKasa", &kKasadan),
        EkranSatiri<TVergiBenzeriOdeme>("TBazIslemGenel_VergiBenzeriBanka", &kBankadan),
    };
    return satirlar;
}
