/*
 * Connects the finance screens to the program's shell: constant tables describe the commands,
 * rights and menu entries, and FinansModulunuKaydet hands them over with screen classes and
 * callbacks. Plain text names hold the parts together. A menu row names a command, a command
 * usually names a screen class and its right codes, and a screen is found by its class name. The
 * callbacks run later, for example when a user opens an instalment or picks an account, so
 * registration has to come before the first such use. YeniDekontAc starts a voucher by its class
 * name.
 */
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
#include "ui/framework/KanatKaydi.h"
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
    // The vouchers of the accounts, cash and bank groups and the cash and bank movements.
    {"ActCari_AlacakDekontu", u"&Alacak Dekontu", u"", u"Cari", "TBazIslemGenel_CariAlacakDekontu", "56", ktEkran},
    {"ActCari_BorcDekontu", u"&Borç Dekontu", u"", u"Cari", "TBazIslemGenel_CariBorcDekontu", "58", ktEkran},
    {"ActCari_Virman", u"Cari Hesap &Virman", u"", u"Cari", "TBazIslemGenel_CariVirman", "55", ktEkran},
    {"ActCari_NakitOdeme", u"Cari Hesap Nakit &Ödeme", u"", u"Cari", "TBazIslemGenel_CariNakitOdeme", "76", ktEkran},
    {"ActCari_NakitTahsilat", u"Cari Hesap Nakit &Tahsilat", u"", u"Cari", "TBazIslemGenel_CariNakitTahsilat", "77", ktEkran},
    {"ActCari_Hareket", u"Cari Hareket &Girişi", u"", u"Cari", "TBazIslemGenel_CariHareketGirisi", "1508", ktEkran},
    {"ActCari_TaksitTahsilati", u"Ta&ksit Tahsilatı (Kasadan)", u"", u"Cari", "TBazIslemGenel_TaksitTahsilatiKasa", "107", ktEkran},
    {"actTaksit_TahsilatiBanka", u"Taksit Tahsilatı (Bankadan)", u"", u"Cari", "TBazIslemGenel_TaksitTahsilatiBanka", "7502", ktEkran},
    {"actKasaGirisCari", u"Kasa Giriş (&Cari)", u"", u"Kasa", "TBazIslemGenel_CariNakitTahsilat", "3005", ktEkran},
    {"actKasaGirisBanka", u"Kasa Giriş (B&anka)", u"", u"Kasa", "TBazIslemGenel_BankaCekilen", "3006", ktEkran},
    {"actKasaGirisGelir", u"Kasa Giriş (G&elir)", u"", u"Kasa", "TBazIslemGenel_KasaGelir", "3008,7,3007", ktEkran},
    {"actKasaCikisCari", u"Kasa Çıkış (Ca&ri)", u"", u"Kasa", "TBazIslemGenel_CariNakitOdeme", "6", ktEkran},
    {"actKasaCikisBanka", u"Kasa Çıkış (Ban&ka)", u"", u"Kasa", "TBazIslemGenel_BankaNakitYatan", "6", ktEkran},
    {"actKasaCikisGider", u"Kasa Çıkış (&Gider)", u"", u"Kasa", "TBazIslemGenel_KasaGider", "6,3009", ktEkran},
    {"ActGenel_VergiBenzeriOdeme", u"Vergi &SSK Prim Ödemesi", u"", u"Kasa", "TBazIslemGenel_VergiBenzeriOdemeKasa", "96", ktEkran},
    {"ActKasa_Virman", u"Kasa Hesapları Arasında &Virman", u"", u"Kasa", "TBazIslemGenel_KasaVirman", "93", ktEkran},
    {"ActKasa_AcilisBakiye", u"Kasa Aç&ılış Bakiyeleri", u"", u"Kasa", "TKasa_AcilisFisi", "3004", ktEkran},
    {"ActKasa_Hareket", u"Kasa &Hareketleri", u"", u"Kasa", "TKasa_Hareketleri", "86", ktEkran},
    {"ActBanka_Liste", u"Banka Hesap &Listesi", u"", u"Banka", "TBanka_Liste", "25", ktEkran},
    {"ActBanka_NakitYatan", u"Nakit &Yatan", u"", u"Banka", "TBazIslemGenel_BankaNakitYatan", "24", ktEkran},
    {"ActBanka_Gelir", u"Banka G&elir/Faiz Tahakkuku", u"", u"Banka", "TBazIslemGenel_BankaGelirFisi", "19", ktEkran},
    {"ActBanka_GelenHavale", u"&Gelen Havale/EFT/K.Kartı Tahsilatı", u"", u"Banka", "TBazIslemGenel_BankaGelenHavale", "22", ktEkran},
    {"ActBanka_Kredi", u"Banka &Kredi Kullanımı", u"", u"Banka", "TBazIslemGenel_BankaKredi", "18", ktEkran},
    {"ActBanka_NakitCekilen", u"Nakit &Çekilen", u"", u"Banka", "TBazIslemGenel_BankaCekilen", "23", ktEkran},
    {"ActBanka_Gider", u"Banka Gi&der/Masraf Tahakkuku", u"", u"Banka", "TBazIslemGenel_BankaGiderFisi", "20", ktEkran},
    {"ActBanka_Virman", u"Banka Hesaplar Arası &Virman", u"", u"Banka", "TBazIslemGenel_BankaVirman", "17", ktEkran},
    {"ActBanka_GidenHavale", u"Gide&n Havale/EFT/K.Kartı Ödemesi", u"", u"Banka", "TBazIslemGenel_BankaGidenHavale", "21", ktEkran},
    {"actBanka_VergiBenzeriOdeme", u"Vergi SSK Prim Ödemesi", u"", u"Banka", "TBazIslemGenel_VergiBenzeriBanka", "3505", ktEkran},
    {"ActBanka_Hareket", u"Banka &Hareketleri", u"", u"Banka", "TBanka_Hareketler", "69", ktEkran},
    {"ActBanka_AcilisFisi", u"Banka Aç&ılış Bakiyeleri", u"", u"Banka", "TBanka_AcilisFisi", "3504", ktEkran},
    {"ActBanka_Fisi", u"Banka &Fişi", u"", u"Banka", "", "117", ktOzel},
};

