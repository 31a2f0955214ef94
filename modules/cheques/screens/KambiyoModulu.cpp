/*
 * Joins the cheque and note screens to the program: it hands the module registry one set of
 * commands, permissions and menu entries, has the screens registered, and offers two functions
 * that open a slip screen or a document's file list. The three tables refer to each other by text
 * and number: a menu row names a command, a command names a screen class with one or more
 * permission codes, and a permission row holds such a code. KambiyoModulunuKaydet passes on the
 * tables and then calls the screen registrations. YeniBordroAc depends on these, since it opens a
 * screen by its class name.
 */
#include "modules/cheques/screens/KambiyoModulu.h"

#include "modules/accounts/screens/Form_Dosya_YonetimiHizliListe.h"
#include "modules/cheques/screens/Frame_KambiyoBordroListesi.h"
#include "modules/cheques/screens/Frame_KambiyoBordrosu.h"
#include "modules/cheques/screens/Frame_KambiyoListesi.h"
#include "modules/cheques/screens/Frame_KambiyoRaporlari.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/KanatKaydi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

namespace {

using namespace ModulKaydi;
using namespace YetkiKontrol;

// clang-format off
// The slips, the cheque and note lists, the slip lists and the two reports open their screens.
constexpr TRibbonKomutTanimi kKomutlar[] = {
    {"ActCek_BordroListesi", u"Çek &Bordro Listesi", u"", u"Çek", "TCek_BordroListesi", "4003", ktEkran},
    {"ActCekAlinan_Liste", u"Alınan Çeklerin &Listesi", u"", u"Çek", "TAlinanCek_Liste", "13", ktEkran},
    {"ActCekAlinan_Giris", u"Çek &Girişi (Cari Hesap)", u"", u"Çek", "TAlinanCek_Giris_Cari", "48", ktEkran},
    {"actCekAlinan_DurumRaporu", u"Alınan Çek Durum Raporu", u"", u"Çek", "TAlinanCek_DurumRaporu", "4007,4009", ktEkran},
    {"ActCekAlinan_CiroCari", u"Çek &Çıkışı (Cari Hesap)", u"", u"Çek", "TAlinanCek_Cikis_Cari", "47", ktEkran},
    {"ActCekAlinan_CiroBanka", u"Bankaya Tahsile/Te&minata Çek Çıkışı", u"", u"Çek", "TAlinanCek_Cikis_Banka", "12", ktEkran},
    {"ActCekAlinan_Tahsilat", u"Alınan Çek &Tahsilatı", u"", u"Çek", "TAlinanCek_Cikis_Tahsilati", "46", ktEkran},
    {"ActCekAlinan_Karsiliksiz", u"&Karşılıksız Çek Kaydı", u"", u"Çek", "TAlinanCek_Cikis_Karsiliksiz", "62", ktEkran},
    {"ActCekAlinan_CiroAvukat", u"&Avukata Çek Çıkışı", u"", u"Çek", "TAlinanCek_Cikis_Avukat", "63", ktEkran},
    {"ActCekAlinan_IadeCari", u"Çek &İadesi (Cari Hesaba)", u"", u"Çek", "TAlinanCek_Iade_Cari", "10", ktEkran},
    {"ActCekAlinan_IadeCirodan", u"&Cirodan İade Alınan Çek", u"", u"Çek", "TAlinanCek_Iade_Ciro", "1", ktEkran},
    {"ActCekAlinan_IadeAvukat", u"Av&ukattan İade Alınan Çek", u"", u"Çek", "TAlinanCek_Iade_Avukat", "64", ktEkran},
    {"ActCekAlinan_IadeBanka", u"&Bankadan İade Alınan Çek", u"", u"Çek", "TAlinanCek_Iade_Banka", "65", ktEkran},
    {"ActCekAlinan_KarsiliksizIade", u"Çek İade (Karşılık&sız)", u"", u"Çek", "TAlinanCek_Iade_Karsiliksiz", "4006,4010", ktEkran},
    {"ActCekVerilen_Liste", u"Verilen Çeklerin Li&stesi", u"", u"Çek", "TVerilenCek_Liste", "66", ktEkran},
    {"actCekVerilen_Keside", u"&Verilen Çek Düzenle (Keşide)", u"", u"Çek", "TVerilenCek_Cikis", "45", ktEkran},
    {"actCekVerilen_Odeme", u"Verilen Çek &Ödemesi", u"", u"Çek", "TVerilenCek_Odemesi", "44", ktEkran},
    {"ActCekVerilen_Iade", u"V&erilen Çek İadesi", u"", u"Çek", "TVerilenCek_Iade", "43", ktEkran},
    {"ActReeskontRaporu", u"&Reeskont Hesaplama Raporu", u"", u"Çek", "TReeskont_Raporu", "4008,4506", ktEkran},
    {"ActCek_AcilisAlinan", u"Açılış &Fişi Alınan Çekler", u"", u"Çek", "TAlinanCek_AcilisFisi", "4004", ktEkran},
    {"ActCek_AcilisVerilen", u"Açılış F&işi Verilen Çekler", u"", u"Çek", "TVerilenCek_AcilisFisi", "4005", ktEkran},
    {"ActSenetBordroListesi", u"Senet &Bordro Listesi", u"", u"Senet", "TSenetBordroListesi", "4505", ktEkran},
    {"ActSenetAlinan_Liste", u"Alınan Senetlerin &Listesi", u"", u"Senet", "TAlinanSenet_Liste", "67", ktEkran},
    {"ActSenetAlinan_Giris", u"&Alınan Senet Girişi (Cari)", u"", u"Senet", "TAlinanSenet_Giris_Cari", "41", ktEkran},
    {"ActSenetAlinan_CiroCari", u"Alınan Senet &Cirosu (Cari)", u"", u"Senet", "TAlinanSenet_Cikis_Cari", "42", ktEkran},
    {"ActSenetAlinan_CiroBanka", u"&Bankaya Senet Çıkışı", u"", u"Senet", "TAlinanSenet_Cikis_Banka", "11", ktEkran},
    {"ActSenetAlinan_Tahsilat", u"Alınan Senet &Tahsilatı", u"", u"Senet", "TAlinanSenet_Cikis_Tahsilati", "40", ktEkran},
    {"ActSenetAlinan_Protesto", u"&Protesto Olunan Senet Kaydı", u"", u"Senet", "TAlinanSenet_Cikis_Protesto", "5", ktEkran},
    {"ActSenetAlinan_CiroAvukat", u"Av&ukata Senet Çıkışı", u"", u"Senet", "TAlinanSenet_Cikis_Avukat", "4", ktEkran},
    {"ActSenetAlinan_Iade", u"Alınan Senet &İadesi", u"", u"Senet", "TAlinanSenet_Iade_Cari", "9", ktEkran},
    {"ActSenetAlinan_IadeCirodan", u"Ci&rodan Senet İadesi", u"", u"Senet", "TAlinanSenet_Iade_Ciro", "70", ktEkran},
    {"ActSenetAlinan_IadeAvukat", u"Avu&kattan İade Alınan Senet", u"", u"Senet", "TAlinanSenet_Iade_Avukat", "3", ktEkran},
    {"ActSenetAlinan_IadeBanka", u"Bankadan İ&ade Alınan Senet", u"", u"Senet", "TAlinanSenet_Iade_Banka", "2", ktEkran},
    {"ActSenetAlinan_IadeProtesto", u"Senet İade (Protestolu)", u"", u"Senet", "TAlinanSenet_IadesiProtesto", "4504", ktEkran},
    {"ActSenetVerilen_Liste", u"Verilen Senetler Li&stesi", u"", u"Senet", "TVerilenSenet_Liste", "68", ktEkran},
    {"ActSenetVerilen_Keside", u"&Verilen Senet Düzenle (Keşide)", u"", u"Senet", "TVerilenSenet_Cikis", "39", ktEkran},
    {"ActSenetVerilen_Odeme", u"Verilen Senetin &Ödenmesi", u"", u"Senet", "TVerilenSenet_Odemesi", "37", ktEkran},
    {"ActSenetVerilen_Iade", u"Verilen Senet İa&desi", u"", u"Senet", "TVerilenSenet_Iade", "38", ktEkran},
    {"ActSenet_AcilisAlinan", u"Açılış &Fişi Alınan Senetler", u"", u"Senet", "TAlinanSenet_AcilisFisi", "4503", ktEkran},
    {"ActSenet_AcilisVerilen", u"Açılış F&işi Verilen Senetler", u"", u"Senet", "TVerilenSenet_AcilisFisi", "4502", ktEkran},
};

// Each code here is also carried by a command above, written there as text: 48 stands as "48" in
// ActCekAlinan_Giris. The code is the link to keep, because the class names do not always agree:
// the rows 4006, 4007 and 4504 bear names that no command opens. A command may list two codes, as
// the status report does with "4007,4009". TReeskont_Raporu has two rows, 4008 under mdCek and
// 4506 under mdSenet, while a single command with both codes serves the two menus. No code occurs
// twice in this table, so a new row needs a number of its own.
constexpr TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdCek, 13, "TAlinanCek_Liste", u"Alinan Cek Liste", "", Bos},
    {ytEkran, mdCek, 48, "TAlinanCek_Giris_Cari", u"Alinan Cek Giris Cari", "", Bos},
    {ytEkran, mdCek, 47, "TAlinanCek_Cikis_Cari", u"Alinan Cek Cikis Cari", "", Bos},
    {ytEkran, mdCek, 12, "TAlinanCek_Cikis_Banka", u"Alinan Cek Cikis Banka", "", Bos},
    {ytEkran, mdCek, 46, "TAlinanCek_Cikis_Tahsilati", u"Alinan Cek Cikis Tahsilati", "", Bos},
    {ytEkran, mdCek, 62, "TAlinanCek_Cikis_Karsiliksiz", u"Alinan Cek Cikis Karsiliksiz", "", Bos},
    {ytEkran, mdCek, 63, "TAlinanCek_Cikis_Avukat", u"Alinan Cek Cikis Avukat", "", Bos},
    {ytEkran, mdCek, 10, "TAlinanCek_Iade_Cari", u"Alinan Cek Iade Cari", "", Bos},
    {ytEkran, mdCek, 1, "TAlinanCek_Iade_Ciro", u"Alinan Cek Iade Ciro", "", Bos},
    {ytEkran, mdCek, 64, "TAlinanCek_Iade_Avukat", u"Alinan Cek Iade Avukat", "", Bos},
    {ytEkran, mdCek, 65, "TAlinanCek_Iade_Banka", u"Alinan Cek Iade Banka", "", Bos},
    {ytEkran, mdCek, 66, "TVerilenCek_Liste", u"Verilen Cek Liste", "", Bos},
    {ytEkran, mdCek, 45, "TVerilenCek_Cikis", u"Verilen Cek Cikis", "", Bos},
    {ytEkran, mdCek, 43, "TVerilenCek_Iade", u"Verilen Cek Iade", "", Bos},
    {ytEkran, mdCek, 44, "TVerilenCek_Odemesi", u"Verilen Cek Odemesi", "", Bos},
    {ytEkran, mdCek, 4003, "TCek_BordroListesi", u"Cek Bordro Listesi", "", Bos},
    {ytEkran, mdCek, 4004, "TAlinanCek_AcilisFisi", u"Alinan Cek Acilis Fisi", "", Bos},
    {ytEkran, mdCek, 4005, "TVerilenCek_AcilisFisi", u"Verilen Cek Acilis Fisi", "", Bos},
    {ytEkran, mdCek, 4006, "TAlinanCekKarsiliksizIade", u"Alinan Cek Karsiliksiz Iade", "", Bos},
    {ytEkran, mdCek, 4007, "TAlinanCekDurumRaporu", u"Alinan Cek Durum Raporu", "", Bos},
    {ytEkran, mdCek, 4008, "TReeskont_Raporu", u"Reeskont Raporu", "", Bos},
    {ytEkran, mdCek, 4009, "TAlinanCek_DurumRaporu", u"Alinan Cek Durum Raporu", "", Bos},
    {ytEkran, mdCek, 4010, "TAlinanCek_Iade_Karsiliksiz", u"Alinan Cek Iade Karsiliksiz", "", Bos},
    {ytEkran, mdSenet, 67, "TAlinanSenet_Liste", u"Alinan Senet Liste", "", Bos},
    {ytEkran, mdSenet, 41, "TAlinanSenet_Giris_Cari", u"Alinan Senet Giris Cari", "", Bos},
    {ytEkran, mdSenet, 42, "TAlinanSenet_Cikis_Cari", u"Alinan Senet Cikis Cari", "", Bos},
    {ytEkran, mdSenet, 11, "TAlinanSenet_Cikis_Banka", u"Alinan Senet Cikis Banka", "", Bos},
    {ytEkran, mdSenet, 40, "TAlinanSenet_Cikis_Tahsilati", u"Alinan Senet Cikis Tahsilati", "", Bos},
    {ytEkran, mdSenet, 5, "TAlinanSenet_Cikis_Protesto", u"Alinan Senet Cikis Protesto", "", Bos},
    {ytEkran, mdSenet, 4, "TAlinanSenet_Cikis_Avukat", u"Alinan Senet Cikis Avukat", "", Bos},
    {ytEkran, mdSenet, 9, "TAlinanSenet_Iade_Cari", u"Alinan Senet Iade Cari", "", Bos},
    {ytEkran, mdSenet, 70, "TAlinanSenet_Iade_Ciro", u"Alinan Senet Iade Ciro", "", Bos},
    {ytEkran, mdSenet, 3, "TAlinanSenet_Iade_Avukat", u"Alinan Senet Iade Avukat", "", Bos},
    {ytEkran, mdSenet, 2, "TAlinanSenet_Iade_Banka", u"Alinan Senet Iade Banka", "", Bos},
    {ytEkran, mdSenet, 68, "TVerilenSenet_Liste", u"Verilen Senet Liste", "", Bos},
    {ytEkran, mdSenet, 39, "TVerilenSenet_Cikis", u"Verilen Senet Cikis", "", Bos},
    {ytEkran, mdSenet, 38, "TVerilenSenet_Iade", u"Verilen Senet Iade", "", Bos},
    {ytEkran, mdSenet, 37, "TVerilenSenet_Odemesi", u"Verilen Senet Odemesi", "", Bos},
    {ytEkran, mdSenet, 4502, "TVerilenSenet_AcilisFisi", u"Verilen Senet Acilis Fisi", "", Bos},
    {ytEkran, mdSenet, 4503, "TAlinanSenet_AcilisFisi", u"Alinan Senet Acilis Fisi", "", Bos},
    {ytEkran, mdSenet, 4504, "TAlinanSenetIadesiProtesto", u"Alinan Senet Iadesi Protesto", "", Bos},
    {ytEkran, mdSenet, 4505, "TSenetBordroListesi", u"Senet Bordro Listesi", "", Bos},
    {ytEkran, mdSenet, 4506, "TReeskont_Raporu", u"Reeskont Raporu", "", Bos},
};

