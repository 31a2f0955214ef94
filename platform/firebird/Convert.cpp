/*
 * Converts between C++ values and the raw message buffers exchanged with Firebird. Message::build
 * lays out one slot per column from the metadata and ends in reset, which makes every value NULL.
 * For reading, rawAt finds a slot's bytes in a message, and the to... functions turn that Raw into
 * the wanted type, getting blob content through a BlobReader. For writing, the write... functions
 * choose by the column's kind, store the bytes in the slot or set blob bytes aside, and clear the
 * null indicator. A value that doesn't fit or can't be converted ends in conversionError, which
 * throws with the column's name and type.
 */
#include "platform/firebird/Convert.h"

#include "platform/types/Exception.h"
#include "platform/types/FormatSettings.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace fb::detail {

using namespace Firebird;

namespace {

constexpr int64_t kMsPerDay = DateTimeUtils::MillisecondsPerDay;
constexpr int kIscDateOfBase = 15018; // 1899-12-30 as a Firebird day number (days since 1858-11-17)

int64_t pow10(int n) {
    int64_t r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// Firebird gives column lengths in bytes, so this is the divisor that turns them into characters:
// 40 bytes of UTF8 are 10 characters. Character sets not listed count as one byte per character.
int bytesPerChar(unsigned charSet) {
    switch (charSet & 0xFF) {
    case 4:
        return 4; // UTF8
    case 3:
        return 3; // UNICODE_FSS
    default:
        return 1;
    }
}

// A negative scale marks a NUMERIC or DECIMAL, which Firebird keeps in a plain integer type. The
// kind then no longer tells the slot's width, so integral and putIntegral go by SqlType instead.
FieldKind kindOf(unsigned type, int subType, int scale) {
    switch (type) {
    case SQL_TEXT:
        return FieldKind::Char;
    case SQL_VARYING:
        return FieldKind::VarChar;
    case SQL_SHORT:
        return scale < 0 ? FieldKind::Numeric : FieldKind::SmallInt;
    case SQL_LONG:
        return scale < 0 ? FieldKind::Numeric : FieldKind::Integer;
    case SQL_INT64:
        return scale < 0 ? FieldKind::Numeric : FieldKind::BigInt;
    case SQL_FLOAT:
        return FieldKind::Float;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return FieldKind::Double;
    case SQL_TYPE_DATE:
        return FieldKind::Date;
    case SQL_TYPE_TIME:
        return FieldKind::Time;
    case SQL_TIMESTAMP:
        return FieldKind::TimeStamp;
    case SQL_BOOLEAN:
        return FieldKind::Boolean;
    case SQL_BLOB:
        return subType == 1 ? FieldKind::TextBlob : FieldKind::Blob;
    case SQL_ARRAY:
        return FieldKind::Array;
    case SQL_NULL:
        return FieldKind::Null;
    default:
        return FieldKind::Unknown;
    }
}

// The integer held by an integral slot (SMALLINT, INTEGER, BIGINT and their scaled forms).
int64_t integral(const Raw& r) {
    switch (r.info->SqlType) {
    case SQL_SHORT: {
        int16_t v;
        std::memcpy(&v, r.data, 2);
        return v;
    }
    case SQL_LONG: {
        int32_t v;
        std::memcpy(&v, r.data, 4);
        return v;
    }
    default: {
        int64_t v;
        std::memcpy(&v, r.data, 8);
        return v;
    }
    }
}

// A CHAR(3) in UTF8 arrives as 12 bytes, so "abc" carries nine spaces. The first loop cuts back to
// the declared 3 characters; trimChar also removes the padding that belongs to the value, so "a"
// followed by two spaces becomes "a". VARCHAR text is returned as it came.
QString textOf(const Raw& r, bool trimChar) {
    QString s = QString::fromUtf8(reinterpret_cast<const char*>(r.data), qsizetype(r.length));
    if (r.info->Kind == FieldKind::Char) {
        // A CHAR(n) value is n characters; the message pads it to n × bytes-per-character.
        const int n = r.info->CharLength;
        while (s.size() > n && s.endsWith(u' '))
            s.chop(1);
        if (trimChar)
            while (s.endsWith(u' '))
                s.chop(1);
    }
    return s;
}

// Writes the digits without going through double. For -5 at scale -2 the digits are padded to
// "005" and split into "0" and "05", giving "-0", the separator and "05". Trailing zeros of the
// fraction go: 1250 at scale -2 ends in a single 5 after the 12, and 1200 is just "12".
QString scaledText(int64_t v, int scale) {
    const QChar sep = FormatSettings().DecimalSeparator;
    if (scale >= 0) return QString::number(v);
    const bool neg = v < 0;
    // Work on the magnitude as unsigned, INT64_MIN included.
    uint64_t m = neg ? uint64_t(0) - uint64_t(v) : uint64_t(v);
    QString digits = QString::number(m);
    const int s = -scale;
    // Pads until at least one digit is left for the whole part.
    while (digits.size() <= s)
        digits.prepend(u'0');
    QString whole = digits.left(digits.size() - s), frac = digits.right(s);
    while (frac.endsWith(u'0'))
        frac.chop(1);
    QString out = neg ? QStringLiteral("-") : QString();
    out += whole;
    if (!frac.isEmpty()) out += sep + frac;
    return out;
}

// Exact decimal reading into an integer scaled by 10^-scale (half-even beyond the scale).
bool parseScaled(const QString& text, int scale, int64_t& out) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    int i = 0;
    bool neg = false;
    if (t[0] == u'-' || t[0] == u'+') {
        neg = t[0] == u'-';
        ++i;
    }
    __int128 whole = 0;
    QString frac;
    bool digit = false, sep = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        // isDigit also accepts digits of other scripts, for which subtracting '0' would give a
        // wrong value; the code limit keeps to ASCII.
        if (c.isDigit() && c.unicode() < 128) {
            digit = true;
            if (sep)
                frac += c;
            else {
                whole = whole * 10 + (c.unicode() - '0');
                if (whole > (__int128(1) << 100)) return false;
            }
        } else if ((c == u'.' || c == u',') && !sep) {
            sep = true;
        } else {
            return false;
        }
    }
    if (!digit) return false;
    const int s = -scale;
    __int128 v = whole;
    // Missing fraction digits are filled with zeros: "1.5" at scale -4 goes 1, 15, 150, 1500,
    // 15000.
    for (int k = 0; k < s; ++k)
        v = v * 10 + (k < frac.size() ? frac[k].unicode() - '0' : 0);
    if (frac.size() > s) {
        // Round the dropped digits half to even.
        const QString rest = frac.mid(s);
        const int first = rest[0].unicode() - '0';
        bool beyond = false;
        for (int k = 1; k < rest.size(); ++k)
            if (rest[k] != u'0') beyond = true;
        // At scale -2, "2.345" stays 234 because 234 is even, "2.355" goes from 235 to 236, and
        // "2.3451" becomes 235 since a digit other than zero follows the 5. The sign is applied
        // afterwards, so negative numbers round as the mirror image.
        if (first > 5 || (first == 5 && (beyond || (v & 1)))) v += 1;
    }
    // The sign goes on before the range test so that the smallest int64, whose magnitude has no
    // positive int64, is still accepted.
    if (neg) v = -v;
    if (v > std::numeric_limits<int64_t>::max() || v < std::numeric_limits<int64_t>::min()) return false;
    out = int64_t(v);
    return true;
}

