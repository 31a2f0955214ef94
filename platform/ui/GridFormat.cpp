/*
 * Turns cell values into text and back by their kind, orders them and sums them up. GridValueKind
 * picks the kind that the other functions take; GridFormatValue makes the shown text, GridEditText
 * the text to edit, and GridParseText reads an edited text back. Where a conversion throws, the
 * two writers fall back to the value's own text, while the reader answers false. The summary
 * accumulator is fed record by record and uses GridCompareValues for its minimum and maximum.
 */
#include "platform/ui/GridFormat.h"
#include "platform/types/Exception.h"
#include "platform/types/FormatDateTime.h"
#include "platform/types/FormatFloat.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/GridTableView.h"
#include "platform/ui/TurkishCollation.h"

#include <cmath>

// A type name wins over the value: the value is looked at only when the name is blank. Names are
// compared with letter case, hence both "Smallint" and "SmallInt".
TGridValueKind GridValueKind(const QString& valueType, const Variant& value) {
    const QString t = valueType.trimmed();
    if (!t.isEmpty()) {
        if (t == QLatin1String("String") || t == QLatin1String("WideString") || t == QLatin1String("BLOB"))
            return TGridValueKind::Text;
        if (t == QLatin1String("Currency") || t == QLatin1String("FMTBcd") || t == QLatin1String("BCD"))
            return TGridValueKind::Money;
        if (t == QLatin1String("Integer") || t == QLatin1String("Smallint") ||
            t == QLatin1String("SmallInt") || t == QLatin1String("Word") || t == QLatin1String("LargeInt"))
            return TGridValueKind::Integer;
        if (t == QLatin1String("Float") || t == QLatin1String("Single")) return TGridValueKind::Float;
        if (t == QLatin1String("DateTime") || t == QLatin1String("SQLTimeStamp") ||
            t == QLatin1String("Date"))
            return TGridValueKind::Date;
        if (t == QLatin1String("Boolean")) return TGridValueKind::Boolean;
        // A name not listed gives Other, even if the value itself is a number.
        return TGridValueKind::Other;
    }
    switch (value.type()) {
    case varCurrency:
        return TGridValueKind::Money;
    case varDouble:
    case varSingle:
        return TGridValueKind::Float;
    case varDate:
    case varSQLTimeStamp:
        return TGridValueKind::Date;
    case varBoolean:
        return TGridValueKind::Boolean;
    default:
        // Types with a case of their own are already gone here, so a Boolean is not taken for an
        // integer.
        if (value.isOrdinal()) return TGridValueKind::Integer;
        if (value.isText()) return TGridValueKind::Text;
        return TGridValueKind::Other;
    }
}

bool GridNumericKind(TGridValueKind k) {
    return k == TGridValueKind::Integer || k == TGridValueKind::Money || k == TGridValueKind::Float;
}

QString GridFormatValue(const Variant& v, TGridValueKind kind, const QString& format) {
    if (v.isNullOrEmpty()) return QString();
    try {
        switch (kind) {
        case TGridValueKind::Money:
            // In the pattern the comma and the point are placeholders; the settings supply the
            // real signs, so 1234.5 shows as 1.234,50 with Turkish ones.
            return SysUtils::FormatCurr(format.isEmpty() ? QStringLiteral("#,##0.00") : format,
                                        v.toCurrency());
        case TGridValueKind::Float:
            if (format.isEmpty()) return SysUtils::FloatToStr(v.toDouble());
            return SysUtils::FormatFloat(format, v.toDouble());
        case TGridValueKind::Integer:
            if (format.isEmpty()) return QString::number(v.toInt64());
            return SysUtils::FormatFloat(format, v.toInt64());
        case TGridValueKind::Date: {
            const TDateTime d = v.toDateTime();
            if (!format.isEmpty()) return SysUtils::FormatDateTime(format, d);
            return SysUtils::DateTimeToStr(d);
        }
        case TGridValueKind::Boolean:
            return v.toBool() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
        default:
            // A pattern is applied only to a value that is a number; a text in such a column stays
            // as it is.
            if (v.isNumeric() && !format.isEmpty()) return SysUtils::FormatFloat(format, v.toDouble());
            return v.toString();
        }
    } catch (const Exception&) {
        return v.toString();
    }
}

// Takes no pattern, so the editor starts from the value and not from its rounded or grouped
// display.
QString GridEditText(const Variant& v, TGridValueKind kind) {
    if (v.isNullOrEmpty()) return QString();
    try {
        switch (kind) {
        case TGridValueKind::Money:
            return v.toCurrency().toString(FormatSettings().DecimalSeparator);
        case TGridValueKind::Float:
            return SysUtils::FloatToStr(v.toDouble());
        case TGridValueKind::Date:
            return SysUtils::DateTimeToStr(v.toDateTime());
        case TGridValueKind::Boolean:
            return v.toBool() ? QStringLiteral("Evet") : QStringLiteral("Hayır");
        default:
            return v.toString();
        }
    } catch (const Exception&) {
        return v.toString();
    }
}

