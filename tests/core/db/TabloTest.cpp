// The table object on an embedded database: generated SELECT texts and their rows, the table as
// a plain data set (fields, rows, position, state, events, links), worker-thread opening, the
// default design's transactions, and names the design does not know.
#include "core/db/VeriKatmani.h"
#include "core/db/ZIZTablo.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/MemData.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"
#include "tests/support/SahteVeriMesajlari.h"
#include "tests/support/VeriOkuma.h"

#include <QAbstractItemModelTester>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace MurvaDB;
using VeriTasarimi::TVeriTAsarimi;

namespace {

// A size of 0 leaves the Size element out, as for Integer or Blob fields. Name and type are
// inserted without escaping, so they must be plain XML text.
QByteArray AlanXml(const char* ad, const char* tip, int boy = 0) {
    QByteArray s = QByteArray("<Field><Name>") + ad + "</Name><Type>" + tip + "</Type>";
    if (boy) s += "<Size>" + QByteArray::number(boy) + "</Size>";
    return s + "</Field>";
}

// The design of the test tables, as the program's design documents give it.
QByteArray TasarimXml() {
    // Field names here have to match the tables made by VeritabaniKur: ZIZTablo checks names
    // against this design, and the database checks them again when the statement runs.
    QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Database><Tables>";
    x += "<STOK><Fields>" + AlanXml("ID", "AutoInc") + AlanXml("KODU", "String", 20) +
         AlanXml("GRUP_ID", "Integer") + AlanXml("YIL", "Integer") + AlanXml("FIRMA_KODU", "String", 10) +
         AlanXml("REF_NO", "Largeint") + AlanXml("RESIM", "Blob") + "</Fields></STOK>";
    x += "<STOK_GRUPLARI><Fields>" + AlanXml("ID", "AutoInc") + AlanXml("ADI", "String", 40) +
         "</Fields></STOK_GRUPLARI>";
    x += "<CARI><Fields>" + AlanXml("ID", "AutoInc") + AlanXml("KODU", "String", 20) + "</Fields></CARI>";
    x += "<HAREKET><Fields>" + AlanXml("ID", "AutoInc") + AlanXml("ACIKLAMA", "String", 40) +
         "</Fields></HAREKET>";
    x += "<YON_ICERIK_YETKILERI><Fields>" + AlanXml("ID", "AutoInc") + AlanXml("ICERIK_KODU", "Integer") +
         AlanXml("ICERIK_ID", "Integer") + AlanXml("KULLANICI_ID", "Integer") +
         AlanXml("KULLANICI_GRUBU_ID", "Integer") + "</Fields></YON_ICERIK_YETKILERI>";
    return x + "</Tables></Database>";
}

// Each statement is committed on its own. A table must be committed before rows can go into it,
// and rows before the transactions that read the tables can see them.
void Yurut(fb::Database& db, const char* sql) {
    db.ExecuteImmediate(QString::fromUtf8(sql));
    db.DefaultUpdateTransaction()->Commit();
}

// The five STOK rows are chosen so that each filter drops a different one: with codes like 'A%',
// year 2024 and firm '01', B1 fails on the code, A3 on the year and A4 on the firm, which leaves
// A1 and A2.
std::unique_ptr<fb::Database> VeritabaniKur(const QString& ad) {
    auto db = TestSupport::createEmbeddedDatabase(ad);
    Yurut(
        *db,
        "CREATE TABLE STOK (ID INTEGER NOT NULL PRIMARY KEY, KODU VARCHAR(20), GRUP_ID INTEGER, YIL INTEGER,"
        " FIRMA_KODU VARCHAR(10), REF_NO BIGINT, RESIM BLOB SUB_TYPE 0)");
    Yurut(*db, "CREATE TABLE STOK_GRUPLARI (ID INTEGER NOT NULL PRIMARY KEY, ADI VARCHAR(40))");
    Yurut(*db, "CREATE TABLE CARI (ID INTEGER NOT NULL PRIMARY KEY, KODU VARCHAR(20))");
    Yurut(*db, "CREATE TABLE HAREKET (ID INTEGER NOT NULL PRIMARY KEY, ACIKLAMA VARCHAR(40))");
    // One block inserts all 3000 rows in a single statement. The worker-thread test needs that
    // many, so that the grid model is read while rows are still arriving.
    Yurut(*db, "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 3000) DO BEGIN"
               " INSERT INTO HAREKET VALUES (:I, 'Hareket ' || :I); I = I + 1; END END");
    Yurut(*db, "CREATE TABLE YON_ICERIK_YETKILERI (ID INTEGER NOT NULL PRIMARY KEY, ICERIK_KODU INTEGER,"
               " ICERIK_ID INTEGER, KULLANICI_ID INTEGER, KULLANICI_GRUBU_ID INTEGER)");
    Yurut(*db, "CREATE GENERATOR STOK_ID_AI");
    Yurut(*db, "CREATE GENERATOR CARI_ID_AI");
    Yurut(*db, "INSERT INTO STOK_GRUPLARI VALUES (1, 'Gıda')");
    Yurut(*db, "INSERT INTO STOK_GRUPLARI VALUES (2, 'Yapı')");
    // 1099511627776 is 2 to the power of 40 and does not fit into 32 bits; AlanCepheleriVeBloblar
    // reads it back to show that no half is lost.
    Yurut(*db, "INSERT INTO STOK VALUES (1, 'A1', 1, 2024, '01', 1099511627776, NULL)");
    Yurut(*db, "INSERT INTO STOK VALUES (2, 'A2', 2, 2024, '01', 5, NULL)");
    Yurut(*db, "INSERT INTO STOK VALUES (3, 'B1', 1, 2024, '01', 6, NULL)");
    Yurut(*db, "INSERT INTO STOK VALUES (4, 'A3', 1, 2023, '01', 7, NULL)");
    Yurut(*db, "INSERT INTO STOK VALUES (5, 'A4', 1, 2024, '02', 8, NULL)");
    Yurut(*db, "INSERT INTO CARI VALUES (1, 'C1')");
    Yurut(*db, "INSERT INTO CARI VALUES (2, 'C2')");
    // One rights row that points elsewhere: the LEFT JOIN keeps every row.
    Yurut(*db, "INSERT INTO YON_ICERIK_YETKILERI VALUES (1, 5, 99, 7, 4)");
    return db;
}

// The design gets a plain pointer, and the database stays with the caller, who has to keep it
// alive for as long as the design is used.
std::unique_ptr<TVeriTAsarimi> TasarimKur(fb::Database* db) {
    auto t = std::make_unique<TVeriTAsarimi>();
    t->Tablolar().XMLBelgesiniOku(TasarimXml());
    t->SetDefaultDatabase(db);
    return t;
}

int SatirSay(fb::Database& db, const QString& sql) {
    return TestSupport::Sayi(db, sql);
}

// The database is made once for the suite, while the design, the message catcher and the user
// state are made anew for each test. A test that commits changes to Db has to take them back
// itself.
class TabloTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        VeriKatmaniniBaslat();
        Db = VeritabaniKur(QStringLiteral("tablo"));
    }
    static void TearDownTestSuite() { Db.reset(); }
    // The fixture's design becomes the program-wide default, which is what a ZIZTablo built
    // without arguments works with. The former default is kept for TearDown. An empty user code
    // stands for nobody logged in.
    void SetUp() override {
        eskiTasarim = VeriTasarimi::VarsayilanVeriTasarimi;
        Tasarim = TasarimKur(Db.get());
        VeriTasarimi::VarsayilanVeriTasarimi = Tasarim.get();
        fMesajlar = std::make_unique<TSahteVeriMesajlari>([this](const QString& m) { Mesajlar << m; });
        AktifKullanici->KullaniciKodu.clear();
    }
    // The global pointer goes back to the saved design, so nothing that runs after the test finds
    // the fixture's freed one. The user code is emptied again because some tests log a user in.
    void TearDown() override {
        Tasarim.reset();
        VeriTasarimi::VarsayilanVeriTasarimi = eskiTasarim;
        fMesajlar.reset();
        AktifKullanici->KullaniciKodu.clear();
    }
    // It reads the lines of the table's current runner, so it can be called only after an Open:
    // after Close, SorguCalistir() is null.
    static QStringList Satirlar(ZIZTablo& t) {
        QStringList l;
        for (int i = 0; i < t.SorguCalistir()->SQL().Count(); ++i)
            l << t.SorguCalistir()->SQL()[i];
        return l;
    }

    // It is static because all tests of the suite use it; the unique_ptr below it belongs to one
    // test only.
    static inline std::unique_ptr<fb::Database> Db;
    std::unique_ptr<TVeriTAsarimi> Tasarim;
    QStringList Mesajlar;
    TVeriTAsarimi* eskiTasarim = nullptr;
    std::unique_ptr<TSahteVeriMesajlari> fMesajlar;
};

