/*
 * Builds the member list screen and runs its commands: filling the grid, adding, editing and
 * deleting members, opening their movements, printing templates and postal labels, and keeping
 * named grid views. Hazirla is the hub: it reads the rows of the chosen tab into fSatirlar, writes
 * them to the grid in the same order, then adds the balances. That shared order is the rule the
 * code rests on, because a grid record index is used directly as an index into fSatirlar, so both
 * must change together. Commands find their member through Satir with the focused or selected
 * record, and pointers it returns die once fSatirlar is refilled or shortened. The constructor
 * must create the columns before anything looks them up by name.
 */
#include "modules/members/screens/Frame_UyeListesi.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/accounts/CariEkstresi.h"
#include "modules/accounts/CariListesi.h"
#include "modules/common/Ortak.h"
#include "modules/documents/RaporAcicilari.h"
#include "modules/members/screens/Form_UyeKarti.h"
#include "modules/members/screens/Frame_UyeRaporlari.h"
#include "platform/report/DataSets.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/GridGorunumleri.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/MurvaExpress.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace UyeEkranlari;
using namespace UyeListesi;

namespace {

// Serves both as the object name of the frame and as the screen part of the view file names, so
// changing it makes views saved earlier unreachable.
constexpr const char* kEkran = "Uye_Listesi";
// Two parts split by a semicolon, positive then negative; the balance column uses it for its cells
// and for its footer sum alike.
constexpr const char* kPara = ",0.00;-,0.00";

// clang-format off
constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
    {.Alan = "SN", .Baslik = u"Sn.", .Gorunur = false, .Alansiz = true, .Genislik = 50},
    {.Alan = "ADI_SOYADI", .Baslik = u"Adı Soyadı", .Genislik = 200, .Toplam = skCount, .ToplamBicimi = "0 Adet"},
    {.Alan = "NC_TCKIMLIK", .Baslik = u"T.C. Kimlik no", .Genislik = 110},
    {.Alan = "NC_BABA_ADI", .Baslik = u"Baba Adı", .Genislik = 110},
    {.Alan = "AD_TELCEP1", .Baslik = u"Telefon Cep", .Genislik = 110},
    {.Alan = "UY_UYE_NO", .Baslik = u"Üye No", .Genislik = 70},
    {.Alan = "UY_UYELIK_GRUBU", .Baslik = u"Üyelik Grubu", .Genislik = 110},
    {.Alan = "AD_YERLESIM", .Baslik = u"Yerleşim Yeri", .Genislik = 120},
    {.Alan = "BAKIYE", .Baslik = u"Bakiye", .Tur = "Currency", .Alansiz = true, .Genislik = 110, .Bicim = kPara, .Toplam = skSum, .ToplamBicimi = kPara},
    {.Alan = "BAKIYE_TIPI", .Baslik = u"Bakiye Tipi", .Alansiz = true, .Genislik = 90},
    {.Alan = "RESIM", .Baslik = u"Resim", .Tur = "", .Gorunur = false},
    {.Alan = "UY_UNVANI", .Baslik = u"Hitap", .Gorunur = false},
    {.Alan = "ETIKETLER", .Baslik = u"Etiketler", .Gorunur = false},
    {.Alan = "NC_ANA_ADI", .Baslik = u"Ana Adı", .Gorunur = false},
    {.Alan = "NC_DOGUM_TARIHI", .Baslik = u"Doğum Tarihi", .Tur = "Date", .Gorunur = false},
    {.Alan = "AD_TELEV1", .Baslik = u"Telefon Ev", .Gorunur = false},
    {.Alan = "AD_TELEV2", .Baslik = u"Telefon Ev 2", .Gorunur = false},
    {.Alan = "AD_TELCEP2", .Baslik = u"Telefon Cep 2", .Gorunur = false},
    {.Alan = "AD_TELFAKS1", .Baslik = u"Telefon Faks", .Gorunur = false},
    {.Alan = "AD_TELFAKS2", .Baslik = u"Telefon Faks 2", .Gorunur = false},
    {.Alan = "AD_EMAIL", .Baslik = u"e-Posta Adresi", .Gorunur = false},
    {.Alan = "AD_WEB", .Baslik = u"Web Sayfası", .Gorunur = false},
    {.Alan = "MESLEGI", .Baslik = u"Mesleği", .Gorunur = false},
    {.Alan = "MESLEK_DETAYLARI", .Baslik = u"Meslek Detayları", .Gorunur = false},
    {.Alan = "UY_ILETISIM_GRUBU", .Baslik = u"İletişim Grubu", .Gorunur = false},
    {.Alan = "AD_IRTIBAT", .Baslik = u"İrtibat Şekli", .Gorunur = false},
    {.Alan = "TAHSILI", .Baslik = u"Tahsili", .Gorunur = false},
    {.Alan = "UY_BASVURU_TARIH", .Baslik = u"Üyelik Başvuru Tarihi", .Tur = "Date", .Gorunur = false},
    {.Alan = "UY_KARAR_TARIH", .Baslik = u"Üyelik Kabul Karar Tarihi", .Tur = "Date", .Gorunur = false},
    {.Alan = "UY_KARAR_NO", .Baslik = u"Üyelik Kabul Karar No", .Gorunur = false},
    {.Alan = "UY_ALT_GRUP", .Baslik = u"Üyelik Alt Grubu", .Gorunur = false},
    {.Alan = "UY_UYLIKTEN_CIKTI", .Baslik = u"Üyelik Durumu", .Gorunur = false},
    {.Alan = "UY_CIKMA_SEKLI", .Baslik = u"Üyelikten Ayrılma Şekli", .Gorunur = false},
    {.Alan = "UY_CIKIS_TARIH", .Baslik = u"Üyelikten Ayrıldığı Tarih", .Tur = "Date", .Gorunur = false},
    {.Alan = "UY_CIKIS_NEDENI", .Baslik = u"Üyelikten Çıkış Nedenleri", .Gorunur = false},
    {.Alan = "ODEME_TIPI", .Baslik = u"Ödeme Tipi", .Gorunur = false},
    {.Alan = "ODEME_TUTARI", .Baslik = u"Ödeme Tutarı", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "UYE_TEMSILCISI", .Baslik = u"Üye Temsilcisi", .Gorunur = false},
    {.Alan = "EK_REFUYE", .Baslik = u"Referans Olan Üye", .Gorunur = false},
    {.Alan = "BAGLANTILI_UYENO", .Baslik = u"Bağlantılı Üye No", .Gorunur = false},
    {.Alan = "NC_CINSIYET", .Baslik = u"Cinsiyeti", .Gorunur = false},
    {.Alan = "NC_UYRUGU", .Baslik = u"Uyruğu", .Gorunur = false},
    {.Alan = "NC_SERI", .Baslik = u"Kimlik - Seri No", .Gorunur = false},
    {.Alan = "NC_SIRA", .Baslik = u"Kimlik - Sıra No", .Gorunur = false},
    {.Alan = "NC_ADI", .Baslik = u"Adı", .Gorunur = false},
    {.Alan = "NC_SOYADI", .Baslik = u"Soyadı", .Gorunur = false},
    {.Alan = "NC_DOGUM_YERI", .Baslik = u"Doğum Yeri", .Gorunur = false},
    {.Alan = "NC_MEDENI_HALI", .Baslik = u"Medeni Hali", .Gorunur = false},
    {.Alan = "NC_DINI", .Baslik = u"Dini", .Gorunur = false},
    {.Alan = "NC_KAN_GRUBU", .Baslik = u"Kan Grubu", .Gorunur = false},
    {.Alan = "NC_KAY_YER_IL", .Baslik = u"Nufusu Kayıtlı Olduğu İl", .Gorunur = false},
    {.Alan = "NC_KAY_YER_ILCE", .Baslik = u"Nufusu Kayıtlı Olduğu İlçe", .Gorunur = false},
    {.Alan = "NC_KAY_YER_MAH_KOY", .Baslik = u"Nufusu Kayıtlı Olduğu Mah/Köy", .Gorunur = false},
    {.Alan = "NC_CILT", .Baslik = u"Cilt No", .Gorunur = false},
    {.Alan = "NC_AILE_SIRA_NO", .Baslik = u"Aile Sıra no", .Gorunur = false},
    {.Alan = "NC_SIRA_NO", .Baslik = u"Kütük Sıra No", .Gorunur = false},
    {.Alan = "NC_VER_YER", .Baslik = u"Cüzdan Verildiği Yer", .Gorunur = false},
    {.Alan = "NC_VERILIS_NEDENI", .Baslik = u"Cüzdan Veriliş Nedeni", .Gorunur = false},
    {.Alan = "NC_KAYIT_NO", .Baslik = u"Cüzdan Kayıt No", .Gorunur = false},
    {.Alan = "NC_VERILIS_TARIH", .Baslik = u"Cüzdan Verildiği Tarih", .Tur = "Date", .Gorunur = false},
    {.Alan = "NC_ONCEKI_SOYADI", .Baslik = u"Önceki Soyadı", .Gorunur = false},
    {.Alan = "AD_ISYERI", .Baslik = u"İşyeri", .Gorunur = false},
    {.Alan = "ADRESI_EV", .Baslik = u"Adresi (Tam)", .Gorunur = false},
    {.Alan = "AD_MAHALLE", .Baslik = u"Adres Mahalle", .Gorunur = false},
    {.Alan = "AD_BULVAR", .Baslik = u"Adres Bulvar", .Gorunur = false},
    {.Alan = "AD_CADDE", .Baslik = u"Adres Cadde", .Gorunur = false},
    {.Alan = "AD_SOKAK", .Baslik = u"Adres Sokak", .Gorunur = false},
    {.Alan = "AD_APT", .Baslik = u"Adres Apartman", .Gorunur = false},
    {.Alan = "AD_KAPINO", .Baslik = u"Adres Kapı No", .Gorunur = false},
    {.Alan = "AD_DAIRENO", .Baslik = u"Adres Daire No", .Gorunur = false},
    {.Alan = "AD_IL", .Baslik = u"Adres İl", .Gorunur = false},
    {.Alan = "AD_ILCE", .Baslik = u"Adres İlçe", .Gorunur = false},
    {.Alan = "AD_POSTAKOD", .Baslik = u"Adres Posta Kodu", .Gorunur = false},
    {.Alan = "AD_ULKE", .Baslik = u"Adres Ülke", .Gorunur = false},
    {.Alan = "INT_KULL_ADI", .Baslik = u"İnternet Kullanıcı Adı", .Gorunur = false},
    {.Alan = "APT_BLOK", .Baslik = u"Blok Adı", .Gorunur = false},
    {.Alan = "APT_DAIRE", .Baslik = u"Daire", .Gorunur = false},
    {.Alan = "APT_GRUBU", .Baslik = u"Grubu", .Gorunur = false},
    {.Alan = "APT_GIRIS_TARIHI", .Baslik = u"Giriş Tarihi", .Tur = "Date", .Gorunur = false},
    {.Alan = "APT_CIKIS_TARIHI", .Baslik = u"Çıkış Tarihi", .Tur = "Date", .Gorunur = false},
    {.Alan = "APT_TIPI", .Baslik = u"Tipi", .Gorunur = false},
    {.Alan = "APT_TAHSILAT_DURUMU", .Baslik = u"Tahsilat Durumu", .Gorunur = false},
    {.Alan = "APT_MALSAHIBI", .Baslik = u"Mal Sahibi", .Gorunur = false},
    {.Alan = "APT_MALSAHIBI_TEL", .Baslik = u"Mal Sahibi Telefonu", .Gorunur = false},
    {.Alan = "APT_MALSAHIBI_ADRES", .Baslik = u"Mal Sahibi Adresi", .Gorunur = false},
    {.Alan = "EK_ASKERLIK", .Baslik = u"Askerlik Durumu", .Gorunur = false},
    {.Alan = "EK_EHLIYET", .Baslik = u"Ehliyeti Bilgisi", .Gorunur = false},
    {.Alan = "SULALESI", .Baslik = u"Sülalesi", .Gorunur = false},
    {.Alan = "SULALESI_KUSAK", .Baslik = u"Sülalesi Kuşak", .Gorunur = false},
    {.Alan = "EK_SOSYAL_GUVENLIK", .Baslik = u"SGK Durumu", .Gorunur = false},
    {.Alan = "EK_SOSYAL_GUV_NO", .Baslik = u"SGK No", .Gorunur = false},
    {.Alan = "EK_SOSYAL_GUV_BAS_TARIH", .Baslik = u"SGK Tarihi", .Tur = "Date", .Gorunur = false},
    {.Alan = "NC_EVLENME_TARIH", .Baslik = u"Evlenme Tarihi", .Tur = "Date", .Gorunur = false},
    {.Alan = "NOT1", .Baslik = u"Notlar 1", .Gorunur = false},
    {.Alan = "NOT2", .Baslik = u"Notlar 2", .Gorunur = false},
    {.Alan = "NOT3", .Baslik = u"Notlar 3", .Gorunur = false},
    {.Alan = "UY_OZELKOD1", .Baslik = u"Özel Kod (1) Kodu", .Gorunur = false},
    {.Alan = "OZELKOD1_ADI", .Baslik = u"Özel Kod 1 Açıklama", .Gorunur = false, .Alansiz = true},
    {.Alan = "UY_OZELKOD2", .Baslik = u"Özel Kod (2) Kodu", .Gorunur = false},
    {.Alan = "OZELKOD2_ADI", .Baslik = u"Özel Kod 2 Açıklama", .Gorunur = false, .Alansiz = true},
    {.Alan = "UY_OZELKOD3", .Baslik = u"Özel Kod (3) Kodu", .Gorunur = false},
    {.Alan = "OZELKOD3_ADI", .Baslik = u"Özel Kod 3 Açıklama", .Gorunur = false, .Alansiz = true},
    {.Alan = "UY_OZELKOD4", .Baslik = u"Özel Kod (4) Kodu", .Gorunur = false},
    {.Alan = "OZELKOD4_ADI", .Baslik = u"Özel Kod 4 Açıklama", .Gorunur = false, .Alansiz = true},
    {.Alan = "UY_OZELKOD5", .Baslik = u"Özel Kod (5) Kodu", .Gorunur = false},
    {.Alan = "OZELKOD5_ADI", .Baslik = u"Özel Kod 5 Açıklama", .Gorunur = false, .Alansiz = true},
    {.Alan = "UY_OZELKOD6", .Baslik = u"Özel Kod (6) Kodu", .Gorunur = false},
    {.Alan = "OZELKOD6_ADI", .Baslik = u"Özel Kod 6 Açıklama", .Gorunur = false, .Alansiz = true},
    {.Alan = "OZEL_TARIH1", .Baslik = u"Özel Tarih (1)", .Tur = "Date", .Gorunur = false},
    {.Alan = "OZEL_TARIH2", .Baslik = u"Özel Tarih (2)", .Tur = "Date", .Gorunur = false},
    {.Alan = "OZEL_TARIH3", .Baslik = u"Özel Tarih (3)", .Tur = "Date", .Gorunur = false},
    {.Alan = "OZEL_TUTAR1", .Baslik = u"Özel Tutar (1)", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "OZEL_TUTAR2", .Baslik = u"Özel Tutar (2)", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "OZEL_TUTAR3", .Baslik = u"Özel Tutar (3)", .Tur = "Currency", .Gorunur = false, .Bicim = kPara},
    {.Alan = "BORC_TOPLAMI", .Baslik = u"Borç Toplamı", .Tur = "Currency", .Gorunur = false, .Alansiz = true, .Bicim = kPara},
    {.Alan = "ALACAK_TOPLAMI", .Baslik = u"Alacak Toplamı", .Tur = "Currency", .Gorunur = false, .Alansiz = true, .Bicim = kPara},
    {.Alan = "MEZUN_OLDUGU_OKUL", .Baslik = u"Mezun Olduğu Okul", .Gorunur = false},
    {.Alan = "MEZUN_OLDUGU_OKUL_BOLUM", .Baslik = u"Mezun Olduğu Okul Bölüm", .Gorunur = false},
    {.Alan = "DEVAM_ETTIGI_OKUL", .Baslik = u"Devam Ettiği Okul", .Gorunur = false},
    {.Alan = "DEVAM_ETTIGI_OKUL_BOLUM", .Baslik = u"Devam Ettiği Okul Bölümü", .Gorunur = false},
    {.Alan = "UYESI_OLDUGU_STK1", .Baslik = u"Üyesi Olduğu STK 1", .Gorunur = false},
    {.Alan = "UYESI_OLDUGU_STK2", .Baslik = u"Üyesi Olduğu STK 2", .Gorunur = false},
    {.Alan = "UYESI_OLDUGU_STK3", .Baslik = u"Üyesi Olduğu STK 3", .Gorunur = false},
};

