// The costing engine on firm-years of 10 000 stock cards, in alternating rounds:
// - FIFO costing of 1 000 000 movements against one sorted pass of the same rows that only sums
//   the quantities per stock: <= 2x;
// - the same costing on 250 000 movements and on 1 000 000: the time grows linearly (4x the
//   movements <= 4.4x the time).
#include "modules/stock/StokMaliyetHesaplama.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kKart = 10000;
constexpr int kTur = 5;

void Calistir(fb::Database& Db, const QString& Sql) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    Db.ExecuteImmediate(Sql, &tr);
    tr.Commit();
}

// Cards and movements: purchases and sales in turn over two years, spread over the cards.
void Doldur(fb::Database& Db, int Hareket) {
    Calistir(Db, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, STOK_TURU, BIRIM, "
                                "TL_ALIS_FIYATI) VALUES ('S' || LPAD(:I, 5, '0'), 'ÜRÜN ' || :I, 0, 0, "
                                "'Adet', 10); I = I + 1; END END")
                     .arg(kKart));
    constexpr int kBlok = 50000;
    for (int bas = 0; bas < Hareket; bas += kBlok)
        Calistir(Db, QStringLiteral(
                         "EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE G INTEGER; BEGIN WHILE (I < %2) "
                         "DO BEGIN G = IIF(MOD(:I, 3) = 0, 0, 1); "
                         "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, DEPO_KOD, "
                         "GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, BORC, ALACAK, DOVIZLI_BORC, "
                         "DOVIZLI_ALACAK, ENTEGRE_ID) VALUES (:I, IIF(:G = 0, 11, 13), 3, "
                         "DATEADD(MOD(:I, 730) DAY TO DATE '2025-01-01'), "
                         "'S' || LPAD(MOD(:I * 7919, %3), 5, '0'), 'D1', IIF(:G = 0, 6, 0), "
                         "IIF(:G = 1, 2, 0), 10 + MOD(:I, 90), IIF(:G = 0, 6 * (10 + MOD(:I, 90)), 0), "
                         "IIF(:G = 1, 2 * (12 + MOD(:I, 90)), 0), IIF(:G = 0, 0.6 * (10 + MOD(:I, 90)), 0), "
                         "IIF(:G = 1, 0.2 * (12 + MOD(:I, 90)), 0), 0); I = I + 1; END END")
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

Envanter::TMaliyetFiltresi Filtre() {
    Envanter::TMaliyetFiltresi f;
    f.Yontem = Envanter::sdyFifoIlkGirenIlkCikar;
    f.Tarih1 = TDateTime::fromQDate(QDate(2026, 1, 1));
    f.IslemKodlari = {11, 12, 13, 14, 21, 22};
    return f;
}

// The same statement the engine runs, fetched to its end, the quantities summed per stock.
double SiraliGecis(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(Envanter::TStokMaliyetHesaplama::HareketSorgusu(Filtre()));
    QHash<QString, double> toplam;
    double hepsi = 0;
    q.ExecQuery();
    fb::Field* kod = q.Fields(1);
    fb::Field* miktar = q.Fields(5);
    fb::Field* tip = q.Fields(6);
    QString onceki;
    double m = 0;
    for (; !q.Eof(); q.Next()) {
        const QString k = kod->AsString();
        if (k != onceki) {
            if (!onceki.isEmpty()) toplam.insert(onceki, m);
            onceki = k;
            m = 0;
        }
        m += tip->AsInteger() == 0 ? miktar->AsDouble() : -miktar->AsDouble();
    }
    if (!onceki.isEmpty()) toplam.insert(onceki, m);
    q.Close();
    tr.Commit();
    for (double v : toplam)
        hepsi += v;
    return hepsi;
}

struct TVeritabani {
    QString Yol;
    fb::Database Db;
};

std::unique_ptr<TVeritabani> Hazirla(const QTemporaryDir& Klasor, const QString& Ad, int Hareket) {
    auto v = std::make_unique<TVeritabani>();
    v->Yol = Klasor.filePath(Ad);
    if (!bench::FirmaYiliOlustur(v->Yol)) return nullptr;
    v->Db.DBName = v->Yol;
    v->Db.UserName = QStringLiteral("SYSDBA");
    v->Db.Password = bench::adminPassword();
    v->Db.Open();
    const double ms = Sure([&] { Doldur(v->Db, Hareket); });
    std::printf("  %s: %d cards, %d movements written in %.0f ms\n", qPrintable(Ad), kKart, Hareket, ms);
    return v;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    std::printf("bench_maliyet\n");
    auto kucuk = Hazirla(klasor, QStringLiteral("MALIYET250.FDB"), 250000);
    auto buyuk = Hazirla(klasor, QStringLiteral("MALIYET1000.FDB"), 1000000);
    if (!kucuk || !buyuk) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    bench::Targets hedef;

    Envanter::TStokMaliyetHesaplama motor;
    motor.Hazirla(buyuk->Db, Filtre());
    Currency kalan;
    for (const Envanter::TStokMaliyetSatiri& r : motor.Stoklar())
        kalan += r.KALAN_MIKTAR;
    const double gecisKalan = SiraliGecis(buyuk->Db);
    hedef.holds("costing's remaining quantity equals the plain pass's",
                motor.Stoklar().size() == size_t(kKart) && kalan.toDouble() == gecisKalan);

    std::vector<double> maliyet, gecis, maliyetKucuk;
    for (int t = 0; t < kTur; ++t) {
        maliyet.push_back(Sure([&] { motor.Hazirla(buyuk->Db, Filtre()); }));
        gecis.push_back(Sure([&] { SiraliGecis(buyuk->Db); }));
        maliyetKucuk.push_back(Sure([&] { motor.Hazirla(kucuk->Db, Filtre()); }));
    }
    std::printf(
        "  FIFO costing of 1 000 000 movements %.0f ms, sorted pass %.0f ms, 250 000 movements %.0f ms\n",
        bench::median(maliyet), bench::median(gecis), bench::median(maliyetKucuk));
    hedef.atMost("FIFO costing / sorted pass", bench::median(maliyet) / bench::median(gecis), 2.0);
    hedef.atMost("costing of 4x the movements / of 1x", bench::median(maliyet) / bench::median(maliyetKucuk),
                 4.4);
    kucuk->Db.Close();
    buyuk->Db.Close();
    return hedef.exitCode();
}
