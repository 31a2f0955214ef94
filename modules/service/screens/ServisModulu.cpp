#include "modules/service/screens/ServisModulu.h"

#include "modules/service/screens/Form_ServisUrunleri.h"
#include "modules/service/screens/Frame_Ajanda.h"
#include "modules/service/screens/Frame_TeknikServisCagri.h"
#include "modules/service/screens/Frame_TeknikServisKabul.h"
#include "modules/service/screens/Frame_TeknikServisListeleri.h"
#include "modules/service/screens/Frame_TelefonSiparisGirisi.h"
#include "modules/service/screens/MusteriNotlariEkrani.h"
#include "modules/service/screens/SiparisRaporlariEkranlari.h"
#include "modules/service/screens/TelefonSiparisListesiEkrani.h"
#include "ui/framework/KanatKaydi.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/KomutIsleyicileri.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

namespace {

using namespace ModulKaydi;
using namespace YetkiKontrol;

// clang-format off
constexpr TRibbonKomutTanimi kKomutlar[] = {
    {"actGenel_Ajanda", u"Ajanda", u"", u"Genel", "TAjanda", "1022", ktEkran},
    {"ActTeleMarketSiparis", u"&Sipariş Girişi", u"", u"Tele Market", "TTeleMarketSiparis", "11501", ktEkran},
    {"ActTeleMarketGorusmeler", u"Müşteri Görüşme &Notlarları", u"", u"Tele Market", "TTeleMarketGorusmeNotlari", "11513", ktEkran},
    {"ActTeleMarketSiparisListesi", u"Siparişler &Listesi", u"", u"Tele Market", "TTeleMarketSiparisListesi", "11514", ktEkran},
    {"ActTeleMarketKargoGonderim", u"&Kargo Gönderim Raporu", u"", u"Tele Market", "TTeleMarketKargoGonderim", "11511", ktEkran},
    {"ActTeleMarketDepoCikis", u"Depo Çıkış Raporu", u"", u"Tele Market", "TTeleMarketDepoCikis", "11512", ktEkran},
    {"ActTeleMarketOzetRapor", u"Özet &Rapor", u"", u"Tele Market", "TTeleMarketOzetRapor", "11515", ktEkran},
};

// The order list's "İptal Et" asks this right as its siblings ask theirs: granted by default.
constexpr TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdTeleMarket, 11501, "TTeleMarketSiparis", u"Tele Market Siparis", "", Bos},
    {ytIsaret, mdTeleMarket, 11506, "TIptalYetkisi", u"İptal Yetkisi", "", Evet},
};

// The technical service's commands and rights.
constexpr TRibbonKomutTanimi kTeknikServisKomutlari[] = {
    {"ActTeknik_Liste", u"Tüm İşler &Listesi", u"", u"TeknikServis", "TTeknikServis_Liste", "7002", ktEkran},
    {"ActTeknik_ServisKabul", u"Servis &Kabul Formu", u"", u"TeknikServis", "TTeknikServis_KabulFormu", "7001", ktEkran},
    {"actTeknik_ServistekiUrunler", u"&Servisteki Ürünler", u"", u"TeknikServis", "TTeknikServisServistekiUrunler", "7003", ktEkran},
    {"actTeknik_HazirBekleyenler", u"Hazır &Bekleyenlen İşler", u"", u"TeknikServis", "TTeknikServisHazirBekleyenler", "7004", ktEkran},
    {"actTeknik_TeslimEdilenler", u"Teslim &Edilen İşler", u"", u"TeknikServis", "TTeknikServisTeslimEdilenUrunler", "7005", ktEkran},
    {"actTeknik_ServisCagrisi", u"Servis Talebi (&Çağrı)", u"", u"TeknikServis", "TTeknikServisCagriFormu", "7006", ktEkran},
    {"actTeknik_BekleyenCagrilar", u"Bekleyen Cağrıl&ar", u"", u"TeknikServis", "TTeknikServisBekleyenCagrilar", "7007", ktEkran},
    {"actTeknik_TumCagrilar", u"T&üm Çağrılar", u"", u"TeknikServis", "TTeknikServisTumCagrilarListesi", "7008", ktEkran},
    {"actTeknik_UzaktanYardim", u"&Uzaktan Yardım İşlemi", u"", u"TeknikServis", "TTeknikServisUzakYardimFormu", "7009", ktEkran},
    {"actTeknik_UzakYardimListesi", u"Uzaktan Yardım L&istesi", u"", u"TeknikServis", "TTeknikServisUzakYardimListesi", "7010", ktEkran},
};

