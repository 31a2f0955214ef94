#include "modules/accounts/screens/CariModulu.h"

#include "modules/accounts/screens/Form_CariHesapListeHizli.h"
#include "modules/accounts/screens/Form_Gruplar.h"
#include "modules/accounts/screens/Form_HesapPlani.h"
#include "modules/accounts/screens/Frame_CariDetayliHareketler.h"
#include "modules/accounts/screens/Frame_CariHesapListesi.h"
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

void CariModulunuKaydet() {
    YetkileriEkle(kYetkiler);
    CariEkranlariniKaydet();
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
