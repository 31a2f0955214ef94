// An upgrade killed half-way: the next open refuses until the repair switch, and no row is lost.
#include "tests/core/schema/SemaTestOrtami.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <gtest/gtest.h>
#include <signal.h>

using namespace VeriTasarimi;
using namespace SemaTestOrtami;

namespace {

// The second version of the design: new columns in every table and a new table.
void IkinciSurum(TTasarim& t) {
    // Runs before NOTLAR is added, so the new column goes into the tables already loaded and
    // NOTLAR gets nothing but its ID.
    for (const auto& tablo : t.D())
        tablo->FieldDefs().Add("YENI_ALAN", fbtString, 30, false, 0, false, "x");
    TFirebirdTableCreator* n = t.D().Add();
    n->TableName = "NOTLAR";
    n->FieldDefs().AddPrimary("ID", fbtAutoInc, 0, 0);
}

} // namespace

// The child of the test below: an upgrade that stops in the middle until it is killed.
KAVLOR_TEST_COCUGU(YarimKalanGuncelleme) {
    // Both paths come from the parent through the environment: the database to upgrade and the
    // marker file that reports the pause.
    const QString yol = qEnvironmentVariable("KAVLOR_SEMA_COCUK");
    const QString hazir = qEnvironmentVariable("KAVLOR_SEMA_HAZIR");
    TTasarim t;
    t.YonetimYukle();
    IkinciSurum(t);
    // Stops for good in the middle of the tables, once the parent knows.
    struct TDurdur final : TSemaIlerlemeArayuzu {
        QString hazir;
        void SemaIlerleme(TGuncellemeAsamasi a, int sira, int, const QString&) override {
            // Only the callback with sira 3 in the table stage stops. The marker is created before
            // the sleep, so once the parent sees the file the upgrade is already under way and not
            // yet finished. The 120 second sleep outlasts the parent's 60 second wait, so the kill
            // arrives while Ac is still running.
            if (a == TGuncellemeAsamasi::Tablolar && sira == 3) {
                QFile f(hazir);
                (void)f.open(QIODevice::WriteOnly);
                f.close();
                QThread::sleep(120);
            }
        }
    } durdur;
    durdur.hazir = hazir;
    // Has to be set before Ac, which does the upgrade. It is cleared afterwards because durdur is
    // a local object and must not stay registered once this function returns.
    SemaIlerlemeAyarla(&durdur);
    t.Ac(yol, 2);
    SemaIlerlemeAyarla(nullptr);
    return 0;
}

// The repair switch as the program gets it, on its command line: a child of the test below.
KAVLOR_TEST_COCUGU(GuncellemeDuzeltmesi) {
    const QString yol = qEnvironmentVariable("KAVLOR_SEMA_DUZELT");
    // Checked first, so a lost argument shows as its own message and exit code 1 instead of
    // looking like a failed repair.
    if (!GuncellemeDuzeltIstendi()) {
        std::fprintf(stderr, "the repair switch was not seen on the command line\n");
        return 1;
    }
    TTasarim t;
    t.YonetimYukle();
    IkinciSurum(t);
    // Asks for the same version 2 with the same design as the killed child, so the repair finishes
    // that upgrade and not a different one.
    if (!t.Ac(yol, 2)) {
        std::fprintf(stderr, "%s\n", qPrintable(t.D().VeritabaniBaglantiHatalari.Text()));
        return 1;
    }
    return 0;
}

