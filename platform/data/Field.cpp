// TField: the typed accessors and the conversions of one column.
#include "platform/data/DataSet.h"
#include "platform/data/DataSetPrivate.h"
#include "platform/data/DataSetTexts.h"
#include "platform/types/FormatSettings.h"

#include <QFile>
#include <QIODevice>
#include <cmath>
#include <limits>

using namespace DataSetTexts;

namespace {

// ftCurrency and the BCD types are left out on purpose: convertForStore() handles them in a
// decimal branch of their own.
bool isFloatType(TFieldType t) {
    return t == ftFloat || t == ftSingle || t == ftExtended;
}
bool isDateType(TFieldType t) {
    return t == ftDate || t == ftTime || t == ftDateTime || t == ftTimeStamp;
}
bool isBytesType(TFieldType t) {
    return t == ftBlob || t == ftGraphic || t == ftBytes || t == ftVarBytes || t == ftUnknown;
}

// Gives the inclusive limits convertForStore() checks before a number is stored. Types without a
// case, such as ftInteger and ftAutoInc, get the 32-bit range.
void intRange(TFieldType t, int64_t& lo, int64_t& hi) {
    switch (t) {
    case ftSmallint:
        lo = INT16_MIN;
        hi = INT16_MAX;
        break;
    case ftWord:
        lo = 0;
        hi = UINT16_MAX;
        break;
    case ftShortint:
        lo = INT8_MIN;
        hi = INT8_MAX;
        break;
    case ftByte:
        lo = 0;
        hi = UINT8_MAX;
        break;
    case ftLargeint:
        lo = INT64_MIN;
        hi = INT64_MAX;
        break;
    default:
        lo = INT32_MIN;
        hi = INT32_MAX;
        break;
    }
}

// Returns 1 for zero or negative n. The result fits in 64 bits up to n = 18, so a scale passed
// here must not be larger.
int64_t pow10i(int n) {
    int64_t r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// Writes a scaled integer exactly, without passing through a double. For raw -12050 and scale 4,
// the whole part is 1 and the fraction 2050, which loses its trailing zero, giving -1,205 when the
// separator is a comma.
QString scaledToText(int64_t raw, int scale, QChar sep) {
    if (scale <= 0) return QString::number(raw);
    const bool neg = raw < 0;
    // Negating as unsigned also works for the smallest 64-bit value, which has no positive
    // counterpart in int64_t.
    const uint64_t a = neg ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    const uint64_t p = uint64_t(pow10i(scale));
    // Leading zeros must be put back: 10005 at scale 4 has remainder 5, which stands for 0005.
    QString frac = QString::number(a % p).rightJustified(scale, u'0');
    while (frac.endsWith(u'0'))
        frac.chop(1);
    QString s = QString::number(a / p);
    if (!frac.isEmpty()) s += sep + frac;
    return neg ? u'-' + s : s;
}

bool textToBool(const QString& s, bool& v) {
    const QString t = s.trimmed();
    if (SysUtils::TryStrToBool(t, v)) return true;
    if (t.compare(u"T", Qt::CaseInsensitive) == 0) {
        v = true;
        return true;
    }
    if (t.compare(u"F", Qt::CaseInsensitive) == 0) {
        v = false;
        return true;
    }
    return false;
}

} // namespace

// Hands out the stored integer and its scale, so callers can do decimal arithmetic without
// rounding through a variant. False means no stored column, another storage kind, no active row or
// a null value; raw and scale are then left unset.
bool TDataSet::readScaled(const TField* f, int64_t& raw, int& scale) const {
    if (f->fCol < 0) return false;
    const TSlot& s = fRows.Layout.cols[size_t(f->fCol)];
    if (s.kind != TSlotKind::Scaled) return false;
    const ActiveRow a = activeRow();
    // An open edit record takes precedence over the stored row, so a reader sees the values being
    // typed.
    const uint8_t* bytes = a.edit ? a.edit->bytes.data() : a.row;
    if (!bytes || fRows.Layout.isNull(bytes, f->fCol)) return false;
    std::memcpy(&raw, bytes + s.offset, 8);
    scale = s.scale;
    return true;
}

// =============================================================================================

TField::TField(TDataSet* dataSet, const QString& name, TFieldType type, int size, TFieldKind kind)
    : fDataSet(dataSet), fFieldName(name), fDataType(type), fKind(kind), fSize(size) {
    // For the BCD types the declared size is the number of decimals, not a width.
    if (type == ftBCD || type == ftFMTBcd) fScale = size;
}

TField::~TField() = default;

int TField::Index() const {
    return fDataSet->fFieldStore.List.IndexOf(this);
}

void TField::SetIndex(int index) {
    auto& l = fDataSet->fFieldStore.List.fList;
    const int cur = Index();
    if (cur < 0) return;
    // The index is clamped to the last position, which is also a valid insertion point once the
    // field has been taken out. Moving A to 2 in A, B, C, D gives B, C, A, D.
    index = std::clamp(index, 0, int(l.size()) - 1);
    if (index == cur) return;
    l.erase(l.begin() + cur);
    l.insert(l.begin() + index, this);
    fDataSet->DataEvent(deLayoutChange);
}

void TField::SetVisible(bool v) {
    if (v == fVisible) return;
    fVisible = v;
    fDataSet->DataEvent(deLayoutChange);
}

void TField::SetDisplayLabel(const QString& v) {
    fDisplayLabel = v;
    fDataSet->DataEvent(deLayoutChange);
}

// A width of zero or more was set explicitly and wins; a negative one means the width is derived
// from the type.
int TField::DisplayWidth() const {
    if (fDisplayWidth >= 0) return fDisplayWidth;
    switch (fDataType) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
        return fSize > 0 ? fSize : 20;
    case ftBoolean:
        return 5;
    case ftDate:
    case ftTime:
        return 10;
    case ftDateTime:
    case ftTimeStamp:
        return 18;
    case ftGuid:
        return 38;
    case ftMemo:
    case ftWideMemo:
    case ftBlob:
    case ftGraphic:
        return 10;
    default:
        return 10;
    }
}

