// The bank screens' engines on a firm-year of 1 000 000 movements in one year, in alternating
// rounds, medians compared:
// - the statement of one bank account with 100 000 rows (one in a hundred of a deleted document)
//   over the year, its carried-forward row and every row with the names it shows, against one
//   carried-forward sum and one indexed select of the same rows, every column read: <= 1.3x;
// - the list of the 100 bank accounts with their balances at 30 June against one grouped select of
//   the same balances: <= 1.3x.
// - the statement on a firm-year of a quarter of the movements beside it: its cost grows no faster
//   than its rows (the shared growth target).
// "bench_banka 10" runs on a tenth of the rows, for a quick look; "bench_banka 1|10 folder" keeps the
// filled databases in the folder for the next run (filled with the same size).
#include "modules/finance/BankaHesapListesi.h"
#include "modules/finance/HesapHareketleri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kHesap = 100;
constexpr int kTur = 7;
int gBolen = 1;

using bench::Calistir;

// 100 bank accounts, twenty groups of the movements' first special code; per 10 movements one row
// of the first account, three of the other 99, three cash rows and three stock lines, all in 2025.
void Doldur(fb::Database& Db, int Hareket) {
    Calistir(Db, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, PARA_BIRIMI, HESAP_TIPI, PASIF, "
                                "KREDI_LIMITI_NAKIT) VALUES (:I + 1, 'B' || LPAD(:I, 3, '0'), "
                                "DECODE(MOD(:I, 4), 0, 'ZİRAAT', 1, 'AKBANK', 2, 'İŞ BANKASI', 'ÇAĞ BANK'), "
                                "IIF(MOD(:I, 5) = 4, 1, 0), MOD(:I, 3), IIF(MOD(:I, 25) = 24, 'T', 'F'), "
                                "IIF(MOD(:I, 2) = 0, 50000, 0)); I = I + 1; END "
                                "I = 0; WHILE (I < 20) DO BEGIN INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, "
                                "GRUP_ADI) VALUES (10, 'O' || :I, 'GRUP ' || :I); I = I + 1; END END")
                     .arg(kHesap));
    constexpr int kBlok = 50000;
    for (int bas = 0; bas < Hareket; bas += kBlok)
        Calistir(Db,
                 QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE R INTEGER; DECLARE G INTEGER; BEGIN "
                     "WHILE (I < %2) DO BEGIN R = MOD(:I, 10); G = IIF(MOD(:I, 3) = 0, 0, 1); "
                     "IF (R < 4) THEN INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, VADE, "
                     "BANKA_KOD, BELGE_NO, ACIKLAMA, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, "
                     "DOVIZ_CINSI, OZEL_KOD) VALUES (:I, IIF(MOD(:I / 10, 100) = 99, 66, IIF(:G = 0, 17, "
                     "18)), 5, DATEADD(MOD(:I / 10, 365) DAY TO DATE '2025-01-01'), "
                     "DATEADD(MOD(:I / 10, 365) + 30 DAY TO DATE '2025-01-01'), "
                     "IIF(:R = 0, 'B000', 'B' || LPAD(1 + MOD(:I / 10 * 3 + :R, %3), 3, '0')), "
                     "'D' || LPAD(:I, 8, '0'), 'banka ' || :I, IIF(:G = 0, 100 + MOD(:I, 900), 0), "
                     "IIF(:G = 1, 40 + MOD(:I, 300), 0), IIF(:G = 0, 3 + MOD(:I, 30), 0), "
                     "IIF(:G = 1, 1 + MOD(:I, 10), 0), 1, 'O' || MOD(:I, 20)); "
                     "ELSE IF (R < 7) THEN INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, "
                     "KASA_KOD, ACIKLAMA, BORC, ALACAK) VALUES (:I, IIF(:G = 0, 52, 51), 2, "
                     "DATEADD(MOD(:I, 365) DAY TO DATE '2025-01-01'), 'K' || MOD(:I / 10, 5), 'kasa ' || :I, "
                     "IIF(:G = 0, 100 + MOD(:I, 50), 0), IIF(:G = 1, 40 + MOD(:I, 30), 0)); "
                     "ELSE INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, "
                     "DEPO_KOD, GIREN_MIKTAR, CIKAN_MIKTAR, BORC, ALACAK) VALUES (:I, IIF(:G = 0, 11, 13), "
                     "3, DATEADD(MOD(:I, 365) DAY TO DATE '2025-01-01'), 'S' || MOD(:I, 1000), 'D1', "
                     "IIF(:G = 0, 6, 0), IIF(:G = 1, 2, 0), 60, 24); I = I + 1; END END")
                     .arg(bas)
                     .arg(std::min(bas + kBlok, Hareket))
                     .arg(kHesap - 1));
    Calistir(Db,
             QStringLiteral("EXECUTE BLOCK AS DECLARE AD VARCHAR(63); BEGIN FOR SELECT TRIM(RDB$INDEX_NAME) "
                            "FROM RDB$INDICES WHERE RDB$RELATION_NAME IN ('BANKALAR', 'ISLEMLER', "
                            "'GRUPLAR') INTO :AD DO EXECUTE STATEMENT 'SET STATISTICS INDEX \"' || AD || "
                            "'\"'; END"));
}

