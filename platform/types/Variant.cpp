#include "platform/types/Variant.h"

#include "platform/types/Exception.h"
#include "platform/types/FormatSettings.h"

#include <cmath>

namespace {

// Round half to even, as the platform rounds a float into an integer.
int64_t bankersRound(double v) {
    // The bound is 2^63, the first double past the int64 range. Casting such a value, an infinity
    // or a NaN to int64_t is undefined in C++, so they are stopped before the cast.
    if (!std::isfinite(v) || v >= 9.2233720368547758e18 || v <= -9.2233720368547758e18)
        throw EVariantError(QStringLiteral("Sayı tamsayı sınırlarının dışında."));
    // nearbyint follows the current rounding mode, by default ties to even: 2.5 gives 2 and 3.5
    // gives 4.
    return int64_t(std::nearbyint(v));
}

QString guidText(const QUuid& g) {
    return g.toString(QUuid::WithBraces).toUpper();
}

bool parseGuidText(const QString& text, QUuid& out) {
    if (text.size() != 38 || text[0] != u'{' || text[37] != u'}') return false;
    for (int i = 1; i < 37; ++i) {
        const QChar c = text[i];
        // With the opening brace at 0, groups of 8, 4, 4, 4 and 12 digits put the hyphens at 9,
        // 14, 19 and 24 and the closing brace at 37.
        const bool hyphen = (i == 9 || i == 14 || i == 19 || i == 24);
        if (hyphen ? c != u'-' : !isxdigit(c.toLatin1())) return false;
    }
    out = QUuid::fromString(text);
    return true;
}

} // namespace

Variant::Variant(const QString& v) : fType(varUString) {
    fData.s = new QString(v);
}
Variant::Variant(const char* utf8) : fType(varUString) {
    fData.s = new QString(QString::fromUtf8(utf8));
}
Variant::Variant(const QByteArray& bytes) : fType(varBytes) {
    fData.b = new QByteArray(bytes);
}
Variant::Variant(const QUuid& guid) : fType(varGuid) {
    fData.g = new QUuid(guid);
}
Variant::Variant(const QList<Variant>& items) : fType(varVariantArray) {
    fData.list = new QList<Variant>(items);
}

Variant VarArrayOf(const QList<Variant>& items) {
    return Variant(items);
}

Variant Variant::fromGuidText(const QString& text) {
    QUuid g;
    if (!parseGuidText(text, g))
        throw EVariantError(QStringLiteral("'%1' geçerli bir GUID metni değil.").arg(text));
    return Variant(g);
}

Variant::Variant(const Variant& o) : fType(varEmpty) {
    copyFrom(o);
}

// Takes over the heap pointer, if there is one, and leaves the source Empty; otherwise both
// destructors would delete the same object.
Variant::Variant(Variant&& o) noexcept : fType(o.fType), fData(o.fData) {
    o.fType = varEmpty;
    o.fData.i = 0;
}

Variant& Variant::operator=(const Variant& o) {
    if (this != &o) {
        // The copy is complete before the old content goes. A failed allocation leaves this value
        // as it was, and a list can be assigned one of its own elements, as in v = v[0], although
        // that element goes with the old list.
        Variant tmp(o);
        *this = std::move(tmp);
    }
    return *this;
}

Variant& Variant::operator=(Variant&& o) noexcept {
    if (this != &o) {
        clear();
        fType = o.fType;
        fData = o.fData;
        o.fType = varEmpty;
        o.fData.i = 0;
    }
    return *this;
}

// The three text kinds share one storage form and so one delete. When a list is the last holder of
// its elements, they are destroyed with it and clear themselves in turn. Ending as Empty makes a
// second call do nothing.
void Variant::clear() noexcept {
    switch (fType) {
    case varUString:
    case varString:
    case varOleStr:
        delete fData.s;
        break;
    case varBytes:
        delete fData.b;
        break;
    case varGuid:
        delete fData.g;
        break;
    case varVariantArray:
        delete fData.list;
        break;
    default:
        break;
    }
    fType = varEmpty;
    fData.i = 0;
}

void Variant::copyFrom(const Variant& o) {
    switch (o.fType) {
    case varUString:
    case varString:
    case varOleStr:
        fData.s = new QString(*o.fData.s);
        break;
    case varBytes:
        fData.b = new QByteArray(*o.fData.b);
        break;
    case varGuid:
        fData.g = new QUuid(*o.fData.g);
        break;
    case varVariantArray:
        fData.list = new QList<Variant>(*o.fData.list);
        break;
    default:
        fData = o.fData;
        break;
    }
    // Set last, so that a throwing allocation above never leaves a heap tag over a pointer that
    // was not made.
    fType = o.fType;
}