void TField::SetDisplayWidth(int v) {
    fDisplayWidth = v;
    fDataSet->DataEvent(deLayoutChange);
}

bool TField::CanModify() const {
    return !fReadOnly && fKind == fkData && fDataSet->CanModify();
}

// ---------------------------------------------------------------------------------------------
// Reading

bool TField::IsNull() const {
    return fDataSet->fieldIsNull(this);
}

Variant TField::AsVariant() const {
    return fDataSet->readField(this);
}

// Always throws, so the accessors can end a catch block with it and return nothing there.
void TField::convertError(const Variant& v) const {
    throw EConvertError(CannotConvert.arg(fFieldName, v.toString()));
}

QString TField::AsString() const {
    int64_t raw;
    int scale;
    // An ftFMTBcd column is formatted from its stored integer to keep all its decimals. For a null
    // value readScaled() returns false, and the code below returns the empty string.
    if (fDataType == ftFMTBcd && fDataSet->readScaled(this, raw, scale))
        return scaledToText(raw, scale, FormatSettings().DecimalSeparator);
    const Variant v = AsVariant();
    if (v.isNullOrEmpty()) return QString();
    switch (fDataType) {
    case ftDate:
        return SysUtils::DateToStr(v.toDateTime());
    case ftTime:
        return SysUtils::TimeToStr(v.toDateTime());
    default:
        break;
    }
    try {
        return v.toString();
    } catch (const Exception&) {
        convertError(v);
    }
}

// Null reads as 0, so a caller who must tell the two apart asks IsNull(). Text has to parse as a
// whole number after trimming, otherwise an error is raised.
int64_t TField::AsLargeInt() const {
    const Variant v = AsVariant();
    if (v.isNullOrEmpty()) return 0;
    if (v.isText()) {
        int64_t r;
        if (!SysUtils::TryStrToInt64(v.toString().trimmed(), r))
            throw EConvertError(NotAnInteger.arg(v.toString()));
        return r;
    }
    if (v.type() == varBoolean) return v.toBool() ? 1 : 0;
    try {
        return v.toInt64();
    } catch (const Exception&) {
        convertError(v);
    }
}