// The user's own format is tried first; text it refuses gets a second try with a point as the
// decimal separator.
bool parseFloat(const QString& s, double& v) {
    if (SysUtils::TryStrToFloat(s, v)) return true;
    TFormatSettings dot = FormatSettings();
    dot.DecimalSeparator = u'.';
    return SysUtils::TryStrToFloat(s, v, dot);
}

Slot& slotAt(Message& m, int pos) {
    return m.items[size_t(pos)];
}

// Firebird's null indicator is a 16-bit value next to the data: 0 for a value, -1 for NULL. A slot
// filled without this call would still be sent as NULL after reset.
void setNotNull(Message& m, const Slot& s) {
    int16_t zero = 0;
    std::memcpy(m.data() + s.nullOffset, &zero, 2);
}

// Takes the value already scaled to the column. The range is tested for the slot's real width
// before anything is copied, so a refused value leaves both data and indicator as they were. The
// 128-bit parameter lets callers multiply by a power of ten first and leave the overflow test to
// this place.
void putIntegral(Message& m, const Slot& s, __int128 v) {
    const ColumnInfo& i = s.info;
    uint8_t* p = m.data() + s.offset;
    switch (i.SqlType) {
    case SQL_SHORT: {
        if (v < INT16_MIN || v > INT16_MAX) conversionError(i, QStringLiteral("değer aralık dışında"));
        int16_t x = int16_t(v);
        std::memcpy(p, &x, 2);
        break;
    }
    case SQL_LONG: {
        if (v < INT32_MIN || v > INT32_MAX) conversionError(i, QStringLiteral("değer aralık dışında"));
        int32_t x = int32_t(v);
        std::memcpy(p, &x, 4);
        break;
    }
    default: {
        if (v < INT64_MIN || v > INT64_MAX) conversionError(i, QStringLiteral("değer aralık dışında"));
        int64_t x = int64_t(v);
        std::memcpy(p, &x, 8);
        break;
    }
    }
    setNotNull(m, s);
}

void putDouble(Message& m, const Slot& s, double v) {
    uint8_t* p = m.data() + s.offset;
    if (s.info.SqlType == SQL_FLOAT) {
        float f = float(v);
        std::memcpy(p, &f, 4);
    } else
        std::memcpy(p, &v, 8);
    setNotNull(m, s);
}

void putText(Message& m, const Slot& s, const QByteArray& bytes) {
    const ColumnInfo& i = s.info;
    // Length is the limit in bytes and CharLength the limit in characters. Ten two-byte letters in
    // a VARCHAR(10) of UTF8 take 20 of 40 bytes; 20 is above 10, so the lead bytes are counted,
    // and 10 characters pass. Eleven plain letters fit the bytes but fail the count.
    bool tooLong = unsigned(bytes.size()) > i.Length;
    if (!tooLong && !i.IsOctets() && i.CharLength > 0 && bytes.size() > i.CharLength) {
        // Characters, not bytes, are the limit of a text column: count the UTF-8 lead bytes.
        int chars = 0;
        for (char b : bytes)
            chars += (uchar(b) & 0xC0) != 0x80;
        tooLong = chars > i.CharLength;
    }
    if (tooLong) conversionError(i, QStringLiteral("metin en çok %1 karakter olabilir").arg(i.CharLength));
    uint8_t* p = m.data() + s.offset;
    // VARCHAR has a 16-bit length before its text. CHAR has no length, so the rest of the slot
    // must be filled, with zero bytes for octets and spaces for text; otherwise bytes of an
    // earlier value would remain.
    if (i.Kind == FieldKind::VarChar) {
        uint16_t len = uint16_t(bytes.size());
        std::memcpy(p, &len, 2);
        std::memcpy(p + 2, bytes.constData(), size_t(bytes.size()));
    } else {
        std::memcpy(p, bytes.constData(), size_t(bytes.size()));
        std::memset(p + bytes.size(), i.IsOctets() ? 0 : ' ', i.Length - unsigned(bytes.size()));
    }
    setNotNull(m, s);
}

