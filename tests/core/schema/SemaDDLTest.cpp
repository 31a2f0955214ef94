// DDL texts made from a design, the shipped management design and the password form of its users.
#include "core/schema/SemaDDL.h"
#include "core/schema/AlanTipiDegistir.h"
#include "core/schema/YonetimVeritabani.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Transaction.h"
#include "tests/core/schema/YonetimBeklenen.h"
#include "tests/support/FbTestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace VeriTasarimi;

namespace {

// One input of AlanTipiSQL with the SQL type expected for it. An empty expected text means that
// the design type has no SQL type.
struct TipOrnegi {
    TFirebirdFieldType Tip;
    int Size;
    // The digits after the decimal point: size 15 with precision 3 gives DECIMAL(15,3).
    int Precision;
    // Matters for fbtBoolean in this table: true gives CHAR(1), false gives SMALLINT.
    bool CharBoolean;
    const char* Beklenen;
};

} // namespace

TEST(SemaDDL, EveryDesignTypeHasItsSqlType) {
    // Size does not mean the same for every type. It is the length for strings and bytes, and the
    // segment size for memo and graphic fields, where 0 leaves the clause out. Fixed char ignores
    // it: 30 still gives CHAR(1).
    const TipOrnegi ornekler[] = {
        {fbtString, 40, 0, false, "VARCHAR(40)"},
        {fbtWideString, 7, 0, false, "VARCHAR(7)"},
        {fbtSmallint, 0, 0, false, "SMALLINT"},
        {fbtInteger, 0, 0, false, "INTEGER"},
        {fbtWord, 0, 0, false, "INTEGER"},
        {fbtAutoInc, 0, 0, false, "INTEGER"},
        {fbtBoolean, 0, 0, true, "CHAR(1)"},
        {fbtBoolean, 0, 0, false, "SMALLINT"},
        {fbtFloat, 0, 0, false, "DECIMAL(18,9)"},
        {fbtCurrency, 0, 0, false, "DECIMAL(18,4)"},
        {fbtSmallCurrency, 0, 0, false, "DECIMAL(10,2)"},
        {fbtDecimal, 15, 3, false, "DECIMAL(15,3)"},
        {fbtDate, 0, 0, false, "DATE"},
        {fbtTime, 0, 0, false, "TIME"},
        {fbtDateTime, 0, 0, false, "TIMESTAMP"},
        {fbtTimeStamp, 0, 0, false, "TIMESTAMP"},
        {fbtBytes, 8, 0, false, "CHAR(8)"},
        {fbtVarBytes, 9, 0, false, "CHAR(9)"},
        {fbtTypedBinary, 4, 0, false, "CHAR(4)"},
        {fbtFixedChar, 30, 0, false, "CHAR(1)"},
        {fbtByte, 0, 0, false, "CHAR(1)"},
        {fbtBlob, 0, 0, false, "BLOB"},
        {fbtMemo, 80, 0, false, "BLOB SUB_TYPE TEXT SEGMENT SIZE 80"},
        {fbtMemo, 0, 0, false, "BLOB SUB_TYPE TEXT"},
        {fbtFmtMemo, 0, 0, false, "BLOB SUB_TYPE TEXT"},
        {fbtGraphic, 0, 0, false, "BLOB SUB_TYPE 0"},
        {fbtGraphic, 512, 0, false, "BLOB SUB_TYPE 0 SEGMENT SIZE 512"},
        {fbtDouble, 0, 0, false, "DOUBLE PRECISION"},
        {fbtLargeint, 0, 0, false, "BIGINT"},
        {fbtGuid, 0, 0, false, "CHAR(16) CHARACTER SET OCTETS"},
        {fbtUnknown, 0, 0, false, ""},
        {fbtBCD, 0, 0, false, ""},
        {fbtVariant, 0, 0, false, ""},
        {fbtFMTBcd, 0, 0, false, ""},
    };
    // The type's XML name is printed on failure, since the expected text alone may belong to
    // several types.
    for (const TipOrnegi& o : ornekler)
        EXPECT_EQ(AlanTipiSQL(o.Tip, o.Size, o.Precision, o.CharBoolean), QString::fromLatin1(o.Beklenen))
            << AlanTipiXMLAdi(o.Tip).toStdString();
}