bool Variant::isOrdinal() const noexcept {
    switch (fType) {
    case varSmallint:
    case varInteger:
    case varBoolean:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
    case varUInt64:
        return true;
    default:
        return false;
    }
}

bool Variant::isFloat() const noexcept {
    return fType == varSingle || fType == varDouble || fType == varCurrency;
}

bool Variant::isNumeric() const noexcept {
    return (isOrdinal() && fType != varBoolean) || isFloat();
}

QString Variant::typeName(VarType t) {
    switch (t) {
    case varEmpty:
        return QStringLiteral("Empty");
    case varNull:
        return QStringLiteral("Null");
    case varSmallint:
        return QStringLiteral("Smallint");
    case varInteger:
        return QStringLiteral("Integer");
    case varSingle:
        return QStringLiteral("Single");
    case varDouble:
        return QStringLiteral("Double");
    case varCurrency:
        return QStringLiteral("Currency");
    case varDate:
        return QStringLiteral("Date");
    case varOleStr:
        return QStringLiteral("OleStr");
    case varBoolean:
        return QStringLiteral("Boolean");
    case varShortInt:
        return QStringLiteral("ShortInt");
    case varByte:
        return QStringLiteral("Byte");
    case varWord:
        return QStringLiteral("Word");
    case varLongWord:
        return QStringLiteral("LongWord");
    case varInt64:
        return QStringLiteral("Int64");
    case varUInt64:
        return QStringLiteral("UInt64");
    case varString:
        return QStringLiteral("String");
    case varUString:
        return QStringLiteral("UnicodeString");
    case varSQLTimeStamp:
        return QStringLiteral("SQLTimeStamp");
    case varGuid:
        return QStringLiteral("Guid");
    case varBytes:
        return QStringLiteral("Array Byte");
    case varVariantArray:
        return QStringLiteral("Array Variant");
    default:
        return QStringLiteral("0x%1").arg(int(t), 4, 16, QLatin1Char('0'));
    }
}

void Variant::castError(VarType to) const {
    throw EVariantError(
        QStringLiteral("%1 türündeki değer %2 türüne çevrilemedi.").arg(typeName(fType), typeName(to)));
}

int64_t Variant::toInt64() const {
    switch (fType) {
    case varEmpty:
        return 0;
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
        return fData.i;
    case varUInt64:
        if (fData.u > uint64_t(INT64_MAX)) castError(varInt64);
        return int64_t(fData.u);
    case varBoolean:
        return fData.i ? -1 : 0;
    case varSingle:
    case varDouble:
    case varDate:
    case varSQLTimeStamp:
        return bankersRound(fData.d);
    case varCurrency:
        // Divides the raw integer directly, so no digits are lost on the way through a double; a
        // tie goes to the even number.
        return roundDivHalfEven(fData.i, Currency::Scale);
    case varUString:
    case varString:
    case varOleStr: {
        int64_t r;
        // The integer reading comes first because a double holds whole numbers exactly only up to
        // 2^53: 9007199254740993 would come back as 9007199254740992. Text with a fraction is
        // rounded by the second step.
        if (SysUtils::TryStrToInt64(*fData.s, r)) return r;
        double d;
        if (SysUtils::TryStrToFloat(*fData.s, d)) return bankersRound(d);
        bool b;
        if (SysUtils::TryStrToBool(*fData.s, b)) return b ? -1 : 0;
        castError(varInt64);
    }
    default:
        castError(varInt64);
    }
}

// Int64 4294967301 wraps to 5 and LongWord 4294967295 to -1, while text with the same digits
// raises the error, since only ordinal kinds wrap. A UInt64 above INT64_MAX does not get as far as
// the wrap, because toInt64 already refuses it.
int Variant::toInt() const {
    const int64_t v = toInt64();
    if (v < INT32_MIN || v > INT32_MAX) {
        // Wider integers wrap the way a 32-bit cast wraps them; floats out of range are an error.
        if (isOrdinal()) return int(uint32_t(uint64_t(v)));
        castError(varInteger);
    }
    return int(v);
}

double Variant::toDouble() const {
    switch (fType) {
    case varEmpty:
        return 0;
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
        return double(fData.i);
    case varUInt64:
        return double(fData.u);
    case varBoolean:
        return fData.i ? -1.0 : 0.0;
    case varSingle:
    case varDouble:
    case varDate:
    case varSQLTimeStamp:
        return fData.d;
    case varCurrency:
        return Currency::fromRaw(fData.i).toDouble();
    case varUString:
    case varString:
    case varOleStr: {
        double d;
        if (SysUtils::TryStrToFloat(*fData.s, d)) return d;
        bool b;
        if (SysUtils::TryStrToBool(*fData.s, b)) return b ? -1.0 : 0.0;
        castError(varDouble);
    }
    default:
        castError(varDouble);
    }
}

