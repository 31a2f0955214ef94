// The insert and update statements against an embedded database: RETURNING keys and read-back,
// the generated texts, firm and year conditions, failed runs, blob parameters, the rows an update
// changes, grid insertion and names the design or the database does not know.
#include "DbOrtami.h"
#include "core/db/MurvaDB.h"
#include "core/db/MurvaField.h"
#include "core/db/ZIZInsert.h"
#include "core/db/ZIZTablo.h"
#include "core/db/ZIZUpdate.h"
#include "tests/core/schema/TohumTestVeritabani.h"

#include <QBuffer>
#include <QImage>

using namespace MurvaDB;

namespace {

// Runs Is and gives the text of the std::exception it threw, or an empty string if it finished.
// Callers therefore read an empty result as success; an exception not derived from std::exception
// passes through.
QString Hata(const std::function<void()>& Is) {
    try {
        Is();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// The tests share one embedded database that lives as long as the process. SetUp empties the
// tables, but the generator behind DEYIM_OTO runs on, so a test may compare generated keys with
// each other and not with fixed numbers.
class DeyimTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        DbOrtami::Kur(QStringLiteral("deyim"));
        // The suite can be set up again in the same process, for example with a repeated run. Kur
        // then keeps the existing database, and creating the table a second time would fail.
        static bool kuruldu = false;
        if (kuruldu) return;
        kuruldu = true;
        DbOrtami::Calistir(QStringLiteral("CREATE TABLE DEYIM_OTO (ID INTEGER NOT NULL PRIMARY KEY,"
                                          " AD VARCHAR(40), BUYUK BIGINT, RESIM BLOB SUB_TYPE 0)"));
        DbOrtami::Calistir(QStringLiteral("CREATE GENERATOR GEN_DEYIM_OTO"));
        // The trigger numbers a row only when ID is Null. An insert that leaves ID out gets the
        // next number, and one that sets it, such as 500 in FireDACArkaUcu, keeps its own.
        DbOrtami::Calistir(QStringLiteral(
            "CREATE TRIGGER DEYIM_OTO_BI FOR DEYIM_OTO ACTIVE BEFORE INSERT POSITION 0 AS begin"
            " IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_DEYIM_OTO, 1); end"));
    }
    static void TearDownTestSuite() { DbOrtami::Birak(); }
    void SetUp() override {
        DbOrtami::Ortam().Mesajlar.clear();
        // Tests commit their rows, so a rollback could not clear them; Calistir commits each
        // DELETE before the test starts its own transactions.
        for (const char* t : {"T", "ANAHTARSIZ", "IKI", "SATIR", "TIPLER", "DEYIM_OTO"})
            DbOrtami::Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    }
    fb::Database* Db() { return DbOrtami::Ortam().Db.get(); }

    // Only committed work, as another connection sees it.
    QString Disaridan(const QString& Sql) {
        // A new connection for each call, so work still open in the test's transaction is not
        // seen. Gives the first column of the first row. No row and a Null value both give <null>,
        // so a check for absent rows asks for COUNT(*) and expects 0.
        auto db = TestSupport::databaseFor(Db()->DBName);
        db->Open();
        fb::Statement q(db.get());
        q.SetSQL(Sql);
        q.ExecQuery();
        return q.Eof() || q.Fields(0)->IsNull() ? QStringLiteral("<null>") : q.Fields(0)->AsString();
    }
    // Joins the statement's lines with a bar, so that one comparison covers both the text and
    // where its lines break.
    static QString Satirlar(TSorguCalistir* q) { return q->SQL().items().join(u'|'); }
};

TEST_F(DeyimTest, ReturningYeniAnahtariVerirSatirGeriOkunur) {
    ZIZInsert ins(QStringLiteral("DEYIM_OTO"));
    QList<int> idler;
    for (int i = 0; i < 2; ++i) {
        // One insert object serves both rounds, and each Insert starts a new record. The second
        // round sets nothing, so anything found in its row would have been carried over from the
        // first.
        ins.Insert();
        if (i == 0) {
            ins.FieldByName(QStringLiteral("AD"))->SetAsString(QStringLiteral("Şeker İğne"));
            // Far above 2147483647, the largest 32-bit integer, so a narrowing anywhere on the way
            // in or back would change it.
            ins.FieldByName(QStringLiteral("BUYUK"))->SetAsLargeInt(9000000000123LL);
        }
        ins.Execute();
        // With true the value is taken from the row RETURNING gave back. ID was not set as a
        // parameter, so the key can only come from the trigger.
        idler << ins.FieldByName(QStringLiteral("ID"), true)->AsInteger();
        ins.CommitRetaining();
    }
    EXPECT_EQ(Satirlar(ins.SorguCalistir()).section(u'|', -1), QStringLiteral("RETURNING ID"));
    ASSERT_GT(idler[0], 0);
    // Nothing else draws from the generator between the two rounds, so the keys follow each other;
    // the first may be any positive number.
    EXPECT_EQ(idler[1], idler[0] + 1);

    TSorguCalistir q(QStringLiteral("DEYIM_OTO"), dtDataSet);
    q.Ekle(QStringLiteral("SELECT * FROM DEYIM_OTO ORDER BY ID"));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.Deger(QStringLiteral("ID")).toInt64(), idler[0]);
    EXPECT_EQ(q.Deger(QStringLiteral("AD")).toString(), QStringLiteral("Şeker İğne"));
    EXPECT_EQ(q.Deger(QStringLiteral("BUYUK")).toInt64(), 9000000000123LL) << "64-bit kept";
    q.Next();
    // Values set only for the first row: the second has Null everywhere but its key.
    EXPECT_TRUE(q.Deger(QStringLiteral("AD")).isNull());
    EXPECT_TRUE(q.Deger(QStringLiteral("BUYUK")).isNull());
}

