#include "modules/tools/screens/AracEkranlariModulu.h"

#include "modules/tools/screens/Form_Hesap.h"
#include "modules/tools/screens/Form_SorguMonitoru.h"
#include "modules/tools/screens/Frame_Belgelerim.h"
#include "modules/tools/screens/Frame_Yazicilar.h"
#include "ui/framework/KomutIsleyicileri.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/YetkiKontrol.h"

#include <QWidget>
#include <array>

namespace {

using namespace YetkiKontrol;

// A screen behind a hidden key is a right of its own: one the registry does not know would be open
// to everyone.
constexpr ModulKaydi::TRibbonKomutTanimi AracKomutlari[] = {
    {"actGenel_Belgelerim", u"Belgelerim", u"", u"Genel", "TBelgelerim", "", ModulKaydi::ktEkran},
    {"actGenel_YazicilariYonet", u"Yazıcıları Yönet", u"", u"Genel", "TYazicilar", "", ModulKaydi::ktEkran},
};

constexpr std::array<ModulKaydi::TYetkiTanimi, 1> AracYetkileri{{
    {ytEkran, mdYonetim, 1101, "TSorguMonitoru_Sanal", u"SQL Monitör", "", ModulKaydi::Bos},
}};

} // namespace

void AracEkranlariniKaydet() {
    // The documents folder and the printers of this computer.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBelgelerim>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TYazicilar>());
    ModulKaydi::KomutlariEkle(AracKomutlari);
    ModulKaydi::YetkileriEkle(AracYetkileri);
    using namespace KomutIsleyicileri;
    GizliAracEkle(gaSQLMonitoru, [](TAnaPencere& Ana) {
        if (TSorguMonitoru_Sanal* m = SorguMonitoru_SanalOrnegi(&Ana.Veritabani())) {
            if (!m->isVisible()) m->move(Ana.Pencere()->geometry().center() - m->rect().center());
            m->show();
            m->raise();
            m->activateWindow();
        }
    });
    KomutIsleyicisiEkle(QStringLiteral("actGenel_HesapMakinesi"), [](TAnaPencere&) {
        THesapMak_Sanal* h = HesapMak_SanalOrnegi();
        if (!h->isVisible()) h->exec();
    });
}
