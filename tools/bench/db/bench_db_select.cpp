// 100 000 single-row parameterised SELECTs: a fresh TSorguCalistir per query (generated SELECT,
// criterion, ParametreEkle, Open, one field read) against the same work done with the Firebird
// layer alone (a fresh data set or statement with the written text). The runner reads the
// table's columns and key from the system tables once per attachment, so the ratio shows its
// own cost only.
#include "core/db/MetaVeriOnbellegi.h"
#include "core/db/SorguCalistir.h"
#include "core/db/VeriKatmani.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace MurvaDB;

namespace {

// Each pass runs kSorgu queries over kSatir rows, so with 100 000 and 1 000 every row is read
// exactly 100 times. A pass therefore always adds the same sum to its check total, and the
// comparison at the end of main depends on that.
constexpr int kSorgu = 100000;
constexpr int kSatir = 1000;

using bench::adminPassword;

// The text the runner has to generate for itself on the other side. Its columns and criterion must
// stay in step with the alanlar lists and the KriterEkle calls below, or the two sides no longer
// do the same work.
const QString kMetin = QStringLiteral("SELECT ID, KODU, ADI, TUTAR FROM BCARI WHERE ID=:ID");

double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// Constructing, preparing, opening and closing the data set all fall within the measured time,
// because the object is made anew in each iteration. The length of ADI is added to kontrol, so
// each query has to deliver its row and the sides can be compared afterwards.
double PlatformVeriKumesi(fb::Database& db, int64_t& kontrol) {
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kSorgu; ++i) {
        fb::FbDataSet ds(&db);
        ds.TrimCharFields = true;
        ds.SelectSQL = kMetin;
        // Keys run from 1 to kSatir and start again: i = 0 gives 1, i = 999 gives 1000, i = 1000
        // gives 1.
        ds.ParamByName(QStringLiteral("ID"))->SetAsInteger(i % kSatir + 1);
        ds.Open();
        kontrol += ds.FieldByName(QStringLiteral("ADI"))->AsString().size();
        ds.Close();
    }
    return Ms(t);
}

// No database is passed in, so the runner depends on the default design that main sets before the
// first call. The field list is built once per pass, while the query object and its SQL are made
// anew for each query.
double SorguVeriKumesi(int64_t& kontrol) {
    QElapsedTimer t;
    t.start();
    const QStringList alanlar{QStringLiteral("ID"), QStringLiteral("KODU"), QStringLiteral("ADI"),
                              QStringLiteral("TUTAR")};
    for (int i = 0; i < kSorgu; ++i) {
        TSorguCalistir q(QStringLiteral("BCARI"), dtDataSet);
        q.Select(QStringLiteral("BCARI"), alanlar);
        q.KriterEkle(QStringLiteral("ID=:ID"), sopAND);
        q.ParametreEkle(QStringLiteral("ID"), ptInteger, i % kSatir + 1);
        q.Open();
        kontrol += q.FieldByName(QStringLiteral("ADI"))->AsString().size();
    }
    return Ms(t);
}

// The same loop as PlatformVeriKumesi on a bare statement, the baseline for SorguSorgu.
double PlatformSorgu(fb::Database& db, int64_t& kontrol) {
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kSorgu; ++i) {
        fb::Statement s(&db);
        s.TrimCharFields = true;
        s.SetSQL(kMetin);
        s.ParamByName(QStringLiteral("ID"))->SetAsInteger(i % kSatir + 1);
        s.ExecQuery();
        kontrol += s.FieldByName(QStringLiteral("ADI"))->AsString().size();
        s.Close();
    }
    return Ms(t);
}