TEST_F(DeyimTest, ReturningSatirlari) {
    {
        // ID is asked for by name and is also the key of T, which an insert returns by itself; it
        // must still appear once. The statement is only built here and not run.
        ZIZInsert ins(QStringLiteral("T"), ZIZReturningAlanlari{QStringLiteral("ID")});
        ins.Insert();
        const QStringList s = ins.SorguCalistir()->SQL().items();
        // The last three lines are the closing bracket, the word RETURNING and the column.
        EXPECT_EQ(s.mid(s.size() - 3).join(u'|'), QStringLiteral(")|RETURNING |ID")) << "no duplicate key";
        EXPECT_EQ(s.first(), QStringLiteral("INSERT INTO T ("));
        EXPECT_EQ(s[1], QStringLiteral("    ID,"));
        EXPECT_TRUE(s.contains(QStringLiteral("    :B")));
    }
    {
        // This table has no primary key, so there is none to return by itself and the caller names
        // the columns. From the second on, each line begins with its comma.
        ZIZInsert ins(QStringLiteral("ANAHTARSIZ"),
                      ZIZReturningAlanlari{QStringLiteral("KODU"), QStringLiteral("AD")});
        ins.Insert();
        ins.FieldByName(QStringLiteral("KODU"))->SetAsString(QStringLiteral("K1"));
        ins.FieldByName(QStringLiteral("AD"))->SetAsString(QStringLiteral("Bir"));
        const QStringList s = ins.SorguCalistir()->SQL().items();
        EXPECT_EQ(s.mid(s.size() - 3).join(u'|'), QStringLiteral("RETURNING |KODU|, AD"));
        ins.Execute();
        EXPECT_EQ(ins.FieldByName(QStringLiteral("AD"), true)->AsString(), QStringLiteral("Bir"));
    }
    {
        ZIZInsert ins(QStringLiteral("T"));
        // True leaves the clause out, even though T has a key. It is set before Insert because
        // that call builds the text.
        ins.SetReturningKullanma(true);
        ins.Insert();
        EXPECT_FALSE(Satirlar(ins.SorguCalistir()).contains(QStringLiteral("RETURNING")));
    }
    {
        // A key of two columns is returned as a list.
        ZIZInsert ins(QStringLiteral("IKI"));
        ins.Insert();
        ins.FieldByName(QStringLiteral("YIL"))->SetAsInteger(2024);
        ins.FieldByName(QStringLiteral("SIRA"))->SetAsInteger(7);
        ins.Execute();
        // SIRA is the second key column, so reading it back shows that the whole key was returned
        // and not just its first part.
        EXPECT_EQ(ins.FieldByName(QStringLiteral("SIRA"), true)->AsInteger(), 7);
        ins.RollBack();
    }
}

