#include "app/ModulKayitlari.h"

#include "app/AnaKomutTablosu.h"
#include "app/AnaSayfa.h"
#include "app/AracModulu.h"
#include "modules/accounts/screens/CariModulu.h"
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/stock/screens/StokModulu.h"
#include "ui/framework/CerceveModulu.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

void AnaModulunuKaydet() {
    // The welcome page is the screen the main window opens on and returns to.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<THosgeldin>());
    ModulKaydi::KomutlariEkle(AnaKomutTablosu::AnaKomutlar());
}

void ModulleriKaydet() {
    static bool kayitli = false;
    if (kayitli) return;
    kayitli = true;
    CerceveModulunuKaydet();
    BelgelerModulunuKaydet();
    CariModulunuKaydet();
    StokModulunuKaydet();
    AnaModulunuKaydet();
    AracModulunuKaydet();
}