TEST(SemaDDL, NewTableWithAutoIncKeyAndTextDefault) {
    TFirebirdDatabaseDesigner d;
    TFirebirdTableCreator* t = d.Add();
    t->TableName = QStringLiteral("CARI");
    t->FieldDefs().AddPrimary(QStringLiteral("ID"), fbtAutoInc, 0, 0);
    t->FieldDefs().Add(QStringLiteral("Pasif"), fbtString, 1, false, 0, false, QStringLiteral("F"));
    const TDDLAyarlari ayar;
    // The statement comes back as lines: the opening, one line per column and the closing bracket,
    // with a comma after each column but the last. The second column names no character set or
    // collation, so both come from the default settings. Its default value is quoted because the
    // column holds text.
    EXPECT_EQ(TabloOlusturSQL(*t, ayar),
              QStringList({"CREATE TABLE CARI (", "ID INTEGER NOT NULL PRIMARY KEY,",
                           "Pasif VARCHAR(1) CHARACTER SET WIN1254 DEFAULT 'F' COLLATE PXW_TURK", ");"}));
    // The auto-increment column itself is a plain INTEGER; its numbers come from these three
    // statements. The generator has to exist before the trigger that names it. Set to 0, it gives
    // 1 on the first GEN_ID with step 1. The trigger fills the key only when it is null, so a row
    // inserted with its own ID keeps it.
    const auto ai = OtomatikArtanSQL(QStringLiteral("CARI"), QStringLiteral("ID"));
    ASSERT_EQ(ai.size(), 3u);
    EXPECT_EQ(ai[0], QStringList{"CREATE GENERATOR CARI_ID_AI"});
    EXPECT_EQ(ai[1], QStringList{"SET GENERATOR CARI_ID_AI TO 0"});
    EXPECT_EQ(ai[2],
              QStringList({"CREATE TRIGGER TG_CARI_ID FOR CARI", "ACTIVE BEFORE INSERT POSITION 0", "AS",
                           "begin", "IF (NEW.ID IS NULL) THEN NEW.ID=GEN_ID(CARI_ID_AI,1);", "end"}));
}

