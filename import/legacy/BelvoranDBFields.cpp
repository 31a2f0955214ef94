// The field classes of the table files: how each type is read, written and shown as text.
#include "import/legacy/BelvoranDB.h"

#include "platform/data/DataSet.h"
#include "platform/types/FormatDateTime.h"
#include "platform/types/FormatFloat.h"
#include "platform/types/FormatSettings.h"

#include <cmath>
#include <cstring>

namespace BelvoranDB {

using namespace BelvoranDBUtils;
using SysUtils::FormatCurr;
using SysUtils::FormatDateTime;
using SysUtils::FormatFloat;

namespace {

using BelvoranDBUtils::Al;
using BelvoranDBUtils::Koy;

} // namespace

// fAlanNo is the 1-based field number and fOfs the field's byte offset in the record. The object
// holds no value of its own: each read and write goes through the data set's current buffer.
TTMField::TTMField(TMurvaDataSet* ds, int alanNo, int ofs, int boyut)
    : fDs(ds), fAlanNo(alanNo), fOfs(ofs), fBoyut(boyut) {}

const TAlanTanimi& TTMField::Tanim() const {
    // Field numbers start at 1 and the list at 0, so field 1 is FieldDefs[0].
    return fDs->FieldDefs[fAlanNo - 1];
}

// Null when the data set has no active buffer. The typed readers check for that and answer zero or
// empty, so reading without a current record raises no error.
const char* TTMField::Oku() const {
    const char* p = fDs->AktifTampon();
    return p ? p + fOfs : nullptr;
}

// The common way to the writable bytes. Setters call it once their value is ready to store,
// because it throws for a read-only field.
char* TTMField::Yaz() {
    char* p = fDs->YazilacakTampon();
    if ((Tanim().Nitelikler & faReadonly) != 0)
        throw EDatabaseError(QStringLiteral("Field '%1' cannot be modified").arg(FieldName()));
    return p + fOfs;
}

void TTMField::Degisti() {}

int64_t TTMField::AsLargeInt() const {
    const char* p = Oku();
    if (!p) return 0;
    switch (DataType()) {
    case ftSmallint:
        // A one-byte field is read unsigned and a two-byte one signed: the byte FF gives 255, the
        // bytes FF FF give -1.
        return fBoyut == 1 ? uint8_t(*p) : Al<int16_t>(p);
    case ftInteger:
        return Al<int32_t>(p);
    case ftWord:
        return Al<uint16_t>(p);
    case ftBoolean:
        return uint8_t(*p) ? 1 : 0;
    case ftAutoInc:
    case ftLargeint:
        return Al<int64_t>(p);
    case ftCurrency: {
        // The stored integer counts ten-thousandths, so 25000 is 2.5.
        const int64_t r = Al<int64_t>(p);
        // Rounded to the nearest whole number, halves to even.
        int64_t q = r / 10000, m = r % 10000;
        // Division in C++ truncates toward zero, so a negative remainder is moved into 0..9999 and
        // q lowered to the floor. The rounding test below then works for both signs.
        if (m < 0) {
            m += 10000;
            --q;
        }
        // 25000 gives q 2, m 5000 and stays 2, while 35000 goes from 3 to 4. -25000 becomes q -3,
        // m 5000, and the odd q is raised to -2.
        if (m > 5000 || (m == 5000 && (q & 1))) ++q;
        return q;
    }
    case ftFloat:
    case ftDate:
    case ftTime:
    case ftDateTime:
        // The fraction is rounded, not cut, so a date-time of 45000.75 gives 45001. Use AsFloat
        // where the time of day matters.
        return int64_t(std::nearbyint(Al<double>(p)));
    default: {
        // AsString calls back into this method for the integer types, so each of those needs its
        // own case above; one that fell through to here would recurse without end. The parse
        // result is not checked, so a caller cannot tell unreadable text from a number.
        int64_t v = 0;
        SysUtils::TryStrToInt64(AsString(), v);
        return v;
    }
    }
}

double TTMField::AsFloat() const {
    const char* p = Oku();
    if (!p) return 0;
    switch (DataType()) {
    case ftFloat:
    case ftDate:
    case ftTime:
    case ftDateTime:
        return Al<double>(p);
    case ftCurrency:
        return double(Al<int64_t>(p)) / 10000.0;
    case ftString: {
        double d = 0;
        SysUtils::TryStrToFloat(AsString(), d);
        return d;
    }
    default:
        // Here the integer reading is widened, so the types without a case above never yield a
        // fraction.
        return double(AsLargeInt());
    }
}

Currency TTMField::AsCurrency() const {
    const char* p = Oku();
    if (!p) return Currency();
    // Money is taken over as its raw integer, with no step through a double that could change the
    // last digit.
    if (DataType() == ftCurrency) return Currency::fromRaw(Al<int64_t>(p));
    if (DataType() == ftString) {
        Currency c;
        SysUtils::TryStrToCurr(AsString(), c);
        return c;
    }
    if (DataType() == ftFloat || DataType() == ftDate || DataType() == ftTime || DataType() == ftDateTime)
        return Currency::fromDouble(AsFloat());
    // A whole number is scaled to ten-thousandths: 7 becomes raw 70000.
    return Currency::fromRaw(AsLargeInt() * 10000);
}

bool TTMField::AsBoolean() const {
    // A text field is true only when it equals the true text, ignoring case; any other content is
    // false. The answer therefore changes with SetDisplayValues.
    if (DataType() == ftString) return AsString().compare(fDogruMetni, Qt::CaseInsensitive) == 0;
    // Tested on the raw amount because AsLargeInt rounds: 0.4 is raw 4000 and counts as true here,
    // but would round to 0.
    if (DataType() == ftCurrency) return AsCurrency().raw() != 0;
    return AsLargeInt() != 0;
}

QString TTMField::AsString() const {
    const char* p = Oku();
    if (!p) return {};
    switch (DataType()) {
    case ftString:
    case ftFixedChar:
        // The text ends at the first zero byte or at the field's width, since a ftFixedChar value
        // may fill the field and leave no terminator.
        return AnsiCoz(p, int(qstrnlen(p, size_t(fBoyut))));
    case ftBytes:
    case ftVarBytes:
        // Bytes after the first zero are not part of the text form; AsBytes returns the full
        // width.
        return AnsiCoz(p, int(qstrnlen(p, size_t(fBoyut))));
    case ftWideString: {
        const auto* u = reinterpret_cast<const char16_t*>(p);
        int n = 0;
        // The width is in bytes and a character unit takes two, so a 20-byte field is scanned for
        // at most 10 units.
        while (n < fBoyut / 2 && Al<char16_t>(p + 2 * n) != 0)
            ++n;
        return QString::fromUtf16(u, n);
    }
    case ftBoolean:
        return AsBoolean() ? fDogruMetni : fYanlisMetni;
    case ftCurrency:
        return SysUtils::CurrToStr(AsCurrency());
    case ftFloat:
        return SysUtils::FloatToStr(AsFloat());
    case ftDate:
        return FormatDateTime(FormatSettings().ShortDateFormat, AsDateTime());
    case ftTime:
        return FormatDateTime(FormatSettings().LongTimeFormat, AsDateTime());
    case ftDateTime:
        return FormatDateTime(QStringLiteral("c"), AsDateTime());
    case ftBlob:
    case ftMemo:
    case ftGraphic:
    case ftFmtMemo:
    case ftParadoxOle:
    case ftDBaseOle:
    case ftTypedBinary:
        return AnsiCoz(AsBytes());
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint:
        return QString::number(AsLargeInt());
    default:
        return {};
    }
}

QString TTMField::DisplayText() const {
    const TAlanTipi t = DataType();
    const bool sayi = t == ftSmallint || t == ftInteger || t == ftWord || t == ftFloat || t == ftCurrency ||
                      t == ftLargeint || t == ftAutoInc || t == ftBCD || t == ftDate || t == ftTime ||
                      t == ftDateTime;
    // Fields have no null state, so a zero stands for "not filled in" and is shown blank. This
    // covers dates as well, and a time of exactly midnight. Setting a DisplayFormat makes zeros
    // visible again.
    if (sayi && DisplayFormat.isEmpty()) {
        if (t == ftCurrency ? AsCurrency().raw() == 0 : AsFloat() == 0) return {};
    }
    switch (t) {
    case ftCurrency:
        if (!DisplayFormat.isEmpty()) return FormatCurr(DisplayFormat, AsCurrency());
        // Shows two decimals although four are stored, so use AsString or AsCurrency when the
        // exact amount is needed.
        return FormatCurr(QStringLiteral(",0.00"), AsCurrency());
    case ftFloat:
        return DisplayFormat.isEmpty() ? AsString() : FormatFloat(DisplayFormat, AsFloat());
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint:
    case ftAutoInc:
        return DisplayFormat.isEmpty() ? AsString() : FormatFloat(DisplayFormat, double(AsLargeInt()));
    case ftDate:
    case ftTime:
    case ftDateTime:
        return DisplayFormat.isEmpty() ? AsString() : FormatDateTime(DisplayFormat, AsDateTime());
    default:
        return AsString();
    }
}

void TTMField::SetDisplayValues(const QString& v) {
    if (v.isEmpty()) {
        fDogruMetni = QStringLiteral("True");
        fYanlisMetni = QStringLiteral("False");
        return;
    }
    const int i = v.indexOf(u';');
    // Without a semicolon the whole text is the true text and the false text is empty. SetAsString
    // then takes an empty input as false.
    if (i < 0) {
        fDogruMetni = v.left(255);
        fYanlisMetni.clear();
    } else {
        fDogruMetni = v.left(i);
        // Only the first semicolon separates, so "a;b;c" gives the true text "a" and the false
        // text "b;c".
        fYanlisMetni = v.mid(i + 1).left(255);
    }
}

void TTMField::Clear() {
    // A counter keeps its value unless a record is being inserted or AutoIncKullanma is set. The
    // call then returns silently, without asking for the writable buffer.
    if (DataType() == ftAutoInc && fDs->State() != dsInsert && !fDs->AutoIncKullanma) return;
    // All-zero bytes read as 0, false or empty text in the types handled here. For a long value
    // this clears only the field's bytes in the record; BlobYaz is not called.
    std::memset(Yaz(), 0, size_t(fBoyut));
}

void TTMField::SetAsLargeInt(int64_t v) {
    // The first switch hands over the types that have their own setter and drops writes to a
    // protected counter. Only what remains reaches Yaz and the second switch, so a dropped write
    // never touches the buffer.
    switch (DataType()) {
    case ftCurrency:
        SetAsCurrency(Currency::fromRaw(v * 10000));
        return;
    case ftFloat:
    case ftDate:
    case ftTime:
    case ftDateTime:
        SetAsFloat(double(v));
        return;
    case ftString:
    case ftFixedChar:
    case ftWideString:
        SetAsString(QString::number(v));
        return;
    case ftAutoInc:
        if (fDs->State() != dsInsert && !fDs->AutoIncKullanma) return;
        break;
    default:
        break;
    }
    char* p = Yaz();
    switch (DataType()) {
    case ftSmallint:
        // The value is cut to the field's width without a range check: 300 in a one-byte field is
        // stored as 44. Keeping to the range is up to the caller.
        if (fBoyut == 1)
            *p = char(uint8_t(v));
        else
            Koy<int16_t>(p, int16_t(v));
        break;
    case ftInteger:
        Koy<int32_t>(p, int32_t(v));
        break;
    case ftWord:
        Koy<uint16_t>(p, uint16_t(v));
        break;
    case ftBoolean:
        *p = char(v != 0 ? 1 : 0);
        break;
    case ftAutoInc:
    case ftLargeint:
        Koy<int64_t>(p, v);
        break;
    default:
        break;
    }
}

void TTMField::SetAsFloat(double v) {
    // SetAsLargeInt sends the four double types here, and the default below sends other types
    // there. The two sets must stay disjoint, or the setters would call each other forever.
    switch (DataType()) {
    case ftFloat:
    case ftDate:
    case ftTime:
    case ftDateTime:
        Koy<double>(Yaz(), v);
        return;
    case ftCurrency:
        SetAsCurrency(Currency::fromDouble(v));
        return;
    case ftString:
    case ftFixedChar:
        SetAsString(SysUtils::FloatToStr(v));
        return;
    default:
        // Rounded to the nearest whole number, with halves to even under the default rounding
        // mode: 2.5 is stored as 2 and 3.5 as 4.
        SetAsLargeInt(int64_t(std::nearbyint(v)));
    }
}

void TTMField::SetAsCurrency(Currency v) {
    if (DataType() != ftCurrency) {
        if (DataType() == ftString || DataType() == ftFixedChar)
            SetAsString(SysUtils::CurrToStr(v));
        else if (DataType() == ftFloat || DataType() == ftDate || DataType() == ftTime ||
                 DataType() == ftDateTime)
            SetAsFloat(v.toDouble());
        else
            SetAsLargeInt(v.raw() / 10000);
        return;
    }
    // Once either limit is set both apply, so a range of 0 to 100 also refuses -1. The check comes
    // before Yaz, so a refused amount leaves the record as it was.
    if ((MinValue.raw() != 0 || MaxValue.raw() != 0) && (v < MinValue || v > MaxValue))
        throw EDatabaseError(
            QStringLiteral("%1 değeri '%2' alanı için geçersiz; izin verilen aralık %3 - %4.")
                .arg(SysUtils::CurrToStr(v), FieldName(), SysUtils::CurrToStr(MinValue),
                     SysUtils::CurrToStr(MaxValue)));
    Koy<int64_t>(Yaz(), v.raw());
}

// Counterpart of AsBoolean: a text field stores the true or false text, a money field stores 1
// (raw 10000) or 0, and the money range still applies to it.
void TTMField::SetAsBoolean(bool v) {
    if (DataType() == ftString)
        SetAsString(v ? fDogruMetni : fYanlisMetni);
    else if (DataType() == ftCurrency)
        SetAsCurrency(Currency::fromRaw(v ? 10000 : 0));
    else
        SetAsLargeInt(v ? 1 : 0);
}

void TTMField::SetAsString(const QString& s) {
    switch (DataType()) {
    case ftString:
    case ftFixedChar:
    case ftBytes:
    case ftVarBytes: {
        char* p = Yaz();
        // ftString gives up its last byte for the closing zero, so a width of 10 holds 9 bytes of
        // text, while the other three types may use all 10. Longer text is cut without an error.
        const QByteArray b = AnsiKodla(s).left(DataType() == ftString ? fBoyut - 1 : fBoyut);
        // Cleared first so that the tail of a longer earlier value does not remain behind a
        // shorter one.
        std::memset(p, 0, size_t(fBoyut));
        std::memcpy(p, b.constData(), size_t(b.size()));
        return;
    }
    case ftWideString: {
        char* p = Yaz();
        std::memset(p, 0, size_t(fBoyut));
        // One unit is kept for the closing zero: a 20-byte field takes 9 characters.
        const int n = std::min<int>(int(s.size()), fBoyut / 2 - 1);
        std::memcpy(p, s.constData(), size_t(n) * 2);
        return;
    }
    case ftBlob:
    case ftMemo:
    case ftGraphic:
    case ftFmtMemo:
    case ftParadoxOle:
    case ftDBaseOle:
    case ftTypedBinary:
        SetAsBytes(AnsiKodla(s));
        return;
    default:
        break;
    }
    // Empty input is settled before the parsing below, where it would raise an error for numbers
    // and, as a prefix of everything, always match the false text. For a Boolean, the side whose
    // text is empty is chosen, and if neither is empty the field is cleared.
    if (s.isEmpty()) {
        if (DataType() == ftBoolean) {
            if (fYanlisMetni.isEmpty())
                SetAsBoolean(false);
            else if (fDogruMetni.isEmpty())
                SetAsBoolean(true);
            else
                Clear();
            return;
        }
        Clear();
        return;
    }
    switch (DataType()) {
    case ftBoolean: {
        // Any leading part of a text is enough, in either case: "t" means "True". The false text
        // is tried first, so with "On;Off" an input of "o" is stored as false.
        if (fYanlisMetni.left(s.size()).compare(s, Qt::CaseInsensitive) == 0)
            SetAsBoolean(false);
        else if (fDogruMetni.left(s.size()).compare(s, Qt::CaseInsensitive) == 0)
            SetAsBoolean(true);
        else
            throw EConvertError(
                QStringLiteral("'%1' is not a valid boolean value for field '%2'").arg(s, FieldName()));
        return;
    }
    case ftCurrency: {
        Currency c;
        if (!SysUtils::TryStrToCurr(s, c))
            throw EConvertError(QStringLiteral("'%1' is not a valid floating point value for field '%2'")
                                    .arg(s, FieldName()));
        SetAsCurrency(c);
        return;
    }
    case ftFloat: {
        double d = 0;
        if (!SysUtils::TryStrToFloat(s, d))
            throw EConvertError(QStringLiteral("'%1' is not a valid floating point value for field '%2'")
                                    .arg(s, FieldName()));
        SetAsFloat(d);
        return;
    }
    case ftDate:
    case ftTime:
    case ftDateTime: {
        TDateTime d;
        // The full date-time form is tried before the date alone, and the error is raised only
        // when both fail.
        if (!SysUtils::TryStrToDateTime(s, d) && !SysUtils::TryStrToDate(s, d))
            throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(s));
        SetAsFloat(d.value);
        return;
    }
    default: {
        int64_t v = 0;
        if (!SysUtils::TryStrToInt64(s.trimmed(), v))
            throw EConvertError(
                QStringLiteral("'%1' is not a valid integer value for field '%2'").arg(s, FieldName()));
        // Text for a counter field is parsed, and may throw, before SetAsLargeInt decides whether
        // the counter may be written at all.
        SetAsLargeInt(v);
    }
    }
}

