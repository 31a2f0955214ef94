#pragma once
// The row buffer of a data set: one contiguous byte row per record (null bits, then one fixed
// slot per column), text and binary values in a chunked pool. Numbers are never boxed, and a row
// is written straight into its final place while it is fetched.
#include "platform/types/Currency.h"

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

enum class TSlotKind : uint8_t {
    Bool,     // 1 byte
    Int32,    // 4 bytes (Smallint, Integer, Word, Shortint, Byte, AutoInc)
    Int64,    // 8 bytes (Largeint)
    Single,   // 4 bytes float
    Double,   // 8 bytes (Float, Extended)
    Scaled,   // 8 bytes int64 with the column's scale (Currency and BCD: 4, FMTBcd: its own)
    DateTime, // 8 bytes day number (Date, Time, DateTime, TimeStamp)
    Guid,     // 16 bytes
    Text,     // 12 bytes reference to UTF-8 text in the pool
    Bytes,    // 12 bytes reference to bytes in the pool
};

struct TSlot {
    TSlotKind kind = TSlotKind::Int32;
    uint32_t offset = 0; // in the row
    int scale = 0;       // Scaled only
};

// Where a variable-length value lives in the pool. A deferred value (a blob the back-end reads on
// first use) has no place yet: chunk is Deferred and offset/length hold the back-end's token.
struct TVarRef {
    static constexpr uint32_t Deferred = UINT32_MAX;
    uint32_t chunk = 0;
    uint32_t offset = 0;
    uint32_t length = 0;
    bool deferred() const { return chunk == Deferred; }
    uint64_t token() const { return uint64_t(offset) | uint64_t(length) << 32; }
    static TVarRef deferredRef(uint64_t token) { return {Deferred, uint32_t(token), uint32_t(token >> 32)}; }
};

// Append-only store of variable-length values in chunks that never move.
class TVarPool {
public:
    TVarRef add(const char* data, qsizetype length);
    const char* data(const TVarRef& r) const { return fChunks[r.chunk].data.get() + r.offset; }
    void clear() {
        fChunks.clear();
        fOpenChunk = -1;
    }
    size_t bytesUsed() const;

private:
    struct Chunk {
        std::unique_ptr<char[]> data;
        uint32_t used = 0;
        uint32_t capacity = 0;
    };
    std::vector<Chunk> fChunks;
    int fOpenChunk = -1; // the chunk small values go into
};

class TRecordLayout {
public:
    std::vector<TSlot> cols;
    uint32_t nullBytes = 0;
    uint32_t rowSize = 0;

    void build(const std::vector<TSlot>& columns); // fills offsets, sizes
    static uint32_t slotSize(TSlotKind k);

    bool isNull(const uint8_t* row, int col) const { return (row[col >> 3] >> (col & 7)) & 1; }
    void setNull(uint8_t* row, int col, bool null) const {
        if (null)
            row[col >> 3] |= uint8_t(1u << (col & 7));
        else
            row[col >> 3] &= uint8_t(~(1u << (col & 7)));
    }
    void clearRow(uint8_t* row) const; // every column Null
};

// Rows in fixed-size chunks: a row keeps its address while others are added.
class TRowArena {
public:
    void reset(uint32_t rowSize);
    uint32_t count() const { return fCount; }
    uint8_t* row(uint32_t id) {
        return fChunks[id / fRowsPerChunk].get() + size_t(id % fRowsPerChunk) * fRowSize;
    }
    const uint8_t* row(uint32_t id) const {
        return fChunks[id / fRowsPerChunk].get() + size_t(id % fRowsPerChunk) * fRowSize;
    }
    uint32_t add(); // a new row, contents undefined
    size_t bytesUsed() const { return fChunks.size() * size_t(fRowsPerChunk) * fRowSize; }

private:
    std::vector<std::unique_ptr<uint8_t[]>> fChunks;
    uint32_t fRowSize = 1;
    uint32_t fRowsPerChunk = 1;
    uint32_t fCount = 0;
};

// Writes the columns of one fetched row in place. Columns are the field-definition indexes.
// A column that is not written stays Null. Values are taken as the column's storage kind;
// the typed setters convert where the kinds differ (an int64 into a Double column and so on).
class TRowWriter {
public:
    void setNull(int col) { fLayout->setNull(fRow, col, true); }
    void setBool(int col, bool v);
    void setInt32(int col, int32_t v);
    void setInt64(int col, int64_t v);
    void setDouble(int col, double v);
    void setCurrency(int col, Currency v) { setScaled(col, v.raw(), 4); }
    // A fixed-point value raw / 10^scale (Firebird NUMERIC/DECIMAL as they arrive).
    void setScaled(int col, int64_t raw, int scale);
    void setDateTime(int col, double dayNumber);
    void setGuid(int col, const QUuid& v);
    void setUtf8(int col, const char* text, qsizetype length); // Text column
    void setText(int col, const QString& text);
    void setBytes(int col, const char* data, qsizetype length); // Bytes column (or Text)
    // A Text or Bytes value the back-end reads only when it is first needed
    // (TDataSet::InternalReadDeferred gets the token back).
    void setDeferred(int col, uint64_t token);

    // Fast paths for a column whose kind the caller already knows.
    template <typename T> void setRaw(int col, const T& v) {
        std::memcpy(fRow + fLayout->cols[size_t(col)].offset, &v, sizeof(T));
        fLayout->setNull(fRow, col, false);
    }

private:
    friend class TDataSet;
    friend struct TDataSetWorkerBuffer;
    void setVar(int col, const char* data, qsizetype length);
    const TRecordLayout* fLayout = nullptr;
    TVarPool* fPool = nullptr;
    uint8_t* fRow = nullptr;
};
