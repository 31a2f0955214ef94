// Several workstations drawing ids from one firm-year database through the server.
#include "core/schema/SayacServisi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTextStream>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Parent and children share these numbers: 8 processes with 1000 ids each make 8000 in total.
constexpr int Surec = 8;
constexpr int Adet = 1000;

} // namespace

// One workstation: a child of the test below.
KAVLOR_TEST_COCUGU(SayacIsci) {
    // The name carries the server prefix, so each worker connects through the server and not
    // through the embedded engine.
    const QString db = qEnvironmentVariable("KAVLOR_SAYAC_DB");
    const QString cikti = qEnvironmentVariable("KAVLOR_SAYAC_CIKTI");
    auto baglanti = TestSupport::databaseFor(db);
    baglanti->Open();
    SayacServisi::TSayacServisi s(baglanti.get());
    QFile f(cikti);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(cikti));
        return 1;
    }
    // Declared after f and so destroyed before it, which flushes the remaining ids while the file
    // is still open.
    QTextStream out(&f);
    for (int i = 0; i < Adet; ++i)
        out << s.Yeni_Islem_ID() << '\n';
    return 0;
}

TEST(SayacSunucu, EightWorkstationsGetDistinctIdsWithoutGaps) {
    const QString server = TestSupport::testServer();
    if (server.isEmpty()) GTEST_SKIP() << "no test server";
    // Made on the embedded engine, then shared through the server. Memory-backed when the machine
    // has it: the test is about the counter, not about the disk's sync time of 8 000 commits.
    QString yol = TestSupport::newDatabasePath("SAYAC_SUNUCU");
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        yol = QStringLiteral("/dev/shm/") + QFileInfo(yol).fileName();
    // Removes the database and the outputs .0 to .7 even when an assertion leaves the test early.
    // It is declared before the workers, so their QProcess objects are destroyed before the files
    // go.
    struct Silici {
        QString Yol;
        ~Silici() {
            QFile::remove(Yol);
            for (int i = 0; i < Surec; ++i)
                QFile::remove(Yol + QStringLiteral(".%1").arg(i));
        }
    } silici{yol};
    {
        // The block and the Close release the file before the workers reach it through the server.
        auto db = TestSupport::databaseFor(yol);
        db->CreateDatabase();
        fb::Transaction tr(db.get());
        tr.StartTransaction();
        // The table is created without a row, and the ids are still expected to start at 1.
        db->ExecuteImmediate(
            "CREATE TABLE SAYAC (ID INTEGER NOT NULL PRIMARY KEY, ISLEM_ID INTEGER, "
            "BAGLANTI_ID INTEGER, FATURA_NO VARCHAR(15), KAMBIYO_ID INTEGER, SATIR_ID INTEGER)",
            &tr);
        tr.Commit();
        db->Close();
    }
    const QString uzak = server + QLatin1Char(':') + yol;

    // All workers are started before the first one is waited for, so they draw ids at the same
    // time.
    std::vector<std::unique_ptr<QProcess>> isciler;
    for (int i = 0; i < Surec; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("KAVLOR_SAYAC_DB", uzak);
        ortam.insert("KAVLOR_SAYAC_CIKTI", yol + QStringLiteral(".%1").arg(i));
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        TestSupport::cocukBaslat(*p, "SayacIsci", ortam);
        ASSERT_TRUE(p->waitForStarted(10000));
        isciler.push_back(std::move(p));
    }
    // The set drops duplicates while toplam counts every line. If two workers both drew 17, toplam
    // would be 8000 but the set would hold 7999.
    QSet<int> hepsi;
    int toplam = 0;
    for (int i = 0; i < Surec; ++i) {
        ASSERT_TRUE(isciler[std::size_t(i)]->waitForFinished(300000));
        EXPECT_EQ(isciler[std::size_t(i)]->exitCode(), 0) << "worker " << i << " failed";
        QFile f(yol + QStringLiteral(".%1").arg(i));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        int satir = 0;
        while (!f.atEnd()) {
            const QByteArray l = f.readLine().trimmed();
            if (l.isEmpty()) continue;
            // Text that is not a number becomes 0, which lies outside the expected range and would
            // leave an id missing below.
            hepsi.insert(l.toInt());
            ++satir;
            ++toplam;
        }
        EXPECT_EQ(satir, Adet) << "worker " << i;
    }
    EXPECT_EQ(toplam, Surec * Adet);
    EXPECT_EQ(hepsi.size(), Surec * Adet);
    // Together with the set size of 8000, finding each id from 1 to 8000 proves there is no gap
    // and nothing outside the range.
    for (int id = 1; id <= Surec * Adet; ++id)
        ASSERT_TRUE(hepsi.contains(id)) << "missing id " << id;
}