// This checks the full generated text with a join, a rights condition, a criterion, a year and a
// firm, then the parameter values, and at last the rows. An error can thus be placed at the text
// or at the data.
TEST_F(TabloTest, StokOrnegiMetniVeSatirlari) {
    // A filled user code makes the rights part use this user's ID and groups. The group list is a
    // text, and it is split into one parameter per group.
    AktifKullanici->KullaniciKodu = QStringLiteral("ali");
    AktifKullanici->KullaniciID = 7;
    AktifKullanici->UyeOlduguGrupIDleriSQLMetni = QStringLiteral("1,4");
    ZIZTablo t;
    t.Join(true, QStringLiteral("GRUP_ID"), QStringLiteral("STOK_GRUPLARI AS G"), QStringLiteral("ID"),
           QStringLiteral("ADI"), {}, {});
    t.YetkiIcerikTipi = 5;
    const TKriterArray k{
        TabloKriteriEkle(QStringLiteral("KODU"), QStringLiteral("A%"), kkLike, sopAND, QStringLiteral(":K"))};
    ASSERT_TRUE(t.Open(QStringLiteral("STOK"),
                       {QStringLiteral("ID"), QStringLiteral("STOK.KODU"), QStringLiteral("G.ADI")}, k,
                       QStringLiteral("01"), 2024));
    // Once a join exists, the bare name ID is written as STOK.ID. The ORDER BY in the subselect
    // puts the user's own row before group rows and then the lowest ID first; ROWS 1 keeps only
    // that one, so the join cannot list a record twice.
    const QStringList beklenen{"SELECT", "    STOK.ID,", "    STOK.KODU,", "    G.ADI", "FROM", "    STOK ",
                               // one rights row per record; kind, user and groups are parameters
                               "LEFT JOIN YON_ICERIK_YETKILERI ON (YON_ICERIK_YETKILERI.ID=(SELECT YIY.ID "
                               "FROM YON_ICERIK_YETKILERI YIY",
                               "     WHERE (YIY.ICERIK_ID=STOK.ID)",
                               "     AND (YIY.ICERIK_KODU=:ICERIK_KODU)", "     AND (",
                               "         (COALESCE(YIY.KULLANICI_ID,0)=:ICERIK_KULLANICI_ID)",
                               "         OR (COALESCE(YIY.KULLANICI_GRUBU_ID,0) IN "
                               "(:ICERIK_GRUP_ID_1,:ICERIK_GRUP_ID_2))",
                               "          )",
                               "     ORDER BY IIF(COALESCE(YIY.KULLANICI_ID,0)=:ICERIK_KULLANICI_ID,0,1), "
                               "YIY.ID ROWS 1))",
                               "LEFT JOIN STOK_GRUPLARI AS G ON G.ID=STOK.GRUP_ID ", "WHERE",
                               "STOK.KODU LIKE :K", "AND YIL=:YIL", "AND FIRMA_KODU=:FIRMA_KODU"};
    EXPECT_EQ(Satirlar(t), beklenen);
    EXPECT_TRUE(t.SorguCalistir()->SadeceSelect());
    // "1,4" becomes two parameters, ICERIK_GRUP_ID_1 with 1 and ICERIK_GRUP_ID_2 with 4.
    EXPECT_EQ(t.ParamByName(QStringLiteral("ICERIK_KODU"))->AsInteger(), 5);
    EXPECT_EQ(t.ParamByName(QStringLiteral("ICERIK_KULLANICI_ID"))->AsInteger(), 7);
    EXPECT_EQ(t.ParamByName(QStringLiteral("ICERIK_GRUP_ID_2"))->AsInteger(), 4);
    QStringList satirlar;
    for (t.First(); !t.Eof(); t.Next())
        satirlar << t.FieldByName(QStringLiteral("KODU"))->AsString() + u'/' +
                        t.FieldByName(QStringLiteral("ADI"))->AsString();
    // The select has no ORDER BY, so the rows are sorted here before they are compared.
    satirlar.sort();
    EXPECT_EQ(satirlar, (QStringList{QStringLiteral("A1/Gıda"), QStringLiteral("A2/Yapı")}));
    EXPECT_TRUE(Mesajlar.isEmpty()) << Mesajlar.join(u'\n').toStdString();
}