// A blob slot holds an id, not the content, so the bytes wait in pendingBlob and the slot's data
// isn't set here. hasPending is kept apart from the bytes because an empty blob is a value too.
void putBlob(Message& m, int pos, const QByteArray& bytes) {
    m.pendingBlob[size_t(pos)] = bytes;
    m.hasPending[size_t(pos)] = 1;
    setNotNull(m, slotAt(m, pos));
}

void putDate(Message& m, const Slot& s, TDateTime v, DatePart part) {
    ISC_DATE d;
    ISC_TIME t;
    toIsc(v, d, t);
    uint8_t* p = m.data() + s.offset;
    switch (s.info.Kind) {
    case FieldKind::Date:
        std::memcpy(p, &d, 4);
        break;
    case FieldKind::Time:
        std::memcpy(p, &t, 4);
        break;
    default:
        // Just a timestamp column reaches this. With DatePart::Date it gets midnight; otherwise
        // date and time are both stored, the date in the first 4 bytes and the time in the next 4.
        if (part == DatePart::Date) t = 0;
        std::memcpy(p, &d, 4);
        std::memcpy(p + 4, &t, 4);
    }
    setNotNull(m, s);
}

bool isDateKind(FieldKind k) {
    return k == FieldKind::Date || k == FieldKind::Time || k == FieldKind::TimeStamp;
}

[[noreturn]] void notSupported(const ColumnInfo& i) {
    conversionError(i, QStringLiteral("bu türde değer yazılamaz"));
}

} // namespace

QString kindName(const ColumnInfo& info) {
    switch (info.Kind) {
    case FieldKind::Char:
        return info.IsOctets() ? QStringLiteral("CHAR OCTETS") : QStringLiteral("CHAR");
    case FieldKind::VarChar:
        return QStringLiteral("VARCHAR");
    case FieldKind::SmallInt:
        return QStringLiteral("SMALLINT");
    case FieldKind::Integer:
        return QStringLiteral("INTEGER");
    case FieldKind::BigInt:
        return QStringLiteral("BIGINT");
    case FieldKind::Numeric:
        return QStringLiteral("NUMERIC");
    case FieldKind::Float:
        return QStringLiteral("FLOAT");
    case FieldKind::Double:
        return QStringLiteral("DOUBLE PRECISION");
    case FieldKind::Date:
        return QStringLiteral("DATE");
    case FieldKind::Time:
        return QStringLiteral("TIME");
    case FieldKind::TimeStamp:
        return QStringLiteral("TIMESTAMP");
    case FieldKind::Boolean:
        return QStringLiteral("BOOLEAN");
    case FieldKind::TextBlob:
        return QStringLiteral("BLOB SUB_TYPE TEXT");
    case FieldKind::Blob:
        return QStringLiteral("BLOB");
    case FieldKind::Array:
        return QStringLiteral("ARRAY");
    case FieldKind::Null:
        return QStringLiteral("NULL");
    default:
        return QStringLiteral("?");
    }
}

// Doesn't return, which is why the conversion functions have no return after calling it. The alias
// is preferred, as it is the name the query shows for the column.
void conversionError(const ColumnInfo& info, const QString& what) {
    const QString name = info.Alias.isEmpty() ? info.Name : info.Alias;
    throw EConvertError(QStringLiteral("%1 (%2): %3.")
                            .arg(name.isEmpty() ? QStringLiteral("?") : name, kindName(info), what));
}

// Must run before any slot is used, and again when the metadata changes; it replaces slots,
// storage and pending blobs together. The two pending lists have one entry per column and are
// indexed by the same position as items.
void Message::build(IMessageMetadata* meta, bool isInput) {
    api::Status st;
    st.ctx(QStringLiteral("Sorgu bilgisi okunamadı"));
    const unsigned n = meta->getCount(&st);
    items.assign(n, Slot());
    for (unsigned k = 0; k < n; ++k) {
        Slot& s = items[k];
        ColumnInfo& i = s.info;
        i.Name = QString::fromUtf8(meta->getField(&st, k));
        i.Alias = QString::fromUtf8(meta->getAlias(&st, k));
        i.Relation = QString::fromUtf8(meta->getRelation(&st, k));
        // The lowest bit of a Firebird type code is the nullable flag. It has to go, or the
        // comparisons with the SQL_ constants would fail.
        i.SqlType = meta->getType(&st, k) & ~1u;
        i.SubType = meta->getSubType(&st, k);
        i.Scale = meta->getScale(&st, k);
        i.Length = meta->getLength(&st, k);
        // The low byte is the character set; the byte above it holds the collation.
        i.CharSet = meta->getCharSet(&st, k) & 0xFF;
        i.Nullable = meta->isNullable(&st, k);
        i.Kind = kindOf(i.SqlType, i.SubType, i.Scale);
        if (i.Kind == FieldKind::Char || i.Kind == FieldKind::VarChar)
            i.CharLength = int(i.Length) / bytesPerChar(i.CharSet);
        s.offset = meta->getOffset(&st, k);
        s.nullOffset = meta->getNullOffset(&st, k);
    }
    length = meta->getMessageLength(&st);
    // Words of 8 bytes give the buffer the alignment of its widest values. A length of 10 takes 2
    // words plus a spare one, and the spare keeps the buffer non-empty for a message of length 0.
    storage.reset(new uint64_t[(length + 7) / 8 + 1]);
    input = isInput;
    pendingBlob.assign(n, QByteArray());
    hasPending.assign(n, 0);
    reset();
}

