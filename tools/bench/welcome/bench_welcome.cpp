// The figures of every page of the welcome page (month table, charts, expense distribution, summary
// of balances, due cheques) on a firm-year database with 100 000 current accounts and 1 000 000
// movement rows, against the same aggregates written by hand as the best query each a person would
// write, in the same run (alternating rounds).
#include "core/db/AnaSayfaVerileri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/DateTime.h"
#include "tools/bench/common/BuyukFirmaYili.h"
#include "tools/bench/common/Hedefler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

using namespace BuyukFirmaYili;
// An odd number of rounds makes the median a time that was really measured, the middle one of
// three.
constexpr int kTekrar = 3;

// The order matters: the rows need their tables, and creating the indexes after loading builds
// each one once over the finished data instead of updating it for every inserted row. The source
// folder is a macro joined to the path at compile time, so the program reads the design from the
// tree it was built from.
void TablolariKur(fb::Database& db) {
    const QString tasarim = QStringLiteral(KAVLOR_KAYNAK_KLASORU "/data/tasarim/FirmaYili.xml");
    TablolariOlustur(db, tasarim);
    Doldur(db);
    IndeksleriOlustur(db, tasarim);
}

// Every row of a query read (values touched), in the caller's transaction.
int64_t Oku(fb::Database& db, fb::Transaction& tr, const QString& sql) {
    fb::Statement q(&db, &tr);
    q.SetSQL(sql);
    // The queries use different parameters, so each one is set only where the text has it. BAS and
    // BIT enclose the year as a half-open range, from 1 January up to but not including 1 January
    // of the next year, so a movement late on 31 December still counts.
    if (q.ParamExists(QStringLiteral("BAS")))
        q.ParamByName(QStringLiteral("BAS"))->SetAsDateTime(DateTimeUtils::EncodeDate(kYil, 1, 1));
    if (q.ParamExists(QStringLiteral("BIT")))
        q.ParamByName(QStringLiteral("BIT"))->SetAsDateTime(DateTimeUtils::EncodeDate(kYil + 1, 1, 1));
    if (q.ParamExists(QStringLiteral("SIMDI")))
        q.ParamByName(QStringLiteral("SIMDI"))->SetAsDateTime(DateTimeUtils::EncodeDate(kYil, 12, 31));
    q.ExecQuery();
    int64_t n = 0;
    // Counts values that are not null, not rows: a row of three fields with one null adds 2.
    // Asking every field keeps the whole result being fetched, as a page would have to do.
    for (; !q.Eof(); q.Next())
        for (int i = 0; i < q.FieldCount(); ++i)
            n += q.Fields(i)->IsNull() ? 0 : 1;
    q.Close();
    return n;
}