// A user in two groups with a row of their own and rows of both groups on one record: the record
// is listed once, joined with the user's own row; a record with only group rows gets the first of
// them; rows of other users, other groups and other kinds join nothing, and every record is listed.
TEST_F(TabloTest, IcerikYetkisiKaydiBirKezVerir) {
    // Columns are ID, kind, record, user and group. Record 1 has the user's own row 21 beside two
    // group rows, so 21 wins. Record 2 has group rows only, so the lower ID 23 wins. Record 3
    // belongs to user 8 and group 9, and row 27 is of kind 5, so neither joins.
    const char* haklar[] = {
        "INSERT INTO YON_ICERIK_YETKILERI VALUES (20, 6, 1, NULL, 4)",
        "INSERT INTO YON_ICERIK_YETKILERI VALUES (21, 6, 1, 7, NULL)",
        "INSERT INTO YON_ICERIK_YETKILERI VALUES (22, 6, 1, NULL, 1)",
        "INSERT INTO YON_ICERIK_YETKILERI VALUES (23, 6, 2, NULL, 4)",
        "INSERT INTO YON_ICERIK_YETKILERI VALUES (24, 6, 2, NULL, 1)",
        "INSERT INTO YON_ICERIK_YETKILERI VALUES (25, 6, 3, 8, NULL)",
        "INSERT INTO YON_ICERIK_YETKILERI VALUES (26, 6, 3, NULL, 9)",
        "INSERT INTO YON_ICERIK_YETKILERI VALUES (27, 5, 4, 7, NULL)",
    };
    for (const char* h : haklar)
        Yurut(*Db, h);
    AktifKullanici->KullaniciKodu = QStringLiteral("ali");
    AktifKullanici->KullaniciID = 7;
    AktifKullanici->UyeOlduguGrupIDleriSQLMetni = QStringLiteral("1,4");
    const auto liste = [](ZIZTablo& t) {
        QStringList l;
        for (t.First(); !t.Eof(); t.Next())
            l << t.FieldByName(QStringLiteral("KODU"))->AsString() + u'/' +
                     t.FieldByName(QStringLiteral("HAK_ID"))->AsString();
        return l;
    };
    ZIZTablo t;
    t.YetkiIcerikTipi = 6;
    // The extra text goes to the end of the select; with a fixed order the lists below can be
    // compared directly.
    t.IlaveSQL().SetText(QStringLiteral("ORDER BY STOK.ID"));
    const QStringList alanlar{QStringLiteral("ID"), QStringLiteral("KODU"),
                              QStringLiteral("YON_ICERIK_YETKILERI.ID AS HAK_ID")};
    ASSERT_TRUE(t.Open(QStringLiteral("STOK"), alanlar));
    EXPECT_EQ(liste(t), (QStringList{"A1/21", "A2/23", "B1/", "A3/", "A4/"}));
    EXPECT_EQ(t.RecordCount(), 5);

    // the row window still applies to the text with the rights part
    t.Skip().SetBitis(2);
    // The same table object is opened again without a Close, with only the window changed. Bitis 2
    // must cut after two records, which also holds because the rights join adds no rows.
    ASSERT_TRUE(t.Open(QStringLiteral("STOK"), alanlar)) << Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(liste(t), (QStringList{"A1/21", "A2/23"}));
    // Zero takes the limit away again, or the next open would list two records only.
    t.Skip().SetBitis(0);

    // nobody logged in: the fixed user 2 and the groups 3, 2, 1 see group 1's row only
    AktifKullanici->KullaniciKodu.clear();
    // Among the groups 3, 2 and 1 only group 1 has rows of kind 6: row 22 for record 1 and row 24
    // for record 2.
    ASSERT_TRUE(t.Open(QStringLiteral("STOK"), alanlar));
    EXPECT_EQ(liste(t), (QStringList{"A1/22", "A2/24", "B1/", "A3/", "A4/"}));
    // The rows were committed to the shared database. Row 1, made with the database, has a lower
    // ID and stays.
    Yurut(*Db, "DELETE FROM YON_ICERIK_YETKILERI WHERE ID >= 20");
    EXPECT_TRUE(Mesajlar.isEmpty()) << Mesajlar.join(u'\n').toStdString();
}

// A criterion value that cannot be set ends the open with the error instead of running the query
// without it: nothing stays active, not even the rows of an earlier open.
TEST_F(TabloTest, KonamayanKriterDegeriAcmayiDurdurur) {
    // "bir" is no number, so it cannot be set for the integer field GRUP_ID. Both ways a criterion
    // can arrive are tried, because each has its own message.
    const struct {
        const char* Ad;
        bool Kendi; // the table's own criterion or one passed to Open
        const char* Mesaj;
    } durumlar[] = {{"passed", false, "Hatalı Parametre=GRUP_ID, :G\r"},
                    {"own", true, "Hatalı Parametre=\"GRUP_ID\"\r"}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        Mesajlar.clear();
        ZIZTablo t;
        // A successful open comes first, so the checks below also prove that its rows are gone
        // after the failed one.
        ASSERT_TRUE(t.Open(QStringLiteral("STOK"), {QStringLiteral("ID")}));
        const TTabloKriteri k = TabloKriteriEkle(QStringLiteral("GRUP_ID"), QStringLiteral("bir"), kkEsit,
                                                 sopAND, QStringLiteral(":G"));
        TKriterArray kriterler;
        if (d.Kendi)
            t.KriterEkle(k);
        else
            kriterler << k;
        EXPECT_FALSE(t.Open(QStringLiteral("STOK"), {QStringLiteral("ID")}, kriterler));
        // The table and its back-end are asked separately: a back-end left open would still hold
        // the earlier rows.
        EXPECT_FALSE(t.Active());
        EXPECT_FALSE(t.GercekDataSet()->Active());
        EXPECT_EQ(t.State(), dsInactive);
        EXPECT_TRUE(t.HataMesaji.startsWith(QString::fromUtf8(d.Mesaj))) << t.HataMesaji.toStdString();
        EXPECT_EQ(Mesajlar, QStringList{t.HataMesaji}) << "one message, no SQL error after it";

        // The flag only keeps the message from being shown; the open still fails and returns
        // false.
        t.HataMesajiVerme = true;
        Mesajlar.clear();
        EXPECT_FALSE(t.Open(QStringLiteral("STOK"), {QStringLiteral("ID")}, kriterler));
        EXPECT_TRUE(Mesajlar.isEmpty());
    }
    // a comparison that takes no value opens normally with a value given
    ZIZTablo n;
    // IS NULL compares with nothing, so the value 1 is not used and must not stop the open. RESIM
    // is null in all five rows.
    const TKriterArray bos{
        TTabloKriteri{QStringLiteral("RESIM"), kkIsNull, {1}, sopAND, QStringLiteral(":R"), true}};
    ASSERT_TRUE(n.Open(QStringLiteral("STOK"), {QStringLiteral("ID")}, bos)) << n.HataMesaji.toStdString();
    EXPECT_EQ(n.RecordCount(), 5);
    // no table name: the runner's message ends the open
    Mesajlar.clear();
    // A missing table name gives false and a message. This differs from a name that the design
    // does not know, for which Open throws.
    EXPECT_FALSE(n.Open(QString(), {QStringLiteral("ID")}));
    EXPECT_EQ(Mesajlar, QStringList{QStringLiteral("SorguCalistir: Tablo adı belirtilmedi !")});
}

// The row-fill procedure's error of grid fixing reaches the caller, with the cells written and the
// grid's update bracket closed.
TEST_F(TabloTest, GridDuzeltSatirHatasiniIletir) {
    // The criterion leaves only the row with ID 2, so the value expected in the grid is C2.
    ZIZTablo t;
    ASSERT_TRUE(t.Open(QStringLiteral("CARI"), {QStringLiteral("ID"), QStringLiteral("KODU")},
                       {TabloKriteriEkle(QStringLiteral("ID"), 2, kkEsit, sopAND, QStringLiteral(":ID"))}));
    TGridVerisi grid(QStringLiteral("tv"));
    // The column is found by the grid's name followed by the field's name: "tv" and "KODU".
    grid.SutunEkle(QStringLiteral("tvKODU"));
    grid.KaydaOdaklan(grid.KayitEkle());
    // It has the parameters of a row-fill procedure but ignores them and throws at its first call.
    const auto hata = [](TGridGorunumu*, TOzelSorguCalistir*, int) {
        throw EVeriKatmaniHatasi(QStringLiteral("satır doldurulamadı"));
    };
    EXPECT_THROW(t.GridDuzelt(&grid, hata), EVeriKatmaniHatasi);
    // The cell already holds its value, so the cells are written before the procedure is called.
    // The depth of 0 after it shows that the update bracket is closed on the error path too.
    EXPECT_EQ(grid.Deger(0, 0).toString(), QStringLiteral("C2"));
    EXPECT_EQ(grid.GuncellemeDerinligi(), 0);
}

