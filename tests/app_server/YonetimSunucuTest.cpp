// The management routines on a data location of the test server: the management database, a
// firm-year created and seeded through the server, the login check and the user's firm-years.
#include "tests/app/YonetimOrtami.h"

#include "core/schema/VeritabaniOlusturucu.h"
#include "platform/types/ScopeGuard.h"

#include <QUuid>

#include <gtest/gtest.h>

using namespace YonetimTest;
using namespace YonetimIslemleri;

// The order builds up what the last checks need: a user, a firm-year, a group, then the assignment
// that joins all three by AYSE, ABC and the group's id. The list at the end can then be checked
// against that one id.
TEST(YonetimSunucu, FirmYearAndLoginThroughTheServer) {
    // GTEST_FAIL returns from the test body, so the environment is not built with an empty server
    // name, and a run without the variable shows as failed, not as skipped.
    if (TestSupport::testServer().isEmpty()) GTEST_FAIL() << "the suite needs KAVLOR_TEST_SERVER";
    TOrtam o(TestSupport::testServer());
    // The form server:path shows that the management database is reached through the server; with
    // a plain path the rest would prove nothing about it.
    ASSERT_TRUE(o.Yonetim->DBName.startsWith(TestSupport::testServer() + u':'));
    // QFileInfo looks at this machine's file system, so the server's data folder has to be visible
    // here under the same path.
    ASSERT_FALSE(QFileInfo::exists(o.Klasor() + QStringLiteral("/DATA"))); // made for the first firm-year
    KullaniciKaydet(*o.Yonetim, true, QStringLiteral("AYSE"), QStringLiteral("Ayşe Çağlar"),
                    QStringLiteral("parola-1"), QStringLiteral("Evet"));
    FirmaYiliAc(*o.Yonetim, o.FirmaTasarimi, o.VeriKlasoru(), 2024, QStringLiteral("ABC"),
                QStringLiteral("Çağlar Ticaret Ltd. Şti."), 437, o.Ortam.SunucuKullanici,
                o.Ortam.SunucuSifresi);
    // The returned id is carried into the assignment and must come back as YetkiID in the user's
    // list.
    const int grup = YetkiGrubuKaydet(*o.Yonetim, 0, QStringLiteral("Muhasebe"), {});
    YetkiAtamasiKaydet(*o.Yonetim, {0, QStringLiteral("AYSE"), QStringLiteral("ABC"), grup});

    TKullanici k;
    EXPECT_TRUE(KullaniciDogrula(*o.Yonetim, QStringLiteral("AYSE"), QStringLiteral("parola-1"), &k));
    EXPECT_EQ(k.AdiSoyadi, "Ayşe Çağlar");
    EXPECT_FALSE(KullaniciDogrula(*o.Yonetim, QStringLiteral("AYSE"), QStringLiteral("parola-2")));
    QList<TFirmaYili> liste;
    int odak = -1;
    // The key 2024ABC is the year followed by the firm code, the same stem as the database file
    // 2024ABC.FDB.
    EXPECT_TRUE(
        FirmaListesiniDoldur(*o.Yonetim, QStringLiteral("AYSE"), QStringLiteral("2024ABC"), liste, &odak));
    // An ASSERT, because liste[0] below must exist.
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].YetkiID, grup);

    // The new file is opened by itself, apart from the management database. The firm row must
    // carry the code given; for the account plan only "more than none" is asked, so the test does
    // not depend on how many rows are seeded.
    auto firma = TestSupport::databaseFor(FirmaYiliDosyasi(o.VeriKlasoru(), 2024, QStringLiteral("ABC")));
    firma->Open();
    EXPECT_EQ(TOrtam::Deger(*firma, "SELECT KODU FROM FIRMA"), "ABC");
    EXPECT_GT(TOrtam::Deger(*firma, "SELECT COUNT(*) FROM HESAPPLANI").toInt(), 0);
    firma->Close();
}

TEST(YonetimSunucu, AFolderTheServerLacksIsToldAndNothingIsWritten) {
    if (TestSupport::testServer().isEmpty()) GTEST_FAIL() << "the suite needs KAVLOR_TEST_SERVER";
    TOrtam o(TestSupport::testServer());
    // A folder below a plain file: neither this program nor the server can make it.
    const QString dosya = o.Klasor() + QStringLiteral("/duz-dosya");
    {
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The server prefix stays in front of the path, giving server:<folder>/duz-dosya/veri, whose
    // parent is a file.
    const QString konum = TestSupport::testServer() + u':' + dosya + QStringLiteral("/veri");
    try {
        FirmaYiliAc(*o.Yonetim, o.FirmaTasarimi, konum, 2024, QStringLiteral("ABC"), QStringLiteral("Çağlar"),
                    437, o.Ortam.SunucuKullanici, o.Ortam.SunucuSifresi);
        // Reached only if nothing was thrown. FAIL records the failure and returns; an exception
        // of another type also fails the test, as it leaves the body uncaught.
        FAIL() << "the firm-year was opened";
    } catch (const EYonetimHatasi& e) {
        const QString m = QString::fromUtf8(e.what());
        // The folder is named without the server prefix and with DATA added to the location.
        EXPECT_TRUE(m.contains(QStringLiteral("\"%1/veri/DATA\" klasörü yok").arg(dosya))) << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("127.0.0.1"))) << m.toStdString();
    }
    EXPECT_FALSE(FirmaYiliVarMi(*o.Yonetim, 2024, QStringLiteral("ABC")));
}