Currency Variant::toCurrency() const {
    switch (fType) {
    case varEmpty:
        return {};
    case varCurrency:
        return Currency::fromRaw(fData.i);
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
        // A Currency keeps the amount times Scale in 64 bits, so whole numbers have to be limited
        // before they are scaled, or the product would overflow.
        if (fData.i > INT64_MAX / Currency::Scale || fData.i < INT64_MIN / Currency::Scale)
            castError(varCurrency);
        return Currency(int64_t(fData.i));
    case varBoolean:
        return Currency(fData.i ? -1 : 0);
    case varUString:
    case varString:
    case varOleStr: {
        Currency c;
        if (SysUtils::TryStrToCurr(*fData.s, c)) return c;
        bool b;
        if (SysUtils::TryStrToBool(*fData.s, b)) return Currency(b ? -1 : 0);
        castError(varCurrency);
    }
    case varNull:
    case varGuid:
    case varBytes:
    case varVariantArray:
        castError(varCurrency);
    default:
        try {
            return Currency::fromDouble(toDouble());
        } catch (const EConvertError&) {
            castError(varCurrency);
        }
    }
}

bool Variant::toBool() const {
    switch (fType) {
    case varEmpty:
        return false;
    case varBoolean:
        return fData.i != 0;
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
    case varCurrency:
        return fData.i != 0;
    case varUInt64:
        return fData.u != 0;
    case varSingle:
    case varDouble:
    case varDate:
    case varSQLTimeStamp:
        return fData.d != 0;
    case varUString:
    case varString:
    case varOleStr: {
        bool b;
        if (SysUtils::TryStrToBool(*fData.s, b)) return b;
        castError(varBoolean);
    }
    default:
        castError(varBoolean);
    }
}

TDateTime Variant::toDateTime() const {
    switch (fType) {
    case varEmpty:
        return {};
    case varDate:
    case varSQLTimeStamp:
    case varSingle:
    case varDouble:
        return fData.d;
    case varUString:
    case varString:
    case varOleStr: {
        TDateTime d;
        // Text is tried as a date first and only then as a plain number of days, so text that
        // reads both ways is taken as a date.
        if (SysUtils::TryStrToDateTime(*fData.s, d)) return d;
        double f;
        if (SysUtils::TryStrToFloat(*fData.s, f)) return f;
        castError(varDate);
    }
    case varNull:
    case varGuid:
    case varBytes:
    case varVariantArray:
        castError(varDate);
    default:
        return toDouble();
    }
}

QString Variant::toString() const {
    switch (fType) {
    case varEmpty:
    case varNull:
        return {};
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
        return QString::number(fData.i);
    case varUInt64:
        return QString::number(fData.u);
    case varBoolean:
        return SysUtils::BoolToStr(fData.i != 0);
    case varSingle:
        return SysUtils::FloatToStr(double(float(fData.d)));
    case varDouble:
        return SysUtils::FloatToStr(fData.d);
    case varCurrency:
        return SysUtils::CurrToStr(Currency::fromRaw(fData.i));
    case varDate:
    case varSQLTimeStamp:
        return SysUtils::DateTimeToStr(fData.d);
    case varUString:
    case varString:
    case varOleStr:
        return *fData.s;
    case varGuid:
        return guidText(*fData.g);
    case varBytes:
        // Sequences that are not valid UTF-8 turn into replacement characters, so such bytes do
        // not survive a trip to text and back.
        return QString::fromUtf8(*fData.b);
    default:
        castError(varUString);
    }
}

// Kinds without a byte form of their own go through their text: Integer 12 gives the two
// characters "12", not four binary bytes. Null gives an empty array instead of an error. A GUID
// gives its 16 bytes in RFC 4122 order.
QByteArray Variant::toBytes() const {
    switch (fType) {
    case varEmpty:
    case varNull:
        return {};
    case varBytes:
        return *fData.b;
    case varGuid:
        return fData.g->toRfc4122();
    case varVariantArray:
        castError(varBytes);
    default:
        return toString().toUtf8();
    }
}

QUuid Variant::toGuid() const {
    switch (fType) {
    case varGuid:
        return *fData.g;
    case varUString:
    case varString:
    case varOleStr: {
        QUuid g;
        if (parseGuidText(*fData.s, g)) return g;
        castError(varGuid);
    }
    default:
        castError(varGuid);
    }
}

const QList<Variant>& Variant::toList() const {
    // A static list gives the reference something that outlives the call. For an array the
    // reference points into this value and ends with its next assignment.
    static const QList<Variant> none;
    return fType == varVariantArray ? *fData.list : none;
}