// Two rows in one transaction, the second refused. ExecuteYapildi must fall back to false,
// although the first run had set it, and the commit must then leave the first row out as well.
TEST_F(DeyimTest, BasarisizExecuteYapilmisSayilmaz) {
    ZIZInsert ins(QStringLiteral("T"));
    ins.SetTransactionTipi(ttOkumaYazma);
    ins.Insert();
    ins.FieldByName(QStringLiteral("ID"))->SetAsInteger(1);
    ins.Execute();
    EXPECT_TRUE(ins.ExecuteYapildi());
    ins.Insert();
    ins.FieldByName(QStringLiteral("ID"))->SetAsInteger(1); // the same key again
    EXPECT_FALSE(Hata([&] { ins.Execute(); }).isEmpty());
    EXPECT_FALSE(ins.ExecuteYapildi());
    ins.Commit(); // must not commit the first row of the failed batch
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT COUNT(*) FROM T")), QStringLiteral("0"));
    // Closing must not commit the first row either, hence the same count once more.
    ins.Close();
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT COUNT(*) FROM T")), QStringLiteral("0"));
}

TEST_F(DeyimTest, BlobParametresiResmiSaklar) {
    QImage resim(4, 3, QImage::Format_RGB32);
    resim.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    ASSERT_TRUE(resim.save(&b, "PNG"));
    ZIZInsert ins(QStringLiteral("DEYIM_OTO"));
    ins.Insert();
    // The picture goes in as ready PNG bytes. RESIM is a binary blob (SUB_TYPE 0), so no character
    // set conversion touches them and they can be compared byte for byte below.
    ins.FieldByName(QStringLiteral("RESIM"))->SetAsVariant(Variant(png));
    ins.Execute();
    const int id = ins.FieldByName(QStringLiteral("ID"), true)->AsInteger();
    ins.CommitRetaining();

    TSorguCalistir q(QStringLiteral("DEYIM_OTO"), dtQuery);
    q.Ekle(QStringLiteral("SELECT RESIM FROM DEYIM_OTO WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
    q.Execute();
    QByteArray okunan;
    QBuffer o(&okunan);
    o.open(QIODevice::WriteOnly);
    q.FieldByName(QStringLiteral("RESIM"))->SaveToStream(o);
    EXPECT_EQ(okunan, png);
    EXPECT_FALSE(QImage::fromData(okunan, "PNG").isNull());

    // The picture helper saves a new record's picture through the insert parameter too.
    TMurvaResim kayitli;
    // Only the decoded image and a format name are given here, so the helper has to produce the
    // bytes itself.
    kayitli.Goruntu = resim;
    kayitli.Bicim = "PNG";
    ins.Insert();
    ASSERT_TRUE(ResmiParametreyeKaydet(ins.FieldByName(QStringLiteral("RESIM")), kayitli));
    ins.Execute();
    const int id2 = ins.FieldByName(QStringLiteral("ID"), true)->AsInteger();
    ins.CommitRetaining();
    // The query is closed before it gets the new key and runs again; otherwise the first record's
    // result would still be open.
    q.Close();
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id2);
    q.Execute();
    QByteArray okunan2;
    QBuffer o2(&okunan2);
    o2.open(QIODevice::WriteOnly);
    q.FieldByName(QStringLiteral("RESIM"))->SaveToStream(o2);
    const QImage geri = QImage::fromData(okunan2, "PNG");
    ASSERT_FALSE(geri.isNull());
    // Only the size is compared, as the helper's encoding need not match the bytes saved above.
    EXPECT_EQ(geri.size(), resim.size());
}

TEST_F(DeyimTest, FirmaVeYilYalnizcaVerildiginde) {
    {
        // Firm and year go to the constructor and are not set as fields, yet must stand in both
        // rows.
        ZIZInsert ins(QStringLiteral("SATIR"), QStringLiteral("F1"), 2024);
        for (int id : {1, 2}) {
            ins.Insert();
            ins.FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
            ins.Execute();
        }
        ins.CommitRetaining();
        // Without a firm and year both columns must stay Null, and not take an empty text or -1.
        // <null> could also mean that row 3 is absent, but the count of 3 after the first update
        // rules that out.
        ZIZInsert bos(QStringLiteral("SATIR"));
        bos.Insert();
        bos.FieldByName(QStringLiteral("ID"))->SetAsInteger(3);
        bos.FieldByName(QStringLiteral("KODU"))->SetAsString(QStringLiteral("X"));
        bos.Execute();
        bos.CommitRetaining();
    }
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT COUNT(*) FROM SATIR WHERE FIRMA_KODU = 'F1' AND YIL = 2024")),
              QStringLiteral("2"));
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT FIRMA_KODU FROM SATIR WHERE ID = 3")),
              QStringLiteral("<null>"));
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT YIL FROM SATIR WHERE ID = 3")), QStringLiteral("<null>"));

    {
        // No firm and year -1: no condition of either, so row 3 changes too.
        ZIZUpdate upd(QStringLiteral("SATIR"), {QStringLiteral("KODU")}, {});
        EXPECT_FALSE(Satirlar(upd.SorguCalistir()).contains(QStringLiteral("PFIRMA_KODU")));
        EXPECT_FALSE(Satirlar(upd.SorguCalistir()).contains(QStringLiteral("PYIL")));
        upd.FieldByName(QStringLiteral("KODU"))->SetAsString(QStringLiteral("A"));
        upd.Execute();
        upd.CommitRetaining();
    }
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT COUNT(*) FROM SATIR WHERE KODU = 'A'")), QStringLiteral("3"));
    {
        // ID >= 2 alone picks rows 2 and 3. Row 3 has Null in firm and year, which equals nothing,
        // so only row 2 gets B. The P in front keeps these two parameters apart from parameters
        // named after the columns themselves, such as :KODU.
        ZIZUpdate upd(QStringLiteral("SATIR"), {QStringLiteral("KODU")},
                      {TabloKriteriEkle(QStringLiteral("ID"), 2, kkBuyukEsit)}, QStringLiteral("F1"), 2024);
        EXPECT_EQ(
            Satirlar(upd.SorguCalistir()),
            QStringLiteral("UPDATE SATIR|SET|KODU=:KODU|WHERE|SATIR.ID>=:ID|AND FIRMA_KODU=:PFIRMA_KODU|"
                           "AND YIL=:PYIL"));
        upd.FieldByName(QStringLiteral("KODU"))->SetAsString(QStringLiteral("B"));
        upd.Execute();
        upd.CommitRetaining();
    }
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT LIST(ID) FROM SATIR WHERE KODU = 'B'")), QStringLiteral("2"));
}

