// Several workstations saving documents into one firm-year database through the server: ids and
// drawn numbers never repeat, a document saved by two at once stays whole, and a workstation killed
// in the middle of saving leaves every document as it was before or after, never half.
#include "core/schema/SayacServisi.h"
#include "tests/docs/common/BelgeOrtami.h"
#include "tests/docs/common/SahteYevmiye.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>
#include <csignal>
#include <vector>

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

constexpr int IslemKodu = 50;
constexpr int Surec = 8;
constexpr int Adet = 200;

QString SunucuYolu(const QString& Yol) {
    return TestSupport::testServer() + QLatin1Char(':') + Yol;
}

// The amount of a document's lines is the header's amount: any mix of an old and a new save shows.
QStringList Tutarsizliklar(fb::Database& Db) {
    return Satirlar(
               Db,
               "SELECT h.ISLEM_ID, (SELECT COUNT(*) FROM ISLEMLISTE x WHERE x.ISLEM_ID = h.ISLEM_ID), "
               "(SELECT COUNT(*) FROM ISLEMLER l WHERE l.ISLEM_ID = h.ISLEM_ID AND l.ISLEMLISTE_ID = h.ID "
               "AND "
               "(l.BORC = h.TUTAR OR l.ALACAK = h.TUTAR)), (SELECT COUNT(*) FROM ISLEMLER l WHERE l.ISLEM_ID "
               "= "
               "h.ISLEM_ID), (SELECT COUNT(*) FROM MUHFISLISTE m WHERE m.ISLEM_ID = h.ISLEM_ID AND "
               "m.FIS_TOPLAMI = h.TUTAR), (SELECT SUM(BORC) - SUM(ALACAK) FROM MUHFISI m WHERE m.ISLEM_ID = "
               "h.ISLEM_ID), (SELECT COUNT(*) FROM MUHFISI m WHERE m.ISLEM_ID = h.ISLEM_ID) FROM ISLEMLISTE "
               "h "
               "WHERE h.ISLEM_KODU IN (13, 50)")
        .filter(QRegularExpression(QStringLiteral("^\\d+\\|(?!1\\|2\\|2\\|1\\|0\\|2$)")));
}

// One workstation, started by the tests below as a child process. KAVLOR_BELGE_ORTAK: a document
// every workstation also rewrites; KAVLOR_BELGE_ADET 0: save until killed.
KAVLOR_TEST_COCUGU(BelgeIsci) {
    const QString yol = qEnvironmentVariable("KAVLOR_BELGE_DB");
    const int adet = qEnvironmentVariableIntValue("KAVLOR_BELGE_ADET");
    const int ortak = qEnvironmentVariableIntValue("KAVLOR_BELGE_ORTAK");
    TSahteAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    auto db = TestSupport::databaseFor(yol);
    db->Open();
    SayacServisi::TSayacServisi sayac(db.get());
    TSahteYevmiye yevmiye;
    TBelgeZinciri zincir(*db, sayac, &yevmiye);
    // Eight workstations rewrite one shared document all the time: on a loaded machine a save may
    // wait behind several others for longer than a user ever would.
    zincir.BeklemeSuresiMs = 180000;
    QTextStream cikti(stdout);
    std::vector<TBelgeKaydi> belgeler;
    auto rasgele = QRandomGenerator::securelySeeded();
    for (int i = 0; adet == 0 || i < adet; ++i) {
        const Currency tutar = Currency(int(rasgele.bounded(1, 100000)));
        if (ortak > 0 && i % 4 == 0) {
            TBelgeKaydi b = OrnekBelge(IslemKodu, QStringLiteral("ORTAK"), tutar);
            b.Baslik.ISLEM_ID = ortak;
            zincir.BelgeKaydet(b);
        } else if (!belgeler.empty() && i % 3 == 0) {
            // Rewrite one of ours with a new amount.
            TBelgeKaydi& b = belgeler[rasgele.bounded(int(belgeler.size()))];
            b.Baslik.TUTAR = tutar;
            b.Satirlar[0].BORC = b.Satirlar[1].ALACAK = tutar;
            zincir.BelgeKaydet(b);
        } else if (i % 5 == 1) {
            TBelgeKaydi b = OrnekBelge(13, QString(), tutar);
            b.EFaturaSerisi = QStringLiteral("ABC");
            zincir.BelgeKaydet(b);
        } else {
            TBelgeKaydi b = OrnekBelge(IslemKodu, QString(), tutar);
            b.BelgeNoCekilsin = true;
            zincir.BelgeKaydet(b);
            belgeler.push_back(b);
        }
        cikti << "kaydedildi " << i << Qt::endl;
    }
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    return 0;
}