// One printable template: the text of its popup menu entry, the report file to open and the title
// handed to the preview.
struct TSablon {
    const char16_t* Menu;
    const char16_t* Dosya;
    const char16_t* Baslik;
};
// The order matters, since SablonYazdir decides by position which data to load: 0 uses the focused
// member, 1 to 3 the selected members, and 4 and 5 are blank forms without member data. A new
// entry needs its place in that split checked.
constexpr TSablon kSablonlar[] = {
    {u"Üye Hesap Hareketleri Yazdir", u"Üyeye Mektup.fr3", u"ÜYEYE MEKTUP YAZMA"},
    {u"Üye Kartı Yazdır (Seçilenleri)", u"Üye Kartı.fr3", u"ÜYE KARTI"},
    {u"Üye Borcuna Senet Hazırla (Seçilenlere)", u"Üyeye Senet Hazırla.fr3", u"ÜYEYE SENET HAZIRLA"},
    {u"Üye Bakiye Listesi Yazdir (Seçilenler)", u"Üye Bakiye Listesi.fr3", u"ÜYE BAKİYE LİSTESİ"},
    {u"Üye Başvuru Formu (Boş)", u"Üye Başvuru Formu.fr3", u"ÜYELİK BAŞVURU FORMU"},
    {u"Üyelikten Ayrılma Dilekçesi (Boş)", u"Üyelikten Ayrılma Dilekçesi.fr3", u"ÜYELİKTEN AYRILMA DİLEKÇESİ"},
};
// clang-format on

