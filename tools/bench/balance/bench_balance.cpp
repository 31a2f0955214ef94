// A cash account's balance over a million movement rows as the program figures it (carried-forward
// and period sums, deleted documents and integrated rows left out) against one SUM, through the
// account's index, of the rows it counts (and, beside it, of all the account's rows), on a firm-year
// database made by the program.
#include "core/schema/VeriTasarimi.h"
#include "modules/common/Bakiyeler.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace OrtakIslemler;

namespace {

constexpr int kHareket = 1000000;
constexpr int kTur = 7;

bool VeritabaniOlustur(const QString& Yol) {
    using namespace VeriTasarimi;
    TVeriTAsarimi tasarim;
    fb::Database db;
    tasarim.SetDefaultDatabase(&db);
    tasarim.Tablolar().LoadFromFile(QStringLiteral(KAVLOR_SOURCE_DIR "/data/tasarim/FirmaYili.xml"));
    tasarim.KarakterSeti = QStringLiteral("WIN1254");
    tasarim.Siralama = QStringLiteral("PXW_TURK");
    tasarim.BooleanTipi = btString;
    const bool tamam = tasarim.Tablolar().CreateDataBase(Yol, true, 1, true, false, false,
                                                         QStringLiteral("SYSDBA"), bench::adminPassword());
    tasarim.SetDefaultDatabase(nullptr);
    return tamam;
}

// The account's movements over 2025: one in a hundred of a deleted document, one in a hundred of an
// integrated one; a tenth as many of a second account beside them. Made by the server in blocks.
void Hareketler(fb::Database& Db) {
    constexpr int kBlok = 100000;
    // The table's own indexes are rebuilt once after the rows, which is quicker than keeping them.
    const auto indeksler = [&](bool Etkin) {
        fb::Transaction tr(&Db);
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        Db.ExecuteImmediate(QStringLiteral("EXECUTE BLOCK AS DECLARE N VARCHAR(63); BEGIN FOR SELECT "
                                           "TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME = "
                                           "'ISLEMLER' AND RDB$FOREIGN_KEY IS NULL AND RDB$INDEX_NAME NOT IN "
                                           "(SELECT RDB$INDEX_NAME FROM RDB$RELATION_CONSTRAINTS WHERE "
                                           "RDB$INDEX_NAME IS NOT NULL) INTO :N DO EXECUTE STATEMENT 'ALTER "
                                           "INDEX ' || N || ' %1'; END")
                                .arg(Etkin ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")),
                            &tr);
        tr.Commit();
    };
    indeksler(false);
    for (int bas = 0; bas < kHareket + kHareket / 10; bas += kBlok) {
        fb::Transaction tr(&Db);
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        Db.ExecuteImmediate(
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE T DOUBLE PRECISION; BEGIN "
                "WHILE (I < %2) DO BEGIN "
                "T = MOD(I * 7919, 100000000) / 10000.0; "
                "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, KASA_KOD, BORC, ALACAK, "
                "ENTEGRE_ID) "
                "VALUES (:I, IIF(MOD(:I, 100) = 7, 66, 40), 2, DATEADD(MOD(:I * 31, 365) DAY TO DATE "
                "'2025-01-01'), "
                "IIF(:I < %3, 'K1', 'K2'), IIF(MOD(:I, 2) = 0, :T, 0), IIF(MOD(:I, 2) = 1, :T, 0), "
                "IIF(MOD(:I, 100) = 3, :I, 0)); "
                "I = I + 1; END END")
                .arg(bas)
                .arg(std::min(bas + kBlok, kHareket + kHareket / 10))
                .arg(kHareket),
            &tr);
        tr.Commit();
    }
    indeksler(true);
    // Fresh index statistics, as after a restore.
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    for (const char* ix : {"IDX_ISLEMLER_TBKD", "IDX_ISLEMLER_KSKD", "IDX_ISLEMLER_TRH",
                           "IDX_ISLEMLER_ISLKOD", "IDX_ISLEMLER_ENTEGREID", "IDX_ISLEMLER_KSKD_TRH"})
        Db.ExecuteImmediate(QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(ix)), &tr);
    tr.Commit();
}

// One SUM through the account's index: of all its rows, or (Ayni) of just the rows the balance
// counts, which gives the balance itself.
Currency Toplam(fb::Database& Db, bool Ayni) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(
        Ayni ? QStringLiteral("SELECT SUM(BORC - ALACAK) FROM ISLEMLER WHERE KASA_KOD = ? AND TABLO_KODU = 2 "
                              "AND ISLEM_KODU <> 66 AND COALESCE(ENTEGRE_ID, 0) <= 0 PLAN (ISLEMLER INDEX "
                              "(IDX_ISLEMLER_KSKD))")
             : QStringLiteral("SELECT SUM(BORC) - SUM(ALACAK) FROM ISLEMLER WHERE KASA_KOD = ?"));
    q.Params(0)->SetAsString(QStringLiteral("K1"));
    q.ExecQuery();
    const Currency c = q.Fields(0)->AsCurrency();
    q.Close();
    tr.Commit();
    return c;
}

double Sure(const std::function<void()>& Is) {
    QElapsedTimer t;
    t.start();
    Is();
    return double(t.nsecsElapsed()) / 1e6;
}

double Ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("BAKIYE.FDB"));
    if (!VeritabaniOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    std::printf("bench_balance: %d movements of one cash account (and %d of another)\n", kHareket,
                kHareket / 10);
    const double dolum = Sure([&] { Hareketler(db); });
    std::printf("  rows written in %.0f ms\n", dolum);
    const TDateTime t1 = TDateTime::fromQDate(QDate(2025, 1, 1)),
                    t2 = TDateTime::fromQDate(QDate(2025, 12, 31));
    TDevirBakiyeBilgisi b;
    // The cache warmed for all three.
    KasaDevirBakiyesi(db, QStringLiteral("K1"), b, t1, t2);
    Toplam(db, false);
    const Currency ayni = Toplam(db, true);
    if (b.Bakiye != ayni) {
        std::fprintf(stderr, "the balance %s differs from the SUM of its rows %s\n",
                     qPrintable(b.Bakiye.toString()), qPrintable(ayni.toString()));
        return 1;
    }
    std::vector<double> bakiye, sum, sumAyni;
    for (int i = 0; i < kTur; ++i) {
        sum.push_back(Sure([&] { Toplam(db, false); }));
        sumAyni.push_back(Sure([&] { Toplam(db, true); }));
        bakiye.push_back(Sure([&] { KasaDevirBakiyesi(db, QStringLiteral("K1"), b, t1, t2); }));
    }
    const double ob = Ortanca(bakiye), os = Ortanca(sum), oa = Ortanca(sumAyni);
    std::printf(
        "  balance %.1f ms (%s), SUM of the account's rows %.1f ms, SUM of the rows it counts %.1f ms\n", ob,
        qPrintable(b.Bakiye.toString()), os, oa);
    // The balance counts only the rows of documents neither deleted nor integrated: the SUM of those
    // same rows is the fair measure; the SUM of all the account's rows is shown beside it.
    std::printf("bench_balance: median ratio %.2f against the SUM of all the account's rows\n", ob / os);
    bench::Targets targets;
    targets.atMost("balance / SUM of the same rows (medians)", ob / oa, 1.20);
    return targets.exitCode();
}
