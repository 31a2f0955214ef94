// Migrates a firm-year database at data version -1 through every step, at a base size and at
// four times as many document lines, in alternating rounds, and prints each step's median time and
// the ratio of the two. A step that grows linearly with the rows it touches shows a ratio near 4
// (the pass mark is 4.4); a quadratic one near 16.
// Usage: bench_migrate [lines] [rounds]   (default 200000 and 3; the base run has a quarter of them)
#include "core/schema/SemaDDL.h"
#include "core/schema/TohumVerisi.h"
#include "core/schema/VeriGocleri.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/Hedefler.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <map>

namespace {

using bench::Calistir;

// The source tree holding data/: KAVLOR_SOURCE_DIR when set, else the tree this program was built from
// (its build folder may lie anywhere).
QString KaynakKlasoru() {
    const QString ortam = qEnvironmentVariable("KAVLOR_SOURCE_DIR");
    return ortam.isEmpty() ? QStringLiteral(KAVLOR_SOURCE_DIR) : ortam;
}

// A database of the given size, at no stored data version.
std::unique_ptr<fb::Database> Hazirla(const QString& yol, int satir) {
    using namespace VeriTasarimi;
    auto db = std::make_unique<fb::Database>();
    db->DBName = yol;
    db->UserName = QStringLiteral("SYSDBA");
    db->Password = qEnvironmentVariable("KAVLOR_FB_ADMIN_PASSWORD");
    // The engine's background collector would clean up a step's old row versions at a moment of its
    // own, in whichever step then runs; collected by the statement that meets them, each step's
    // time is the same at every run.
    db->EngineSettings = QByteArrayLiteral("GCPolicy = cooperative");
    db->CreateDatabase();
    // Both sizes without forced writes and with a page cache that holds the larger database whole,
    // so the disk of the machine (shared with other work) does not drown the growth the run is
    // measuring.
    db->Close();
    QProcess::execute(QStringLiteral("gfix"),
                      {QStringLiteral("-write"), QStringLiteral("async"), QStringLiteral("-buffers"),
                       QStringLiteral("65536"), yol, QStringLiteral("-user"), QStringLiteral("SYSDBA")});
    db->Open();
    static TFirebirdDatabaseDesigner tasarim;
    if (tasarim.Count() == 0)
        tasarim.LoadFromFile(KaynakKlasoru() + QStringLiteral("/data/tasarim/FirmaYili.xml"));
    TDDLAyarlari ayar;
    ayar.CharBooleanTipi = true;
    for (const char* ad : {"ISLEMLER", "ISLEMLISTE", "STOK", "GIDER", "GELIR", "HESAPPLANI", "BANKALAR",
                           "KAMBIYO", "CARI", "UYE", "SAYAC", "STOK_FIYATLAR", "GRUPLAR"}) {
        const TFirebirdTableCreator& t = *tasarim.Items(tasarim.IndexOf(QLatin1String(ad)));
        Calistir(*db, TabloOlusturSQL(t, ayar).join(u'\n'));
        for (int a = 0; a < t.FieldDefs().Count(); ++a)
            if (t.FieldDefs().Items(a)->DataType == fbtAutoInc)
                for (const QStringList& s : OtomatikArtanSQL(QLatin1String(ad), t.FieldDefs().Items(a)->Name))
                    Calistir(*db, s.join(u'\n'));
        for (int i = 0; i < t.IndexDefs().Count(); ++i) {
            QString s = IndeksSQL(QLatin1String(ad), *t.IndexDefs().Items(i), false).join(QString());
            if (s.endsWith(u';')) s.chop(1);
            Calistir(*db, s);
        }
    }
    Calistir(*db, QStringLiteral("CREATE TABLE DBVERSION (ID INTEGER, VERSION INTEGER, DURUM INTEGER)"));
    Calistir(*db, QStringLiteral("INSERT INTO SAYAC (SATIR_ID) VALUES (0)"));
    // Four lines per document, a discount on every third line, codes over 500 accounts,
    // stock cards and current accounts in proportion.
    const int belge = satir / 4;
    Calistir(*db, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                 "INSERT INTO ISLEMLISTE (ID, ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, "
                                 "CARI_KOD, KOD, TUTAR, DOVIZ_CINSI, ORJINAL_DOVIZ, "
                                 "KDV_TEVKIFAT, TUTAR2, TUTAR3) VALUES (:I + 1, :I + 1, MOD(:I, 60), "
                                 "DATEADD(MOD(:I, 365) DAY TO DATE '2024-01-01'), "
                                 "'B' || :I, 'C' || MOD(:I, 2000), IIF(MOD(:I, 50) = 0, 'Açılış', 'X'), 100, "
                                 "MOD(:I, 3), MOD(:I, 2), 5, 3, 2); "
                                 "I = I + 1; END END")
                      .arg(belge));
    Calistir(
        *db,
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE B INTEGER; BEGIN WHILE (I < %1) DO BEGIN B = I "
            "/ 4; "
            "INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BELGE_NO, CARI_KOD, BORC, "
            "ALACAK, DOVIZLI_BORC, "
            "ISKONTO_ORAN, ISKONTO_ORAN_2, KDV_ORAN, OTV_ORAN, GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, "
            "BIRIM_FIYAT_DOVIZ, "
            "MUHASEBE_KODU, HESAP_ADI, ACIKLAMA, DOVIZ_CINSI, ORJINAL_DOVIZ, KAMBIYO_ID) VALUES (:I + 1, :B "
            "+ 1, MOD(:B, 60), "
            "MOD(:I, 20), DATEADD(MOD(:B, 365) DAY TO DATE '2024-01-01'), 'B' || :B, 'C' || MOD(:B, 2000), "
            "IIF(MOD(:I, 2) = 0, 118.5, 0), "
            "IIF(MOD(:I, 2) = 1, 236.75, 0), IIF(MOD(:I, 7) = 0, 10, 0), IIF(MOD(:I, 3) = 0, 10, 0), "
            "IIF(MOD(:I, 6) = 0, 5, 0), 18, "
            "IIF(MOD(:I, 11) = 0, 2, 0), MOD(:I, 5), MOD(:I, 4), 12.5, 1.25, '600 ' || MOD(:I, 500), 'Hesap "
            "' || MOD(:I, 500), "
            "IIF(MOD(:I, 9) = 0, 'ÖDEME ' || :I, 'Satır'), MOD(:I, 3), MOD(:I, 2), NULL); I = I + 1; END END")
            .arg(satir));
    Calistir(*db, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                 "INSERT INTO STOK (STOK_KODU, DOVIZ_CINSI, TL_ALIS_FIYATI, "
                                 "TL_PAR_SATIS_FIYATI, DOVIZ_PER_SATIS_FIYATI, ALISKDVORAN, SATISKDVORAN) "
                                 "VALUES ('S' || :I, MOD(:I, 2), 5, 10, 2, 18, 8); "
                                 "INSERT INTO CARI (KODU, HESAP_TIPI, KULLANILAN_FIYAT) VALUES ('C' || :I, "
                                 "320, MOD(:I, 7)); I = I + 1; END END")
                      .arg(satir / 100));
    return db;
}

