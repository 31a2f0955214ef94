// The costing engine on firm-years of 10 000 stock cards, in alternating rounds:
// - FIFO costing of 1 000 000 movements against one sorted pass of the same rows that only sums
//   the quantities per stock: <= 2x;
// - the same costing on 250 000 movements and on 1 000 000: the time grows linearly (4x the
//   movements <= 4.4x the time);
// - the inventory report screen prepared on the 1 000 000 movements (its grid filled) against the
//   engine alone with the same filter: <= 1.3x;
// - the movement statement of one stock with 100 000 movements against one indexed select of the
//   same rows: <= 1.3x.
// "bench_maliyet 10" runs on a tenth of the rows, for a quick look.
#include "core/lib/KitaplikOturum.h"
#include "modules/stock/StokHareketleri.h"
#include "modules/stock/StokMaliyetHesaplama.h"
#include "modules/stock/screens/Frame_EnvanterOrtalama.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"

#include <QApplication>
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

// Builds three firm-year databases, then checks and times the costing engine, the inventory screen
// and the movement statement on them. Hazirla makes each database and fills it with Doldur or
// EkstreDoldur; the engine and SiraliGecis both work from Filtre(), so they cover the same
// movements. A result is compared before its timed rounds begin, and both kinds of outcome are
// collected in one Targets object that gives the exit code. The divisor gBolen has to be set
// before the first database is filled; the number of cards does not shrink with it.
constexpr int kKart = 10000;
int gBolen = 1; // a tenth of the rows with "10"
constexpr int kTur = 5;

using bench::Calistir;

// Cards and movements: purchases and sales in turn over two years, spread over the cards.
void Doldur(fb::Database& Db, int Hareket) {
    // The codes run from S00000 to S09999, the same form the movements below build, so every
    // movement finds its card.
    Calistir(Db, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, STOK_TURU, BIRIM, "
                                "TL_ALIS_FIYATI) VALUES ('S' || LPAD(:I, 5, '0'), 'ÜRÜN ' || :I, 0, 0, "
                                "'Adet', 10); I = I + 1; END END")
                     .arg(kKart));
    // The movements are written in blocks, the last one cut at Hareket: 250 000 take five blocks,
    // while 25 000 fit in a single shorter one.
    constexpr int kBlok = 50000;
    // Every third movement is a purchase of 6, the others are sales of 2, so three in a row add 2
    // to the stock. Movement 3 buys 6 at 13 for 78 on 4 January 2025, on card S03757 (3 * 7919 =
    // 23757, modulo 10 000). As 7919 shares no factor with 10 000, any 10 000 movements in a row
    // reach each card once.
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
    // Firebird's optimizer goes by stored index selectivity, which inserts do not update;
    // recomputing it after the fill lets the plans fit the new rows. The names are trimmed because
    // the system table pads them with blanks, and the statement is run dynamically because PSQL
    // has no direct form of it.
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

// The start date falls in the middle of the data: Doldur spreads its dates from 1 January 2025 to
// 31 December 2026, so half of the days lie before it. The code list includes 11 and 13, the two
// that Doldur writes.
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
    // The columns are taken by position, counted from zero: stock code, quantity and direction.
    // They have to follow the select list of HareketSorgusu. Fetching them once before the loop
    // keeps the lookup out of the per-row work.
    fb::Field* kod = q.Fields(1);
    fb::Field* miktar = q.Fields(5);
    fb::Field* tip = q.Fields(6);
    QString onceki;
    double m = 0;
    for (; !q.Eof(); q.Next()) {
        const QString k = kod->AsString();
        // A change of code closes the sum of the stock before it. This relies on the rows of a
        // stock arriving together: insert replaces an existing value, so a code that came back
        // later would lose its first sum.
        if (k != onceki) {
            if (!onceki.isEmpty()) toplam.insert(onceki, m);
            onceki = k;
            m = 0;
        }
        // Direction 0 adds and anything else subtracts, so 6 in, 2 out and 2 out leave 2.
        m += tip->AsInteger() == 0 ? miktar->AsDouble() : -miktar->AsDouble();
    }
    // No later row closes the last stock, so it is stored here. With no rows at all nothing is
    // stored and the result is 0.
    if (!onceki.isEmpty()) toplam.insert(onceki, m);
    q.Close();
    tr.Commit();
    for (double v : toplam)
        hepsi += v;
    return hepsi;
}