// The entries of the module menus this wing carries, in menu order.
constexpr TMenuSatiri kMenuSatirlari[] = {
    {"btnModul_Cek", u"", u"", "ActCek_BordroListesi", u""},
    {"btnModul_Cek", u"ALINAN ÇEKLER (Müşteri Çekleri)", u"", "ActCekAlinan_Liste", u""},
    {"btnModul_Cek", u"ALINAN ÇEKLER (Müşteri Çekleri)", u"", "ActCekAlinan_Giris", u""},
    {"btnModul_Cek", u"ALINAN ÇEKLER (Müşteri Çekleri)", u"", "actCekAlinan_DurumRaporu", u""},
    {"btnModul_Cek", u"ALINAN ÇEKLER (Müşteri Çekleri)", u"Çek Çıkışı", "ActCekAlinan_CiroCari", u""},
    {"btnModul_Cek", u"ALINAN ÇEKLER (Müşteri Çekleri)", u"Çek Çıkışı", "ActCekAlinan_CiroBanka", u""},
    {"btnModul_Cek", u"ALINAN ÇEKLER (Müşteri Çekleri)", u"Çek Çıkışı", "ActCekAlinan_Tahsilat", u""},
    {"btnModul_Cek", u"ALINAN ÇEKLER (Müşteri Çekleri)", u"Çek Çıkışı", "ActCekAlinan_Karsiliksiz", u""},
    {"btnModul_Cek", u"ALINAN ÇEKLER (Müşteri Çekleri)", u"Çek Çıkışı", "ActCekAlinan_CiroAvukat", u""},
    {"btnModul_Cek", u"ALINAN ÇEKLER (Müşteri Çekleri)", u"Çek İadesi", "ActCekAlinan_IadeCari", u""},
    {"btnModul_Cek", u"ALINAN ÇEKLER (Müşteri Çekleri)", u"Çek İadesi", "ActCekAlinan_IadeCirodan", u""},
    {"btnModul_Cek", u"ALINAN ÇEKLER (Müşteri Çekleri)", u"Çek İadesi", "ActCekAlinan_IadeAvukat", u""},
    {"btnModul_Cek", u"ALINAN ÇEKLER (Müşteri Çekleri)", u"Çek İadesi", "ActCekAlinan_IadeBanka", u""},
    {"btnModul_Cek", u"ALINAN ÇEKLER (Müşteri Çekleri)", u"Çek İadesi", "ActCekAlinan_KarsiliksizIade", u""},
    {"btnModul_Cek", u"VERİLEN ÇEKLER (Firma Çekleri)", u"", "ActCekVerilen_Liste", u""},
    {"btnModul_Cek", u"VERİLEN ÇEKLER (Firma Çekleri)", u"", "actCekVerilen_Keside", u""},
    {"btnModul_Cek", u"VERİLEN ÇEKLER (Firma Çekleri)", u"", "actCekVerilen_Odeme", u""},
    {"btnModul_Cek", u"VERİLEN ÇEKLER (Firma Çekleri)", u"", "ActCekVerilen_Iade", u""},
    {"btnModul_Cek", u"DİĞER İŞLEMLER", u"", "ActReeskontRaporu", u""},
    {"btnModul_Cek", u"DİĞER İŞLEMLER", u"", "ActCek_AcilisAlinan", u""},
    {"btnModul_Cek", u"DİĞER İŞLEMLER", u"", "ActCek_AcilisVerilen", u""},
    {"btnModul_Senet", u"", u"", "ActSenetBordroListesi", u""},
    {"btnModul_Senet", u"ALINAN SENETLER (Müşteri Senetleri)", u"", "ActSenetAlinan_Liste", u""},
    {"btnModul_Senet", u"ALINAN SENETLER (Müşteri Senetleri)", u"", "ActSenetAlinan_Giris", u""},
    {"btnModul_Senet", u"ALINAN SENETLER (Müşteri Senetleri)", u"Senet Çıkışı", "ActSenetAlinan_CiroCari", u""},
    {"btnModul_Senet", u"ALINAN SENETLER (Müşteri Senetleri)", u"Senet Çıkışı", "ActSenetAlinan_CiroBanka", u""},
    {"btnModul_Senet", u"ALINAN SENETLER (Müşteri Senetleri)", u"Senet Çıkışı", "ActSenetAlinan_Tahsilat", u""},
    {"btnModul_Senet", u"ALINAN SENETLER (Müşteri Senetleri)", u"Senet Çıkışı", "ActSenetAlinan_Protesto", u""},
    {"btnModul_Senet", u"ALINAN SENETLER (Müşteri Senetleri)", u"Senet Çıkışı", "ActSenetAlinan_CiroAvukat", u""},
    {"btnModul_Senet", u"ALINAN SENETLER (Müşteri Senetleri)", u"Senet İadesi", "ActSenetAlinan_Iade", u""},
    {"btnModul_Senet", u"ALINAN SENETLER (Müşteri Senetleri)", u"Senet İadesi", "ActSenetAlinan_IadeCirodan", u""},
    {"btnModul_Senet", u"ALINAN SENETLER (Müşteri Senetleri)", u"Senet İadesi", "ActSenetAlinan_IadeAvukat", u""},
    {"btnModul_Senet", u"ALINAN SENETLER (Müşteri Senetleri)", u"Senet İadesi", "ActSenetAlinan_IadeBanka", u""},
    {"btnModul_Senet", u"ALINAN SENETLER (Müşteri Senetleri)", u"Senet İadesi", "ActSenetAlinan_IadeProtesto", u""},
    {"btnModul_Senet", u"VERİLEN SENETLER (Firma Senetleri)", u"", "ActSenetVerilen_Liste", u""},
    {"btnModul_Senet", u"VERİLEN SENETLER (Firma Senetleri)", u"", "ActSenetVerilen_Keside", u""},
    {"btnModul_Senet", u"VERİLEN SENETLER (Firma Senetleri)", u"", "ActSenetVerilen_Odeme", u""},
    {"btnModul_Senet", u"VERİLEN SENETLER (Firma Senetleri)", u"", "ActSenetVerilen_Iade", u""},
    {"btnModul_Senet", u"DİĞER İŞLEMLER", u"", "ActReeskontRaporu", u""},
    {"btnModul_Senet", u"DİĞER İŞLEMLER", u"", "ActSenet_AcilisAlinan", u""},
    {"btnModul_Senet", u"DİĞER İŞLEMLER", u"", "ActSenet_AcilisVerilen", u""},
};
// clang-format on

} // namespace

