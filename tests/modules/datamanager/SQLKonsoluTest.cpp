// The SQL console's text rules: scripts split outside strings and comments, parameter rows follow
// the text, query files round-trip, error places, and the key of an editable result.
#include "modules/datamanager/SQLKonsolu.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace SQLKonsolu;

namespace {

// BetikBol must trim each statement, drop pieces that are empty or hold only comments, and keep a
// last statement that has no semicolon. A doubled quote does not end a string, so 'it''s;' stays
// whole, and a comment in front of a statement stays with it.
TEST(SQLKonsoluTest, BetikNoktaliVirguldenYalnizcaKodIcindeBolunur) {
    struct Durum {
        const char* Metin;
        QStringList Beklenen;
    };
    const Durum durumlar[] = {
        {"SELECT 1 FROM RDB$DATABASE;", {QStringLiteral("SELECT 1 FROM RDB$DATABASE")}},
        {"UPDATE T SET A = 'x;y'; DELETE FROM T",
         {QStringLiteral("UPDATE T SET A = 'x;y'"), QStringLiteral("DELETE FROM T")}},
        {"SELECT 'it''s;' FROM X", {QStringLiteral("SELECT 'it''s;' FROM X")}},
        {"SELECT \"a;b\" FROM X; -- yorum; burada\nSELECT 2 FROM Y /* ; */ ;",
         {QStringLiteral("SELECT \"a;b\" FROM X"),
          QStringLiteral("-- yorum; burada\nSELECT 2 FROM Y /* ; */")}},
        {" ; ;\n -- sadece yorum;\n", {}},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(BetikBol(QString::fromUtf8(d.Metin)), d.Beklenen) << d.Metin;
}

TEST(SQLKonsoluTest, ParametreSatirlariMetniIzler) {
    // Names are matched without regard to case and the first spelling is kept, so :Kod and :kod
    // give one entry. The colon inside ':yok' is text, and the closing bracket ends the name
    // Tarih.
    EXPECT_EQ(
        ParametreAdlari(QStringLiteral("SELECT * FROM T WHERE A=:Kod AND B=:kod OR C=':yok' AND D=:Tarih)")),
        (QStringList{QStringLiteral("Kod"), QStringLiteral("Tarih")}));
    QList<Parametre> satirlar{{QStringLiteral("KOD"), QStringLiteral("A1")},
                              {QStringLiteral("ESKI"), QStringLiteral("5")}};
    // The text now names kod and YENI. KOD keeps its value and its own spelling, ESKI is dropped
    // because the text no longer uses it, and YENI comes in with an empty value.
    const QList<Parametre> yeni =
        ParametreleriEsle(satirlar, {QStringLiteral("kod"), QStringLiteral("YENI")});
    EXPECT_EQ(yeni, (QList<Parametre>{{QStringLiteral("KOD"), QStringLiteral("A1")},
                                      {QStringLiteral("YENI"), QString()}}));
}

TEST(SQLKonsoluTest, SorguDosyasiGidipGelir) {
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("sorgu.sql"));
    // Chosen for what a file can lose: a letter outside ASCII, a parameter without a value and
    // line breaks in the SQL.
    const SorguDosyasi d{{{QStringLiteral("KOD"), QStringLiteral("Ş1")}, {QStringLiteral("BOS"), QString()}},
                         QStringLiteral("SELECT *\nFROM CARI\nWHERE KOD = :KOD")};
    ASSERT_TRUE(SorguDosyasiYaz(yol, d));
    const auto okunan = SorguDosyasiOku(yol);
    // A failed read gives no value, so this is checked before the result is opened.
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->Parametreler, d.Parametreler);
    EXPECT_EQ(okunan->SQL, d.SQL);

    // A query without parameters is written without the heading comment.
    EXPECT_FALSE(
        SorguDosyasiMetni({{}, QStringLiteral("SELECT 1")}).contains(QStringLiteral("PARAMETRELER")));
    // The heading comment is never closed here. The whole text then stays as the SQL, so nothing
    // the user wrote is lost, and two parameters are still read from it.
    const SorguDosyasi kapanmamis = SorguDosyasiCoz(QStringLiteral("/* PARAMETRELER\nA=1\nSELECT :A"));
    EXPECT_EQ(kapanmamis.Parametreler.size(), 2);
    EXPECT_EQ(kapanmamis.SQL, QStringLiteral("/* PARAMETRELER\nA=1\nSELECT :A"));
}

