// The document lists on a firm-year of 250 000 documents and 2 000 000 lines, in alternating rounds:
//  1. the invoice list's first screen for three months (the screen's prepare: statement narrowed to
//     the shown columns, fetched into the grid) against the bare select of those rows and columns;
//  2. one filter-row keystroke over the loaded list against one plain pass of the same match;
//  3. the remaining-orders list (prepare of the screen) against one hand-written query of the same
//     figures.
// Targets: 1 and 3 at most 1.5, 2 at most 2 (medians of the rounds). Argument: rounds (default 5), folder.
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "modules/documents/screens/BelgeListeEkranlari.h"
#include "modules/documents/screens/BelgeListeSiparis.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Transaction.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/TurkishCollation.h"
#include "tools/bench/common/Calistir.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Read only while a new database is filled: a file already in the folder keeps the number of
// documents it was made with, whatever the argument says.
int kBelge = 250000;      // a third argument: thousands of documents (a smaller trial)
constexpr int kSatir = 8; // lines per document: 2 000 000

// Keeps the fraction of a millisecond, which matters for the short filter passes.
double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

using bench::Calistir;

// Creates the database file at Yol from the design, whose tables main has already loaded from the
// XML. The design works through the connection lent to it here, and the result tells main whether
// to go on.
bool Olustur(const QString& Yol, VeriTasarimi::TVeriTAsarimi& Tasarim) {
    using namespace VeriTasarimi;
    fb::Database db;
    Tasarim.SetDefaultDatabase(&db);
    Tasarim.KarakterSeti = QStringLiteral("WIN1254");
    Tasarim.Siralama = QStringLiteral("PXW_TURK");
    Tasarim.BooleanTipi = btString;
    const bool tamam = Tasarim.Tablolar().CreateDataBase(Yol, true, 1, true, false, false,
                                                         QStringLiteral("SYSDBA"), bench::adminPassword());
    // db ends with this function, so the design must let go of it first. Main later gives the
    // design the connection that stays open.
    Tasarim.SetDefaultDatabase(nullptr);
    return tamam;
}

