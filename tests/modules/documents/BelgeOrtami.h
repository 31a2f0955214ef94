#pragma once
// A firm-year database made once per test program from the shipped design, a settings source the
// tests fill, and small helpers to look into the tables.
#include "core/db/VeriKatmani.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"
#include "tests/support/SahteAyarlar.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VeriOkuma.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace BelgeTest {

// The AYARLAR columns a test sets; every other column reads as Null.
using TestSupport::TSahteAyarlar;

inline TSahteAyarlar& Ayarlar() {
    static TSahteAyarlar a;
    return a;
}

inline QString VeritabaniYolu(const QString& Ad) {
    const QString yol = TestSupport::newDatabasePath(Ad);
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        return QStringLiteral("/dev/shm/") + QFileInfo(yol).fileName();
    return yol;
}

// Creates a firm-year database at Yol from data/tasarim/FirmaYili.xml.
inline void FirmaYiliOlustur(const QString& Yol) {
    using namespace VeriTasarimi;
    TVeriTAsarimi tasarim;
    fb::Database db;
    tasarim.SetDefaultDatabase(&db);
    tasarim.Tablolar().LoadFromFile(TestSupport::sourceDir() + QStringLiteral("/data/tasarim/FirmaYili.xml"));
    tasarim.KarakterSeti = QStringLiteral("WIN1254");
    tasarim.Siralama = QStringLiteral("PXW_TURK");
    tasarim.BooleanTipi = btString;
    const bool ok = tasarim.Tablolar().CreateDataBase(Yol, true, 1, true, false, false,
                                                      TestSupport::adminUser(), TestSupport::adminPassword());
    tasarim.SetDefaultDatabase(nullptr);
    if (ok) return;
    // The designer's own notes and the engine's reason for each statement that failed.
    const TFirebirdDatabaseDesigner& d = tasarim.Tablolar();
    QStringList hatalar = d.VeritabaniBaglantiHatalari.items();
    for (const auto& h : d.DDLHatalari)
        hatalar << h.Nesne + QStringLiteral(": ") + h.SQL.left(300) + QStringLiteral(" -> ") + h.Hata;
    throw std::runtime_error("firm-year database could not be created at " + Yol.toStdString() + ":\n" +
                             hatalar.join(u'\n').toStdString());
}

// One firm-year database for the whole program (made on first use, removed at exit), and a copy of it
// as it was made, which nothing opens: the source of the cases' own copies.
struct TOrtakVeritabani {
    QString Yol, Bos;
    TOrtakVeritabani()
        : Yol(VeritabaniYolu(QStringLiteral("BELGE_ORTAK"))),
          Bos(VeritabaniYolu(QStringLiteral("BELGE_BOS"))) {
        FirmaYiliOlustur(Yol);
        if (!QFile::copy(Yol, Bos))
            throw std::runtime_error("empty firm-year database not copied to " + Bos.toStdString());
    }
    ~TOrtakVeritabani() {
        QFile::remove(Yol);
        QFile::remove(Bos);
    }
};

inline const TOrtakVeritabani& OrtakVeritabani() {
    static TOrtakVeritabani v;
    return v;
}

inline const QString& OrtakVeritabaniYolu() {
    return OrtakVeritabani().Yol;
}

// A new copy of the empty firm-year database; the caller removes it.
inline QString BosVeritabaniKopyasi() {
    const QString yol = VeritabaniYolu(QStringLiteral("BELGE_KOPYA"));
    if (!QFile::copy(OrtakVeritabani().Bos, yol))
        throw std::runtime_error("firm-year database not copied to " + yol.toStdString());
    return yol;
}

// Statements in one committed transaction.
inline void Calistir(fb::Database& Db, const QStringList& Komutlar) {
    TestSupport::Calistir(Db, Komutlar);
}

using TestSupport::Deger;
using TestSupport::Satirlar;

// Waits until the child process has written Kelime Adet times; false (with its error output in
// Hata) when it writes nothing for SureMs.
inline bool CiktiBekle(QProcess& P, const char* Kelime, int Adet, std::string* Hata = nullptr,
                       int SureMs = 60000) {
    QByteArray tampon;
    while (int(tampon.count(Kelime)) < Adet) {
        if (!P.waitForReadyRead(SureMs)) {
            if (Hata) *Hata = P.readAllStandardError().toStdString();
            return false;
        }
        tampon += P.readAllStandardOutput();
    }
    return true;
}

// Kills the child process, which saves documents one after another and writes Kelime after each,
// at a random moment of its work: once it saves steadily, after a delay spread over about three of
// its saves' durations, so that the moment falls anywhere inside a save (at any of its steps) and
// not only between two saves. False (with its error output in Hata) when it stops saving.
inline bool RasgeleAndaOldur(QProcess& P, const char* Kelime, QRandomGenerator& Rasgele,
                             std::string* Hata = nullptr) {
    if (!CiktiBekle(P, Kelime, 2, Hata)) return false;
    QElapsedTimer sure;
    sure.start();
    if (!CiktiBekle(P, Kelime, 3, Hata)) return false;
    const qint64 kayitUs = std::max<qint64>(1, sure.nsecsElapsed() / 3000);
    QThread::usleep(unsigned(Rasgele.bounded(quint64(3 * kayitUs))));
    ::kill(pid_t(P.processId()), SIGKILL);
    return P.waitForFinished(30000);
}

// A connection to the shared database, settings source set, a known current user. A fixture whose
// cases save documents under fixed numbers or rows under fixed keys sets fKendiKopyasi in its
// constructor: each case then works on its own copy of the empty firm-year database, removed when the
// case ends, so that nothing it wrote meets a later case (nor itself in a repeated run).
class TBelgeTesti : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramAyarlari::AyarKaynagiAyarla(&Ayarlar());
        Ayarlar().Degerler.clear();
        if (!MurvaDB::AktifKullanici)
            MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
        MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("AHMET");
        MurvaDB::AktifKullanici->AdiSoyadi = QStringLiteral("Ahmet Yılmaz");
        if (fKendiKopyasi) fKopya = BosVeritabaniKopyasi();
        fDb = TestSupport::databaseFor(fKendiKopyasi ? fKopya : OrtakVeritabaniYolu());
        fDb->Open();
    }
    void TearDown() override {
        fDb.reset();
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
        if (!fKopya.isEmpty()) QFile::remove(fKopya);
        fKopya.clear();
    }
    fb::Database& Db() { return *fDb; }

    std::unique_ptr<fb::Database> fDb;
    bool fKendiKopyasi = false;
    QString fKopya;
};

} // namespace BelgeTest
