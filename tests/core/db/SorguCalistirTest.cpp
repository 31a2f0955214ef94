// The runner against an embedded database: typed parameters and columns, row windows,
// transaction binding, commit-retaining and rollback, caller data sets, the row helpers and
// the worker-thread mode.
#include "DbOrtami.h"
#include "core/db/Kriterler.h"
#include "core/db/MetaVeriOnbellegi.h"
#include "core/db/MurvaDB.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/MurvaCevirmeler.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Statement.h"
#include "tests/support/SahteVeriMesajlari.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QSet>
#include <QTimer>
#include <cmath>
#include <functional>

using namespace MurvaDB;

namespace {

// The tests share one database but not their rows: SetUp empties T and TIPLER and fills T again. A
// is ID modulo 3, so the values 0, 1 and 2 stand in ten rows each; the row counts expected further
// down rest on that.
class SorguCalistirTest : public testing::Test {
protected:
    // Kur runs once for the whole suite, so tables and committed rows that SetUp does not touch,
    // such as SATIR and TANIM_T, live on from one test to the next.
    static void SetUpTestSuite() { DbOrtami::Kur(QStringLiteral("sorgucalistir")); }
    static void TearDownTestSuite() { DbOrtami::Birak(); }
    // The message list is emptied too, because KullanimHatalari compares it as a whole. Row 7, for
    // example, is stored as (7, 'Ad 7', 1), since 7 % 3 is 1.
    void SetUp() override {
        DbOrtami::Ortam().Mesajlar.clear();
        DbOrtami::Calistir(QStringLiteral("DELETE FROM T"));
        DbOrtami::Calistir(QStringLiteral("DELETE FROM TIPLER"));
        for (int i = 1; i <= 30; ++i)
            DbOrtami::Calistir(
                QStringLiteral("INSERT INTO T (ID, AD, A) VALUES (%1, 'Ad %1', %2)").arg(i).arg(i % 3));
    }
    fb::Database* Db() { return DbOrtami::Ortam().Db.get(); }

