#include "ui/framework/CerceveModulu.h"

#include "ui/framework/Form_BazRibbon.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/MusavirForm.h"

using namespace ModulKaydi;

void CerceveModulunuKaydet() {
    EkranSinifiEkle(FrameSinifi<TBazRibbonForm>());
    EkranSinifiEkle(FrameSinifi<MurvaExpress::TMusavirForm>());
    EkranSinifiEkle(FrameSinifi<MurvaExpress::TMusavirModalForm>());
}
