/*
 * Registers the members' part of the program: its commands, rights, menu entries, screen classes
 * and two print commands. The tables are linked by plain text and numbers: a menu row names a
 * command, and a command carries a screen class name and the number of its right. Commands of kind
 * ktEkran have their class registered in UyelerModulunuKaydet, while the two of kind ktOzel get a
 * handler there that prints through AktifUyeleriYazdir. A new screen therefore needs a row in each
 * table and its class in the registration.
 */
#include "modules/members/screens/UyelerModulu.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/common/Ortak.h"
#include "modules/documents/RaporAcicilari.h"
#include "modules/members/screens/Frame_UyeAidatBelgesi.h"
#include "modules/members/screens/Frame_UyeFaaliyetleri.h"
#include "modules/members/screens/Frame_UyeListesi.h"
#include "modules/members/screens/Frame_UyeRaporlari.h"
#include "modules/members/screens/Frame_UyeResmiDefterler.h"
#include "modules/members/screens/Frame_UyeSms.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KanatKaydi.h"
#include "ui/framework/KomutIsleyicileri.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

namespace {

using namespace ModulKaydi;
using namespace YetkiKontrol;

// clang-format off
// The members' commands.
constexpr TRibbonKomutTanimi kKomutlar[] = {
    {"ActUye_Listesi", u"Üye &Listesi / Bakiye Listesi", u"", u"Üye", "TUye_Listesi", "105", ktEkran},
    {"ActUye_Tahsilat", u"Üye &Aidat Tahsilatı", u"", u"Üye", "TUye_Tahsilat_Aidat", "6501", ktEkran},
    {"ActUye_Tahakkuk", u"Aidat &Tahakkuku", u"", u"Üye", "TUye_Tahakkuk_Girisi", "106", ktEkran},
    {"ActUye_TopluTahakkuk", u"Toplu Ai&dat Tahakkuku", u"", u"Üye", "TUye_Tahakkuk_Toplu", "102", ktEkran},
    {"ActUye_SMSGonder", u"Üyeler Toplu SMS &Gönder", u"", u"Üye", "TUye_SMSraporu", "6510", ktEkran},
    {"ActUye_OdenmemisAidatlar", u"Öd&enmemiş Aidatlar Raporu", u"", u"Üye", "TUye_OdenmemisAidatlar", "6507", ktEkran},
    {"ActUye_Hareketler", u"Üye Hesap &Hareketleri", u"", u"Üye", "TUye_Hareketler", "6506", ktEkran},
    {"ActUye_TahsilatListe", u"Tah&silatlar Listesi", u"", u"Üye", "TUye_Tahsilat_Liste", "6502", ktEkran},
    {"ActUye_TahakkukListe", u"Taha&kkuklar Listesi", u"", u"Üye", "TUye_Tahakkuk_Liste", "101", ktEkran},
    {"ActUye_ResimPanosu", u"Resim Panosu İçin Üye Listesi", u"", u"Üye", "TBaskiOnIzleme", "6504", ktOzel},
    {"ActUye_KursListesi", u"K&urs / Ders Listesi", u"", u"Üye", "TUye_KursListesi", "6514", ktEkran},
    {"ActUye_UyeKayitDefteri", u"&Üye Kayıt Defteri", u"", u"Üye", "TUye_Defter_UyeKayit", "118", ktEkran},
    {"ActUye_KararDefteri", u"&Karar Defteri", u"", u"Üye", "TUye_Defter_Karar", "119", ktEkran},
    {"ActUye_IsletmeDefteri", u"&İşletme Defteri", u"", u"Üye", "TUye_Defter_Isletme", "120", ktEkran},
    {"ActUye_EvrakKayitDefteri", u"&Evrak Kayıt Defteri", u"", u"Üye", "TUye_Defter_EvrakKayit", "121", ktEkran},
    {"ActUye_DemirbasDefteri", u"&Demirbaş Defteri", u"", u"Üye", "TUye_Defter_Demirbas", "122", ktEkran},
    {"ActUye_AlindiKayitDefteri", u"&Alındı Kayıt Defteri", u"", u"Üye", "TUye_Defter_AlindiKayit", "123", ktEkran},
    {"ActUye_FaaliyetListesi", u"&Faaliyetler Listesi", u"", u"Üye", "TUyeFaaliyetListesi", "6508", ktEkran},
    {"ActUye_FaaliyetDetaylari", u"Faaliyet Detaylar&ı", u"", u"Üye", "TUyeFaaliyetDetayListe", "6509", ktEkran},
    {"ActUye_TopluUyeKarti", u"Toplu Üye Kartı", u"", u"Üye", "", "6503", ktOzel},
};

// The number of a right is the one its command carries as text: ActUye_Listesi has "105" and the
// first row here has 105. Changing one side alone parts the command from its right. The ytEkran
// rows cover the commands above, and the two print commands, 6503 and 6504, have no class name
// here because no screen class is registered for them. The ytIsaret rows at the end, 6511 to 6513,
// belong to no command of this table and carry Evet where the others carry Bos.
constexpr TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdUye, 105, "TUye_Listesi", u"Uye Listesi", "", Bos},
    {ytEkran, mdUye, 6501, "TUye_Tahsilat_Aidat", u"Uye Tahsilat Aidat", "", Bos},
    {ytEkran, mdUye, 6502, "TUye_Tahsilat_Liste", u"Uye Tahsilat Liste", "", Bos},
    {ytEkran, mdUye, 106, "TUye_Tahakkuk_Girisi", u"Uye Tahakkuk Girisi", "", Bos},
    {ytEkran, mdUye, 102, "TUye_Tahakkuk_Toplu", u"Uye Tahakkuk Toplu", "", Bos},
    {ytEkran, mdUye, 101, "TUye_Tahakkuk_Liste", u"Uye Tahakkuk Liste", "", Bos},
    {ytEkran, mdUye, 6503, "", u"Toplu Üye Kartı", "ActUye_TopluUyeKarti", Bos},
    {ytEkran, mdUye, 6504, "", u"Resim Panosu İçin Üye Listesi", "", Bos},
    {ytEkran, mdUye, 118, "TUye_Defter_UyeKayit", u"Uye Defter Uye Kayit", "", Bos},
    {ytEkran, mdUye, 119, "TUye_Defter_Karar", u"Uye Defter Karar", "", Bos},
    {ytEkran, mdUye, 120, "TUye_Defter_Isletme", u"Uye Defter Isletme", "", Bos},
    {ytEkran, mdUye, 121, "TUye_Defter_EvrakKayit", u"Uye Defter Evrak Kayit", "", Bos},
    {ytEkran, mdUye, 122, "TUye_Defter_Demirbas", u"Uye Defter Demirbas", "", Bos},
    {ytEkran, mdUye, 123, "TUye_Defter_AlindiKayit", u"Uye Defter Alindi Kayit", "", Bos},
    {ytEkran, mdUye, 6506, "TUye_Hareketler", u"Uye Hareketler", "", Bos},
    {ytEkran, mdUye, 6507, "TUye_OdenmemisAidatlar", u"Uye Odenmemis Aidatlar", "", Bos},
    {ytEkran, mdUye, 6508, "TUyeFaaliyetListesi", u"Uye Faaliyet Listesi", "", Bos},
    {ytEkran, mdUye, 6509, "TUyeFaaliyetDetayListe", u"Uye Faaliyet Detay Liste", "", Bos},
    {ytEkran, mdUye, 6510, "TUye_SMSraporu", u"Uye SMSraporu", "", Bos},
    {ytEkran, mdUye, 6514, "TUye_KursListesi", u"Uye Kurs Listesi", "", Bos},
    {ytIsaret, mdUye, 6511, "TUye_Listesi_HizliDetay", u"Üye Hesap Seçme Listesi Detaylar", "", Evet},
    {ytIsaret, mdUye, 6512, "TUye_AileDetay", u"Üye Aile Detayları", "", Evet},
    {ytIsaret, mdUye, 6513, "TUyeKursiyerDetay", u"Üye Kursiyer Detayları", "", Evet},
};
// clang-format on

