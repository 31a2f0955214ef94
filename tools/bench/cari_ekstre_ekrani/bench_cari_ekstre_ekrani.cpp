// The statement screen of an account with 100 000 movements over ten years (2015-2024, among as
// many rows of another account), prepared from 2020 as the user does (the carried-forward row, the
// movements in the grid, the running balances and footers, the side views), against the engine
// alone preparing the same statement. Alternating rounds, medians of each.
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "modules/accounts/CariEkstresi.h"
#include "modules/accounts/screens/Frame_Hareketler.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/ui/GridTableView.h"
#include "tools/bench/common/BosAyarlar.h"
#include "tools/bench/common/FirmaYiliOlustur.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Written once for the measured account and once for the other, 200000 rows together.
constexpr int kHareket = 100000;
// The INSERT into CARI in Doldur repeats this code as text, so the two must be changed together.
const QString kKod = QStringLiteral("BNC-001");

// Stands in for message windows: the text goes to stderr and the call returns dgTamam at once.
// With nobody at the offscreen display, a window waiting for a click would stop the run.
struct TSessizMesajlar final : Kitaplik::TEkranArayuzu {
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                           const QStringList*) override {
        std::fprintf(stderr, "message: %s | %s\n", qPrintable(b), qPrintable(m.toString()));
        return Kitaplik::dgTamam;
    }
};

TDateTime Gun(int y, int m, int d) {
    return TDateTime::fromQDate(QDate(y, m, d));
}

// Commits the account and its movements first, then recomputes the index statistics in a second
// transaction that sees the filled tables. ID runs on across both accounts and stays unique.
void Doldur(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    Db.ExecuteImmediate(QStringLiteral("INSERT INTO CARI (KODU, UNVANI) VALUES ('BNC-001', 'ÖLÇÜ')"), &tr);
    fb::Statement q(&Db, &tr);
    q.SetSQL(
        QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, TABLO_KODU, ISLEM_KODU, TARIH, VADE, BELGE_NO, "
                       "CARI_KOD, BORC, ALACAK, DOVIZLI_BORC, DOVIZLI_ALACAK, ACIKLAMA, DOVIZ_CINSI, "
                       "ORJINAL_DOVIZ) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, 0, 0, 'hareket', 0, 0)"));
    const double bas = Gun(2015, 1, 1).value, gun = Gun(2024, 12, 31).value - bas;
    int id = 1;
    for (int hesap = 0; hesap < 2; ++hesap) {
        const QString kod = hesap == 0 ? kKod : QStringLiteral("BASKA-001");
        for (int i = 0; i < kHareket; ++i, ++id) {
            // Two debits and then one doubled credit keep the balance near zero over the 100000
            // rows.
            const bool borc = i % 3 != 2;
            // Whole days in rising order: i = 50000 falls on day 1826, 1 January 2020, so half the
            // movements are carried forward and 50000 lie in the period the screen shows.
            const TDateTime t(bas + std::floor(gun * i / kHareket));
            q.Params(0)->SetAsInteger(id);
            q.Params(1)->SetAsInteger(id);
            q.Params(2)->SetAsInteger(borc ? 13 : 52);
            q.Params(3)->SetAsDate(t);
            q.Params(4)->SetAsDate(t);
            // Zero-padded so that the document numbers sort as text in the order they were made.
            q.Params(5)->SetAsString(QStringLiteral("B%1").arg(i, 7, 10, QLatin1Char('0')));
            q.Params(6)->SetAsString(kod);
            const Currency tutar = Currency::fromRaw(1000000 + (i % 997) * 123);
            q.Params(7)->SetAsCurrency(borc ? tutar : Currency());
            q.Params(8)->SetAsCurrency(borc ? Currency() : tutar * 2);
            q.ExecQuery();
        }
    }
    tr.Commit();
    fb::Transaction ist(&Db);
    ist.TRParams = fb::Transaction::WriteParams();
    ist.StartTransaction();
    fb::Statement ix(&Db, &ist);
    ix.SetSQL(QStringLiteral(
        "SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$RELATION_NAME IN ('ISLEMLER', 'ISLEMLISTE', "
        "'KAMBIYO', 'CARI')"));
    ix.ExecQuery();
    // The index names are read to the end and the cursor closed before the statistics are set one
    // index at a time.
    QStringList adlar;
    for (; !ix.Eof(); ix.Next())
        adlar << ix.Fields(0)->AsString();
    ix.Close();
    for (const QString& ad : adlar)
        Db.ExecuteImmediate(QStringLiteral("SET STATISTICS INDEX \"%1\"").arg(ad), &ist);
    ist.Commit();
}

