// The subsidiary ledger of one account over 1 000 000 journal lines (500 000 two-line vouchers over
// ten years on 1 440 posting accounts, and 2 500 vouchers whose 5 000 lines go to the two
// sub-accounts of "191 90"), against one indexed select of the same lines, every column read and
// the running balance summed by hand. The ledger is taken over all dates (one query) and from a
// start date in the middle (the carried-forward sum and the period's lines). Alternating rounds,
// medians of each. Target: ≤ 1.3.
// `bench_muavin [rounds] [folder]`: a folder keeps the filled database for the next run.
#include "core/db/VeriKatmani.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/ledger/MuavinDefter.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Doldur turns each number from 1 to kFis into one voucher whose two lines carry the same amount,
// one as debit and one as credit. The printed total is 2 * 500000 + 2 * 2500 = 1 005 000 lines.
constexpr int kFis = 500000; // two lines each
constexpr int kHesapFisi = 2500;
// Multiplied by 365 this is the modulus of the date arithmetic: 3650 days counted from 1 January
// 2016, so the last possible voucher date is 28 December 2025.
constexpr int kYil = 10;
// A parent code: Doldur posts only to "191 90 01" and "191 90 02", so a query has to match by
// prefix to find any line.
const QString kHesap = QStringLiteral("191 90");

double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

using bench::Calistir;

// Builds an empty firm-year database from the XML design. Nothing is left open for the caller;
// main opens the file again through its own connection, and a failure ends the run by exception
// because main catches none.
void Olustur(const QString& yol) {
    VeriTasarimi::TVeriTAsarimi tasarim;
    fb::Database db;
    tasarim.SetDefaultDatabase(&db);
    tasarim.Tablolar().LoadFromFile(QStringLiteral(KAVLOR_KAYNAK_KLASORU "/data/tasarim/FirmaYili.xml"));
    tasarim.KarakterSeti = QStringLiteral("WIN1254");
    tasarim.Siralama = QStringLiteral("PXW_TURK");
    tasarim.BooleanTipi = VeriTasarimi::btString;
    const bool ok = tasarim.Tablolar().CreateDataBase(yol, true, 1, true, false, false,
                                                      QStringLiteral("SYSDBA"), bench::adminPassword());
    // The designer only borrows the pointer. db is declared after tasarim and so is destroyed
    // first, which would leave the designer holding the address of a dead object.
    tasarim.SetDefaultDatabase(nullptr);
    if (!ok) throw std::runtime_error("firm-year database could not be created");
}

