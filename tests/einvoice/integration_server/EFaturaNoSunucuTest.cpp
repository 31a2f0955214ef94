// Workstations issuing e-invoices of one series at once through the server: the numbers are
// distinct and follow each other without a gap.
#include "einvoice/integration/EBelgeNumarasi.h"

#include "core/schema/SayacServisi.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteYevmiye.h"

#include <QProcess>
#include <QTextStream>
#include <vector>

using namespace OrtakIslemler;
using namespace BelgeTest;

namespace {

constexpr int Surec = 8;
constexpr int Adet = 25;

// Puts the server in front of the path as server:path; parent and children open the database under
// this name.
QString SunucuYolu(const QString& Yol) {
    return TestSupport::testServer() + QLatin1Char(':') + Yol;
}

// One workstation: saves KAVLOR_EFATURA_ADET e-invoices of the TICARIFATURA profile.
KAVLOR_TEST_COCUGU(EFaturaIsci) {
    TSahteAyarlar ayarlar;
    ayarlar.Degerler.insert(QStringLiteral("EFATURA_SERI_UCHANE"), Variant(QStringLiteral("ABC")));
    // The settings source is process-wide and set by address, so it is detached again at the end
    // while ayarlar still exists.
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    auto db = TestSupport::databaseFor(qEnvironmentVariable("KAVLOR_EFATURA_DB"));
    db->Open();
    SayacServisi::TSayacServisi sayac(db.get());
    TSahteYevmiye yevmiye;
    TBelgeZinciri zincir(*db, sayac, &yevmiye);
    // A save competes with seven other processes for the same series, hence the long limit of 180
    // seconds; the parent waits up to 300 seconds for a child.
    zincir.BeklemeSuresiMs = 180000;
    QTextStream cikti(stdout);
    const int adet = qEnvironmentVariableIntValue("KAVLOR_EFATURA_ADET");
    for (int i = 0; i < adet; ++i) {
        TBelgeKaydi b = OrnekBelge(13, QString(), Currency(100 + i));
        b.EFaturaSerisi = EBelgeNumarasi::EBelgeSerisi(QStringLiteral("TICARIFATURA"));
        zincir.BelgeKaydet(b);
        cikti << "kaydedildi " << i << Qt::endl;
    }
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    return 0;
}

TEST(EFaturaNoSunucu, WorkstationsGetDistinctConsecutiveNumbers) {
    if (TestSupport::testServer().isEmpty()) GTEST_SKIP() << "no test server";
    const QString yol = VeritabaniYolu(QStringLiteral("EFATURA_NO"));
    FirmaYiliOlustur(SunucuYolu(yol));
    std::vector<std::unique_ptr<QProcess>> isciler;
    // The children are all started before the first one is waited for, so their saves can overlap.
    for (int i = 0; i < Surec; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("KAVLOR_EFATURA_DB", SunucuYolu(yol));
        ortam.insert("KAVLOR_EFATURA_ADET", QString::number(Adet));
        TestSupport::cocukBaslat(*p, "EFaturaIsci", ortam);
        ASSERT_TRUE(p->waitForStarted(10000));
        isciler.push_back(std::move(p));
    }
    for (auto& p : isciler) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    {
        // This connection goes away with the block, before the file is removed.
        auto db = TestSupport::databaseFor(SunucuYolu(yol));
        db->Open();
        const QStringList numaralar = Satirlar(
            *db, QStringLiteral("SELECT BELGE_NO FROM ISLEMLISTE WHERE EFATURADIR = 'T' ORDER BY BELGE_NO"));
        QStringList beklenen;
        // Comparing the whole sorted list finds duplicates as well as gaps. Eight processes with
        // 25 invoices each give ABC2024000000001 to ABC2024000000200, and the zero fill to nine
        // digits makes text order equal to number order.
        for (int i = 1; i <= Surec * Adet; ++i)
            beklenen << QStringLiteral("ABC2024%1").arg(i, 9, 10, QLatin1Char('0'));
        EXPECT_EQ(numaralar.join(u','), beklenen.join(u','));
    }
    // The file is removed by its local path, without the server part.
    QFile::remove(yol);
}

} // namespace
