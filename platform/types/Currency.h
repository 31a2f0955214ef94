#pragma once
// Fixed-point money: a 64-bit count of ten-thousandths (four decimal places).
// Addition and subtraction are exact; multiplication, division and conversion from double round
// half to even at the fourth place, as the fixed-point type the stored data was written with.
#include <QString>
#include <cstdint>
#include <optional>

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    constexpr Currency(int v) : fRaw(int64_t(v) * Scale) {}
    constexpr Currency(int64_t v) : fRaw(v * Scale) {}
    static constexpr Currency fromRaw(int64_t raw) {
        Currency c;
        c.fRaw = raw;
        return c;
    }
    // Rounds half to even at the fourth decimal place; throws EConvertError when out of range.
    static Currency fromDouble(double v);
    // Exact decimal reading: an optional sign, digits, one decimal separator ('.' or the given
    // one) and decimals (beyond four they are rounded half to even); blanks around are allowed.
    // No thousands separators: "1.234,56" is not read here.
    static std::optional<Currency> tryParse(const QString& text, QChar decimalSeparator = u'.');

    constexpr int64_t raw() const { return fRaw; }
    double toDouble() const { return double(fRaw) / double(Scale); }
    // Whole part towards zero.
    constexpr int64_t trunc() const { return fRaw / Scale; }
    // Text with the given decimal separator and no trailing zeros ("12,5", "-3", "0,0001").
    QString toString(QChar decimalSeparator = u',') const;
    // Text with exactly `decimals` places (0..4), rounded half away from zero.
    QString toFixed(int decimals, QChar decimalSeparator = u',') const;

    constexpr Currency operator-() const { return fromRaw(-fRaw); }
    constexpr Currency operator+(Currency o) const { return fromRaw(fRaw + o.fRaw); }
    constexpr Currency operator-(Currency o) const { return fromRaw(fRaw - o.fRaw); }
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const; // throws EConvertError on division by zero
    Currency operator*(int64_t n) const { return fromRaw(fRaw * n); }
    Currency operator*(int n) const { return fromRaw(fRaw * n); }
    Currency& operator+=(Currency o) {
        fRaw += o.fRaw;
        return *this;
    }
    Currency& operator-=(Currency o) {
        fRaw -= o.fRaw;
        return *this;
    }
    Currency& operator*=(Currency o) { return *this = *this * o; }
    Currency& operator/=(Currency o) { return *this = *this / o; }

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool operator==(const Currency&) const = default;

    static constexpr Currency max() { return fromRaw(INT64_MAX); }
    static constexpr Currency min() { return fromRaw(INT64_MIN); }

private:
    int64_t fRaw = 0;
};

// Rounds a / b to the nearest integer, ties to even (b != 0).
int64_t roundDivHalfEven(__int128 a, __int128 b);
