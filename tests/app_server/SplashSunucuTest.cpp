// The start window against the test Firebird server: a data location on a server, the management
// database made there, the first start through the administration panel, login accepted and refused,
// the hand-over, and a backup through the server.
#include "tests/app/IlkAcilis.h"
#include "tests/app/SplashOrtami.h"

#include "core/db/VeriKatmani.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "core/schema/YonetimIslemleri.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/ScopeGuard.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUuid>
#include <gtest/gtest.h>

using namespace SplashOrtami;

TEST(SplashSunucu, SunucudakiKonumaGiris) {
    const QString sunucu = TestSupport::testServer();
    ASSERT_FALSE(sunucu.isEmpty()) << "the test server is not configured";
    TOrtam o;
    QDir().mkpath(o.VeriKlasoru() + QStringLiteral("/DATA"));
    const QString konum = sunucu + QLatin1Char(':') + o.VeriKlasoru();
    o.Ayarlar->writeString(OturumAyarlari::VeritabanlariAnahtari(), QStringLiteral("Ofis Sunucusu"),
                           konum + QStringLiteral("|||E|"));
    TSplash& s = o.Ac();
    ASSERT_EQ(s.cbVeritabani()->count(), 1);
    ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false)) << o.Mesajlar.Metinler.join('\n').toStdString();
    EXPECT_FALSE(fb::Database::IsLocalPath(s.dbYonetim().DBName));
    TOrtam::KullaniciEkle(s.dbYonetim(), QStringLiteral("5"), QStringLiteral("Ayşe Yılmaz"),
                          YonetimVeritabani::ParolaSaklamaDegeri(QStringLiteral("doğru")));
    TOrtam::FirmaEkle(s.dbYonetim(), 2024, QStringLiteral("ABC"), QStringLiteral("Çağlar Ticaret Ltd. Şti."));
    TOrtam::YetkiEkle(s.dbYonetim(), QStringLiteral("5"), QStringLiteral("ABC"), 3);

    s.edKullaniciKodu()->setText(QStringLiteral("5"));
    s.edParola()->setText(QStringLiteral("yanlış"));
    QTest::mouseClick(s.btnGiris(), Qt::LeftButton);
    EXPECT_EQ(o.Mesajlar.Basliklar, QStringList{QStringLiteral("OTURUM AÇILAMADI")});

    s.edParola()->setText(QStringLiteral("doğru"));
    QTest::mouseClick(s.btnGiris(), Qt::LeftButton);
    ASSERT_EQ(s.AktifSayfa(), TSplash::spFirmaListesi);
    ASSERT_EQ(s.tlFirmalar()->topLevelItemCount(), 1);
    EXPECT_EQ(s.tlFirmalar()->topLevelItem(0)->text(1), QStringLiteral("ABC"));

    // A backup of the firm-year goes through the server's own service.
    {
        auto db =
            TestSupport::databaseFor(YonetimIslemleri::FirmaYiliDosyasi(konum, 2024, QStringLiteral("ABC")));
        db->CreateDatabase();
        db->ExecuteImmediate(QStringLiteral("CREATE TABLE STOK (ID INTEGER)"));
        db->DefaultUpdateTransaction()->Commit();
        db->Close();
    }
    for (QPushButton* d : s.findChildren<QPushButton*>())
        if (d->text() == QStringLiteral("Seçilen Firmayı &Yedekle")) QTest::mouseClick(d, Qt::LeftButton);
    EXPECT_EQ(o.Mesajlar.Basliklar.size(), 1);
    EXPECT_TRUE(s.mmYedek()->toPlainText().contains(QStringLiteral("STOK tablosu yazılıyor")))
        << s.mmYedek()->toPlainText().toStdString();
    EXPECT_EQ(OturumAyarlari::SonYedeklemeTarihi(*o.Ayarlar, QStringLiteral("ABC")).toQDate(),
              QDate::currentDate());

    s.FirmaListesiniGoster();
    QTest::mouseClick(s.btnFirmaGiris(), Qt::LeftButton);
    EXPECT_EQ(o.AnaPencere.Yuklendi, 1);
    EXPECT_EQ(o.AnaPencere.FirmaKodu, QStringLiteral("ABC"));
}

