/*
 * Checks the value type that can hold different kinds, from numbers, text and dates to GUIDs and
 * arrays. The tests go from the two kinds of "no value" to conversions, then comparison and
 * indexing, and end with conversion to a requested kind code. A conversion that can't be done is
 * expected to throw EVariantError instead of giving a default.
 */
#include "platform/types/Variant.h"
#include "platform/types/Exception.h"
#include "platform/types/FormatSettings.h"

#include <gtest/gtest.h>

TEST(Variant, EmptyAndNullAreDistinct) {
    Variant e, n = Variant::null();
    EXPECT_TRUE(e.isEmpty());
    EXPECT_FALSE(e.isNull());
    EXPECT_TRUE(n.isNull());
    // An empty value converts to 0 and to empty text. Null also gives empty text but throws when
    // asked for a number, so callers must test for it first.
    EXPECT_EQ(e.toInt(), 0);
    EXPECT_EQ(e.toString(), QString());
    EXPECT_THROW(n.toInt(), EVariantError);
    EXPECT_THROW(n.toDouble(), EVariantError);
    EXPECT_EQ(n.toString(), QString());
    EXPECT_TRUE(n == Variant::null());
    EXPECT_FALSE(n == Variant(0));
    EXPECT_FALSE(e == n);
}

TEST(Variant, ConversionsBetweenKinds) {
    EXPECT_EQ(Variant(2.5).toInt(), 2); // half to even
    EXPECT_EQ(Variant(3.5).toInt(), 4);
    // True is -1 as a number, so comparing a converted flag with 1 fails.
    EXPECT_EQ(Variant(true).toInt(), -1);
    EXPECT_EQ(Variant(QStringLiteral("12")).toInt(), 12);
    EXPECT_EQ(Variant(QStringLiteral("12,5")).toDouble(), 12.5);
    EXPECT_THROW(Variant(QStringLiteral("abc")).toInt(), EVariantError);
    EXPECT_EQ(Variant::fromInt64(5000000000LL).toInt64(), 5000000000LL);
    EXPECT_EQ(Variant(Currency::fromRaw(12345)).toString(), QStringLiteral("1,2345"));
    EXPECT_EQ(Variant(Currency::fromRaw(12345)).toDouble(), 1.2345);
    EXPECT_EQ(Variant(QStringLiteral("1,2345")).toCurrency().raw(), 12345);
    EXPECT_EQ(Variant(0.1).toCurrency().raw(), 1000);
    EXPECT_EQ(Variant(1.5).toString(), QStringLiteral("1,5"));
    EXPECT_EQ(Variant(true).toString(), QStringLiteral("True"));
    EXPECT_TRUE(Variant(QStringLiteral("true")).toBool());
    EXPECT_EQ(Variant(TDateTime(45000.5)).toString(), QStringLiteral("15.03.2023 12:00:00"));
    EXPECT_EQ(Variant(QStringLiteral("15.03.2023")).toDateTime().value, 45000.0);
    EXPECT_EQ(Variant(QStringLiteral("İıŞş")).toString(), QStringLiteral("İıŞş"));
}

TEST(Variant, GuidKind) {
    const QString text = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    Variant g = Variant::fromGuidText(text);
    EXPECT_TRUE(g.isGuid());
    EXPECT_EQ(g.toString(), text);
    Variant copy = g;
    // Overwriting the copy must leave g untouched, whatever the two share inside.
    copy = Variant();
    EXPECT_EQ(g.toString(), text);
    EXPECT_TRUE(g == Variant::fromGuidText(text));
    // GUIDs can be tested for equality but have no order, so compare throws even for two equal
    // ones.
    EXPECT_THROW(g.compare(Variant::fromGuidText(text)), EVariantError);
    EXPECT_THROW(Variant::fromGuidText(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF")),
                 EVariantError);
}

TEST(Variant, OrderingAndArrays) {
    // Null sorts before a number instead of throwing, so a column with gaps can still be ordered.
    EXPECT_LT(Variant::null().compare(Variant(1)), 0);
    EXPECT_LT(Variant(1).compare(Variant(1.5)), 0);
    // Different number kinds are compared by value: the integer 2 equals the currency 2, whose raw
    // count is 20000.
    EXPECT_EQ(Variant(2).compare(Variant(Currency(2))), 0);
    EXPECT_GT(Variant(QStringLiteral("b")).compare(Variant(QStringLiteral("a"))), 0);
    Variant a = VarArrayOf({1, QStringLiteral("x"), Variant::null()});
    EXPECT_EQ(a.arrayLength(), 3);
    EXPECT_EQ(a[1].toString(), QStringLiteral("x"));
    EXPECT_TRUE(a[2].isNull());
    // Indexes run from 0, so 3 is the first one past the end of three items.
    EXPECT_THROW(a[3], EVariantError);
    // The length is passed explicitly because the first byte is zero; read as a C string the
    // literal would be empty.
    EXPECT_EQ(Variant(QByteArray("\x00\x01", 2)).toBytes().size(), 2);
}

TEST(Variant, AsTypeKeepsKindCodes) {
    // The result reports the kind asked for and isn't widened to the usual integer kind.
    EXPECT_EQ(Variant(5).asType(varSmallint).type(), varSmallint);
    EXPECT_EQ(Variant(QStringLiteral("7")).asType(varInt64).toInt64(), 7);
    EXPECT_EQ(Variant(7).asType(varUString).toString(), QStringLiteral("7"));
    EXPECT_THROW(Variant::null().asType(varUString), EVariantError);
}