// Both loops run inside the server in one EXECUTE BLOCK, so no row crosses the client. For I = 1
// the first loop gives 7 February 2016, debit account "110 04 003" and credit account "182 02
// 002". The measured account's vouchers take the ids after kFis, so ISLEM_ID never repeats between
// the loops. They credit 0.4 of each debit, which leaves the final balance on the debit side, and
// 53 shares no factor with 3650, so each of the 2500 falls on a day of its own.
void Doldur(fb::Database& db) {
    std::printf("dolduruluyor: %d fiş satırı...\n", 2 * kFis + 2 * kHesapFisi);
    std::fflush(stdout);
    // While inactive, these three indexes need no upkeep for each inserted row. They must be
    // active again before any measurement, or the account's lines would be found by a full scan.
    for (const char* ind : {"IND_MUHFISI_ISLEMID", "IND_MUHFISI_TARIH", "IND_MUHFISI_HESAPKODU"})
        Calistir(db, QStringLiteral("ALTER INDEX %1 INACTIVE").arg(QString::fromLatin1(ind)));
    // The posting accounts "AAA 0i 00j" of 120 main accounts from 100 on; "1919 …" lies beside the
    // measured account without belonging to it.
    Calistir(
        db,
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE A VARCHAR(20); DECLARE B "
            "VARCHAR(20); DECLARE T DATE; DECLARE M NUMERIC(18,4); DECLARE N INTEGER; BEGIN "
            "WHILE (I <= %1) DO BEGIN T = DATEADD(MOD(I * 37, %2) DAY TO DATE '2016-01-01'); "
            "M = 1 + MOD(I * 7919, 100000) / 100.0; N = MOD(I * 131, 1440); "
            "A = (100 + N / 12) || ' 0' || (1 + MOD(N, 12) / 3) || ' 00' || (1 + MOD(N, 3)); "
            "N = MOD(I * 977 + 11, 1440); "
            "B = IIF(MOD(I, 97) = 0, '1919 90', (100 + N / 12) || ' 0' || (1 + MOD(N, 12) / 3) || "
            "' 00' || (1 + MOD(N, 3))); "
            "INSERT INTO MUHFISLISTE (ISLEM_ID, TARIH, ISLEM_TURU, KULLANICI_ONAYI) VALUES "
            "(:I, :T, 13, IIF(MOD(:I, 2) = 0, 'T', 'F')); "
            "INSERT INTO MUHFISI (ISLEM_ID, TARIH, BELGE_TARIHI, HESAP_KODU, BORC, ALACAK, "
            "ISLEM_TURU, BELGE_NO, ACIKLAMA) VALUES (:I, :T, :T, :A, :M, 0, 13, 'B' || :I, 'Fiş ' || :I); "
            "INSERT INTO MUHFISI (ISLEM_ID, TARIH, BELGE_TARIHI, HESAP_KODU, BORC, ALACAK, "
            "ISLEM_TURU, BELGE_NO, ACIKLAMA) VALUES (:I, :T, :T, :B, 0, :M, 13, 'B' || :I, 'Fiş ' || :I); "
            "I = I + 1; END "
            "I = 1; WHILE (I <= %3) DO BEGIN N = %1 + I; "
            "T = DATEADD(MOD(I * 53, %2) DAY TO DATE '2016-01-01'); M = 1 + MOD(I * 613, 50000) / 100.0; "
            "INSERT INTO MUHFISLISTE (ISLEM_ID, TARIH, ISLEM_TURU, KULLANICI_ONAYI) VALUES "
            "(:N, :T, 11, 'T'); "
            "INSERT INTO MUHFISI (ISLEM_ID, TARIH, BELGE_TARIHI, HESAP_KODU, BORC, ALACAK, "
            "ISLEM_TURU, BELGE_NO, ACIKLAMA) VALUES (:N, :T, :T, '191 90 01', :M, 0, 11, 'A' || :I, 'KDV'); "
            "INSERT INTO MUHFISI (ISLEM_ID, TARIH, BELGE_TARIHI, HESAP_KODU, BORC, ALACAK, "
            "ISLEM_TURU, BELGE_NO, ACIKLAMA) VALUES (:N, :T, :T, '191 90 02', 0, :M * 0.4, 11, 'A' || :I, "
            "'KDV'); "
            "I = I + 1; END END")
            .arg(kFis)
            .arg(kYil * 365)
            .arg(kHesapFisi));
    // Activating an index rebuilds it in one pass over the filled table.
    for (const char* ind : {"IND_MUHFISI_ISLEMID", "IND_MUHFISI_TARIH", "IND_MUHFISI_HESAPKODU"})
        Calistir(db, QStringLiteral("ALTER INDEX %1 ACTIVE").arg(QString::fromLatin1(ind)));
    // The optimizer chooses plans by stored selectivity. The fourth index, on the voucher headers,
    // stayed active through the load and was not rebuilt, so its figure would still date from
    // before the rows came.
    for (const char* ind :
         {"IND_MUHFISI_ISLEMID", "IND_MUHFISI_TARIH", "IND_MUHFISI_HESAPKODU", "IND_MUHFISLIS_ISLEMID"})
        Calistir(db, QStringLiteral("SET STATISTICS INDEX %1").arg(QString::fromLatin1(ind)));
}

// The common form in which main compares the sides. Bakiye is signed, debit minus credit, and
// Satir counts the carried-forward row too when there is one.
struct TSonuc {
    int Satir = 0;
    Currency Borc, Alacak, Bakiye;
};

