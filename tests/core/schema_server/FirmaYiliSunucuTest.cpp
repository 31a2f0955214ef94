// A firm-year database created from the shipped design through the server: its objects, a second
// open, and the change events that reach another workstation's connection.
#include "platform/firebird/EventAlerter.h"
#include "platform/types/ScopeGuard.h"
#include "tests/core/schema/FirmaYiliTestOrtami.h"

#include <QCoreApplication>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

using namespace VeriTasarimi;
using namespace FirmaYiliTest;

namespace {

// Qt events are processed while waiting: the alerter delivers on this thread.
bool Bekle(const std::function<bool()>& Tamam, int Ms) {
    // The condition is tested before the first pause, so one that already holds returns at once.
    // It is tested again after the timeout, so a late success still counts. A condition that is
    // constantly false turns this into a fixed wait that keeps events flowing.
    QElapsedTimer t;
    t.start();
    while (!Tamam() && t.elapsed() < Ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return Tamam();
}

// The database is created once for the whole suite and shared through static members, so a case
// that changes it must put back what later cases rely on.
class FirmaYiliSunucu : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // With no server the pointers stay null. SetUp then skips each case, and TearDownTestSuite
        // returns at its first check.
        if (TestSupport::testServer().isEmpty()) return;
        fHatalar = new QString;
        fTasarim = new TVeriTAsarimi;
        fDb = new fb::Database;
        fTasarim->SetDefaultDatabase(fDb);
        fDosya = new QString(YeniVeritabaniYolu(QStringLiteral("FIRMA_YILI_SUNUCU")));
        // Server name, colon and path form the connection string. The bare path is kept as well,
        // because the file is removed locally at the end.
        fYol = new QString(TestSupport::testServer() + u':' + *fDosya);
        // An exception here is turned into text in fHatalar and leaves fB null, so SetUp can fail
        // each case with the reason.
        try {
            TasarimiYukle(*fTasarim);
            QElapsedTimer sure;
            sure.start();
            fSonuc = fTasarim->Tablolar().CreateDataBase(
                *fYol, true, 1, true, false, false, TestSupport::adminUser(), TestSupport::adminPassword());
            fSure = sure.elapsed();
            *fHatalar = HataMetinleri(fTasarim->Tablolar());
            // fB exists only after a successful creation; the other members can be set even when
            // it failed.
            if (fSonuc) fB = new TBaglanti(*fYol);
        } catch (const std::exception& e) {
            *fHatalar += QString::fromUtf8(e.what());
        }
    }
    static void TearDownTestSuite() {
        if (!fTasarim) return;
        if (fB) {
            try {
                // The drop needs the open connection, so it comes before fB is deleted. A failed
                // drop is ignored so that the rest of the cleanup still runs, including the
                // removal of the file.
                fB->Db()->DropDatabase();
            } catch (const std::exception&) {
            }
        }
        delete fB;
        fB = nullptr;
        // Detached first, so the design never holds a pointer to a deleted database; fDb is
        // deleted only after the design is gone.
        fTasarim->SetDefaultDatabase(nullptr);
        delete fTasarim;
        fTasarim = nullptr;
        delete fDb;
        // The server runs on this machine: a database left by a failed creation goes too.
        QFile::remove(*fDosya);
        delete fDosya;
        delete fYol;
        delete fHatalar;
    }
    // A missing server skips the case, while a server on which the creation failed makes it fail
    // with the collected errors.
    void SetUp() override {
        if (TestSupport::testServer().isEmpty())
            GTEST_SKIP() << "no test server (KAVLOR_TEST_SERVER is empty)";
        ASSERT_NE(fB, nullptr) << fHatalar->toStdString();
    }

    // Valid only inside a case, after SetUp has checked that fB is not null.
    static TBaglanti& B() { return *fB; }

    static TVeriTAsarimi* fTasarim;
    static fb::Database* fDb;
    static QString* fDosya;
    static QString* fYol;
    static QString* fHatalar;
    static bool fSonuc;
    static qint64 fSure;
    static TBaglanti* fB;
};
TVeriTAsarimi* FirmaYiliSunucu::fTasarim = nullptr;
fb::Database* FirmaYiliSunucu::fDb = nullptr;
QString* FirmaYiliSunucu::fDosya = nullptr;
QString* FirmaYiliSunucu::fYol = nullptr;
QString* FirmaYiliSunucu::fHatalar = nullptr;
bool FirmaYiliSunucu::fSonuc = false;
qint64 FirmaYiliSunucu::fSure = 0;
TBaglanti* FirmaYiliSunucu::fB = nullptr;