    // The row count seen by a fresh connection (only committed work).
    int DisaridanSay(const QString& Kosul) {
        // A second database object on the same file has transactions of its own, so pending work
        // of Db() stays out of the count. Kosul goes into the text as it stands, so a caller
        // passes a complete SQL condition with its literals quoted.
        auto db = TestSupport::databaseFor(Db()->DBName);
        db->Open();
        fb::Statement q(db.get());
        q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM T WHERE ") + Kosul);
        q.ExecQuery();
        return q.Fields(0)->AsInteger();
    }
};

// One row is written with a setter per column type and read back through both output kinds, so a
// conversion that differs between the plain query and the data set shows up under the traced kind.
TEST_F(SorguCalistirTest, TipliDegerlerHerErisimciIle) {
    const QUuid kimlik = QUuid::createUuid();
    // The whole part of the value is the day and the fraction is the time: 13:45:30.250 is
    // 49530.25 of 86400 seconds, about 0.57327. The date and time checks below split the value in
    // that way.
    const TDateTime zaman =
        DateTimeUtils::EncodeDate(2024, 2, 29) + DateTimeUtils::EncodeTime(13, 45, 30, 250);
    {
        // The writing runner has a block of its own, so it is gone before the reading starts.
        // CommitRetaining is needed at its end: an INSERT runs in the default update transaction
        // and a SELECT in the default one, which cannot see uncommitted rows of the other.
        TSorguCalistir q(QStringLiteral("TIPLER"), dtQuery);
        q.Insert(QStringLiteral("TIPLER"),
                 {QStringLiteral("ID"), QStringLiteral("METIN"), QStringLiteral("KUCUKSAYI"),
                  QStringLiteral("TAMSAYI"), QStringLiteral("BUYUK"), QStringLiteral("PARA"),
                  QStringLiteral("ONDALIK"), QStringLiteral("TEKSAYI"), QStringLiteral("TARIH"),
                  QStringLiteral("SAAT"), QStringLiteral("ZAMAN"), QStringLiteral("MANTIK"),
                  QStringLiteral("NOTLAR"), QStringLiteral("KIMLIK")});
        // The leading colon is optional in a lookup; this name is given with it and the following
        // ones without.
        q.ParamByName(QStringLiteral(":ID"))->SetAsInteger(1);
        q.ParamByName(QStringLiteral("METIN"))->SetAsString(QStringLiteral("Şeker İğne"));
        q.ParamByName(QStringLiteral("KUCUKSAYI"))->SetAsSmallInt(-12);
        q.ParamByName(QStringLiteral("TAMSAYI"))->SetAsInteger(2000000000);
        q.ParamByName(QStringLiteral("BUYUK"))->SetAsInt64(9000000000123LL);
        // The raw value counts ten-thousandths: 123456789 is 12345.6789, the number AsFloat has to
        // give for PARA below.
        q.ParamByName(QStringLiteral("PARA"))->SetAsCurrency(Currency::fromRaw(123456789));
        q.ParamByName(QStringLiteral("ONDALIK"))->SetAsDouble(2.5);
        q.ParamByName(QStringLiteral("TEKSAYI"))->SetAsSingle(1.5f);
        // The same full timestamp goes to three columns. TARIH must come back with the day only,
        // SAAT with the fraction only and ZAMAN with both.
        q.ParamByName(QStringLiteral("TARIH"))->SetAsDate(zaman);
        q.ParamByName(QStringLiteral("SAAT"))->SetAsTime(zaman);
        q.ParamByName(QStringLiteral("ZAMAN"))->SetAsDateTime(zaman);
        q.ParamByName(QStringLiteral("MANTIK"))->SetAsBoolean(true);
        q.ParamByName(QStringLiteral("NOTLAR"))->SetAsString(QStringLiteral("uzun not"));
        Variant guid;
        // The identifier travels as a Variant filled by GuidVariant, and AsGUID on the stored
        // column has to give back an equal QUuid.
        MurvaCevirmeler::GuidVariant(kimlik, guid);
        q.ParamByName(QStringLiteral("KIMLIK"))->SetAsVariant(guid);
        // This reads the parameter before anything is executed. AsDate on a parameter does not cut
        // the time away, unlike the TARIH column, which comes back as the floor of the value.
        EXPECT_EQ(q.ParamByName(QStringLiteral("ZAMAN"))->AsDate().value, zaman.value) << "time part kept";
        q.Execute();
        q.CommitRetaining();
    }
    for (TSorguCikisTipi tip : {dtQuery, dtDataSet}) {
        SCOPED_TRACE(int(tip));
        TSorguCalistir q(QStringLiteral("TIPLER"), tip);
        q.Ekle(QStringLiteral("SELECT * FROM TIPLER WHERE ID = :ID"));
        q.ParametreEkle(QStringLiteral("ID"), ptInteger, 1);
        // The two kinds start differently: Open on a dtQuery runner throws, so the query is run
        // with Execute and its first row is then read through the same field calls.
        if (tip == dtQuery)
            q.Execute();
        else
            q.Open();
        auto f = [&](const char* ad) { return q.FieldByName(QString::fromLatin1(ad)); };
        EXPECT_EQ(f("METIN")->AsString(), QStringLiteral("Şeker İğne"));
        EXPECT_EQ(f("KUCUKSAYI")->AsSmallInt(), -12);
        EXPECT_EQ(f("KUCUKSAYI")->AsInteger(), -12);
        EXPECT_EQ(f("TAMSAYI")->AsInteger(), 2000000000);
        // AsWord keeps the low 16 bits and raises no error: 2000000000 modulo 65536 is 37888.
        EXPECT_EQ(f("TAMSAYI")->AsWord(), uint16_t(2000000000));
        EXPECT_EQ(f("BUYUK")->AsLargeInt(), 9000000000123LL);
        EXPECT_EQ(f("BUYUK")->AsInt64(), 9000000000123LL);
        EXPECT_EQ(f("PARA")->AsCurrency().raw(), 123456789);
        EXPECT_EQ(f("PARA")->AsBCD().raw(), 123456789);
        EXPECT_DOUBLE_EQ(f("PARA")->AsFloat(), 12345.6789);
        EXPECT_DOUBLE_EQ(f("ONDALIK")->AsDouble(), 2.5);
        EXPECT_DOUBLE_EQ(f("ONDALIK")->AsFloat(), 2.5);
        EXPECT_FLOAT_EQ(f("TEKSAYI")->AsSingle(), 1.5f);
        EXPECT_DOUBLE_EQ(double(f("TEKSAYI")->AsExtended()), 1.5);
        EXPECT_EQ(f("TARIH")->AsDate().value, std::floor(zaman.value));
        // Times are compared with a tolerance because the database stores them in steps of a
        // ten-thousandth of a second; 1e-8 of a day is a little under one millisecond.
        EXPECT_NEAR(f("SAAT")->AsTime().value, zaman.value - std::floor(zaman.value), 1e-8);
        EXPECT_NEAR(f("ZAMAN")->AsDateTime().value, zaman.value, 1e-8);
        EXPECT_TRUE(f("MANTIK")->AsBoolean());
        EXPECT_EQ(f("NOTLAR")->AsString(), QStringLiteral("uzun not"));
        EXPECT_EQ(f("KIMLIK")->AsGUID(), kimlik);
        EXPECT_EQ(f("ID")->AsByte(), 1);
        EXPECT_EQ(f("ID")->AsShortInt(), 1);
        EXPECT_EQ(q.Deger(QStringLiteral("TAMSAYI")).toInt(), 2000000000);
        // SILINDI is not among the 14 columns of the insert, so this checks that a column left out
        // reads as 0 through Deger. It is also the fifteenth column that FieldCount finds.
        EXPECT_TRUE(q.Deger(QStringLiteral("SILINDI")).toInt() == 0);
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        f("NOTLAR")->SaveToStream(b);
        EXPECT_EQ(b.data(), QByteArray("uzun not"));
        EXPECT_TRUE(q.FieldExist(QStringLiteral("PARA")));
        EXPECT_FALSE(q.FieldExist(QStringLiteral("YOK")));
        // An unknown field name gives a null pointer and no exception, so the helper f above is
        // only fit for columns that exist.
        EXPECT_EQ(q.FieldByName(QStringLiteral("YOK")), nullptr);
        EXPECT_EQ(q.FieldCount(), 15);
        EXPECT_EQ(q.ParamCount(), 1);
    }
}

// Each case sends one value through ParametreEkle with a declared type, stores it, and compares
// what the column holds afterwards. The conversion rules are thus fixed by their stored result,
// not by the state of the parameter.
TEST_F(SorguCalistirTest, ParametreEkleDonusumleri) {
    // Tur is the type declared to ParametreEkle and may differ from the type of Deger; Beklenen
    // also decides how the comparison at the end of the loop is made.
    struct Durum {
        const char* Kolon;
        TSqlParametreTuru Tur;
        Variant Deger;
        Variant Beklenen;
    };
    // Null becomes the zero or the empty text of the declared type. Currency rounds to four
    // decimals, so 1.23456 is stored as 1.2346, raw 12346. An integer text is trimmed, and one
    // that is no integer, such as "1.234", gives 0. The text "0" is true as a boolean while the
    // number 0 is false. A date far before the zero day is stored as day zero, and ptInteger keeps
    // a 64-bit value whole.
    const Durum durumlar[] = {
        {"ONDALIK", ptDouble, 2.5, 2.5}, // written unchanged, never rounded to 2
        {"ONDALIK", ptDouble, 2.6, 2.6},
        {"ONDALIK", ptFloat, 2.6, 2.6},
        {"ONDALIK", ptDouble, Variant::null(), 0.0},
        {"PARA", ptCurrency, 1.23456, Currency::fromRaw(12346)},
        {"PARA", ptSmallCurrency, Currency::fromRaw(99999), Currency::fromRaw(99999)},
        {"MANTIK", ptBoolean, "0", true},
        {"MANTIK", ptBoolean, 0, false},
        {"TAMSAYI", ptInteger, "1.234", 0},
        {"TAMSAYI", ptInteger, " 42 ", 42},
        {"TAMSAYI", ptInteger, Variant::null(), 0},
        {"BUYUK", ptInteger, Variant::fromInt64(9000000000123LL), Variant::fromInt64(9000000000123LL)},
        {"METIN", ptString, 12, "12"},
        {"METIN", ptMemo, Variant::null(), ""},
        {"TARIH", ptDate, Variant::null(), TDateTime(0)},
        {"TARIH", ptDate, TDateTime(-700000.0), TDateTime(0)},
        {"ZAMAN", ptDateTime, TDateTime(45000.5), TDateTime(45000.5)},
        {"METIN", ptVariant, "olduğu gibi", "olduğu gibi"},
    };
    // The counter is raised before its use, so the 18 cases take the IDs 101 to 118 and each
    // SELECT finds the row its own INSERT made.
    int id = 100;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.Kolon);
        const QString kolon = QString::fromLatin1(d.Kolon);
        {
            TSorguCalistir q(QStringLiteral("TIPLER"), dtQuery);
            q.Ekle(
                QStringLiteral("INSERT INTO TIPLER (ID, %1) VALUES (:ID, :%2)").arg(kolon, kolon.toLower()));
            q.ParametreEkle(QStringLiteral("ID"), ptInteger, ++id);
            q.ParametreEkle(kolon, d.Tur, d.Deger);               // the placeholder is in lower case
            q.ParametreEkle(QStringLiteral("YOK"), ptInteger, 5); // not in the text: nothing happens
            q.Execute();
            q.CommitRetaining();
        }
        // A new runner reads the row back after the writing one has committed and gone, so the
        // value comes from the table and not from a parameter still held in memory.
        TSorguCalistir q(QStringLiteral("TIPLER"), dtQuery);
        q.Ekle(QStringLiteral("SELECT %1 FROM TIPLER WHERE ID = :ID").arg(kolon));
        q.ParametreEkle(QStringLiteral("ID"), ptInteger, id);
        q.Execute();
        const Variant v = q.FieldByName(kolon)->AsVariant();
        // Doubles and dates are compared as numbers. The remaining types are compared as text,
        // which lets a Currency, an integer or a boolean match whatever variant type the column
        // returns.
        if (d.Beklenen.type() == varDouble)
            EXPECT_DOUBLE_EQ(v.toDouble(), d.Beklenen.toDouble());
        else if (d.Beklenen.isDate())
            EXPECT_DOUBLE_EQ(v.toDateTime().value, d.Beklenen.toDateTime().value);
        else
            EXPECT_EQ(v.toString(), d.Beklenen.toString());
    }
}

