// The start window offscreen on the embedded engine: first start in an empty data folder, the
// administrator password, login, the firm-year list, the hand-over, backups and bad input.
#include "tests/app/IlkAcilis.h"
#include "tests/app/SahteBaslangic.h"
#include "tests/app/SplashOrtami.h"

#include "app/admin/Form_YetkiGurubuEkle.h"
#include "app/start/SplashAyarlarSayfasi.h"
#include "app/start/SplashFirmaSayfasi.h"
#include "app/start/SplashIlerlemeSayfasi.h"
#include "app/start/SplashOturumSayfasi.h"
#include "app/start/SplashSistemSayfasi.h"
#include "app/start/SplashSunucuSayfasi.h"
#include "app/start/SplashYedeklemeSayfasi.h"
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "core/schema/YonetimIslemleri.h"
#include "platform/firebird/FbError.h"
#include "platform/ui/TurkishText.h"
#include "tests/support/PencereDenetimi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/Olcek.h"
#include "ui/framework/YetkiKontrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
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
    EXPECT_EQ(Kitaplik::Oturum().Kullanici.AdiSoyadi, QStringLiteral("Ayşe Yılmaz"));
    ASSERT_TRUE(MurvaDB::AktifKullanici);
    EXPECT_EQ(MurvaDB::AktifKullanici->KullaniciKodu, QStringLiteral("5"));
    EXPECT_EQ(MurvaDB::AktifKullanici->VeriTabaniAdi, QStringLiteral("Yerel Veritabanı"));
    EXPECT_EQ(OturumAyarlari::FirmaVeritabaniVersiyonu(*o.Ayarlar, QStringLiteral("ABC")), 440);
}

