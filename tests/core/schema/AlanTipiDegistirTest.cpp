// Changing a column's type on a real database: values kept, nothing lost on a failure.
#include "core/schema/AlanTipiDegistir.h"
#include "tests/core/schema/SemaTestOrtami.h"

#include <gtest/gtest.h>

using namespace VeriTasarimi;
using namespace SemaTestOrtami;

namespace {

// Each test starts from a database opened at version 1 with the table HAREKET and two rows, and
// with the design connected to it. Tests call AlanVeriTipiDegistir over that connection, close it,
// then read columns and rows back by path. Messages to the user land in mesajlar.
class TipDegisimi : public ::testing::Test {
protected:
    TKancaTemizleyici temizleyici;
    TTasarim t;
    QString yol = TestSupport::newDatabasePath("TIP");
    QStringList mesajlar;
    // Built from mesajlar, so it must stay declared below it: members are initialised in
    // declaration order and destroyed in reverse.
    TSemaMesajlari ekranMesajlari{mesajlar};

    void SetUp() override {
        TFirebirdTableCreator* h = t.D().Add();
        h->TableName = "HAREKET";
        h->FieldDefs().AddPrimary("ID", fbtInteger, 0, 0);
        h->FieldDefs().Add("TUTAR", fbtCurrency, 0, false, 0, false);
        h->FieldDefs().Add("ACIKLAMA", fbtString, 50, false, 0, false);
        h->FieldDefs().Add("NUMARA", fbtInteger, 0, false, 0, false);
        h->FieldDefs().Add("TARIH", fbtDate, 0, false, 0, false);
        h->FieldDefs().Add("KOD", fbtString, 10, false, 0, false);
        ASSERT_TRUE(t.Ac(yol, 1));
        // The INSERTs name no columns, so their values follow the order of the definitions above.
        // KOD holds 'abc' and '15', of which just the second can become a number, and the second
        // row supplies NULLs and negative amounts.
        Calistir(yol,
                 {"INSERT INTO HAREKET VALUES (1, 12.3456, 'Birinci satırın uzun açıklaması burada', 42, "
                  "'2026-01-15', 'abc')",
                  "INSERT INTO HAREKET VALUES (2, -0.5, NULL, -7, NULL, '15')"});
        t.D().Baglan(yol, 3, TestSupport::adminUser(), TestSupport::adminPassword(), false);
    }
    // Tests that have already closed the connection come through here too, so closing twice must
    // be harmless.
    void TearDown() override { t.D().BaglantiyiKapat(); }
};

} // namespace

TEST_F(TipDegisimi, ValuesKeptAndTheColumnMovesToTheEnd) {
    // A changed column is put back behind the others, so the order of these three calls gives the
    // order TUTAR, ACIKLAMA, NUMARA at the end of the table.
    AlanVeriTipiDegistir("HAREKET", "TUTAR", fbtCurrency, fbtFloat, 0, 0, false, &t.Tasarim);
    AlanVeriTipiDegistir("HAREKET", "ACIKLAMA", fbtString, fbtString, 20, 0, false, &t.Tasarim);
    AlanVeriTipiDegistir("HAREKET", "NUMARA", fbtInteger, fbtString, 10, 0, false, &t.Tasarim);
    t.D().BaglantiyiKapat();
    EXPECT_EQ(Kolonlar(yol, "HAREKET"), QStringList({"ID", "TARIH", "KOD", "TUTAR", "ACIKLAMA", "NUMARA"}));
    // The description is cut to its first 20 characters, "Birinci satırın uzun", rather than
    // making the copy fail. NULL stays NULL, and the integers arrive as plain text.
    EXPECT_EQ(Satirlar(yol, "SELECT CAST(TUTAR AS VARCHAR(30)), ACIKLAMA, NUMARA FROM HAREKET ORDER BY ID"),
              QStringList({"12.345600000|Birinci satırın uzun|42", "-0.500000000|<null>|-7"}));
    // A scale of -9 means nine digits after the decimal point, as in 12.345600000. The fbtFloat
    // column is thus a fixed decimal here; a binary floating type would have scale 0.
    EXPECT_EQ(Satirlar(yol, "SELECT f.RDB$FIELD_SCALE FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON "
                            "f.RDB$FIELD_NAME=rf.RDB$FIELD_SOURCE WHERE rf.RDB$RELATION_NAME='HAREKET' AND "
                            "rf.RDB$FIELD_NAME='TUTAR'"),
              QStringList{"-9"});
    EXPECT_TRUE(mesajlar.isEmpty());
}

TEST_F(TipDegisimi, DateToNumberIsRefusedWithTheMessage) {
    AlanVeriTipiDegistir("HAREKET", "TARIH", fbtDate, fbtInteger, 0, 0, false, &t.Tasarim);
    // A refused pair of types is reported as a message and does not throw. The unchanged column
    // order below shows that TARIH was not dropped and added again.
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_EQ(
        mesajlar[0],
        "Dikkkat: \"HAREKET\" Tablosundaki \"TARIH\" isimli alan \"INTEGER\" veri tipine dönüştürülemez.");
    t.D().BaglantiyiKapat();
    EXPECT_EQ(Kolonlar(yol, "HAREKET"), QStringList({"ID", "TUTAR", "ACIKLAMA", "NUMARA", "TARIH", "KOD"}));
}

TEST_F(TipDegisimi, FailedCopyLeavesTheOldColumnAndItsValues) {
    // "abc" is no number: the copy fails half-way.
    EXPECT_ANY_THROW(AlanVeriTipiDegistir("HAREKET", "KOD", fbtString, fbtInteger, 0, 0, false, &t.Tasarim));
    t.D().BaglantiyiKapat();
    // KOD in its old place, with no extra column beside it, shows that neither the removal of the
    // old column nor a leftover of the copy survived the failure.
    EXPECT_EQ(Kolonlar(yol, "HAREKET"), QStringList({"ID", "TUTAR", "ACIKLAMA", "NUMARA", "TARIH", "KOD"}));
    EXPECT_EQ(Satirlar(yol, "SELECT KOD FROM HAREKET ORDER BY ID"), QStringList({"abc", "15"}));
}

TEST_F(TipDegisimi, NamesOutsideTheDesignAreRefused) {
    // The text begins with the name of a real column, so the lookup has to match the whole name
    // and not a prefix.
    EXPECT_THROW(AlanVeriTipiDegistir("HAREKET", "KOD; DROP TABLE HAREKET", fbtString, fbtMemo, 0, 0, false,
                                      &t.Tasarim),
                 EVeriTasarimiHatasi);
    EXPECT_THROW(AlanVeriTipiDegistir("HAREKET", "YOK", fbtString, fbtMemo, 0, 0, false, &t.Tasarim),
                 EVeriTasarimiHatasi);
    // This table and column do exist in a Firebird database, so the refusal must rest on the
    // design and not on the system catalog.
    EXPECT_THROW(
        AlanVeriTipiDegistir("RDB$DATABASE", "RDB$DESCRIPTION", fbtMemo, fbtString, 5, 0, false, &t.Tasarim),
        EVeriTasarimiHatasi);
}