// The hand-written side of the comparison, one or more queries for each group of figures. The list
// is built on the first call and then reused. A new query may use only the parameters BAS, BIT and
// SIMDI, because Oku sets no others.
const QStringList& ElleYazilmis() {
    // The bank and current account queries first find each account's balance and then add the
    // balances by sign: 100, -40 and 60 give 160 and -40, not a single 120. In the month table a
    // CASE without ELSE yields null, so a month without a document kind has a null sum, which Oku
    // does not count.
    static const QStringList s = {
        // month table
        QStringLiteral("SELECT EXTRACT(MONTH FROM TARIH), SUM(CASE WHEN ISLEM_KODU = 11 THEN BRUT_TUTAR "
                       "END), SUM(CASE WHEN "
                       "ISLEM_KODU = 11 THEN KDV_TUTAR END), SUM(CASE WHEN ISLEM_KODU = 14 THEN BRUT_TUTAR "
                       "END), SUM(CASE WHEN "
                       "ISLEM_KODU = 14 THEN KDV_TUTAR END), SUM(CASE WHEN ISLEM_KODU IN (23, 125) THEN "
                       "BRUT_TUTAR END), "
                       "SUM(CASE WHEN ISLEM_KODU IN (23, 125) THEN KDV_TUTAR END), SUM(CASE WHEN ISLEM_KODU "
                       "IN (14, 11, 23, 125) "
                       "THEN KDV_TUTAR END), SUM(CASE WHEN ISLEM_KODU = 8 THEN TUTAR END), SUM(CASE WHEN "
                       "ISLEM_KODU = 96 THEN "
                       "TUTAR END), SUM(CASE WHEN ISLEM_KODU = 13 THEN BRUT_TUTAR END), SUM(CASE WHEN "
                       "ISLEM_KODU = 13 THEN "
                       "KDV_TUTAR END), SUM(CASE WHEN ISLEM_KODU = 24 THEN BRUT_TUTAR END), SUM(CASE WHEN "
                       "ISLEM_KODU = 24 THEN "
                       "KDV_TUTAR END), SUM(CASE WHEN ISLEM_KODU = 95 THEN TUTAR END), SUM(CASE WHEN "
                       "ISLEM_KODU = 95 THEN "
                       "KDV_TUTAR END), SUM(CASE WHEN ISLEM_KODU = 7 THEN TUTAR END), SUM(CASE WHEN "
                       "ISLEM_KODU = 12 THEN "
                       "BRUT_TUTAR END), SUM(CASE WHEN ISLEM_KODU = 12 THEN KDV_TUTAR END), SUM(CASE WHEN "
                       "ISLEM_KODU IN (12, "
                       "13, 24, 95) THEN KDV_TUTAR END) FROM ISLEMLISTE WHERE ISLEM_KODU <> 66 AND TARIH >= "
                       ":BAS AND TARIH < "
                       ":BIT GROUP BY 1"),
        // monthly gross amounts of the charts
        QStringLiteral(
            "SELECT EXTRACT(MONTH FROM TARIH), ISLEM_KODU, SUM(BRUT_TUTAR) FROM ISLEMLISTE WHERE "
            "ISLEM_KODU IN (11, 13, 24, 23, 125) AND TARIH >= :BAS AND TARIH < :BIT GROUP BY 1, 2"),
        // expense distribution: the movements' sums by code (read through the row-code index and
        // grouped by sorting), and the expense accounts they are shown against
        QStringLiteral(
            "SELECT GELIR_GIDER_KOD, SUM(BORC) - SUM(ALACAK) FROM ISLEMLER WHERE TABLO_KODU = 6 AND "
            "ISLEM_KODU <> 66 AND TARIH >= :BAS AND TARIH < :BIT GROUP BY 1"),
        QStringLiteral("SELECT KOD, ADI FROM GIDER WHERE PASIF = 'F' OR PASIF IS NULL"),
        // summary: cash, banks and current accounts by kind and sign, cheques, documents
        QStringLiteral(
            "SELECT SUM(BORC) - SUM(ALACAK) FROM ISLEMLER WHERE TABLO_KODU = 2 AND ISLEM_KODU <> 66 AND "
            "(ENTEGRE_ID <= 0 OR ENTEGRE_ID IS NULL) AND TARIH < :BIT"),
        QStringLiteral(
            "SELECT K.HESAP_TIPI, SIGN(B.BAKIYE), SUM(B.BAKIYE) FROM (SELECT BANKA_KOD, SUM(BORC) - "
            "SUM(ALACAK) AS BAKIYE FROM ISLEMLER WHERE TABLO_KODU = 5 AND ISLEM_KODU <> 66 AND "
            "(ENTEGRE_ID <= 0 OR ENTEGRE_ID IS NULL) AND TARIH < :BIT GROUP BY 1) B JOIN BANKALAR K ON "
            "K.KODU = B.BANKA_KOD GROUP BY 1, 2"),
        QStringLiteral(
            "SELECT C.HESAP_TIPI, SIGN(B.BAKIYE), SUM(B.BAKIYE) FROM (SELECT CARI_KOD, SUM(BORC) - "
            "SUM(ALACAK) AS BAKIYE FROM ISLEMLER WHERE TABLO_KODU = 1 AND ISLEM_KODU <> 66 AND "
            "(ENTEGRE_ID <= 0 OR ENTEGRE_ID IS NULL) AND TARIH < :BIT GROUP BY 1) B JOIN CARI C ON "
            "C.KODU = B.CARI_KOD GROUP BY 1, 2"),
        QStringLiteral(
            "SELECT KAMBIYO_TURU, SONDURUM, SUM(TUTAR) FROM KAMBIYO WHERE SONDURUM IN (0, 2, 3, 10) "
            "GROUP BY 1, 2"),
        QStringLiteral(
            "SELECT ISLEM_KODU, SUM(TUTAR) FROM ISLEMLISTE WHERE ISLEM_KODU IN (13, 24, 22, 133, 16, 17, "
            "11, 23, 21, 134, 15, 18) AND (ENTEGRE_ID <= 0 OR ENTEGRE_ID IS NULL) AND TARIH >= :BAS AND "
            "TARIH < :BIT GROUP BY 1"),
        // due cheques
        QStringLiteral(
            "SELECT K.ID, K.KAMBIYO_TURU, K.VADESI, C.UNVANI, K.BELGE_NO, K.BANKA, K.HESAP_NO, "
            "IIF(K.DOVIZ_CINSI < 1, K.TUTAR, K.DOVIZ_TUTAR), K.DOVIZ_CINSI FROM KAMBIYO K JOIN CARI C ON "
            "C.KODU = K.CARI_KOD WHERE K.SONDURUM IN (10, 0, 2, 3) AND K.VADESI <= :SIMDI ORDER BY "
            "K.VADESI, K.ID"),
    };
    return s;
}

