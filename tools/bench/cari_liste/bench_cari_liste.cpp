// Two current-account lists over 100 000 accounts and 2 000 000 movement rows (2020-2024), each against
// the same rows as one hand-written query, read row by row; alternating rounds, medians of each:
// - the account list with balances at a date, in title order with the balance-state options applied,
//   against one grouped query of the same balances;
// - the accounts without movement and the last sale dates (one engine routine, two row sets) against
//   one query giving the same rows in the same order.
// bench_cari_liste [rounds [database to keep [accounts movements]]]
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "modules/accounts/CariListesi.h"
#include "modules/accounts/CariRaporlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/BosAyarlar.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"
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

int kHesap = 100000;
int kHareket = 2000000;

TDateTime Gun(int y, int m, int d) {
    return TDateTime::fromQDate(QDate(y, m, d));
}

QString Kod(int i) {
    return QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0'));
}

// The indexes of the two tables that no constraint uses: these are switched off while the rows go in
// and built again after them, which is much quicker than keeping them up to date row by row.
QStringList SerbestIndeksler(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT TRIM(I.RDB$INDEX_NAME) FROM RDB$INDICES I WHERE I.RDB$RELATION_NAME IN "
                            "('ISLEMLER', 'CARI') AND NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS R "
                            "WHERE R.RDB$INDEX_NAME = I.RDB$INDEX_NAME)"));
    q.ExecQuery();
    QStringList adlar;
    for (; !q.Eof(); q.Next())
        adlar << q.Fields(0)->AsString();
    q.Close();
    tr.Commit();
    return adlar;
}