// On false, value keeps what it held, so the caller can go on with the old one.
bool GridParseText(const QString& text, TGridValueKind kind, Variant& value) {
    QString t = text.trimmed();
    if (t.isEmpty()) {
        // A blank entry is an empty string for Text and Other, and Null for the remaining kinds.
        value = kind == TGridValueKind::Text || kind == TGridValueKind::Other ? Variant(QString())
                                                                              : Variant::null();
        return true;
    }
    // With Turkish settings "1.234,56" holds the decimal comma, so its dots are dropped and
    // "1234,56" is read. "1.234" has no comma and goes to the parser with its dot.
    const TFormatSettings& fs = FormatSettings();
    // Grouped numbers ("1.234,56") are read when the decimal separator shows which dots group.
    if (GridNumericKind(kind) && t.contains(fs.DecimalSeparator)) t.remove(fs.ThousandSeparator);
    switch (kind) {
    case TGridValueKind::Money: {
        Currency c;
        if (!SysUtils::TryStrToCurr(t, c)) return false;
        value = Variant(c);
        return true;
    }
    case TGridValueKind::Float: {
        double d = 0;
        if (!SysUtils::TryStrToFloat(t, d)) return false;
        value = Variant(d);
        return true;
    }
    case TGridValueKind::Integer: {
        int64_t i = 0;
        if (!SysUtils::TryStrToInt64(t, i)) return false;
        value = Variant::fromInt64(i);
        return true;
    }
    case TGridValueKind::Date: {
        TDateTime d;
        if (!SysUtils::TryStrToDateTime(t, d)) return false;
        value = Variant(d);
        return true;
    }
    case TGridValueKind::Boolean: {
        // The folded text is compared with small letters, so letter case does not matter. The
        // dotless ı is not in Latin-1, which is why "hayır" needs a QStringLiteral.
        const QString f = TurkishCollation::Fold(t);
        if (f == QLatin1String("evet") || f == QLatin1String("1") || f == QLatin1String("true"))
            value = Variant(true);
        else if (f == QStringLiteral("hayır") || f == QLatin1String("0") || f == QLatin1String("false"))
            value = Variant(false);
        else
            return false;
        return true;
    }
    default:
        // Keeps the text as typed: trimming serves only the blank test above, so outer spaces
        // stay.
        value = Variant(text);
        return true;
    }
}

int GridCompareValues(const Variant& a, const Variant& b) {
    const bool na = a.isNullOrEmpty(), nb = b.isNullOrEmpty();
    // Two empty values are equal and an empty one comes first: Null against 5 gives -1, 5 against
    // Null gives 1.
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    if (a.isText() && b.isText()) return TurkishCollation::Compare(a.toString(), b.toString(), false);
    try {
        return a.compare(b);
    } catch (const Exception&) {
        // Kinds that cannot be compared with each other are ordered by their texts.
        return TurkishCollation::Compare(a.toString(), b.toString(), false);
    }
}

// Keeps two counts: fRecords for each record, fCount for values that are not empty. Adding 10,
// Null and 20 leaves 3 records, 2 values and a sum of 30, so the count is 3 and the average 15.
void TGridSummaryAccumulator::Add(const Variant& v) {
    ++fRecords;
    if (v.isNullOrEmpty()) return;
    ++fCount;
    try {
        switch (fKind) {
        case skSum:
        case skAverage:
            if (fValueKind == TGridValueKind::Money)
                fMoney += v.toCurrency();
            else if (fValueKind == TGridValueKind::Integer)
                fInt += v.toInt64();
            else
                fFloat += v.toDouble();
            break;
        case skMin:
            // An empty fMin means no value yet, as empty values have returned above. Of equal
            // values the first is kept.
            if (fMin.isEmpty() || GridCompareValues(v, fMin) < 0) fMin = v;
            break;
        case skMax:
            if (fMax.isEmpty() || GridCompareValues(v, fMax) > 0) fMax = v;
            break;
        default:
            break;
        }
    } catch (const Exception&) {
        // The conversion throws before the sum is touched, so taking back the count is enough; the
        // record still counts in fRecords.
        --fCount; // a value that is no number is not summed
    }
}

Variant TGridSummaryAccumulator::Result() const {
    switch (fKind) {
    case skCount:
        return Variant::fromInt64(fRecords);
    case skSum:
        // A sum over no values is zero, whereas average, minimum and maximum are then Null.
        if (fValueKind == TGridValueKind::Money) return Variant(fMoney);
        if (fValueKind == TGridValueKind::Integer) return Variant::fromInt64(fInt);
        return Variant(fFloat);
    case skAverage:
        if (fCount == 0) return Variant::null();
        if (fValueKind == TGridValueKind::Money) return Variant(fMoney / Currency(fCount));
        // Divided as doubles, as integer division would cut the average of 1 and 2 to 1 instead of
        // 1.5.
        if (fValueKind == TGridValueKind::Integer) return Variant(double(fInt) / double(fCount));
        return Variant(fFloat / double(fCount));
    case skMin:
        return fMin.isEmpty() ? Variant::null() : fMin;
    case skMax:
        return fMax.isEmpty() ? Variant::null() : fMax;
    default:
        return Variant::null();
    }
}