// The account's lines by its code index with the voucher header, every column read, the running
// balance summed in the client.
const QString kElle = QStringLiteral(
    "SELECT MUHFISI.BELGE_TARIHI, MUHFISI.HESAP_KODU, MUHFISI.ISLEM_TURU, MUHFISI.BELGE_NO, "
    "MUHFISI.ACIKLAMA, MUHFISI.BORC, MUHFISI.ALACAK, MUHFISI.ISLEM_ID, MUHFISLISTE.KULLANICI_ONAYI FROM "
    "MUHFISI LEFT JOIN MUHFISLISTE ON MUHFISLISTE.ISLEM_ID = MUHFISI.ISLEM_ID WHERE MUHFISI.HESAP_KODU "
    "STARTING WITH :HESAPKODU ORDER BY MUHFISI.TARIH, MUHFISI.ISLEM_ID, MUHFISI.ID");

// The clock covers the transaction, the statement, every fetch and the commit, just as the one in
// Muavin covers the whole Hazirla call. Another text may be passed in sql if it returns the same
// nine columns in the same order, since the fields are read by position.
TSonuc Elle(fb::Database& db, double& ms, QString* plan = nullptr, const QString& sql = kElle) {
    QElapsedTimer t;
    t.start();
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&db, &tr);
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("HESAPKODU"))->SetAsString(kHesap);
    // kElle has no such parameter, but a text passed in from the ledger may have one. It then gets
    // the code with a trailing space, "191 90 ", the beginning shared by the sub-accounts.
    if (q.ParamExists(QStringLiteral("HESAPALT")))
        q.ParamByName(QStringLiteral("HESAPALT"))->SetAsString(kHesap + u' ');
    q.ExecQuery();
    TSonuc r;
    Currency b;
    // The values cast to void are fetched and converted for their cost alone; dropping one would
    // make the hand side cheaper than the reading it stands for.
    while (!q.Eof()) {
        ++r.Satir;
        (void)q.Fields(0)->AsDateTime();
        (void)q.Fields(1)->AsString();
        (void)q.Fields(2)->AsInteger();
        (void)q.Fields(3)->AsString();
        (void)q.Fields(4)->AsString();
        const Currency borc = q.Fields(5)->AsCurrency(), alacak = q.Fields(6)->AsCurrency();
        (void)q.Fields(7)->AsInteger();
        (void)q.Fields(8)->AsString();
        r.Borc += borc;
        r.Alacak += alacak;
        b += borc - alacak;
        q.Next();
    }
    r.Bakiye = b;
    // Asked for while the statement is still open, and within the timed span, so main requests the
    // plan only in a run whose time it does not use.
    if (plan) *plan = q.Plan();
    q.Close();
    tr.Commit();
    ms = Ms(t);
    return r;
}

