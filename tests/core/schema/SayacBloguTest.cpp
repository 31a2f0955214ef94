// A block of consecutive ids drawn at once from SAYAC: it follows the single draws without a gap or
// an overlap, and an empty table starts it at 1.
#include "core/schema/SayacServisi.h"
#include "tests/core/schema/SemaTestOrtami.h"

#include <gtest/gtest.h>

using namespace SayacServisi;

TEST(SayacBlogu, BlockFollowsSingleDrawsWithoutGapOrOverlap) {
    auto db = TestSupport::createEmbeddedDatabase("SAYAC_BLOK");
    {
        fb::Transaction tr(db.get());
        tr.StartTransaction();
        db->ExecuteImmediate(
            "CREATE TABLE SAYAC (ID INTEGER NOT NULL PRIMARY KEY, ISLEM_ID INTEGER, "
            "BAGLANTI_ID INTEGER, FATURA_NO VARCHAR(15), KAMBIYO_ID INTEGER, SATIR_ID INTEGER)",
            &tr);
        tr.Commit();
    }
    TSayacServisi s(db.get());
    EXPECT_EQ(s.YeniIDBlogu(TSayacAlani::Satir, 3), 1); // 1, 2, 3
    EXPECT_EQ(s.Yeni_Satir_ID(), 4);
    EXPECT_EQ(s.YeniIDBlogu(TSayacAlani::Satir, 10), 5); // 5 .. 14
    EXPECT_EQ(s.Yeni_Satir_ID(), 15);
    EXPECT_EQ(s.YeniIDBlogu(TSayacAlani::Satir, 1), 16);
    // The other counters are untouched.
    EXPECT_EQ(s.Yeni_Islem_ID(), 1);
}