// The print of every current member with the firm's data on the design of the file: the picture
// board and the bulk member card.
void AktifUyeleriYazdir(const QString& Dosya, const QString& Baslik) {
    // While a screen is being opened the command does nothing at all: no data is read and no print
    // is started.
    if (Kitaplik::Oturum().Komutlar.EkranAciliyor) return;
    // The member data and the firm's data are opened before the print is started, because the
    // report design is filled from them; this order has to stay.
    OrtakIslemler::RaporAktifUyelerAc();
    // Ortak may be null. The firm's data is then not opened here, and the print goes on with the
    // members alone.
    if (OrtakIslemler::Ortak) OrtakIslemler::Ortak->Raporlar.RaporFirmaAc();
    // Only the design file and the title differ between the two print commands. Both designs run
    // on the same data, so a change to what is opened above affects the picture board and the
    // member card alike.
    FrxPreview::RaporYazdir(nullptr, FrxPreview::rptProgram, Dosya, Baslik);
}

// clang-format off
// The entries of the module menus this wing carries, in menu order.
constexpr TMenuSatiri kMenuSatirlari[] = {
    {"btnModul_Uye", u"ÜYE İŞLEMLERİ", u"", "dxBarButton108", u"Üye &Bilgileri"},
    {"btnModul_Uye", u"ÜYE İŞLEMLERİ", u"", "ActUye_Listesi", u""},
    {"btnModul_Uye", u"ÜYE İŞLEMLERİ", u"", "ActUye_Tahsilat", u""},
    {"btnModul_Uye", u"ÜYE İŞLEMLERİ", u"", "ActUye_Tahakkuk", u""},
    {"btnModul_Uye", u"ÜYE İŞLEMLERİ", u"", "ActUye_TopluTahakkuk", u""},
    {"btnModul_Uye", u"ÜYE İŞLEMLERİ", u"", "ActUye_SMSGonder", u""},
    {"btnModul_Uye", u"RAPORLAR", u"", "ActUye_OdenmemisAidatlar", u""},
    {"btnModul_Uye", u"RAPORLAR", u"", "ActUye_Hareketler", u""},
    {"btnModul_Uye", u"RAPORLAR", u"", "ActUye_TahsilatListe", u""},
    {"btnModul_Uye", u"RAPORLAR", u"", "ActUye_TahakkukListe", u""},
    {"btnModul_Uye", u"RAPORLAR", u"", "ActUye_ResimPanosu", u""},
    {"btnModul_Uye", u"RAPORLAR", u"", "ActUye_KursListesi", u""},
    {"btnModul_Uye", u"RAPORLAR", u"DEFTERLE&R", "ActUye_UyeKayitDefteri", u""},
    {"btnModul_Uye", u"RAPORLAR", u"DEFTERLE&R", "ActUye_KararDefteri", u""},
    {"btnModul_Uye", u"RAPORLAR", u"DEFTERLE&R", "ActUye_IsletmeDefteri", u""},
    {"btnModul_Uye", u"RAPORLAR", u"DEFTERLE&R", "ActUye_EvrakKayitDefteri", u""},
    {"btnModul_Uye", u"RAPORLAR", u"DEFTERLE&R", "ActUye_DemirbasDefteri", u""},
    {"btnModul_Uye", u"RAPORLAR", u"DEFTERLE&R", "ActUye_AlindiKayitDefteri", u""},
    {"btnModul_Uye", u"FAALİYETLER", u"", "ActUye_FaaliyetListesi", u""},
    {"btnModul_Uye", u"FAALİYETLER", u"", "ActUye_FaaliyetDetaylari", u""},
};
// clang-format on

} // namespace