// The number in a row is the right's code and the first text its screen class; kKomutlar repeats
// both, with the code as text. For the cash list, ActKasa_Liste carries "TKasa_Liste" and "8", and
// the first row here carries 8 and "TKasa_Liste". A changed code or class name must therefore
// change in both tables. Codes 3002, 3502 and 3503 belong to no command in kKomutlar. A command
// can also carry several codes separated by commas, as actKasaGirisGelir does with "3008,7,3007";
// those three are defined in kBasYetkileri06.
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

// The entries of the module menus this wing carries, in menu order.
constexpr TMenuSatiri kMenuSatirlari[] = {
    {"btnModul_Finans", u"İŞLEMLER", u"", "actCari_BelgeKapatma", u""},
    {"btnModul_Finans", u"İŞLEMLER", u"", "ActCari_OrtalamaVadeHesaplama", u""},
    {"btnModul_Finans", u"İŞLEMLER", u"", "ActCari_Yaslandirma", u""},
    {"btnModul_Finans", u"İŞLEMLER", u"", "ActCari_Mutabakatlar", u""},
    {"btnModul_Finans", u"RAPORLAR", u"", "actCari_AyrintiliTahsilatListesi", u""},
    {"btnModul_Finans", u"RAPORLAR", u"", "ActCari_AcikEvraklar", u""},
    {"btnModul_Finans", u"RAPORLAR", u"", "ActCari_RisAnalizi", u""},
    {"btnModul_Finans", u"RAPORLAR", u"", "ActYonetim_FinansRaporu", u""},
    {"btnModul_Finans", u"RAPORLAR", u"", "ActYonetim_KarsilastirmaliDurumRaporu", u""},
    {"btnModul_Finans", u"RAPORLAR", u"", "actFinans_AlisSatisTahsilatOdeme", u""},
    {"btnModul_Finans", u"RAPORLAR", u"", "ActGenel_Durum_Raporu", u""},
    {"btnModul_Finans", u"RAPORLAR", u"", "ActGelirGider_Ozeti", u""},
    {"btnModul_Finans", u"HUKUK DOSYALARI", u"", "actHukukDosyasi", u""},
    {"btnModul_Finans", u"HUKUK DOSYALARI", u"", "actHukukDosyalariListesi", u""},
    {"btnModul_Kasa", u"", u"", "ActKasa_Liste", u""},
    {"btnModul_Kasa", u"KASA GİRİŞ", u"", "actKasaGirisCari", u""},
    {"btnModul_Kasa", u"KASA GİRİŞ", u"", "actKasaGirisBanka", u""},
    {"btnModul_Kasa", u"KASA GİRİŞ", u"", "actKasaGirisGelir", u""},
    {"btnModul_Kasa", u"KASA ÇIKIŞ", u"", "actKasaCikisCari", u""},
    {"btnModul_Kasa", u"KASA ÇIKIŞ", u"", "actKasaCikisBanka", u""},
    {"btnModul_Kasa", u"KASA ÇIKIŞ", u"", "actKasaCikisGider", u""},
    {"btnModul_Kasa", u"KASA ÇIKIŞ", u"", "ActGenel_VergiBenzeriOdeme", u""},
    {"btnModul_Kasa", u"İŞLEMLER", u"", "ActKasa_Virman", u""},
    {"btnModul_Kasa", u"İŞLEMLER", u"", "ActKasa_Degerleme", u""},
    {"btnModul_Kasa", u"İŞLEMLER", u"", "ActKasa_AcilisBakiye", u""},
    {"btnModul_Kasa", u"RAPORLAR", u"", "ActKasa_Defteri", u""},
    {"btnModul_Kasa", u"RAPORLAR", u"", "ActKasa_Hareket", u""},
    {"btnModul_Kasa", u"RAPORLAR", u"", "ActKasa_BakiyeListesi", u""},
    {"btnModul_Banka", u"BANKA", u"", "ActBanka_Liste", u""},
    {"btnModul_Banka", u"BANKA", u"", "ActBankaFisListesi", u""},
    {"btnModul_Banka", u"BANKA", u"", "actBanka_KrediHesaplari", u""},
    {"btnModul_Banka", u"BANKA", u"", "actBanka_MutabakatlarListesi", u""},
    {"btnModul_Banka", u"BANKA GİRİŞ İŞLEMLERİ", u"", "ActBanka_NakitYatan", u""},
    {"btnModul_Banka", u"BANKA GİRİŞ İŞLEMLERİ", u"", "ActBanka_Gelir", u""},
    {"btnModul_Banka", u"BANKA GİRİŞ İŞLEMLERİ", u"", "ActBanka_GelenHavale", u""},
    {"btnModul_Banka", u"BANKA GİRİŞ İŞLEMLERİ", u"", "ActBanka_Kredi", u""},
    {"btnModul_Banka", u"BANKA ÇIKIŞ İŞLEMLERİ", u"", "ActBanka_NakitCekilen", u""},
    {"btnModul_Banka", u"BANKA ÇIKIŞ İŞLEMLERİ", u"", "ActBanka_Gider", u""},
    {"btnModul_Banka", u"BANKA ÇIKIŞ İŞLEMLERİ", u"", "ActBanka_Virman", u""},
    {"btnModul_Banka", u"BANKA ÇIKIŞ İŞLEMLERİ", u"", "ActBanka_GidenHavale", u""},
    {"btnModul_Banka", u"BANKA ÇIKIŞ İŞLEMLERİ", u"", "actBanka_VergiBenzeriOdeme", u""},
    {"btnModul_Banka", u"RAPORLAR", u"", "ActBanka_Hareket", u""},
    {"btnModul_Banka", u"DİĞER İŞLEMLER", u"", "ActBanka_Degerleme", u""},
    {"btnModul_Banka", u"DİĞER İŞLEMLER", u"", "ActBanka_AcilisFisi", u""},
    {"btnModul_Banka", u"DİĞER İŞLEMLER", u"", "actBanka_ExcelAktar", u""},
    {"btnModul_Banka", u"DİĞER İŞLEMLER", u"", "actBanka_KrediHesapla", u""},
};