// The narrower accessors all read through AsLargeInt() and raise a range error instead of cutting
// bits off: 40000 is fine here but fails in AsSmallInt().
int32_t TField::AsInteger() const {
    const int64_t v = AsLargeInt();
    if (v < INT32_MIN || v > INT32_MAX)
        throw EConvertError(FieldRange.arg(v).arg(fFieldName).arg(INT32_MIN).arg(INT32_MAX));
    return int32_t(v);
}

int16_t TField::AsSmallInt() const {
    const int64_t v = AsLargeInt();
    if (v < INT16_MIN || v > INT16_MAX)
        throw EConvertError(FieldRange.arg(v).arg(fFieldName).arg(INT16_MIN).arg(INT16_MAX));
    return int16_t(v);
}

int8_t TField::AsShortInt() const {
    const int64_t v = AsLargeInt();
    if (v < INT8_MIN || v > INT8_MAX)
        throw EConvertError(FieldRange.arg(v).arg(fFieldName).arg(INT8_MIN).arg(INT8_MAX));
    return int8_t(v);
}

uint8_t TField::AsByte() const {
    const int64_t v = AsLargeInt();
    if (v < 0 || v > UINT8_MAX) throw EConvertError(FieldRange.arg(v).arg(fFieldName).arg(0).arg(UINT8_MAX));
    return uint8_t(v);
}

uint16_t TField::AsWord() const {
    const int64_t v = AsLargeInt();
    if (v < 0 || v > UINT16_MAX)
        throw EConvertError(FieldRange.arg(v).arg(fFieldName).arg(0).arg(UINT16_MAX));
    return uint16_t(v);
}

double TField::AsFloat() const {
    const Variant v = AsVariant();
    if (v.isNullOrEmpty()) return 0;
    if (v.isText()) {
        double d;
        if (!SysUtils::TryStrToFloat(v.toString(), d)) throw EConvertError(NotANumber.arg(v.toString()));
        return d;
    }
    int64_t raw;
    int scale;
    // Dividing the stored integer by its power of ten gives the nearest double in one step: 12345
    // at scale 2 becomes 123.45.
    if (fDataSet->readScaled(this, raw, scale)) return double(raw) / double(pow10i(scale));
    try {
        return v.toDouble();
    } catch (const Exception&) {
        convertError(v);
    }
}

float TField::AsSingle() const {
    return float(AsFloat());
}

Currency TField::AsCurrency() const {
    int64_t raw;
    int scale;
    // Currency keeps four decimals, so the stored integer is moved to scale 4. At scale 2, 1234 is
    // multiplied by 100 to give raw 123400, which is 12.34. At scale 6 it is divided by 100 with
    // ties going to the even digit, so 1234450 gives 12344 and 1234550 gives 12346.
    if (fDataSet->readScaled(this, raw, scale)) {
        if (scale == 4) return Currency::fromRaw(raw);
        if (scale < 4) return Currency::fromRaw(raw * pow10i(4 - scale));
        return Currency::fromRaw(roundDivHalfEven(raw, pow10i(scale - 4)));
    }
    const Variant v = AsVariant();
    if (v.isNullOrEmpty()) return Currency();
    if (v.isText()) {
        Currency c;
        if (!SysUtils::TryStrToCurr(v.toString(), c)) throw EConvertError(NotANumber.arg(v.toString()));
        return c;
    }
    try {
        return v.toCurrency();
    } catch (const Exception&) {
        convertError(v);
    }
}

bool TField::AsBoolean() const {
    const Variant v = AsVariant();
    if (v.isNullOrEmpty()) return false;
    if (v.isText()) {
        // As the platform's text fields read a truth value: by the first letter.
        const QString s = v.toString().trimmed();
        if (s.isEmpty()) return false;
        const QChar c = s[0].toUpper();
        // Any spelling that starts with T or Y counts as true, in either case; other text reads as
        // false and raises no error.
        return c == u'T' || c == u'Y';
    }
    try {
        return v.toBool();
    } catch (const Exception&) {
        convertError(v);
    }
}