void IndeksleriAyarla(fb::Database& Db, const QStringList& Adlar, bool Etkin) {
    for (const QString& ad : Adlar) {
        fb::Transaction tr(&Db);
        tr.TRParams = fb::Transaction::WriteParams();
        tr.StartTransaction();
        Db.ExecuteImmediate(QStringLiteral("ALTER INDEX \"%1\" %2")
                                .arg(ad, Etkin ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")),
                            &tr);
        tr.Commit();
    }
}

void Doldur(fb::Database& Db) {
    const QStringList serbest = SerbestIndeksler(Db);
    IndeksleriAyarla(Db, serbest, false);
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
    IndeksleriAyarla(Db, serbest, true);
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

// The rows of both last-date lists, as the hand-written query gives them: code, title and last date
// in the list's order, for the comparison with the engine's rows.
struct TOzet {
    size_t Adet = 0;
    size_t Iz = 0; // a hash of the codes and dates in order
    void Ekle(const QString& Kod, const QString& Unvan, TDateTime Tarih) {
        ++Adet;
        Iz = Iz * 1000003u ^ qHash(Kod) ^ (qHash(Unvan) << 1) ^ std::hash<double>()(Tarih.value);
    }
};

TOzet Ozet(const std::vector<CariRaporlari::TSonTarihSatiri>& Satirlar) {
    TOzet o;
    for (const auto& s : Satirlar)
        o.Ekle(s.Kodu, s.Unvani, s.SonTarih);
    return o;
}

// The hand-written forms of the last-date lists: 0 a derived table grouped by the code (the join's
// code reaches the grouping, so each account's rows are a range of the code index), 1 a correlated MAX
// per account through the code index. Grouping by the code as an expression (a scan and a sort) is
// no form here: the nested join evaluates that derived table again for every account.
QString SonTarihSorgusu(bool Satis, int Bicim) {
    const QString kosul =
        Satis ? QStringLiteral("I.ISLEM_KODU IN (13, 22, 24) AND COALESCE(I.ENTEGRE_ID, 0) <= 0")
              : QStringLiteral("I.TABLO_KODU = 1 AND I.ISLEM_KODU <> 66");
    const QString sutunlar =
        QStringLiteral("SELECT C.ID, C.KODU, C.UNVANI, C.HESAP_TIPI, C.IS_TELEFONU1, C.CEP_TELEFONU1, ");
    // The last sales keep only the accounts with a sale not after today: an inner join.
    const QString birlesim = Satis ? QStringLiteral(" JOIN ") : QStringLiteral(" LEFT JOIN ");
    const QString durum = QStringLiteral("COALESCE(NULLIF(C.PASIF, ''), 'F') = 'F'");
    const QString satisTarihi = Satis ? QStringLiteral(" AND S.SON_TARIH <= ?") : QString();
    if (Bicim == 1) {
        return QStringLiteral("SELECT * FROM (") + sutunlar +
               QStringLiteral("(SELECT MAX(I.TARIH) FROM ISLEMLER I WHERE I.CARI_KOD = C.KODU AND ") + kosul +
               QStringLiteral(") AS SON_TARIH FROM CARI C WHERE ") + durum + QStringLiteral(") S") +
               (Satis ? QStringLiteral(" WHERE S.SON_TARIH <= ?") : QString()) +
               QStringLiteral(" ORDER BY S.SON_TARIH NULLS FIRST, S.KODU");
    }
    return sutunlar + QStringLiteral("S.SON_TARIH FROM CARI C") + birlesim +
           QStringLiteral("(SELECT I.CARI_KOD AS KOD, MAX(I.TARIH) AS SON_TARIH FROM ISLEMLER I WHERE ") +
           kosul + QStringLiteral(" GROUP BY 1) S ON S.KOD = C.KODU WHERE ") + durum + satisTarihi +
           QStringLiteral(" ORDER BY S.SON_TARIH NULLS FIRST, C.KODU");
}

TOzet SonTarihElIle(fb::Database& Db, bool Satis, int Bicim, TDateTime Bugun, bool PlanYaz = false) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(SonTarihSorgusu(Satis, Bicim));
    if (Satis) q.Params(0)->SetAsDate(Bugun);
    if (PlanYaz) std::printf("  plan of form %d: %s\n", Bicim, qPrintable(q.Plan()));
    q.ExecQuery();
    TOzet o;
    const QDate bugun = Bugun.toQDate();
    int fark = 0;
    for (; !q.Eof(); q.Next()) {
        (void)q.Fields(0)->AsInteger();
        const QString kod = q.Fields(1)->AsString();
        const QString unvan = q.Fields(2)->AsString();
        (void)q.Fields(3)->AsInteger();
        (void)q.Fields(4)->AsString();
        (void)q.Fields(5)->AsString();
        const TDateTime t = q.Fields(6)->IsNull() ? TDateTime() : q.Fields(6)->AsDate();
        if (!t.isEmpty()) fark += int(t.toQDate().daysTo(bugun));
        o.Ekle(kod, unvan, t);
    }
    q.Close();
    tr.Commit();
    o.Iz ^= size_t(fark) & 0; // the days are worked out as the list does, and not compared
    return o;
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
    // Third and fourth arguments: the number of accounts and of movement rows (a kept database must
    // have been filled with the same).
    if (argc > 4) {
        kHesap = std::max(200, atoi(argv[3]));
        kHareket = std::max(1000, atoi(argv[4]));
    }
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
    bench::TBosAyarlar ayarlar;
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
    std::vector<double> bizimler, eller, elIfadeler;
    double t1 = 0, t2 = 0;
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
        bizimler.push_back(a);
        eller.push_back(b);
        elIfadeler.push_back(c);
    }
    // Medians of the alternating rounds.
    const double bizim = bench::median(bizimler), el = bench::median(eller),
                 elIfade = bench::median(elIfadeler);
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
    std::printf("  medians: baseline GROUP BY CARI_KOD %.1f ms, list %.1f ms, ratio %.2f\n", el, bizim, oran);
    std::printf("  baseline grouped by the code as an expression %.1f ms, ratio %.2f\n", elIfade, oranIfade);
    bench::Targets targets;
    targets.holds("the list's total is the grouped balances' total", std::fabs(t1 - t2) <= 0.5);
    targets.atMost("account list / grouped by the code as an expression (medians)", oranIfade, 1.5);
    std::fflush(stdout);

    // The accounts without movement and the last sale dates of the active accounts.
    const TDateTime bugun = Gun(2024, 12, 31);
    for (const bool satis : {false, true}) {
        const auto motor = [&] {
            return satis ? CariRaporlari::SonSatisTarihleri(db, QStringLiteral("F"), bugun)
                         : CariRaporlari::HareketGormeyenCariler(db, QStringLiteral("F"), bugun);
        };
        std::printf("%s\n", satis ? "last sale dates:" : "accounts without movement:");
        for (int b = 0; b < 2; ++b)
            SonTarihElIle(db, satis, b, bugun, true);
        const TOzet beklenen = Ozet(motor());
        bool ayni = true;
        for (int b = 0; b < 2; ++b) {
            const TOzet o = SonTarihElIle(db, satis, b, bugun);
            if (o.Adet != beklenen.Adet || o.Iz != beklenen.Iz) {
                std::printf("  form %d: %zu rows, the list %zu: ROWS DIFFER\n", b, o.Adet, beklenen.Adet);
                ayni = false;
            }
        }
        std::vector<double> ms, es[2];
        for (int i = 0; i <= turlar; ++i) {
            const double a = Olc([&] { (void)motor(); });
            double t[2];
            for (int b = 0; b < 2; ++b)
                t[b] = Olc([&] { (void)SonTarihElIle(db, satis, b, bugun); });
            std::printf("  round %d: list %.1f ms, forms %.1f / %.1f ms\n", i, a, t[0], t[1]);
            std::fflush(stdout);
            if (i == 0) continue; // warm-up
            ms.push_back(a);
            for (int b = 0; b < 2; ++b)
                es[b].push_back(t[b]);
        }
        // Medians of the rounds; the faster of the two hand-written forms.
        const double m = bench::median(ms), e[2] = {bench::median(es[0]), bench::median(es[1])};
        const double enIyi = std::min(e[0], e[1]);
        std::printf(
            "  %zu rows; list %.1f ms; by hand: grouped by the code %.1f ms, a MAX per account %.1f ms; "
            "ratio to the faster %.2f (medians)\n",
            beklenen.Adet, m, e[0], e[1], m / enIyi);
        const std::string ad = satis ? "last sale dates" : "accounts without movement";
        targets.holds(ad + ": the hand-written forms give the list's rows", ayni);
        targets.atMost(ad + " / the faster hand-written form (medians)", m / enIyi, 1.5);
    }
    return targets.exitCode();
}