TEST(SQLKonsoluTest, HataYeriVeSorguTablosu) {
    // The place is picked out of the middle of a message of several parts; a message that names
    // none gives no value, as the lock conflict below shows.
    const auto yer =
        HataKonumu(QStringLiteral("Dynamic SQL Error\n-Token unknown - line 3, column 14\n-FORM"));
    ASSERT_TRUE(yer);
    EXPECT_EQ(yer->Satir, 3);
    EXPECT_EQ(yer->Sutun, 14);
    EXPECT_FALSE(HataKonumu(QStringLiteral("lock conflict on no wait transaction")));
    // Of several tables the first after FROM is taken, and the keyword may be in lower case.
    // Without a FROM the result is empty.
    EXPECT_EQ(SorguTablosu(QStringLiteral("select a from CARI, STOK")), QStringLiteral("CARI"));
    EXPECT_EQ(SorguTablosu(QStringLiteral("SELECT 1")), QString());
}

// The faulty word of each statement as the server's own error text places it; the server counts
// columns in bytes, so Turkish letters before the error must not shift the selection.
TEST(SQLKonsoluTest, HataAraligiSunucununHataMetnindenBulunur) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("konsolhata"));
    db->ExecuteImmediate(QStringLiteral("CREATE TABLE KONSOL (ID INTEGER, AD VARCHAR(20))"));
    // The table must be committed before the separate transaction below can see it.
    db->DefaultUpdateTransaction()->Commit();
    struct Durum {
        const char* SQL;
        const char* Secilen;
    };
    // In the case with 'İĞ' the two letters take four bytes, so the server places ADX two columns
    // further right than it stands in the text. The emoji differs in another way: four bytes in
    // UTF-8 but two units in a QString. A name with an alias is selected whole, as K.ADX.
    const Durum durumlar[] = {
        {"SELEC * FROM KONSOL", "SELEC"},
        {"SELECT * FORM KONSOL", "FORM"},
        {"SELECT ID, ADX FROM KONSOL", "ADX"},
        {"SELECT ID,\n  K.ADX FROM KONSOL K", "K.ADX"},
        {"SELECT * FROM KONSOLX", "KONSOLX"},
        {"SELECT 'Çağrı Şükrü ğüşiöç', ADX FROM KONSOL", "ADX"},
        {"SELECT '😀', ID\nFROM KONSOL WHERE AD = 'İĞ' AND ADX = 1", "ADX"},
        {"SELECT\t\tADX FROM KONSOL", "ADX"},
    };
    fb::Transaction tr(db.get());
    tr.StartTransaction();
    for (const Durum& d : durumlar) {
        const QString sql = QString::fromUtf8(d.SQL);
        SCOPED_TRACE(sql.toStdString());
        QString hata;
        // The statements are only prepared, never run; the server already reports these errors at
        // that point. One transaction serves all cases.
        try {
            fb::Statement s(db.get(), &tr);
            s.SetSQL(sql);
            s.Prepare();
        } catch (const std::exception& e) {
            hata = QString::fromUtf8(e.what());
        }
        // An empty text would mean that the server accepted the statement and the case tests
        // nothing.
        ASSERT_FALSE(hata.isEmpty());
        const auto a = HataAraligiBul(sql, hata);
        ASSERT_TRUE(a) << hata.toStdString();
        // Bas is the first selected character and Son the one after the last, so their difference
        // is the length.
        EXPECT_EQ(sql.mid(a->Bas, a->Son - a->Bas), QString::fromUtf8(d.Secilen)) << hata.toStdString();
    }
    tr.Rollback();
    db->DropDatabase();

    // A server that places an unknown column just after its name; a column past the line's end.
    const QString t = QStringLiteral("SELECT ADX, ID FROM T");
    // ADX stands in columns 8 to 10 and column 11 is the comma after it, so the selection has to
    // step back to the word.
    const auto sonra = HataAraligiBul(t, QStringLiteral("Column unknown\n-ADX\n-At line 1, column 11"));
    ASSERT_TRUE(sonra);
    EXPECT_EQ(t.mid(sonra->Bas, sonra->Son - sonra->Bas), QStringLiteral("ADX"));
    // The text has 21 characters. Column 99 is held to its end and gives an empty range, 21 to 21,
    // instead of one outside the text.
    const auto disarida = HataAraligiBul(t, QStringLiteral("Token unknown - line 1, column 99"));
    ASSERT_TRUE(disarida);
    EXPECT_EQ(disarida->Bas, t.size());
    EXPECT_EQ(disarida->Son, t.size());
    EXPECT_FALSE(HataAraligiBul(t, QStringLiteral("lock conflict on no wait transaction")));
}

