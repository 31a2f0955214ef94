// The stock wing's engine on a firm-year of 100 000 stock cards (with movements and price
// definitions), each against the plain statement that does the same work, in alternating rounds:
// - the picker's keystroke (cards found by a part of their name, with groups and book quantities)
//   against one pass over the cards with the same filter: <= 2x;
// - the price look-up of a 1 000-line document through STOK_FIYATI against one bound select per
//   line by hand: <= 1.5x;
// - the bulk price update of every definition (four places, halves to even) against one UPDATE of
//   the same rows: <= 1.5x.
#include "modules/stock/StokFiyatGuncelleme.h"
#include "modules/stock/StokFiyatlari.h"
#include "modules/stock/StokListesi.h"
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
#include <vector>

namespace {

// Card numbers run from 0 to 99 999 and fit the six digits to which LPAD and Kod fill them. From a
// million cards on, LPAD would cut the number while Kod would not, and the codes would part.
constexpr int kKart = 100000;
// Three movements for each card: the loop below spreads them over the cards by a multiplication
// modulo kKart.
constexpr int kHareket = 300000;
// Serves twice: as the number of lines in the looked-up document and as the number of cards that
// get two further price definitions. So each code the look-up asks for has three definitions to
// choose from.
constexpr int kSatir = 1000;
constexpr int kTur = 7;

using bench::Calistir;

// Fills the tables in an order that follows their references: groups, cards, movements, prices.
// The index statistics come last, since they must describe the finished tables.
void Doldur(fb::Database& Db) {
    // The codes G0 to G49 must match the cards' MOD(:I, 50); with 100 000 cards each group holds 2
    // 000.
    Calistir(Db, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 50) DO BEGIN "
                                "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (2, 'G' || :I, "
                                "'GRUP ' || :I); I = I + 1; END END"));
    // Rows per EXECUTE BLOCK. The loops pass half-open ranges, 0 to 20 000, then 20 000 to 40 000,
    // so no number comes twice, and std::min cuts the last block at the table's total.
    constexpr int kBlok = 20000;
    // The names and the passive flag decide what the picker finds. Card 123 becomes 'ÜRÜN 123
    // IŞIK' and is active; card 12319, a multiple of 97, is passive and drops out of the filter.
    for (int bas = 0; bas < kKart; bas += kBlok)
        Calistir(Db,
                 QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN WHILE (I < %2) DO BEGIN "
                                "INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, STOK_KOD_FIRMA, STOK_TIPI, "
                                "STOK_TURU, GRUP_KODU, BIRIM, PASIF) VALUES ('S' || LPAD(:I, 6, '0'), "
                                "'ÜRÜN ' || :I || IIF(MOD(:I, 3) = 0, ' IŞIK', ' KABLO'), "
                                "'869' || LPAD(:I, 10, '0'), 'F' || :I, MOD(:I, 6), MOD(:I, 6), "
                                "'G' || MOD(:I, 50), 'Adet', IIF(MOD(:I, 97) = 0, 'T', 'F')); "
                                "I = I + 1; END END")
                     .arg(bas)
                     .arg(std::min(bas + kBlok, kKart)));
    // 7919 shares no factor with kKart, so any 100 000 consecutive movements touch each card once.
    // Movements 1, 100 001 and 200 001 all fall on S007919 and, being odd, are all outgoing: an
    // odd card ends with 6 out, an even one with 15 in.
    for (int bas = 0; bas < kHareket; bas += kBlok)
        Calistir(Db, QStringLiteral(
                         "EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN WHILE (I < %2) DO BEGIN "
                         "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, "
                         "GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, DOVIZ_CINSI, ENTEGRE_ID) VALUES (:I, "
                         "IIF(MOD(:I, 2) = 0, 11, 3), 3, DATEADD(MOD(:I, 365) DAY TO DATE '2025-01-01'), "
                         "'S' || LPAD(MOD(:I * 7919, %3), 6, '0'), IIF(MOD(:I, 2) = 0, 5, 0), "
                         "IIF(MOD(:I, 2) = 1, 2, 0), 10 + MOD(:I, 90), 0, 0); I = I + 1; END END")
                         .arg(bas)
                         .arg(std::min(bas + kBlok, kHareket))
                         .arg(kKart));
    // One fixed sales price per card; the first 1 000 cards also a dated one, one by profit and
    // one of a group.
    for (int bas = 0; bas < kKart; bas += kBlok)
        Calistir(Db, QStringLiteral(
                         "EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN WHILE (I < %2) DO BEGIN "
                         "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYAT_GRUBU, "
                         "HESAPLAMA_YONTEMI, KAR_ORANI, FIYATI, AKTIF) VALUES ('S' || LPAD(:I, 6, '0'), "
                         "1, 0, '', 0, 0, 10 + MOD(:I, 1000) / 100.0, 'T'); "
                         "IF (I < %3) THEN BEGIN "
                         "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYAT_GRUBU, "
                         "BASLANGIC_TARIHI, HESAPLAMA_YONTEMI, KAR_ORANI, FIYATI, AKTIF) VALUES "
                         "('S' || LPAD(:I, 6, '0'), 1, 0, '', DATE '2025-03-01', 0, 0, 20, 'T'); "
                         "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYAT_GRUBU, "
                         "BASLANGIC_TARIHI, HESAPLAMA_YONTEMI, KAR_ORANI, FIYATI, AKTIF) VALUES "
                         "('S' || LPAD(:I, 6, '0'), 1, 0, 'TOPTAN', DATE '2025-04-01', 3, 10, 30, 'T'); "
                         "END I = I + 1; END END")
                         .arg(bas)
                         .arg(std::min(bas + kBlok, kKart))
                         .arg(kSatir));
    // Fresh index statistics, as after a restore.
    Calistir(Db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE AD VARCHAR(63); BEGIN FOR SELECT TRIM(RDB$INDEX_NAME) "
                     "FROM RDB$INDICES WHERE RDB$RELATION_NAME IN ('STOK', 'ISLEMLER', 'STOK_FIYATLAR', "
                     "'GRUPLAR') INTO :AD DO EXECUTE STATEMENT 'SET STATISTICS INDEX \"' || AD || "
                     "'\"'; END"));
}

