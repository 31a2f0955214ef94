// Record routines on the open firm database: values bound as parameters, names checked, and the
// one-record open/save/delete routines against an embedded database.
#include "core/db/KayitIslemleri.h"
#include "tests/core/db/DbOrtami.h"
#include "tests/support/VeriOkuma.h"

#include "core/lib/KitaplikOturum.h"
#include "core/schema/VeriTasarimi.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Statement.h"

#include <QByteArray>
#include <gtest/gtest.h>

using namespace MurvaDB;

namespace {

// Answers questions with Cevap and records what the routines showed.
struct TSahteArayuz final : Kitaplik::TEkranArayuzu, TKayitIslemleriArayuzu {
    // With No as the default, a question that a test leaves unanswered cancels the routine. A
    // delete that asks goes ahead only after the test sets dgEvet.
    TMesajDugmesi Cevap = dgHayir;
    QStringList Mesajlar, Basliklar;
    QList<TMesajResmi> Resimler;
    // KumSaatiDerinligi and IslemDurumu are balances: each start adds one, each end takes one
    // away, and TearDown expects both back at zero. The other four only count upwards.
    int KumSaatiDerinligi = 0, IslemDurumu = 0, Silindi = 0, Temizlenen = 0, Gosterilen = 0, EditorKaydi = 0;

    TMesajDugmesi MesajPenceresi(const Variant& Mesaj, const QString& Baslik, TMesajResmi Resim,
                                 const TMesajDugmeleri& Dugmeler, TMesajDugmesi,
                                 const QStringList*) override {
        // One box appends to Mesajlar, Basliklar and Resimler together, so the same index in the
        // three lists describes the same box.
        Mesajlar << Mesaj.toString();
        Basliklar << Baslik;
        Resimler << Resim;
        // Cevap counts only when the box offers that button. A plain notice without a No button
        // returns dgTamam even while Cevap is dgHayir, so tests need not set an answer for
        // notices.
        return Dugmeler.contains(Cevap) ? Cevap : dgTamam;
    }
    void KumSaati(bool Ac, const QString&, bool) override { KumSaatiDerinligi += Ac ? 1 : -1; }
    void IslemDurumuBaslat(int32_t, bool, bool, double) override { ++IslemDurumu; }
    void IslemDurumuBitir() override { --IslemDurumu; }
    void IslemMesajiGoster(TIslemMesajituru Tur, const QString&, int32_t) override {
        if (Tur == imtSilindi) ++Silindi;
    }
    void FormuTemizle(QObject*) override { ++Temizlenen; }
    void FormuModalGoster(QObject*) override { ++Gosterilen; }
    void AktifEditoruKaydet() override { ++EditorKaydi; }
};

// The database lives for the whole suite, while googletest builds a new fixture object for each
// test. Ui therefore starts with empty lists and zero counters every time, but table rows survive
// from test to test unless SetUp resets them.
class KayitIslemleri : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        DbOrtami::Kur(QStringLiteral("kayit"));
        // SetUpTestSuite can run more than once in a process, for example with --gtest_repeat. The
        // static flag keeps the CREATE statements to one run, since creating an existing table is
        // an error in Firebird.
        static bool kuruldu = false;
        if (!kuruldu) {
            kuruldu = true;
            DbOrtami::Calistir(QStringLiteral(
                "CREATE TABLE KAYIT_TIPLER (ID INTEGER NOT NULL PRIMARY KEY, METIN VARCHAR(40), KUCUKSAYI "
                "SMALLINT,"
                " TAMSAYI INTEGER, BUYUK BIGINT, PARA NUMERIC(18,4), ONDALIK DOUBLE PRECISION, TARIH DATE,"
                " SAAT TIME, ZAMAN TIMESTAMP, MANTIK BOOLEAN, NOTLAR BLOB SUB_TYPE TEXT, RESIM BLOB,"
                " SABIT CHAR(5))"));
            // The save test passes -1 as the key and expects a positive one back, so this table
            // needs a source of new keys. KAYIT_KOD has none because its rows are inserted with
            // fixed IDs.
            DbOrtami::Calistir(QStringLiteral("CREATE GENERATOR KAYIT_TIPLER_ID_AI"));
            DbOrtami::Calistir(QStringLiteral("CREATE TABLE KAYIT_KOD (ID INTEGER NOT NULL PRIMARY KEY, KODU "
                                              "VARCHAR(10), YIL INTEGER, AD VARCHAR(40))"));
        }
    }
    static void TearDownTestSuite() { DbOrtami::Birak(); }
    void SetUp() override {
        // The routines under test take no connection argument; they work on the session's
        // database. Setting it here for each test also repairs the pointer after a test that
        // cleared it.
        Kitaplik::Oturum().FirmaVeritabani = DbOrtami::Ortam().Db.get();
        KayitIslemleriArayuzunuAyarla(&Ui);
        Kitaplik::EkranArayuzunuAyarla(&Ui);
        // Emptying the table first avoids primary key clashes with the previous test's rows and
        // brings back deleted or edited ones, so each test starts from exactly four records.
        DbOrtami::Calistir(QStringLiteral("DELETE FROM KAYIT_KOD"));
        // The pair A1/2026 occurs twice (IDs 1 and 4), A1/2025 and B2/2026 once each. The tests
        // for "exists", "more than one" and "delete by two fields" all rest on this spread. The
        // doubled quote in the third row is SQL escaping and stores O'Neil.
        const char* satirlar[] = {"(1, 'A1', 2026, 'Bir')", "(2, 'A1', 2025, 'İki')",
                                  "(3, 'B2', 2026, 'O''Neil')", "(4, 'A1', 2026, 'Dört')"};
        for (const char* s : satirlar)
            DbOrtami::Calistir(QStringLiteral("INSERT INTO KAYIT_KOD (ID, KODU, YIL, AD) VALUES ") +
                               QString::fromUtf8(s));
    }
    void TearDown() override {
        // Ui is a member of the fixture and is destroyed right after the test, so both global
        // pointers to it have to be cleared here or they would dangle.
        KayitIslemleriArayuzunuAyarla(nullptr);
        Kitaplik::EkranArayuzunuAyarla(nullptr);
        // A routine that returns early or throws without ending its hourglass or progress display
        // leaves a count other than zero. This check covers every test of the fixture, including
        // those that expect exceptions.
        EXPECT_EQ(Ui.KumSaatiDerinligi, 0);
        EXPECT_EQ(Ui.IslemDurumu, 0);
    }
    // Kosul is pasted into the query as raw SQL, so it is meant for conditions written in the test
    // itself; "1=1" counts the whole table. The count goes through the test environment's
    // connection, not the session pointer.
    static int Say(const QString& Kosul) {
        return TestSupport::SatirSayisi(*DbOrtami::Ortam().Db, QStringLiteral("KAYIT_KOD"), Kosul);
    }
    TSahteArayuz Ui;
};