// The login and progress pages are made with the window, at its client area of 441 x 458; the
// firm, backup, settings, server and machine pages the first time they are shown, each in its place
// and once, in the same room (the settings page scrolls). The communication port switch of the
// server page keeps its setting whether or not the page was built.
TEST(Splash, SayfalarIlkGosterildigindeKurulur) {
    TOrtam o;
    OturumAyarlari::IletisimPortuYaz(*o.Ayarlar, true);
    TSplash& s = o.Ac();
    QApplication::processEvents();
    EXPECT_TRUE(s.findChild<TSplashOturumSayfasi*>());
    EXPECT_EQ(s.findChild<TSplashIlerlemeSayfasi*>(), nullptr) << "built by the first progress text";
    EXPECT_EQ(s.findChild<TSplashAyarlarSayfasi*>(), nullptr);
    EXPECT_EQ(s.findChild<TSplashFirmaSayfasi*>(), nullptr);
    EXPECT_EQ(s.findChild<TSplashYedeklemeSayfasi*>(), nullptr);
    EXPECT_EQ(s.findChild<TSplashSunucuSayfasi*>(), nullptr);
    EXPECT_EQ(s.findChild<TSplashSistemSayfasi*>(), nullptr);
    const QSize boyut = s.size();
    EXPECT_EQ(boyut, QSize(441, 458));
    auto* yigin = qobject_cast<QStackedWidget*>(s.findChild<TSplashOturumSayfasi*>()->parentWidget());
    ASSERT_TRUE(yigin);
    for (const auto sayfa : {TSplash::spFirmaListesi, TSplash::spYedekleme, TSplash::spAyarlar}) {
        s.SayfaGoster(sayfa);
        QWidget* w = yigin->widget(sayfa);
        EXPECT_EQ(s.AktifSayfa(), sayfa);
        if (sayfa == TSplash::spFirmaListesi)
            EXPECT_TRUE(qobject_cast<TSplashFirmaSayfasi*>(w));
        else if (sayfa == TSplash::spYedekleme)
            EXPECT_TRUE(qobject_cast<TSplashYedeklemeSayfasi*>(w));
        else
            EXPECT_TRUE(w->findChild<TSplashAyarlarSayfasi*>());
        QApplication::processEvents();
        EXPECT_EQ(s.size(), boyut) << "a page built later needs no more room: " << int(sayfa);
    }
    s.SayfaGoster(TSplash::spOturum);

    s.SayfaGoster(TSplash::spIsletimSistemi);
    auto* sistem = s.findChild<TSplashSistemSayfasi*>();
    ASSERT_TRUE(sistem);
    ASSERT_EQ(sistem->parentWidget(), yigin);
    EXPECT_EQ(s.AktifSayfa(), TSplash::spIsletimSistemi);
    EXPECT_EQ(yigin->currentWidget(), sistem);
    EXPECT_EQ(yigin->count(), 7);
    EXPECT_NE(s.lblHafiza()->text(), QStringLiteral("Lütfen bekleyin...")) << "filled when shown";
    s.SayfaGoster(TSplash::spOturum);
    s.SayfaGoster(TSplash::spIsletimSistemi);
    EXPECT_EQ(s.findChildren<TSplashSistemSayfasi*>().size(), 1) << "built once";

    // A progress text builds the progress page in its place and shows there.
    s.SayfaGoster(TSplash::spIlerlemeDurumu);
    s.Durum(QStringLiteral("Veritabanı güncelleniyor: STOK (1/3)"));
    auto* ilerleme = s.findChild<TSplashIlerlemeSayfasi*>();
    ASSERT_TRUE(ilerleme);
    EXPECT_EQ(yigin->indexOf(ilerleme), int(TSplash::spIlerlemeDurumu));
    EXPECT_EQ(yigin->currentWidget(), ilerleme);
    EXPECT_EQ(s.lblDurum()->text(), QStringLiteral("Veritabanı güncelleniyor: STOK (1/3)"));
    EXPECT_TRUE(s.lblDurum()->isVisible());
    EXPECT_EQ(yigin->count(), 7);
    s.SayfaGoster(TSplash::spOturum);

    s.close();
    EXPECT_EQ(s.findChild<TSplashSunucuSayfasi*>(), nullptr);
    EXPECT_TRUE(OturumAyarlari::IletisimPortuOku(*o.Ayarlar)) << "kept without the page";

    TSplash& t = o.Ac();
    QLabel* port = t.lblPort(); // asking for a widget builds its page, which stays in the background
    ASSERT_TRUE(port);
    auto* sunucu = t.findChild<TSplashSunucuSayfasi*>();
    ASSERT_TRUE(sunucu);
    EXPECT_EQ(t.AktifSayfa(), TSplash::spOturum);
    auto* tYigin = qobject_cast<QStackedWidget*>(sunucu->parentWidget());
    ASSERT_TRUE(tYigin);
    EXPECT_EQ(tYigin->indexOf(sunucu), int(TSplash::spSunucu));
    EXPECT_TRUE(sunucu->IletisimPortu->isChecked());
    sunucu->IletisimPortu->setChecked(false);
    t.close();
    EXPECT_FALSE(OturumAyarlari::IletisimPortuOku(*o.Ayarlar));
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

// Keyboard only: Enter in the user code moves to the password, Enter there logs in; a wrong
// password is refused and the login page stays.
TEST(Splash, ParoladaEnterGirisYapar) {
    TOrtam o;
    TSplash& s = o.Ac();
    ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false));
    TOrtam::KullaniciEkle(s.dbYonetim(), QStringLiteral("HASH"), QStringLiteral("Hash"),
                          YonetimVeritabani::ParolaSaklamaDegeri(QStringLiteral("h")));
    s.edKullaniciKodu()->setFocus();
    for (const char* parola : {"yanlış", "h"}) {
        o.Mesajlar.Basliklar.clear();
        s.edKullaniciKodu()->setText(QStringLiteral("HASH"));
        QTest::keyClick(s.edKullaniciKodu(), Qt::Key_Return);
        s.edParola()->setText(QString::fromUtf8(parola));
        QTest::keyClick(s.edParola(), Qt::Key_Return);
        if (parola[0] == 'h') break;
        EXPECT_EQ(o.Mesajlar.Basliklar, QStringList{QStringLiteral("OTURUM AÇILAMADI")});
        EXPECT_EQ(s.AktifSayfa(), TSplash::spOturum);
    }
    EXPECT_TRUE(o.Mesajlar.Basliklar.isEmpty()) << o.Mesajlar.Basliklar.join(u'|').toStdString();
    EXPECT_NE(s.AktifSayfa(), TSplash::spOturum);
}