// Brings the whole wing in: first the three tables, then the four groups of screens. The tables
// hold class names only and create no screen, so the class a command names has to be registered by
// one of the calls below. Adding a screen therefore takes a command row, a permission row, a menu
// row if it is to appear in a menu, and a registration under exactly the class name the command
// gives.
void KambiyoModulunuKaydet() {
    // Traced for the received-cheque status report: the menu row under btnModul_Cek names
    // actCekAlinan_DurumRaporu, that command gives the class TAlinanCek_DurumRaporu and the codes
    // 4007 and 4009, and both codes have a permission row under mdCek. Command names are spelled
    // alike in the command and menu tables, including the lower-case act that three of them start
    // with; keep it so when renaming one. The arrays are constexpr at namespace scope, so they
    // last as long as the program and stay valid even if the registry keeps references to them.
    ModulKaydi::KanadiEkle({.Komutlar = kKomutlar, .Yetkiler = kYetkiler, .MenuSatirlari = kMenuSatirlari});
    // YeniBordroAc asks for its screen as a TKambiyoBordroEkrani, so a slip class it is to open
    // must be of that type as well as registered under its name.
    KambiyoBordroEkranlariniKaydet();
    KambiyoListeEkranlariniKaydet();
    KambiyoBordroListeleriniKaydet();
    // Supplies TReeskont_Raporu and TAlinanCek_DurumRaporu, the classes that ActReeskontRaporu and
    // actCekAlinan_DurumRaporu name. The rediscount report needs no second registration for the
    // notes, because both menus lead to the same command and so to the same class.
    KambiyoRaporEkranlariniKaydet();
}

