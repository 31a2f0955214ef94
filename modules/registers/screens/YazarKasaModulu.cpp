#include "modules/registers/screens/YazarKasaModulu.h"

#include "modules/registers/screens/Form_YazarKasa.h"
#include "modules/registers/screens/Form_YazarKasaSanalSatis.h"
#include "modules/registers/screens/Form_YazarKasaSifirlama.h"
#include "modules/registers/screens/Frame_YazarKasaAl.h"
#include "modules/registers/screens/Frame_YazarKasaGonder.h"
#include "modules/registers/screens/Frame_YazarKasaListesi.h"
#include "ui/framework/KanatKaydi.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/KomutIsleyicileri.h"
#include "ui/framework/ModulKaydi.h"

namespace {

using namespace ModulKaydi;

// clang-format off
constexpr TRibbonKomutTanimi kKomutlar[] = {
    {"ActPerakende_KasaTanim", u"Yazar Kasa &Tanımları", u"", u"Perakende", "TYazarKasa_Listesi", "10001", ktEkran},
    {"ActPerakende_YKasaGonder", u"Yazar Kasa Ürün &Gönder", u"", u"Perakende", "TYazarKasa_Gonder", "10002", ktEkran},
    {"ActPerakende_YazarKasaAl", u"Yazar Kasadan Satışları &Al", u"", u"Perakende", "TYazarKasa_Al", "10003", ktEkran},
    {"ActPerakende_YazarKasaSifirla", u"Yazar Kasa Satışlarını &Sıfırla", u"", u"Perakende", "TYazarKasa_Sifirlama_Sanal", "10004", ktModal},
};
// clang-format on

using namespace YetkiKontrol;

// clang-format off
// The entries of the module menus this wing carries, in menu order.
constexpr TMenuSatiri kMenuSatirlari[] = {
    {"btnModul_Perakende", u"YAZAR KASA İŞLEMLERİ", u"", "ActPerakende_KasaTanim", u""},
    {"btnModul_Perakende", u"YAZAR KASA İŞLEMLERİ", u"", "ActPerakende_YKasaGonder", u""},
    {"btnModul_Perakende", u"YAZAR KASA İŞLEMLERİ", u"", "ActPerakende_YazarKasaAl", u""},
    {"btnModul_Perakende", u"YAZAR KASA İŞLEMLERİ", u"", "ActPerakende_YazarKasaSifirla", u""},
    {"btnModul_Perakende", u"YAZAR KASA İŞLEMLERİ", u"", "dxBarButton131", u"&Yazar Kasa Sanal Satış"},
};

// Rights at place 11 of the head of the program's rights list.
constexpr TYetkiTanimi kBasYetkileri11[] = {
    {ytEkran, mdPerakende, 10001, "TYazarKasa_Listesi", u"Yazar Kasa Listesi", "", Bos},
    {ytEkran, mdPerakende, 10002, "TYazarKasa_Gonder", u"Yazar Kasa Gonder", "", Bos},
    {ytEkran, mdPerakende, 10003, "TYazarKasa_Al", u"Yazar Kasa Al", "", Bos},
    {ytEkran, mdPerakende, 10004, "TYazarKasa_Sifirla", u"Yazar Kasa Sifirla", "", Bos},
};
// clang-format on

constexpr ModulKaydi::TBasYetkiBlogu kBasYetkileri[] = {{11, kBasYetkileri11}};

} // namespace

void YazarKasaModulunuKaydet() {
    ModulKaydi::KanadiEkle(
        {.Komutlar = kKomutlar, .MenuSatirlari = kMenuSatirlari, .BasYetkileri = kBasYetkileri});
    // The register list, the product upload and the sales fetch, in the work area.
    ModulKaydi::EkranSiniflariEkle<TYazarKasa_Listesi, TYazarKasa_Gonder, TYazarKasa_Al>();
    // Every register code field picks from the register picker.
    KodGirisi::SecimListesiAyarla(KodGirisi::slYazarKasa, [](const KodGirisi::TSecimIstegi&, QString& Kod) {
        TYazarKasa_Listesi_Hizli_Sanal* l = YazarKasa_Listesi_Hizli_SanalOrnegi();
        if (!l->Execute()) return false;
        Kod = l->SecilenKod;
        return !Kod.isEmpty();
    });
    // The virtual register's till, on the ribbon's "Yazar Kasa Sanal Satış" button.
    KomutIsleyicileri::KomutIsleyicisiEkle(
        QStringLiteral("dxBarButton131"),
        [](KomutIsleyicileri::TAnaPencere&) { YazarKasa_SanalSatis_SanalOrnegi()->exec(); });
    KomutIsleyicileri::KomutIsleyicisiEkle(
        QStringLiteral("ActPerakende_YazarKasaSifirla"),
        [](KomutIsleyicileri::TAnaPencere&) { YazarKasa_Sifirlama_SanalOrnegi()->exec(); });
}
