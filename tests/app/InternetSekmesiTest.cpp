// The web screen's start address from the settings, and its registration as a work-area screen.
// The browser itself is tested in tests/modules/tools/screens against a local web server.
#include "core/lib/KitaplikOturumAyarlari.h"
#include "modules/tools/screens/Frame_Internet_Sekmesi.h"
#include "platform/os/SettingsStore.h"
#include "ui/framework/ModulKaydi.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    TInternet_Sekmesi s; // never shown: no browser is made and no page is asked for
    EXPECT_EQ(s.AcilisAdresi, portal);
    EXPECT_EQ(s.FrameKontrol1->Baslik, QStringLiteral("İNTERNET"));
    EXPECT_EQ(s.IE(), nullptr);
    TInternet_Sekmesi::VarsayilanAcilisAdresiAyarla(uretici);

    EXPECT_NE(ModulKaydi::EkranSinifiBul(QStringLiteral("TInternet_Sekmesi")), nullptr)
        << "a work-area screen the command table opens";
}