// One stock's 100 000 movements, with an account for each line.
void EkstreDoldur(fb::Database& Db, int Hareket) {
    Calistir(Db, QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, STOK_TURU, BIRIM) VALUES "
                                "('TEK', 'TEK ÜRÜN', 0, 0, 'Adet')"));
    Calistir(Db, QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('C1', 'Öztürk Ltd.')"));
    // Even numbers buy 3 at 10 for 30, odd ones sell 2 for 20. The dates repeat after 3650 days,
    // so 100 000 movements put 27 or 28 rows on each day from 2016 to late 2025.
    Calistir(Db,
             QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                 "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, CARI_KOD, "
                 "BELGE_NO, ACIKLAMA, GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, BORC, ALACAK, ENTEGRE_ID) "
                 "VALUES (:I, IIF(MOD(:I, 2) = 0, 11, 13), 3, DATEADD(MOD(:I, 3650) DAY TO DATE "
                 "'2016-01-01'), 'TEK', 'C1', 'B' || :I, 'satır', IIF(MOD(:I, 2) = 0, 3, 0), "
                 "IIF(MOD(:I, 2) = 1, 2, 0), 10, IIF(MOD(:I, 2) = 0, 30, 0), IIF(MOD(:I, 2) = 1, 20, 0), 0); "
                 "I = I + 1; END END")
                 .arg(Hareket));
    Calistir(Db,
             QStringLiteral("EXECUTE BLOCK AS DECLARE AD VARCHAR(63); BEGIN FOR SELECT TRIM(RDB$INDEX_NAME) "
                            "FROM RDB$INDICES WHERE RDB$RELATION_NAME IN ('STOK', 'ISLEMLER') INTO :AD DO "
                            "EXECUTE STATEMENT 'SET STATISTICS INDEX \"' || AD || '\"'; END"));
}

// The stock's rows through the statement's view by its stock code, fetched to the end.
int IndeksliSecim(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT * FROM V_ISLEMLER WHERE STOK_KOD = :K ORDER BY TARIH"));
    q.ParamByName(QStringLiteral("K"))->SetAsString(QStringLiteral("TEK"));
    int n = 0;
    // The rows are only counted and no field is read, so the time is that of the select and its
    // fetching.
    for (q.ExecQuery(); !q.Eof(); q.Next())
        ++n;
    q.Close();
    tr.Commit();
    return n;
}

// Held through a unique_ptr, so the address of Db stays the same while the session points at it.
struct TVeritabani {
    QString Yol;
    fb::Database Db;
};