// Wall time of one call in milliseconds. What the callable returns is dropped, so a result needed
// later must leave through a captured variable, as degisen does.
double Sure(const std::function<void()>& Is) {
    QElapsedTimer t;
    t.start();
    Is();
    return double(t.nsecsElapsed()) / 1e6;
}

// One plain pass over the cards with the picker's filter, every row read.
int KartGecisi(fb::Database& Db, const QString& Aranan) {
    // The transaction is started and committed inside the function, so its cost belongs to the
    // measured pass.
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(
        QStringLiteral("SELECT ID, STOK_KODU, STOK_ADI, STOK_KOD_FIRMA, BARKOD, STOK_TURU, BIRIM FROM STOK "
                       "WHERE PASIF <> 'T' AND (STOK_KODU CONTAINING :A OR STOK_ADI CONTAINING :A OR "
                       "STOK_KOD_FIRMA CONTAINING :A OR BARKOD CONTAINING :A) ORDER BY STOK_TIPI, STOK_ADI"));
    // Set once by name, though A stands at four places in the statement.
    q.ParamByName(QStringLiteral("A"))->SetAsString(Aranan);
    int n = 0;
    // The rows are fetched to the end, not counted by the server, because the picker too has to
    // bring its cards over. The count is then compared with the picker's.
    for (q.ExecQuery(); !q.Eof(); q.Next())
        ++n;
    q.Close();
    tr.Commit();
    return n;
}

// Must give the same text as 'S' || LPAD(:I, 6, '0') in Doldur: Kod(42) is S000042. Otherwise the
// look-ups would find no definitions.
QString Kod(int i) {
    return QStringLiteral("S%1").arg(i, 6, 10, QChar(u'0'));
}

} // namespace

