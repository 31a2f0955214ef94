#pragma once
// Typed access to statement parameters and result columns: every value offers the As… accessors
// of the data layer, with conversion errors raised (never turned into 0).
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>
#include <cstdint>

class QIODevice;

namespace fb {

namespace detail {
struct Message;
}

// What the statement's metadata says of a column or parameter.
enum class FieldKind {
    Unknown,
    Char,
    VarChar,
    SmallInt,
    Integer,
    BigInt,
    Numeric,
    Float,
    Double,
    Date,
    Time,
    TimeStamp,
    Boolean,
    TextBlob,
    Blob,
    Array,
    Null
};

struct ColumnInfo {
    QString Name;     // field name (result columns) or parameter name
    QString Alias;    // result column alias ("" for parameters)
    QString Relation; // table of a result column
    FieldKind Kind = FieldKind::Unknown;
    unsigned SqlType = 0; // SQL_TEXT, SQL_VARYING, ... (nullable bit cleared)
    int SubType = 0;
    int Scale = 0;        // 0 or negative for NUMERIC/DECIMAL
    unsigned Length = 0;  // bytes in the message
    unsigned CharSet = 0; // 0 NONE, 1 OCTETS, 4 UTF8, ...
    int CharLength = 0;   // characters of CHAR/VARCHAR
    bool Nullable = true;

    bool IsOctets() const { return CharSet == 1 && (Kind == FieldKind::Char || Kind == FieldKind::VarChar); }
    bool IsGuid() const { return IsOctets() && Kind == FieldKind::Char && Length == 16; }
    bool IsText() const { return (Kind == FieldKind::Char || Kind == FieldKind::VarChar) && !IsOctets(); }
    bool IsBlob() const { return Kind == FieldKind::TextBlob || Kind == FieldKind::Blob; }
};

// A parameter or a result column. The object lives as long as its statement is prepared.
class SqlVar {
public:
    virtual ~SqlVar();
    SqlVar(const SqlVar&) = delete;
    SqlVar& operator=(const SqlVar&) = delete;

    const QString& Name() const { return fName; }
    const ColumnInfo& Info() const;
    int Index() const { return fIndex; } // position in its list

    bool IsNull() const;
    QString AsString() const;
    int AsInteger() const;
    int64_t AsInt64() const;
    int64_t AsLargeInt() const { return AsInt64(); }
    int16_t AsSmallInt() const;
    int8_t AsShortInt() const;
    uint8_t AsByte() const;
    uint16_t AsWord() const;
    double AsFloat() const;
    double AsDouble() const { return AsFloat(); }
    float AsSingle() const;
    long double AsExtended() const { return AsFloat(); }
    Currency AsCurrency() const;
    Currency AsBCD() const { return AsCurrency(); }
    bool AsBoolean() const;
    TDateTime AsDate() const { return AsDateTime(); } // the whole value, time part kept
    TDateTime AsTime() const { return AsDateTime(); }
    TDateTime AsDateTime() const;
    QUuid AsGUID() const;
    Variant AsVariant() const;
    QByteArray AsBytes() const; // text as UTF-8, binary values and blobs as they are

    void SetAsString(const QString& v);
    void SetAsInteger(int v);
    void SetAsInt64(int64_t v);
    void SetAsLargeInt(int64_t v) { SetAsInt64(v); }
    void SetAsSmallInt(int16_t v) { SetAsInt64(v); }
    void SetAsShortInt(int8_t v) { SetAsInt64(v); }
    void SetAsByte(uint8_t v) { SetAsInt64(v); }
    void SetAsWord(uint16_t v) { SetAsInt64(v); }
    void SetAsFloat(double v);
    void SetAsDouble(double v) { SetAsFloat(v); }
    void SetAsSingle(float v) { SetAsFloat(v); }
    void SetAsExtended(long double v) { SetAsFloat(double(v)); }
    void SetAsCurrency(Currency v);
    void SetAsBCD(Currency v) { SetAsCurrency(v); }
    void SetAsBoolean(bool v);
    void SetAsDate(TDateTime v); // date part only on a DATE, the whole value on a TIMESTAMP
    void SetAsTime(TDateTime v);
    void SetAsDateTime(TDateTime v);
    void SetAsGUID(const QUuid& v);
    void SetAsVariant(const Variant& v); // Null and Empty write NULL
    void SetAsBytes(const QByteArray& v);
    void Clear(); // NULL

    // The id of a blob value (for BlobStream), and a blob written through a BlobStream.
    uint64_t BlobId() const;
    void SetBlobId(uint64_t id);

    // Blob contents (any column: text and binary values too).
    void SaveToStream(QIODevice& out) const;
    void LoadFromStream(QIODevice& in);
    void SaveToFile(const QString& fileName) const;
    void LoadFromFile(const QString& fileName);

protected:
    SqlVar(detail::Message* msg, QString name, int index, QList<int> positions);
    friend class Statement;

    detail::Message* fMsg;
    QString fName;
    int fIndex;
    QList<int> fPositions; // slots of the message; a named parameter may appear more than once
};

// A result column of a statement (also the RETURNING values and procedure outputs).
class Field final : public SqlVar {
public:
    using SqlVar::SqlVar;
};

// An input parameter: ":NAME" (every place it appears) or one "?".
class Param final : public SqlVar {
public:
    using SqlVar::SqlVar;
};

} // namespace fb