TEST_F(TabloTest, CariOrnegiVeParametresi) {
    ZIZTablo t;
    const TKriterArray k{TabloKriteriEkle(QStringLiteral("KODU"), QStringLiteral("C2"), kkEsit, sopAND,
                                          QStringLiteral(":KODU"))};
    ASSERT_TRUE(t.Open(QStringLiteral("CARI"), {QStringLiteral("ID"), QStringLiteral("KODU")}, k));
    // Without a join the names stay bare: ID here, but STOK.ID in the joined select of
    // StokOrnegiMetniVeSatirlari.
    EXPECT_EQ(Satirlar(t),
              (QStringList{"SELECT", "    ID,", "    KODU", "FROM", "    CARI ", "WHERE", "KODU=:KODU"}));
    EXPECT_EQ(t.ParamByName(QStringLiteral("KODU"))->AsString(), QStringLiteral("C2"));
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("ID"))->AsInteger(), 2);

    // a criterion without values is the caller's ready condition, taken as it stands
    ASSERT_TRUE(
        t.Open(QStringLiteral("CARI"), {QStringLiteral("ID")}, {SQLKriteriEkle(QStringLiteral("ID > 1"))}));
    // The first four lines are SELECT, the field, FROM and the table, so mid(4) starts at WHERE.
    EXPECT_EQ(Satirlar(t).mid(4), (QStringList{"WHERE", "ID > 1"}));
    EXPECT_EQ(t.RecordCount(), 1);
}

TEST_F(TabloTest, JoinlerYetkiVeKriterKurallari) {
    // For this user code no rights join appears in the expected text, although YetkiIcerikTipi is
    // set just below; for "ali" the same setting adds it.
    AktifKullanici->KullaniciKodu = QStringLiteral("yönetici");
    ZIZTablo t;
    t.YetkiIcerikTipi = 5;
    // The first argument switches the join: with false nothing is recorded, and the count stays 0.
    t.Join(false, QStringLiteral("GRUP_ID"), QStringLiteral("STOK_GRUPLARI"), QStringLiteral("ID"),
           QStringLiteral("ADI"));
    EXPECT_EQ(t.JoinCount(), 0);
    // The same join is given twice, and the expected text contains it once.
    t.Join(true, QStringLiteral("GRUP_ID"), QStringLiteral("STOK_GRUPLARI AS G"), QStringLiteral("ID"),
           QStringLiteral("ADI"));
    t.Join(true, QStringLiteral("GRUP_ID"), QStringLiteral("STOK_GRUPLARI AS G"), QStringLiteral("ID"),
           QStringLiteral("ADI"));
    // The first criterion is switched off by its last argument and leaves no trace in the text.
    // The second writes its parameter text as it is, giving STOK.GRUP_ID=1, and its value 9 is not
    // used.
    const TKriterArray k{
        TabloKriteriEkle(QStringLiteral("KODU"), QStringLiteral("X"), kkEsit, sopAND, QStringLiteral(":KODU"),
                         false),
        // a parameter text without ":" adds its condition and sets nothing
        TTabloKriteri{QStringLiteral("GRUP_ID"), kkEsit, {9}, sopAND, QStringLiteral("1"), true},
    };
    // The last argument asks for the text alone, so the result is false without an error having
    // happened. Year 0 still adds its condition, whereas the empty firm adds none.
    EXPECT_FALSE(t.Open(QStringLiteral("STOK"), {QStringLiteral("ID"), QStringLiteral("G.ADI")}, k, {}, 0,
                        false, true));
    EXPECT_EQ(Satirlar(t), (QStringList{"SELECT", "    STOK.ID,", "    G.ADI", "FROM", "    STOK ",
                                        "LEFT JOIN STOK_GRUPLARI AS G ON G.ID=STOK.GRUP_ID ", "WHERE",
                                        "STOK.GRUP_ID=1", "AND YIL=:YIL"}));
    EXPECT_EQ(t.ParamByName(QStringLiteral("YIL"))->AsInteger(), 0);
    EXPECT_FALSE(t.Active()) << "SadeceSQLOlustur runs nothing";
    // Group 1 in the year 2024 holds the records 1, 3 and 5; record 4 is of 2023 and record 2 of
    // group 2.
    ASSERT_TRUE(t.Open(QStringLiteral("STOK"), {QStringLiteral("ID"), QStringLiteral("G.ADI")}, k, {}, 2024));
    EXPECT_EQ(t.RecordCount(), 3) << "group 1 in 2024, either firm (no firm condition)";

    // a join without match fields is a cross join in the FROM list
    ZIZTablo c;
    // With no fields to match, every STOK row meets every CARI row: 5 x 2 = 10.
    c.Join(true, {}, QStringLiteral("CARI"), {}, QStringLiteral("KODU"));
    ASSERT_TRUE(c.Open(QStringLiteral("STOK"), {QStringLiteral("STOK.ID"), QStringLiteral("CARI.KODU")}));
    EXPECT_EQ(Satirlar(c),
              (QStringList{"SELECT", "    STOK.ID,", "    CARI.KODU", "FROM", "    STOK, CARI "}));
    EXPECT_EQ(c.RecordCount(), 10);
}

TEST_F(TabloTest, TasarimdaOlmayanAdHataVerir) {
    // A name unknown to the design throws out of Open and names the culprit in quotes, before any
    // SQL could fail on it. FAIL ends the test if no exception comes.
    ZIZTablo t;
    try {
        t.Open(QStringLiteral("STOKX"), {QStringLiteral("ID")});
        FAIL();
    } catch (const EVeriKatmaniHatasi& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("\"STOKX\""))) << e.message().toStdString();
    }
    try {
        t.Open(QStringLiteral("STOK"), {QStringLiteral("ID"), QStringLiteral("KODUX")});
        FAIL();
    } catch (const EVeriKatmaniHatasi& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("\"KODUX\""))) << e.message().toStdString();
    }
    t.Join(true, QStringLiteral("GRUP_ID"), QStringLiteral("STOK_GRUPLARI AS G"), QStringLiteral("ID"),
           QStringLiteral("ADI"));
    // The alias G is followed to STOK_GRUPLARI, so a field that this table lacks is caught as
    // well.
    EXPECT_THROW(t.Open(QStringLiteral("STOK"), {QStringLiteral("ID"), QStringLiteral("G.ADX")}),
                 EVeriKatmaniHatasi);
    EXPECT_FALSE(t.Active());
}