// The ledger from a date by hand: one carried-forward sum of the account's lines before the date,
// then its lines from the date as above, the running balance starting from that sum.
TSonuc ElleTarihten(fb::Database& db, TDateTime Baslangic, double& ms) {
    QElapsedTimer t;
    t.start();
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    TSonuc r;
    Currency b;
    {
        // The sum has its own scope, so this statement is gone before the one for the lines is
        // made; both run in the same transaction and see the same data.
        fb::Statement d(&db, &tr);
        d.SetSQL(QStringLiteral("SELECT SUM(BORC), SUM(ALACAK) FROM MUHFISI WHERE HESAP_KODU STARTING WITH "
                                ":HESAPKODU AND TARIH < :TARIH"));
        d.ParamByName(QStringLiteral("HESAPKODU"))->SetAsString(kHesap);
        d.ParamByName(QStringLiteral("TARIH"))->SetAsDate(Baslangic);
        d.ExecQuery();
        // An aggregate without GROUP BY returns one row even when no line matches, and its sums
        // are then NULL, counted here as zero. With 100 debit and 40 credit before the date, the
        // running balance starts at 60.
        if (!d.Eof()) {
            b = (d.Fields(0)->IsNull() ? Currency() : d.Fields(0)->AsCurrency()) -
                (d.Fields(1)->IsNull() ? Currency() : d.Fields(1)->AsCurrency());
            // Counted because the ledger shows the carried-forward sum as a row, and main requires
            // equal row counts. The sums themselves go into the balance only, not into r.Borc and
            // r.Alacak.
            ++r.Satir;
        }
        d.Close();
    }
    fb::Statement q(&db, &tr);
    QString sql = kElle;
    // Works on a copy of kElle and relies on " ORDER BY" occurring in it exactly once. With "<" in
    // the sum and ">=" here, a line dated on the start day is counted once, among the rows.
    sql.replace(QStringLiteral(" ORDER BY"), QStringLiteral(" AND MUHFISI.TARIH >= :TARIH ORDER BY"));
    q.SetSQL(sql);
    q.ParamByName(QStringLiteral("HESAPKODU"))->SetAsString(kHesap);
    q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(Baslangic);
    q.ExecQuery();
    while (!q.Eof()) {
        ++r.Satir;
        (void)q.Fields(0)->AsDateTime();
        (void)q.Fields(1)->AsString();
        (void)q.Fields(2)->AsInteger();
        (void)q.Fields(3)->AsString();
        (void)q.Fields(4)->AsString();
        const Currency borc = q.Fields(5)->AsCurrency(), alacak = q.Fields(6)->AsCurrency();
        (void)q.Fields(7)->AsInteger();
        (void)q.Fields(8)->AsString();
        r.Borc += borc;
        r.Alacak += alacak;
        b += borc - alacak;
        q.Next();
    }
    r.Bakiye = b;
    q.Close();
    tr.Commit();
    ms = Ms(t);
    return r;
}

// A default TDateTime as Baslangic asks for all dates. The clock stops once Hazirla returns, so
// turning its result into a TSonuc costs the ledger nothing.
TSonuc Muavin(fb::Database& db, TDateTime Baslangic, double& ms) {
    QElapsedTimer t;
    t.start();
    MuavinDefter::TMuavinSecenekleri s;
    s.HesapKodu = kHesap;
    s.Tarih1 = Baslangic;
    const MuavinDefter::TMuavinDefteri d = MuavinDefter::Hazirla(db, s);
    ms = Ms(t);
    TSonuc r;
    r.Satir = int(d.Satirlar.size());
    r.Borc = d.ToplamBorc();
    r.Alacak = d.ToplamAlacak();
    // The ledger gives the balance with a side letter, the hand side as a signed number. A last
    // row of 250 with "A" therefore becomes -250 before the two are compared; a ledger without
    // rows keeps the zero balance.
    if (!d.Satirlar.empty())
        r.Bakiye = d.Satirlar.back().BorcAlacak == QLatin1String("A") ? -d.Satirlar.back().Bakiye
                                                                      : d.Satirlar.back().Bakiye;
    return r;
}