// Switches the indices of one table on or off. Those behind a primary, unique or foreign key are
// left out, because Firebird refuses to deactivate them. The inner IS NOT NULL is needed: check
// constraints have no index name, and NOT IN against a set that holds a null is never true, so the
// loop would find no index at all.
void Indeksler(fb::Database& Db, const char* Tablo, bool Etkin) {
    Calistir(Db,
             QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE N VARCHAR(63); BEGIN FOR SELECT TRIM(RDB$INDEX_NAME) FROM "
                 "RDB$INDICES WHERE RDB$RELATION_NAME = '%1' AND RDB$FOREIGN_KEY IS NULL AND "
                 "RDB$INDEX_NAME NOT IN (SELECT RDB$INDEX_NAME FROM RDB$RELATION_CONSTRAINTS WHERE "
                 "RDB$INDEX_NAME IS NOT NULL) INTO :N DO EXECUTE STATEMENT 'ALTER INDEX ' || N || ' %2'; "
                 "END")
                 .arg(QLatin1String(Tablo), Etkin ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")));
}

// Documents of 2026: seven in ten sales invoices, one in ten each sales dispatch note, received
// order and purchase invoice; 1 000 accounts, 500 stock cards. Every order line of 10 is delivered
// by 4 on a dispatch note that shares its line identity.
void Adim(const char* Ad, QElapsedTimer& T) {
    std::printf("  %s: %.1f s\n", Ad, Ms(T) / 1000.0);
    // Flushed at once so that progress shows during a long fill even when the output goes to a
    // pipe.
    std::fflush(stdout);
    // Restarting here makes each printed time that of one stage, not the time since the start.
    T.restart();
}

// Fills an empty firm-year in a fixed order: cards, documents with the indices off, indices back
// on, then their statistics. The figures are computed from the document and line numbers, so two
// fills of the same size hold the same rows.
void Doldur(fb::Database& Db) {
    QElapsedTimer t;
    t.start();
    // Accounts C00001 to C01000. Every seventh is named GIDA (HESAP 7 GIDA, HESAP 14 GIDA), 142 in
    // all; these are the names the filter measurement looks for.
    Calistir(Db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 1000) DO BEGIN INSERT INTO "
                     "CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('C' || LPAD(:I, 5, '0'), 'HESAP ' || :I || "
                     "IIF(MOD(:I, 7) = 0, ' GIDA', ' TİCARET'), 0); I = I + 1; END END"));
    // Stock codes S00001 to S00500, the same range the document lines compute with MOD(I + J, 500)
    // + 1, so each line finds its card.
    Calistir(Db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 500) DO BEGIN INSERT INTO "
                     "STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('S' || LPAD(:I, 5, '0'), 'ÜRÜN ' || :I, "
                     "'Adet'); I = I + 1; END END"));
    // With the indices off, the mass insert does not have to update them row by row. Indices that
    // belong to constraints stay active throughout.
    Indeksler(Db, "ISLEMLER", false);
    Indeksler(Db, "ISLEMLISTE", false);
    Adim("kartlar", t);
    // Documents per block, 200 000 lines at 8 lines each. The upper bound passed to a block is
    // exclusive: at 30 000 documents the first runs from 1 while I < 25001, the second from 25001
    // while I < 30001.
    constexpr int kBlok = 25000;
    for (int bas = 1; bas <= kBelge; bas += kBlok)
        Calistir(
            Db,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE K INTEGER; DECLARE J INTEGER; DECLARE T "
                "DATE; DECLARE C VARCHAR(30); BEGIN WHILE (I < %2) DO BEGIN "
                "K = DECODE(MOD(:I, 10), 0, 22, 1, 17, 2, 11, 13); T = DATEADD(MOD(:I * 7, 365) DAY TO DATE "
                "'2026-01-01'); C = 'C' || LPAD(MOD(:I, 1000) + 1, 5, '0'); "
                "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, ISLEM_KODU2, TARIH, VADE, TARIH_ISLEM, "
                "IRSALIYE_TARIH, BELGE_NO, IRSALIYE_NO, CARI_KOD, TOPLAM, BRUT_TUTAR, KDV_TUTAR, TUTAR, "
                "DOVIZ_CINSI, ORJINAL_DOVIZ, DURUM, ENTEGRE_ID, ACIKLAMA) VALUES (:I, :K, 0, :T, :T, :T, :T, "
                "'A' || LPAD(:I, 9, '0'), 'A' || LPAD(:I, 9, '0'), :C, 800, 800, 160, 960, 0, 0, -1, 0, "
                "'Belge ' || :I); "
                "J = 1; WHILE (J <= %3) DO BEGIN "
                "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, ISLEM_KODU2, TABLO_KODU, TARIH, BELGE_NO, "
                "CARI_KOD, STOK_KOD, SATIR_ID, GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, TOPLAM, KDV_TUTAR, "
                "GENEL_TOPLAM, BORC, ALACAK, ENTEGRE_ID, DOVIZ_CINSI, ORJINAL_DOVIZ) VALUES (:I, :K, 0, "
                "IIF(:K = 22, 31, 3), :T, 'A' || LPAD(:I, 9, '0'), :C, 'S' || LPAD(MOD(:I + :J, 500) + 1, "
                "5, '0'), IIF(:K = 17, :I * 10 + :J, IIF(:K = 22, (:I - 9) * 10 + :J, 0)), IIF(:K = 11, 10, "
                "0), IIF(:K = 17, 10, IIF(:K = 22, 4, IIF(:K = 11, 0, 1))), 100, 100, 20, 120, 0, 120, 0, 0, "
                "0); J = J + 1; END "
                "I = I + 1; END END")
                .arg(bas)
                .arg(std::min(bas + kBlok, kBelge + 1))
                .arg(kSatir));
    Adim("belgeler", t);
    // Activating an index builds it from the stored rows in one go, and this must come before any
    // list is timed, or the queries would run without it.
    Indeksler(Db, "ISLEMLISTE", true);
    Indeksler(Db, "ISLEMLER", true);
    Adim("indeksler", t);
    // Refreshes the selectivity the optimizer plans with. It takes in the constraint indices as
    // well, which were filled row by row and not rebuilt above.
    Calistir(Db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE N VARCHAR(63); BEGIN FOR SELECT TRIM(RDB$INDEX_NAME) FROM "
                     "RDB$INDICES WHERE RDB$RELATION_NAME IN ('ISLEMLER', 'ISLEMLISTE') INTO :N DO EXECUTE "
                     "STATEMENT 'SET STATISTICS INDEX ' || N; END"));
}