TDateTime TField::AsDateTime() const {
    const Variant v = AsVariant();
    if (v.isNullOrEmpty()) return TDateTime();
    if (v.isText()) {
        TDateTime d;
        if (!SysUtils::TryStrToDateTime(v.toString(), d)) throw EConvertError(NotADate.arg(v.toString()));
        return d;
    }
    // These kinds have no meaning as a date and are refused before the conversion; plain numbers
    // go on to toDateTime().
    if (v.type() == varBoolean || v.isGuid() || v.isArray()) convertError(v);
    try {
        return v.toDateTime();
    } catch (const Exception&) {
        convertError(v);
    }
}

QUuid TField::AsGUID() const {
    const Variant v = AsVariant();
    if (v.isNullOrEmpty()) return QUuid();
    if (v.isGuid()) return v.toGuid();
    if (v.isText()) {
        const QUuid g(v.toString().trimmed());
        if (g.isNull() && !v.toString().trimmed().isEmpty()) throw EConvertError(NotAGuid.arg(v.toString()));
        return g;
    }
    // Sixteen raw bytes are taken in RFC 4122 order, the order AsBytes() writes, so a value
    // survives the trip through both.
    if (v.type() == varBytes && v.toBytes().size() == 16) return QUuid::fromRfc4122(v.toBytes());
    convertError(v);
}

QByteArray TField::AsBytes() const {
    const Variant v = AsVariant();
    if (v.isNullOrEmpty()) return QByteArray();
    if (v.isGuid()) return v.toGuid().toRfc4122();
    try {
        return v.toBytes();
    } catch (const Exception&) {
        convertError(v);
    }
}

// The value before the current edit: null during an insertion, the stored row's value during an
// edit, otherwise the same as AsVariant().
Variant TField::OldValue() const {
    TDataSet* ds = fDataSet;
    if (fKind != fkData) return AsVariant();
    if (ds->fState == dsInsert) return Variant::null();
    // Passing no edit record makes readColumn() use the stored row, which keeps its old bytes
    // until the edit is posted. A rowId of UINT32_MAX means there is no such row.
    if (ds->fState == dsEdit && ds->fEditing.Record && ds->fEditing.Record->rowId != UINT32_MAX)
        return ds->readColumn(ds->fRows.Arena.row(ds->fEditing.Record->rowId), nullptr, fCol);
    return AsVariant();
}

// ---------------------------------------------------------------------------------------------
// Text forms

QString TField::DisplayText() const {
    // The handler comes before the null check, so it can supply a text for null values too. Its
    // last argument is true for display and false when Text() asks for the editable form.
    if (OnGetText) {
        QString t;
        OnGetText(const_cast<TField*>(this), t, true);
        return t;
    }
    if (IsNull()) return QString();
    switch (fDataType) {
    case ftBlob:
        // Binary columns show a fixed marker, so their content is not turned into text for a grid
        // cell.
        return QStringLiteral("(BLOB)");
    case ftGraphic:
        return QStringLiteral("(GRAPHIC)");
    case ftBytes:
    case ftVarBytes:
        return QStringLiteral("(BYTES)");
    default:
        return AsString();
    }
}

QString TField::Text() const {
    if (OnGetText) {
        QString t;
        OnGetText(const_cast<TField*>(this), t, false);
        return t;
    }
    return AsString();
}

void TField::SetText(const QString& text) {
    // A handler replaces the default completely: nothing is stored unless it writes the field
    // itself.
    if (OnSetText) {
        OnSetText(this, text);
        return;
    }
    SetAsString(text);
}

// ---------------------------------------------------------------------------------------------
// Writing

