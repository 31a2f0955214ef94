#pragma once
// Display formats of report texts and the default text of a value.
#include <QChar>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace report {

enum class FormatKind { Text, Numeric, DateTime, Boolean };

struct DisplayFormat {
    FormatKind Kind = FormatKind::Text;
    // Numeric: "%2.2n", "%.2f", "%d" or a mask such as "#,##0.00"; DateTime: "dd.mm.yyyy hh:nn";
    // Boolean: "false text,true text".
    QString FormatStr;
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');

    bool operator==(const DisplayFormat&) const = default;
};

// Text of a value without a format: numbers with the decimal comma, dates as dd.mm.yyyy.
QString defaultText(const QVariant& value);
// Text of a value through a display format; a value the format does not fit keeps its default text.
QString formatValue(const QVariant& value, const DisplayFormat& format);

// The largest width and precision a "%w.pX" format can ask for; larger ones are taken as these.
inline constexpr int kMaxFormatWidth = 255;
inline constexpr int kMaxFormatPrecision = 18;
// A numeric format as it is shown: a "%w.pX" format with its width and precision clamped, any
// other format unchanged. Designs apply it when they are loaded.
QString checkedNumberFormat(const QString& format);

QString formatNumber(double value, const QString& format, QChar decimalSep = QLatin1Char(','),
                     QChar thousandSep = QLatin1Char('.'));
// Day-month-year masks: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss, "text" and 'text' literal.
QString formatDateTime(const QDateTime& value, const QString& mask);

// Dates as day numbers (days since 1899-12-30, the fraction is the time of day).
double dateTimeToNumber(const QDateTime& dt);
QDateTime numberToDateTime(double days);
bool isDateValue(const QVariant& v);
QDateTime toDateTime(const QVariant& v);

} // namespace report