// The bulk update stands last because it changes the prices for good; the look-up is measured on
// the prices as Doldur wrote them.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // /dev/shm is held in memory, which keeps the disk's speed out of the ratios. The directory is
    // removed when klasor goes out of scope, after db, which is declared later.
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("STOK.FDB"));
    if (!bench::FirmaYiliOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    std::printf("bench_stok: %d stock cards, %d movements, %d price definitions\n", kKart, kHareket,
                kKart + 2 * kSatir);
    // Reported only; the filling has no target.
    std::printf("  rows written in %.0f ms\n", Sure([&] { Doldur(db); }));
    bench::Targets hedef;

    // The picker's keystroke.
    const QString aranan = QStringLiteral("ürün 123");
    // One untimed run of each side comes first and gives the counts. The numbers starting with 123
    // are 123, 1230 to 1239 and 12300 to 12399, 111 cards, less the passive 12319: 110 expected.
    // The test for more than zero keeps two empty results from passing as agreement.
    const size_t bulunan = StokListesi::StokListesiOku(db, aranan).size();
    const int gecis = KartGecisi(db, aranan);
    hedef.holds("picker finds the cards of the plain pass", bulunan == size_t(gecis) && bulunan > 0);
    std::vector<double> secici, duz;
    // Both sides run in the same round, so a slow spell of the machine weighs on both medians.
    for (int t = 0; t < kTur; ++t) {
        secici.push_back(Sure([&] { StokListesi::StokListesiOku(db, aranan); }));
        duz.push_back(Sure([&] { KartGecisi(db, aranan); }));
    }
    std::printf("  picker keystroke %.1f ms (%zu cards), plain pass %.1f ms\n", bench::median(secici),
                bulunan, bench::median(duz));
    hedef.atMost("picker keystroke / plain pass", bench::median(secici) / bench::median(duz), 2.0);

    // The price look-up of a document's lines.
    const TDateTime tarih = TDateTime::fromQDate(QDate(2025, 5, 1));
    // One query object serves all the lines, as the by-hand side keeps one statement. The sum is
    // returned for the comparison below.
    auto prosedurle = [&] {
        StokFiyatlari::TStokFiyatSorgusu s(db);
        double toplam = 0;
        for (int i = 0; i < kSatir; ++i)
            toplam += s.Bul(Kod(i), StokFiyatlari::ftSatis, 0, Variant(QString()), tarih).Fiyat;
        return toplam;
    };
    auto elle = [&] {
        fb::Transaction tr(&db);
        tr.TRParams = fb::Transaction::ReadParams();
        tr.StartTransaction();
        fb::Statement q(&db, &tr);
        // The text is set once and only the parameters change per line. COALESCE puts a definition
        // without a start date at 1899-12-30, so in the descending order one starting on 1 March
        // 2025 comes before it.
        q.SetSQL(QStringLiteral(
            "SELECT FIRST 1 FIYATI FROM STOK_FIYATLAR WHERE STOK_KODU = :K AND AKTIF = 'T' AND "
            "FIYAT_TIPI = 1 AND COALESCE(FIYAT_GRUBU, '') = '' AND (BASLANGIC_TARIHI IS NULL "
            "OR BASLANGIC_TARIHI <= :T) AND (BITIS_TARIHI IS NULL OR BITIS_TARIHI >= :T) "
            "ORDER BY COALESCE(BASLANGIC_TARIHI, DATE '1899-12-30') DESC, ID DESC"));
        double toplam = 0;
        for (int i = 0; i < kSatir; ++i) {
            q.ParamByName(QStringLiteral("K"))->SetAsString(Kod(i));
            q.ParamByName(QStringLiteral("T"))->SetAsDate(tarih);
            q.ExecQuery();
            // A card without a valid price adds nothing.
            if (!q.Eof()) toplam += q.Fields(0)->AsDouble();
            // The cursor is closed before the next line binds and executes the same statement.
            q.Close();
        }
        tr.Commit();
        return toplam;
    };
    // Both sides add the prices of the same codes in the same order, so equal prices give equal
    // doubles and == needs no tolerance.
    hedef.holds("look-up prices agree with the hand-made select", prosedurle() == elle());
    std::vector<double> bakma, ham;
    for (int t = 0; t < kTur; ++t) {
        bakma.push_back(Sure([&] { prosedurle(); }));
        ham.push_back(Sure([&] { elle(); }));
    }
    std::printf("  %d line prices through STOK_FIYATI %.1f ms, by hand %.1f ms\n", kSatir,
                bench::median(bakma), bench::median(ham));
    // Each round's pair, to tell a steady ratio from one that swings with the machine's load.
    std::printf("  rounds (procedure / by hand ms):");
    for (int t = 0; t < kTur; ++t)
        std::printf(" %.1f/%.1f", bakma[size_t(t)], ham[size_t(t)]);
    std::printf("\n");
    hedef.atMost("price look-up / bound select", bench::median(bakma) / bench::median(ham), 1.5);

    // The bulk price update.
    StokFiyatGuncelleme::TGuncelleme g;
    g.GuncellemeTipi = StokFiyatGuncelleme::gtOran;
    g.HesaplamaTipi = StokFiyatGuncelleme::htArttir;
    // One percent, to match the factor 1.01 of the plain UPDATE.
    g.Oran = Currency(1);
    std::vector<double> toplu, tek;
    int64_t degisen = 0;
    // Nothing is undone between rounds, so the prices keep rising; the plain UPDATE alone lifts
    // them seven times, by about 7.2 percent. The number of rows stays the same, and with it the
    // work of a round.
    for (int t = 0; t < kTur; ++t) {
        toplu.push_back(Sure([&] {
            // The filter is left as constructed, to reach all definitions; the count kept in
            // degisen proves it below.
            degisen = StokFiyatGuncelleme::FiyatlariGuncelle(db, StokFiyatlari::TFiyatFiltresi(), g);
        }));
        tek.push_back(
            Sure([&] { Calistir(db, QStringLiteral("UPDATE STOK_FIYATLAR SET FIYATI = FIYATI * 1.01")); }));
    }
    // 100 000 + 2 x 1 000 = 102 000. degisen holds the count of the last round.
    hedef.holds("bulk update changes every definition", degisen == kKart + 2 * kSatir);
    std::printf("  bulk update %.0f ms, one UPDATE %.0f ms\n", bench::median(toplu), bench::median(tek));
    hedef.atMost("bulk update / one UPDATE", bench::median(toplu) / bench::median(tek), 1.5);
    db.Close();
    return hedef.exitCode();
}
