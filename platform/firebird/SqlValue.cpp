#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Convert.h"

#include <QFile>
#include <QIODevice>
#include <cstring>

namespace fb {

using namespace detail;

SqlVar::SqlVar(Message* msg, QString name, int index, QList<int> positions)
    : fMsg(msg), fName(std::move(name)), fIndex(index), fPositions(std::move(positions)) {}

SqlVar::~SqlVar() = default;

const ColumnInfo& SqlVar::Info() const {
    return fMsg->items[size_t(fPositions.first())].info;
}

namespace {

// A value's bytes and the way to its blob: the message's own reader, or, for a value set but not
// written yet, one that reads it back as it was given. Made where the value is read, never copied
// (a read takes no copy of the message's reader).
struct Reader {
    Raw raw;
    BlobReader pending;
    const BlobReader& blob;

    Reader(const Message* m, int pos)
        : raw(rawAt(m->items[size_t(pos)], m->data())),
          pending(m->hasPending[size_t(pos)]
                      ? BlobReader([given = m->pendingBlob[size_t(pos)]](const ISC_QUAD&) { return given; })
                      : BlobReader()),
          blob(m->hasPending[size_t(pos)] ? pending : m->readBlob) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
};

} // namespace

#define FB_READ(expr)                                                                                        \
    const Reader r(fMsg, fPositions.first());                                                                \
    return expr

bool SqlVar::IsNull() const {
    return rawAt(fMsg->items[size_t(fPositions.first())], fMsg->data()).null;
}
QString SqlVar::AsString() const {
    FB_READ(toString(r.raw, r.blob, fMsg->trimChar));
}
int64_t SqlVar::AsInt64() const {
    FB_READ(toInt64(r.raw, r.blob));
}

static int64_t ranged(const SqlVar& v, int64_t x, int64_t lo, int64_t hi) {
    if (x < lo || x > hi)
        conversionError(v.Info(), QStringLiteral("%1 değeri istenen türün aralığı dışında").arg(x));
    return x;
}

int SqlVar::AsInteger() const {
    return int(ranged(*this, AsInt64(), INT32_MIN, INT32_MAX));
}
int16_t SqlVar::AsSmallInt() const {
    return int16_t(ranged(*this, AsInt64(), INT16_MIN, INT16_MAX));
}
int8_t SqlVar::AsShortInt() const {
    return int8_t(ranged(*this, AsInt64(), INT8_MIN, INT8_MAX));
}
uint8_t SqlVar::AsByte() const {
    return uint8_t(ranged(*this, AsInt64(), 0, UINT8_MAX));
}
uint16_t SqlVar::AsWord() const {
    return uint16_t(ranged(*this, AsInt64(), 0, UINT16_MAX));
}
double SqlVar::AsFloat() const {
    FB_READ(toDouble(r.raw, r.blob));
}
float SqlVar::AsSingle() const {
    return float(AsFloat());
}
Currency SqlVar::AsCurrency() const {
    FB_READ(toCurrency(r.raw, r.blob));
}
bool SqlVar::AsBoolean() const {
    FB_READ(toBool(r.raw, r.blob));
}
TDateTime SqlVar::AsDateTime() const {
    FB_READ(toDateTime(r.raw, r.blob));
}
QUuid SqlVar::AsGUID() const {
    FB_READ(toGuid(r.raw, r.blob));
}
Variant SqlVar::AsVariant() const {
    FB_READ(toVariant(r.raw, r.blob, fMsg->trimChar));
}
QByteArray SqlVar::AsBytes() const {
    FB_READ(toBytes(r.raw, r.blob));
}

#undef FB_READ

void SqlVar::SetAsString(const QString& v) {
    for (int p : fPositions)
        writeString(*fMsg, p, v);
}
void SqlVar::SetAsInteger(int v) {
    for (int p : fPositions)
        writeInt64(*fMsg, p, v);
}
void SqlVar::SetAsInt64(int64_t v) {
    for (int p : fPositions)
        writeInt64(*fMsg, p, v);
}
void SqlVar::SetAsFloat(double v) {
    for (int p : fPositions)
        writeDouble(*fMsg, p, v);
}
void SqlVar::SetAsCurrency(Currency v) {
    for (int p : fPositions)
        writeCurrency(*fMsg, p, v);
}
void SqlVar::SetAsBoolean(bool v) {
    for (int p : fPositions)
        writeBool(*fMsg, p, v);
}
void SqlVar::SetAsDate(TDateTime v) {
    for (int p : fPositions)
        writeDateTime(*fMsg, p, v, DatePart::Both);
}
void SqlVar::SetAsTime(TDateTime v) {
    for (int p : fPositions)
        writeDateTime(*fMsg, p, v, DatePart::Both);
}
void SqlVar::SetAsDateTime(TDateTime v) {
    for (int p : fPositions)
        writeDateTime(*fMsg, p, v, DatePart::Both);
}
void SqlVar::SetAsGUID(const QUuid& v) {
    for (int p : fPositions)
        writeGuid(*fMsg, p, v);
}
void SqlVar::SetAsVariant(const Variant& v) {
    for (int p : fPositions)
        writeVariant(*fMsg, p, v);
}
void SqlVar::SetAsBytes(const QByteArray& v) {
    for (int p : fPositions)
        writeBytes(*fMsg, p, v);
}
void SqlVar::Clear() {
    for (int p : fPositions)
        writeNull(*fMsg, p);
}

uint64_t SqlVar::BlobId() const {
    const Slot& s = fMsg->items[size_t(fPositions.first())];
    if (!s.info.IsBlob()) conversionError(s.info, QStringLiteral("blob değil"));
    const Raw r = rawAt(s, fMsg->data());
    uint64_t v = 0;
    if (!r.null) std::memcpy(&v, r.data, sizeof v);
    return v;
}

void SqlVar::SetBlobId(uint64_t id) {
    for (int p : fPositions) {
        const Slot& s = fMsg->items[size_t(p)];
        if (!s.info.IsBlob()) conversionError(s.info, QStringLiteral("blob değil"));
        std::memcpy(fMsg->data() + s.offset, &id, sizeof id);
        const int16_t zero = 0;
        std::memcpy(fMsg->data() + s.nullOffset, &zero, 2);
        fMsg->pendingBlob[size_t(p)].clear();
        fMsg->hasPending[size_t(p)] = 0;
    }
}

void SqlVar::SaveToStream(QIODevice& out) const {
    const QByteArray bytes = AsBytes();
    if (out.write(bytes) != bytes.size())
        throw EConvertError(QStringLiteral("%1 değeri yazılamadı: %2").arg(fName, out.errorString()));
}

void SqlVar::LoadFromStream(QIODevice& in) {
    SetAsBytes(in.readAll());
}

void SqlVar::SaveToFile(const QString& fileName) const {
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EConvertError(QStringLiteral("Dosya yazılamadı (%1): %2").arg(fileName, f.errorString()));
    SaveToStream(f);
}

void SqlVar::LoadFromFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EConvertError(QStringLiteral("Dosya okunamadı (%1): %2").arg(fileName, f.errorString()));
    LoadFromStream(f);
}

} // namespace fb