// Version 1 is created and filled here, one child is killed during the upgrade to 2, a plain open
// is refused, a second child repairs, and the plain open then passes. The same row summary is
// compared after the kill and after the repair.
TEST(YarimKalan, KilledUpgradeKeepsEveryRow) {
    TKancaTemizleyici temizleyici;
    const QString yol = TestSupport::newDatabasePath("OLDURULEN");
    const QString hazir = yol + ".hazir";
    {
        // The block destroys this design object before rows are written and before the child opens
        // the file.
        TTasarim t;
        t.YonetimYukle();
        ASSERT_TRUE(t.Ac(yol, 1));
    }
    QStringList ekle;
    // One arg call fills both %1 marks of a statement. For i = 7 it gives company '7' named 'Firma
    // 7', user 'K7' and a permission row that joins the two.
    for (int i = 1; i <= 50; ++i)
        ekle << QStringLiteral(
                    "INSERT INTO FIRMALAR (YIL, FIRMA_KODU, UNVANI) VALUES (2026, '%1', 'Firma %1')")
                    .arg(i)
             << QStringLiteral(
                    "INSERT INTO KULLANICILAR (KOD, ADI_SOYADI) VALUES ('K%1', 'Kullanıcı Şükrü %1')")
                    .arg(i)
             << QStringLiteral(
                    "INSERT INTO YETKILER (YIL, FIRMA_KODU, KULLANICI_KODU) VALUES (2026, '%1', 'K%1')")
                    .arg(i);
    Calistir(yol, ekle);
    // Folds three row counts and one name into a single text, 50/50/50/Kullanıcı Şükrü 7. A lost
    // row changes a count, and a damaged Turkish letter changes the name.
    const QString sayim =
        "SELECT (SELECT COUNT(*) FROM FIRMALAR) || '/' || (SELECT COUNT(*) FROM KULLANICILAR) || "
        "'/' || (SELECT COUNT(*) FROM YETKILER) || '/' || (SELECT LIST(ADI_SOYADI) FROM "
        "(SELECT ADI_SOYADI FROM KULLANICILAR WHERE KOD='K7')) FROM RDB$DATABASE";
    const QStringList once = Satirlar(yol, sayim);
    ASSERT_EQ(once, QStringList{"50/50/50/Kullanıcı Şükrü 7"});

    QProcess cocuk;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert("KAVLOR_SEMA_COCUK", yol);
    ortam.insert("KAVLOR_SEMA_HAZIR", hazir);
    cocuk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    TestSupport::cocukBaslat(cocuk, "YarimKalanGuncelleme", ortam);
    ASSERT_TRUE(cocuk.waitForStarted(10000));
    QElapsedTimer sure;
    sure.start();
    // Ends on the marker, on the timeout or when the child exits early. The assertion after it
    // accepts only the first.
    while (!QFile::exists(hazir) && sure.elapsed() < 60000 && cocuk.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(hazir)) << "the child did not reach the middle of the upgrade";
    // SIGKILL cannot be caught, so the child runs no destructor, rollback or cleanup of its own.
    ASSERT_EQ(::kill(pid_t(cocuk.processId()), SIGKILL), 0);
    cocuk.waitForFinished(10000);

    TTasarim t;
    t.YonetimYukle();
    IkinciSurum(t);
    // This process carries no repair switch, so the half-done upgrade must be refused, with
    // exactly one message in the error list.
    EXPECT_FALSE(t.Ac(yol, 2));
    EXPECT_EQ(t.D().VeritabaniBaglantiHatalari.items(),
              QStringList{"Veritabanı şu anda güncellenmektedir. Lütfen daha sonra giriş yapınız."});
    EXPECT_EQ(Satirlar(yol, sayim), once);

    EXPECT_FALSE(GuncellemeDuzeltIstendi());
    QProcess duzelt;
    QProcessEnvironment ortam2 = QProcessEnvironment::systemEnvironment();
    ortam2.insert("KAVLOR_SEMA_DUZELT", yol);
    duzelt.setProcessChannelMode(QProcess::ForwardedChannels);
    TestSupport::cocukBaslat(duzelt, "GuncellemeDuzeltmesi", ortam2, {"GuncellemeDuzelt"});
    ASSERT_TRUE(duzelt.waitForFinished(120000));
    ASSERT_EQ(duzelt.exitCode(), 0);
    // Current now: the plain open passes.
    ASSERT_TRUE(t.Ac(yol, 2)) << t.D().VeritabaniBaglantiHatalari.Text().toStdString();
    EXPECT_EQ(Satirlar(yol, sayim), once);
    // VERSION 2 and DURUM 0 read back as 2|0: the new version is recorded and the state is back to
    // zero.
    EXPECT_EQ(Satirlar(yol, "SELECT VERSION, DURUM FROM DBVERSION"), QStringList{"2|0"});
    // All five tables need the column, whichever of them the first child had reached when it was
    // killed.
    for (const char* tablo : {"FIRMALAR", "KULLANICILAR", "YETKILER", "YETKI", "YETKI_DETAY"})
        EXPECT_TRUE(Kolonlar(yol, tablo).contains("YENI_ALAN")) << tablo;
    EXPECT_TRUE(Tablolar(yol).contains("NOTLAR"));
}
