// The trial balance over 1 000 000 journal lines (500 000 two-line vouchers over ten years, a
// three-level chart of 2 040 accounts) against one GROUP BY of the same lines on a narrow table (the
// account code, the debit and the credit of each line the trial balance counts, the code in the
// character set's own binary order), fetched completely; and against `ledger bal` and
// `hledger bal --tree` on the same postings written as a plain-text journal (tools/bench/mizan/kur
// installs Debian's two). Every side runs as a process of its own, in alternating rounds; the
// medians of their wall times and their peak memory are compared. Targets: the trial balance at most
// 1.2 times the GROUP BY over the lines and 1.2 times the same GROUP BY over the kept per-account
// monthly totals it reads, at least 5 times faster than ledger and 20 times faster than hledger; and
// the trial balance over every line grows no faster than its data against the one up to the end of
// the first quarter of the years (the shared growth target).
// `bench_mizan [rounds] [folder]`: a folder keeps the filled database and the journal for the next run.
// `bench_mizan --tek mizan|dar|toplam <folder>` runs one side once (what the rounds start).
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/TohumVerisi.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/ledger/HesapToplamlari.h"
#include "modules/ledger/MuhMizan.h"
#include "modules/ledger/MuhasebeHesapPlani.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kFis = 500000; // two lines each
constexpr int kAnaHesap = 120;
constexpr int kYil = 10;
// The end of the first quarter of the years the lines are spread over (from 2016).
const QDate kCeyrekSonu(2018, 6, 30);

double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

using bench::Calistir;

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
    tasarim.SetDefaultDatabase(nullptr);
    if (!ok) throw std::runtime_error("firm-year database could not be created");
}

// The chart: kAnaHesap ledger accounts of the uniform chart, each with four sub-accounts and three
// below each of them; the postings go to the 1 440 accounts of the third level.
void Doldur(fb::Database& db) {
    std::printf("dolduruluyor: %d hesap, %d fiş satırı...\n", kAnaHesap * 17, 2 * kFis);
    std::fflush(stdout);
    QStringList anaHesaplar;
    for (const auto& h : MuhasebeHesapPlani::TekduzenHesaplari())
        if (h.HesapKodu.size() == 3 && anaHesaplar.size() < kAnaHesap) anaHesaplar << h.HesapKodu;
    Calistir(db, QStringLiteral("CREATE TABLE BYAPRAK (N INTEGER NOT NULL PRIMARY KEY, KOD VARCHAR(20))"));
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement hesap(&db, &tr), yaprak(&db, &tr);
    hesap.SetSQL(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES (:KOD, :ADI)"));
    yaprak.SetSQL(QStringLiteral("INSERT INTO BYAPRAK (N, KOD) VALUES (:N, :KOD)"));
    int n = 0;
    const auto ekle = [&](const QString& kod) {
        hesap.ParamByName(QStringLiteral("KOD"))->SetAsString(kod);
        hesap.ParamByName(QStringLiteral("ADI"))->SetAsString(QStringLiteral("HESAP ") + kod);
        hesap.ExecQuery();
    };
    for (const QString& ana : anaHesaplar) {
        ekle(ana);
        for (int i = 1; i <= 4; ++i) {
            const QString ikinci = ana + QStringLiteral(" 0%1").arg(i);
            ekle(ikinci);
            for (int j = 1; j <= 3; ++j) {
                const QString ucuncu = ikinci + QStringLiteral(" 00%1").arg(j);
                ekle(ucuncu);
                yaprak.ParamByName(QStringLiteral("N"))->SetAsInteger(n++);
                yaprak.ParamByName(QStringLiteral("KOD"))->SetAsString(ucuncu);
                yaprak.ExecQuery();
            }
        }
    }
    tr.Commit();
    for (const char* ind : {"IND_MUHFISI_ISLEMID", "IND_MUHFISI_TARIH", "IND_MUHFISI_HESAPKODU"})
        Calistir(db, QStringLiteral("ALTER INDEX %1 INACTIVE").arg(QString::fromLatin1(ind)));
    // Vouchers spread over ten years, half approved; each line's account is drawn from the leaves.
    Calistir(db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE A VARCHAR(20); DECLARE B "
                     "VARCHAR(20); DECLARE T DATE; DECLARE M NUMERIC(18,4); BEGIN WHILE (I <= %1) DO "
                     "BEGIN T = DATEADD(MOD(I * 37, %2) DAY TO DATE '2016-01-01'); M = 1 + MOD(I * 7919, "
                     "100000) / 100.0; SELECT KOD FROM BYAPRAK WHERE N = MOD(:I * 131, %3) INTO :A; "
                     "SELECT KOD FROM BYAPRAK WHERE N = MOD(:I * 977 + 11, %3) INTO :B; "
                     "INSERT INTO MUHFISLISTE (ISLEM_ID, TARIH, ISLEM_TURU, KULLANICI_ONAYI) VALUES "
                     "(:I, :T, 13, IIF(MOD(:I, 2) = 0, 'T', 'F')); "
                     "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK, ISLEM_TURU, "
                     "BELGE_NO) VALUES (:I, :T, :A, :M, 0, 13, 'B' || :I); "
                     "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK, ISLEM_TURU, "
                     "BELGE_NO) VALUES (:I, :T, :B, 0, :M, 13, 'B' || :I); "
                     "I = I + 1; END END")
                     .arg(kFis)
                     .arg(kYil * 365)
                     .arg(n));
    for (const char* ind : {"IND_MUHFISI_ISLEMID", "IND_MUHFISI_TARIH", "IND_MUHFISI_HESAPKODU"})
        Calistir(db, QStringLiteral("ALTER INDEX %1 ACTIVE").arg(QString::fromLatin1(ind)));
    Calistir(db, QStringLiteral("SET STATISTICS INDEX IND_MUHFISI_HESAPKODU"));
}

