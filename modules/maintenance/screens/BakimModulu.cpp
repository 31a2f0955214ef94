/*
 * Registers one ribbon command and the screen class it opens; the menu entry that shows this
 * command sits in the ledger wing's menu table, not here.
 */
#include "modules/maintenance/screens/BakimModulu.h"

#include "modules/maintenance/screens/Frame_Bakim.h"
#include "ui/framework/ModulKaydi.h"

namespace {

// clang-format off
constexpr ModulKaydi::TRibbonKomutTanimi kKomutlar[] = {
    {"ActGenel_YevmiyeKayitlariniOnar", u"Yevmiye Kayıtlarını Gör&üntüle", u"", u"Yönetim", "TYonetim_Yevmiye_Kayitlari", "1000", ModulKaydi::ktEkran},
};
// clang-format on

} // namespace

void BakimModulunuKaydet() {
    ModulKaydi::KomutlariEkle(kKomutlar);
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TYonetim_Yevmiye_Kayitlari>());
}
