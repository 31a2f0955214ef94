// Reading one master record by code on a firm-year database with 100 000 current accounts and
// 1 000 000 movement rows (tables and indexes as the firm-year design gives them): per-read time
// of CariKaydiOku (with its contact persons) and of StokKaydiOku with its balance figures, against
// the same selects by hand with statements prepared once, each read in its own transaction;
// alternating rounds. Also prints the plans, which must use an index.
#include "core/db/KitaplikCari.h"
#include "core/db/KitaplikSorgu.h"
#include "core/db/KitaplikStok.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SemaDDL.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kCari = 100000;
constexpr int kStok = 2000;
constexpr int kHareket = 1000000;
// Reads in one measurement; each round makes six such measurements.
constexpr int kOkuma = 5000;

using bench::adminPassword;

using bench::Calistir;

// Creates the five tables without indexes, fills them inside the server and adds the indexes last.
// The codes written here must keep the form that main's cariKodu and stokKodu produce, or the
// random reads find nothing.
void TablolariKur(fb::Database& db) {
    using namespace VeriTasarimi;
    TFirebirdDatabaseDesigner t;
    t.LoadFromFile(QStringLiteral(KAVLOR_KAYNAK_KLASORU "/data/tasarim/FirmaYili.xml"));
    TDDLAyarlari ayar;
    ayar.CharBooleanTipi = true;
    const QStringList tablolar{QStringLiteral("CARI"), QStringLiteral("CARI_YETKILILER"),
                               QStringLiteral("STOK"), QStringLiteral("GRUPLAR"), QStringLiteral("ISLEMLER")};
    for (const QString& ad : tablolar)
        Calistir(db, TabloOlusturSQL(*t.Items(t.IndexOf(ad)), ayar).join(u'\n'));

    std::printf("dolduruluyor: %d cari, %d stok, %d hareket...\n", kCari, kStok, kHareket);
    std::fflush(stdout);
    // Account 7 gets the code "120 000007". Every 50th account has one contact person, 2000 in
    // all, so most contact reads come back empty.
    Calistir(db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I <= %1) DO BEGIN"
                     " INSERT INTO CARI (ID, KODU, UNVANI, ADI_SOYADI, EPOSTA) VALUES (:I,"
                     " '120 ' || LPAD(:I, 6, '0'), 'Müşteri Şirketi ' || :I, 'Yetkili ' || :I,"
                     " 'c' || :I || '@ornek.com.tr');"
                     " IF (MOD(:I, 50) = 0) THEN INSERT INTO CARI_YETKILILER (ID, CARI_KODU, ADI_SOYADI,"
                     " EPOSTA) VALUES (:I, '120 ' || LPAD(:I, 6, '0'), 'Kişi', 'k@ornek.com.tr');"
                     " I = :I + 1; END END")
                     .arg(kCari));
    // Stock 42 becomes "S00042" with group code "G2".
    Calistir(db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I <= %1) DO BEGIN"
                     " INSERT INTO STOK (ID, STOK_KODU, STOK_ADI, OZEL_KOD1) VALUES (:I,"
                     " 'S' || LPAD(:I, 5, '0'), 'Ürün ' || :I, 'G' || MOD(:I, 10)); I = :I + 1; END END")
                     .arg(kStok));
    // Makes the groups "G1" to "G9"; stocks whose number is a multiple of 10 carry "G0", which has
    // no row here.
    Calistir(db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I < 10) DO BEGIN"
                     " INSERT INTO GRUPLAR (ID, GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (:I, 28, 'G' || :I,"
                     " 'Grup ' || :I); I = :I + 1; END END"));
    // Movement rows: stock lines (row code 3) spread over the stock codes, account rows (row
    // code 1) over the accounts, and some lines of deleted documents.
    Calistir(db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (:I <= %1) DO BEGIN"
                     " IF (MOD(:I, 2) = 0) THEN INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU,"
                     " STOK_KOD, GIREN_MIKTAR, CIKAN_MIKTAR, BORC, ALACAK) VALUES (:I, :I / 4,"
                     " IIF(MOD(:I, 40) = 0, 66, 12), 3, 'S' || LPAD(MOD(:I, %2) + 1, 5, '0'),"
                     " IIF(MOD(:I, 4) = 0, 5, 0), IIF(MOD(:I, 4) = 2, 2, 0), IIF(MOD(:I, 4) = 0, 50, 0),"
                     " IIF(MOD(:I, 4) = 2, 30, 0));"
                     " ELSE INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, BORC)"
                     " VALUES (:I, :I / 4, 13, 1, '120 ' || LPAD(MOD(:I, %3) + 1, 6, '0'), 10);"
                     " I = :I + 1; END END")
                     .arg(kHareket)
                     .arg(kStok)
                     .arg(kCari));
    // An index made after the load is built in one pass, and its selectivity is computed from the
    // real rows, which the optimizer needs to pick it for the reads.
    for (const QString& ad : tablolar) {
        const TFirebirdTableCreator& tablo = *t.Items(t.IndexOf(ad));
        for (int i = 0; i < tablo.IndexDefs().Count(); ++i)
            Calistir(db, IndeksSQL(ad, *tablo.IndexDefs().Items(i), false).join(u'\n'));
    }
}

