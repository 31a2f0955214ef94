/*
 * Turns report values into text, either a default text chosen by the value's type or a text shaped
 * by a DisplayFormat. formatValue picks the route by the format's kind: numbers go on to
 * formatNumber, which handles a "%" pattern itself and leaves other masks to the program's
 * FormatFloat, while dates pass through toDateTime into formatDateTime. A value that does not suit
 * its format falls back to defaultText, so the caller gets a text and no error. Dates and numbers
 * convert into each other as day counts from one base date, and the date arithmetic of expressions
 * rests on that pair of conversions.
 */
#include "platform/report/ExprFormat.h"

#include "platform/types/FormatFloat.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Day 0 of the day numbers. 1900-01-01 is day 2, and days before the base are negative.
// dateTimeToNumber, numberToDateTime and toDateTime must share this date, or a value would shift
// on its way through a number and back.
const QDate kBaseDate(1899, 12, 30);

// Takes bare digits without sign or decimals. A separator goes in wherever the digits still to
// come are a multiple of three: for "1234567" that is at i = 1 (six left) and i = 4 (three left),
// giving 1.234.567.
QString groupThousands(const QString& digits, QChar sep) {
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += sep;
        out += digits.at(i);
    }
    return out;
}

// Fixed notation with `decimals` places, the integer part padded to `minInt` digits.
QString fixed(double v, int decimals, int minInt, bool thousands, QChar dec, QChar thou) {
    // The sign is taken off first and put back last, so that padding and grouping see digits only.
    const bool neg = v < 0;
    QString s = QString::number(std::fabs(v), 'f', decimals);
    QString ip = s, fp;
    const int dot = int(s.indexOf(QLatin1Char('.')));
    if (dot >= 0) {
        ip = s.left(dot);
        fp = s.mid(dot + 1);
    }
    if (ip.size() < minInt) ip = ip.rightJustified(minInt, QLatin1Char('0'));
    if (minInt == 0 && ip == QLatin1String("0")) ip.clear();
    if (thousands) ip = groupThousands(ip, thou);
    QString r = ip;
    if (!fp.isEmpty()) r += dec + fp;
    if (r.isEmpty()) r = QStringLiteral("0");
    // A value that rounds to zero loses its minus: -0.001 with two decimals becomes "0.00", not
    // "-0.00". The test looks at the rounded text, since the value itself is still below zero.
    bool allZero = true;
    for (QChar c : r)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) {
            allZero = false;
            break;
        }
    return neg && !allZero ? QLatin1Char('-') + r : r;
}

// Digits from `i` on as a number, saturating just past `limit` so that no run of digits overflows.
int readCount(const QString& f, int& i, int limit) {
    int n = 0;
    while (i < f.size() && f[i].isDigit()) {
        // With a limit of 255, "300" goes 3, 30, 256 and stays at 256 however many digits follow.
        // The loop still consumes them, so that `i` ends on the character after the number.
        n = std::min(limit + 1, n * 10 + f[i].digitValue());
        ++i;
    }
    return n;
}

// The parts of a "%w.pX" format of the Delphi kind: width and precision (-1 when absent) clamped
// to what can be shown, the type letter at `type`.
struct PrintfParts {
    bool leftAlign = false;
    int width = -1;
    int precision = -1;
    int type = -1;
};

// Expects `f` to start with '%' and reads from index 1. `type` stays -1 when the text ends before
// a type letter. A dot without digits gives precision 0, not -1, so "%.f" shows no decimals while
// "%f" gets the default two.
PrintfParts printfParts(const QString& f) {
    PrintfParts p;
    int i = 1;
    while (i < f.size() && f[i] == QLatin1Char('-')) {
        p.leftAlign = true;
        ++i;
    }
    if (i < f.size() && f[i].isDigit()) p.width = std::min(readCount(f, i, kMaxFormatWidth), kMaxFormatWidth);
    if (i < f.size() && f[i] == QLatin1Char('.')) {
        ++i;
        p.precision = std::min(readCount(f, i, kMaxFormatPrecision), kMaxFormatPrecision);
    }
    if (i < f.size()) p.type = i;
    return p;
}

// A "%w.pX" format of the Delphi kind.
bool printfFormat(double v, const QString& f, QChar dec, QChar thou, QString& out) {
    const PrintfParts parts = printfParts(f);
    const int prec = parts.precision;
    const int i = parts.type < 0 ? int(f.size()) : parts.type;
    // False sends formatNumber on to the mask route, as does an unknown type letter below; `out`
    // is not written in either case.
    if (i >= f.size()) return false;
    const QChar t = f[i].toLower();
    // Text after the type letter is kept as a suffix: "%.2f TL" turns 3.5 into "3,50 TL" with a
    // decimal comma.
    const QString rest = f.mid(i + 1);
    if (t == QLatin1Char('d')) {
        out = QString::number(qlonglong(std::llround(v)));
    } else if (t == QLatin1Char('f')) {
        out = fixed(v, prec < 0 ? 2 : prec, 1, false, dec, thou);
    } else if (t == QLatin1Char('n') || t == QLatin1Char('m')) {
        out = fixed(v, prec < 0 ? 2 : prec, 1, true, dec, thou);
    } else if (t == QLatin1Char('g')) {
        out = QString::number(v, 'g', prec < 0 ? 15 : prec).replace(QLatin1Char('.'), dec);
    } else if (t == QLatin1Char('e')) {
        out = QString::number(v, 'e', prec < 0 ? 6 : prec).replace(QLatin1Char('.'), dec);
    } else {
        return false;
    }
    out += rest;
    return true;
}