// The baseline of measurements 1 and 3: runs Sql through a plain data set and returns the
// milliseconds, with the row count in Satir for the printout.
double Fetch(fb::Database& Db, const QString& Sql, int& Satir) {
    QElapsedTimer t;
    t.start();
    fb::FbDataSet ds(&Db);
    ds.SelectSQL = Sql;
    ds.Open();
    // All rows must be brought over before the clock is read; otherwise the baseline would be
    // timed on the first rows only, while the screen loads its whole list.
    ds.FetchAll();
    Satir = ds.RecordCount();
    // Read before Close, so that releasing the rows is not counted.
    const double ms = Ms(t);
    ds.Close();
    return ms;
}

// The times of one measurement, list against baseline. Ekle takes both sides of a round together,
// so the two vectors stay the same length.
struct TSonuc {
    std::vector<double> Liste, Taban;
    void Ekle(double L, double T) {
        Liste.push_back(L);
        Taban.push_back(T);
    }
    // Divides the medians rather than averaging the ratios, so one slow round has little weight:
    // 90, 100, 300 against 80, 90, 100 gives 100 / 90, about 1.11. Needs at least one round, which
    // main ensures.
    double Oran() const { return bench::median(Liste) / bench::median(Taban); }
};

// Stands in for the user interface so that nothing waits for a person: a message is answered at
// once with its default button, and the busy cursor does nothing.
class TSessizEkran : public Kitaplik::TEkranArayuzu {
public:
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant&, const QString&, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi Aktif,
                                           const QStringList*) override {
        return Aktif;
    }
    void KumSaati(bool, const QString&, bool) override {}
};

} // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, because Qt chooses its platform plugin
    // there; the grids then work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to one round, so the medians have a value
    // to work on.
    const int turlar = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    // Counted in thousands: 30 means 30 000 documents, and 0 or unreadable text means 1 000.
    if (argc > 3) kBelge = std::max(1, QString::fromLocal8Bit(argv[3]).toInt()) * 1000;
    // Used when no folder is given: the database is then filled afresh on each run and removed at
    // the end. A folder named on the command line keeps its file for the next run.
    QTemporaryDir gecici;
    const QString klasor = argc > 2 ? QString::fromLocal8Bit(argv[2]) : gecici.path();
    QDir().mkpath(klasor);
    const QString yol = klasor + QStringLiteral("/bench_doc_lists.fdb");
    MurvaDB::VeriKatmaniniBaslat();
    VeriTasarimi::TVeriTAsarimi tasarim;
    tasarim.Tablolar().LoadFromFile(QStringLiteral(KAVLOR_SOURCE_DIR "/data/tasarim/FirmaYili.xml"));
    // The file's existence alone decides whether to create and fill, so delete it to get another
    // size.
    const bool yeni = !QFileInfo::exists(yol);
    if (yeni && !Olustur(yol, tasarim)) {
        std::printf("veritabanı oluşturulamadı\n");
        return 1;
    }
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    if (yeni) {
        QElapsedTimer t;
        t.start();
        std::printf("dolduruluyor: %d belge, %d satır...\n", kBelge, kBelge * kSatir);
        std::fflush(stdout);
        Doldur(db);
        std::printf("dolduruldu: %.1f s\n", Ms(t) / 1000.0);
    }
    // The list screens below are given no connection of their own, so the session, the default
    // design and the silent interface are set before they are created.
    Kitaplik::Oturum().FirmaVeritabani = &db;
    tasarim.SetDefaultDatabase(&db);
    VeriTasarimi::VarsayilanVeriTasarimi = &tasarim;
    TSessizEkran ekran;
    Kitaplik::EkranArayuzunuAyarla(&ekran);

    // 1. The invoice list of the sales family for October to December.
    TFaturaListe fatura;
    fatura.SetFrameTipi(BelgeListeleri::fSatisFatura);
    fatura.aTarih->SetDonem(MurvaExpress::tadOzelTarih);
    // These dates are day offsets 273 to 364 of the fill, 92 days of 365, which gives about 44 000
    // invoices at the full size.
    fatura.aTarih->SetBaslangic(TDateTime::fromQDate(QDate(2026, 10, 1)));
    fatura.aTarih->SetBitis(TDateTime::fromQDate(QDate(2026, 12, 31)));
    // Repeats the dates, columns and order of the screen's list, so a change to the range above
    // must be made here too. Kind 12 is asked for although the fill stores only 13.
    const QString taban = QStringLiteral(
        "SELECT ISLEMLISTE.TARIH, ISLEMLISTE.ISLEM_KODU, ISLEMLISTE.BELGE_NO, CARI.UNVANI AS CARIUNVANI, "
        "ISLEMLISTE.BRUT_TUTAR, ISLEMLISTE.KDV_TUTAR, ISLEMLISTE.TUTAR, ISLEMLISTE.DOVIZ_CINSI, "
        "ISLEMLISTE.ISLEM_KODU2, "
        "ISLEMLISTE.ID, ISLEMLISTE.ISLEM_ID, ISLEMLISTE.BAGLANTI_ID, ISLEMLISTE.ENTEGRE_ID, "
        "ISLEMLISTE.DURUM, "
        "ISLEMLISTE.CARI_KOD FROM ISLEMLISTE LEFT JOIN CARI ON ISLEMLISTE.CARI_KOD = CARI.KODU WHERE "
        "ISLEMLISTE.ISLEM_KODU IN (13, 12) AND ISLEMLISTE.TARIH >= '2026-10-01' AND ISLEMLISTE.TARIH <= "
        "'2026-12-31' "
        "ORDER BY ISLEMLISTE.TARIH DESC, ISLEMLISTE.ISLEM_ID DESC");
    TSonuc ilk;
    // The row counts are printed beside the times and not checked; the ratio means something only
    // while the two agree.
    int satir = 0, tabanSatir = 0;
    for (int i = 0; i < turlar; ++i) {
        QElapsedTimer t;
        t.start();
        fatura.ListeyiHazirla();
        const double l = Ms(t);
        satir = fatura.Grid()->RecordCount();
        const double b = Fetch(db, taban, tabanSatir);
        std::printf("  fatura listesi: %.0f ms (%d satır), düz seçim: %.0f ms (%d satır)\n", l, satir, b,
                    tabanSatir);
        ilk.Ekle(l, b);
    }

    // 2. A keystroke in the filter row of the account column over the loaded list.
    TcxGridTableView* g = fatura.Grid();
    TcxGridColumn* unvan = g->ColumnByName(QStringLiteral("grFaturaListeCARIUNVANI"));
    TSonuc filtre;
    int bulunan = 0, elle = 0;
    for (int i = 0; i < turlar; ++i) {
        // Emptied before the clock starts; otherwise, from the second round on, the same text
        // would be set again and there might be nothing to filter.
        g->Filtering().SetFilterRowText(unvan, QString());
        QElapsedTimer t;
        t.start();
        g->Filtering().SetFilterRowText(unvan, QStringLiteral("gıda"));
        // Asked for inside the timed part, so a filter that is applied only when its result is
        // needed is still counted.
        bulunan = g->FilteredRecordCount();
        const double l = Ms(t);
        t.restart();
        // The search text is folded once for the whole pass, and that cost is part of the
        // baseline.
        const QString aranan = TurkishCollation::Fold(QStringLiteral("gıda"));
        elle = 0;
        for (int r = 0; r < g->RecordCount(); ++r)
            if (TurkishCollation::ContainsFolded(g->Value(r, unvan->Index()).toString(), aranan)) ++elle;
        const double b = Ms(t);
        std::printf("  filtre satırı: %.1f ms (%d satır), düz geçiş: %.1f ms (%d satır)\n", l, bulunan, b,
                    elle);
        filtre.Ekle(l, b);
    }
    g->Filtering().SetFilterRowText(unvan, QString());

    // 3. The remaining order lines of every account.
    TKalanSiparisListesi kalan(true);
    // By hand: each line's delivery read through the line-identity index, the stock of each item
    // summed once and joined to the lines.
    const QString elleSorgu = QStringLiteral(
        "SELECT O.ID, O.SATIR_ID, O.ISLEM_ID, O.ISLEM_KODU, O.BELGE_NO, O.TARIH, O.STOK_KOD, O.CARI_KOD, "
        "C.UNVANI, "
        "S.STOK_ADI, O.BIRIM_FIYAT, O.ALACAK, O.CIKAN_MIKTAR, H.TESLIM_TARIH, ST.STOK, "
        "(SELECT SUM(D.CIKAN_MIKTAR) FROM ISLEMLER D WHERE D.SATIR_ID = O.SATIR_ID AND D.ISLEM_KODU IN (13, "
        "22) AND "
        "D.ENTEGRE_ID <= 0) AS SEVK "
        "FROM (SELECT STOK_KOD, SUM(GIREN_MIKTAR) - SUM(CIKAN_MIKTAR) AS STOK FROM ISLEMLER WHERE "
        "(TABLO_KODU = 3 OR "
        "(TABLO_KODU = 31 AND ENTEGRE_ID <= 0)) AND ISLEM_KODU <> 66 GROUP BY STOK_KOD) ST "
        "JOIN ISLEMLER O ON O.STOK_KOD = ST.STOK_KOD "
        "LEFT JOIN ISLEMLISTE H ON H.ISLEM_ID = O.ISLEM_ID LEFT JOIN CARI C ON C.KODU = O.CARI_KOD "
        "LEFT JOIN STOK S ON S.STOK_KODU = O.STOK_KOD "
        "WHERE O.ISLEM_KODU = 17 AND O.CIKAN_MIKTAR > 0 ORDER BY O.TARIH");
    // At the full size there are 25 000 orders of 8 lines, so 200 000 rows. Each line orders 10
    // and its dispatch line delivers 4, leaving 6. Invoice lines carry SATIR_ID 0 and so add
    // nothing to the delivered sum.
    TSonuc siparis;
    for (int i = 0; i < turlar; ++i) {
        QElapsedTimer t;
        t.start();
        kalan.ListeyiHazirla();
        const double l = Ms(t);
        satir = kalan.Grid()->RecordCount();
        const double b = Fetch(db, elleSorgu, tabanSatir);
        std::printf("  kalan siparişler: %.0f ms (%d satır), elle sorgu: %.0f ms (%d satır)\n", l, satir, b,
                    tabanSatir);
        siparis.Ekle(l, b);
    }

    // The limits apply to the ratios, not to the times, so they can be used on machines of
    // different speed. The exit code reports the outcome.
    bench::Targets targets;
    targets.atMost("fatura listesi / düz seçim", ilk.Oran(), 1.5);
    targets.atMost("filtre satırı / düz geçiş", filtre.Oran(), 2.0);
    targets.atMost("kalan siparişler / elle sorgu", siparis.Oran(), 1.5);
    // These globals point at locals of main, so they are cleared before those objects are
    // destroyed.
    Kitaplik::EkranArayuzunuAyarla(nullptr);
    VeriTasarimi::VarsayilanVeriTasarimi = nullptr;
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    tasarim.SetDefaultDatabase(nullptr);
    return targets.exitCode();
}