// Prepares the message for a new set of values: a parameter not written afterwards is sent as
// NULL, and no blob bytes of the previous run stay behind.
void Message::reset() {
    std::memset(data(), 0, length);
    const int16_t minus = -1;
    for (const Slot& s : items)
        std::memcpy(data() + s.nullOffset, &minus, 2);
    for (size_t k = 0; k < items.size(); ++k) {
        pendingBlob[k].clear();
        hasPending[k] = 0;
    }
}

// Copies nothing: the result points into the message and into the slot, so both must outlive it,
// and refilling the message changes what it shows. For a VARCHAR that isn't NULL, data moves past
// the 2-byte length and length becomes the actual one. For other kinds length is the declared
// size.
Raw rawAt(const Slot& slot, const uint8_t* msg) {
    Raw r;
    r.info = &slot.info;
    int16_t ind;
    std::memcpy(&ind, msg + slot.nullOffset, 2);
    r.null = ind != 0;
    r.data = msg + slot.offset;
    r.length = slot.info.Length;
    if (!r.null && slot.info.Kind == FieldKind::VarChar) {
        uint16_t len;
        std::memcpy(&len, r.data, 2);
        r.data += 2;
        r.length = len;
    }
    return r;
}

TDateTime fromIsc(ISC_DATE date, ISC_TIME time) {
    const int64_t day = int64_t(date) - kIscDateOfBase;
    // ISC_TIME counts ten-thousandths of a second, so digits below a millisecond are cut off.
    const int64_t ms = int64_t(time) / 10;
    // In a TDateTime the fraction is a time of day even when the day is negative, so it's taken
    // away from a negative day. 1899-12-29 06:00 is day -1 with 21600000 ms and gives -108000000
    // ms, that is -1.25.
    return DateTimeUtils::FromMilliseconds(day * kMsPerDay + (day < 0 ? -ms : ms));
}

// The reverse of fromIsc. Division and remainder both cut towards zero, so -1.25 gives day -1 and
// a rest of -21600000, whose sign is dropped to get 06:00. Rounding the day down instead would
// move such dates one day back.
void toIsc(TDateTime v, ISC_DATE& date, ISC_TIME& time) {
    const int64_t ms = DateTimeUtils::ToMilliseconds(v);
    const int64_t day = ms / kMsPerDay;
    int64_t rest = ms % kMsPerDay;
    if (rest < 0) rest = -rest;
    date = ISC_DATE(day + kIscDateOfBase);
    time = ISC_TIME(rest * 10);
}

static TDateTime dateValue(const Raw& r) {
    // Starting from the base date makes a pure TIME come out as day 0 plus its fraction; a DATE
    // keeps t at 0 and means midnight.
    ISC_DATE d = kIscDateOfBase;
    ISC_TIME t = 0;
    switch (r.info->Kind) {
    case FieldKind::Date:
        std::memcpy(&d, r.data, 4);
        break;
    case FieldKind::Time:
        std::memcpy(&t, r.data, 4);
        break;
    default:
        std::memcpy(&d, r.data, 4);
        std::memcpy(&t, r.data + 4, 4);
    }
    return fromIsc(d, t);
}

static QByteArray blobOf(const Raw& r, const BlobReader& blob) {
    ISC_QUAD id;
    std::memcpy(&id, r.data, sizeof id);
    // The id alone is no use without a reader that can fetch the content, so an empty BlobReader
    // is an error and not an empty value. NULL blobs don't get this far, as the callers test for
    // null first.
    if (!blob) throw FbError(QStringLiteral("Blob değeri okunamıyor: sorgu kapalı."));
    return blob(id);
}

// NULL becomes an empty string, so a caller that must tell the two apart has to look at r.null.
// Numbers, dates and booleans are written in the program's own formats, not in SQL form.
QString toString(const Raw& r, const BlobReader& blob, bool trimChar) {
    if (r.null) return {};
    const ColumnInfo& i = *r.info;
    switch (i.Kind) {
    case FieldKind::Char:
    case FieldKind::VarChar:
        // Tested before the octets case; a column that passes both would otherwise come out as 16
        // raw characters.
        if (i.IsGuid()) return Variant(QUuid::fromRfc4122(QByteArrayView(r.data, 16))).toString();
        if (i.IsOctets())
            return QString::fromLatin1(reinterpret_cast<const char*>(r.data), qsizetype(r.length));
        return textOf(r, trimChar);
    case FieldKind::SmallInt:
    case FieldKind::Integer:
    case FieldKind::BigInt:
    case FieldKind::Numeric:
        return scaledText(integral(r), i.Scale);
    case FieldKind::Float: {
        float f;
        std::memcpy(&f, r.data, 4);
        return SysUtils::FloatToStr(double(f));
    }
    case FieldKind::Double: {
        double d;
        std::memcpy(&d, r.data, 8);
        return SysUtils::FloatToStr(d);
    }
    case FieldKind::Date:
        return SysUtils::DateToStr(dateValue(r));
    case FieldKind::Time:
        return SysUtils::TimeToStr(dateValue(r));
    case FieldKind::TimeStamp:
        return SysUtils::DateTimeToStr(dateValue(r));
    case FieldKind::Boolean:
        return SysUtils::BoolToStr(*r.data != 0);
    case FieldKind::TextBlob:
    case FieldKind::Blob:
        return QString::fromUtf8(blobOf(r, blob));
    default:
        conversionError(i, QStringLiteral("metne çevrilemez"));
    }
}