struct TToplam {
    int Satir = 0;
    Currency Borc, Alacak;
};

// The grouped sum by hand, every row fetched and read.
TToplam Elle(fb::Database& db, const QString& sql, double& ms, QString* plan = nullptr) {
    QElapsedTimer t;
    t.start();
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&db, &tr);
    q.SetSQL(sql);
    q.ExecQuery();
    TToplam r;
    while (!q.Eof()) {
        ++r.Satir;
        (void)q.Fields(0)->AsString();
        r.Borc += q.Fields(1)->AsCurrency();
        r.Alacak += q.Fields(2)->AsCurrency();
        q.Next();
    }
    if (plan) *plan = q.Plan();
    q.Close();
    tr.Commit();
    ms = Ms(t);
    return r;
}

// Bitis given: the trial balance up to that date (the growth's smaller size), else over every line.
TToplam Mizan(double& ms, int& satir, TDateTime Bitis = TDateTime()) {
    QElapsedTimer t;
    t.start();
    MuhMizan::TMizanSecenekleri s;
    s.Secenek = MuhMizan::msTumHesaplar;
    s.Seviye = MuhMizan::mvTumSeviyeler;
    s.BitisTarihi = Bitis;
    const MuhMizan::TMizan m = MuhMizan::Liste(s);
    ms = Ms(t);
    satir = int(m.Satirlar.size());
    TToplam r;
    r.Borc = m.ToplamBorc;
    r.Alacak = m.ToplamAlacak;
    return r;
}

// The postings as a plain-text journal, accounts as "100:01:001", amounts with a dot.
void DefterYaz(fb::Database& db, const QString& dosya) {
    QFile f(dosya);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("journal not writable");
    QTextStream out(&f);
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&db, &tr);
    q.SetSQL(QStringLiteral(
        "SELECT ISLEM_ID, TARIH, HESAP_KODU, BORC - ALACAK FROM MUHFISI ORDER BY ISLEM_ID, ID"));
    q.ExecQuery();
    int onceki = -1;
    while (!q.Eof()) {
        const int id = q.Fields(0)->AsInteger();
        if (id != onceki) {
            out << u'\n' << q.Fields(1)->AsDate().toQDate().toString(Qt::ISODate) << QStringLiteral(" B")
                << id << u'\n';
            onceki = id;
        }
        out << QStringLiteral("    ") << q.Fields(2)->AsString().replace(u' ', u':') << QStringLiteral("  ")
            << q.Fields(3)->AsCurrency().toFixed(2, u'.') << u'\n';
        q.Next();
    }
    q.Close();
    tr.Commit();
}

