#include "modules/finance/screens/FinansModulu.h"

#include "modules/documents/screens/BelgeAcici.h"
#include "modules/finance/KrediHesaplama.h"
#include "modules/finance/screens/BankaResimleri.h"
#include "modules/finance/screens/Form_BankaFisi.h"
#include "modules/finance/screens/Form_BankaListeHizli.h"
#include "modules/finance/screens/Form_BankaMutabakatlarListesi.h"
#include "modules/finance/screens/Form_KasaListeHizli.h"
#include "modules/finance/screens/Form_TaksitDetay.h"
#include "modules/finance/screens/Frame_BankaDekontlari.h"
#include "modules/finance/screens/Frame_BankaHareketler.h"
#include "modules/finance/screens/Frame_BankaHesapListesi.h"
#include "modules/finance/screens/Frame_Banka_KrediHesaplariListesi.h"
#include "modules/finance/screens/Frame_Banka_Kredi_Hesaplama.h"
#include "modules/finance/screens/Frame_CariDekontlari.h"
#include "modules/finance/screens/Frame_DovizDegerleme.h"
#include "modules/finance/screens/Frame_GelirGiderHareketleri.h"
#include "modules/finance/screens/Frame_GelirGiderListeleri.h"
#include "modules/finance/screens/Frame_GiderFisi.h"
#include "modules/finance/screens/Frame_HesapAcilisFisi.h"
#include "modules/finance/screens/Frame_KasaDekontlari.h"
#include "modules/finance/screens/Frame_KasaHareket.h"
#include "modules/finance/screens/Frame_KasaListesi.h"
#include "modules/finance/screens/Frame_Kurlar.h"
#include "modules/finance/screens/Frame_TahsilatMakbuzu.h"
#include "modules/finance/screens/Frame_TaksitTahsilati.h"
#include "modules/finance/screens/Frame_VergiBenzeriOdeme.h"
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/KomutIsleyicileri.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

#include <QGuiApplication>

namespace {

using namespace ModulKaydi;
using namespace YetkiKontrol;

// clang-format off
constexpr TRibbonKomutTanimi kKomutlar[] = {
    {"ActDoviz_Kurlar", u"Döviz K&urları", u"", u"Genel", "TKurlar", "1017", ktEkran},
    {"ActKasa_Liste", u"Kasa &Listesi", u"", u"Kasa", "TKasa_Liste", "8", ktEkran},
    {"ActGiderFisi", u"Gider Fişi", u"", u"Gider", "TGiderFisi", "126", ktEkran},
    {"ActGelirHesaplari_Liste", u"Gelir Hesa&pları Listesi", u"", u"Gelir", "TGelir_Hesap_Listesi", "114", ktEkran},
    {"ActGiderHesaplari_Liste", u"Gider Hesapları Listesi", u"", u"Gider", "TGiderListe", "124", ktEkran},
    {"ActGiderHesaplari_Haraket", u"Gider Hesapları &Hareketleri", u"", u"Gider", "TGider_Hesap_Hareketleri", "125", ktEkran},
    {"ActGelirHesaplari_Hareketler", u"Gelir Hesapları &Hareketleri", u"", u"Gelir", "TGelir_Hesap_Hareketleri", "115", ktEkran},
    // Valuation, loans and reconciliations.
    {"ActKasa_Degerleme", u"Kasa Döviz Değerleme F&işi", u"", u"Kasa", "TKasa_Degerleme", "3003", ktEkran},
    {"actBanka_KrediHesaplari", u"Kredi Hesapları Listesi", u"", u"Banka", "TBanka_Kredi_Hesaplari_Listesi", "3508", ktEkran},
    {"actBanka_MutabakatlarListesi", u"Banka Mutabakatlar Listesi", u"", u"Banka", "TBanka_MutabakatlarListesi", "3509", ktEkran},
    {"ActBanka_Degerleme", u"Banka Döv&iz Değerleme Fişi", u"", u"Banka", "TBanka_Degerleme", "150", ktEkran},
    {"actBanka_KrediHesapla", u"Kredi Hesaplama", u"", u"Banka", "TBanka_Kredi_Hesaplama", "3507", ktEkran},
};

constexpr TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdKasa, 8, "TKasa_Liste", u"Kasa Liste", "", Bos},
    {ytEkran, mdKasa, 3002, "TKasa_Liste_Hizli_Sanal", u"Kasa Liste Hizli Sanal", "", Bos},
    {ytEkran, mdBanka, 3502, "TBanka_HizliListesi", u"Banka Hizli Listesi", "", Bos},
    {ytEkran, mdBanka, 3503, "TBanka_HizliListesiDetay", u"Banka Hizli Listesi Detay", "", Bos},
    {ytEkran, mdYonetim, 1017, "TKurlar", u"Kurlar", "", Bos},
    {ytEkran, mdGelir, 114, "TGelir_Hesap_Listesi", u"Gelir Hesap Listesi", "", Bos},
    {ytEkran, mdGelir, 115, "TGelir_Hesap_Hareketleri", u"Gelir Hesap Hareketleri", "", Bos},
    {ytEkran, mdGider, 124, "TGiderListe", u"Gider Liste", "", Bos},
    {ytEkran, mdGider, 125, "TGider_Hesap_Hareketleri", u"Gider Hesap Hareketleri", "", Bos},
    {ytEkran, mdGider, 126, "TGiderFisi", u"Gider Fisi", "", Bos},
    {ytEkran, mdKasa, 3003, "TKasa_Degerleme", u"Kasa Degerleme", "", Bos},
    {ytEkran, mdBanka, 150, "TBanka_Degerleme", u"Banka Degerleme", "", Bos},
    {ytEkran, mdBanka, 3507, "TBanka_Kredi_Hesaplama", u"Banka Kredi Hesaplama", "", Bos},
    {ytEkran, mdBanka, 3508, "TBanka_Kredi_Hesaplari_Listesi", u"Banka Kredi Hesaplari Listesi", "", Bos},
    {ytEkran, mdBanka, 3509, "TBanka_MutabakatlarListesi", u"Banka Mutabakatlar Listesi", "", Bos},
};
// clang-format on

} // namespace

