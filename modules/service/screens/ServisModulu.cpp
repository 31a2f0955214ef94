#include "modules/service/screens/ServisModulu.h"

#include "modules/service/screens/Frame_TelefonSiparisGirisi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

namespace {

using namespace ModulKaydi;
using namespace YetkiKontrol;

// clang-format off
constexpr TRibbonKomutTanimi kKomutlar[] = {
    {"ActTeleMarketSiparis", u"&Sipariş Girişi", u"", u"Tele Market", "TTeleMarketSiparis", "11501", ktEkran},
};

constexpr TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdTeleMarket, 11501, "TTeleMarketSiparis", u"Tele Market Siparis", "", Bos},
};
// clang-format on

} // namespace

void ServisModulunuKaydet() {
    KomutlariEkle(kKomutlar);
    YetkileriEkle(kYetkiler);
    EkranSinifiEkle(FrameSinifi<TTeleMarketSiparis>());
}
