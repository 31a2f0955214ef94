// Two workstations creating the same accounts at the same moment on the office server.
#include "modules/ledger/HesapKodlari.h"

#include "core/lib/KitaplikOturum.h"
#include "tests/modules/ledger/DefterOrtami.h"

#include <QProcess>
#include <cstdio>

namespace {
constexpr int Surec = 2;
constexpr int Adet = 40;

// The group is i modulo 7 in two digits, then i in three: 10 gives "770 03 010". The code depends
// on i alone, so both processes ask for the same 40 accounts.
QString Kod(int i) {
    return QStringLiteral("770 %1 %2").arg(i % 7, 2, 10, QChar(u'0')).arg(i, 3, 10, QChar(u'0'));
}
} // namespace

// Runs in a process of its own with its own connection, and finds the database through the
// environment variable the parent sets. HesapKodlariniKontrolEt takes no database, so the session
// must point at this one before the loop and be reset before it is destroyed.
KAVLOR_TEST_COCUGU(HesapOlusturan) {
    auto db = TestSupport::databaseFor(qEnvironmentVariable("KAVLOR_DEFTER_DB"));
    db->Open();
    Kitaplik::Oturum().FirmaVeritabani = db.get();
    for (int i = 0; i < Adet; ++i)
        HesapKodlari::HesapKodlariniKontrolEt(Kod(i), QStringLiteral("Gider"), true, QStringLiteral("Grup"));
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    return 0;
}

TEST(HesapSunucu, AyniAndaOlusturulanHesapBirKezVardir) {
    auto db = TestSupport::createServerDatabase(QStringLiteral("defter_sunucu"));
    if (!db) GTEST_SKIP() << qPrintable(TestSupport::serverSkipReason());
    DefterOrtami::TablolariKur(*db);

    std::vector<std::unique_ptr<QProcess>> surecler;
    for (int i = 0; i < Surec; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("KAVLOR_DEFTER_DB", db->DBName);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        TestSupport::cocukBaslat(*p, "HesapOlusturan", ortam);
        ASSERT_TRUE(p->waitForStarted(10000));
        surecler.push_back(std::move(p));
    }
    // Waiting starts only after both children are running; waiting inside the loop above would run
    // them one after the other.
    for (auto& p : surecler) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    // 770, its 7 groups and the 40 accounts, each once.
    EXPECT_EQ(TohumTest::SatirSayisi(*db, "HESAPPLANI"), 1 + 7 + Adet);
    // Equal to the row count above, so no code is stored twice.
    EXPECT_EQ(TohumTest::Deger(*db, "SELECT COUNT(DISTINCT KOD) FROM HESAPPLANI"),
              QString::number(1 + 7 + Adet));
    EXPECT_EQ(TohumTest::Deger(*db, "SELECT ADI FROM HESAPPLANI WHERE KOD = '770 03'"), "Grup");
    db->DropDatabase();
}
