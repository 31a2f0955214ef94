/*
 * Fills the module registry that the rest of the program reads its screens, commands and rights
 * from. ModulleriKaydet is the entry point and runs the steps in a fixed order, while
 * AnaModulunuKaydet adds the shell's own entries.
 */
#include "app/ModulKayitlari.h"

#include "app/Ana.h"
#include "app/AnaKomutTablosu.h"
#include "app/AnaSayfa.h"
#include "app/Frame_FiramBilgileri.h"
#include "app/Frame_LogListesi.h"
#include "app/start/VersiyonKontrolUnit.h"
#include "modules/tools/screens/Frame_Internet_Sekmesi.h"
#include "ui/framework/CerceveModulu.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

void AnaModulunuKaydet() {
    // The welcome page is the screen the main window opens on and returns to.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<THosgeldin>());
    ModulKaydi::KomutlariEkle(AnaKomutTablosu::AnaKomutlar());
    ModulKaydi::YetkileriEkle(AnaKomutTablosu::AnaYetkiler());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TYonetim_Firma_Bilgileri>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TLogListesi>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TInternet_Sekmesi>());
}

void ModulleriKaydet() {
    static bool kayitli = false;
    if (kayitli) return;
    // Set before the work starts, so a nested call also returns at once and nothing is registered
    // twice.
    kayitli = true;
    VersiyonKontrolUnit::VersiyonGecmisiniVer();
    CerceveModulunuKaydet();
    KanatlariKaydet();
}
