/*
 * Keeps fetched records as packed byte rows and converts incoming values into them. TRecordLayout
 * turns a list of column kinds into offsets and a row size, TRowArena is reset with that size and
 * hands out row memory, and TVarPool holds the text and binary values that rows refer to. A new
 * row has undefined contents, so clearRow has to run on it before TRowWriter fills columns. The
 * setters convert to the column's kind, then copy the bytes and clear the null bit, or leave the
 * column Null when no conversion exists.
 */
#include "platform/data/RecordStore.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr uint32_t PoolChunkSize = 1u << 20; // 1 MB
constexpr uint32_t LargeValue = 64u * 1024u; // values from this size get a chunk of their own
constexpr uint32_t ArenaChunkBytes = 256u * 1024u;

int64_t pow10i(int n) {
    int64_t r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}
} // namespace

// Copies the bytes, so the caller's buffer may go away afterwards. An empty value takes no pool
// memory and is told by length 0 alone. A large value gets a chunk of exactly its size, and
// fOpenChunk stays where it was, so small values go on filling the chunk they were using.
TVarRef TVarPool::add(const char* data, qsizetype length) {
    TVarRef r;
    r.length = uint32_t(length);
    if (length == 0) return r;
    if (uint32_t(length) >= LargeValue) {
        Chunk c;
        c.data.reset(new char[size_t(length)]);
        c.capacity = uint32_t(length);
        c.used = uint32_t(length);
        std::memcpy(c.data.get(), data, size_t(length));
        fChunks.push_back(std::move(c));
        r.chunk = uint32_t(fChunks.size() - 1);
        return r;
    }
    // A value is never split over two chunks: with 1,000 bytes left and 1,500 to store, the tail
    // is given up and a new chunk opened. Values that reach this point are below LargeValue, so a
    // fresh chunk has room for them.
    if (fOpenChunk < 0 ||
        fChunks[size_t(fOpenChunk)].capacity - fChunks[size_t(fOpenChunk)].used < uint32_t(length)) {
        Chunk c;
        c.data.reset(new char[PoolChunkSize]);
        c.capacity = PoolChunkSize;
        fChunks.push_back(std::move(c));
        fOpenChunk = int(fChunks.size() - 1);
    }
    Chunk& c = fChunks[size_t(fOpenChunk)];
    r.chunk = uint32_t(fOpenChunk);
    r.offset = c.used;
    std::memcpy(c.data.get() + c.used, data, size_t(length));
    c.used += uint32_t(length);
    return r;
}

// Counts reserved capacity, unused chunk tails included, not the bytes of the values.
size_t TVarPool::bytesUsed() const {
    size_t n = 0;
    for (const Chunk& c : fChunks)
        n += c.capacity;
    return n;
}

uint32_t TRecordLayout::slotSize(TSlotKind k) {
    switch (k) {
    case TSlotKind::Bool:
        return 1;
    case TSlotKind::Int32:
    case TSlotKind::Single:
        return 4;
    case TSlotKind::Int64:
    case TSlotKind::Double:
    case TSlotKind::Scaled:
    case TSlotKind::DateTime:
        return 8;
    case TSlotKind::Guid:
        return 16;
    case TSlotKind::Text:
    case TSlotKind::Bytes:
        return sizeof(TVarRef);
    }
    return 8;
}

// Example: Int32, Text and Bool need one null byte, so their offsets are 1, 5 and 17 and the row
// takes 18 bytes. Ten columns need (10 + 7) / 8 = 2 null bytes.
void TRecordLayout::build(const std::vector<TSlot>& columns) {
    cols = columns;
    nullBytes = uint32_t((cols.size() + 7) / 8);
    uint32_t off = nullBytes;
    // Wide slots first would align better, but memcpy access makes alignment irrelevant and the
    // column order keeps the layout easy to inspect.
    for (TSlot& s : cols) {
        s.offset = off;
        off += slotSize(s.kind);
    }
    rowSize = std::max<uint32_t>(off, 1);
}

void TRecordLayout::clearRow(uint8_t* row) const {
    // Every column Null; the slots of Null columns are never read.
    std::memset(row, 0xFF, nullBytes);
    std::memset(row + nullBytes, 0, rowSize - nullBytes);
}

// Drops all rows, so row pointers and ids from before are invalid. A 100-byte row gives 2621 rows
// per chunk; a 20,000-byte row would give 13 and is raised to 16.
void TRowArena::reset(uint32_t rowSize) {
    fChunks.clear();
    fRowSize = std::max<uint32_t>(rowSize, 1);
    fRowsPerChunk = std::max<uint32_t>(ArenaChunkBytes / fRowSize, 16);
    fCount = 0;
}

// Ids run from 0 without gaps. A chunk is allocated when the first id that falls into it is handed
// out, for instance id 2621 with 2621 rows per chunk.
uint32_t TRowArena::add() {
    if (fCount / fRowsPerChunk >= fChunks.size())
        fChunks.emplace_back(new uint8_t[size_t(fRowsPerChunk) * fRowSize]);
    return fCount++;
}

void TRowWriter::setVar(int col, const char* data, qsizetype length) {
    const TSlot& s = fLayout->cols[size_t(col)];
    if (s.kind != TSlotKind::Text && s.kind != TSlotKind::Bytes) {
        // Text into a fixed column: read it in the plain (C) form, never overrun the slot.
        const QString t = QString::fromUtf8(data, length).trimmed();
        bool ok = false;
        if (s.kind == TSlotKind::Guid) {
            QUuid g(t);
            if (!g.isNull())
                setGuid(col, g);
            else
                setNull(col);
            return;
        }
        // Whole numbers are tried as int64 first, because a double can't hold every integer above
        // 2^53. "12.5" fails here, is read as a double below and becomes 13 in an Int32 column.
        const qlonglong i = t.toLongLong(&ok);
        if (ok) {
            setInt64(col, i);
            return;
        }
        const double d = t.toDouble(&ok);
        if (ok)
            setDouble(col, d);
        else
            setNull(col);
        return;
    }
    TVarRef r = fPool->add(data, length);
    std::memcpy(fRow + fLayout->cols[size_t(col)].offset, &r, sizeof r);
    fLayout->setNull(fRow, col, false);
}

