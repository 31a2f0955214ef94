// Workstations saving invoices with their journal vouchers into one firm-year database on the
// server: every document has one balanced voucher of its own amounts, also when a workstation is
// killed in the middle of a save and when all of them rewrite and rebuild one shared document.
#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "tests/modules/ledger/DefterOrtami.h"
#include "tests/modules/ledger/FaturaOrnegi.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>
#include <vector>

using namespace OrtakIslemler;
using namespace BelgeTest;
using namespace FaturaOrnegi;

namespace {

constexpr int Surec = 8;
constexpr int Adet = 500;

QString SunucuYolu(const QString& Yol) {
    return TestSupport::testServer() + QLatin1Char(':') + Yol;
}

// Two 18 % lines and one 8 % line of random amounts; the invoice's VAT is taken per rate, so the
// per-line VAT differs from it by up to a kuruş or two. Every amount is at least 1.00, so that every
// VAT is a kuruş or more and every voucher has its five lines (a VAT below half a kuruş, as the 8 %
// of 0.06, leaves its line out).
TBelgeKaydi RasgeleFatura(QRandomGenerator& r, const QString& BelgeNo) {
    const auto tutar = [&] { return Currency::fromRaw(int64_t(r.bounded(100, 1000000)) * 100); };
    const Currency a = tutar(), b = tutar(), c = tutar();
    const Currency y18 = Currency::fromRaw(1800), y08 = Currency::fromRaw(800);
    return SatisFaturasi(
        BelgeNo, {{"S18", a, a * y18}, {"S18", b, b * y18}, {"S08", c, c * y08}},
        {Donusumler::TutarYuvarlaCurrency((a + b) * y18), Donusumler::TutarYuvarlaCurrency(c * y08)});
}

// Every invoice: one header, its six lines, one voucher of its total with five balanced lines; no
// voucher rows of a document that does not exist.
QStringList Tutarsizliklar(fb::Database& Db) {
    QStringList r =
        Satirlar(
            Db,
            QStringLiteral(
                "SELECT h.ISLEM_ID, (SELECT COUNT(*) FROM ISLEMLISTE x WHERE x.ISLEM_ID = h.ISLEM_ID), "
                "(SELECT "
                "COUNT(*) FROM ISLEMLER l WHERE l.ISLEM_ID = h.ISLEM_ID AND l.ISLEMLISTE_ID = h.ID), (SELECT "
                "COUNT(*) FROM MUHFISLISTE m WHERE m.ISLEM_ID = h.ISLEM_ID), (SELECT COUNT(*) FROM "
                "MUHFISLISTE m "
                "WHERE m.ISLEM_ID = h.ISLEM_ID AND m.FIS_TOPLAMI = h.TUTAR), (SELECT IIF(SUM(BORC) = "
                "SUM(ALACAK), "
                "'dengeli', 'DENGESIZ') FROM MUHFISI m WHERE m.ISLEM_ID = h.ISLEM_ID), (SELECT COUNT(*) FROM "
                "MUHFISI "
                "m WHERE m.ISLEM_ID = h.ISLEM_ID) FROM ISLEMLISTE h WHERE h.ISLEM_KODU = 13"))
            .filter(QRegularExpression(QStringLiteral("^\\d+\\|(?!1\\|6\\|1\\|1\\|dengeli\\|5$)")));
    r << Satirlar(
        Db, QStringLiteral("SELECT 'sahipsiz fiş', ISLEM_ID FROM MUHFISLISTE WHERE ISLEM_ID NOT IN "
                           "(SELECT ISLEM_ID FROM ISLEMLISTE) UNION ALL SELECT 'sahipsiz satır', "
                           "ISLEM_ID FROM MUHFISI WHERE ISLEM_ID NOT IN (SELECT ISLEM_ID FROM ISLEMLISTE)"));
    return r;
}

// A workstation process: its settings, its connection as the main database, the built-in templates.
struct TIstasyon {
    TIstasyon() {
        ProgramAyarlari::AyarKaynagiAyarla(&Ayarlar);
        Db = TestSupport::databaseFor(qEnvironmentVariable("KAVLOR_FIS_DB"));
        Db->Open();
        Kitaplik::Oturum().FirmaVeritabani = Db.get();
        DefterOrtami::VarsayilanSablonlar();
    }
    ~TIstasyon() {
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    }
    TSahteAyarlar Ayarlar;
    std::unique_ptr<fb::Database> Db;
};

// Rebuilds the vouchers of the documents in KAVLOR_FIS_YENIDEN ("id,id,..."), each as a rebuild
// on request.
KAVLOR_TEST_COCUGU(FisYenileyen) {
    TIstasyon istasyon;
    fb::Database* db = istasyon.Db.get();
    const QStringList idler = qEnvironmentVariable("KAVLOR_FIS_YENIDEN").split(u',');
    // All start together once the test says so.
    QTextStream(stdout) << "hazir" << Qt::endl;
    QTextStream(stdin).readLine();
    for (const QString& id : idler)
        BelgeEntegrasyonu::BelgeEntegrasyonuYap(*db, id.toInt(), 180000);
    return 0;
}

// One workstation. KAVLOR_FIS_ORTAK: an invoice every workstation also rewrites and rebuilds;
// KAVLOR_FIS_ADET 0: save until killed.
KAVLOR_TEST_COCUGU(FisIscisi) {
    const int adet = qEnvironmentVariableIntValue("KAVLOR_FIS_ADET");
    const int ortak = qEnvironmentVariableIntValue("KAVLOR_FIS_ORTAK");
    TIstasyon istasyon;
    fb::Database* db = istasyon.Db.get();
    SayacServisi::TSayacServisi sayac(db);
    BelgeEntegrasyonu::TYevmiyeServisi yevmiye;
    TBelgeZinciri zincir(*db, sayac, &yevmiye);
    // Every workstation rewrites the shared invoice: on a loaded machine a save may wait behind
    // several others for longer than a user ever would.
    constexpr int Bekleme = 180000;
    zincir.BeklemeSuresiMs = Bekleme;
    QTextStream cikti(stdout);
    std::vector<TBelgeKaydi> belgeler;
    auto rasgele = QRandomGenerator::securelySeeded();
    for (int i = 0; adet == 0 || i < adet; ++i) {
        if (ortak > 0 && i % 8 == 0) {
            TBelgeKaydi b = RasgeleFatura(rasgele, QStringLiteral("ORTAK"));
            b.Baslik.ISLEM_ID = ortak;
            zincir.BelgeKaydet(b);
        } else if (ortak > 0 && i % 8 == 4) {
            BelgeEntegrasyonu::BelgeEntegrasyonuYap(*db, ortak, Bekleme);
        } else if (!belgeler.empty() && i % 3 == 0) {
            // One of ours saved again with new amounts.
            TBelgeKaydi& eski = belgeler[rasgele.bounded(int(belgeler.size()))];
            TBelgeKaydi b = RasgeleFatura(rasgele, eski.Baslik.BELGE_NO);
            b.Baslik = eski.Baslik;
            b.Baslik.TUTAR = b.Satirlar[0].BORC;
            zincir.BelgeKaydet(b);
            eski = b;
        } else {
            TBelgeKaydi b = RasgeleFatura(rasgele, QString());
            b.BelgeNoCekilsin = true;
            zincir.BelgeKaydet(b);
            belgeler.push_back(b);
        }
        cikti << "kaydedildi " << i << Qt::endl;
    }
    return 0;
}

class FisSunucu : public ::testing::Test {
protected:
    void SetUp() override {
        if (TestSupport::testServer().isEmpty()) GTEST_SKIP() << "no test server";
        fYol = VeritabaniYolu(QStringLiteral("FIS_SUNUCU"));
        FirmaYiliOlustur(fYol);
        fDb = TestSupport::databaseFor(SunucuYolu(fYol));
        fDb->Open();
        AnaKayitlariKur(*fDb);
    }
    void TearDown() override {
        fDb.reset();
        if (!fYol.isEmpty()) QFile::remove(fYol);
    }
    std::unique_ptr<QProcess> Isci(int Adet, int Ortak, const QString& Yeniden = QString()) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("KAVLOR_FIS_DB", SunucuYolu(fYol));
        ortam.insert("KAVLOR_FIS_ADET", QString::number(Adet));
        ortam.insert("KAVLOR_FIS_ORTAK", QString::number(Ortak));
        ortam.insert("KAVLOR_FIS_YENIDEN", Yeniden);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        TestSupport::cocukBaslat(*p, Yeniden.isEmpty() ? "FisIscisi" : "FisYenileyen", ortam);
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }
    QString fYol;
    std::unique_ptr<fb::Database> fDb;
};

} // namespace

