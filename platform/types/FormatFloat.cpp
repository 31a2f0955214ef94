/*
 * Formats floating-point and Currency values as text by way of Decimal, a string of decimal digits
 * with a point position. Once a value is in that form, rounding is done on its digits, half away
 * from zero, so binary fractions no longer matter. From there a pattern goes through
 * formatDecimal, which picks a section, rounds to its placeholders and lets formatSection write
 * it; an empty pattern or a named format goes through floatToStrF. Infinities and NaN are handed
 * to FloatToStr before any digits are made.
 */
#include "platform/types/FormatFloat.h"

#include <QByteArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// A decimal value: 0.<digits> × 10^point, digits without leading or trailing zeros
// (empty for zero).
struct Decimal {
    // 12.5 is digits "125" with point 2, and 0.05 is digits "5" with point -1. Zero has no digits,
    // point 0 and no sign.
    bool negative = false;
    std::string digits;
    int point = 0;
    bool isZero() const { return digits.empty(); }
};

// Restores the form the other functions rely on. A leading zero taken away lowers the point, a
// trailing one does not: "00120" with point 4 becomes "12" with point 2, still 12. A value rounded
// to nothing also loses its sign here, so no "-0" is shown.
void normalise(Decimal& d) {
    size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0')
        ++lead;
    d.digits.erase(0, lead);
    d.point -= int(lead);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) {
        d.point = 0;
        d.negative = false;
    }
}

// The value with `significant` digits (rounded on the binary value; the program's own rounding
// is then made on these decimal digits). std::to_chars: the machine's locale plays no part.
Decimal fromFloat(long double v, int significant) {
    Decimal d;
    // Infinities and NaN would come out as zero, so the callers test for them first.
    if (v == 0 || !std::isfinite(v)) return d;
    d.negative = v < 0;
    // Room enough for the at most 18 digits asked for here, plus the point and the exponent.
    char buf[64];
    // A value that a double holds exactly is written as that double: the digits are the same (both
    // round the exact binary value, ties to even) and the double's conversion is many times faster.
    const long double a = std::fabs(v);
    const auto res =
        (long double)(double)a == a
            ? std::to_chars(buf, buf + sizeof buf, double(a), std::chars_format::scientific, significant - 1)
            : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, significant - 1);
    const std::string s(buf, res.ptr);
    const size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits += s[i];
    // The text has one digit before its point, Decimal has none, hence the + 1: "1.25e+01" gives
    // digits "125" and point 2.
    d.point = std::atoi(s.c_str() + e + 1) + 1;
    normalise(d);
    return d;
}