Variant TTMField::Value() const {
    switch (DataType()) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftMemo:
    case ftFmtMemo:
        return Variant(AsString());
    case ftSmallint:
    case ftInteger:
    case ftWord:
        return Variant(int(AsLargeInt()));
    case ftAutoInc:
    case ftLargeint:
        // Counters and large integers stay 64-bit in the variant, whereas the smaller types above
        // fit an int.
        return Variant::fromInt64(AsLargeInt());
    case ftBoolean:
        return Variant(AsBoolean());
    case ftFloat:
        return Variant(AsFloat());
    case ftCurrency:
        return Variant(AsCurrency());
    case ftDate:
    case ftTime:
    case ftDateTime:
        return Variant(AsDateTime());
    case ftBytes:
    case ftVarBytes: {
        const char* p = Oku();
        return p ? Variant(QByteArray(p, fBoyut)) : Variant(QByteArray());
    }
    case ftBlob:
    case ftGraphic:
    case ftParadoxOle:
    case ftDBaseOle:
    case ftTypedBinary:
        return Variant(AsBytes());
    default:
        // Reached by types with no typed reading here, such as ftBCD, ftGuid and ftTimeStamp.
        return Variant::null();
    }
}

void TTMField::SetValue(const Variant& v) {
    if (v.isNullOrEmpty()) {
        Clear();
        return;
    }
    switch (DataType()) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftMemo:
    case ftFmtMemo:
        SetAsString(v.toString());
        return;
    case ftBoolean:
        SetAsBoolean(v.toBool());
        return;
    case ftFloat:
    case ftDate:
    case ftTime:
    case ftDateTime:
        // Text is converted by the variant's own rules for doubles, not by the date parsing in
        // SetAsString.
        SetAsFloat(v.isText() ? Variant(v).asType(varDouble).toDouble() : v.toDouble());
        return;
    case ftCurrency:
        SetAsCurrency(v.toCurrency());
        return;
    case ftBlob:
    case ftGraphic:
    case ftParadoxOle:
    case ftDBaseOle:
    case ftTypedBinary:
        SetAsBytes(v.toBytes());
        return;
    default:
        SetAsLargeInt(v.toInt64());
    }
}