TEST(SemaDDL, ColumnClauseOrderAndNotNullOnce) {
    TFirebirdDatabaseDesigner d;
    TFirebirdTableCreator* t = d.Add();
    t->TableName = QStringLiteral("T");
    TFirebirdFieldDefs& f = t->FieldDefs();
    TDDLAyarlari ayar;
    // Turns the boolean column D into CHAR(1); with this setting off it would be SMALLINT.
    ayar.CharBooleanTipi = true;
    // Key not marked required, key marked required, required text with quotes in its default.
    EXPECT_EQ(AlanTanimi(*f.Add("A", fbtInteger, 0, false, 0, true), ayar), "INTEGER NOT NULL PRIMARY KEY");
    // A key that is also marked required must not get NOT NULL twice.
    EXPECT_EQ(AlanTanimi(*f.Add("B", fbtInteger, 0, true, 0, true), ayar), "INTEGER NOT NULL PRIMARY KEY");
    // The apostrophe in the default is doubled for SQL. The order of the parts is fixed: character
    // set, default, NOT NULL, collation.
    EXPECT_EQ(AlanTanimi(*f.Add("C", fbtString, 10, true, 0, false, "O'Neil"), ayar),
              "VARCHAR(10) CHARACTER SET WIN1254 DEFAULT 'O''Neil' NOT NULL COLLATE PXW_TURK");
    EXPECT_EQ(AlanTanimi(*f.Add("D", fbtBoolean, 0, false, 0, false, "F"), ayar), "CHAR(1) DEFAULT F");
    EXPECT_EQ(AlanTanimi(*f.Add("E", fbtInteger, 0, false, 0, false, "-1"), ayar), "INTEGER DEFAULT -1");
    // A character set and collation given on the column win over those of the settings.
    EXPECT_EQ(AlanTanimi(*f.Add("G", fbtString, 5, false, 0, false, {}, {}, {}, vetTanimsiz, {}, {}, "UTF8",
                                "UNICODE"),
                         ayar),
              "VARCHAR(5) CHARACTER SET UTF8 COLLATE UNICODE");

    // Items counts from 0 in the order of adding, so 2 is column C and 4 is column E.
    std::vector<const TFirebirdFieldDef*> eksik{f.Items(2), f.Items(4)};
    // Several columns go into one ALTER TABLE: each line ends with a comma and the last one with a
    // semicolon.
    EXPECT_EQ(AlanEkleSQL("T", eksik, ayar),
              QStringList({"ALTER TABLE T ",
                           "ADD C VARCHAR(10) CHARACTER SET WIN1254 DEFAULT 'O''Neil' NOT NULL "
                           "COLLATE PXW_TURK,",
                           "ADD E INTEGER DEFAULT -1;"}));
    // With no missing columns the list is empty, so no ALTER TABLE without a body is produced.
    EXPECT_TRUE(AlanEkleSQL("T", {}, ayar).isEmpty());
    // Widening states only the type, without the default and NOT NULL of the full column clause.
    // The collation appears for G, which names its own, and not for C, whose collation came from
    // the settings.
    EXPECT_EQ(AlanGenisletSQL("T", *f.Items(2), ayar),
              QStringList({"ALTER TABLE T", "ALTER COLUMN C", "TYPE VARCHAR(10) CHARACTER SET WIN1254;"}));
    EXPECT_EQ(AlanGenisletSQL("T", *f.Items(5), ayar),
              QStringList({"ALTER TABLE T", "ALTER COLUMN G",
                           "TYPE VARCHAR(5) CHARACTER SET UTF8 COLLATE UNICODE;"}));
}