// Rights at place 2 of the head of the program's rights list.
constexpr TYetkiTanimi kBasYetkileri02[] = {
    {ytEkran, mdCari, 56, "TBazIslemGenel_CariAlacakDekontu", u"Cari Alacak Dekontu", "", Bos},
    {ytEkran, mdCari, 58, "TBazIslemGenel_CariBorcDekontu", u"Cari Borc Dekontu", "", Bos},
    {ytEkran, mdCari, 55, "TBazIslemGenel_CariVirman", u"Cari Virman", "", Bos},
    {ytEkran, mdCari, 76, "TBazIslemGenel_CariNakitOdeme", u"Cari Nakit Odeme", "", Bos},
    {ytEkran, mdCari, 6, "TBazIslemCari_NakitOdeme", u"Kasa Çıkış (Cari)", "actKasaCikisCari", Bos},
    {ytEkran, mdCari, 3005, "TBazIslemCari_NakitTahsilat", u"Nakit Tahsilat", "", Bos},
    {ytEkran, mdCari, 1508, "TBazIslemGenel_CariHareketGirisi", u"Cari Hareket Girisi", "", Bos},
    // The instalment list's right is also the instalment detail's.
    {ytEkran, mdTaksit, 97, "TTaksit_Listesi", u"Taksitler Listesi", "ActCari_TaksitListesi", Bos},
    {ytEkran, mdTaksit, 107, "TBazIslemGenel_TaksitTahsilatiKasa", u"Taksit Tahsilati Kasa", "", Bos},
    {ytEkran, mdTaksit, 7502, "TBazIslemGenel_TaksitTahsilatiBanka", u"Taksit Tahsilati Banka", "", Bos},
};