void TField::checkWritable() const {
    TDataSet* ds = fDataSet;
    ds->CheckActive();
    if (fKind != fkData) {
        // Fields that are not stored columns may be written only while calculated values are being
        // worked out; a user edit does not open them.
        if (ds->fState != dsCalcFields && !ds->fPeek.InCalc) throw EDatabaseError(NotEditing);
        return;
    }
    if (ds->fState != dsEdit && ds->fState != dsInsert) throw EDatabaseError(NotEditing);
    if (fReadOnly) throw EDatabaseError(FieldReadOnly.arg(DisplayLabel()));
}

// Turns any incoming value into the form the column stores, or throws. It changes nothing in the
// record, so a failed conversion leaves the old value in place. Blank text becomes null for
// number, boolean, date and GUID columns.
Variant TField::convertForStore(const Variant& v) const {
    if (v.isNullOrEmpty()) return Variant::null();
    const TFieldType t = fDataType;
    if (IsTextType(t)) {
        QString s;
        if (v.type() == varBytes)
            s = QString::fromUtf8(v.toBytes());
        else if (t == ftDate || (v.isDate() && DateTimeUtils::TimeOf(v.toDateTime()) == 0.0))
            s = v.toString();
        else
            try {
                s = v.toString();
            } catch (const Exception&) {
                throw EConvertError(CannotStore.arg(fFieldName, Variant::typeName(v.type())));
            }
        // Fixed-width text columns keep what fits, as the stored lists expect.
        if (fSize > 0 && (t == ftString || t == ftFixedChar || t == ftWideString) && s.size() > fSize)
            s.truncate(fSize);
        return Variant(s);
    }
    if (IsIntegerType(t)) {
        int64_t n = 0;
        if (v.isText()) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty()) return Variant::null();
            if (!SysUtils::TryStrToInt64(s, n)) throw EConvertError(NotAnInteger.arg(v.toString()));
        } else if (v.type() == varBoolean) {
            n = v.toBool() ? 1 : 0;
        } else if (v.isNumeric()) {
            try {
                n = v.toInt64();
            } catch (const Exception&) {
                throw EConvertError(CannotStore.arg(fFieldName, v.toString()));
            }
        } else {
            throw EConvertError(CannotStore.arg(fFieldName, Variant::typeName(v.type())));
        }
        int64_t lo, hi;
        intRange(t, lo, hi);
        // The check comes after every kind of input has been reduced to one 64-bit number, so
        // text, booleans and numbers meet the same limits: 300 is refused for ftByte whichever way
        // it came in.
        if (n < lo || n > hi) throw EDatabaseError(FieldRange.arg(n).arg(fFieldName).arg(lo).arg(hi));
        return Variant::fromInt64(n);
    }
    if (isFloatType(t)) {
        double d = 0;
        if (v.isText()) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty()) return Variant::null();
            if (!SysUtils::TryStrToFloat(s, d)) throw EConvertError(NotANumber.arg(v.toString()));
        } else if (v.isNumeric() || v.isDate()) {
            // A date goes into a float column as its TDateTime number, whole days with the time as
            // the fraction.
            d = v.isDate() ? double(v.toDateTime()) : v.toDouble();
        } else {
            throw EConvertError(CannotStore.arg(fFieldName, Variant::typeName(v.type())));
        }
        // Infinity and NaN are refused here, so calculations on stored values do not meet them.
        if (!std::isfinite(d)) throw EConvertError(NotANumber.arg(v.toString()));
        return Variant(d);
    }
    if (t == ftCurrency || t == ftBCD || t == ftFMTBcd) {
        // Currency holds four decimals, so an ftFMTBcd column with more of them must not pass
        // through it.
        const bool wide = t == ftFMTBcd && fScale > 4;
        if (v.isText()) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty()) return Variant::null();
            if (wide) {
                double d;
                if (!SysUtils::TryStrToFloat(s, d)) throw EConvertError(NotANumber.arg(v.toString()));
                // The parsed double only proves that the text is a number. The text itself is
                // handed on with a point as separator, so 1,234567 becomes 1.234567 and its last
                // two decimals are not rounded away.
                return Variant(QString(s).replace(FormatSettings().DecimalSeparator, u'.'));
            }
            Currency c;
            if (!SysUtils::TryStrToCurr(s, c)) throw EConvertError(NotANumber.arg(v.toString()));
            return Variant(c);
        }
        if (!v.isNumeric()) throw EConvertError(CannotStore.arg(fFieldName, Variant::typeName(v.type())));
        if (wide) return v;
        try {
            return Variant(v.toCurrency());
        } catch (const Exception&) {
            throw EDatabaseError(FieldRange.arg(v.toString(), fFieldName, Currency::min().toString(),
                                                Currency::max().toString()));
        }
    }
    if (t == ftBoolean) {
        if (v.isText()) {
            bool b;
            if (v.toString().trimmed().isEmpty()) return Variant::null();
            if (!textToBool(v.toString(), b)) throw EConvertError(NotABoolean.arg(v.toString()));
            return Variant(b);
        }
        if (v.type() == varBoolean || v.isNumeric()) return Variant(v.toBool());
        throw EConvertError(CannotStore.arg(fFieldName, Variant::typeName(v.type())));
    }
    if (isDateType(t)) {
        TDateTime d;
        if (v.isText()) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty()) return Variant::null();
            // A plain time is tried first; a full date and time is accepted as well, and its date
            // part is dropped below.
            const bool ok = t == ftTime ? (SysUtils::TryStrToTime(s, d) || SysUtils::TryStrToDateTime(s, d))
                                        : SysUtils::TryStrToDateTime(s, d);
            if (!ok) throw EConvertError(NotADate.arg(v.toString()));
        } else if (v.isDate() || (v.isNumeric() && v.type() != varBoolean)) {
            // A number is read as a TDateTime day count. 45000.75 ends as 45000 in a date column
            // and as 0.75, which is 18:00, in a time column.
            d = v.isDate() ? v.toDateTime() : TDateTime(v.toDouble());
        } else {
            throw EConvertError(CannotStore.arg(fFieldName, Variant::typeName(v.type())));
        }
        if (t == ftDate)
            d = DateTimeUtils::DateOf(d);
        else if (t == ftTime)
            d = DateTimeUtils::TimeOf(d);
        return Variant(d);
    }
    if (t == ftGuid) {
        if (v.isGuid()) return v;
        if (v.isText()) {
            const QString s = v.toString().trimmed();
            if (s.isEmpty()) return Variant::null();
            const QUuid g(s);
            if (g.isNull()) throw EConvertError(NotAGuid.arg(v.toString()));
            return Variant(g);
        }
        if (v.type() == varBytes && v.toBytes().size() == 16) return Variant(QUuid::fromRfc4122(v.toBytes()));
        throw EConvertError(CannotStore.arg(fFieldName, Variant::typeName(v.type())));
    }
    if (isBytesType(t)) {
        if (v.isGuid()) return Variant(v.toGuid().toRfc4122());
        try {
            return Variant(v.toBytes());
        } catch (const Exception&) {
            throw EConvertError(CannotStore.arg(fFieldName, Variant::typeName(v.type())));
        }
    }
    return v;
}