// Creates the database file, opens it and has Doldurucu write the movements. Returns null when the
// file cannot be created, which the caller has to check before using the connection.
std::unique_ptr<TVeritabani> Hazirla(const QTemporaryDir& Klasor, const QString& Ad, int Hareket,
                                     void (*Doldurucu)(fb::Database&, int) = Doldur) {
    auto v = std::make_unique<TVeritabani>();
    v->Yol = Klasor.filePath(Ad);
    if (!bench::FirmaYiliOlustur(v->Yol)) return nullptr;
    v->Db.DBName = v->Yol;
    v->Db.UserName = QStringLiteral("SYSDBA");
    v->Db.Password = bench::adminPassword();
    v->Db.Open();
    const double ms = Sure([&] { Doldurucu(v->Db, Hareket); });
    std::printf("  %s: %d movements written in %.0f ms\n", qPrintable(Ad), Hareket, ms);
    return v;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Only the exact argument "10" has an effect. The databases then get 25 000, 100 000 and 10
    // 000 movements, while the ratios to be met stay the same.
    if (argc > 1 && QByteArray(argv[1]) == "10") gBolen = 10;
    // Where /dev/shm is writable the databases lie in memory, which keeps disk speed out of the
    // times.
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    std::printf("bench_maliyet\n");
    auto kucuk = Hazirla(klasor, QStringLiteral("MALIYET250.FDB"), 250000 / gBolen);
    auto buyuk = Hazirla(klasor, QStringLiteral("MALIYET1000.FDB"), 1000000 / gBolen);
    auto ekstre = Hazirla(klasor, QStringLiteral("EKSTRE.FDB"), 100000 / gBolen, EkstreDoldur);
    if (!kucuk || !buyuk || !ekstre) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    bench::Targets hedef;

    Envanter::TStokMaliyetHesaplama motor;
    // This first run is not timed; it supplies the quantities for the check below.
    motor.Hazirla(buyuk->Db, Filtre());
    Currency kalan;
    for (const Envanter::TStokMaliyetSatiri& r : motor.Stoklar())
        kalan += r.KALAN_MIKTAR;
    const double gecisKalan = SiraliGecis(buyuk->Db);
    // The exact comparison of doubles works because the quantities are whole numbers, so no sum is
    // rounded. Even on a tenth of the rows each card has 10 movements, so all kKart stocks are
    // expected.
    hedef.holds("costing's remaining quantity equals the plain pass's",
                motor.Stoklar().size() == size_t(kKart) && kalan.toDouble() == gecisKalan);

    // The three measurements take turns within a round, so a slow spell of the machine does not
    // fall on one of them alone.
    std::vector<double> maliyet, gecis, maliyetKucuk;
    for (int t = 0; t < kTur; ++t) {
        maliyet.push_back(Sure([&] { motor.Hazirla(buyuk->Db, Filtre()); }));
        gecis.push_back(Sure([&] { SiraliGecis(buyuk->Db); }));
        maliyetKucuk.push_back(Sure([&] { motor.Hazirla(kucuk->Db, Filtre()); }));
    }
    std::printf("  FIFO costing of %d movements %.0f ms, sorted pass %.0f ms, of %d movements %.0f ms\n",
                1000000 / gBolen, bench::median(maliyet), bench::median(gecis), 250000 / gBolen,
                bench::median(maliyetKucuk));
    hedef.atMost("FIFO costing / sorted pass", bench::median(maliyet) / bench::median(gecis), 2.0);
    // Four times the movements may take 4 * 1.1 = 4.4 times as long: 300 ms on the small database
    // allows 1320 on the large one.
    hedef.growsAtMost("FIFO costing, 1 000 000 against 250 000 movements", bench::median(maliyetKucuk),
                      bench::median(maliyet), 4.0, 1.1);

    // The inventory report screen against its engine alone.
    Kitaplik::Oturum().FirmaVeritabani = &buyuk->Db;
    {
        // The block ends the screen's life before the session's database pointer is cleared and
        // the databases are closed.
        TStok_Envanter_Ortalama ekran;
        ekran.resize(1200, 700);
        ekran.show();
        ekran.aTarih1->SetDate(Filtre().Tarih1);
        ekran.aTarih2->SetDate(TDateTime());
        ekran.aMaliyetYontemi->SetItemIndex(Envanter::sdyFifoIlkGirenIlkCikar);
        ekran.aStokTipi->SetItemIndex(0);
        // Read back from the screen rather than taken from Filtre(), so that the engine alone runs
        // with exactly what the screen's fields give.
        const Envanter::TMaliyetFiltresi f = ekran.Filtre();
        ekran.Hazirla();
        hedef.holds("the report lists every stock", ekran.grListe->RecordCount() == kKart);
        std::vector<double> rapor, yalniz;
        for (int t = 0; t < kTur; ++t) {
            // Handling the pending events is part of the measured time, so repainting and layout
            // that the refill has queued count towards the report.
            rapor.push_back(Sure([&] {
                ekran.Hazirla();
                QApplication::processEvents();
            }));
            yalniz.push_back(Sure([&] { motor.Hazirla(buyuk->Db, f); }));
        }
        std::printf("  inventory report %.0f ms, engine alone %.0f ms\n", bench::median(rapor),
                    bench::median(yalniz));
        hedef.atMost("inventory report / engine alone", bench::median(rapor) / bench::median(yalniz), 1.3);
    }

    // The movement statement of one stock.
    {
        StokHareketleri::TFiltre f;
        f.StokKodu = QStringLiteral("TEK");
        const size_t satir = StokHareketleri::HareketleriHazirla(ekstre->Db, f).size();
        // IndeksliSecim counts the rows of the same stock through the view, which gives the
        // statement's length an independent check.
        hedef.holds("the statement lists the stock's rows", int(satir) == IndeksliSecim(ekstre->Db));
        std::vector<double> ekstreSure, secim;
        for (int t = 0; t < kTur; ++t) {
            ekstreSure.push_back(Sure([&] { StokHareketleri::HareketleriHazirla(ekstre->Db, f); }));
            secim.push_back(Sure([&] { IndeksliSecim(ekstre->Db); }));
        }
        std::printf("  statement of %zu movements %.0f ms, indexed select %.0f ms\n", satir,
                    bench::median(ekstreSure), bench::median(secim));
        hedef.atMost("movement statement / indexed select", bench::median(ekstreSure) / bench::median(secim),
                     1.3);
    }
    // The session still points into buyuk, so the pointer is cleared before that database is
    // closed and freed.
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    ekstre->Db.Close();
    kucuk->Db.Close();
    buyuk->Db.Close();
    return hedef.exitCode();
}
