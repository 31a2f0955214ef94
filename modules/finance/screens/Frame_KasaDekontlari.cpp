#include "modules/finance/screens/Frame_KasaDekontlari.h"

#include "platform/ui/Editors.h"

using G = Dekontlar::TDekontGirdisi;

namespace {
constexpr TDekontAlani kKasaVirman[] = {
    KodSatiri("aKasaKoduAlacakli", u"Çıkış Yapılan Kasa", dlKasa, &G::KarsiKasaKodu, &G::KarsiKasaAdi),
    TutarSatiri("aTutar", u"Tutar"),
};
constexpr TDekontAlani kKasaGelir[] = {
    KodSatiri("aGelirKodu", u"Gelir Hesabı", dlGelir, &G::GelirKodu, &G::GelirAdi, false, "aGelirAdi"),
    TutarSatiri("aTutar", u"Toplam Tutar"),
    TutarSatiri("aKDVTutari", u"KDV Tutarı", &G::KdvTutari),
};
constexpr TDekontAlani kKasaGider[] = {
    KodSatiri("aGiderKodu", u"Gider Hesabı", dlGider, &G::GiderKodu, &G::GiderAdi, false, "aGiderAdi"),
    TutarSatiri("aTutar", u"Toplam Tutar"),
    TutarSatiri("aKDVTutari", u"KDV Tutar", &G::KdvTutari),
};
} // namespace

// ---- transfer between cash boxes ------------------------------------------------------------------------

TBazIslemGenel_KasaVirman::TBazIslemGenel_KasaVirman(QWidget* parent) : TBazIslemGenel(parent) {
    UyeAlanlariniKur(kKasaVirman);
    aKasaKoduAlacakli = KodEditoru("aKasaKoduAlacakli");
    aKasaAdiAlacakli = AdEtiketi("aKasaKoduAlacakli");
    aKasaAdiAlacakli->setEnabled(false);
    UyeAyarla(ikKasaVirman, QStringLiteral("KASA HESAPLARI ARASI VİRMAN"), QStringLiteral("Kasa Virman"),
              QStringLiteral("Virman"), false, true, false);
}

// ---- cash income and expense ----------------------------------------------------------------------------

TKasaKdvliDekont::TKasaKdvliDekont(bool Gelir, QWidget* parent) : TBazIslemGenel(parent) {
    UyeAlanlariniKur(Gelir ? std::span<const TDekontAlani>(kKasaGelir)
                           : std::span<const TDekontAlani>(kKasaGider));
    const char* kod = Gelir ? "aGelirKodu" : "aGiderKodu";
    aHesapKodu = KodEditoru(kod);
    aHesapAdi = AdEtiketi(kod);
    aKDVTutari = TutarEditoru("aKDVTutari");
}

TBazIslemGenel_KasaGelir::TBazIslemGenel_KasaGelir(QWidget* parent) : TKasaKdvliDekont(true, parent) {
    UyeAyarla(ikKasaGelir, QStringLiteral("KASA GİRİŞ - GELİR"), QStringLiteral("Kasa Gelir"),
              QStringLiteral("Kasa Gelir"), false, true, false);
}

TBazIslemGenel_KasaGider::TBazIslemGenel_KasaGider(QWidget* parent) : TKasaKdvliDekont(false, parent) {
    UyeAyarla(ikKasaGider, QStringLiteral("KASA ÇIKIŞ - GİDER"), QStringLiteral("Kasa Gider"),
              QStringLiteral("Kasa Gider"), false, true, false);
}
