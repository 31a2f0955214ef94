// The management routines on a data location of the test server: the management database, a
// firm-year created and seeded through the server, the login check and the user's firm-years.
#include "tests/app/YonetimOrtami.h"

#include <gtest/gtest.h>

using namespace YonetimTest;
using namespace YonetimIslemleri;

TEST(YonetimSunucu, FirmYearAndLoginThroughTheServer) {
    if (TestSupport::testServer().isEmpty()) GTEST_FAIL() << "the suite needs KAVLOR_TEST_SERVER";
    TOrtam o(TestSupport::testServer());
    ASSERT_TRUE(o.Yonetim->DBName.startsWith(TestSupport::testServer() + u':'));
    QDir().mkpath(o.Klasor() + QStringLiteral("/DATA")); // the server's own folder, on this machine
    KullaniciKaydet(*o.Yonetim, true, QStringLiteral("AYSE"), QStringLiteral("Ayşe Çağlar"),
                    QStringLiteral("parola-1"), QStringLiteral("Evet"));
    FirmaYiliAc(*o.Yonetim, o.FirmaTasarimi, o.VeriKlasoru(), 2024, QStringLiteral("ABC"),
                QStringLiteral("Çağlar Ticaret Ltd. Şti."), 437, o.Ortam.SunucuKullanici,
                o.Ortam.SunucuSifresi);
    const int grup = YetkiGrubuKaydet(*o.Yonetim, 0, QStringLiteral("Muhasebe"), {});
    YetkiAtamasiKaydet(*o.Yonetim, {0, QStringLiteral("AYSE"), QStringLiteral("ABC"), grup});

    TKullanici k;
    EXPECT_TRUE(KullaniciDogrula(*o.Yonetim, QStringLiteral("AYSE"), QStringLiteral("parola-1"), &k));
    EXPECT_EQ(k.AdiSoyadi, "Ayşe Çağlar");
    EXPECT_FALSE(KullaniciDogrula(*o.Yonetim, QStringLiteral("AYSE"), QStringLiteral("parola-2")));
    QList<TFirmaYili> liste;
    int odak = -1;
    EXPECT_TRUE(
        FirmaListesiniDoldur(*o.Yonetim, QStringLiteral("AYSE"), QStringLiteral("2024ABC"), liste, &odak));
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].YetkiID, grup);

    auto firma = TestSupport::databaseFor(FirmaYiliDosyasi(o.VeriKlasoru(), 2024, QStringLiteral("ABC")));
    firma->Open();
    EXPECT_EQ(TOrtam::Deger(*firma, "SELECT KODU FROM FIRMA"), "ABC");
    EXPECT_GT(TOrtam::Deger(*firma, "SELECT COUNT(*) FROM HESAPPLANI").toInt(), 0);
    firma->Close();
}
