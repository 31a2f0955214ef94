#include "modules/imports/screens/AktarimModulu.h"

#include "modules/imports/screens/Form_AktarimSablon_Liste.h"
#include "modules/imports/screens/Form_MusavirHesapPlaniAl.h"
#include "modules/imports/screens/Form_VeriAktirimSihirbazi.h"
#include "modules/imports/screens/Frame_BankaAktar.h"
#include "modules/imports/screens/Frame_ExcelVeriAktarma.h"
#include "modules/imports/screens/Frame_YevmiyeGoruntu.h"
#include "ui/framework/KanatKaydi.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/KomutIsleyicileri.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <array>

namespace {

using namespace YetkiKontrol;

// The wizard behind the hidden key is a right of its own: a screen the registry does not know would
// be open to everyone.
constexpr std::array<ModulKaydi::TYetkiTanimi, 1> AktarimYetkileri{{
    {ytEkran, mdYonetim, 1102, "TVeriAktarimSihirbazi", u"Veri Aktarım Sihirbazı", "", ModulKaydi::Bos},
}};

using namespace ModulKaydi;

// clang-format off
constexpr TRibbonKomutTanimi kKomutlar[] = {
    {"actBanka_ExcelAktar", u"Excelden Banka Ekstresi Aktar", u"", u"Banka", "TBanka_ExcelAktar", "3506", ktEkran},
    {"ActYonetim_ExcelVeriAktarma", u"E&xcel'den Veri Aktarma", u"", u"Yönetim", "TExcelVeriAktarma", "1018", ktEkran},
    {"actYonetim_MusavirdenHesapPlaniGuncelle", u"Mali Müşavir'den Hesap Planı Al", u"", u"Yönetim", "TMusavirdenHesapPlaniAl_Sanal", "1003", ktModal},
    {"ActGenel_Yevmiye", u"Mali Müşavir Entegrasyonu", u"", u"Genel", "TYevmiye_Goruntu", "", ktEkran},
};

// Rights at place 7 of the head of the program's rights list.
constexpr TYetkiTanimi kBasYetkileri07[] = {
    {ytEkran, mdYonetim, 1003, "TMusavirHesapPlaniAl", u"Musavir Hesap Plani Al", "", Bos},
};

// Rights at place 9 of the head of the program's rights list.
constexpr TYetkiTanimi kBasYetkileri09[] = {
    {ytEkran, mdYonetim, 1010, "TPostaEtiketBasimi", u"Posta Etiket Basimi", "", Bos},
    {ytEkran, mdYonetim, 1018, "TExcelVeriAktarma", u"Excel Veri Aktarma", "", Bos},
    {ytEkran, mdYonetim, 1020, "TCari_Excel_Aktar", u"Cari Excel Aktar", "", Bos},
};
// clang-format on

constexpr TBasYetkiBlogu kBasYetkileri[] = {{7, kBasYetkileri07}, {9, kBasYetkileri09}};

} // namespace

void AktarimModulunuKaydet() {
    ModulKaydi::KanadiEkle(
        {.Komutlar = kKomutlar, .Yetkiler = AktarimYetkileri, .BasYetkileri = kBasYetkileri});
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TExcelVeriAktarma>());
    // "Excelden Banka Ekstresi Aktar" of the bank group.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBanka_ExcelAktar>());
    // "Mali Müşavir Entegrasyonu".
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TYevmiye_Goruntu>());
    // Every template field of the program picks from the wing's template list.
    KodGirisi::SecimListesiAyarla(KodGirisi::slSablon,
                                  [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
                                      TGenel_AktarimSablon_Liste* l = Genel_AktarimSablon_ListeOrnegi();
                                      if (!l->Execute(Istek.AltTur, Istek.SutunAdlari)) return false;
                                      Kod = l->SablonKodu;
                                      return true;
                                  });
    using namespace KomutIsleyicileri;
    // The accountant's chart is a dialog behind a command of the shell's management group.
    KomutIsleyicisiEkle(QStringLiteral("actYonetim_MusavirdenHesapPlaniGuncelle"),
                        [](TAnaPencere&) { MusavirdenHesapPlaniAl_SanalOrnegi()->Execute(); });
    // The data-transfer wizard has no command: a key of the main window opens it.
    GizliAracEkle(gaVeriAktarimSihirbazi, [](TAnaPencere&) { VeriAktarimSihirbaziOrnegi()->Goster(); });
}