// Rights at place 6 of the head of the program's rights list.
constexpr TYetkiTanimi kBasYetkileri06[] = {
    {ytEkran, mdKasa, 3008, "TBazIslemGenel_CariNakitTahsilat", u"Cari Nakit Tahsilat", "", Bos},
    {ytEkran, mdKasa, 3006, "TBazIslemGenel_BankaCekilen", u"Banka Cekilen", "", Bos},
    {ytEkran, mdKasa, 7, "TBazIslemGenel_KasaGelir", u"Kasa Gelir", "", Bos},
    {ytEkran, mdKasa, 3007, "TBazIslemGenel_CariNakitOdeme", u"Cari Nakit Odeme", "", Bos},
    {ytEkran, mdKasa, 93, "TBazIslemGenel_KasaVirman", u"Kasa Virman", "", Bos},
    {ytEkran, mdKasa, 96, "TBazIslemGenel_VergiBenzeriOdemeKasa", u"Vergi Benzeri Odeme Kasa", "", Bos},
    {ytEkran, mdKasa, 86, "TKasa_Hareketleri", u"Kasa Hareketleri", "", Bos},
    {ytEkran, mdKasa, 3004, "TKasa_AcilisFisi", u"Kasa Acilis Fisi", "", Bos},
    {ytEkran, mdKasa, 3009, "TBazIslemGenel_KasaGider", u"Kasa Gider", "", Bos},
    {ytEkran, mdBanka, 25, "TBanka_Liste", u"Banka Liste", "", Bos},
    {ytEkran, mdBanka, 24, "TBazIslemGenel_BankaNakitYatan", u"Banka Nakit Yatan", "", Bos},
    {ytEkran, mdBanka, 19, "TBazIslemGenel_BankaGelirFisi", u"Banka Gelir Fisi", "", Bos},
    {ytEkran, mdBanka, 22, "TBazIslemGenel_BankaGelenHavale", u"Banka Gelen Havale", "", Bos},
    {ytEkran, mdBanka, 18, "TBazIslemGenel_BankaKredi", u"Banka Kredi", "", Bos},
    {ytEkran, mdBanka, 23, "TBazIslemGenel_BankaNakitCekilen", u"Banka Nakit Cekilen", "", Bos},
    {ytEkran, mdBanka, 21, "TBazIslemGenel_BankaGidenHavale", u"Banka Giden Havale", "", Bos},
    {ytEkran, mdBanka, 20, "TBazIslemGenel_BankaGiderFisi", u"Banka Gider Fisi", "", Bos},
    {ytEkran, mdBanka, 17, "TBazIslemGenel_BankaVirman", u"Banka Virman", "", Bos},
    {ytEkran, mdBanka, 69, "TBanka_Hareketler", u"Banka Hareketler", "", Bos},
    {ytEkran, mdBanka, 117, "TBanka_Fisi", u"Banka Fisi", "", Bos},
    {ytEkran, mdBanka, 3504, "TBanka_AcilisFisi", u"Banka Acilis Fisi", "", Bos},
    {ytEkran, mdBanka, 3505, "TBazIslemGenel_VergiBenzeriBanka", u"Vergi Benzeri Banka", "", Bos},
    {ytEkran, mdBanka, 3506, "TBankaAktar", u"Banka Aktar", "", Bos},
};

