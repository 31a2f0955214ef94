// The update's settings: the index address, the maker's public key and the certificate bundle are
// read from the session settings, and the main window's update page shows the dialog with them
// (only with an internet connection).
#include "app/Ana.h"
#include "core/lib/KitaplikOturumAyarlari.h"
#include "modules/tools/YazilimGuncelleme.h"
#include "modules/tools/screens/Form_YazilimGuncelleme.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/Backstage.h"
#include "tests/app/SplashOrtami.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The value spans three lines, so the round trip through the settings file also tests that line
// breaks inside a value are kept.
const QString kAnahtar = QStringLiteral("-----BEGIN PUBLIC KEY-----\nMFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAE\n"
                                        "-----END PUBLIC KEY-----");

// Fills the store under the session settings key but does not sync it; a test that reopens the
// file must call sync() first.
void Yaz(os::SettingsStore& d) {
    const QString k = Kitaplik::OturumAyarlariAnahtari();
    // The blanks around the address are deliberate: GuncellemeAyarlariniOku is expected to return
    // it without them.
    d.writeString(k, QStringLiteral("GuncellemeIndeksAdresi"),
                  QStringLiteral(" https://127.0.0.1:8443/indeks.txt "));
    d.writeString(k, QStringLiteral("GuncellemeImzaAnahtari"), kAnahtar);
    d.writeString(k, QStringLiteral("GuncellemeSertifikaDosyasi"), QStringLiteral("/etc/kavlor/ca.pem"));
}

TEST(GuncellemeAyarlari, OturumAyarlarindanOkunur) {
    QTemporaryDir klasor;
    {
        os::SettingsStore bos(klasor.filePath(QStringLiteral("bos.ini")));
        const TGuncellemeAyarlari a = GuncellemeAyarlariniOku(bos);
        EXPECT_TRUE(a.IndeksAdresi.isEmpty());
        EXPECT_TRUE(a.ImzaAnahtari.isEmpty()) << "no built-in key: without the setting no update runs";
    }
    const QString yol = klasor.filePath(QStringLiteral("ayarlar.ini"));
    {
        // One store writes and is destroyed, then a second one opens the same path, so the values
        // checked below come from the file and not from the writer's memory.
        os::SettingsStore d(yol);
        Yaz(d);
        ASSERT_TRUE(d.sync());
    }
    os::SettingsStore d(yol);
    const TGuncellemeAyarlari a = GuncellemeAyarlariniOku(d);
    EXPECT_EQ(a.IndeksAdresi, QStringLiteral("https://127.0.0.1:8443/indeks.txt"));
    EXPECT_EQ(a.ImzaAnahtari, kAnahtar.toUtf8()) << "the PEM's line breaks survive the store";
    EXPECT_EQ(a.CaDosyasi, QStringLiteral("/etc/kavlor/ca.pem"));
}

TEST(GuncellemeAyarlari, UygulamaMenusununSayfasindaAcilir) {
    QTemporaryDir klasor;
    os::SettingsStore d(klasor.filePath(QStringLiteral("ayarlar.ini")));
    Yaz(d);
    TAnaOrtami o;
    o.EkranArayuzleriniKur = false;
    o.Ayarlar = &d;
    TAna ana(o);
    ASSERT_TRUE(ana.AnaMenu().GuncellemeCalistir);
    SplashOrtami::TMesajlar mesajlar;
    // GuncellemeInternetKontrolu is a replaceable global, so the test decides the answer without
    // touching the network. The original is kept here because later tests share it.
    const auto internet = GuncellemeInternetKontrolu;
    GuncellemeInternetKontrolu = [] { return false; };
    ana.AnaMenu().GuncellemeCalistir(1);
    EXPECT_EQ(mesajlar.Basliklar, QStringList({QStringLiteral("İNTERNET ERİŞİMİ YOK")}));
    EXPECT_EQ(ana.AnaMenu().bstabGuncelle()->findChild<TYazilimGuncelleme_Sanal*>(), nullptr)
        << "nothing more happens";
    GuncellemeInternetKontrolu = [] { return true; };
    ana.AnaMenu().GuncellemeCalistir(1);
    // Restored before the ASSERT below, which returns from the test on failure and would otherwise
    // leave the fake check in place.
    GuncellemeInternetKontrolu = internet;
    auto* dlg = ana.AnaMenu().bstabGuncelle()->findChild<TYazilimGuncelleme_Sanal*>();
    ASSERT_NE(dlg, nullptr) << "embedded in the update page";
    // A child widget laid inside the page is not a window; a dialog opened on its own would be
    // one.
    EXPECT_FALSE(dlg->isWindow());
    EXPECT_EQ(dlg->Guncelleyici.Ayarlar().ImzaAnahtari, kAnahtar.toUtf8());
    // The dialog of the previous call still lives in the page, so opening the page again must not
    // add a second.
    ana.AnaMenu().GuncellemeCalistir(1);
    EXPECT_EQ(ana.AnaMenu().bstabGuncelle()->findChildren<TYazilimGuncelleme_Sanal*>().size(), 1)
        << "one instance";
}

} // namespace