// Seconds with their fraction, as the sums of both sides are divided by each other later.
double Saniye(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Declared before db, so the folder with the database file outlasts the connection object.
    QTemporaryDir dir;
    fb::Database db;
    db.DBName = dir.path() + QStringLiteral("/bench_welcome.fdb");
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = qEnvironmentVariable("KAVLOR_FB_ADMIN_PASSWORD");
    db.CreateDatabase();
    QElapsedTimer kur;
    // Building and filling the database is timed and printed apart, so it enters neither side of
    // the ratio.
    kur.start();
    TablolariKur(db);
    std::printf("kurulum: %.1f s\n", Saniye(kur));

    using namespace HosgeldinVerileri;
    std::vector<double> sayfalar, eller;
    // Both sides leave something behind that is printed at the end, kontrol from the pages and
    // satir from the queries, so the results are really used.
    Currency kontrol;
    int64_t satir = 0;
    // In each round the pages go first and the hand-written queries second. Each side has its own
    // block with its own timer and transaction, and its time runs from before the start of the
    // transaction until after the commit.
    for (int tekrar = 0; tekrar < kTekrar; ++tekrar) {
        {
            QElapsedTimer t;
            t.start();
            fb::Transaction tr(&db);
            tr.TRParams = fb::Transaction::ReadParams();
            tr.StartTransaction();
            // The five calls share one transaction, as the queries of the other side do, so
            // neither side pays for more starts and commits than the other.
            const TAylar a = AylikToplamlar(db, tr, kYil);
            const TAylikBrutlar b = AylikBrutlar(db, tr, kYil);
            const TGiderDagilimi g = GiderDagilimi(db, tr, kYil);
            const TOzet o = OzetTablosu(db, tr, kYil);
            // The same day that Oku sets for SIMDI, so both sides look for cheques due up to 31
            // December of the year.
            const auto k = VadesiGelenKambiyolar(db, tr, DateTimeUtils::EncodeDate(kYil, 12, 31));
            tr.Commit();
            sayfalar.push_back(Saniye(t));
            // Runs after the time has been taken, so this sum costs the pages nothing. It picks
            // one figure from each result, and g[0] relies on the filled year having at least one
            // expense entry.
            kontrol = a[5].NET_SATISLAR() + b.Satislar[3] + g[0].Tutar + o[6].Mevcut.Tutar +
                      Currency(int(k.size()));
        }
        {
            QElapsedTimer t;
            t.start();
            fb::Transaction tr(&db);
            tr.TRParams = fb::Transaction::ReadParams();
            tr.StartTransaction();
            // Oku makes a new statement for each text, so preparing the queries is part of this
            // side's time in every round.
            for (const QString& sql : ElleYazilmis())
                satir += Oku(db, tr, sql);
            tr.Commit();
            eller.push_back(Saniye(t));
        }
    }
    // The two numbers cover different spans: kontrol holds the last round only, while satir has
    // added up the values of all rounds.
    std::printf("kontrol: %s, %lld değer\n", qPrintable(kontrol.toString()), static_cast<long long>(satir));
    const double sayfa = bench::median(sayfalar), elle = bench::median(eller);
    std::printf("sayfa rakamları: %.3f s, elle yazılmış sorgular: %.3f s (%d dönüşümlü turun ortancaları)\n",
                sayfa, elle, kTekrar);
    bench::Targets targets;
    // The ratio is taken from the two medians: 0.9 s for the pages against 0.6 s by hand would
    // give 1.5, which is the limit itself.
    targets.atMost("sayfa rakamları / elle yazılmış sorgular", sayfa / elle, 1.5);
    return targets.exitCode();
}
