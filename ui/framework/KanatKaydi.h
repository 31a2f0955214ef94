#pragma once
// The pieces a wing's registration routine is declared with: its tables added in one call, its
// screen classes by type, and the opening of a screen it knows by class name in the main window's
// work area.
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

#include <initializer_list>
#include <span>

namespace ModulKaydi {

// A block of the rights the program lists first, at its place Yer (see YetkileriEkle).
struct TBasYetkiBlogu {
    int Yer;
    std::span<const TYetkiTanimi> Yetkiler{};
};

// What a wing adds to the registry: its commands, its rights, its module-menu entries, its blocks
// among the first rights and its shared codes (any of them empty).
struct TKanatTanimi {
    std::span<const TRibbonKomutTanimi> Komutlar{};
    std::span<const TYetkiTanimi> Yetkiler{};
    std::span<const TMenuSatiri> MenuSatirlari{};
    std::span<const TBasYetkiBlogu> BasYetkileri{};
    std::span<const TOrtakKod> OrtakKodlar{};
};
void KanadiEkle(const TKanatTanimi& Kanat);

// Adds the screen classes in the order given.
template <class... TEkran> void EkranSiniflariEkle() {
    (EkranSinifiEkle(FrameSinifi<TEkran>()), ...);
}
// Adds the screens in the order given: classes (FrameSinifi) and rows (EkranSatiri) alike.
inline void EkranSiniflariEkle(std::initializer_list<TFrameSinifi> Siniflar) {
    for (const TFrameSinifi& s : Siniflar)
        EkranSinifiEkle(s);
}

// Shows the screen in the main window's work area, which checks the user's right to it, or, with
// no main window, in the host panel. False when the work area refused it.
bool CalismaAlanindaGoster(const TFrameSinifi* Sinif, TFrameKontrol* Kontrol);

// The registered screen of class SinifAdi (made on first use), shown as CalismaAlanindaGoster
// shows it; nullptr for an unknown class, one that is not a TEkran, or one the work area refused.
template <class TEkran> TEkran* CalismaAlanindaAc(const QString& SinifAdi) {
    const TFrameSinifi* sinif = EkranSinifiBul(SinifAdi);
    if (!sinif) return nullptr;
    auto* ekran = qobject_cast<TEkran*>(FrameOrnegi(sinif));
    if (!ekran || !CalismaAlanindaGoster(sinif, ekran->FrameKontrol1)) return nullptr;
    return ekran;
}

} // namespace ModulKaydi
