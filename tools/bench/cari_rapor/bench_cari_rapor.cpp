// The purchases, sales and payments report over 1 000 000 movements of 10 000 accounts (invoice
// lines, account rows, cash, bank, cheque and note rows over 2023-2024), for the working year with
// its carried-forward and current balances, against one hand-written query grouping the same rows
// by account, kind and row code and reading every group. Alternating rounds, medians of each; the
// target is at most 1.3 times the baseline.
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "modules/accounts/CariRaporlari.h"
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
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Account codes have five digits both in Kod and in the LPAD of the fill block, so this can go up
// to 100000. Above that Kod would give six digits while LPAD cuts to five, and movements would no
// longer match their accounts.
constexpr int kHesap = 10000;
// Doldur uses this both as the loop bound and as the divisor of the date step, so another value
// still spreads the rows over the same two years.
constexpr int kHareket = 1000000;
constexpr double kHedef = 1.3;

TDateTime Gun(int y, int m, int d) {
    return TDateTime::fromQDate(QDate(y, m, d));
}

// Must give the same text as the SQL expression in Doldur that builds CARI_KOD: 42 becomes
// CR-00042 in both.
QString Kod(int i) {
    return QStringLiteral("CR-%1").arg(i, 5, 10, QLatin1Char('0'));
}

void Doldur(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    {
        fb::Statement c(&Db, &tr);
        c.SetSQL(QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES (?, ?)"));
        for (int i = 0; i < kHesap; ++i) {
            c.Params(0)->SetAsString(Kod(i));
            c.Params(1)->SetAsString(QStringLiteral("ÖLÇÜ HESABI %1").arg(i));
            c.ExecQuery();
        }
    }
    // The rows a year of trade leaves (row code, kind, debit side), made by the server in one block:
    // a million round trips would measure the client, not the report.
    Db.ExecuteImmediate(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K INTEGER; DECLARE T INTEGER; DECLARE S "
            "INTEGER; "
            "DECLARE B SMALLINT; DECLARE U NUMERIC(18, 4); BEGIN WHILE (I < %1) DO BEGIN "
            "K = MOD(I / 7 + I, 20); "
            "T = DECODE(K, 0, 3, 1, 1, 2, 3, 3, 1, 4, 2, 5, 2, 6, 5, 7, 5, 8, 13, 9, 14, 10, 15, 11, 1, 12, "
            "1, "
            "13, 6, 14, 7, 15, 1, 16, 3, 17, 3, 18, 1, 1); "
            "S = DECODE(K, 0, 13, 1, 13, 2, 11, 3, 11, 4, 52, 5, 51, 6, 5, 7, 6, 8, 25, 9, 34, 10, 37, 11, "
            "0, "
            "12, 1, 13, 23, 14, 24, 15, 2, 16, 12, 17, 14, 18, 66, 25); "
            "B = DECODE(K, 0, 0, 3, 0, 5, 0, 7, 0, 9, 0, 12, 0, 14, 0, 16, 0, 19, 0, 1); "
            "U = 100 + MOD(I, 997) * 0.0123; "
            "INSERT INTO ISLEMLER (ID, ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BORC, ALACAK, "
            "KDV_TUTAR, DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (:I + 1, :I / 2 + 1, :T, :S, DATEADD(DAY, "
            "(:I * 730) / %1, DATE '2023-01-01'), 'CR-' || LPAD(MOD(:I * 7919, %2), 5, '0'), "
            "IIF(:B = 1, :U, 0), IIF(:B = 1, 0, :U), IIF(:T = 3, :U / 5, 0), 0, 0); "
            "I = I + 1; END END")
            .arg(kHareket)
            .arg(kHesap),
        &tr);
    // Accounts and movements become visible together, before the second transaction works out
    // index statistics from them.
    tr.Commit();
    fb::Transaction ist(&Db);
    ist.TRParams = fb::Transaction::WriteParams();
    ist.StartTransaction();
    fb::Statement ix(&Db, &ist);
    // Firebird does not refresh index selectivity as rows are inserted. Without this step the
    // optimiser would plan both queries from figures taken before the fill.
    ix.SetSQL(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN "
                             "('ISLEMLER', 'CARI', 'GRUPLAR')"));
    ix.ExecQuery();
    // The names are collected and the cursor closed first, so that RDB$INDICES is not being read
    // while SET STATISTICS changes it.
    QStringList adlar;
    for (; !ix.Eof(); ix.Next())
        adlar << ix.Fields(0)->AsString();
    ix.Close();
    for (const QString& ad : adlar)
        Db.ExecuteImmediate(QStringLiteral("SET STATISTICS INDEX \"%1\"").arg(ad), &ist);
    ist.Commit();
}