// The table is used here through its TDataSet base, as grids and models do. Each call must reach
// the back-end data set, and each state or event of the back-end must come back as the table's
// own.
TEST_F(TabloTest, DuzVeriKumesiOlarakArkaUcuGorur) {
    ZIZTablo t;
    TDataSet* d = &t;
    TDataSource kaynak;
    int degisim = 0;
    // The handler and the binding are set before the table is opened, so the opening itself
    // already counts as a change.
    kaynak.OnDataChange = [&](TDataSource*, TField*) { ++degisim; };
    kaynak.SetDataSet(d);
    ASSERT_TRUE(t.Open(QStringLiteral("CARI"), {QStringLiteral("ID"), QStringLiteral("KODU")}));
    EXPECT_TRUE(d->Active());
    EXPECT_EQ(d->State(), dsBrowse);
    ASSERT_EQ(d->FieldCount(), 2);
    EXPECT_EQ(d->FieldByName(QStringLiteral("KODU"))->AsString(), QStringLiteral("C1"));
    EXPECT_EQ(d->RecordCount(), 2);
    EXPECT_GT(degisim, 0) << "the data source bound to the table hears the back-end";
    EXPECT_EQ(kaynak.State(), dsBrowse);

    // Moves as a grid makes them.
    d->SetRecNo(2);
    // Record numbers start at 1 and CurrentIndex at 0, so record 2 is index 1.
    EXPECT_EQ(d->CurrentIndex(), 1);
    EXPECT_FALSE(d->Eof());
    // Moving past the end sets Eof but leaves the position on the last row, index 1.
    d->Next();
    EXPECT_TRUE(d->Eof()) << "Next on the last row";
    EXPECT_EQ(t.CurrentIndex(), 1);
    // Five steps back from index 1 stop at the first row and set Bof; the index does not go below
    // 0.
    d->MoveBy(-5);
    EXPECT_TRUE(d->Bof());
    EXPECT_EQ(d->CurrentIndex(), 0);

    d->Edit();
    EXPECT_EQ(t.State(), dsEdit);
    EXPECT_EQ(kaynak.State(), dsEdit);
    d->Cancel();
    // Append on the table must put the back-end into insert state, or a later Post would have no
    // new record to write.
    d->Append();
    EXPECT_EQ(d->State(), dsInsert);
    EXPECT_EQ(t.GercekDataSet()->State(), dsInsert);
    d->Cancel();
    int cagri = 0;
    // Only calls that name the table as the sender are counted, not ones that pass the back-end.
    // The handler is set after the moves above, so First alone makes the count 1.
    d->Events().AfterScroll = [&](TDataSet* ds) { cagri += ds == &t; };
    d->First();
    EXPECT_EQ(cagri, 1) << "the back-end's events reach the table's handlers with the table";

    TMemData kopya;
    // The copy and the model know nothing but TDataSet, so they work only if fields, rows and
    // position are forwarded in full.
    kopya.LoadFromDataSet(d);
    EXPECT_EQ(kopya.RecordCount(), 2);
    TDataSetModel model(d);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("C2"));

    // Close also frees the runner, so a pointer taken from SorguCalistir() earlier must not be
    // used after it. The model hears of the closing and drops to 0 rows.
    d->Close();
    EXPECT_FALSE(d->Active());
    EXPECT_FALSE(t.FibDataSet()->Active());
    EXPECT_EQ(t.SorguCalistir(), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_TRUE(t.Open(QStringLiteral("CARI"), {QStringLiteral("ID"), QStringLiteral("KODU")}));
    EXPECT_NE(t.SorguCalistir(), nullptr) << "a new runner for the next open";
    // The second argument receives the field's position, counted from 0: KODU is the second field,
    // so 1.
    int i = -1;
    EXPECT_TRUE(t.FieldExist(QStringLiteral("KODU"), i));
    EXPECT_EQ(i, 1);
    EXPECT_FALSE(t.FieldExist(QStringLiteral("YOK")));
    try {
        // Reading all blob contents at once exists on the FD path only;
        // FireDACFetchBlobsIcerikleriHemenOkur covers the case where it works.
        t.FetchBlobs();
        FAIL();
    } catch (const EVeriKatmaniHatasi& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Fib dataset modunda FetchBlobs özelliği kullanılamaz."));
    }
    EXPECT_EQ(t.RecordCount(), t.GercekDataSet()->RecordCount());
    try {
        t.VeriAl(QStringLiteral("KODU"), 0);
        FAIL();
    } catch (const EVeriKatmaniHatasi& e) {
        EXPECT_EQ(
            e.message(),
            QStringLiteral("VeriAl komutunda \"KODU\" isimli alan için alan numarası tanımlanmalıdır."));
    }
    TVxBazDataSource vxKaynak;
    // The table is handed over through the base class reference, and the source resolves it to the
    // back-end data set behind it.
    static_cast<TDataLink&>(vxKaynak).SetDataSet(&t);
    EXPECT_EQ(vxKaynak.GetDataSet(), t.FibDataSet());
}

// The table is opened and fetched on a worker while a model is attached. Views may be touched only
// from the window thread, so each model signal must be raised there.
TEST_F(TabloTest, IsciIleAcilanTabloModeleAnaIsParcacigindanBildirir) {
    ZIZTablo t;
    t.Thread = true;
    TDataSetModel model(&t);
    // In Fatal mode the tester ends the program at the first signal or index that breaks the model
    // rules, for example rows that appear without being announced.
    QAbstractItemModelTester denetci(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QThread* pencere = QThread::currentThread();
    int sinyal = 0, yabanci = 0;
    // The connections below name no receiver object, so the lambda runs in the thread that raises
    // the signal. Comparing the current thread therefore shows where the signal came from.
    const auto kaydet = [&] {
        ++sinyal;
        yabanci += QThread::currentThread() != pencere;
    };
    QObject::connect(&model, &QAbstractItemModel::modelReset, kaydet);
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, kaydet);
    QObject::connect(&model, &QAbstractItemModel::dataChanged, kaydet);
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, kaydet);
    int acildi = 0;
    // The event counts only if it names the table and arrives on the window thread.
    t.Events().AfterOpen = [&](TDataSet* ds) { acildi += ds == &t && QThread::currentThread() == pencere; };
    // The window thread keeps working meanwhile and reads the grid.
    QTimer okuyucu;
    // An interval of 0 fires whenever the event loop is free, so the model is read as often as
    // possible during the open. The row check keeps the index from becoming -1 while there are no
    // rows.
    QObject::connect(&okuyucu, &QTimer::timeout, [&] {
        if (model.rowCount() > 0) (void)model.data(model.index(model.rowCount() - 1, 1));
        if (model.canFetchMore({})) model.fetchMore({});
    });
    okuyucu.start(0);

    ASSERT_TRUE(t.Open(QStringLiteral("HAREKET"), {QStringLiteral("ID"), QStringLiteral("ACIKLAMA")}));
    EXPECT_TRUE(SonThreadAdi().startsWith(QStringLiteral("OpenThr")));
    EXPECT_EQ(acildi, 1);
    EXPECT_EQ(t.CurrentIndex(), 0);
    EXPECT_EQ(t.FieldByName(QStringLiteral("ACIKLAMA"))->AsString(), QStringLiteral("Hareket 1"));
    t.FetchAll();
    // The reader has done its work once all rows are fetched; the counts below are read without
    // it.
    okuyucu.stop();
    EXPECT_TRUE(SonThreadAdi().startsWith(QStringLiteral("FetchThr")));
    ASSERT_EQ(model.rowCount(), 3000);
    EXPECT_EQ(t.RecordCount(), 3000);
    EXPECT_EQ(model.data(model.index(2999, 1)).toString(), QStringLiteral("Hareket 3000"));
    EXPECT_GT(sinyal, 0);
    EXPECT_EQ(yabanci, 0) << "every model signal on the window thread";
}