TEST_F(DeyimTest, UpdateYalnizcaKriterlerinSectigiSatirlari) {
    for (int i = 1; i <= 8; ++i)
        DbOrtami::Calistir(QStringLiteral("INSERT INTO T (ID, AD, A, B) VALUES (%1, 'Ad %1', 0, 0)").arg(i));
    {
        // BETWEEN 3 AND 5 picks rows 3, 4 and 5, and the bracket removes row 4 by its name,
        // leaving 3 and 5. The criterion for ID 99 ends in false and is left out together with its
        // OR. No row has that ID, so only the text check on :YOK would notice if it stayed.
        ZIZUpdate upd(
            QStringLiteral("T"), {QStringLiteral("A"), QStringLiteral("B")},
            {TabloKriteriEkleCokDegerli(QStringLiteral("ID"), {3, 5}, kkBetween, sopAND,
                                        QStringLiteral(":ALT,:UST"), true),
             KriterVe(), KriterParantezAc(),
             TabloKriteriEkle(QStringLiteral("AD"), QStringLiteral("Ad 4"), kkEsitDegil),
             TabloKriteriEkle(QStringLiteral("ID"), 99, kkEsit, sopOR, QStringLiteral("YOK"), false),
             KriterParantezKapat()});
        const QStringList s = upd.SorguCalistir()->SQL().items();
        EXPECT_EQ(s.mid(0, 4).join(u'|'), QStringLiteral("UPDATE T|SET|A=:A,|B=:B"));
        EXPECT_FALSE(s.join(u' ').contains(QStringLiteral(":YOK"))) << "unapproved criterion left out";
        upd.FieldByName(QStringLiteral("A"))->SetAsInteger(9);
        // The column is found by name here, with 0 as its number; other tests pass an empty name
        // and pick the column by number.
        upd.VeriKoy(QStringLiteral("B"), 0, 7);
        upd.Execute();
        upd.CommitRetaining();
    }
    // LIST promises no order of its own, so the inner query sorts the rows first.
    EXPECT_EQ(Disaridan(QStringLiteral(
                  "SELECT LIST(ID) FROM (SELECT ID FROM T WHERE A = 9 AND B = 7 ORDER BY ID)")),
              QStringLiteral("3,5"));
    // Of the 8 rows two were changed, so 6 keep the 0 they were inserted with.
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT COUNT(*) FROM T WHERE A = 0")), QStringLiteral("6"));
    {
        // Every criterion unapproved: no WHERE clause, every row.
        ZIZUpdate upd(QStringLiteral("T"), {QStringLiteral("A")},
                      {TabloKriteriEkle(QStringLiteral("ID"), 1, kkEsit, sopAND, {}, false)});
        EXPECT_FALSE(Satirlar(upd.SorguCalistir()).contains(QStringLiteral("WHERE")));
        upd.FieldByName(QStringLiteral("A"))->SetAsInteger(1);
        upd.Execute();
        upd.CommitRetaining();
    }
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT COUNT(*) FROM T WHERE A = 1")), QStringLiteral("8"));
}

