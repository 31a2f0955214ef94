#include "platform/net/SoapTypes.h"

#include <cstring>

namespace soap {

namespace {

const char* const XsiNs = "http://www.w3.org/2001/XMLSchema-instance";

QString wireOf(const Member& m) {
    return m.WireName.isEmpty() ? m.Name : m.WireName;
}

QByteArray utf8(const QString& s) {
    return s.toUtf8();
}
const xmlChar* x(const QByteArray& b) {
    return reinterpret_cast<const xmlChar*>(b.constData());
}

QString nodeText(const xmlNode* n) {
    QByteArray out;
    for (const xmlNode* c = n->children; c; c = c->next)
        if ((c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) && c->content)
            out.append(reinterpret_cast<const char*>(c->content));
    return QString::fromUtf8(out);
}

QString attrText(const xmlAttr* a) {
    QByteArray out;
    for (const xmlNode* c = a->children; c; c = c->next)
        if (c->content) out.append(reinterpret_cast<const char*>(c->content));
    return QString::fromUtf8(out);
}

[[noreturn]] void badValue(const Member& m, const QString& text, const char* what) {
    QString shown = text.left(40);
    if (text.size() > 40) shown += QStringLiteral("…");
    throw SoapError(SoapError::BadAnswer,
                    QStringLiteral("Sunucunun yanıtı okunamadı: \"%1\" alanındaki \"%2\" değeri %3.")
                        .arg(wireOf(m), shown, QString::fromUtf8(what)));
}

bool isDecimal(const QString& t) {
    int i = 0, digits = 0;
    const int n = int(t.size());
    if (i < n && (t[i] == u'-' || t[i] == u'+')) ++i;
    for (; i < n && t[i].isDigit(); ++i)
        ++digits;
    if (i < n && t[i] == u'.')
        for (++i; i < n && t[i].isDigit(); ++i)
            ++digits;
    return digits > 0 && i == n;
}

int digits(const QString& t, int at, int n) {
    int v = 0;
    for (int i = at; i < at + n; ++i) {
        if (i >= t.size() || !t[i].isDigit()) return -1;
        v = v * 10 + t[i].digitValue();
    }
    return v;
}

bool isDate(const QString& t) {
    if (t.size() < 10 || t[4] != u'-' || t[7] != u'-') return false;
    return QDate::isValid(digits(t, 0, 4), digits(t, 5, 2), digits(t, 8, 2));
}

bool isTime(const QString& t, int at) {
    if (t.size() < at + 8 || t[at + 2] != u':' || t[at + 5] != u':') return false;
    return QTime::isValid(digits(t, at, 2), digits(t, at + 3, 2), digits(t, at + 6, 2));
}

// xsd:dateTime without parsing the zone and fractions into a value: the reader only checks.
bool isDateTime(const QString& t) {
    return isDate(t) && (t.size() == 10 || (t[10] == u'T' && isTime(t, 11)));
}

// Converts and checks a simple value read from the wire.
void readSimple(const Member& m, const TypeRegistry& reg, const QString& raw, Value& v) {
    const QString t = m.ValueKind == Kind::String ? raw : raw.trimmed();
    switch (m.ValueKind) {
    case Kind::String:
        v.Text = t;
        return;
    case Kind::Int:
    case Kind::Int64: {
        bool ok = false;
        v.Number = m.ValueKind == Kind::Int ? t.toInt(&ok) : t.toLongLong(&ok);
        if (!ok) badValue(m, t, "geçerli bir tam sayı değil");
        return;
    }
    case Kind::Bool:
        if (t == u"true" || t == u"1")
            v.Number = 1;
        else if (t == u"false" || t == u"0")
            v.Number = 0;
        else
            badValue(m, t, "doğru ya da yanlış değil");
        return;
    case Kind::Decimal:
        if (!isDecimal(t)) badValue(m, t, "geçerli bir sayı değil");
        v.Text = t;
        return;
    case Kind::DateTime:
        if (!isDateTime(t)) badValue(m, t, "geçerli bir tarih değil");
        v.Text = t;
        return;
    case Kind::Date:
        if (!isDate(t)) badValue(m, t, "geçerli bir tarih değil");
        v.Text = t;
        return;
    case Kind::Time:
        if (!isTime(t, 0)) badValue(m, t, "geçerli bir saat değil");
        v.Text = t;
        return;
    case Kind::Base64: {
        auto r = QByteArray::fromBase64Encoding(t.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!r) badValue(m, t, "geçerli bir Base64 metni değil");
        v.Bytes = std::move(*r);
        return;
    }
    case Kind::Enum: {
        const TypeInfo& e = reg.Get(m.TypeName);
        const int o = e.enumOrdinal(t);
        if (o < 0) badValue(m, t, "tanınan bir değer değil");
        v.Number = o;
        return;
    }
    case Kind::Object:
    case Kind::RawXml:
        return;
    }
}

QString writeSimple(const Member& m, const TypeRegistry& reg, const Value& v) {
    switch (m.ValueKind) {
    case Kind::Int:
    case Kind::Int64:
        return QString::number(v.Number);
    case Kind::Bool:
        return v.Number ? QStringLiteral("true") : QStringLiteral("false");
    case Kind::Base64:
        return QString::fromLatin1(v.Bytes.toBase64());
    case Kind::Enum:
        return reg.Get(m.TypeName).enumWire(int(v.Number));
    case Kind::Decimal:
        return v.Text.isEmpty() ? QStringLiteral("0") : v.Text;
    default:
        return v.Text;
    }
}

xmlNs* nsFor(xmlNode* node, const QString& uri) {
    if (uri.isEmpty()) return nullptr;
    const QByteArray u = utf8(uri);
    if (xmlNs* found = xmlSearchNsByHref(node->doc, node, x(u))) return found;
    // A fresh prefix declared on the nearest element.
    for (int i = 1;; ++i) {
        const QByteArray prefix = "ns" + QByteArray::number(i);
        if (!xmlSearchNs(node->doc, node, x(prefix))) return xmlNewNs(node, x(u), x(prefix));
    }
}

xmlNode* newElement(xmlNode* parent, const QString& ns, const QString& name) {
    const QByteArray n = utf8(name);
    xmlNode* e = xmlNewChild(parent, nullptr, x(n), nullptr);
    if (!ns.isEmpty()) xmlSetNs(e, nsFor(e, ns));
    return e;
}

void setText(xmlNode* e, const QString& text) {
    const QByteArray t = utf8(text);
    xmlNodeAddContent(e, x(t));
}

QString memberNs(const Member& m, const TypeInfo& owner) {
    return m.Flags & Qualified ? m.Namespace : owner.Namespace;
}

bool hasValue(const Member& m, const Slot& s) {
    if (m.Flags & (Repeated | Wrapped)) return s.Specified || !s.Items.empty();
    if (m.ValueKind == Kind::Object || m.ValueKind == Kind::RawXml)
        return m.ValueKind == Kind::Object ? bool(s.One.Obj) : s.Specified;
    return s.Specified || !(m.Flags & Optional);
}

void writeValue(const Member& m, const TypeInfo& owner, const TypeRegistry& reg, xmlNode* parent,
                const QString& ns, const QString& name, const Value& v) {
    if (m.ValueKind == Kind::Object) {
        if (v.Obj) Write(*v.Obj, reg, parent, ns, name);
        return;
    }
    if (m.ValueKind == Kind::RawXml) {
        // Kept unparsed: parse the stored fragment back into a node of this document.
        xmlNode* list = nullptr;
        if (!v.Bytes.isEmpty() && xmlParseInNodeContext(parent, v.Bytes.constData(), int(v.Bytes.size()),
                                                        XML_PARSE_NONET, &list) == XML_ERR_OK) {
            for (xmlNode* c = list; c;) {
                xmlNode* next = c->next;
                xmlUnlinkNode(c);
                xmlAddChild(parent, c);
                c = next;
            }
        }
        return;
    }
    (void)owner;
    setText(newElement(parent, ns, name), writeSimple(m, reg, v));
}

const xmlChar* localName(const xmlNode* n) {
    return n->name;
}

} // namespace

QString TypeInfo::enumWire(int ordinal) const {
    if (ordinal < 0 || ordinal >= EnumValues.size()) return {};
    const QString& name = EnumValues[ordinal];
    return EnumWire.value(name, name);
}

int TypeInfo::enumOrdinal(const QString& wire) const {
    for (int i = 0; i < EnumValues.size(); ++i)
        if (EnumWire.value(EnumValues[i], EnumValues[i]) == wire) return i;
    return -1;
}

bool TypeInfo::derivesFrom(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->Base)
        if (t == other) return true;
    return false;
}

