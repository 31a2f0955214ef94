// Saving a 10-line invoice through the save chain (new id, header, lines, history row, a journal
// voucher of one row per line, one commit) against the same rows written by prepared inserts in one
// transaction with the Firebird layer alone. Both write to the same firm-year database.
#include "core/db/VeriKatmani.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/SayacServisi.h"
#include "core/schema/VeriTasarimi.h"
#include "core/schema/VeritabaniOlusturucu.h"
#include "docs/common/BelgeKayitlari.h"
#include "docs/common/BelgeZinciri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

using namespace OrtakIslemler;

namespace {

// Saves per run and lines per invoice. The first line is the account's own row, so kSatir counts
// it as well.
constexpr int kBelge = 2000;
constexpr int kSatir = 10;

// The environment variable wins; when it is unset or empty the built-in default is used.
QString adminPassword() {
    const QString p = qEnvironmentVariable("KAVLOR_FB_ADMIN_PASSWORD");
    return p.isEmpty() ? QStringLiteral("masterkey") : p;
}

// A settings source that reports itself open and answers null for each field, so the save runs
// without a settings store and no stored setting affects the timing.
class TAyarlar : public ProgramAyarlari::TAyarKaynagi {
public:
    bool Acik() const override { return true; }
    void Ac() override {}
    Variant AlanDegeri(const QString&) override { return Variant::null(); }
};

// The voucher a ledger writes: a header and one row per line, in the save's transaction, with its
// statements kept prepared.
class TYevmiye : public IYevmiyeServisi {
public:
    // Builds the voucher from the stored rows with INSERT ... SELECT, so the header and lines must
    // already be written in Tr when this runs. A 10-line invoice gives one voucher header and ten
    // rows. Committing is left to the caller.
    void BelgeEntegrasyonuYap(fb::Database& Db, fb::Transaction& Tr, int IslemID) override {
        Komut(fFis, Db, Tr,
              "INSERT INTO MUHFISLISTE (TARIH, ISLEM_ID, FIS_TOPLAMI) SELECT TARIH, ISLEM_ID, TUTAR FROM "
              "ISLEMLISTE "
              "WHERE ISLEM_ID = :ISLEM_ID",
              IslemID);
        // The account code is cut to its first 20 characters on the way into HESAP_KODU.
        Komut(fSatir, Db, Tr,
              "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK) SELECT ISLEM_ID, TARIH, "
              "SUBSTRING(MUHASEBE_KODU FROM 1 FOR 20), BORC, ALACAK FROM ISLEMLER WHERE ISLEM_ID = :ISLEM_ID",
              IslemID);
    }
    // Removes what the two inserts above wrote; for a document without a voucher the deletes
    // simply match no row.
    void BelgeEntegrasyonunuSil(fb::Database& Db, fb::Transaction& Tr, int IslemID) override {
        Komut(fSil1, Db, Tr, "DELETE FROM MUHFISI WHERE ISLEM_ID = :ISLEM_ID", IslemID);
        Komut(fSil2, Db, Tr, "DELETE FROM MUHFISLISTE WHERE ISLEM_ID = :ISLEM_ID", IslemID);
    }

private:
    static void Komut(std::unique_ptr<fb::Statement>& St, fb::Database& Db, fb::Transaction& Tr,
                      const char* Sql, int IslemID) {
        // Sql and Db are used only on the first call for a slot, so each slot must always be
        // passed the same text and the object must stay with one database. Later saves reuse the
        // prepared statement.
        if (!St) {
            St = std::make_unique<fb::Statement>(&Db, &Tr);
            St->SetSQL(QString::fromLatin1(Sql));
        }
        // The statement outlives the save it was created in, so it is tied to the current
        // transaction on every call.
        St->SetTransaction(&Tr);
        St->ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(IslemID);
        St->ExecQuery();
    }
    std::unique_ptr<fb::Statement> fFis, fSatir, fSil1, fSil2;
};

TBelgeKaydi Fatura() {
    TBelgeKaydi b;
    // Clearing comes first, since it would wipe anything set before it.
    IslemListesiKaydiTemizle(b.Baslik);
    b.Baslik.ISLEM_KODU = 13;
    b.Baslik.BELGE_NO = QStringLiteral("A 000001");
    // A fixed day, so that every run stores the same values.
    b.Baslik.TARIH = TDateTime(45352);
    b.Baslik.TUTAR = Currency(1180);
    b.Baslik.CARI_KOD = QStringLiteral("120 01");
    for (int i = 0; i < kSatir; ++i) {
        TIslemKaydi s;
        IslemKaydiTemizle(s);
        s.ISLEM_KODU = 13;
        s.TABLO_KODU = i == 0 ? 1 : 3;
        s.TARIH = b.Baslik.TARIH;
        s.MUHASEBE_KODU = i == 0 ? QStringLiteral("120 01") : QStringLiteral("600 01");
        s.STOK_KOD = QStringLiteral("STK%1").arg(i);
        s.BORC = i == 0 ? Currency(1180) : Currency();
        s.ALACAK = i == 0 ? Currency() : Currency(131);
        s.GIREN_MIKTAR = 2;
        s.BIRIM_FIYAT = 65.5;
        s.KDV_ORAN = Currency(18);
        s.ACIKLAMA = QStringLiteral("satır %1").arg(i);
        b.Satirlar.push_back(s);
    }
    return b;
}

// Times kBelge saves through the chain and returns milliseconds. The counter service, voucher
// service and chain are made once, before the clock starts, so their statements can be reused
// between saves. SonID, when given, ends up with the id of the last document.
double Zincir(fb::Database& Db, int* SonID = nullptr) {
    SayacServisi::TSayacServisi sayac(&Db);
    TYevmiye yevmiye;
    TBelgeZinciri zincir(Db, sayac, &yevmiye);
    const TBelgeKaydi ornek = Fatura();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kBelge; ++i) {
        // Each save gets its own copy, so whatever the chain writes into the record does not reach
        // the next one. The copying is part of the measured time.
        TBelgeKaydi b = ornek;
        const int id = zincir.BelgeKaydet(b);
        if (SonID) *SonID = id;
    }
    return double(t.nsecsElapsed()) / 1e6;
}

