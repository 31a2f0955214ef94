// The current-account list of 10 000 accounts with their balances at a date over 1 000 000 movement
// rows (2020-2024), in title order with the balance-state options applied, against one hand-written
// grouped query of the same balances, read row by row. Alternating rounds, best of each.
// bench_cari_liste [rounds [database to keep]]
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "modules/accounts/CariListesi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kHesap = 10000;
constexpr int kHareket = 1000000;

class TAyarlar : public ProgramAyarlari::TAyarKaynagi {
public:
    bool Acik() const override { return true; }
    void Ac() override {}
    Variant AlanDegeri(const QString&) override { return Variant::null(); }
};

TDateTime Gun(int y, int m, int d) {
    return TDateTime::fromQDate(QDate(y, m, d));
}

QString Kod(int i) {
    return QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0'));
}

void Doldur(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement c(&Db, &tr);
    c.SetSQL(QStringLiteral("INSERT INTO CARI (ID, KODU, UNVANI, HESAP_TIPI, GRUP_KODU, CEP_TELEFONU1, "
                            "IS_TELEFONU1, DOVIZ_CINSI, ORJINAL_DOVIZ, PASIF) VALUES (?, ?, ?, ?, ?, "
                            "'0532 000 00 00', '0212 000 00 00', 0, 0, ?)"));
    for (int i = 0; i < kHesap; ++i) {
        c.Params(0)->SetAsInteger(i + 1);
        c.Params(1)->SetAsString(Kod(i));
        c.Params(2)->SetAsString(QStringLiteral("Ünvan %1 Ticaret Ltd. Şti.").arg((i * 7919) % kHesap));
        c.Params(3)->SetAsInteger(i % 6);
        c.Params(4)->SetAsString(QStringLiteral("G%1").arg(i % 20));
        c.Params(5)->SetAsString(i % 50 == 0 ? QStringLiteral("T") : QStringLiteral("F"));
        c.ExecQuery();
    }
    fb::Statement q(&Db, &tr);
    q.SetSQL(
        QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, BELGE_NO, "
                       "CARI_KOD, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, 0, 0)"));
    const double bas = Gun(2020, 1, 1).value, gun = Gun(2024, 12, 31).value - bas;
    for (int i = 0; i < kHareket; ++i) {
        // Four in five are current-account rows; the others are lines of other kinds.
        const bool cari = i % 5 != 4;
        const bool borc = i % 3 != 2;
        q.Params(0)->SetAsInteger(i + 1);
        q.Params(1)->SetAsInteger(i / 3 + 1);
        q.Params(2)->SetAsInteger(cari ? 1 : 3);
        q.Params(3)->SetAsInteger(i % 97 == 0 ? 66 : (borc ? 13 : 52));
        q.Params(4)->SetAsDate(TDateTime(bas + std::floor(gun * i / kHareket)));
        q.Params(5)->SetAsString(QStringLiteral("B%1").arg(i, 7, 10, QLatin1Char('0')));
        // Every account but the last hundred moves (those stay without movement).
        q.Params(6)->SetAsString(Kod(int((uint64_t(i) * 2654435761u) % (kHesap - 100))));
        const Currency tutar = Currency::fromRaw(1000000 + (i % 997) * 123);
        q.Params(7)->SetAsCurrency(borc ? tutar : Currency());
        q.Params(8)->SetAsCurrency(borc ? Currency() : tutar * 2);
        q.ExecQuery();
    }
    tr.Commit();
    fb::Transaction ist(&Db);
    ist.TRParams = fb::Transaction::WriteParams();
    ist.StartTransaction();
    fb::Statement ix(&Db, &ist);
    ix.SetSQL(
        QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN ('ISLEMLER', "
                       "'CARI')"));
    ix.ExecQuery();
    QStringList adlar;
    for (; !ix.Eof(); ix.Next())
        adlar << ix.Fields(0)->AsString();
    ix.Close();
    for (const QString& ad : adlar)
        Db.ExecuteImmediate(QStringLiteral("SET STATISTICS INDEX \"%1\"").arg(ad), &ist);
    ist.Commit();
}

