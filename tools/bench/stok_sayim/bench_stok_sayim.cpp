// The stock count's list on a firm-year of 10 000 stock cards and 1 000 000 movements (purchases,
// sales, dispatch-note lines, deleted documents), each stock with its book quantity at the count
// date and its last purchase price, against one grouped select of the same book quantities by
// hand, in alternating rounds: <= 1.5x (no query per stock). Beside them the list on a firm-year of a
// quarter of the movements: its cost grows no faster than the movements (the shared growth target).
#include "modules/stock/belgeler/StokEnvanterSayimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kKart = 10000;
constexpr int kHareket = 1000000;
constexpr int kTur = 7;

using bench::Calistir;

void Doldur(fb::Database& Db, int Hareket) {
    Calistir(Db,
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                            "INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, STOK_TIPI, STOK_TURU, BIRIM, "
                            "PASIF) VALUES ('S' || LPAD(:I, 6, '0'), 'ÜRÜN ' || :I, '869' || LPAD(:I, 10, "
                            "'0'), 0, 0, 'Adet', 'F'); I = I + 1; END END")
                 .arg(kKart));
    constexpr int kBlok = 50000;
    // Every 40th row a dispatch-note line (every other one of them invoiced), every 101st a deleted
    // document's; half incoming, half outgoing.
    for (int bas = 0; bas < Hareket; bas += kBlok)
        Calistir(
            Db,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN WHILE (I < %2) DO BEGIN "
                "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, "
                "GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, ENTEGRE_ID) VALUES (:I / 5, "
                "IIF(MOD(:I, 101) = 0, 66, IIF(MOD(:I / 10000, 2) = 0, 11, 13)), IIF(MOD(:I, 40) = 0, 31, "
                "3), DATEADD(MOD(:I, 365) DAY TO DATE '2025-01-01'), 'S' || LPAD(MOD(:I * 7919, "
                "%3), 6, '0'), IIF(MOD(:I / 10000, 2) = 0, 5, 0), IIF(MOD(:I / 10000, 2) = 1, 2, 0), 10 + "
                "MOD(:I, "
                "90), IIF(MOD(:I, 80) = 0, 7, 0)); I = I + 1; END END")
                .arg(bas)
                .arg(std::min(bas + kBlok, Hareket))
                .arg(kKart));
    Calistir(Db,
             QStringLiteral("EXECUTE BLOCK AS DECLARE AD VARCHAR(63); BEGIN FOR SELECT TRIM(RDB$INDEX_NAME) "
                            "FROM RDB$INDICES WHERE RDB$RELATION_NAME IN ('STOK', 'ISLEMLER') INTO :AD DO "
                            "EXECUTE STATEMENT 'SET STATISTICS INDEX \"' || AD || '\"'; END"));
}

double Sure(const std::function<void()>& Is) {
    QElapsedTimer t;
    t.start();
    Is();
    return double(t.nsecsElapsed()) / 1e6;
}

// The book quantities as one grouped select, every row fetched.
QHash<QString, double> ElIle(fb::Database& Db, TDateTime Tarih) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(
        QStringLiteral("SELECT STOK_KOD, SUM(GIREN_MIKTAR) - SUM(CIKAN_MIKTAR) FROM ISLEMLER WHERE TARIH <= "
                       ":T AND (TABLO_KODU = 3 OR (TABLO_KODU = 31 AND ENTEGRE_ID <= 0)) AND ISLEM_KODU <> "
                       "66 GROUP BY STOK_KOD"));
    q.ParamByName(QStringLiteral("T"))->SetAsDateTime(Tarih);
    QHash<QString, double> r;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        r.insert(q.Fields(0)->AsString(), q.Fields(1)->AsDouble());
    q.Close();
    tr.Commit();
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    bench::Targets hedef;
    // The firm-year of the figures and, for the growth, one with a quarter of its movements.
    const QString yol = klasor.filePath(QStringLiteral("SAYIM.FDB")),
                  ceyrekYol = klasor.filePath(QStringLiteral("SAYIM4.FDB"));
    if (!bench::FirmaYiliOlustur(yol) || !bench::FirmaYiliOlustur(ceyrekYol))
        return hedef.setupFailed("creating the firm-year databases");
    fb::Database db, ceyrek;
    for (fb::Database* d : {&db, &ceyrek}) {
        d->DBName = d == &db ? yol : ceyrekYol;
        d->UserName = QStringLiteral("SYSDBA");
        d->Password = bench::adminPassword();
        d->Open();
    }
    std::printf("bench_stok_sayim: %d stock cards, %d movements (and %d)\n", kKart, kHareket, kHareket / 4);
    std::printf("  rows written in %.0f ms\n", Sure([&] {
                    Doldur(db, kHareket);
                    Doldur(ceyrek, kHareket / 4);
                }));

    StokEnvanterSayimi::TSayimSecenekleri s;
    s.SayimTarihi = TDateTime::fromQDate(QDate(2025, 9, 30));
    std::vector<double> liste, el, ceyrekListe;
    std::vector<StokEnvanterSayimi::TSayimSatiri> satirlar, ceyrekSatirlar;
    QHash<QString, double> kalan;
    for (int i = 0; i < kTur; ++i) {
        liste.push_back(Sure([&] { satirlar = StokEnvanterSayimi::SayimListesiHazirla(db, s, 2025); }));
        el.push_back(Sure([&] { kalan = ElIle(db, s.SayimTarihi); }));
        ceyrekListe.push_back(
            Sure([&] { ceyrekSatirlar = StokEnvanterSayimi::SayimListesiHazirla(ceyrek, s, 2025); }));
    }
    bool ayni = int(satirlar.size()) == kKart;
    int fiyatli = 0;
    for (const auto& r : satirlar) {
        ayni = ayni && std::abs(r.KalanMiktar - kalan.value(r.StokKodu)) < 1e-6;
        fiyatli += r.BirimFiyat > 0;
    }
    std::printf(
        "  count list %.0f ms, grouped select %.0f ms; on %d movements the count list %.0f ms (medians "
        "of %d alternating rounds)\n",
        bench::median(liste), bench::median(el), kHareket / 4, bench::median(ceyrekListe), kTur);
    hedef.holds("the list's book quantities are the grouped select's", ayni);
    hedef.holds("every stock has a last purchase price", fiyatli == kKart);
    hedef.atMost("count list / grouped book quantities", bench::median(liste) / bench::median(el), 1.5);
    hedef.holds("the quarter firm-year's list has every stock", int(ceyrekSatirlar.size()) == kKart);
    hedef.growsAtMost("count list, 1 000 000 against 250 000 movements", bench::median(ceyrekListe),
                      bench::median(liste), 4.0);
    return hedef.exitCode();
}