TEST(SemaDDL, IndexForeignKeyTriggerAndProcedureTexts) {
    TFirebirdDatabaseDesigner d;
    TFirebirdTableCreator* t = d.Add();
    t->TableName = QStringLiteral("CARI");
    TFirebirdIndexDef* i = t->IndexDefs().Add("IND_CARI_01", "KODU", {fixUnique, fixDescending});
    // Each option adds a piece of its own, ending in a blank so that the pieces can be joined
    // directly.
    EXPECT_EQ(IndeksSQL("CARI", *i, false),
              QStringList({"CREATE ", "UNIQUE ", "DESCENDING ", "INDEX IND_CARI_01 ON CARI(KODU);"}));
    // With the last argument true the same unique index is written as a table constraint, and the
    // descending option has no place in that form.
    EXPECT_EQ(IndeksSQL("CARI", *i, true),
              QStringList{"ALTER TABLE CARI ADD CONSTRAINT IND_CARI_01 UNIQUE (KODU);"});
    // An index on an expression names no columns.
    TFirebirdIndexDef* x = t->IndexDefs().Add("IND_CARI_ACIK", QString(), {fixDescending});
    // The blanks around the expression are trimmed before it goes into the brackets of COMPUTED
    // BY.
    x->Ifade = QStringLiteral(" IIF(BAKIYE > 0, KODU, NULL) ");
    EXPECT_EQ(IndeksSQL("CARI", *x, false),
              QStringList({"CREATE ", "DESCENDING ",
                           "INDEX IND_CARI_ACIK ON CARI COMPUTED BY (IIF(BAKIYE > 0, "
                           "KODU, NULL));"}));

    // The update rule is passed before the delete rule, while the SQL text names the delete rule
    // first. Swapping the two arguments would still compile and silently exchange the rules.
    TFirebirdForeignKey* k =
        t->ForeignKeys().Add("FK_1", "CARI_KODU", "CARI", "KODU", fktCascade, fktSetNull, {}, isAsc);
    EXPECT_EQ(ForeignKeySQL("HAREKET", *k),
              QStringList({"ALTER TABLE HAREKET",
                           "ADD CONSTRAINT FK_1 FOREIGN KEY (CARI_KODU) REFERENCES CARI(KODU)",
                           " ON DELETE SET NULL", " ON UPDATE CASCADE", ""}));
    // Without an index name the last line is an empty text, as checked above; with one it becomes
    // the USING INDEX part, and the name is quoted.
    k->IndexName = QStringLiteral("IND_FK");
    EXPECT_EQ(ForeignKeySQL("HAREKET", *k).last(), " USING INDEX \"IND_FK\"");
    EXPECT_EQ(ForeignKeyKuraliSQL(fktSetDefault), "SET DEFAULT");
    EXPECT_EQ(ForeignKeyKuraliSQL(fktNoAction), "NO ACTION");

    TFirebirdTrigger* tr = t->Triggers().Add();
    tr->Name = QStringLiteral("CARI_DEGISTI");
    tr->Code.SetText(QStringLiteral("ACTIVE AFTER INSERT POSITION 0\nAS\nbegin\nend"));
    // Creating names the table in a FOR line. The ALTER form leaves that line out, because an
    // existing trigger already belongs to its table.
    EXPECT_EQ(TriggerSQL("CARI", *tr, false),
              "CREATE TRIGGER CARI_DEGISTI\nFOR CARI\nACTIVE AFTER INSERT POSITION 0\nAS\nbegin\nend\n");
    EXPECT_EQ(TriggerSQL("CARI", *tr, true),
              "ALTER TRIGGER CARI_DEGISTI\nACTIVE AFTER INSERT POSITION 0\nAS\nbegin\nend\n");

    TFirebirdStoredProcedure* p = d.Prosedurler().Add();
    p->Name = QStringLiteral("SP_X");
    p->Code.SetText(QStringLiteral("RETURNS (A INTEGER)\nAS\nbegin\n  A = 1;\n  suspend;\nend"));
    // Only the beginning is compared: the choice of CREATE or ALTER, and the code following the
    // name on a new line.
    EXPECT_TRUE(ProsedurSQL(*p, false).startsWith("CREATE PROCEDURE SP_X\nRETURNS (A INTEGER)\nAS"));
    EXPECT_TRUE(ProsedurSQL(*p, true).startsWith("ALTER PROCEDURE SP_X\n"));

    TVeriTasarimiView* v = d.Viewler().Add();
    v->ViewName = QStringLiteral("V_CARI");
    v->ViewSQL.SetText(QStringLiteral("AS\nSELECT ID FROM CARI"));
    // The leading AS is added only when the view's text lacks it, so both ways of storing the text
    // give the same statement. A second AS would make it invalid.
    EXPECT_EQ(ViewSQL(*v), "RECREATE VIEW V_CARI\nAS\nSELECT ID FROM CARI\n");
    v->ViewSQL.SetText(QStringLiteral("SELECT ID FROM CARI"));
    EXPECT_EQ(ViewSQL(*v), "RECREATE VIEW V_CARI\nAS\nSELECT ID FROM CARI\n");
}

TEST(SemaDDL, ReservedNamesAreQuotedUpperCased) {
    // Firebird stores unquoted names in upper case and compares quoted ones exactly, so a quoted
    // name has to be upper-cased to mean the same object. Names that are not reserved pass
    // unchanged.
    EXPECT_EQ(SQLAdi("Position"), "\"POSITION\"");
    EXPECT_EQ(SQLAdi("KODU"), "KODU");
    // Each name in the list is judged on its own, and the blank after a comma is kept.
    EXPECT_EQ(SQLAdListesi("KODU, date,TIME"), "KODU, \"DATE\",\"TIME\"");

    TFirebirdDatabaseDesigner d;
    TFirebirdTableCreator* t = d.Add();
    t->TableName = QStringLiteral("HAREKET");
    t->FieldDefs().Add("DATE", fbtDate, 0, false, 0, false);
    EXPECT_EQ(TabloOlusturSQL(*t, {}).at(1), "\"DATE\" DATE");
    // This switch is global and later tests in the same process read it, so it is set back at the
    // end. EXPECT_EQ does not leave the test on failure, so the line that restores it is still
    // reached.
    AyrilmisKelimeleriTirnakla = false;
    EXPECT_EQ(TabloOlusturSQL(*t, {}).at(1), "DATE DATE");
    AyrilmisKelimeleriTirnakla = true;
}

