/*
 * Checks the fixed-point money type through its raw count, in which 10000 stands for 1.
 * Arithmetic, conversion from double and parsing are compared as whole numbers, so a slip in the
 * fourth decimal can't hide behind a tolerance. The text cases then cover the way back, from a raw
 * count to text with a decimal comma.
 */
#include "platform/types/Currency.h"
#include "platform/types/Exception.h"

#include <gtest/gtest.h>

TEST(Currency, ArithmeticIsExactAndRoundsHalfToEven) {
    EXPECT_EQ((Currency::fromRaw(1) + Currency::fromRaw(2)).raw(), 3);
    // 0.0001 * 0.5 = 0.00005 -> ties to even: 0.0000; 0.0003 * 0.5 = 0.00015 -> 0.0002
    EXPECT_EQ((Currency::fromRaw(1) * Currency::fromRaw(5000)).raw(), 0);
    EXPECT_EQ((Currency::fromRaw(3) * Currency::fromRaw(5000)).raw(), 2);
    // Ties go to the even neighbour on the negative side too: -3 * 5000 / 10000 is -1.5 and gives
    // -2, the mirror image of the line above.
    EXPECT_EQ((Currency::fromRaw(-3) * Currency::fromRaw(5000)).raw(), -2);
    EXPECT_EQ((Currency(10) / Currency(3)).raw(), 33333);
    EXPECT_EQ((Currency(2) / Currency(3)).raw(), 6667);
    EXPECT_THROW(Currency(1) / Currency(0), EConvertError);
    // Large values keep every digit.
    const Currency big = Currency::fromRaw(900000000000000000LL);
    // At this size neighbouring doubles lie 128 apart, so a subtraction that passed through double
    // would lose the 1.
    EXPECT_EQ((big - Currency::fromRaw(1)).raw(), 899999999999999999LL);
}

TEST(Currency, FromDoubleRoundsAtTheFourthPlace) {
    EXPECT_EQ(Currency::fromDouble(1.23456).raw(), 12346);
    EXPECT_EQ(Currency::fromDouble(-1.23456).raw(), -12346);
    EXPECT_EQ(Currency::fromDouble(0.1).raw(), 1000);
    EXPECT_EQ(Currency::fromDouble(2.5).raw(), 25000);
    EXPECT_THROW(Currency::fromDouble(1e300), EConvertError);
}

TEST(Currency, TextForms) {
    struct Case {
        const char* text;
        std::optional<int64_t> raw;
    } cases[] = {
        {"12.5", 125000},
        {"-0,5", -5000},
        {" 3 ", 30000},
        {"0.00005", 0},
        {"0.00015", 2},
        {"0.000151", 2},
        {"1.234,56", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-", std::nullopt},
        {"12.", 120000},
        {".5", 5000},
    };
    for (const auto& c : cases) {
        // The comma is the separator asked for, yet "12.5" is read as well; a text holding both
        // signs is refused.
        const auto r = Currency::tryParse(QString::fromUtf8(c.text), u',');
        ASSERT_EQ(r.has_value(), c.raw.has_value()) << c.text;
        if (r) {
            EXPECT_EQ(r->raw(), *c.raw) << c.text;
        }
    }
    EXPECT_EQ(Currency::fromRaw(125000).toString(), QStringLiteral("12,5"));
    EXPECT_EQ(Currency::fromRaw(-1).toString(), QStringLiteral("-0,0001"));
    EXPECT_EQ(Currency(7).toString(), QStringLiteral("7"));
    EXPECT_EQ(Currency::fromRaw(12345).toFixed(2), QStringLiteral("1,23"));
    EXPECT_EQ(Currency::fromRaw(12350).toFixed(2), QStringLiteral("1,24"));
    // -0.0049 rounds to zero at two places, and the minus sign must go with it.
    EXPECT_EQ(Currency::fromRaw(-49).toFixed(2), QStringLiteral("0,00"));
}
