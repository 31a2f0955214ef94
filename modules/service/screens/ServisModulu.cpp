#include "modules/service/screens/ServisModulu.h"

#include "modules/service/screens/MusteriNotlariEkrani.h"
#include "modules/service/screens/SiparisRaporlariEkranlari.h"
#include "modules/service/screens/TelefonSiparisListesiEkrani.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

namespace {

using namespace ModulKaydi;
using namespace YetkiKontrol;

// clang-format off
constexpr TRibbonKomutTanimi kKomutlar[] = {
    {"ActTeleMarketGorusmeler", u"Müşteri Görüşme &Notlarları", u"", u"Tele Market", "TTeleMarketGorusmeNotlari", "11513", ktEkran},
    {"ActTeleMarketSiparisListesi", u"Siparişler &Listesi", u"", u"Tele Market", "TTeleMarketSiparisListesi", "11514", ktEkran},
    {"ActTeleMarketKargoGonderim", u"&Kargo Gönderim Raporu", u"", u"Tele Market", "TTeleMarketKargoGonderim", "11511", ktEkran},
    {"ActTeleMarketDepoCikis", u"Depo Çıkış Raporu", u"", u"Tele Market", "TTeleMarketDepoCikis", "11512", ktEkran},
    {"ActTeleMarketOzetRapor", u"Özet &Rapor", u"", u"Tele Market", "TTeleMarketOzetRapor", "11515", ktEkran},
};

// The order list's "İptal Et" asks this right as its siblings ask theirs: granted by default.
constexpr TYetkiTanimi kYetkiler[] = {
    {ytIsaret, mdTeleMarket, 11506, "TIptalYetkisi", u"İptal Yetkisi", "", Evet},
};
// clang-format on

} // namespace

void ServisModulunuKaydet() {
    ModulKaydi::KomutlariEkle(kKomutlar);
    ModulKaydi::YetkileriEkle(kYetkiler);
    // The telephone orders' list, call notes and dispatch reports.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TTeleMarketSiparisListesi>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TTeleMarketGorusmeNotlari>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TTeleMarketKargoGonderim>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TTeleMarketDepoCikis>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TTeleMarketOzetRapor>());
}