TEST(SemaDDL, NamesAndCustomerObjects) {
    // The prefix counts in any letter case but must include the underscore: "usr" alone and
    // "USER_X" do not qualify.
    EXPECT_TRUE(UsrNesnesiMi("usr_alan"));
    EXPECT_TRUE(UsrNesnesiMi("USR_ALAN"));
    EXPECT_TRUE(UsrNesnesiMi("Usr_X"));
    EXPECT_FALSE(UsrNesnesiMi("USER_X"));
    EXPECT_FALSE(UsrNesnesiMi("usr"));
    EXPECT_EQ(SQLMetni("a'b"), "'a''b'");
}

TEST(SemaDDL, TypeChangeStatementsAndKinds) {
    // A date cannot become a number, nor an amount a timestamp; a date can become text, and one
    // numeric type another.
    EXPECT_FALSE(DonusturulebilirMi(fbtDate, fbtInteger, false));
    EXPECT_FALSE(DonusturulebilirMi(fbtCurrency, fbtTimeStamp, false));
    EXPECT_TRUE(DonusturulebilirMi(fbtDate, fbtString, false));
    EXPECT_TRUE(DonusturulebilirMi(fbtCurrency, fbtFloat, false));
    // The class of a boolean depends on how it is stored: 1 when it is kept as a character, 2 when
    // it is kept as a number.
    EXPECT_EQ(AlanTuruSinifi(fbtBoolean, true), 1);
    EXPECT_EQ(AlanTuruSinifi(fbtBoolean, false), 2);
    EXPECT_EQ(AlanTuruSinifi(fbtMemo, false), 4);
    EXPECT_EQ(AlanTuruSinifi(fbtGuid, false), 0);

    // The name has 30 characters. It is cut to its first 25 before _TMP is added, which gives 29;
    // a short name such as TUTAR is kept whole.
    const QString uzun = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    EXPECT_EQ(GeciciAlanAdi(uzun), "ABCDEFGHIJKLMNOPQRSTUVWXY_TMP");
    EXPECT_EQ(GeciciAlanAdi("TUTAR"), "TUTAR_TMP");

    // The order of the four statements matters. The values are copied while both columns exist,
    // the old column is dropped next, and only then is its name free for the temporary one.
    auto s = TipDegisimiSQL("T", "TUTAR", fbtCurrency, fbtFloat, 0, 0, false);
    EXPECT_EQ(s.GeciciEkle, "ALTER TABLE T ADD TUTAR_TMP DECIMAL(18,9)");
    EXPECT_EQ(s.Kopyala, "UPDATE T SET TUTAR_TMP=CAST(TUTAR AS DECIMAL(18,9))");
    EXPECT_EQ(s.EskiyiSil, "ALTER TABLE T DROP TUTAR");
    EXPECT_EQ(s.GeciciyiAdlandir, "ALTER TABLE T ALTER COLUMN TUTAR_TMP TO TUTAR");
    // From text to text the value is cut to the new length, since a CAST to a shorter VARCHAR
    // raises an error in Firebird when the text does not fit.
    s = TipDegisimiSQL("T", "AD", fbtString, fbtString, 20, 0, false);
    EXPECT_EQ(s.Kopyala, "UPDATE T SET AD_TMP=SUBSTRING(AD from 1 for 20)");
    // A number has to be cast to text first; the cut to 10 characters is applied to the result.
    s = TipDegisimiSQL("T", "NUMARA", fbtInteger, fbtString, 10, 0, false);
    EXPECT_EQ(s.Kopyala, "UPDATE T SET NUMARA_TMP=SUBSTRING(CAST(NUMARA AS VARCHAR(10)) from 1 for 10)");
}

