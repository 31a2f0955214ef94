#include "app/AracModulu.h"

#include "app/Ana.h"
#include "app/Form_Hesap.h"
#include "app/Form_SorguMonitoru.h"
#include "app/Form_VeriYoneticisi.h"
#include "ui/framework/ModulKaydi.h"

#include <array>

namespace {

using namespace YetkiKontrol;
using ModulKaydi::Bos;

// The screens behind the hidden keys are rights of their own: a screen the registry does not know
// would be open to everyone.
constexpr std::array<ModulKaydi::TYetkiTanimi, 3> AracYetkileri{{
    {ytEkran, mdYonetim, 1100, "TVeriYonetici_Sanal", u"Veri Yöneticisi (SQL Konsolu)", "", Bos},
    {ytEkran, mdYonetim, 1101, "TSorguMonitoru_Sanal", u"SQL Monitör", "", Bos},
    {ytEkran, mdYonetim, 1102, "TVeriAktarimSihirbazi", u"Veri Aktarım Sihirbazı", "", Bos},
}};

} // namespace

void AracModulunuKaydet() {
    ModulKaydi::YetkileriEkle(AracYetkileri);
    TAna::EklentiEkle([](TAna& Ana) {
        TAna* ana = &Ana;
        Ana.SQLKonsoluGoster = [ana] {
            if (TVeriYonetici_Sanal* k = VeriYonetici_SanalOrnegi(&ana->Veritabani())) {
                k->showMaximized();
                k->raise();
                k->activateWindow();
            }
        };
        Ana.SQLMonitoruGoster = [ana] {
            if (TSorguMonitoru_Sanal* m = SorguMonitoru_SanalOrnegi(&ana->Veritabani())) {
                if (!m->isVisible()) m->move(ana->geometry().center() - m->rect().center());
                m->show();
                m->raise();
                m->activateWindow();
            }
        };
        Ana.OzelKomutAyarla(QStringLiteral("actGenel_HesapMakinesi"), [] {
            THesapMak_Sanal* h = HesapMak_SanalOrnegi();
            if (!h->isVisible()) h->exec();
        });
    });
}
