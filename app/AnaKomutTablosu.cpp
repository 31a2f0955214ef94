/*
 * Holds the main window's commands as constant tables and hands them out as read-only spans,
 * keeping no state but one cached list. The shell's own commands and rights go out through
 * AnaKomutlar and AnaYetkiler; what the shell and the wings have registered comes back from
 * ModulKaydi through Komutlar, KomutBul and MenuSatirlari. Rows are tied together by name: a menu
 * row's Dugme names a module button, and that button's Aksiyon names its ktModul command. Menu
 * rows are copied into button order, so a caller must ask again after more entries have registered
 * instead of keeping an old span.
 */
#include "app/AnaKomutTablosu.h"

#include "ui/framework/MurvaFrames.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace AnaKomutTablosu {

namespace {

// clang-format off
const TRibbonKomutTanimi kKomutlar[] = {
    {"actModul_Cari", u"Cari", u"Cari Hesap Modülü (Ctrl+H)", u"Modüller", "", "", ktModul},
    {"actModul_Finans", u"Finans", u"Finans Modülü", u"Modüller", "", "", ktModul},
    {"actModul_Fatura", u"Fatura", u"Fatura Modülü (Ctrl+F)", u"Modüller", "", "", ktModul},
    {"actModul_EFatura", u"E-Fatura", u"E-Fatura Modülü", u"Modüller", "", "", ktModul},
    {"actModul_Irsaliye", u"İrsaliye", u"İrsaliye Modülü (Ctrl+İ)", u"Modüller", "", "", ktModul},
    {"actModul_Kasa", u"Kasa", u"Kasa Modülü (Ctrl+K)", u"Modüller", "", "", ktModul},
    {"actModul_Banka", u"Banka", u"Banka Modülü (Ctrl+B)", u"Modüller", "", "", ktModul},
    {"actModul_Cek", u"Çek", u"Çek Modülü (Ctrl+Ç)", u"Modüller", "", "", ktModul},
    {"actModul_Senet", u"Senet", u"Senet Modülü (Ctrl+N)", u"Modüller", "", "", ktModul},
    {"actModul_Teklif", u"Teklif Sipariş", u"Teklif Modülü (Ctrl+T)", u"Modüller", "", "", ktModul},
    {"actModul_Stok", u"Stok", u"Stok Modülü (Ctrl+S)", u"Modüller", "", "", ktModul},
    {"actModul_Uretim", u"Üretim", u"Üretim Modülü (Ctrl+R)", u"Modüller", "", "", ktModul},
    {"actModul_Ithalat", u"İthalat İhracat", u"İthalat / İhracat Modülü (Ctrl+I)", u"Modüller", "", "", ktModul},
    {"actModul_Perakende", u"Perakende", u"Perakende Satış Modülü (Ctrl+P)", u"Modüller", "", "", ktModul},
    {"actModul_Uye", u"Üye", u"Üye Yönetim Modülü (Ctrl+Ü)", u"Modüller", "", "", ktModul},
    {"actModul_TeknikServis", u"T.Sevis", u"Teknik Servis Modülü (Ctrl+E)", u"Modüller", "", "", ktModul},
    {"actModul_MusteriYonetimi", u"Müşteri Yönetim", u"Müşteri Yönetimi Modülü (Ctrl+D)", u"Modüller", "", "", ktModul},
    {"actModul_TeleMarket", u"Tele Market", u"Tele Market Modülü (Ctrl+M)", u"Modüller", "", "", ktModul},
    {"actModul_Yonetim", u"Yönetim", u"Yönetim Modülü (Ctrl+Y)", u"Modüller", "", "", ktModul},
    {"ActGenel_FirmaBilgileri", u"&Firma Bilgileri", u"", u"Yönetim", "TYonetim_Firma_Bilgileri", "61", ktOzel},
    {"ActLog_Listesi", u"Kayıt &Geçmişi (Log)", u"", u"Yönetim", "TLogListesi", "1019", ktEkran},
    {"actGrid_TabloTasariminiKaydet", u"Tablo Tasarımını Kaydet", u"", u"Genel", "", "", ktBos},
    {"actGrid_TabloTasariminiSifirla", u"Tablo Tasarımını Sıfırla", u"", u"Genel", "", "", ktBos},
    {"ActGenel_MuhasebEntegre", u"&Muhasebe Entegresyonu", u"", u"Genel", "", "", ktBos},
    {"ActGenel_Yedekleme", u"Veritabanını &Yedekleme", u"", u"Genel", "", "", ktBos},
    {"ActGenelDurumRaporu", u"Genel Durum Raporu", u"", u"Genel", "", "", ktBos},
    {"ActYonetim_EtiketBasimi", u"&Posta Etiketi Basımı", u"", u"Yönetim", "", "1010", ktBos},
};

// The row order is the order of the ribbon's module buttons and, through MenuSatirlari, of their
// menus. Dugme and Aksiyon must end alike after their nine-character prefixes, because
// TAnaKomutlari::ModulTusu makes the action's name from the button's: btnModul_Kasa gives
// actModul_Kasa. A row that broke this would keep its button, but its key would open no menu. The
// rows marked true still get an action and a menu; KomutlariKur then hides the action.
const TModulMenusuTanimi kModuller[] = {
    {"btnModul_Cari", "actModul_Cari", u"Cari", u"Cari Hesaplar (Ctrl+H)", false},
    {"btnModul_Finans", "actModul_Finans", u"Finans", u"Finans Modülü (Ctrl+A)", false},
    {"btnModul_Fatura", "actModul_Fatura", u"Fatura", u"Fatura Modülü (Ctrl+F)", false},
    {"btnModul_EFatura", "actModul_EFatura", u"E-Fatura", u"E-Fatura Modülü", false},
    {"btnModul_Irsaliye", "actModul_Irsaliye", u"İrsaliye", u"İrsaliye Modülü (Ctrl+İ)", false},
    {"btnModul_Kasa", "actModul_Kasa", u"Kasa", u"Kasa Modülü (Ctrl+K)", false},
    {"btnModul_Banka", "actModul_Banka", u"Banka", u"Banka Modülü (Ctrl+B)", false},
    {"btnModul_Cek", "actModul_Cek", u"Çek", u"Çek Modülü (Ctrl+Ç)", false},
    {"btnModul_Senet", "actModul_Senet", u"Senet", u"Senet Modülü (Ctrl+N)", false},
    {"btnModul_Teklif", "actModul_Teklif", u"Teklif Sipariş", u"Teklif Modülü (Ctrl+T)", false},
    {"btnModul_Stok", "actModul_Stok", u"Stok", u"Stok Modülü (Ctrl+S)", false},
    {"btnModul_Uretim", "actModul_Uretim", u"Üretim", u"Üretim Modülü (Ctrl+R)", false},
    {"btnModul_Ithalat", "actModul_Ithalat", u"İthalat İhracat", u"İthalat / İhracat Modülü (Ctrl+I)", false},
    {"btnModul_Perakende", "actModul_Perakende", u"Perakende", u"Perakende Satış Modülü (Ctrl+P)", true},
    {"btnModul_Uye", "actModul_Uye", u"Üye", u"Üye Yönetim Modülü (Ctrl+Ü)", false},
    {"btnModul_TeknikServis", "actModul_TeknikServis", u"T.Sevis", u"Teknik Servis Modülü (Ctrl+E)", false},
    {"btnModul_MusteriYonetimi", "actModul_MusteriYonetimi", u"Müşteri Yönetim", u"Müşteri Yönetimi Modülü (Ctrl+D)", true},
    {"btnModul_TeleMarket", "actModul_TeleMarket", u"Tele Market", u"Tele Market Modülü (Ctrl+M)", true},
    {"btnModul_Yonetim", "actModul_Yonetim", u"Yönetim", u"Yönetim Modülü (Ctrl+Y)", false},
};

// clang-format on

using namespace YetkiKontrol;
using ModulKaydi::Bos;
using ModulKaydi::Evet;
using ModulKaydi::Hayir;

// clang-format off
// The rights of the shell's own screens and settings.
constexpr ModulKaydi::TYetkiTanimi kYetkiler[] = {
    {ytEkran, mdYonetim, 61, "TYonetim_Firma_Bilgileri", u"Yonetim Firma Bilgileri", "", Bos},
    {ytEkran, mdYonetim, 1000, "TYonetim_Yevmiye_Kayitlari", u"Yonetim Yevmiye Kayitlari", "", Bos},
    {ytEkran, mdYonetim, 1019, "TLogListesi", u"Log Listesi", "", Bos},
    {ytIsaret, mdYonetim, 1011, "GoruntulemeModu", u"Kayıtlar Görüntüleme Modunda Açılsın", "", Hayir},
    {ytIsaret, mdYonetim, 1012, "MuhasebeKodlariniDegistiremez", u"Muhasebe Hesap Kodlarını Değiştiremez", "", Hayir},
    {ytIsaret, mdYonetim, 99011, "TGridYetki", u"Izgaraları Özelleştirebilir", "", Evet},
    {ytIsaret, mdYonetim, 99012, "TKisiselAyar", u"Kişisel Ayar Ekranı Giriş", "", Evet},
    {ytIsaret, mdYonetim, 99013, "TGirisEkrani", u"Giriş Ekranında Genel Rapor Görebilir", "", Evet},
    {ytIsaret, mdYonetim, 99016, "TSeceneklerGenel", u"Seçenekler Genel", "", Evet},
    {ytIsaret, mdYonetim, 99017, "TSeceneklerEntegrasyon", u"Seçenekler Entegrasyon", "", Evet},
    {ytIsaret, mdYonetim, 99018, "TSeceneklerEImza", u"Seçenekler E-İmza", "", Evet},
    {ytIsaret, mdYonetim, 99019, "TKilitTarihiDegissin", u"Kilit Tarihi Değiştirsin", "", Evet},
};
// clang-format on

// clang-format off
// Ctrl+F9 belongs to the document conversion; the instalments have Shift+F9 of their own.
const TGenelKomutTanimi kGenelKomutlar[] = {
    {"actIslemler_Yeni", u"Yeni", "Ctrl+F1", u"Yeni giriş için ekranı hazırlar", fkYeni},
    {"actIslemler_Hazirla", u"Hazırla / Güncelle", "F1", u"Belirtilen kriterlere göre ilgili dökümleri hazırlar", fkHazirla},
    {"actIslemler_Kaydet", u"Kaydet", "F2", u"Ekrandaki bilgileri kaydeder", fkKayit},
    {"actIslemler_FarkliKaydet", u"Çoğalt", "Ctrl+F2", u"Seçilen kayıtları çoğaltır", fkFarkliKayit},
    {"actIslemler_Sil", u"Sil", "F3", u"İşaretlediğiniz veya Ekrandaki kayıtları siler", fkSil},
    {"actIslemler_TumunuSil", u"Tümünü Sil", "Ctrl+F3", u"Tüm kayıtları siler", fkTumunuSil},
    {"actIslemler_Yazdir", u"Yazdır / Gönder", "F4", u"Çıktı ön izlemesini ekranda görüntüleyip, dışa aktarım veya e-posta ile gönderim yapabilirsiniz.", fkYazdir},
    {"ActIslemler_HizliYazdir", u"Hızlı Yazdır", "Ctrl+F4", u"", -1},
    {"actIslemler_Gonder", u"Gönder", "", u"Gönder", -1},
    {"actIslemler_Detaylar", u"Hareketler", "F6", u"Çalışılan ekran veya seçilen kayıtla ilgili ayrıntıları görüntüler", fkDetaylar},
    {"actIslemler_Entegre", u"Entegre", "F7", u"Seçtiğiniz veya üzerinde çalıştığınız kayıtları ilgili yerlere entegre eder", -1},
    {"actIslemler_EntegreTanimlari", u"Entegre Tanımları", "Ctrl+F7", u"Entegre Tanımları", fkEntegreAyarlari},
    {"actIslemler_OranTanimlari", u"Tanımlar", "", u"Tanımlar", fkOranlar},
    {"actIslemler_Bul", u"Bul", "F5", u"Aradığınız kriterlere uyan kayıtlara hızlıca ulaşmanızıı sağlar", fkBul},
    {"actIslemler_SonrakiniBul", u"Sonrakini Bul", "Ctrl+F5", u"Sonrakini Bul", fkSonrakiniBul},
    {"ActIslemler_OncekiniBul", u"Öncekini Bul", "", u"", -1},
    {"actIslemler_Kapat", u"Kapat", "", u"Kapat", -1},
    {"actIslemler_Ekle", u"Ekle", "Alt+Ins", u"Ekrandaki listeye veya belgeye yeni bir kayıt ekler", fkEkle},
    {"actIslemler_Duzenle", u"Düzenle", "Alt+Return", u"Seçilen kaydı düzenler", fkDuzenle},
    {"actIslemler_Cikart", u"Çıkart (Satır Sil)", "Alt+Del", u"Seçilen kaydı listeden veya belgeden çıkartır", fkCikar},
    {"actIslemler_OnIzleme", u"Ön İzleme", "", u"Ön İzleme", fkOnIzleme},
    {"actIslemler_DovizKuruAl", u"Döviz Kuru Al", "F8", u"T.C.Merkez Bankasından işlem tarihine göre kur bilgisini çeker", fkDovizAl},
    {"ActIslemler_BelgeDonusum", u"Belge Dönüşümü", "Ctrl+F9", u"", fkBelgeDonusumu},
    {"ActIslemler_Taksitlendir", u"Taksitlendir", "Shift+F9", u"", fkTaksit},
    {"actIslemler_DuzenlemeModu", u"Düzenleme Moduna Geç", "", u"", -1},
};
// clang-format on

} // namespace

