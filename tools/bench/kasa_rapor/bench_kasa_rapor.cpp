// The profit and loss statement and the cash book on a firm-year of 1 000 000 movements in one
// year, in alternating rounds:
// - the statement of the year against the costing engine alone over the same stock rows plus one
//   grouped select of the account and VAT totals: <= 1.3x;
// - the cash book of the year for one box (its first day and the print's rows of the year) against
//   one indexed select of the same rows: <= 1.3x.
// "bench_kasa_rapor 10" runs on a tenth of the rows, for a quick look.
#include "modules/reports/KarZarar.h"
#include "modules/reports/KasaDefteri.h"
#include "modules/stock/StokMaliyetHesaplama.h"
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
#include <cstdio>
#include <functional>

namespace {

constexpr int kKart = 10000;
constexpr int kTur = 5;
int gBolen = 1;

using bench::Calistir;

// Stock cards of every kind; per 10 movements 7 stock lines (purchases and sales in turn), 2 cash
// rows over five boxes and one expense, income or invoice VAT row, all in 2025.
void Doldur(fb::Database& Db, int Hareket) {
    Calistir(Db,
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                            "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, STOK_TURU, BIRIM) VALUES "
                            "('S' || LPAD(:I, 5, '0'), 'ÜRÜN ' || :I, IIF(MOD(:I, 10) < 5, 0, MOD(:I, 6)), "
                            "0, 'Adet'); I = I + 1; END END")
                 .arg(kKart));
    constexpr int kBlok = 50000;
    for (int bas = 0; bas < Hareket; bas += kBlok)
        Calistir(Db,
                 QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE R INTEGER; DECLARE G INTEGER; BEGIN "
                     "WHILE (I < %2) DO BEGIN R = MOD(:I, 10); G = IIF(MOD(:I, 3) = 0, 0, 1); "
                     "IF (R < 7) THEN INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, "
                     "STOK_KOD, DEPO_KOD, GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, BORC, ALACAK, ENTEGRE_ID) "
                     "VALUES (:I, IIF(:G = 0, 11, 13), 3, DATEADD(MOD(:I, 365) DAY TO DATE '2025-01-01'), "
                     "'S' || LPAD(MOD(:I * 7919, %3), 5, '0'), 'D1', IIF(:G = 0, 6, 0), IIF(:G = 1, 2, 0), "
                     "10 + MOD(:I, 90), IIF(:G = 0, 6 * (10 + MOD(:I, 90)), 0), "
                     "IIF(:G = 1, 2 * (12 + MOD(:I, 90)), 0), 0); "
                     "ELSE IF (R < 9) THEN INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, "
                     "KASA_KOD, ACIKLAMA, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (:I, "
                     "IIF(:G = 0, 52, 51), 2, DATEADD(MOD(:I, 365) DAY TO DATE '2025-01-01'), "
                     "'K' || MOD(:I / 10, 5), 'kasa ' || :I, IIF(:G = 0, 100 + MOD(:I, 50), 0), "
                     "IIF(:G = 1, 40 + MOD(:I, 30), 0), 0, 0); "
                     "ELSE INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BORC, ALACAK, "
                     "KDV_TUTAR) VALUES (:I, DECODE(MOD(:I / 10, 4), 0, 23, 1, 24, 2, 11, 13), "
                     "DECODE(MOD(:I / 10, 4), 0, 6, 1, 7, 1), DATEADD(MOD(:I, 365) DAY TO DATE "
                     "'2025-01-01'), 25, 35, 5); I = I + 1; END END")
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

const TDateTime kBas = TDateTime::fromQDate(QDate(2025, 1, 1));
const TDateTime kSon = TDateTime::fromQDate(QDate(2025, 12, 31));

// The baseline's account and VAT figures: one grouped select over the rows they come from (the
// expense and income rows, every row of the invoices).
Currency GrupluSecim(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(
        QStringLiteral("SELECT TABLO_KODU, ISLEM_KODU, SUM(BORC), SUM(ALACAK), SUM(KDV_TUTAR) FROM ISLEMLER "
                       "WHERE ISLEM_KODU <> 66 AND TARIH >= :T1 AND TARIH <= :T2 AND (TABLO_KODU IN (6, 7) "
                       "OR ISLEM_KODU IN (11, 13, 23, 24)) GROUP BY TABLO_KODU, ISLEM_KODU"));
    q.ParamByName(QStringLiteral("T1"))->SetAsDate(kBas);
    q.ParamByName(QStringLiteral("T2"))->SetAsDate(kSon);
    Currency t;
    for (q.ExecQuery(); !q.Eof(); q.Next())
        t += q.Fields(2)->IsNull() ? Currency() : q.Fields(2)->AsCurrency();
    q.Close();
    tr.Commit();
    return t;
}

int IndeksliSecim(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT TARIH, ISLEM_KODU, ACIKLAMA, BORC, ALACAK, ISLEM_ID FROM ISLEMLER WHERE "
                            "KASA_KOD = :K AND TARIH >= :T1 AND TARIH <= :T2 ORDER BY TARIH"));
    q.ParamByName(QStringLiteral("K"))->SetAsString(QStringLiteral("K1"));
    q.ParamByName(QStringLiteral("T1"))->SetAsDate(kBas);
    q.ParamByName(QStringLiteral("T2"))->SetAsDate(kSon);
    int n = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        q.Fields(2)->AsString();
        q.Fields(3)->AsCurrency();
        ++n;
    }
    q.Close();
    tr.Commit();
    return n;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "10") gBolen = 10;
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    std::printf("bench_kasa_rapor\n");
    const QString yol = klasor.filePath(QStringLiteral("KASARAPOR.FDB"));
    if (!bench::FirmaYiliOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    const int hareket = 1000000 / gBolen;
    std::printf("  %d movements written in %.0f ms\n", hareket, Sure([&] { Doldur(db, hareket); }));
    bench::Targets hedef;

    // The profit and loss statement against the engine over every kind plus one grouped select.
    std::vector<double> rapor, taban;
    KarZarar::THesapOzeti ozet;
    Currency maliyet;
    for (int i = 0; i < kTur; ++i) {
        taban.push_back(Sure([&] {
            Envanter::TMaliyetFiltresi f;
            f.Yontem = Envanter::sdyAgirlikliOrtalama;
            f.Tarih1 = kBas;
            f.Tarih2 = kSon;
            f.IslemKodlari = KarZarar::IslemKodlari;
            Envanter::TStokMaliyetHesaplama e;
            e.Hazirla(db, f);
            maliyet = Currency();
            for (const auto& s : e.Stoklar())
                if (s.STOK_TIPI == QLatin1String("0")) maliyet += s.CIKAN_MALIYETI;
            GrupluSecim(db);
        }));
        rapor.push_back(
            Sure([&] { ozet = KarZarar::Hazirla(db, Envanter::sdyAgirlikliOrtalama, kBas, kSon); }));
    }
    std::printf("  profit and loss %.0f ms, engine and grouped select %.0f ms\n", bench::median(rapor),
                bench::median(taban));
    hedef.holds("profit and loss cost of sales equals the engine's", ozet.SatilanMalinMaliyeti == maliyet);
    hedef.atMost("profit and loss / engine + grouped select", bench::median(rapor) / bench::median(taban),
                 1.3);

    // The cash book of the year against one indexed select of the box's rows.
    std::vector<double> defter, secim;
    size_t satir = 0;
    int n = 0;
    for (int i = 0; i < kTur; ++i) {
        secim.push_back(Sure([&] { n = IndeksliSecim(db); }));
        defter.push_back(Sure([&] {
            KasaDefteri::Hesapla(db, QStringLiteral("K1"), kBas);
            satir = KasaDefteri::Hareketler(db, QStringLiteral("K1"), kBas, kSon).size();
        }));
    }
    std::printf("  cash book %.0f ms for %zu rows, indexed select %.0f ms\n", bench::median(defter), satir,
                bench::median(secim));
    hedef.holds("cash book rows equal the select's", int(satir) == n);
    hedef.atMost("cash book / indexed select", bench::median(defter) / bench::median(secim), 1.3);
    db.Close();
    return hedef.exitCode();
}