// The baseline: the same rows grouped by account, kind and row code, every group read.
double ElIleGruplu(fb::Database& Db, int* Adet) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    // There is no date condition, so the rows of 2023 are grouped as well as those of the working
    // year. Code 66 is left out here, although the fill does produce such rows.
    q.SetSQL(
        QStringLiteral("SELECT CARI_KOD, ISLEM_KODU, TABLO_KODU, SUM(BORC), SUM(ALACAK), SUM(KDV_TUTAR) FROM "
                       "ISLEMLER WHERE ISLEM_KODU <> 66 AND CARI_KOD <> '' GROUP BY CARI_KOD, ISLEM_KODU, "
                       "TABLO_KODU"));
    q.ExecQuery();
    double toplam = 0;
    int n = 0;
    // Adding up the three sums makes the client fetch and convert every value of a group; main
    // uses only the group count. A SUM is Null when all its inputs are Null, hence the check.
    for (; !q.Eof(); q.Next(), ++n)
        for (int i = 3; i < 6; ++i)
            if (!q.Fields(i)->IsNull()) toplam += q.Fields(i)->AsDouble();
    q.Close();
    tr.Commit();
    *Adet = n;
    return toplam;
}

// Gives milliseconds from a nanosecond clock: 2500000 ns becomes 2.5.
double Olc(const std::function<void()>& Is) {
    QElapsedTimer t;
    t.start();
    Is();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Uses shared memory when it is writable, which keeps disk speed out of the figures, and
    // otherwise the default temporary directory. The directory and the database in it are removed
    // when klasor is destroyed.
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("CARIRAPOR.FDB"));
    if (!bench::FirmaYiliOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    // Registered by address, so it lives in main and outlasts every report call.
    bench::TBosAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    // Must be the year of the dates in filtre below, and is set before the first report runs.
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    std::printf("filling %d movements of %d accounts over 2023-2024 ...\n", kHareket, kHesap);
    std::fflush(stdout);
    Doldur(db);

    // Covers the second half of the filled rows; the first half, dated 2023, lies before the
    // period.
    const CariRaporlari::TAlisOdemeFiltresi filtre{Gun(2024, 1, 1), Gun(2024, 12, 31)};
    std::vector<double> raporlar, eller;
    size_t satir = 0;
    int grup = 0;
    // A warm-up round of each, then alternating rounds.
    CariRaporlari::AlisOdemeRaporu(db, filtre);
    ElIleGruplu(db, &grup);
    for (int tur = 0; tur < 5; ++tur) {
        // The result is destroyed inside the timed call, so building and freeing the rows both
        // count.
        raporlar.push_back(Olc([&] { satir = CariRaporlari::AlisOdemeRaporu(db, filtre).size(); }));
        eller.push_back(Olc([&] { ElIleGruplu(db, &grup); }));
    }
    // Medians of the alternating rounds.
    const double enIyiRapor = bench::median(raporlar), enIyiEl = bench::median(eller);
    // A report median of 120 ms against 100 ms by hand gives 1.2, which is under kHedef.
    const double oran = enIyiRapor / enIyiEl;
    std::printf("purchases, sales and payments report: %zu accounts in %.1f ms\n", satir, enIyiRapor);
    std::printf("hand-written grouped query:           %d groups in %.1f ms\n", grup, enIyiEl);
    bench::Targets targets;
    targets.atMost("purchases, sales and payments report / hand-written grouped query (medians)", oran,
                   kHedef);
    // Closed before klasor goes out of scope and deletes the database file.
    db.Close();
    return targets.exitCode();
}