// The token's low 32 bits go into offset and the high 32 into length, so token 0x100000002 is kept
// as offset 2, length 1. The pool isn't touched.
void TRowWriter::setDeferred(int col, uint64_t token) {
    Q_ASSERT(fLayout->cols[size_t(col)].kind == TSlotKind::Text ||
             fLayout->cols[size_t(col)].kind == TSlotKind::Bytes);
    const TVarRef r = TVarRef::deferredRef(token);
    std::memcpy(fRow + fLayout->cols[size_t(col)].offset, &r, sizeof r);
    fLayout->setNull(fRow, col, false);
}

void TRowWriter::setBool(int col, bool v) {
    const TSlot& s = fLayout->cols[size_t(col)];
    switch (s.kind) {
    case TSlotKind::Bool:
        setRaw<uint8_t>(col, v ? 1 : 0);
        break;
    default:
        setInt64(col, v ? 1 : 0);
        break;
    }
}

void TRowWriter::setInt32(int col, int32_t v) {
    if (fLayout->cols[size_t(col)].kind == TSlotKind::Int32)
        setRaw(col, v);
    else
        setInt64(col, v);
}

void TRowWriter::setInt64(int col, int64_t v) {
    const TSlot& s = fLayout->cols[size_t(col)];
    switch (s.kind) {
    case TSlotKind::Bool:
        setRaw<uint8_t>(col, v != 0);
        break;
    case TSlotKind::Int32:
        setRaw(col, int32_t(v));
        break;
    case TSlotKind::Int64:
        setRaw(col, v);
        break;
    case TSlotKind::Single:
        setRaw(col, float(v));
        break;
    case TSlotKind::Double:
    case TSlotKind::DateTime:
        setRaw(col, double(v));
        break;
    case TSlotKind::Scaled:
        // With scale 4 the value 5 is stored as 50000.
        setRaw(col, v * pow10i(s.scale));
        break;
    case TSlotKind::Text:
        setText(col, QString::number(v));
        break;
    // Guid and Bytes columns have no numeric form and become Null.
    default:
        setNull(col);
        break;
    }
}

void TRowWriter::setDouble(int col, double v) {
    const TSlot& s = fLayout->cols[size_t(col)];
    switch (s.kind) {
    case TSlotKind::Double:
    case TSlotKind::DateTime:
        setRaw(col, v);
        break;
    case TSlotKind::Single:
        setRaw(col, float(v));
        break;
    case TSlotKind::Int32:
        setRaw(col, int32_t(std::llround(v)));
        break;
    case TSlotKind::Int64:
        setRaw(col, int64_t(std::llround(v)));
        break;
    case TSlotKind::Bool:
        setRaw<uint8_t>(col, v != 0);
        break;
    case TSlotKind::Scaled:
        setRaw(col, int64_t(std::llround(v * double(pow10i(s.scale)))));
        break;
    case TSlotKind::Text:
        // Fifteen digits write 0.1 as "0.1"; seventeen would bring out the binary remainder.
        setText(col, QString::number(v, 'g', 15));
        break;
    default:
        setNull(col);
        break;
    }
}

// Between scaled columns the arithmetic stays in integers: raw 12345 at scale 2 becomes 1234500 at
// scale 4. Going down, halves round to even: 12250 at scale 4 is 122 at scale 2, 12350 is 124.
// Other kinds take the way through double and its precision.
void TRowWriter::setScaled(int col, int64_t raw, int scale) {
    const TSlot& s = fLayout->cols[size_t(col)];
    if (s.kind != TSlotKind::Scaled) {
        setDouble(col, double(raw) / double(pow10i(scale)));
        return;
    }
    int64_t v = raw;
    if (scale < s.scale) {
        v = raw * pow10i(s.scale - scale);
    } else if (scale > s.scale) {
        v = int64_t(roundDivHalfEven(raw, pow10i(scale - s.scale)));
    }
    setRaw(col, v);
}

void TRowWriter::setDateTime(int col, double dayNumber) {
    const TSlot& s = fLayout->cols[size_t(col)];
    if (s.kind == TSlotKind::DateTime)
        setRaw(col, dayNumber);
    else
        setDouble(col, dayNumber);
}

// A Guid slot holds the 16 bytes in RFC 4122 order. Other kinds get the upper-case text in braces,
// which setVar turns into Null for a numeric column.
void TRowWriter::setGuid(int col, const QUuid& v) {
    const TSlot& s = fLayout->cols[size_t(col)];
    if (s.kind == TSlotKind::Guid) {
        QByteArray b = v.toRfc4122();
        std::memcpy(fRow + s.offset, b.constData(), 16);
        fLayout->setNull(fRow, col, false);
    } else {
        setText(col, v.toString(QUuid::WithBraces).toUpper());
    }
}

void TRowWriter::setUtf8(int col, const char* text, qsizetype length) {
    setVar(col, text, length);
}

void TRowWriter::setText(int col, const QString& text) {
    QByteArray u = text.toUtf8();
    setVar(col, u.constData(), u.size());
}

void TRowWriter::setBytes(int col, const char* data, qsizetype length) {
    setVar(col, data, length);
}
