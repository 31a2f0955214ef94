// The statement of an account with 100 000 movements over ten years (2015-2024, among as many rows
// of other accounts), shown from 2020 with its carried-forward row and running balances, against
// one indexed select of the same rows with the balance summed in the client; and the card's risk
// figures against the same sums, one hand-written query each. Alternating rounds, medians of each.
// Beside them the statement of an account with a quarter of the movements over the same years: the
// statement's cost grows no faster than the account's rows (the shared growth target).
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "modules/accounts/CariEkstresi.h"
#include "modules/accounts/CariRiskAnalizi.h"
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

// Doldur writes this many movements for the measured account and again for a second account, and a
// quarter of it for the third, so 100000 gives 225000 rows in ISLEMLER. The growth check in main
// relies on the factor of four.
constexpr int kHareket = 100000;
// Doldur inserts the CARI rows with the codes written out in the SQL, so a change here must be
// made there too, or the movements would belong to an account without a CARI row.
const QString kKod = QStringLiteral("BNC-001");
// For the growth: an account with a quarter of the movements over the same years.
const QString kCeyrekKod = QStringLiteral("CYR-001");

TDateTime Gun(int y, int m, int d) {
    return TDateTime::fromQDate(QDate(y, m, d));
}

// Works in two transactions: the first writes the accounts, movements, papers and documents and
// commits them, the second recomputes the index statistics over the committed rows. Values depend
// only on the loop counters, so each run measures the same data.
void Doldur(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    Db.ExecuteImmediate(QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('BNC-001', 'ÖLÇÜ')"), &tr);
    Db.ExecuteImmediate(QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('CYR-001', 'ÇEYREK')"), &tr);
    fb::Statement q(&Db, &tr);
    q.SetSQL(
        QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, VADE, BELGE_NO, "
                       "CARI_KOD, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, ACIKLAMA, DOVIZ_CINSI, "
                       "ORJINAL_DOVIZ) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, 0, 0, 'hareket', 0, 0)"));
    // Dates are day counts here, so gun is the number of days between the two ends: 3652 for 1
    // January 2015 to 31 December 2024.
    const double bas = Gun(2015, 1, 1).value, gun = Gun(2024, 12, 31).value - bas;
    // The counter runs on across the accounts and keeps ID unique: 1 to 100000 for the first,
    // 100001 to 200000 for the second, 200001 to 225000 for the third.
    int id = 1;
    for (int hesap = 0; hesap < 3; ++hesap) {
        const QString kod = hesap == 0 ? kKod : hesap == 1 ? QStringLiteral("BASKA-001") : kCeyrekKod;
        const int adet = hesap == 2 ? kHareket / 4 : kHareket;
        for (int i = 0; i < adet; ++i, ++id) {
            // Two debits are followed by one credit, and the credit is doubled below, so the
            // running balance stays near zero instead of growing with the row count. For i = 0, 1,
            // 2 the raw amounts are 1000000, 1000123 and 2 x 1000246, a net of -369.
            const bool borc = i % 3 != 2;
            // Spreads the rows evenly and in rising date order, cut to whole days. With 100000
            // rows, i = 50000 gives 3652 * 50000 / 100000 = 1826 days, which is 1 January 2020, so
            // exactly half the movements lie before the start that main uses. The last row falls
            // on 30 December 2024.
            const TDateTime t(bas + std::floor(gun * i / adet));
            q.Params(0)->SetAsInteger(id);
            q.Params(1)->SetAsInteger(id);
            // TABLO_KODU is the literal 1 in the SQL, so from here on the parameter index is one
            // behind the column position.
            q.Params(2)->SetAsInteger(borc ? 13 : 52);
            q.Params(3)->SetAsDate(t);
            q.Params(4)->SetAsDate(t);
            // The padding to seven digits makes text order equal number order, which the
            // baseline's ORDER BY TARIH, BELGE_NO needs for movements of the same day; unpadded,
            // B10 would sort before B9.
            q.Params(5)->SetAsString(QStringLiteral("B%1").arg(i, 7, 10, QLatin1Char('0')));
            q.Params(6)->SetAsString(kod);
            const Currency tutar = Currency::fromRaw(1000000 + (i % 997) * 123);
            // The side that is not used gets a zero amount, not NULL, so both columns are filled
            // in each row.
            q.Params(7)->SetAsCurrency(borc ? tutar : Currency());
            q.Params(8)->SetAsCurrency(borc ? Currency() : tutar * 2);
            q.ExecQuery();
        }
    }
    // Papers and uninvoiced documents of the account for the risk figures.
    fb::Statement k(&Db, &tr);
    k.SetSQL(
        QStringLiteral("INSERT INTO KAMBIYO (ID, KAMBIYO_TURU, SONDURUM, VADESI, CARI_KOD, CIRO_KOD, TUTAR, "
                       "BELGE_NO) VALUES (?, ?, ?, ?, ?, ?, ?, 'K')"));
    for (int i = 0; i < 2000; ++i) {
        k.Params(0)->SetAsInteger(i + 1);
        k.Params(1)->SetAsInteger(i % 4);
        k.Params(2)->SetAsInteger(i % 6);
        // Due dates advance seven days per paper and wrap around inside the ten years: i = 521
        // gives day 3647, i = 522 gives 3654 % 3652 = 2, which is 3 January 2015.
        k.Params(3)->SetAsDate(TDateTime(bas + (i * 7) % int(gun)));
        k.Params(4)->SetAsString(i % 2 ? kKod : QStringLiteral("BASKA-001"));
        k.Params(5)->SetAsString(i % 5 == 0 ? kKod : QString());
        k.Params(6)->SetAsCurrency(Currency(100 + i));
        k.ExecQuery();
    }
    fb::Statement b(&Db, &tr);
    b.SetSQL(QStringLiteral(
        "INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, TARIH, CARI_KOD, TUTAR, BRUT_TUTAR, "
        "KDV_TUTAR, ENTEGRE_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The 18 in the index below is the length of this list, so a code added or removed here must
    // change it as well.
    const int turler[] = {13, 14, 11, 12, 22, 21, 17, 18, 52, 5, 25, 37, 51, 6, 34, 46, 26, 38};
    for (int i = 0; i < 20000; ++i) {
        b.Params(0)->SetAsInteger(i + 1);
        b.Params(1)->SetAsInteger(i + 1);
        b.Params(2)->SetAsInteger(turler[i % 18]);
        // The offsets 0 to 359 keep the documents between 1 January and 25 December 2024, inside
        // the one-year window that ElIleRisk sums.
        b.Params(3)->SetAsDate(TDateTime(Gun(2024, 1, 1).value + i % 360));
        b.Params(4)->SetAsString(i % 2 ? kKod : QStringLiteral("BASKA-001"));
        b.Params(5)->SetAsCurrency(Currency(50 + i % 100));
        b.Params(6)->SetAsCurrency(Currency(40 + i % 100));
        b.Params(7)->SetAsCurrency(Currency(8));
        // One document in seven gets a positive ENTEGRE_ID. The sums in ElIleRisk that ask for
        // ENTEGRE_ID <= 0 skip these, while its sums by document code and date count them.
        b.Params(8)->SetAsInteger(i % 7 == 0 ? 5 : 0);
        b.ExecQuery();
    }
    tr.Commit();
    fb::Transaction ist(&Db);
    ist.TRParams = fb::Transaction::WriteParams();
    ist.StartTransaction();
    // Statistics as a database in use has them (made on the filled tables).
    fb::Statement ix(&Db, &ist);
    ix.SetSQL(
        QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN ('ISLEMLER', "
                       "'ISLEMLISTE', 'KAMBIYO', 'CARI')"));
    ix.ExecQuery();
    // The names are collected and the cursor closed before the first SET STATISTICS, so no select
    // on the system table is open while the indexes are worked on.
    QStringList adlar;
    for (; !ix.Eof(); ix.Next())
        adlar << ix.Fields(0)->AsString();
    ix.Close();
    // SET STATISTICS takes one index at a time and no parameter for its name, hence one statement
    // per name. The double quotes keep the name exactly as the system table holds it.
    for (const QString& ad : adlar)
        Db.ExecuteImmediate(QStringLiteral("SET STATISTICS INDEX \"%1\"").arg(ad), &ist);
    ist.Commit();
}

// The baseline of the statement: the carried-forward sum of the rows before the start in one query,
// then the same rows and columns in one indexed select, the balance run in the client, so that it
// ends on the statement's closing balance; HepsiniOku reads every column of each row as a grid
// showing them must.
double ElIleEkstre(fb::Database& Db, TDateTime Bas, int* Adet, bool HepsiniOku = false) {
    // Both queries share this read transaction. The same Bas divides them, TARIH < Bas for the sum
    // and TARIH >= Bas for the rows, so a movement is counted in exactly one of them.
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    Currency bakiye;
    {
        fb::Statement d(&Db, &tr);
        d.SetSQL(QStringLiteral("SELECT SUM(BORC), SUM(ALACAK) FROM ISLEMLER WHERE TABLO_KODU = 1 AND "
                                "ISLEM_KODU <> 66 AND CARI_KOD = ? AND TARIH < ?"));
        d.Params(0)->SetAsString(kKod);
        d.Params(1)->SetAsDate(Bas);
        d.ExecQuery();
        // A SUM without GROUP BY returns one row even when nothing matches, with NULL in it. The
        // Eof test alone would therefore not catch an account without earlier movements; the NULL
        // tests turn that case into a zero balance.
        if (!d.Eof())
            bakiye = (d.Fields(0)->IsNull() ? Currency() : d.Fields(0)->AsCurrency()) -
                     (d.Fields(1)->IsNull() ? Currency() : d.Fields(1)->AsCurrency());
        d.Close();
    }
    fb::Statement q(&Db, &tr);
    // The loop below reads BORC and ALACAK by position, as fields 8 and 9, so a column inserted
    // before them would shift the balance onto other columns.
    q.SetSQL(QStringLiteral(
        "SELECT ISLEM_ID, TARIH, ISLEM_KODU, CARI_KOD, CARI_ADRES_KODU, VADE, BELGE_NO, ACIKLAMA, "
        "BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, DOVIZ_CINSI, ORJINAL_DOVIZ, OZEL_KOD, "
        "OZEL_KOD2, OZEL_KOD3, OZEL_KOD4, OZEL_KOD5, OZEL_KOD6, OZEL_KOD7, OZEL_KOD8, OZEL_KOD9, "
        "OZEL_KOD10, OZELTARIH1, OZELTARIH2, OZELTARIH3, OZELTUTAR1, OZELTUTAR2, OZELTUTAR3, "
        "TARIH_ISLEM, ENTEGRE_EDILSIN FROM ISLEMLER WHERE TABLO_KODU = 1 AND ISLEM_KODU <> 66 AND "
        "CARI_KOD = ? AND TARIH >= ? ORDER BY TARIH, BELGE_NO"));
    q.Params(0)->SetAsString(kKod);
    q.Params(1)->SetAsDate(Bas);
    // Adet works in both directions: -1 on entry asks for the plan to be printed, and on return it
    // holds the row count. A variable reused for the next call therefore no longer asks for the
    // plan.
    if (Adet && *Adet == -1) std::printf("  plan of the select: %s\n", qPrintable(q.Plan()));
    q.ExecQuery();
    int n = 0;
    while (!q.Eof()) {
        // The balance is kept in Currency through the whole loop and becomes a double only in the
        // return value, so the rows add no floating-point error. A NULL amount counts as zero.
        bakiye += (q.Fields(8)->IsNull() ? Currency() : q.Fields(8)->AsCurrency()) -
                  (q.Fields(9)->IsNull() ? Currency() : q.Fields(9)->AsCurrency());
        // With HepsiniOku false only the two amounts are fetched from each row, so the difference
        // between the two modes is the cost of reading the other columns.
        if (HepsiniOku)
            for (int i = 0; i < q.FieldCount(); ++i)
                if (!q.Fields(i)->IsNull()) (void)q.Fields(i)->AsVariant();
        ++n;
        q.Next();
    }
    q.Close();
    tr.Commit();
    *Adet = n;
    return bakiye.toDouble();
}

// The baseline of the risk figures: each sum as one hand-written query, in one read transaction.
double ElIleRisk(fb::Database& Db, TDateTime Bugun) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    // Adds up unlike figures, such as paper amounts, balances and prices, so the total has no
    // business meaning. It shows only that the values were read, and main discards it.
    double toplam = 0;
    // Prepares a new statement for each query, so preparation is part of the measured time. Param
    // binds the values after SetSQL, because the parameters come from the SQL text. NULL sums, as
    // an account without matching rows gives, are left out of the total.
    const auto sorgu = [&](const QString& Sql, const std::function<void(fb::Statement&)>& Param) {
        fb::Statement q(&Db, &tr);
        q.SetSQL(Sql);
        Param(q);
        q.ExecQuery();
        if (!q.Eof()) {
            for (int i = 0; i < q.FieldCount(); ++i)
                if (!q.Fields(i)->IsNull()) toplam += q.Fields(i)->AsDouble();
        }
        q.Close();
    };
    // Due dates are whole days, so "today or later" and "yesterday or earlier" meet without gap or
    // overlap: for 15 June 2024 the limits are 15 June and 14 June.
    const TDateTime dun(Bugun.value - 1), yarin(Bugun.value + 1);
    // One entry describes one sum over KAMBIYO: the KAMBIYO_TURU and SONDURUM to match, the
    // due-date limit, and whether the account is looked up in CIRO_KOD instead of CARI_KOD.
    struct TK {
        int Tur, Durum, Sinir; // Sinir: 0 none, 1 due today or later, 2 due yesterday or earlier, 3 tomorrow
        bool Ciro;
    };
    // Each entry becomes a query of its own, 22 in all. Entries that differ only in Sinir split
    // the same type and state by due date, as {0, 2, 1} and {0, 2, 2} do.
    const TK kambiyolar[] = {{0, 4, 0, false},  {0, 5, 0, false},  {0, 2, 1, false},  {0, 3, 1, false},
                             {0, 0, 1, false},  {0, 1, 1, false},  {0, 0, 2, false},  {0, 2, 2, false},
                             {0, 3, 2, false},  {2, 13, 0, false}, {2, 5, 0, false},  {2, 2, 1, false},
                             {2, 3, 1, false},  {2, 0, 1, false},  {2, 1, 1, false},  {2, 0, 2, false},
                             {2, 2, 2, false},  {2, 3, 2, false},  {1, 10, 0, false}, {0, 1, 3, true},
                             {3, 10, 0, false}, {2, 1, 3, true}};
    for (const TK& k : kambiyolar) {
        // A parameter can stand for a value but not for a column name, so the column is put into
        // the text and the three values are bound.
        QString sql = QStringLiteral(
                          "SELECT SUM(TUTAR) FROM KAMBIYO WHERE %1 = ? AND KAMBIYO_TURU = ? AND SONDURUM = ?")
                          .arg(k.Ciro ? QStringLiteral("CIRO_KOD") : QStringLiteral("CARI_KOD"));
        // Limits 1 and 3 share the same condition and differ only in the date bound below, today
        // for 1 and tomorrow for 3.
        if (k.Sinir == 1 || k.Sinir == 3) sql += QStringLiteral(" AND VADESI >= ?");
        if (k.Sinir == 2) sql += QStringLiteral(" AND VADESI <= ?");
        sorgu(sql, [&](fb::Statement& q) {
            q.Params(0)->SetAsString(kKod);
            q.Params(1)->SetAsInteger(k.Tur);
            q.Params(2)->SetAsInteger(k.Durum);
            // The fourth parameter exists only when a date condition was appended, so it may be
            // set only for a Sinir other than 0.
            if (k.Sinir) q.Params(3)->SetAsDate(k.Sinir == 1 ? Bugun : k.Sinir == 2 ? dun : yarin);
        });
    }
    // This balance has no date limit and runs over the whole history of the account. COALESCE
    // makes a NULL amount in a single row count as zero.
    sorgu(QStringLiteral(
              "SELECT SUM(COALESCE(BORC, 0)) - SUM(COALESCE(ALACAK, 0)) FROM ISLEMLER WHERE TABLO_KODU = 1 "
              "AND ISLEM_KODU <> 66 AND CARI_KOD = ?"),
          [&](fb::Statement& q) { q.Params(0)->SetAsString(kKod); });
    // An entry may hold several codes, as "21, 134" does, because the text goes straight into the
    // IN list. A row with a NULL ENTEGRE_ID fails the <= 0 test and is not summed.
    for (const char* turler : {"22", "21, 134", "17", "18"})
        sorgu(QStringLiteral(
                  "SELECT SUM(TUTAR) FROM ISLEMLISTE WHERE ENTEGRE_ID <= 0 AND ISLEM_KODU IN (%1) AND "
                  "CARI_KOD = ?")
                  .arg(QLatin1String(turler)),
              [&](fb::Statement& q) { q.Params(0)->SetAsString(kKod); });
    const TDateTime bas = Gun(2024, 1, 1), son = Gun(2024, 12, 31);
    // The order matters: the first four codes are summed as BRUT_TUTAR and KDV_TUTAR, the other
    // ten as TUTAR. A code moved across that border changes which columns are read, and the loop
    // limit of 14 is the length of the list.
    const int belgeler[] = {11, 13, 14, 12, 52, 5, 25, 37, 51, 6, 34, 46, 26, 38};
    for (int i = 0; i < 14; ++i)
        sorgu(i < 4 ? QStringLiteral(
                          "SELECT SUM(BRUT_TUTAR), SUM(KDV_TUTAR) FROM ISLEMLISTE WHERE CARI_KOD = ? AND "
                          "ISLEM_KODU = ? AND TARIH >= ? AND TARIH <= ?")
                    : QStringLiteral(
                          "SELECT SUM(TUTAR) FROM ISLEMLISTE WHERE CARI_KOD = ? AND ISLEM_KODU = ? AND "
                          "TARIH >= ? AND TARIH <= ?"),
              [&](fb::Statement& q) {
                  // Both forms of the SQL name their parameters in the same order, account, code,
                  // first day, last day, so one binding serves both.
                  q.Params(0)->SetAsString(kKod);
                  q.Params(1)->SetAsInteger(belgeler[i]);
                  q.Params(2)->SetAsDate(bas);
                  q.Params(3)->SetAsDate(son);
              });
    // Groups the outgoing quantities by stock item. For each group the inner select takes the
    // BIRIM_FIYAT of the incoming movement with the highest ISLEM_ID, whatever its date or
    // account.
    sorgu(QStringLiteral(
              "SELECT SUM(COALESCE(I.CIKAN_MIKTAR, 0)), (SELECT FIRST 1 P.BIRIM_FIYAT FROM ISLEMLER P "
              "WHERE P.STOK_KOD = I.STOK_KOD AND P.ISLEM_KODU <> 66 AND P.GIREN_MIKTAR > 0 ORDER BY "
              "P.ISLEM_ID DESC) FROM ISLEMLER I WHERE I.CARI_KOD = ? AND I.TARIH >= ? AND I.TARIH <= ? "
              "AND I.TABLO_KODU IN (3, 22, 31) AND (I.ISLEM_KODU = 13 OR (I.ISLEM_KODU IN (17, 22) AND "
              "(I.ENTEGRE_ID <= 0 OR I.ENTEGRE_ID IS NULL))) GROUP BY I.STOK_KOD"),
          [&](fb::Statement& q) {
              q.Params(0)->SetAsString(kKod);
              q.Params(1)->SetAsDate(bas);
              q.Params(2)->SetAsDate(son);
          });
    tr.Commit();
    return toplam;
}

// Runs the work once and returns the elapsed time in milliseconds, so 2500000 ns become 2.5.
// Results leave the work through the variables its lambda captures.
double Olc(const std::function<void()>& Is) {
    QElapsedTimer t;
    t.start();
    Is();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

// The order of the set-up counts: the database file is created first, then the settings and the
// working year are put in place, and only then is the database opened, filled and measured. The
// optional first argument is the number of rounds.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // On Linux /dev/shm is held in memory, which keeps disk speed out of the timings. The X
    // characters are replaced by a unique suffix, and the directory is removed with klasor, which
    // outlives db because it is declared earlier.
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("CARI.FDB"));
    if (!bench::FirmaYiliOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    bench::TBosAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    std::printf("filling %d movements of the account, %d of another and %d of a third over 2015-2024 ...\n",
                kHareket, kHareket, kHareket / 4);
    // The fill takes a while, and a redirected stdout is buffered, so without the flush the line
    // above would appear only later.
    std::fflush(stdout);
    Doldur(db);

    {
        // The -1 makes ElIleEkstre print its plan. The call's balance is not used.
        int plan = -1;
        ElIleEkstre(db, Gun(2020, 1, 1), &plan);
        fb::Transaction tr(&db);
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(&db, &tr);
        // Only prepared to show its plan, never executed, so its parameters stay unset.
        q.SetSQL(QStringLiteral(
            "SELECT SUM(BORC) FROM ISLEMLER WHERE TABLO_KODU = ? AND ISLEM_KODU <> ? AND CARI_KOD = ? "
            "AND TARIH < ?"));
        std::printf("  plan of the carried-forward sums: %s\n", qPrintable(q.Plan()));
        tr.Commit();
    }
    // atoi returns 0 for text that is not a number, and max lifts 0 and negative values to one
    // round, so the medians have at least one value.
    const int turlar = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    bench::Targets targets;
    // The statement from 2020: about half the rows carried forward, half shown.
    {
        CariEkstresi::TEkstreFiltresi f;
        f.CariKodu = kKod;
        f.Tarih1 = Gun(2020, 1, 1);
        size_t satir = 0;
        int adet = 0;
        std::vector<double> bizimler, eller, ceyrekler;
        double b1 = 0, b2 = 0;
        // A copy that differs only in the account, so the two statements compared for growth have
        // the same start date.
        CariEkstresi::TEkstreFiltresi fc = f;
        fc.CariKodu = kCeyrekKod;
        size_t ceyrekSatir = 0;
        // Runs one round more than asked, since round 0 is dropped. Taking the three measurements
        // in turn within a round lets a slow spell of the machine touch each of them.
        for (int i = 0; i <= turlar; ++i) {
            const double a = Olc([&] {
                const CariEkstresi::TEkstre e = CariEkstresi::EkstreHazirla(db, f);
                satir = e.Satirlar.size();
                // The last row carries the closing balance, which is compared below with the
                // balance ElIleEkstre returns.
                b1 = e.Satirlar.back().Bakiye.toDouble();
            });
            const double b = Olc([&] { b2 = ElIleEkstre(db, f.Tarih1, &adet, true); });
            const double c = Olc([&] { ceyrekSatir = CariEkstresi::EkstreHazirla(db, fc).Satirlar.size(); });
            if (i == 0) continue; // warm-up
            bizimler.push_back(a);
            eller.push_back(b);
            ceyrekler.push_back(c);
        }
        const double bizim = bench::median(bizimler), el = bench::median(eller),
                     ceyrek = bench::median(ceyrekler);
        // What the parts cost: the carried-forward sums alone, and the select reading the amounts only.
        double devir = 1e300, okuma = 1e300;
        // Keeps the fastest round of each part; the start value of 1e300 gives way to the first
        // measurement. These figures are printed only, no target depends on them.
        for (int i = 0; i < turlar; ++i) {
            CariEkstresi::TEkstreFiltresi sadeceDevir = f;
            // The end lies one day before the start of 1 January 2020, so the period itself is
            // empty as well.
            sadeceDevir.Tarih2 = Gun(2019, 12, 31);
            sadeceDevir.Vade1 = Gun(2999, 1, 1); // no movement passes, the sums still run
            devir = std::min(devir, Olc([&] { CariEkstresi::EkstreHazirla(db, sadeceDevir); }));
            okuma = std::min(okuma, Olc([&] { ElIleEkstre(db, f.Tarih1, &adet, false); }));
        }
        std::printf("  parts: the carried-forward sums alone %.1f ms; the select reading only the two "
                    "amounts %.1f ms "
                    "(ratio against it %.2f)\n",
                    devir, okuma, bizim / okuma);
        std::printf("statement: %zu rows (carried-forward row + %d) in %.1f ms; the carried-forward sum and "
                    "one select of the same rows and columns, every column read and the balance summed by "
                    "hand %.1f ms (medians of %d alternating rounds)\n",
                    satir, adet, bizim, el, turlar);
        std::printf("  closing balance %.2f, by hand %.2f\n", b1, b2);
        // Half a unit of the second decimal is allowed as difference. Equal balances show that
        // both sides worked on the same movements, without which the time ratio below would mean
        // little.
        targets.holds("statement and hand-written side end on the same balance", std::abs(b1 - b2) < 0.005);
        targets.atMost("statement / carried-forward sum and select by hand", bizim / el, 1.30);
        std::printf("statement of an account with a quarter of the movements: %zu rows in %.1f ms (median)\n",
                    ceyrekSatir, ceyrek);
        // The smaller account's time comes first, then the larger one's; 4.0 is the ratio of their
        // movements, 100000 to 25000.
        targets.growsAtMost("statement, 4x the account's movements", ceyrek, bizim, 4.0);
    }
    // The risk figures.
    {
        // A fixed day instead of the current date, so the due-date limits select the same papers
        // in each run.
        const TDateTime bugun = Gun(2024, 6, 15);
        std::vector<double> bizimler, eller;
        for (int i = 0; i <= turlar; ++i) {
            const double a =
                Olc([&] { CariRiskAnalizi::RiskAnaliziniHesapla(db, kKod, Currency(100000), bugun); });
            const double b = Olc([&] { ElIleRisk(db, bugun); });
            if (i == 0) continue;
            bizimler.push_back(a);
            eller.push_back(b);
        }
        const double bizim = bench::median(bizimler), el = bench::median(eller);
        std::printf("risk figures: %.2f ms; the same sums hand-written, one query each %.2f ms (medians)\n",
                    bizim, el);
        targets.atMost("risk figures / hand-written sums", bizim / el, 1.50);
    }
    db.Close();
    // The outcome of the targets becomes the exit code of the process, so a calling script can see
    // it.
    return targets.exitCode();
}
