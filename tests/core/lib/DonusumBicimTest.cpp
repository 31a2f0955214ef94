// Number and date patterns, and the program's own formats under any machine locale.
#include "DonusumTestYardimci.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "platform/types/FormatDateTime.h"
#include "platform/types/FormatFloat.h"

#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

using namespace Donusumler;
using SysUtils::FormatCurr;
using SysUtils::FormatFloat;

namespace {
// Only for texts that parse, since the result is dereferenced at once.
Currency para(const char* s) {
    return *Currency::tryParse(QString::fromLatin1(s));
}
} // namespace

// In a pattern the point marks the decimals and the comma turns on grouping; the output uses the
// Turkish marks the other way round.
TEST(DonusumBicim, FormatFloatDesenleri) {
    struct Durum {
        const char* desen;
        double x;
        const char* beklenen;
    };
    // Sections are chosen again after rounding: 0.001 at two places is zero and takes the third
    // section, and -0.001 loses its sign. Halves go away from zero, 2.5 to 3 and -2.5 to -3.
    // Digits fill the places from the right and spaces in the pattern are kept, so 1234567 in "###
    // ## ##" gives 123 45 67. A quoted "0" is plain text and takes no digit.
    const Durum durumlar[] = {
        {"0", 1234, "1234"},
        {"0.00", 1234, "1234,00"},
        {"#.##", 1234, "1234"},
        {"#,##0.00", 1234, "1.234,00"},
        {"#,##0.00;(#,##0.00)", -1234, "(1.234,00)"},
        {"#,##0.00;;Zero", 0, "Zero"},
        {"0.000E+00", 1234, "1,234E+03"},
        {"#.###E-0", 1234, "1,234E3"},
        {"0", -1234, "-1234"},
        {"0.00", 0.5, "0,50"},
        {"#.##", 0.5, ",5"},
        {"#.##", 0, ""},
        {"0.00", -0.001, "0,00"},
        {"#,##0.00;-#,##0.00;0", 0.001, "0"},
        {"#,##0.00;-#,##0.00;0", -1234567.891, "-1.234.567,89"},
        {"#.00", 1250.75, "1250,75"},
        {"#.00", 0.5, ",50"},
        {"00", 3, "03"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0.00", 0.125, "0,13"},
        {"0.00", 1.005, "1,01"},
        {"### ## ##", 1234567, "123 45 67"},
        {"\"0\"(000)### ## ##", 2121234567, "0(212)123 45 67"},
        {"### ### ### ##", 12345678901.0, "123 456 789 01"},
        {"#,##0", 1234567890123.0, "1.234.567.890.123"},
        {"0 'TL'", 12, "12 TL"},
        {"#.####", 0.12345, ",1235"},
        {"#.####", 3, "3"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(FormatFloat(u8(d.desen), d.x), u8(d.beklenen)) << d.desen << " " << d.x;
    EXPECT_EQ(FormatFloat(QStringLiteral("0.00"), 7), QStringLiteral("7,00")); // integers
    // Money rounds like the floats here, away from zero: -1234.565 becomes -1.234,57.
    // OndalikYuvarla sends the same kind of half upwards, so the two are not interchangeable for
    // negative amounts.
    EXPECT_EQ(FormatCurr(QStringLiteral("#,##0.00"), para("-1234.565")), QStringLiteral("-1.234,57"));
    EXPECT_EQ(FormatCurr(QStringLiteral("0.0000"), para("0.0001")), QStringLiteral("0,0001"));
    EXPECT_EQ(FormatCurr(QStringLiteral(",0.00;-,0.00;''"), Currency()), QString());
}

// For ffFixed, ffNumber and ffCurrency the last number is the count of decimals. For ffExponent
// the precision counts all digits, so 4 turns 1234.5 into 1,235E+03, and the last number is the
// least width of the exponent. ffGeneral switches to an exponent for very large or very small
// values: 0.00001234 is still written out, 1.234e-7 is not.
TEST(DonusumBicim, FloatToStrF) {
    using namespace SysUtils;
    EXPECT_EQ(FloatToStrF(1234.5L, ffFixed, 15, 2), QStringLiteral("1234,50"));
    EXPECT_EQ(FloatToStrF(1234.5L, ffNumber, 15, 2), QStringLiteral("1.234,50"));
    EXPECT_EQ(FloatToStrF(1234.5L, ffCurrency, 15, 2), QStringLiteral("1.234,50 TL"));
    EXPECT_EQ(FloatToStrF(1.005L, ffFixed, 15, 2), QStringLiteral("1,01"));
    EXPECT_EQ(FloatToStrF(0.1L, ffGeneral, 15, 0), QStringLiteral("0,1"));
    EXPECT_EQ(FloatToStrF(1.5e20L, ffGeneral, 15, 0), QStringLiteral("1,5E20"));
    EXPECT_EQ(FloatToStrF(-0.00001234L, ffGeneral, 15, 0), QStringLiteral("-0,00001234"));
    EXPECT_EQ(FloatToStrF(-1.234e-7L, ffGeneral, 15, 0), QStringLiteral("-1,234E-7"));
    EXPECT_EQ(FloatToStrF(1234.5L, ffExponent, 4, 2), QStringLiteral("1,235E+03"));
}

TEST(DonusumBicim, FormatDateTime) {
    const TDateTime t = DateTimeUtils::EncodeDateTime(2024, 3, 5, 14, 7, 9, 45);
    // The letter m means month, but minutes right after an hour, so "h:mm" gives 14:07 while
    // "dd.mm" gives 05.03. The slash stands for the program's date separator and prints a point,
    // whereas a hyphen is printed as typed. With am/pm the hour runs on the 12-hour clock: 14
    // becomes 02.
    const std::pair<const char*, const char*> durumlar[] = {
        {"dd.mm.yyyy", "05.03.2024"},
        {"d/m/yy", "5.3.24"},
        {"yyyy-mm-dd", "2024-03-05"},
        {"dddd d mmmm yyyy", "Salı 5 Mart 2024"},
        {"ddd mmm", "Sal Mar"},
        {"hh:nn:ss.zzz", "14:07:09.045"},
        {"h:mm", "14:07"},
        {"hh:mm am/pm", "02:07 pm"},
        {"'Saat' hh\"h\"", "Saat 14h"},
        {"c", "05.03.2024 14:07:09"},
        {"ddddd", "05.03.2024"},
    };
    for (const auto& [desen, beklenen] : durumlar)
        EXPECT_EQ(SysUtils::FormatDateTime(u8(desen), t), u8(beklenen)) << desen;
    // "c" adds the time only when there is one, so a plain date at midnight stays without
    // 00:00:00.
    EXPECT_EQ(SysUtils::FormatDateTime(QStringLiteral("c"), DateTimeUtils::EncodeDate(2024, 12, 31)),
              QStringLiteral("31.12.2024"));
    EXPECT_EQ(SysUtils::FormatDateTime(QStringLiteral("mmmm"), DateTimeUtils::EncodeDate(2024, 8, 1)),
              u8("Ağustos"));
}

TEST(DonusumBicim, SayiBicimleri) {
    EXPECT_EQ(SayiMetni(12.5L), QStringLiteral("12,5"));
    EXPECT_EQ(SayiMetni(0), QStringLiteral("0"));
    // SayiMetni stops at 15 significant digits, while SayiMetniDortHane rounds to at most four
    // decimals and drops a leading zero: 0.5 becomes ",5".
    EXPECT_EQ(SayiMetni(1.0L / 3), QStringLiteral("0,333333333333333"));
    EXPECT_EQ(SayiMetniDortHane(12.34567L), QStringLiteral("12,3457"));
    EXPECT_EQ(SayiMetniDortHane(0.5L), QStringLiteral(",5"));
    EXPECT_EQ(SayiMetniDortHane(2), QStringLiteral("2"));

    // bir is the text expected from SayiBicimle in both namespaces, iki the one from SayiBicimle2.
    // They differ only for an exact zero, which SayiBicimle2 shows as "0"; 0.004 is not zero
    // before formatting and stays empty in both.
    struct Durum {
        const char* desen;
        Extended x;
        const char* bir;
        const char* iki;
    };
    const Durum durumlar[] = {
        {"0.00", 0.004L, "", ""}, // "0,00" shows as "0.00", which is left empty
        {"0.00", 0, "", "0"},
        {"#.##", 0.5L, "0.5", "0.5"},
        {"0.00", 12.5L, "12.50", "12.50"},
        {"#,##0.00", 1234.5L, "1.234,50", "1.234,50"}, // only the first separator becomes "."
        {"0.00", -3.25L, "-3.25", "-3.25"},
    };
    for (const Durum& d : durumlar) {
        // These functions return a decimal point and not the Turkish comma, and put back the
        // leading zero that "#.##" leaves out: 0.5 becomes "0.5" where FormatFloat alone gives
        // ",5".
        EXPECT_EQ(SayiBicimle(u8(d.desen), d.x), u8(d.bir)) << d.desen << " " << double(d.x);
        EXPECT_EQ(Cevirmeler::SayiBicimle(u8(d.desen), d.x), u8(d.bir));
        EXPECT_EQ(SayiBicimle2(u8(d.desen), d.x), u8(d.iki)) << d.desen << " " << double(d.x);
    }

    // Zero is shown as empty text. Other amounts are grouped with spaces and always carry two
    // decimals after a comma.
    EXPECT_EQ(TutarBicimle(0), QString());
    EXPECT_EQ(TutarBicimle(1234567.891L), QStringLiteral("1 234 567,89"));
    EXPECT_EQ(TutarBicimle(5), QStringLiteral("5,00"));
    EXPECT_EQ(TutarBicimle(-1234.5L), QStringLiteral("-1 234,50"));
    // A double (or money taken to a double) shows the digits it was typed with, not its binary tail.
    EXPECT_EQ(TutarBicimle(1.005), QStringLiteral("1,01"));
    EXPECT_EQ(TutarBicimle(para("2.345").toDouble()), QStringLiteral("2,35"));
    EXPECT_EQ(SysUtils::FormatFloat(QStringLiteral("0.000000000000000000"), 0.1L),
              QStringLiteral("0,100000000000000000"));

    // The smallest 32-bit integer has no positive counterpart in 32 bits, so grouping must not
    // simply negate a negative number. -123 shows that the sign does not count as a digit: no
    // space follows it.
    const std::pair<int, const char*> gruplar[] = {
        {0, "0"},
        {-123, "-123"},
        {-1234, "-1 234"},
        {1234567, "1 234 567"},
        {100000, "100 000"},
        {INT32_MIN, "-2 147 483 648"},
    };
    for (const auto& [n, beklenen] : gruplar) {
        EXPECT_EQ(SayiyiGrupla(n), u8(beklenen));
        EXPECT_EQ(Cevirmeler::SayiyiGrupla(n), u8(beklenen));
    }
}

// The program formats with its own Turkish settings whatever the machine's locale says.
TEST(DonusumBicim, MakineninYerelAyarindanBagimsiz) {
    // A function and not a list, so that the same calls run afresh under each locale. The checks
    // at the end pick entries by position, so keep the order when adding one.
    const auto metinler = [] {
        return QStringList{TutarBicimle(1234567.891L),
                           SayiMetni(1234.5L),
                           FormatFloat(QStringLiteral("#,##0.00"), 1234.5),
                           QString::number(double(MetniSayiyaCevir(QStringLiteral("1.234,56")))),
                           Cevirmeler::TutarBirimliMetni(1234.5L, QStringLiteral("TL"), u8("Kuruş")),
                           SysUtils::FormatDateTime(QStringLiteral("dddd d mmmm yyyy"),
                                                    DateTimeUtils::EncodeDate(2024, 3, 5))};
    };
    const QLocale eskiLocale;
    // Copied into a string because the buffer returned by setlocale may be overwritten by the next
    // call.
    const std::string eskiC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
    const QStringList c = metinler();
    // setlocale returns null and changes nothing when the machine lacks this locale. The test then
    // still runs, with only Qt's default switched to Turkish.
    const bool trVar = std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QStringList tr = metinler();
    // Both locales are process-wide and are put back before any check, so later tests run under
    // the settings they started with.
    std::setlocale(LC_ALL, eskiC.c_str());
    QLocale::setDefault(eskiLocale);
    EXPECT_EQ(c, tr) << "tr_TR.UTF-8 " << (trVar ? "set" : "not installed; Qt locale only");
    // Equal lists could still be wrong in the same way, so some entries are also compared with
    // fixed texts.
    EXPECT_EQ(c[0], QStringLiteral("1 234 567,89"));
    EXPECT_EQ(c[2], QStringLiteral("1.234,50"));
    // QString::number writes a decimal point under any locale, so this entry checks how "1.234,56"
    // was read and not how a number is formatted.
    EXPECT_EQ(c[3], QStringLiteral("1234.56"));
}