// An edited cell can only be written back if its row can be found again, so the fields of a
// primary key or else of a unique constraint are wanted. HucreYaz in the next test takes such
// fields to name its row.
TEST(SQLKonsoluTest, DuzenlenebilirSonucBirincilYaDaTekilAnahtaraDayanir) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("konsolanahtar"));
    db->ExecuteImmediate(QStringLiteral("CREATE TABLE BIRINCIL (YIL INTEGER NOT NULL, SIRA INTEGER NOT NULL,"
                                        " AD VARCHAR(10), PRIMARY KEY (YIL, SIRA))"));
    db->ExecuteImmediate(
        QStringLiteral("CREATE TABLE TEKIL (KOD VARCHAR(10) NOT NULL UNIQUE, AD VARCHAR(10))"));
    db->ExecuteImmediate(QStringLiteral("CREATE TABLE ANAHTARSIZ (AD VARCHAR(10))"));
    // A plain index lets several rows share a value, so it could not point to a single one.
    db->ExecuteImmediate(QStringLiteral("CREATE INDEX ANAHTARSIZ_AD ON ANAHTARSIZ (AD)"));
    db->DefaultUpdateTransaction()->Commit();
    // The table is found by its name in lower case too, and a key of several fields comes back
    // complete and in its declared order.
    EXPECT_EQ(AnahtarAlanlari(db.get(), QStringLiteral("birincil")),
              (QStringList{QStringLiteral("YIL"), QStringLiteral("SIRA")}));
    EXPECT_EQ(AnahtarAlanlari(db.get(), QStringLiteral("TEKIL")), QStringList{QStringLiteral("KOD")});
    EXPECT_TRUE(AnahtarAlanlari(db.get(), QStringLiteral("ANAHTARSIZ")).isEmpty())
        << "a plain index is no key";
    db->DropDatabase();
}