TEST_F(TabloTest, CommitVarsayilanTasarimaIsler) {
    // Two databases with the same tables and rows show whose transactions a table's Commit ends.
    // The database is declared before its design and the table, so it is destroyed last.
    auto db2 = VeritabaniKur(QStringLiteral("tablo_ikinci"));
    auto tasarim2 = TasarimKur(db2.get());
    ZIZTablo t(nullptr, tasarim2.get());
    ASSERT_TRUE(t.Open(QStringLiteral("CARI"), {QStringLiteral("ID"), QStringLiteral("KODU")}));
    t.Append();
    t.FieldByName(QStringLiteral("ID"))->SetAsInteger(50);
    t.FieldByName(QStringLiteral("KODU"))->SetAsString(QStringLiteral("IKINCI"));
    // Row 50 is written but still pending in the second database.
    t.Post();
    // unfinished work on the default design's database
    Db->ExecuteImmediate(QStringLiteral("INSERT INTO CARI VALUES (60, 'VARSAYILAN')"));
    // Commit works on the default design and not on the table's own: row 60 becomes lasting in Db,
    // and row 50 is not yet seen in db2.
    t.Commit();
    EXPECT_EQ(SatirSay(*Db, QStringLiteral("SELECT COUNT(*) FROM CARI WHERE ID=60")), 1);
    EXPECT_EQ(SatirSay(*db2, QStringLiteral("SELECT COUNT(*) FROM CARI WHERE ID=50")), 0);
    // RollBack ends the default design's transactions too: the second design's row stays pending
    Db->ExecuteImmediate(QStringLiteral("INSERT INTO CARI VALUES (61, 'GERI')"));
    t.RollBack();
    EXPECT_EQ(SatirSay(*Db, QStringLiteral("SELECT COUNT(*) FROM CARI WHERE ID=61")), 0);
    // The second database's pending work is ended here through the table's own transaction, since
    // neither Commit nor RollBack of the table has touched it.
    t.Transaction()->Commit();
    // Row 60 was committed to the shared database, where other tests expect exactly two CARI rows.
    Yurut(*Db, "DELETE FROM CARI WHERE ID=60");
    t.Close();
}

TEST_F(TabloTest, AlanCepheleriVeBloblar) {
    ZIZTablo t;
    // The facade is fetched before the table is open and stays valid: the same pointer reads the
    // opened row below. Names are looked up in any case.
    ZIZMurvaField* a = t.FieldByName2(QStringLiteral("ref_no"));
    EXPECT_EQ(a, t.FieldByName2(QStringLiteral("REF_NO")));
    // Only the plain Latin letters are raised: "ş" stays small and the rest becomes UBE_KODU.
    EXPECT_EQ(t.FieldByName2(QStringLiteral("şube_kodu"))->AlanAdi(), QStringLiteral("şUBE_KODU"));
    ASSERT_TRUE(t.Open(QStringLiteral("STOK"),
                       {QStringLiteral("ID"), QStringLiteral("REF_NO"), QStringLiteral("RESIM")},
                       {TabloKriteriEkle(QStringLiteral("ID"), 1, kkEsit, sopAND, QStringLiteral(":ID"))}));
    EXPECT_EQ(a->AsLargeInt(), int64_t(1) << 40) << "64-bit values stay whole";
    // a PNG written through the facade's blob helpers reads back as a PNG picture
    TMurvaResim r;
    r.Goruntu = QImage(3, 2, QImage::Format_RGB32);
    r.Goruntu.fill(Qt::red);
    r.Bicim = "PNG";
    // Edit is called on the back-end and Post on the table; both act on the same record.
    t.GercekDataSet()->Edit();
    ResmiAlanaKaydet(t.FieldByName(QStringLiteral("RESIM")), r);
    t.Post();
    TMurvaResim okunan;
    ASSERT_TRUE(ResmiAlandanYukle(t.FieldByName(QStringLiteral("RESIM")), okunan));
    EXPECT_EQ(okunan.Bicim, QByteArray("PNG"));
    EXPECT_EQ(okunan.Goruntu.size(), QSize(3, 2));
    const QString dosya = TestSupport::suiteTempDir() + QStringLiteral("/resim.bin");
    EXPECT_TRUE(t.FieldByName2(QStringLiteral("resim"))->SaveToFile(dosya));
    // A file name of blanks only is refused with false.
    EXPECT_FALSE(t.FieldByName2(QStringLiteral("resim"))->SaveToFile(QStringLiteral("  ")));
    t.GercekDataSet()->Edit();
    // The picture goes from the field to the file and back, and must still be recognised as one
    // afterwards.
    EXPECT_TRUE(t.FieldByName2(QStringLiteral("RESIM"))->LoadFromFile(dosya));
    t.Post();
    EXPECT_TRUE(ResmiAlandanYukle(t.FieldByName(QStringLiteral("RESIM")), okunan));
    // The picture is thrown away again, because another test counts on RESIM being null in all
    // five rows.
    t.RollBack();
    // four zero bytes are no picture
    EXPECT_EQ(ResimBiciminiBul(QByteArray(4, '\0')), QByteArray());
    EXPECT_EQ(ResimBiciminiBul(QByteArray("\x89PNG", 4)), QByteArray("PNG"));
    EXPECT_EQ(ResimBiciminiBul(QByteArray("BM")), QByteArray("BMP"));
    EXPECT_EQ(ResimBiciminiBul(QByteArray("\xFF\xD8\xFF", 3)), QByteArray("JPG"));
    // The length is given because the text has a zero byte inside; without it the array would end
    // after "MM".
    EXPECT_EQ(ResimBiciminiBul(QByteArray("MM\0*", 4)), QByteArray("TIF"));
}

TEST_F(TabloTest, FireDACFetchBlobsIcerikleriHemenOkur) {
    Yurut(*Db, "UPDATE STOK SET RESIM = CAST(KODU || '-resim' AS BLOB SUB_TYPE 0)");
    // The destructor empties the column again even when an ASSERT leaves the test early, since the
    // contents were committed to the shared database.
    struct Geri {
        fb::Database& db;
        ~Geri() { Yurut(db, "UPDATE STOK SET RESIM = NULL"); }
    } geri{*Db};
    // This design has an FD connection and is passed to the table directly; the default design is
    // left as it is.
    TVeriTAsarimi fd;
    fd.Tablolar().XMLBelgesiniOku(TasarimXml());
    fd.SetDefaultFDConnection(Db.get());
    const auto resimler = [](ZIZTablo& t) {
        QStringList l;
        for (t.First(); !t.Eof(); t.Next())
            l << QString::fromUtf8(t.FieldByName(QStringLiteral("RESIM"))->AsBytes());
        l.sort();
        return l;
    };

    ZIZTablo t(nullptr, &fd);
    ASSERT_TRUE(t.Open(QStringLiteral("STOK"), {QStringLiteral("ID"), QStringLiteral("RESIM")}));
    ASSERT_EQ(t.DataSetTipi(), dstFDQuery);
    // The contents are read now, while their transaction is alive. A blob field otherwise holds
    // only a reference that is valid inside the reading transaction.
    t.FetchBlobs();
    EXPECT_EQ(t.RecordCount(), 5);
    t.FDQuery()->GetTransaction()->Commit(); // the reading transaction ends: the contents are here
    EXPECT_EQ(resimler(t),
              QStringList({QStringLiteral("A1-resim"), QStringLiteral("A2-resim"), QStringLiteral("A3-resim"),
                           QStringLiteral("A4-resim"), QStringLiteral("B1-resim")}));

    // Fetching the rows alone leaves them to be read in that transaction.
    t.Close();
    ASSERT_TRUE(t.Open(QStringLiteral("STOK"), {QStringLiteral("ID"), QStringLiteral("RESIM")}));
    // FetchAll brings the rows but not the blob contents, so after the commit the first attempt to
    // read one must throw. This is the counterpart that shows what FetchBlobs adds.
    t.FetchAll();
    t.FDQuery()->GetTransaction()->Commit();
    EXPECT_THROW(resimler(t), Exception);
}

