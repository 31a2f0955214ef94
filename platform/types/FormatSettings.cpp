#include "platform/types/FormatSettings.h"

#include "platform/types/Exception.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

TFormatSettings& FormatSettings() {
    static TFormatSettings settings;
    return settings;
}

namespace SysUtils {

QString IntToStr(int64_t v) {
    return QString::number(v);
}

static bool parseInteger(const QString& s, int64_t& v, int64_t lo, int64_t hi) {
    int i = 0;
    const int n = int(s.size());
    while (i < n && s[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < n && s[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= n) return false;
    unsigned long long acc = 0;
    for (; i < n; ++i) {
        const char16_t c = s[i].unicode();
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        if (acc > (~0ULL - d) / base) return false;
        acc = acc * base + d;
    }
    if (negative) {
        if (acc > (unsigned long long)INT64_MAX + 1ULL) return false;
        v = acc == (unsigned long long)INT64_MAX + 1ULL ? INT64_MIN : -int64_t(acc);
    } else {
        if (acc > (unsigned long long)INT64_MAX) return false;
        v = int64_t(acc);
    }
    return v >= lo && v <= hi;
}

bool TryStrToInt(const QString& s, int& v) {
    int64_t r;
    if (!parseInteger(s, r, INT32_MIN, INT32_MAX)) return false;
    v = int(r);
    return true;
}

bool TryStrToInt64(const QString& s, int64_t& v) {
    return parseInteger(s, v, INT64_MIN, INT64_MAX);
}

static EConvertError notInteger(const QString& s) {
    return EConvertError(QStringLiteral("'%1' geçerli bir tamsayı değil.").arg(s));
}

int StrToInt(const QString& s) {
    int v;
    if (!TryStrToInt(s, v)) throw notInteger(s);
    return v;
}

int64_t StrToInt64(const QString& s) {
    int64_t v;
    if (!TryStrToInt64(s, v)) throw notInteger(s);
    return v;
}

QString FloatToStr(double v, const TFormatSettings& fs) {
    if (std::isnan(v)) return QStringLiteral("NAN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (v == 0) return QStringLiteral("0");
    // to_chars does not follow the C locale (the program's texts must not either).
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, int(res.ptr - buf));
    QString mantissa = s, exponent;
    const int e = int(s.indexOf(u'e'));
    if (e >= 0) {
        mantissa = s.left(e);
        exponent = s.mid(e + 1);
    }
    const auto stripZeros = [](QString& m) {
        if (!m.contains(u'.')) return;
        while (m.endsWith(u'0'))
            m.chop(1);
        if (m.endsWith(u'.')) m.chop(1);
    };
    stripZeros(mantissa);
    if (exponent.isEmpty()) return mantissa.replace(u'.', fs.DecimalSeparator);
    const int ex = exponent.toInt();
    // The general form turns to the exponent below 1E-4; the program's texts stay fixed down to 1E-6.
    if (ex == -5 || ex == -6) {
        res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 14 - ex);
        QString f = QString::fromLatin1(buf, int(res.ptr - buf));
        stripZeros(f);
        return f.replace(u'.', fs.DecimalSeparator);
    }
    mantissa.replace(u'.', fs.DecimalSeparator);
    return mantissa + QStringLiteral("E") + (ex < 0 ? QStringLiteral("-") : QString()) +
           QString::number(std::abs(ex));
}

bool TryStrToFloat(const QString& s, double& v, const TFormatSettings& fs) {
    const QString t = s.trimmed();
    if (t.isEmpty()) return false;
    QByteArray a;
    a.reserve(t.size());
    bool seenSep = false, seenDigit = false, seenExp = false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            a += char(c.unicode());
            seenDigit = true;
        } else if (c == fs.DecimalSeparator && !seenSep && !seenExp) {
            a += '.';
            seenSep = true;
        } else if ((c == u'+' || c == u'-') && (i == 0 || a.endsWith('E')))
            a += char(c.unicode());
        else if ((c == u'e' || c == u'E') && seenDigit && !seenExp) {
            a += 'E';
            seenExp = true;
        } else
            return false;
    }
    if (!seenDigit || a.endsWith('E') || a.endsWith('+') || a.endsWith('-')) return false;
    // from_chars does not follow the C locale, which a Turkish system sets to a decimal comma.
    const char* first = a.constData();
    if (*first == '+') ++first;
    double r = 0;
    const auto res = std::from_chars(first, a.constData() + a.size(), r);
    if (res.ec != std::errc() || res.ptr != a.constData() + a.size() || !std::isfinite(r)) return false;
    v = r;
    return true;
}