TEST_F(DeyimTest, BasarisizUpdateCommitEtmez) {
    DbOrtami::Calistir(QStringLiteral("INSERT INTO T (ID, AD) VALUES (1, 'x')"));
    // The row is picked by AD because ID is the column being set; the :ID parameter then belongs
    // to SET alone.
    ZIZUpdate upd(QStringLiteral("T"), {QStringLiteral("ID")},
                  {TabloKriteriEkle(QStringLiteral("AD"), QStringLiteral("x"))});
    upd.SetTransactionTipi(ttOkumaYazma);
    upd.FieldByName(QStringLiteral("ID"))->Clear(); // ID is NOT NULL: the database refuses
    EXPECT_FALSE(Hata([&] { upd.Execute(); }).isEmpty());
    EXPECT_FALSE(upd.ExecuteYapildi());
}

TEST_F(DeyimTest, GrideSiraliEkler) {
    // A grid column is matched to a table column by the name left after the grid's own:
    // tvListeTAMSAYI takes TAMSAYI. baskaSutun lacks that beginning and has no counterpart.
    TGridVerisi g(QStringLiteral("tvListe"));
    g.SutunEkle(QStringLiteral("tvListeID"));
    TGridVerisiSutunu* sira = g.SutunEkle(QStringLiteral("tvListeTAMSAYI"));
    g.SutunEkle(QStringLiteral("tvListeZAMAN"), QStringLiteral("DateTime"));
    g.SutunEkle(QStringLiteral("tvListeMETIN"), {}, false, 1); // hidden, but Tag 1
    g.SutunEkle(QStringLiteral("tvListePARA"), {}, false);     // hidden: left alone
    g.SutunEkle(QStringLiteral("baskaSutun"));
    // Only the sort column is filled, so a value in another cell later tells the new record from
    // the old ones.
    for (int v : {1, 3, 3, 5}) {
        const int k = g.KayitEkle();
        g.SetDeger(k, 1, v);
    }
    ZIZInsert ins(QStringLiteral("TIPLER"));
    ins.Insert();
    ins.FieldByName(QStringLiteral("ID"))->SetAsInteger(42);
    ins.FieldByName(QStringLiteral("TAMSAYI"))->SetAsInteger(3);
    ins.FieldByName(QStringLiteral("METIN"))->SetAsString(QStringLiteral("yeni"));
    // PARA does get a value, so its empty cell further down shows that the hidden column was
    // skipped, and not that there was nothing to show.
    ins.FieldByName(QStringLiteral("PARA"))->SetAsInteger(8);
    ins.Execute();
    bool cagrildi = false;
    // The new 3 goes behind both existing 3s, to index 3, and the 5 moves to index 4. The callback
    // already receives that final index. Its exception must not leave GrideEkle, nor undo the
    // record that was added.
    ins.GrideEkle(
        &g,
        [&](TGridGorunumu*, TOzelSorguCalistir*, int Kayit) {
            cagrildi = Kayit == 3;
            throw std::runtime_error("ekranın kendi hatası");
        },
        sira);
    EXPECT_TRUE(cagrildi);
    ASSERT_EQ(g.KayitSayisi(), 5);
    QList<int> siralar;
    for (int k = 0; k < 5; ++k)
        siralar << g.Deger(k, 1).toInt();
    EXPECT_EQ(siralar, (QList<int>{1, 3, 3, 3, 5})) << "after equal values, before 5";
    EXPECT_EQ(g.Deger(3, 0).toInt(), 42) << "key from RETURNING";
    // ZAMAN was not set, so its cell must be Null and not some zero date.
    EXPECT_TRUE(g.Deger(3, 2).isNull()) << "empty date";
    EXPECT_EQ(g.Deger(3, 3).toString(), QStringLiteral("yeni"));
    EXPECT_TRUE(g.Deger(3, 4).isNullOrEmpty());
    EXPECT_TRUE(g.Deger(4, 0).isNullOrEmpty()) << "moved record keeps only its own cells";
    EXPECT_EQ(g.OdakliKayit(), 3);
    // The update depth must be back at 0 although the callback threw; a grid left at a higher
    // depth would still count as being updated.
    EXPECT_EQ(g.GuncellemeDerinligi(), 0);
    ins.RollBack();
}

