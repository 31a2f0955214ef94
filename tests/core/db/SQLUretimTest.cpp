// Generated SELECT, INSERT, UPDATE and DELETE texts, criteria, joins, the row window and the
// open mode, compared line by line.
#include "DbOrtami.h"
#include "core/db/Kriterler.h"
#include "core/db/MetaVeriOnbellegi.h"
#include "core/db/MurvaDB.h"
#include "core/lib/KitaplikOturum.h"

using namespace MurvaDB;

namespace {

// One database serves the whole suite, so a test that changes the schema must put it back. Only
// the collected messages are cleared before each test.
class SQLUretimTest : public testing::Test {
protected:
    static void SetUpTestSuite() { DbOrtami::Kur(QStringLiteral("sqluretim")); }
    static void TearDownTestSuite() { DbOrtami::Birak(); }
    void SetUp() override { DbOrtami::Ortam().Mesajlar.clear(); }
};

QStringList Satirlar(const TOzelSorguCalistir& q) {
    return q.SQL().items();
}

TEST_F(SQLUretimTest, UretilenMetinlerSatirSatir) {
    // Uret fills a runner and Beklenen lists the lines it must then hold. They are compared
    // exactly, trailing spaces included, as in the table line that ends with a blank.
    struct Durum {
        const char* Ad;
        std::function<void(TSorguCalistir&)> Uret;
        QStringList Beklenen;
    };
    // The lambdas that capture by reference use this list, so it must live until the loop below
    // has run them.
    const QStringList idAd{QStringLiteral("ID"), QStringLiteral("AD")};
    const std::vector<Durum> durumlar = {
        {"select distinct",
         [](TSorguCalistir& q) {
             q.Select(QStringLiteral("T"), {QStringLiteral("A"), QStringLiteral("B")}, true);
         },
         {"SELECT", "DISTINCT", "    A,", "    B", "FROM", "    T "}},
        {"select all columns",
         [](TSorguCalistir& q) { q.Select("T"); },
         {"SELECT", "    *", "FROM", "    T "}},
        {"update by key",
         [&](TSorguCalistir& q) { q.Update(QStringLiteral("T"), idAd); },
         {"UPDATE T SET ", "    ID=:ID,", "    AD=:AD", "WHERE", "    ID=:ID"}},
        {"insert",
         [&](TSorguCalistir& q) { q.Insert(QStringLiteral("T"), idAd); },
         {"INSERT INTO T (", "    ID,", "    AD", ") VALUES (", "    :ID,", "    :AD", ")"}},
        {"insert of every column",
         [](TSorguCalistir& q) { q.Insert("IKI"); },
         {"INSERT INTO IKI (", "    YIL,", "    SIRA,", "    AD", ") VALUES (", "    :YIL,", "    :SIRA,",
          "    :AD", ")"}},
        {"update of a two-column key",
         [](TSorguCalistir& q) { q.Update(QStringLiteral("IKI"), {QStringLiteral("AD")}); },
         {"UPDATE IKI SET ", "    AD=:AD", "WHERE", "    YIL=:YIL AND ", "    SIRA=:SIRA"}},
        {"lower-case column quoted",
         [](TSorguCalistir& q) { q.Update(QStringLiteral("KUCUK"), {QStringLiteral("ad")}); },
         {"UPDATE KUCUK SET ", "    \"ad\"=:\"ad\"", "WHERE", "    ID=:ID"}},
        {"delete by key",
         [](TSorguCalistir& q) { q.Delete(QStringLiteral("T")); },
         {"DELETE FROM T", "WHERE", "    ID=:ID"}},
        {"delete without key",
         [](TSorguCalistir& q) { q.Delete(QStringLiteral("ANAHTARSIZ")); },
         {"DELETE FROM ANAHTARSIZ", "WHERE"}},
        // Without a key the condition is the criteria that follow, never the new values.
        {"update without key",
         [](TSorguCalistir& q) { q.Update(QStringLiteral("ANAHTARSIZ"), {QStringLiteral("AD")}); },
         {"UPDATE ANAHTARSIZ SET ", "    AD=:AD", "WHERE"}},
        {"two tables",
         [](TSorguCalistir& q) { q.Select(QStringLiteral("T,IKI"), {QStringLiteral("T.ID")}); },
         {"SELECT", "    T.ID", "FROM", "    T, IKI "}},
        {"missing table gives nothing",
         [](TSorguCalistir& q) { q.Select(QStringLiteral("YOK_BOYLE"), {QStringLiteral("A")}); },
         {}},
        {"extra expressions",
         [](TSorguCalistir& q) {
             // The expressions are added before Select writes the column list. TOPLAM follows ID
             // as the last column, while the false given with FARK keeps that one out of the text.
             q.OzelAlanEkle(QStringLiteral("A+B"), QStringLiteral("TOPLAM"));
             q.OzelAlanEkle(QStringLiteral("A-B"), QStringLiteral("FARK"), false);
             q.Select(QStringLiteral("T"), {QStringLiteral("ID")});
         },
         {"SELECT", "    ID,", "    A+B AS TOPLAM", "FROM", "    T "}},
        {"criteria and groups",
         [](TSorguCalistir& q) {
             // Parentheses are written as given, without an operator, and the first criterion
             // inside a group gets none either: C=3 stands bare although it was added with sopOR,
             // and D=4 becomes OR D=4. The blank criterion at the end adds no line.
             q.Select(QStringLiteral("T"), {QStringLiteral("ID")});
             q.KriterEkle(QStringLiteral("A=1"), sopAND);
             q.KriterEkle(QStringLiteral("B=2"), sopAND);
             q.KriterEkle(QStringLiteral("("), sopAND);
             q.KriterEkle(QStringLiteral("C=3"), sopOR);
             q.KriterEkle(QStringLiteral("D=4"), sopOR);
             q.KriterEkle(QStringLiteral(")"), sopAND);
             q.KriterEkle(QStringLiteral("   "), sopAND);
         },
         {"SELECT", "    ID", "FROM", "    T ", "WHERE", "A=1", "AND B=2", "(", "C=3", "OR D=4", ")"}},
        {"criterion replaces the key condition",
         [&](TSorguCalistir& q) {
             // Update ends with the key condition ID=:ID. The first criterion takes its place
             // under the same WHERE and without an AND. The separate name ESKI keeps the old value
             // apart from the new one in :AD.
             q.Update(QStringLiteral("T"), idAd);
             q.KriterEkle(QStringLiteral("AD=:ESKI"), sopAND);
         },
         {"UPDATE T SET ", "    ID=:ID,", "    AD=:AD", "WHERE", "AD=:ESKI"}},
        {"criterion after Temizle opens a WHERE",
         [](TSorguCalistir& q) {
             // The first text already has a WHERE and a criterion. Temizle must forget both, or
             // B=2 would come out as AND B=2 with no WHERE before it.
             q.Select(QStringLiteral("T"), {QStringLiteral("ID")});
             q.KriterEkle(QStringLiteral("A=1"), sopAND);
             q.Temizle();
             q.Ekle(QStringLiteral("SELECT ID FROM T"));
             q.KriterEkle(QStringLiteral("B=2"), sopAND);
         },
         {"SELECT ID FROM T", "WHERE", "B=2"}},
        {"joins",
         [](TSorguCalistir& q) {
             q.EkleJoin(QStringLiteral("T"), QStringLiteral("IKI"), QStringLiteral("ID"),
                        QStringLiteral("SIRA"), {}, {});
             q.EkleJoin(QStringLiteral("T"), QStringLiteral("IKI"), QStringLiteral("ID"),
                        QStringLiteral("SIRA"), QStringLiteral("I"), {});
             q.EkleJoin(QStringLiteral("T"), QStringLiteral("IKI"), {}, {}, QStringLiteral("I"),
                        QStringLiteral("I.SIRA=T.ID"));
         },
         {"LEFT JOIN IKI ON IKI.SIRA=T.ID", "LEFT JOIN IKI AS I  ON I.SIRA=T.ID",
          "LEFT JOIN IKI AS I ON I.SIRA=T.ID"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        // A new runner for each case keeps text, criteria and extra expressions from leaking into
        // the next one.
        TSorguCalistir q(QString(), dtDataSet);
        d.Uret(q);
        QStringList beklenen;
        for (const QString& s : d.Beklenen)
            beklenen << s;
        EXPECT_EQ(Satirlar(q), beklenen);
    }
}

TEST_F(SQLUretimTest, TabloAdiYoksaMesajVerir) {
    TSorguCalistir q(QString(), dtQuery);
    // Neither the constructor nor this Select names a table, so no line is generated and exactly
    // one message is given.
    q.Select(QStringList{QStringLiteral("A")});
    EXPECT_TRUE(q.SQL().items().isEmpty());
    EXPECT_EQ(DbOrtami::Ortam().Mesajlar,
              QStringList{QStringLiteral("SorguCalistir: Tablo adı belirtilmedi !")});
}

TEST_F(SQLUretimTest, SilinmeyenKayitlarKriteriVeParametresi) {
    TSorguCalistir q(QStringLiteral("SATIR"), dtDataSet);
    // The leading true asks for the rows not marked as deleted: it adds the SILINDI condition and
    // also sets its parameter to 0.
    q.Select(true, QStringList{QStringLiteral("ID")});
    EXPECT_EQ(q.SQL().items(),
              (QStringList{"SELECT", "    ID", "FROM", "    SATIR ", "WHERE", "SILINDI=:SILINDI"}));
    ASSERT_NE(q.ParamByName(QStringLiteral("SILINDI")), nullptr);
    EXPECT_EQ(q.ParamByName(QStringLiteral("SILINDI"))->AsInteger(), 0);
    // Checked apart from the number, because a comparison with null is never true in SQL and the
    // select would find no rows.
    EXPECT_FALSE(q.ParamByName(QStringLiteral("SILINDI"))->AsVariant().isNull());
}

TEST_F(SQLUretimTest, SatirPenceresi) {
    struct Durum {
        int Baslangic, Bitis;
        const char* Metin;
        const char* Beklenen;
    };
    // Baslangic is the number of rows to skip and Bitis the row to stop at, so 20 and 30 give
    // FIRST 10 SKIP 20. A zero start drops SKIP and a zero end drops FIRST. A text that has its
    // own FIRST, or that begins with eight blanks, stays unchanged.
    const Durum durumlar[] = {
        {0, 10, "SELECT * FROM T", "SELECT FIRST 10 * FROM T"},
        {20, 30, "SELECT * FROM T", "SELECT FIRST 10 SKIP 20 * FROM T"},
        {5, 0, "SELECT * FROM T", "SELECT SKIP 5 * FROM T"},
        {0, 0, "SELECT * FROM T", "SELECT * FROM T"},
        {0, 10, "SELECT FIRST 3 * FROM T", "SELECT FIRST 3 * FROM T"},
        {0, 10, "        SELECT * FROM T", "        SELECT * FROM T"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Metin);
        TSorguCalistir q(QStringLiteral("T"), dtDataSet);
        q.Skip().SetBaslangic(d.Baslangic);
        q.Skip().SetBitis(d.Bitis);
        q.Ekle(QString::fromUtf8(d.Metin));
        // The window is set before opening. Afterwards SQL() itself holds the rewritten text,
        // which is what the next line compares.
        q.Open(true);
        EXPECT_EQ(q.SQL().items(), QStringList{QString::fromUtf8(d.Beklenen)});
    }
}

TEST_F(SQLUretimTest, AcmaKipiIlkKelimeden) {
    struct Durum {
        QStringList Satirlar;
        TOzelSorguCalistirOpenMode Beklenen;
    };
    // The first word decides, in either case; blank lines and a comment line before it are passed
    // over, and a later select changes nothing. An opening parenthesis is no known word, so the
    // mode stays omOtomatik.
    const Durum durumlar[] = {
        {{"update T set A=1"}, omExecute},
        {{"  ", "Delete from T"}, omExecute},
        {{"UPDATE T SET A=1", "select 1"}, omExecute},
        {{"(SELECT 1 FROM RDB$DATABASE)"}, omOtomatik},
        {{"-- note", "SELECT 1 FROM RDB$DATABASE"}, omOpen},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Satirlar.join(u'|').toStdString());
        TSorguCalistir q(QStringLiteral("T"), dtQuery);
        for (const QString& s : d.Satirlar)
            q.Ekle(s);
        EXPECT_EQ(q.OpenMode(), d.Beklenen);
    }
    TSorguCalistir q(QStringLiteral("T"), dtQuery);
    q.Ekle(QStringLiteral("select 1 from rdb$database"));
    // The typed select would give omOpen; generating an update over it must switch the mode.
    q.Update(QStringLiteral("T"), QStringList{QStringLiteral("AD")});
    EXPECT_EQ(q.OpenMode(), omExecute) << "generation sets the mode";
}

TEST_F(SQLUretimTest, BosParantezGrubuVeArdindakiAndAcarkenSilinir) {
    TSorguCalistir q(QStringLiteral("T"), dtDataSet);
    q.Select(QStringLiteral("T"), {QStringLiteral("ID")});
    // The criteria leave A=1, AND, an empty group and AND B=2. Opening drops the two parentheses
    // and the AND that followed them, so the AND added by hand is the one that joins A=1 and B=2.
    // The blank left before B=2 is what remains of the removed word.
    q.KriterEkle(QStringLiteral("A=1"), sopAND);
    q.KriterEkle(QStringLiteral("AND"), sopAND);
    q.KriterEkle(QStringLiteral("("), sopAND);
    q.KriterEkle(QStringLiteral(")"), sopAND);
    q.KriterEkle(QStringLiteral("B=2"), sopAND);
    q.Open();
    // The session keeps the text as it was run, with CR LF line ends, so the removal is checked
    // there.
    EXPECT_EQ(Kitaplik::Oturum().SonSQLMetni,
              QStringLiteral("SELECT\r\n    ID\r\nFROM\r\n    T \r\nWHERE\r\nA=1\r\nAND\r\n B=2\r\n"));
    EXPECT_TRUE(q.Eof());
}

TEST_F(SQLUretimTest, MetaVeriBaglantiBasinaBirKezOkunur) {
    // Emptying the cache first makes the count independent of the tests that ran before. The
    // counter is a running total, hence the difference taken below.
    MetaVeriOnbellegi::Temizle();
    const int once = MetaVeriOnbellegi::SorguSayisi();
    // Five runners with two generations each make ten uses of the metadata of T, but only two
    // system table queries.
    for (int i = 0; i < 5; ++i) {
        TSorguCalistir q(QStringLiteral("T"), dtDataSet);
        q.Select(QStringLiteral("T"));
        q.Update(QStringLiteral("T"), QStringList{QStringLiteral("AD")});
    }
    EXPECT_EQ(MetaVeriOnbellegi::SorguSayisi() - once, 2) << "columns and key, once each";
    // A new attachment reads the system tables again (a column added meanwhile shows up).
    fb::Database* db = DbOrtami::Ortam().Db.get();
    // The column is added outside any runner, so the new attachment is what makes the cache read T
    // again. Nothing is generated between the reopening and the ALTER, so the first read already
    // finds YENI.
    db->Close();
    db->Open();
    DbOrtami::Calistir(QStringLiteral("ALTER TABLE T ADD YENI INTEGER"));
    TSorguCalistir q(QStringLiteral("T"), dtQuery);
    q.Insert("T");
    EXPECT_TRUE(q.SQL().items().contains(QStringLiteral("    :YENI")));
    // DDL run through a runner forgets the table too.
    TSorguCalistir ddl(QStringLiteral("T"), dtQuery);
    ddl.SetTransactionTipi(ttOkumaYazma); // DDL counts as a select: the default transaction only reads
    ddl.Ekle(QStringLiteral("ALTER TABLE T DROP YENI"));
    ddl.Execute();
    // Other transactions see the drop only after the commit, so it must come before the next
    // Insert reads the columns. It also gives the suite its old T back.
    ddl.CommitRetaining();
    q.Insert("T");
    EXPECT_FALSE(q.SQL().items().contains(QStringLiteral("    :YENI")));
}

// One rule for the criteria that only group or join: the runner, the table and the update agree.
TEST(MurvaDBYardimcilari, GruplayanKriterler) {
    // Blanks around the word and its case do not matter, but the whole text must be a parenthesis,
    // AND or OR.
    for (const char* a : {"(", " ) ", "AND", "and", "Or", " OR "})
        EXPECT_TRUE(SozdeAlanMi(QString::fromLatin1(a))) << a;
    // An empty text, a longer word that merely begins with OR or AND, and a parenthesis with a
    // name behind it count as ordinary criteria.
    for (const char* a : {"", "ORDER", "ANDX", "A.KODU", "(KOD"})
        EXPECT_FALSE(SozdeAlanMi(QString::fromLatin1(a))) << a;
    // The prefix C. is cut off first; what is left is a joining word, so it is returned as
    // written, with no operator or parameter.
    EXPECT_EQ(KriterSQL(QStringLiteral("C.or"), kkEsit, QString()), QStringLiteral("or"));
}

TEST(MurvaDBYardimcilari, TanimlayiciKurali) {
    // With 3, a name stays bare if it starts with A to Z and goes on with capitals, digits,
    // underscore or dollar sign. Lower case, another first character, a reserved word such as USER
    // or a letter outside ASCII brings quotes.
    EXPECT_EQ(IsimBicimle(QStringLiteral("CARI"), 3), QStringLiteral("CARI"));
    EXPECT_EQ(IsimBicimle(QStringLiteral("KOD_1$"), 3), QStringLiteral("KOD_1$"));
    EXPECT_EQ(IsimBicimle(QStringLiteral("KOD_1#"), 3), QStringLiteral("\"KOD_1#\""));
    EXPECT_EQ(IsimBicimle(QStringLiteral("ad"), 3), QStringLiteral("\"ad\""));
    EXPECT_EQ(IsimBicimle(QStringLiteral("_A"), 3), QStringLiteral("\"_A\""));
    EXPECT_EQ(IsimBicimle(QStringLiteral("1A"), 3), QStringLiteral("\"1A\""));
    EXPECT_EQ(IsimBicimle(QStringLiteral("USER"), 3), QStringLiteral("\"USER\""));
    EXPECT_EQ(IsimBicimle(QStringLiteral("ŞUBE"), 3), QStringLiteral("\"ŞUBE\""));
    // A quote inside the name is doubled, while a name that already stands in quotes is left
    // alone.
    EXPECT_EQ(IsimBicimle(QStringLiteral("a\"b"), 3), QStringLiteral("\"a\"\"b\""));
    EXPECT_EQ(IsimBicimle(QStringLiteral("\"Hazir\""), 3), QStringLiteral("\"Hazir\""));
    // With 1 nothing is quoted here: the name is trimmed and put in capitals.
    EXPECT_EQ(IsimBicimle(QStringLiteral(" ad "), 1), QStringLiteral("AD"));
    // A blank separates names just as a comma or semicolon does, so CARI C is read as two tables
    // and not as a table with an alias. Each name then follows the quoting rule by itself.
    EXPECT_EQ(TabloAdlariniBicimle(3, QStringLiteral("CARI C")), QStringLiteral("CARI, C"));
    EXPECT_EQ(TabloAdlariniBicimle(3, QStringLiteral("CARI;stok , X")), QStringLiteral("CARI, \"stok\", X"));
}

} // namespace