double StrToFloat(const QString& s, const TFormatSettings& fs) {
    double v;
    if (!TryStrToFloat(s, v, fs)) throw EConvertError(QStringLiteral("'%1' geçerli bir sayı değil.").arg(s));
    return v;
}

bool TryStrToCurr(const QString& s, Currency& v, const TFormatSettings& fs) {
    const QString t = s.trimmed();
    if (t.contains(u'e', Qt::CaseInsensitive)) {
        double d;
        if (!TryStrToFloat(t, d, fs)) return false;
        try {
            v = Currency::fromDouble(d);
        } catch (const EConvertError&) {
            return false;
        }
        return true;
    }
    if (fs.DecimalSeparator != u'.' && t.contains(u'.')) return false;
    const auto c = Currency::tryParse(t, fs.DecimalSeparator);
    if (!c) return false;
    v = *c;
    return true;
}

Currency StrToCurr(const QString& s, const TFormatSettings& fs) {
    Currency v;
    if (!TryStrToCurr(s, v, fs))
        throw EConvertError(QStringLiteral("'%1' geçerli bir para değeri değil.").arg(s));
    return v;
}

QString CurrToStr(Currency v, const TFormatSettings& fs) {
    return v.toString(fs.DecimalSeparator);
}

QString BoolToStr(bool v, bool useBoolStrs) {
    if (useBoolStrs) return v ? QStringLiteral("True") : QStringLiteral("False");
    return v ? QStringLiteral("-1") : QStringLiteral("0");
}

bool TryStrToBool(const QString& s, bool& v) {
    const QString t = s.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        v = true;
        return true;
    }
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        v = false;
        return true;
    }
    double d;
    if (TryStrToFloat(t, d)) {
        v = d != 0;
        return true;
    }
    return false;
}