// An unknown name must end in an error that quotes it, before a statement runs. The insert lambdas
// call Insert to get there, while ZIZUpdate checks its names in the constructor, so building one
// is enough.
TEST_F(DeyimTest, BilinmeyenAdlarAdiylaHataVerir) {
    EXPECT_TRUE(Hata([] { ZIZInsert("YOK_BOYLE").Insert(); }).contains(QStringLiteral("\"YOK_BOYLE\"")));
    // The whole string counts as one table name, and no table is called that.
    EXPECT_TRUE(Hata([] { ZIZInsert("T; DROP TABLE T").Insert(); }).contains(QStringLiteral("tablo yok")));
    EXPECT_TRUE(Hata([] {
                    ZIZUpdate(QStringLiteral("YOK_BOYLE"), {QStringLiteral("A")}, {});
                }).contains(QStringLiteral("\"YOK_BOYLE\"")));
    // T has both A and B, but the entry is looked up as a single column name and is not split at
    // the comma.
    EXPECT_EQ(Hata([] { ZIZUpdate(QStringLiteral("T"), {QStringLiteral("A=1, B")}, {}); }),
              QStringLiteral("\"T\" tablosunda \"A=1, B\" adında bir alan yok."));
    // Columns used in criteria are checked like those in the SET list, and with the same message.
    EXPECT_EQ(Hata([] {
                  ZIZUpdate(QStringLiteral("T"), {QStringLiteral("A")},
                            {TabloKriteriEkle(QStringLiteral("C"), 1)});
              }),
              QStringLiteral("\"T\" tablosunda \"C\" adında bir alan yok."));
    ZIZInsert ins(QStringLiteral("T"));
    ins.Insert();
    EXPECT_EQ(Hata([&] { ins.FieldByName(QStringLiteral("YOKALAN")); }),
              QStringLiteral("\"T\" tablosunda \"YOKALAN\" adında bir alan yok."));
    EXPECT_TRUE(Hata([] { ZIZInsert(QString()).Insert(); }).contains(QStringLiteral("Tablo adı")));
}

// The firm-year design: its tables are the only names, its truth values "T" / "F", and a
// column picked by the number its description begins with.
TEST_F(DeyimTest, FirmaYiliTasarimiIle) {
    // db is declared before the design that points to it, so it is destroyed after the design.
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("deyim_firmayili"));
    TohumTest::TablolariOlustur(*db, {QStringLiteral("STOK")});
    VeriTasarimi::TVeriTAsarimi t;
    t.SetTablolar(TohumTest::FirmaYiliTasarimi());
    t.BooleanTipi = VeriTasarimi::btString;
    t.SetDefaultDatabase(db.get());
    // T is a table of the suite's shared database, but this design does not list it, and the
    // message speaks of the design.
    EXPECT_EQ(Hata([&] { ZIZInsert(QStringLiteral("T"), {}, -1, &t).Insert(); }),
              QStringLiteral("Veri tasarımında \"T\" adında bir tablo yok."));

    VeriTasarimi::TFirebirdFieldDef* ad = t.AlanBul(QStringLiteral("STOK"), QStringLiteral("STOK_ADI"));
    ASSERT_NE(ad, nullptr);
    // The leading digits are read as a number, so 012 answers to 12 in VeriKoy below.
    ad->Aciklama = QStringLiteral("012 - Stok adı");
    ZIZInsert ins(QStringLiteral("STOK"), {}, -1, &t);
    ins.Insert();
    ins.FieldByName(QStringLiteral("STOK_KODU"))->SetAsString(QStringLiteral("S1"));
    // 100 characters go in and 75 must come back. Without the cut Firebird would refuse the text
    // as too long for the column.
    ins.VeriKoy({}, 12, QString(100, u'x'));         // cut to the column size
    // An unknown number is passed over without an error, unlike an unknown name, which throws.
    ins.VeriKoy({}, 999, QStringLiteral("hiçbiri")); // no such number: nothing
    ins.Execute();
    const int id = ins.FieldByName(QStringLiteral("ID"), true)->AsInteger();
    EXPECT_GT(id, 0);
    ins.CommitRetaining();

    // The query gets the same design as the insert; the default design belongs to the other
    // database, which has no STOK table.
    TSorguCalistir q(QStringLiteral("STOK"), dtQuery, nullptr, &t);
    q.Ekle(QStringLiteral("SELECT STOK_KODU, STOK_ADI FROM STOK WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
    q.Execute();
    EXPECT_EQ(q.FieldByName(QStringLiteral("STOK_KODU"))->AsString(), QStringLiteral("S1"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("STOK_ADI"))->AsString(), QString(75, u'x'));
}

} // namespace