// Alt+letter reaches one item on every page of the start window.
TEST(Splash, HerSayfadaKisayolHarfleriAyri) {
    TOrtam o;
    TSplash& s = o.Ac();
    QStringList cakisanlar;
    for (int sayfa = TSplash::spOturum; sayfa <= TSplash::spAyarlar; ++sayfa) {
        s.SayfaGoster(TSplash::TSayfa(sayfa));
        for (const QString& c : TestSupport::CakisanMnemonikler(&s))
            cakisanlar << QString::number(sayfa) + QStringLiteral(" → ") + c;
    }
    EXPECT_EQ(cakisanlar.join(u'\n').toStdString(), "");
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
    // Each with the engine's reason in the user's words.
    QList<std::pair<QString, QString>> klasorler{
        {o.Klasor + QStringLiteral("/duz-dosya/veri"), QStringLiteral("Veritabanı dosyası açılamadı")},
        {QStringLiteral("127.0.0.1/1:") + o.Klasor + QStringLiteral("/uzak"),
         QStringLiteral("Sunucuya ulaşılamıyor")},
        {kok ? QStringLiteral("/proc/self") : salt, QStringLiteral("Veritabanı dosyası açılamadı")}};
    for (const auto& [k, neden] : klasorler) {
        o.Ayarlar->deleteKey(OturumAyarlari::VeritabanlariAnahtari());
        o.Ayarlar->writeString(OturumAyarlari::VeritabanlariAnahtari(), QStringLiteral("Hatalı"),
                               k + QStringLiteral("|||E|"));
        o.Mesajlar.Basliklar.clear();
        o.Mesajlar.Metinler.clear();
        o.Mesajlar.Detaylar.clear();
        TSplash& s = o.Ac();
        Giris(s, QStringLiteral("5"), QStringLiteral("x"));
        EXPECT_EQ(o.Mesajlar.Basliklar, QStringList{QStringLiteral("BAĞLANTI HATASI")}) << k.toStdString();
        EXPECT_TRUE(o.Mesajlar.Metinler.value(0).startsWith(QStringLiteral("Veritabanına bağlanılamıyor.")));
        EXPECT_TRUE(o.Mesajlar.Metinler.value(0).contains(neden))
            << o.Mesajlar.Metinler.value(0).toStdString();
        EXPECT_FALSE(o.Mesajlar.Detaylar.value(0).isEmpty()); // the server's own words
        EXPECT_EQ(s.AktifSayfa(), TSplash::spOturum);
    }
    EXPECT_TRUE(QDir(salt).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    EXPECT_FALSE(
        QFileInfo::exists(o.Klasor + QStringLiteral("/uzak"))); // no folder for a server that never answered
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
    ASSERT_EQ(s.Ayarlar().Konumlar.size(), 2);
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
    TOrtam::Calistir(s.dbYonetim(),
                     QStringLiteral("INSERT INTO YETKI_DETAY (YETKI_ID, MODUL_KODU, EKRAN_KODU, DEGER) "
                                    "VALUES (4, NULL, 1011, 'True')"));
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
    EXPECT_TRUE(Kitaplik::Oturum().Yetkiler.GoruntulemeModu);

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
    EXPECT_EQ(OturumAyarlari::FirmaVeritabaniVersiyonu(*o.Ayarlar, firma), 440);
    EXPECT_EQ(OturumAyarlari::SonYedeklemeTarihi(*o.Ayarlar, firma).toQDate(), QDate::currentDate());
}

TEST(Splash, BuyukHarfUyarisi) {
    TOrtam o;
    TSplash& s = o.Ac();
    TSahteBaslangic klavye;
    bool& acik = klavye.BuyukHarf;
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
    // The row has room for the dots of "Ö" and "İ" above the capitals.
    EXPECT_GE(s.tlFirmalar()->visualItemRect(s.tlFirmalar()->topLevelItem(0)).height(),
              TurkishText::LineHeight(s.tlFirmalar()->fontMetrics()));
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

// A value right set in the right-group dialog is what the user has after logging in: the dialog
// stores it without a module and the rights look it up the same way.
TEST(Splash, YetkiGrubundakiDegerGiristenSonraGecerli) {
    TOrtam o;
    TSplash& s = o.Ac();
    ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false));
    YetkiKontrol::YetkiEkranlariniTemizle();
    ModulKaydi::YetkileriTanit();
    TOrtam::KullaniciEkle(s.dbYonetim(), QStringLiteral("1"), QStringLiteral("Bir"), Variant::null());
    TOrtam::FirmaEkle(s.dbYonetim(), 2024, QStringLiteral("ABC"), QStringLiteral("Çağlar"));

    TYetkiGurubuEkle d;
    QStringList bulunan;
    QTimer::singleShot(0, &d, [&] {
        d.aGurupAdi->setText(QStringLiteral("Sınırlı"));
        for (QTreeWidgetItemIterator it(d.grDigerYetkiler); *it; ++it) {
            const int kod = (*it)->data(0, Qt::UserRole).toInt();
            if (kod == 99013) (*it)->setText(1, QStringLiteral("False")); // the welcome page's reports
            if (kod == 1011) (*it)->setText(1, QStringLiteral("True"));   // view mode
            if (kod == 99013 || kod == 1011) bulunan << (*it)->text(0);
        }
        QTest::mouseClick(d.Tamam, Qt::LeftButton);
        d.reject(); // closes the dialog should the save have failed
    });
    const int grup = d.Execute(s.dbYonetim(), true);
    ASSERT_GT(grup, 0);
    EXPECT_EQ(bulunan.size(), 2) << bulunan.join(u',').toStdString();
    TOrtam::YetkiEkle(s.dbYonetim(), QStringLiteral("1"), QStringLiteral("ABC"), grup);

    QDir().mkpath(o.VeriKlasoru() + QStringLiteral("/DATA"));
    Giris(s, QStringLiteral("1"), QString());
    ASSERT_EQ(s.AktifSayfa(), TSplash::spFirmaListesi);
    o.Mesajlar.Cevaplar = {Kitaplik::dgHayir, Kitaplik::dgHayir}; // no backup now
    QTest::mouseClick(s.btnFirmaGiris(), Qt::LeftButton);
    ASSERT_EQ(o.AnaPencere.Yuklendi, 1);
    const Variant rapor = YetkiKontrol::YetkiDegeri(QStringLiteral("TGirisEkrani"));
    EXPECT_FALSE(rapor.isNullOrEmpty());
    EXPECT_FALSE(rapor.toBool()) << "the stored value, not the default";
    EXPECT_TRUE(YetkiKontrol::YetkiDegeri(QStringLiteral("TGridYetki")).toBool()) << "left at its default";
    EXPECT_TRUE(Kitaplik::Oturum().Yetkiler.GoruntulemeModu);
    // The session the main window takes over: the management database, the user, the rights
    // group of the assignment and the firm-year picked.
    const Kitaplik::TOturum& oturum = Kitaplik::Oturum();
    EXPECT_EQ(oturum.YonetimVeritabani, &s.dbYonetim());
    EXPECT_EQ(oturum.Kullanici.Kod, QStringLiteral("1"));
    EXPECT_EQ(oturum.Kullanici.AdiSoyadi, QStringLiteral("Bir"));
    EXPECT_GT(oturum.Kullanici.ID, 0);
    EXPECT_TRUE(oturum.Kullanici.GirisYapildi);
    EXPECT_EQ(oturum.Yetkiler.YetkiID, grup);
    EXPECT_EQ(oturum.FirmaYili.FirmaKodu, QStringLiteral("ABC"));
    EXPECT_EQ(oturum.FirmaYili.FirmaAdi, QStringLiteral("Çağlar"));
    EXPECT_EQ(oturum.FirmaYili.CalismaYili, 2024);
    EXPECT_EQ(oturum.FirmaYili.GirisYili, 2024);
    EXPECT_EQ(o.AnaPencere.FirmaKodu, QStringLiteral("ABC"));
    EXPECT_EQ(o.AnaPencere.Yil, 2024);
    Kitaplik::Oturum().Yetkiler.GoruntulemeModu = false;
    YetkiKontrol::YetkiBilgileriniTemizle();
    YetkiKontrol::YetkilerYuklendiAyarla(false);
}