// Hands over the tables first, then the screen classes, then the handlers of the two commands that
// open no screen.
void UyelerModulunuKaydet() {
    // The tables are constants at namespace scope and live for the whole run, so the registry may
    // go on referring to them after this call.
    ModulKaydi::KanadiEkle({.Komutlar = kKomutlar, .Yetkiler = kYetkiler, .MenuSatirlari = kMenuSatirlari});
    // These are the classes named by the ktEkran commands, 18 on both sides. The order differs
    // from that of the command table, so compare by name when adding or removing one. A class
    // listed here has to be a complete type, which is why the frames' headers are included above.
    EkranSiniflariEkle<TUye_Listesi, TUye_Tahakkuk_Girisi, TUye_Tahsilat_Aidat, TUye_Tahakkuk_Toplu,
                       TUye_Hareketler, TUye_Tahakkuk_Liste, TUye_Tahsilat_Liste, TUye_OdenmemisAidatlar,
                       TUye_Defter_Isletme, TUye_KursListesi, TUye_Defter_Karar, TUye_Defter_AlindiKayit,
                       TUye_Defter_UyeKayit, TUyeFaaliyetListesi, TUyeFaaliyetDetayListe, TUye_SMSraporu,
                       TUye_Defter_EvrakKayit, TUye_Defter_Demirbas>();
    using KomutIsleyicileri::TAnaPencere;
    // The text must equal the command's name in kKomutlar exactly, since it is all that joins the
    // handler to the command; the compiler does not notice a misspelling. The main window passed
    // to the handler is not needed for the print.
    KomutIsleyicileri::KomutIsleyicisiEkle(QStringLiteral("ActUye_ResimPanosu"), [](TAnaPencere&) {
        AktifUyeleriYazdir(QStringLiteral("Üye Panosu.fr3"), QStringLiteral("ÜYE PANOSU"));
    });
    // Works like the handler above with another design. The .fr3 name is passed on as it stands,
    // so renaming the design file means changing it here as well.
    KomutIsleyicileri::KomutIsleyicisiEkle(QStringLiteral("ActUye_TopluUyeKarti"), [](TAnaPencere&) {
        AktifUyeleriYazdir(QStringLiteral("Üye Kartı.fr3"), QStringLiteral("ÜYE KARTI"));
    });
}
