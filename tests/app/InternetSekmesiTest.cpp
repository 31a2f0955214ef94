// The web screen: the search box reaches the browser as one encoded query, the home page opens the
// start address, and only web addresses leave the program.
#include "core/lib/KitaplikOturumAyarlari.h"
#include "modules/tools/screens/Frame_Internet_Sekmesi.h"
#include "platform/os/SettingsStore.h"
#include "ui/framework/ModulKaydi.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

TEST(InternetSekmesi, AramaAnaSayfaVeAdres) {
    TInternet_Sekmesi s;
    QList<QUrl> acilan;
    s.TarayiciAc = [&](const QUrl& u) { acilan << u; };
    s.GoogledaAra()->setText(QStringLiteral("kdv & ötv"));
    QTest::keyClick(s.GoogledaAra(), Qt::Key_Return);
    ASSERT_EQ(acilan.size(), 1);
    EXPECT_EQ(QUrlQuery(acilan[0]).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("kdv & ötv"));
    s.AnaSayfa();
    EXPECT_EQ(acilan.last(), s.AcilisAdresi);
    s.eInternetAdresCubugu_NM()->clear();
    QTest::keyClicks(s.eInternetAdresCubugu_NM(), QStringLiteral("file:///etc/passwd"));
    QTest::keyClick(s.eInternetAdresCubugu_NM(), Qt::Key_Return);
    EXPECT_EQ(acilan.size(), 2);
}

TEST(InternetSekmesi, AcilisAdresiAyardanVeEkranKayitli) {
    QTemporaryDir klasor;
    os::SettingsStore d(klasor.filePath(QStringLiteral("ayarlar.ini")));
    const QUrl uretici = InternetAcilisAdresiOku(d);
    EXPECT_EQ(uretici.scheme(), QStringLiteral("https")) << "the maker's page without a setting";
    const QString k = Kitaplik::OturumAyarlariAnahtari(), ad = QStringLiteral("InternetAcilisAdresi");
    d.writeString(k, ad, QStringLiteral("file:///etc/passwd"));
    EXPECT_EQ(InternetAcilisAdresiOku(d), uretici) << "only a web address is a start address";
    d.writeString(k, ad, QStringLiteral(" https://portal.firma.com.tr/baslangic "));
    const QUrl portal(QStringLiteral("https://portal.firma.com.tr/baslangic"));
    EXPECT_EQ(InternetAcilisAdresiOku(d), portal);

    TInternet_Sekmesi::VarsayilanAcilisAdresiAyarla(portal);
    TInternet_Sekmesi s;
    QList<QUrl> acilan;
    s.TarayiciAc = [&](const QUrl& u) { acilan << u; };
    s.AnaSayfa();
    EXPECT_EQ(acilan, QList<QUrl>({portal}));
    EXPECT_EQ(s.FrameKontrol1->Baslik, QStringLiteral("İNTERNET"));
    TInternet_Sekmesi::VarsayilanAcilisAdresiAyarla(uretici);

    EXPECT_NE(ModulKaydi::EkranSinifiBul(QStringLiteral("TInternet_Sekmesi")), nullptr)
        << "a work-area screen the command table opens";
}