QByteArray TTMField::AsBytes() const {
    if (!IsBlob()) {
        const char* p = Oku();
        // The full field width is copied, trailing zeros included; the length of what was written
        // is not kept for these types.
        return p ? QByteArray(p, fBoyut) : QByteArray();
    }
    return fDs->BlobOku(*this);
}

void TTMField::SetAsBytes(const QByteArray& b) {
    if (!IsBlob()) {
        char* p = Yaz();
        std::memset(p, 0, size_t(fBoyut));
        // Shorter data leaves the rest of the field zero and longer data is cut at its width.
        std::memcpy(p, b.constData(), size_t(std::min<qsizetype>(b.size(), fBoyut)));
        return;
    }
    // Called for its checks alone, and the pointer is dropped: a read-only field must throw here,
    // before BlobYaz stores anything.
    Yaz();
    fDs->BlobYaz(*this, b);
}

QStringList TTMField::AsStrings() const {
    QString metin = AnsiCoz(AsBytes());
    // The pairs must be replaced before the single CRs, otherwise each CR LF would turn into two
    // line breaks.
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // SetAsStrings ends every line, the last included, so exactly one break is removed. The lines
    // "a" and "" are stored as a, CR LF, CR LF and come back as the same two.
    if (metin.endsWith(u'\n')) metin.chop(1);
    // Splitting an empty text would give one empty line, so it is answered with an empty list. A
    // list holding a single empty line therefore also reads back as empty.
    return metin.isEmpty() ? QStringList() : metin.split(u'\n');
}