const QStringList kGorunumler = {QStringLiteral("Varsayılan"), QStringLiteral("Resimli"),
                                 QStringLiteral("Daha Fazla Detay"), QStringLiteral("Site Yönetimi"),
                                 QStringLiteral("Kan Grubu")};

// Can be null when there is no database, so the methods that read or delete test it first.
fb::Database* Vt() {
    return Veritabani();
}

// Half the cell's own background, half pure red lightened by 128 on each channel.
QColor AyrilanRengi(const QColor& Zemin) {
    // Integer halves per channel: a white cell (255, 255, 255) becomes (255, 191, 191), as (255 +
    // 128) / 2 drops its fraction. Mixing with the given background keeps differences between row
    // colours visible.
    const QColor a(255, 128, 128);
    return QColor((Zemin.red() + a.red()) / 2, (Zemin.green() + a.green()) / 2,
                  (Zemin.blue() + a.blue()) / 2);
}

} // namespace

// Builds the filter band, tabs, grid, menus and command handlers. The order of the steps counts:
// columns come before lookups through Kolon, tabs before their signal is connected, and captions
// before the default view is stored.
TUye_Listesi::TUye_Listesi(QWidget* Parent)
    : TUyeCercevesi(ListeBasligi, RaporAdi,
                    TFrameKomutlari{fkHazirla, fkSil, fkYazdir, fkDetaylar, fkBul, fkEkle, fkDuzenle},
                    Parent) {
    setObjectName(QString::fromLatin1(kEkran));
    FrameKontrol1->YazdirmaAyarlari.OtomatikGonder = true;
    using T = TUye_Listesi;
    using namespace MurvaExpress;
    // The table is static and so shared by every instance of the screen; that is why the preparing
    // lambdas take the screen as an argument instead of capturing this.
    static const TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aGorunum,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Görünüm :",
         .Ad = "aGorunum",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 e.aGorunum->Properties()->Items = kGorunumler;
                 e.aGorunum->SetItemIndex(0);
             }},
        {.Uye = &T::aTarih2,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Bakiye Tarihi",
         .Ad = "aTarih2",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 e.aTarih2->Properties()->DisplayFormat = QStringLiteral("dd/mm/yyyy");
                 // Balances start as of today; UyeBakiyeleriniDoldur hands this date to
                 // BakiyeTarihi together with the working year.
                 e.aTarih2->SetDate(TDateTime::fromQDate(QDate::currentDate()));
             }},
        {.Uye = &T::aUyeNoSirali,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Üye No Sıralı",
         .Ad = "aUyeNoSirali",
         .Bayraklar = fbBosEtiket,
         .Degisince = fdYok},
    };
    // aGorunum has to exist before it is tied to the view callbacks further down, so the band is
    // built first.
    FiltreBandiKur(*this, kKriterler);

    Sayfalar = new QTabBar(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    // Hazirla casts the tab position straight to TUyeSekmesi, so this order (active 0, passive 1,
    // all 2) has to match that enum.
    for (const QString& s :
         {QStringLiteral("Aktif Üyeler"), QStringLiteral("Pasif Üyeler"), QStringLiteral("Tüm Üyeler")})
        Sayfalar->addTab(s);
    // Inserting at the grid's own index pushes the grid down one place, which puts the tabs
    // directly above it.
    Dikey()->insertWidget(Dikey()->indexOf(Grid()), Sayfalar);

    TcxGridTableView* g = Grid();
    // From here on Kolon can find columns; the lines below and the caption code rely on it.
    MurvaExpress::SutunlariKur(g, kSutunlar);
    g->SetMultiSelect(true);
    g->IncSearch = true;
    // Typed letters search in the name column, whichever column has the focus.
    g->IncSearchItem = Kolon("ADI_SOYADI");
    // Tints members whose UY_UYLIKTEN_CIKTI is "E". The value is read from the stored row, not
    // from the cell, because Hazirla may write a coded column as text. Selected cells are left
    // alone so that the selection stays visible, and a record without a stored row keeps its
    // colour.
    g->OnCustomDrawCell = [this](TcxGridTableView*, TcxGridCellDrawInfo& c, bool&) {
        const UyeKarti::TSatir* s = Satir(c.RecordIndex);
        if (s && !c.Selected &&
            s->value(QStringLiteral("UY_UYLIKTEN_CIKTI")).toString() == QLatin1String("E"))
            c.BrushColor = AyrilanRengi(c.BrushColor);
    };

    PopupMenu1 = new QMenu(this);
    PopupMenu1->addAction(QStringLiteral("Tümünü Seç"), this, [this] { Grid()->SelectAll(); });
    PopupMenu1->addSeparator();
    // The index is captured by value because the loop variable is gone by the time an entry is
    // chosen.
    for (int i = 0; i < int(std::size(kSablonlar)); ++i)
        PopupMenu1->addAction(QString::fromUtf16(kSablonlar[i].Menu), this, [this, i] { SablonYazdir(i); });
    // Qt emits customContextMenuRequested only under this policy; without it the popup menu would
    // not open.
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(Grid()->mapToGlobal(p)); });
    // Added to the frame's own actions and not to the popup menu. Being a child of the frame with
    // an object name, it can be found by that name.
    auto* posta = new QAction(QStringLiteral("Posta Etiket Yazdır"), this);
    posta->setObjectName(QStringLiteral("Islem_PostaEtiketYazdir"));
    connect(posta, &QAction::triggered, this, [this] { PostaEtiketYazdir(); });
    addAction(posta);

    // Connected after the tabs were added: the first addTab changes the current index, and an
    // earlier connection would run Hazirla in the middle of construction.
    connect(Sayfalar, &QTabBar::currentChanged, this, [this] { Hazirla(); });
    // Both callbacks take the view name from aGorunum at the moment they run, so saving and
    // loading act on whatever name the box shows then.
    GridGorunumleri::SecimiBagla(
        this, aGorunum, [this] { GorunumuKaydet(); }, [this] { GorunumuYukle(); });

    FrameKontrol1->AktifKontrol = g;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    FrameKontrol1->OnKomutEkle = [this](QObject*) { Ekle(); };
    FrameKontrol1->OnKomutDuzenle = [this](QObject*) { Duzenle(); };
    FrameKontrol1->OnKomutSil = [this](QObject*) { Sil(); };
    FrameKontrol1->OnKomutDetaylar = [this](QObject*) { Detaylar(); };
    // Opening a row does the same as the edit command; Enter reaches the same method through
    // eventFilter.
    SatirAc = [this] { Duzenle(); };
    // The filter sits on the inner Site widget, and eventFilter compares against that same object,
    // so the two must stay in step.
    g->Site()->installEventFilter(this);
    // Evaluated when a report asks for it, so the date is the text in the box at that time and not
    // the one from construction.
    RaporDegiskenleri = [this] {
        return QMap<QString, Variant>{{QStringLiteral("Tarih"), Variant(aTarih2->LineEdit()->text())},
                                      {QStringLiteral("RaporAdi"), Variant(ListeBasligi)}};
    };
    // The captions of the special columns come from the settings, so they are set again when those
    // change.
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) { SutunBasliklariniAyarla(); };
    SutunBasliklariniAyarla();
    // Taken once columns and captions are in place and before any saved view can alter the grid by
    // user choice; GorunumuYukle returns to this text for the default view.
    fVarsayilanGorunum = g->StoreToText();
    // Setting 117: the list prepares itself as soon as it is made.
    OnCreate = [this](QObject*) {
        // The null test comes first because reading the setting needs a source. The zero timer
        // delays the preparation until control is back in the event loop, and having this as its
        // context cancels it if the frame is destroyed before that.
        if (ProgramAyarlari::AyarKaynagi() && CariEkstresi::OtomatikHazirlaAyari())
            QTimer::singleShot(0, this, [this] { FrameKontrol1->Hazirla(); });
    };
}

