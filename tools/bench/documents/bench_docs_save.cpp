// Saving a 10-line invoice through the save chain (new id, header, lines, history row, the journal
// voucher, one commit) against the same rows written by prepared inserts in one transaction with the
// Firebird layer alone. Both write to the same firm-year database. Two cases: a stand-in ledger that
// copies one voucher row per line, and the real ledger (accounts by role, VAT lines, merging, the
// chart of accounts looked up).
#include "core/db/VeriKatmani.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tools/bench/common/BosAyarlar.h"
#include "tools/bench/common/Hedefler.h"
#include "tools/bench/common/YoneticiParolasi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

using namespace OrtakIslemler;

namespace {

// The measured saves, run as 5 rounds of kBelge / 5 = 400. The warm-up adds kBelge / 4 = 500 on
// each side. Keep it divisible by 5, or the printed total no longer matches the saves made.
constexpr int kBelge = 2000;
// Row 0 is the current account, so 10 rows mean nine stock rows. The header total in Fatura is
// worked out for this count and has to change with it.
constexpr int kSatir = 10;
constexpr int kHesap = 3000; // accounts in the chart

using bench::adminPassword;

// The voucher a ledger writes: a header and one row per line, in the save's transaction, with its
// statements kept prepared.
class TYevmiye : public IYevmiyeServisi {
public:
    // Reads the document back from ISLEMLISTE and ISLEMLER, so both must already be written in Tr
    // when this runs.
    void BelgeEntegrasyonuYap(fb::Database& Db, fb::Transaction& Tr, int IslemID) override {
        Komut(fFis, Db, Tr,
              "INSERT INTO MUHFISLISTE (TARIH, ISLEM_ID, FIS_TOPLAMI) SELECT TARIH, ISLEM_ID, TUTAR FROM "
              "ISLEMLISTE "
              "WHERE ISLEM_ID = :ISLEM_ID",
              IslemID);
        // The account code is cut to its first 20 characters before it goes into HESAP_KODU.
        Komut(fSatir, Db, Tr,
              "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK) SELECT ISLEM_ID, TARIH, "
              "SUBSTRING(MUHASEBE_KODU FROM 1 FOR 20), BORC, ALACAK FROM ISLEMLER WHERE ISLEM_ID = :ISLEM_ID",
              IslemID);
    }
    void BelgeEntegrasyonunuSil(fb::Database& Db, fb::Transaction& Tr, int IslemID) override {
        Komut(fSil1, Db, Tr, "DELETE FROM MUHFISI WHERE ISLEM_ID = :ISLEM_ID", IslemID);
        Komut(fSil2, Db, Tr, "DELETE FROM MUHFISLISTE WHERE ISLEM_ID = :ISLEM_ID", IslemID);
    }

private:
    // Creates the statement on the first call and afterwards only binds it to the current
    // transaction and id. Db and Sql count on that first call alone, so one TYevmiye object serves
    // one database and each statement slot belongs to one SQL text.
    static void Komut(std::unique_ptr<fb::Statement>& St, fb::Database& Db, fb::Transaction& Tr,
                      const char* Sql, int IslemID) {
        if (!St) {
            St = std::make_unique<fb::Statement>(&Db, &Tr);
            St->SetSQL(QString::fromLatin1(Sql));
        }
        // The statement outlives the transaction it was made with, so it is bound again to the
        // caller's on each call.
        St->SetTransaction(&Tr);
        St->ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
        St->ExecQuery();
    }
    // These were given a pointer to the database, so the ledger object has to be destroyed before
    // the database is.
    std::unique_ptr<fb::Statement> fFis, fSatir, fSil1, fSil2;
};

TBelgeKaydi Fatura() {
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    b.Baslik.ISLEM_KODU = 13;
    b.Baslik.BELGE_NO = QStringLiteral("A 000001");
    b.Baslik.TARIH = TDateTime(45352);
    // Nine stock lines of 131 at 18 % VAT (23.58 each) and the current-account line with the total.
    b.Baslik.TUTAR = Currency::fromRaw(13912200);
    b.Baslik.CARI_KOD = QStringLiteral("120 01");
    for (int i = 0; i < kSatir; ++i) {
        TIslemKaydi s;
        IslemKaydiTemizle(s);
        s.ISLEM_KODU = 13;
        s.TABLO_KODU = i == 0 ? 1 : 3;
        s.TARIH = b.Baslik.TARIH;
        s.MUHASEBE_KODU = i == 0 ? QStringLiteral("120 01") : QStringLiteral("600 01");
        // The codes STK0 to STK9 are the ones AnaKayitlar puts into STOK; row 0 carries one too,
        // although it is the current-account row.
        s.STOK_KOD = QStringLiteral("STK%1").arg(i);
        s.CARI_KOD = b.Baslik.CARI_KOD;
        s.BORC = i == 0 ? b.Baslik.TUTAR : Currency();
        s.ALACAK = i == 0 ? Currency() : Currency(131);
        // fromRaw counts ten-thousandths: 235800 is 23.58, which is 18 % of 131.
        s.KDV_TUTAR = i == 0 ? Currency() : Currency::fromRaw(235800);
        // Two units at the unit price of 65.5 give the 131 of the credit column.
        s.CIKAN_MIKTAR = i == 0 ? 0 : 2;
        s.BIRIM_FIYAT = 65.5;
        s.KDV_ORAN = Currency(18);
        s.ACIKLAMA = QStringLiteral("satır %1").arg(i);
        b.Satirlar.push_back(s);
    }
    return b;
}

// Gives the milliseconds for all Adet saves together. SonID receives the id of the last save,
// which main hands to HamEkleme as its sample; with Adet 0 it is left as it was.
double Zincir(fb::Database& Db, IYevmiyeServisi& Yevmiye, int Adet, int* SonID = nullptr) {
    SayacServisi::TSayacServisi sayac(&Db);
    TBelgeZinciri zincir(Db, sayac, &Yevmiye);
    const TBelgeKaydi ornek = Fatura();
    QElapsedTimer t;
    // The chain, its counter service and the sample are built before the clock starts, so only the
    // copying and the saves are measured.
    t.start();
    for (int i = 0; i < Adet; ++i) {
        // A fresh copy for each save keeps whatever one save writes into its record from reaching
        // the next.
        TBelgeKaydi b = ornek;
        const int id = zincir.BelgeKaydet(b);
        if (SonID) *SonID = id;
    }
    return double(t.nsecsElapsed()) / 1e6;
}

// A stored row's values in the writer's column order; empty past the last row.
std::vector<Variant> Degerler(fb::Database& Db, const QString& Sutunlar, const QString& Tablo, int IslemID,
                              int Sira) {
    // Firebird shows a transaction no uncommitted rows of another, so the sample document must be
    // committed before it is read here.
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement q(&Db, &tr);
    // Column and table names cannot be bound as parameters, so they are put into the text. ORDER
    // BY ID keeps the row order the same from call to call, which is what makes Sira usable as an
    // index.
    q.SetSQL(QStringLiteral("SELECT %1 FROM %2 WHERE ISLEM_ID = %3 ORDER BY ID")
                 .arg(Sutunlar, Tablo)
                 .arg(IslemID));
    q.ExecQuery();
    for (int i = 0; i < Sira && !q.Eof(); ++i)
        q.Next();
    std::vector<Variant> r;
    for (int i = 0; i < q.FieldCount() && !q.Eof(); ++i)
        r.push_back(q.Fields(i)->AsVariant());
    q.Close();
    tr.Commit();
    return r;
}

// Placeholders for a VALUES list: 3 gives ?,?,? and 0 gives an empty text.
QString Soru(int n) {
    QStringList r;
    for (int i = 0; i < n; ++i)
        r << QStringLiteral("?");
    return r.join(u',');
}

// The voucher columns each ledger writes.
struct TFisSutunlari {
    // Both lists must begin with ISLEM_ID, because HamEkleme overwrites parameter 0 of each
    // voucher row with the new document id.
    QString Baslik, Satir;
};

// The same rows the chain writes (every column of the header and the lines, the history row, the
// voucher header and lines as the ledger stored them), with statements prepared once, each document
// in one transaction.
double HamEkleme(fb::Database& Db, int OrnekID, const TFisSutunlari& Fis, int Adet, bool Yaz = false) {
    const QString bSutun = YazilanSutunlar(IslemListesiAlanlari(), false);
    // ISLEMLISTE_ID is put last so that the insert loop can reach it as the last parameter,
    // whatever the number of columns before it.
    const QString sSutun = YazilanSutunlar(IslemAlanlari(), false) + QStringLiteral(", ISLEMLISTE_ID");
    const std::vector<Variant> bDeger = Degerler(Db, bSutun, QStringLiteral("ISLEMLISTE"), OrnekID, 0);
    std::vector<std::vector<Variant>> sDeger;
    for (int i = 0; i < kSatir; ++i)
        sDeger.push_back(Degerler(Db, sSutun, QStringLiteral("ISLEMLER"), OrnekID, i));
    const std::vector<Variant> fDeger = Degerler(Db, Fis.Baslik, QStringLiteral("MUHFISLISTE"), OrnekID, 0);
    std::vector<std::vector<Variant>> fsDeger;
    // The ledger decides how many voucher lines there are, so rows are read by rising index until
    // an empty one comes back.
    for (int i = 0;; ++i) {
        std::vector<Variant> d = Degerler(Db, Fis.Satir, QStringLiteral("MUHFISI"), OrnekID, i);
        if (d.empty()) break;
        fsDeger.push_back(std::move(d));
    }
    if (Yaz) std::printf("  voucher of the sample: %zu lines\n", fsDeger.size());
    QElapsedTimer t;
    // Reading the sample lies outside the measured time; creating the statements lies inside it
    // and is spread over Adet documents.
    t.start();
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    fb::Statement baslik(&Db, &tr), satir(&Db, &tr), log(&Db, &tr), fis(&Db, &tr), fisSatiri(&Db, &tr);
    // RETURNING ID hands back the key of the new header, which each line row then stores in
    // ISLEMLISTE_ID.
    baslik.SetSQL(QStringLiteral("INSERT INTO ISLEMLISTE (%1) VALUES (%2) RETURNING ID")
                      .arg(bSutun, Soru(int(bDeger.size()))));
    satir.SetSQL(
        QStringLiteral("INSERT INTO ISLEMLER (%1) VALUES (%2)").arg(sSutun, Soru(int(sDeger[0].size()))));
    // The six placeholders are, in order, ZAMAN, BELGE_TIPI, ISLEM_ID, TARIH, BELGENO and TUTAR;
    // parameters 0 to 5 in the loop follow this order.
    log.SetSQL(QStringLiteral(
        "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, KULLANICI_NO, KULLANICI_ADI, BELGE_TIPI, "
        "ISLEM_ID, TARIH, BELGENO, ACIKLAMA, TUTAR) VALUES (0, ?, '', '', ?, ?, ?, ?, '', ?)"));
    fis.SetSQL(
        QStringLiteral("INSERT INTO MUHFISLISTE (%1) VALUES (%2)").arg(Fis.Baslik, Soru(int(fDeger.size()))));
    // The column count comes from the first voucher line, so the sample must have at least one.
    fisSatiri.SetSQL(
        QStringLiteral("INSERT INTO MUHFISI (%1) VALUES (%2)").arg(Fis.Satir, Soru(int(fsDeger[0].size()))));
    const TBelgeKaydi b = Fatura();
    for (int i = 0; i < Adet; ++i) {
        tr.StartTransaction();
        // Static, so ids go on rising across calls: the first ledger case takes 500 + 5 × 400 =
        // 2500 of them, 10000000 to 10002499, and the next case continues from there. The high
        // start keeps them apart from the chain's ids as long as its counter stays below.
        static int sonrakiID = 10000000;
        const int id = sonrakiID++;
        for (int k = 0; k < int(bDeger.size()); ++k)
            baslik.Params(k)->SetAsVariant(bDeger[size_t(k)]);
        // The loop has just copied the sample's own id into parameter 0, so the new id has to be
        // set after it.
        baslik.Params(0)->SetAsInteger(id);
        baslik.ExecQuery();
        const int listeId = baslik.Fields(0)->AsInteger();
        for (int n = 0; n < kSatir; ++n) {
            const std::vector<Variant>& d = sDeger[size_t(n)];
            for (int k = 0; k < int(d.size()); ++k)
                satir.Params(k)->SetAsVariant(d[size_t(k)]);
            satir.Params(0)->SetAsInteger(id);
            satir.Params(int(d.size()) - 1)->SetAsInteger(listeId);
            satir.ExecQuery();
        }
        log.Params(0)->SetAsDateTime(DateTimeUtils::Now());
        log.Params(1)->SetAsInteger(13);
        log.Params(2)->SetAsInteger(id);
        log.Params(3)->SetAsDateTime(b.Baslik.TARIH);
        log.Params(4)->SetAsString(b.Baslik.BELGE_NO);
        log.Params(5)->SetAsCurrency(b.Baslik.TUTAR);
        log.ExecQuery();
        for (int k = 0; k < int(fDeger.size()); ++k)
            fis.Params(k)->SetAsVariant(fDeger[size_t(k)]);
        fis.Params(0)->SetAsInteger(id);
        fis.ExecQuery();
        for (const std::vector<Variant>& d : fsDeger) {
            for (int k = 0; k < int(d.size()); ++k)
                fisSatiri.Params(k)->SetAsVariant(d[size_t(k)]);
            fisSatiri.Params(0)->SetAsInteger(id);
            fisSatiri.ExecQuery();
        }
        tr.Commit();
    }
    return double(t.nsecsElapsed()) / 1e6;
}

// The master rows the invoice names and a chart of accounts of a working firm's size.
void AnaKayitlar(fb::Database& Db) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement st(&Db, &tr);
    st.SetSQL(QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, VERGI_NO_TCNO) VALUES ('120 01', "
                             "'ABC LTD', 0, '1234567890')"));
    st.ExecQuery();
    st.SetSQL(QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, SATISKDVORAN) VALUES (?, ?, 18)"));
    for (int i = 0; i < kSatir; ++i) {
        st.Params(0)->SetAsString(QStringLiteral("STK%1").arg(i));
        st.Params(1)->SetAsString(QStringLiteral("Ürün %1").arg(i));
        st.ExecQuery();
    }
    st.SetSQL(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES (?, ?)"));
    for (int i = 0; i < kHesap; ++i) {
        // The running number in the last part keeps the codes unique: i = 0 gives 100 00 0000, i =
        // 700 gives 100 01 0700 and i = 2999 gives 299 04 2999.
        st.Params(0)->SetAsString(QStringLiteral("%1 %2 %3")
                                      .arg(100 + i % 700)
                                      .arg(i / 700 % 100, 2, 10, QLatin1Char('0'))
                                      .arg(i, 4, 10, QLatin1Char('0')));
        st.Params(1)->SetAsString(QStringLiteral("Hesap %1").arg(i));
        st.ExecQuery();
    }
    // The chain works in other transactions, so these rows are visible to it only after this
    // commit.
    tr.Commit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Uses the memory file system where it is writable, which takes the disk out of both timings;
    // otherwise the system's temporary folder serves. The folder is declared before the database
    // objects, so it is removed after they are gone.
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("BELGE.FDB"));
    {
        using namespace VeriTasarimi;
        // Used only to create the file. The block ends the designer and its database object before
        // the measuring connection is opened.
        TVeriTAsarimi tasarim;
        fb::Database db;
        tasarim.SetDefaultDatabase(&db);
        tasarim.Tablolar().LoadFromFile(QStringLiteral(KAVLOR_SOURCE_DIR "/data/tasarim/FirmaYili.xml"));
        tasarim.KarakterSeti = QStringLiteral("WIN1254");
        tasarim.Siralama = QStringLiteral("PXW_TURK");
        tasarim.BooleanTipi = btString;
        if (!tasarim.Tablolar().CreateDataBase(yol, true, 1, true, false, false, QStringLiteral("SYSDBA"),
                                               adminPassword())) {
            std::fprintf(stderr, "firm-year database could not be created\n");
            return 1;
        }
        // The database object is declared after the designer and so is destroyed first; without
        // this the designer would be left pointing at it.
        tasarim.SetDefaultDatabase(nullptr);
    }
    bench::TBosAyarlar ayarlar;
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    // Gives each account code template its default text, since the bench has no stored program
    // settings to take one from.
    for (int i = 0; i < HesapKoduSablonlari::SablonSayisi; ++i)
        HesapKoduSablonlari::HesapKoduSablonlari[i] =
            QString::fromUtf8(HesapKoduSablonlari::SablonTanimi(i).Varsayilan);
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = adminPassword();
    db.Open();
    Kitaplik::Oturum().FirmaVeritabani = &db;
    AnaKayitlar(db);

    // Holds a reference to the ledger, so the ledgers are declared before the table of cases. Fis
    // has to list the columns that ledger writes, or the raw side would insert different rows.
    struct TDurum {
        const char* Ad;
        IYevmiyeServisi& Yevmiye;
        TFisSutunlari Fis;
    };
    TYevmiye vekil;
    BelgeEntegrasyonu::TYevmiyeServisi defter;
    const TDurum durumlar[] = {
        {"stand-in ledger",
         vekil,
         {QStringLiteral("ISLEM_ID, TARIH, FIS_TOPLAMI"),
          QStringLiteral("ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK")}},
        {"real ledger",
         defter,
         {QStringLiteral("ISLEM_ID, TARIH, ACIKLAMA, FIS_TOPLAMI, ISLEM_TURU, ENTEGRE_EDILDI, DEGISTI, "
                         "BELGE_NO, KULLANICI_ONAYI, OZEL_KOD1, OZEL_KOD2, OZEL_KOD3, OZEL_KOD4, OZEL_KOD5, "
                         "OZEL_KOD6, OZEL_KOD7, OZEL_KOD8, OZEL_KOD9, OZEL_KOD10"),
          QStringLiteral(
              "ISLEM_ID, BELGE_NO, TARIH, BELGE_TARIHI, HESAP_KODU, ACIKLAMA, BORC, ALACAK, "
              "TCKIMLIK, ISLEM_TURU, MIKTAR, MIKTAR_BORC, MIKTAR_ALACAK, DOVIZ_KODU, DOVIZ_MIKTAR, "
              "DOVIZ_MIKTAR_BORC, DOVIZ_MIKTAR_ALACAK, VADE_TARIHI, KAMBIYO_NO, STOK_KODU")}},
    };
    bench::Targets targets;
    for (const TDurum& d : durumlar) {
        std::printf("%s (chart of %d accounts):\n", d.Ad, kHesap);
        // Once each to warm the caches, then measured in alternating rounds, so that a change in
        // the machine's load falls on both sides alike.
        int ornek = 0;
        // Has to come first: it sets ornek to the last document saved with this ledger, and the
        // raw side copies that document's rows in the warm-up and in all five rounds.
        Zincir(db, d.Yevmiye, kBelge / 4, &ornek);
        HamEkleme(db, ornek, d.Fis, kBelge / 4, true);
        std::vector<double> zincirler, hamlar;
        for (int tur = 0; tur < 5; ++tur) {
            zincirler.push_back(Zincir(db, d.Yevmiye, kBelge / 5));
            hamlar.push_back(HamEkleme(db, ornek, d.Fis, kBelge / 5));
        }
        const double zincir = bench::median(zincirler), ham = bench::median(hamlar);
        std::printf(
            "  %d saves of a 10-line invoice, 5 alternating rounds of %d: chain %.0f ms, raw prepared "
            "inserts %.0f ms a round (medians)\n",
            kBelge, kBelge / 5, zincir, ham);
        // Above 1 the chain is slower: 300 ms against 200 ms would give 1.5 and stay within the
        // limit.
        targets.atMost(std::string(d.Ad) + ", chain / raw prepared inserts", zincir / ham, 2.00);
    }
    // The session and the settings hold pointers to locals of main, so both are cleared before
    // those objects go.
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    return targets.exitCode();
}
