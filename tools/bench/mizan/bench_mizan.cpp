// The trial balance over 1 000 000 journal lines (500 000 two-line vouchers over ten years, a
// three-level chart of 2 040 accounts) against one grouped sum of the same lines by hand, fetched
// completely. The trial balance prepares the chart model (built-in chart, the firm's chart, the
// balances) and lists every level; the baseline is the faster of two hand-written forms of the
// grouped select, whose plans are printed. Alternating rounds, the best of each. Target: ≤ 1.3.
// Beside them, when `ledger` and `hledger` are installed (tools/bench/mizan/kur installs Debian's),
// the same postings written as a plain-text journal and the time of `ledger bal` and
// `hledger bal --tree` on it, for orientation.
// `bench_mizan [rounds] [folder]`: a folder keeps the filled database for the next run.
#include "core/db/AnaVeritabani.h"
#include "core/db/VeriKatmani.h"
#include "core/schema/TohumVerisi.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/ledger/MuhMizan.h"
#include "modules/ledger/MuhasebeHesapPlani.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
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

namespace {

constexpr int kFis = 500000; // two lines each
constexpr int kAnaHesap = 120;
constexpr int kYil = 10;

double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

void Calistir(fb::Database& db, const QString& sql) {
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    db.ExecuteImmediate(sql, &tr);
    tr.Commit();
}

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

TToplam Mizan(double& ms, int& satir) {
    QElapsedTimer t;
    t.start();
    MuhMizan::TMizanSecenekleri s;
    s.Secenek = MuhMizan::msTumHesaplar;
    s.Seviye = MuhMizan::mvTumSeviyeler;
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

// Wall time of one run of the program on the journal; -1 when it is not installed or fails.
double Dis(const QString& program, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(program);
    if (exe.isEmpty()) return -1;
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(exe, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return -1;
    return Ms(t);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int turlar = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTemporaryDir gecici;
    const QString klasor = argc > 2 ? QString::fromLocal8Bit(argv[2]) : gecici.path();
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
    if (yeni) {
        QElapsedTimer t;
        t.start();
        Doldur(db);
        std::printf("dolduruldu: %.1f s\n", Ms(t) / 1000.0);
    }
    MurvaDB::AnaVeritabani = &db;

    const QString duz = QStringLiteral("SELECT HESAP_KODU, SUM(BORC), SUM(ALACAK) FROM MUHFISI WHERE "
                                       "ISLEM_TURU NOT IN (55,69,70,71,72) GROUP BY HESAP_KODU");
    MuhasebeHesapPlani::TMuhStdHesapPlaniSecenekleri ps;
    const QString modelin = MuhasebeHesapPlani::BakiyeSorgusu(ps);
    double ms = 0;
    QString planDuz, planModel;
    Elle(db, duz, ms, &planDuz);
    Elle(db, modelin, ms, &planModel);
    std::printf("plan, GROUP BY HESAP_KODU:%s\nplan, the model's balance query:%s\n", qPrintable(planDuz),
                qPrintable(planModel));

    double enDuz = 1e300, enIfade = 1e300, enMizan = 1e300;
    TToplam elle, mizan;
    int satir = 0;
    for (int tur = 0; tur < turlar; ++tur) {
        double a = 0, b = 0, c = 0;
        elle = Elle(db, duz, a);
        Elle(db, modelin, b);
        mizan = Mizan(c, satir);
        enDuz = std::min(enDuz, a);
        enIfade = std::min(enIfade, b);
        enMizan = std::min(enMizan, c);
        std::printf(
            "round %d: GROUP BY HESAP_KODU %.0f ms, GROUP BY expression %.0f ms, trial balance %.0f ms\n",
            tur + 1, a, b, c);
        std::fflush(stdout);
    }
    const double taban = std::min(enDuz, enIfade);
    const bool ayni = elle.Borc == mizan.Borc && elle.Alacak == mizan.Alacak && mizan.Borc == mizan.Alacak;
    std::printf(
        "bench_mizan: %d journal lines, %d accounts grouped, trial balance of %d rows %.0f ms; grouped "
        "sum by hand %.0f ms (GROUP BY HESAP_KODU %.0f ms, by expression %.0f ms); ratio %.3f (target <= "
        "1.3); totals %s %s%s\n",
        2 * kFis, elle.Satir, satir, enMizan, taban, enDuz, enIfade, enMizan / taban,
        qPrintable(mizan.Borc.toString()), qPrintable(mizan.Alacak.toString()),
        ayni ? "" : " TOTALS MISMATCH");

    const QString defter = klasor + QStringLiteral("/bench_mizan.journal");
    if (!QStandardPaths::findExecutable(QStringLiteral("ledger")).isEmpty() ||
        !QStandardPaths::findExecutable(QStringLiteral("hledger")).isEmpty()) {
        if (!QFileInfo::exists(defter)) DefterYaz(db, defter);
        const double l = Dis(QStringLiteral("ledger"), {QStringLiteral("-f"), defter, QStringLiteral("bal")});
        const double h = Dis(QStringLiteral("hledger"),
                             {QStringLiteral("-f"), defter, QStringLiteral("bal"), QStringLiteral("--tree")});
        std::printf("same postings as a plain-text journal: ledger bal %.0f ms, hledger bal --tree %.0f ms "
                    "(-1: not installed or failed; tools/bench/mizan/kur installs them)\n",
                    l, h);
    } else {
        std::printf("ledger and hledger are not installed (tools/bench/mizan/kur installs them)\n");
    }
    MurvaDB::AnaVeritabani = nullptr;
    db.Close();
    return enMizan / taban <= 1.3 && ayni ? 0 : 1;
}
