#include "modules/maintenance/screens/BakimModulu.h"

#include "modules/maintenance/screens/Frame_Bakim.h"
#include "ui/framework/ModulKaydi.h"

void BakimModulunuKaydet() {
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TYonetim_Yevmiye_Kayitlari>());
}
