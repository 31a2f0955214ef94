// The new-message pop-up's reading of ILETILER on a real embedded database: the newest message of
// the user not yet popped up, and the mark that a message read in an open window leaves.
#include "core/db/Iletiler.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(IletiBalonu, NewestUnshownMessageOfTheUserAndTheOpenWindowsMark) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("iletibalon"));
    db->ExecuteImmediate(QStringLiteral(
        "CREATE TABLE ILETILER (ID INTEGER NOT NULL PRIMARY KEY, ORJINAL_ILETI_ID INTEGER, ALICI_KODU "
        "VARCHAR(20), "
        "GONDERICI_ADI_SOYADI VARCHAR(50), KONU VARCHAR(100), MESAJ VARCHAR(500), DURUM INTEGER, "
        "BALON_GOSTERILDI INTEGER)"));
    // Firebird makes a new table usable only after its creation is committed, so this must come
    // before the inserts.
    db->DefaultUpdateTransaction()->Commit();
    // For AY, messages 1 (NULL) and 2 (0) both count as not yet shown, while 3 has the highest ID
    // but is marked 1. Message 4 belongs to BO and must never turn up for AY.
    for (const char* s :
         {"(1, NULL, 'AY', 'Can Ak', 'Toplantı', 'Saat 3', 1, NULL)",
          "(2, 1, 'AY', 'Can Ak', 'Toplantı', '', 1, 0)", "(3, NULL, 'AY', 'Ece Su', 'Eski', 'x', 1, 1)",
          "(4, NULL, 'BO', 'Can Ak', 'Başka', 'y', 1, NULL)"})
        db->ExecuteImmediate(QStringLiteral("INSERT INTO ILETILER VALUES ") + QString::fromUtf8(s));
    db->DefaultUpdateTransaction()->Commit();

    auto ileti = Iletiler::BalonuGosterilmemisSonIleti(*db, QStringLiteral("AY"));
    ASSERT_TRUE(ileti.has_value());
    EXPECT_EQ(ileti->ID, 2) << "a shown one (3) is passed over";
    EXPECT_EQ(ileti->OrjinalIletiID, 1);
    EXPECT_EQ(ileti->Gonderen, QStringLiteral("Can Ak"));
    EXPECT_EQ(ileti->Konu, QStringLiteral("Toplantı"));
    EXPECT_TRUE(ileti->Mesaj.isEmpty());

    // Marking message 2 takes it out of the search, so the next call falls back to message 1. The
    // row itself is read below: DURUM goes from 1 to 0 and BALON_GOSTERILDI from 0 to 1.
    Iletiler::AcikPenceredeGosterildi(*db, 2);
    ileti = Iletiler::BalonuGosterilmemisSonIleti(*db, QStringLiteral("AY"));
    ASSERT_TRUE(ileti.has_value());
    EXPECT_EQ(ileti->ID, 1);
    EXPECT_EQ(ileti->OrjinalIletiID, 0) << "a thread's first message has no original";
    fb::Statement q(db.get());
    q.SetSQL(QStringLiteral("SELECT DURUM, BALON_GOSTERILDI FROM ILETILER WHERE ID = 2"));
    q.ExecQuery();
    EXPECT_EQ(q.Fields(0)->AsInteger(), 0);
    EXPECT_EQ(q.Fields(1)->AsInteger(), 1);
    q.Close();

    Iletiler::AcikPenceredeGosterildi(*db, 1);
    // With 1, 2 and 3 all marked, AY gets an empty optional, while BO's message is untouched by
    // the marks.
    EXPECT_FALSE(Iletiler::BalonuGosterilmemisSonIleti(*db, QStringLiteral("AY")).has_value());
    EXPECT_EQ(Iletiler::BalonuGosterilmemisSonIleti(*db, QStringLiteral("BO"))->ID, 4);
    db->DropDatabase();
}

} // namespace