// A stored row's values in the writer's column order.
std::vector<Variant> Degerler(fb::Database& Db, const QString& Sutunlar, const QString& Tablo, int IslemID,
                              int Sira) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement q(&Db, &tr);
    // Ordering by ID makes Sira count the rows in the order they were inserted, 0 being the first
    // line.
    q.SetSQL(QStringLiteral("SELECT %1 FROM %2 WHERE ISLEM_ID = %3 ORDER BY ID")
                 .arg(Sutunlar, Tablo)
                 .arg(IslemID));
    q.ExecQuery();
    // The query already stands on its first row after ExecQuery, so Sira 0 needs no step and Sira
    // 3 needs three. Sira must be lower than the document's number of rows.
    for (int i = 0; i < Sira; ++i)
        q.Next();
    std::vector<Variant> r;
    // The values are copied out while the query is still open.
    for (int i = 0; i < q.FieldCount(); ++i)
        r.push_back(q.Fields(i)->AsVariant());
    q.Close();
    tr.Commit();
    return r;
}

// The same rows the chain writes (every column of the header and the lines, the history row, the
// voucher header and lines), with statements prepared once, each document in one transaction.
double HamEkleme(fb::Database& Db, int OrnekID) {
    // The column lists come from the same field tables as the records, so the raw inserts cover
    // the same columns. ISLEM_ID has to be the first in both lists, since parameter 0 is
    // overwritten with the new id below.
    const QString bSutun = YazilanSutunlar(IslemListesiAlanlari(), false);
    // ISLEMLISTE_ID is appended last, which is why the line insert finds it at the last parameter.
    const QString sSutun = YazilanSutunlar(IslemAlanlari(), false) + QStringLiteral(", ISLEMLISTE_ID");
    // The sample's values are read before the clock starts, so the raw side is timed on writing
    // alone.
    const std::vector<Variant> bDeger = Degerler(Db, bSutun, QStringLiteral("ISLEMLISTE"), OrnekID, 0);
    std::vector<std::vector<Variant>> sDeger;
    for (int i = 0; i < kSatir; ++i)
        sDeger.push_back(Degerler(Db, sSutun, QStringLiteral("ISLEMLER"), OrnekID, i));
    // Makes the parameter marks for n columns: 3 gives ?,?,?.
    auto soru = [](int n) {
        QStringList r;
        for (int i = 0; i < n; ++i)
            r << QStringLiteral("?");
        return r.join(u',');
    };
    QElapsedTimer t;
    t.start();
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    // One transaction object is started and committed once per document, while the five statements
    // bound to it keep their prepared form across the commits.
    fb::Statement baslik(&Db, &tr), satir(&Db, &tr), log(&Db, &tr), fis(&Db, &tr), fisSatiri(&Db, &tr);
    // RETURNING hands back the header's generated ID, which every line of the document stores.
    baslik.SetSQL(QStringLiteral("INSERT INTO ISLEMLISTE (%1) VALUES (%2) RETURNING ID")
                      .arg(bSutun, soru(int(bDeger.size()))));
    satir.SetSQL(
        QStringLiteral("INSERT INTO ISLEMLER (%1) VALUES (%2)").arg(sSutun, soru(int(sDeger[0].size()))));
    log.SetSQL(QStringLiteral(
        "INSERT INTO LOG (ISLEM_TIPI, ZAMAN, KULLANICI_NO, KULLANICI_ADI, BELGE_TIPI, "
        "ISLEM_ID, TARIH, BELGENO, ACIKLAMA, TUTAR) VALUES (0, ?, '', '', ?, ?, ?, ?, '', ?)"));
    fis.SetSQL(QStringLiteral("INSERT INTO MUHFISLISTE (TARIH, ISLEM_ID, FIS_TOPLAMI) VALUES (?, ?, ?)"));
    fisSatiri.SetSQL(QStringLiteral(
        "INSERT INTO MUHFISI (ISLEM_ID, TARIH, HESAP_KODU, BORC, ALACAK) VALUES (?, ?, ?, ?, ?)"));
    const TBelgeKaydi b = Fatura();
    for (int i = 0; i < kBelge; ++i) {
        tr.StartTransaction();
        // Ids come from plain counting, so the raw side spends nothing on a counter. Each call
        // starts at 10000000 again.
        const int id = 10000000 + i;
        for (int k = 0; k < int(bDeger.size()); ++k)
            baslik.Params(k)->SetAsVariant(bDeger[size_t(k)]);
        // Must follow the loop above, which has just put the sample's own id into this parameter.
        baslik.Params(0)->SetAsInteger(id);
        baslik.ExecQuery();
        // Read once here and used for all ten lines below.
        const int listeId = baslik.Fields(0)->AsInteger();
        for (int n = 0; n < kSatir; ++n) {
            const std::vector<Variant>& d = sDeger[size_t(n)];
            for (int k = 0; k < int(d.size()); ++k)
                satir.Params(k)->SetAsVariant(d[size_t(k)]);
            // The first and last parameters still hold the sample's id and header key; both are
            // replaced so that the line belongs to the document just inserted.
            satir.Params(0)->SetAsInteger(id);
            satir.Params(int(d.size()) - 1)->SetAsInteger(listeId);
            satir.ExecQuery();
            // The voucher row takes its values from the record in memory, where the chain's
            // voucher service selects them from the stored line.
            const TIslemKaydi& s = b.Satirlar[size_t(n)];
            fisSatiri.Params(0)->SetAsInteger(id);
            fisSatiri.Params(1)->SetAsDateTime(s.TARIH);
            fisSatiri.Params(2)->SetAsString(s.MUHASEBE_KODU);
            fisSatiri.Params(3)->SetAsCurrency(s.BORC);
            fisSatiri.Params(4)->SetAsCurrency(s.ALACAK);
            fisSatiri.ExecQuery();
        }
        // The history row has six parameters; its other columns are literals in the statement.
        log.Params(0)->SetAsDateTime(DateTimeUtils::Now());
        log.Params(1)->SetAsInteger(13);
        log.Params(2)->SetAsInteger(id);
        log.Params(3)->SetAsDateTime(b.Baslik.TARIH);
        log.Params(4)->SetAsString(b.Baslik.BELGE_NO);
        log.Params(5)->SetAsCurrency(b.Baslik.TUTAR);
        log.ExecQuery();
        fis.Params(0)->SetAsDateTime(b.Baslik.TARIH);
        fis.Params(1)->SetAsInteger(id);
        fis.Params(2)->SetAsCurrency(b.Baslik.TUTAR);
        fis.ExecQuery();
        // One commit per document, as in the chain, so both sides pay that cost equally often.
        tr.Commit();
    }
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // On Linux /dev/shm is held in memory, which keeps disk speed out of the comparison. Where it
    // is not writable, Qt's default temporary folder is used.
    QTemporaryDir klasor(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/kvbench-XXXXXX")
                             : QString());
    const QString yol = klasor.filePath(QStringLiteral("BELGE.FDB"));
    {
        using namespace VeriTasarimi;
        // The design and its connection live only in this block, so they are gone before the
        // measured connection is opened.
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
        // Detached while db still exists.
        tasarim.SetDefaultDatabase(nullptr);
    }
    TAyarlar ayarlar;
    // Installed before the first save and taken out again at the end, because the program keeps
    // only a pointer to this local object.
    ProgramAyarlari::AyarKaynagiAyarla(&ayarlar);
    fb::Database db;
    db.DBName = yol;
    db.UserName = QStringLiteral("SYSDBA");
    db.Password = adminPassword();
    db.Open();
    // Once each to warm the caches, then measured.
    int ornek = 0;
    // The chain has to run first: its last document is the sample whose rows HamEkleme reads and
    // copies. The measured runs therefore start with the warm-up's documents already stored.
    Zincir(db, &ornek);
    HamEkleme(db, ornek);
    const double zincir = Zincir(db);
    const double ham = HamEkleme(db, ornek);
    // The ratio is only printed; the exit status does not depend on it.
    std::printf("%d saves of a 10-line invoice: chain %.0f ms, raw prepared inserts %.0f ms, ratio %.2f "
                "(target <= 2)\n",
                kBelge, zincir, ham, zincir / ham);
    ProgramAyarlari::AyarKaynagiAyarla(nullptr);
    return 0;
}
