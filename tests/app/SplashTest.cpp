// The start window offscreen on the embedded engine: first start in an empty data folder, the
// administrator password, login, the firm-year list, the hand-over, backups and bad input.
#include "tests/app/IlkAcilis.h"
#include "tests/app/SplashOrtami.h"

#include "app/admin/YonetimIslemleri.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace SplashOrtami;

namespace {

void Giris(TSplash& s, const QString& kod, const QString& parola) {
    s.edKullaniciKodu()->setText(kod);
    s.edParola()->setText(parola);
    QTest::mouseClick(s.btnGiris(), Qt::LeftButton);
}

QString Yonetim(TOrtam& o) {
    return o.VeriKlasoru() + QStringLiteral("/YONETIM.FDB");
}

} // namespace

TEST(Splash, IlkAcilistanFirmaYilinaGiris) {
    TOrtam o;
    IlkAcilis::Calistir(o);
    // The first start wrote the default location, and the login filled the current user.
    EXPECT_EQ(
        o.Ayarlar->readString(OturumAyarlari::VeritabanlariAnahtari(), QStringLiteral("Yerel Veritabanı")),
        o.VeriKlasoru() + QStringLiteral("|||E|"));
    EXPECT_TRUE(QFileInfo::exists(Yonetim(o)));
    EXPECT_EQ(Kitaplik::CalismaDegerleri().AktifKullaniciAdi, QStringLiteral("Ayşe Yılmaz"));
    ASSERT_TRUE(MurvaDB::AktifKullanici);
    EXPECT_EQ(MurvaDB::AktifKullanici->KullaniciKodu, QStringLiteral("5"));
    EXPECT_EQ(MurvaDB::AktifKullanici->VeriTabaniAdi, QStringLiteral("Yerel Veritabanı"));
    EXPECT_EQ(OturumAyarlari::FirmaVeritabaniVersiyonu(*o.Ayarlar, QStringLiteral("ABC")), 437);
}

TEST(Splash, KullaniciAdlari) {
    TOrtam o;
    TSplash& s = o.Ac();
    ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false));
    TOrtam::KullaniciEkle(s.dbYonetim(), QStringLiteral("5"), QStringLiteral("Ayşe Yılmaz"), Variant::null());
    EXPECT_EQ(s.KullaniciAdiSoyadi(QStringLiteral("5")), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(s.KullaniciAdiSoyadi(QStringLiteral("9")), QStringLiteral("9"));
    EXPECT_EQ(s.SonKayitEdenMetni(QStringLiteral("5")), QStringLiteral("Son Kayıt Eden: Ayşe Yılmaz"));
    EXPECT_EQ(s.SonKayitEdenMetni(QStringLiteral("9")), QStringLiteral("Silinmiş Kullanıcı Kodu :9"));
}

TEST(Splash, ParolaBicimleri) {
    TOrtam o;
    TSplash& s = o.Ac();
    ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false));
    TOrtam::KullaniciEkle(s.dbYonetim(), QStringLiteral("ESKI"), QStringLiteral("Eski"),
                          Variant(QStringLiteral("düz1")));
    TOrtam::KullaniciEkle(s.dbYonetim(), QStringLiteral("BOS"), QStringLiteral("Boş"), Variant::null());
    TOrtam::KullaniciEkle(s.dbYonetim(), QStringLiteral("HASH"), QStringLiteral("Hash"),
                          YonetimVeritabani::ParolaSaklamaDegeri(QStringLiteral("h")));
    const struct {
        const char *kod, *parola;
        bool kabul;
    } durumlar[] = {
        {"ESKI", "düz1", true}, {"ESKI", "DÜZ1", false}, {"BOS", "", true},  {"BOS", "x", false},
        {"HASH", "", false},    {"HASH", "h", true},     {"YOK", "", false}, {"hash", "h", false},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(s.KullaniciDogrula(QString::fromUtf8(d.kod), QString::fromUtf8(d.parola)), d.kabul)
            << d.kod << "/" << d.parola;
    // The plain password was stored protected right after its first match, and still logs in.
    const QString saklanan =
        TOrtam::Deger(s.dbYonetim(), QStringLiteral("SELECT PAROLA FROM KULLANICILAR WHERE KOD = ?"),
                      {Variant(QStringLiteral("ESKI"))});
    EXPECT_TRUE(saklanan.startsWith(QStringLiteral("pbkdf2-"))) << saklanan.toStdString();
    EXPECT_TRUE(s.KullaniciDogrula(QStringLiteral("ESKI"), QStringLiteral("düz1")));
    EXPECT_EQ(TOrtam::Deger(s.dbYonetim(), QStringLiteral("SELECT PAROLA FROM KULLANICILAR WHERE KOD = ?"),
                            {Variant(QStringLiteral("BOS"))}),
              QStringLiteral("<null>"));
}