// Defined here, where report::UserDataSet is a complete type, as destroying fPosta requires.
TUye_Listesi::~TUye_Listesi() = default;

// Column names are the prefix "grListe" plus the field, for example "grListeBAKIYE". Hazirla
// strips the same seven characters to get the field back, so the prefix cannot change in one place
// alone. Several callers use the result without a null test and so depend on kSutunlar holding
// that field.
TcxGridColumn* TUye_Listesi::Kolon(const char* Alan) const {
    return Grid()->ColumnByName(QStringLiteral("grListe") + QLatin1String(Alan));
}

// Turns a grid record index into its stored row, or nullptr when the index is out of range, such
// as -1 for no focus. The pointer leads into fSatirlar: copy what is needed before calling Hazirla
// or erasing rows.
const UyeKarti::TSatir* TUye_Listesi::Satir(int Kayit) const {
    return Kayit >= 0 && Kayit < int(fSatirlar.size()) ? &fSatirlar[size_t(Kayit)] : nullptr;
}

// Gives the special code, amount and date columns the names entered in the settings, with numbered
// default names where a setting is blank or cannot be read.
void TUye_Listesi::SutunBasliklariniAyarla() {
    ProgramAyarlari::TAyarKaynagi* ayarlar = ProgramAyarlari::AyarKaynagi();
    const auto ayar = [ayarlar](const QString& Ad) {
        if (!ayarlar) return QString();
        try {
            // The source is opened on first need; the readings after that find it open.
            if (!ayarlar->Acik()) ayarlar->Ac();
            const Variant v = ayarlar->AlanDegeri(Ad);
            return v.isNullOrEmpty() ? QString() : v.toString().trimmed();
        } catch (const std::exception&) {
            // A failed read counts as a blank setting, so the column gets its default caption and
            // the screen still opens.
            return QString();
        }
    };
    for (int n = 1; n <= 6; ++n) {
        QString ad = ayar(QStringLiteral("UYE_OZEL_KOD%1").arg(n));
        // The byte array behind constData lives until the full expression ends, which is long
        // enough for the lookup inside Kolon.
        if (TcxGridColumn* c = Kolon(QStringLiteral("OZELKOD%1_ADI").arg(n).toLatin1().constData()))
            c->SetCaption(ad.isEmpty() ? QStringLiteral("Özel Kod %1 Açıklama").arg(n) : ad);
        // Replaced only after the description caption has been set, because the two defaults
        // differ. With setting 1 as "Bölge" the captions are "Bölge" and "Bölge Kodu"; when blank
        // they are "Özel Kod 1 Açıklama" and "Özel Kod (1) Kodu".
        if (ad.isEmpty()) ad = QStringLiteral("Özel Kod (%1)").arg(n);
        if (TcxGridColumn* c = Kolon(QStringLiteral("UY_OZELKOD%1").arg(n).toLatin1().constData()))
            c->SetCaption(ad + QStringLiteral(" Kodu"));
    }
    for (int n = 1; n <= 3; ++n) {
        const QString tutar = ayar(QStringLiteral("UYE_OZEL_TUTAR%1").arg(n));
        const QString tarih = ayar(QStringLiteral("UYE_OZEL_TARIH%1").arg(n));
        if (TcxGridColumn* c = Kolon(QStringLiteral("OZEL_TUTAR%1").arg(n).toLatin1().constData()))
            c->SetCaption(tutar.isEmpty() ? QStringLiteral("Özel Tutar (%1)").arg(n) : tutar);
        if (TcxGridColumn* c = Kolon(QStringLiteral("OZEL_TARIH%1").arg(n).toLatin1().constData()))
            c->SetCaption(tarih.isEmpty() ? QStringLiteral("Özel Tarih (%1)").arg(n) : tarih);
    }
}

