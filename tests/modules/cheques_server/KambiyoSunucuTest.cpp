// Several workstations moving the same received cheque through the server at once: one slip takes
// it, every other is refused, and only one account is credited with it; a workstation killed while
// it endorses and takes back a cheque leaves the cheque and the slip as they were before or after.
#include "core/schema/SayacServisi.h"
#include "modules/cheques/KambiyoBordrosu.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteYevmiye.h"

#include <QDate>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>
#include <iostream>
#include <memory>
#include <vector>

using namespace KambiyoBordrosu;
using namespace BelgeTest;

namespace {

// Puts the server name before the path, so a server "srv" and "/tmp/k.fdb" give "srv:/tmp/k.fdb",
// the form in which Firebird connects through a server.
QString SunucuYolu(const QString& Yol) {
    return TestSupport::testServer() + QLatin1Char(':') + Yol;
}

// Builds a slip header without any rows; the caller must fill Satirlar before saving. The account
// code also serves as title and document number, which makes the slips of different workstations
// easy to tell apart.
TBordro Bordro(int IslemKodu, const QString& CariKod) {
    TBordro b;
    b.IslemKodu = IslemKodu;
    b.CariKod = CariKod;
    b.CariUnvani = CariKod;
    b.BankaKod = QStringLiteral("B01");
    b.Tarih = TDateTime::fromQDate(QDate(2024, 3, 5));
    b.BelgeNo = CariKod;
    b.Aciklama = QStringLiteral("Bordro");
    b.KullaniciNo = QStringLiteral("7");
    b.CalismaYili = 2024;
    return b;
}

// One workstation: reads the cheque KAVLOR_KAMBIYO_ID onto a slip of kind KAVLOR_BORDRO_KODU for
// the account KAVLOR_CARI, says "hazir", and saves when told "kaydet" on its input.
KAVLOR_TEST_COCUGU(BordroKaydeden) {
    // The child is a process of its own, so it needs its own settings source, connection and
    // counter service; nothing is shared with the parent but the database.
    TSahteAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    auto db = TestSupport::databaseFor(qEnvironmentVariable("KAVLOR_BELGE_DB"));
    db->Open();
    SayacServisi::TSayacServisi sayac(db.get());
    TSahteYevmiye yevmiye;
    TBordroKaydi kayit(*db, sayac, &yevmiye);
    TBordro b =
        Bordro(qEnvironmentVariableIntValue("KAVLOR_BORDRO_KODU"), qEnvironmentVariable("KAVLOR_CARI"));
    TBordro giris;
    // The cheque is read before "hazir" is said, so each workstation holds the cheque as it was in
    // the portfolio, and that picture is out of date once another one has saved.
    if (!BordroyuYukle(*db, qEnvironmentVariableIntValue("KAVLOR_GIRIS_ID"), giris)) return 2;
    b.Satirlar = giris.Satirlar;
    QTextStream cikti(stdout);
    // Qt::endl also flushes; without that the word could stay in the buffer while the parent waits
    // for it.
    cikti << "hazir" << Qt::endl;
    QTextStream girdi(stdin);
    // Blocks until the parent writes. A closed input gives an empty line and ends the child with
    // 3, apart from the 2 of a slip that could not be loaded.
    if (girdi.readLine() != QLatin1String("kaydet")) return 3;
    try {
        // A refusal arrives as an exception and is reported as text with exit code 0, so the
        // parent can tell it from a child that broke down.
        kayit.Kaydet(b);
        cikti << "kaydedildi" << Qt::endl;
    } catch (const Exception& e) {
        cikti << "reddedildi " << e.message() << Qt::endl;
    }
    // The settings object is local to this function, so the shared pointer to it is cleared before
    // it goes.
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    return 0;
}

// One workstation endorsing the cheque of entry slip KAVLOR_GIRIS_ID and deleting the endorsement
// again, over and over; "kaydedildi" after each step, until killed.
KAVLOR_TEST_COCUGU(CiroEdipGeriAlan) {
    TSahteAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    auto db = TestSupport::databaseFor(qEnvironmentVariable("KAVLOR_BELGE_DB"));
    db->Open();
    SayacServisi::TSayacServisi sayac(db.get());
    TSahteYevmiye yevmiye;
    TBordroKaydi kayit(*db, sayac, &yevmiye);
    TBordro giris;
    if (!BordroyuYukle(*db, qEnvironmentVariableIntValue("KAVLOR_GIRIS_ID"), giris)) return 2;
    QTextStream cikti(stdout);
    // There is no way out of the loop but the parent's kill or an exception.
    for (;;) {
        // A new slip each round, with the rows read once at the start. Kaydet leaves the slip's
        // number in the object, and the same object is then handed to Sil.
        TBordro ciro = Bordro(26, QStringLiteral("320 01"));
        ciro.Satirlar = giris.Satirlar;
        kayit.Kaydet(ciro);
        // The same word follows the save and the delete, so the kill can fall into either half of
        // the round.
        cikti << "kaydedildi" << Qt::endl;
        kayit.Sil(ciro);
        cikti << "kaydedildi" << Qt::endl;
    }
}

// Each test gets a new firm-year database, created through the server under a path that is deleted
// as a local file afterwards; the server and the test must therefore see the same file system.
class KambiyoSunucu : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here leaves out the test body, but TearDown still runs, with no connection and an
        // empty fYol; that is why the path is checked there.
        if (TestSupport::testServer().isEmpty()) GTEST_SKIP() << "no test server";
        ProgramAyarlari::AyarKaynagiAyarla(&fAyarlar);
        fYol = VeritabaniYolu(QStringLiteral("KAMBIYO_SUNUCU"));
        FirmaYiliOlustur(SunucuYolu(fYol));
        fDb = TestSupport::databaseFor(SunucuYolu(fYol));
        fDb->Open();
    }
    void TearDown() override {
        // The connection is closed before its file is removed.
        fDb.reset();
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
        if (!fYol.isEmpty()) QFile::remove(fYol);
    }
    TSahteAyarlar fAyarlar;
    QString fYol;
    std::unique_ptr<fb::Database> fDb;
};