TEST(Splash, SabitGirisVeFirmaYiliListeyiAtlar) {
    TOrtam o;
    {
        TSplash& s = o.Ac();
        ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false));
        TOrtam::KullaniciEkle(s.dbYonetim(), QStringLiteral("7"), QStringLiteral("Veli"),
                              YonetimVeritabani::ParolaSaklamaDegeri(QStringLiteral("p7")));
        TOrtam::FirmaEkle(s.dbYonetim(), 2023, QStringLiteral("DENEME"), QStringLiteral("Deneme"));
        TOrtam::FirmaEkle(s.dbYonetim(), 2024, QStringLiteral("DENEME"), QStringLiteral("Deneme"));
        TOrtam::YetkiEkle(s.dbYonetim(), QStringLiteral("7"), QStringLiteral("DENEME"), 1);
        TOrtam::YetkiEkle(s.dbYonetim(), QStringLiteral("7"), QStringLiteral("DENEME"), 2);
        o.Splash.reset();
    }
    for (const auto& [firmaYili, dogrudan] :
         {std::pair{"2024DENEME", true}, std::pair{"2024deneme", false}}) {
        o.Ayarlar->deleteKey(OturumAyarlari::VeritabanlariAnahtari());
        o.Ayarlar->writeString(OturumAyarlari::VeritabanlariAnahtari(), QStringLiteral("Merkez"),
                               QStringLiteral("%1|7|%2|E|%3")
                                   .arg(o.VeriKlasoru(),
                                        OturumAyarlari::KonumParolasiSakla(QStringLiteral("p7"), *o.Kasa),
                                        QString::fromLatin1(firmaYili)));
        o.AnaPencere.Yuklendi = 0;
        TSplash& s = o.Ac();
        EXPECT_FALSE(s.edKullaniciKodu()->isEnabled());
        EXPECT_EQ(s.edKullaniciKodu()->text(), QStringLiteral("7"));
        QTest::mouseClick(s.btnGiris(), Qt::LeftButton);
        SCOPED_TRACE(firmaYili);
        if (dogrudan) {
            EXPECT_EQ(o.AnaPencere.Yuklendi, 1);
            EXPECT_EQ(o.AnaPencere.Yil, 2024);
        } else {
            EXPECT_EQ(o.AnaPencere.Yuklendi, 0);
            EXPECT_EQ(s.AktifSayfa(), TSplash::spFirmaListesi);
            // Each year of the firm once for each rights row; the first focused.
            EXPECT_EQ(s.tlFirmalar()->topLevelItemCount(), 4);
            EXPECT_EQ(s.tlFirmalar()->currentItem(), s.tlFirmalar()->topLevelItem(0));
        }
    }
}