// CPU time of the process (the embedded engine works inside it), so waits on a busy machine
// do not count.
double Islemci() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Sure {
    double Duvar = 0, Islemci = 0;
};

std::map<int, Sure> Olc(const QString& yol, int satir) {
    auto db = Hazirla(yol, satir);
    std::map<int, Sure> sure;
    QElapsedTimer t;
    double cpu = 0;
    int adim = 0;
    VeriGocleri::TGocKancalari k;
    k.AdimOncesi = [&](int esik) {
        adim = esik;
        t.restart();
        cpu = Islemci();
    };
    k.SurumKaydet = [&](fb::Database& d, int v) {
        if (v == adim && adim) {
            sure[adim] = {double(t.nsecsElapsed()) / 1e9, Islemci() - cpu};
            adim = 0;
        }
        VeriGocleri::SurumYaz(d, v);
    };
    QElapsedTimer toplam;
    toplam.start();
    const double cpu0 = Islemci();
    VeriGocleri::DataVersionDegisti(*db, -1, 450, k);
    sure[0] = {double(toplam.nsecsElapsed()) / 1e9, Islemci() - cpu0};
    db->Close();
    return sure;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const int satir = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200000;
    TohumVerisi::VeriKlasoruAyarla(KaynakKlasoru() + QStringLiteral("/data/kaynak"));
    // In memory where the machine has it: the run measures the steps, not the disk.
    QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                          ? QStringLiteral("/dev/shm/bench_migrate-XXXXXX")
                          : QDir::tempPath() + QStringLiteral("/bench_migrate-XXXXXX"));
    const int turlar = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 3;
    std::printf("migrate: %d document lines against a base of %d (linear growth: ratio ~4), medians of %d "
                "alternating rounds\n",
                satir, satir / 4, turlar);
    std::map<int, std::vector<double>> tabanDuvar, tabanCpu, buyukDuvar, buyukCpu;
    for (int tur = 0; tur < turlar; ++tur) {
        for (const auto& [esik, sure] :
             Olc(dir.filePath(QStringLiteral("taban%1.fdb").arg(tur)), satir / 4)) {
            tabanDuvar[esik].push_back(sure.Duvar);
            tabanCpu[esik].push_back(sure.Islemci);
        }
        QFile::remove(dir.filePath(QStringLiteral("taban%1.fdb").arg(tur)));
        for (const auto& [esik, sure] : Olc(dir.filePath(QStringLiteral("buyuk%1.fdb").arg(tur)), satir)) {
            buyukDuvar[esik].push_back(sure.Duvar);
            buyukCpu[esik].push_back(sure.Islemci);
        }
        QFile::remove(dir.filePath(QStringLiteral("buyuk%1.fdb").arg(tur)));
    }
    const auto ortanca = [](std::map<int, std::vector<double>>& m, int esik) {
        return bench::median(m[esik]);
    };
    std::printf("%-8s %10s %10s %10s %10s %8s\n", "step", "base wall", "full wall", "base cpu", "full cpu",
                "ratio");
    double enKotu = 0;
    int enKotuAdim = 0;
    for (int esik : VeriGocleri::GocEsikleri()) {
        const double ac = ortanca(tabanCpu, esik), bc = ortanca(buyukCpu, esik);
        const bool olcu = ac > 0.05; // steps that take no time say nothing
        const double oran = olcu ? bc / ac : 0;
        if (olcu && oran > enKotu) {
            enKotu = oran;
            enKotuAdim = esik;
        }
        std::printf("< %-6d %10.3f %10.3f %10.3f %10.3f %8s\n", esik, ortanca(tabanDuvar, esik),
                    ortanca(buyukDuvar, esik), ac, bc,
                    olcu ? QByteArray::number(oran, 'f', 2).constData() : "-");
    }
    const double ac = ortanca(tabanCpu, 0), bc = ortanca(buyukCpu, 0);
    std::printf("%-8s %10.3f %10.3f %10.3f %10.3f %8.2f\n", "all", ortanca(tabanDuvar, 0),
                ortanca(buyukDuvar, 0), ac, bc, bc / ac);
    std::printf("worst step: < %d\n", enKotuAdim);
    bench::Targets targets;
    targets.atMost("worst step, cpu time at 4x the lines / base", enKotu, 4.4);
    targets.atMost("all steps, cpu time at 4x the lines / base", bc / ac, 4.4);
    return targets.exitCode();
}