// Four workstations endorse, send to the bank or give back the same cheque, all saving at once.
TEST_F(KambiyoSunucu, OnlyOneOfTheSlipsSavingTheSameChequeAtOnceTakesIt) {
    SayacServisi::TSayacServisi sayac(fDb.get());
    TSahteYevmiye yevmiye;
    TBordroKaydi kayit(*fDb, sayac, &yevmiye);
    TBordro giris = Bordro(25, QStringLiteral("120 01"));
    TBordroSatiri s;
    s.BelgeNo = QStringLiteral("C77");
    s.Vadesi = TDateTime::fromQDate(QDate(2024, 6, 30));
    s.Tutar = Currency(5000000);
    giris.Satirlar = {s};
    // Saving gives the entry slip its IslemID, which the children need to find the cheque.
    kayit.Kaydet(giris);

    const struct {
        int Kod;
        const char* Cari;
    } bordrolar[] = {{26, "320 01"}, {26, "320 02"}, {30, "320 03"}, {27, "120 01"}};
    // QProcess can be neither copied nor moved, hence the pointers. If an ASSERT leaves the test
    // early, destroying them also ends the children still running.
    std::vector<std::unique_ptr<QProcess>> surecler;
    for (const auto& b : bordrolar) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("KAVLOR_BELGE_DB", SunucuYolu(fYol));
        ortam.insert("KAVLOR_GIRIS_ID", QString::number(giris.IslemID));
        ortam.insert("KAVLOR_BORDRO_KODU", QString::number(b.Kod));
        ortam.insert("KAVLOR_CARI", QString::fromLatin1(b.Cari));
        // The standard output must hold nothing but the agreed words; errors are read apart and
        // shown only when the exit code is wrong.
        p->setProcessChannelMode(QProcess::SeparateChannels);
        TestSupport::cocukBaslat(*p, "BordroKaydeden", ortam);
        ASSERT_TRUE(p->waitForStarted(10000));
        surecler.push_back(std::move(p));
    }
    // No child is told to save before all four have read the cheque. Otherwise a late one might
    // load it already moved, and the slips would not compete.
    for (auto& p : surecler) {
        std::string hata;
        ASSERT_TRUE(CiktiBekle(*p, "hazir", 1, &hata)) << hata;
    }
    for (auto& p : surecler)
        p->write("kaydet\n");
    int kaydedilen = 0, reddedilen = 0;
    for (auto& p : surecler) {
        ASSERT_TRUE(p->waitForFinished(120000));
        const QString cikti = QString::fromUtf8(p->readAllStandardOutput());
        EXPECT_EQ(p->exitCode(), 0) << cikti.toStdString() << p->readAllStandardError().toStdString();
        // The test result counts as 0 or 1, so each child adds at most one.
        kaydedilen += cikti.contains(QLatin1String("kaydedildi"));
        if (cikti.contains(QLatin1String("reddedildi"))) {
            ++reddedilen;
            EXPECT_TRUE(cikti.contains(QStringLiteral("C77 Nolu kambiyo evrağı"))) << cikti.toStdString();
        }
    }
    EXPECT_EQ(kaydedilen, 1);
    // Together with the one saved slip this accounts for all four children; one that gave neither
    // answer would show up here.
    EXPECT_EQ(reddedilen, 3);
    // One moving slip, and the cheque moved out of the portfolio once: by that slip.
    EXPECT_EQ(Deger(*fDb, "SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU <> 25").toStdString(), "1");
    EXPECT_EQ(Deger(*fDb, "SELECT COUNT(*) FROM ISLEMLER WHERE TABLO_KODU = 13 AND ALACAK > 0").toStdString(),
              "1");
    // The expected number depends on the winner: kinds 26 and 27 debit an account, so the count is
    // 1, while a win of the bank slip, kind 30, gives 0 on both sides.
    EXPECT_EQ(Deger(*fDb, "SELECT COUNT(*) FROM ISLEMLER WHERE TABLO_KODU = 1 AND BORC > 0").toStdString(),
              Deger(*fDb, "SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU IN (26, 27)").toStdString());
}

