/*
 * Registers the stock, production and import/export area with the framework: constant tables of
 * ribbon commands, rights and menu rows, then the screen classes, one command handler and three
 * picker callbacks. The tables are tied together by text alone. A menu row names its command, and
 * a ktEkran command names its screen class and its right number, so a rename has to be made in
 * each place or the link breaks. The one ktModal command names neither class nor right and is
 * served by a handler instead. The picker callbacks are what the code editors and document lines
 * reach when they ask for a stock or file selection.
 */
#include "modules/stock/screens/StokModulu.h"

#include "modules/documents/screens/Form_StokFiyatBilgisiSorgula.h"
#include "modules/documents/screens/SatirKoduGirisi.h"
#include "modules/stock/screens/Form_IthalatIhracatListesiHizli.h"
#include "modules/stock/screens/Form_StokListeHizli.h"
#include "modules/stock/screens/Frame_EnvanterOrtalama.h"
#include "modules/stock/screens/Frame_IhracatListesi.h"
#include "modules/stock/screens/Frame_IhracatYukKDVRaporu.h"
#include "modules/stock/screens/Frame_IthalatIhracatHareketleri.h"
#include "modules/stock/screens/Frame_IthalatListesi.h"
#include "modules/stock/screens/Frame_StokAcilisFisi.h"
#include "modules/stock/screens/Frame_StokFiyatGuncelleme.h"
#include "modules/stock/screens/Frame_StokFiyatListesi.h"
#include "modules/stock/screens/Frame_StokHareketleri.h"
#include "modules/stock/screens/Frame_StokListe.h"
#include "modules/stock/screens/Frame_StokVeriGuncelleme.h"
#include "modules/stock/screens/Frame_Stok_BazindaSatisRaporu.h"
#include "modules/stock/screens/Frame_Stok_EksikStoklarListe.h"
#include "modules/stock/screens/Frame_Stok_EnvanterSayimi.h"
#include "modules/stock/screens/Frame_Stok_FisListesi.h"
#include "modules/stock/screens/Frame_Stok_PivotTablo.h"
#include "modules/stock/screens/Frame_UretimFisi.h"
#include "modules/stock/screens/Frame_UretimListeleri.h"
#include "modules/stock/screens/Frame_UretimPlanlama.h"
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
    {"ActStok_Hareketler", u"Stok &Hareketleri", u"", u"Stok", "TStok_Hareketler", "60", ktEkran},
    // The rest of the stock area: production, import and export, and the screens not built yet.
    {"ActStok_Liste", u"Stoklar &Listesi", u"", u"Stok", "TStok_Liste", "36", ktEkran},
    {"ActStok_FisListesi", u"Stok &Fiş Listesi", u"", u"Stok", "TStok_FisListesi", "6003", ktEkran},
    {"ActStok_FiyatlariListesi", u"St&ok Fiyatları Listesi", u"", u"Stok", "TStok_Fiyat_Listesi", "6012", ktEkran},
    {"ActStok_EnvanterOrt", u"&Envanter (Stok Değerleme)", u"", u"Stok", "TStok_Envanter_Ortalama", "6014", ktEkran},
    {"ActStok_OzetRapor", u"Stok &Özet Rapor", u"", u"Stok", "TStok_PivotTablo", "6006", ktEkran},
    {"actStokBazliAylikSatisRaporu", u"Stok &Bazlı Aylık Satış Raporu", u"", u"Stok", "TStok_BazindaAlisSatisRaporu", "6013", ktEkran},
    {"actStok_BazindaAlisRaporu", u"Stok Ba&zlı Aylık Alış Raporu", u"", u"Stok", "TStok_BazindaAlisRaporu", "6016", ktEkran},
    {"actStok_EksikStoklarListesi", u"Eksik S&toklar Listesi", u"", u"Stok", "TStok_EksikStoklarListesi", "6017", ktEkran},
    {"ActStok_EnvanterSayimi", u"Envanter &Sayımı", u"", u"Stok", "TStok_EnvanterSayimi", "6004,6004", ktEkran},
    {"ActStok_FiyatGuncelleme", u"Toplu Fiyat &Güncelleme", u"", u"Stok", "TStok_FiyatGuncelleme", "6001", ktEkran},
    {"ActStok_VeriGuncelleme", u"Excel Vb. &Kaynaklardan Fiyat Güncelleme", u"", u"Stok", "TStok_VeriGuncelleme", "6002", ktEkran},
    {"ActStok_AcilisFisi", u"Stok Hesapları &Açılış Fişi", u"", u"Stok", "TStok_AcilisFisi", "6011", ktEkran},
    {"ActUretim_UretimFisi", u"Üretim &Fişi", u"", u"Üretim", "TUretim_Fisi", "108", ktEkran},
    {"ActUretim_FisListesi", u"Üretim Fiş Lis&tesi", u"", u"Üretim", "TUretim_Fisi_Liste", "110", ktEkran},
    {"actUretim_Planlama", u"Üretim &Planlama", u"", u"Üretim", "TUretim_Planlama", "112", ktEkran},
    {"ActUretim_ReceteListe", u"Üretim Reçeteleri &Listesi", u"", u"Üretim", "TUretim_Recete_Liste", "111", ktEkran},
    {"ActIthalat_Listesi", u"İthalatlar &Listesi", u"", u"IthalatIhracat", "TIthalatListesi", "11004", ktEkran},
    {"ActIthalat_Hareketleri", u"İthalat &Hareketleri", u"", u"IthalatIhracat", "TIthalatHareketler", "11005", ktEkran},
    {"ActIhracat_Listesi", u"İh&racatlar Listesi", u"", u"IthalatIhracat", "TIhracatListesi", "11001", ktEkran},
    {"ActIhracat_Hareketleri", u"İhracat H&areketleri", u"", u"IthalatIhracat", "TIhracatHareketler", "11002", ktEkran},
    {"ActIhracat_YuklenilenKDV", u"İhracat Yüklenilen &KDV Raporu", u"", u"IthalatIhracat", "TIhracatYukKDVRaporu", "11003", ktEkran},
    {"actStok_FiyatSorgula", u"Fiyat Sorgula", u"", u"Stok", "", "", ktModal},
};

