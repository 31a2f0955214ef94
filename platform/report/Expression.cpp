/*
 * Compiles report expressions into a tree of nodes and evaluates that tree against an ExprContext,
 * which supplies variables, fields, page numbers and user functions. ExprParser builds the tree by
 * recursive descent; a failure in parsing or evaluation travels as a thrown ExprError, which
 * Expression::compile and Expression::evaluate turn into an error text. Aggregates are shared
 * between the tree and the expression's list: the caller resets and accumulates them through the
 * list, and evaluating the tree then just reads their result. TextTemplate cuts a text into
 * literals and bracketed expressions and joins their values, and parseDeclaration uses the same
 * compiler for default values.
 */
#include "platform/report/Expression.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <cmath>
#include <functional>
#include <limits>

namespace report {

QString errorText(const QString& message) {
    return QStringLiteral("#HATA: ") + message;
}

namespace {

// Being noreturn, it may end a function that returns a value without a return after it.
[[noreturn]] void fail(const QString& message) {
    throw ExprError{message};
}

QString quoted(const QString& s) {
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

} // namespace

// Bool is left out here but counts as integral below, so callers that want booleans as numbers
// test for Bool as well.
bool isNumeric(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

// Decides whether arithmetic stays in 64-bit integers. Bool is included, so TRUE + TRUE gives the
// integer 2.
static bool isIntegral(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Null and blank text count as 0 and as success, so an empty field does not break a sum. Dates
// become day numbers. Text may use a decimal point or comma: "12,5" is 12.5, but "1.234,5" fails,
// because swapping the comma leaves two points. On failure the result is 0 and only `ok` tells it
// from a real zero.
double toNumber(const QVariant& v, bool* ok) {
    if (ok) *ok = true;
    if (!v.isValid() || v.isNull()) return 0;
    if (isNumeric(v) || v.typeId() == QMetaType::Bool) return v.toDouble();
    if (isDateValue(v)) return dateTimeToNumber(toDateTime(v));
    if (v.typeId() == QMetaType::QString) {
        QString s = v.toString().trimmed();
        if (s.isEmpty()) return 0;
        bool good = false;
        double d = s.toDouble(&good);
        if (!good) d = QString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&good);
        if (good) return d;
    }
    if (ok) *ok = false;
    return 0;
}

// Blank text, "0" and "false" in any case are false and other text is true, so "0,0" is true.
// formatValue applies the same rule to text under a boolean format; the two must agree, or a
// condition and its printed value would differ.
bool toBool(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        return !(s.isEmpty() || s == QLatin1String("0") ||
                 s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }
    if (isNumeric(v)) return v.toDouble() != 0;
    return v.toBool();
}

// The throwing form of toNumber, for places where a value that is no number must stop the
// evaluation instead of passing as 0.
static double number(const QVariant& v) {
    bool ok = true;
    const double d = toNumber(v, &ok);
    if (!ok) fail(QStringLiteral("%1 sayıya çevrilemiyor").arg(quoted(v.toString())));
    return d;
}

// 2^63 and 2^31, and the widest whole counts the date functions take.
constexpr double kInt64Limit = 9223372036854775808.0;
constexpr double kIntLimit = 2147483648.0;
constexpr double kYearLimit = 1000000.0;

// A number used as a whole number (truncated): outside [-limit, limit), or not a number at all,
// it is an expression error rather than a conversion without a defined result.
static qint64 whole(double v, double limit) {
    // Written as a negated range test because NaN fails both comparisons and so lands here too.
    // The upper bound is excluded: 2^63 itself does not fit a qint64, while -2^63 does.
    if (!(v >= -limit && v < limit)) fail(QStringLiteral("Sayı çok büyük"));
    return qint64(v);
}

// Accepts whatever number() accepts and cuts toward zero: "12,9" gives 12 and -2.7 gives -2.
static qint64 wholeArg(const QVariant& v, double limit = kInt64Limit) {
    return whole(number(v), limit);
}

// ---------------------------------------------------------------------------------------------
// Nodes

class ExprNode {
public:
    virtual ~ExprNode() = default;
    // Const, because a compiled tree is evaluated again and again; what changes between
    // evaluations lives in the context and in the Aggregate objects.
    virtual QVariant eval(ExprContext& ctx) const = 0;
    // Empty except for a NameNode. The parser uses it to read the band argument of an aggregate as
    // a name without evaluating it.
    virtual QString nameIfIdentifier() const { return {}; }
};

namespace {

// The value is open to the parser, which must read an aggregate's option while compiling, before
// any context exists.
class ConstNode : public ExprNode {
public:
    explicit ConstNode(QVariant v) : fValue(std::move(v)) {}
    QVariant eval(ExprContext&) const override { return fValue; }
    QVariant fValue;
};

enum class Special { None, Page, TotalPages, Line };

// Expects upper case. Both spellings work, with and without '#', so these names cannot be used for
// variables.
Special specialOf(const QString& upper) {
    if (upper == QLatin1String("PAGE#") || upper == QLatin1String("PAGE")) return Special::Page;
    if (upper == QLatin1String("TOTALPAGES#") || upper == QLatin1String("TOTALPAGES"))
        return Special::TotalPages;
    if (upper == QLatin1String("LINE#") || upper == QLatin1String("LINE")) return Special::Line;
    return Special::None;
}

using Builtin = std::function<QVariant(const QVariantList&)>;
// Both counts are inclusive. CallNode checks them before it calls fn, and NameNode calls only
// entries that need no argument, which is why the functions below index their list without testing
// its size. A wrong count in the table would let them read past its end.
struct BuiltinDef {
    int minArgs;
    int maxArgs;
    Builtin fn;
};

// Date arithmetic can leave the calendar's range; this turns the invalid result into an error
// instead of an empty text.
QVariant dateResult(const QDateTime& dt) {
    if (!dt.isValid()) fail(QStringLiteral("geçersiz tarih"));
    return dt;
}

// Stricter than toNumber: null is an error here, since as 0 it would silently become 1899-12-30.
// Text must match one of the patterns as a whole, and the first match wins; a pattern without a
// time gives midnight. Numbers are taken as day numbers.
QDateTime dateArg(const QVariant& v) {
    if (!v.isValid() || v.isNull()) fail(QStringLiteral("tarih boş"));
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        for (const char* f :
             {"dd.MM.yyyy", "d.M.yyyy", "dd.MM.yyyy HH:mm:ss", "dd.MM.yyyy HH:mm", "yyyy-MM-dd"}) {
            QDateTime dt = QDateTime::fromString(s, QLatin1String(f));
            if (dt.isValid()) return dt;
        }
        fail(QStringLiteral("%1 tarihe çevrilemiyor").arg(quoted(s)));
    }
    const QDateTime dt = toDateTime(v);
    if (!dt.isValid()) fail(QStringLiteral("geçersiz tarih"));
    return dt;
}

// The table is built on the first call and shared afterwards. Keys are upper case, matching the
// fUpper that the nodes look up. IIF and the aggregates are not in it, because the parser handles
// them itself.
const QHash<QString, BuiltinDef>& builtins() {
    static const QHash<QString, BuiltinDef> table = [] {
        QHash<QString, BuiltinDef> t;
        // A QDateTime at midnight, which defaultText prints as a date alone.
        t.insert(QStringLiteral("DATE"), {0, 0, [](const QVariantList&) {
                                              return QVariant(QDateTime(QDate::currentDate(), QTime(0, 0)));
                                          }});
        t.insert(QStringLiteral("TIME"),
                 {0, 0, [](const QVariantList&) { return QVariant(QTime::currentTime()); }});
        t.insert(QStringLiteral("NOW"),
                 {0, 0, [](const QVariantList&) { return QVariant(QDateTime::currentDateTime()); }});
        t.insert(QStringLiteral("YEAROF"),
                 {1, 1, [](const QVariantList& a) { return QVariant(dateArg(a[0]).date().year()); }});
        t.insert(QStringLiteral("MONTHOF"),
                 {1, 1, [](const QVariantList& a) { return QVariant(dateArg(a[0]).date().month()); }});
        t.insert(QStringLiteral("DAYOF"),
                 {1, 1, [](const QVariantList& a) { return QVariant(dateArg(a[0]).date().day()); }});
        // Qt's numbering: Monday is 1 and Sunday is 7.
        t.insert(QStringLiteral("DAYOFWEEK"),
                 {1, 1, [](const QVariantList& a) { return QVariant(dateArg(a[0]).date().dayOfWeek()); }});
        // The day count is cut to a whole number, so 1.9 adds one day; the time of day stays.
        t.insert(QStringLiteral("INCDAY"),
                 {2, 2, [](const QVariantList& a) {
                      return dateResult(dateArg(a[0]).addDays(wholeArg(a[1], kIntLimit)));
                  }});
        // When the target month is shorter, Qt moves to its last day: January 31 plus one month is
        // February 28, or 29 in a leap year.
        t.insert(QStringLiteral("INCMONTH"),
                 {2, 2, [](const QVariantList& a) {
                      // The limit is 12,000,000 months, so the cast to int loses nothing.
                      return dateResult(dateArg(a[0]).addMonths(int(wholeArg(a[1], kYearLimit * 12))));
                  }});
        t.insert(QStringLiteral("INCYEAR"),
                 {2, 2, [](const QVariantList& a) {
                      return dateResult(dateArg(a[0]).addYears(int(wholeArg(a[1], kYearLimit))));
                  }});
        // Compares calendar dates and ignores the time, so 23:00 to 01:00 the next day counts as
        // 1. The order of the arguments does not matter.
        t.insert(QStringLiteral("DAYSBETWEEN"), {2, 2, [](const QVariantList& a) {
                                                     return QVariant(qlonglong(std::fabs(
                                                         dateArg(a[1]).date().daysTo(dateArg(a[0]).date()))));
                                                 }});
        // Arguments are year, month, day. The ranges only make the casts to int well defined;
        // whether the date exists is left to QDate, which rejects 2024, 2, 30.
        t.insert(QStringLiteral("ENCODEDATE"), {3, 3, [](const QVariantList& a) {
                                                    const QDate d(int(wholeArg(a[0], kYearLimit)),
                                                                  int(wholeArg(a[1], kIntLimit)),
                                                                  int(wholeArg(a[2], kIntLimit)));
                                                    if (!d.isValid()) fail(QStringLiteral("geçersiz tarih"));
                                                    return QVariant(QDateTime(d, QTime(0, 0)));
                                                }});
        t.insert(QStringLiteral("DATETOSTR"),
                 {1, 1, [](const QVariantList& a) {
                      return QVariant(formatDateTime(dateArg(a[0]), QStringLiteral("dd.mm.yyyy")));
                  }});
        t.insert(QStringLiteral("TIMETOSTR"),
                 {1, 1, [](const QVariantList& a) {
                      // Minutes are written "nn" here and in the next entry, which does not depend
                      // on formatDateTime's rule for "mm" after an hour.
                      return QVariant(formatDateTime(dateArg(a[0]), QStringLiteral("hh:nn:ss")));
                  }});
        t.insert(QStringLiteral("DATETIMETOSTR"),
                 {1, 1, [](const QVariantList& a) {
                      return QVariant(formatDateTime(dateArg(a[0]), QStringLiteral("dd.mm.yyyy hh:nn:ss")));
                  }});
        // The argument becomes text first, so a number has to match one of dateArg's patterns and
        // is not read as a day number.
        t.insert(QStringLiteral("STRTODATE"),
                 {1, 1, [](const QVariantList& a) { return QVariant(dateArg(a[0].toString())); }});
        // The mask comes first and the value second, and the same goes for FORMATFLOAT.
        t.insert(QStringLiteral("FORMATDATETIME"),
                 {2, 2, [](const QVariantList& a) {
                      return QVariant(formatDateTime(dateArg(a[1]), a[0].toString()));
                  }});
        t.insert(QStringLiteral("FORMATFLOAT"),
                 {2, 2, [](const QVariantList& a) {
                      // No separators are passed, so formatNumber's defaults apply: comma for
                      // decimals, point for thousands.
                      return QVariant(formatNumber(number(a[1]), a[0].toString()));
                  }});
        t.insert(QStringLiteral("INTTOSTR"),
                 {1, 1, [](const QVariantList& a) { return QVariant(QString::number(wholeArg(a[0]))); }});
        t.insert(QStringLiteral("FLOATTOSTR"),
                 {1, 1, [](const QVariantList& a) { return QVariant(defaultText(number(a[0]))); }});
        t.insert(QStringLiteral("STRTOINT"),
                 {1, 1, [](const QVariantList& a) { return QVariant(qlonglong(wholeArg(a[0]))); }});
        t.insert(QStringLiteral("STRTOFLOAT"),
                 {1, 1, [](const QVariantList& a) { return QVariant(number(a[0])); }});
        // Measures the text as it would print: 1.5 has length 3, from "1,5". The text functions
        // below read their text arguments the same way.
        t.insert(QStringLiteral("LENGTH"),
                 {1, 1, [](const QVariantList& a) { return QVariant(qlonglong(defaultText(a[0]).size())); }});
        // Positions start at 1. A start below 1 is raised to 1 without shortening the count, so
        // COPY('abc', 0, 2) gives "ab"; a negative count gives an empty text.
        t.insert(QStringLiteral("COPY"), {3, 3, [](const QVariantList& a) {
                                              const QString s = defaultText(a[0]);
                                              const qint64 from = qMax<qint64>(1, wholeArg(a[1]));
                                              const qint64 n = qMax<qint64>(0, wholeArg(a[2]));
                                              return QVariant(s.mid(from - 1, n));
                                          }});
        // The text to find comes first. The result is 1-based, and adding 1 turns Qt's -1 for "not
        // found" into 0: POS('b', 'abc') is 2.
        t.insert(QStringLiteral("POS"),
                 {2, 2, [](const QVariantList& a) {
                      return QVariant(qlonglong(defaultText(a[1]).indexOf(defaultText(a[0])) + 1));
                  }});
        t.insert(QStringLiteral("TRIM"),
                 {1, 1, [](const QVariantList& a) { return QVariant(defaultText(a[0]).trimmed()); }});
        // Uses the Turkish rules for dotted and dotless i, as far as Qt's locale support provides
        // them. Function names go through QString::toUpper instead, which ignores the locale, so
        // that "iif" still matches IIF.
        t.insert(QStringLiteral("UPPERCASE"),
                 {1, 1, [](const QVariantList& a) {
                      return QVariant(QLocale(QLocale::Turkish).toUpper(defaultText(a[0])));
                  }});
        t.insert(QStringLiteral("LOWERCASE"),
                 {1, 1, [](const QVariantList& a) {
                      return QVariant(QLocale(QLocale::Turkish).toLower(defaultText(a[0])));
                  }});
        t.insert(QStringLiteral("ABS"), {1, 1, [](const QVariantList& a) {
                                             if (isIntegral(a[0])) {
                                                 const qlonglong v = a[0].toLongLong();
                                                 // The smallest 64-bit integer has no positive
                                                 // counterpart, so llabs could not return it.
                                                 if (v == std::numeric_limits<qlonglong>::min())
                                                     fail(QStringLiteral("Sayı çok büyük"));
                                                 return QVariant(qlonglong(std::llabs(v)));
                                             }
                                             return QVariant(std::fabs(number(a[0])));
                                         }});
        // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. With one argument the result is
        // an integer. With two it is a double: ROUND(2.346, 2) scales to 234.6, rounds to 235 and
        // returns 2.35. A negative count rounds left of the point, so ROUND(1234, -2) is 1200.
        t.insert(QStringLiteral("ROUND"),
                 {1, 2, [](const QVariantList& a) {
                      const double v = number(a[0]);
                      if (a.size() < 2) return QVariant(qlonglong(whole(std::round(v), kInt64Limit)));
                      const double p = std::pow(10.0, double(wholeArg(a[1], kIntLimit)));
                      return QVariant(std::round(v * p) / p);
                  }});
        t.insert(QStringLiteral("TRUNC"),
                 {1, 1, [](const QVariantList& a) { return QVariant(qlonglong(wholeArg(a[0]))); }});
        // Unlike TRUNC the result stays a double, so values beyond the 64-bit range pass.
        t.insert(QStringLiteral("INT"),
                 {1, 1, [](const QVariantList& a) { return QVariant(std::trunc(number(a[0]))); }});
        // The sign is kept: -2.75 gives -0.75.
        t.insert(QStringLiteral("FRAC"), {1, 1, [](const QVariantList& a) {
                                              const double v = number(a[0]);
                                              return QVariant(v - std::trunc(v));
                                          }});
        t.insert(QStringLiteral("ISNULL"),
                 {1, 1, [](const QVariantList& a) { return QVariant(!a[0].isValid() || a[0].isNull()); }});
        return t;
    }();
    return table;
}

// Resolves a bare name at evaluation time in a fixed order: special name, variable, user function
// without arguments, then a built-in that needs none. A variable called DATE therefore hides the
// built-in, while one called PAGE is never reached. An unknown name is no compile error; it fails
// on evaluation.
class NameNode : public ExprNode {
public:
    explicit NameNode(QString name)
        : fName(std::move(name)), fUpper(fName.toUpper()), fSpecial(specialOf(fUpper)) {}
    QString nameIfIdentifier() const override { return fName; }
    QVariant eval(ExprContext& ctx) const override {
        switch (fSpecial) {
        case Special::Page:
            return ctx.pageNumber();
        case Special::TotalPages:
            return ctx.totalPages();
        case Special::Line:
            return ctx.lineNumber();
        case Special::None:
            break;
        }
        QVariant v;
        if (ctx.variable(fName, v)) return v;
        if (ctx.userFunction(fUpper, {}, v)) return v;
        const auto it = builtins().constFind(fUpper);
        // A built-in that needs arguments, such as COPY, is reported as an unknown name when
        // written without parentheses.
        if (it != builtins().constEnd() && it->minArgs == 0) return it->fn({});
        fail(QStringLiteral("Bilinmeyen ad %1").arg(quoted(fName)));
    }
    // Declaration order matters: fUpper is built from fName and fSpecial from fUpper, and members
    // are initialised in this order.
    QString fName, fUpper;
    Special fSpecial;
};

// Holds just the two names; whether the data set and field exist is up to the context at
// evaluation.
class FieldNode : public ExprNode {
public:
    FieldNode(QString ds, QString field) : fDataSet(std::move(ds)), fField(std::move(field)) {}
    QVariant eval(ExprContext& ctx) const override { return ctx.field(fDataSet, fField); }
    QString fDataSet, fField;
};

// Covers "not", stored as '!', and the minus sign. Integers stay integers when negated; a boolean
// goes through number(), so minus TRUE is the double -1.
class UnaryNode : public ExprNode {
public:
    UnaryNode(char op, std::shared_ptr<ExprNode> a) : fOp(op), fA(std::move(a)) {}
    QVariant eval(ExprContext& ctx) const override {
        const QVariant v = fA->eval(ctx);
        if (fOp == '!') return !toBool(v);
        if (isIntegral(v) && v.typeId() != QMetaType::Bool) {
            const qlonglong x = v.toLongLong();
            // Negating the smallest 64-bit integer would overflow, which is undefined for signed
            // numbers in C++.
            if (x == std::numeric_limits<qlonglong>::min()) fail(QStringLiteral("Sayı çok büyük"));
            return -x;
        }
        return -number(v);
    }
    char fOp;
    std::shared_ptr<ExprNode> fA;
};

enum class BinOp { Add, Sub, Mul, Div, IntDiv, Mod, Eq, Ne, Lt, Gt, Le, Ge, And, Or, Xor };

// Returns -1, 0 or 1 and does not throw. Two nulls are equal, null against a number counts as 0,
// and null against text counts as empty text. Dates compare as day numbers. Aggregates use it for
// MIN and MAX, so a change here also changes which value they keep.
int compareValues(const QVariant& a, const QVariant& b) {
    const bool an = !a.isValid() || a.isNull(), bn = !b.isValid() || b.isNull();
    if (an && bn) return 0;
    const bool aNum = isNumeric(a) || a.typeId() == QMetaType::Bool || isDateValue(a);
    const bool bNum = isNumeric(b) || b.typeId() == QMetaType::Bool || isDateValue(b);
    if ((aNum || an) && (bNum || bn)) {
        const double x = toNumber(a), y = toNumber(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // One side is a number and the other is text: they compare as numbers if the text reads as
    // one, so '10' is greater than 9. Two texts compare by characters, where '10' comes before
    // '9'. A date against '05.03.2024' ends up comparing its default text.
    if (aNum || bNum) {
        bool ok1 = true, ok2 = true;
        const double x = toNumber(a, &ok1), y = toNumber(b, &ok2);
        if (ok1 && ok2) return x < y ? -1 : (x > y ? 1 : 0);
    }
    const int c = QString::compare(defaultText(a), defaultText(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Handles Add, Sub and Mul; any other operator would be treated as a multiplication. Two integers
// are computed exactly in 64 bits, and on overflow the result falls through to doubles, which
// gives an approximate value instead of a wrapped one.
QVariant addNumbers(const QVariant& a, const QVariant& b, BinOp op) {
    if (isIntegral(a) && isIntegral(b)) {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        qlonglong r = 0;
        bool overflow = false;
        if (op == BinOp::Add)
            overflow = __builtin_add_overflow(x, y, &r);
        else if (op == BinOp::Sub)
            overflow = __builtin_sub_overflow(x, y, &r);
        else
            overflow = __builtin_mul_overflow(x, y, &r);
        if (!overflow) return r;
    }
    const double x = number(a), y = number(b);
    return op == BinOp::Add ? x + y : (op == BinOp::Sub ? x - y : x * y);
}

class BinaryNode : public ExprNode {
public:
    BinaryNode(BinOp op, std::shared_ptr<ExprNode> a, std::shared_ptr<ExprNode> b)
        : fOp(op), fA(std::move(a)), fB(std::move(b)) {}
    QVariant eval(ExprContext& ctx) const override {
        // And and Or evaluate the right side only when the left has not settled the result, so an
        // error on the right does not show when it is not needed. The other operators, Xor
        // included, evaluate both sides.
        if (fOp == BinOp::And) {
            if (!toBool(fA->eval(ctx))) return false;
            return toBool(fB->eval(ctx));
        }
        if (fOp == BinOp::Or) {
            if (toBool(fA->eval(ctx))) return true;
            return toBool(fB->eval(ctx));
        }
        const QVariant a = fA->eval(ctx);
        const QVariant b = fB->eval(ctx);
        switch (fOp) {
        case BinOp::Add: {
            const bool aText = a.typeId() == QMetaType::QString, bText = b.typeId() == QMetaType::QString;
            // One text operand is enough to make this a concatenation: '1' + 2 is "12".
            // Subtraction has no such rule, so '5' - 2 is 3. This test must come before the date
            // cases, or text joined to a date would be read as a number of days.
            if (aText || bText) return defaultText(a) + defaultText(b);
            if (isDateValue(a) && !isDateValue(b))
                return dateResult(numberToDateTime(dateTimeToNumber(toDateTime(a)) + number(b)));
            if (isDateValue(b) && !isDateValue(a))
                return dateResult(numberToDateTime(dateTimeToNumber(toDateTime(b)) + number(a)));
            return addNumbers(a, b, fOp);
        }
        case BinOp::Sub:
            // The difference of two dates is a number of days with a fraction, so six hours give
            // 0.25. A date minus a number is again a date.
            if (isDateValue(a) && isDateValue(b))
                return dateTimeToNumber(toDateTime(a)) - dateTimeToNumber(toDateTime(b));
            if (isDateValue(a))
                return dateResult(numberToDateTime(dateTimeToNumber(toDateTime(a)) - number(b)));
            return addNumbers(a, b, fOp);
        case BinOp::Mul:
            return addNumbers(a, b, fOp);
        case BinOp::Div: {
            const double y = number(b);
            const double x = number(a);
            // Both operands are converted first, so an operand that is no number is reported ahead
            // of a zero divisor.
            if (y == 0) fail(QStringLiteral("Sıfıra bölme"));
            return x / y;
        }
        case BinOp::IntDiv:
        case BinOp::Mod: {
            const double xd = number(a), yd = number(b);
            // Operands are cut to whole numbers before the zero test, so 7 div 0.5 is a division
            // by zero. Results follow C++ and go toward zero: -7 div 2 is -3 and -7 mod 2 is -1.
            const qlonglong x = whole(xd, 9e18), y = whole(yd, 9e18);
            if (y == 0) fail(QStringLiteral("Sıfıra bölme"));
            if (x == std::numeric_limits<qlonglong>::min() && y == -1) fail(QStringLiteral("Sayı çok büyük"));
            return fOp == BinOp::IntDiv ? x / y : x % y;
        }
        case BinOp::Eq:
            return compareValues(a, b) == 0;
        case BinOp::Ne:
            return compareValues(a, b) != 0;
        case BinOp::Lt:
            return compareValues(a, b) < 0;
        case BinOp::Gt:
            return compareValues(a, b) > 0;
        case BinOp::Le:
            return compareValues(a, b) <= 0;
        case BinOp::Ge:
            return compareValues(a, b) >= 0;
        case BinOp::Xor:
            return toBool(a) != toBool(b);
        // Both were answered before the switch; they are listed so that it names each operator.
        case BinOp::And:
        case BinOp::Or:
            break;
        }
        return {};
    }
    BinOp fOp;
    std::shared_ptr<ExprNode> fA, fB;
};

// A node of its own because only the chosen branch may run: IIF(x = 0, 0, 1 / x) must not divide
// when x is 0, and CallNode evaluates its arguments before the call. Aggregates in either branch
// are still registered while parsing, so they accumulate whichever branch is taken.
class IifNode : public ExprNode {
public:
    IifNode(std::shared_ptr<ExprNode> c, std::shared_ptr<ExprNode> a, std::shared_ptr<ExprNode> b)
        : fC(std::move(c)), fA(std::move(a)), fB(std::move(b)) {}
    QVariant eval(ExprContext& ctx) const override {
        return toBool(fC->eval(ctx)) ? fA->eval(ctx) : fB->eval(ctx);
    }
    std::shared_ptr<ExprNode> fC, fA, fB;
};

// Evaluates the arguments from left to right, then asks the context before the built-in table, so
// a user function can replace a built-in of the same name. The argument count is checked only for
// built-ins; a user function gets whatever was written.
class CallNode : public ExprNode {
public:
    CallNode(QString name, QList<std::shared_ptr<ExprNode>> args)
        : fName(std::move(name)), fUpper(fName.toUpper()), fArgs(std::move(args)) {}
    QVariant eval(ExprContext& ctx) const override {
        QVariantList values;
        values.reserve(fArgs.size());
        for (const auto& a : fArgs)
            values.append(a->eval(ctx));
        QVariant result;
        if (ctx.userFunction(fUpper, values, result)) return result;
        const auto it = builtins().constFind(fUpper);
        if (it == builtins().constEnd()) fail(QStringLiteral("Bilinmeyen işlev %1").arg(quoted(fName)));
        if (values.size() < it->minArgs || values.size() > it->maxArgs)
            fail(QStringLiteral("%1 işlevinin bağımsız değişken sayısı yanlış").arg(quoted(fName)));
        return it->fn(values);
    }
    QString fName, fUpper;
    QList<std::shared_ptr<ExprNode>> fArgs;
};

// Reads the running result and adds nothing, so evaluating the expression twice does not count a
// row twice.
class AggregateNode : public ExprNode {
public:
    explicit AggregateNode(std::shared_ptr<Aggregate> a) : fAgg(std::move(a)) {}
    QVariant eval(ExprContext&) const override { return fAgg->result(); }
    std::shared_ptr<Aggregate> fAgg;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Aggregates

void Aggregate::reset() {
    // Clears the running state only; kind, argument, band name and flags are the compiled
    // definition and stay.
    fSum = 0;
    fCount = 0;
    fMin = fMax = QVariant();
    fIntegral = true;
}

// Each call adds one row, with the argument evaluated in the context's current state. Nulls are
// skipped and not counted, so the average of 10, null and 20 is 15, while COUNT counts every call.
// An ExprError from the argument leaves this method uncaught, unlike in Expression::evaluate.
void Aggregate::accumulate(ExprContext& ctx) {
    if (kind == Count || !argument) {
        ++fCount;
        return;
    }
    const QVariant v = argument->eval(ctx);
    if (!v.isValid() || v.isNull()) return;
    ++fCount;
    if (kind == Min || kind == Max) {
        // After reset both are invalid, so the first value seeds them. Both ends are tracked for
        // either kind, and result() picks the one it needs.
        if (!fMin.isValid() || compareValues(v, fMin) < 0) fMin = v;
        if (!fMax.isValid() || compareValues(v, fMax) > 0) fMax = v;
        return;
    }
    // One value that is not integral makes the sum a double until the next reset.
    if (!isIntegral(v)) fIntegral = false;
    fSum += number(v);
}

// Without any rows, sum, average, minimum and maximum come out as 0, not as null.
QVariant Aggregate::result() const {
    switch (kind) {
    case Sum:
        // The sum is kept in a double, which holds whole numbers exactly up to 2^53, about
        // 9.007e15. Below the bound an all-integer sum can therefore go back to an integer; above
        // it the double is returned as it is.
        if (fIntegral && std::fabs(fSum) < 9e15) return qlonglong(std::llround(fSum));
        return fSum;
    case Count:
        return qlonglong(fCount);
    case Avg:
        return fCount ? fSum / double(fCount) : 0.0;
    case Min:
        return fMin.isValid() ? fMin : QVariant(0);
    case Max:
        return fMax.isValid() ? fMax : QVariant(0);
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Parser

class ExprParser {
public:
    // The text is held by reference and must outlive the parser. Besides the tree, parsing fills
    // two things in `out`: the list of aggregates and the mark that the total page count is used.
    ExprParser(const QString& text, Expression& out) : s(text), fOut(out) {}

    // Binding grows from parseOr down to parsePrimary: or and xor, and, not, comparison, plus and
    // minus, the multiplying operators, sign, operand. Text left over after a complete expression
    // is an error, so "1 2" does not pass as 1.
    std::shared_ptr<ExprNode> parseAll() {
        auto n = parseOr();
        skipWs();
        if (p < s.size()) error(QStringLiteral("beklenmeyen %1").arg(quoted(s.mid(p, 10))));
        return n;
    }

private:
    const QString& s;
    Expression& fOut;
    // Each parse method starts at `p` and leaves it behind what it consumed; nothing backs up, so
    // a test must not move it beyond blanks unless it matches.
    qsizetype p = 0;
    int depth = 0;

    [[noreturn]] void error(const QString& m) { fail(QStringLiteral("İfade hatalı: %1").arg(m)); }

    void skipWs() {
        while (p < s.size() && s[p].isSpace())
            ++p;
    }
    bool atEnd() {
        skipWs();
        return p >= s.size();
    }
    bool peekChar(QChar c) {
        skipWs();
        return p < s.size() && s[p] == c;
    }
    bool eatChar(QChar c) {
        if (peekChar(c)) {
            ++p;
            return true;
        }
        return false;
    }
    // Matches a prefix, not a whole operator: asked for "<" it also agrees to "<=" and "<>".
    // Callers have to try the longer operators first.
    bool peekOp(const char* op) {
        skipWs();
        const QLatin1String o(op);
        return s.mid(p, o.size()) == o;
    }
    bool eatOp(const char* op) {
        if (peekOp(op)) {
            p += qsizetype(strlen(op));
            return true;
        }
        return false;
    }
    static bool identStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
    static bool identChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

    // A keyword operator (and, or, div...) standing as a whole word.
    bool eatWord(const char* w) {
        skipWs();
        const QLatin1String word(w);
        if (s.mid(p, word.size()).compare(word, Qt::CaseInsensitive) != 0) return false;
        const qsizetype e = p + word.size();
        // Keeps a name such as "order" from being read as the operator "or"; `p` has not moved
        // past the word yet.
        if (e < s.size() && identChar(s[e])) return false;
        p = e;
        return true;
    }

    // Limits the nesting so that deep input ends in an error and not in an exhausted stack. Each
    // call is matched by a --depth after the nested parse; a thrown error skips that, but it ends
    // the parse anyway. A pair of parentheses costs two levels, its own and that of the inner
    // parseOr: 99 nested pairs reach 1 + 2 * 99 = 199 and pass, 100 reach 201 and fail.
    void enter() {
        if (++depth > 200) error(QStringLiteral("ifade çok derin"));
    }

    // Or and xor share one level and group from the left, so a or b xor c means (a or b) xor c.
    std::shared_ptr<ExprNode> parseOr() {
        enter();
        auto a = parseAnd();
        for (;;) {
            if (eatWord("or"))
                a = std::make_shared<BinaryNode>(BinOp::Or, a, parseAnd());
            else if (eatWord("xor"))
                a = std::make_shared<BinaryNode>(BinOp::Xor, a, parseAnd());
            else
                break;
        }
        --depth;
        return a;
    }
    // Binds tighter than or: a or b and c means a or (b and c).
    std::shared_ptr<ExprNode> parseAnd() {
        auto a = parseNot();
        while (eatWord("and"))
            a = std::make_shared<BinaryNode>(BinOp::And, a, parseNot());
        return a;
    }
    // Stands above comparison, so not a = b means not (a = b).
    std::shared_ptr<ExprNode> parseNot() {
        if (eatWord("not")) {
            enter();
            auto n = std::make_shared<UnaryNode>('!', parseNot());
            --depth;
            return n;
        }
        return parseCompare();
    }
    // Takes one comparison at most. In a < b < c the second '<' is left over and ends up as an
    // error in parseAll or at the closing parenthesis.
    std::shared_ptr<ExprNode> parseCompare() {
        auto a = parseAdd();
        BinOp op;
        // The two-character operators come first; with "<" tried earlier, "<=" would be split and
        // its '=' left as the start of an operand.
        if (eatOp("<>"))
            op = BinOp::Ne;
        else if (eatOp("<="))
            op = BinOp::Le;
        else if (eatOp(">="))
            op = BinOp::Ge;
        else if (eatOp("="))
            op = BinOp::Eq;
        else if (eatOp("<"))
            op = BinOp::Lt;
        else if (eatOp(">"))
            op = BinOp::Gt;
        else
            return a;
        return std::make_shared<BinaryNode>(op, a, parseAdd());
    }
    // The loop groups from the left, so 10 - 4 - 3 is 3 and not 9; parseMul does the same.
    std::shared_ptr<ExprNode> parseAdd() {
        auto a = parseMul();
        for (;;) {
            if (eatOp("+"))
                a = std::make_shared<BinaryNode>(BinOp::Add, a, parseMul());
            else if (eatOp("-"))
                a = std::make_shared<BinaryNode>(BinOp::Sub, a, parseMul());
            else
                return a;
        }
    }
    std::shared_ptr<ExprNode> parseMul() {
        auto a = parseUnary();
        for (;;) {
            if (eatOp("*"))
                a = std::make_shared<BinaryNode>(BinOp::Mul, a, parseUnary());
            else if (eatOp("/"))
                a = std::make_shared<BinaryNode>(BinOp::Div, a, parseUnary());
            else if (eatWord("div"))
                a = std::make_shared<BinaryNode>(BinOp::IntDiv, a, parseUnary());
            else if (eatWord("mod"))
                a = std::make_shared<BinaryNode>(BinOp::Mod, a, parseUnary());
            else
                return a;
        }
    }
    // The sign binds tighter than multiplication and may follow an operator, so 2 * -3 works. A
    // negative number is thus a UnaryNode over a constant, not a constant itself.
    std::shared_ptr<ExprNode> parseUnary() {
        if (eatOp("-")) {
            enter();
            auto n = std::make_shared<UnaryNode>('-', parseUnary());
            --depth;
            return n;
        }
        if (eatOp("+")) return parseUnary();
        return parsePrimary();
    }

    // Returns the text without its quotes and leaves `p` behind the closing one. A doubled quote
    // stands for one quote character: 'it''s' gives it's. Also used for field names, with the
    // double quote as `q`.
    QString parseString(QChar q) {
        // at the opening quote
        ++p;
        QString out;
        for (;;) {
            if (p >= s.size()) error(QStringLiteral("kapanmayan metin"));
            if (s[p] == q) {
                if (p + 1 < s.size() && s[p + 1] == q) {
                    out += q;
                    p += 2;
                    continue;
                }
                ++p;
                return out;
            }
            out += s[p++];
        }
    }

    // The inside of <...>: a variable, a special name or DataSet."FIELD".
    std::shared_ptr<ExprNode> refNode(const QString& inner) {
        // For Orders."NO" the mark ." is found at 6 and the whole is 11 long, so the field is the
        // 11 - 6 - 3 = 2 characters from position 8. Without that mark the whole inside is one
        // name, which may hold characters a bare name cannot, such as blanks.
        const QString t = inner.trimmed();
        const qsizetype q = t.indexOf(QLatin1String(".\""));
        if (q > 0 && t.endsWith(QLatin1Char('"')) && t.size() > q + 2)
            return std::make_shared<FieldNode>(t.left(q).trimmed(), t.mid(q + 2, t.size() - q - 3));
        if (t.isEmpty()) error(QStringLiteral("boş <> başvurusu"));
        // Noted while compiling, so that usesTotalPages can answer before anything is evaluated.
        // parseCallOrName does the same for the bare name.
        if (specialOf(t.toUpper()) == Special::TotalPages) fOut.fUsesTotalPages = true;
        return std::make_shared<NameNode>(t);
    }

    // Without a parenthesis this is a name to be resolved later. With one, IIF and the aggregates
    // get their own nodes here, before the context is asked, so a user function cannot replace
    // them.
    std::shared_ptr<ExprNode> parseCallOrName(const QString& name) {
        const QString upper = name.toUpper();
        if (!eatChar(QLatin1Char('('))) {
            if (specialOf(upper) == Special::TotalPages) fOut.fUsesTotalPages = true;
            return std::make_shared<NameNode>(name);
        }
        enter();
        QList<std::shared_ptr<ExprNode>> args;
        if (!eatChar(QLatin1Char(')'))) {
            for (;;) {
                args.append(parseOr());
                if (eatChar(QLatin1Char(')'))) break;
                // A semicolon separates arguments as well as a comma does.
                if (!eatChar(QLatin1Char(',')) && !eatChar(QLatin1Char(';')))
                    error(QStringLiteral("%1 işlevinde ',' ya da ')' beklenir").arg(quoted(name)));
            }
        }
        --depth;
        if (upper == QLatin1String("IIF")) {
            if (args.size() != 3) error(QStringLiteral("IIF üç bağımsız değişken ister"));
            return std::make_shared<IifNode>(args[0], args[1], args[2]);
        }
        static const QHash<QString, Aggregate::Kind> aggs = {{QStringLiteral("SUM"), Aggregate::Sum},
                                                             {QStringLiteral("COUNT"), Aggregate::Count},
                                                             {QStringLiteral("AVG"), Aggregate::Avg},
                                                             {QStringLiteral("MIN"), Aggregate::Min},
                                                             {QStringLiteral("MAX"), Aggregate::Max}};
        const auto it = aggs.constFind(upper);
        if (it != aggs.constEnd()) {
            auto agg = std::make_shared<Aggregate>();
            agg->kind = *it;
            // Index of the next argument to read. The layout is SUM(expression, band, option),
            // while COUNT has no expression and starts with the band; band and option may be left
            // out.
            int next = 0;
            if (agg->kind != Aggregate::Count) {
                if (args.isEmpty()) error(QStringLiteral("%1 bir ifade ister").arg(upper));
                agg->argument = args[0];
                next = 1;
            }
            if (args.size() > next) {
                // The band has to be written as a plain name, which is taken from the parsed node
                // and not evaluated. Anything else, a quoted text included, gives an empty name
                // and an error.
                agg->bandName = args[next]->nameIfIdentifier();
                if (agg->bandName.isEmpty())
                    error(QStringLiteral("%1 işlevinde bant adı beklenir").arg(upper));
                ++next;
            }
            if (args.size() > next) {
                // The option must be an integer written out as a constant, since it is needed
                // before any evaluation. A signed one such as -1 is refused, because it parses as
                // a UnaryNode.
                auto c = std::dynamic_pointer_cast<ConstNode>(args[next]);
                if (!c || !isIntegral(c->fValue))
                    error(QStringLiteral("%1 işlevinde seçenek bir tamsayı olmalı").arg(upper));
                agg->flags = c->fValue.toInt();
                ++next;
            }
            if (args.size() > next) error(QStringLiteral("%1 işlevinin bağımsız değişkeni çok").arg(upper));
            // The same object goes into the list and into the node; a copy would leave the node
            // reading a total that never grows. Arguments were parsed earlier, so an aggregate
            // inside an argument stands before the outer one in the list.
            fOut.fAggregates.append(agg);
            return std::make_shared<AggregateNode>(agg);
        }
        return std::make_shared<CallNode>(name, args);
    }

    // Parses one operand and chooses by its first character. A '<' in this place opens a
    // reference; the comparison sign is taken in parseCompare after an operand, so the two do not
    // collide.
    std::shared_ptr<ExprNode> parsePrimary() {
        skipWs();
        if (p >= s.size()) error(QStringLiteral("ifade eksik"));
        const QChar c = s[p];
        if (c == QLatin1Char('(')) {
            ++p;
            enter();
            auto n = parseOr();
            --depth;
            if (!eatChar(QLatin1Char(')'))) error(QStringLiteral("')' eksik"));
            return n;
        }
        if (c == QLatin1Char('\'')) return std::make_shared<ConstNode>(parseString(c));
        if (c == QLatin1Char('<')) {
            // <name> or <DataSet."FIELD">: up to the '>' outside quotes
            qsizetype e = p + 1;
            bool inQuote = false;
            while (e < s.size() && (inQuote || s[e] != QLatin1Char('>'))) {
                // A '>' inside a quoted field name does not end the reference.
                if (s[e] == QLatin1Char('"')) inQuote = !inQuote;
                ++e;
            }
            if (e >= s.size()) error(QStringLiteral("'>' eksik"));
            const QString inner = s.mid(p + 1, e - p - 1);
            p = e + 1;
            return refNode(inner);
        }
        if (c.isDigit() || (c == QLatin1Char('.') && p + 1 < s.size() && s[p + 1].isDigit())) {
            qsizetype e = p;
            bool isFloat = false;
            while (e < s.size() && s[e].isDigit())
                ++e;
            // The point belongs to the number only if a digit follows it.
            if (e < s.size() && s[e] == QLatin1Char('.') && e + 1 < s.size() && s[e + 1].isDigit()) {
                isFloat = true;
                ++e;
                while (e < s.size() && s[e].isDigit())
                    ++e;
            }
            if (e < s.size() && (s[e] == QLatin1Char('e') || s[e] == QLatin1Char('E'))) {
                // The exponent is taken only with at least one digit: "2e5" is a number, while in
                // "2e" the 'e' is left for the caller, which reports it as unexpected.
                qsizetype f = e + 1;
                if (f < s.size() && (s[f] == QLatin1Char('+') || s[f] == QLatin1Char('-'))) ++f;
                if (f < s.size() && s[f].isDigit()) {
                    isFloat = true;
                    e = f;
                    while (e < s.size() && s[e].isDigit())
                        ++e;
                }
            }
            const QString num = s.mid(p, e - p);
            p = e;
            bool ok = false;
            if (!isFloat) {
                // Whole numbers stay 64-bit integers; one too large for that is read as a double
                // below.
                const qlonglong v = num.toLongLong(&ok);
                if (ok) return std::make_shared<ConstNode>(v);
            }
            const double d = num.toDouble(&ok);
            if (!ok) error(QStringLiteral("geçersiz sayı %1").arg(quoted(num)));
            return std::make_shared<ConstNode>(d);
        }
        if (identStart(c)) {
            qsizetype e = p;
            while (e < s.size() && identChar(s[e]))
                ++e;
            // One trailing '#' belongs to the name, as in PAGE# or LINE#.
            if (e < s.size() && s[e] == QLatin1Char('#')) ++e;
            const QString name = s.mid(p, e - p);
            p = e;
            const QString upper = name.toUpper();
            // These constants are recognised in any case before the name is looked at further, so
            // a variable or function cannot take their names.
            if (upper == QLatin1String("TRUE")) return std::make_shared<ConstNode>(true);
            if (upper == QLatin1String("FALSE")) return std::make_shared<ConstNode>(false);
            if (upper == QLatin1String("NULL") || upper == QLatin1String("NIL"))
                return std::make_shared<ConstNode>(QVariant());
            // DataSet."FIELD"
            if (p + 1 < s.size() && s[p] == QLatin1Char('.') && s[p + 1] == QLatin1Char('"')) {
                // The point and the quote must follow the name directly, without blanks; within
                // <...> the same form is split by refNode.
                ++p;
                const QString field = parseString(QLatin1Char('"'));
                return std::make_shared<FieldNode>(name, field);
            }
            return parseCallOrName(name);
        }
        error(QStringLiteral("beklenmeyen %1").arg(quoted(QString(c))));
    }
};

// Does not throw on a bad expression: the result then has no root and carries the error, which
// evaluate reports each time.
Expression Expression::compile(const QString& text) {
    Expression e;
    e.fText = text;
    try {
        ExprParser parser(text, e);
        e.fRoot = parser.parseAll();
    } catch (const ExprError& err) {
        e.fRoot.reset();
        // Aggregates registered before the error was met are dropped, so the caller does not feed
        // totals that no tree reads.
        e.fAggregates.clear();
        e.fError = err.message;
    }
    return e;
}

// An invalid QVariant is both the answer on failure and a legitimate null, so only `error` tells
// them apart. It is written on failure alone and not cleared on success; pass in an empty string.
QVariant Expression::evaluate(ExprContext& ctx, QString* error) const {
    if (!fRoot) {
        if (error) *error = fError;
        return {};
    }
    try {
        return fRoot->eval(ctx);
    } catch (const ExprError& err) {
        if (error) *error = err.message;
    } catch (const std::exception& ex) {
        // Other exceptions can come out of the context's own methods; they too end as an error
        // text and not as an aborted report.
        if (error) *error = QString::fromUtf8(ex.what());
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Texts with embedded expressions

TextTemplate TextTemplate::compile(const QString& text, bool allowExpressions) {
    TextTemplate t;
    // Text without a bracket, or with expressions turned off, becomes a single literal that
    // evaluate returns without further work.
    if (!allowExpressions || !text.contains(QLatin1Char('['))) {
        t.fSegments.append({text, nullptr, {}});
        return t;
    }
    QString literal;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (text[i] != QLatin1Char('[')) {
            literal += text[i++];
            continue;
        }
        // Find the matching ']' outside quotes, allowing nested brackets.
        qsizetype j = i + 1;
        // "Sum: [1+2] TL" gives three segments, the literal "Sum: ", the expression 1+2 and the
        // literal " TL", and evaluates to "Sum: 3 TL". The level keeps an inner pair of brackets
        // within the expression.
        int level = 1;
        QChar quote;
        while (j < n) {
            const QChar c = text[j];
            if (!quote.isNull()) {
                // Only the quote character that opened a quoted part closes it, so the other kind
                // and any brackets may stand inside.
                if (c == quote) quote = QChar();
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                quote = c;
            } else if (c == QLatin1Char('[')) {
                ++level;
            } else if (c == QLatin1Char(']')) {
                if (--level == 0) break;
            }
            ++j;
        }
        if (!literal.isEmpty()) {
            t.fSegments.append({literal, nullptr, {}});
            literal.clear();
        }
        // Without a closing bracket the rest of the text is replaced by an error segment; what
        // came before it still prints.
        if (j >= n) {
            t.fSegments.append({{}, nullptr, QStringLiteral("İfade hatalı: ']' eksik")});
            t.fPlain = false;
            break;
        }
        // A faulty expression does not stop the template. It is kept with its error, which shows
        // in its place at evaluation, and an empty pair of brackets is such a case.
        auto e = std::make_shared<Expression>(Expression::compile(text.mid(i + 1, j - i - 1)));
        t.fSegments.append({{}, e, {}});
        t.fPlain = false;
        i = j + 1;
    }
    if (!literal.isEmpty()) t.fSegments.append({literal, nullptr, {}});
    return t;
}

// The one display format applies to each expression's value, while literals pass unchanged. A
// failed expression leaves its error in the output and in `errors`, and the remaining segments are
// still evaluated.
QString TextTemplate::evaluate(ExprContext& ctx, const DisplayFormat& format, QStringList* errors) const {
    if (fPlain) return fSegments.isEmpty() ? QString() : fSegments.first().literal;
    QString out;
    for (const Segment& seg : fSegments) {
        if (!seg.error.isEmpty()) {
            out += errorText(seg.error);
            if (errors) errors->append(seg.error);
        } else if (!seg.expr) {
            out += seg.literal;
        } else {
            // Declared inside the loop because evaluate writes it only on failure; reused, it
            // would carry one segment's error over to the next.
            QString err;
            const QVariant v = seg.expr->evaluate(ctx, &err);
            if (!err.isEmpty()) {
                out += errorText(err);
                if (errors) errors->append(err);
            } else {
                out += formatValue(v, format);
            }
        }
    }
    return out;
}

// Hands out the shared objects themselves, so resetting and accumulating them changes what this
// template prints.
QList<std::shared_ptr<Aggregate>> TextTemplate::aggregates() const {
    QList<std::shared_ptr<Aggregate>> r;
    for (const Segment& seg : fSegments)
        if (seg.expr) r += seg.expr->aggregates();
    return r;
}

bool TextTemplate::usesTotalPages() const {
    for (const Segment& seg : fSegments)
        if (seg.expr && seg.expr->usesTotalPages()) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------

FunctionDeclaration parseDeclaration(const QString& declaration) {
    // "function Add(const A: Integer; B, C: Integer = 5): Integer" gives the name Add, the
    // parameters A, B and C, and the defaults invalid, 5 and 5. The types are skipped. `valid`
    // means only that a name was found; a missing or unclosed parameter list leaves the parameters
    // empty.
    FunctionDeclaration d;
    QString t = declaration.trimmed();
    if (t.startsWith(QLatin1String("function"), Qt::CaseInsensitive))
        t = t.mid(8).trimmed();
    else if (t.startsWith(QLatin1String("procedure"), Qt::CaseInsensitive))
        t = t.mid(9).trimmed();
    qsizetype i = 0;
    while (i < t.size() && (t[i].isLetterOrNumber() || t[i] == QLatin1Char('_')))
        ++i;
    d.name = t.left(i);
    if (d.name.isEmpty()) return d;
    d.valid = true;
    const qsizetype open = t.indexOf(QLatin1Char('('), i);
    // Only blanks may stand between the name and the parenthesis; a parenthesis further on is not
    // taken as the parameter list.
    if (open < 0 || t.left(open).trimmed() != d.name) return d;
    // The last parenthesis is used, so one inside a default value does not end the list early.
    const qsizetype close = t.lastIndexOf(QLatin1Char(')'));
    if (close < open) return d;
    const QString inner = t.mid(open + 1, close - open - 1);
    // Parameter groups are separated by ';' outside quotes.
    QStringList groups;
    QString cur;
    bool inQuote = false;
    for (QChar c : inner) {
        // A doubled quote inside a text flips this twice and leaves it as it was.
        if (c == QLatin1Char('\'')) inQuote = !inQuote;
        if (c == QLatin1Char(';') && !inQuote) {
            groups << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.trimmed().isEmpty()) groups << cur;
    for (QString g : groups) {
        g = g.trimmed();
        if (g.startsWith(QLatin1String("const "), Qt::CaseInsensitive) ||
            g.startsWith(QLatin1String("var "), Qt::CaseInsensitive))
            g = g.mid(g.indexOf(QLatin1Char(' ')) + 1).trimmed();
        QVariant def;
        const qsizetype eq = g.indexOf(QLatin1Char('='));
        if (eq >= 0) {
            const Expression e = Expression::compile(g.mid(eq + 1).trimmed());
            // A default has no report around it, so it can use constants and built-in functions; a
            // variable in it fails as an unknown name.
            struct NoContext : ExprContext {
                bool variable(const QString&, QVariant&) override { return false; }
                QVariant field(const QString&, const QString&) override { return {}; }
                int pageNumber() override { return 0; }
                int totalPages() override { return 0; }
                int lineNumber() override { return 0; }
                bool userFunction(const QString&, const QVariantList&, QVariant&) override { return false; }
            } none;
            def = e.evaluate(none);
            // An invalid entry in `defaults` stands for a parameter without a default, so a
            // default that is null or fails becomes an empty text to stay distinct from that.
            if (!def.isValid()) def = QVariant(QString());
            // The default is cut off before the colon is searched, so a colon inside a default
            // text is not taken for the start of the type.
            g = g.left(eq);
        }
        const qsizetype colon = g.indexOf(QLatin1Char(':'));
        const QString names = colon >= 0 ? g.left(colon) : g;
        // Names that share a type also share the default. Both lists grow together, so the same
        // index fits `params` and `defaults`.
        for (const QString& n : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            d.params << n.trimmed();
            d.defaults << def;
        }
    }
    return d;
}

// The parser resolves IIF and the aggregates itself, so they are missing from the table and added
// by hand; a new aggregate in parseCallOrName needs its name here as well. Sorting is needed
// because a QHash returns its keys in no fixed order.
QStringList builtinFunctionNames() {
    QStringList names = builtins().keys();
    names << QStringLiteral("IIF") << QStringLiteral("SUM") << QStringLiteral("COUNT")
          << QStringLiteral("AVG") << QStringLiteral("MIN") << QStringLiteral("MAX");
    names.sort();
    return names;
}

} // namespace report