int64_t toInt64(const Raw& r, const BlobReader& blob) {
    if (r.null) return 0;
    const ColumnInfo& i = *r.info;
    switch (i.Kind) {
    case FieldKind::SmallInt:
    case FieldKind::Integer:
    case FieldKind::BigInt:
        return integral(r);
    case FieldKind::Numeric:
        // Rounds halves to even: 250 at scale -2 is 2.5 and gives 2, 350 gives 4.
        return roundDivHalfEven(integral(r), pow10(-i.Scale));
    case FieldKind::Float:
    case FieldKind::Double: {
        const double d = toDouble(r, blob);
        // The limit lies a little inside the int64 range, since casting a double beyond that range
        // is undefined. Written as a negated test it also refuses NaN, for which both comparisons
        // are false.
        if (!(d >= -9.2e18 && d <= 9.2e18))
            conversionError(i, QStringLiteral("değer tamsayı aralığı dışında"));
        return int64_t(std::nearbyint(d));
    }
    case FieldKind::Boolean:
        return *r.data ? 1 : 0;
    case FieldKind::Char:
    case FieldKind::VarChar:
    case FieldKind::TextBlob: {
        // Text is read with its padding trimmed, so a number in a CHAR column can be parsed. The
        // other conversions from text do the same.
        const QString s = toString(r, blob, true);
        int64_t v;
        if (SysUtils::TryStrToInt64(s, v)) return v;
        conversionError(i, QStringLiteral("'%1' geçerli bir tamsayı değil").arg(s));
    }
    default:
        conversionError(i, QStringLiteral("tamsayıya çevrilemez"));
    }
}

double toDouble(const Raw& r, const BlobReader& blob) {
    if (r.null) return 0;
    const ColumnInfo& i = *r.info;
    switch (i.Kind) {
    case FieldKind::SmallInt:
    case FieldKind::Integer:
    case FieldKind::BigInt:
        return double(integral(r));
    case FieldKind::Numeric:
        return double(integral(r)) / double(pow10(-i.Scale));
    case FieldKind::Float: {
        float f;
        std::memcpy(&f, r.data, 4);
        return f;
    }
    case FieldKind::Double: {
        double d;
        std::memcpy(&d, r.data, 8);
        return d;
    }
    case FieldKind::Boolean:
        return *r.data ? 1 : 0;
    case FieldKind::Date:
    case FieldKind::Time:
    case FieldKind::TimeStamp:
        // A date read as a number is its day number, with the time of day as the fraction.
        return dateValue(r).value;
    case FieldKind::Char:
    case FieldKind::VarChar:
    case FieldKind::TextBlob: {
        const QString s = toString(r, blob, true);
        double d;
        if (parseFloat(s, d)) return d;
        conversionError(i, QStringLiteral("'%1' geçerli bir sayı değil").arg(s));
    }
    default:
        conversionError(i, QStringLiteral("sayıya çevrilemez"));
    }
}

// Integers and numerics are converted without double, so no decimal digit is lost on the way.
Currency toCurrency(const Raw& r, const BlobReader& blob) {
    if (r.null) return {};
    const ColumnInfo& i = *r.info;
    switch (i.Kind) {
    case FieldKind::SmallInt:
    case FieldKind::Integer:
    case FieldKind::BigInt:
    case FieldKind::Numeric: {
        const int64_t v = integral(r);
        const int s = -i.Scale;
        if (s == 4) return Currency::fromRaw(v);
        // Scales finer than Currency's four decimals are rounded half to even: 1234550 at scale -6
        // is divided by 100, and 12345.5 becomes 12346.
        if (s > 4) return Currency::fromRaw(roundDivHalfEven(v, pow10(s - 4)));
        // 1234 at scale -2 is multiplied by 100 to the raw value 123400, which is 12.34. The
        // product is built in 128 bits so that it can be compared with the int64 limits before
        // it's narrowed.
        const __int128 x = __int128(v) * pow10(4 - s);
        if (x > INT64_MAX || x < INT64_MIN) conversionError(i, QStringLiteral("değer para aralığı dışında"));
        return Currency::fromRaw(int64_t(x));
    }
    case FieldKind::Float:
    case FieldKind::Double:
        // The exception is replaced by one that names the column.
        try {
            return Currency::fromDouble(toDouble(r, blob));
        } catch (const EConvertError&) {
            conversionError(i, QStringLiteral("değer para aralığı dışında"));
        }
    case FieldKind::Boolean:
        return Currency(*r.data ? 1 : 0);
    case FieldKind::Char:
    case FieldKind::VarChar:
    case FieldKind::TextBlob: {
        const QString s = toString(r, blob, true);
        int64_t v;
        if (parseScaled(s, -4, v)) return Currency::fromRaw(v);
        conversionError(i, QStringLiteral("'%1' geçerli bir tutar değil").arg(s));
    }
    default:
        conversionError(i, QStringLiteral("tutara çevrilemez"));
    }
}

bool toBool(const Raw& r, const BlobReader& blob) {
    if (r.null) return false;
    const ColumnInfo& i = *r.info;
    switch (i.Kind) {
    case FieldKind::Boolean:
        return *r.data != 0;
    case FieldKind::SmallInt:
    case FieldKind::Integer:
    case FieldKind::BigInt:
    case FieldKind::Numeric:
        return integral(r) != 0;
    case FieldKind::Float:
    case FieldKind::Double:
        return toDouble(r, blob) != 0;
    case FieldKind::Char:
    case FieldKind::VarChar:
    case FieldKind::TextBlob: {
        const QString s = toString(r, blob, true);
        bool b;
        if (SysUtils::TryStrToBool(s, b)) return b;
        conversionError(i, QStringLiteral("'%1' geçerli bir mantıksal değer değil").arg(s));
    }
    default:
        conversionError(i, QStringLiteral("mantıksal değere çevrilemez"));
    }
}

