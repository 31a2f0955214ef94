// The purchases, sales and payments report over 1 000 000 movements of 10 000 accounts (invoice
// lines, account rows, cash, bank, cheque and note rows over 2023-2024), for the working year with
// its carried-forward and current balances, against one hand-written query grouping the same rows
// by account, kind and row code and reading every group. Alternating rounds, best of each; the
// target is at most 1.3 times the baseline.
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "modules/accounts/CariRaporlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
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
constexpr double kHedef = 1.3;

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
    return QStringLiteral("CR-%1").arg(i, 5, 10, QLatin1Char('0'));
}

void Doldur(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    {
        fb::Statement c(&Db, &tr);
        c.SetSQL(QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES (?, ?)"));
        for (int i = 0; i < kHesap; ++i) {
            c.Params(0)->SetAsString(Kod(i));
            c.Params(1)->SetAsString(QStringLiteral("ÖLÇÜ HESABI %1").arg(i));
            c.ExecQuery();
        }
    }
    // (row code, kind, debit side) of the rows a year of trade leaves.
    struct TSatir {
        int Tablo, Islem;
        bool Borc;
    };
    const TSatir turler[] = {{3, 13, false}, {1, 13, true},  {3, 11, true}, {1, 11, false}, {2, 52, true},
                             {2, 51, false}, {5, 5, true},   {5, 6, false}, {13, 25, true}, {14, 34, false},
                             {15, 37, true}, {1, 0, true},   {1, 1, false}, {6, 23, true},  {7, 24, false},
                             {1, 2, true},   {3, 12, false}, {3, 14, true}, {1, 66, true},  {1, 25, false}};
    constexpr int turSayisi = int(std::size(turler));
    fb::Statement q(&Db, &tr);
    q.SetSQL(
        QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, CARI_KOD, BORC, "
                       "ALACAK, KDV_TUTAR, DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "0, 0)"));
    const double bas = Gun(2023, 1, 1).value, gun = Gun(2024, 12, 31).value - bas;
    for (int i = 0; i < kHareket; ++i) {
        const TSatir& s = turler[(i / 7 + i) % turSayisi];
        const Currency tutar = Currency::fromRaw(1000000 + (i % 997) * 123);
        q.Params(0)->SetAsInteger(i + 1);
        q.Params(1)->SetAsInteger(i / 2 + 1);
        q.Params(2)->SetAsInteger(s.Tablo);
        q.Params(3)->SetAsInteger(s.Islem);
        q.Params(4)->SetAsDate(TDateTime(bas + std::floor(gun * double(i) / kHareket)));
        q.Params(5)->SetAsString(Kod((i * 7919) % kHesap));
        q.Params(6)->SetAsCurrency(s.Borc ? tutar : Currency());
        q.Params(7)->SetAsCurrency(s.Borc ? Currency() : tutar);
        q.Params(8)->SetAsCurrency(s.Tablo == 3 ? Currency::fromRaw(tutar.raw() / 5) : Currency());
        q.ExecQuery();
    }
    tr.Commit();
    fb::Transaction ist(&Db);
    ist.TRParams = fb::Transaction::WriteParams();
    ist.StartTransaction();
    fb::Statement ix(&Db, &ist);
    ix.SetSQL(QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN "
                             "('ISLEMLER', 'CARI', 'GRUPLAR')"));
    ix.ExecQuery();
    QStringList adlar;
    for (; !ix.Eof(); ix.Next())
        adlar << ix.Fields(0)->AsString();
    ix.Close();
    for (const QString& ad : adlar)
        Db.ExecuteImmediate(QStringLiteral("SET STATISTICS INDEX \"%1\"").arg(ad), &ist);
    ist.Commit();
}

// The baseline: the same rows grouped by account, kind and row code, every group read.
double ElIleGruplu(fb::Database& Db, int* Adet) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(
        QStringLiteral("SELECT CARI_KOD, ISLEM_KODU, TABLO_KODU, SUM(BORC), SUM(ALACAK), SUM(KDV_TUTAR) FROM "
                       "ISLEMLER WHERE ISLEM_KODU <> 66 AND CARI_KOD <> '' GROUP BY CARI_KOD, ISLEM_KODU, "
                       "TABLO_KODU"));
    q.ExecQuery();
    double toplam = 0;
    int n = 0;
    for (; !q.Eof(); q.Next(), ++n)
        for (int i = 3; i < 6; ++i)
            if (!q.Fields(i)->IsNull()) toplam += q.Fields(i)->AsDouble();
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
    const QString yol = klasor.filePath(QStringLiteral("CARIRAPOR.FDB"));
    {
        using namespace VeriTasarimi;
        TVeriTAsarimi tasarim;
        fb::Database db;
        tasarim.SetDefaultDatabase(&db);
        tasarim.Tablolar().LoadFromFile(QStringLiteral(KAVLOR_SOURCE_DIR "/data/tasarim/FirmaYili.xml"));
        tasarim.KarakterSeti = QStringLiteral("WIN1254");
        tasarim.Siralama = QStringLiteral("PXW_TURK");
        tasarim.BooleanTipi = btString;
        if (!tasarim.Tablolar().CreateDataBase(yol, true, 1, true, false, false, QStringLiteral("SYSDBA"),
                                               bench::adminPassword())) {
            std::fprintf(stderr, "firm-year database could not be created\n");
            return 1;
        }
        tasarim.SetDefaultDatabase(nullptr);
    }
    TAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    std::printf("filling %d movements of %d accounts over 2023-2024 ...\n", kHareket, kHesap);
    std::fflush(stdout);
    Doldur(db);

    const CariRaporlari::TAlisOdemeFiltresi filtre{Gun(2024, 1, 1), Gun(2024, 12, 31)};
    double enIyiRapor = 1e300, enIyiEl = 1e300;
    size_t satir = 0;
    int grup = 0;
    // A warm-up round of each, then alternating rounds.
    CariRaporlari::AlisOdemeRaporu(db, filtre);
    ElIleGruplu(db, &grup);
    for (int tur = 0; tur < 3; ++tur) {
        enIyiRapor =
            std::min(enIyiRapor, Olc([&] { satir = CariRaporlari::AlisOdemeRaporu(db, filtre).size(); }));
        enIyiEl = std::min(enIyiEl, Olc([&] { ElIleGruplu(db, &grup); }));
    }
    const double oran = enIyiRapor / enIyiEl;
    std::printf("purchases, sales and payments report: %zu accounts in %.1f ms\n", satir, enIyiRapor);
    std::printf("hand-written grouped query:           %d groups in %.1f ms\n", grup, enIyiEl);
    std::printf("ratio %.2f (target <= %.1f): %s\n", oran, kHedef, oran <= kHedef ? "ok" : "MISSED");
    db.Close();
    return oran <= kHedef ? 0 : 2;
}
