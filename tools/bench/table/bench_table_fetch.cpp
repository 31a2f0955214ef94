// Opening and fetching 1 000 000 rows through ZIZTablo (generated SELECT, runner, forwarding)
// against the same rows read with the Firebird data set alone. Each side reads every row's four
// columns; the ratio is the table object's own cost. Targets: at most 1.2 through the table, at
// most 1.1 with the table held as a plain TDataSet (what grids, copies and handlers hold).
#include "core/db/VeriKatmani.h"
#include "core/db/ZIZTablo.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace MurvaDB;

namespace {

constexpr int kSatir = 1000000;

using bench::adminPassword;

double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// DS decides which static type the calls go through, so the same loop measures FbDataSet, ZIZTablo
// or TDataSet. The result folds the four columns into one number, which main compares between the
// sides. Row 1 gives 1 for the ID, 2 for "S1" and 16 for "Stok kartı adı 1", plus the remainder of
// its raw amount.
template <class DS> int64_t Oku(DS& ds) {
    int64_t k = 0;
    // The fields are looked up by name once, before the loop, so the row loop times reading values
    // and not finding columns.
    TField* id = ds.FieldByName(QStringLiteral("ID"));
    TField* kodu = ds.FieldByName(QStringLiteral("KODU"));
    TField* adi = ds.FieldByName(QStringLiteral("ADI"));
    TField* tutar = ds.FieldByName(QStringLiteral("TUTAR"));
    for (ds.First(); !ds.Eof(); ds.Next())
        k += id->AsInteger() + kodu->AsString().size() + adi->AsString().size() +
             tutar->AsCurrency().raw() % 7;
    return k;
}

// The time covers constructing, opening, fetching, reading and closing. Ms is evaluated before the
// destructor of ds runs, so that stays out, as it does in Tablo.
double Platform(fb::Database& db, int64_t& kontrol) {
    QElapsedTimer t;
    t.start();
    fb::FbDataSet ds(&db);
    ds.SelectSQL =
        QStringLiteral("SELECT\r\n    ID,\r\n    KODU,\r\n    ADI,\r\n    TUTAR\r\nFROM\r\n    BSTOK ");
    ds.Open();
    ds.FetchAll();
    kontrol += Oku(ds);
    ds.Close();
    return Ms(t);
}

// As ZIZTablo, or held as a plain TDataSet by code that does not know the table.
double Tablo(int64_t& kontrol, bool DuzVeriKumesi) {
    QElapsedTimer t;
    t.start();
    ZIZTablo tb;
    // No database is passed here: main has to set the default design and its database before the
    // first call.
    tb.Open(QStringLiteral("BSTOK"),
            {QStringLiteral("ID"), QStringLiteral("KODU"), QStringLiteral("ADI"), QStringLiteral("TUTAR")});
    // A reference to the same object, not a copy; only the static type changes, and with it the
    // instance of Oku that is used.
    TDataSet& d = tb;
    if (DuzVeriKumesi) {
        d.FetchAll();
        kontrol += Oku(d);
    } else {
        tb.FetchAll();
        kontrol += Oku(tb);
    }
    tb.Close();
    return Ms(t);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    fb::Database db;
    db.DBName = dir.path() + QStringLiteral("/bench_table.fdb");
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = adminPassword();
    db.CreateDatabase();
    db.ExecuteImmediate(
        QStringLiteral("CREATE TABLE BSTOK (ID INTEGER NOT NULL PRIMARY KEY, KODU VARCHAR(20),"
                       " ADI VARCHAR(60), TUTAR NUMERIC(18,4))"));
    // Firebird needs the CREATE TABLE committed before a statement can use the new table.
    db.DefaultUpdateTransaction()->Commit();
    db.ExecuteImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                       "INSERT INTO BSTOK VALUES (:I, 'S' || :I, 'Stok kartı adı ' || :I, :I * 1.25); I = I "
                       "+ 1; END END")
            .arg(kSatir));
    db.DefaultUpdateTransaction()->Commit();

    VeriKatmaniniBaslat();
    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.SetDefaultDatabase(&db);
    // The global points at a local of main, so it is set back to nullptr once the last table has
    // been closed.
    VeriTasarimi::VarsayilanVeriTasarimi = &tasarim;

    int64_t k1 = 0, k2 = 0, k3 = 0;
    std::vector<double> ps, zs, vs;
    // The three sides run within the same round, so a slow spell of the machine falls on them
    // alike instead of on one side only.
    for (int tur = 0; tur < 5; ++tur) {
        ps.push_back(Platform(db, k1));
        zs.push_back(Tablo(k2, false));
        vs.push_back(Tablo(k3, true));
    }
    const double p = bench::median(ps), z = bench::median(zs), v = bench::median(vs);
    // Each checksum has grown over the same five rounds, so equality means the sides summed to the
    // same values.
    const bool ayni = k1 == k2 && k1 == k3;
    std::printf("bench_table_fetch: %d rows, medians of 5 alternating rounds: platform data set %.0f ms, "
                "ZIZTablo %.0f ms, ZIZTablo as TDataSet %.0f ms\n",
                kSatir, p, z, v);
    VeriTasarimi::VarsayilanVeriTasarimi = nullptr;
    bench::Targets targets;
    targets.holds("the same values on every side", ayni);
    targets.atMost("ZIZTablo / platform data set", z / p, 1.2);
    targets.atMost("ZIZTablo as TDataSet / platform data set", v / p, 1.1);
    return targets.exitCode();
}