TDateTime toDateTime(const Raw& r, const BlobReader& blob) {
    if (r.null) return {};
    const ColumnInfo& i = *r.info;
    switch (i.Kind) {
    case FieldKind::Date:
    case FieldKind::Time:
    case FieldKind::TimeStamp:
        return dateValue(r);
    case FieldKind::SmallInt:
    case FieldKind::Integer:
    case FieldKind::BigInt:
    case FieldKind::Numeric:
    case FieldKind::Float:
    case FieldKind::Double:
        return toDouble(r, blob);
    case FieldKind::Char:
    case FieldKind::VarChar:
    case FieldKind::TextBlob: {
        const QString s = toString(r, blob, true);
        TDateTime d;
        if (SysUtils::TryStrToDateTime(s, d)) return d;
        conversionError(i, QStringLiteral("'%1' geçerli bir tarih değil").arg(s));
    }
    default:
        conversionError(i, QStringLiteral("tarihe çevrilemez"));
    }
}

// Sixteen octets are read as the GUID's bytes in RFC 4122 order. Text must hold the written form,
// and a failure there is turned into the conversion error that names the column.
QUuid toGuid(const Raw& r, const BlobReader& blob) {
    if (r.null) return {};
    const ColumnInfo& i = *r.info;
    if (i.IsOctets() && r.length == 16) return QUuid::fromRfc4122(QByteArrayView(r.data, 16));
    if (i.IsText() || i.Kind == FieldKind::TextBlob) {
        const QString s = toString(r, blob, true);
        try {
            return Variant::fromGuidText(s).toGuid();
        } catch (const EVariantError&) {
            conversionError(i, QStringLiteral("'%1' geçerli bir GUID değil").arg(s));
        }
    }
    conversionError(i, QStringLiteral("GUID değerine çevrilemez"));
}

// Octets and blobs give their stored bytes; the rest gives the UTF-8 form of its text. trimChar is
// false here, so the padding of a CHAR value up to its declared length is kept.
QByteArray toBytes(const Raw& r, const BlobReader& blob) {
    if (r.null) return {};
    const ColumnInfo& i = *r.info;
    if (i.IsOctets()) return QByteArray(reinterpret_cast<const char*>(r.data), qsizetype(r.length));
    if (i.IsBlob()) return blobOf(r, blob);
    return toString(r, blob, false).toUtf8();
}

// Unlike the typed readers, this one keeps NULL as its own value.
Variant toVariant(const Raw& r, const BlobReader& blob, bool trimChar) {
    if (r.null) return Variant::null();
    const ColumnInfo& i = *r.info;
    switch (i.Kind) {
    case FieldKind::Char:
    case FieldKind::VarChar:
        if (i.IsGuid()) return Variant(QUuid::fromRfc4122(QByteArrayView(r.data, 16)));
        if (i.IsOctets()) return Variant(toBytes(r, blob));
        return Variant(textOf(r, trimChar));
    case FieldKind::SmallInt:
        return Variant::fromSmallInt(int16_t(integral(r)));
    case FieldKind::Integer:
        return Variant(int(integral(r)));
    case FieldKind::BigInt:
        return Variant::fromInt64(integral(r));
    case FieldKind::Numeric:
        // Up to four decimals fit Currency exactly. A finer scale goes to double, which holds
        // about 15 significant digits, so a long NUMERIC with more decimals can lose its last
        // ones.
        if (i.Scale >= -4) return Variant(toCurrency(r, blob));
        return Variant(toDouble(r, blob));
    case FieldKind::Float:
        return Variant(float(toDouble(r, blob)));
    case FieldKind::Double:
        return Variant(toDouble(r, blob));
    case FieldKind::Date:
    case FieldKind::Time:
    case FieldKind::TimeStamp:
        return Variant(dateValue(r));
    case FieldKind::Boolean:
        return Variant(*r.data != 0);
    case FieldKind::TextBlob:
        return Variant(QString::fromUtf8(blobOf(r, blob)));
    case FieldKind::Blob:
        return Variant(blobOf(r, blob));
    default:
        conversionError(i, QStringLiteral("değer okunamaz"));
    }
}

// Pending blob bytes are removed too; otherwise the column would be marked NULL and still have
// content waiting for it.
void writeNull(Message& m, int pos) {
    const Slot& s = slotAt(m, pos);
    const int16_t minus = -1;
    std::memcpy(m.data() + s.nullOffset, &minus, 2);
    m.pendingBlob[size_t(pos)].clear();
    m.hasPending[size_t(pos)] = 0;
}