// ParamByName hands out one shared accessor that points at the parameter looked up last. A pointer
// kept from an earlier lookup therefore changes its target with the next call.
TEST_F(SorguCalistirTest, TekErisimciSonAramayiIzler) {
    TSorguCalistir q(QStringLiteral("T"), dtQuery);
    q.Ekle(QStringLiteral("SELECT * FROM T WHERE ID = :A OR ID = :B"));
    ZIZTabloParametresi* a = q.ParamByName(QStringLiteral("A"));
    ZIZTabloParametresi* b = q.ParamByName(QStringLiteral(":B"));
    EXPECT_EQ(a, b);
    a->SetAsInteger(7); // writes into B: the last lookup
    EXPECT_EQ(q.ParamByName(QStringLiteral("B"))->AsInteger(), 7);
    // The lookup turns the accessor back to A, which is still null: the 7 written through the
    // pointer a went to B.
    EXPECT_TRUE(q.ParamByName(QStringLiteral("A"))->AsVariant().isNull());
    q.ParamByName(QStringLiteral("B"))->Clear();
    EXPECT_TRUE(q.ParamByName(QStringLiteral("B"))->AsVariant().isNull());
    EXPECT_EQ(q.ParamByName(QStringLiteral("C")), nullptr);
    // Items are numbered from 0 in the order of the text, so index 1 is B, and the name is kept
    // without its colon.
    EXPECT_EQ(q.Params().GetItem(1)->Name(), QStringLiteral("B"));
    // The text has two parameters, so index 5 is out of range and the statement must end in an
    // exception.
    EXPECT_THROW(q.Params().GetItem(5)->SetAsInteger(1), Exception);
    QBuffer buf;
    // The inner try checks the message text and throws again, so that the outer macro can still
    // check the exception's type. Streams, blobs and files are refused on parameters, as the next
    // two checks show as well.
    EXPECT_THROW(
        {
            try {
                q.ParamByName(QStringLiteral("A"))->SaveToStream(buf);
            } catch (const Exception& e) {
                EXPECT_EQ(e.message(), QStringLiteral("Parametre yığın (stream) olarak kaydedilemez."));
                throw;
            }
        },
        EVeriKatmaniHatasi);
    EXPECT_THROW(q.ParamByName(QStringLiteral("A"))->ClearBlob(), EVeriKatmaniHatasi);
    EXPECT_THROW(q.ParamByName(QStringLiteral("A"))->SaveToFile(QStringLiteral("/tmp/x")),
                 EVeriKatmaniHatasi);
    // A value set before the text grows stays with its name.
    TSorguCalistir s(QStringLiteral("T"), dtDataSet);
    // The value of A is set between two criteria, so the second KriterEkle makes the text longer
    // while a value is already held. Had that value been lost, A=:A would match no row and the
    // count below would be 0.
    s.Select(QStringLiteral("T"), {QStringLiteral("ID")});
    s.KriterEkle(QStringLiteral("A=:A"), sopAND);
    s.ParametreEkle(QStringLiteral("A"), ptInteger, 1);
    s.KriterEkle(QStringLiteral("ID<=:SON"), sopAND);
    s.ParametreEkle(QStringLiteral("SON"), ptInteger, 10);
    s.Open();
    s.FetchAll();
    EXPECT_EQ(s.RecordCount(), 4); // 1, 4, 7, 10
}

