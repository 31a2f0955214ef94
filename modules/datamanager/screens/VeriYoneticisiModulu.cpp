#include "modules/datamanager/screens/VeriYoneticisiModulu.h"

#include "modules/datamanager/screens/Form_VeriYoneticisi.h"
#include "ui/framework/KomutIsleyicileri.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/YetkiKontrol.h"

#include <array>

namespace {

using namespace YetkiKontrol;

// A screen behind a hidden key is a right of its own: one the registry does not know would be open
// to everyone.
constexpr std::array<ModulKaydi::TYetkiTanimi, 1> VeriYoneticisiYetkileri{{
    {ytEkran, mdYonetim, 1100, "TVeriYonetici_Sanal", u"Veri Yöneticisi (SQL Konsolu)", "", ModulKaydi::Bos},
}};

} // namespace

void VeriYoneticisiModulunuKaydet() {
    ModulKaydi::YetkileriEkle(VeriYoneticisiYetkileri);
    using namespace KomutIsleyicileri;
    GizliAracEkle(gaSQLKonsolu, [](TAnaPencere& Ana) {
        if (TVeriYonetici_Sanal* k = VeriYonetici_SanalOrnegi(&Ana.Veritabani())) {
            k->showMaximized();
            k->raise();
            k->activateWindow();
        }
    });
}