void FinansModulunuKaydet() {
    // What the vouchers do to other rows inside their own save and delete, on every route.
    Dekontlar::BelgeAdimlariniKaydet();
    KrediHesaplama::BelgeAdimlariniKaydet();
    ModulKaydi::KomutlariEkle(kKomutlar);
    ModulKaydi::YetkileriEkle(kYetkiler);
    // An instalment opened from a list's row shows its modal detail form.
    BelgeAcici::DiyalogAciciAyarla(QStringLiteral("TTaksit_Detay_Sanal"), [](int IslemID) {
        TTaksit_Detay_Sanal* d = Taksit_Detay_SanalOrnegi();
        d->Yukle(IslemID);
        return d->Goster();
    });
    // The exchange-rate screen opened by "Döviz K&urları".
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TKurlar>());
    // The cash-box list opened by "Kasa &Listesi".
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TKasa_Liste>());
    // The bank-account statement and list opened by "Banka &Hareketleri" and "Banka Hesap &Listesi".
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBanka_Hareketler>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBanka_Liste>());
    // The bank logos and account-kind pictures of the pickers and lists, drawn when a list first asks
    // for them (drawing their letters would read the fonts before the start window's first paint).
    KavData::BankaResimleriDoldurucusuAyarla(&BankaResimleri::ResimleriDoldur);
    // The cash-box statement opened by "Kasa &Hareketleri" and the cash list's details.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TKasa_Hareketleri>());
    // The opening balances of the bank accounts and of the cash boxes.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBanka_AcilisFisi>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TKasa_AcilisFisi>());
    // "Banka &Fişi": the bank slip's quick entries, the account chosen on the slip itself.
    KomutIsleyicileri::KomutIsleyicisiEkle(QStringLiteral("ActBanka_Fisi"),
                                           [](KomutIsleyicileri::TAnaPencere&) {
                                               TBanka_Fisi_Sanal* f = Banka_Fisi_SanalOrnegi();
                                               f->IslemYapilanBanka.clear();
                                               f->Ac(-1);
                                           });
    // Every bank-account field of the program picks from the wing's picker.
    KodGirisi::SecimListesiAyarla(KodGirisi::slBanka, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        TBanka_SecimListesi* l = Banka_SecimListesiOrnegi();
        if (!l->Execute(Istek.AramaMetni, Istek.AltTur)) return false;
        Kod = l->Kodu;
        return !Kod.isEmpty();
    });
    // And every cash-box field from its cash-box picker.
    KodGirisi::SecimListesiAyarla(KodGirisi::slKasa, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        TKasa_Liste_Hizli_Sanal* l = Kasa_Liste_Hizli_SanalOrnegi();
        if (!l->Execute(Istek.AramaMetni)) return false;
        Kod = l->KasaKodu;
        return !Kod.isEmpty();
    });
    // The vouchers.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_CariBorcDekontu>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_CariAlacakDekontu>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_CariVirman>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_CariNakitOdeme>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_CariNakitTahsilat>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_CariHareketGirisi>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_KasaVirman>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_KasaGelir>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_KasaGider>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_BankaNakitYatan>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_BankaCekilen>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_BankaGelenHavale>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_BankaGidenHavale>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_BankaGelirFisi>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_BankaGiderFisi>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_BankaVirman>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_BankaKredi>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_VergiBenzeriOdemeKasa>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_VergiBenzeriBanka>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_TaksitTahsilatiKasa>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBazIslemGenel_TaksitTahsilatiBanka>());
    // The expense slip, its lists of income and expense accounts and their movements.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TGiderFisi>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TGelir_Hesap_Listesi>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TGiderListe>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TGelir_Hesap_Hareketleri>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TGider_Hesap_Hareketleri>());
    // The collection receipt, reached through the document opener.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TTahsilat_Makbuzu>());
    // The currency valuations (also opened by the document opener), the loan plan with its
    // accounts list, and the bank reconciliations list.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBanka_Degerleme>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TKasa_Degerleme>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBanka_Kredi_Hesaplama>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBanka_Kredi_Hesaplari_Listesi>());
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TBanka_MutabakatlarListesi>());
}

namespace FinansEkranlari {

void YeniDekontAc(const QString& SinifAdi, const QString& CariKodu) {
    const TFrameSinifi* sinif = ModulKaydi::EkranSinifiBul(SinifAdi);
    if (!sinif) return;
    auto* ekran = qobject_cast<TBazIslemGenel*>(FrameOrnegi(sinif));
    if (!ekran) return;
    if (TAnaPencereArayuzu* a = AnaPencere()) {
        a->FrameGoster(ekran->FrameKontrol1, true);
        if (AktifFrameKontrol() != ekran->FrameKontrol1) return; // refused there (no right to the screen)
    } else {
        FrameEkranindaGoster(sinif, true, true, false);
    }
    ekran->YeniAc(CariKodu);
}

} // namespace FinansEkranlari