struct TYerlestirmeDurumu {
    const char* Ad;
    QString SQL;
    QList<Variant> Degerler;
    QString Beklenen;
    QStringList Parametreler; // names bound, in order
};

} // namespace

TEST(SQLDegerleriYerlestir, NamesGoIntoTheTextValuesBecomeParameters) {
    // Ten values are needed to reach %10: the first is the table name STOK, the others are the
    // integers 2 to 10. Replacing %1 naively would also hit the start of %10 and leave STOK0 in
    // the text.
    QList<Variant> on;
    for (int i = 1; i <= 10; ++i)
        on << Variant(i == 1 ? Variant(QStringLiteral("STOK")) : Variant(i));
    // A value becomes text where a name belongs (before FROM, or as the table after it) and a
    // parameter elsewhere. The parameter keeps its placeholder's number: in "SELECT %1 FROM STOK
    // WHERE ID=%2" the first value goes into the text, and the only parameter is still DEGER_2.
    // The column list also loses the space after its comma. With an empty value list the text
    // comes back unchanged.
    const TYerlestirmeDurumu durumlar[] = {
        {"text value",
         QStringLiteral("SELECT * FROM STOK WHERE KOD=%1"),
         {Variant(QStringLiteral("X1"))},
         QStringLiteral("SELECT * FROM STOK WHERE KOD=:DEGER_1"),
         {QStringLiteral("DEGER_1")}},
        {"integer value",
         QStringLiteral("SELECT * FROM STOK WHERE KOD=%1"),
         {Variant(5)},
         QStringLiteral("SELECT * FROM STOK WHERE KOD=:DEGER_1"),
         {QStringLiteral("DEGER_1")}},
        {"update without from",
         QStringLiteral("UPDATE STOK SET A=%1 WHERE ID=%2"),
         {Variant(1), Variant(2)},
         QStringLiteral("UPDATE STOK SET A=:DEGER_1 WHERE ID=:DEGER_2"),
         {QStringLiteral("DEGER_1"), QStringLiteral("DEGER_2")}},
        {"column list before from",
         QStringLiteral("SELECT %1 FROM STOK WHERE ID=%2"),
         {Variant(QStringLiteral("KOD, S.AD")), Variant(3)},
         QStringLiteral("SELECT KOD,S.AD FROM STOK WHERE ID=:DEGER_2"),
         {QStringLiteral("DEGER_2")}},
        {"table name and %10 before %1",
         QStringLiteral("SELECT * FROM %1 WHERE A=%10 AND B=%2 OR C=%10"),
         on,
         QStringLiteral("SELECT * FROM STOK WHERE A=:DEGER_10 AND B=:DEGER_2 OR C=:DEGER_10"),
         {QStringLiteral("DEGER_2"), QStringLiteral("DEGER_10")}},
        {"line breaks kept",
         QStringLiteral("SELECT *\r\nFROM STOK\r\nWHERE  KOD=%1"),
         {Variant(QStringLiteral("a"))},
         QStringLiteral("SELECT *\r\nFROM STOK\r\nWHERE  KOD=:DEGER_1"),
         {QStringLiteral("DEGER_1")}},
        {"no values",
         QStringLiteral("SELECT * FROM STOK WHERE KOD=%1"),
         {},
         QStringLiteral("SELECT * FROM STOK WHERE KOD=%1"),
         {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        const TYerlesikSQL y = SQLDegerleriYerlestir(d.SQL, d.Degerler);
        EXPECT_EQ(y.SQL, d.Beklenen);
        // The names are compared as an ordered list. In the %10 case the text mentions DEGER_10
        // first and twice, yet the expected list is DEGER_2, DEGER_10: number order, with one
        // entry per parameter.
        QStringList adlar;
        for (const auto& p : y.Parametreler)
            adlar << p.first;
        EXPECT_EQ(adlar, d.Parametreler);
    }
}

TEST(SQLDegerleriYerlestir, RefusesWhatItCannotPlaceSafely) {
    // A design with one table, STOK, and one column, KOD. Any other name is unknown to it, however
    // well formed it is.
    VeriTasarimi::TVeriTAsarimi tasarim;
    auto* t = tasarim.Tablolar().Add();
    t->TableName = QStringLiteral("STOK");
    t->FieldDefs().Add(QStringLiteral("KOD"), VeriTasarimi::fbtString, 10, false, 0, false);
    // Cases with a null design must be refused on their form alone. YOKALAN and CARI are
    // well-formed names, so only the comparison with the design can reject them. Metinde is the
    // part the error message has to quote.
    const struct {
        const char* Ad;
        QString SQL;
        Variant Deger;
        const VeriTasarimi::TVeriTAsarimi* Tasarim;
        QString Metinde;
    } durumlar[] = {
        {"statement in a name position", QStringLiteral("SELECT %1 FROM STOK"),
         Variant(QStringLiteral("KOD; DROP TABLE STOK")), nullptr, QStringLiteral("KOD; DROP TABLE STOK")},
        {"placeholder in quotes", QStringLiteral("SELECT * FROM STOK WHERE KOD='%1'"),
         Variant(QStringLiteral("x")), nullptr, QStringLiteral("%1")},
        {"unknown column", QStringLiteral("SELECT %1 FROM STOK"), Variant(QStringLiteral("YOKALAN")),
         &tasarim, QStringLiteral("YOKALAN")},
        {"unknown table", QStringLiteral("SELECT * FROM %1 WHERE KOD=1"), Variant(QStringLiteral("CARI")),
         &tasarim, QStringLiteral("CARI")},
        {"date as a name", QStringLiteral("SELECT %1 FROM STOK"), Variant(TDateTime(45000)), nullptr,
         QString()},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        try {
            SQLDegerleriYerlestir(d.SQL, {d.Deger}, d.Tasarim);
            // Reached only when the call returns normally. An exception of another type passes the
            // catch below and is reported by googletest as a failure too.
            ADD_FAILURE() << "no error";
        } catch (const EKayitIslemiHatasi& e) {
            EXPECT_TRUE(e.message().contains(d.Metinde)) << e.message().toStdString();
        }
    }
    // Known names pass the design check.
    EXPECT_EQ(SQLDegerleriYerlestir(
                  QStringLiteral("SELECT %1 FROM %2 WHERE KOD=%3"),
                  {Variant(QStringLiteral("KOD")), Variant(QStringLiteral("STOK")), Variant(1)}, &tasarim)
                  .SQL,
              QStringLiteral("SELECT KOD FROM STOK WHERE KOD=:DEGER_3"));
}

TEST_F(KayitIslemleri, PlacedValuesAreDataEvenWhenTheyLookLikeSql) {
    fb::Transaction tr(Kitaplik::Oturum().FirmaVeritabani);
    tr.TRParams = fb::Transaction::ReadParams();
    fb::Statement st(Kitaplik::Oturum().FirmaVeritabani, &tr);
    const QString sql = QStringLiteral("SELECT ID FROM KAYIT_KOD WHERE AD=%1 ORDER BY ID");
    // Spliced between quotes, this value would turn the condition into AD='x' OR '1'='1' and
    // return every row. Bound as a parameter it is compared as one string, no AD equals it, and
    // the result is empty.
    SQLDegerleriYerlestir(st, sql, {Variant(QStringLiteral("x' OR '1'='1"))});
    st.ExecQuery();
    EXPECT_TRUE(st.Eof());
    // The statement is closed before the same text is placed and run again with another value, so
    // the second result does not start on the first one's cursor.
    st.Close();
    SQLDegerleriYerlestir(st, sql, {Variant(QStringLiteral("O'Neil"))});
    st.ExecQuery();
    ASSERT_FALSE(st.Eof());
    EXPECT_EQ(st.Fields(0)->AsInteger(), 3);
}

TEST_F(KayitIslemleri, RecordChecksAndDeletesMatchEveryField) {
    // Fields and values are matched by position, and all of them must hold for the same row. B2
    // exists and 2025 exists, but not together, so the second check below is false.
    const QStringList iki{QStringLiteral("KODU"), QStringLiteral("YIL")};
    EXPECT_TRUE(KayitVarmi(QStringLiteral("KAYIT_KOD"), iki, {Variant(QStringLiteral("A1")), Variant(2025)}));
    EXPECT_FALSE(
        KayitVarmi(QStringLiteral("KAYIT_KOD"), iki, {Variant(QStringLiteral("B2")), Variant(2025)}));
    // Two rows share A1/2026, so this is true. The single A1/2025 row shows that one match is not
    // enough.
    EXPECT_TRUE(BirdenFazlaKayitVarmi(QStringLiteral("KAYIT_KOD"), iki,
                                      {Variant(QStringLiteral("A1")), Variant(2026)}));
    EXPECT_FALSE(BirdenFazlaKayitVarmi(QStringLiteral("KAYIT_KOD"), iki,
                                       {Variant(QStringLiteral("A1")), Variant(2025)}));
    EXPECT_TRUE(
        KayitVarmi(QStringLiteral("KAYIT_KOD"), {QStringLiteral("AD")}, {Variant(QStringLiteral("İki"))}));
    // The comparison is exact about case: the stored text starts with the Turkish capital İ, so a
    // lower-case i does not match.
    EXPECT_FALSE(
        KayitVarmi(QStringLiteral("KAYIT_KOD"), {QStringLiteral("AD")}, {Variant(QStringLiteral("iki"))}));
    // An injection attempt, longer than the column, is only a value that matches nothing.
    const Variant saldiri(QStringLiteral("x' OR '1'='1"));
    // The text has 12 characters and KODU holds 10. The statement checked at the end of this test
    // casts its parameter to a wide VARCHAR, so a longer value can be compared instead of failing
    // as too long for the column.
    EXPECT_FALSE(KayitVarmi(QStringLiteral("KAYIT_KOD"), {QStringLiteral("KODU")}, {saldiri}));
    KayitlariSil(QStringLiteral("KAYIT_KOD"), {QStringLiteral("KODU")}, {saldiri});
    EXPECT_EQ(Say(QStringLiteral("1=1")), 4);

    // Both A1/2026 rows go, IDs 1 and 4, which leaves 4 - 2 = 2. A delete that matched on KODU
    // alone would also take ID 2 and leave one.
    KayitlariSil(QStringLiteral("KAYIT_KOD"), iki, {Variant(QStringLiteral("A1")), Variant(2026)});
    EXPECT_EQ(Say(QStringLiteral("1=1")), 2);
    EXPECT_EQ(Say(QStringLiteral("KODU='A1' AND YIL=2026")), 0);
    EXPECT_TRUE(Ui.Mesajlar.isEmpty());

    // SQLGoster shows the statement with its values listed, not spliced in.
    DbOrtami::Ortam().Mesajlar.clear();
    // The shown statement arrives in the environment's Mesajlar, not in Ui.Mesajlar, which is why
    // that list is cleared just before and read just after.
    EXPECT_TRUE(KayitVarmi(QStringLiteral("KAYIT_KOD"), {QStringLiteral("KODU")},
                           {Variant(QStringLiteral("B2"))}, true));
    ASSERT_EQ(DbOrtami::Ortam().Mesajlar.size(), 1);
    EXPECT_EQ(
        DbOrtami::Ortam().Mesajlar[0],
        QStringLiteral(
            "SELECT FIRST 1 KODU FROM KAYIT_KOD WHERE KODU = CAST(:DEGER_1 AS VARCHAR(8191))\nDEGER_1 = B2"));
}

TEST_F(KayitIslemleri, RecordChecksRefuseBadInputWithoutTouchingTheDatabase) {
    // Two fields with one value is answered with a message and false, not an exception. The title
    // tells which routine refused, so the box from BirdenFazlaKayitVarmi below has its own.
    EXPECT_FALSE(KayitVarmi(QStringLiteral("KAYIT_KOD"), {QStringLiteral("KODU"), QStringLiteral("YIL")},
                            {Variant(QStringLiteral("A1"))}));
    ASSERT_EQ(Ui.Mesajlar.size(), 1);
    EXPECT_EQ(Ui.Mesajlar[0], QStringLiteral("HATA : Alan sayısı kadar değer girmeniz gerekmektedir."));
    EXPECT_EQ(Ui.Basliklar[0], QStringLiteral("KAYIT VARMI ?"));
    EXPECT_EQ(Ui.Resimler[0], mrDikkat1);
    EXPECT_FALSE(BirdenFazlaKayitVarmi(QStringLiteral("KAYIT_KOD"), {QStringLiteral("KODU")}, {}));
    EXPECT_EQ(Ui.Basliklar.value(1), QStringLiteral("BİRDEN FAZLA KAYIT VAR MI ?"));
    EXPECT_FALSE(KayitVarmi(QStringLiteral("KAYIT_KOD"), {}, {}));

    // Table and field names cannot be bound as parameters, so they are checked as names and a bad
    // one throws. The value lists here have the right length, which leaves the name as the only
    // reason to refuse.
    EXPECT_THROW(KayitVarmi(QStringLiteral("KAYIT_KOD WHERE 1=1 --"), {QStringLiteral("KODU")}, {Variant(1)}),
                 EKayitIslemiHatasi);
    EXPECT_THROW(KayitlariSil(QStringLiteral("KAYIT_KOD"), {QStringLiteral("KODU=KODU OR 1")}, {Variant(1)}),
                 EKayitIslemiHatasi);
    EXPECT_EQ(Say(QStringLiteral("1=1")), 4);

    // Without a firm database the check gives false and does not throw. The pointer need not be
    // restored here, because SetUp sets it again before the next test.
    Kitaplik::Oturum().FirmaVeritabani = nullptr;
    EXPECT_FALSE(
        KayitVarmi(QStringLiteral("KAYIT_KOD"), {QStringLiteral("KODU")}, {Variant(QStringLiteral("A1"))}));
}

TEST_F(KayitIslemleri, SaveAndOpenRoundTripEveryColumnType) {
    // 2^40 + 7 = 1099511627783 does not fit in 32 bits, so a path that narrows BIGINT to int
    // anywhere would change the value.
    const int64_t buyuk = (int64_t(1) << 40) + 7;
    // The explicit length of 9 matters: the seventh byte is zero, and a constructor that looks for
    // the terminator would stop after six bytes.
    const QByteArray resim("\x89PNG\r\n\x00\x01\xff", 9);
    int32_t id = -1;
    // A key of -1 asks for a new record, and the routine writes the new key back into id. The null
    // argument means there is no check before saving. The last argument fills the fields of the
    // new row.
    ASSERT_TRUE(KaydiKaydet(
        id, QStringLiteral("KAYIT_TIPLER"), QStringLiteral("ID"), nullptr, [&](fb::FbDataSet* ds) {
            ds->FieldByName(QStringLiteral("METIN"))->SetAsString(QStringLiteral("Çağrı İşçi"));
            ds->FieldByName(QStringLiteral("KUCUKSAYI"))->SetAsInteger(-12);
            ds->FieldByName(QStringLiteral("TAMSAYI"))->SetAsInteger(2000000000);
            ds->FieldByName(QStringLiteral("BUYUK"))->SetAsLargeInt(buyuk);
            // Raw currency values count ten-thousandths, so 123456789 is 12345.6789. That uses all
            // four decimals of NUMERIC(18,4) and would show any rounding through a shorter scale.
            ds->FieldByName(QStringLiteral("PARA"))->SetAsCurrency(Currency::fromRaw(123456789));
            ds->FieldByName(QStringLiteral("ONDALIK"))->SetAsFloat(2.5);
            // Dates are counted in days: the whole number 46000 is a date without a time, 0.5 is
            // noon and 46000.25 is six in the morning of that day.
            ds->FieldByName(QStringLiteral("TARIH"))->SetAsDateTime(TDateTime(46000));
            ds->FieldByName(QStringLiteral("SAAT"))->SetAsDateTime(TDateTime(0.5));
            ds->FieldByName(QStringLiteral("ZAMAN"))->SetAsDateTime(TDateTime(46000.25));
            ds->FieldByName(QStringLiteral("MANTIK"))->SetAsBoolean(true);
            ds->FieldByName(QStringLiteral("NOTLAR"))->SetAsString(QStringLiteral("uzun\nnot"));
            ds->FieldByName(QStringLiteral("RESIM"))->SetAsBytes(resim);
            ds->FieldByName(QStringLiteral("SABIT"))->SetAsString(QStringLiteral("AB"));
        }));
    EXPECT_GT(id, 0); // from the generator
    EXPECT_EQ(Ui.EditorKaydi, 1);

    // Starting from 0 shows that KaydiAc really writes the key. okundu guards the expectations
    // inside the callback, which would be skipped silently if it were never called.
    int32_t acilan = 0;
    bool okundu = false;
    KaydiAc(acilan, id, QStringLiteral("KAYIT_TIPLER"), QStringLiteral("ID"), [&](fb::FbDataSet* ds) {
        okundu = true;
        EXPECT_EQ(ds->FieldByName(QStringLiteral("METIN"))->AsString(), QStringLiteral("Çağrı İşçi"));
        EXPECT_EQ(ds->FieldByName(QStringLiteral("KUCUKSAYI"))->AsInteger(), -12);
        EXPECT_EQ(ds->FieldByName(QStringLiteral("TAMSAYI"))->AsInteger(), 2000000000);
        EXPECT_EQ(ds->FieldByName(QStringLiteral("BUYUK"))->AsLargeInt(), buyuk);
        EXPECT_EQ(ds->FieldByName(QStringLiteral("PARA"))->AsCurrency(), Currency::fromRaw(123456789));
        EXPECT_DOUBLE_EQ(ds->FieldByName(QStringLiteral("ONDALIK"))->AsFloat(), 2.5);
        EXPECT_DOUBLE_EQ(ds->FieldByName(QStringLiteral("TARIH"))->AsDateTime().value, 46000);
        // Times pass through the column's own fixed resolution and back to a day fraction, so they
        // are compared with a tolerance of 1e-6 day, about 0.09 seconds. The pure date is a whole
        // number and must match exactly.
        EXPECT_NEAR(ds->FieldByName(QStringLiteral("SAAT"))->AsDateTime().value, 0.5, 1e-6);
        EXPECT_NEAR(ds->FieldByName(QStringLiteral("ZAMAN"))->AsDateTime().value, 46000.25, 1e-6);
        EXPECT_TRUE(ds->FieldByName(QStringLiteral("MANTIK"))->AsBoolean());
        EXPECT_EQ(ds->FieldByName(QStringLiteral("NOTLAR"))->AsString(), QStringLiteral("uzun\nnot"));
        EXPECT_EQ(ds->FieldByName(QStringLiteral("RESIM"))->AsBytes(), resim);
        // A CHAR(5) column pads AB with spaces to its full length, hence the trim.
        EXPECT_EQ(ds->FieldByName(QStringLiteral("SABIT"))->AsString().trimmed(), QStringLiteral("AB"));
    });
    EXPECT_TRUE(okundu);
    EXPECT_EQ(acilan, id);

    // Saving by key edits that row and keeps the key.
    int32_t ayni = id;
    // The fill callback sets TAMSAYI alone. The two checks after the save look up the same ID with
    // the new value and then the old BUYUK, so an edit must leave the columns it did not touch as
    // they were.
    ASSERT_TRUE(KaydiKaydet(
        ayni, QStringLiteral("KAYIT_TIPLER"), QStringLiteral("ID"), [] { return true; },
        [](fb::FbDataSet* ds) { ds->FieldByName(QStringLiteral("TAMSAYI"))->SetAsInteger(7); }));
    EXPECT_EQ(ayni, id);
    EXPECT_TRUE(KayitVarmi(QStringLiteral("KAYIT_TIPLER"), {QStringLiteral("ID"), QStringLiteral("TAMSAYI")},
                           {Variant(id), Variant(7)}));
    EXPECT_TRUE(
        KayitVarmi(QStringLiteral("KAYIT_TIPLER"), {QStringLiteral("BUYUK")}, {Variant::fromInt64(buyuk)}));

    // A refusing check saves nothing.
    int32_t yeni = -1;
    EXPECT_FALSE(KaydiKaydet(
        yeni, QStringLiteral("KAYIT_TIPLER"), QStringLiteral("ID"), [] { return false; }, nullptr));
    EXPECT_EQ(yeni, -1);
}

TEST_F(KayitIslemleri, OpeningAMissingRecordSaysSoAndGivesMinusOne) {
    QObject form;
    int32_t id = 0;
    int cagri = 0;
    // No row has ID 999. The key starts at 0, so the -1 expected below has to be written by the
    // routine. The form is still cleared and shown after the message.
    KaydiFormdaAc(id, &form, 999, QStringLiteral("KAYIT_KOD"), QStringLiteral("ID"),
                  [&](fb::FbDataSet*) { ++cagri; });
    EXPECT_EQ(id, -1);
    EXPECT_EQ(cagri, 1); // also on an empty result
    ASSERT_EQ(Ui.Mesajlar.size(), 1);
    EXPECT_EQ(Ui.Mesajlar[0], QStringLiteral("Ulaşmak istediğiniz kayıt veritabanında bulunamadı."));
    EXPECT_EQ(Ui.Basliklar[0], QStringLiteral("DİKKAT !"));
    EXPECT_EQ(Ui.Temizlenen, 1);
    EXPECT_EQ(Ui.Gosterilen, 1);

    // A new record: nothing is loaded, the form still shows.
    cagri = 0;
    KaydiFormdaAc(id, &form, -1, QStringLiteral("KAYIT_KOD"), QStringLiteral("ID"),
                  [&](fb::FbDataSet*) { ++cagri; });
    EXPECT_EQ(id, -1);
    EXPECT_EQ(cagri, 0);
    EXPECT_EQ(Ui.Gosterilen, 2);
}

TEST_F(KayitIslemleri, DeletingTheRowOnScreenAsksFirst) {
    fb::FbDataSet ds(Kitaplik::Oturum().FirmaVeritabani);
    ds.SelectSQL = QStringLiteral("SELECT * FROM KAYIT_KOD ORDER BY ID");
    // The data set starts with a select alone. This call derives the other statements from it, and
    // it has to come before Open so that the rows can be deleted through the data set.
    DataSetSQLleriniOlustur(&ds);
    EXPECT_FALSE(ds.DeleteSQL.isEmpty());
    ds.Open();
    ds.First(); // ID 1

    Ui.Cevap = dgHayir;
    // The last number picks the question: 1 asks with the standard text, 2 with the text passed
    // after it, and 0 does not ask. The second argument decides whether the data set is closed
    // afterwards: it is false in the calls that leave it open and true in the one that closes it.
    EXPECT_FALSE(EkrandakiKaydiSil(&ds, false, true, 1));
    EXPECT_EQ(Ui.Mesajlar.value(0),
              QStringLiteral("Ekrandaki kayıt silinecektir, devam etmek istiyor musunuz ?"));
    EXPECT_EQ(Ui.Basliklar.value(0), QStringLiteral("SİL"));
    EXPECT_EQ(Ui.Resimler.value(0), mrTehlike);
    EXPECT_EQ(Say(QStringLiteral("ID=1")), 1);

    EXPECT_FALSE(EkrandakiKaydiSil(&ds, false, true, 3)); // unknown kind: no question, nothing deleted
    EXPECT_EQ(Ui.Mesajlar.size(), 1);

    Ui.Cevap = dgEvet;
    EXPECT_TRUE(EkrandakiKaydiSil(&ds, false, true, 2, QStringLiteral("Silinsin mi?")));
    EXPECT_EQ(Ui.Mesajlar.value(1), QStringLiteral("Silinsin mi?"));
    EXPECT_EQ(Ui.Silindi, 1);
    EXPECT_EQ(Say(QStringLiteral("ID=1")), 0); // committed: another transaction sees it
    EXPECT_TRUE(ds.Active());

    // Without asking; an edit in progress is cancelled first; closed afterwards.
    ds.Edit();
    ds.FieldByName(QStringLiteral("AD"))->SetAsString(QStringLiteral("değişti"));
    EXPECT_TRUE(EkrandakiKaydiSil(&ds, true, true, 0));
    EXPECT_FALSE(ds.Active());
    // One row went after the question and one without it: 4 - 2 = 2. The changed AD is not saved,
    // since the edit is dropped before the delete.
    EXPECT_EQ(Say(QStringLiteral("1=1")), 2);
    EXPECT_FALSE(EkrandakiKaydiSil(&ds, false, true, 0)); // inactive
}

TEST_F(KayitIslemleri, HandWrittenSelectBecomesEditableAndReopensOnItsRow) {
    fb::FbDataSet ds(Kitaplik::Oturum().FirmaVeritabani);
    // The mixed-case keyword, the CRLF before WHERE and the explicit column list imitate a query
    // typed by hand. The table name and key must still be recognised.
    ds.SelectSQL = QStringLiteral("Select ID, KODU, AD FROM KAYIT_KOD\r\nWHERE YIL = 2026 ORDER BY ID");
    DataSetSQLleriniOlustur(&ds);
    EXPECT_EQ(ds.AutoUpdateOptions.UpdateTableName, QStringLiteral("KAYIT_KOD"));
    EXPECT_EQ(ds.AutoUpdateOptions.KeyFields, QStringLiteral("ID"));
    ds.Open();
    ASSERT_TRUE(ds.Locate(QStringLiteral("ID"), Variant(3)));
    ds.Edit();
    ds.FieldByName(QStringLiteral("AD"))->SetAsString(QStringLiteral("Üç"));
    ds.Post();
    // The edit must be committed before another transaction can count it. The retaining form keeps
    // the transaction context, so ds stays open on its rows.
    ds.UpdateTransaction()->CommitRetaining();
    EXPECT_EQ(Say(QStringLiteral("AD='Üç'")), 1);

    // Moving to the first row, ID 1, makes sure that ending on ID 4 is the work of the reopening
    // and not a leftover position. Controls must be enabled again afterwards, or bound views would
    // stay frozen.
    ds.First();
    YenidenAcVeKonumlan(&ds, QStringLiteral("ID"), Variant(4));
    EXPECT_TRUE(ds.Active());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 4);
    EXPECT_FALSE(ds.ControlsDisabled());
}