TEST(SplashSunucu, IlkAcilisSunucudakiKonumda) {
    const QString sunucu = TestSupport::testServer();
    ASSERT_FALSE(sunucu.isEmpty()) << "the test server is not configured";
    TOrtam o;
    // The server runs on this machine: the folders it needs are made for it.
    QDir(o.VeriKlasoru()).removeRecursively();
    o.Ayarlar->writeString(OturumAyarlari::VeritabanlariAnahtari(), QStringLiteral("Ofis Sunucusu"),
                           sunucu + QLatin1Char(':') + o.VeriKlasoru() + QStringLiteral("|||E|"));
    IlkAcilis::Calistir(o);
    EXPECT_EQ(MurvaDB::AktifKullanici->VeriTabaniAdi, QStringLiteral("Ofis Sunucusu"));
}

TEST(SplashSunucu, ReddedilenGirisinNedeniSoylenir) {
    const QString sunucu = TestSupport::testServer();
    ASSERT_FALSE(sunucu.isEmpty()) << "the test server is not configured";
    TOrtam o;
    OturumAyarlari::FirebirdParolasiniYaz(*o.Ayarlar, *o.Kasa, QStringLiteral("yanlis-parola"));
    o.Ayarlar->writeString(OturumAyarlari::VeritabanlariAnahtari(), QStringLiteral("Ofis Sunucusu"),
                           sunucu + QLatin1Char(':') + o.VeriKlasoru() + QStringLiteral("|||E|"));
    TSplash& s = o.Ac();
    EXPECT_FALSE(s.YonetimVeritabaninaBaglan(false));
    ASSERT_EQ(o.Mesajlar.Basliklar, QStringList{QStringLiteral("BAĞLANTI HATASI")});
    EXPECT_TRUE(
        o.Mesajlar.Metinler[0].contains(QStringLiteral("kullanıcı adını veya parolasını kabul etmedi")))
        << o.Mesajlar.Metinler[0].toStdString();
    EXPECT_FALSE(o.Mesajlar.Metinler[0].contains(QStringLiteral("yanlis-parola")));
}

TEST(SplashSunucu, SunucuSayfasiDinleyenSunucuyuGosterir) {
    const QString sunucu = TestSupport::testServer();
    ASSERT_FALSE(sunucu.isEmpty()) << "the test server is not configured";
    const QString port = sunucu.section(u'/', 1);
    TOrtam o;
    // No service unit is configured: what listens on the configured port is still reported.
    const QString ayar = o.Klasor + QStringLiteral("/firebird.conf");
    auto portYaz = [&](const QString& p) {
        QFile f(ayar);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral("RemoteServicePort = %1\n").arg(p).toUtf8());
    };
    portYaz(port);
    o.Ayarlar->writeString(OturumAyarlari::OturumAyarlariAnahtari(),
                           QString::fromUtf16(OturumAyarlari::FirebirdAyarDosyasiDegeri), ayar);
    TSplash& s = o.Ac();
    s.SayfaGoster(TSplash::spSunucu);
    EXPECT_TRUE(s.lblSunucu()->text().contains(QStringLiteral("Firebird")))
        << s.lblSunucu()->text().toStdString();
    EXPECT_NE(s.lblSunucu()->text(), QStringLiteral("Mevcut Değil !"));
    EXPECT_EQ(s.lblPort()->text(), port);
    EXPECT_TRUE(s.btnBaslat()->isHidden());

    // A refused login still shows that a server listens.
    OturumAyarlari::FirebirdParolasiniYaz(*o.Ayarlar, *o.Kasa, QStringLiteral("yanlis-parola"));
    s.SunucuSekmesiniYenile();
    EXPECT_TRUE(s.lblSunucu()->text().startsWith(QStringLiteral("Firebird çalışıyor (port %1)").arg(port)))
        << s.lblSunucu()->text().toStdString();

    // Nothing listens and nothing is configured to start: said so.
    portYaz(QStringLiteral("1"));
    s.SunucuSekmesiniYenile();
    EXPECT_EQ(s.lblSunucu()->text(), QStringLiteral("Mevcut Değil !"));
    EXPECT_TRUE(s.lblSunucu()->toolTip().contains(QStringLiteral("1 portunu dinleyen")));
}