// Rights at place 16 of the head of the program's rights list.
constexpr TYetkiTanimi kBasYetkileri16[] = {
    // The two cash-out screens once shared code 6 with the current-account cash-out: they have
    // codes of their own now, and a right stored on code 6 still opens them. They come last so
    // that a look-up by class name finds the same definition as before.
    {ytEkran, mdKasa, 3010, "TBazIslemGenel_BankaNakitYatan", u"Kasa Çıkış (Banka)", "actKasaCikisBanka", Bos},
    {ytEkran, mdKasa, 3011, "TBazIslemGenel_KasaGider", u"Kasa Gider", "actKasaCikisGider", Bos},
};
// clang-format on

constexpr TOrtakKod kOrtakKodlar[] = {{3010, mdCari, 6}, {3011, mdCari, 6}};

// The number before each block is its place in the head of the rights list, so the values count
// and not just their order: other places lie between 2, 6 and 16. Both class names of the last
// block also stand in block 6. TBazIslemGenel_BankaNakitYatan has code 24 there and 3010 here, and
// TBazIslemGenel_KasaGider has 3009 there and 3011 here. A search from the front meets 24 and 3009
// first; with the last block moved ahead of block 6, the same search would give 3010 and 3011.
constexpr ModulKaydi::TBasYetkiBlogu kBasYetkileri[] = {
    {2, kBasYetkileri02}, {6, kBasYetkileri06}, {16, kBasYetkileri16}};

} // namespace