// The narrow table of the baseline: what the trial balance sums of each line, nothing more.
void DarTabloyuKur(fb::Database& db) {
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&db, &tr);
    q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'MIZAN_DAR'"));
    q.ExecQuery();
    const bool var = q.Fields(0)->AsInteger() > 0;
    q.Close();
    tr.Commit();
    if (var) return;
    Calistir(db, QStringLiteral("CREATE TABLE MIZAN_DAR (HESAP_KODU VARCHAR(20) CHARACTER SET WIN1254, "
                                "BORC NUMERIC(18,4), ALACAK NUMERIC(18,4))"));
    Calistir(db, QStringLiteral("INSERT INTO MIZAN_DAR SELECT HESAP_KODU, BORC, ALACAK FROM MUHFISI WHERE "
                                "ISLEM_TURU NOT IN (55,69,70,71,72)"));
}

const QString kDar =
    QStringLiteral("SELECT HESAP_KODU, SUM(BORC), SUM(ALACAK) FROM MIZAN_DAR GROUP BY HESAP_KODU");

// The fair floor of what the trial balance reads: the same GROUP BY over the kept totals.
const QString kToplamlar =
    QStringLiteral("SELECT HESAP_KODU, SUM(BORC), SUM(ALACAK) FROM MUHFISI_TOPLAMLARI GROUP BY HESAP_KODU");

// One run of a program to its end: its wall time and its peak resident memory.
struct TSurec {
    double Ms = -1;
    double TepeMB = 0;
    QByteArray Cikti;
};