namespace KambiyoEkranlari {

// Opens the slip screen of the given class in the work area and starts it for an account. SinifAdi
// is a class name as the command table writes it, such as TAlinanCek_Giris_Cari, and it alone
// decides which screen comes up. It has to name a slip screen: the two report classes stand in the
// same table, but they derive from TOlcekliFrame and are not a TKambiyoBordroEkrani.
void YeniBordroAc(const QString& SinifAdi, const QString& CariKodu) {
    // A null result means there is no screen to fill, and the function then ends without telling
    // the caller, as it returns nothing. No slip number reaches this function: Ac gets the fixed
    // -1, and the account code exactly as given, even when it is empty.
    if (auto* ekran = ModulKaydi::CalismaAlanindaAc<TKambiyoBordroEkrani>(SinifAdi)) ekran->Ac(-1, CariKodu);
}

// Opens the file list for one cheque or note. Only the record number is tested here; the document
// number, the due date and the account code go on to the list as they came, so they may be empty.
void DosyaListesiAc(int KayitNo, const QString& BelgeNo, TDateTime Vadesi, const QString& CariKod) {
    // Goes to the file list right after the record number. The value is the same for cheques and
    // notes, since the function is not told which of the two the record is.
    constexpr int kKambiyoDosyasi = 25;
    // Record numbers count from 1 here. With 0 or -1 there is no record to open files for, so the
    // call returns before the file list is even asked for, and it does so silently: a caller that
    // wants the user to know must tell them itself.
    if (KayitNo < 1) return;
    // Execute takes its arguments in another order than this function: account code third, due
    // date fourth, document number last. BelgeNo and CariKod are both QString, so exchanging them
    // would still compile and put each in the other's place. For example, record 7 with document
    // number A12 and account 120 arrives as 7, 25, 120, the due date, A12.
    Dosya_Yonetimi_ListeHizli_SanalOrnegi()->Execute(KayitNo, kKambiyoDosyasi, CariKod, Vadesi, BelgeNo);
}

} // namespace KambiyoEkranlari
