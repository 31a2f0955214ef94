#pragma once
// A tagged value with the semantics the stored data and the program's routines expect:
// Empty and Null are distinct; integers of several widths, double, single, Currency, date-time,
// Boolean, text, bytes, GUID and arrays of Variants.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>
#include <cstdint>
#include <initializer_list>

// Kind codes. They are the codes the stored layouts and the program's type tests use.
enum VarType : uint16_t {
    varEmpty = 0x0000,
    varNull = 0x0001,
    varSmallint = 0x0002,
    varInteger = 0x0003,
    varSingle = 0x0004,
    varDouble = 0x0005,
    varCurrency = 0x0006,
    varDate = 0x0007,
    varOleStr = 0x0008,
    varBoolean = 0x000B,
    varVariant = 0x000C,
    varShortInt = 0x0010,
    varByte = 0x0011,
    varWord = 0x0012,
    varLongWord = 0x0013,
    varInt64 = 0x0014,
    varUInt64 = 0x0015,
    varString = 0x0100,
    varUString = 0x0102,
    // Kinds registered by the program: the SQL time stamp of the database layer and the GUID.
    varSQLTimeStamp = 0x010F,
    varGuid = 0x0110,
    varTypeMask = 0x0FFF,
    varArray = 0x2000,
    varByRef = 0x4000,
    varBytes = varArray | varByte, // a byte array (blob contents)
    varVariantArray = varArray | varVariant,
};

class Variant {
public:
    Variant() noexcept : fType(varEmpty) { fData.i = 0; }
    Variant(const Variant& o);
    Variant(Variant&& o) noexcept;
    Variant& operator=(const Variant& o);
    Variant& operator=(Variant&& o) noexcept;
    ~Variant() { clear(); }

    Variant(int v) noexcept : fType(varInteger) { fData.i = v; }
    Variant(long v) noexcept : fType(varInt64) { fData.i = v; }
    Variant(long long v) noexcept : fType(varInt64) { fData.i = v; }
    Variant(unsigned v) noexcept : fType(varLongWord) { fData.i = v; }
    Variant(double v) noexcept : fType(varDouble) { fData.d = v; }
    Variant(float v) noexcept : fType(varSingle) { fData.d = v; }
    Variant(bool v) noexcept : fType(varBoolean) { fData.i = v ? 1 : 0; }
    Variant(Currency v) noexcept : fType(varCurrency) { fData.i = v.raw(); }
    Variant(TDateTime v) noexcept : fType(varDate) { fData.d = v.value; }
    Variant(const QString& v);
    Variant(const char* utf8);
    Variant(const char16_t* v) : Variant(QString::fromUtf16(v)) {}
    Variant(const QByteArray& bytes);
    Variant(const QUuid& guid);
    Variant(const QList<Variant>& items);
    Variant(std::initializer_list<Variant> items) : Variant(QList<Variant>(items)) {}

    static Variant null() {
        Variant v;
        v.fType = varNull;
        return v;
    }
    static Variant empty() { return Variant(); }
    static Variant fromSmallInt(int16_t v) {
        Variant r;
        r.fType = varSmallint;
        r.fData.i = v;
        return r;
    }
    static Variant fromShortInt(int8_t v) {
        Variant r;
        r.fType = varShortInt;
        r.fData.i = v;
        return r;
    }
    static Variant fromByte(uint8_t v) {
        Variant r;
        r.fType = varByte;
        r.fData.i = v;
        return r;
    }
    static Variant fromWord(uint16_t v) {
        Variant r;
        r.fType = varWord;
        r.fData.i = v;
        return r;
    }
    static Variant fromLongWord(uint32_t v) {
        Variant r;
        r.fType = varLongWord;
        r.fData.i = v;
        return r;
    }
    static Variant fromInt64(int64_t v) {
        Variant r;
        r.fType = varInt64;
        r.fData.i = v;
        return r;
    }
    static Variant fromUInt64(uint64_t v) {
        Variant r;
        r.fType = varUInt64;
        r.fData.u = v;
        return r;
    }
    static Variant fromSQLTimeStamp(TDateTime v) {
        Variant r;
        r.fType = varSQLTimeStamp;
        r.fData.d = v.value;
        return r;
    }
    static Variant fromGuidText(const QString& text); // the 38-character braced form; throws EVariantError

    VarType type() const noexcept { return fType; }
    bool isEmpty() const noexcept { return fType == varEmpty; }
    bool isNull() const noexcept { return fType == varNull; }
    bool isNullOrEmpty() const noexcept { return fType == varEmpty || fType == varNull; }
    bool isOrdinal() const noexcept; // integer kinds and Boolean
    bool isFloat() const noexcept;   // single, double, Currency
    bool isNumeric() const noexcept; // ordinal or float (not Boolean)
    bool isText() const noexcept { return fType == varUString || fType == varString || fType == varOleStr; }
    bool isDate() const noexcept { return fType == varDate || fType == varSQLTimeStamp; }
    bool isGuid() const noexcept { return fType == varGuid; }
    bool isArray() const noexcept { return (fType & varArray) != 0; }

    // Conversions as the platform's Variant makes them. Null raises EVariantError on every
    // conversion but toString (which gives the empty text); Empty gives 0, "", False, day 0.
    int toInt() const;
    int64_t toInt64() const;
    double toDouble() const;
    Currency toCurrency() const;
    bool toBool() const;
    TDateTime toDateTime() const;
    QString toString() const;
    QByteArray toBytes() const;           // bytes as they are; text as UTF-8
    QUuid toGuid() const;                 // GUID kind, or text in the braced form
    const QList<Variant>& toList() const; // array of Variants; empty list otherwise

    // Array access (VarArrayOf / VarArrayHighBound).
    int arrayLength() const { return isArray() && fType == varVariantArray ? int(fData.list->size()) : 0; }
    const Variant& operator[](int i) const;

    // Cast to another kind (VarAsType). Throws EVariantError when it cannot be made.
    Variant asType(VarType t) const;

    // Comparison with the loose Null rule: Null equals Null and nothing else; numbers compare by
    // value across kinds; texts compare case-sensitively; GUIDs compare by their 16 bytes.
    bool operator==(const Variant& o) const;
    bool operator!=(const Variant& o) const { return !(*this == o); }
    // Ordering for sorting and searching: Null and Empty first, then by value. GUIDs and arrays
    // cannot be ordered (EVariantError).
    int compare(const Variant& o) const;

    // Name of a kind for messages ("Integer", "UnicodeString", ...).
    static QString typeName(VarType t);

private:
    void clear() noexcept;
    void copyFrom(const Variant& o);
    [[noreturn]] void castError(VarType to) const;

    VarType fType;
    union Data {
        int64_t i;
        uint64_t u;
        double d;
        QString* s;
        QByteArray* b;
        QUuid* g;
        QList<Variant>* list;
    } fData;
};

// Free helpers in the platform's style.
inline bool VarIsNull(const Variant& v) {
    return v.isNull();
}
inline bool VarIsEmpty(const Variant& v) {
    return v.isEmpty();
}
inline bool VarIsClear(const Variant& v) {
    return v.isNullOrEmpty();
}
inline bool VarIsArray(const Variant& v) {
    return v.isArray();
}
inline VarType VarType_(const Variant& v) {
    return v.type();
}
inline QString VarToStr(const Variant& v) {
    return v.toString();
}
inline Variant Null() {
    return Variant::null();
}
inline Variant Unassigned() {
    return Variant();
}
Variant VarArrayOf(const QList<Variant>& items);
