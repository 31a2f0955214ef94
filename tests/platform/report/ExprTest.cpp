// The expression language and display formats, without a report around them.
#include "platform/report/ExprFormat.h"
#include "platform/report/Expression.h"

#include <QDate>
#include <gtest/gtest.h>
#include <limits>

using namespace report;

namespace {

// Answers the evaluator's questions from memory, so the tests need neither data sets nor pages. A
// false return from variable() means the name is not known, which the evaluator turns into the
// "Bilinmeyen ad" error. Each test makes its own Context, so variables do not leak from one test
// to another.
struct Context : ExprContext {
    QVariantMap vars;
    bool variable(const QString& name, QVariant& value) override {
        if (!vars.contains(name)) return false;
        value = vars.value(name);
        return true;
    }
    // An unknown data set is told by throwing, not by an empty value; the thrown text comes back
    // through evaluate()'s error argument. Any field name other than BAKIYE gives the text
    // "Ahmet", so a misspelt field in a case would still yield a value.
    QVariant field(const QString& ds, const QString& f) override {
        if (ds != QLatin1String("Cari"))
            throw ExprError{QStringLiteral("Bilinmeyen veri kümesi '%1'").arg(ds)};
        return f == QLatin1String("BAKIYE") ? QVariant(1250.5) : QVariant(QStringLiteral("Ahmet"));
    }
    // The three counters differ, so that one sum shows which was read: Page# + TotalPages# * 10 +
    // Line# * 100 is 3 + 90 + 700 = 793. Swapping two of them would change the result.
    int pageNumber() override { return 3; }
    int totalPages() override { return 9; }
    int lineNumber() override { return 7; }
    bool userFunction(const QString&, const QVariantList&, QVariant&) override { return false; }
};

// Folds the value and the error into one text, so a table can expect either; a leading "!" marks
// an error. compile() is given no place for an error here, so syntax errors are expected to
// surface from evaluate() too.
QString eval(const QString& text, Context& ctx) {
    QString err;
    const QVariant v = Expression::compile(text).evaluate(ctx, &err);
    return err.isEmpty() ? defaultText(v) : QStringLiteral("!") + err;
}

} // namespace