// Writes first and validates afterwards, because OnValidate receives only the field and reads the
// new value through it. OnChange, the recalculation and the change notification follow only when
// validation has passed.
void TField::store(const Variant& v) {
    TDataSet* ds = fDataSet;
    // The old value must be read before writeField() overwrites it; it is fetched only when a
    // validator might need it restored.
    const Variant old = fKind == fkData && OnValidate ? AsVariant() : Variant();
    ds->writeField(this, v);
    if (OnValidate) {
        try {
            OnValidate(this);
        } catch (...) {
            // Restores straight into the edit record, so the handlers do not run again for the
            // rollback, and then lets the validator's exception reach the caller.
            if (fKind == fkData) ds->writeEdit(*ds->fEditing.Record, fCol, old);
            throw;
        }
    }
    if (OnChange) OnChange(this);
    if (fKind == fkData && ds->AutoCalcFields && !ds->fFieldStore.Calculated.empty()) ds->calculateFields();
    if (!ds->fPeek.InCalc) ds->DataEvent(deFieldChange, reinterpret_cast<intptr_t>(this));
}

void TField::SetAsVariant(const Variant& v) {
    checkWritable();
    if (fKind != fkData) {
        // A calculated value is written as given: no conversion, validation or change events apply
        // to it.
        fDataSet->writeField(this, v);
        return;
    }
    // A GUID has a stored form only in GUID, text and byte columns; others refuse it before
    // conversion starts.
    if (v.isGuid() && fDataType != ftGuid && !IsTextType(fDataType) && !isBytesType(fDataType))
        throw EConvertError(CannotStore.arg(fFieldName, Variant::typeName(v.type())));
    store(convertForStore(v));
}