TypeInfo& TypeRegistry::RegisterClass(const QString& name, const QString& ns, const QString& xmlName,
                                      const QString& baseName) {
    if (TypeInfo* t = fByName.value(name)) return *t;
    TypeInfo& t = fTypes.emplace_back();
    t.Name = name;
    t.Namespace = ns;
    t.XmlName = xmlName.isEmpty() ? name : xmlName;
    t.BaseName = baseName;
    fByName.insert(name, &t);
    fSealed = false;
    return t;
}

TypeInfo& TypeRegistry::RegisterEnum(const QString& name, const QString& ns, const QStringList& values,
                                     const QHash<QString, QString>& wireNames) {
    TypeInfo& t = RegisterClass(name, ns);
    t.IsEnum = true;
    t.EnumValues = values;
    t.EnumWire = wireNames;
    return t;
}

void TypeRegistry::RegisterMember(const QString& typeName, const Member& member) {
    TypeInfo* t = fByName.value(typeName);
    if (!t) return;
    t->OwnMembers.push_back(member);
    fSealed = false;
}

void TypeRegistry::Seal() {
    for (TypeInfo& t : fTypes) {
        t.Base = t.BaseName.isEmpty() ? nullptr : fByName.value(t.BaseName);
        if (!t.BaseName.isEmpty() && !t.Base)
            throw SoapError(
                SoapError::Usage,
                QStringLiteral("SOAP türü %1 için temel tür %2 kayıtlı değil.").arg(t.Name, t.BaseName));
    }
    // Member types: classes stay objects, enumerations become enumeration members.
    for (TypeInfo& t : fTypes)
        for (Member& m : t.OwnMembers) {
            if (m.ValueKind != Kind::Object && m.ValueKind != Kind::Enum) continue;
            const TypeInfo* mt = fByName.value(m.TypeName);
            if (!mt)
                throw SoapError(SoapError::Usage,
                                QStringLiteral("SOAP türü %1 içinde %2 üyesinin türü %3 kayıtlı değil.")
                                    .arg(t.Name, m.Name, m.TypeName));
            m.ValueKind = mt->IsEnum ? Kind::Enum : Kind::Object;
        }
    for (TypeInfo& t : fTypes) {
        std::vector<const TypeInfo*> chain;
        for (const TypeInfo* b = &t; b; b = b->Base) {
            if (chain.size() > 64)
                throw SoapError(SoapError::Usage,
                                QStringLiteral("SOAP türü %1 kendi temelinden türüyor.").arg(t.Name));
            chain.insert(chain.begin(), b);
        }
        t.Members.clear();
        t.ByName.clear();
        t.ByWire.clear();
        t.ByAttribute.clear();
        for (const TypeInfo* b : chain)
            for (const Member& m : b->OwnMembers) {
                const int i = int(t.Members.size());
                t.Members.push_back(&m);
                t.ByName.insert(m.Name, i);
                if (m.WireForm == Form::Attribute)
                    t.ByAttribute.insert(utf8(wireOf(m)), i);
                else
                    t.ByWire.insert(utf8(wireOf(m)), i);
            }
    }
    fSealed = true;
}