constexpr TYetkiTanimi kTeknikServisYetkileri[] = {
    {ytEkran, mdTeknikServis, 7001, "TTeknikServis_KabulFormu", u"Teknik Servis Kabul Formu", "", Bos},
    {ytEkran, mdTeknikServis, 7002, "TTeknikServis_Liste", u"Teknik Servis Liste", "", Bos},
    {ytEkran, mdTeknikServis, 7003, "TTeknikServisServistekiUrunler", u"Teknik Servis Servisteki Urunler", "", Bos},
    {ytEkran, mdTeknikServis, 7004, "TTeknikServisHazirBekleyenler", u"Teknik Servis Hazir Bekleyenler", "", Bos},
    {ytEkran, mdTeknikServis, 7005, "TTeknikServisTeslimEdilenUrunler", u"Teknik Servis Teslim Edilen Urunler", "", Bos},
    {ytEkran, mdTeknikServis, 7006, "TTeknikServisCagriFormu", u"Teknik Servis Cagri Formu", "", Bos},
    {ytEkran, mdTeknikServis, 7007, "TTeknikServisBekleyenCagrilar", u"Teknik Servis Bekleyen Cagrilar", "", Bos},
    {ytEkran, mdTeknikServis, 7008, "TTeknikServisTumCagrilarListesi", u"Teknik Servis Tum Cagrilar Listesi", "", Bos},
    {ytEkran, mdTeknikServis, 7009, "TTeknikServisUzakYardimFormu", u"Teknik Servis Uzak Yardim Formu", "", Bos},
    {ytEkran, mdTeknikServis, 7010, "TTeknikServisUzakYardimListesi", u"Teknik Servis Uzak Yardim Listesi", "", Bos},
    {ytIsaret, mdTeknikServis, 7011, "TeknikServisTeslimat", u"Teknik Servis Kabul Formu Teslimat Yapabilsin", "", Evet},
};
// clang-format on

// The technical service's screens, commands, rights and the serviced-product picker.
void TeknikServisModulunuKaydet() {
    ModulKaydi::KanadiEkle({.Komutlar = kTeknikServisKomutlari, .Yetkiler = kTeknikServisYetkileri});
    using namespace TeknikServis;
    EkranSiniflariEkle({FrameSinifi<TTeknikServis_KabulFormu>(), TeknikServisListesi(ltTumIsler),
                        TeknikServisListesi(ltServistekiler), TeknikServisListesi(ltHazirBekleyenler),
                        TeknikServisListesi(ltTeslimEdilenler), FrameSinifi<TTeknikServisCagriFormu>(),
                        TeknikServisListesi(ltBekleyenCagrilar), TeknikServisListesi(ltTumCagrilar),
                        FrameSinifi<TTeknikServisUzakYardimFormu>(), TeknikServisListesi(ltUzakYardimlar)});
    KodGirisi::SecimListesiAyarla(
        KodGirisi::slServisUrun, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
            TTeknikServis_Urun_Liste_Sanal* liste = TeknikServis_Urun_Liste_SanalOrnegi();
            if (!liste->Execute(Istek.AramaMetni, QString())) return false;
            Kod = liste->URUNKODU;
            return true;
        });
}

// clang-format off
// The entries of the module menus this wing carries, in menu order.
constexpr TMenuSatiri kMenuSatirlari[] = {
    {"btnModul_TeknikServis", u"", u"", "ActTeknik_Liste", u""},
    {"btnModul_TeknikServis", u"SERVİS İŞLEMLERİ", u"", "ActTeknik_ServisKabul", u""},
    {"btnModul_TeknikServis", u"SERVİS İŞLEMLERİ", u"", "actTeknik_ServistekiUrunler", u""},
    {"btnModul_TeknikServis", u"SERVİS İŞLEMLERİ", u"", "actTeknik_HazirBekleyenler", u""},
    {"btnModul_TeknikServis", u"SERVİS İŞLEMLERİ", u"", "actTeknik_TeslimEdilenler", u""},
    {"btnModul_TeknikServis", u"SERVİS TALEBİ (ÇAĞRILAR)", u"", "actTeknik_ServisCagrisi", u""},
    {"btnModul_TeknikServis", u"SERVİS TALEBİ (ÇAĞRILAR)", u"", "actTeknik_BekleyenCagrilar", u""},
    {"btnModul_TeknikServis", u"SERVİS TALEBİ (ÇAĞRILAR)", u"", "actTeknik_TumCagrilar", u""},
    {"btnModul_TeknikServis", u"UZAKTAN YARDIM", u"", "actTeknik_UzaktanYardim", u""},
    {"btnModul_TeknikServis", u"UZAKTAN YARDIM", u"", "actTeknik_UzakYardimListesi", u""},
    {"btnModul_TeleMarket", u"SİPARİŞLER", u"", "ActTeleMarketSiparis", u""},
    {"btnModul_TeleMarket", u"SİPARİŞLER", u"", "ActTeleMarketGorusmeler", u""},
    {"btnModul_TeleMarket", u"SİPARİŞLER", u"", "ActTeleMarketSiparisListesi", u""},
    {"btnModul_TeleMarket", u"RAPORLAR", u"", "ActTeleMarketKargoGonderim", u""},
    {"btnModul_TeleMarket", u"RAPORLAR", u"", "ActTeleMarketDepoCikis", u""},
    {"btnModul_TeleMarket", u"RAPORLAR", u"", "ActTeleMarketOzetRapor", u""},
};

