// Closing an import file of 1 000 lines (900 main products, 100 cost lines) through the engine
// (lock, reading the rows and cards, the voucher of 2 000 rows, the marks) against the same rows
// written by hand with statements prepared once in one transaction, in alternating rounds; each
// round is undone before the next: <= 2x.
#include "core/schema/SayacServisi.h"
#include "modules/stock/belgeler/IthalatDosyasiKapatma.h"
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

using namespace IthalatDosyasiKapatma;

namespace {

// All lines of the file; the cost lines are what remains after kUrun, 1 000 - 900 = 100, so kUrun
// must not exceed it.
constexpr int kSatir = 1000;
constexpr int kUrun = 900;
constexpr int kTur = 7;

using bench::Calistir;

// Builds one open import file, I-1, with its supplier, cost account, cards and lines. The
// supplier's tax number returns in the account code ElIle writes, so the two must change together.
void Doldur(fb::Database& Db) {
    Calistir(Db, QStringLiteral("INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO) VALUES ('TED', 'Tedarikçi', "
                                "'1234567890')"));
    Calistir(Db, QStringLiteral("INSERT INTO GIDER (KOD, ADI) VALUES ('NAV', 'Navlun')"));
    Calistir(Db, QStringLiteral("INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, DURUM) VALUES (0, 'I-1', 'T')"));
    Calistir(Db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                     "INSERT INTO STOK (STOK_KODU, STOK_ADI, GRUP_KODU) VALUES ('S' || :I, 'Ürün ' || :I, "
                     "'G'); INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, STOK_KOD, "
                     "CARI_KOD, GIREN_MIKTAR, BORC, BELGE_NO, ITHALATDOSYA) VALUES (1 + :I / 50, 11, 3, "
                     "DATE '2025-03-01', 'S' || :I, 'TED', 1, 100 + :I, 'F-' || (:I / 50), 'I-1'); "
                     "I = I + 1; END END")
                     .arg(kUrun));
    // ISLEM_ID starts at 100, clear of the invoices' 1 to 18. TABLO_KODU 6 instead of 3 is what
    // main tells the cost lines by. Their amounts add up to 100 x 50 = 5 000.
    Calistir(Db, QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                     "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, GELIR_GIDER_KOD, "
                     "CARI_KOD, BORC, BELGE_NO, ITHALATDOSYA) VALUES (100 + :I, 11, 6, DATE '2025-03-05', "
                     "'NAV', 'TED', 50, 'N-' || :I, 'I-1'); I = I + 1; END END")
                     .arg(kSatir - kUrun));
}

// Wall time of one call in milliseconds; the voucher's number leaves the timed call through a
// captured variable.
double Sure(const std::function<void()>& Is) {
    QElapsedTimer t;
    t.start();
    Is();
    return double(t.nsecsElapsed()) / 1e6;
}