void TypeRegistry::RegisterTable(const char* table) {
    static const QHash<QString, Kind> builtins = {
        {"string", Kind::String},   {"int", Kind::Int},           {"long", Kind::Int64}, {"bool", Kind::Bool},
        {"decimal", Kind::Decimal}, {"dateTime", Kind::DateTime}, {"date", Kind::Date},  {"time", Kind::Time},
        {"base64", Kind::Base64},   {"raw", Kind::RawXml}};
    QString ns;
    TypeInfo* current = nullptr;
    const auto bad = [](const QString& line) {
        return SoapError(SoapError::Usage, QStringLiteral("SOAP tür tablosunda hatalı satır: %1").arg(line));
    };
    const auto uri = [&](const QString& prefix, const QString& line) {
        const auto it = fPrefixes.constFind(prefix);
        if (it == fPrefixes.constEnd()) throw bad(line);
        return *it;
    };
    for (const QString& raw : QString::fromUtf8(table).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QStringList w = line.split(u' ', Qt::SkipEmptyParts);
        const QString& head = w[0];
        if (head == u"prefix") {
            if (w.size() != 3) throw bad(line);
            fPrefixes.insert(w[1], w[2]);
        } else if (head == u"namespace") {
            if (w.size() != 2) throw bad(line);
            ns = uri(w[1], line);
        } else if (head == u"class") {
            if (w.size() < 2) throw bad(line);
            QString base, xmlName;
            for (int i = 2; i < w.size(); ++i)
                (w[i].startsWith(u"xml=") ? xmlName : base) = w[i].startsWith(u"xml=") ? w[i].mid(4) : w[i];
            current = &RegisterClass(w[1], ns, xmlName, base);
        } else if (head == u"enum") {
            if (w.size() < 3) throw bad(line);
            QStringList values;
            QHash<QString, QString> wire;
            for (int i = 2; i < w.size(); ++i) {
                const qsizetype eq = w[i].indexOf(u'=');
                values << (eq < 0 ? w[i] : w[i].left(eq));
                if (eq >= 0) wire.insert(w[i].left(eq), w[i].mid(eq + 1));
            }
            RegisterEnum(w[1], ns, values, wire);
            current = nullptr;
        } else if (head == u"a" || head == u"e" || head == u"t") {
            if (!current || w.size() < 3 || w.size() > 4) throw bad(line);
            const qsizetype eq = w[1].indexOf(u'=');
            Member m(eq < 0 ? w[1] : w[1].left(eq), eq < 0 ? QString() : w[1].mid(eq + 1),
                     head == u"a"   ? Form::Attribute
                     : head == u"e" ? Form::Element
                                    : Form::Text);
            QString type = w[2];
            unsigned flags = Optional;
            if (const qsizetype b = type.indexOf(u'['); b >= 0) {
                const qsizetype e = type.indexOf(u']', b);
                if (e < 0) throw bad(line);
                m.ItemName = type.mid(b + 1, e - b - 1);
                flags |= Wrapped;
                type.remove(b, e - b + 1);
            }
            while (!type.isEmpty() && QStringLiteral("!*~").contains(type.back())) {
                const QChar c = type.back();
                type.chop(1);
                if (c == u'!') flags &= ~unsigned(Optional);
                if (c == u'*') flags |= Repeated;
                if (c == u'~') flags |= Nillable;
            }
            if (w.size() == 4) {
                if (!w[3].startsWith(u'@')) throw bad(line);
                m.Namespace = uri(w[3].mid(1), line);
                flags |= Qualified;
            }
            m.Flags = flags;
            const auto k = builtins.constFind(type);
            m.ValueKind = k == builtins.constEnd() ? Kind::Object : *k;
            if (k == builtins.constEnd()) m.TypeName = type;
            current->OwnMembers.push_back(std::move(m));
            fSealed = false;
        } else {
            throw bad(line);
        }
    }
}