TEST_F(FirmaYiliSunucu, YeniVeritabaniTasarimdakiHerNesneyiTasir) {
    EXPECT_TRUE(fSonuc);
    EXPECT_TRUE(fHatalar->isEmpty()) << fHatalar->toStdString();
    std::cout << "[ firm-year database created through the server in " << fSure << " ms ]" << std::endl;
    // Compares the created structure with the design and returns the differences as text, so an
    // empty list means they agree.
    const QStringList farklar = YapiFarklari(B(), fTasarim->Tablolar());
    EXPECT_TRUE(farklar.isEmpty()) << farklar.join(u'\n').toStdString();
    // The 1 is the version handed to CreateDataBase, and the 0 is the DURUM value beside it.
    EXPECT_EQ(Yazi(B().Satirlar(QStringLiteral("SELECT VERSION, DURUM FROM DBVERSION"))),
              Yazi(QStringList{"1|0"}));
}

TEST_F(FirmaYiliSunucu, IkinciAcilisHicbirSeyDegistirmez) {
    const QString once = NesneSayilari(B());
    const int versiyon = B().Deger(QStringLiteral("SELECT VERSION FROM DBVERSION")).toInt();
    // The suite's database goes back to the version it was made with, for the cases after this one.
    const TScopeGuard geriAl(
        [versiyon] { B().Calistir({QStringLiteral("UPDATE DBVERSION SET VERSION = %1").arg(versiyon)}); });

    // Same design and same version: the open may not issue a single command.
    const TIkinciAcilis ayni = TekrarAc(*fTasarim, *fYol, versiyon);
    EXPECT_TRUE(ayni.Sonuc) << ayni.Hatalar.toStdString();
    EXPECT_TRUE(ayni.Komutlar.isEmpty()) << ayni.Komutlar.join(u'\n').toStdString();

    // With the version raised, say from 1 to 2, and the design unchanged, only the version record
    // may be written.
    const TIkinciAcilis yeni = TekrarAc(*fTasarim, *fYol, versiyon + 1);
    EXPECT_TRUE(yeni.Sonuc) << yeni.Hatalar.toStdString();
    for (const QString& k : yeni.Komutlar)
        EXPECT_TRUE(k.startsWith(QStringLiteral("UPDATE DBVERSION"))) << k.left(400).toStdString();
    // The loop above also passes on an empty list, so this check proves that the version really
    // moved.
    EXPECT_EQ(B().Deger(QStringLiteral("SELECT VERSION FROM DBVERSION")).toInt(), versiyon + 1);
    EXPECT_EQ(Yazi(NesneSayilari(B())), Yazi(once));
}