// Takes the unscaled number: 5 for a NUMERIC with two decimals is stored as 500. Date columns read
// it as a day number. Character and blob columns take the way through writeString, which doesn't
// call back here for those kinds, so the two can't loop.
void writeInt64(Message& m, int pos, int64_t v) {
    const Slot& s = slotAt(m, pos);
    const ColumnInfo& i = s.info;
    switch (i.Kind) {
    case FieldKind::SmallInt:
    case FieldKind::Integer:
    case FieldKind::BigInt:
    case FieldKind::Numeric:
        return putIntegral(m, s, __int128(v) * pow10(-i.Scale));
    case FieldKind::Float:
    case FieldKind::Double:
        return putDouble(m, s, double(v));
    case FieldKind::Boolean: {
        uint8_t b = v != 0;
        *(m.data() + s.offset) = b;
        return setNotNull(m, s);
    }
    case FieldKind::Date:
    case FieldKind::Time:
    case FieldKind::TimeStamp:
        return putDate(m, s, TDateTime(double(v)), DatePart::Both);
    case FieldKind::Char:
    case FieldKind::VarChar:
    case FieldKind::TextBlob:
    case FieldKind::Blob:
        return writeString(m, pos, QString::number(v));
    // A parameter of type SQL_NULL, as in "? IS NULL", has no data; the indicator is all that the
    // server looks at. The other write functions treat it the same way.
    case FieldKind::Null:
        return setNotNull(m, s);
    default:
        notSupported(i);
    }
}

void writeDouble(Message& m, int pos, double v) {
    const Slot& s = slotAt(m, pos);
    const ColumnInfo& i = s.info;
    switch (i.Kind) {
    case FieldKind::SmallInt:
    case FieldKind::Integer:
    case FieldKind::BigInt:
    case FieldKind::Numeric: {
        // llround takes halves away from zero, so 2.5 is stored as 3 in an INTEGER column, while
        // the Currency and text paths round halves to even. The test before it keeps llround
        // inside int64 and refuses NaN; putIntegral then applies the column's own narrower range.
        const double x = v * double(pow10(-i.Scale));
        if (!(std::fabs(x) < 9.2e18)) conversionError(i, QStringLiteral("değer aralık dışında"));
        return putIntegral(m, s, std::llround(x));
    }
    case FieldKind::Float:
    case FieldKind::Double:
        return putDouble(m, s, v);
    case FieldKind::Boolean: {
        *(m.data() + s.offset) = v != 0;
        return setNotNull(m, s);
    }
    case FieldKind::Date:
    case FieldKind::Time:
    case FieldKind::TimeStamp:
        return putDate(m, s, TDateTime(v), DatePart::Both);
    case FieldKind::Char:
    case FieldKind::VarChar:
    case FieldKind::TextBlob:
    case FieldKind::Blob:
        return writeString(m, pos, SysUtils::FloatToStr(v));
    case FieldKind::Null:
        return setNotNull(m, s);
    default:
        notSupported(i);
    }
}

// Works on the raw value with its four decimals. A column with six decimals gets raw * 100; one
// with two gets raw / 100 rounded half to even, so 1.2450 is stored as 124 and 1.2350 also as 124.
void writeCurrency(Message& m, int pos, Currency v) {
    const Slot& s = slotAt(m, pos);
    const ColumnInfo& i = s.info;
    switch (i.Kind) {
    case FieldKind::SmallInt:
    case FieldKind::Integer:
    case FieldKind::BigInt:
    case FieldKind::Numeric: {
        const int sc = -i.Scale;
        if (sc >= 4) return putIntegral(m, s, __int128(v.raw()) * pow10(sc - 4));
        return putIntegral(m, s, roundDivHalfEven(v.raw(), pow10(4 - sc)));
    }
    case FieldKind::Float:
    case FieldKind::Double:
        return putDouble(m, s, v.toDouble());
    case FieldKind::Boolean: {
        *(m.data() + s.offset) = v.raw() != 0;
        return setNotNull(m, s);
    }
    case FieldKind::Char:
    case FieldKind::VarChar:
    case FieldKind::TextBlob:
    case FieldKind::Blob:
        return writeString(m, pos, SysUtils::CurrToStr(v));
    case FieldKind::Null:
        return setNotNull(m, s);
    default:
        notSupported(i);
    }
}

void writeString(Message& m, int pos, const QString& v) {
    const Slot& s = slotAt(m, pos);
    const ColumnInfo& i = s.info;
    switch (i.Kind) {
    case FieldKind::Char:
    case FieldKind::VarChar:
        if (i.IsOctets()) {
            // In a 16-byte octets column, text that starts with a brace is meant as a GUID and
            // must be a valid one. Other text is stored byte by byte as Latin-1 and padded with
            // zeros by putText.
            if (i.Length == 16 && v.trimmed().startsWith(u'{')) {
                try {
                    return putText(m, s, Variant::fromGuidText(v.trimmed()).toGuid().toRfc4122());
                } catch (const EVariantError&) {
                    conversionError(i, QStringLiteral("'%1' geçerli bir GUID değil").arg(v));
                }
            }
            return putText(m, s, v.toLatin1());
        }
        return putText(m, s, v.toUtf8());
    case FieldKind::TextBlob:
    case FieldKind::Blob:
        return putBlob(m, pos, v.toUtf8());
    case FieldKind::SmallInt:
    case FieldKind::Integer:
    case FieldKind::BigInt: {
        int64_t x;
        if (SysUtils::TryStrToInt64(v, x)) return writeInt64(m, pos, x);
        conversionError(i, QStringLiteral("'%1' geçerli bir tamsayı değil").arg(v));
    }
    case FieldKind::Numeric: {
        int64_t x;
        // The exact reading comes first, so decimal text reaches the column without passing
        // through double. Text it refuses, such as one with an exponent, is tried as a
        // floating-point number, with the rounding of writeDouble.
        if (parseScaled(v, i.Scale, x)) return putIntegral(m, s, x);
        double d;
        if (parseFloat(v, d)) return writeDouble(m, pos, d);
        conversionError(i, QStringLiteral("'%1' geçerli bir sayı değil").arg(v));
    }
    case FieldKind::Float:
    case FieldKind::Double: {
        double d;
        if (parseFloat(v, d)) return putDouble(m, s, d);
        conversionError(i, QStringLiteral("'%1' geçerli bir sayı değil").arg(v));
    }
    case FieldKind::Boolean: {
        bool b;
        if (SysUtils::TryStrToBool(v, b)) return writeBool(m, pos, b);
        conversionError(i, QStringLiteral("'%1' geçerli bir mantıksal değer değil").arg(v));
    }
    case FieldKind::Date:
    case FieldKind::Time:
    case FieldKind::TimeStamp: {
        TDateTime d;
        // A TIME column expects a time alone. DATE columns accept a time in the text as well, but
        // putDate stores just the date for them.
        bool ok = i.Kind == FieldKind::Time ? SysUtils::TryStrToTime(v, d) : SysUtils::TryStrToDateTime(v, d);
        if (ok) return putDate(m, s, d, DatePart::Both);
        conversionError(i, QStringLiteral("'%1' geçerli bir tarih değil").arg(v));
    }
    case FieldKind::Null:
        return setNotNull(m, s);
    default:
        notSupported(i);
    }
}

