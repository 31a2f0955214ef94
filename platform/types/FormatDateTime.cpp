/*
 * Writes a date and time by walking a pattern from left to right and replacing runs of token
 * letters. FormatDateTime decodes the value once into Parts, and format() appends to a single
 * output string. Tokens that stand for a whole date or time call format() again with a pattern
 * from the settings, one level deeper. The meaning of "m" depends on what came before it, so the
 * walk carries a flag for a preceding hour.
 */
#include "platform/types/FormatDateTime.h"

#include <QStringList>
#include <algorithm>

namespace SysUtils {

namespace {

const char16_t* const kAylar[12] = {u"Ocak",   u"Şubat",   u"Mart",  u"Nisan", u"Mayıs", u"Haziran",
                                    u"Temmuz", u"Ağustos", u"Eylül", u"Ekim",  u"Kasım", u"Aralık"};
const char16_t* const kKisaAylar[12] = {u"Oca", u"Şub", u"Mar", u"Nis", u"May", u"Haz",
                                        u"Tem", u"Ağu", u"Eyl", u"Eki", u"Kas", u"Ara"};
// Sunday comes first, matching Parts::dayOfWeek after 1 is taken off; the order must stay in step
// with the conversion in FormatDateTime.
const char16_t* const kGunler[7] = {u"Pazar",    u"Pazartesi", u"Salı",     u"Çarşamba",
                                    u"Perşembe", u"Cuma",      u"Cumartesi"};
const char16_t* const kKisaGunler[7] = {u"Paz", u"Pzt", u"Sal", u"Çar", u"Per", u"Cum", u"Cmt"};

// Pads to at least two digits and does not cut longer numbers.
QString two(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

// Counts the same letter from i on in either case, so "Dd" is a run of two. The letter passed in
// must be lower case.
int countRun(const QString& p, int i, QChar lower) {
    int n = 0;
    while (i + n < p.size() && p[i + n].toLower() == lower)
        ++n;
    return n;
}

// Near the end of the pattern mid() returns a shorter text, which simply compares unequal.
bool startsWithCI(const QString& p, int i, const char* text) {
    return p.mid(i, int(qstrlen(text))).compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

struct Parts {
    int year, month, day, hour, minute, second, msec, dayOfWeek; // dayOfWeek: Sunday = 1
};

void format(QString& out, const QString& p, const Parts& t, TDateTime value, const TFormatSettings& fs,
            int depth);

// Whether the pattern holds an am/pm marker (then h and hh count on a 12-hour clock).
bool hasAmPm(const QString& p) {
    // The whole pattern is searched beforehand because the marker usually follows the hour: in
    // "h:nn am/pm" the "h" must already know about it.
    return p.contains(QLatin1String("am/pm"), Qt::CaseInsensitive) ||
           p.contains(QLatin1String("a/p"), Qt::CaseInsensitive) ||
           p.contains(QLatin1String("ampm"), Qt::CaseInsensitive);
}

void format(QString& out, const QString& p, const Parts& t, TDateTime value, const TFormatSettings& fs,
            int depth) {
    // Ends the recursion when a pattern from the settings refers to itself. The caller's pattern
    // has depth 0; a ShortDateFormat holding "ddddd" is entered at depths 1 and 2, and the call at
    // depth 3 writes nothing.
    if (depth > 2) return;
    // Decided for this pattern alone: a marker in the caller's pattern does not switch a nested
    // time format to the 12-hour clock.
    const bool twelve = hasAmPm(p);
    // Set by an hour token and cleared by the other date and time tokens. Quoted text, separators,
    // am/pm markers and plain characters leave it alone, so the "mm" in "hh:mm" means minutes.
    bool lastWasHour = false;
    int i = 0;
    while (i < p.size()) {
        const QChar c = p[i];
        const QChar lc = c.toLower();
        if (c == u'"' || c == u'\'') {
            const int end = int(p.indexOf(c, i + 1));
            // The literal runs to the next quote of the same kind, so the other kind can stand
            // inside it. Without a closing quote the rest of the pattern is literal.
            const int stop = end < 0 ? int(p.size()) : end;
            out += p.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        // An "a" that starts none of the three markers falls through and is written as it is.
        if (lc == u'a') {
            if (startsWithCI(p, i, "am/pm")) {
                const QString s = p.mid(i, 5);
                // The first letter of the marker decides the case of the output: "AM/PM" gives
                // "PM", "am/pm" gives "pm".
                const bool upper = s[0].isUpper();
                out += t.hour < 12 ? (upper ? QStringLiteral("AM") : QStringLiteral("am"))
                                   : (upper ? QStringLiteral("PM") : QStringLiteral("pm"));
                i += 5;
                continue;
            }
            if (startsWithCI(p, i, "a/p")) {
                const bool upper = p[i].isUpper();
                out += t.hour < 12 ? (upper ? u'A' : u'a') : (upper ? u'P' : u'p');
                i += 3;
                continue;
            }
            if (startsWithCI(p, i, "ampm")) {
                out += t.hour < 12 ? QStringLiteral("ÖÖ") : QStringLiteral("ÖS");
                i += 4;
                continue;
            }
        }
        const int run = (lc == u'd' || lc == u'm' || lc == u'y' || lc == u'h' || lc == u'n' || lc == u's' ||
                         lc == u'z' || lc == u't' || lc == u'c')
                            ? countRun(p, i, lc)
                            : 0;
        if (lc == u'd') {
            // Runs longer than six count as six, but i still moves over the full run, so no
            // letters are left to be read as a new token.
            const int n = std::min(run, 6);
            switch (n) {
            case 1:
                out += QString::number(t.day);
                break;
            case 2:
                out += two(t.day);
                break;
            case 3:
                out += ShortDayName(t.dayOfWeek);
                break;
            case 4:
                out += LongDayName(t.dayOfWeek);
                break;
            case 5:
                format(out, fs.ShortDateFormat, t, value, fs, depth + 1);
                break;
            default:
                format(out, fs.LongDateFormat, t, value, fs, depth + 1);
                break;
            }
            i += run;
            lastWasHour = false;
            continue;
        }
        if (lc == u'm') {
            const int n = std::min(run, 4);
            // Minutes only for one or two letters right after an hour: "hh:mm mm" gives minutes
            // and then the month, since the first "mm" clears the flag. "mmm" is a month name even
            // after an hour.
            if (lastWasHour && n <= 2) {
                out += n == 1 ? QString::number(t.minute) : two(t.minute);
            } else {
                switch (n) {
                case 1:
                    out += QString::number(t.month);
                    break;
                case 2:
                    out += two(t.month);
                    break;
                case 3:
                    out += ShortMonthName(t.month);
                    break;
                default:
                    out += LongMonthName(t.month);
                    break;
                }
            }
            i += run;
            lastWasHour = false;
            continue;
        }
        if (lc == u'y') {
            // One or two letters give the last two digits of the year; three or more give at least
            // four digits.
            out += run <= 2 ? two(t.year % 100) : QString::number(t.year).rightJustified(4, u'0');
            i += run;
            lastWasHour = false;
            continue;
        }
        if (lc == u'h') {
            int h = t.hour;
            if (twelve) {
                // Hour 0 becomes 12, 12 stays 12 and 13 becomes 1.
                h %= 12;
                if (h == 0) h = 12;
            }
            out += run == 1 ? QString::number(h) : two(h);
            i += run;
            lastWasHour = true;
            continue;
        }
        if (lc == u'n') {
            out += run == 1 ? QString::number(t.minute) : two(t.minute);
            i += run;
            lastWasHour = false;
            continue;
        }
        if (lc == u's') {
            out += run == 1 ? QString::number(t.second) : two(t.second);
            i += run;
            lastWasHour = false;
            continue;
        }
        if (lc == u'z') {
            // With 7 ms, "z" and "zz" give "7" while "zzz" gives "007".
            out += run >= 3 ? QString::number(t.msec).rightJustified(3, u'0') : QString::number(t.msec);
            i += run;
            lastWasHour = false;
            continue;
        }
        if (lc == u't') {
            format(out, run >= 2 ? fs.LongTimeFormat : fs.ShortTimeFormat, t, value, fs, depth + 1);
            i += run;
            lastWasHour = false;
            continue;
        }
        if (lc == u'c') {
            format(out, fs.ShortDateFormat, t, value, fs, depth + 1);
            // At exactly midnight the blank and the time are left out.
            if (t.hour || t.minute || t.second || t.msec) {
                out += u' ';
                format(out, fs.LongTimeFormat, t, value, fs, depth + 1);
            }
            i += run;
            lastWasHour = false;
            continue;
        }
        if (c == u'/') {
            out += fs.DateSeparator;
            ++i;
            continue;
        }
        if (c == u':') {
            out += fs.TimeSeparator;
            ++i;
            continue;
        }
        // Blanks and other characters between an hour and "mm" keep the minute meaning.
        out += c;
        ++i;
    }
}

} // namespace

// Here and in the three functions below, a number out of range gives an empty string.
QString LongMonthName(int month) {
    return month >= 1 && month <= 12 ? QString::fromUtf16(kAylar[month - 1]) : QString();
}
QString ShortMonthName(int month) {
    return month >= 1 && month <= 12 ? QString::fromUtf16(kKisaAylar[month - 1]) : QString();
}
QString LongDayName(int d) {
    return d >= 1 && d <= 7 ? QString::fromUtf16(kGunler[d - 1]) : QString();
}
QString ShortDayName(int d) {
    return d >= 1 && d <= 7 ? QString::fromUtf16(kKisaGunler[d - 1]) : QString();
}

QString FormatDateTime(const QString& pattern, TDateTime value, const TFormatSettings& fs) {
    Parts t{};
    DateTimeUtils::DecodeDate(value, t.year, t.month, t.day);
    DateTimeUtils::DecodeTime(value, t.hour, t.minute, t.second, t.msec);
    // The % 7 turns Sunday's 7 into 0 before 1 is added, while Monday's 1 becomes 2.
    t.dayOfWeek = DateTimeUtils::DayOfTheWeek(value) % 7 + 1; // Monday 1 … Sunday 7 -> Sunday 1
    QString out;
    // An empty pattern means "c".
    format(out, pattern.isEmpty() ? QStringLiteral("c") : pattern, t, value, fs, 0);
    return out;
}

} // namespace SysUtils