// An empty (or blank) user code never logs in, not even a row of an empty code without a password.
TEST(Splash, BosKullaniciKoduylaGirilmez) {
    TOrtam o;
    TSplash& s = o.Ac();
    ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false));
    TOrtam::KullaniciEkle(s.dbYonetim(), QString(), QStringLiteral("Boş"), Variant::null());
    TOrtam::KullaniciEkle(s.dbYonetim(), QStringLiteral(" "), QStringLiteral("Boşluk"), Variant::null());
    for (const char* kod : {"", "   "}) {
        o.Mesajlar.Basliklar.clear();
        Giris(s, QString::fromLatin1(kod), QString());
        EXPECT_EQ(o.Mesajlar.Basliklar, QStringList{QStringLiteral("OTURUM AÇILAMADI")}) << '"' << kod << '"';
        EXPECT_FALSE(s.Onaylandi);
        EXPECT_EQ(s.AktifSayfa(), TSplash::spOturum);
    }
    EXPECT_FALSE(YonetimIslemleri::KullaniciDogrula(s.dbYonetim(), QString(), QString()));
    EXPECT_FALSE(YonetimIslemleri::KullaniciDogrula(s.dbYonetim(), QStringLiteral(" "), QString()));
}

// A firm code in Turkish letters is made, listed and entered like any other; its database file
// is named in UTF-8 below DATA/.
TEST(Splash, TurkceHarfliFirmaKodu) {
    TOrtam o;
    const QString kod = QStringLiteral("ÇELİK");
    IlkAcilis::Calistir(o, kod);
    EXPECT_EQ(o.AnaPencere.FirmaKodu, kod);
    QStringList adlar;
    for (const auto& e : std::filesystem::directory_iterator(
             QFile::encodeName(o.VeriKlasoru() + QStringLiteral("/DATA")).toStdString()))
        adlar << QString::fromUtf8(e.path().filename().string());
    EXPECT_EQ(adlar, QStringList{QStringLiteral("2024ÇELİK.FDB")});
}