const TypeInfo* TypeRegistry::Find(const QString& name) const {
    return fByName.value(name);
}

const TypeInfo& TypeRegistry::Get(const QString& name) const {
    const TypeInfo* t = fByName.value(name);
    if (!t || !fSealed)
        throw SoapError(SoapError::Usage, QStringLiteral("SOAP türü kayıtlı değil: %1").arg(name));
    return *t;
}

Object::Object(const TypeInfo& type) : fType(&type), fSlots(type.Members.size()) {}

namespace {
Value copyValue(const Value& v) {
    Value c;
    c.Text = v.Text;
    c.Number = v.Number;
    c.Bytes = v.Bytes;
    if (v.Obj) c.Obj = v.Obj->clone();
    return c;
}
} // namespace

ObjectPtr Object::clone() const {
    auto o = std::make_unique<Object>(*fType);
    for (size_t i = 0; i < fSlots.size(); ++i) {
        Slot& d = o->fSlots[i];
        d.Specified = fSlots[i].Specified;
        d.One = copyValue(fSlots[i].One);
        for (const Value& item : fSlots[i].Items)
            d.Items.push_back(copyValue(item));
    }
    return o;
}

int Object::index(const QString& member) const {
    const auto it = fType->ByName.constFind(member);
    if (it == fType->ByName.constEnd())
        throw SoapError(SoapError::Usage,
                        QStringLiteral("SOAP türü %1 içinde %2 üyesi yok.").arg(fType->Name, member));
    return *it;
}