double SorguSorgu(int64_t& kontrol) {
    QElapsedTimer t;
    t.start();
    const QStringList alanlar{QStringLiteral("ID"), QStringLiteral("KODU"), QStringLiteral("ADI"),
                              QStringLiteral("TUTAR")};
    for (int i = 0; i < kSorgu; ++i) {
        // With dtQuery the runner is started by Execute instead of Open. Its destruction at the
        // end of the iteration is timed too, as Close is on the platform side.
        TSorguCalistir q(QStringLiteral("BCARI"), dtQuery);
        q.Select(QStringLiteral("BCARI"), alanlar);
        q.KriterEkle(QStringLiteral("ID=:ID"), sopAND);
        q.ParametreEkle(QStringLiteral("ID"), ptInteger, i % kSatir + 1);
        q.Execute();
        kontrol += q.FieldByName(QStringLiteral("ADI"))->AsString().size();
    }
    return Ms(t);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Declared before db, so it is destroyed after it and the folder is removed only once the
    // database object is gone.
    QTemporaryDir dir;
    fb::Database db;
    db.DBName = dir.path() + QStringLiteral("/bench_db.fdb");
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = adminPassword();
    db.CreateDatabase();
    db.ExecuteImmediate(
        QStringLiteral("CREATE TABLE BCARI (ID INTEGER NOT NULL PRIMARY KEY, KODU VARCHAR(20),"
                       " ADI VARCHAR(60), TUTAR NUMERIC(18,4))"));
    // Firebird lets a new table be used by other statements only after the transaction that
    // created it has committed, so this comes before the insert is prepared.
    db.DefaultUpdateTransaction()->Commit();
    {
        // One prepared statement serves all the rows and they are committed together. The block
        // ends its life before anything is timed.
        fb::Statement ins(&db);
        ins.SetSQL(QStringLiteral("INSERT INTO BCARI (ID, KODU, ADI, TUTAR) VALUES (?, ?, ?, ?)"));
        for (int i = 1; i <= kSatir; ++i) {
            ins.Params(0)->SetAsInteger(i);
            ins.Params(1)->SetAsString(QStringLiteral("C%1").arg(i, 5, 10, QChar(u'0')));
            ins.Params(2)->SetAsString(QStringLiteral("Müşteri Şirketi %1").arg(i));
            ins.Params(3)->SetAsCurrency(Currency::fromRaw(int64_t(i) * 12345));
            ins.ExecQuery();
        }
        db.DefaultUpdateTransaction()->Commit();
    }
    VeriKatmaniniBaslat();
    VeriTasarimi::TVeriTAsarimi tasarim;
    // The runner passes get no database of their own; this design, bound to db and published as
    // the default, must be in place before the first of them.
    tasarim.SetDefaultDatabase(&db);
    VeriTasarimi::VarsayilanVeriTasarimi = &tasarim;

    int64_t k1 = 0, k2 = 0, k3 = 0, k4 = 0;
    // Warm-up, then five alternating rounds of the four, compared by their medians.
    PlatformVeriKumesi(db, k1);
    std::vector<double> pvs, svs, pqs, sqs;
    // Read before the runner's first pass, so any reading of the system tables that pass causes is
    // part of the count printed below.
    const int sorguOnce = MetaVeriOnbellegi::SorguSayisi();
    for (int tur = 0; tur < 5; ++tur) {
        pvs.push_back(PlatformVeriKumesi(db, k1));
        svs.push_back(SorguVeriKumesi(k2));
        pqs.push_back(PlatformSorgu(db, k3));
        sqs.push_back(SorguSorgu(k4));
    }
    const double pv = bench::median(pvs), sv = bench::median(svs), pq = bench::median(pqs),
                 sq = bench::median(sqs);
    const int metaSorgu = MetaVeriOnbellegi::SorguSayisi() - sorguOnce;
    std::printf("%d single-row parameterised SELECTs, fresh object per query (medians of 5 rounds)\n",
                kSorgu);
    std::printf("data set : FbDataSet %.0f ms, TSorguCalistir(dtDataSet) %.0f ms\n", pv, sv);
    std::printf("statement: fb::Statement %.0f ms, TSorguCalistir(dtQuery) %.0f ms\n", pq, sq);
    std::printf("system-table queries of the runner during the runs: %d\n", metaSorgu);
    bench::Targets targets;
    // The ratio is runner over platform: 1000 ms against 1250 ms gives 1.25 and passes, 1350 ms
    // gives 1.35 and misses.
    targets.atMost("data set, TSorguCalistir / FbDataSet", sv / pv, 1.30);
    targets.atMost("statement, TSorguCalistir / fb::Statement", sq / pq, 1.30);
    // k1 also holds the warm-up, so it covers six passes where k2 covers five; dividing each by
    // its passes gives the sum of one pass. k3 and k4 both cover five and compare directly. A
    // change to the number of rounds must change these divisors too.
    targets.holds("the same rows on every side", k1 / 6 == k2 / 5 && k3 == k4);
    db.DropDatabase();
    return targets.exitCode();
}
