#include "modules/accounts/screens/CariModulu.h"

#include "modules/accounts/screens/Form_CariHesapListeHizli.h"
#include "modules/accounts/screens/Form_Cari_Bazli_Satislar.h"
#include "modules/accounts/screens/Form_Gruplar.h"
#include "modules/accounts/screens/Form_HesapPlani.h"
#include "modules/accounts/screens/Form_HukukDosyalariListesi.h"
#include "modules/accounts/screens/Form_HukukDosyasi.h"
#include "modules/accounts/screens/Frame_CRMMusteriYonetimi.h"
#include "modules/accounts/screens/Frame_CariAcilisFisi.h"
#include "modules/accounts/screens/Frame_CariDetayliHareketler.h"
#include "modules/accounts/screens/Frame_CariGrupHareketleri.h"
#include "modules/accounts/screens/Frame_CariHesapListesi.h"
#include "modules/accounts/screens/Frame_Cari_AlisOdemeRaporu.h"
#include "modules/accounts/screens/Frame_Cari_Degerleme.h"
#include "modules/accounts/screens/Frame_Cari_HareketGormeyenCariler.h"
#include "modules/accounts/screens/Frame_Cari_HareketTCVKN.h"
#include "modules/accounts/screens/Frame_Cari_Teminatlar.h"
#include "modules/accounts/screens/Frame_Dosya_YonetimiListesi.h"
#include "modules/accounts/screens/Frame_Hareketler.h"
#include "modules/accounts/screens/GelirGiderEkranlari.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

using namespace ModulKaydi;
using namespace YetkiKontrol;

namespace {

// The representative list is opened by the representative-code editors, not by a ribbon command.
constexpr TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdCari, 1507, "TPlasiyer_Listesi", u"Plasiyer Listesi", "", Bos},
};

} // namespace

void CariEkranlariniKaydet() {
    // The statement opened by "Cari Hesap &Hareketleri" and by the screens that show an account's
    // movements.
    EkranSinifiEkle(FrameSinifi<TCari_Hareketler>());
    // Every current-account code editor of the program picks from the quick list.
    KodGirisi::SecimListesiAyarla(KodGirisi::slCari, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        TCari_ListeHizli_Sanal* l = Cari_ListeHizli_SanalOrnegi();
        if (!l->Execute(Istek.AramaMetni)) return false;
        Kod = l->CariKodu;
        return true;
    });
}

void CariRaporEkranlariniKaydet() {
    // The current-account slips and reports of the work area.
    EkranSinifiEkle(FrameSinifi<TCari_HesapAcilisFisi>());
    EkranSinifiEkle(FrameSinifi<TCari_Degerleme>());
    EkranSinifiEkle(FrameSinifi<TCari_GrupHareketleri>());
    EkranSinifiEkle(FrameSinifi<TCari_AlisOdemeRaporu>());
    EkranSinifiEkle(FrameSinifi<TCari_Hareket_TCVKN>());
    EkranSinifiEkle(FrameSinifi<TCari_HareketGormeyenCariler>());
    EkranSinifiEkle(FrameSinifi<TCari_SonSatisTarihleri>());
    EkranSinifiEkle(FrameSinifi<TCari_Teminatlar>());
    EkranSinifiEkle(FrameSinifi<TFatura_Cari_Bazli_Satislar>());
    EkranSinifiEkle(FrameSinifi<TDosya_Yonetimi_Listesi>());
    EkranSinifiEkle(FrameSinifi<THukukDosyasi>());
    EkranSinifiEkle(FrameSinifi<THukukDosyalariListesi>());
    EkranSinifiEkle(FrameSinifi<TCRMMusteriYonetimi>());
    // A row of the law-file list opens its file on the law-file screen.
    THukukDosyalariListesi::DosyaAc = [](int ID) {
        const TFrameSinifi& sinif = FrameSinifi<THukukDosyasi>();
        auto* ekran = qobject_cast<THukukDosyasi*>(FrameOrnegi(&sinif));
        if (!ekran) return;
        FrameEkranindaGoster(&sinif, true, true, false);
        ekran->Ac(ID);
    };
}

void CariModulunuKaydet() {
    YetkileriEkle(kYetkiler);
    CariEkranlariniKaydet();
    CariRaporEkranlariniKaydet();
    // The group fields of every card and document pick from the wing's group list.
    KodGirisi::SecimListesiAyarla(KodGirisi::slGrup, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        TGruplar_Sanal* l = Gruplar_SanalOrnegi();
        if (!l->Execute(Istek.AltTur, Istek.AramaMetni)) return false;
        Kod = l->GrupKodu;
        return true;
    });
    // The income and expense fields pick a sub-account from the wing's lists.
    KodGirisi::SecimListesiAyarla(KodGirisi::slGelir, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        TGelir_Hesap_Listesi_Hizli_Sanal* l = Gelir_Hesap_Listesi_Hizli_SanalOrnegi();
        if (!l->Execute(Istek.AramaMetni)) return false;
        Kod = l->GelirKodu();
        return true;
    });
    KodGirisi::SecimListesiAyarla(KodGirisi::slGider, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        TGider_Hesap_Liste_Hizli_Sanal* l = Gider_Hesap_Liste_Hizli_SanalOrnegi();
        if (!l->Execute(Istek.AramaMetni)) return false;
        Kod = l->GiderKodu();
        return true;
    });
    // The ledger-code fields pick a sub-account from the chart of accounts.
    KodGirisi::SecimListesiAyarla(KodGirisi::slHesapPlani,
                                  [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
                                      TGenel_HesapPlani_Sanal* l = Genel_HesapPlani_SanalOrnegi();
                                      if (!l->Execute(Istek.AramaMetni)) return false;
                                      Kod = l->HesapKodu;
                                      return true;
                                  });
    EkranSinifiEkle(FrameSinifi<TCari_Listesi>());
    EkranSinifiEkle(FrameSinifi<TCari_DetayliHareketler>());
}
