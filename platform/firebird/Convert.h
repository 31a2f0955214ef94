#pragma once
// Private to the Firebird layer: message buffers laid out by the statement metadata, and the
// conversions between the wire values and the program's types.
#include "platform/firebird/FbApi.h"
#include "platform/firebird/SqlValue.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <vector>

namespace fb::detail {

struct Slot {
    ColumnInfo info;
    unsigned offset = 0;
    unsigned nullOffset = 0;
};

// A message buffer and the items that describe it.
struct Message {
    std::vector<Slot> items;
    std::unique_ptr<uint64_t[]> storage; // 8-byte aligned
    unsigned length = 0;
    bool trimChar = false;               // CHAR values lose their trailing blanks when read
    bool input = false;                  // a parameter message (blobs are written at execute)
    std::vector<QByteArray> pendingBlob; // input: contents to write as a blob at execute
    std::vector<char> hasPending;
    // Reads a blob of the message (result columns); set by the statement.
    std::function<QByteArray(const ISC_QUAD&)> readBlob;

    uint8_t* data() { return reinterpret_cast<uint8_t*>(storage.get()); }
    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(storage.get()); }
    // Builds the items from metadata and makes a zeroed buffer with every value NULL.
    void build(Firebird::IMessageMetadata* meta, bool isInput);
    void reset();
};

// A value as it lies in a buffer, typed by its column.
struct Raw {
    const ColumnInfo* info = nullptr;
    const uint8_t* data = nullptr; // the value (for VARCHAR: the characters)
    unsigned length = 0;           // bytes of text values
    bool null = true;
};

Raw rawAt(const Slot& slot, const uint8_t* msg);

// Readers. `blob` reads a blob's contents when the value is a blob id.
using BlobReader = std::function<QByteArray(const ISC_QUAD&)>;
QString toString(const Raw& r, const BlobReader& blob, bool trimChar);
int64_t toInt64(const Raw& r, const BlobReader& blob);
double toDouble(const Raw& r, const BlobReader& blob);
Currency toCurrency(const Raw& r, const BlobReader& blob);
bool toBool(const Raw& r, const BlobReader& blob);
TDateTime toDateTime(const Raw& r, const BlobReader& blob);
QUuid toGuid(const Raw& r, const BlobReader& blob);
QByteArray toBytes(const Raw& r, const BlobReader& blob);
Variant toVariant(const Raw& r, const BlobReader& blob, bool trimChar);

// Writers into one slot of a message. Blob items keep the contents in msg.pendingBlob.
void writeNull(Message& m, int pos);
void writeInt64(Message& m, int pos, int64_t v);
void writeDouble(Message& m, int pos, double v);
void writeCurrency(Message& m, int pos, Currency v);
void writeString(Message& m, int pos, const QString& v);
void writeBool(Message& m, int pos, bool v);
enum class DatePart { Date, Time, Both };
void writeDateTime(Message& m, int pos, TDateTime v, DatePart part);
void writeGuid(Message& m, int pos, const QUuid& v);
void writeBytes(Message& m, int pos, const QByteArray& v);
void writeVariant(Message& m, int pos, const Variant& v);

// Firebird's day and time numbers and TDateTime.
TDateTime fromIsc(ISC_DATE date, ISC_TIME time);
void toIsc(TDateTime v, ISC_DATE& date, ISC_TIME& time);

QString kindName(const ColumnInfo& info);
[[noreturn]] void conversionError(const ColumnInfo& info, const QString& what);

} // namespace fb::detail