Slot& Object::slot(const QString& member) {
    return fSlots[size_t(index(member))];
}
const Slot& Object::slot(const QString& member) const {
    return fSlots[size_t(index(member))];
}

bool Object::specified(const QString& member) const {
    return slot(member).Specified;
}
QString Object::text(const QString& member) const {
    return slot(member).One.Text;
}
qint64 Object::number(const QString& member) const {
    return slot(member).One.Number;
}
bool Object::flag(const QString& member) const {
    return slot(member).One.Number != 0;
}
QByteArray Object::bytes(const QString& member) const {
    return slot(member).One.Bytes;
}
int Object::ordinal(const QString& member) const {
    return int(slot(member).One.Number);
}

QDateTime Object::dateTime(const QString& member) const {
    return QDateTime::fromString(text(member), Qt::ISODateWithMs);
}

std::optional<Currency> Object::decimal(const QString& member) const {
    const Slot& s = slot(member);
    return s.Specified ? Currency::tryParse(s.One.Text) : std::nullopt;
}

const Object* Object::child(const QString& member) const {
    return slot(member).One.Obj.get();
}
Object* Object::child(const QString& member) {
    return slot(member).One.Obj.get();
}
const std::vector<Value>& Object::items(const QString& member) const {
    return slot(member).Items;
}

const Object* Object::path(const QString& members) const {
    const Object* o = this;
    for (const QString& part : members.split(u'/')) {
        if (!o) return nullptr;
        const Slot& s = o->slot(part);
        o = s.Items.empty() ? s.One.Obj.get() : s.Items.front().Obj.get();
    }
    return o;
}

Object& Object::set(const QString& member, const QString& text) {
    Slot& s = slot(member);
    s.One.Text = text;
    s.Specified = true;
    return *this;
}

Object& Object::setNumber(const QString& member, qint64 value) {
    Slot& s = slot(member);
    s.One.Number = value;
    s.Specified = true;
    return *this;
}

Object& Object::setFlag(const QString& member, bool value) {
    return setNumber(member, value ? 1 : 0);
}