// Prepares without running, so the "?" parameters can stay unset; simplified() folds the plan's
// line breaks into single spaces for printing.
QString Plan(fb::Database& db, const QString& sql) {
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement st(&db, &tr);
    st.SetSQL(sql);
    st.Prepare();
    const QString p = st.Plan().simplified();
    tr.Commit();
    return p;
}

double Saniye(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    fb::Database db;
    db.DBName = dir.path() + QStringLiteral("/bench_readers.fdb");
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = adminPassword();
    db.CreateDatabase();
    QElapsedTimer kur;
    kur.start();
    TablolariKur(db);
    std::printf("kurulum: %.1f s\n", Saniye(kur));
    // The readers take no database argument and find it through the session. The pointer is
    // borrowed from this function's local, so it is cleared again before main ends.
    Kitaplik::Oturum().FirmaVeritabani = &db;

    // A fixed seed repeats the same sequence of codes in each run of the program. All measurements
    // draw from this one generator, so they read different codes with the same spread.
    std::mt19937 rnd(42);
    std::uniform_int_distribution<int> cari(1, kCari), stok(1, kStok);
    // Padded with zeros to six digits, as LPAD does in the filling. The range 1 to kCari holds
    // existing accounts only, which the check on found records relies on.
    auto cariKodu = [&] { return QStringLiteral("120 %1").arg(cari(rnd), 6, 10, QChar(u'0')); };
    auto stokKodu = [&] { return QStringLiteral("S%1").arg(stok(rnd), 5, 10, QChar(u'0')); };

    // The readers' own select texts (the columns their records take): a code that does not exist
    // runs the first select only, and the data layer keeps its text.
    Kitaplik::TCariKaydi bosCari;
    Kitaplik::CariKaydiOku(QStringLiteral("YOK"), 0, bosCari);
    // Taken straight after the call, because the next read replaces the session's last text.
    const QString cariSql = Kitaplik::Oturum().SonSQLMetni;
    Kitaplik::TStokKaydi bosStok;
    Kitaplik::StokKaydiOku(Variant(QStringLiteral("YOK")), 0, bosStok);
    const QString stokSql = Kitaplik::Oturum().SonSQLMetni;
    const QString yetkiliSql =
        QStringLiteral("SELECT ADI_SOYADI, EPOSTA FROM CARI_YETKILILER WHERE CARI_KODU = :KODU ORDER BY ID");
    // Rows with code 66, the lines of deleted documents, stay out of the sums. Stock rows have
    // even ids and code number MOD(id, 2000) + 1, so only odd-numbered stocks have movements, 500
    // each; for the others COALESCE turns the NULL sums into zeros. "S00005" has 500 rows of 5 in
    // and 50 debit, which gives G = 2500 and B = 25000.
    const QString analizSql = QStringLiteral(
        "SELECT COALESCE(SUM(BORC), 0) AS B, COALESCE(SUM(ALACAK), 0) AS A, COALESCE(SUM(GIREN_MIKTAR), 0) "
        "AS G,"
        " COALESCE(SUM(CIKAN_MIKTAR), 0) AS C FROM ISLEMLER WHERE STOK_KOD = :KOD AND TABLO_KODU = 3"
        " AND (ISLEM_KODU IS NULL OR ISLEM_KODU <> 66)");

    // Baselines by hand: statements prepared once, each read in a read-only transaction of its
    // own (as the readers), every column of the row read as text.
    fb::Transaction tr(&db);
    tr.TRParams = fb::Transaction::ReadParams();
    // All four share one transaction object that is started and committed anew for each read,
    // while the statements themselves are kept between reads.
    fb::Statement stCari(&db, &tr), stYetkili(&db, &tr), stStok(&db, &tr), stAnaliz(&db, &tr);
    stCari.SetSQL(cariSql);
    stYetkili.SetSQL(yetkiliSql);
    stStok.SetSQL(stokSql);
    stAnaliz.SetSQL(analizSql);
    // Collects the sizes of what was read and is printed at the end, so the work of reading has a
    // visible result and cannot be dropped as unused.
    int64_t kontrol = 0;
    auto satiriOku = [&](fb::Statement& st) {
        for (int i = 0; i < st.FieldCount(); ++i)
            kontrol += st.Fields(i)->AsString().size();
    };
    // With true it does both selects of an account read in one transaction; with false only the
    // account row, which shows what the contact query adds.
    auto elleCari = [&](bool yetkililerle) {
        tr.StartTransaction();
        stCari.ParamByName(QStringLiteral("ANAHTAR"))->SetAsString(cariKodu());
        stCari.ExecQuery();
        // Copied out before the statement is closed, as the contact query below needs the code.
        const QString kod = stCari.FieldByName(QStringLiteral("KODU"))->AsString();
        satiriOku(stCari);
        stCari.Close();
        if (yetkililerle) {
            stYetkili.ParamByName(QStringLiteral("KODU"))->SetAsString(kod);
            for (stYetkili.ExecQuery(); !stYetkili.Eof(); stYetkili.Next())
                satiriOku(stYetkili);
            stYetkili.Close();
        }
        tr.Commit();
    };
    auto elleStok = [&] {
        tr.StartTransaction();
        stStok.ParamByName(QStringLiteral("ANAHTAR"))->SetAsString(stokKodu());
        stStok.ExecQuery();
        const QString kod = stStok.FieldByName(QStringLiteral("STOK_KODU"))->AsString();
        satiriOku(stStok);
        stStok.Close();
        // The stock row and the balance figures are two reads, so each gets its own transaction;
        // joining them would save the hand side a commit.
        tr.Commit();
        tr.StartTransaction();
        stAnaliz.ParamByName(QStringLiteral("KOD"))->SetAsString(kod);
        stAnaliz.ExecQuery();
        satiriOku(stAnaliz);
        stAnaliz.Close();
        tr.Commit();
    };
    // What the readers did before: the whole row, the statement prepared again for every read.
    auto yenidenHazirlanan = [&] {
        // Making the transaction and the statement inside the call is what this measurement is
        // about. Its time is printed for comparison and enters no target.
        fb::Transaction t(&db);
        t.TRParams = fb::Transaction::ReadParams();
        t.StartTransaction();
        fb::Statement st(&db, &t);
        st.SetSQL(QStringLiteral("SELECT FIRST 1 * FROM CARI WHERE KODU = :K"));
        st.ParamByName(QStringLiteral("K"))->SetAsString(cariKodu());
        st.ExecQuery();
        kontrol += st.FieldByName(QStringLiteral("UNVANI"))->AsString().size();
        st.Close();
        t.Commit();
    };

    int bulunan = 0;
    // Average time of one call in microseconds: 0.5 s for 5000 reads gives 100. Drawing the random
    // code falls inside the clock on every side.
    auto olc = [&](auto&& f) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kOkuma; ++i)
            f();
        return Saniye(t) / kOkuma * 1e6;
    };
    // Alternating rounds; the ratios of one round compare runs made side by side.
    constexpr int kTur = 5;
    std::vector<double> oranCari, oranCariTek, oranStok;
    std::printf("%d okuma/tur, µs/okuma:\n", kOkuma);
    std::printf("tur  yeniden-hazırlanan  elle-cari  elle-cari+yetkili  CariKaydiOku  elle-stok+bakiye  "
                "StokKaydiOku\n");
    for (int tur = 1; tur <= kTur; ++tur) {
        const double eski = olc(yenidenHazirlanan);
        const double elleTek = olc([&] { elleCari(false); });
        const double elleIki = olc([&] { elleCari(true); });
        const double okuCari = olc([&] {
            // A fresh record for each read, so nothing carries over from the previous one and the
            // cost of building it is counted.
            Kitaplik::TCariKaydi k;
            bulunan += Kitaplik::CariKaydiOku(cariKodu(), 0, k) ? 1 : 0;
            kontrol += k.EPosta_Tumu.size();
        });
        const double elleS = olc(elleStok);
        const double okuStok = olc([&] {
            Kitaplik::TStokKaydi k;
            // The last argument asks for the balance figures too; without it this would be set
            // against a hand side that runs one select more.
            bulunan += Kitaplik::StokKaydiOku(Variant(stokKodu()), 0, k, nullptr, true) ? 1 : 0;
            kontrol += k.Analiz.KalanMiktar.raw();
        });
        std::printf("%3d  %18.1f  %9.1f  %17.1f  %12.1f  %16.1f  %12.1f\n", tur, eski, elleTek, elleIki,
                    okuCari, elleS, okuStok);
        // Each ratio divides times of the same round; the one against the single select is only
        // printed, the other two are judged.
        oranCariTek.push_back(okuCari / elleTek);
        oranCari.push_back(okuCari / elleIki);
        oranStok.push_back(okuStok / elleS);
    }
    // Takes the vector by value because sorting would otherwise disturb the caller's order. With
    // five rounds v[2] is the true middle; an empty vector must not be passed, nor to aralik
    // below.
    auto ortanca = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    auto aralik = [](const std::vector<double>& v) {
        return std::make_pair(*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
    };
    std::printf("bulunan %d (beklenen %d), kontrol %lld\n", bulunan, 2 * kOkuma * kTur,
                static_cast<long long>(kontrol));
    const auto [c1, c2] = aralik(oranCari);
    const auto [t1, t2] = aralik(oranCariTek);
    const auto [s1, s2] = aralik(oranStok);
    std::printf("CariKaydiOku / elle hesap + yetkili sorgusu : turlar %.2f–%.2f\n", c1, c2);
    std::printf("CariKaydiOku / elle yalnız hesap sorgusu    : ortanca %.2f (%.2f–%.2f)\n",
                ortanca(oranCariTek), t1, t2);
    std::printf("StokKaydiOku / elle aynı iki sorgu          : turlar %.2f–%.2f\n", s1, s2);
    bench::Targets targets;
    targets.atMost("CariKaydiOku / elle hesap + yetkili sorgusu (turların ortancası)", ortanca(oranCari),
                   1.3);
    targets.atMost("StokKaydiOku / elle aynı iki sorgu (turların ortancası)", ortanca(oranStok), 1.3);
    // Two readers, 5000 reads and 5 rounds make 50 000 finds. A reader that returned early for a
    // missing record would look fast, so the times count only with this.
    targets.holds("her okuma kaydını buldu", bulunan == 2 * kOkuma * kTur);

    const QString planCari = Plan(db, QStringLiteral("SELECT FIRST 1 * FROM CARI WHERE KODU = ?"));
    const QString planBakiye = Plan(
        db, QStringLiteral("SELECT COALESCE(SUM(BORC), 0) FROM ISLEMLER WHERE STOK_KOD = ? AND TABLO_KODU = ?"
                           " AND (ISLEM_KODU IS NULL OR ISLEM_KODU <> ?)"));
    std::printf("plan cari  : %s\nplan bakiye: %s\n", qPrintable(planCari), qPrintable(planBakiye));
    // Firebird names INDEX in a plan for a lookup through an index and NATURAL for a full scan.
    // Both texts must contain the word, the account by its code and the movements by stock code.
    const bool indeksli =
        planCari.contains(QStringLiteral("INDEX")) && planBakiye.contains(QStringLiteral("INDEX"));
    targets.holds("bakiye ve kod okuması indeksle", indeksli);
    // The order matters: the readers' kept statements go first, while the session still points to
    // the database, then the session lets go of it, and only then is the database dropped.
    Kitaplik::HazirSorgulariBirak();
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    db.DropDatabase();
    return targets.exitCode();
}