TEST(YonetimSunucu, AFailedFirmYearLeavesNoFileOnTheServer) {
    if (TestSupport::testServer().isEmpty()) GTEST_FAIL() << "the suite needs KAVLOR_TEST_SERVER";
    TOrtam o(TestSupport::testServer());
    // A design without tables: the file is made, the firm row cannot be written into it, and the
    // file made for it must not stay behind.
    o.FirmaTasarimi.Tablolar().Clear();
    // DATA exists beforehand, so the failure cannot come from a folder that is not there, and a
    // file left behind would be found at yol.
    ASSERT_TRUE(QDir().mkpath(o.Klasor() + QStringLiteral("/DATA")));
    const QString yol = o.Klasor() + QStringLiteral("/DATA/2024ABC.FDB");
    // The exception's type is left open; what counts is the state afterwards, with neither the
    // file nor the firm-year's entry.
    EXPECT_ANY_THROW(FirmaYiliAc(*o.Yonetim, o.FirmaTasarimi, o.VeriKlasoru(), 2024, QStringLiteral("ABC"),
                                 QStringLiteral("Çağlar"), 437, o.Ortam.SunucuKullanici,
                                 o.Ortam.SunucuSifresi));
    EXPECT_FALSE(QFileInfo::exists(yol));
    EXPECT_FALSE(FirmaYiliVarMi(*o.Yonetim, 2024, QStringLiteral("ABC")));
}

TEST(YonetimSunucu, ARefusedLoginIsNamedWhenAFirmYearIsOpened) {
    if (TestSupport::testServer().isEmpty()) GTEST_FAIL() << "the suite needs KAVLOR_TEST_SERVER";
    TOrtam o(TestSupport::testServer());
    try {
        // Only the password differs from the calls that succeed, so the refusal can come only from
        // the login.
        FirmaYiliAc(*o.Yonetim, o.FirmaTasarimi, o.VeriKlasoru(), 2024, QStringLiteral("ABC"),
                    QStringLiteral("Çağlar"), 437, o.Ortam.SunucuKullanici, QStringLiteral("yanlis-parola"));
        FAIL() << "the firm-year was opened";
    } catch (const EYonetimHatasi& e) {
        const QString m = QString::fromUtf8(e.what());
        EXPECT_TRUE(m.contains(QStringLiteral("kullanıcı adını veya parolasını kabul etmedi")))
            << m.toStdString();
        // The text may reach a screen or a log, so the password tried must not be in it.
        EXPECT_FALSE(m.contains(QStringLiteral("yanlis-parola")));
    }
    EXPECT_FALSE(FirmaYiliVarMi(*o.Yonetim, 2024, QStringLiteral("ABC")));
}

TEST(YonetimSunucu, ANewFirmYearGivesTheWorkstationsLoginItsRights) {
    if (TestSupport::testServer().isEmpty()) GTEST_FAIL() << "the suite needs KAVLOR_TEST_SERVER";
    TOrtam o(TestSupport::testServer());
    // Firebird users belong to the server's security database and outlive a test's files, so each
    // run takes a new name: Id128 gives 32 hex digits, of which the first 8 are used, as in
    // KAVLOR_3F2A91BC.
    const QString kullanici =
        QStringLiteral("KAVLOR_") + QUuid::createUuid().toString(QUuid::Id128).left(8).toUpper();
    {
        // The workstation's login goes back to none however the opening ends.
        const TScopeGuard girisSifirla([] { VeriTasarimi::UygulamaGirisi = {}; });
        // FirmaYiliAc has no argument for this login; it is handed over through this shared value.
        VeriTasarimi::UygulamaGirisi = {kullanici, QStringLiteral("calisma-2")};
        FirmaYiliAc(*o.Yonetim, o.FirmaTasarimi, o.VeriKlasoru(), 2024, QStringLiteral("ABC"),
                    QStringLiteral("Çağlar"), 437, o.Ortam.SunucuKullanici, o.Ortam.SunucuSifresi);
    }
    // The connection uses the workstation's own login, since the administrator's would read the
    // tables even without the grants. The role has to be named because rights granted to a role
    // count only while it is active.
    fb::Database firma;
    firma.DBName = FirmaYiliDosyasi(o.VeriKlasoru(), 2024, QStringLiteral("ABC"));
    firma.UserName = kullanici;
    firma.Password = QStringLiteral("calisma-2");
    firma.RoleName = QString::fromLatin1(VeriTasarimi::UygulamaRolu);
    firma.Open();
    EXPECT_EQ(TOrtam::Deger(firma, "SELECT KODU FROM FIRMA"), "ABC");
    EXPECT_GT(TOrtam::Deger(firma, "SELECT COUNT(*) FROM HESAPPLANI").toInt(), 0);
    // The id counters too.
    const QString sayac = TOrtam::Deger(firma, "SELECT FIRST 1 TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS "
                                               "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    ASSERT_FALSE(sayac.isEmpty());
    // Advancing a generator needs a right of its own, apart from those on the tables. RDB$DATABASE
    // has exactly one row, so the counter moves once.
    EXPECT_NO_THROW(
        TOrtam::Deger(firma, QStringLiteral("SELECT NEXT VALUE FOR \"%1\" FROM RDB$DATABASE").arg(sayac)));
    firma.Close();
}