// The agenda triggers and the new-message procedure post their events at commit; a listener on a
// second connection receives each of them, and nothing for a change that was rolled back.
TEST_F(FirmaYiliSunucu, OlaylarIkinciBaglantiyaUlasir) {
    auto dinleyici = TestSupport::databaseFor(*fYol);
    dinleyici->Open();
    // Declared after the connection it listens on, so it is destroyed before it.
    fb::EventAlerter alarm(dinleyici.get());
    alarm.Events = {QStringLiteral("AJANDA_DEGISTI"), QStringLiteral("GNL_AJANDA_DEGISTI"),
                    QStringLiteral("YENI_ILETI")};
    QStringList gelen;
    alarm.OnEventAlert = [&](const QString& Ad, int) { gelen << Ad; };
    // The event names and the handler are in place before registration, so no answer can arrive
    // without a receiver.
    alarm.RegisterEvents();
    ASSERT_TRUE(alarm.Registered());
    Bekle([] { return false; }, 300); // the first answer only tells the current counts
    // Drops any names that came with that first answer; each case below expects to start from an
    // empty list.
    gelen.clear();

    struct Durum {
        QStringList Komutlar;
        const char* Olay;
    };
    // The order matters: the update and the delete act on the 'U1' row that the first entry
    // inserts. The last entry needs two commands, since the message event comes from the procedure
    // and not from the insert.
    const std::vector<Durum> durumlar = {
        {{"INSERT INTO AJANDA (CAPTION, START1, KULLANICI_NO) VALUES ('Toplantı', '2026-12-21 10:00', 'U1')"},
         "AJANDA_DEGISTI"},
        {{"UPDATE AJANDA SET CAPTION = 'Toplantı (ertelendi)' WHERE KULLANICI_NO = 'U1'"}, "AJANDA_DEGISTI"},
        {{"DELETE FROM AJANDA WHERE KULLANICI_NO = 'U1'"}, "AJANDA_DEGISTI"},
        {{"INSERT INTO GNL_AJANDA (KONU, BASLANGIC) VALUES ('Ortak takvim', '2026-12-22 09:00')"},
         "GNL_AJANDA_DEGISTI"},
        {{"INSERT INTO ILETILER (GONDERICI_KODU, ALICI_KODU, MESAJ) VALUES ('U1', 'U2', 'Merhaba')",
          "EXECUTE PROCEDURE PRC_ILETILER_YENI_EVENT"},
         "YENI_ILETI"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Komutlar.join(u'\n').toStdString());
        B().Calistir(d.Komutlar);
        // Returns as soon as a name arrives, and waits at most five seconds. The next line then
        // requires exactly the expected name, so an extra or a different event fails the case.
        EXPECT_TRUE(Bekle([&] { return !gelen.isEmpty(); }, 5000));
        EXPECT_EQ(Yazi(gelen), Yazi(QString::fromLatin1(d.Olay)));
        gelen.clear();
    }

    {
        // Uses its own transaction so that the insert can be undone. Committed, the same insert
        // would post AJANDA_DEGISTI.
        fb::Transaction tr(B().Db());
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        B().Db()->ExecuteImmediate(QStringLiteral("INSERT INTO AJANDA (CAPTION) VALUES ('Vazgeçildi')"), &tr);
        tr.Rollback();
    }
    // An event that must not come cannot be waited for, so the test gives it half a second to show
    // up.
    Bekle([] { return false; }, 500);
    EXPECT_TRUE(gelen.isEmpty()) << Yazi(gelen);
    // Stops listening while gelen, which the handler writes to, still exists.
    alarm.UnRegisterEvents();
}

} // namespace

// Through the server a file that is there but is no database (empty, text) is told and left as
// it is; only a missing one is created.
TEST(FirmaYiliSunucuDosyasi, AFileThatIsNotADatabaseIsLeftAsItIs) {
    if (TestSupport::testServer().isEmpty()) GTEST_FAIL() << "the suite needs KAVLOR_TEST_SERVER";
    // Two kinds of content: a file of zero bytes and a short plain text.
    for (const QByteArray& icerik : {QByteArray(), QByteArray("bu bir veritabanı değil\n")}) {
        const QString dosya = YeniVeritabaniYolu(QStringLiteral("BOZUK_SUNUCU"));
        {
            // The block closes the file, so its content is written out before the server looks at
            // it.
            QFile f(dosya);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(icerik);
        }
        TVeriTAsarimi tasarim;
        fb::Database db;
        tasarim.SetDefaultDatabase(&db);
        TasarimiYukle(tasarim);
        // Must return false and also give the expected message, so a failure for some other reason
        // does not pass.
        EXPECT_FALSE(tasarim.Tablolar().CreateDataBase(TestSupport::testServer() + u':' + dosya, true, 1,
                                                       true, false, false, TestSupport::adminUser(),
                                                       TestSupport::adminPassword()));
        EXPECT_TRUE(HataMetinleri(tasarim.Tablolar()).contains(QStringLiteral("Firebird veritabanı değil")))
            << HataMetinleri(tasarim.Tablolar()).toStdString();
        // db is declared after tasarim and so is destroyed first; detaching keeps tasarim from
        // pointing at it by then.
        tasarim.SetDefaultDatabase(nullptr);
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared byte for byte, so even an empty file must still be empty.
        EXPECT_EQ(f.readAll(), icerik);
        f.close();
        QFile::remove(dosya);
    }
}