// The window is given by two row numbers: Baslangic rows are skipped, and Bitis is the number of
// the last row to deliver, not a row count. With 10 and 12 the rows are 11 and 12.
TEST_F(SorguCalistirTest, FirstSkipPencereleri) {
    struct Durum {
        // Zero means no limit on that side: 27 and 0 give everything after the 27th row, and 0 and
        // 0 give all 30 rows. An empty Idler marks the latter case.
        int Baslangic, Bitis;
        QList<int> Idler;
    };
    const Durum durumlar[] = {{0, 3, {1, 2, 3}}, {27, 0, {28, 29, 30}}, {10, 12, {11, 12}}, {0, 0, {}}};
    for (const Durum& d : durumlar) {
        TSorguCalistir q(QStringLiteral("T"), dtDataSet);
        q.Select(QStringLiteral("T"), {QStringLiteral("ID")});
        q.Ekle(QStringLiteral("ORDER BY ID"));
        // The window is set after the text and before Open. ORDER BY is needed here, because
        // without it the rows that fall into a window would not be defined.
        q.Skip().SetBaslangic(d.Baslangic);
        q.Skip().SetBitis(d.Bitis);
        q.Open();
        QList<int> idler;
        for (q.First(); !q.Eof(); q.Next())
            idler << q.FieldByName(QStringLiteral("ID"))->AsInteger();
        if (d.Idler.isEmpty())
            EXPECT_EQ(idler.size(), 30);
        else
            EXPECT_EQ(idler, d.Idler);
    }
    TSorguCalistir q(QStringLiteral("T"), dtDataSet);
    q.Select(QStringLiteral("T"));
    q.KriterEkle(QStringLiteral("A=:A"), sopAND);
    q.ParametreEkle(QStringLiteral("A"), ptInteger, 0);
    // A is 0 for the IDs 3, 6 and so on up to 30, which makes ten rows. The count honours the
    // criterion and its parameter without the runner being opened.
    EXPECT_EQ(q.KayitSayisiCek(), 10);
    // After counting, the runner's own text still starts as the select, so it can be opened as
    // usual.
    EXPECT_EQ(q.SQL().items().first(), QStringLiteral("SELECT"));
}

// Which transaction a statement gets depends on three things: the output kind, whether the text is
// a select or a change, and the requested transaction type. The table lists the expected outcome,
// and pointers are compared to prove it.
TEST_F(SorguCalistirTest, TransactionBaglama) {
    fb::Database* db = Db();
    fb::Transaction* varsayilan = db->DefaultTransaction();
    fb::Transaction* guncelleme = db->DefaultUpdateTransaction();
    // Varsayilan and Guncelleme are the database's default transactions and exist beforehand.
    // Okuma and OkumaYazma belong to a runner, so they can be turned into pointers only inside the
    // loop.
    enum Hedef { Varsayilan, Guncelleme, Okuma, OkumaYazma };
    struct Durum {
        TSorguCikisTipi Istek;
        bool Secim;
        TTransactionTipi Tip;
        Hedef Beklenen;
    };
    // The kinds differ in one place: a select with ttOkumaYazma stays in the default transaction
    // on the runner's own data set, but a dtQuery runner takes its own read-write transaction for
    // it. With ttVarsayilan a select goes to the default transaction and an UPDATE to the default
    // update transaction.
    const Durum durumlar[] = {
        {dtDataSet, true, ttVarsayilan, Varsayilan},
        {dtDataSet, true, ttOkuma, Okuma},
        {dtDataSet, true, ttOkumaYazma, Varsayilan},
        {dtDataSet, false, ttVarsayilan, Guncelleme},
        {dtDataSet, false, ttOkuma, Okuma},
        {dtDataSet, false, ttOkumaYazma, OkumaYazma},
        {dtQuery, true, ttVarsayilan, Varsayilan},
        {dtQuery, true, ttOkuma, Okuma},
        {dtQuery, true, ttOkumaYazma, OkumaYazma},
        {dtQuery, false, ttVarsayilan, Guncelleme},
        {dtHariciDataSet, true, ttOkuma, Okuma},
        {dtHariciDataSet, false, ttOkumaYazma, OkumaYazma},
        {dtHariciDataSet, true, ttVarsayilan, Varsayilan},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(int(d.Istek)).arg(d.Secim).arg(int(d.Tip)).toStdString());
        // It is declared before the runner, so it is destroyed after it; the runner holds a
        // pointer to it.
        fb::FbDataSet harici; // no database of its own: the runner gives it one without transactions
        TSorguCalistir q(QStringLiteral("T"), d.Istek, d.Istek == dtHariciDataSet ? &harici : nullptr);
        q.SetTransactionTipi(d.Tip);
        q.Ekle(d.Secim ? QStringLiteral("SELECT ID FROM T WHERE ID = 1")
                       : QStringLiteral("UPDATE T SET A = A WHERE ID = 1"));
        fb::Transaction* beklenen = d.Beklenen == Varsayilan   ? varsayilan
                                    : d.Beklenen == Guncelleme ? guncelleme
                                    : d.Beklenen == Okuma      ? q.OkumaTransaction()
                                                               : q.OkumaYazmaTransaction();
        // The query kind really runs its statement, which is why the UPDATE sets A to itself: the
        // rows keep their values for every case.
        if (d.Istek == dtQuery)
            q.Execute();
        else
            q.Open(true); // binds without running
        const fb::Transaction* gercek =
            d.Istek == dtQuery ? q.GecerliQuery()->GetTransaction() : q.GecerliDataSet()->GetTransaction();
        EXPECT_EQ(gercek, beklenen);
        if (d.Istek != dtQuery) {
            // Posting edits uses a second transaction. It is the default update transaction,
            // except on a caller's data set with ttOkumaYazma, where the runner's own read-write
            // transaction serves both purposes.
            if (d.Istek == dtHariciDataSet)
                EXPECT_EQ(q.GecerliDataSet()->UpdateTransaction(),
                          d.Tip == ttOkumaYazma ? q.OkumaYazmaTransaction() : guncelleme);
            else
                EXPECT_EQ(q.GecerliDataSet()->UpdateTransaction(), guncelleme);
        }
    }
    // The kind is the first word past the blanks, in any case; its letters are upper-cased
    // as text ("ınsert" reads as INSERT).
    const struct {
        // Texts beginning with insert, update or delete count as changes. "UPDATED" does too, so
        // no word end is asked for, while EXECUTE PROCEDURE and "ÜPDATE" are treated like a
        // select.
        const char* Metin;
        bool Secim;
    } metinler[] = {
        {" \r\n\tupdate T SET A = A", false},   {"Insert INTO T (ID) VALUES (99)", false},
        {"dElEtE FROM T WHERE ID = 99", false}, {"\u0131nsert INTO T (ID) VALUES (99)", false},
        {"  select ID FROM T", true},           {"UPDATED", false},
        {"EXECUTE PROCEDURE P", true},          {"ÜPDATE", true},
    };
    // Since Open(true) sends nothing to the database, texts that are no valid SQL can be used
    // here.
    for (const auto& m : metinler) {
        SCOPED_TRACE(m.Metin);
        TSorguCalistir q(QStringLiteral("T"), dtDataSet);
        q.Ekle(QString::fromUtf8(m.Metin));
        q.Open(true); // binds without running
        EXPECT_EQ(q.GecerliDataSet()->GetTransaction(), m.Secim ? varsayilan : guncelleme);
    }
    // A caller's data set with a transaction of its own keeps both.
    fb::Transaction kendi(db), kendiYazma(db);
    fb::FbDataSet ds(db);
    ds.SetTransaction(&kendi);
    ds.SetUpdateTransaction(&kendiYazma);
    // The request is dtDataSet, but the data set passed in turns the runner's kind into
    // sctHariciDataSet.
    TSorguCalistir q(QStringLiteral("T"), dtDataSet, &ds);
    EXPECT_EQ(q.SorguCikisTipi(), sctHariciDataSet);
    // The read-write type is asked for on purpose: even then the data set's own two transactions
    // must not be replaced.
    q.SetTransactionTipi(ttOkumaYazma);
    q.Ekle(QStringLiteral("SELECT ID FROM T"));
    q.Open(true);
    EXPECT_EQ(ds.GetTransaction(), &kendi);
    EXPECT_EQ(ds.UpdateTransaction(), &kendiYazma);
}