// The close's rows by hand: the voucher's header and its two rows per line, the file's marks and
// the lines' extra costs, with the account codes known beforehand.
void ElIle(fb::Database& Db, const std::vector<TDosyaHareketi>& Hareketler, const TKapatmaIstegi& Istek,
           int ID) {
    // One transaction holds all the writes, and its commit falls within the measured time.
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    // WITH LOCK keeps the file's row from other writers until the commit. Doldur has written
    // exactly one such row, so the first one fetched is the file.
    q.SetSQL(QStringLiteral("SELECT ID FROM ITHALAT_IHRACAT WHERE DOSYA_NO = 'I-1' AND TIP = 0 WITH LOCK"));
    q.ExecQuery();
    // Read before Close, while the cursor still stands on the row.
    const int dosya = q.Fields(0)->AsInteger();
    q.Close();
    // Header and rows share ID as their ISLEM_ID; main finds and deletes the voucher by it.
    q.SetSQL(QStringLiteral(
        "INSERT INTO MUHFISLISTE (TARIH, ISLEM_ID, ACIKLAMA, FIS_TOPLAMI, ISLEM_TURU, BELGE_NO, "
        "KULLANICI_ONAYI) VALUES (:T, :ID, 'I-1 Nolu İthalat Dosya Kapatılması', 0, 94, 'N-99', "
        "'T')"));
    q.ParamByName(QStringLiteral("T"))->SetAsDate(Istek.Tarih);
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    q.ExecQuery();
    q.Close();
    // Set once for 2 000 executions; only the parameters change from row to row.
    q.SetSQL(QStringLiteral(
        "INSERT INTO MUHFISI (ISLEM_ID, ISLEM_TURU, TARIH, TCKIMLIK, BELGE_NO, HESAP_KODU, "
        "ACIKLAMA, BORC, ALACAK) VALUES (:ID, 94, :T, '1234567890', 'N-99', :H, 'I-1 Nolu İthalat "
        "Dosya Kapatılması', :B, :A)"));
    // First all debits to 153, then all credits to the supplier's account. Both passes use the
    // line's Borc and leave the other column at zero, so the voucher balances at 499 550 on either
    // side.
    for (int taraf = 0; taraf < 2; ++taraf)
        for (const TDosyaHareketi& h : Hareketler) {
            q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
            q.ParamByName(QStringLiteral("T"))->SetAsDate(Istek.Tarih);
            q.ParamByName(QStringLiteral("H"))
                ->SetAsString(taraf == 0 ? QStringLiteral("153") : QStringLiteral("159 1234567890"));
            q.ParamByName(QStringLiteral("B"))->SetAsCurrency(taraf == 0 ? h.Borc : Currency());
            q.ParamByName(QStringLiteral("A"))->SetAsCurrency(taraf == 1 ? h.Borc : Currency());
            q.ExecQuery();
        }
    q.Close();
    // KAPAMA_ID ties the file to the voucher, and DURUM goes from the 'T' Doldur wrote to 'F'.
    q.SetSQL(QStringLiteral(
        "UPDATE ITHALAT_IHRACAT SET TARIH_KAPANIS = :T, KAPAMA_ID = :K, DURUM = 'F' WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("T"))->SetAsDate(Istek.Tarih);
    q.ParamByName(QStringLiteral("K"))->SetAsInteger(ID);
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(dosya);
    q.ExecQuery();
    q.Close();
    // The cost lines are marked 'F', while the main products below are marked 'T' and take the
    // extra costs: 100 and 900 single updates by primary number.
    q.SetSQL(QStringLiteral("UPDATE ISLEMLER SET HESAPLANSIN = 'F' WHERE ID = :ID"));
    for (int id : Istek.Masraflar) {
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        q.ExecQuery();
    }
    q.Close();
    q.SetSQL(QStringLiteral(
        "UPDATE ISLEMLER SET BORC_ILAVE = :B, DOVIZLI_BORC_ILAVE = :D, HESAPLANSIN = 'T' WHERE ID = :ID"));
    for (const TAnaUrun& u : Istek.AnaUrunler) {
        q.ParamByName(QStringLiteral("B"))->SetAsCurrency(u.IlaveMaliyet);
        q.ParamByName(QStringLiteral("D"))->SetAsCurrency(u.IlaveMaliyetDoviz);
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(u.ID);
        q.ExecQuery();
    }
    q.Close();
    tr.Commit();
}

} // namespace

// Prepares one request from the file's lines, then closes the file with it again and again, by the
// engine and by hand in turn. Both sides need the file open, so the undo steps between them are
// part of the order and stay outside the timed calls.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Held in memory where /dev/shm can be written, so that the disk weighs less on the
    // comparison. klasor is declared before db and so outlives it.
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("ITHALAT.FDB"));
    if (!bench::FirmaYiliOlustur(yol)) {
        std::fprintf(stderr, "firm-year database could not be created\n");
        return 1;
    }
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = bench::adminPassword();
    db.Open();
    std::printf("bench_ithalat_kapatma: an import file of %d lines (%d main products)\n", kSatir, kUrun);
    Doldur(db);
    SayacServisi::TSayacServisi sayac(&db);
    bench::Targets hedef;

    // Read once, before the rounds; the by-hand side gets these rows ready-made, while the
    // engine's time includes its own reading.
    const std::vector<TDosyaHareketi> hareketler = DosyaHareketleri(db, QStringLiteral("I-1"));
    TKapatmaIstegi istek;
    istek.DosyaNo = QStringLiteral("I-1");
    istek.Tarih = TDateTime::fromQDate(QDate(2025, 4, 30));
    std::vector<TDosyaHareketi> masraflar;
    for (const TDosyaHareketi& h : hareketler) {
        // TABLO_KODU 3 marks the main products; any other value counts as a cost line. A cost line
        // goes into two lists: whole for the distribution, its ID alone for the request.
        if (h.TabloKodu == 3) {
            TAnaUrun u;
            u.ID = h.ID;
            u.Miktar = h.Miktar;
            u.Tutar = h.Borc;
            istek.AnaUrunler.push_back(u);
        } else {
            masraflar.push_back(h);
            istek.Masraflar.push_back(h.ID);
        }
    }
    // Needs both lists complete, so it follows the loop. It runs once, outside the timing, and
    // both sides are given the same request.
    MaliyetleriDagit(masraflar, istek.AnaUrunler, dtTutaraGore);
    std::vector<double> motor, el;
    bool dengeli = true;
    for (int i = 0; i < kTur; ++i) {
        int id = 0;
        // The returned number is the ISLEM_ID under which the voucher's rows are looked up next.
        motor.push_back(Sure([&] { id = DosyaKapat(db, sayac, istek); }));
        {
            // The block ends the reading transaction before the close is undone.
            fb::Transaction tr(&db);
            tr.TRParams = fb::Transaction::ReadParams();
            tr.StartTransaction();
            fb::Statement q(&db, &tr);
            q.SetSQL(
                QStringLiteral("SELECT COUNT(*), SUM(BORC) - SUM(ALACAK) FROM MUHFISI WHERE ISLEM_ID = :ID"));
            q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
            q.ExecQuery();
            // 1 000 lines give 2 000 rows, and debit less credit must be zero. The && keeps an
            // earlier round's failure to the end.
            dengeli = dengeli && q.Fields(0)->AsInteger() == 2 * kSatir && q.Fields(1)->AsDouble() == 0;
            q.Close();
            tr.Commit();
        }
        // Takes the engine's close back, so that the by-hand side starts from an open file as
        // well.
        KapatmaKaydiniSil(db, istek.DosyaNo);
        // 1 000 000 to 1 000 006, a number of its own for each round and far above those Doldur
        // uses.
        const int elID = 1000000 + i;
        el.push_back(Sure([&] { ElIle(db, hareketler, istek, elID); }));
        // The voucher written by hand is deleted by its own number, rows and header; the call
        // after these two then undoes the file's close for the next round.
        Calistir(db, QStringLiteral("DELETE FROM MUHFISI WHERE ISLEM_ID = %1").arg(elID));
        Calistir(db, QStringLiteral("DELETE FROM MUHFISLISTE WHERE ISLEM_ID = %1").arg(elID));
        KapatmaKaydiniSil(db, istek.DosyaNo);
    }
    std::printf("  close %.0f ms, by hand %.0f ms (medians of %d rounds)\n", bench::median(motor),
                bench::median(el), kTur);
    hedef.holds("every close wrote a balanced voucher of two rows per line", dengeli);
    // The quotient of the two medians, not the median of the rounds' quotients.
    hedef.atMost("close / by hand", bench::median(motor) / bench::median(el), 2.0);
    return hedef.exitCode();
}
