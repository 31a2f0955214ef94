#pragma once
// The process-wide number and date settings and the basic text conversions built on them.
// They are the program's own Turkish settings, whatever the machine's locale says.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <cstdint>

struct TFormatSettings {
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = u'.';
    QString CurrencyString = QStringLiteral("TL");
    QChar DateSeparator = u'.';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    QString LongDateFormat = QStringLiteral("d mmmm yyyy dddd");
    QString ShortTimeFormat = QStringLiteral("hh:nn");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    int TwoDigitYearCenturyWindow = 50;
};

// The settings every conversion without an explicit settings argument uses.
TFormatSettings& FormatSettings();

namespace SysUtils {

QString IntToStr(int64_t v);
bool TryStrToInt(const QString& s, int& v); // optional blanks before, sign, digits or $hex
bool TryStrToInt64(const QString& s, int64_t& v);
int StrToInt(const QString& s); // throws EConvertError
int64_t StrToInt64(const QString& s);

// Shortest text with up to 15 significant digits; exponent form beyond that ("1,5E20").
QString FloatToStr(double v, const TFormatSettings& fs = FormatSettings());
// Blanks around, sign, digits, the decimal separator, an exponent; no thousands separators.
bool TryStrToFloat(const QString& s, double& v, const TFormatSettings& fs = FormatSettings());
double StrToFloat(const QString& s, const TFormatSettings& fs = FormatSettings());
bool TryStrToCurr(const QString& s, Currency& v, const TFormatSettings& fs = FormatSettings());
Currency StrToCurr(const QString& s, const TFormatSettings& fs = FormatSettings());
QString CurrToStr(Currency v, const TFormatSettings& fs = FormatSettings());

QString BoolToStr(bool v, bool useBoolStrs = true); // "True"/"False", or "-1"/"0"
bool TryStrToBool(const QString& s, bool& v);       // "True"/"False" (any case) or a number

QString DateToStr(TDateTime d, const TFormatSettings& fs = FormatSettings()); // 31.12.2024
QString TimeToStr(TDateTime t, const TFormatSettings& fs = FormatSettings()); // 14:05:09
// Date, then the time when it is not midnight.
QString DateTimeToStr(TDateTime dt, const TFormatSettings& fs = FormatSettings());
// Day, month, year in the short date order with the date separator (or '/', '-'); a two-digit year
// follows the century window; a missing year is the current one. An optional time may follow.
bool TryStrToDate(const QString& s, TDateTime& d, const TFormatSettings& fs = FormatSettings());
bool TryStrToTime(const QString& s, TDateTime& t, const TFormatSettings& fs = FormatSettings());
bool TryStrToDateTime(const QString& s, TDateTime& dt, const TFormatSettings& fs = FormatSettings());
TDateTime StrToDate(const QString& s, const TFormatSettings& fs = FormatSettings());
TDateTime StrToDateTime(const QString& s, const TFormatSettings& fs = FormatSettings());

} // namespace SysUtils