namespace {
QString TekDeger(fb::Database& Db, const QString& Sql) {
    return TestSupport::IlkAlan(Db, Sql).trimmed();
}

// The start window gives the designer the workstation's login for every database it makes on a
// server; a case that connects with a login of its own puts that back to none however it ends.
auto UygulamaGirisiniSifirla() {
    return TScopeGuard([] { VeriTasarimi::UygulamaGirisi = {}; });
}

// The test server without the program's own login, as a fresh server is: the login a first start
// makes is made with a password of that start, so one left by an earlier run would refuse it.
void ProgramGirisiniKaldir() {
    auto db = TestSupport::createServerDatabase(QStringLiteral("program-girisi"));
    TestSupport::Calistir(
        *db, QStringLiteral("EXECUTE BLOCK AS BEGIN IF (EXISTS(SELECT 1 FROM SEC$USERS WHERE SEC$USER_NAME = "
                            "'%1')) THEN EXECUTE STATEMENT 'DROP USER %1'; END")
                 .arg(QLatin1String(OturumAyarlari::UygulamaKullanicisiVarsayilan)));
    db->DropDatabase();
}
} // namespace

TEST(SplashSunucu, IsYeriSunucudaKendiGirisiVeProgramRoluyleCalisir) {
    const QString sunucu = TestSupport::testServer();
    ASSERT_FALSE(sunucu.isEmpty()) << "the test server is not configured";
    const auto girisSifirla = UygulamaGirisiniSifirla();
    TOrtam o;
    // The office's set-up: the workstations' own login, the administrator's kept apart.
    const QString kullanici =
        QStringLiteral("KAVLOR_") + QUuid::createUuid().toString(QUuid::Id128).left(8).toUpper();
    const QString anahtar = OturumAyarlari::OturumAyarlariAnahtari();
    o.Ayarlar->writeString(anahtar, QString::fromUtf16(OturumAyarlari::FirebirdKullanicisiDegeri), kullanici);
    OturumAyarlari::FirebirdParolasiniYaz(*o.Ayarlar, *o.Kasa, QStringLiteral("calisma-'1"));
    o.Ayarlar->writeString(anahtar, QString::fromUtf16(OturumAyarlari::FirebirdYoneticiKullanicisiDegeri),
                           TestSupport::adminUser());
    OturumAyarlari::FirebirdYoneticiParolasiniYaz(*o.Ayarlar, *o.Kasa, TestSupport::adminPassword());
    o.Ayarlar->writeString(OturumAyarlari::VeritabanlariAnahtari(), QStringLiteral("Ofis Sunucusu"),
                           sunucu + QLatin1Char(':') + o.VeriKlasoru() + QStringLiteral("|||E|"));
    TSplash& s = o.Ac();
    ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false)) << o.Mesajlar.Metinler.join('\n').toStdString();
    EXPECT_EQ(TekDeger(s.dbYonetim(), QStringLiteral("SELECT CURRENT_USER FROM RDB$DATABASE")), kullanici);
    EXPECT_EQ(TekDeger(s.dbYonetim(), QStringLiteral("SELECT CURRENT_ROLE FROM RDB$DATABASE")),
              QStringLiteral("3"));
    // Normal work reads users and firms and keeps a user's look, and holds none of the
    // administrator's rights: users, firms, rights and the administrator's row are written only
    // with the administration panel's login.
    {
        auto yonetim = TestSupport::databaseFor(s.dbYonetim().DBName);
        yonetim->Open();
        TOrtam::KullaniciEkle(*yonetim, QStringLiteral("5"), QStringLiteral("Ayşe Yılmaz"),
                              YonetimVeritabani::ParolaSaklamaDegeri(QStringLiteral("doğru")));
        TOrtam::Calistir(*yonetim, QStringLiteral("INSERT INTO YONETICI (YONETICI_SIFRE) VALUES ('x')"));
        yonetim->Close();
    }
    EXPECT_EQ(TekDeger(s.dbYonetim(), QStringLiteral("SELECT COUNT(*) FROM KULLANICILAR")),
              QStringLiteral("1"));
    EXPECT_NO_THROW(TOrtam::Calistir(s.dbYonetim(), QStringLiteral("UPDATE KULLANICILAR SET TEMA = 'Mavi'")));
    for (const char* sql :
         {"UPDATE YONETICI SET YONETICI_SIFRE = NULL",
          "INSERT INTO KULLANICILAR (KOD, ADI_SOYADI) VALUES ('6', 'Sahte')",
          "UPDATE KULLANICILAR SET PAROLA = NULL", "DELETE FROM FIRMALAR",
          "INSERT INTO YETKILER (YIL, FIRMA_KODU, KULLANICI_KODU, YETKI_ID) VALUES (0, 'A', '5', 1)",
          "UPDATE YETKI_DETAY SET TAM_YETKI = 1", "DROP TABLE KULLANICILAR"}) {
        fb::Transaction tr(&s.dbYonetim());
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        try {
            s.dbYonetim().ExecuteImmediate(QString::fromLatin1(sql), &tr);
            tr.Commit();
            ADD_FAILURE() << "allowed: " << sql;
        } catch (const fb::FbError& e) {
            EXPECT_TRUE(e.HasCode(fb::gds::NoPermission) || sql[0] == 'D') << sql << " " << e.what();
        }
        if (tr.InTransaction()) tr.Rollback();
    }
    // A workstation without the administrator's password opens a database that is up to date.
    o.Ayarlar->writeString(anahtar, QString::fromUtf16(OturumAyarlari::FirebirdYoneticiKullanicisiDegeri),
                           QStringLiteral("YONETICI_YOK"));
    ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false)) << o.Mesajlar.Metinler.join('\n').toStdString();
    EXPECT_EQ(TekDeger(s.dbYonetim(), QStringLiteral("SELECT CURRENT_USER FROM RDB$DATABASE")), kullanici);
}