// Reads the list again for the current tab and rebuilds the grid, then puts the focus back on the
// member that had it. Without a database it leaves the grid as it was.
void TUye_Listesi::Hazirla() {
    if (!Vt()) return;
    const int onceki = Grid()->FocusedRecordIndex();
    const UyeKarti::TSatir* s = Satir(onceki);
    // The ID is copied out before the rows are replaced, since the pointer dies with them. The
    // record index would not do, because the same member may stand elsewhere after the reading.
    const Variant oncekiID = s ? s->value(QStringLiteral("ID")) : Variant::null();
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false);
    // Holds back grid updates while the rows are written; the matching EndUpdate comes after the
    // balances, so they appear together with the rows.
    Grid()->BeginUpdate();
    Temizle();
    // The clamp turns -1, a tab bar without a current tab, into the first tab. The last argument
    // tells Uyeler whether the picture column is shown.
    fSatirlar =
        Uyeler(*Vt(), TUyeSekmesi(std::clamp(Sayfalar->currentIndex(), 0, 2)), Kolon("RESIM")->Visible());
    // One map of code to description for each special code, counted from zero: the names for
    // UY_OZELKOD2 are in ozelKodlar[1]. The loop below needs six of them.
    const QList<QHash<QString, QString>> ozelKodlar = OzelKodAdlari(*Vt());
    QList<TcxGridColumn*> kolonlar;
    for (int i = 0; i < Grid()->ColumnCount(); ++i)
        kolonlar << Grid()->Columns(i);
    for (int i = 0; i < int(fSatirlar.size()); ++i) {
        const UyeKarti::TSatir& satir = fSatirlar[size_t(i)];
        // The grid was emptied before, so r has to come out equal to i; Satir and the balance code
        // count on that.
        const int r = SatirEkle();
        for (TcxGridColumn* c : kolonlar) {
            const QString alan = c->Name().mid(7);
            // A column whose field is missing from the row is skipped here; the running number,
            // the code descriptions and the balances are written separately. Coded fields are
            // shown as the text from KodMetni, while fSatirlar keeps the raw value.
            if (satir.contains(alan))
                Yaz(r, c, KodluSutun(alan) ? Variant(KodMetni(alan, satir.value(alan))) : satir.value(alan));
        }
        // The running number is text with a full stop, so the first row shows "1.", and it follows
        // the order in which the rows were read.
        Yaz(r, Kolon("SN"), Variant(QString::number(i + 1) + u'.'));
        for (int n = 1; n <= 6; ++n) {
            // A blank code leaves its description cell empty. A code that is not in the map gives
            // an empty description, because QHash::value returns an empty string for an unknown
            // key.
            const QString kod = satir.value(QStringLiteral("UY_OZELKOD%1").arg(n)).toString().trimmed();
            if (!kod.isEmpty())
                Yaz(r, Kolon(QStringLiteral("OZELKOD%1_ADI").arg(n).toLatin1().constData()),
                    Variant(ozelKodlar[n - 1].value(kod)));
        }
    }
    // Has to follow the loop above, since it writes to grid rows by their index.
    UyeBakiyeleriniDoldur();
    Grid()->EndUpdate();
    // The first row is the fallback when nothing was focused before or that member is not on this
    // tab; an empty list gets no focus at all.
    int odak = fSatirlar.empty() ? -1 : 0;
    for (int i = 0; i < int(fSatirlar.size()) && !oncekiID.isNull(); ++i)
        if (fSatirlar[size_t(i)].value(QStringLiteral("ID")) == oncekiID) odak = i;
    if (odak >= 0) Grid()->SetFocusedRecordIndex(odak);
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
}