const Variant& Variant::operator[](int i) const {
    if (fType != varVariantArray || i < 0 || i >= fData.list->size())
        throw EVariantError(QStringLiteral("Dizi sınırlarının dışında bir öğe istendi: %1").arg(i));
    return (*fData.list)[i];
}

Variant Variant::asType(VarType t) const {
    // A value already of the kind is copied before any conversion can refuse it: a UInt64 above
    // INT64_MAX or an array of Variants would otherwise fail below.
    if (t == fType) return *this;
    switch (t) {
    case varEmpty:
        return Variant();
    case varNull:
        return null();
    case varSmallint:
        // Narrow kinds keep the low bits of the 32-bit result: 70000 as Smallint becomes 4464, and
        // 300 as Byte becomes 44.
        return fromSmallInt(int16_t(toInt()));
    case varInteger:
        return Variant(toInt());
    case varShortInt:
        return fromShortInt(int8_t(toInt()));
    case varByte:
        return fromByte(uint8_t(toInt()));
    case varWord:
        return fromWord(uint16_t(toInt()));
    case varLongWord:
        // Goes through 64 bits because toInt would refuse a Double such as 3000000000, which fits
        // a LongWord.
        return fromLongWord(uint32_t(toInt64()));
    case varInt64:
        return fromInt64(toInt64());
    case varUInt64:
        return fromUInt64(uint64_t(toInt64()));
    case varSingle:
        return Variant(float(toDouble()));
    case varDouble:
        return Variant(toDouble());
    case varCurrency:
        return Variant(toCurrency());
    case varDate:
        return Variant(toDateTime());
    case varSQLTimeStamp:
        return fromSQLTimeStamp(toDateTime());
    case varBoolean:
        return Variant(toBool());
    case varUString:
    case varString:
    case varOleStr: {
        // toString gives Null as an empty text, so without this test the cast would lose the
        // difference between them.
        if (isNull()) castError(t);
        Variant r(toString());
        r.fType = t;
        return r;
    }
    case varGuid:
        return Variant(toGuid());
    case varBytes:
        return Variant(toBytes());
    default:
        castError(t);
    }
}

bool Variant::operator==(const Variant& o) const {
    // Null is settled first, so that comparing it with a GUID gives false instead of the error
    // below.
    if (isNull() || o.isNull()) return isNull() && o.isNull();
    if (fType == varGuid || o.fType == varGuid) {
        if (fType == varGuid && o.fType == varGuid) return *fData.g == *o.fData.g;
        throw EVariantError(QStringLiteral("GUID değeri yalnız başka bir GUID ile karşılaştırılabilir."));
    }
    // Lists are equal when their elements are, by this same operator. This has to precede the
    // bytes test, since toBytes raises an error for a list.
    if (fType == varVariantArray || o.fType == varVariantArray)
        return fType == o.fType && *fData.list == *o.fData.list;
    if (fType == varBytes || o.fType == varBytes) return toBytes() == o.toBytes();
    // compare raises an error for a number against text that is no number; for equality that
    // simply means different. So "12" equals 12, and "abc" does not.
    try {
        return compare(o) == 0;
    } catch (const EVariantError&) {
        return false;
    }
}

int Variant::compare(const Variant& o) const {
    // The ranks put Null before Empty and Empty before all other values. Empty is therefore less
    // than 0 or an empty text, not equal to them, even though it converts to both.
    const int rankA = isNull() ? 0 : isEmpty() ? 1 : 2;
    const int rankB = o.isNull() ? 0 : o.isEmpty() ? 1 : 2;
    if (rankA != 2 || rankB != 2) return rankA < rankB ? -1 : rankA > rankB ? 1 : 0;
    // isArray covers byte arrays too, so they can be tested for equality but not sorted.
    if (fType == varGuid || o.fType == varGuid || isArray() || o.isArray())
        throw EVariantError(QStringLiteral("Bu türdeki değerler sıralanamaz."));
    if (isText() && o.isText()) {
        const int c = fData.s->compare(*o.fData.s);
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    if (fType == varCurrency && o.fType == varCurrency) return fData.i < o.fData.i ? -1 : fData.i > o.fData.i;
    // Integers stay out of doubles, which cannot tell 9007199254740993 from 9007199254740992.
    // UInt64 is left out because toInt64 raises an error above INT64_MAX. True takes part as -1
    // and so sorts before False.
    if (isOrdinal() && o.isOrdinal() && fType != varUInt64 && o.fType != varUInt64) {
        const int64_t a = toInt64(), b = o.toInt64();
        return a < b ? -1 : a > b;
    }
    // Mixed kinds compare as numbers (a text that is no number cannot be ordered against one).
    const double a = toDouble(), b = o.toDouble();
    return a < b ? -1 : a > b ? 1 : 0;
}