// Only registers; no screen is opened here. The forms behind the functions ending in Ornegi are
// fetched inside the callbacks, and the bank pictures are passed as a function pointer, so the
// start does not wait for either. Command names, class names and picker kinds serve as keys, so
// their spelling has to match the tables above. The loop over the vouchers holds the five lists
// only as spans, so those functions must return lists that outlive the statement; a new voucher
// class that stands in one of them needs no extra line here.
void FinansModulunuKaydet() {
    // What the vouchers do to other rows inside their own save and delete, on every route.
    Dekontlar::BelgeAdimlariniKaydet();
    // These are the loan's steps, registered by a function of the same name in another namespace.
    // The two calls do not replace each other: dropping one loses that module's steps.
    KrediHesaplama::BelgeAdimlariniKaydet();
    // Designated initialisers have to follow the order in which the structure declares its
    // members, so a new table goes in at its declared place. The tables are constexpr objects at
    // namespace scope and live as long as the program, so a view of them stays valid after this
    // function returns; a table built locally would not. OrtakKodlar belongs with the last rights
    // block: its row 3010, mdCari, 6 lets a right stored on code 6 of mdCari count for 3010, and
    // the second row does the same for 3011.
    ModulKaydi::KanadiEkle({.Komutlar = kKomutlar,
                            .Yetkiler = kYetkiler,
                            .MenuSatirlari = kMenuSatirlari,
                            .BasYetkileri = kBasYetkileri,
                            .OrtakKodlar = kOrtakKodlar});
    // An instalment opened from a list's row shows its modal detail form.
    BelgeAcici::DiyalogAciciAyarla(QStringLiteral("TTaksit_Detay_Sanal"), [](int IslemID) {
        // The class name given above is the key of this opener, and IslemID is the instalment to
        // show. The form is fetched at each opening and not captured, so the callback holds no
        // pointer to it between two openings.
        TTaksit_Detay_Sanal* d = Taksit_Detay_SanalOrnegi();
        // Loading has to come first: the form is modal, so Goster returns when the user is done
        // with it, and a later Yukle would fill a form that has already been left.
        d->Yukle(IslemID);
        // What Goster reports goes back unchanged to the code that asked for the instalment.
        return d->Goster();
    });
    // The exchange-rate screen opened by "Döviz K&urları".
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TKurlar>());
    // The cash-box list opened by "Kasa &Listesi".
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TKasa_Liste>());
    // The bank-account statement and list opened by "Banka &Hareketleri" and "Banka Hesap &Listesi".
    ModulKaydi::EkranSiniflariEkle<TBanka_Hareketler, TBanka_Liste>();
    // The bank logos and account-kind pictures of the pickers and lists, drawn when a list first asks
    // for them (drawing their letters would read the fonts before the start window's first paint).
    KavData::BankaResimleriDoldurucusuAyarla(&BankaResimleri::ResimleriDoldur);
    // The cash-box statement opened by "Kasa &Hareketleri" and the cash list's details.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TKasa_Hareketleri>());
    // The opening balances of the bank accounts and of the cash boxes.
    ModulKaydi::EkranSiniflariEkle(
        {AcilisFisiSatiri(AcilisFisleri::afBanka), AcilisFisiSatiri(AcilisFisleri::afKasa)});
    // "Banka &Fişi": the bank slip's quick entries, the account chosen on the slip itself.
    KomutIsleyicileri::KomutIsleyicisiEkle(QStringLiteral("ActBanka_Fisi"),
                                           [](KomutIsleyicileri::TAnaPencere&) {
                                               // The command's row in kKomutlar has the type ktOzel
                                               // and an empty class name, so there is no screen
                                               // class to open and this handler does the work. The
                                               // main window it receives is not needed and stays
                                               // unnamed.
                                               TBanka_Fisi_Sanal* f = Banka_Fisi_SanalOrnegi();
                                               // Drops a bank account that the form may still hold
                                               // from an earlier use. Without this the slip could
                                               // start on that account, and entries could be booked
                                               // to it unnoticed.
                                               f->IslemYapilanBanka.clear();
                                               // Comes after the clearing, so that Ac already works
                                               // with the empty account.
                                               f->Ac(-1);
                                           });
    // Every bank-account field of the program picks from the wing's picker.
    KodGirisi::SecimListesiAyarla(KodGirisi::slBanka, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        // The callback's contract is that true comes with a code in Kod, so a bank field can take
        // the code without a further test. Istek brings the text to search for and the sub-kind
        // asked for, and both are passed on to the picker.
        TBanka_SecimListesi* l = Banka_SecimListesiOrnegi();
        // Returns before Kod is written, so when Execute reports no choice, the caller's variable
        // keeps the code it had.
        if (!l->Execute(Istek.AramaMetni, Istek.AltTur)) return false;
        // The picker leaves its result in its own member, so it is copied out at once, before a
        // later use of the picker can replace it.
        Kod = l->Kodu;
        // Covers an Execute that succeeds without an account code: Kod is empty by then, and a
        // true here would tell the caller that an empty code had been picked.
        return !Kod.isEmpty();
    });
    // And every cash-box field from its cash-box picker.
    KodGirisi::SecimListesiAyarla(KodGirisi::slKasa, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        // Follows the same contract as the bank picker, with two differences: this picker takes
        // only the search text, so Istek.AltTur has no effect, and the chosen code is read from
        // KasaKodu.
        TKasa_Liste_Hizli_Sanal* l = Kasa_Liste_Hizli_SanalOrnegi();
        // If Kod held K01 and Execute returns false, Kod still holds K01 afterwards.
        if (!l->Execute(Istek.AramaMetni)) return false;
        Kod = l->KasaKodu;
        // With K02 chosen, Kod is K02 and the result true. With an empty KasaKodu, Kod has already
        // been overwritten with an empty text and the result is false, so a caller should not use
        // Kod after a false.
        return !Kod.isEmpty();
    });
    // The vouchers.
    for (std::span<const TFrameSinifi> s : {CariDekontlari(), KasaDekontlari(), BankaDekontlari(),
                                            VergiBenzeriOdemeler(), TaksitTahsilatlari()})
        for (const TFrameSinifi& e : s)
            ModulKaydi::EkranSinifiEkle(e);
    // The expense slip, its lists of income and expense accounts and their movements.
    ModulKaydi::EkranSiniflariEkle({FrameSinifi<TGiderFisi>(),
                                    GelirGiderListeSatiri(GelirGiderListeleri::htGelir),
                                    GelirGiderListeSatiri(GelirGiderListeleri::htGider),
                                    GelirGiderHareketSatiri(GelirGiderListeleri::htGelir),
                                    GelirGiderHareketSatiri(GelirGiderListeleri::htGider)});
    // The collection receipt, reached through the document opener.
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TTahsilat_Makbuzu>());
    // The currency valuations (also opened by the document opener), the loan plan with its
    // accounts list, and the bank reconciliations list.
    ModulKaydi::EkranSiniflariEkle(
        {DovizDegerlemeSatiri(DovizDegerleme::dtBanka), DovizDegerlemeSatiri(DovizDegerleme::dtKasa),
         FrameSinifi<TBanka_Kredi_Hesaplama>(), FrameSinifi<TBanka_Kredi_Hesaplari_Listesi>(),
         FrameSinifi<TBanka_MutabakatlarListesi>()});
}

namespace FinansEkranlari {

// Opens the screen of the given class in the work area and starts a new voucher on it for the
// account. SinifAdi has to be a registered class name, such as the
// TBazIslemGenel_CariNakitTahsilat that kKomutlar uses, and the screen has to be a TBazIslemGenel,
// because YeniAc is called through that type. CariKodu is passed on as it is, even when empty.
void YeniDekontAc(const QString& SinifAdi, const QString& CariKodu) {
    // A null pointer means that there is no such screen to work with; the call then ends quietly,
    // and the caller gets neither a result nor a message from here. The pointer is used at once
    // and not kept, so closing the screen later leaves nothing behind in this function.
    if (auto* ekran = ModulKaydi::CalismaAlanindaAc<TBazIslemGenel>(SinifAdi)) ekran->YeniAc(CariKodu);
}

} // namespace FinansEkranlari