namespace {

TEST_F(DeyimTest, AlanNesneleriParametreyiVeHafizayiKullanir) {
    ZIZInsert ins(QStringLiteral("DEYIM_OTO"));
    // FieldByName2 ignores case and gives the same object for the same column. The pointer is used
    // below across Insert, Execute, RollBack and Close.
    ZIZMurvaField* ad = ins.FieldByName2(QStringLiteral("ad"));
    EXPECT_EQ(ins.FieldByName2(QStringLiteral("AD")), ad);
    ad->SetAsString(QStringLiteral("hafızada")); // no statement yet: kept in memory
    EXPECT_EQ(ad->AsString(), QStringLiteral("hafızada"));
    ins.Insert();
    // Once Insert has built the statement, the same object writes to its parameter, which is why
    // FieldByName sees the new value.
    ad->SetAsString(QStringLiteral("Çiçek"));
    ins.FieldByName2(QStringLiteral("BUYUK"))->SetAsLargeInt(-9000000000123LL);
    EXPECT_EQ(ins.FieldByName(QStringLiteral("AD"))->AsString(), QStringLiteral("Çiçek"));
    ins.Execute();
    // Copies the values into the field objects while the statement still has them, so it must come
    // before Close. It also replaces the text kept in memory before Insert: the check after Close
    // expects Çiçek and not the earlier value.
    ins.VeriAlanlariniHafizayaAl();
    ins.RollBack();
    ins.Close();
    EXPECT_EQ(ad->AsString(), QStringLiteral("Çiçek")) << "memory copy outlives the statement";
    EXPECT_EQ(ins.FieldByName2(QStringLiteral("BUYUK"))->AsLargeInt(), -9000000000123LL);
}

} // namespace

namespace {

// The second back-end: the insert runs through an open of its data set, the update executes.
TEST_F(DeyimTest, FireDACArkaUcu) {
    // The design chooses the back-end: given its database through SetDefaultFDConnection, it makes
    // the insert work with an FDQuery. No tables are set in it, and DEYIM_OTO is still accepted.
    VeriTasarimi::TVeriTAsarimi t;
    t.SetDefaultFDConnection(Db());
    ZIZInsert ins(QStringLiteral("DEYIM_OTO"), {}, -1, &t);
    EXPECT_EQ(ins.DataSetTipi(), dstFDQuery);
    ins.Insert();
    // A key set by hand, which the trigger leaves as it is, so the checks can name the row without
    // reading a returned key.
    const int id = 500;
    ins.FieldByName(QStringLiteral("ID"))->SetAsInteger(id);
    ins.FieldByName(QStringLiteral("AD"))->SetAsString(QStringLiteral("fd"));
    ins.Execute();
    ins.CommitRetaining();
    // Read over a separate connection of the usual kind, so the row must really be committed and
    // not merely visible to this back-end.
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT AD FROM DEYIM_OTO WHERE ID = %1").arg(id)),
              QStringLiteral("fd"));
    ZIZUpdate upd(QStringLiteral("DEYIM_OTO"), {QStringLiteral("AD")},
                  {TabloKriteriEkle(QStringLiteral("ID"), id)}, {}, -1, &t);
    upd.FieldByName(QStringLiteral("AD"))->SetAsString(QStringLiteral("fd2"));
    upd.Execute();
    upd.CommitRetaining();
    EXPECT_EQ(Disaridan(QStringLiteral("SELECT AD FROM DEYIM_OTO WHERE ID = %1").arg(id)),
              QStringLiteral("fd2"));
}

} // namespace

namespace {

TEST_F(DeyimTest, YeniSatirTabloNesnesindenOkunur) {
    ZIZInsert ins(QStringLiteral("DEYIM_OTO"));
    ins.Insert();
    ins.FieldByName(QStringLiteral("AD"))->SetAsString(QStringLiteral("tablodan"));
    ins.FieldByName(QStringLiteral("BUYUK"))->SetAsLargeInt(5000000000LL);
    ins.Execute();
    const int id = ins.FieldByName(QStringLiteral("ID"), true)->AsInteger();
    // Committed before ZIZTablo reads, so the result does not depend on the two sharing a
    // transaction.
    ins.CommitRetaining();
    ZIZTablo t;
    ASSERT_TRUE(t.Open(QStringLiteral("DEYIM_OTO"), {}, {TabloKriteriEkle(QStringLiteral("ID"), id)}));
    // The ID criterion must give exactly one row, although other tests use the same table.
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("AD"))->AsString(), QStringLiteral("tablodan"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("BUYUK"))->AsLargeInt(), 5000000000LL);
    t.Close();
}

} // namespace