Object& Object::setBytes(const QString& member, const QByteArray& value) {
    Slot& s = slot(member);
    s.One.Bytes = value;
    s.Specified = true;
    return *this;
}

Object& Object::setEnum(const QString& member, const QString& valueName) {
    Slot& s = slot(member);
    s.One.Text = valueName; // resolved to its ordinal when written
    s.One.Number = -1;
    s.Specified = true;
    return *this;
}

Object& Object::setOrdinal(const QString& member, int ordinal) {
    return setNumber(member, ordinal);
}

Object& Object::setObject(const QString& member, ObjectPtr value) {
    Slot& s = slot(member);
    s.One.Obj = std::move(value);
    s.Specified = true;
    return *this;
}

Object& Object::addItem(const QString& member, const QString& text) {
    Slot& s = slot(member);
    s.Items.emplace_back().Text = text;
    s.Specified = true;
    return *this;
}

Object& Object::addItem(const QString& member, ObjectPtr value) {
    Slot& s = slot(member);
    s.Items.emplace_back().Obj = std::move(value);
    s.Specified = true;
    return *this;
}

Object& Object::make(const QString& member, const TypeRegistry& registry) {
    const Member& m = *fType->Members[size_t(index(member))];
    auto child = std::make_unique<Object>(registry.Get(m.TypeName));
    Object& ref = *child;
    if (m.Flags & (Repeated | Wrapped))
        addItem(member, std::move(child));
    else
        setObject(member, std::move(child));
    return ref;
}

xmlNode* Write(const Object& object, const TypeRegistry& reg, xmlNode* parent, const QString& ns,
               const QString& name) {
    const TypeInfo& t = object.type();
    xmlNode* e = newElement(parent, ns, name);
    for (size_t i = 0; i < t.Members.size(); ++i) {
        const Member& m = *t.Members[i];
        const Slot& s = object.fields()[i];
        if (!hasValue(m, s)) continue;
        const QString wire = wireOf(m);
        Value v;
        const Value* one = &s.One;
        if (m.ValueKind == Kind::Enum && s.One.Number < 0) {
            // Stored by name: check it against the enumeration.
            const TypeInfo& e = reg.Get(m.TypeName);
            const int o = e.enumOrdinal(e.EnumWire.value(s.One.Text, s.One.Text));
            if (o < 0)
                throw SoapError(
                    SoapError::Usage,
                    QStringLiteral("%1 değeri %2 sıralamasında yok.").arg(s.One.Text, m.TypeName));
            v.Number = o;
            one = &v;
        }
        switch (m.WireForm) {
        case Form::Attribute: {
            const QByteArray n = utf8(wire), val = utf8(writeSimple(m, reg, *one));
            xmlNewProp(e, x(n), x(val));
            break;
        }
        case Form::Text:
            setText(e, writeSimple(m, reg, *one));
            break;
        case Form::Element: {
            const QString mns = memberNs(m, t);
            if (m.Flags & Wrapped) {
                xmlNode* w = newElement(e, mns, wire);
                const QString ins = m.ItemNamespace.isEmpty() ? mns : m.ItemNamespace;
                for (const Value& item : s.Items)
                    writeValue(m, t, reg, w, ins, m.ItemName, item);
            } else if (m.Flags & Repeated) {
                for (const Value& item : s.Items)
                    writeValue(m, t, reg, e, mns, wire, item);
            } else {
                writeValue(m, t, reg, e, mns, wire, *one);
            }
            break;
        }
        }
    }
    return e;
}