// A view of the static array, so nothing is copied and it stays valid while the program runs. The
// ktModul rows name no screen, since their buttons open menus.
std::span<const TRibbonKomutTanimi> AnaKomutlar() {
    return kKomutlar;
}
// A screen's name and code stand both here and in its command row: TLogListesi has 1019 in each.
// Change the two together, because the access check on a command goes by the screen's name while
// the codes are what the row shows for it.
std::span<const ModulKaydi::TYetkiTanimi> AnaYetkiler() {
    return kYetkiler;
}
// Asks the registry because kKomutlar holds just the shell's part. The modules must have
// registered before KomutlariKur walks this list: it makes one action for each row present then,
// and a command added later gets none.
std::span<const TRibbonKomutTanimi> Komutlar() {
    return ModulKaydi::Komutlar();
}
std::span<const TModulMenusuTanimi> Moduller() {
    return kModuller;
}
// The span points into the static vector below, so a rebuild, which happens when the number of
// registered entries has changed, invalidates spans handed out earlier.
std::span<const TMenuSatiri> MenuSatirlari() {
    // The wings' entries, menu by menu in the order of the module buttons; made again whenever the
    // entries changed (they register before the first window).
    static std::vector<TMenuSatiri> satirlar;
    const std::span<const TMenuSatiri> kanatlar = ModulKaydi::MenuSatirlari();
    // Each registered row is copied exactly once, either in the first pass or in the second, so
    // equal counts mean that no entry was added since the last build. Before any registration both
    // counts are zero and an empty span goes back.
    if (satirlar.size() != kanatlar.size()) {
        satirlar.clear();
        // Compares the text, not the pointers: equal literals from different source files need not
        // share an address.
        auto dugmesi = [](const TMenuSatiri& s, const char* Dugme) {
            return std::strcmp(s.Dugme, Dugme) == 0;
        };
        // The buttons are the outer loop, so rows are grouped by button while those of one button
        // keep their registration order. Rows registered as Stok-1, Cari-1, Stok-2 come out as
        // Cari-1, Stok-1, Stok-2.
        for (const TModulMenusuTanimi& m : kModuller)
            for (const TMenuSatiri& s : kanatlar)
                if (dugmesi(s, m.Dugme)) satirlar.push_back(s);
        // Rows naming a button that is not in kModuller go to the end. KomutlariKur puts them in
        // no menu, as it looks rows up by module button, but dropping them here would leave the
        // counts unequal and force a rebuild on every call.
        for (const TMenuSatiri& s : kanatlar)
            if (std::none_of(std::begin(kModuller), std::end(kModuller),
                             [&](const TModulMenusuTanimi& m) { return dugmesi(s, m.Dugme); }))
                satirlar.push_back(s);
    }
    return satirlar;
}
// Kisayol may be an empty text but not null, since KomutlariKur reads its first character to see
// whether there is a shortcut.
std::span<const TGenelKomutTanimi> GenelKomutlar() {
    return kGenelKomutlar;
}

// Searches the registry, so commands of the wings are found as well as those of kKomutlar.
const TRibbonKomutTanimi* KomutBul(const QString& Aksiyon) {
    return ModulKaydi::KomutBul(Aksiyon);
}

QList<int32_t> YetkiKodlari(const TRibbonKomutTanimi& Komut) {
    QList<int32_t> r;
    // "61" gives {61} and "12,34" would give {12, 34}. Skipping empty parts makes "" an empty
    // list; otherwise it would become the single code 0. A part that is not a number also turns
    // into 0, so the table must hold digits and commas only.
    for (const QString& s : QString::fromLatin1(Komut.YetkiKodlari).split(u',', Qt::SkipEmptyParts))
        r << s.toInt();
    return r;
}

} // namespace AnaKomutTablosu