// The number and class name of a right repeat those of the command that opens the screen:
// ActStok_Liste carries "TStok_Liste" and "36", and the row here has 36 with the same name. In the
// command the number is text and may be a list, as in "6004,6004"; here it is an integer. Some
// rights, such as 6005, 6007 and 35, have no command in kKomutlar. Export screens are filed under
// mdIthalat together with the import ones. A new ribbon screen therefore needs a row in both
// tables.
constexpr TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdStok, 60, "TStok_Hareketler", u"Stok Hareketler", "", Bos},
    // The rest of the area's rights, some of screens not built yet.
    {ytEkran, mdStok, 36, "TStok_Liste", u"Stok Liste", "", Bos},
    {ytEkran, mdStok, 6014, "TStok_Envanter_Ortalama", u"Stok Envanter Ortalama", "", Bos},
    {ytEkran, mdStok, 6001, "TStok_FiyatGuncelleme", u"Stok Fiyat Guncelleme", "", Bos},
    {ytEkran, mdStok, 6002, "TStok_VeriGuncelleme", u"Stok Veri Guncelleme", "", Bos},
    {ytEkran, mdStok, 6003, "TStok_FisListesi", u"Stok Fis Listesi", "", Bos},
    {ytEkran, mdStok, 6004, "TStok_EnvanterSayimi", u"Envanter Sayımı", "ActStok_EnvanterSayimi", Bos},
    {ytEkran, mdStok, 6005, "TStok_HizliListesi", u"Stok Hizli Listesi", "", Bos},
    {ytEkran, mdStok, 6006, "TStok_PivotTablo", u"Stok Pivot Tablo", "", Bos},
    {ytEkran, mdStok, 6007, "TStok_HizliListesiDetay", u"Stok Hizli Listesi Detay", "", Bos},
    {ytEkran, mdStok, 6009, "TSatirEklemeEkrani", u"Satir Ekleme Ekrani", "", Bos},
    {ytEkran, mdStok, 6010, "TFiyatBilgisi", u"Fiyat Bilgisi", "", Bos},
    {ytEkran, mdStok, 6011, "TStok_AcilisFisi", u"Stok Acilis Fisi", "", Bos},
    {ytEkran, mdStok, 6012, "TStok_Fiyat_Listesi", u"Stok Fiyat Listesi", "", Bos},
    {ytEkran, mdStok, 6013, "TStok_BazindaAlisSatisRaporu", u"Stok Bazinda Alis Satis Raporu", "", Bos},
    {ytEkran, mdStok, 6016, "TStok_BazindaAlisRaporu", u"Stok Bazinda Alis Raporu", "", Bos},
    {ytEkran, mdStok, 6017, "TStok_EksikStoklarListesi", u"Stok Eksik Stoklar Listesi", "", Bos},
    {ytEkran, mdUretim, 108, "TUretim_Fisi", u"Uretim Fisi", "", Bos},
    {ytEkran, mdUretim, 110, "TUretim_Fisi_Liste", u"Uretim Fisi Liste", "", Bos},
    {ytEkran, mdUretim, 111, "TUretim_Recete_Liste", u"Uretim Recete Liste", "", Bos},
    {ytEkran, mdUretim, 112, "TUretim_Planlama", u"Uretim Planlama", "", Bos},
    {ytEkran, mdDepo, 35, "TDepoVirman", u"Depo Virman", "", Bos},
    {ytEkran, mdIthalat, 11001, "TIhracatListesi", u"Ihracat Listesi", "", Bos},
    {ytEkran, mdIthalat, 11002, "TIhracatHareketler", u"Ihracat Hareketler", "", Bos},
    {ytEkran, mdIthalat, 11003, "TIhracatYukKDVRaporu", u"Ihracat Yuk KDVRaporu", "", Bos},
    {ytEkran, mdIthalat, 11004, "TIthalatListesi", u"Ithalat Listesi", "", Bos},
    {ytEkran, mdIthalat, 11005, "TIthalatHareketler", u"Ithalat Hareketler", "", Bos},
};