void TField::SetAsString(const QString& v) {
    checkWritable();
    if (fKind != fkData) {
        fDataSet->writeField(this, Variant(v));
        return;
    }
    // An empty text clears a non-text field, as the platform's fields do.
    if (v.isEmpty() && !IsTextType(fDataType)) {
        store(Variant::null());
        return;
    }
    store(convertForStore(Variant(v)));
}

void TField::SetAsInteger(int32_t v) {
    SetAsLargeInt(v);
}

// The typed setters only wrap their value and go through SetAsVariant(), so state checks, range
// checks and events are the same for all of them.
void TField::SetAsLargeInt(int64_t v) {
    SetAsVariant(Variant::fromInt64(v));
}

void TField::SetAsFloat(double v) {
    SetAsVariant(Variant(v));
}

void TField::SetAsCurrency(Currency v) {
    SetAsVariant(Variant(v));
}

void TField::SetAsBoolean(bool v) {
    // Integer columns hold truth values as 1 and 0.
    if (IsIntegerType(fDataType))
        SetAsVariant(Variant(v ? 1 : 0));
    else if (IsTextType(fDataType))
        SetAsVariant(Variant(SysUtils::BoolToStr(v)));
    else
        SetAsVariant(Variant(v));
}

void TField::SetAsDateTime(TDateTime v) {
    SetAsVariant(Variant(v));
}

void TField::SetAsGUID(const QUuid& v) {
    if (v.isNull() && fDataType == ftGuid)
        SetAsVariant(Variant::null());
    else if (IsTextType(fDataType))
        SetAsVariant(Variant(v.toString(QUuid::WithBraces).toUpper()));
    else
        SetAsVariant(Variant(v));
}

// Text columns take the bytes as UTF-8, and a GUID column accepts exactly 16 of them. Other types
// are refused before the edit state is even checked.
void TField::SetAsBytes(const QByteArray& v) {
    if (IsTextType(fDataType))
        SetAsVariant(Variant(QString::fromUtf8(v)));
    else if (isBytesType(fDataType))
        SetAsVariant(Variant(v));
    else if (fDataType == ftGuid && v.size() == 16)
        SetAsVariant(Variant(QUuid::fromRfc4122(v)));
    else
        throw EConvertError(CannotStore.arg(fFieldName, QStringLiteral("Bytes")));
}

// ---------------------------------------------------------------------------------------------
// Blobs

int64_t TField::BlobSize() const {
    if (IsNull()) return 0;
    // Reads the whole content to measure it, so on large blobs it costs as much as AsBytes().
    return AsBytes().size();
}

void TField::LoadFromStream(QIODevice& stream) {
    SetAsBytes(stream.readAll());
}

void TField::SaveToStream(QIODevice& stream) const {
    const QByteArray b = AsBytes();
    // A short write counts as a failure, but the bytes already written stay in the stream.
    if (stream.write(b) != b.size()) throw EDatabaseError(FileNotWritten.arg(stream.objectName()));
}

void TField::LoadFromFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) throw EDatabaseError(FileNotRead.arg(fileName));
    SetAsBytes(f.readAll());
}

void TField::SaveToFile(const QString& fileName) const {
    // The content is read before the file is opened, because opening truncates it: if reading
    // throws, an existing file keeps its old content. A null field writes an empty file.
    const QByteArray b = AsBytes();
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(b) != b.size())
        throw EDatabaseError(FileNotWritten.arg(fileName));
}
