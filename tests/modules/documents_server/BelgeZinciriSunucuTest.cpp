// Several workstations saving documents into one firm-year database through the server: ids and
// drawn numbers never repeat, a document saved by two at once stays whole, and a workstation killed
// in the middle of saving leaves every document as it was before or after, never half.
#include "core/schema/SayacServisi.h"
#include "modules/documents/FaturaKaydi.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/FaturaOrnekleri.h"
#include "tests/modules/documents/SahteYevmiye.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <iostream>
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
    // Saves of the shared document queue up: each waits for the workstations ahead of it, with the
    // wait time a user has.
    TBelgeZinciri zincir(*db, sayac, &yevmiye);
    QTextStream cikti(stdout);
    std::vector<TBelgeKaydi> belgeler;
    auto rasgele = QRandomGenerator::securelySeeded();
    qint64 enUzun = 0;
    for (int i = 0; adet == 0 || i < adet; ++i) {
        const Currency tutar = Currency(int(rasgele.bounded(1, 100000)));
        if (ortak > 0 && i % 4 == 0) {
            TBelgeKaydi b = OrnekBelge(IslemKodu, QStringLiteral("ORTAK"), tutar);
            b.Baslik.ISLEM_ID = ortak;
            QElapsedTimer sure;
            sure.start();
            zincir.BelgeKaydet(b);
            enUzun = std::max(enUzun, sure.elapsed());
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
    if (ortak > 0) cikti << "en uzun " << enUzun << Qt::endl;
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    return 0;
}

// Another workstation saving the document KAVLOR_BELGE_ORTAK with its own content (amount 200 +
// KAVLOR_BELGE_ADET) while the test holds it in the middle of a save; it tells how often its save's
// steps ran.
KAVLOR_TEST_COCUGU(AyniBelgeyiKaydeden) {
    TSahteAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    auto db = TestSupport::databaseFor(qEnvironmentVariable("KAVLOR_BELGE_DB"));
    db->Open();
    SayacServisi::TSayacServisi sayac(db.get());
    TSahteYevmiye yevmiye;
    TBelgeZinciri zincir(*db, sayac, &yevmiye);
    TBelgeKaydi b = OrnekBelge(IslemKodu, QStringLiteral("IKINCI"),
                               Currency(200 + qEnvironmentVariableIntValue("KAVLOR_BELGE_ADET")));
    b.Baslik.ISLEM_ID = qEnvironmentVariableIntValue("KAVLOR_BELGE_ORTAK");
    QTextStream cikti(stdout);
    cikti << "basliyor" << Qt::endl;
    zincir.BelgeKaydet(b);
    cikti << "kaydedildi " << yevmiye.Yapilan << Qt::endl;
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    return 0;
}

class BelgeSunucu : public ::testing::Test {
protected:
    void SetUp() override {
        if (TestSupport::testServer().isEmpty()) GTEST_SKIP() << "no test server";
        fYol = VeritabaniYolu(QStringLiteral("BELGE_SUNUCU"));
        FirmaYiliOlustur(SunucuYolu(fYol));
        fDb = TestSupport::databaseFor(SunucuYolu(fYol));
        fDb->Open();
    }
    void TearDown() override {
        fDb.reset();
        if (!fYol.isEmpty()) QFile::remove(fYol);
    }
    std::unique_ptr<QProcess> Isci(int Adet, int Ortak, const char* Ad = "BelgeIsci") {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("KAVLOR_BELGE_DB", SunucuYolu(fYol));
        ortam.insert("KAVLOR_BELGE_ADET", QString::number(Adet));
        ortam.insert("KAVLOR_BELGE_ORTAK", QString::number(Ortak));
        p->setProcessChannelMode(QProcess::SeparateChannels);
        TestSupport::cocukBaslat(*p, Ad, ortam);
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
    qint64 enUzun = -1;
    for (auto& p : isciler) {
        ASSERT_TRUE(p->waitForFinished(300000));
        const QString cikti = QString::fromUtf8(p->readAllStandardOutput());
        EXPECT_EQ(p->exitCode(), 0) << cikti.toStdString() << p->readAllStandardError().toStdString();
        const auto m = QRegularExpression(QStringLiteral("en uzun (\\d+)")).match(cikti);
        if (m.hasMatch()) enUzun = std::max(enUzun, m.captured(1).toLongLong());
    }
    // The longest a save of the shared document took, its wait behind the others included.
    std::cout << "longest save of the shared document: " << enUzun << " ms" << std::endl;
    RecordProperty("longest_shared_save_ms", int(enUzun));
    EXPECT_GE(enUzun, 0);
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

// Workstations saving one document while another is in the middle of saving it: each waits for
// the ones ahead of it, then runs its save once and stores its own content; one history row each,
// the number not doubled.
TEST_F(BelgeSunucu, LaterSavesOfTheSameDocumentWaitTheirTurnAndRunOnce) {
    constexpr int Sonrakiler = 3;
    ProgramAyarlari::AyarKaynagiAyarla(&Ayarlar());
    SayacServisi::TSayacServisi sayac(fDb.get());
    TSahteYevmiye yevmiye;
    TBelgeZinciri zincir(*fDb, sayac, &yevmiye);
    TBelgeKaydi b = OrnekBelge(IslemKodu, QStringLiteral("ILK"), Currency(1));
    const int id = zincir.BelgeKaydet(b);
    std::vector<std::unique_ptr<QProcess>> sonrakiler;
    bool beklediler = true;
    yevmiye.Ortasinda = [&] {
        if (!sonrakiler.empty()) return;
        for (int i = 1; i <= Sonrakiler; ++i) {
            sonrakiler.push_back(Isci(i, id, "AyniBelgeyiKaydeden"));
            std::string hata;
            ASSERT_TRUE(CiktiBekle(*sonrakiler.back(), "basliyor", 1, &hata)) << hata;
        }
        QThread::msleep(1000);
        for (auto& p : sonrakiler)
            beklediler = beklediler && p->state() == QProcess::Running && p->bytesAvailable() == 0;
    };
    b.Baslik.TUTAR = b.Satirlar[0].BORC = b.Satirlar[1].ALACAK = Currency(111);
    zincir.BelgeKaydet(b);
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    ASSERT_EQ(int(sonrakiler.size()), Sonrakiler);
    EXPECT_TRUE(beklediler) << "a later save did not wait for the one in progress";
    for (auto& p : sonrakiler) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        EXPECT_EQ(p->readAllStandardOutput().trimmed().toStdString(), "kaydedildi 1");
    }
    const QString sid = QString::number(id);
    const QStringList log =
        Satirlar(*fDb, "SELECT ISLEM_TIPI, BELGENO, TUTAR FROM LOG WHERE ISLEM_ID = " + sid + " ORDER BY ID");
    ASSERT_EQ(log.size(), 2 + Sonrakiler);
    EXPECT_EQ(log.mid(0, 2).join(u',').toStdString(), "0|ILK|1,1|ILK|111");
    QStringList sonraki = log.mid(2);
    const QString son = sonraki.last();
    sonraki.sort();
    EXPECT_EQ(sonraki.join(u',').toStdString(), "1|IKINCI|201,1|IKINCI|202,1|IKINCI|203");
    // The document holds the content of the save that came last.
    EXPECT_EQ(Deger(*fDb, "SELECT 1, BELGE_NO, TUTAR FROM ISLEMLISTE WHERE ISLEM_ID = " + sid).toStdString(),
              son.toStdString());
    EXPECT_EQ(Tutarsizliklar(*fDb).join(u'\n').toStdString(), "");
}

TEST_F(BelgeSunucu, AWorkstationKilledWhileSavingLeavesNoHalfDocument) {
    const quint32 tohum = TestSupport::testTohumu();
    SCOPED_TRACE("KAVLOR_TEST_TOHUM=" + std::to_string(tohum));
    QRandomGenerator rasgele(tohum);
    for (int tur = 0; tur < 20; ++tur) {
        auto p = Isci(0, 0);
        std::string hata;
        ASSERT_TRUE(RasgeleAndaOldur(*p, "kaydedildi", rasgele, &hata)) << hata;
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

// The number the screen proposed for a new invoice is stored by another workstation first: the save
// takes the next number nobody has and hands it back; the same number typed by the user is refused
// as before.
TEST_F(BelgeSunucu, AProposedNumberTakenByAnotherWorkstationMovesOnToTheNextFreeOne) {
    TSahteAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    TKayitliEkran ekran;
    Kitaplik::EkranArayuzunuAyarla(&ekran);
    auto ikinci = TestSupport::databaseFor(SunucuYolu(fYol));
    ikinci->Open();
    Calistir(*fDb, {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('FKC1', "
                                   "'FK TİCARET LTD', 0)")});
    {
        SayacServisi::TSayacServisi sayac(ikinci.get());
        TSahteYevmiye yevmiye;
        TBelgeZinciri zincir(*ikinci, sayac, &yevmiye);
        for (const char* no : {"FTS0007", "FTS0008"}) {
            TBelgeKaydi b = OrnekBelge(13, QString::fromLatin1(no), Currency(10));
            zincir.BelgeKaydet(b);
        }
    }
    SayacServisi::TSayacServisi sayac(fDb.get());
    TSahteYevmiye yevmiye;
    TTestKontrolOkuyucu okuyucu(*fDb);
    FaturaKaydi::TFaturaKaydedici kaydedici(*fDb, sayac, &yevmiye, okuyucu);
    FaturaEkrani::TFaturaEkrani yazilan = NakitSatis(QStringLiteral("FTS0007"));
    EXPECT_FALSE(kaydedici.Kaydet(yazilan, false, false));
    EXPECT_EQ(ekran.Al().value(0),
              QStringLiteral("AYNI FATURA İLE KAYIT YAPILAMAZ! | FTS0007  Nolu Belge Daha "
                             "Önceden Kayıt Edilmiştir. Aynı Numara ile tekrar kayıt "
                             "yapılamaz"));
    FaturaEkrani::TFaturaEkrani onerilen = NakitSatis(QStringLiteral("FTS0007"));
    onerilen.BelgeNoProgramdan = true;
    FaturaKaydi::TKaydetSonucu sonuc;
    ASSERT_TRUE(kaydedici.Kaydet(onerilen, false, false, &sonuc)) << sonuc.Hata.toStdString();
    EXPECT_EQ(onerilen.aFaturaNo, QStringLiteral("FTS0009"));
    EXPECT_EQ(
        Satirlar(*ikinci, QStringLiteral("SELECT BELGE_NO FROM ISLEMLISTE WHERE ISLEM_KODU = 13 ORDER BY "
                                         "BELGE_NO")),
        (QStringList{QStringLiteral("FTS0007"), QStringLiteral("FTS0008"), QStringLiteral("FTS0009")}));
    Kitaplik::EkranArayuzunuAyarla(nullptr);
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
}
