/*
 * Holds the ledger wing's tables of commands, rights and menu entries and hands them to the module
 * registry in one call, together with the screen classes. The tables are tied together by text: a
 * menu entry names a command, and a command names a screen class and carries a number that the
 * rights table repeats. The menu table also lists commands that other wings register, such as
 * ActGenel_YevmiyeKayitlariniOnar from the maintenance wing, so a command can be renamed only
 * together with its entry here.
 */
#include "modules/ledger/screens/MuhasebeModulu.h"

#include "modules/ledger/screens/Form_MuhMizan.h"
#include "modules/ledger/screens/Frame_HesapPlaniKavlor.h"
#include "modules/ledger/screens/Frame_MuavinDefter.h"
#include "modules/ledger/screens/Frame_MuhasebeFisleri.h"
#include "modules/ledger/screens/Frame_YevmiyeDefteri.h"
#include "ui/framework/KanatKaydi.h"
#include "ui/framework/ModulKaydi.h"

namespace {

using namespace ModulKaydi;
using namespace YetkiKontrol;

// clang-format off
// The ledger's commands sit in the "Yönetim" category of the ribbon.
constexpr TRibbonKomutTanimi kKomutlar[] = {
    {"ActGenel_HesapPlani", u"Hesap &Planı", u"", u"Yönetim", "THesapPlaniKavlor", "1006", ktEkran},
    {"actYonetim_Mizan", u"&Mizan", u"", u"Yönetim", "TMuhMizan", "1016", ktEkran},
    {"ActYonetim_MuavinDefter", u"Muavin D&efter", u"", u"Yönetim", "TMuavinDefter", "1013", ktEkran},
    {"actYonetim_MuhasebeFisleri", u"M&uhasebe Fişleri", u"", u"Yönetim", "TMuhasebe_Fisleri", "1014", ktEkran},
    {"actYonetim_YevmiyeDefteri", u"&Yevmiye Defteri", u"", u"Yönetim", "TYevmiye_Defteri", "1015", ktEkran},
};

// The number and class name repeat those of kKomutlar, there as text and here as an integer:
// "1015" and 1015 both belong to TYevmiye_Defteri. A change to one table must be made in the
// other.
constexpr TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdYonetim, 1006, "THesapPlaniKavlor", u"Hesap Plani Kavlor", "", Bos},
    {ytEkran, mdYonetim, 1013, "TMuavinDefter", u"Muavin Defter", "", Bos},
    {ytEkran, mdYonetim, 1014, "TMuhasebe_Fisleri", u"Muhasebe Fisleri", "", Bos},
    {ytEkran, mdYonetim, 1015, "TYevmiye_Defteri", u"Yevmiye Defteri", "", Bos},
    {ytEkran, mdYonetim, 1016, "TMuhMizan", u"Muh Mizan", "", Bos},
};

// The entries of the module menus this wing carries, in menu order.
constexpr TMenuSatiri kMenuSatirlari[] = {
    {"btnModul_Yonetim", u"YÖNETİM", u"", "ActGenel_TumIslemler", u""},
    {"btnModul_Yonetim", u"YÖNETİM", u"", "ActGenel_FirmaBilgileri", u""},
    {"btnModul_Yonetim", u"YÖNETİM", u"", "ActGenel_HesapKoduDegistir", u""},
    {"btnModul_Yonetim", u"YÖNETİM", u"", "ActDoviz_Kurlar", u""},
    {"btnModul_Yonetim", u"YÖNETİM", u"", "ActYonetim_ExcelVeriAktarma", u""},
    {"btnModul_Yonetim", u"YÖNETİM", u"", "ActLog_Listesi", u""},
    {"btnModul_Yonetim", u"YÖNETİM", u"", "ActYonetim_DosyaYonetimi", u""},
    {"btnModul_Yonetim", u"MUHASEBE İŞLEMLERİ", u"", "ActGenel_HesapPlani", u""},
    {"btnModul_Yonetim", u"MUHASEBE İŞLEMLERİ", u"", "actYonetim_Mizan", u""},
    {"btnModul_Yonetim", u"MUHASEBE İŞLEMLERİ", u"", "ActYonetim_MuavinDefter", u""},
    {"btnModul_Yonetim", u"MUHASEBE İŞLEMLERİ", u"", "actYonetim_MuhasebeFisleri", u""},
    {"btnModul_Yonetim", u"MUHASEBE İŞLEMLERİ", u"", "actYonetim_YevmiyeDefteri", u""},
    {"btnModul_Yonetim", u"MUHASEBE İŞLEMLERİ", u"", "ActGenel_YevmiyeKayitlariniOnar", u""},
    {"btnModul_Yonetim", u"MUHASEBE İŞLEMLERİ", u"", "actYonetim_MusavirdenHesapPlaniGuncelle", u""},
    {"btnModul_Yonetim", u"RAPORLAR", u"", "ActYonetim_OzelRaporlar", u""},
};
// clang-format on

} // namespace

void MuhasebeModulunuKaydet() {
    ModulKaydi::KanadiEkle({.Komutlar = kKomutlar, .Yetkiler = kYetkiler, .MenuSatirlari = kMenuSatirlari});
    // These are the classes that the tables above name as text. A screen added to the tables needs
    // its class in this list too, since the text alone creates no link to a C++ type.
    ModulKaydi::EkranSiniflariEkle<TMuhasebe_Fisleri, TYevmiye_Defteri, TMuavinDefter, TMuhMizan,
                                   THesapPlaniKavlor>();
}