class BelgeSunucu : public ::testing::Test {
protected:
    void SetUp() override {
        if (TestSupport::testServer().isEmpty()) GTEST_SKIP() << "no test server";
        fYol = VeritabaniYolu(QStringLiteral("BELGE_SUNUCU"));
        FirmaYiliOlustur(fYol);
        fDb = TestSupport::databaseFor(SunucuYolu(fYol));
        fDb->Open();
    }
    void TearDown() override {
        fDb.reset();
        if (!fYol.isEmpty()) QFile::remove(fYol);
    }
    std::unique_ptr<QProcess> Isci(int Adet, int Ortak) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("KAVLOR_BELGE_DB", SunucuYolu(fYol));
        ortam.insert("KAVLOR_BELGE_ADET", QString::number(Adet));
        ortam.insert("KAVLOR_BELGE_ORTAK", QString::number(Ortak));
        p->setProcessChannelMode(QProcess::SeparateChannels);
        TestSupport::cocukBaslat(*p, "BelgeIsci", ortam);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
    QString fYol;
    std::unique_ptr<fb::Database> fDb;
};

TEST_F(BelgeSunucu, WorkstationsSavingAtOnceNeverShareIdsOrNumbers) {
    // The shared document exists before the workstations start.
    int ortak = 0;
    {
        SayacServisi::TSayacServisi sayac(fDb.get());
        TSahteYevmiye yevmiye;
        TBelgeZinciri zincir(*fDb, sayac, &yevmiye);
        ProgramAyarlari::AyarKaynagiAyarla(&Ayarlar());
        TBelgeKaydi b = OrnekBelge(IslemKodu, QStringLiteral("ORTAK"), Currency(1));
        ortak = zincir.BelgeKaydet(b);
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    }
    std::vector<std::unique_ptr<QProcess>> isciler;
    for (int i = 0; i < Surec; ++i)
        isciler.push_back(Isci(Adet, ortak));
    for (auto& p : isciler) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString()
                                    << p->readAllStandardError().toStdString();
    }
    EXPECT_EQ(Deger(*fDb, "SELECT COUNT(*) - COUNT(DISTINCT ISLEM_ID) FROM ISLEMLISTE").toStdString(), "0");
    EXPECT_EQ(
        Satirlar(*fDb,
                 "SELECT BELGE_NO FROM ISLEMLISTE WHERE ISLEM_KODU IN (13, 50) GROUP BY BELGE_NO HAVING "
                 "COUNT(*) > 1")
            .join(u',')
            .toStdString(),
        "");
    EXPECT_EQ(
        Deger(*fDb, "SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 50 AND BELGE_NO <> 'ORTAK'").toInt(),
        Deger(*fDb, "SELECT COUNT(*) FROM LOG WHERE ISLEM_TIPI = 0 AND BELGE_TIPI = 50").toInt() - 1);
    EXPECT_EQ(Tutarsizliklar(*fDb).join(u'\n').toStdString(), "");
    EXPECT_EQ(Deger(*fDb, QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(ortak))
                  .toStdString(),
              "1");
}

TEST_F(BelgeSunucu, AWorkstationKilledWhileSavingLeavesNoHalfDocument) {
    const quint32 tohum = TestSupport::testTohumu();
    SCOPED_TRACE("KAVLOR_TEST_TOHUM=" + std::to_string(tohum));
    QRandomGenerator rasgele(tohum);
    for (int tur = 0; tur < 10; ++tur) {
        auto p = Isci(0, 0);
        // Killed after a random number of finished saves, that is in the middle of the next one.
        std::string hata;
        ASSERT_TRUE(CiktiBekle(*p, "kaydedildi", int(rasgele.bounded(3, 30)), &hata)) << hata;
        ::kill(pid_t(p->processId()), SIGKILL);
        ASSERT_TRUE(p->waitForFinished(30000));
        EXPECT_EQ(Tutarsizliklar(*fDb).join(u'\n').toStdString(), "");
    }
    EXPECT_GT(Deger(*fDb, "SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 50").toInt(), 0);
    EXPECT_EQ(
        Satirlar(*fDb,
                 "SELECT BELGE_NO FROM ISLEMLISTE WHERE ISLEM_KODU IN (13, 50) GROUP BY BELGE_NO HAVING "
                 "COUNT(*) > 1")
            .join(u',')
            .toStdString(),
        "");
}

} // namespace