extern bool BaglantiKoptu;

// Another workstation's administrator shuts down the start window's management connection: the
// next query tells the user once why the program ends, and the start window closes.
TEST(Splash, YonetimBaglantisiKopunca) {
    TOrtam o;
    TSplash& s = o.Ac();
    ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false));
    TOrtam::KullaniciEkle(s.dbYonetim(), QStringLiteral("1"), QStringLiteral("Bir"), Variant::null());
    const QString id =
        TOrtam::Deger(s.dbYonetim(), QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
    {
        auto yonetici = TestSupport::databaseFor(s.dbYonetim().DBName);
        yonetici->Open();
        TOrtam::Calistir(*yonetici, QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = ?"),
                         {Variant(id.toLongLong())});
    }
    o.Mesajlar.Basliklar.clear();
    int ikinciHata = 0;
    o.Mesajlar.Gosterilirken = [&] {
        try {
            s.SonKayitEdenMetni(QStringLiteral("1"));
        } catch (const fb::FbError& e) {
            if (e.ConnectionLost()) ++ikinciHata;
        }
    };
    try {
        s.KullaniciAdiSoyadi(QStringLiteral("1"));
        ADD_FAILURE() << "the killed connection answered";
    } catch (const fb::FbError& e) {
        EXPECT_TRUE(e.ConnectionLost()) << e.message().toStdString();
    }
    o.Mesajlar.Gosterilirken = nullptr;
    const bool koptu = BaglantiKoptu;
    BaglantiKoptu = false;
    EXPECT_EQ(ikinciHata, 1);
    ASSERT_EQ(o.Mesajlar.Basliklar, QStringList{QStringLiteral("SUNUCU İLE BAĞLANTI KESİLDİ !")});
    EXPECT_EQ(o.Mesajlar.Resimler.first(), Kitaplik::mrTehlike);
    EXPECT_EQ(o.Mesajlar.Detaylar.first().size(), 5);
    EXPECT_TRUE(koptu);
    EXPECT_FALSE(s.isVisible());
}