// Preparing is enough for the server to choose a plan, so no parameter is set and no row is read.
QString Plan(fb::Database& db, const QString& sql, bool tarih) {
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&db, &tr);
    q.SetSQL(sql);
    q.Prepare();
    (void)tarih;
    const QString p = q.Plan();
    tr.Commit();
    return p;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Text that is not a number converts to 0 and is raised to 1 round; without the argument there
    // are 5.
    const int turlar = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTemporaryDir gecici;
    const QString klasor = argc > 2 ? QString::fromLocal8Bit(argv[2]) : gecici.path();
    QDir().mkpath(klasor);
    const QString yol = klasor + QStringLiteral("/bench_muavin.fdb");
    MurvaDB::VeriKatmaniniBaslat();

    // Must be asked before Olustur makes the file, as the answer also decides the filling below.
    // Existence is the only test, so after a change to the constants or to Doldur, or a filling
    // that was cut short, a kept file has to be deleted by hand.
    const bool yeni = !QFileInfo::exists(yol);
    if (yeni) Olustur(yol);
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    if (yeni) {
        QElapsedTimer t;
        t.start();
        Doldur(db);
        std::printf("dolduruldu: %.1f s\n", Ms(t) / 1000.0);
    }

    MuavinDefter::TMuavinSecenekleri s;
    s.HesapKodu = kHesap;
    double ms = 0;
    QString planElle;
    // An extra run before the rounds for the sake of its plan; its time is not used.
    Elle(db, ms, &planElle);
    // 1827 days after the first possible voucher date, about half of the 3650. The plans below and
    // both dated measurements use this same value.
    s.Tarih1 = DateTimeUtils::EncodeDate(2021, 1, 1);
    std::printf("plan, by hand:%s\nplan, the ledger's lines:%s\nplan, its carried-forward sum:%s\n",
                qPrintable(planElle), qPrintable(Plan(db, MuavinDefter::SatirSorgusu(s), true)),
                qPrintable(Plan(db, MuavinDefter::DevirSorgusu(s), true)));

    std::vector<double> elleler, tumler, elleTarihtenler, devirliler;
    // Filled by position, so it depends on the member order of TMuavinSecenekleri.
    const QString sorgu = MuavinDefter::SatirSorgusu({kHesap, {}, {}, 0, true});
    TSonuc elle, tum, elleTarihten, devirli;
    for (int tur = 0; tur < turlar; ++tur) {
        double a = 0, b = 0, c = 0, d = 0, e = 0;
        elle = Elle(db, a);
        // The ledger's own select read by the plain loop separates the cost of the query from that
        // of building the ledger's rows. Its time d is printed for each round but enters no median
        // and no target.
        Elle(db, d, nullptr, sorgu);
        tum = Muavin(db, TDateTime(), b);
        elleTarihten = ElleTarihten(db, s.Tarih1, e);
        devirli = Muavin(db, s.Tarih1, c);
        elleler.push_back(a);
        tumler.push_back(b);
        elleTarihtenler.push_back(e);
        devirliler.push_back(c);
        std::printf(
            "round %d: by hand %.1f ms, the ledger's query read by hand %.1f ms, ledger %.1f ms; from 2021 "
            "by "
            "hand (carried-forward sum and the rows) %.1f ms, ledger from 2021 with carried-forward row %.1f "
            "ms\n",
            tur + 1, a, d, b, e, c);
        std::fflush(stdout);
    }
    const double mElle = bench::median(elleler), mTum = bench::median(tumler),
                 mElleTarihten = bench::median(elleTarihtenler), mDevirli = bench::median(devirliler);
    std::printf(
        "bench_muavin: account \"%s\", %d of %d journal lines, medians of %d alternating rounds; all "
        "dates: by hand %.1f ms, ledger %.1f ms; from 2021 (%d rows with the carried-forward one): by "
        "hand %.1f ms, ledger %.1f ms; balance %s\n",
        qPrintable(kHesap), elle.Satir, 2 * kFis + 2 * kHesapFisi, turlar, mElle, mTum, devirli.Satir,
        mElleTarihten, mDevirli, qPrintable(tum.Bakiye.toString()));
    db.Close();
    bench::Targets targets;
    // The results are those of the last round. The balances from the start date must equal the
    // full one, since the carried-forward sum plus the period's lines is the whole account.
    targets.holds("the ledger and the hand-written sides give the same lines and balances",
                  elle.Satir == tum.Satir && elle.Borc == tum.Borc && elle.Alacak == tum.Alacak &&
                      elle.Bakiye == tum.Bakiye && devirli.Bakiye == tum.Bakiye &&
                      elleTarihten.Bakiye == tum.Bakiye && elleTarihten.Satir == devirli.Satir);
    targets.atMost("ledger, all dates / by hand", mTum / mElle, 1.3);
    targets.atMost("ledger from a date / carried-forward sum and the rows from it by hand",
                   mDevirli / mElleTarihten, 1.3);
    return targets.exitCode();
}
