// Eight workstations, each its own process with its own connection to one Firebird server, save
// 500 cash collections each at the same time, every one through the save chain with its number
// drawn under the series' turn, its history row and the real ledger's journal voucher. Afterwards:
// the numbers are 1 to 4000, each once (none lost, none twice), every voucher's rows balance and
// every journal voucher balances. The server is a private one started for the run (tools/fbserver),
// or the one KAVLOR_BENCH_SERVER names ("127.0.0.1/3050"). Exit status 1 when anything is missed.
//   bench_tahsilat_sunucu [stations] [collections each]
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/finance/Dekontlar.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/BosAyarlar.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using bench::Calistir;

// Runs a query for a single value: the first column of the first row as trimmed text, or an empty
// string when there is no row or the value is NULL. The transaction is opened anew on each call,
// so a call made after the workstations have finished sees what they committed.
QString Deger(fb::Database& Db, const QString& Sql) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(Sql);
    q.ExecQuery();
    const QString r = q.Eof() || q.Fields(0)->IsNull() ? QString() : q.Fields(0)->AsString().trimmed();
    q.Close();
    tr.Commit();
    return r;
}

// The parent and the workstations connect through here with the same "server:path" name, so they
// all meet in one database on one server.
void Baglan(fb::Database& Db, const QString& Ad) {
    Db.DBName = Ad;
    Db.UserName = QStringLiteral("SYSDBA");
    Db.Password = bench::adminPassword();
    Db.Open();
}

