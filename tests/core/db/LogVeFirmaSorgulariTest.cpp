// The log list's reading of LOG and the firm's logo on a real embedded database.
#include "core/db/FirmaSorgulari.h"
#include "core/db/LogSorgulari.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

TEST(LogSorgulari, NewestFirstNarrowedByMomentDocumentAndKind) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("logsorgu"));
    db->ExecuteImmediate(QStringLiteral("CREATE TABLE LOG (ID INTEGER NOT NULL PRIMARY KEY, ZAMAN TIMESTAMP, "
                                        "ISLEM_ID INTEGER, ISLEM_TIPI INTEGER, "
                                        "ACIKLAMA VARCHAR(40))"));
    // Firebird makes a new table usable to other statements once the DDL is committed, so the
    // inserts wait for this commit.
    db->DefaultUpdateTransaction()->Commit();
    // ID order and time order differ on purpose: row 4 is the oldest. The expected 3, 2, 1, 4 can
    // therefore come only from sorting by ZAMAN, not by ID.
    for (const char* s : {"(1, '2024-03-01 10:00', 7, 1, 'ilk')", "(2, '2024-03-02 23:59', 7, 2, NULL)",
                          "(3, '2024-03-03 00:00', 8, 1, 'son')", "(4, '2024-02-28 09:00', 7, 3, 'eski')"})
        db->ExecuteImmediate(QStringLiteral("INSERT INTO LOG VALUES ") + QString::fromLatin1(s));
    db->DefaultUpdateTransaction()->Commit();
    using namespace LogSorgulari;
    TLogSuzgeci s;
    s.Alanlar = {QStringLiteral("ID"), QStringLiteral("ACIKLAMA")};
    s.IslemTipleri = {1, 2, 3};
    // The filter is captured by reference, so each call reads LOG again with whatever s holds at
    // that moment.
    auto idler = [&] {
        QList<int> l;
        for (const auto& r : LogKayitlari(*db, s))
            l << r[0].toInt();
        return l;
    };
    EXPECT_EQ(idler(), (QList<int>{3, 2, 1, 4}));
    // The range runs from its start up to, but not including, its end. Row 2 at 23:59 on 2 March
    // is inside, row 3 at exactly 00:00 on 3 March is outside.
    s.Baslangic = TDateTime::fromQDate(QDate(2024, 3, 1));
    s.Bitis = TDateTime::fromQDate(QDate(2024, 3, 3));
    EXPECT_EQ(idler(), (QList<int>{2, 1})) << "the end moment is not included";
    s.Baslangic.reset();
    s.Bitis.reset();
    s.IslemID = 7;
    s.IslemTipleri = {2, 3};
    // Rows 1, 2 and 4 belong to ISLEM_ID 7, and kinds 2 and 3 drop row 1.
    EXPECT_EQ(idler(), (QList<int>{2, 4}));
    const auto satirlar = LogKayitlari(*db, s);
    // Values follow the order of Alanlar, so index 1 is ACIKLAMA. A database NULL stays null.
    EXPECT_TRUE(satirlar[0][1].isNull());
    EXPECT_EQ(satirlar[1][1].toString(), QStringLiteral("eski"));
    db->DropDatabase();
}

TEST(FirmaSorgulari, TheYearsLogoOrNone) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("firmalogo"));
    // The table does not exist yet, and that failure must surface as an error. An empty result is
    // kept for a missing logo, as the NULL logo and the unknown firm code show below.
    EXPECT_THROW(FirmaSorgulari::FirmaLogosu(*db, 2024, QStringLiteral("01")), fb::FbError);
    db->ExecuteImmediate(QStringLiteral("CREATE TABLE MUS_FIRMA_BILGILERI (YIL INTEGER, FIRMA_KODU "
                                        "VARCHAR(10), FIRMA_LOGO BLOB SUB_TYPE 0)"));
    db->DefaultUpdateTransaction()->Commit();
    db->ExecuteImmediate(QStringLiteral("INSERT INTO MUS_FIRMA_BILGILERI VALUES (2024, '01', x'89504E47')"));
    db->ExecuteImmediate(QStringLiteral("INSERT INTO MUS_FIRMA_BILGILERI VALUES (2025, '01', NULL)"));
    db->DefaultUpdateTransaction()->Commit();
    // The hex literal 89504E47 is the byte 0x89 followed by the letters PNG, so the blob must come
    // back byte for byte.
    EXPECT_EQ(FirmaSorgulari::FirmaLogosu(*db, 2024, QStringLiteral("01")), QByteArray("\x89PNG"));
    EXPECT_TRUE(FirmaSorgulari::FirmaLogosu(*db, 2025, QStringLiteral("01")).isEmpty());
    EXPECT_TRUE(FirmaSorgulari::FirmaLogosu(*db, 2024, QStringLiteral("02")).isEmpty());
    db->DropDatabase();
}

} // namespace
