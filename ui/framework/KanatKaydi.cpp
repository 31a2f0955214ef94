#include "ui/framework/KanatKaydi.h"

#include "ui/framework/AnaPencereArayuzu.h"

namespace ModulKaydi {

void KanadiEkle(const TKanatTanimi& Kanat) {
    KomutlariEkle(Kanat.Komutlar);
    YetkileriEkle(Kanat.Yetkiler);
    MenuSatirlariEkle(Kanat.MenuSatirlari);
    for (const TBasYetkiBlogu& b : Kanat.BasYetkileri)
        YetkileriEkle(b.Yetkiler, b.Yer);
    OrtakKodlariEkle(Kanat.OrtakKodlar);
}

bool CalismaAlanindaGoster(const TFrameSinifi* Sinif, TFrameKontrol* Kontrol) {
    if (TAnaPencereArayuzu* a = AnaPencere()) {
        a->FrameGoster(Kontrol, true);
        return AktifFrameKontrol() == Kontrol; // else refused there (no right to the screen)
    }
    FrameEkranindaGoster(Sinif, true, true, false);
    return true;
}

} // namespace ModulKaydi
