#pragma once
// Pattern formatting of dates and times with the Turkish month and day names.
#include "platform/types/DateTime.h"
#include "platform/types/FormatSettings.h"

#include <QString>

namespace SysUtils {

// Month names 1..12 and day names 1..7 (Pazar = 1, as the platform counts days of the week).
QString LongMonthName(int month);    // "Ocak"
QString ShortMonthName(int month);   // "Oca"
QString LongDayName(int dayOfWeek);  // "Pazar"
QString ShortDayName(int dayOfWeek); // "Paz"

// Pattern tokens (case-insensitive): d dd ddd dddd ddddd (short date) dddddd (long date),
// m mm mmm mmmm (minutes instead when it follows an h or hh token), yy yyyy, h hh, n nn, s ss,
// z zzz, t (short time) tt (long time), c (short date, then the long time when not midnight),
// am/pm a/p ampm (12-hour clock), "/" the date separator, ":" the time separator,
// '…' and "…" literal text. Any other character is written as it is.
QString FormatDateTime(const QString& pattern, TDateTime value, const TFormatSettings& fs = FormatSettings());

} // namespace SysUtils
