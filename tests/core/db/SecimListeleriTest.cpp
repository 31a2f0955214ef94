// The code editors' built-in pick lists read from a real embedded main database: the kind that
// narrows a list, trimmed texts, the columns' names, and the group's name.
#include "core/db/SecimListeleri.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(SecimListeleri, RowsByListAndKindAndTheGroupsName) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("secimliste"));
    for (const char* s :
         {"CREATE TABLE GRUPLAR (GRUP_TURU INTEGER, GRUP_KODU VARCHAR(20), GRUP_ADI VARCHAR(50))",
          "CREATE TABLE BANKALAR (KODU VARCHAR(10), RUMUZ VARCHAR(20), BANKA_ADI VARCHAR(40), SUBE_KODU_ADI "
          "VARCHAR(40), HESAP_NO_IBAN VARCHAR(40), HESAP_TIPI INTEGER)"})
        db->ExecuteImmediate(QString::fromLatin1(s));
    // Firebird lets the new tables be used only after their creation is committed, so this must
    // come before the inserts.
    db->DefaultUpdateTransaction()->Commit();
    // P2 goes in before P1 to show the sorting, Proje 1 has trailing blanks to be trimmed, and P1
    // appears under two kinds to show that the kind is matched too.
    for (const char* s : {"INSERT INTO GRUPLAR VALUES (4, 'P2', 'Proje 2')",
                          "INSERT INTO GRUPLAR VALUES (4, 'P1', 'Proje 1  ')",
                          "INSERT INTO GRUPLAR VALUES (5, 'P1', 'Başka')",
                          "INSERT INTO BANKALAR VALUES ('B1', 'ZİRAAT', 'Ziraat', 'Merkez', 'TR01', 1)",
                          "INSERT INTO BANKALAR VALUES ('B2', 'KREDİ', 'Halk', 'Çarşı', 'TR02', 2)"})
        db->ExecuteImmediate(QString::fromUtf8(s));
    db->DefaultUpdateTransaction()->Commit();
    fb::Database* onceki = Kitaplik::Oturum().FirmaVeritabani;
    // The lists are read through the session's company database, so it is pointed at the test
    // database for the reads below.
    Kitaplik::Oturum().FirmaVeritabani = db.get();
    using namespace SecimListeleri;

    TListeVerisi g = Oku(lGrup, 4);
    EXPECT_EQ(g.AlanAdlari, (QStringList{QStringLiteral("GRUP_KODU"), QStringLiteral("GRUP_ADI")}));
    ASSERT_EQ(g.Satirlar.size(), 2);
    EXPECT_EQ(g.Satirlar[0], (QStringList{QStringLiteral("P1"), QStringLiteral("Proje 1")}))
        << "in code order, trimmed";
    EXPECT_TRUE(Oku(lGrup, 9).Satirlar.isEmpty());

    EXPECT_EQ(Oku(lBanka, 7).Satirlar.size(), 2) << "7: every kind of account";
    // Kind 2 keeps only the row whose HESAP_TIPI is 2, which is B2.
    const TListeVerisi b = Oku(lBanka, 2);
    ASSERT_EQ(b.Satirlar.size(), 1);
    EXPECT_EQ(b.Satirlar[0].value(2), QStringLiteral("Halk"));
    EXPECT_EQ(b.AlanAdlari.value(4), QStringLiteral("HESAP_NO_IBAN"));

    // P1 is Proje 1 under kind 4 and Başka under kind 5. An unknown or blank code gives an empty
    // name.
    EXPECT_EQ(GrupAdi(5, QStringLiteral("P1")), QStringLiteral("Başka"));
    EXPECT_TRUE(GrupAdi(5, QStringLiteral("P9")).isEmpty());
    EXPECT_TRUE(GrupAdi(5, QStringLiteral("  ")).isEmpty());
    // Put back before the drop, so that the session does not keep pointing at a dropped database.
    Kitaplik::Oturum().FirmaVeritabani = onceki;
    db->DropDatabase();
}

} // namespace
