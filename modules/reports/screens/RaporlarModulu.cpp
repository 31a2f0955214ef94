/*
 * Hands the framework's registry three lists for the report screens: the ribbon commands, the
 * access rights and the screen classes themselves. The class name ties them together: it is the
 * text in the fifth column of kKomutlar and the fourth of kYetkiler, and the type in the template
 * list of RaporlarModulunuKaydet. A new screen therefore needs its header included here, a command
 * row, a type in that list and, where it has a right of its own, a rights row. Both tables have
 * static storage, so they stay valid for the whole run.
 */
#include "modules/reports/screens/RaporlarModulu.h"

#include "modules/reports/screens/Form_DurumRaporu.h"
#include "modules/reports/screens/Frame_BakiyeMutabakatMektubu.h"
#include "modules/reports/screens/Frame_BankaFisListesi.h"
#include "modules/reports/screens/Frame_Cari_FormBaBsMutabakat.h"
#include "modules/reports/screens/Frame_Cari_HesapBakiyeler.h"
#include "modules/reports/screens/Frame_Finans_AcikEvraklar.h"
#include "modules/reports/screens/Frame_Finans_Ayrintili_Tahsilat_Listesi.h"
#include "modules/reports/screens/Frame_Finans_BakiyeRiskAnalizi.h"
#include "modules/reports/screens/Frame_Finans_BakiyeYaslandirma.h"
#include "modules/reports/screens/Frame_Finans_Belge_Kapatma.h"
#include "modules/reports/screens/Frame_Finans_OrtalamaVadeHesapla.h"
#include "modules/reports/screens/Frame_FinansmanRaporu.h"
#include "modules/reports/screens/Frame_GelirGider_Ozeti.h"
#include "modules/reports/screens/Frame_Gelir_Gider_Karsilastirma.h"
#include "modules/reports/screens/Frame_Genel_Durum_Raporu.h"
#include "modules/reports/screens/Frame_KasaBakiyeListesi.h"
#include "modules/reports/screens/Frame_Kasa_Defteri.h"
#include "modules/reports/screens/Frame_OzelRaporlar.h"
#include "modules/reports/screens/Frame_Taksit_Listesi.h"
#include "ui/framework/KanatKaydi.h"
#include "ui/framework/ModulKaydi.h"