// No database is involved: while the table is closed, a field facade keeps written values in
// memory and converts them on reading.
TEST(AlanHafiza, KapaliTablodaDegerHafizadaKalir) {
    TVeriTAsarimi tasarim;
    // With btString a boolean is kept as text, so false is held as "F" and has to be read back as
    // false.
    tasarim.BooleanTipi = VeriTasarimi::btString;
    ZIZTablo t(nullptr, &tasarim);
    ZIZMurvaField* f = t.FieldByName2(QStringLiteral("AKTIF"));
    f->SetAsBoolean(false);
    EXPECT_EQ(f->HafizaDegeri().toString(), QStringLiteral("F"));
    EXPECT_FALSE(f->AsBoolean());
    f->SetAsVariant(true);
    EXPECT_TRUE(f->AsBoolean());
    f->SetAsFloat(1.5);
    EXPECT_DOUBLE_EQ(f->AsFloat(), 1.5);
    // A plain double read as currency is rounded to four decimals: 2.00006 becomes 2.0001, raw
    // 20001.
    f->SetAsVariant(2.00006);
    EXPECT_EQ(f->AsCurrency(), Currency::fromRaw(20001));
    f->SetAsLargeInt(int64_t(1) << 40);
    EXPECT_EQ(f->AsLargeInt(), int64_t(1) << 40);
    {
        // A table enters its design's list when it is made and leaves it when it is destroyed, so
        // the size goes from 2 back to 1 at the end of the block.
        ZIZTablo ikinci(nullptr, &tasarim);
        EXPECT_EQ(tasarim.KayitliVeriKumeleri().size(), 2u);
    }
    EXPECT_EQ(tasarim.KayitliVeriKumeleri().size(), 1u) << "a destroyed table leaves its design's list";
    ZIZMurvaField bos;
    bos.SetAsInteger(5);
    EXPECT_TRUE(bos.HafizaDegeri().isNull()) << "an unbound field ignores writes";
    EXPECT_FALSE(f->SaveToFile(QStringLiteral("/tmp/x")));
}

// An alias after AS wins, even with the flag false. Without an alias the flag decides: true cuts
// the table prefix from C.KODU, false leaves it, and a name with no prefix stays as it is.
TEST(AlanHafiza, AlanAdiniAyikla) {
    EXPECT_EQ(AlanAdiniAyikla(QStringLiteral("C.KODU AS CARI_KODU"), false), QStringLiteral("CARI_KODU"));
    EXPECT_EQ(AlanAdiniAyikla(QStringLiteral("C.KODU"), true), QStringLiteral("KODU"));
    EXPECT_EQ(AlanAdiniAyikla(QStringLiteral("C.KODU"), false), QStringLiteral("C.KODU"));
    EXPECT_EQ(AlanAdiniAyikla(QStringLiteral("KODU"), true), QStringLiteral("KODU"));
}

} // namespace

TEST_F(TabloTest, CalistirKosucuyuSahibineBirakir) {
    // The table's own runner run on its back-end stays the table's, freed once by Close.
    ZIZTablo t;
    ASSERT_TRUE(t.Open(QStringLiteral("CARI"), {QStringLiteral("ID"), QStringLiteral("KODU")}));
    // The runner belongs to the table here, so running it must not free it. The rows are still
    // there afterwards, and Close remains the one place that frees it.
    t.SorguCalistir()->Calistir();
    EXPECT_TRUE(t.Active());
    EXPECT_EQ(t.RecordCount(), 2);
    t.Close();
    EXPECT_EQ(t.SorguCalistir(), nullptr);

    // Open-and-forget on a caller's data set: the rows stay there, the runner is freed, also when
    // the statement fails.
    fb::FbDataSet ds(Db.get());
    // The data set is the caller's, and no table name is given because the text is written by
    // hand.
    auto q = std::make_unique<TSorguCalistir>(dtHariciDataSet, &ds, Tasarim.get());
    q->Ekle(QStringLiteral("SELECT KODU FROM CARI ORDER BY ID"));
    CalistirVeBirak(std::move(q));
    ASSERT_TRUE(ds.Active());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("KODU"))->AsString(), QStringLiteral("C1"));
    ds.Close();
    // The same data set is used a second time, closed before, so that the inactive state at the
    // end can only come from the failed statement.
    auto hatali = std::make_unique<TSorguCalistir>(dtHariciDataSet, &ds, Tasarim.get());
    hatali->Ekle(QStringLiteral("SELECT YOK FROM CARI"));
    EXPECT_THROW(CalistirVeBirak(std::move(hatali)), fb::FbError);
    EXPECT_FALSE(ds.Active());
}

TEST(TabloTasarimi, TasarimOnceSilinirseTabloOnuBirakir) {
    // Two tables are bound, so the test shows that the design lets go of each registered table and
    // not just of one.
    auto tasarim = std::make_unique<TVeriTAsarimi>();
    auto tablo = std::make_unique<ZIZTablo>(nullptr, tasarim.get());
    auto ikinci = std::make_unique<ZIZTablo>(nullptr, tasarim.get());
    ASSERT_EQ(tablo->Tasarim(), tasarim.get());
    ASSERT_EQ(tasarim->KayitliVeriKumeleri().size(), 2u);
    tasarim.reset();
    // The tables' pointers are cleared while the design goes, which lets them be freed later in
    // any order.
    EXPECT_EQ(tablo->Tasarim(), nullptr);
    EXPECT_EQ(ikinci->Tasarim(), nullptr);
    // Freeing the tables afterwards touches nothing of the freed design.
    tablo.reset();
    ikinci.reset();
}

TEST_F(TabloTest, TasarimiSilinenTabloYeniVarsayilanTasarimlaAcilir) {
    // A second firm's database with rows of its own, and its design made the default later on.
    auto diger = TestSupport::createEmbeddedDatabase(QStringLiteral("tablo_diger"));
    // This database holds a single CARI row with ID 7, whereas Db has two rows, so the row count
    // alone tells which database answered.
    Yurut(*diger, "CREATE TABLE CARI (ID INTEGER NOT NULL PRIMARY KEY, KODU VARCHAR(20))");
    Yurut(*diger, "INSERT INTO CARI VALUES (7, 'D7')");
    auto yeni = TasarimKur(diger.get());
    auto eski = TasarimKur(Db.get());
    // The table is bound to the old design explicitly, not through the default.
    ZIZTablo t(nullptr, eski.get());
    const QStringList alanlar{QStringLiteral("ID"), QStringLiteral("KODU")};
    ASSERT_TRUE(t.Open(QStringLiteral("CARI"), alanlar));
    EXPECT_EQ(t.RecordCount(), 2);
    t.Close();

    eski.reset();
    EXPECT_EQ(t.Tasarim(), nullptr);
    // The table has no design at this point. Its next Open takes the one that is the default at
    // that moment and stays bound to it.
    VeriTasarimi::VarsayilanVeriTasarimi = yeni.get();
    ASSERT_TRUE(t.Open(QStringLiteral("CARI"), alanlar));
    EXPECT_EQ(t.Tasarim(), yeni.get());
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("KODU"))->AsString(), QStringLiteral("D7"));
    t.Close();
    // The local design is freed when the test ends, before TearDown runs, so the fixture's design
    // is made the default again first.
    VeriTasarimi::VarsayilanVeriTasarimi = Tasarim.get();
}

