/*
 * Registers the current-accounts wing with the program: ribbon commands, rights, menu rows, screen
 * classes and the pick lists behind several kinds of code fields. CariModulunuKaydet hands the
 * tables to the module registry and then runs the two narrower routines, which can also be called
 * alone. The tables and the screen classes are linked by class name: a command names the screen it
 * opens, and a right repeats that name. The pick lists all follow one contract, returning true
 * with the chosen code or false with the code left as it was.
 */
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
#include "ui/framework/KanatKaydi.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

using namespace ModulKaydi;
using namespace YetkiKontrol;

namespace {

// clang-format off
constexpr TRibbonKomutTanimi kKomutlar[] = {
    {"actCari_Liste", u"Cari Hesap &Listesi", u"", u"Cari", "TCari_Listesi", "57", ktEkran},
    {"ActCari_Degerleme", u"Cari Döviz Değerleme &Fişi", u"", u"Cari", "TCari_Degerleme", "1512", ktEkran},
    {"ActCari_AcilisFisi", u"Cari Hesap Açılış F&işi", u"", u"Cari", "TCari_HesapAcilisFisi", "1513", ktEkran},
    {"actCari_GrupHareketler", u"Cari Hesap &Grup Hareketleri", u"", u"Cari", "TCari_GrupHareketleri", "1509", ktEkran},
    {"ActCari_DetayliHareket", u"Cari Hesap &Detaylı Hareketler", u"", u"Cari", "TCari_DetayliHareketler", "1501", ktEkran},
    {"actCari_HareketlerTCVKN", u"Cari Hareketler (TCVKN)", u"", u"Cari", "TCari_Hareket_TCVKN", "", ktEkran},
    {"actCari_HareketGormeyenCariler", u"Hareket Görmeyen Cariler", u"", u"Cari", "TCari_HareketGormeyenCariler", "1521", ktEkran},
    {"actCari_SonSatisTarihleri", u"Cari Hesap Son Satış Tarihleri", u"", u"Cari", "TCari_SonSatisTarihleri", "1522", ktEkran},
    {"actCari_Teminatlar", u"Cari Hesap Teminatlar Raporu", u"", u"Cari", "TCari_Teminatlar", "1523", ktEkran},
    {"actCari_Hareketler", u"Cari Hesap &Hareketleri", u"", u"Cari", "TCari_Hareketler", "59", ktEkran},
    {"actFinans_AlisSatisTahsilatOdeme", u"Alış/Satış ve Tahsilat/&Ödeme Raporu", u"", u"Finans", "TCari_AlisOdemeRaporu", "120005", ktEkran},
    {"actHukukDosyasi", u"Hukuk Dosyası", u"", u"Hukuk", "THukukDosyasi", "120006", ktEkran},
    {"actHukukDosyalariListesi", u"Hukuk Dosyaları Listesi", u"", u"Hukuk", "THukukDosyalariListesi", "120007", ktEkran},
    {"actFatura_CariBazliSatisler", u"Cari Hesap Bazında Satışlar", u"", u"Fatura", "TFatura_Cari_Bazli_Satislar", "2007", ktEkran},
    {"ActCRM_MusteriYonetimi", u"&Müşteri İlişkileri Yönetimi", u"", u"CRM", "TCRMMusteriYonetimi", "", ktEkran},
    {"ActYonetim_DosyaYonetimi", u"&Dosya Yönetimi", u"", u"Yönetim", "TDosya_Yonetimi_Listesi", "1007", ktEkran},
};

// A right and its command belong together by class name and number: 57 stands here as a number and
// in the command of TCari_Listesi as the text "57". A change to one has to be made in both. The
// commands of TCari_Hareket_TCVKN and TCRMMusteriYonetimi carry an empty number and have no row
// here. The module given here need not agree with the command's own heading: 120006 is listed
// under mdFinans, while its command carries "Hukuk".
constexpr TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdCari, 57, "TCari_Listesi", u"Cari Hesap Listesi", "ActCari_Liste", Bos},
    {ytEkran, mdCari, 59, "TCari_Hareketler", u"Cari Hareketler", "", Bos},
    {ytEkran, mdCari, 1501, "TCari_DetayliHareketler", u"Cari Detayli Hareketler", "", Bos},
    {ytEkran, mdCari, 1509, "TCari_GrupHareketleri", u"Cari Grup Hareketleri", "", Bos},
    {ytEkran, mdCari, 1512, "TCari_Degerleme", u"Cari Degerleme", "", Bos},
    {ytEkran, mdCari, 1513, "TCari_HesapAcilisFisi", u"Cari Hesap Acilis Fisi", "", Bos},
    {ytEkran, mdCari, 1521, "TCari_HareketGormeyenCariler", u"Cari Hareket Gormeyen Cariler", "", Bos},
    {ytEkran, mdCari, 1522, "TCari_SonSatisTarihleri", u"Cari Son Satis Tarihleri", "", Bos},
    {ytEkran, mdCari, 1523, "TCari_Teminatlar", u"Cari Teminatlar", "", Bos},
    {ytEkran, mdFinans, 120005, "TCari_AlisOdemeRaporu", u"Cari Alis Odeme Raporu", "", Bos},
    {ytEkran, mdFinans, 120006, "THukukDosyasi", u"Hukuk Dosyasi", "", Bos},
    {ytEkran, mdFinans, 120007, "THukukDosyalariListesi", u"Hukuk Dosyalari Listesi", "", Bos},
    {ytEkran, mdFatura, 2007, "TFatura_Cari_Bazli_Satislar", u"Fatura Cari Bazli Satislar", "", Bos},
    {ytEkran, mdYonetim, 1007, "TDosya_Yonetimi_Listesi", u"Dosya Yonetimi Listesi", "", Bos},
    // The representative list is opened by the representative-code editors, not by a ribbon command.
    {ytEkran, mdCari, 1507, "TPlasiyer_Listesi", u"Plasiyer Listesi", "", Bos},
};