namespace {

using namespace ModulKaydi;
using namespace YetkiKontrol;

// clang-format off
constexpr TRibbonKomutTanimi kKomutlar[] = {
    {"actCari_BelgeKapatma", u"Cari Hesap &Belge Kapatma", u"", u"Finans", "TFinans_Belge_Kapatma", "1511", ktEkran},
    {"ActCari_Yaslandirma", u"Cari Bakiye &Yaşlandırma", u"", u"Finans", "TFinans_BakiyeYaslandirma", "1502", ktEkran},
    {"ActCari_AcikEvraklar", u"Ödenmemiş Açık &Evraklar", u"", u"Finans", "TFinans_AcikEvraklar", "1503", ktEkran},
    {"ActCari_Mutabakatlar", u"Mutabakat ve İhtar &Mektubu", u"", u"Finans", "TFinnas_BakiyeMutabakatMektubu", "120003", ktEkran},
    {"actCari_AyrintiliTahsilatListesi", u"Ayrıntılı Tahsilat &Listesi", u"", u"Finans", "TFinans_Ayrintili_Tahsilat_Listesi", "120001", ktEkran},
    {"ActCari_RisAnalizi", u"Cari Hesap &Risk Analizi", u"", u"Finans", "TFinans_BakiyeRiskAnalizi", "116", ktEkran},
    {"ActCari_Bakiyeler", u"Borç / Alacak Bakiye Raporu", u"", u"Cari", "TCari_HesapBakiyeler", "88", ktEkran},
    {"ActGenel_BaBsMutabakat", u"Form Ba-Bs &Mutabakat", u"", u"Cari", "TCari_FormBaBsMutabakat", "94", ktEkran},
    {"ActCari_OrtalamaVadeHesaplama", u"Ortalama &Vade Hesaplama", u"", u"Finans", "TFinans_OrtalamaVadeHesapla", "120002", ktEkran},
    {"ActCari_TaksitListesi", u"&Taksit Tahakkuklar Listesi", u"", u"Cari", "TTaksit_Listesi", "", ktEkran},
    {"ActBankaFisListesi", u"Banka &Fiş Listesi", u"", u"Banka", "TBanka_FisListesi", "3501", ktEkran},
    {"ActYonetim_OzelRaporlar", u"&Özel Raporlar", u"", u"Yönetim", "TOzelRaporlar", "1004", ktEkran},
    {"ActGelirGider_Ozeti", u"&Kar Zarar Durumu", u"", u"Finans", "TFinans_Kar_Zarar_Durumu", "1002", ktEkran},
    {"ActKasa_Defteri", u"Kasa &Defteri", u"", u"Kasa", "TKasa_Defteri", "3001", ktEkran},
    {"ActKasa_BakiyeListesi", u"Günlük Kasa &Bakiye Listesi", u"", u"Kasa", "TKasa_Gunluk_Bakiyeler", "92", ktEkran},
    {"ActYonetim_KarsilastirmaliDurumRaporu", u"D&urum Raporu (Karşılaştırmalı)", u"", u"Finans", "TFinans_DurumRaporu", "120004", ktEkran},
    {"ActGenel_Durum_Raporu", u"&Genel Durum Raporu", u"", u"Finans", "TFinans_Genel_Durum_Raporu", "1001", ktEkran},
    {"ActGelir_Gider_Karsilastirma", u"Gelir/Gider &Karşılaştırma", u"", u"Gider", "TGelir_Gider_Karsilastirma", "9001", ktEkran},
    {"ActYonetim_FinansRaporu", u"Ödemeler ve Tahsilatlar &Finansman", u"", u"Finans", "TFinans_FinasmanRaporu", "1009", ktEkran},
};

// A row's number is the code that the command of the same class carries as text in kKomutlar, so
// the two are changed together: 1511 here is "1511" on actCari_BelgeKapatma. TTaksit_Listesi has
// no row here, and its command's code is empty. The row order differs between the tables, so match
// rows by class name and not by position. Spellings such as TFinnas_BakiyeMutabakatMektubu and
// TFinans_FinasmanRaporu are the classes' real names and have to be repeated letter for letter.
constexpr TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdFinans, 1511, "TFinans_Belge_Kapatma", u"Finans Belge Kapatma", "", Bos},
    {ytEkran, mdFinans, 1503, "TFinans_AcikEvraklar", u"Finans Acik Evraklar", "", Bos},
    {ytEkran, mdFinans, 1502, "TFinans_BakiyeYaslandirma", u"Finans Bakiye Yaslandirma", "", Bos},
    {ytEkran, mdFinans, 120003, "TFinnas_BakiyeMutabakatMektubu", u"Finans Bakiye Mutabakat Mektubu", "", Bos},
    {ytEkran, mdFinans, 120001, "TFinans_Ayrintili_Tahsilat_Listesi", u"Finans Ayrintili Tahsilat Listesi", "", Bos},
    {ytEkran, mdFinans, 116, "TFinans_BakiyeRiskAnalizi", u"Finans Bakiye Risk Analizi", "", Bos},
    {ytEkran, mdCari, 88, "TCari_HesapBakiyeler", u"Cari Hesap Bakiyeler", "", Bos},
    {ytEkran, mdCari, 94, "TCari_FormBaBsMutabakat", u"Cari Form Ba Bs Mutabakat", "", Bos},
    {ytEkran, mdFinans, 120002, "TFinans_OrtalamaVadeHesapla", u"Finans Ortalama Vade Hesapla", "", Bos},
    {ytEkran, mdBanka, 3501, "TBanka_FisListesi", u"Banka Fis Listesi", "", Bos},
    {ytEkran, mdYonetim, 1004, "TOzelRaporlar", u"Ozel Raporlar", "", Bos},
    {ytEkran, mdFinans, 1002, "TFinans_Kar_Zarar_Durumu", u"Finans Kar Zarar Durumu", "", Bos},
    {ytEkran, mdKasa, 92, "TKasa_Gunluk_Bakiyeler", u"Kasa Gunluk Bakiyeler", "", Bos},
    {ytEkran, mdKasa, 3001, "TKasa_Defteri", u"Kasa Defteri", "", Bos},
    {ytEkran, mdFinans, 120004, "TFinans_DurumRaporu", u"Finans Durum Raporu", "", Bos},
    {ytEkran, mdFinans, 1001, "TFinans_Genel_Durum_Raporu", u"Finans Genel Durum Raporu", "", Bos},
    {ytEkran, mdGelir, 9001, "TGelir_Gider_Karsilastirma", u"Gelir Gider Karsilastirma", "", Bos},
    {ytEkran, mdFinans, 1009, "TFinans_FinasmanRaporu", u"Finans Finasman Raporu", "", Bos},
};
// clang-format on

} // namespace

// The tables above are private to this source file, so other code reaches the commands and rights
// through the registry and not by name.
void RaporlarModulunuKaydet() {
    // The registration calls can be written without a prefix because the using-directives inside
    // the unnamed namespace also apply to the rest of the file.
    KomutlariEkle(kKomutlar);
    YetkileriEkle(kYetkiler);
    // The classes are template arguments, so a missing include or a misspelt class stops the build
    // here, while a wrong name in the text columns of the two tables still compiles. Every class
    // that kKomutlar names is listed, TTaksit_Listesi among them; a class added to that table has
    // to be added here as well.
    EkranSiniflariEkle<TFinans_Belge_Kapatma, TFinans_AcikEvraklar, TFinans_BakiyeYaslandirma,
                       TFinnas_BakiyeMutabakatMektubu, TOzelRaporlar, TCari_HesapBakiyeler,
                       TFinans_Ayrintili_Tahsilat_Listesi, TFinans_BakiyeRiskAnalizi,
                       TFinans_Kar_Zarar_Durumu, TKasa_Defteri, TKasa_Gunluk_Bakiyeler,
                       TFinans_OrtalamaVadeHesapla, TCari_FormBaBsMutabakat, TTaksit_Listesi,
                       TBanka_FisListesi, TFinans_DurumRaporu, TFinans_Genel_Durum_Raporu,
                       TGelir_Gider_Karsilastirma, TFinans_FinasmanRaporu>();
}
