#include "modules/service/screens/ServisModulu.h"

#include "modules/service/screens/Frame_Ajanda.h"
#include "ui/framework/KomutIsleyicileri.h"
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
    // The agenda (its right is the shell's row 1022 of TAjanda), opened by "Ajanda".
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TAjanda>());
    // Entries written by the documents, or by other workstations, show as soon as they are committed.
    KomutIsleyicileri::PencereKurulunca(
        [](KomutIsleyicileri::TAnaPencere& p) { TAjandaYenileyici::Bagla(p.Pencere()); });
}