double Sure(const std::function<void()>& Is) {
    QElapsedTimer t;
    t.start();
    Is();
    return double(t.nsecsElapsed()) / 1e6;
}

const QDate kBas(2025, 1, 1);
const QDate kSon(2025, 12, 31);
const QDate kBakiyeTarihi(2025, 6, 30);

struct TOzet {
    int Satir = 0;
    Currency Borc;
};

// The statement by hand: the sums before the first date, then the account's rows of the year in
// the statement's order, every column of the movement the statement shows read.
TOzet IndeksliSecim(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    TOzet o;
    {
        fb::Statement d(&Db, &tr);
        d.SetSQL(QStringLiteral("SELECT SUM(BORC), SUM(ALACAK), SUM(DOVIZLI_BORC), SUM(DOVIZLI_ALACAK) FROM "
                                "ISLEMLER WHERE TABLO_KODU = 5 AND ISLEM_KODU <> 66 AND TARIH < :T1 AND "
                                "BANKA_KOD = :K"));
        d.ParamByName(QStringLiteral("K"))->SetAsString(QStringLiteral("B000"));
        d.ParamByName(QStringLiteral("T1"))->SetAsDate(TDateTime::fromQDate(kBas));
        d.ExecQuery();
        d.Close();
    }
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral(
        "SELECT ISLEM_ID, ISLEM_KODU, TARIH, VADE, BELGE_NO, ACIKLAMA, CARI_KOD, BANKA_KOD, KASA_KOD, "
        "GELIR_GIDER_KOD, GELIR_KOD, ENTEGRE_EDILSIN, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, "
        "DOVIZ_CINSI, "
        "DOVIZ_KURU, ORJINAL_DOVIZ, OZEL_KOD, OZEL_KOD2, OZEL_KOD3, OZEL_KOD4, OZEL_KOD5, OZEL_KOD6, "
        "OZEL_KOD7, OZEL_KOD8, OZEL_KOD9, OZEL_KOD10 FROM ISLEMLER WHERE TABLO_KODU = 5 AND "
        "ISLEM_KODU <> 66 AND BANKA_KOD = :K AND TARIH >= :T1 AND TARIH <= :T2 ORDER BY TARIH, BELGE_NO"));
    q.ParamByName(QStringLiteral("K"))->SetAsString(QStringLiteral("B000"));
    q.ParamByName(QStringLiteral("T1"))->SetAsDate(TDateTime::fromQDate(kBas));
    q.ParamByName(QStringLiteral("T2"))->SetAsDate(TDateTime::fromQDate(kSon));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        for (int i = 0; i < 29; ++i) {
            fb::Field* f = q.Fields(i);
            if (f->IsNull()) continue;
            if (i == 12)
                o.Borc += f->AsCurrency();
            else if (i >= 13 && i <= 15)
                f->AsCurrency();
            else
                f->AsString();
        }
        ++o.Satir;
    }
    q.Close();
    tr.Commit();
    return o;
}