// DisaridanSay looks from another connection after each step, so the counts tell apart work that
// is pending, committed and undone.
TEST_F(SorguCalistirTest, CommitRetainingVeGeriAlma) {
    {
        TSorguCalistir q(QStringLiteral("T"), dtQuery);
        q.SetTransactionTipi(ttOkumaYazma);
        q.Ekle(QStringLiteral("UPDATE T SET AD = 'kalici' WHERE ID = 1"));
        q.Execute();
        EXPECT_EQ(DisaridanSay(QStringLiteral("AD = 'kalici'")), 0);
        q.CommitRetaining();
        EXPECT_EQ(DisaridanSay(QStringLiteral("AD = 'kalici'")), 1);
        EXPECT_TRUE(q.OkumaYazmaTransaction()->InTransaction()) << "retaining: the transaction goes on";
        // The text is emptied, or the second UPDATE would be appended to the first one. The
        // transaction is not affected and is still the one that was commit-retained.
        q.Temizle();
        q.Ekle(QStringLiteral("UPDATE T SET AD = 'geri' WHERE ID = 2"));
        q.Execute();
        // RollBack undoes the change of row 2 but leaves a transaction active, so the Commit that
        // follows has something to end and makes nothing of the undone work lasting.
        q.RollBack();
        EXPECT_TRUE(q.OkumaYazmaTransaction()->InTransaction());
        q.Commit();
        EXPECT_EQ(DisaridanSay(QStringLiteral("AD = 'geri'")), 0);
    }
    {
        // Freed without a commit: its own transaction's work is discarded.
        TSorguCalistir q(QStringLiteral("T"), dtQuery);
        q.SetTransactionTipi(ttOkumaYazma);
        q.Ekle(QStringLiteral("DELETE FROM T WHERE ID > 20"));
        q.Execute();
    }
    // The IDs 21 to 30 are all still there: the DELETE went with the runner's own transaction.
    EXPECT_EQ(DisaridanSay(QStringLiteral("ID > 20")), 10);
    {
        // The default transactions: commit-retaining of the default update transaction.
        TSorguCalistir q(QStringLiteral("T"), dtQuery);
        // Only AD is named as a column, yet an ID parameter is set below: the generated UPDATE
        // carries a condition on the table's key.
        q.Update(QStringLiteral("T"), {QStringLiteral("AD")});
        q.ParametreEkle(QStringLiteral("AD"), ptString, QStringLiteral("varsayılan"));
        q.ParametreEkle(QStringLiteral("ID"), ptInteger, 3);
        q.Execute();
        q.CommitRetaining();
    }
    EXPECT_EQ(DisaridanSay(QStringLiteral("AD = 'varsayılan' AND ID = 3")), 1);
    {
        // Execute on the own data set runs a statement too, in the runner's read-write transaction.
        TSorguCalistir q(QStringLiteral("T"), dtDataSet);
        q.SetTransactionTipi(ttOkumaYazma);
        q.Ekle(QStringLiteral("UPDATE T SET AD = 'veri kumesi' WHERE ID = 4"));
        q.Execute();
        EXPECT_EQ(q.GecerliDataSet()->GetTransaction(), q.OkumaYazmaTransaction());
        q.CommitRetaining();
    }
    EXPECT_EQ(DisaridanSay(QStringLiteral("AD = 'veri kumesi'")), 1);
    {
        // Rows read in a transaction stay readable after a rollback.
        TSorguCalistir q(QStringLiteral("T"), dtDataSet);
        q.SetTransactionTipi(ttOkuma);
        q.Select(QStringLiteral("T"), {QStringLiteral("ID")});
        q.Open();
        // The rollback comes before the first row is read by the loop, so the loop shows that the
        // data set does not need its transaction any more.
        q.RollBack();
        // every row still readable (the select has no order: the rows come as the table keeps them)
        QSet<int> idler;
        for (q.First(); !q.Eof(); q.Next())
            idler.insert(q.FieldByName(QStringLiteral("ID"))->AsInteger());
        EXPECT_EQ(idler.size(), 30);
        EXPECT_TRUE(idler.contains(1) && idler.contains(30));
    }
}

