#pragma once
// The SOAP type registry and the table-driven (de)serialiser of message objects. A contract
// registers its classes and enumerations once (name, namespace, XML name, base, members with their
// wire form, kind and occurrence); a message is an Object of such a class whose members are slots
// in the class's member order (bases first). Optional members carry a specified flag; reading sets
// the flag of every member that was present. An object owns its child objects and array items.
#include "platform/types/Currency.h"
#include "platform/types/Exception.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <deque>
#include <libxml/tree.h>
#include <memory>
#include <optional>
#include <vector>

namespace soap {

enum class Kind { String, Int, Int64, Bool, Decimal, DateTime, Date, Time, Base64, Enum, Object, RawXml };
enum class Form { Attribute, Element, Text };

// Occurrence and array shape of a member.
enum MemberFlag : unsigned {
    Always = 0,    // written in every message, the zero value when nothing was stored
    Optional = 1,  // written only when specified (objects: when present)
    Repeated = 2,  // the member's element once per item
    Wrapped = 4,   // one element holding one ItemName element per item
    Nillable = 8,  // an explicit xsi:nil reads as absent
    Qualified = 16 // the element is in Namespace (else in the owning type's namespace)
};

struct Member {
    Member(QString name, QString wireName = {}, Form form = Form::Element, Kind kind = Kind::String,
           unsigned flags = Optional, QString typeName = {}, QString ns = {}, QString itemName = {},
           QString itemNs = {})
        : Name(std::move(name)), WireName(std::move(wireName)), WireForm(form), ValueKind(kind), Flags(flags),
          TypeName(std::move(typeName)), Namespace(std::move(ns)), ItemName(std::move(itemName)),
          ItemNamespace(std::move(itemNs)) {}
    QString Name;     // the member's name in code ("Type_")
    QString WireName; // on the wire ("Type"); empty: Name
    Form WireForm;
    Kind ValueKind;
    unsigned Flags;
    QString TypeName;  // class or enumeration of an Object or Enum member
    QString Namespace; // with Qualified
    QString ItemName;  // with Wrapped
    QString ItemNamespace;
};

struct TypeInfo {
    QString Name;      // class name in code
    QString Namespace; // of the type and of its unqualified-by-entry elements
    QString XmlName;
    QString BaseName;
    bool IsEnum = false;
    QStringList EnumValues;           // names in code, ordinal order
    QHash<QString, QString> EnumWire; // code name -> wire name where they differ
    std::vector<Member> OwnMembers;

    // Filled when the registry is sealed.
    const TypeInfo* Base = nullptr;
    std::vector<const Member*> Members; // bases first
    QHash<QString, int> ByName;         // code name -> slot
    QHash<QByteArray, int> ByWire;      // UTF-8 wire name -> slot (elements and text)
    QHash<QByteArray, int> ByAttribute; // UTF-8 wire name -> slot
    QString enumWire(int ordinal) const;
    int enumOrdinal(const QString& wire) const; // -1: unknown
    bool derivesFrom(const TypeInfo* other) const;
};

class SoapError : public Exception {
public:
    enum Failure { Transport, NotSoap, Fault, BadAnswer, Insecure, Cancelled, Timeout, Usage };
    SoapError(Failure failure, const QString& message) : Exception(message), fFailure(failure) {}
    Failure failure() const { return fFailure; }

private:
    Failure fFailure;
};

class TypeRegistry {
public:
    // Registering a class again under the same name changes nothing.
    TypeInfo& RegisterClass(const QString& name, const QString& ns, const QString& xmlName = {},
                            const QString& baseName = {});
    TypeInfo& RegisterEnum(const QString& name, const QString& ns, const QStringList& values,
                           const QHash<QString, QString>& wireNames = {});
    // A member of a type not registered yet is dropped without notice.
    void RegisterMember(const QString& typeName, const Member& member);
    // Resolves bases and member slots; further registrations need another Seal.
    void Seal();
    const TypeInfo* Find(const QString& name) const;
    const TypeInfo& Get(const QString& name) const; // SoapError(Usage) when unknown

    // Registers a contract written as a table of lines (blank lines and "#" comments skipped):
    //   prefix P URI                     a namespace for the lines below
    //   namespace P                      the namespace of the classes that follow
    //   class Name [Base] [xml=XmlName]  a class; its member lines follow
    //   enum Name V1 V2 Code=Wire ...    an enumeration in the current namespace
    //   a|e|t Member[=Wire] Type[marks] [@P]
    // a: attribute, e: element, t: the element's text. Type is string, int, long, bool, decimal,
    // dateTime, date, time, base64, raw (XML kept unparsed) or a class or enumeration. Marks:
    // "!" always written, "*" the element once per item, "[Item]" one element holding Item
    // elements, "~" nillable. @P puts the element into namespace P.
    void RegisterTable(const char* table);

private:
    std::deque<TypeInfo> fTypes;
    QHash<QString, TypeInfo*> fByName;
    QHash<QString, QString> fPrefixes;
    bool fSealed = false;
};

class Object;
using ObjectPtr = std::unique_ptr<Object>;

struct Value {
    QString Text;      // strings, decimals, dates and times as their wire text
    qint64 Number = 0; // ints, enum ordinals, booleans
    QByteArray Bytes;  // base64 content, raw XML
    ObjectPtr Obj;
};

struct Slot {
    bool Specified = false;
    Value One;
    std::vector<Value> Items;
};

class Object {
public:
    explicit Object(const TypeInfo& type);
    const TypeInfo& type() const { return *fType; }
    ObjectPtr clone() const; // a deep copy

    bool specified(const QString& member) const;
    QString text(const QString& member) const;
    qint64 number(const QString& member) const;
    bool flag(const QString& member) const;
    QByteArray bytes(const QString& member) const;
    int ordinal(const QString& member) const; // enumerations read or set by ordinal
    QDateTime dateTime(const QString& member) const;
    std::optional<Currency> decimal(const QString& member) const;
    const Object* child(const QString& member) const; // null when absent
    Object* child(const QString& member);
    const std::vector<Value>& items(const QString& member) const;
    // A path of members through single children ("LegalMonetaryTotal/TaxInclusiveAmount").
    const Object* path(const QString& members) const;

    // Setters store the value and set the specified flag.
    Object& set(const QString& member, const QString& text);
    Object& setNumber(const QString& member, qint64 value);
    Object& setFlag(const QString& member, bool value);
    Object& setBytes(const QString& member, const QByteArray& value);
    Object& setEnum(const QString& member, const QString& valueName); // checked when written
    Object& setOrdinal(const QString& member, int ordinal);
    Object& setObject(const QString& member, ObjectPtr value);
    Object& addItem(const QString& member, const QString& text);
    Object& addItem(const QString& member, ObjectPtr value);
    Object& make(const QString& member, const TypeRegistry& registry); // a new child of the member's class

    Slot& slot(const QString& member);
    const Slot& slot(const QString& member) const;
    std::vector<Slot>& fields() { return fSlots; }
    const std::vector<Slot>& fields() const { return fSlots; }

private:
    int index(const QString& member) const;
    const TypeInfo* fType;
    std::vector<Slot> fSlots;
};

// Writes the object as the element (ns, name) under parent; returns that element.
xmlNode* Write(const Object& object, const TypeRegistry& registry, xmlNode* parent, const QString& ns,
               const QString& name);
// Reads an element into an object of type (an xsi:type naming a registered subtype wins).
ObjectPtr Read(const xmlNode* element, const TypeInfo& type, const TypeRegistry& registry);

} // namespace soap