// One workstation: Adet collections of its own account into the shared cash box.
int Istasyon(const QString& Veritabani, int No, int Adet) {
    bench::TBosAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    // The account-code templates are filled with their built-in defaults before the first save,
    // since this process loads no firm's own templates.
    for (int i = 0; i < HesapKoduSablonlari::SablonSayisi; ++i)
        HesapKoduSablonlari::HesapKoduSablonlari[i] =
            QString::fromUtf8(HesapKoduSablonlari::SablonTanimi(i).Varsayilan);
    MurvaDB::AktifKullanici = std::make_unique<MurvaDB::TKullaniciBilgisi>();
    // The user code differs per process: workstation 3 saves as IST3.
    MurvaDB::AktifKullanici->KullaniciKodu = QStringLiteral("IST%1").arg(No);
    fb::Database db;
    Baglan(db, Veritabani);
    Kitaplik::Oturum().FirmaVeritabani = &db;
    // The chain is given the counter and the ledger service and is declared after them, so it is
    // destroyed first and they outlive it.
    SayacServisi::TSayacServisi sayac(&db);
    BelgeEntegrasyonu::TYevmiyeServisi defter;
    OrtakIslemler::TBelgeZinciri zincir(db, sayac, &defter);
    for (int i = 0; i < Adet; ++i) {
        Dekontlar::TDekontGirdisi g;
        g.IslemKodu = ikCariNakitTahsilat;
        // Padded to two digits, workstation 3 uses "120 03". This has to match the CARI rows main
        // inserts with the same pattern before the processes start.
        g.CariKodu = QStringLiteral("120 %1").arg(No, 2, 10, QLatin1Char('0'));
        g.CariUnvani = QStringLiteral("Müşteri %1").arg(No);
        g.KasaKodu = QStringLiteral("K1");
        // The dates run over 28 consecutive days and then start again, so collection 28 has the
        // date of collection 0. The amounts repeat every seven: collection 8 is 101.35.
        g.Tarih = TDateTime(45352 + i % 28);
        g.Tutar = Currency(100 + i % 7) + Currency::fromDouble(0.35);
        // Made last, because the description is derived from the fields of g filled in above.
        g.Aciklama = Dekontlar::OtomatikAciklama(g);
        OrtakIslemler::TBelgeKaydi b;
        OrtakIslemler::TIslemKaydi sablon;
        // Both the row template and the header carry the mark "E"; main later expects a journal
        // voucher for each collection.
        sablon.ENTEGRE_EDILSIN = QStringLiteral("E");
        b.Baslik.ENTEGRE_EDILSIN = QStringLiteral("E");
        Dekontlar::BelgeyiKur(g, sablon, b);
        // No number is given here. The chain is told to draw one while saving, which is where the
        // processes compete for the same series.
        b.BelgeNoCekilsin = true;
        b.LogAciklama = g.Aciklama;
        zincir.BelgeKaydet(b);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    // The program starts itself again in this role. The arguments after the switch are the
    // database, the workstation's number and its count of collections, hence at least five with
    // the program name.
    if (a.size() >= 5 && a[1] == QLatin1String("--istasyon")) {
        try {
            return Istasyon(a[2], a[3].toInt(), a[4].toInt());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "workstation %s: %s\n", qPrintable(a[3]), e.what());
            // An exception ends the workstation with status 2, which the parent counts as a
            // workstation that did not save everything.
            return 2;
        }
    }
    // Text that is not a number, zero and negative values all end up as 1.
    const int istasyonlar = a.size() > 1 ? std::max(1, a[1].toInt()) : 8;
    const int adet = a.size() > 2 ? std::max(1, a[2].toInt()) : 500;

    QTemporaryDir klasor;
    QString sunucu = qEnvironmentVariable("KAVLOR_BENCH_SERVER");
    const QString fbserver = QStringLiteral(KAVLOR_SOURCE_DIR "/tools/fbserver");
    const QString sunucuKlasoru = klasor.filePath(QStringLiteral("fbserver"));
    // Settled before the address is read into sunucu, because afterwards the text no longer tells
    // whether the server was started here.
    const bool kendiSunucumuz = sunucu.isEmpty();
    if (kendiSunucumuz) {
        if (QProcess::execute(fbserver, {QStringLiteral("start"), sunucuKlasoru}) != 0) {
            std::fprintf(stderr, "the private server did not start\n");
            // Returns directly and not through bitir, as there is no started server to stop.
            return 1;
        }
        QFile f(sunucuKlasoru + QStringLiteral("/address"));
        if (f.open(QIODevice::ReadOnly)) sunucu = QString::fromUtf8(f.readAll()).trimmed();
    }
    // From here on each way out goes through bitir. It stops the server only if this run started
    // it, and does so while klasor, which holds the server's folder, still exists.
    const auto bitir = [&](int Kod) {
        if (kendiSunucumuz) QProcess::execute(fbserver, {QStringLiteral("stop"), sunucuKlasoru});
        return Kod;
    };
    if (sunucu.isEmpty()) {
        std::fprintf(stderr, "no server address\n");
        return bitir(1);
    }
    // Made here, then used only through the server.
    const QString yol = klasor.filePath(QStringLiteral("TAHSILAT.FDB"));
    if (!bench::FirmaYiliOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return bitir(1);
    }
    const QString ad = sunucu + u':' + yol;
    // Declared outside the try block so that the catch can still record the failed run. The
    // connection is inside it, so it is gone before bitir stops the server.
    bench::Targets targets;
    try {
        fb::Database db;
        Baglan(db, ad);
        QStringList kurulum{
            QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI, PARA_BIRIMI, MUHASEBE_KODU) "
                           "VALUES ('K1', 'Merkez Kasa', 0, '100 01')")};
        // The first arg fills both places of %1, the second fills %2: for 3 the row is '120 03',
        // 'Müşteri 3', '120 03'.
        for (int i = 1; i <= istasyonlar; ++i)
            kurulum << QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, MUHASEBE_KODU) VALUES "
                                      "('120 %1', 'Müşteri %2', 0, '120 %1')")
                           .arg(i, 2, 10, QLatin1Char('0'))
                           .arg(i);
        Calistir(db, kurulum);

        // The clock runs from starting the processes to the end of the slowest, so their start-up
        // and connecting count in the saves per second.
        QElapsedTimer sure;
        sure.start();
        std::vector<std::unique_ptr<QProcess>> surecler;
        for (int i = 1; i <= istasyonlar; ++i) {
            auto p = std::make_unique<QProcess>();
            // Passes the workstations' error messages on to this program's own error output.
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // start does not wait for the process to finish, so the workstations overlap.
            p->start(app.applicationFilePath(),
                     {QStringLiteral("--istasyon"), ad, QString::number(i), QString::number(adet)});
            surecler.push_back(std::move(p));
        }
        bool hepsi = true;
        for (auto& p : surecler) {
            // No time limit. Waiting in the order of starting is enough, since the loop ends only
            // after the last one has finished, whichever that is.
            p->waitForFinished(-1);
            // A crash and a non-zero status both count as a failure, and the loop still waits for
            // the remaining processes.
            hepsi &= p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
        }
        const double saniye = sure.elapsed() / 1000.0;
        const int toplam = istasyonlar * adet;
        std::printf("%d workstations x %d collections: %.1f s (%.0f saves/s)\n", istasyonlar, adet, saniye,
                    toplam / std::max(saniye, 0.001));
        targets.holds("every workstation saved all its collections", hepsi);
        const auto sayi = [&](const char* Sql) { return Deger(db, QString::fromUtf8(Sql)).toInt(); };
        targets.holds("every collection stored",
                      sayi("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 52") == toplam);
        // Together with the row count above, as many different numbers as collections means that
        // none was used twice.
        targets.holds("no number twice",
                      sayi("SELECT COUNT(DISTINCT BELGE_NO) FROM ISLEMLISTE WHERE ISLEM_KODU = 52") ==
                          toplam);
        // Numbers are drawn as whole numbers of the series: 1 to the count, none skipped.
        targets.holds(
            "no number lost",
            sayi("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 52 AND CAST(BELGE_NO AS "
                 "INTEGER) BETWEEN 1 AND (SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 52)") == toplam);
        // The inner select lists the offenders, vouchers whose sums differ or which do not have
        // exactly two rows, so the expected count is 0.
        targets.holds(
            "every voucher balanced",
            sayi("SELECT COUNT(*) FROM (SELECT ISLEM_ID FROM ISLEMLER WHERE ISLEM_KODU = 52 GROUP BY "
                 "ISLEM_ID HAVING SUM(BORC) <> SUM(ALACAK) OR COUNT(*) <> 2)") == 0);
        // Needed beside the balance check below: a collection without journal rows forms no group
        // there and would go unnoticed. DISTINCT counts a voucher once however many rows it has.
        targets.holds(
            "every journal voucher there",
            sayi("SELECT COUNT(DISTINCT M.ISLEM_ID) FROM MUHFISI M JOIN ISLEMLISTE L ON L.ISLEM_ID = "
                 "M.ISLEM_ID WHERE L.ISLEM_KODU = 52") == toplam);
        // Each row is rounded to two decimals before summing, so the comparison is made in whole
        // cents.
        targets.holds("every journal voucher balanced",
                      sayi("SELECT COUNT(*) FROM (SELECT M.ISLEM_ID FROM MUHFISI M JOIN ISLEMLISTE L ON "
                           "L.ISLEM_ID = M.ISLEM_ID WHERE L.ISLEM_KODU = 52 GROUP BY M.ISLEM_ID HAVING "
                           "SUM(ROUND(M.BORC, 2)) <> SUM(ROUND(M.ALACAK, 2)))") == 0);
        targets.holds("every history row written",
                      sayi("SELECT COUNT(*) FROM LOG WHERE BELGE_TIPI = 52") == toplam);
        db.Close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        // An exception becomes a missed target, so the exit status reports it even if the targets
        // before it were met.
        targets.holds("the run", false);
    }
    return bitir(targets.exitCode());
}