// Writes balance, debit total, credit total and balance type to the rows already in the grid. The
// visibility of BAKIYE decides for the four together: while it is hidden the balances are not read
// and the other three are not written either.
void TUye_Listesi::UyeBakiyeleriniDoldur() {
    if (!Vt() || !Kolon("BAKIYE")->Visible()) return;
    // The working year of the open company applies when it is set; zero or less falls back to the
    // current calendar year.
    const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili > 0 ? Kitaplik::Oturum().FirmaYili.CalismaYili
                                                                 : QDate::currentDate().year();
    const QHash<QString, TUyeBakiyesi> b = Bakiyeler(*Vt(), BakiyeTarihi(aTarih2->Date(), yil));
    // Nested inside the pair in Hazirla, but needed when this method is called on its own.
    Grid()->BeginUpdate();
    for (int i = 0; i < int(fSatirlar.size()); ++i) {
        // Matched by member number as text, so rows sharing a number get the same figures. A
        // member without an entry keeps empty cells, not zeros.
        const auto it = b.constFind(fSatirlar[size_t(i)].value(QStringLiteral("UY_UYE_NO")).toString());
        if (it == b.constEnd()) continue;
        Yaz(i, Kolon("BAKIYE"), Variant(it->Bakiye()));
        Yaz(i, Kolon("BORC_TOPLAMI"), Variant(it->Borc));
        Yaz(i, Kolon("ALACAK_TOPLAMI"), Variant(it->Alacak));
        Yaz(i, Kolon("BAKIYE_TIPI"), Variant(it->Tipi()));
    }
    Grid()->EndUpdate();
}

