#include "modules/ledger/screens/MuhasebeModulu.h"

#include "modules/ledger/screens/Form_MuhMizan.h"
#include "modules/ledger/screens/Frame_HesapPlaniKavlor.h"
#include "modules/ledger/screens/Frame_MuavinDefter.h"
#include "modules/ledger/screens/Frame_MuhasebeFisleri.h"
#include "modules/ledger/screens/Frame_YevmiyeDefteri.h"
#include "ui/framework/ModulKaydi.h"

// The ribbon commands and the rights of these screens are the main window's and the framework's
// (the "Yönetim" category); the wing adds the classes they open.
void MuhasebeModulunuKaydet() {
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TMuhasebe_Fisleri>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TYevmiye_Defteri>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TMuavinDefter>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TMuhMizan>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<THesapPlaniKavlor>());
}
