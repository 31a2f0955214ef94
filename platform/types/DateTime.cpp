/*
 * Converts between calendar fields, Qt date and time types, milliseconds and the day number held
 * in TDateTime. Encoding checks the fields, then joins whole days and a day fraction; decoding
 * goes through split(), which rounds the fraction to whole milliseconds. Both directions keep one
 * sign rule: the fraction counts forwards within its day even when the day number is negative. The
 * Try functions report bad fields by returning false, while their Encode partners throw.
 */
#include "platform/types/DateTime.h"

#include "platform/types/Exception.h"

#include <cmath>

namespace DateTimeUtils {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A month outside 1..12 gives 0 days.
int DaysInMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

// Leaves result untouched on failure. 1.1.1900 is Julian day 2415021, so it is stored as 2.
bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
    if (!IsValidDate(year, month, day)) return false;
    result = double(QDate(year, month, day).toJulianDay() - BaseJulianDay);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime r;
    if (!TryEncodeDate(year, month, day, r))
        throw EConvertError(QStringLiteral("Geçersiz tarih: %1.%2.%3").arg(day).arg(month).arg(year));
    return r;
}

bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
        msec > 999)
        return false;
    // 06:00 is 21600000 of 86400000 ms, stored as 0.25. Hour 24 and second 60 have been refused
    // above, so the result stays below 1.
    result = double(((hour * 60 + minute) * 60 + second) * 1000 + msec) / double(MillisecondsPerDay);
    return true;
}

TDateTime EncodeTime(int hour, int minute, int second, int msec) {
    TDateTime r;
    if (!TryEncodeTime(hour, minute, second, msec, r))
        throw EConvertError(QStringLiteral("Geçersiz saat: %1:%2:%3").arg(hour).arg(minute).arg(second));
    return r;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec) {
    const double d = EncodeDate(year, month, day);
    const double t = EncodeTime(hour, minute, second, msec);
    // For a negative day the time is subtracted so that its absolute fraction still reads as the
    // time of day: day -1 at 06:00 is -1.25, not -0.75.
    return d >= 0 ? d + t : d - t;
}

// Scales the signed day number, whole part and fraction rounded separately: -1.25 gives -86400000
// - 21600000 = -108000000.
int64_t ToMilliseconds(TDateTime dt) {
    const double v = dt.value;
    const double day = std::trunc(v);
    const double frac = std::fabs(v - day);
    return int64_t(day) * MillisecondsPerDay +
           (v < 0 ? -1 : 1) * int64_t(std::llround(frac * MillisecondsPerDay));
}

TDateTime FromMilliseconds(int64_t ms) {
    const int64_t day = ms / MillisecondsPerDay;
    // Division truncates towards zero, so day and rest share a sign and -108000000 comes back as
    // -1 - 0.25.
    const int64_t rest = ms % MillisecondsPerDay;
    return double(day) + double(rest) / double(MillisecondsPerDay);
}

static void split(TDateTime dt, int64_t& day, int64_t& msOfDay) {
    // The date part is the whole part (towards zero); the time part is the absolute fraction.
    const double v = dt.value;
    const double whole = std::trunc(v);
    int64_t ms = std::llround(std::fabs(v - whole) * MillisecondsPerDay);
    day = int64_t(whole);
    // Rounding can reach a full 86400000 ms, which would decode as hour 24; the carry keeps
    // msOfDay below one day.
    if (ms >= MillisecondsPerDay) {
        ms -= MillisecondsPerDay;
        day += v < 0 ? -1 : 1;
    }
    msOfDay = ms;
}

void DecodeDate(TDateTime dt, int& year, int& month, int& day) {
    int64_t d, ms;
    split(dt, d, ms);
    const QDate q = QDate::fromJulianDay(d + BaseJulianDay);
    year = q.year();
    month = q.month();
    day = q.day();
}

void DecodeTime(TDateTime dt, int& hour, int& minute, int& second, int& msec) {
    int64_t d, ms;
    split(dt, d, ms);
    msec = int(ms % 1000);
    ms /= 1000;
    second = int(ms % 60);
    ms /= 60;
    minute = int(ms % 60);
    hour = int(ms / 60);
}

int DayOfTheWeek(TDateTime dt) {
    int64_t d, ms;
    split(dt, d, ms);
    return QDate::fromJulianDay(d + BaseJulianDay).dayOfWeek();
}

// Cuts without the rounding of split(): a positive value less than half a millisecond before
// midnight keeps its day here, while DecodeDate gives the next one.
TDateTime DateOf(TDateTime dt) {
    return std::trunc(dt.value);
}
TDateTime TimeOf(TDateTime dt) {
    return std::fabs(dt.value - std::trunc(dt.value));
}
TDateTime Now() {
    return TDateTime::fromQDateTime(QDateTime::currentDateTime());
}
TDateTime Date() {
    return TDateTime::fromQDate(QDate::currentDate());
}

} // namespace DateTimeUtils

using namespace DateTimeUtils;

TDateTime TDateTime::fromQDate(const QDate& d) {
    if (!d.isValid()) return {};
    return double(d.toJulianDay() - BaseJulianDay);
}

// An invalid time gives 0, the same value as midnight.
TDateTime TDateTime::fromQTime(const QTime& t) {
    if (!t.isValid()) return {};
    return double(t.msecsSinceStartOfDay()) / double(MillisecondsPerDay);
}

TDateTime TDateTime::fromQDateTime(const QDateTime& dt) {
    if (!dt.isValid()) return {};
    const double d = fromQDate(dt.date());
    const double t = fromQTime(dt.time());
    // Same sign rule as in EncodeDateTime.
    return d >= 0 ? d + t : d - t;
}

QDate TDateTime::toQDate() const {
    int y, m, d;
    DecodeDate(*this, y, m, d);
    return QDate(y, m, d);
}

QTime TDateTime::toQTime() const {
    int h, n, s, ms;
    DecodeTime(*this, h, n, s, ms);
    return QTime(h, n, s, ms);
}

// Both halves go through split() with the same value, so when the time rounds up to midnight the
// date moves on with it.
QDateTime TDateTime::toQDateTime() const {
    return QDateTime(toQDate(), toQTime());
}
