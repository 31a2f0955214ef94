// The helpers of the suites themselves. They drive modal windows from callbacks: a check that fails
// inside one must end the test with its failure, not leave it waiting on the window until the test
// run's time-out. Random choices come from a seed that can be given back to replay a failure.
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

// Run only by the test below, in a process of its own: it fails on purpose.
TEST(ModalYardimi, DISABLED_BasarisizDenetimPencereleriKapatir) {
    QDialog pencere;
    TestSupport::modalIcinde([&] {
        // A message box over the window, as a screen would show one.
        TestSupport::modalIcinde([] { ASSERT_TRUE(false) << "denetim pencerede başarısız"; });
        QMessageBox::information(&pencere, QStringLiteral("Bilgi"), QStringLiteral("Metin"));
        ASSERT_TRUE(false) << "ikinci denetim";
    });
    pencere.exec();
    // The test goes on and opens another window: it is closed too.
    QDialog sonraki;
    sonraki.exec();
}

TEST(ModalYardimi, BasarisizDenetimTestiHemenBitirir) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_also_run_disabled_tests"),
             QStringLiteral("--gtest_filter=ModalYardimi.DISABLED_BasarisizDenetimPencereleriKapatir")});
    const bool bitti = p.waitForFinished(30000);
    if (!bitti) {
        p.kill();
        p.waitForFinished();
    }
    ASSERT_TRUE(bitti) << "the failing test waits on its window";
    const QString cikti = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 1) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(QStringLiteral("denetim pencerede başarısız"))) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(QStringLiteral("ikinci denetim"))) << cikti.toStdString();
}

namespace {
int gecKalanIsler = 0; // work of an ended test that ran all the same
}

// Run only by the test below, in a process of their own and in this order: a test that ends before
// its window opens (a check returned, or something threw), and the test after it.
TEST(ModalYardimi, DISABLED_PenceresiAcilmadanBiter) {
    TestSupport::modalIcinde([] { ++gecKalanIsler; });
}

TEST(ModalYardimi, DISABLED_SonrakiTest) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(gecKalanIsler, 0);
}

TEST(ModalYardimi, AcilmayanPencereninIsiTestleBiter) {
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    for (const char* d : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        ortam.remove(QString::fromLatin1(d));
    QProcess p;
    p.setProcessEnvironment(ortam);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_shuffle=0"),
             QStringLiteral("--gtest_repeat=1"),
             QStringLiteral("--gtest_filter=ModalYardimi.DISABLED_PenceresiAcilmadanBiter:"
                            "ModalYardimi.DISABLED_SonrakiTest")});
    const bool bitti = p.waitForFinished(30000);
    if (!bitti) {
        p.kill();
        p.waitForFinished();
    }
    ASSERT_TRUE(bitti);
    const QString cikti = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << cikti.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << cikti.toStdString();
    EXPECT_TRUE(cikti.contains(QStringLiteral("[  PASSED  ] 2 tests"))) << cikti.toStdString();
}

TEST(TestTohumu, VerilenTohumKullanilir) {
    qputenv("KAVLOR_TEST_TOHUM", "3735928559");
    EXPECT_EQ(TestSupport::testTohumu(), 3735928559u);
    qunsetenv("KAVLOR_TEST_TOHUM");
    EXPECT_NE(TestSupport::testTohumu(), TestSupport::testTohumu()); // fresh ones
}