// Returns the wall-clock time of one run in milliseconds, which includes waiting for the database.
double Olc(const std::function<void()>& Is) {
    QElapsedTimer t;
    t.start();
    Is();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication is constructed, because Qt chooses its platform plugin there.
    // Offscreen, the benchmark needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("CARI.FDB"));
    if (!bench::FirmaYiliOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    bench::TBosAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    // Lives until main ends, as the pointer to it is handed to the library in the next line and is
    // taken back only at the end.
    TSessizMesajlar mesajlar;
    Kitaplik::EkranArayuzunuAyarla(&mesajlar);
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2024;
    // The layer is started only when none is set yet.
    if (!VeriTasarimi::BaglantiKatmani) MurvaDB::VeriKatmaniniBaslat();
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    // Ac below receives only the account code and no database, so the session must point to the
    // opened one before the screen is used.
    Kitaplik::Oturum().FirmaVeritabani = &db;
    std::printf("filling %d movements of the account and %d of another over 2015-2024 ...\n", kHareket,
                kHareket);
    std::fflush(stdout);
    Doldur(db);

    // The screen is built and shown once, outside the timing; the rounds measure only the opening
    // of the account in it.
    TCari_Hareketler ekran;
    ekran.resize(1400, 900);
    ekran.show();
    ekran.aTarihAraligi()->SetDonem(MurvaExpress::tadOzelTarih);
    ekran.aTarihAraligi()->SetBaslangic(Gun(2020, 1, 1));
    ekran.aTarihAraligi()->SetBitis(Gun(2024, 12, 31));
    // Holds the same account and dates as the screen's range above. If one side is changed without
    // the other, the two times no longer belong to the same statement.
    CariEkstresi::TEkstreFiltresi f;
    f.CariKodu = kKod;
    f.Tarih1 = Gun(2020, 1, 1);
    f.Tarih2 = Gun(2024, 12, 31);

    const int turlar = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::vector<double> motorlar, ekranlar;
    size_t satir = 0;
    int gosterilen = 0;
    // Round 0 warms the caches and is dropped, so turlar = 5 runs six rounds and keeps five.
    // Engine and screen take turns, so drift in machine speed reaches both.
    for (int tur = 0; tur <= turlar; ++tur) {
        const double m = Olc([&] { satir = CariEkstresi::EkstreHazirla(db, f).Satirlar.size(); });
        // The pending events are handled inside the timed block, since work the screen puts off to
        // the event loop would otherwise escape the measurement. The row count is read after that.
        const double e = Olc([&] {
            ekran.Ac(kKod);
            QApplication::processEvents(); // what the screen does before the user sees the rows
            gosterilen = ekran.grCariHareket()->RowCount();
        });
        if (tur == 0) continue; // warm-up
        motorlar.push_back(m);
        ekranlar.push_back(e);
    }
    // Medians of the alternating rounds.
    const double enIyiMotor = bench::median(motorlar), enIyiEkran = bench::median(ekranlar);
    {
        // Uses the statement's account and period with two empty dates behind them, and times the
        // side views' queries apart from the screen as the median of three runs.
        CariEkstreSekmeleri::TSekmeFiltresi sf{kKod, f.Tarih1, f.Tarih2, TDateTime(), TDateTime()};
        std::vector<double> yanlar;
        for (int i = 0; i < 3; ++i)
            yanlar.push_back(Olc([&] { CariEkstreSekmeleri::SekmeleriHazirla(db, sf); }));
        std::printf("  of which the side views' queries   %8.1f ms\n", bench::median(yanlar));
        // It is enough that the variable is set; its value is not looked at. The breakdown then
        // times each view once, so its figures vary more than the median above.
        if (qEnvironmentVariableIsSet("KV_BENCH_AYRINTI"))
            for (int s = 0; s < CariEkstreSekmeleri::SekmeSayisi; ++s)
                std::printf(
                    "    %-22s %8.1f ms\n",
                    qPrintable(CariEkstreSekmeleri::SekmeSeviyesi(CariEkstreSekmeleri::TSekme(s))),
                    Olc([&] { CariEkstreSekmeleri::SekmeHazirla(db, CariEkstreSekmeleri::TSekme(s), sf); }));
    }
    // The ratio shows what the screen adds to the engine's work: 120 ms against 100 ms would be
    // 1.2, under the limit of 1.3.
    const double oran = enIyiEkran / enIyiMotor;
    std::printf("statement from 2020: %zu rows by the engine, %d shown by the screen\n", satir, gosterilen);
    std::printf("  engine alone (EkstreHazirla)      %8.1f ms\n", enIyiMotor);
    std::printf("  statement screen opened           %8.1f ms\n", enIyiEkran);
    bench::Targets targets;
    targets.atMost("statement screen opened / engine alone (medians)", oran, 1.3);
    // The session, the message interface and the settings source point to local objects of main,
    // so the pointers are cleared before those objects are destroyed.
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    Kitaplik::EkranArayuzunuAyarla(nullptr);
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    return targets.exitCode();
}