TEST_F(FisSunucu, SekizIstasyonHerBelgeyeTekDengeliFis) {
    // The shared invoice exists, with its voucher, before the workstations start.
    int ortak = 0;
    {
        TSahteAyarlar ayarlar;
        ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
        DefterOrtami::VarsayilanSablonlar();
        SayacServisi::TSayacServisi sayac(fDb.get());
        BelgeEntegrasyonu::TYevmiyeServisi yevmiye;
        TBelgeZinciri zincir(*fDb, sayac, &yevmiye);
        auto r = QRandomGenerator::securelySeeded();
        TBelgeKaydi b = RasgeleFatura(r, QStringLiteral("ORTAK"));
        ortak = zincir.BelgeKaydet(b);
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    }
    std::vector<std::unique_ptr<QProcess>> isciler;
    for (int i = 0; i < Surec; ++i)
        isciler.push_back(Isci(Adet, ortak));
    for (auto& p : isciler) {
        ASSERT_TRUE(p->waitForFinished(900000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    EXPECT_EQ(Deger(*fDb, "SELECT COUNT(*) - COUNT(DISTINCT ISLEM_ID) FROM ISLEMLISTE").toStdString(), "0");
    EXPECT_EQ(Deger(*fDb, "SELECT COUNT(*) - COUNT(DISTINCT ID) FROM MUHFISI").toStdString(), "0");
    EXPECT_EQ(Satirlar(*fDb, "SELECT BELGE_NO FROM ISLEMLISTE GROUP BY BELGE_NO HAVING COUNT(*) > 1")
                  .join(u',')
                  .toStdString(),
              "");
    // Every new invoice a workstation saved is there (those saved again are counted once).
    EXPECT_EQ(Deger(*fDb, "SELECT COUNT(*) FROM ISLEMLISTE WHERE BELGE_NO <> 'ORTAK'").toInt(),
              Deger(*fDb, "SELECT COUNT(*) FROM LOG WHERE ISLEM_TIPI = 0 AND BELGE_TIPI = 13").toInt() - 1);
    EXPECT_EQ(Tutarsizliklar(*fDb).join(u'\n').toStdString(), "");
}

// Documents saved without a voucher, then rebuilt by four workstations at once: the first build of
// each is done by one of them, the others wait and build it again over it.
TEST_F(FisSunucu, AyniAndaYenidenKurulanBelgeninTekFisiOlur) {
    QStringList idler;
    {
        TSahteAyarlar ayarlar;
        ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
        SayacServisi::TSayacServisi sayac(fDb.get());
        TBelgeZinciri zincir(*fDb, sayac, nullptr);
        auto r = QRandomGenerator::securelySeeded();
        for (int i = 0; i < 20; ++i) {
            TBelgeKaydi b = RasgeleFatura(r, QStringLiteral("Y-%1").arg(i));
            idler << QString::number(zincir.BelgeKaydet(b));
        }
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    }
    std::vector<std::unique_ptr<QProcess>> isciler;
    for (int i = 0; i < 4; ++i)
        isciler.push_back(Isci(0, 0, idler.join(u',')));
    for (auto& p : isciler) {
        std::string hata;
        ASSERT_TRUE(CiktiBekle(*p, "hazir", 1, &hata)) << hata;
    }
    for (auto& p : isciler)
        p->write("basla\n");
    for (auto& p : isciler) {
        ASSERT_TRUE(p->waitForFinished(300000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    EXPECT_EQ(Tutarsizliklar(*fDb).join(u'\n').toStdString(), "");
}

TEST_F(FisSunucu, KaydederkenOldurulenIstasyonYarimFisBirakmaz) {
    auto rasgele = QRandomGenerator::securelySeeded();
    for (int tur = 0; tur < 20; ++tur) {
        auto p = Isci(0, 0);
        std::string hata;
        ASSERT_TRUE(RasgeleAndaOldur(*p, "kaydedildi", rasgele, &hata)) << hata;
        EXPECT_EQ(Tutarsizliklar(*fDb).join(u'\n').toStdString(), "");
    }
    EXPECT_GT(Deger(*fDb, "SELECT COUNT(*) FROM MUHFISLISTE").toInt(), 0);
}
