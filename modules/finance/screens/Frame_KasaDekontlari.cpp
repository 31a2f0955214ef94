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
constexpr TDekontTuru kGelir{
    kKasaGelir, ikKasaGelir, u"KASA GİRİŞ - GELİR", u"Kasa Gelir", u"Kasa Gelir", false, true, false};
constexpr TDekontTuru kGider{
    kKasaGider, ikKasaGider, u"KASA ÇIKIŞ - GİDER", u"Kasa Gider", u"Kasa Gider", false, true, false};
} // namespace

// ---- transfer between cash boxes ------------------------------------------------------------------------

TBazIslemGenel_KasaVirman::TBazIslemGenel_KasaVirman(QWidget* parent) : TBazIslemGenel(parent) {
    UyeAlanlariniKur(kKasaVirman);
    KodAlani("aKasaKoduAlacakli", aKasaKoduAlacakli, aKasaAdiAlacakli);
    aKasaAdiAlacakli->setEnabled(false);
    UyeAyarla(ikKasaVirman, QStringLiteral("KASA HESAPLARI ARASI VİRMAN"), QStringLiteral("Kasa Virman"),
              QStringLiteral("Virman"), false, true, false);
}

// ---- cash income and expense ----------------------------------------------------------------------------

TKasaKdvliDekont::TKasaKdvliDekont(const TSatirAdi& Satir, const TDekontTuru* Tur, QWidget* parent)
    : TBazIslemGenel(Satir, parent) {
    UyeAlanlariniKur(Tur->Alanlar);
    const char* kod = Tur->Alanlar.front().Alan.Alan;
    aHesapKodu = KodEditoru(kod);
    aHesapAdi = AdEtiketi(kod);
    aKDVTutari = TutarEditoru("aKDVTutari");
    TuruAyarla(*Tur);
}

std::span<const TFrameSinifi> KasaDekontlari() {
    static const TFrameSinifi satirlar[] = {
        FrameSinifi<TBazIslemGenel_KasaVirman>(),
        EkranSatiri<TKasaKdvliDekont>("TBazIslemGenel_KasaGelir", &kGelir),
        EkranSatiri<TKasaKdvliDekont>("TBazIslemGenel_KasaGider", &kGider),
    };
    return satirlar;
}