// A mask of the FormatFloat kind ("#,##0.00", "0.000", "#,##0.00 TL"; sections positive;negative;
// zero): the program's own FormatFloat, the routine its screens and grids show numbers with, so that
// a number prints as it is shown.
QString maskFormat(double v, const QString& format, QChar dec, QChar thou) {
    const TFormatSettings& program = FormatSettings();
    if (program.DecimalSeparator == dec && program.ThousandSeparator == thou)
        return SysUtils::FormatFloat(format, v, program);
    // The separators are changed in a copy, because the settings belong to the whole program and a
    // report must not alter how its screens show numbers.
    TFormatSettings fs = program;
    fs.DecimalSeparator = dec;
    fs.ThousandSeparator = thou;
    return SysUtils::FormatFloat(format, v, fs);
}

QString twoDigits(int v) {
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

} // namespace

// Before the base date the time of day is subtracted, so the fraction's size is the time on either
// side: 1900-01-01 06:00 is 2.25 and 1899-12-29 06:00 is -1.25. numberToDateTime undoes exactly
// this.
double dateTimeToNumber(const QDateTime& dt) {
    const qint64 days = kBaseDate.daysTo(dt.date());
    const double frac = dt.time().isValid() ? dt.time().msecsSinceStartOfDay() / 86400000.0 : 0.0;
    return days >= 0 ? double(days) + frac : double(days) - frac;
}