// Misuse is answered in two ways: most calls throw EVeriKatmaniHatasi, while Calistir on a query
// shows a message and returns.
TEST_F(SorguCalistirTest, KullanimHatalari) {
    TSorguCalistir q(QStringLiteral("T"), dtQuery);
    q.Ekle(QStringLiteral("SELECT ID FROM T"));
    EXPECT_THROW(q.Open(), EVeriKatmaniHatasi);
    // A dtQuery runner has no data set to move in or count, so each of these calls has to be
    // refused. The casts to void only drop results that are not needed.
    for (auto islem : std::initializer_list<std::function<void()>>{
             [&] { q.First(); }, [&] { q.Next(); }, [&] { q.Last(); }, [&] { q.Prior(); },
             [&] { (void)q.Eof(); }, [&] { (void)q.RecNo(); }, [&] { q.FetchAll(); },
             [&] { (void)q.RecordCount(); }})
        EXPECT_THROW(islem(), EVeriKatmaniHatasi);
    // This block checks the wording alone; that Next throws at all is already proved by the loop
    // above.
    try {
        q.Next();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("SorguCalistir bileseninde Next Methodu Query çıkış tipinde kullanılamaz."));
    }
    // The list is compared whole, so it also shows that the refused calls before it threw without
    // leaving a message.
    q.Calistir();
    EXPECT_EQ(DbOrtami::Ortam().Mesajlar,
              QStringList{QStringLiteral("Query üzerinde Çalıştır komutu kullanılamaz.")});

    // Execute on a caller's data set runs nothing and says so to the caller.
    fb::FbDataSet ds;
    TSorguCalistir h(QStringLiteral("T"), dtDataSet, &ds);
    h.Ekle(QStringLiteral("UPDATE T SET A = 9"));
    EXPECT_THROW(h.Execute(), EVeriKatmaniHatasi);
    // SetUp gives A only the values 0 to 2, so a single 9 would prove that the refused statement
    // had run.
    EXPECT_EQ(DisaridanSay(QStringLiteral("A = 9")), 0);

    // A design with no connection set cannot serve a runner, and the constructor says so at once
    // instead of leaving it to the first statement.
    VeriTasarimi::TVeriTAsarimi bos;
    EXPECT_THROW(TSorguCalistir(QStringLiteral("T"), dtQuery, nullptr, &bos), EVeriKatmaniHatasi);
}

TEST_F(SorguCalistirTest, CalistirCagiraninVeriKumesiniAcikBirakir) {
    fb::FbDataSet ds;
    // The runner is held by a unique_ptr because CalistirVeBirak takes it over by move; q is empty
    // after that call.
    auto q = std::make_unique<TSorguCalistir>(QStringLiteral("T"), dtDataSet, &ds);
    q->Select(QStringLiteral("T"), {QStringLiteral("ID"), QStringLiteral("AD")});
    q->KriterEkle(QStringLiteral("ID>:ILK"), sopAND);
    q->Ekle(QStringLiteral("ORDER BY ID"));
    // The condition is ID>25 with an order by ID, so the open data set stands on row 26 first.
    q->ParametreEkle(QStringLiteral("ILK"), ptInteger, 25);
    CalistirVeBirak(std::move(q)); // the runner goes, the rows stay
    ASSERT_TRUE(ds.Active());
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 26);
    // The session keeps the last text with its placeholder, not with the value 25 put in.
    EXPECT_TRUE(Kitaplik::Oturum().SonSQLMetni.contains(QStringLiteral("ID>:ILK")));
    // The select also made the data set writable by its key.
    ds.Edit();
    ds.FieldByName(QStringLiteral("AD"))->SetAsString(QStringLiteral("düzenlendi"));
    ds.Post();
    // Post writes inside the data set's update transaction; only this commit makes the change
    // visible to the other connection.
    ds.UpdateTransaction()->CommitRetaining();
    EXPECT_EQ(DisaridanSay(QStringLiteral("AD = 'düzenlendi' AND ID = 26")), 1);
}

// The text handed to the database is the lines as they are now, however they were changed
// after it was last read.
TEST_F(SorguCalistirTest, MetinSatirlarinSonHalini) {
    TSorguCalistir q(QStringLiteral("T"), dtQuery);
    q.Ekle(QStringLiteral("SELECT AD FROM T"));
    q.Ekle(QStringLiteral("WHERE ID = :ID"));
    // The text is read once before the changes, so one that was kept from this call and not made
    // again would fail the cases below. Every line ends in CR LF, the last one included.
    const QString ilk = q.SQLMetni();
    EXPECT_EQ(ilk, QStringLiteral("SELECT AD FROM T\r\nWHERE ID = :ID\r\n"));
    const QString satirlarla = QStringLiteral("SELECT AD FROM T\r\nWHERE ID = :ID\r\n");
    // The cases run in order on the same runner, each starting from the text the former left.
    // Cikart(1), for example, removes the "-- not" line that ArayaEkle(1) has just put at index 1,
    // counted from 0.
    const struct {
        const char* Ad;
        std::function<void()> Degistir;
        QString Beklenen;
    } durumlar[] = {
        {"satır yerinde", [&] { q.SQL()[1] = QStringLiteral("WHERE ID = :ID + 1"); },
         QStringLiteral("SELECT AD FROM T\r\nWHERE ID = :ID + 1\r\n")},
        {"liste", [&] { q.SQL().items().last() = QStringLiteral("WHERE ID = :ID"); }, satirlarla},
        {"araya", [&] { q.ArayaEkle(1, QStringLiteral("-- not")); },
         QStringLiteral("SELECT AD FROM T\r\n-- not\r\nWHERE ID = :ID\r\n")},
        {"çıkart", [&] { q.Cikart(1); }, satirlarla},
        {"temizle", [&] { q.Temizle(); }, QString()},
        {"yeni metin",
         [&] { q.SetSQL(TStringList(QStringList{QStringLiteral("SELECT A FROM T WHERE ID = :ID")})); },
         QStringLiteral("SELECT A FROM T WHERE ID = :ID\r\n")},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        d.Degistir();
        EXPECT_EQ(q.SQLMetni(), d.Beklenen);
    }
    // The lower-case name finds :ID in the text that the last case set. Row 7 has A = 7 % 3 = 1.
    q.ParametreEkle(QStringLiteral("id"), ptInteger, 7);
    q.Execute();
    EXPECT_EQ(q.FieldByName(QStringLiteral("A"))->AsInteger(), 1);

    // A text with Turkish letters still finds its parameter whatever its case.
    TSorguCalistir t(QStringLiteral("T"), dtQuery);
    // The comparison with the Turkish literal is true for every row of SetUp, so the ID alone
    // picks the row. The unknown name YOK is passed over, and "Kimlik" must still reach :KIMLIK.
    t.Ekle(QStringLiteral("SELECT ID FROM T WHERE AD <> 'ŞİŞLİ ığdır' AND ID = :KIMLIK"));
    t.ParametreEkle(QStringLiteral("YOK"), ptInteger, 3);
    t.ParametreEkle(QStringLiteral("Kimlik"), ptInteger, 4);
    t.Execute();
    EXPECT_EQ(t.FieldByName(QStringLiteral("ID"))->AsInteger(), 4);
}