// An open from the same inputs as the one before puts its select back; any input that changes
// makes it again: after each change, and after going back, the text is the one a new table makes
// from the same inputs, and a criterion's new value alone still gives its own row.
TEST_F(TabloTest, SecimMetniGirdileriDegisinceYenidenKurulur) {
    // The defaults are the base case, and each member is one input of the generated select. A new
    // input of the select needs a member here, a line in ac and a case in the list.
    struct TGirdi {
        QStringList Alanlar{QStringLiteral("ID"), QStringLiteral("KODU")};
        TKriterKosulu Kosul = kkEsit;
        QString Parametre = QStringLiteral(":K");
        bool Onay = true;
        bool IkinciKriter = false;
        int Yil = -1;
        QString Firma;
        QString Ilave;
        bool KendiKriteri = false;
        bool KendiOnay = true;
        uint16_t Yetki = 0;
        bool Cift = false;
    };
    // It sets every input on each call, also those at their default, so a table that was opened
    // with other settings really returns to the ones in g.
    const auto ac = [](ZIZTablo& t, const TGirdi& g, const QString& Kod = QStringLiteral("A1")) {
        TKriterArray k{TabloKriteriEkle(QStringLiteral("KODU"), Kod, g.Kosul, sopAND, g.Parametre, g.Onay)};
        if (g.IkinciKriter)
            k << TabloKriteriEkle(QStringLiteral("GRUP_ID"), 1, kkEsit, sopAND, QStringLiteral(":G"));
        t.IlaveSQL().SetText(g.Ilave);
        // the own criterion is switched in place, as a screen does through KriterBul
        TTabloKritericlass* kendi = t.KriterBul(QStringLiteral("GRUP_ID"), QStringLiteral(":KG"));
        // Four situations are told apart: present and wanted is switched in place, present and not
        // wanted is removed, absent and wanted is added, and absent and not wanted needs nothing.
        if (kendi && g.KendiKriteri)
            kendi->Onay = g.KendiOnay;
        else if (kendi)
            t.KriterCikar(QStringLiteral("GRUP_ID"), QStringLiteral(":KG"));
        else if (g.KendiKriteri)
            t.KriterEkle(TabloKriteriEkle(QStringLiteral("GRUP_ID"), 1, kkEsit, sopAND, QStringLiteral(":KG"),
                                          g.KendiOnay));
        t.YetkiIcerikTipi = g.Yetki;
        t.CiftKayitlariTemizle = g.Cift;
        return t.Open(QStringLiteral("STOK"), g.Alanlar, k, g.Firma, g.Yil);
    };
    // A table made for this one call has no earlier text to put back, so its lines are the
    // reference for the reused table.
    const auto yeniMetin = [&](const TGirdi& g) {
        ZIZTablo y;
        EXPECT_TRUE(ac(y, g));
        return Satirlar(y);
    };
    const TGirdi temel;
    std::vector<std::pair<const char*, TGirdi>> degisiklikler;
    // Each case starts from a new base set and changes one input, so a failure points to the input
    // that was not noticed.
    const auto ekle = [&](const char* ad, auto degistir) {
        TGirdi g;
        degistir(g);
        degisiklikler.emplace_back(ad, g);
    };
    ekle("alanlar", [](TGirdi& g) { g.Alanlar << QStringLiteral("GRUP_ID"); });
    ekle("alan sirasi", [](TGirdi& g) { g.Alanlar = {QStringLiteral("KODU"), QStringLiteral("ID")}; });
    ekle("kosul", [](TGirdi& g) { g.Kosul = kkLike; });
    ekle("parametre adi", [](TGirdi& g) { g.Parametre = QStringLiteral(":K2"); });
    ekle("kriter kapali", [](TGirdi& g) { g.Onay = false; });
    ekle("ikinci kriter", [](TGirdi& g) { g.IkinciKriter = true; });
    ekle("yil", [](TGirdi& g) { g.Yil = 2024; });
    ekle("firma", [](TGirdi& g) { g.Firma = QStringLiteral("01"); });
    ekle("ilave metin", [](TGirdi& g) { g.Ilave = QStringLiteral("ORDER BY KODU"); });
    ekle("kendi kriteri", [](TGirdi& g) { g.KendiKriteri = true; });
    ekle("icerik yetkisi", [](TGirdi& g) { g.Yetki = 5; });
    ekle("cift kayitlar", [](TGirdi& g) { g.Cift = true; });

    const QStringList temelMetin = yeniMetin(temel);
    ZIZTablo t;
    ASSERT_TRUE(ac(t, temel));
    // Every case goes from base to changed and back. The check for inequality makes sure that the
    // case does alter the text; without it, a text wrongly kept from the base could pass unseen.
    for (const auto& [ad, g] : degisiklikler) {
        ASSERT_TRUE(ac(t, g)) << ad;
        EXPECT_EQ(Satirlar(t), yeniMetin(g)) << ad;
        EXPECT_NE(Satirlar(t), temelMetin) << ad;
        ASSERT_TRUE(ac(t, temel)) << ad;
        EXPECT_EQ(Satirlar(t), temelMetin) << ad;
    }
    // the own criterion switched off in place, then on again
    TGirdi kendi;
    // Here the criterion stays the same object in the table and only its Onay changes, so a check
    // that looks only at which criteria exist would miss it.
    kendi.KendiKriteri = true;
    ASSERT_TRUE(ac(t, kendi));
    const QStringList kendiMetni = Satirlar(t);
    kendi.KendiOnay = false;
    ASSERT_TRUE(ac(t, kendi));
    EXPECT_EQ(Satirlar(t), temelMetin);
    kendi.KendiOnay = true;
    ASSERT_TRUE(ac(t, kendi));
    EXPECT_EQ(Satirlar(t), kendiMetni);
    ASSERT_TRUE(ac(t, temel));
    EXPECT_EQ(Satirlar(t), temelMetin);

    // a new value alone: the same text, the other row
    ASSERT_TRUE(ac(t, temel, QStringLiteral("A2")));
    // The value travels as a parameter and is no part of the text, so the select may be put back,
    // but the new value must still be set: the row is A2 and not A1.
    EXPECT_EQ(Satirlar(t), temelMetin);
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("KODU"))->AsString(), QStringLiteral("A2"));

    // another design that lacks the field: the open is refused, not served from the kept text
    TVeriTAsarimi digeri;
    // This design points to the same database but knows only the ID of STOK. The column KODU
    // exists in the table, so a refusal can come only from the design being checked again.
    digeri.Tablolar().XMLBelgesiniOku(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Database><Tables><STOK><Fields>" +
        AlanXml("ID", "AutoInc") + "</Fields></STOK></Tables></Database>");
    digeri.SetDefaultDatabase(Db.get());
    t.SetTasarim(&digeri);
    EXPECT_THROW(ac(t, temel), EVeriKatmaniHatasi);
    // The fixture's design is set back, and the open works again with the base text: the refused
    // attempt has left nothing behind in the table.
    t.SetTasarim(Tasarim.get());
    ASSERT_TRUE(ac(t, temel));
    EXPECT_EQ(Satirlar(t), temelMetin);
    EXPECT_EQ(t.FieldByName(QStringLiteral("KODU"))->AsString(), QStringLiteral("A1"));
    EXPECT_TRUE(Mesajlar.isEmpty()) << Mesajlar.join(u'\n').toStdString();
}