// Opens the card with -1 for a new member and reads the list again only after a save. Hazirla
// restores the focus by the earlier ID, so a row that was focused keeps the focus and the new
// member does not take it.
bool TUye_Listesi::Ekle() {
    TUye_Karti_Sanal* kart = Uye_Karti_SanalOrnegi();
    kart->setWindowTitle(QStringLiteral("YENİ ÜYE"));
    const bool kaydedildi = kart->Ac(-1);
    if (kaydedildi) Hazirla();
    MurvaExpress::GuvenliOdaklan(Grid());
    return kaydedildi;
}

// Opens the card of the focused member; true means it was saved and the list has been read again.
bool TUye_Listesi::Duzenle() {
    const UyeKarti::TSatir* s = Satir(Grid()->FocusedRecordIndex());
    if (!s) {
        Kitaplik::Bildir(QStringLiteral("Düzeltme yapılacak hesabı listeden seçiniz"),
                         QStringLiteral("SEÇİM YAPILMADI"));
        // Focusing the first row after the message lets the next attempt find a member.
        if (!fSatirlar.empty()) Grid()->SetFocusedRecordIndex(0);
        return false;
    }
    TUye_Karti_Sanal* kart = Uye_Karti_SanalOrnegi();
    kart->setWindowTitle(s->value(QStringLiteral("ADI_SOYADI")).toString() +
                         QStringLiteral(" ÜYE HESAP DETAYLARI"));
    // The card stores the member itself (a copy saved as new too); the list is read again.
    if (!kart->Ac(s->value(QStringLiteral("ID")).toInt())) return false;
    // This replaces fSatirlar, so s must not be used from here on.
    Hazirla();
    return true;
}

// Deletes the focused member in steps: look for a reason that forbids it, ask the user, then
// delete. False is returned when one of these steps stops it, and the grid is then unchanged.
bool TUye_Listesi::Sil() {
    const UyeKarti::TSatir* s = Satir(Grid()->FocusedRecordIndex());
    // A missing database is answered with the same message as a missing selection.
    if (!s || !Vt()) {
        Kitaplik::Bildir(QStringLiteral("Silinecek hesabı listeden seçiniz"),
                         QStringLiteral("SEÇİM YAPILMADI"));
        return false;
    }
    // A copy of the number, because the erasing loop below still compares against it after the row
    // behind s is gone.
    const QString no = s->value(QStringLiteral("UY_UYE_NO")).toString();
    // An empty text means nothing stands in the way; any other text is shown to the user as the
    // reason.
    const QString neden = UyeKarti::SilinemezNedeni(*Vt(), no.toInt());
    if (!neden.isEmpty()) {
        Kitaplik::Bildir(neden, QStringLiteral("KAYIT SİLİNEMEZ !"));
        MurvaExpress::GuvenliOdaklan(Grid());
        return false;
    }
    if (!Kitaplik::Sor(no + QStringLiteral(" - ") + s->value(QStringLiteral("ADI_SOYADI")).toString() +
                           QStringLiteral(" \rÜye hesabı silinecektir. Onaylıyormusunuz. ?"),
                       QStringLiteral("SİLME ONAYI")))
        return false;
    // Zero means nothing was deleted. The reason is asked for anew, since the check before the
    // question had found none.
    if (UyeNoSil(*Vt(), no) == 0) {
        // Account rows came meanwhile: the member stays.
        Kitaplik::Bildir(UyeKarti::SilinemezNedeni(*Vt(), no.toInt()), QStringLiteral("KAYIT SİLİNEMEZ !"));
        return false;
    }
    // Every row of the number leaves the grid.
    for (int i = int(fSatirlar.size()) - 1; i >= 0; --i)
        if (fSatirlar[size_t(i)].value(QStringLiteral("UY_UYE_NO")).toString() == no) {
            // Running from the end keeps the indexes still to be visited valid: with matches at 3
            // and 5, removing 5 first leaves 3 in place. The stored row and the grid record go in
            // the same pass so that their indexes stay equal.
            fSatirlar.erase(fSatirlar.begin() + i);
            Grid()->DeleteRecord(i);
        }
    return true;
}

// Passes the focused member to the movements screen and prepares it there before showing it.
// Nothing happens without a focused row.
void TUye_Listesi::Detaylar() {
    const UyeKarti::TSatir* s = Satir(Grid()->FocusedRecordIndex());
    if (!s) return;
    // The cast gives nullptr both when no frame was made and when it is of another type.
    auto* h = qobject_cast<TUye_Hareketler*>(FrameOrnegi(&FrameSinifi<TUye_Hareketler>()));
    if (!h) return;
    // The member is handed over by identity number, not by member number.
    h->aUye()->TcYaz(s->value(QStringLiteral("NC_TCKIMLIK")).toString());
    h->Hazirla();
    // Without a frame host the movements screen is still filled but not brought to the front.
    if (FrameEkrani()) FrameEkranindaGoster(&FrameSinifi<TUye_Hareketler>(), true, true, false);
}