// Another copy of the program holds the local data folder (another process's embedded engine): the
// message says so and points to a server for several users.
TEST(Splash, VeriKlasoruBaskaKopyadaAcik) {
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty()) GTEST_SKIP() << "isql-fb is not installed";
    TOrtam o;
    {
        TSplash& s = o.Ac();
        ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false));
        o.Splash.reset();
    }
    QProcess diger; // holds the management database open while it waits for its input
    // The Firebird tool reads its own configuration with the C library's case rules: under a
    // Turkish locale it cannot ("illegal line"), as the client could not before the program's
    // neutral character type.
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    diger.setProcessEnvironment(ortam);
    diger.start(isql, {QStringLiteral("-q"), QStringLiteral("-user"), TestSupport::adminUser(),
                       QStringLiteral("-password"), TestSupport::adminPassword(), Yonetim(o)});
    ASSERT_TRUE(diger.waitForStarted(10000));
    diger.write("SELECT 'hazir' FROM RDB$DATABASE;\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return diger.readAllStandardOutput().contains("hazir"); }, 15000))
        << diger.readAllStandardError().toStdString();
    TSplash& s = o.Ac();
    o.Mesajlar.Basliklar.clear();
    Giris(s, QStringLiteral("5"), QString());
    diger.closeWriteChannel();
    diger.waitForFinished(10000);
    ASSERT_EQ(o.Mesajlar.Basliklar, QStringList{QStringLiteral("BAĞLANTI HATASI")});
    const QString metin = o.Mesajlar.Metinler.first();
    EXPECT_TRUE(metin.contains(QStringLiteral("programın başka bir kopyasında açık"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Firebird sunucusunda"))) << metin.toStdString();
    EXPECT_EQ(s.AktifSayfa(), TSplash::spOturum);
}

TEST(Splash, BuyuyunceEkranaOrtalanir) {
    TOrtam o;
    TSplash& s = o.Ac();
    QApplication::processEvents();
    const QRect alan = s.screen()->availableGeometry();
    const auto ortada = [&] { return std::abs(s.frameGeometry().center().y() - alan.center().y()) <= 1; };
    ASSERT_TRUE(ortada()) << s.frameGeometry().top() << " " << alan.height();
    // Its layout asks for more room (what a page or bar that needs it does): centred again.
    s.setMinimumHeight(s.height() + 120);
    QApplication::processEvents();
    EXPECT_EQ(s.height(), s.minimumHeight());
    EXPECT_TRUE(ortada()) << s.frameGeometry().top() << " " << alan.height();
    EXPECT_GE(s.frameGeometry().top(), alan.top());
    // A size the user gives it leaves it where it is.
    const QPoint yer = s.pos();
    s.resize(s.width() + 40, s.height() + 40);
    QApplication::processEvents();
    EXPECT_EQ(s.pos(), yer);
}

// On a screen smaller than the forms were laid out for, the window's texts are made at their scaled
// size at once, the title keeping its larger share, and the window takes the room its pages need at
// that size: no page is squeezed below its least, the settings page scrolling in its place.
TEST(Splash, OlcekliEkrandaYazilarKucukSayfalarSigar) {
    TOrtam o;
    const QFont normal = QApplication::font();
    Olcek::OlcekCarpaniAyarla(0.78125);
    struct TGeriAl {
        ~TGeriAl() { Olcek::OlcekCarpaniAyarla(1.0); }
    } geriAl;
    TSplash& s = o.Ac();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(s.font().pointSizeF(), normal.pointSizeF() * 0.78125);
    EXPECT_DOUBLE_EQ(s.edKullaniciKodu()->font().pointSizeF(), normal.pointSizeF() * 0.78125);
    auto* baslik = s.findChild<QLabel*>();
    ASSERT_TRUE(baslik);
    EXPECT_EQ(baslik->text(), QStringLiteral("Belvoran Kavlor Set"));
    EXPECT_NEAR(baslik->font().pointSizeF(), normal.pointSizeF() * 0.78125 * 1.8, 1e-9);
    EXPECT_TRUE(baslik->font().bold());
    for (const auto sayfa : {TSplash::spOturum, TSplash::spAyarlar, TSplash::spOturum}) {
        s.SayfaGoster(sayfa);
        QApplication::processEvents();
        const QSize boyut = s.size();
        EXPECT_EQ(boyut, boyut.expandedTo(s.minimumSizeHint())) << int(sayfa);
        EXPECT_EQ(boyut, boyut.expandedTo(s.layout()->totalMinimumSize())) << int(sayfa);
        QWidget* gorunen = sayfa == TSplash::spAyarlar
                               ? static_cast<QWidget*>(s.findChild<TSplashAyarlarSayfasi*>())
                               : s.findChild<TSplashOturumSayfasi*>();
        ASSERT_TRUE(gorunen) << int(sayfa);
        const QSize a = gorunen->size();
        EXPECT_EQ(a, a.expandedTo(gorunen->minimumSizeHint())) << int(sayfa);
    }
}

// The settings page is taller than the window's client area: it scrolls in its place, and the
// keyboard's way through it brings the focused field into view.
TEST(Splash, AyarlarSayfasiKaydirilir) {
    TOrtam o;
    TSplash& s = o.Ac();
    s.SayfaGoster(TSplash::spAyarlar);
    s.activateWindow();
    QApplication::processEvents();
    auto* kaydirma = s.findChild<QScrollArea*>();
    ASSERT_TRUE(kaydirma);
    ASSERT_EQ(kaydirma->widget(), s.findChild<TSplashAyarlarSayfasi*>());
    EXPECT_TRUE(kaydirma->verticalScrollBar()->isVisible());
    EXPECT_FALSE(kaydirma->horizontalScrollBar()->isVisible());
    QLineEdit* son = s.edFirebirdYoneticiParolasi();
    const auto gorunur = [&](QWidget* w) {
        return kaydirma->viewport()->rect().contains(
            QRect(w->mapTo(kaydirma->viewport(), QPoint()), w->size()));
    };
    EXPECT_FALSE(gorunur(son));
    s.edFirebirdYoneticiKullanicisi()->setFocus();
    QTest::keyClick(s.edFirebirdYoneticiKullanicisi(), Qt::Key_Tab);
    EXPECT_EQ(s.focusWidget(), son);
    EXPECT_TRUE(gorunur(son));
    EXPECT_EQ(s.size(), QSize(441, 458));
}

TEST(Splash, FirebirdGirisiAyarlarSayfasindaKorunarakSaklanir) {
    const QString onceki = VeriTasarimi::VeritabaniYoneticiSifresi;
    TOrtam o;
    TSplash& s = o.Ac();
    // What the settings hold is shown; the password masked.
    EXPECT_EQ(s.edFirebirdKullanicisi()->text(), TestSupport::adminUser());
    EXPECT_EQ(s.edFirebirdParolasi()->text(), TestSupport::adminPassword());
    EXPECT_EQ(s.edFirebirdParolasi()->echoMode(), QLineEdit::Password);
    s.SayfaGoster(TSplash::spAyarlar);
    s.edFirebirdKullanicisi()->clear();
    QTest::keyClicks(s.edFirebirdKullanicisi(), QStringLiteral("muhasebe"));
    s.edFirebirdParolasi()->clear();
    QTest::keyClicks(s.edFirebirdParolasi(), QStringLiteral("Gizli-Sifre-42"));
    QTest::keyClicks(s.edFirebirdYoneticiParolasi(), QStringLiteral("Yonetici-7"));
    EXPECT_EQ(s.edFirebirdYoneticiParolasi()->echoMode(), QLineEdit::Password);
    s.SayfaGoster(TSplash::spOturum); // leaving the page saves
    EXPECT_EQ(OturumAyarlari::FirebirdKullanicisi(*o.Ayarlar), QStringLiteral("muhasebe"));
    EXPECT_EQ(OturumAyarlari::FirebirdParolasi(*o.Ayarlar, *o.Kasa), QStringLiteral("Gizli-Sifre-42"));
    EXPECT_EQ(OturumAyarlari::FirebirdYoneticiParolasi(*o.Ayarlar, *o.Kasa), QStringLiteral("Yonetici-7"));
    EXPECT_EQ(VeriTasarimi::VeritabaniYoneticiSifresi, QStringLiteral("Yonetici-7"));
    o.Ayarlar->sync();
    QFile f(o.Ayarlar->filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray metin = f.readAll();
    EXPECT_FALSE(metin.contains("Gizli-Sifre-42"));
    EXPECT_FALSE(metin.contains("Yonetici-7"));
    VeriTasarimi::VeritabaniYoneticiSifresi = onceki;
}

// A settings file with a line that does not read: the rest is used and the user told which line
// was left out; a store that cannot be written is told, not ignored.
TEST(Splash, AyarDosyasininBozukSatiriVeYazilamayanAyarlarBildirilir) {
    {
        TOrtam o;
        const QString yol = o.Ayarlar->filePath();
        o.Ayarlar.reset();
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("\nbu satır okunmaz\n");
        f.close();
        o.Ayarlar = std::make_unique<os::SettingsStore>(yol);
        o.Ac();
        const qsizetype i = o.Mesajlar.Basliklar.indexOf(QStringLiteral("AYARLAR"));
        ASSERT_GE(i, 0) << o.Mesajlar.Basliklar.join(u',').toStdString();
        ASSERT_EQ(o.Mesajlar.Detaylar[i].size(), 1);
        EXPECT_TRUE(o.Mesajlar.Detaylar[i][0].endsWith(QStringLiteral(". satır: bu satır okunmaz")));
        EXPECT_EQ(OturumAyarlari::FirebirdKullanicisi(*o.Ayarlar), TestSupport::adminUser())
            << "the readable entries are used";
        EXPECT_EQ(o.Mesajlar.Basliklar.count(QStringLiteral("AYARLAR")), 1);
    }
    {
        TOrtam o;
        // A folder that is a plain file: the first location cannot be written.
        QFile duz(o.Klasor + QStringLiteral("/duz"));
        ASSERT_TRUE(duz.open(QIODevice::WriteOnly));
        duz.close();
        o.Ayarlar = std::make_unique<os::SettingsStore>(o.Klasor + QStringLiteral("/duz/ayarlar.ini"));
        o.Ac();
        ASSERT_TRUE(o.Mesajlar.Basliklar.contains(QStringLiteral("AYARLAR KAYDEDİLEMEDİ")))
            << o.Mesajlar.Basliklar.join(u',').toStdString();
        EXPECT_TRUE(o.Mesajlar.Metinler.last().contains(o.Klasor + QStringLiteral("/duz/ayarlar.ini")));
        o.Splash->close();
        EXPECT_EQ(o.Mesajlar.Basliklar.count(QStringLiteral("AYARLAR KAYDEDİLEMEDİ")), 1);
    }
}

// A location saved in code page 1254 and a stray byte are named at the start; the other locations stay.
TEST(Splash, AyarDosyasindakiUtf8OlmayanSatirYalnizcaAtlanir) {
    TOrtam o;
    const QString yol = o.Ayarlar->filePath();
    o.Ayarlar.reset();
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("\n[SOFTWARE\\Belvoran\\Kavlor Set\\Oturum Ayarlar\xc4\xb1\\Veritabanlar\xc4\xb1]\n");
    f.write(("Merkez=" + o.VeriKlasoru() + "|||E|\n").toUtf8());
    f.write("\xdeube=/\xfeube|||H|\n");
    f.write("Ar\xff\n");
    f.write("Depo=/depo|||H|\n");
    f.close();
    o.Ayarlar = std::make_unique<os::SettingsStore>(yol);
    o.Ac();
    const qsizetype i = o.Mesajlar.Basliklar.indexOf(QStringLiteral("AYARLAR"));
    ASSERT_GE(i, 0) << o.Mesajlar.Basliklar.join(u',').toStdString();
    EXPECT_EQ(o.Mesajlar.Detaylar[i].size(), 2);
    QStringList konumlar;
    for (int k = 0; k < o.Splash->cbVeritabani()->count(); ++k)
        konumlar << o.Splash->cbVeritabani()->itemText(k);
    EXPECT_EQ(konumlar, QStringList({QStringLiteral("Depo"), QStringLiteral("★ Merkez")}));
}

// A location whose folder is relative or a file system's root is refused before anything is made;
// one with ".." is saved resolved, and the user is shown the folder.
TEST(Splash, GoreliVeKokKlasorReddedilir) {
    TOrtam o;
    TSplash& s = o.Ac();
    const QString calisma = QDir::currentPath();
    const QStringList once = QDir(calisma).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& k : {QStringLiteral("veri"), QStringLiteral("/"), QStringLiteral("/tmp/..")}) {
        o.Mesajlar.Basliklar.clear();
        EXPECT_FALSE(s.KonumKaydet(-1, {QStringLiteral("Hatalı"), k, {}, {}, false, {}})) << k.toStdString();
        EXPECT_EQ(o.Mesajlar.Basliklar, QStringList{QStringLiteral("KLASÖR TANIMI")});
    }
    const QString eski = o.Klasor + QStringLiteral("/eski/../veri2");
    o.Mesajlar.Metinler.clear();
    ASSERT_TRUE(s.KonumKaydet(-1, {QStringLiteral("Çözülen"), eski, {}, {}, false, {}}));
    EXPECT_EQ(s.Ayarlar().Konumlar.last().Klasor, o.Klasor + QStringLiteral("/veri2"));
    EXPECT_TRUE(o.Mesajlar.Metinler.value(0).contains(o.Klasor + QStringLiteral("/veri2")));

    // Written by hand into the settings: refused when connecting, nothing made.
    for (const QString& k : {QStringLiteral("veri"), QStringLiteral("/")}) {
        o.Ayarlar->deleteKey(OturumAyarlari::VeritabanlariAnahtari());
        o.Ayarlar->writeString(OturumAyarlari::VeritabanlariAnahtari(), QStringLiteral("Hatalı"),
                               k + QStringLiteral("|||E|"));
        o.Mesajlar.Basliklar.clear();
        o.Mesajlar.Metinler.clear();
        TSplash& t = o.Ac();
        Giris(t, QStringLiteral("5"), QStringLiteral("x"));
        EXPECT_EQ(o.Mesajlar.Basliklar, QStringList{QStringLiteral("BAĞLANTI HATASI")}) << k.toStdString();
        EXPECT_TRUE(o.Mesajlar.Metinler.value(0).contains(k == u"/" ? QStringLiteral("kökü")
                                                                    : QStringLiteral("göreli")))
            << o.Mesajlar.Metinler.value(0).toStdString();
    }
    EXPECT_EQ(QDir(calisma).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), once);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/YONETIM.FDB")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/DATA")));
}