// The list's balances by hand: one grouped select of the bank rows up to the date.
Currency GrupluSecim(fb::Database& Db, int& Hesap) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT BANKA_KOD, SUM(COALESCE(BORC, 0)) - SUM(COALESCE(ALACAK, 0)), "
                            "SUM(COALESCE(DOVIZLI_BORC, 0)) - SUM(COALESCE(DOVIZLI_ALACAK, 0)) FROM ISLEMLER "
                            "WHERE TABLO_KODU = 5 AND ISLEM_KODU <> 66 AND TARIH <= :T GROUP BY BANKA_KOD"));
    q.ParamByName(QStringLiteral("T"))->SetAsDate(TDateTime::fromQDate(kBakiyeTarihi));
    Currency t;
    Hesap = 0;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        q.Fields(0)->AsString();
        t += q.Fields(1)->AsCurrency();
        q.Fields(2)->AsCurrency();
        ++Hesap;
    }
    q.Close();
    tr.Commit();
    return t;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "10") gBolen = 10;
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    std::printf("bench_banka\n");
    // A folder given keeps the filled database for the next run.
    const QString yol =
        (argc > 2 ? QString::fromLocal8Bit(argv[2]) : klasor.path()) + QStringLiteral("/BANKA.FDB");
    // For the growth, a firm-year of a quarter of the movements beside it (kept with it).
    const QString ceyrekYol =
        (argc > 2 ? QString::fromLocal8Bit(argv[2]) : klasor.path()) + QStringLiteral("/BANKA4.FDB");
    bench::Targets hedef;
    const bool dolu = QFileInfo::exists(yol), ceyrekDolu = QFileInfo::exists(ceyrekYol);
    if ((!dolu && !bench::FirmaYiliOlustur(yol)) || (!ceyrekDolu && !bench::FirmaYiliOlustur(ceyrekYol)))
        return hedef.setupFailed("creating the firm-year databases");
    fb::Database db, ceyrek;
    for (fb::Database* d : {&db, &ceyrek}) {
        d->DBName = d == &db ? yol : ceyrekYol;
        d->UserName = QStringLiteral("SYSDBA");
        d->Password = bench::adminPassword();
        d->Open();
    }
    const int hareket = 1000000 / gBolen;
    if (!dolu)
        std::printf("  %d movements written in %.0f ms\n", hareket, Sure([&] { Doldur(db, hareket); }));
    if (!ceyrekDolu)
        std::printf("  %d movements written in %.0f ms\n", hareket / 4,
                    Sure([&] { Doldur(ceyrek, hareket / 4); }));

    // The statement of the first account against the carried-forward sum and one indexed select.
    std::vector<double> ekstre, secim, ceyrekEkstre;
    HesapHareketleri::TSecim s;
    s.Kod = QStringLiteral("B000");
    s.Tarih1 = kBas;
    s.Tarih2 = kSon;
    int satir = 0;
    Currency borc;
    TOzet el;
    int ceyrekSatir = 0;
    for (int i = 0; i < kTur + 1; ++i) { // the first round warms the cache and is not counted
        const double a = Sure([&] { el = IndeksliSecim(db); });
        const double b = Sure([&] {
            const QList<HesapHareketleri::THareketSatiri> r =
                HesapHareketleri::Hareketler(db, HesapHareketleri::htBanka, s);
            satir = 0;
            borc = Currency();
            for (const auto& h : r)
                if (!h.Devir) {
                    ++satir;
                    borc += h.Tutar.Borc;
                }
        });
        const double c = Sure([&] {
            ceyrekSatir = int(HesapHareketleri::Hareketler(ceyrek, HesapHareketleri::htBanka, s).size());
        });
        if (i == 0) continue;
        secim.push_back(a);
        ekstre.push_back(b);
        ceyrekEkstre.push_back(c);
    }
    std::printf("  statement %.0f ms for %d rows, indexed select %.0f ms for %d rows; on a quarter of the "
                "movements the statement %.0f ms for %d rows (medians)\n",
                bench::median(ekstre), satir, bench::median(secim), el.Satir, bench::median(ceyrekEkstre),
                ceyrekSatir);
    hedef.holds("statement rows and debits equal the select's", satir == el.Satir && borc == el.Borc);
    hedef.atMost("statement / indexed select", bench::median(ekstre) / bench::median(secim), 1.3);
    hedef.growsAtMost("statement, 4x the movements", bench::median(ceyrekEkstre), bench::median(ekstre), 4.0);

    // The account list with balances at a date against one grouped select.
    std::vector<double> liste, grup;
    BankaHesapListesi::TFiltre f;
    f.BakiyeTarihi = kBakiyeTarihi;
    Currency toplamListe, toplamGrup;
    int hesapListe = 0, hesapGrup = 0;
    for (int i = 0; i < kTur + 1; ++i) {
        const double a = Sure([&] { toplamGrup = GrupluSecim(db, hesapGrup); });
        const double b = Sure([&] {
            const QList<BankaHesapListesi::TBankaSatiri> r = BankaHesapListesi::Listele(db, f);
            toplamListe = Currency();
            hesapListe = 0;
            for (const auto& h : r)
                if (h.HareketVar) {
                    toplamListe += h.BakiyeTL;
                    ++hesapListe;
                }
        });
        if (i == 0) continue;
        grup.push_back(a);
        liste.push_back(b);
    }
    std::printf("  account list %.0f ms for %d accounts with rows, grouped select %.0f ms for %d\n",
                bench::median(liste), hesapListe, bench::median(grup), hesapGrup);
    hedef.holds("list balances equal the grouped select's",
                hesapListe == hesapGrup && toplamListe == toplamGrup);
    hedef.atMost("account list / grouped select", bench::median(liste) / bench::median(grup), 1.3);
    db.Close();
    ceyrek.Close();
    return hedef.exitCode();
}