// The steps build on one another in a single write transaction, islem: rows are added, queried,
// edited cell by cell and read back, and the version is lowered at the end.
TEST(SQLKonsoluTest, SorguParametreleriSonucuVeHucreYazimi) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("konsolsorgu"));
    // The name has a space and small letters, so it must stand in quotes in SQL, while TabloAdlari
    // and TabloAlanlari work with the bare name.
    db->ExecuteImmediate(QStringLiteral("CREATE TABLE \"Stok Kart\" (KOD VARCHAR(10) NOT NULL PRIMARY KEY, "
                                        "FIYAT NUMERIC(15, 2), AD VARCHAR(20))"));
    db->ExecuteImmediate(QStringLiteral("CREATE TABLE DBVERSION (VERSION INTEGER)"));
    db->DefaultUpdateTransaction()->Commit();
    fb::Transaction islem(db.get());
    // The parameters are set before the start, since a transaction takes them when it begins.
    islem.TRParams = fb::Transaction::WriteParams();
    islem.StartTransaction();
    Calistir(db.get(), &islem, QStringLiteral("INSERT INTO DBVERSION VALUES (7)"));
    Calistir(db.get(), &islem, QStringLiteral("INSERT INTO \"Stok Kart\" VALUES ('A1', 12.50, 'Kalem')"));
    Calistir(db.get(), &islem, QStringLiteral("INSERT INTO \"Stok Kart\" VALUES ('B2', NULL, 'Silgi')"));
    // Stores the rows but leaves islem open for the steps that follow.
    islem.CommitRetaining();

    EXPECT_TRUE(TabloAdlari(db.get()).contains(QStringLiteral("Stok Kart")));
    // System tables are listed along with the user's own.
    EXPECT_TRUE(TabloAdlari(db.get()).contains(QStringLiteral("RDB$RELATIONS")));
    EXPECT_EQ(TabloAlanlari(db.get(), QStringLiteral("Stok Kart")),
              (QStringList{QStringLiteral("KOD"), QStringLiteral("FIYAT"), QStringLiteral("AD")}));
    EXPECT_EQ(TabloSorgusu(QStringLiteral("STOK")), QStringLiteral("SELECT * FROM STOK"));

    // An empty parameter is Null; a row the statement does not name is left alone.
    const QString sql = QStringLiteral(
        "SELECT KOD, FIYAT AS TUTAR, AD FROM \"Stok Kart\" WHERE KOD >= :BAS OR :BOS IS NULL ORDER BY KOD");
    // BOS is empty and so becomes Null, which makes ":BOS IS NULL" true and lets both rows
    // through. YOK does not occur in the SQL and is passed over without an error.
    SorguSonucu r = SorguCalistir(db.get(), &islem, sql,
                                  {{QStringLiteral("BAS"), QStringLiteral("B")},
                                   {QStringLiteral("BOS"), QString()},
                                   {QStringLiteral("YOK"), QStringLiteral("1")}});
    EXPECT_EQ(r.Kolonlar,
              (QStringList{QStringLiteral("KOD"), QStringLiteral("TUTAR"), QStringLiteral("AD")}));
    // One flag per column: only the price, here under its alias TUTAR, is numeric.
    EXPECT_EQ(r.Sayisal, (QList<bool>{false, true, false}));
    ASSERT_EQ(r.Satirlar.size(), 2);
    EXPECT_FALSE(r.Satirlar[1][1].isValid()) << "Null stays Null";
    EXPECT_EQ(r.Satirlar[0][2].toString(), QStringLiteral("Kalem"));
    EXPECT_EQ(r.Aktarim.size(), 2);
    // With a value in BOS only KOD >= 'B' is left to decide, so A1 drops out and B2 remains.
    r = SorguCalistir(
        db.get(), &islem, sql,
        {{QStringLiteral("BAS"), QStringLiteral("B")}, {QStringLiteral("BOS"), QStringLiteral("x")}});
    ASSERT_EQ(r.Satirlar.size(), 1);
    EXPECT_EQ(r.Satirlar[0][0].toString(), QStringLiteral("B2"));
    // A statement that returns no rows has no columns either. It sets the version to itself, so
    // the 7 needed below is unchanged.
    EXPECT_TRUE(SorguCalistir(db.get(), &islem, QStringLiteral("UPDATE DBVERSION SET VERSION = VERSION"), {})
                    .Kolonlar.isEmpty());

    // A cell written back by the row's key, a quoted table as written; an empty text is Null; a quote
    // in a value stays a value.
    HucreYaz(db.get(), &islem, QStringLiteral("\"Stok Kart\""), QStringLiteral("AD"),
             QStringLiteral("O'Kalem"), {QStringLiteral("KOD")}, {QStringLiteral("A1")});
    HucreYaz(db.get(), &islem, QStringLiteral("\"Stok Kart\""), QStringLiteral("FIYAT"), QString(),
             {QStringLiteral("KOD")}, {QStringLiteral("A1")});
    // Read in the same transaction, which sees its own changes before they are committed.
    r = SorguCalistir(db.get(), &islem,
                      QStringLiteral("SELECT AD, FIYAT FROM \"Stok Kart\" WHERE KOD = 'A1'"), {});
    ASSERT_EQ(r.Satirlar.size(), 1);
    EXPECT_EQ(r.Satirlar[0][0].toString(), QStringLiteral("O'Kalem"));
    EXPECT_FALSE(r.Satirlar[0][1].isValid());
    // The other row keeps its text, which shows that the write was limited to the given key.
    EXPECT_EQ(
        SorguCalistir(db.get(), &islem, QStringLiteral("SELECT AD FROM \"Stok Kart\" WHERE KOD = 'B2'"), {})
            .Satirlar[0][0]
            .toString(),
        QStringLiteral("Silgi"));

    // Takes the version from 7 to 6 and must commit by itself: the rollback that follows would
    // otherwise bring the 7 back.
    VersiyonKucult(db.get(), &islem);
    islem.Rollback(); // the lowered version was kept before
    // A new transaction reads what is really stored, not what islem had in view.
    fb::Transaction okuma(db.get());
    okuma.StartTransaction();
    EXPECT_EQ(SorguCalistir(db.get(), &okuma, QStringLiteral("SELECT VERSION FROM DBVERSION"), {})
                  .Satirlar[0][0]
                  .toInt(),
              6);
    // Ended before the database is dropped, so that no transaction is still open on it.
    okuma.Commit();

    EXPECT_TRUE(Plan(db.get(), QStringLiteral("SELECT * FROM \"Stok Kart\" WHERE KOD = 'A1'"))
                    .startsWith(QStringLiteral("PLAN")));
    // A statement the server cannot prepare must reach the caller as an error, not as an empty
    // plan.
    EXPECT_THROW(Plan(db.get(), QStringLiteral("SELECT * FROM YOK_BOYLE")), fb::FbError);
    db->DropDatabase();
}

} // namespace
