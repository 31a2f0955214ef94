#pragma once
// Pattern formatting of numbers and money as the program's reports and screens write them:
// FormatFloat / FormatCurr with section patterns ("#,##0.00;-#,##0.00;0") and FloatToStrF.
// Always the program's own settings (FormatSettings()), never the machine's locale.
#include "platform/types/Currency.h"
#include "platform/types/FormatSettings.h"

#include <QString>
#include <type_traits>

namespace SysUtils {

// Pattern characters: "0" digit (always written), "#" digit (written when significant),
// "." the decimal point (written as the decimal separator), "," anywhere before the point turns
// on thousands grouping, "E+" "E-" "e+" "e-" exponent form, '…' and "…" literal text, ";"
// separates the positive, negative and zero sections. Any other character is written as it is.
// An empty or missing negative section uses the positive one with a "-" in front; an empty or
// missing zero section uses the positive one. A value that rounds to zero in its section is zero.
// Digits are rounded half away from zero on the decimal value: a double is first taken to its
// 15 significant digits (the digits it was typed with), an extended value to 18 (15 when it holds
// exactly a double, as it then came from one).
QString FormatFloat(const QString& pattern, double value, const TFormatSettings& fs = FormatSettings());
QString FormatFloat(const QString& pattern, long double value, const TFormatSettings& fs = FormatSettings());
template <typename T>
requires std::is_integral_v<T> QString FormatFloat(const QString& pattern, T value,
                                                   const TFormatSettings& fs = FormatSettings()) {
    return FormatFloat(pattern, static_cast<long double>(value), fs);
}
// Money is formatted from its exact decimal value.
QString FormatCurr(const QString& pattern, Currency value, const TFormatSettings& fs = FormatSettings());

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// ffGeneral: the shortest text with at most `precision` significant digits (exponent form when
// the number does not fit); ffExponent: d,ddddE+dd with `precision` digits and at least `digits`
// exponent digits; ffFixed: `digits` decimals, no grouping; ffNumber: as ffFixed with thousands
// separators; ffCurrency: as ffNumber followed by a blank and the currency string.
// `precision` is clamped to 1..18 and `digits` to 0..18.
QString FloatToStrF(long double value, TFloatFormat format, int precision, int digits,
                    const TFormatSettings& fs = FormatSettings());

} // namespace SysUtils