TEST(ExprTest, OperatorsLiteralsAndNames) {
    Context ctx;
    ctx.vars.insert(QStringLiteral("Adet"), 4);
    ctx.vars.insert(QStringLiteral("Fiyat"), 2.5);
    ctx.vars.insert(QStringLiteral("Ad"), QStringLiteral("Çağrı"));
    // The cases depend on the three variables above. IIF must evaluate just the branch it picks,
    // or the 1/0 in the other one would turn the result into an error. The largest whole number
    // plus 1 goes over to floating point instead of wrapping, and shows 15 significant digits.
    // Null counts as 0 in a sum, and a number compared with a text matches when their texts agree,
    // as in Adet = '4'. Doubled quotes inside a text stand for one quote.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * 3", "7"},
        {"(1 + 2) * 3", "9"},
        {"7 / 2", "3,5"},
        {"7 div 2", "3"},
        {"7 mod 3", "1"},
        {"-Adet + 1", "-3"},
        {"Adet * Fiyat", "10"},
        {"'Sn. ' + Ad + ' (' + Adet + ')'", "Sn. Çağrı (4)"},
        {"'it''s'", "it's"},
        {"Adet > 3", "True"},
        {"Adet <> 4", "False"},
        {"(Adet >= 4) and not (Fiyat < 1)", "True"},
        {"Adet = '4'", "True"},
        {"'abc' < 'abd'", "True"},
        {"IIF(Adet > 3, 'çok', 1/0)", "çok"},
        {"IIF(False, 1/0, 'az')", "az"},
        {"<Cari.\"BAKIYE\"> * 2", "2501"},
        {"Cari.\"AD\"", "Ahmet"},
        {"<Ad>", "Çağrı"},
        {"Page# + TotalPages# * 10 + Line# * 100", "793"},
        {"<Page#>", "3"},
        {"Null + 1", "1"},
        {"1.5e3", "1500"},
        {"9223372036854775807 + 1", "9,22337203685478e+18"},
        {"Round(2.345, 2)", "2,35"},
        {"Trunc(-2.7)", "-2"},
        {"Copy('Kavlor', 2, 3)", "avl"},
        {"Length('ığüşöç')", "6"},
        {"UpperCase('ıi')", "Iİ"},
        {"Pos('l', 'Kavlor')", "4"},
        {"FormatFloat('#,##0.00', 1234567.891)", "1.234.567,89"},
        {"Abs(-3)", "3"},
        {"Bilinmeyen", "!Bilinmeyen ad 'Bilinmeyen'"},
        {"Yok.\"AD\"", "!Bilinmeyen veri kümesi 'Yok'"},
        {"1 +", "!İfade hatalı: ifade eksik"},
        {"(1", "!İfade hatalı: ')' eksik"},
        {"'açık", "!İfade hatalı: kapanmayan metin"},
        {"1 2", "!İfade hatalı: beklenmeyen '2'"},
        {"<Ad", "!İfade hatalı: '>' eksik"},
        {"Sil(1)", "!Bilinmeyen işlev 'Sil'"},
        {"Adet / 0", "!Sıfıra bölme"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(eval(QString::fromUtf8(text), ctx), QString::fromUtf8(expected)) << text;
}

// Functions that need a whole number must check the range before converting, because casting a
// floating value that does not fit is undefined in C++. The cases reach that check through
// arguments, results and negation.
TEST(ExprTest, NumbersOutOfRangeOfAWholeNumberAreErrors) {
    Context ctx;
    ctx.vars.insert(QStringLiteral("T"), QDate(2024, 1, 31));
    // The smallest value goes in as a variable because its digits without the sign,
    // 9223372036854775808, do not fit a qlonglong literal. It has no positive counterpart, so both
    // unary minus and Abs have to refuse it.
    ctx.vars.insert(QStringLiteral("EnKucuk"), std::numeric_limits<qlonglong>::min());
    // 1e300 * 1e300 is infinite, and infinity minus infinity is not a number. Such a value
    // compares false with both limits, so a check that only asks "too small or too large?" would
    // let it through. Adding 1e308 days to a date is told as an invalid date, not as a number too
    // large. Round takes halves away from zero: -2.5 gives -3.
    const std::pair<const char*, const char*> cases[] = {
        {"IncYear(T, 1e10)", "!Sayı çok büyük"},
        {"IncMonth(T, -1e300)", "!Sayı çok büyük"},
        {"IncDay(T, 1e19)", "!Sayı çok büyük"},
        {"EncodeDate(1e10, 1, 1)", "!Sayı çok büyük"},
        {"EncodeDate(2024, 1e10, 1)", "!Sayı çok büyük"},
        {"IntToStr(1e19)", "!Sayı çok büyük"},
        {"StrToInt('-1e300')", "!Sayı çok büyük"},
        {"Copy('Kavlor', 1e30, 2)", "!Sayı çok büyük"},
        {"Copy('Kavlor', 1, 1e30)", "!Sayı çok büyük"},
        {"Round(1e300)", "!Sayı çok büyük"},
        {"Round(2.5, 1e10)", "!Sayı çok büyük"},
        {"Trunc(-1e19)", "!Sayı çok büyük"},
        {"Trunc(1e300 * 1e300 - 1e300 * 1e300)", "!Sayı çok büyük"}, // not a number
        {"7 div (1e300 * 1e300 - 1e300 * 1e300)", "!Sayı çok büyük"},
        {"-EnKucuk", "!Sayı çok büyük"},
        {"-(-9223372036854775807 - 1)", "!Sayı çok büyük"},
        {"Abs(EnKucuk)", "!Sayı çok büyük"},
        {"T + 1e308", "!geçersiz tarih"},
        {"T - 1e308", "!geçersiz tarih"},
        // The largest values that are still whole numbers.
        {"IntToStr(-9223372036854775807 - 1)", "-9223372036854775808"},
        {"-9223372036854775807", "-9223372036854775807"},
        {"IncYear(T, 100)", "31.01.2124"},
        {"Round(-2.5)", "-3"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(eval(QString::fromUtf8(text), ctx), QString::fromUtf8(expected)) << text;
}

// Nested input must end in an ordinary error at a depth limit, since running out of stack would
// end the whole process and not just this test.
TEST(ExprTest, DeepNestingIsRefusedNotOverflowed) {
    Context ctx;
    const QString deep = QString(QLatin1Char('(')).repeated(5000) + QLatin1Char('1') +
                         QString(QLatin1Char(')')).repeated(5000);
    EXPECT_EQ(eval(deep, ctx), QStringLiteral("!İfade hatalı: ifade çok derin"));
    // A chain of minus signs nests without any bracket, so a limit counted on brackets alone would
    // miss it.
    const QString minus = QString(QLatin1Char('-')).repeated(5000) + QLatin1Char('1');
    EXPECT_EQ(eval(minus, ctx), QStringLiteral("!İfade hatalı: ifade çok derin"));
}

TEST(ExprTest, DateFunctionsAndArithmetic) {
    Context ctx;
    ctx.vars.insert(QStringLiteral("T"), QDate(2024, 1, 31));
    // T is the last day of a long month in a leap year, which brings out the edges. One month
    // later is cut back to 29 February instead of running into March. From T to 1 March is 29 days
    // of February plus 1, so 30. Weekdays count from Monday as 1: this Wednesday gives 3, where a
    // week starting on Sunday would give 4. A day that does not exist, such as 30 February, is an
    // error and is not moved to a neighbour.
    const std::pair<const char*, const char*> cases[] = {
        {"IncMonth(T, 1)", "29.02.2024"},
        {"IncDay(T, 1)", "01.02.2024"},
        {"IncYear(T, -1)", "31.01.2023"},
        {"T + 1", "01.02.2024"},
        {"T - 31", "31.12.2023"},
        {"EncodeDate(2024, 3, 1) - T", "30"},
        {"DaysBetween(T, EncodeDate(2024, 3, 1))", "30"},
        {"YearOf(T) * 100 + MonthOf(T)", "202401"},
        {"DayOf(T)", "31"},
        {"DayOfWeek(T)", "3"},
        {"FormatDateTime('d mmmm yyyy dddd', T)", "31 Ocak 2024 Çarşamba"},
        {"DateToStr(T)", "31.01.2024"},
        {"StrToDate('05.06.2024') > T", "True"},
        {"EncodeDate(2024, 2, 30)", "!geçersiz tarih"},
        {"StrToDate('dün')", "!'dün' tarihe çevrilemiyor"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(eval(QString::fromUtf8(text), ctx), QString::fromUtf8(expected)) << text;
    // Date depends on the day of the run, so its expected value is computed here and cannot stand
    // in the table.
    EXPECT_EQ(eval(QStringLiteral("YearOf(Date)"), ctx), QString::number(QDate::currentDate().year()));
}

TEST(ExprTest, DisplayFormats) {
    // Builds a format of the given kind; the text is UTF-8 because some formats hold Turkish
    // letters.
    auto fmt = [](FormatKind k, const char* f) {
        DisplayFormat d;
        d.Kind = k;
        d.FormatStr = QString::fromUtf8(f);
        return d;
    };
    // The value is a QVariant, so its type belongs to the case: the same format may meet an int, a
    // double, a text or nothing.
    struct Case {
        QVariant value;
        DisplayFormat format;
        const char* expected;
    };
    // Sections split by ";" serve positive, negative and zero values. The negative one brings its
    // own sign, so -5 becomes "(5)" and not "-(5)". A text that reads as a number with a decimal
    // comma is formatted like one, while "abc" passes through unchanged and an empty value stays
    // empty. In dates, "m" means the month, but after "h" it means minutes: "d/m/yy h:mm" gives
    // month 5 and minute 08. Boolean formats name the false text first.
    const Case cases[] = {
        {1234567.891, fmt(FormatKind::Numeric, "%2.2n"), "1.234.567,89"},
        {1234.5, fmt(FormatKind::Numeric, "%.2f"), "1234,50"},
        {-1234.5, fmt(FormatKind::Numeric, "#,##0.00"), "-1.234,50"},
        {0.5, fmt(FormatKind::Numeric, "#,##0.00 TL"), "0,50 TL"},
        {12.0, fmt(FormatKind::Numeric, "0.##"), "12"},
        {12.3456, fmt(FormatKind::Numeric, "0.0#"), "12,35"},
        {-5, fmt(FormatKind::Numeric, "#,##0;(#,##0)"), "(5)"},
        {0, fmt(FormatKind::Numeric, "#,##0;-#,##0;'Yok'"), "Yok"},
        {7.6, fmt(FormatKind::Numeric, "%d"), "8"},
        {QStringLiteral("12,5"), fmt(FormatKind::Numeric, "%2.2n"), "12,50"},
        {QStringLiteral("abc"), fmt(FormatKind::Numeric, "%2.2n"), "abc"},
        {QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)), fmt(FormatKind::DateTime, "dd.mm.yyyy hh:nn:ss"),
         "06.05.2024 07:08:09"},
        {QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)), fmt(FormatKind::DateTime, "d/m/yy h:mm"),
         "6/5/24 7:08"},
        {QDate(2024, 5, 6), fmt(FormatKind::DateTime, "mmm yyyy"), "May 2024"},
        {true, fmt(FormatKind::Boolean, "Hayır,Evet"), "Evet"},
        {0, fmt(FormatKind::Boolean, "Hayır,Evet"), "Hayır"},
        {QVariant(), fmt(FormatKind::Numeric, "%2.2n"), ""},
        {2.5, fmt(FormatKind::Text, ""), "2,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatValue(c.value, c.format), QString::fromUtf8(c.expected)) << c.expected;
}

// The precision is held to 18 digits and the width to 255, whatever the format asks for.
// Formatting still succeeds, and the rest of the format keeps its meaning.
TEST(ExprTest, NumberFormatsAskingForTooManyDigitsAreClamped) {
    // Each of these once aborted or hung the print.
    EXPECT_EQ(formatNumber(1234.5, QStringLiteral("%.2147483647f")),
              QStringLiteral("1234,500000000000000000"));
    EXPECT_EQ(formatNumber(1234.5, QStringLiteral("%2.1100000000n")),
              QStringLiteral("1.234,500000000000000000"));
    // Twenty nines do not fit even an unsigned 64-bit number, so the digits must be limited while
    // they are read, not after.
    EXPECT_EQ(formatNumber(0.5, QStringLiteral("%.99999999999999999999e")),
              QStringLiteral("5,000000000000000000e-01"));
    // "g" drops trailing zeros, so the limited precision leaves no trace in the text.
    EXPECT_EQ(formatNumber(0.5, QStringLiteral("%.4000000000g")), QStringLiteral("0,5"));
    // Both limits in one format: 3000 becomes 255 and 30 becomes 18, while the minus flag and the
    // text after the format stay.
    EXPECT_EQ(checkedNumberFormat(QStringLiteral("%-3000.30f TL")), QStringLiteral("%-255.18f TL"));
    EXPECT_EQ(checkedNumberFormat(QStringLiteral("%d")), QStringLiteral("%d"));
    // A lone percent sign ends the text right where flags and digits would follow; the scan has to
    // stop there and hand it back as it was.
    EXPECT_EQ(checkedNumberFormat(QStringLiteral("%")), QStringLiteral("%"));
}

TEST(ExprTest, TextTemplatesNeverReadTheirValuesAgain) {
    Context ctx;
    // The value holds all that a template reacts to: a bracketed name, a quoted bracket and a name
    // in angle brackets. If the output were scanned again, the name would be replaced a second
    // time.
    ctx.vars.insert(QStringLiteral("Unvan"), QStringLiteral("[Unvan] ']' <Unvan>"));
    // Brackets inside a quoted text do not end the expression. Searching for the next "]" would
    // cut the IIF off in the middle of '[a]'.
    const TextTemplate t =
        TextTemplate::compile(QStringLiteral("Sayın [Unvan], [IIF(1 = 1, '[a]', ']')] bitti"));
    EXPECT_EQ(t.evaluate(ctx, DisplayFormat()), QStringLiteral("Sayın [Unvan] ']' <Unvan>, [a] bitti"));
    // With false as the second argument the brackets are ordinary text, and the template comes out
    // as written.
    EXPECT_EQ(TextTemplate::compile(QStringLiteral("[Unvan]"), false).evaluate(ctx, DisplayFormat()),
              QStringLiteral("[Unvan]"));
    EXPECT_TRUE(TextTemplate::compile(QStringLiteral("düz metin")).isPlain());
    // This is known from the compiled template alone, with no context and no evaluation. Both
    // spellings of the name have to be noticed.
    EXPECT_TRUE(TextTemplate::compile(QStringLiteral("[TotalPages#]")).usesTotalPages());
    EXPECT_TRUE(TextTemplate::compile(QStringLiteral("[<TotalPages#>]")).usesTotalPages());
    EXPECT_FALSE(TextTemplate::compile(QStringLiteral("[Page#]")).usesTotalPages());
}

TEST(ExprTest, FunctionDeclarations) {
    // Parameters are parted by ";" without blanks, and the declaration ends in one more ";", which
    // must not add an empty parameter.
    const FunctionDeclaration a = parseDeclaration(
        QStringLiteral("function GrupKodundanAdiBul(Kod:String;GrupTuruNo:Integer):String;"));
    EXPECT_TRUE(a.valid);
    EXPECT_EQ(a.name, QStringLiteral("GrupKodundanAdiBul"));
    EXPECT_EQ(a.params, QStringList({QStringLiteral("Kod"), QStringLiteral("GrupTuruNo")}));
    // defaults runs parallel to params: index 1 is GrupTuruNo, and an invalid QVariant there means
    // that no default was given.
    EXPECT_FALSE(a.defaults[1].isValid());
    // A and B share one type yet count as two parameters, and "const" is not part of a name. The
    // ";" inside 'x;y' is text, so splitting has to respect quotes.
    const FunctionDeclaration b = parseDeclaration(
        QStringLiteral("function F(A, B: Integer; const C: String = 'x;y'; D: Extended = 1.5):String"));
    EXPECT_EQ(b.params, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                     QStringLiteral("D")}));
    EXPECT_EQ(b.defaults[2].toString(), QStringLiteral("x;y"));
    EXPECT_DOUBLE_EQ(b.defaults[3].toDouble(), 1.5);
    // Without parentheses the declaration is still valid and has no parameters. Only the missing
    // name in the last case makes one invalid.
    const FunctionDeclaration c = parseDeclaration(QStringLiteral("function YAZIYLA_INGILIZCE:String"));
    EXPECT_EQ(c.name, QStringLiteral("YAZIYLA_INGILIZCE"));
    EXPECT_TRUE(c.params.isEmpty());
    EXPECT_FALSE(parseDeclaration(QStringLiteral("function ():String")).valid);
}