QDateTime numberToDateTime(double days) {
    // No calendar reaches past a billion days; beyond that (or not a number) there is no date.
    if (!(std::fabs(days) <= 1e9)) return {};
    // Truncation goes toward zero and the fraction loses its sign, so -1.25 splits into day -1 and
    // 0.25 of a day, which is 06:00.
    const double whole = std::trunc(days);
    double frac = std::fabs(days - whole);
    qint64 ms = qint64(std::llround(frac * 86400000.0));
    qint64 d = qint64(whole);
    // Rounding to milliseconds can reach a full day, which QTime cannot hold. 2.9999999999 rounds
    // to 86400000 ms and so becomes day 3 at 00:00; a negative number moves one day further back
    // instead.
    if (ms >= 86400000) {
        ms -= 86400000;
        d += days >= 0 ? 1 : -1;
    }
    return QDateTime(kBaseDate.addDays(d), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

// A bare QTime counts as a date value too, so it takes part in date arithmetic as a fraction of a
// day.
bool isDateValue(const QVariant& v) {
    const int t = v.typeId();
    return t == QMetaType::QDate || t == QMetaType::QDateTime || t == QMetaType::QTime;
}

// A time alone is placed on the base date, which makes its day number a pure fraction. Other types
// are read as a day number if they convert to double; the result is an invalid QDateTime if they
// do not.
QDateTime toDateTime(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDate:
        return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QDateTime:
        return v.toDateTime();
    case QMetaType::QTime:
        return QDateTime(kBaseDate, v.toTime());
    default:
        break;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? numberToDateTime(d) : QDateTime();
}

QString defaultText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (std::isnan(d) || std::isinf(d)) return QString::number(d);
        // Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 shows as 0,3. From
        // 1e15 on, the 'g' form switches to an exponent.
        return QString::number(d, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // Midnight is taken to mean a date without a time, so a date-only value held in a
        // QDateTime prints without "00:00:00".
        if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd.MM.yyyy"));
        return dt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QByteArray:
    case QMetaType::QImage:
        // Binary data and pictures have no readable text, so they come out empty instead of as raw
        // bytes.
        return {};
    default:
        return value.toString();
    }
}

QString formatNumber(double value, const QString& format, QChar decimalSep, QChar thousandSep) {
    if (format.isEmpty()) return defaultText(value);
    QString out;
    if (format.startsWith(QLatin1Char('%')) && printfFormat(value, format, decimalSep, thousandSep, out))
        return out;
    return maskFormat(value, format, decimalSep, thousandSep);
}

// Rebuilds the pattern from its parsed parts: "%300.25f" becomes "%255.18f" and "%--5d" becomes
// "%-5d". Absent parts stay absent, and a pattern without a type letter comes back as it was.
QString checkedNumberFormat(const QString& format) {
    if (!format.startsWith(QLatin1Char('%'))) return format;
    const PrintfParts parts = printfParts(format);
    if (parts.type < 0) return format;
    QString r = QStringLiteral("%");
    if (parts.leftAlign) r += QLatin1Char('-');
    if (parts.width >= 0) r += QString::number(parts.width);
    if (parts.precision >= 0) r += QLatin1Char('.') + QString::number(parts.precision);
    return r + format.mid(parts.type);
}

// Walks the mask in runs of one letter, ignoring case, and the run's length picks the form. Month
// and day names are Turkish whatever the system's locale is. An invalid date gives an empty text.
QString formatDateTime(const QDateTime& value, const QString& mask) {
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    if (!value.isValid()) return {};
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    // Lets "mm" mean minutes after an hour, as in "hh:mm", and the month elsewhere. Separators and
    // quoted text leave it set, so the colon in between does not matter; "nn" means minutes in
    // either place.
    bool lastWasHour = false;
    const int n = int(mask.size());
    for (int i = 0; i < n;) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int j = int(mask.indexOf(c, i + 1));
            // A quote that is never closed takes the rest of the mask as literal text.
            if (j < 0) j = n;
            out += mask.mid(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        int run = 1;
        while (i + run < n && mask.at(i + run).toLower() == c.toLower())
            ++run;
        const QChar lc = c.toLower();
        if (lc == QLatin1Char('d')) {
            if (run == 1)
                out += QString::number(d.day());
            else if (run == 2)
                out += twoDigits(d.day());
            else if (run == 3)
                out += tr.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else
                out += tr.dayName(d.dayOfWeek(), QLocale::LongFormat);
            lastWasHour = false;
        } else if (lc == QLatin1Char('m') && lastWasHour && run <= 2) {
            out += run == 1 ? QString::number(t.minute()) : twoDigits(t.minute());
            lastWasHour = false;
        } else if (lc == QLatin1Char('m')) {
            if (run == 1)
                out += QString::number(d.month());
            else if (run == 2)
                out += twoDigits(d.month());
            else if (run == 3)
                out += tr.monthName(d.month(), QLocale::ShortFormat);
            else
                out += tr.monthName(d.month(), QLocale::LongFormat);
        } else if (lc == QLatin1Char('y')) {
            out += run <= 2 ? twoDigits(d.year() % 100) : QString::number(d.year());
            lastWasHour = false;
        } else if (lc == QLatin1Char('h')) {
            out += run == 1 ? QString::number(t.hour()) : twoDigits(t.hour());
            lastWasHour = true;
        } else if (lc == QLatin1Char('n')) {
            out += run == 1 ? QString::number(t.minute()) : twoDigits(t.minute());
            lastWasHour = false;
        } else if (lc == QLatin1Char('s')) {
            out += run == 1 ? QString::number(t.second()) : twoDigits(t.second());
            lastWasHour = false;
        } else {
            out += mask.mid(i, run);
        }
        i += run;
    }
    return out;
}

QString formatValue(const QVariant& value, const DisplayFormat& format) {
    if (!value.isValid() || value.isNull()) return {};
    switch (format.Kind) {
    case FormatKind::Text:
        return defaultText(value);
    case FormatKind::Numeric: {
        // Dates and booleans would convert to a number, yet under a numeric format they keep their
        // usual text.
        if (isDateValue(value) || value.typeId() == QMetaType::Bool) return defaultText(value);
        bool ok = false;
        double d = value.toDouble(&ok);
        // Text with a decimal comma gets a second try: "12,5" becomes 12.5. "1.234,5" turns into
        // "1.234.5", which is no number, and so it is shown unchanged.
        if (!ok && value.typeId() == QMetaType::QString)
            d = value.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok) return defaultText(value);
        return formatNumber(d, format.FormatStr, format.DecimalSeparator, format.ThousandSeparator);
    }
    case FormatKind::DateTime: {
        if (format.FormatStr.isEmpty()) return defaultText(value);
        // Text is not parsed as a date here. A plain number is taken as a day number: 2.25 under
        // "dd.mm.yyyy hh:nn" gives "01.01.1900 06:00".
        if (!isDateValue(value) && value.typeId() == QMetaType::QString) return defaultText(value);
        const QDateTime dt = toDateTime(value);
        return dt.isValid() ? formatDateTime(dt, format.FormatStr) : defaultText(value);
    }
    case FormatKind::Boolean: {
        // The false text comes first: "No,Yes" shows true as "Yes". Without a comma there is no
        // pair to choose from and the default text is used.
        const QStringList parts = format.FormatStr.split(QLatin1Char(','));
        if (parts.size() < 2) return defaultText(value);
        bool b = false;
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString().trimmed();
            b = !(s.isEmpty() || s == QLatin1String("0") ||
                  s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
        } else {
            b = value.toBool();
        }
        return b ? parts.at(1) : parts.at(0);
    }
    }
    return defaultText(value);
}

} // namespace report
