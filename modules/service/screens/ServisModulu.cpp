#include "modules/service/screens/ServisModulu.h"

#include "modules/service/screens/Frame_Ajanda.h"
#include "ui/framework/ModulKaydi.h"

namespace {

using namespace ModulKaydi;

// clang-format off
constexpr TRibbonKomutTanimi kKomutlar[] = {
    {"actGenel_Ajanda", u"Ajanda", u"", u"Genel", "TAjanda", "1022", ktEkran},
};
// clang-format on

} // namespace

void ServisModulunuKaydet() {
    ModulKaydi::KomutlariEkle(kKomutlar);
    // The agenda, opened by "Ajanda" (its right is the shell's row 1022).
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TAjanda>());
}