// Lists the member numbers of the selected rows with a comma before each: members 12 and 15 give
// ",12,15", and no selection gives an empty string. Whoever takes the text must allow for the
// leading comma.
QString TUye_Listesi::SeciliUyeler() const {
    QString l;
    for (int i = 0; i < Grid()->SelectedRecordCount(); ++i)
        if (const UyeKarti::TSatir* s = Satir(Grid()->SelectedRecordIndex(i)))
            l += u',' + s->value(QStringLiteral("UY_UYE_NO")).toString();
    return l;
}

// Loads the data a template needs, then prints it; the data has to be in place first because
// RaporYazdir is given no preparing step here.
void TUye_Listesi::SablonYazdir(int Sablon) {
    if (Sablon < 0 || Sablon >= int(std::size(kSablonlar))) return;
    // The company data is opened for blank forms too, so it comes before the split by template.
    if (OrtakIslemler::Ortak) OrtakIslemler::Ortak->Raporlar.RaporFirmaAc();
    if (Sablon == 0) {
        const UyeKarti::TSatir* s = Satir(Grid()->FocusedRecordIndex());
        // The letter is about one member, so without a focused row nothing is printed.
        if (!s) return;
        const int no = s->value(QStringLiteral("UY_UYE_NO")).toInt();
        OrtakIslemler::RaporUyeBilgileriAc(no);
        OrtakIslemler::RaporUyeHareketleriAc(no);
    } else if (Sablon <= 3) {
        // Works on the selected rows, not the focused one; the check box in the filter band
        // decides about ordering by member number.
        OrtakIslemler::RaporUyeListesiDoldur(SeciliUyeler(), aUyeNoSirali->isChecked());
    }
    FrxPreview::RaporYazdir(nullptr, FrxPreview::rptProgram, QString::fromUtf16(kSablonlar[Sablon].Dosya),
                            QString::fromUtf16(kSablonlar[Sablon].Baslik));
}

// Prints postal labels for the selected members through a data set that reads from
// fPostaSatirlari. Rows and data set are fields of the frame, not locals, because the report
// fetches its values through a callback.
void TUye_Listesi::PostaEtiketYazdir() {
    if (!Vt()) return;
    QList<int> idler;
    for (int i = 0; i < Grid()->SelectedRecordCount(); ++i)
        if (const UyeKarti::TSatir* s = Satir(Grid()->SelectedRecordIndex(i)))
            idler << s->value(QStringLiteral("ID")).toInt();
    // No selection prints nothing.
    if (idler.isEmpty()) {
        // Drops the data set of an earlier print run as well.
        fPosta.reset();
        return;
    }
    fPostaSatirlari = PostaEtiketleri(*Vt(), idler);
    fPosta = std::make_unique<report::UserDataSet>();
    fPosta->Name = fPosta->UserName = UyeListesi::PostaVeriSeti;
    // The field names come from the first row, so with no rows there are none to take and front
    // must not be called.
    if (!fPostaSatirlari.empty()) fPosta->Fields = fPostaSatirlari.front().keys();
    fPosta->RangeEnd = report::reCount;
    // Limits the report to the number of label rows; the callback counts them from zero, so three
    // rows are 0 to 2.
    fPosta->RangeEndCount = int(fPostaSatirlari.size());
    fPosta->OnGetValue = [this](const QString& Alan, int No) {
        if (No < 0 || No >= int(fPostaSatirlari.size())) return QVariant();
        const Variant v = fPostaSatirlari[size_t(No)].value(Alan);
        // A null stays an invalid QVariant instead of becoming text; other values go to the report
        // as strings.
        if (v.isNull()) return QVariant();
        return QVariant(v.toString());
    };
    // A plain pointer for the preparing step; fPosta remains the owner and keeps the data set
    // until the next label run or the end of the frame.
    report::UserDataSet* veri = fPosta.get();
    FrxPreview::RaporYazdir(
        [veri] {
            if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor()) r->DataSetBagla(veri, QString());
        },
        FrxPreview::rptProgram, PostaTasarimi, PostaBasligi);
}

// Builds the file path of the view named in aGorunum, in the AYARLAR folder under the
// application's configuration directory. Screen, grid and view name all enter into it, so changing
// the text in the box changes the file.
QString TUye_Listesi::GorunumDosyasi() const {
    const QString klasor =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/AYARLAR");
    return CariListesi::GorunumDosyasi(klasor, QString::fromLatin1(kEkran), QStringLiteral("grListe"),
                                       aGorunum->LineEdit()->text());
}

void TUye_Listesi::GorunumuKaydet() {
    GridGorunumleri::Yaz(Grid(), GorunumDosyasi());
}

void TUye_Listesi::GorunumuYukle() {
    // Only the list's names after the first load a file; the first and typed names restore the default.
    if (!kGorunumler.mid(1).contains(aGorunum->LineEdit()->text())) {
        // The text is still empty until the end of the constructor; a call before that leaves the
        // grid as it is.
        if (!fVarsayilanGorunum.isEmpty()) Grid()->RestoreFromText(fVarsayilanGorunum);
        return;
    }
    GridGorunumleri::Oku(Grid(), GorunumDosyasi());
}

// Makes Enter on the grid open the focused member. Both key codes are tested because Qt reports
// the main key as Key_Return and the keypad one as Key_Enter.
bool TUye_Listesi::eventFilter(QObject* o, QEvent* e) {
    if (o == Grid()->Site() && e->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(e)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            Duzenle();
            // Returning true ends the handling here, so the grid does not also act on the key.
            return true;
        }
    }
    return TUyeCercevesi::eventFilter(o, e);
}

// Gives the list frame held by the frame registry, or nullptr when it could not be had as this
// type.
TUye_Listesi* Uye_ListesiOrnegi() {
    return qobject_cast<TUye_Listesi*>(FrameOrnegi(&FrameSinifi<TUye_Listesi>()));
}