// A definition run through the runner (whatever its case and leading blanks) makes the next
// generated text read the table's columns again; other statements keep what was read.
TEST_F(SorguCalistirTest, TanimSonrasiKolonlarYenidenOkunur) {
    // A table of its own, made once per database (in use afterwards: not dropped), and a column
    // name of each run's own.
    static int tur = 0;
    const QString kolon = QStringLiteral("YENI%1").arg(++tur);
    try {
        DbOrtami::Calistir(
            QStringLiteral("CREATE TABLE TANIM_T (ID INTEGER NOT NULL PRIMARY KEY, AD VARCHAR(10))"));
    } catch (const fb::FbError&) {
        // The failed CREATE TABLE leaves its transaction open; ending it lets the following
        // statements start in a new one.
        Db()->DefaultUpdateTransaction()->Rollback(); // made by an earlier run
    }
    // The test counts how often columns are read, so it starts from an empty cache and not from
    // what other tests left there.
    MetaVeriOnbellegi::Temizle();
    // Insert without a column list writes out the table's columns, which makes the text a probe
    // for what the cache knows. Nothing is executed.
    auto insertMetni = [] {
        TSorguCalistir q(QStringLiteral("TANIM_T"), dtQuery);
        q.Insert(QStringLiteral("TANIM_T"));
        return q.SQLMetni();
    };
    EXPECT_FALSE(insertMetni().contains(kolon));
    // The number is taken after the first text was made, so the columns are in the cache by now
    // and a later rise means they were read again.
    const int once = MetaVeriOnbellegi::SorguSayisi();
    {
        TSorguCalistir q(QStringLiteral("TANIM_T"), dtQuery);
        q.Ekle(QStringLiteral("  \r\n\tselect count(*) from TANIM_T"));
        q.Execute();
    }
    insertMetni();
    EXPECT_EQ(MetaVeriOnbellegi::SorguSayisi(), once) << "a select keeps the columns read";
    {
        TSorguCalistir q(QStringLiteral("TANIM_T"), dtQuery);
        // The definition runs in the runner's own transaction and is committed at once, because
        // the new column can be read by others only after the commit.
        q.SetTransactionTipi(ttOkumaYazma);
        q.Ekle(QStringLiteral("  \r\n\talter table TANIM_T add ") + kolon + QStringLiteral(" INTEGER"));
        q.Execute();
        q.Commit();
    }
    EXPECT_TRUE(insertMetni().contains(kolon));
}

TEST_F(SorguCalistirTest, SatirYardimcilari) {
    // SetUp does not empty this table, so the test does it before adding its two rows, which
    // differ in ID and year only.
    DbOrtami::Calistir(QStringLiteral("DELETE FROM SATIR"));
    DbOrtami::Calistir(
        QStringLiteral("INSERT INTO SATIR (ID, FIRMA_KODU, YIL, KODU) VALUES (1, 'F1', 2024, 'K1')"));
    DbOrtami::Calistir(
        QStringLiteral("INSERT INTO SATIR (ID, FIRMA_KODU, YIL, KODU) VALUES (2, 'F1', 2025, 'K1')"));
    // With no fields to compare the answer is false, although the table has rows.
    EXPECT_FALSE(DB_KayitVarmi(QStringLiteral("SATIR"), {}, {}, {}, -1));
    EXPECT_TRUE(DB_KayitVarmi(QStringLiteral("SATIR"), {QStringLiteral("KODU")}, {QStringLiteral("K1")},
                              QStringLiteral("F1"), 2024));
    EXPECT_FALSE(DB_KayitVarmi(QStringLiteral("SATIR"), {QStringLiteral("KODU")}, {QStringLiteral("K1")},
                               QStringLiteral("F2"), 2024));
    // Two fields with one value are refused: the result is false and the reason arrives as a
    // message, not as an exception.
    EXPECT_FALSE(DB_KayitVarmi(QStringLiteral("SATIR"), {QStringLiteral("KODU"), QStringLiteral("ID")},
                               {QStringLiteral("K1")}));
    EXPECT_EQ(DbOrtami::Ortam().Mesajlar.last(),
              QStringLiteral("HATA - DB_KayitVarmi : Alan sayısı kadar değer girmeniz gerekmektedir."));

    TTabloKriteri k =
        TabloKriteriEkle(QStringLiteral("KODU"), QStringLiteral("K1"), kkEsit, sopOR, {}, false);
    // Both rows have the code K1 and the firm F1, so the year 2025 tells them apart: row 2 goes
    // and row 1 stays.
    EXPECT_TRUE(DB_KayitSil(QStringLiteral("SATIR"), {k}, QStringLiteral("F1"), 2025));
    EXPECT_FALSE(DB_KayitVarmi(QStringLiteral("SATIR"), {QStringLiteral("ID")}, {2}));
    EXPECT_TRUE(DB_KayitVarmi(QStringLiteral("SATIR"), {QStringLiteral("ID")}, {1}));
    // An unset parameter is null and no key equals null, so the statement runs and deletes
    // nothing. True therefore means that it ran, not that a row was removed.
    EXPECT_TRUE(DB_KayitSil(QStringLiteral("SATIR"), {}, {}, -1)) << "key condition with an unset parameter";
    EXPECT_TRUE(DB_KayitVarmi(QStringLiteral("SATIR"), {QStringLiteral("ID")}, {1}));
    // A database error, here a missing table, is turned into false as well.
    EXPECT_FALSE(DB_KayitSil(QStringLiteral("YOK_TABLO"), {k}));
}