TEST_F(KambiyoSunucu, AWorkstationKilledWhileMovingAChequeLeavesItWithItsSlipOrWithout) {
    const quint32 tohum = TestSupport::testTohumu();
    // Adds the seed to each failure message, so that a failing run can be repeated with the same
    // random numbers.
    SCOPED_TRACE("KAVLOR_TEST_TOHUM=" + std::to_string(tohum));
    QRandomGenerator rasgele(tohum);
    SayacServisi::TSayacServisi sayac(fDb.get());
    TSahteYevmiye yevmiye;
    TBordroKaydi kayit(*fDb, sayac, &yevmiye);
    TBordro giris = Bordro(25, QStringLiteral("120 01"));
    TBordroSatiri s;
    s.BelgeNo = QStringLiteral("C78");
    s.Vadesi = TDateTime::fromQDate(QDate(2024, 6, 30));
    s.Tutar = Currency(5000000);
    giris.Satirlar = {s};
    kayit.Kaydet(giris);
    // The entry slip is saved once and the database lives through all ten rounds, so each round
    // must hand the cheque back to the portfolio.
    for (int tur = 0; tur < 10; ++tur) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert("KAVLOR_BELGE_DB", SunucuYolu(fYol));
        ortam.insert("KAVLOR_GIRIS_ID", QString::number(giris.IslemID));
        p->setProcessChannelMode(QProcess::SeparateChannels);
        TestSupport::cocukBaslat(*p, "CiroEdipGeriAlan", ortam);
        ASSERT_TRUE(p->waitForStarted(10000));
        std::string hata;
        ASSERT_TRUE(RasgeleAndaOldur(*p, "kaydedildi", rasgele, &hata)) << hata;
        // Endorsed with its whole slip (header, two rows, voucher), or in the portfolio without one.
        const QString durum = Deger(
            *fDb,
            "SELECT K.SONDURUM || '|' || COALESCE(K.CIRO_KOD, '') || '|' || (SELECT COUNT(*) FROM "
            "ISLEMLISTE WHERE ISLEM_KODU = 26) || '|' || (SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_KODU "
            "= 26) || '|' || (SELECT COUNT(*) FROM MUHFISLISTE M JOIN ISLEMLISTE L ON L.ISLEM_ID = "
            "M.ISLEM_ID WHERE L.ISLEM_KODU = 26) FROM KAMBIYO K");
        // The parts are the cheque's state, the account it was endorsed to, and the counts of slip
        // headers, slip rows and vouchers. A half-written slip such as "1|320 01|1|1|1" matches
        // neither form.
        const bool ciroda = durum == QLatin1String("1|320 01|1|2|1");
        // The account in the middle is left open, so "0||0|0|0" passes.
        const bool portfoyde =
            durum.startsWith(QLatin1String("0|")) && durum.endsWith(QLatin1String("|0|0|0"));
        EXPECT_TRUE(ciroda || portfoyde) << "round " << tur << ": " << durum.toStdString();
        if (durum.startsWith(QLatin1String("1|"))) {
            // The next workstation starts from the portfolio.
            TBordro ciro;
            // The killed child took its slip object with it, so the slip is found again by its
            // kind and loaded from the database.
            ASSERT_TRUE(BordroyuYukle(
                *fDb, Deger(*fDb, "SELECT ISLEM_ID FROM ISLEMLISTE WHERE ISLEM_KODU = 26").toInt(), ciro));
            // Without this the next child could not endorse the cheque, since one that has already
            // moved is refused. It also shows that a slip left by a killed workstation can still
            // be deleted.
            kayit.Sil(ciro);
        }
    }
}

} // namespace