TEST(Splash, UlasilamayanYonetimVeritabani) {
    TOrtam o;
    QFile dosya(o.Klasor + QStringLiteral("/duz-dosya"));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.close();
    const QString salt = o.Klasor + QStringLiteral("/salt-okunur");
    QDir().mkpath(salt);
    QFile::setPermissions(salt, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The super-user writes into any folder the permissions close; nobody writes into /proc.
    const bool kok = QFileInfo(salt).isWritable();
    QStringList klasorler{o.Klasor + QStringLiteral("/duz-dosya/veri"), QStringLiteral("127.0.0.1/1:/veri"),
                          kok ? QStringLiteral("/proc/self") : salt};
    for (const QString& k : klasorler) {
        o.Ayarlar->deleteKey(OturumAyarlari::VeritabanlariAnahtari());
        o.Ayarlar->writeString(OturumAyarlari::VeritabanlariAnahtari(), QStringLiteral("Hatalı"),
                               k + QStringLiteral("|||E|"));
        o.Mesajlar.Basliklar.clear();
        TSplash& s = o.Ac();
        Giris(s, QStringLiteral("5"), QStringLiteral("x"));
        EXPECT_EQ(o.Mesajlar.Basliklar, QStringList{QStringLiteral("BAĞLANTI HATASI")}) << k.toStdString();
        EXPECT_TRUE(o.Mesajlar.Metinler.value(0).startsWith(QStringLiteral("Veritabanına bağlanılamıyor.")));
        EXPECT_EQ(s.AktifSayfa(), TSplash::spOturum);
    }
    EXPECT_TRUE(QDir(salt).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

TEST(Splash, YedeklemeBasariliVeBasarisiz) {
    TOrtam o;
    TSplash& s = o.Ac();
    ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false));
    TOrtam::KullaniciEkle(s.dbYonetim(), QStringLiteral("1"), QStringLiteral("Bir"), Variant::null());
    TOrtam::FirmaEkle(s.dbYonetim(), 2024, QStringLiteral("ABC"), QStringLiteral("Çağlar"));
    TOrtam::YetkiEkle(s.dbYonetim(), QStringLiteral("1"), QStringLiteral("ABC"), 1);
    Giris(s, QStringLiteral("1"), QString());
    ASSERT_EQ(s.AktifSayfa(), TSplash::spFirmaListesi);
    auto* yedekle = s.findChildren<QPushButton*>().at(0);
    for (QPushButton* d : s.findChildren<QPushButton*>())
        if (d->text() == QStringLiteral("Seçilen Firmayı &Yedekle")) yedekle = d;

    // No firm-year database yet: the backup fails and the last-backup date stays as it was.
    const TDateTime once = DateTimeUtils::EncodeDate(2025, 1, 2);
    OturumAyarlari::SonYedeklemeTarihiniYaz(*o.Ayarlar, QStringLiteral("ABC"), once);
    QTest::mouseClick(yedekle, Qt::LeftButton);
    EXPECT_EQ(o.Mesajlar.Basliklar, QStringList{QStringLiteral("YEDEKLEME YAPILAMADI")});
    EXPECT_EQ(OturumAyarlari::SonYedeklemeTarihi(*o.Ayarlar, QStringLiteral("ABC")), once);
    EXPECT_EQ(s.AktifSayfa(), TSplash::spYedekleme);

    QDir().mkpath(o.VeriKlasoru() + QStringLiteral("/DATA"));
    {
        auto db = TestSupport::databaseFor(
            YonetimIslemleri::FirmaYiliDosyasi(o.VeriKlasoru(), 2024, QStringLiteral("ABC")));
        db->CreateDatabase();
        db->ExecuteImmediate(QStringLiteral("CREATE TABLE CARI (ID INTEGER)"));
        db->DefaultUpdateTransaction()->Commit();
        db->Close();
    }
    o.Mesajlar.Basliklar.clear();
    QTest::mouseClick(yedekle, Qt::LeftButton);
    EXPECT_TRUE(o.Mesajlar.Basliklar.isEmpty());
    EXPECT_EQ(OturumAyarlari::SonYedeklemeTarihi(*o.Ayarlar, QStringLiteral("ABC")).toQDate(),
              QDate::currentDate());
    EXPECT_TRUE(s.mmYedek()->toPlainText().contains(QStringLiteral("CARI tablosu yazılıyor")));
    const QStringList yedekler =
        QDir(os::userFilePath(QStringLiteral("YEDEK"))).entryList({QStringLiteral("2024ABC_*.FBK")});
    EXPECT_EQ(yedekler.size(), 1);
}

TEST(Splash, KonumAdiAlinmissaReddedilir) {
    TOrtam o;
    TSplash& s = o.Ac();
    OturumAyarlari::TVeriKonumu k{QStringLiteral("Şube"), QStringLiteral("SUNUCU:/veri"), {}, {}, false, {}};
    EXPECT_TRUE(s.KonumKaydet(-1, k));
    k.Ad = QStringLiteral("yerel veritabanı");
    EXPECT_FALSE(s.KonumKaydet(-1, k));
    EXPECT_FALSE(s.KonumKaydet(1, k)); // renaming the second one to the first one's name
    EXPECT_EQ(o.Mesajlar.Basliklar,
              (QStringList{QStringLiteral("KLASÖR TANIMI"), QStringLiteral("KLASÖR TANIMI")}));
    EXPECT_EQ(s.Ayarlar().Konumlar.size(), 2);
    EXPECT_EQ(s.grVeriKlasorleri()->topLevelItemCount(), 2);
    s.KonumVarsayilan(1);
    s.OturumAyarlariniYaz();
    EXPECT_EQ(s.cbVeritabani()->currentIndex(), s.Ayarlar().VarsayilanKonum());
    EXPECT_EQ(s.Ayarlar().Konumlar[s.Ayarlar().VarsayilanKonum()].Ad, QStringLiteral("Şube"));
    s.KonumSil(s.Ayarlar().VarsayilanKonum());
    s.OturumAyarlariniYaz();
    EXPECT_EQ(s.Ayarlar().VarsayilanKonum(), -1);
    EXPECT_EQ(s.cbVeritabani()->currentIndex(), 0); // no default: the first one
}

TEST(Splash, GirisOncesiYedeklemeKontrolu) {
    TOrtam o;
    TSplash& s = o.Ac();
    ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false));
    TOrtam::KullaniciEkle(s.dbYonetim(), QStringLiteral("1"), QStringLiteral("Bir"), Variant::null());
    TOrtam::FirmaEkle(s.dbYonetim(), 2024, QStringLiteral("ABC"), QStringLiteral("Çağlar"));
    TOrtam::YetkiEkle(s.dbYonetim(), QStringLiteral("1"), QStringLiteral("ABC"), 4);
    // The view-mode right of the rights id the firm row carries.
    TOrtam::Calistir(
        s.dbYonetim(),
        QStringLiteral("INSERT INTO YETKI_DETAY (YETKI_ID, MODUL_KODU, EKRAN_KODU, TAM_YETKI, DEGER) "
                       "VALUES (4, ?, 1011, 0, 'True')"),
        {Variant(YetkiKontrol::YetkiModulKodu(YetkiKontrol::mdYonetim))});
    const QString firma = QStringLiteral("ABC");
    auto girisSayfasi = [&] {
        Giris(s, QStringLiteral("1"), QString());
        ASSERT_EQ(s.AktifSayfa(), TSplash::spFirmaListesi);
    };

    // Reminder every 7 days, never backed up: asked; "Hayır" goes on to the main window.
    o.Ayarlar->writeInteger(OturumAyarlari::OturumAyarlariAnahtari(),
                            QString::fromUtf16(OturumAyarlari::YedeklemeGunSayisiDegeri), 7);
    s.OturumAyarlariniOku();
    girisSayfasi();
    o.Mesajlar.Cevaplar = {Kitaplik::dgHayir};
    QTest::mouseClick(s.btnFirmaGiris(), Qt::LeftButton);
    EXPECT_EQ(o.Mesajlar.Basliklar, QStringList{QStringLiteral("YEDEKLEME")});
    EXPECT_EQ(
        o.Mesajlar.Metinler.value(0),
        QStringLiteral("Bir aydan uzun süredir yedek almamışsınız, şimdi yedekleme yapmak ister misiniz ?"));
    EXPECT_EQ(o.AnaPencere.Yuklendi, 1);
    EXPECT_TRUE(GoruntulemeModunda);

    // The firm was last entered by an older data version: a backup runs first; it fails (no firm-year
    // database), the user is asked, and "Hayır" keeps the firm closed.
    OturumAyarlari::FirmaVeritabaniVersiyonunuYaz(*o.Ayarlar, firma, 430);
    s.show();
    girisSayfasi();
    o.Mesajlar.Basliklar.clear();
    o.Mesajlar.Cevaplar = {Kitaplik::dgTamam, Kitaplik::dgHayir};
    QTest::mouseClick(s.btnFirmaGiris(), Qt::LeftButton);
    EXPECT_EQ(o.Mesajlar.Basliklar,
              (QStringList{QStringLiteral("YEDEKLEME YAPILAMADI"), QStringLiteral("YEDEKLEME YAPILAMADI")}));
    EXPECT_EQ(o.AnaPencere.Yuklendi, 1);
    EXPECT_EQ(OturumAyarlari::FirmaVeritabaniVersiyonu(*o.Ayarlar, firma), 430);

    // With the database there the backup works and the entry goes on at once.
    QDir().mkpath(o.VeriKlasoru() + QStringLiteral("/DATA"));
    {
        auto db = TestSupport::databaseFor(YonetimIslemleri::FirmaYiliDosyasi(o.VeriKlasoru(), 2024, firma));
        db->CreateDatabase();
        db->Close();
    }
    girisSayfasi();
    o.Mesajlar.Basliklar.clear();
    QTest::mouseClick(s.btnFirmaGiris(), Qt::LeftButton);
    EXPECT_TRUE(o.Mesajlar.Basliklar.isEmpty()) << o.Mesajlar.Basliklar.join(',').toStdString();
    EXPECT_EQ(o.AnaPencere.Yuklendi, 2);
    EXPECT_EQ(OturumAyarlari::FirmaVeritabaniVersiyonu(*o.Ayarlar, firma), 437);
    EXPECT_EQ(OturumAyarlari::SonYedeklemeTarihi(*o.Ayarlar, firma).toQDate(), QDate::currentDate());
}

