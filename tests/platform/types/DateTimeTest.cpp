/*
 * Checks dates kept as a double, whole days before the point and time of day after it, together
 * with the text forms of dates and numbers. Expected values are plain day counts such as 45000 for
 * 15 March 2023, so encoding, decoding and parsing are all held to the same scale. The last test
 * changes the locale of the whole process and has to put it back.
 */
#include "platform/types/DateTime.h"
#include "platform/types/Exception.h"
#include "platform/types/FormatSettings.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

using namespace DateTimeUtils;

TEST(DateTime, DayNumbers) {
    // Day 0 is 30 December 1899, which makes 1 January 1900 day 2.
    EXPECT_EQ(EncodeDate(1899, 12, 30).value, 0.0);
    EXPECT_EQ(EncodeDate(1900, 1, 1).value, 2.0);
    EXPECT_EQ(EncodeDate(2024, 2, 29).value, 45351.0);
    EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
    EXPECT_TRUE(TDateTime().isEmpty());
    EXPECT_EQ(TDateTime::fromQDate(QDate(2023, 3, 15)).value, 45000.0);
    EXPECT_EQ(TDateTime(45000.75).toQDateTime(), QDateTime(QDate(2023, 3, 15), QTime(18, 0)));
    int h, n, s, ms;
    // The last millisecond of a day is a fraction just below 1. Decoding has to round to whole
    // milliseconds, since cutting off could give 998.
    DecodeTime(EncodeTime(23, 59, 59, 999), h, n, s, ms);
    EXPECT_EQ((std::array{h, n, s, ms}), (std::array{23, 59, 59, 999}));
    // Before the base day the fraction still counts the time forwards.
    EXPECT_EQ(TDateTime(-1.25).toQDateTime(), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    // That date is a Monday, so the week is counted from Monday as 1.
    EXPECT_EQ(DayOfTheWeek(EncodeDate(2026, 12, 21)), 1);
}

TEST(DateTime, TextForms) {
    using namespace SysUtils;
    EXPECT_EQ(DateToStr(EncodeDate(2024, 2, 29)), QStringLiteral("29.02.2024"));
    EXPECT_EQ(DateTimeToStr(45000.5), QStringLiteral("15.03.2023 12:00:00"));
    struct Case {
        const char* text;
        bool ok;
        double day;
    } cases[] = {
        {"29.02.2024", true, 45351}, {"31/02/2023", false, 0},
        {"29/02/2024", true, 45351}, {" 15.3.2023 ", true, 45000},
        {"15.03.23", true, 45000},   {"", false, 0},
        {"abc", false, 0},           {"15.03.2023 12:00", true, 45000.5},
    };
    // Points and slashes both separate the parts, blanks around the text are ignored and the year
    // 23 means 2023. A day the month lacks, such as 31 February, is refused and not carried into
    // March.
    for (const auto& c : cases) {
        TDateTime d;
        EXPECT_EQ(TryStrToDateTime(QString::fromUtf8(c.text), d), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(d.value, c.day) << c.text;
        }
    }
}

TEST(FormatSettings, NumbersDoNotDependOnTheLocale) {
    using namespace SysUtils;
    struct Case {
        double v;
        const char* text;
    } cases[] = {
        {0, "0"},
        {1.5, "1,5"},
        {-1234567.89, "-1234567,89"},
        {0.1 + 0.2, "0,3"},
        {1e-5, "0,00001"},
        {1e-7, "1E-7"},
        {1.5e20, "1,5E20"},
        {123456789012345.0, "123456789012345"},
    };
    // 0.1 + 0.2 is slightly more than 0.3 as a double, so the text must be rounded to fewer digits
    // than the double could show.
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.v), QString::fromUtf8(c.text)) << c.text;
    double d;
    EXPECT_TRUE(TryStrToFloat(QStringLiteral(" 12,5 "), d));
    EXPECT_EQ(d, 12.5);
    EXPECT_FALSE(TryStrToFloat(QStringLiteral("1.234,56"), d));
    EXPECT_FALSE(TryStrToFloat(QStringLiteral(""), d));
    int i;
    // A leading $ marks a hexadecimal number: 1F is 16 + 15 = 31.
    EXPECT_TRUE(TryStrToInt(QStringLiteral("$1F"), i));
    EXPECT_EQ(i, 31);
    // Unlike the number with decimals above, a whole number may not carry a trailing blank. The
    // next text is refused because it exceeds 2147483647.
    EXPECT_FALSE(TryStrToInt(QStringLiteral("12 "), i));
    EXPECT_FALSE(TryStrToInt(QStringLiteral("3000000000"), i));
}

TEST(FormatSettings, SameTextsUnderATurkishSystemLocale) {
    // The program sets the C locale from the environment at start; a Turkish one has a decimal comma.
    const std::string old = setlocale(LC_ALL, nullptr);
    // A failed setlocale returns null and leaves the locale as it was, so the skip has nothing to
    // restore.
    if (!setlocale(LC_ALL, "tr_TR.UTF-8")) GTEST_SKIP() << "tr_TR.UTF-8 locale not installed";
    double d = 0;
    const bool ok = SysUtils::TryStrToFloat(QStringLiteral("2,5"), d);
    const QString text = SysUtils::FloatToStr(1234.5);
    const QString small = SysUtils::FloatToStr(1e-5);
    // Restored before the results are checked, from a string copy, because a later setlocale call
    // may overwrite the text the first one returned.
    setlocale(LC_ALL, old.c_str());
    EXPECT_TRUE(ok);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(text, QStringLiteral("1234,5"));
    EXPECT_EQ(small, QStringLiteral("0,00001"));
}