namespace {

bool isNil(const xmlNode* n) {
    for (const xmlAttr* a = n->properties; a; a = a->next)
        if (a->ns && a->ns->href && std::strcmp(reinterpret_cast<const char*>(a->ns->href), XsiNs) == 0 &&
            std::strcmp(reinterpret_cast<const char*>(a->name), "nil") == 0) {
            const QString v = attrText(a).trimmed();
            return v == u"true" || v == u"1";
        }
    return false;
}

const TypeInfo& actualType(const xmlNode* n, const TypeInfo& declared, const TypeRegistry& reg) {
    for (const xmlAttr* a = n->properties; a; a = a->next) {
        if (!a->ns || !a->ns->href || std::strcmp(reinterpret_cast<const char*>(a->ns->href), XsiNs) != 0 ||
            std::strcmp(reinterpret_cast<const char*>(a->name), "type") != 0)
            continue;
        QString name = attrText(a).trimmed();
        name = name.mid(name.indexOf(u':') + 1);
        // Only a registered type derived from the declared one replaces it.
        if (const TypeInfo* t = reg.Find(name); t && t->derivesFrom(&declared)) return *t;
        return declared;
    }
    return declared;
}

QByteArray rawXml(const xmlNode* n) {
    xmlBuffer* buf = xmlBufferCreate();
    xmlNodeDump(buf, n->doc, const_cast<xmlNode*>(n), 0, 0);
    QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return out;
}

void readValue(const Member& m, const TypeRegistry& reg, const xmlNode* n, Value& v) {
    if (m.ValueKind == Kind::Object)
        v.Obj = Read(n, reg.Get(m.TypeName), reg);
    else if (m.ValueKind == Kind::RawXml)
        v.Bytes = rawXml(n);
    else
        readSimple(m, reg, nodeText(n), v);
}

} // namespace

ObjectPtr Read(const xmlNode* element, const TypeInfo& declared, const TypeRegistry& reg) {
    const TypeInfo& t = actualType(element, declared, reg);
    auto obj = std::make_unique<Object>(t);
    auto& fields = obj->fields();
    for (const xmlAttr* a = element->properties; a; a = a->next) {
        if (a->ns && a->ns->href && std::strcmp(reinterpret_cast<const char*>(a->ns->href), XsiNs) == 0)
            continue;
        const auto it = t.ByAttribute.constFind(
            QByteArray::fromRawData(reinterpret_cast<const char*>(a->name),
                                    qsizetype(std::strlen(reinterpret_cast<const char*>(a->name)))));
        if (it == t.ByAttribute.constEnd()) continue;
        const Member& m = *t.Members[size_t(*it)];
        Slot& s = fields[size_t(*it)];
        readSimple(m, reg, attrText(a), s.One);
        s.Specified = true;
    }
    for (const xmlNode* c = element->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        // Matched by local name: answers use prefixes of their own choosing.
        const auto it = t.ByWire.constFind(
            QByteArray::fromRawData(reinterpret_cast<const char*>(localName(c)),
                                    qsizetype(std::strlen(reinterpret_cast<const char*>(localName(c))))));
        if (it == t.ByWire.constEnd()) continue;
        const Member& m = *t.Members[size_t(*it)];
        Slot& s = fields[size_t(*it)];
        if (m.WireForm == Form::Text) continue;
        if (isNil(c)) continue;
        if (m.Flags & Wrapped) {
            for (const xmlNode* item = c->children; item; item = item->next) {
                if (item->type != XML_ELEMENT_NODE) continue;
                if (!m.ItemName.isEmpty() &&
                    QString::fromUtf8(reinterpret_cast<const char*>(item->name)) != m.ItemName)
                    continue;
                if (isNil(item)) continue;
                readValue(m, reg, item, s.Items.emplace_back());
            }
        } else if (m.Flags & Repeated) {
            readValue(m, reg, c, s.Items.emplace_back());
        } else {
            readValue(m, reg, c, s.One);
        }
        s.Specified = true;
    }
    for (size_t i = 0; i < t.Members.size(); ++i)
        if (t.Members[i]->WireForm == Form::Text) {
            readSimple(*t.Members[i], reg, nodeText(element), fields[i].One);
            fields[i].Specified = true;
        }
    return obj;
}

} // namespace soap