namespace {

// VeriKoy by the design type of a column picked by number (and the date rule by name).
TEST_F(DeyimTest, VeriKoyTasarimTipineGore) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("deyim_verikoy"));
    TohumTest::TablolariOlustur(*db, {QStringLiteral("STOK")});
    VeriTasarimi::TVeriTAsarimi t;
    t.SetTablolar(TohumTest::FirmaYiliTasarimi());
    t.BooleanTipi = VeriTasarimi::btString;
    t.SetDefaultDatabase(db.get());
    // The place in this list decides the number: the loop below writes descriptions from "001 - x"
    // to "005 - x", and alanlar[d.No - 1] leads back from number to name.
    const QStringList alanlar{QStringLiteral("MUHASEBE_KODU_ELLEN"), QStringLiteral("TL_ALIS_FIYATI"),
                              QStringLiteral("OZEL_TARIH1"), QStringLiteral("BIRIM1_KAC_BIRIM2"),
                              QStringLiteral("ORT_STOK_KALMA_SURESI")};
    for (int i = 0; i < alanlar.size(); ++i)
        t.AlanBul(QStringLiteral("STOK"), alanlar[i])->Aciklama =
            QStringLiteral("%1 - x").arg(i + 1, 3, 10, QChar(u'0'));
    // One case: the column's number, the value handed to VeriKoy, and the text the database must
    // then give for the column.
    struct Durum {
        int No;
        Variant Deger;
        QString Beklenen;
    };
    // With btString a value of 5 becomes T and an empty one F. Empty and Null numbers become 0,
    // and a decimal comma is accepted, so 12,5 is stored as 12.5. A day past the end of its month
    // falls back to the last one: 31.02.2024 becomes 29 February, as 2024 is a leap year.
    const QList<Durum> durumlar{
        {1, 5, QStringLiteral("T")},
        {1, QString(), QStringLiteral("F")},
        {2, QString(), QStringLiteral("0")},
        {2, QStringLiteral("12,5"), QStringLiteral("12.5")},
        {3, QStringLiteral("31.02.2024"), QStringLiteral("2024-02-29")},
        {3, QStringLiteral("05.03.2024"), QStringLiteral("2024-03-05")},
        {4, 2.75, QStringLiteral("2.75")},
        {5, QStringLiteral("17"), QStringLiteral("17")},
        {5, Variant::null(), QStringLiteral("0")},
    };
    for (const Durum& d : durumlar) {
        // Adds the column number and the value to a failure's message, since all cases fail at the
        // same line.
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(d.No).arg(d.Deger.toString()).toStdString());
        ZIZInsert ins(QStringLiteral("STOK"), {}, -1, &t);
        ins.Insert();
        ins.VeriKoy({}, d.No, d.Deger);
        ins.Execute();
        const int id = ins.FieldByName(QStringLiteral("ID"), true)->AsInteger();
        ins.CommitRetaining();
        TSorguCalistir q(QStringLiteral("STOK"), dtQuery, nullptr, &t);
        // Cast to text, so that one comparison serves truth values, numbers and dates alike. D
        // gives the result one name whichever column is read.
        q.Ekle(QStringLiteral("SELECT CAST(%1 AS VARCHAR(30)) D FROM STOK WHERE ID = :ID")
                   .arg(alanlar[d.No - 1]));
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        q.Execute();
        QString v = q.FieldByName(QStringLiteral("D"))->AsString();
        if (v.contains(u'.') && d.No != 3) v = QString::number(v.toDouble());
        EXPECT_EQ(v, d.Beklenen);
    }
}

} // namespace

namespace {

TEST_F(DeyimTest, IsParcaciklaCalisir) {
    ZIZInsert ins(QStringLiteral("DEYIM_OTO"));
    ins.Insert();
    ins.FieldByName(QStringLiteral("AD"))->SetAsString(QStringLiteral("iş parçacığı"));
    // With true the statement runs in a thread whose name begins with ExecThr. The returned key is
    // read on the very next lines, so Execute must not come back before that thread has finished.
    ins.Execute(true);
    EXPECT_TRUE(SonThreadAdi().startsWith(QStringLiteral("ExecThr")));
    EXPECT_GT(ins.FieldByName(QStringLiteral("ID"), true)->AsInteger(), 0);
    // The transaction the other thread worked in is still this object's own and is ended from
    // here.
    ins.RollBack();
}

} // namespace