TEST(SemaDDL, FormattedStatementFillsInOrder) {
    // Placeholders take the values from left to right, and %% stands for a single percent sign, as
    // the LIKE pattern needs.
    EXPECT_EQ(SQLFormatla("UPDATE %s SET A=%d WHERE B LIKE '10%%'", {Variant("T"), Variant(5)}),
              "UPDATE T SET A=5 WHERE B LIKE '10%'");
    // The number of values must match exactly: one too few is an error, and so is one too many.
    EXPECT_THROW(SQLFormatla("UPDATE %s SET A=%d", {Variant("T")}), EVeriTasarimiHatasi);
    EXPECT_THROW(SQLFormatla("UPDATE %s", {Variant("T"), Variant(1)}), EVeriTasarimiHatasi);
}

// The shipped file and the design built in code must agree byte for byte, including line ends and
// the order of elements. A change to either one has to be made in the other as well.
TEST(YonetimTasarimi, ShippedDocumentIsTheWritersFormOfTheDesign) {
    TFirebirdDatabaseDesigner beklenen;
    YonetimBeklenen::Doldur(beklenen);
    QFile f(TestSupport::sourceDir() + QStringLiteral("/data/") +
            QString::fromLatin1(YonetimVeritabani::TasarimDosyasi));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QByteArray dosya = f.readAll();
    EXPECT_EQ(dosya, beklenen.XMLBelgesi());

    // Loads the same file through the product's own loader, so the checks below look at the parsed
    // design and not at the bytes.
    TVeriTAsarimi t;
    YonetimVeritabani::TasarimiYukle(t, f.fileName());
    EXPECT_EQ(t.Tablolar().Count(), 6);
    EXPECT_EQ(t.BooleanTipi, btInteger);
    EXPECT_EQ(t.KarakterSeti, "WIN1254");
    EXPECT_EQ(t.Siralama, "PXW_TURK");
    const TFirebirdFieldDef* parola = t.AlanBul("KULLANICILAR", "PAROLA");
    // Stops the test here when the column is missing, because the next checks read through the
    // pointer.
    ASSERT_NE(parola, nullptr);
    // Wide enough for the stored hash form.
    EXPECT_GE(parola->Size, 128);
    EXPECT_GE(parola->Size, crypto::hashPassword(QStringLiteral("x"), crypto::MinPasswordIterations).size());
}

TEST(YonetimTasarimi, PasswordsAreStoredHashedAndEmptyIsNoPassword) {
    // An empty password is stored as null and not as the hash of an empty text. Accordingly, null
    // accepts the empty password and refuses any other.
    EXPECT_TRUE(YonetimVeritabani::ParolaSaklamaDegeri(QString()).isNull());
    const Variant h = YonetimVeritabani::ParolaSaklamaDegeri(QStringLiteral("gizli"));
    ASSERT_FALSE(h.isNullOrEmpty());
    EXPECT_NE(h.toString(), "gizli");
    EXPECT_TRUE(YonetimVeritabani::ParolaDogrula("gizli", h));
    // Letter case counts, and an empty entry does not open an account that has a password.
    EXPECT_FALSE(YonetimVeritabani::ParolaDogrula("Gizli", h));
    EXPECT_FALSE(YonetimVeritabani::ParolaDogrula(QString(), h));
    EXPECT_TRUE(YonetimVeritabani::ParolaDogrula(QString(), Null()));
    EXPECT_FALSE(YonetimVeritabani::ParolaDogrula("x", Null()));
    // A password kept in the clear by an old installation is not accepted as a hash.
    EXPECT_FALSE(YonetimVeritabani::ParolaDogrula("gizli", Variant("gizli")));
}