TEST(Splash, BuyukHarfUyarisi) {
    TOrtam o;
    TSplash& s = o.Ac();
    static bool acik = false;
    TSplash::BuyukHarfKilidiAcik = [] { return acik; };
    s.activateWindow();
    s.edParola()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(s.lblBuyukHarf()->text(), QString());
    acik = true;
    // The 100 ms timer runs while the password field has the focus.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return s.lblBuyukHarf()->text() == QStringLiteral("Büyük Harf Yazıyorsunuz !"); }, 5000));
    acik = false;
    EXPECT_TRUE(QTest::qWaitFor([&] { return s.lblBuyukHarf()->text().isEmpty(); }, 5000));
    TSplash::BuyukHarfKilidiAcik = [] { return false; };
}

TEST(Splash, GecersizFirmaKoduylaGirilmez) {
    TOrtam o;
    TSplash& s = o.Ac();
    ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false));
    TOrtam::KullaniciEkle(s.dbYonetim(), QStringLiteral("1"), QStringLiteral("Bir"), Variant::null());
    TOrtam::FirmaEkle(s.dbYonetim(), 2024, QStringLiteral("../x"), QStringLiteral("Kaçak"));
    TOrtam::YetkiEkle(s.dbYonetim(), QStringLiteral("1"), QStringLiteral("../x"), 1);
    Giris(s, QStringLiteral("1"), QString());
    ASSERT_EQ(s.tlFirmalar()->topLevelItemCount(), 1);
    QTest::mouseClick(s.btnFirmaGiris(), Qt::LeftButton);
    for (QPushButton* d : s.findChildren<QPushButton*>())
        if (d->text() == QStringLiteral("Seçilen Firmayı &Yedekle")) QTest::mouseClick(d, Qt::LeftButton);
    EXPECT_EQ(o.Mesajlar.Basliklar,
              (QStringList{QStringLiteral("FİRMA KODU"), QStringLiteral("FİRMA KODU")}));
    EXPECT_EQ(o.AnaPencere.Yuklendi, 0);
    // Neither a backup nor a setting was made under the code.
    EXPECT_FALSE(QDir(os::userFilePath(QStringLiteral("YEDEK"))).exists());
    EXPECT_FALSE(o.Ayarlar->valueExists(OturumAyarlari::OturumAyarlariAnahtari(),
                                        QStringLiteral("Veritabanı Versiyonu_../x")));
}