// Takes the digits straight from the raw integer, so no binary rounding enters. Raw 12500 has five
// digits and point 1, which is 1.25; raw 5 has point -3, which is 0.0005.
Decimal fromCurrency(Currency c) {
    Decimal d;
    const int64_t raw = c.raw();
    if (raw == 0) return d;
    d.negative = raw < 0;
    // Unsigned negation, since -raw would overflow for the smallest amount.
    const unsigned long long a = d.negative ? 0ULL - (unsigned long long)raw : (unsigned long long)raw;
    d.digits = std::to_string(a);
    d.point = int(d.digits.size()) - 4;
    normalise(d);
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero.
void roundToDigits(Decimal& d, int keep) {
    if (keep >= int(d.digits.size())) return;
    // The rounding place lies left of a zero that precedes the first digit, so the value is below
    // a tenth of a unit of that place and becomes zero. With keep == 0 the first digit still
    // decides: 0.6 to no decimals gives 1.
    if (keep < 0) {
        d = Decimal();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        // Carries through the nines. 9.96 kept to two digits turns "99" into "00", then a leading
        // 1 is inserted and the point moves up, giving 10.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0)
            ++d.digits[i];
        else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    const bool negative = d.negative;
    normalise(d);
    if (!d.isZero()) d.negative = negative;
}

void roundToDecimals(Decimal& d, int decimals) {
    if (d.isZero()) return;
    // The point counts the digits before the decimal separator: 12.345 with two decimals keeps 2 +
    // 2 digits and gives 12.35. For small values the sum may be zero or negative, which
    // roundToDigits handles.
    roundToDigits(d, d.point + decimals);
}

// The whole-part digits ("" for values below 1) and `decimals` fraction digits.
std::string wholeDigits(const Decimal& d) {
    if (d.point <= 0) return {};
    std::string s = d.digits.substr(0, std::min<size_t>(d.digits.size(), size_t(d.point)));
    // Puts back zeros that normalise took away: digits "12" with point 4 give "1200".
    s.append(size_t(d.point) - s.size(), '0');
    return s;
}

std::string fractionDigits(const Decimal& d, int decimals) {
    std::string s;
    for (int k = 0; k < decimals; ++k) {
        // Positions before the first digit or after the last one read as '0': 0.05 has point -1,
        // so its two decimals are index -1, a '0', and index 0, the '5'.
        const int idx = d.point + k; // index into digits of the k-th fraction digit
        s += (idx >= 0 && idx < int(d.digits.size())) ? d.digits[idx] : '0';
    }
    return s;
}

QString grouped(const std::string& whole, QChar separator) {
    QString r;
    const int n = int(whole.size());
    for (int i = 0; i < n; ++i) {
        r += QChar(whole[i]);
        // The number of digits still to come; a separator follows when that is a multiple of
        // three, as in 1.234.567.
        const int pos = n - 1 - i;
        if (pos > 0 && pos % 3 == 0) r += separator;
    }
    return r;
}

// ---- Pattern sections ----------------------------------------------------------------------

QStringList splitSections(const QString& pattern) {
    // A semicolon inside quotes does not split. The quotes stay in the parts because analyse and
    // formatSection read them again. There is at least one part, even for an empty pattern.
    QStringList parts;
    QString cur;
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            cur += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            cur += c;
        } else if (c == u';') {
            parts << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts << cur;
    return parts;
}

// What one section asks for, gathered before anything is written. "#,##0.0#" gives four whole
// placeholders with the first zero at index 3, two fraction placeholders with the last zero at
// index 0, and thousands set.
struct SectionInfo {
    int wholePlaceholders = 0;
    int firstWholeZero = -1; // placeholder index of the first "0" of the whole part
    int fractionPlaceholders = 0;
    int lastFractionZero = -1; // placeholder index of the last "0" of the fraction
    bool thousands = false;
    bool scientific = false;
    bool exponentAlwaysSigned = false;
    int exponentDigits = 0;
};

// Reads the section by the same rules as formatSection; a change to the syntax in one must be made
// in the other, or placeholders are counted that are not written.
SectionInfo analyse(const QString& sec) {
    SectionInfo info;
    bool afterPoint = false, inExponent = false;
    QChar quote;
    for (int i = 0; i < sec.size(); ++i) {
        const QChar c = sec[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        if (inExponent) {
            // Only zeros set the least number of exponent digits; "#" is accepted without effect,
            // and any other character ends the analysis.
            if (c == u'0')
                ++info.exponentDigits;
            else if (c != u'#')
                break;
            continue;
        }
        // An "E" without a following sign is ordinary text.
        if ((c == u'E' || c == u'e') && i + 1 < sec.size() && (sec[i + 1] == u'+' || sec[i + 1] == u'-')) {
            info.scientific = true;
            info.exponentAlwaysSigned = sec[i + 1] == u'+';
            inExponent = true;
            ++i;
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (afterPoint) {
                // The index is stored before the count goes up, so it is zero-based.
                if (c == u'0') info.lastFractionZero = info.fractionPlaceholders;
                ++info.fractionPlaceholders;
            } else {
                if (c == u'0' && info.firstWholeZero < 0) info.firstWholeZero = info.wholePlaceholders;
                ++info.wholePlaceholders;
            }
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else if (c == u',' && !afterPoint) {
            // A comma anywhere in the whole part turns grouping on; its place in the pattern does
            // not matter.
            info.thousands = true;
        }
    }
    info.exponentDigits = std::min(info.exponentDigits, 4);
    return info;
}

// Formats the absolute value `d` (already rounded for the section) with one section.
QString formatSection(const QString& sec, const SectionInfo& info, const Decimal& d,
                      const TFormatSettings& fs) {
    std::string whole, fraction;
    QString exponentText;
    if (info.scientific) {
        // The whole placeholders set how many digits stand before the separator. 1234.5 with
        // "0.00E+00" arrives rounded to digits "123" with point 4; intCount is 1, so the exponent
        // is 3 and the parts are "1" and "23".
        const int intCount = std::max(1, info.wholePlaceholders);
        int exponent = 0;
        if (!d.isZero()) {
            exponent = d.point - intCount;
            Decimal m = d;
            m.point = intCount;
            whole = wholeDigits(m);
        }
        Decimal m = d;
        m.point = intCount;
        fraction = fractionDigits(m, info.fractionPlaceholders);
        QString digits = QString::number(std::abs(exponent)).rightJustified(info.exponentDigits, u'0');
        exponentText = (exponent < 0                ? QStringLiteral("-")
                        : info.exponentAlwaysSigned ? QStringLiteral("+")
                                                    : QString()) +
                       digits;
    } else {
        whole = wholeDigits(d);
        fraction = fractionDigits(d, info.fractionPlaceholders);
    }
    // From the first "0" on, whole placeholders must be filled: "000" forces three digits, "#,##0"
    // forces one and "#" none, so 7 with "000" becomes "007".
    const int forced = info.firstWholeZero < 0 ? 0 : info.wholePlaceholders - info.firstWholeZero;
    if (int(whole.size()) < forced) whole.insert(0, size_t(forced) - whole.size(), '0');
    // Decimals up to the last "0" are shown in any case; beyond that, up to the last digit that is
    // not zero. Fraction "250" with "0.0##" shows "25".
    int shownFraction = info.lastFractionZero + 1;
    for (int k = int(fraction.size()) - 1; k >= shownFraction; --k)
        if (fraction[k] != '0') {
            shownFraction = k + 1;
            break;
        }

    const int P = info.wholePlaceholders;
    const int len = int(whole.size());
    QString out;
    // The analysis stops at the end of the exponent; what follows it is literal text, so no
    // placeholder is counted here that the analysis did not count.
    bool afterPoint = false, inExponent = false, afterExponent = false, emitted = false;
    // Whole and fraction placeholders passed so far.
    int j = 0, k = 0;
    QChar quote;
    // pos counts from the right, with the units at 0. The separator is written after a digit that
    // has a multiple of three digits behind it.
    const auto emitDigit = [&](int pos) {
        if (pos < 0 || pos >= len) return;
        out += QChar(whole[len - 1 - pos]);
        emitted = true;
        if (info.thousands && pos > 0 && pos % 3 == 0) out += fs.ThousandSeparator;
    };
    // Literal text between the whole-part placeholders stands out only once a digit has been
    // written, so short numbers carry no leading blanks of a grouping pattern.
    const auto literal = [&](const QString& text) {
        // With "### ###", the blank is dropped for 12, as no digit is out yet, but kept for
        // 1234567, which gives "1234 567".
        if (afterPoint || inExponent || j == 0 || j >= P || emitted) out += text;
    };
    for (int i = 0; i < sec.size(); ++i) {
        const QChar c = sec[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                literal(QString(c));
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
            continue;
        }
        if (inExponent) {
            // The exponent was written in full at the "E", so its placeholders are passed over.
            if (c == u'0' || c == u'#') continue;
            inExponent = false;
            afterExponent = true;
        }
        // After the exponent, "0", "#", "." and "," are plain text as well.
        if (afterExponent) {
            out += c;
            continue;
        }
        if ((c == u'E' || c == u'e') && info.scientific && i + 1 < sec.size() &&
            (sec[i + 1] == u'+' || sec[i + 1] == u'-')) {
            out += c;
            out += exponentText;
            inExponent = true;
            ++i;
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (!afterPoint) {
                const int pos = P - 1 - j;
                // The first placeholder also takes the digits for which the pattern has no room,
                // so a number is not cut: 12345 with "0" has pos = 0, and the loop writes q = 4
                // down to 0.
                if (j == 0)
                    for (int q = len - 1; q >= pos && q >= 0; --q)
                        emitDigit(q);
                else if (pos < len)
                    emitDigit(pos);
                ++j;
            } else {
                if (k < shownFraction && k < int(fraction.size())) out += QChar(fraction[k]);
                ++k;
            }
            continue;
        }
        if (c == u'.' && !afterPoint) {
            // Without whole placeholders the whole digits go in just before the separator: 12.5
            // with ".00" keeps its 12.
            if (P == 0)
                for (int q = len - 1; q >= 0; --q)
                    emitDigit(q);
            afterPoint = true;
            // No separator without decimals behind it: 3 with "0.##" is plain "3".
            if (shownFraction > 0) out += fs.DecimalSeparator;
            continue;
        }
        if (c == u',' && !afterPoint) continue;
        literal(QString(c));
    }
    // A section with neither whole placeholders nor a point gets the whole digits at its end. Zero
    // has none, so a zero section of quoted text shows the text alone.
    if (P == 0 && !afterPoint)
        for (int q = len - 1; q >= 0; --q)
            emitDigit(q);
    return out;
}

QString formatDecimal(const QString& pattern, const Decimal& value, const TFormatSettings& fs) {
    const QStringList sections = splitSections(pattern);
    const QString positive = sections.value(0);
    const QString negative = sections.size() > 1 ? sections[1] : QString();
    const QString zero = sections.size() > 2 ? sections[2] : QString();

    // The section is picked by the sign before rounding, because its placeholders set how far to
    // round.
    QString sec = value.negative && !negative.isEmpty() ? negative : positive;
    SectionInfo info = analyse(sec);
    Decimal d = value;
    if (info.scientific) {
        const int intCount = std::max(1, info.wholePlaceholders);
        roundToDigits(d, intCount + info.fractionPlaceholders);
    } else {
        roundToDecimals(d, info.fractionPlaceholders);
    }
    // Tested after rounding: -0.004 with "0.00;(0.00)" becomes zero and is written by the positive
    // section, without brackets. A third section, when present, takes precedence.
    if (d.isZero()) {
        if (!zero.isEmpty()) {
            const SectionInfo zi = analyse(zero);
            return formatSection(zero, zi, Decimal(), fs);
        }
        if (sec != positive) {
            sec = positive;
            info = analyse(sec);
        }
        return formatSection(sec, info, Decimal(), fs);
    }
    // A negative section of its own is expected to carry the sign, so the minus is added only
    // without one.
    const bool sign = value.negative && negative.isEmpty();
    d.negative = false;
    const QString text = formatSection(sec, info, d, fs);
    return sign ? u'-' + text : text;
}

// Writes one digit, the separator, the remaining digits and the exponent. 1234.5 with precision 3
// has digits "123" and point 4, so the exponent is 3. padDigits fills the digits with zeros up to
// the precision.
QString exponentForm(Decimal d, int precision, int minExponentDigits, bool padDigits, bool alwaysSign,
                     const TFormatSettings& fs) {
    roundToDigits(d, precision);
    if (d.isZero()) d.point = 1;
    std::string digits = d.digits.empty() ? std::string("0") : d.digits;
    if (padDigits && int(digits.size()) < precision)
        digits.append(size_t(precision - int(digits.size())), '0');
    QString r = d.negative ? QStringLiteral("-") : QString();
    r += QChar(digits[0]);
    if (digits.size() > 1) {
        r += fs.DecimalSeparator;
        r += QString::fromStdString(digits.substr(1));
    }
    const int exponent = d.isZero() ? 0 : d.point - 1;
    r += u'E';
    if (exponent < 0)
        r += u'-';
    else if (alwaysSign)
        r += u'+';
    r += QString::number(std::abs(exponent)).rightJustified(minExponentDigits, u'0');
    return r;
}

QString floatToStrF(const Decimal& value, SysUtils::TFloatFormat format, int precision, int digits,
                    const TFormatSettings& fs) {
    // 18 is also the largest digit count that significantDigits returns.
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    Decimal d = value;
    switch (format) {
    case SysUtils::ffGeneral: {
        roundToDigits(d, precision);
        if (d.isZero()) return QStringLiteral("0");
        if (d.point > precision || d.point < -5) // fixed down to 1E-6, as FloatToStr
            return exponentForm(d, precision, std::min(digits, 4), false, false, fs);
        QString r = d.negative ? QStringLiteral("-") : QString();
        const std::string whole = wholeDigits(d);
        r += whole.empty() ? QStringLiteral("0") : QString::fromStdString(whole);
        // Digits left after the whole part: 12.5 has 3 - 2 = 1. For 1200 it is 2 - 4, so no
        // separator is written.
        const int decimals = int(d.digits.size()) - d.point;
        if (decimals > 0) r += fs.DecimalSeparator + QString::fromStdString(fractionDigits(d, decimals));
        return r;
    }
    case SysUtils::ffExponent:
        return exponentForm(d, precision, std::min(digits, 4), true, true, fs);
    case SysUtils::ffFixed:
    case SysUtils::ffNumber:
    case SysUtils::ffCurrency: {
        // With more whole digits than the precision covers, fixed notation would show zeros in
        // place of unknown digits, so the exponent form is used.
        if (!d.isZero() && d.point > precision) return exponentForm(d, precision, 0, false, false, fs);
        // The value's significant digits first, then the decimals shown.
        roundToDigits(d, precision);
        roundToDecimals(d, digits);
        // Read after both roundings, so -0.001 with two decimals carries no minus.
        QString r = d.negative ? QStringLiteral("-") : QString();
        const std::string whole = wholeDigits(d);
        if (whole.empty())
            r += u'0';
        else if (format == SysUtils::ffFixed)
            r += QString::fromStdString(whole);
        else
            r += grouped(whole, fs.ThousandSeparator);
        if (digits > 0) r += fs.DecimalSeparator + QString::fromStdString(fractionDigits(d, digits));
        if (format == SysUtils::ffCurrency) r += u' ' + fs.CurrencyString;
        return r;
    }
    }
    return {};
}

// An extended value that holds exactly a double came from a double: its meaningful digits are
// the double's 15, so 1.005 stays 1.005 and does not show its binary tail (1.00499999…).
int significantDigits(long double v) {
    return (long double)(double)v == v ? 15 : 18;
}

} // namespace

namespace SysUtils {

QString FormatFloat(const QString& pattern, double value, const TFormatSettings& fs) {
    if (!std::isfinite(value)) return FloatToStr(value, fs);
    // Fifteen digits hide the binary tail of a double: 0.1 + 0.2 is written as 0.3.
    if (pattern.isEmpty()) return floatToStrF(fromFloat(value, 15), ffGeneral, 15, 0, fs);
    return formatDecimal(pattern, fromFloat(value, 15), fs);
}

QString FormatFloat(const QString& pattern, long double value, const TFormatSettings& fs) {
    if (!std::isfinite(value)) return FloatToStr(double(value), fs);
    // Chosen by the value itself, so a long double that came from a double is formatted like the
    // double overload does it.
    const int digits = significantDigits(value);
    if (pattern.isEmpty()) return floatToStrF(fromFloat(value, digits), ffGeneral, digits, 0, fs);
    return formatDecimal(pattern, fromFloat(value, digits), fs);
}

QString FormatCurr(const QString& pattern, Currency value, const TFormatSettings& fs) {
    if (pattern.isEmpty()) return floatToStrF(fromCurrency(value), ffGeneral, 18, 0, fs);
    // The decimals of the amount reach the pattern exactly; the first rounding is the one the
    // section asks for.
    return formatDecimal(pattern, fromCurrency(value), fs);
}

QString FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& fs) {
    if (!std::isfinite(value)) return FloatToStr(double(value), fs);
    return floatToStrF(fromFloat(value, significantDigits(value)), format, precision, digits, fs);
}

} // namespace SysUtils