// The entries of the module menus this wing carries, in menu order.
constexpr TMenuSatiri kMenuSatirlari[] = {
    {"btnModul_Stok", u"STOKLAR", u"", "ActStok_Liste", u""},
    {"btnModul_Stok", u"STOKLAR", u"", "ActStok_FisListesi", u""},
    {"btnModul_Stok", u"STOKLAR", u"", "ActStok_FiyatlariListesi", u""},
    {"btnModul_Stok", u"STOK İŞLEMLERİ", u"", "ActStok_SairGiris", u""},
    {"btnModul_Stok", u"STOK İŞLEMLERİ", u"", "ActStok_SairCikis", u""},
    {"btnModul_Stok", u"STOK İŞLEMLERİ", u"", "ActStok_DepoTransfer", u""},
    {"btnModul_Stok", u"RAPORLAR", u"", "ActStok_EnvanterOrt", u""},
    {"btnModul_Stok", u"RAPORLAR", u"", "ActStok_OzetRapor", u""},
    {"btnModul_Stok", u"RAPORLAR", u"", "ActStok_Hareketler", u""},
    {"btnModul_Stok", u"RAPORLAR", u"", "actStokBazliAylikSatisRaporu", u""},
    {"btnModul_Stok", u"RAPORLAR", u"", "actStok_BazindaAlisRaporu", u""},
    {"btnModul_Stok", u"RAPORLAR", u"", "actStok_EksikStoklarListesi", u""},
    {"btnModul_Stok", u"DİĞER İŞLEMLER", u"", "ActStok_EnvanterSayimi", u""},
    {"btnModul_Stok", u"DİĞER İŞLEMLER", u"", "ActStok_FiyatGuncelleme", u""},
    {"btnModul_Stok", u"DİĞER İŞLEMLER", u"", "ActStok_VeriGuncelleme", u""},
    {"btnModul_Stok", u"DİĞER İŞLEMLER", u"", "ActStok_AcilisFisi", u""},
    {"btnModul_Uretim", u"ÜRETİM", u"", "ActUretim_UretimFisi", u""},
    {"btnModul_Uretim", u"ÜRETİM", u"", "ActUretim_FisListesi", u""},
    {"btnModul_Uretim", u"ÜRETİM", u"", "actUretim_Planlama", u""},
    {"btnModul_Uretim", u"REÇETE", u"", "ActUretim_Recete", u""},
    {"btnModul_Uretim", u"REÇETE", u"", "ActUretim_ReceteListe", u""},
    {"btnModul_Ithalat", u"İTHALAT İŞLEMLERİ", u"", "ActIthalat_Listesi", u""},
    {"btnModul_Ithalat", u"İTHALAT İŞLEMLERİ", u"", "ActIthalat_Hareketleri", u""},
    {"btnModul_Ithalat", u"İHRACAT İŞLEMLERİ", u"", "ActIhracat_Listesi", u""},
    {"btnModul_Ithalat", u"İHRACAT İŞLEMLERİ", u"", "ActIhracat_Hareketleri", u""},
    {"btnModul_Ithalat", u"İHRACAT İŞLEMLERİ", u"", "ActIhracat_YuklenilenKDV", u""},
};
// clang-format on

} // namespace