// Numeric columns go through writeInt64 so that the scale is applied: true is stored as 100 in a
// column with two decimals.
void writeBool(Message& m, int pos, bool v) {
    const Slot& s = slotAt(m, pos);
    const ColumnInfo& i = s.info;
    switch (i.Kind) {
    case FieldKind::Boolean:
        *(m.data() + s.offset) = v ? 1 : 0;
        return setNotNull(m, s);
    case FieldKind::SmallInt:
    case FieldKind::Integer:
    case FieldKind::BigInt:
    case FieldKind::Numeric:
    case FieldKind::Float:
    case FieldKind::Double:
        return writeInt64(m, pos, v ? 1 : 0);
    case FieldKind::Char:
    case FieldKind::VarChar:
    case FieldKind::TextBlob:
    case FieldKind::Blob:
        return writeString(m, pos, SysUtils::BoolToStr(v));
    case FieldKind::Null:
        return setNotNull(m, s);
    default:
        notSupported(i);
    }
}

// part tells which half of v counts. It chooses the text form for character and blob columns and
// the midnight rule for timestamps; numeric columns get the whole day number. SMALLINT, INTEGER
// and BIGINT columns are refused, as a day number there would lose its time.
void writeDateTime(Message& m, int pos, TDateTime v, DatePart part) {
    const Slot& s = slotAt(m, pos);
    const ColumnInfo& i = s.info;
    if (isDateKind(i.Kind)) return putDate(m, s, v, part);
    switch (i.Kind) {
    case FieldKind::Float:
    case FieldKind::Double:
    case FieldKind::Numeric:
        return writeDouble(m, pos, v.value);
    case FieldKind::Char:
    case FieldKind::VarChar:
    case FieldKind::TextBlob:
    case FieldKind::Blob:
        return writeString(m, pos,
                           part == DatePart::Date   ? SysUtils::DateToStr(v)
                           : part == DatePart::Time ? SysUtils::TimeToStr(v)
                                                    : SysUtils::DateTimeToStr(v));
    case FieldKind::Null:
        return setNotNull(m, s);
    default:
        notSupported(i);
    }
}

// Octets and binary blobs get the 16 bytes, text columns and text blobs the written form. An
// octets column shorter than 16 bytes is refused by putText, and a longer CHAR is padded with
// zeros.
void writeGuid(Message& m, int pos, const QUuid& v) {
    const Slot& s = slotAt(m, pos);
    const ColumnInfo& i = s.info;
    if (i.IsOctets()) return putText(m, s, v.toRfc4122());
    if (i.IsText() || i.Kind == FieldKind::TextBlob) return writeString(m, pos, Variant(v).toString());
    if (i.Kind == FieldKind::Blob) return putBlob(m, pos, v.toRfc4122());
    if (i.Kind == FieldKind::Null) return setNotNull(m, s);
    notSupported(i);
}

void writeBytes(Message& m, int pos, const QByteArray& v) {
    const Slot& s = slotAt(m, pos);
    const ColumnInfo& i = s.info;
    if (i.IsBlob()) return putBlob(m, pos, v);
    // The bytes go into a text column as they are, without recoding, so they must already be in
    // the encoding of the connection. Columns of other kinds have them read as UTF-8 text and
    // parsed by writeString.
    if (i.IsOctets() || i.IsText()) return putText(m, s, v);
    return writeString(m, pos, QString::fromUtf8(v));
}

// Chooses by the type the variant holds, and the function called then converts to the column's
// kind. An empty variant is sent as NULL, the same as a null one. Text is tested last because
// isText covers it without naming each string type here.
void writeVariant(Message& m, int pos, const Variant& v) {
    switch (v.type()) {
    case varEmpty:
    case varNull:
        return writeNull(m, pos);
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
    case varUInt64:
        return writeInt64(m, pos, v.toInt64());
    case varSingle:
    case varDouble:
        return writeDouble(m, pos, v.toDouble());
    case varCurrency:
        return writeCurrency(m, pos, v.toCurrency());
    case varDate:
    case varSQLTimeStamp:
        return writeDateTime(m, pos, v.toDateTime(), DatePart::Both);
    case varBoolean:
        return writeBool(m, pos, v.toBool());
    case varGuid:
        return writeGuid(m, pos, v.toGuid());
    case varBytes:
        return writeBytes(m, pos, v.toBytes());
    default:
        if (v.isText()) return writeString(m, pos, v.toString());
        conversionError(slotAt(m, pos).info,
                        QStringLiteral("%1 türünde değer yazılamaz").arg(Variant::typeName(v.type())));
    }
}

} // namespace fb::detail
