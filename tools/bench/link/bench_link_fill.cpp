// Hazirla filling a list grid with 100 000 rows (open, fetch, copy into the grid) against the
// Firebird data set opening and fetching the same rows, in alternating rounds on the same grid.
// Every round is printed. Targets: the median refill at most 1.5 of the median fetch, and the twelfth
// refill of the grid at most 1.1 of the first.
#include "core/db/VeriKatmani.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Transaction.h"
#include "platform/ui/GridTableView.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"
#include "ui/framework/VeriBaglantisi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Reads one table in two ways and compares the times. The main function fills BSTOK with kSatir
// committed rows and makes one grid, then in each round runs Getir, which reads the rows through a
// bare data set, and Doldur, which has a new link fill that same grid. Nothing writes to the table
// during the rounds, so both sides read the same rows. The medians give the first target, the
// first and last times of Doldur the second.
constexpr int kSatir = 100000;

using bench::adminPassword;

double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

double Getir(fb::Database& db) {
    QElapsedTimer t;
    t.start();
    fb::FbDataSet ds(&db);
    ds.SelectSQL =
        QStringLiteral("SELECT\r\n    ID,\r\n    KODU,\r\n    ADI,\r\n    TUTAR\r\nFROM\r\n    BSTOK ");
    ds.Open();
    ds.FetchAll();
    // The time is taken before Close, so it covers making, opening and fetching the data set but
    // not closing it.
    const double ms = Ms(t);
    ds.Close();
    return ms;
}

double Doldur(TcxGridTableView& v, VeriTasarimi::TVeriTAsarimi& tasarim, int& satir) {
    QElapsedTimer t;
    t.start();
    MurvaExpress::TvxVeriBaglantisi l;
    l.SetVeriTasarimi(&tasarim);
    l.TabloAdi = QStringLiteral("BSTOK");
    l.GridView = &v;
    l.Alanlar({QStringLiteral("ID"), QStringLiteral("KODU"), QStringLiteral("ADI"), QStringLiteral("TUTAR")});
    l.Hazirla(false, nullptr);
    const double ms = Ms(t);
    // The copy time is what remains of the total, so it also holds the setting up of the link: 900
    // ms in all with 10 to open and 500 to fetch prints a copy of 390.
    std::printf("  open %u ms, fetch %u ms, copy %.0f ms\n", l.Sure.Execute, l.Sure.Fetch,
                ms - l.Sure.Execute - l.Sure.Fetch);
    satir = v.RecordCount();
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    // Has to be set before QApplication is constructed, because the platform plugin is chosen
    // there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared before db and so destroyed after it: the folder is removed only once the database
    // object is gone.
    QTemporaryDir dir;
    fb::Database db;
    db.DBName = dir.path() + QStringLiteral("/bench_link.fdb");
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = adminPassword();
    db.CreateDatabase();
    db.ExecuteImmediate(
        QStringLiteral("CREATE TABLE BSTOK (ID INTEGER NOT NULL PRIMARY KEY, KODU VARCHAR(20),"
                       " ADI VARCHAR(60), TUTAR NUMERIC(18,4))"));
    // Firebird lets rows be inserted into a new table only after the CREATE TABLE is committed.
    db.DefaultUpdateTransaction()->Commit();
    db.ExecuteImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                       "INSERT INTO BSTOK VALUES (:I, 'S' || :I, 'Stok kartı adı ' || :I, :I * 1.25); I = I "
                       "+ 1; END END")
            .arg(kSatir));
    db.DefaultUpdateTransaction()->Commit();

    MurvaDB::VeriKatmaniniBaslat();
    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.SetDefaultDatabase(&db);
    VeriTasarimi::VarsayilanVeriTasarimi = &tasarim;

    TcxGridTableView v;
    v.setObjectName(QStringLiteral("grListe"));
    for (auto [ad, tip] : {std::pair{"grListeID", "Integer"},
                           {"grListeKODU", "String"},
                           {"grListeADI", "String"},
                           {"grListeTUTAR", "Currency"}})
        v.CreateColumn(QString::fromLatin1(ad))->SetValueType(QString::fromLatin1(tip));
    v.resize(900, 600);
    v.show();

    constexpr int kTur = 12;
    std::vector<double> gs, hs;
    double ilk = 0, son = 0;
    int satir = 0;
    for (int tur = 1; tur <= kTur; ++tur) {
        const double getir = Getir(db);
        const double doldur = Doldur(v, tasarim, satir);
        std::printf("round %2d: data set fetch %.0f ms, Hazirla into the grid %.0f ms\n", tur, getir, doldur);
        gs.push_back(getir);
        hs.push_back(doldur);
        if (tur == 1) ilk = doldur;
        son = doldur;
    }
    const double g = bench::median(gs), h = bench::median(hs);
    std::printf("bench_link_fill: %d rows, medians of %d alternating rounds: data set fetch %.0f ms, Hazirla "
                "into the grid %.0f ms; refill %d %.0f ms against the first %.0f ms\n",
                kSatir, kTur, g, h, kTur, son, ilk);
    // The global points at a local of main, so it is cleared before that local goes out of scope.
    VeriTasarimi::VarsayilanVeriTasarimi = nullptr;
    bench::Targets targets;
    // Doldur overwrites satir in every round, so this checks the row count of the last refill.
    targets.holds("every row in the grid", satir == kSatir);
    targets.atMost("Hazirla into the grid / data set fetch", h / g, 1.5);
    targets.atMost("last refill / first", son / ilk, 1.1);
    return targets.exitCode();
}
