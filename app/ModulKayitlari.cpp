#include "app/ModulKayitlari.h"

#include "app/Ana.h"
#include "app/AnaKomutTablosu.h"
#include "app/AnaSayfa.h"
#include "app/Frame_FiramBilgileri.h"
#include "app/Frame_LogListesi.h"
#include "app/start/VersiyonKontrolUnit.h"
#include "modules/accounts/screens/CariModulu.h"
#include "modules/cheques/screens/KambiyoModulu.h"
#include "modules/datamanager/screens/VeriYoneticisiModulu.h"
#include "modules/documents/screens/BelgelerModulu.h"
#include "modules/finance/screens/FinansModulu.h"
#include "modules/imports/screens/AktarimModulu.h"
#include "modules/ledger/screens/MuhasebeModulu.h"
#include "modules/maintenance/screens/BakimModulu.h"
#include "modules/members/screens/UyelerModulu.h"
#include "modules/messages/screens/IletilerModulu.h"
#include "modules/registers/screens/YazarKasaModulu.h"
#include "modules/reports/screens/RaporlarModulu.h"
#include "modules/service/screens/ServisModulu.h"
#include "modules/stock/screens/StokModulu.h"
#include "modules/tools/screens/AracEkranlariModulu.h"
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
    kayitli = true;
    VersiyonKontrolUnit::VersiyonGecmisiniVer();
    CerceveModulunuKaydet();
    BelgelerModulunuKaydet();
    CariModulunuKaydet();
    StokModulunuKaydet();
    KambiyoModulunuKaydet();
    FinansModulunuKaydet();
    MuhasebeModulunuKaydet();
    AnaModulunuKaydet();
    BakimModulunuKaydet();
    VeriYoneticisiModulunuKaydet();
    AracEkranlariniKaydet();
    IletilerModulunuKaydet();
    UyelerModulunuKaydet();
    YazarKasaModulunuKaydet();
    ServisModulunuKaydet();
    RaporlarModulunuKaydet();
    AktarimModulunuKaydet();
}