TEST_F(SorguCalistirTest, FireDACYoluAyniKatmanda) {
    // The design gets the suite's database as its FD connection, so the FD kinds are tested
    // against the same rows and default transactions as the others.
    VeriTasarimi::TVeriTAsarimi fd;
    fd.SetDefaultFDConnection(Db());
    TSorguCalistir q(QStringLiteral("T"), dtQuery, nullptr, &fd);
    EXPECT_EQ(q.SorguCikisTipi(), sctFDQuery);
    EXPECT_EQ(q.DataSetTipi(), dstFDQuery);
    q.Ekle(QStringLiteral("UPDATE T SET A = 7 WHERE ID = :ID"));
    // The mode is read from the text, before any parameter is set: an UPDATE is to be executed,
    // not opened.
    EXPECT_EQ(q.OpenMode(), omExecute);
    q.ParametreEkle(QStringLiteral("ID"), ptInteger, 1);
    q.Execute();
    // On this path even a dtQuery runner works through a data set, so the transaction is asked of
    // GecerliDataSet and not of GecerliQuery.
    EXPECT_EQ(q.GecerliDataSet()->GetTransaction(), Db()->DefaultUpdateTransaction());
    q.CommitRetaining();
    EXPECT_EQ(DisaridanSay(QStringLiteral("A = 7")), 1);
    TSorguCalistir s(QStringLiteral("T"), dtDataSet, nullptr, &fd);
    s.Select(QStringLiteral("T"), {QStringLiteral("ID")});
    s.KriterEkle(QStringLiteral("A=:A"), sopAND);
    s.ParametreEkle(QStringLiteral("A"), ptInteger, 7);
    s.Open();
    EXPECT_EQ(s.RecordCount(), 1);
    EXPECT_EQ(s.BirincilAnahtar(), QStringLiteral("ID"));
    EXPECT_EQ(s.FieldByName(QStringLiteral("ID"))->AsInteger(), 1);
}

TEST_F(SorguCalistirTest, TasarimBaglantisiVeriKatmanindan) {
    // The test closes the design's connection later, so it uses one of its own and leaves the
    // suite's shared database open.
    auto db = TestSupport::databaseFor(Db()->DBName);
    VeriTasarimi::TVeriTAsarimi t;
    t.SetDefaultDatabase(db.get());
    EXPECT_FALSE(t.Connected());
    t.Open();
    EXPECT_TRUE(t.Connected());
    TSorguCalistir q(QStringLiteral("T"), dtQuery, nullptr, &t);
    q.Select(QStringLiteral("T"), {QStringLiteral("ID")});
    EXPECT_FALSE(q.SQL().items().isEmpty());
    t.Close();
    EXPECT_FALSE(t.Connected());
    QStringList uyarilar;
    {
        TSahteVeriMesajlari sahte;
        sahte.Uyari = [&](const QString& m, const QString& b) { uyarilar << b + u':' + m; };
        UyariKutusu(QStringLiteral("Kolon tipi değiştirilemedi."));
    }
    EXPECT_EQ(uyarilar, QStringList{QStringLiteral("Dikkkat:Kolon tipi değiştirilemedi.")});
}

TEST_F(SorguCalistirTest, IsParcacigiOlayDongusunuAcikTutar) {
    // The recursive part gives 1000 rows, below Firebird's depth limit of 1024, and the cross join
    // makes 1000 x 1000 = 1000000 of them. That keeps the worker busy for longer than the 10 ms
    // timer interval while returning a single row.
    const QString yavas = QStringLiteral(
        "WITH RECURSIVE R (N) AS (SELECT 1 FROM RDB$DATABASE UNION ALL SELECT N + 1 FROM R WHERE N < 1000) "
        "SELECT COUNT(*) AS SAYI FROM R A CROSS JOIN R B ");
    int tik = 0;
    QTimer zaman;
    QObject::connect(&zaman, &QTimer::timeout, [&] { ++tik; });
    zaman.start(10);
    TSorguCalistir q(QStringLiteral("T"), dtDataSet);
    q.Ekle(yavas);
    QElapsedTimer sure;
    sure.start();
    // The first argument false means a real open, not just binding; the second asks for the worker
    // thread. The call returns when the rows are there, so the field can be read straight after
    // it.
    q.Open(false, true);
    const qint64 ms = sure.elapsed();
    EXPECT_EQ(q.FieldByName(QStringLiteral("SAYI"))->AsInteger(), 1000000);
    EXPECT_TRUE(SonThreadAdi().startsWith(QStringLiteral("OpenThr")));
    EXPECT_GT(tik, 0) << "the timer fired while the worker ran (" << ms << " ms)";

    // The mode through the program-wide counter, and the worker's error in the caller.
    ThreadKullanimiBaslat();
    // From here the counter is raised, and the runners use a worker without being asked to. The
    // table does not exist, so the FbError arises on the worker and has to be thrown again in the
    // calling thread.
    TSorguCalistir hatali(QStringLiteral("T"), dtQuery);
    hatali.Ekle(QStringLiteral("UPDATE YOK_TABLO SET A = 1"));
    EXPECT_THROW(hatali.Execute(), fb::FbError);
    EXPECT_TRUE(SonThreadAdi().startsWith(QStringLiteral("ExecThr")));
    TSorguCalistir hataliAc(QStringLiteral("T"), dtDataSet);
    hataliAc.Ekle(QStringLiteral("SELECT NE FROM YOK_TABLO"));
    EXPECT_THROW(hataliAc.Open(), fb::FbError);
    EXPECT_FALSE(hataliAc.GecerliDataSet()->Active());
    // Each start needs its end: a counter left above 0 would send the statements of later tests to
    // worker threads as well. The expected exceptions above are caught by the macros, so this line
    // is reached.
    ThreadKullanimiBitir();
    EXPECT_EQ(ThreadKullanimSayaci, 0);
}

} // namespace