// The entries of the module menus this wing carries, in menu order.
constexpr TMenuSatiri kMenuSatirlari[] = {
    {"btnModul_Cari", u"", u"", "actCari_Liste", u""},
    {"btnModul_Cari", u"CARİ HESAP İŞLEMLERİ", u"", "ActCari_AlacakDekontu", u""},
    {"btnModul_Cari", u"CARİ HESAP İŞLEMLERİ", u"", "ActCari_BorcDekontu", u""},
    {"btnModul_Cari", u"CARİ HESAP İŞLEMLERİ", u"", "ActCari_Virman", u""},
    {"btnModul_Cari", u"CARİ HESAP İŞLEMLERİ", u"", "ActCari_NakitOdeme", u""},
    {"btnModul_Cari", u"CARİ HESAP İŞLEMLERİ", u"", "ActCari_NakitTahsilat", u""},
    {"btnModul_Cari", u"CARİ HESAP İŞLEMLERİ", u"", "ActCari_Hareket", u""},
    {"btnModul_Cari", u"CARİ HESAP İŞLEMLERİ", u"", "ActCari_Degerleme", u""},
    {"btnModul_Cari", u"CARİ HESAP İŞLEMLERİ", u"", "ActCari_AcilisFisi", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Cari İşlem Listeleri", "actCari_AlacakDekontlariListesi", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Cari İşlem Listeleri", "actCari_BorcDekontlariListesi", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Cari İşlem Listeleri", "actCari_CariVirmanlariListesi", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Cari İşlem Listeleri", "actCari_CariNakitOdemeleriListesi", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Cari İşlem Listeleri", "actCari_CariNakitTahsilatlariListesi", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Cari İşlem Listeleri", "actCari_CariHareketGirisleriListesi", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Cari İşlem Listeleri", "actCari_DovizDegerlemeListesi", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Diğer Raporlar", "actCari_GrupHareketler", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Diğer Raporlar", "ActCari_DetayliHareket", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Diğer Raporlar", "actCari_HareketlerTCVKN", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Diğer Raporlar", "actCari_HareketGormeyenCariler", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Diğer Raporlar", "actCari_SonSatisTarihleri", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Diğer Raporlar", "actCari_Teminatlar", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Diğer Raporlar", "ActCari_Bakiyeler", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Diğer Raporlar", "actCari_Hareketler", u""},
    {"btnModul_Cari", u"RAPORLAR", u"Diğer Raporlar", "ActGenel_BaBsMutabakat", u""},
    {"btnModul_Cari", u"TAKSİT TAKİP SİSTEMİ", u"", "ActCari_TaksitTahsilati", u""},
    {"btnModul_Cari", u"TAKSİT TAKİP SİSTEMİ", u"", "actTaksit_TahsilatiBanka", u""},
    {"btnModul_Cari", u"TAKSİT TAKİP SİSTEMİ", u"", "ActCari_TaksitListesi", u""},
    {"btnModul_Cari", u"TAKSİT TAKİP SİSTEMİ", u"", "actTaksit_TahsilatlariListesi", u""},
    {"btnModul_MusteriYonetimi", u"CRM Müşteri Yönetimi", u"", "ActCRM_MusteriYonetimi", u""},
};

// Rights at place 1 of the head of the program's rights list.
constexpr TYetkiTanimi kBasYetkileri01[] = {
    {ytEkran, mdCari, 1505, "TCari_HizliListesi", u"Cari Hesap Seçme Listesi", "", Bos},
    {ytEkran, mdCari, 1506, "TCari_HizliListesiDetay", u"Cari Hesap Seçme Listesi Detaylar", "", Bos},
};

// Rights at place 5 of the head of the program's rights list.
constexpr TYetkiTanimi kBasYetkileri05[] = {
    {ytEkran, mdGider, 8501, "TGiderHesapSecimListesi", u"Gider Hesap Secim Listesi", "", Bos},
};

// Rights at place 8 of the head of the program's rights list.
constexpr TYetkiTanimi kBasYetkileri08[] = {
    {ytEkran, mdYonetim, 1008, "TDosya_YonetimiHizliListe", u"Dosya Yonetimi Hizli Liste", "", Bos},
};

// Rights at place 13 of the head of the program's rights list.
constexpr TYetkiTanimi kBasYetkileri13[] = {
    {ytTutar, mdCari, 1510, "TRiskliCarideIslemTutari", u"Risk Limitini Aşan Caride İzin verilen İşlem Tutarı", "", Bos},
};
// clang-format on

constexpr ModulKaydi::TBasYetkiBlogu kBasYetkileri[] = {
    {1, kBasYetkileri01}, {5, kBasYetkileri05}, {8, kBasYetkileri08}, {13, kBasYetkileri13}};

} // namespace

