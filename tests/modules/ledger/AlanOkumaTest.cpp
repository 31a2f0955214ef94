// The engines' field reader: a column's value as its own kind, null when the column is null or the
// row has no such column.
#include "modules/common/AlanOkuma.h"

#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Transaction.h"
#include "tests/support/FbTestDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(AlanOkuma, DegerGivesTheColumnsOwnValueAndNullForNullOrMissing) {
    auto db = TestSupport::createEmbeddedDatabase(QStringLiteral("alanokuma"));
    fb::Transaction tr(db.get());
    tr.StartTransaction();
    fb::Statement q(db.get(), &tr);
    q.SetSQL(QStringLiteral("SELECT CAST(NULL AS INTEGER) AS BOS, 7 AS SAYI, CAST('ab ' AS CHAR(4)) AS AD, "
                            "CAST(12.34 AS NUMERIC(15, 2)) AS TUTAR FROM RDB$DATABASE"));
    q.ExecQuery();
    ASSERT_FALSE(q.Eof());

    EXPECT_TRUE(AlanOkuma::Deger(q.Fields(0)).isNull());
    EXPECT_TRUE(AlanOkuma::Deger(q, "BOS").isNull());
    EXPECT_TRUE(AlanOkuma::Deger(nullptr).isNull());
    EXPECT_TRUE(AlanOkuma::Deger(q, "YOK").isNull());

    // A present value is the one the column itself gives, kind and all.
    for (int i = 1; i < q.FieldCount(); ++i)
        EXPECT_EQ(AlanOkuma::Deger(q.Fields(i)), q.Fields(i)->AsVariant()) << i;
    EXPECT_EQ(AlanOkuma::Deger(q, "SAYI").toInt(), 7);
    EXPECT_EQ(AlanOkuma::Deger(q, "TUTAR").toCurrency(), Currency::fromRaw(123400));
    q.Close();
    tr.Commit();
}

} // namespace
