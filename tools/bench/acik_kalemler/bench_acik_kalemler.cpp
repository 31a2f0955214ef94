// The open items of every account (debit side, with their closing links), the ageing of every
// account's balance and the Form Ba list of a month, over 1 000 000 movements and 1 000 000 document
// headers of 10 000 accounts in 2023-2024, each against one hand-written query reading the same rows.
// Alternating rounds after a warm-up, medians compared; targets 1.5, 1.5 and 1.3 times the baseline.
#include "core/lib/ProgramAyarlari.h"
#include "modules/reports/AcikKalemler.h"
#include "modules/reports/BakiyeYaslandirma.h"
#include "modules/reports/FormBaBs.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/BosAyarlar.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

// Account codes are padded to five digits, CR-00000 to CR-09999. Beyond 100000 accounts LPAD would
// cut the number and codes would repeat.
constexpr int kHesap = 10000;
constexpr int kHareket = 1000000;
constexpr int kBelge = 1000000;
constexpr int kBag = 200000;

// Fills the tables inside the server, without a round trip per row. The factor 7919 shares no
// divisor with 10000, so every run of 10000 movements visits each account once and each gets 100.
// Dates advance evenly: movement 500000 falls 365 days after 1 January 2023, the last one on 30
// December 2024. Every link closes 50 of a debit of at least 100, so linked debits stay partly
// open.
void Doldur(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    // Accounts, every tenth pair sharing a tax number, made by the server.
    Db.ExecuteImmediate(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO CARI "
            "(KODU, UNVANI, VERGI_NO_TCNO, ULKE, PASIF) VALUES ('CR-' || LPAD(:I, 5, '0'), 'ÖLÇÜ HESABI "
            "' || :I, IIF(MOD(:I, 10) = 0, 'V' || (:I / 20), 'V' || :I), 52, 'F'); I = I + 1; END END")
            .arg(kHesap),
        &tr);
    // Current-account rows: two in three debits (documents), due up to 90 days after their date.
    Db.ExecuteImmediate(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE U NUMERIC(18, 4); BEGIN WHILE (I < %1) DO "
            "BEGIN U = 100 + MOD(I, 997) * 0.0123; INSERT INTO ISLEMLER (ID, ISLEM_ID, TABLO_KODU, "
            "ISLEM_KODU, TARIH, VADE, BELGE_NO, CARI_KOD, BORC, ALACAK) VALUES (:I + 1, :I / 2 + 1, 1, "
            "IIF(MOD(:I, 50) = 0, 66, IIF(MOD(:I, 3) = 2, 4, 13)), DATEADD(DAY, (:I * 730) / %1, DATE "
            "'2023-01-01'), DATEADD(DAY, (:I * 730) / %1 + MOD(:I, 91), DATE '2023-01-01'), 'B' || :I, "
            "'CR-' || LPAD(MOD(:I * 7919, %2), 5, '0'), IIF(MOD(:I, 3) = 2, 0, :U), IIF(MOD(:I, 3) = 2, "
            ":U * 1.5, 0)); I = I + 1; END END")
            .arg(kHareket)
            .arg(kHesap),
        &tr);
    // Closing links from the payments to the documents before them.
    Db.ExecuteImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                       "INSERT INTO CARI_KAPATMA (ISLEM_ID, KAPATAN_ISLEM_ID, TUTAR) VALUES (:I * 3 "
                       "+ 1, :I * 3 + 3, 50); I = I + 1; END END")
            .arg(kBag),
        &tr);
    // Invoice headers of both sides.
    Db.ExecuteImmediate(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO "
            "ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, CARI_KOD, BRUT_TUTAR, OTV, "
            "ENTEGRE_EDILSIN) VALUES (:I + 1, DECODE(MOD(:I, 6), 0, 11, 1, 13, 2, 14, 3, 12, 4, 23, 24), "
            "DATEADD(DAY, (:I * 730) / %1, DATE '2023-01-01'), 'F' || :I, 'CR-' || LPAD(MOD(:I * 7919, "
            "%2), 5, '0'), 1000 + MOD(:I, 997) * 3.37, 0, IIF(MOD(:I, 4) = 0, 'H', 'E')); I = I + 1; "
            "END END")
            .arg(kBelge)
            .arg(kHesap),
        &tr);
    // The rows must be committed before the index statistics are recomputed in the second
    // transaction.
    tr.Commit();
    fb::Transaction ist(&Db);
    ist.TRParams = fb::Transaction::WriteParams();
    ist.StartTransaction();
    fb::Statement ix(&Db, &ist);
    // Index names are stored padded with blanks, hence the TRIM; the names are quoted later, where
    // a trailing blank would matter.
    ix.SetSQL(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN "
                             "('ISLEMLER', 'CARI', 'ISLEMLISTE', 'CARI_KAPATMA')"));
    ix.ExecQuery();
    // The names are collected and the cursor closed before any statistics statement runs, so the
    // system table is not being read while it is changed.
    QStringList adlar;
    for (; !ix.Eof(); ix.Next())
        adlar << ix.Fields(0)->AsString();
    ix.Close();
    // The tables were filled after their indices were created, and Firebird does not refresh
    // selectivity by itself. Without this the optimizer could choose plans from the figures of
    // empty tables, for both sides of the comparison.
    for (const QString& ad : adlar)
        Db.ExecuteImmediate(QStringLiteral("SET STATISTICS INDEX \"%1\"").arg(ad), &ist);
    ist.Commit();
}

