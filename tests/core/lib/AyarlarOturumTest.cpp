// The session settings behind the run-time values: folders round-trip through the settings
// store under their Turkish names, and secrets are kept protected, never in the clear.
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikOturumAyarlari.h"
#include "platform/crypto/SecretStore.h"
#include "platform/os/SettingsStore.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Kitaplik;

namespace {

// Deletes whatever an earlier run left under that name, so the test starts without a file. For a
// missing file remove just returns false, which is fine because absence is the wanted state.
QString TazeYol(const QString& ad) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(ad);
    QFile::remove(yol);
    return yol;
}

// A file that cannot be opened reads as empty text, so a contains check that expects a match fails
// instead of crashing.
QString DosyaMetni(const QString& yol) {
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(AyarlarOturum, DocumentFoldersRoundTripUnderTheirTurkishNames) {
    const QString yol = TazeYol("oturum.ini");
    // CalismaDegerleri() hands out one shared set, so it is put back to its defaults before the
    // two folders are filled in.
    CalismaDegerleri() = TCalismaDegerleri{};
    CalismaDegerleri().YerelBelgelerKlasoru = "/home/gül/Belgelerim";
    CalismaDegerleri().OrtakBelgelerKlasoru = "/srv/ortak/İşletme Belgeleri";
    {
        // The inner scope ends the writing store before the file is read and a second store opens
        // the same path, so what is read later comes from the disk.
        os::SettingsStore depo(yol);
        ASSERT_TRUE(OturumKlasorleriniYaz(depo));
        ASSERT_TRUE(depo.sync());
    }
    const QString metin = DosyaMetni(yol);
    EXPECT_TRUE(metin.contains("[SOFTWARE\\Belvoran\\Kavlor Set\\Oturum Ayarları]")) << metin.toStdString();
    // The closing \n pins the end of the value: nothing may follow the path on its line, and the
    // Turkish letters must stand there as plain UTF-8.
    EXPECT_TRUE(metin.contains("Yerel Belgelerim Klasörü=/home/gül/Belgelerim\n")) << metin.toStdString();
    EXPECT_TRUE(metin.contains("Ortak Belgelerim Klasörü=/srv/ortak/İşletme Belgeleri\n"));

    // Clearing the set first makes sure that the folders checked below were read back and are not
    // leftovers from the writing half.
    CalismaDegerleri() = TCalismaDegerleri{};
    os::SettingsStore depo(yol);
    OturumKlasorleriniOku(depo);
    EXPECT_EQ(CalismaDegerleri().YerelBelgelerKlasoru, "/home/gül/Belgelerim");
    EXPECT_EQ(CalismaDegerleri().OrtakBelgelerKlasoru, "/srv/ortak/İşletme Belgeleri");

    // The set still holds both folders from the read above, so empty results here prove that a
    // missing entry overwrites the old value and is not skipped.
    os::SettingsStore bos(TazeYol("bos.ini"));
    OturumKlasorleriniOku(bos);
    EXPECT_TRUE(CalismaDegerleri().YerelBelgelerKlasoru.isEmpty()) << "missing values read as empty";
    EXPECT_TRUE(CalismaDegerleri().OrtakBelgelerKlasoru.isEmpty());
    CalismaDegerleri() = TCalismaDegerleri{};
}

TEST(AyarlarOturum, SecretsAreStoredProtected) {
    const QString yol = TazeYol("gizli.ini");
    const QString kasaKlasoru = QDir(TestSupport::suiteTempDir()).filePath("kasa");
    QDir().mkpath(kasaKlasoru);
    crypto::SecretStore kasa(kasaKlasoru);
    // The same section name goes to each write and read below, since a secret is found by section
    // and entry name together.
    const QString anahtar = OturumAyarlariAnahtari();
    {
        os::SettingsStore depo(yol);
        ASSERT_TRUE(GizliDegerYaz(depo, anahtar, "eImzaKartSifre", "Pin-4711ş", kasa));
        ASSERT_TRUE(GizliDegerYaz(depo, anahtar, "Boş Şifre", "", kasa));
        depo.writeString(anahtar, "Eski Şifre", "düz metin"); // as an earlier version left it
        ASSERT_TRUE(depo.sync());
    }
    const QString metin = DosyaMetni(yol);
    // An unreadable file would also pass this check, so the next line, which needs the entry with
    // its prefix, belongs with it.
    EXPECT_FALSE(metin.contains("Pin-4711")) << "never in the clear";
    EXPECT_TRUE(metin.contains(QString("eImzaKartSifre=") + crypto::SecretStore::Prefix));

    os::SettingsStore depo(yol);
    EXPECT_EQ(GizliDegerOku(depo, anahtar, "eImzaKartSifre", kasa), "Pin-4711ş");
    EXPECT_EQ(GizliDegerOku(depo, anahtar, "Boş Şifre", kasa), "");
    // Text without the prefix comes back as it stands, so a plain value keeps working until it is
    // written again.
    EXPECT_EQ(GizliDegerOku(depo, anahtar, "Eski Şifre", kasa), "düz metin");
    // A name that was never written gives the same empty text as a stored empty secret, so the
    // result alone does not tell the two apart.
    EXPECT_EQ(GizliDegerOku(depo, anahtar, "Yok", kasa), "");

    const QString baskaKlasor = QDir(TestSupport::suiteTempDir()).filePath("baska-kasa");
    QDir().mkpath(baskaKlasor);
    crypto::SecretStore baskaKasa(baskaKlasor);
    // Protecting a throwaway text gives this store a key of its own, so the read meets a wrong
    // key; the last case, with a folder that is not created here, covers having none.
    baskaKasa.protect("anahtar oluşsun");
    EXPECT_EQ(GizliDegerOku(depo, anahtar, "eImzaKartSifre", baskaKasa), "")
        << "another user's key gives an empty secret, not the protected text";
    crypto::SecretStore anahtarsiz(QDir(TestSupport::suiteTempDir()).filePath("anahtarsiz"));
    EXPECT_EQ(GizliDegerOku(depo, anahtar, "eImzaKartSifre", anahtarsiz), "");
}