void TTMField::SetAsStrings(const QStringList& satirlar) {
    QByteArray b;
    for (const QString& s : satirlar)
        b.append(AnsiKodla(s)).append("\r\n");
    SetAsBytes(b);
}

namespace {
bool BaslikliMi(const QByteArray& b) {
    // The size is tested first so that the reads stay inside the array. Both markers must match
    // and the stored length must equal the bytes that follow: 1000 for an array of 1008.
    return b.size() >= 8 && Al<uint16_t>(b.constData()) == 1 && Al<uint16_t>(b.constData() + 2) == 0x0100 &&
           Al<uint32_t>(b.constData() + 4) == uint32_t(b.size() - 8);
}
} // namespace

void TTMField::SetAsGrafik(const QByteArray& veri) {
    if ((DataType() == ftGraphic && GraphicHeader) || DataType() == ftTypedBinary) {
        // Builds the header that BaslikliMi recognises, with the length counting only the picture,
        // so the two must be changed together.
        QByteArray b(8, '\0');
        Koy<uint16_t>(b.data(), 1);
        Koy<uint16_t>(b.data() + 2, 0x0100);
        Koy<uint32_t>(b.data() + 4, uint32_t(veri.size()));
        SetAsBytes(b + veri);
        return;
    }
    SetAsBytes(veri);
}

QByteArray TTMField::GrafikVerisi() const {
    const QByteArray b = AsBytes();
    // The bytes decide, not GraphicHeader or the field type, so pictures stored with and without
    // the header can both be read.
    return BaslikliMi(b) ? b.mid(8) : b;
}

bool TTMField::JpegMi() const {
    // The position counts from the picture itself, after any header is removed. For data that is
    // too short, mid returns fewer bytes and the comparison is simply false.
    return GrafikVerisi().mid(6, 4) == "JFIF";
}

int TTMField::BlobSize() const {
    const char* p = Oku();
    // Taken from the 32-bit length at byte 8 of the field's entry in the record, so the long value
    // itself is not loaded. Gives 0 without a current record or for other field types.
    return p && IsBlob() ? int(Al<uint32_t>(p + 8)) : 0;
}

} // namespace BelvoranDB