// Leaves the ribbon, menu and rights tables alone, so it can run without them. Of the screens it
// adds only the statement; the account list and the detailed movements are added at the end of
// CariModulunuKaydet, so a caller of this routine alone does not get them.
void CariEkranlariniKaydet() {
    // The statement opened by "Cari Hesap &Hareketleri" and by the screens that show an account's
    // movements.
    EkranSinifiEkle(FrameSinifi<TCari_Hareketler>());
    // Every current-account code editor of the program picks from the quick list.
    KodGirisi::SecimListesiAyarla(KodGirisi::slCari, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        // The list is fetched when a field asks for it, not at registration, so registering
        // creates no window here.
        TCari_ListeHizli_Sanal* l = Cari_ListeHizli_SanalOrnegi();
        // Leaving the list without a choice returns before Kod is written, so the field keeps the
        // code it had.
        if (!l->Execute(Istek.AramaMetni)) return false;
        // Read only after Execute has returned true, since the list object holds the result of the
        // selection.
        Kod = l->CariKodu;
        return true;
    });
}

// Adds the slips and reports, and sets the callback through which the law-file list opens a single
// file. The list knows only this callback and not the screen, so without this routine a row has
// nothing set here to open it with.
void CariRaporEkranlariniKaydet() {
    // The current-account slips and reports of the work area.
    EkranSiniflariEkle<TCari_HesapAcilisFisi, TCari_Degerleme, TCari_GrupHareketleri, TCari_AlisOdemeRaporu,
                       TCari_Hareket_TCVKN>();
    // These two entries come from one function, told apart by its flag, while the other screens
    // here are registered by their class type.
    EkranSiniflariEkle({SonTarihListesiSatiri(false), SonTarihListesiSatiri(true)});
    EkranSiniflariEkle<TCari_Teminatlar, TFatura_Cari_Bazli_Satislar, TDosya_Yonetimi_Listesi, THukukDosyasi,
                       THukukDosyalariListesi, TCRMMusteriYonetimi>();
    // A row of the law-file list opens its file on the law-file screen.
    THukukDosyalariListesi::DosyaAc = [](int ID) {
        // The same class entry is used to get the instance and to show it, so the file is loaded
        // into the screen that is brought up.
        const TFrameSinifi& sinif = FrameSinifi<THukukDosyasi>();
        // The instance comes back as a general frame; the cast gives null if there is none or if
        // it is of another class, and then nothing is shown or loaded.
        auto* ekran = qobject_cast<THukukDosyasi*>(FrameOrnegi(&sinif));
        if (!ekran) return;
        // A failed show ends the action only when FrameEkrani() returns something. When it returns
        // null, the file is loaded into the instance all the same, so both halves of the condition
        // are needed.
        if (!FrameEkranindaGoster(&sinif, true, true, false) && FrameEkrani()) return;
        // The file is loaded last, after the screen has been shown, so a refused show does not
        // change what the screen holds.
        ekran->Ac(ID);
    };
}