// Reads every row of the text, every column once; the number of rows.
int ElIle(fb::Database& Db, const QString& Sql,
          const std::function<void(fb::Statement&)>& Parametreler = {}) {
    // Each call has its own read transaction, so starting and ending it is part of the measured
    // time.
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(Sql);
    // Parameters can be set only once the statement has its text, and must be set before it is
    // executed.
    if (Parametreler) Parametreler(q);
    q.ExecQuery();
    int n = 0;
    // Adding up the text lengths forces every column to be fetched and converted, as a report
    // would have to. Returning a value that depends on the sum keeps the loop from being optimized
    // away; the sum is never negative, so the result is the row count.
    double toplam = 0;
    for (; !q.Eof(); q.Next(), ++n)
        for (int i = 0; i < q.FieldCount(); ++i)
            if (!q.Fields(i)->IsNull()) toplam += q.Fields(i)->AsString().size();
    q.Close();
    tr.Commit();
    return toplam < 0 ? -1 : n;
}

// Wall-clock time of one run in milliseconds.
double Olc(const std::function<void()>& Is) {
    QElapsedTimer t;
    t.start();
    Is();
    return double(t.nsecsElapsed()) / 1e6;
}

// Warm-up, then five alternating rounds; the ratio of the medians.
double Karsilastir(const char* Ad, const std::function<int()>& Rapor, const std::function<int()>& Taban) {
    // These first runs are not timed; they bring the database pages into the cache, so neither
    // side pays for the cold start.
    Rapor();
    Taban();
    std::vector<double> r, t;
    int nr = 0, nt = 0;
    for (int tur = 0; tur < 5; ++tur) {
        // The two sides take turns within a round, so a slow spell of the machine falls on both
        // rather than on one.
        r.push_back(Olc([&] { nr = Rapor(); }));
        t.push_back(Olc([&] { nt = Taban(); }));
    }
    // With five rounds the median is the third value, so one or two outliers do not move it. A
    // returned 1.5 means the report took half as long again as the plain query.
    const double mr = bench::median(r), mt = bench::median(t);
    std::printf("%s: %d rows in %.1f ms, baseline %d rows in %.1f ms\n", Ad, nr, mr, nt, mt);
    std::fflush(stdout);
    return mr / mt;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // On Linux /dev/shm is held in memory, which keeps disk speed out of the figures. The folder
    // and the database in it are deleted when main returns.
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("ACIKKALEM.FDB"));
    if (!bench::FirmaYiliOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    bench::TBosAyarlar ayarlar;
    // The reports may ask for program settings, so the source is registered before the first one
    // runs. It is passed by address and has to live until the last has finished.
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    std::printf("filling %d movements, %d headers and %d links of %d accounts ...\n", kHareket, kBelge, kBag,
                kHesap);
    std::fflush(stdout);
    Doldur(db);
    bench::Targets hedefler;

    // The baseline should print 653334 rows: 666667 of the million movements are debits, and 13333
    // of those carry code 66, which the query leaves out.
    const double acik = Karsilastir(
        "open items of every account",
        [&] {
            // Reset in every run, since the callback counts each item it is handed; a counter
            // outside would add up over the rounds.
            int n = 0;
            AcikKalemler::TumHesaplar(db, AcikKalemler::hyBorc, false, false,
                                      [&n](const QString&, const AcikKalemler::TAcikKalem&) { ++n; });
            return n;
        },
        [&] {
            return ElIle(
                db, QStringLiteral("SELECT I.CARI_KOD, I.ID, I.ISLEM_ID, I.TARIH, I.VADE, I.BELGE_NO, "
                                   "I.ISLEM_KODU, I.BORC, K.KAPANAN, I.BORC - COALESCE(K.KAPANAN, 0) FROM "
                                   "ISLEMLER I LEFT JOIN (SELECT ISLEM_ID, SUM(TUTAR) AS KAPANAN FROM "
                                   "CARI_KAPATMA GROUP BY ISLEM_ID) K ON K.ISLEM_ID = I.ID WHERE "
                                   "I.TABLO_KODU = 1 AND I.ISLEM_KODU <> 66 AND I.CARI_KOD IS NOT NULL AND "
                                   "I.BORC > 0 AND I.BORC - COALESCE(K.KAPANAN, 0) > 0 ORDER BY I.CARI_KOD, "
                                   "I.VADE"));
        });
    hedefler.atMost("open items / hand-written query", acik, 1.5);

    // About three quarters of the movements are dated up to this day, so the ageing has most of
    // the table to read.
    const TDateTime tarih = TDateTime::fromQDate(QDate(2024, 6, 30));
    const double yas = Karsilastir(
        "ageing of every account",
        [&] {
            BakiyeYaslandirma::TKosullar k;
            k.Tarih = tarih;
            k.Durum = BakiyeYaslandirma::hdTumu;
            k.YillikFaizOrani = Currency(36);
            return int(BakiyeYaslandirma::Hazirla(db, k).size());
        },
        [&] {
            // The baseline merely reads the sorted movements; it does no ageing, so the ratio
            // shows what the report's own calculation adds.
            return ElIle(
                db,
                QStringLiteral("SELECT CARI_KOD, COALESCE(VADE, TARIH), BORC, ALACAK FROM ISLEMLER WHERE "
                               "TABLO_KODU = 1 AND TARIH <= :TARIH AND ISLEM_KODU <> 66 ORDER BY CARI_KOD, "
                               "VADE DESC"),
                [&](fb::Statement& q) { q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(tarih); });
        });
    hedefler.atMost("ageing / hand-written query", yas, 1.5);

    // Declared outside the comparison because the report and the baseline take their dates from
    // the same object.
    FormBaBs::TKosullar ba;
    ba.Tarih1 = TDateTime::fromQDate(QDate(2024, 5, 1));
    ba.Tarih2 = TDateTime::fromQDate(QDate(2024, 5, 31));
    ba.Limit = Currency(5000);
    const double babs = Karsilastir(
        "Form Ba of a month", [&] { return int(FormBaBs::Listele(db, FormBaBs::flBa, ba).size()); },
        [&] {
            // Codes 11, 14 and 23 belong to even header numbers, which reach the even accounts
            // alone. May holds about 42000 headers, half of them counted, so the baseline gives
            // 5000 groups of four or five documents. It applies no limit, so its row count need
            // not equal the report's.
            return ElIle(
                db,
                QStringLiteral("SELECT CARI_KOD, COUNT(BELGE_NO), FLOOR(SUM(BRUT_TUTAR + OTV)) FROM "
                               "ISLEMLISTE WHERE ISLEM_KODU IN (11, 14, 23) AND TARIH >= :T1 AND TARIH <= "
                               ":T2 GROUP BY CARI_KOD"),
                [&](fb::Statement& q) {
                    q.ParamByName(QStringLiteral("T1"))->SetAsDate(ba.Tarih1);
                    q.ParamByName(QStringLiteral("T2"))->SetAsDate(ba.Tarih2);
                });
        });
    hedefler.atMost("Form Ba / one grouped select", babs, 1.3);
    // Closed before the temporary folder is removed at the end of main.
    db.Close();
    // Asked for after the three comparisons, so a missed target does not keep the later ones from
    // being measured and printed.
    return hedefler.exitCode();
}