static QString two(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

QString DateToStr(TDateTime d, const TFormatSettings& fs) {
    int y, m, day;
    DateTimeUtils::DecodeDate(d, y, m, day);
    return two(day) + fs.DateSeparator + two(m) + fs.DateSeparator +
           QString::number(y).rightJustified(4, u'0');
}

QString TimeToStr(TDateTime t, const TFormatSettings& fs) {
    int h, n, s, ms;
    DateTimeUtils::DecodeTime(t, h, n, s, ms);
    return two(h) + fs.TimeSeparator + two(n) + fs.TimeSeparator + two(s);
}

QString DateTimeToStr(TDateTime dt, const TFormatSettings& fs) {
    QString r = DateToStr(dt, fs);
    if (DateTimeUtils::ToMilliseconds(DateTimeUtils::TimeOf(dt)) != 0) r += u' ' + TimeToStr(dt, fs);
    return r;
}

static bool isDateSep(QChar c, const TFormatSettings& fs) {
    return c == fs.DateSeparator || c == u'/' || c == u'-' || c == u'.';
}

// Reads "d.m[.y]" from the start of s; returns the position after it.
static int readDate(const QString& s, int& y, int& m, int& d, const TFormatSettings& fs) {
    int parts[3] = {0, 0, 0};
    int lens[3] = {0, 0, 0};
    int count = 0, i = 0;
    const int n = int(s.size());
    while (i < n && s[i] == u' ')
        ++i;
    while (count < 3) {
        int start = i;
        int v = 0;
        while (i < n && s[i].unicode() >= '0' && s[i].unicode() <= '9' && i - start < 4) {
            v = v * 10 + (s[i].unicode() - '0');
            ++i;
        }
        if (i == start) return -1;
        lens[count] = i - start;
        parts[count++] = v;
        if (count < 3 && i < n && isDateSep(s[i], fs))
            ++i;
        else
            break;
    }
    if (count < 2) return -1;
    // Day-month-year order unless the short date format begins with the year or the month.
    const QString order = fs.ShortDateFormat.toLower();
    const int pd = int(order.indexOf(u'd')), pm = int(order.indexOf(u'm')), py = int(order.indexOf(u'y'));
    int yy = QDate::currentDate().year(), mm, dd;
    int yLen = 4;
    if (count == 3) {
        if (py < pm && py < pd) {
            yy = parts[0];
            yLen = lens[0];
            mm = pm < pd ? parts[1] : parts[2];
            dd = pm < pd ? parts[2] : parts[1];
        } else if (pm < pd) {
            mm = parts[0];
            dd = parts[1];
            yy = parts[2];
            yLen = lens[2];
        } else {
            dd = parts[0];
            mm = parts[1];
            yy = parts[2];
            yLen = lens[2];
        }
        if (yLen <= 2) {
            const int now = QDate::currentDate().year();
            int century = now / 100 * 100;
            yy += century;
            if (fs.TwoDigitYearCenturyWindow > 0 && yy < now - fs.TwoDigitYearCenturyWindow)
                yy += 100;
            else if (fs.TwoDigitYearCenturyWindow > 0 && yy > now + (100 - fs.TwoDigitYearCenturyWindow))
                yy -= 100;
        }
    } else {
        if (pm < pd) {
            mm = parts[0];
            dd = parts[1];
        } else {
            dd = parts[0];
            mm = parts[1];
        }
    }
    y = yy;
    m = mm;
    d = dd;
    return i;
}

static int readTime(const QString& s, int i, int& h, int& n, int& sec, int& ms) {
    const int len = int(s.size());
    int vals[3] = {0, 0, 0};
    int count = 0;
    while (i < len && s[i] == u' ')
        ++i;
    while (count < 3) {
        int start = i, v = 0;
        while (i < len && s[i].unicode() >= '0' && s[i].unicode() <= '9' && i - start < 2) {
            v = v * 10 + (s[i].unicode() - '0');
            ++i;
        }
        if (i == start) return -1;
        vals[count++] = v;
        if (count < 3 && i < len && (s[i] == u':' || s[i] == u'.'))
            ++i;
        else
            break;
    }
    if (count < 2) return -1;
    h = vals[0];
    n = vals[1];
    sec = vals[2];
    ms = 0;
    if (i < len && (s[i] == u'.' || s[i] == u',')) {
        ++i;
        int start = i, v = 0, digits = 0;
        while (i < len && s[i].unicode() >= '0' && s[i].unicode() <= '9') {
            if (digits < 3) {
                v = v * 10 + (s[i].unicode() - '0');
                ++digits;
            }
            ++i;
        }
        if (i == start) return -1;
        while (digits < 3) {
            v *= 10;
            ++digits;
        }
        ms = v;
    }
    return i;
}

static bool onlyBlanksFrom(const QString& s, int i) {
    for (; i < s.size(); ++i)
        if (s[i] != u' ') return false;
    return true;
}

bool TryStrToDate(const QString& s, TDateTime& d, const TFormatSettings& fs) {
    int y, m, day;
    const int i = readDate(s, y, m, day, fs);
    if (i < 0 || !onlyBlanksFrom(s, i)) return false;
    return DateTimeUtils::TryEncodeDate(y, m, day, d);
}

bool TryStrToTime(const QString& s, TDateTime& t, const TFormatSettings&) {
    int h, n, sec, ms;
    const int i = readTime(s, 0, h, n, sec, ms);
    if (i < 0 || !onlyBlanksFrom(s, i)) return false;
    return DateTimeUtils::TryEncodeTime(h, n, sec, ms, t);
}

bool TryStrToDateTime(const QString& s, TDateTime& dt, const TFormatSettings& fs) {
    int y, m, day;
    int i = readDate(s, y, m, day, fs);
    if (i < 0) return TryStrToTime(s, dt, fs);
    TDateTime datePart;
    if (!DateTimeUtils::TryEncodeDate(y, m, day, datePart)) return false;
    if (onlyBlanksFrom(s, i)) {
        dt = datePart;
        return true;
    }
    int h, n, sec, ms;
    i = readTime(s, i, h, n, sec, ms);
    if (i < 0 || !onlyBlanksFrom(s, i)) return false;
    TDateTime timePart;
    if (!DateTimeUtils::TryEncodeTime(h, n, sec, ms, timePart)) return false;
    dt = datePart.value >= 0 ? datePart.value + timePart.value : datePart.value - timePart.value;
    return true;
}

TDateTime StrToDate(const QString& s, const TFormatSettings& fs) {
    TDateTime d;
    if (!TryStrToDate(s, d, fs)) throw EConvertError(QStringLiteral("'%1' geçerli bir tarih değil.").arg(s));
    return d;
}

TDateTime StrToDateTime(const QString& s, const TFormatSettings& fs) {
    TDateTime d;
    if (!TryStrToDateTime(s, d, fs))
        throw EConvertError(QStringLiteral("'%1' geçerli bir tarih ve saat değil.").arg(s));
    return d;
}

} // namespace SysUtils