// The baseline: the balances as one hand-written grouped query, every row read.
// Ifade: grouped by the code as an expression (sorted after a scan of the date's rows) instead of
// the plain column (read in the code index's order).
double ElIle(fb::Database& Db, TDateTime Tarih, int* Adet, bool PlanYaz = false, bool Ifade = false) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral(
                 "SELECT %1, SUM(COALESCE(BORC, 0)) - SUM(COALESCE(ALACAK, 0)), SUM(COALESCE(DOVIZLI_BORC, "
                 "0)) - SUM(COALESCE(DOVIZLI_ALACAK, 0)) FROM ISLEMLER WHERE CARI_KOD <> '' AND TARIH <= ? "
                 "AND TABLO_KODU = 1 AND ISLEM_KODU <> 66 GROUP BY %2")
                 .arg(Ifade ? QStringLiteral("CARI_KOD || ''") : QStringLiteral("CARI_KOD"),
                      Ifade ? QStringLiteral("1") : QStringLiteral("CARI_KOD")));
    q.Params(0)->SetAsDate(Tarih);
    if (PlanYaz) std::printf("  plan of the baseline: %s\n", qPrintable(q.Plan()));
    q.ExecQuery();
    double toplam = 0;
    int n = 0;
    while (!q.Eof()) {
        (void)q.Fields(0)->AsString();
        if (!q.Fields(1)->IsNull()) toplam += q.Fields(1)->AsCurrency().toDouble();
        if (!q.Fields(2)->IsNull()) (void)q.Fields(2)->AsCurrency();
        ++n;
        q.Next();
    }
    q.Close();
    tr.Commit();
    *Adet = n;
    return toplam;
}

double Olc(const std::function<void()>& Is) {
    QElapsedTimer t;
    t.start();
    Is();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    // A second argument names a database to keep and use again (filled once; the caller removes it).
    const bool sakla = argc > 2;
    const QString yol =
        sakla ? QString::fromLocal8Bit(argv[2]) : klasor.filePath(QStringLiteral("CARILISTE.FDB"));
    const bool dolu = sakla && QFileInfo::exists(yol);
    if (!dolu) {
        if (!bench::FirmaYiliOlustur(yol)) {
            std::fprintf(stderr, "firm-year database could not be created\n");
            return 1;
        }
    }
    TAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    if (!dolu) {
        std::printf("filling %d accounts and %d movements over 2020-2024 ...\n", kHesap, kHareket);
        std::fflush(stdout);
        Doldur(db);
    }
    const TDateTime tarih = Gun(2024, 6, 30);
    int adet = 0;
    ElIle(db, tarih, &adet, true);
    ElIle(db, tarih, &adet, true, true);

    const int turlar = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    CariListesi::TListeSecenekleri s;
    s.BakiyeTarihi = tarih;
    size_t satir = 0;
    double bizim = 1e300, el = 1e300, elIfade = 1e300, t1 = 0, t2 = 0;
    for (int i = 0; i <= turlar; ++i) {
        const double a = Olc([&] {
            const auto l = CariListesi::ListeHazirla(db, s);
            satir = l.size();
            t1 = 0;
            for (const auto& r : l)
                t1 += r.Bakiye.toDouble();
        });
        const double b = Olc([&] { t2 = ElIle(db, tarih, &adet); });
        const double c = Olc([&] { ElIle(db, tarih, &adet, false, true); });
        if (i == 0) continue; // warm-up
        bizim = std::min(bizim, a);
        el = std::min(el, b);
        elIfade = std::min(elIfade, c);
    }
    const double oran = bizim / el, oranIfade = bizim / elIfade;
    // The list's total must be the baseline's over the listed (active) accounts.
    {
        const auto b = CariListesi::Bakiyeler(db, tarih);
        const auto l = CariListesi::ListeHazirla(db, s);
        t2 = 0;
        for (const auto& r : l)
            t2 += b.value(r.Kodu).Bakiye.toDouble();
    }
    std::printf("account list with balances: %zu rows, baseline %d balance rows\n", satir, adet);
    std::printf("  baseline GROUP BY CARI_KOD %.1f ms, list %.1f ms, ratio %.2f (target <= 1.3)%s\n", el,
                bizim, oran, std::fabs(t1 - t2) > 0.5 ? "  TOTALS DIFFER" : "");
    std::printf("  baseline grouped by the code as an expression %.1f ms, ratio %.2f (target <= 1.3)\n",
                elIfade, oranIfade);
    return oranIfade <= 1.3 && std::fabs(t1 - t2) <= 0.5 ? 0 : 1;
}