TSurec Surec(const QString& Program, const QStringList& Args, bool CiktiAl) {
    TSurec r;
    const QByteArray exe = QFile::encodeName(Program);
    std::vector<QByteArray> a{exe};
    for (const QString& x : Args)
        a.push_back(x.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& x : a)
        argv.push_back(x.data());
    argv.push_back(nullptr);
    int boru[2];
    if (pipe(boru) != 0) return r;
    QElapsedTimer t;
    t.start();
    const pid_t pid = fork();
    if (pid == 0) {
        const int bos = open("/dev/null", O_WRONLY);
        dup2(CiktiAl ? boru[1] : bos, 1);
        dup2(bos, 2);
        close(boru[0]);
        execv(exe.constData(), argv.data());
        _exit(127);
    }
    close(boru[1]);
    char tampon[4096];
    for (ssize_t n; (n = read(boru[0], tampon, sizeof tampon)) > 0;)
        r.Cikti.append(tampon, int(n));
    close(boru[0]);
    int durum = 0;
    rusage ru{};
    if (pid < 0 || wait4(pid, &durum, 0, &ru) != pid || !WIFEXITED(durum) || WEXITSTATUS(durum) != 0)
        return r;
    r.Ms = Ms(t);
    r.TepeMB = double(ru.ru_maxrss) / 1024.0;
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool tek = argc > 3 && QByteArray(argv[1]) == "--tek";
    const int turlar = !tek && argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 6;
    QTemporaryDir gecici;
    const QString klasor = tek        ? QString::fromLocal8Bit(argv[3])
                           : argc > 2 ? QString::fromLocal8Bit(argv[2])
                                      : gecici.path();
    QDir().mkpath(klasor);
    const QString yol = klasor + QStringLiteral("/bench_mizan.fdb");
    TohumVerisi::VeriKlasoruAyarla(QStringLiteral(KAVLOR_KAYNAK_KLASORU "/data/kaynak"));
    MurvaDB::VeriKatmaniniBaslat();

    const bool yeni = !QFileInfo::exists(yol);
    if (yeni) Olustur(yol);
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    Kitaplik::Oturum().FirmaVeritabani = &db;
    if (tek) {
        // One side once: its own time of the work, the rows and the totals, for the rounds' process.
        double ms = 0;
        int satir = 0;
        TToplam t;
        if (QByteArray(argv[2]) == "mizan")
            t = Mizan(ms, satir);
        else if (QByteArray(argv[2]) == "ceyrek")
            t = Mizan(ms, satir, TDateTime::fromQDate(kCeyrekSonu));
        else {
            t = Elle(db, QByteArray(argv[2]) == "toplam" ? kToplamlar : kDar, ms);
            satir = t.Satir;
        }
        std::printf("%.3f %d %s %s\n", ms, satir, qPrintable(t.Borc.toString()),
                    qPrintable(t.Alacak.toString()));
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        db.Close();
        return 0;
    }
    if (yeni) {
        QElapsedTimer t;
        t.start();
        Doldur(db);
        std::printf("dolduruldu: %.1f s\n", Ms(t) / 1000.0);
    }
    {
        // The lines' trigger wrote one change row a line; they are folded as a trial balance would.
        const int bekleyen = HesapToplamlari::KatlanmamisSatirSayisi(db);
        QElapsedTimer t;
        t.start();
        const int aylar = bekleyen > 0 ? HesapToplamlari::Katla(db) : 0;
        std::printf("hesap toplamları: %d değişiklik satırı, %d ay katlandı, %.1f s\n", bekleyen, aylar,
                    Ms(t) / 1000.0);
    }
    DarTabloyuKur(db);
    MuhasebeHesapPlani::TMuhStdHesapPlaniSecenekleri ps;
    double ms = 0;
    QString planDar, planModel;
    Elle(db, kDar, ms, &planDar);
    Elle(db, MuhasebeHesapPlani::BakiyeSorgusu(ps), ms, &planModel);
    QString planToplam;
    Elle(db, HesapToplamlari::BakiyeSorgusu(HesapToplamlari::DonemAraligi(0, 0)), ms, &planToplam);
    std::printf("plan, GROUP BY on the narrow table:%s\nplan, the balances over the lines:%s\n"
                "plan, the balances over the kept totals (what the trial balance reads):%s\n",
                qPrintable(planDar), qPrintable(planModel), qPrintable(planToplam));
    const QString defter = klasor + QStringLiteral("/bench_mizan.journal");
    const QString ledger = QStandardPaths::findExecutable(QStringLiteral("ledger"));
    const QString hledger = QStandardPaths::findExecutable(QStringLiteral("hledger"));
    if ((!ledger.isEmpty() || !hledger.isEmpty()) && !QFileInfo::exists(defter)) DefterYaz(db, defter);
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    db.Close();

    const QString ben = QCoreApplication::applicationFilePath();
    struct TTaraf {
        const char* Ad;
        QString Program;
        QStringList Args;
        std::vector<double> Ms, Ic, TepeMB;
        QByteArray Son;
    };
    TTaraf taraflar[] = {
        {"GROUP BY on the narrow table",
         ben,
         {QStringLiteral("--tek"), QStringLiteral("dar"), klasor},
         {},
         {},
         {},
         {}},
        {"trial balance", ben, {QStringLiteral("--tek"), QStringLiteral("mizan"), klasor}, {}, {}, {}, {}},
        {"GROUP BY over the kept totals",
         ben,
         {QStringLiteral("--tek"), QStringLiteral("toplam"), klasor},
         {},
         {},
         {},
         {}},
        {"ledger bal", ledger, {QStringLiteral("-f"), defter, QStringLiteral("bal")}, {}, {}, {}, {}},
        {"trial balance of the first quarter of the years",
         ben,
         {QStringLiteral("--tek"), QStringLiteral("ceyrek"), klasor},
         {},
         {},
         {},
         {}},
        {"hledger bal --tree",
         hledger,
         {QStringLiteral("-f"), defter, QStringLiteral("bal"), QStringLiteral("--tree")},
         {},
         {},
         {},
         {}},
    };
    bench::Targets targets;
    for (int tur = 0; tur <= turlar; ++tur) {
        std::printf("round %d:", tur);
        for (TTaraf& t : taraflar) {
            if (t.Program.isEmpty()) continue;
            const TSurec r = Surec(t.Program, t.Args, t.Program == ben);
            std::printf("  %s %.0f ms %.0f MB", t.Ad, r.Ms, r.TepeMB);
            if (r.Ms < 0) {
                targets.holds(std::string(t.Ad) + " ran to its end", false);
                t.Program.clear();
                continue;
            }
            if (tur == 0) continue; // warms the page cache and the files
            t.Ms.push_back(r.Ms);
            t.TepeMB.push_back(r.TepeMB);
            if (t.Program == ben) {
                t.Ic.push_back(r.Cikti.split(' ').value(0).toDouble());
                t.Son = r.Cikti.trimmed();
            }
        }
        std::printf("%s\n", tur == 0 ? "  (warm-up)" : "");
        std::fflush(stdout);
    }
    std::printf("medians of %d alternating rounds, each side a process of its own:\n", turlar);
    for (const TTaraf& t : taraflar)
        if (!t.Ms.empty())
            std::printf(
                "  %-30s %8.0f ms  peak %6.0f MB%s\n", t.Ad, bench::median(t.Ms),
                *std::max_element(t.TepeMB.begin(), t.TepeMB.end()),
                t.Ic.empty()
                    ? ""
                    : qPrintable(
                          QStringLiteral("  (its own work %1 ms)").arg(bench::median(t.Ic), 0, 'f', 0)));
    // Both give the same grand totals, and the trial balance's debit equals its credit.
    const QList<QByteArray> dar = taraflar[0].Son.split(' '), miz = taraflar[1].Son.split(' ');
    std::printf("  totals: narrow table %s / %s, trial balance %s / %s (%s rows)\n", dar.value(2).constData(),
                dar.value(3).constData(), miz.value(2).constData(), miz.value(3).constData(),
                miz.value(1).constData());
    targets.holds("the trial balance's totals are the lines' totals",
                  dar.size() >= 4 && miz.size() >= 4 && dar[2] == miz[2] && dar[3] == miz[3] &&
                      miz[2] == miz[3]);
    const QList<QByteArray> top = taraflar[2].Son.split(' ');
    targets.holds("the kept totals' grand totals are the lines' totals",
                  top.size() >= 4 && dar.size() >= 4 && top[2] == dar[2] && top[3] == dar[3]);
    const double m = bench::median(taraflar[1].Ms);
    targets.atMost("trial balance / GROUP BY on the narrow table", m / bench::median(taraflar[0].Ms), 1.2);
    if (!taraflar[2].Ms.empty())
        targets.atMost("trial balance / GROUP BY over the stored totals", m / bench::median(taraflar[2].Ms),
                       1.2);
    if (!taraflar[3].Ms.empty())
        targets.atLeast("ledger bal / trial balance", bench::median(taraflar[3].Ms) / m, 5.0);
    else
        std::printf("ledger is not installed (tools/bench/mizan/kur installs it)\n");
    if (!taraflar[5].Ms.empty())
        targets.atLeast("hledger bal --tree / trial balance", bench::median(taraflar[5].Ms) / m, 20.0);
    else
        std::printf("hledger is not installed (tools/bench/mizan/kur installs it)\n");
    // The growth: the trial balance over every line against the one over the first two and a half of
    // the ten years (a quarter of the lines and of the months), rounds alternating with the others.
    if (!taraflar[4].Ms.empty())
        targets.growsAtMost("trial balance, 4x the years' lines", bench::median(taraflar[4].Ms), m, 4.0);
    return targets.exitCode();
}
