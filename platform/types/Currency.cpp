/*
 * Rounds, reads and writes money held as a count of ten-thousandths. Products and quotients of two
 * amounts are worked out in 128 bits and range-checked before they are stored. Half-even rounding
 * is used by the arithmetic, fromDouble and tryParse, while toFixed rounds half away from zero.
 * Unreadable text gives an empty optional; the other failures throw EConvertError.
 */
#include "platform/types/Currency.h"

#include "platform/types/Exception.h"

#include <algorithm>
#include <cmath>

// With b made positive, the remainder has the sign of a. That sign directs the step, as q may be
// 0: -7 / 10 has q = 0, r = -7 and gives -1. Ties go to the even neighbour: 25 / 10 gives 2, 35 /
// 10 gives 4.
int64_t roundDivHalfEven(__int128 a, __int128 b) {
    if (b < 0) {
        a = -a;
        b = -b;
    }
    __int128 q = a / b;
    __int128 r = a % b;
    if (r != 0) {
        const __int128 twice = (r < 0 ? -r : r) * 2;
        const bool up = twice > b || (twice == b && (q % 2 != 0));
        if (up) q += (a < 0) ? -1 : 1;
    }
    if (q > INT64_MAX || q < INT64_MIN)
        throw EConvertError(QStringLiteral("Para değeri sınırların dışında."));
    return int64_t(q);
}

Currency Currency::fromDouble(double v) {
    if (!std::isfinite(v)) throw EConvertError(QStringLiteral("Geçersiz para değeri."));
    const long double scaled = (long double)v * (long double)Scale;
    // Tested before the cast, because converting a value outside int64_t is undefined.
    if (scaled >= 9.2233720368547758e18L || scaled <= -9.2233720368547758e18L)
        throw EConvertError(QStringLiteral("Para değeri sınırların dışında."));
    // nearbyintl honours the default rounding mode: to nearest, ties to even.
    return fromRaw(int64_t(std::nearbyintl(scaled)));
}

std::optional<Currency> Currency::tryParse(const QString& text, QChar decimalSeparator) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    int i = 0;
    bool negative = false;
    if (t[i] == u'-' || t[i] == u'+') {
        negative = t[i] == u'-';
        ++i;
    }
    __int128 whole = 0;
    int digits = 0;
    // isDigit accepts digits of other scripts too, whose code minus '0' is not 0..9, hence the
    // ASCII test. Giving up once whole is too large keeps the 128-bit value from overflowing on
    // long input.
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) {
        whole = whole * 10 + (t[i].unicode() - '0');
        if (whole > __int128(INT64_MAX)) return std::nullopt;
        ++i;
        ++digits;
    }
    __int128 frac = 0;
    int fracDigits = 0;
    bool roundUpDigit = false, sticky = false, lastEven = true;
    int firstDropped = -1;
    if (i < t.size() && (t[i] == decimalSeparator || t[i] == u'.')) {
        ++i;
        while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128) {
            const int d = t[i].unicode() - '0';
            if (fracDigits < 4) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else if (firstDropped < 0)
                firstDropped = d;
            else if (d != 0)
                sticky = true;
            ++i;
            ++digits;
        }
    }
    // ".5" and "5." pass; a lone sign, a lone separator or trailing characters fail.
    if (i != t.size() || digits == 0) return std::nullopt;
    while (fracDigits < 4) {
        frac *= 10;
        ++fracDigits;
    }
    __int128 raw = whole * Scale + frac;
    if (firstDropped >= 0) {
        lastEven = (raw % 2) == 0;
        // "0.00005" stays at raw 0 (a tie, even), "0.00015" goes from 1 to 2 (a tie, odd), and
        // "0.000051" goes from 0 to 1 because sticky marks it as above the tie.
        roundUpDigit = firstDropped > 5 || (firstDropped == 5 && (sticky || !lastEven));
        if (roundUpDigit) raw += 1;
    }
    if (negative) raw = -raw;
    if (raw > INT64_MAX || raw < INT64_MIN) return std::nullopt;
    return fromRaw(int64_t(raw));
}

QString Currency::toString(QChar decimalSeparator) const {
    const bool negative = fRaw < 0;
    // Negated as unsigned, since -fRaw would overflow for INT64_MIN.
    const unsigned long long a = negative ? 0ULL - (unsigned long long)fRaw : (unsigned long long)fRaw;
    QString s = QString::number(a / Scale);
    unsigned long long f = a % Scale;
    if (f != 0) {
        // Padding restores the place of the digits: raw 10005 has f = 5, written "0005".
        QString fs = QString::number(f).rightJustified(4, u'0');
        while (fs.endsWith(u'0'))
            fs.chop(1);
        s += decimalSeparator + fs;
    }
    return negative ? u'-' + s : s;
}

QString Currency::toFixed(int decimals, QChar decimalSeparator) const {
    decimals = std::clamp(decimals, 0, 4);
    int64_t div = 1;
    for (int k = decimals; k < 4; ++k)
        div *= 10;
    const bool negative = fRaw < 0;
    unsigned long long a = negative ? 0ULL - (unsigned long long)fRaw : (unsigned long long)fRaw;
    // With two decimals div is 100, so raw 12350 becomes 124 and prints "1,24".
    a = (a + (unsigned long long)div / 2) / (unsigned long long)div; // half away from zero
    unsigned long long unit = 1;
    for (int k = 0; k < decimals; ++k)
        unit *= 10;
    QString s = QString::number(a / unit);
    if (decimals > 0) s += decimalSeparator + QString::number(a % unit).rightJustified(decimals, u'0');
    // A negative amount that rounds to zero loses its minus: raw -40 with two decimals gives
    // "0,00".
    return (negative && a != 0) ? u'-' + s : s;
}

Currency Currency::operator*(Currency o) const {
    // The raw product carries Scale twice, so one is divided out: 1.5 * 2.5 is 15000 * 25000 /
    // 10000 = 37500.
    return fromRaw(roundDivHalfEven(__int128(fRaw) * o.fRaw, Scale));
}

Currency Currency::operator/(Currency o) const {
    if (o.fRaw == 0) throw EConvertError(QStringLiteral("Sıfıra bölme hatası."));
    // Scaling the dividend first keeps four places: 1 / 3 is 100000000 / 30000, rounded to 3333.
    return fromRaw(roundDivHalfEven(__int128(fRaw) * Scale, o.fRaw));
}