// A workstation of a fresh start works on the server with the program's own login and role; the
// administrator's login (from the installation) made that user with the password kept for it.
TEST(SplashSunucu, IlkAcilistaProgramKullanicisiylaBaglanir) {
    const QString sunucu = TestSupport::testServer();
    ASSERT_FALSE(sunucu.isEmpty()) << "the test server is not configured";
    const auto girisSifirla = UygulamaGirisiniSifirla();
    ProgramGirisiniKaldir();
    const TScopeGuard girisiKaldir([] { ProgramGirisiniKaldir(); });
    TOrtam o;
    const QString anahtar = OturumAyarlari::OturumAyarlariAnahtari();
    o.Ayarlar->deleteValue(anahtar, QString::fromUtf16(OturumAyarlari::FirebirdKullanicisiDegeri));
    o.Ayarlar->deleteValue(anahtar, QString::fromUtf16(OturumAyarlari::FirebirdParolasiDegeri));
    OturumAyarlari::FirebirdYoneticiParolasiniYaz(*o.Ayarlar, *o.Kasa, TestSupport::adminPassword());
    o.Ayarlar->writeString(OturumAyarlari::VeritabanlariAnahtari(), QStringLiteral("Ofis Sunucusu"),
                           sunucu + QLatin1Char(':') + o.VeriKlasoru() + QStringLiteral("|||E|"));
    TSplash& s = o.Ac();
    EXPECT_EQ(OturumAyarlari::FirebirdKullanicisi(*o.Ayarlar), QStringLiteral("KAVLOR"));
    EXPECT_GE(OturumAyarlari::KayitliFirebirdParolasi(*o.Ayarlar, *o.Kasa).size(), 16);
    ASSERT_TRUE(s.YonetimVeritabaninaBaglan(false)) << o.Mesajlar.Metinler.join('\n').toStdString();
    EXPECT_EQ(TekDeger(s.dbYonetim(), QStringLiteral("SELECT CURRENT_USER FROM RDB$DATABASE")),
              QStringLiteral("KAVLOR"));
    EXPECT_EQ(TekDeger(s.dbYonetim(), QStringLiteral("SELECT CURRENT_ROLE FROM RDB$DATABASE")),
              QStringLiteral("3"));
    for (const char* sql : {"UPDATE YONETICI SET YONETICI_SIFRE = 'x'",
                            "INSERT INTO KULLANICILAR (KOD, ADI_SOYADI) VALUES ('6', 'Sahte')"}) {
        fb::Transaction tr(&s.dbYonetim());
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        try {
            s.dbYonetim().ExecuteImmediate(QString::fromLatin1(sql), &tr);
            tr.Commit();
            ADD_FAILURE() << "allowed: " << sql;
        } catch (const fb::FbError& e) {
            EXPECT_TRUE(e.HasCode(fb::gds::NoPermission)) << sql << " " << e.what();
        }
        if (tr.InTransaction()) tr.Rollback();
    }
}