// Rights at place 10 of the head of the program's rights list.
constexpr TYetkiTanimi kBasYetkileri10[] = {
    {ytEkran, mdYonetim, 1022, "TAjanda", u"Ajanda", "", Bos},
};

// Rights at place 12 of the head of the program's rights list.
constexpr TYetkiTanimi kBasYetkileri12[] = {
    {ytEkran, mdTeleMarket, 11511, "TTeleMarketKargoGonderim", u"Tele Market Kargo Gonderim", "", Bos},
    {ytEkran, mdTeleMarket, 11512, "TTeleMarketDepoCikis", u"Tele Market Depo Cikis", "", Bos},
    {ytEkran, mdTeleMarket, 11513, "TTeleMarketGorusmeNotlari", u"Tele Market Gorusme Notlari", "", Bos},
    {ytEkran, mdTeleMarket, 11514, "TTeleMarketSiparisListesi", u"Tele Market Siparis Listesi", "", Bos},
    {ytEkran, mdTeleMarket, 11515, "TTeleMarketOzetRapor", u"Tele Market Ozet Rapor", "", Bos},
};

// Rights at place 14 of the head of the program's rights list.
constexpr TYetkiTanimi kBasYetkileri14[] = {
    {ytIsaret, mdTeleMarket, 11502, "TOnaylama", u"Onaylama Yetkisi", "", Evet},
    {ytIsaret, mdTeleMarket, 11503, "TGonderme", u"Gönderme Yetkesi", "", Evet},
    {ytIsaret, mdTeleMarket, 11504, "TTeslim", u"Teslim Yetkisi", "", Evet},
    {ytIsaret, mdTeleMarket, 11505, "TIadeYetkisi", u"İade Yetkisi", "", Evet},
    {ytIsaret, mdTeleMarket, 11507, "TOnayIptal", u"Onaylanmış Kaydı İptal Yetkisi", "", Evet},
    {ytIsaret, mdTeleMarket, 11508, "TPaketleme", u"Paketlemeye Gönderme Yetkisi", "", Evet},
    {ytIsaret, mdTeleMarket, 11509, "TKargoyaVerildi", u"Kargoya Verildi", "", Evet},
    {ytIsaret, mdTeleMarket, 11517, "TDegisim", u"Değişim", "", Evet},
};
// clang-format on

constexpr ModulKaydi::TBasYetkiBlogu kBasYetkileri[] = {
    {10, kBasYetkileri10}, {12, kBasYetkileri12}, {14, kBasYetkileri14}};

} // namespace

void ServisModulunuKaydet() {
    ModulKaydi::KanadiEkle({.Komutlar = kKomutlar,
                            .Yetkiler = kYetkiler,
                            .MenuSatirlari = kMenuSatirlari,
                            .BasYetkileri = kBasYetkileri});
    // The telephone order entry, its list, call notes and dispatch reports.
    ModulKaydi::EkranSiniflariEkle<TTeleMarketSiparis, TTeleMarketSiparisListesi, TTeleMarketGorusmeNotlari,
                                   TTeleMarketKargoGonderim, TTeleMarketDepoCikis, TTeleMarketOzetRapor>();
    // The agenda (its right is the shell's row 1022 of TAjanda), opened by "Ajanda".
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TAjanda>());
    // Entries written by the documents, or by other workstations, show as soon as they are committed.
    KomutIsleyicileri::PencereKurulunca(
        [](KomutIsleyicileri::TAnaPencere& p) { TAjandaYenileyici::Bagla(p.Pencere()); });
    TeknikServisModulunuKaydet();
}