// Runs the whole registration: the tables first, then the screens and the pick lists. Both
// narrower routines are called from here, so a caller of this one need not call them as well.
void CariModulunuKaydet() {
    // The tables are constants at namespace scope and live as long as the program, so views of
    // them stay valid after this call. They are independent of each other: the menu also names
    // commands that kKomutlar does not define, such as ActCari_Virman, and actHukukDosyasi is a
    // command without a menu row. A new screen that should appear in ribbon, menu and rights
    // therefore needs a row in each. The blocks in kBasYetkileri carry their own place in the head
    // of the rights list, 1, 5, 8 and 13.
    ModulKaydi::KanadiEkle({.Komutlar = kKomutlar,
                            .Yetkiler = kYetkiler,
                            .MenuSatirlari = kMenuSatirlari,
                            .BasYetkileri = kBasYetkileri});
    CariEkranlariniKaydet();
    CariRaporEkranlariniKaydet();
    // The group fields of every card and document pick from the wing's group list.
    KodGirisi::SecimListesiAyarla(KodGirisi::slGrup, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        TGruplar_Sanal* l = Gruplar_SanalOrnegi();
        // Unlike the other lists, this one also takes AltTur from the request, so the field that
        // asks decides which kind of group is offered. Passing the search text alone would lose
        // that distinction.
        if (!l->Execute(Istek.AltTur, Istek.AramaMetni)) return false;
        Kod = l->GrupKodu;
        return true;
    });
    // The income and expense fields pick a sub-account from the wing's lists.
    KodGirisi::SecimListesiAyarla(KodGirisi::slGelir, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        // Income and expense have separate list objects and separate registrations, so a change to
        // the behaviour of one has to be repeated for the other.
        TGelir_Hesap_Listesi_Hizli_Sanal* l = Gelir_Hesap_Listesi_Hizli_SanalOrnegi();
        if (!l->Execute(Istek.AramaMetni)) return false;
        // The income and expense lists give their code through a method, where the account, group
        // and ledger lists expose a field; in both forms it is read only after a successful
        // Execute.
        Kod = l->GelirKodu();
        return true;
    });
    KodGirisi::SecimListesiAyarla(KodGirisi::slGider, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        TGider_Hesap_Liste_Hizli_Sanal* l = Gider_Hesap_Liste_Hizli_SanalOrnegi();
        // As with the other lists, false means that nothing was chosen and Kod stays untouched.
        if (!l->Execute(Istek.AramaMetni)) return false;
        Kod = l->GiderKodu();
        return true;
    });
    // The ledger-code fields pick a sub-account from the chart of accounts.
    KodGirisi::SecimListesiAyarla(KodGirisi::slHesapPlani,
                                  [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
                                      // The chart of accounts serves here as a picker: it starts
                                      // from the text typed in the field and gives back a single
                                      // ledger code.
                                      TGenel_HesapPlani_Sanal* l = Genel_HesapPlani_SanalOrnegi();
                                      if (!l->Execute(Istek.AramaMetni)) return false;
                                      Kod = l->HesapKodu;
                                      return true;
                                  });
    // These two screens are reached only through the full registration. Moving them into
    // CariEkranlariniKaydet would also hand them to callers that run that routine alone.
    EkranSiniflariEkle<TCari_Listesi, TCari_DetayliHareketler>();
}