// Registration only: no list or dialog is opened here, since each callback asks for its form when
// it runs. The callbacks capture nothing, so they depend on no object that could be gone by the
// time they are called.
void StokModulunuKaydet() {
    // The tables are namespace-scope constants, so references to them stay valid for the whole
    // run. The designated initializers must keep the order in which the fields are declared.
    ModulKaydi::KanadiEkle({.Komutlar = kKomutlar, .Yetkiler = kYetkiler, .MenuSatirlari = kMenuSatirlari});
    // "Fiyat Sorgula": the stock price information dialog, with no stock chosen yet.
    KomutIsleyicileri::KomutIsleyicisiEkle(
        QStringLiteral("actStok_FiyatSorgula"), [](KomutIsleyicileri::TAnaPencere&) {
            // The command has no screen class to open, so this handler is what makes it do
            // something. Both texts are empty because no stock is known at this point.
            Stok_FiyatBilgisi_SorgulaOrnegi()->Execute(QString(), QString());
        });
    // The movement statement opened by "Stok &Hareketleri" and by the screens that show a stock's
    // movements.
    ModulKaydi::EkranSiniflariEkle<TStok_Hareketler, TStok_Envanter_Ortalama>();
    // The two monthly reports by stock are registered from values returned by functions, not as
    // template arguments like the other screens. Their commands are told apart by the names
    // TStok_BazindaAlisSatisRaporu and TStok_BazindaAlisRaporu.
    ModulKaydi::EkranSinifiEkle(Stok_BazindaAlisSatisRaporuSinifi());
    ModulKaydi::EkranSinifiEkle(Stok_BazindaAlisRaporuSinifi());
    // Together with the four registrations above, this covers the screen classes named by the
    // ktEkran rows of kKomutlar. A new row there needs its class added here too.
    ModulKaydi::EkranSiniflariEkle<
        TStok_EksikStoklarListesi, TStok_PivotTablo, TStok_Liste, TStok_FiyatGuncelleme, TStok_Fiyat_Listesi,
        TStok_VeriGuncelleme, TStok_AcilisFisi, TStok_EnvanterSayimi, TStok_FisListesi, TUretim_Fisi,
        TIthalatHareketler, TIhracatHareketler, TIhracatYukKDVRaporu, TIthalatListesi, TIhracatListesi,
        TUretim_Fisi_Liste, TUretim_Recete_Liste, TUretim_Planlama>();
    // The import and export file fields of every screen pick from the wing's file list.
    KodGirisi::SecimListesiAyarla(
        KodGirisi::slIthalatIhracat, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
            // AltTur carries the kind of file, 0 for import and 1 for export, as DosyaSec sets it
            // from its Tip; AramaMetni is the text already in the editor. On cancel Kod is left
            // untouched and false goes back, so the editor keeps what was typed.
            TIthalatIhracatListesiHizli_Sanal* l = IthalatIhracatListesiHizli_SanalOrnegi();
            if (!l->Execute(Istek.AltTur, Istek.AramaMetni)) return false;
            Kod = l->DosyaNo;
            return true;
        });
    // Every stock-code editor and document line of the program picks from the stock quick list.
    KodGirisi::SecimListesiAyarla(KodGirisi::slStok, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        // The same quick list form serves this single choice and the multiple choice below; here
        // Execute gets only the search text.
        TStok_ListeHizli_Sanal* l = Stok_ListeHizli_SanalOrnegi();
        if (!l->Execute(Istek.AramaMetni)) return false;
        Kod = l->StokKodu;
        // Accepting the list without a code counts as no choice, so a caller such as UrunSecimiKur
        // neither blanks its editor nor runs its change step. Kod has been overwritten by then, so
        // callers must go by the return value and not by Kod.
        return !Kod.isEmpty();
    });
    // The multiple choice for document lines: true as the second argument of Execute asks for it,
    // and the result is a list of codes even when one stock is picked.
    SatirDoldurma::CokluStokSecimiAyarla([](const QString& Aranan, QStringList& Kodlar) {
        TStok_ListeHizli_Sanal* l = Stok_ListeHizli_SanalOrnegi();
        // Cleared before the list opens, so a cancelled choice cannot leave the caller with codes
        // from an earlier one.
        Kodlar.clear();
        if (!l->Execute(Aranan, true)) return false;
        // BirdenFazlaSecim tells which member holds the result: the list of codes when several
        // were marked, otherwise the single StokKodu, wrapped into a list of one.
        Kodlar = l->BirdenFazlaSecim ? l->SecilenStokKodlari : QStringList{l->StokKodu};
        // A single choice without a code gives a list holding one empty string, which is not an
        // empty list; the second test turns that into false. The size test has to come first,
        // because first() may not be called on an empty list. For example {"A1"} gives true, {""}
        // and {} give false.
        return !Kodlar.isEmpty() && !Kodlar.first().isEmpty();
    });
}
