#pragma once
// Date and time as a day number: days since 30 December 1899, the fraction being the time of day.
// Day 0 (30.12.1899 00:00) is the empty date.
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstdint>

struct TDateTime {
    double value = 0.0;

    constexpr TDateTime() = default;
    constexpr TDateTime(double v) : value(v) {}
    constexpr operator double() const { return value; }

    constexpr bool isEmpty() const { return value == 0.0; }

    static TDateTime fromQDate(const QDate& d); // invalid date gives the empty date
    static TDateTime fromQDateTime(const QDateTime& dt);
    static TDateTime fromQTime(const QTime& t);
    QDate toQDate() const;
    QTime toQTime() const;
    QDateTime toQDateTime() const; // local time, no time-zone conversion
};

namespace DateTimeUtils {

constexpr int64_t MillisecondsPerDay = 86400000;

// 1899-12-30 as a Julian day.
constexpr int64_t BaseJulianDay = 2415019;

bool IsValidDate(int year, int month, int day);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// Throw EConvertError on an invalid date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& result);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int msec);

void DecodeDate(TDateTime dt, int& year, int& month, int& day);
void DecodeTime(TDateTime dt, int& hour, int& minute, int& second, int& msec);
// Monday = 1 … Sunday = 7.
int DayOfTheWeek(TDateTime dt);

TDateTime DateOf(TDateTime dt); // time cut off
TDateTime TimeOf(TDateTime dt); // date cut off
TDateTime Now();
TDateTime Date();

// Milliseconds since the base day, and back (negative day numbers count the time forwards, as the
// stored values do: -1.25 is 29.12.1899 06:00).
int64_t ToMilliseconds(TDateTime dt);
TDateTime FromMilliseconds(int64_t ms);

} // namespace DateTimeUtils
