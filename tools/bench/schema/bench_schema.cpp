// CreateDataBase on a database that is already up to date, against the least any open does:
// attaching, reading the version row and detaching. The version-equal path runs on every open.
//   bench_schema [design.xml] [rounds]
#include "core/schema/VeritabaniOlusturucu.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace VeriTasarimi;

namespace {

// Builds a new Database for each call, so every call pays for a full attach and detach. Returns
// the number of rows in DBVERSION, which main uses as proof that the read really found something.
int okuVeKapat(const QString& yol) {
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    int n = 0;
    {
        fb::Transaction tr(&db);
        // The statement and the transaction live in this inner block so that both are gone before
        // db.Close() runs.
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(&db, &tr);
        q.SetSQL(QStringLiteral("SELECT * FROM DBVERSION"));
        q.ExecQuery();
        while (!q.Eof()) {
            ++n;
            q.Next();
        }
        tr.Commit();
    }
    db.Close();
    return n;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString kaynak = QStringLiteral(KAVLOR_SOURCE_DIR);
    // A design file that does not exist, even one named on the command line, is replaced by
    // Yonetim.xml; the name printed later shows which one was used.
    QString tasarimDosyasi =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : kaynak + QStringLiteral("/data/tasarim/FirmaYili.xml");
    if (!QFileInfo::exists(tasarimDosyasi))
        tasarimDosyasi = kaynak + QStringLiteral("/data/tasarim/Yonetim.xml");
    // Opens per round, not the number of rounds, which is fixed at kTur.
    const int tur = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 30;

    bench::Targets targets;
    TVeriTAsarimi tasarim;
    fb::Database db;
    // db is declared after tasarim and so is destroyed before it. For that reason each way out of
    // main first sets the default database back to nullptr.
    tasarim.SetDefaultDatabase(&db);
    tasarim.Tablolar().LoadFromFile(tasarimDosyasi);
    // Chosen by the end of the file name, case included: a path ending in FirmaYili.xml gets
    // btString, any other design btInteger.
    tasarim.BooleanTipi = tasarimDosyasi.endsWith(QStringLiteral("FirmaYili.xml")) ? btString : btInteger;

    QTemporaryDir klasor;
    const QString yol = QDir(klasor.path()).filePath(QStringLiteral("BENCH.FDB"));
    QElapsedTimer t;
    t.start();
    // The file does not exist yet, so this call does the full build. The later calls repeat the
    // same arguments and therefore meet a database whose version is already equal.
    const bool ilk = tasarim.Tablolar().CreateDataBase(yol, true, 1, true, false, false,
                                                       QStringLiteral("SYSDBA"), bench::adminPassword());
    const qint64 olusturma = t.elapsed();
    std::printf("design: %s (%d tables, %d views, %d procedures)\n",
                qPrintable(QFileInfo(tasarimDosyasi).fileName()), tasarim.Tablolar().Count(),
                tasarim.Tablolar().Viewler().Count(), tasarim.Tablolar().Prosedurler().Count());
    std::printf("first CreateDataBase (builds the schema): %lld ms, result %s, %d failed statements\n",
                (long long)olusturma, ilk ? "true" : "false", int(tasarim.Tablolar().DDLHatalari.size()));
    // Connection errors are listed in full, failed statements only up to the fifth, each message
    // cut to 200 characters.
    if (!ilk) {
        for (const QString& h : tasarim.Tablolar().VeritabaniBaglantiHatalari.items())
            std::printf("  %s\n", qPrintable(h));
        int i = 0;
        for (const auto& h : tasarim.Tablolar().DDLHatalari) {
            if (++i > 5) break;
            std::printf("  %s: %s\n", qPrintable(h.Nesne), qPrintable(h.Hata.left(200)));
        }
        tasarim.SetDefaultDatabase(nullptr);
        return targets.setupFailed("the first CreateDataBase (nothing to time an up-to-date check on)");
    }
    // Warm both paths once.
    if (okuVeKapat(yol) <= 0 ||
        !tasarim.Tablolar().CreateDataBase(yol, true, 1, true, false, false, QStringLiteral("SYSDBA"),
                                           bench::adminPassword())) {
        tasarim.SetDefaultDatabase(nullptr);
        return targets.setupFailed("the version row read or the second CreateDataBase");
    }

    // Alternating rounds: the baseline and the check side by side, each round timed over `tur` opens.
    constexpr int kTur = 5;
    std::vector<double> tabanlar, guncellar;
    int satir = 0;
    // Stays true only if every timed CreateDataBase call returns true.
    bool hepsi = true;
    std::printf("round  attach+version+detach  CreateDataBase  ratio\n");
    for (int r = 1; r <= kTur; ++r) {
        t.restart();
        for (int i = 0; i < tur; ++i)
            satir = okuVeKapat(yol);
        // Mean time of one open in this round: 30 opens in 120 ms give 4 ms.
        const double b = double(t.nsecsElapsed()) / 1e6 / tur;
        t.restart();
        // The call stands to the left of && so that it runs even after a failure. The other way
        // round, one false would skip the remaining calls and make the round look faster.
        for (int i = 0; i < tur; ++i)
            hepsi = tasarim.Tablolar().CreateDataBase(yol, true, 1, true, false, false,
                                                      QStringLiteral("SYSDBA"), bench::adminPassword()) &&
                    hepsi;
        const double g = double(t.nsecsElapsed()) / 1e6 / tur;
        std::printf("%5d  %18.2f ms  %11.2f ms  %5.2f\n", r, b, g, g / b);
        tabanlar.push_back(b);
        guncellar.push_back(g);
    }
    // The target compares these two medians with each other; the ratios printed per round are for
    // reading only.
    const double taban = bench::median(tabanlar), guncel = bench::median(guncellar);

    std::printf("medians of %d alternating rounds:\n", kTur);
    std::printf("baseline: attach + read the version row (%d row) + detach: %.2f ms\n", satir, taban);
    std::printf("CreateDataBase, version equal: %.2f ms\n", guncel);
    tasarim.SetDefaultDatabase(nullptr);
    // satir holds the row count of the last baseline read. An empty version table fails this
    // check, whatever the times say.
    targets.holds("every up-to-date check succeeded", hepsi && satir > 0);
    targets.atMost("up-to-date check / attach + version row + detach", guncel / taban, 1.3);
    return targets.exitCode();
}
