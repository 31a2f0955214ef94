/*
 * Builds and reads the packet in three separate layers, each with a writer and a matching reader:
 * typed values to a JSON tree, the tree to bytes in one of the formats, and the bytes to payload
 * text. To send, call PaketBelgesi or DegisiklikBelgesi, then AkisYaz, then YukYaz; to receive,
 * call YukCoz, AkisOku, then BelgeOku or DegisiklikleriOku. The format and the compression flag
 * are not detected on reading, so both ends must agree on them. Nothing is kept between calls, and
 * the readers report unusable input by throwing ERestHatasi through one helper.
 */
#include "core/db/VxRestVeriPaketi.h"

#include "core/db/SunucuFonksiyonlari.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <zlib.h>

namespace VxRestVeriPaketi {

namespace {

// TipBul searches only this table, so a field type missing here can be written by TipAdi but not
// read back. ftUnknown is found as well, and sutunlarOku has to refuse it separately.
constexpr TFieldType TumTipler[] = {
    ftUnknown,  ftString,   ftSmallint,  ftInteger,    ftWord,     ftBoolean,  ftFloat,     ftCurrency,
    ftBCD,      ftDate,     ftTime,      ftDateTime,   ftBytes,    ftVarBytes, ftAutoInc,   ftBlob,
    ftMemo,     ftGraphic,  ftFixedChar, ftWideString, ftLargeint, ftGuid,     ftTimeStamp, ftFMTBcd,
    ftWideMemo, ftShortint, ftByte,      ftExtended,   ftSingle,
};

// Being noreturn, it lets the readers end a branch with this call and go on as if the check had
// passed, with no return value needed after it.
[[noreturn]] void bozuk(const QString& ayrinti) {
    throw ERestHatasi(QStringLiteral("Sunucudan gelen veri paketi okunamadı: %1").arg(ayrinti));
}

// Date-only and time-only columns use the same full form, so 29 February 2024 as a date becomes
// "2024-02-29T00:00:00.000". The positions are fixed, and tarihOku depends on them.
QString tarihMetni(TDateTime t) {
    int y, a, g, s, d, sn, ms;
    DateTimeUtils::DecodeDate(t, y, a, g);
    DateTimeUtils::DecodeTime(t, s, d, sn, ms);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03d", y, a, g, s, d, sn, ms);
}

// Works by character position. The size checks come before the indexing in each condition, so a
// short text gives false instead of an out-of-range access. t is assigned only on success.
bool tarihOku(const QString& m, TDateTime& t) {
    // yyyy-mm-ddThh:nn:ss.zzz; the time part may be missing.
    if (m.size() < 10 || m[4] != u'-' || m[7] != u'-') return false;
    bool ok1, ok2, ok3;
    const int y = m.mid(0, 4).toInt(&ok1), a = m.mid(5, 2).toInt(&ok2), g = m.mid(8, 2).toInt(&ok3);
    if (!ok1 || !ok2 || !ok3 || !DateTimeUtils::IsValidDate(y, a, g)) return false;
    // With only ten characters, as in "2024-02-29", these zeros stand and the result is midnight.
    // Once there is a time part it must reach the seconds, so "2024-02-29T10:30" is refused.
    int s = 0, d = 0, sn = 0, ms = 0;
    if (m.size() > 10) {
        if (m.size() < 19 || m[10] != u'T' || m[13] != u':' || m[16] != u':') return false;
        s = m.mid(11, 2).toInt(&ok1);
        d = m.mid(14, 2).toInt(&ok2);
        sn = m.mid(17, 2).toInt(&ok3);
        if (!ok1 || !ok2 || !ok3) return false;
        if (m.size() > 19) {
            if (m[19] != u'.') return false;
            ms = m.mid(20, 3).toInt(&ok1);
            if (!ok1) return false;
        }
    }
    if (s > 23 || d > 59 || sn > 59) return false;
    t = DateTimeUtils::EncodeDateTime(y, a, g, s, d, sn, ms);
    return true;
}

// Prints the scaled integer directly, without passing through a double, so no digit is lost. A raw
// value of -1234500 gives "-123.4500": the sign is written first, then 1234500 / 10000 = 123 and
// the remainder 4500, padded to four digits.
QString paraMetni(Currency c) {
    const int64_t r = c.raw();
    // Negating the smallest int64_t would overflow. Adding 1 first keeps the negation in range,
    // and the 1 is given back in unsigned arithmetic: for -5 this is -(-4) = 4, then 4 + 1 = 5.
    const uint64_t mutlak = r < 0 ? uint64_t(-(r + 1)) + 1 : uint64_t(r);
    return QString::asprintf("%s%llu.%04llu", r < 0 ? "-" : "", (unsigned long long)(mutlak / 10000),
                             (unsigned long long)(mutlak % 10000));
}

// The JSON kind depends on the column's type, not on what the Variant holds, and degerOku expects
// the same kind for the same type. A change to one case here needs its counterpart there.
QJsonValue degerYaz(const Variant& v, TFieldType tip) {
    // Has to come first: the conversions below would otherwise turn a missing value into some real
    // one, and the reader could no longer tell it from data.
    if (v.isNullOrEmpty()) return QJsonValue(QJsonValue::Null);
    if (IsIntegerType(tip)) return QJsonValue(qint64(v.toInt64()));
    switch (tip) {
    case ftBoolean:
        return v.toBool();
    case ftFloat:
    case ftExtended:
    case ftSingle:
        return v.toDouble();
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd:
        // BCD columns go through Currency too, so they travel with exactly four decimals. Text is
        // used because a JSON number may be read as a double, which cannot hold every decimal
        // fraction.
        return paraMetni(v.toCurrency());
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp:
        return tarihMetni(v.toDateTime());
    case ftBlob:
    case ftGraphic:
    case ftBytes:
    case ftVarBytes:
        return QString::fromLatin1(v.toBytes().toBase64());
    case ftGuid:
        return v.toGuid().toString(QUuid::WithBraces).toUpper();
    default:
        return v.toString();
    }
}

// Reverses degerYaz by the column's type. An absent key arrives here as undefined and is treated
// like Null. A value of the wrong JSON kind throws with the column's name, so one bad cell fails
// the whole document.
Variant degerOku(const QJsonValue& j, const TSutun& s) {
    if (j.isNull() || j.isUndefined()) return Variant::null();
    // The lambda never returns, because bozuk throws. Its declared Variant result only allows the
    // short form "return tipHatasi()" in the branches below.
    const auto tipHatasi = [&]() -> Variant {
        bozuk(QStringLiteral("\"%1\" sütununun değeri uygun değil.").arg(s.Ad));
    };
    if (IsIntegerType(s.Tip)) {
        if (!j.isDouble()) return tipHatasi();
        const double d = j.toDouble();
        // JSON has one number kind, so a fraction must be caught here: 3.0 is accepted as 3, while
        // 3.5 is refused rather than silently cut.
        if (d != std::floor(d)) return tipHatasi();
        return Variant::fromInt64(j.toInteger());
    }
    switch (s.Tip) {
    case ftBoolean:
        if (!j.isBool()) return tipHatasi();
        return j.toBool();
    case ftFloat:
    case ftExtended:
    case ftSingle:
        if (!j.isDouble()) return tipHatasi();
        return j.toDouble();
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd: {
        // A plain JSON number is accepted besides the text form that degerYaz produces. It goes
        // through a double, so only the text form is exact for large amounts.
        if (j.isDouble()) return Currency::fromDouble(j.toDouble());
        const std::optional<Currency> c =
            j.isString() ? Currency::tryParse(j.toString(), u'.') : std::nullopt;
        if (!c) return tipHatasi();
        return *c;
    }
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp: {
        TDateTime t;
        if (!j.isString() || !tarihOku(j.toString(), t)) return tipHatasi();
        return t;
    }
    case ftBlob:
    case ftGraphic:
    case ftBytes:
    case ftVarBytes: {
        if (!j.isString()) return tipHatasi();
        // The abort option makes a foreign character an error. The decoder's default would skip it
        // and give back different bytes without notice.
        const auto r =
            QByteArray::fromBase64Encoding(j.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!r) return tipHatasi();
        return Variant(*r);
    }
    case ftGuid: {
        const QUuid u = QUuid::fromString(j.toString());
        if (!j.isString() || u.isNull()) return tipHatasi();
        return Variant(u);
    }
    // Text columns also take numbers and Booleans, turned into text. Seventeen significant digits
    // are enough to get the same double back, so 12 becomes "12" and no precision is lost.
    default:
        if (j.isString()) return j.toString();
        if (j.isDouble()) return QString::number(j.toDouble(), 'g', 17);
        if (j.isBool()) return j.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        return tipHatasi();
    }
}

QJsonArray sutunlarYaz(const std::vector<TSutun>& sutunlar) {
    QJsonArray a;
    for (const TSutun& s : sutunlar)
        a.append(QJsonObject{{QStringLiteral("Name"), s.Ad},
                             {QStringLiteral("DataType"), TipAdi(s.Tip)},
                             {QStringLiteral("Size"), s.Boyut},
                             {QStringLiteral("Precision"), s.Hassasiyet},
                             {QStringLiteral("Scale"), s.Ondalik},
                             {QStringLiteral("AllowNull"), !s.Gerekli}});
    return a;
}

// A column without a name or with an unknown type stops the reading, since its values could not be
// looked up or decoded. The numeric properties are lenient and become 0 when absent.
std::vector<TSutun> sutunlarOku(const QJsonArray& a) {
    std::vector<TSutun> r;
    for (const QJsonValue& v : a) {
        const QJsonObject o = v.toObject();
        TSutun s;
        s.Ad = o.value(u"Name").toString();
        if (s.Ad.isEmpty()) bozuk(QStringLiteral("adı olmayan bir sütun var."));
        if (!TipBul(o.value(u"DataType").toString(), s.Tip) || s.Tip == ftUnknown)
            bozuk(QStringLiteral("\"%1\" sütununun türü bilinmiyor.").arg(s.Ad));
        s.Boyut = o.value(u"Size").toInt();
        s.Hassasiyet = o.value(u"Precision").toInt();
        s.Ondalik = o.value(u"Scale").toInt();
        // The sense is inverted between document and structure. A missing "AllowNull" counts as
        // true, so the column is then not required.
        s.Gerekli = !o.value(u"AllowNull").toBool(true);
        r.push_back(s);
    }
    return r;
}

// Values are matched to columns by index. A row shorter than the column list is filled up with
// Null, and surplus values are ignored. Column names become keys, so of two columns with the same
// name only the later value remains.
QJsonObject satirYaz(const std::vector<TSutun>& sutunlar, const std::vector<Variant>& degerler) {
    QJsonObject o;
    for (size_t i = 0; i < sutunlar.size(); ++i)
        o.insert(sutunlar[i].Ad, i < degerler.size() ? degerYaz(degerler[i], sutunlar[i].Tip) : QJsonValue());
    return o;
}

// Looks values up by column name, so the key order in the document does not matter and unknown
// keys are ignored. The result has one entry per column, in column order, which is what satirYaz
// needs for writing it again.
std::vector<Variant> satirOku(const std::vector<TSutun>& sutunlar, const QJsonObject& o) {
    std::vector<Variant> r;
    r.reserve(sutunlar.size());
    for (const TSutun& s : sutunlar)
        r.push_back(degerOku(o.value(s.Ad), s));
    return r;
}

QJsonObject belge(const QJsonObject& tablo) {
    return QJsonObject{{QStringLiteral("FDBS"),
                        QJsonObject{{QStringLiteral("Version"), 15},
                                    {QStringLiteral("Manager"),
                                     QJsonObject{{QStringLiteral("TableList"), QJsonArray{tablo}}}}}}};
}

// The first table of a document; empty when it has none.
QJsonObject ilkTablo(const QJsonObject& b) {
    // Only the "FDBS" object itself is compulsory. Each missing level below it turns into an empty
    // object or array, so BosBelge, which has no "Manager", gives an empty table instead of an
    // error.
    if (!b.value(u"FDBS").isObject()) bozuk(QStringLiteral("\"FDBS\" bölümü yok."));
    const QJsonArray tl =
        b.value(u"FDBS").toObject().value(u"Manager").toObject().value(u"TableList").toArray();
    return tl.isEmpty() ? QJsonObject() : tl.first().toObject();
}

// The XML form: every value one element <v>, with its key in "n" inside an object and its kind in
// "t" (o object, a array, s text, i integer, n number, b Boolean, z null).
void xmlYaz(QXmlStreamWriter& w, const QString* ad, const QJsonValue& v) {
    // Calls itself for nested values, and each call writes one complete element. The key goes into
    // an attribute because a column name may hold characters that XML does not allow in an element
    // name.
    w.writeStartElement(QStringLiteral("v"));
    if (ad) w.writeAttribute(QStringLiteral("n"), *ad);
    switch (v.type()) {
    case QJsonValue::Object: {
        w.writeAttribute(QStringLiteral("t"), QStringLiteral("o"));
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QString k = it.key();
            xmlYaz(w, &k, it.value());
        }
        break;
    }
    case QJsonValue::Array:
        w.writeAttribute(QStringLiteral("t"), QStringLiteral("a"));
        for (const QJsonValue& e : v.toArray())
            xmlYaz(w, nullptr, e);
        break;
    case QJsonValue::String:
        w.writeAttribute(QStringLiteral("t"), QStringLiteral("s"));
        w.writeCharacters(v.toString());
        break;
    case QJsonValue::Double: {
        const double d = v.toDouble();
        // Whole numbers are marked "i" and written through int64_t, others "n": 5 gives "5" and
        // 2.5 gives "2.5". The bound lies just under the int64_t maximum of about 9.22e18, so
        // toInteger() stays in range.
        const bool tam = d == std::floor(d) && std::fabs(d) < 9.2e18;
        w.writeAttribute(QStringLiteral("t"), tam ? QStringLiteral("i") : QStringLiteral("n"));
        // Reads the integer from v again rather than from d, because a double cannot hold every
        // whole number above 2^53, and a large key would otherwise change its last digits.
        w.writeCharacters(tam ? QString::number(v.toInteger()) : QString::number(d, 'g', 17));
        break;
    }
    case QJsonValue::Bool:
        w.writeAttribute(QStringLiteral("t"), QStringLiteral("b"));
        w.writeCharacters(v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    default:
        w.writeAttribute(QStringLiteral("t"), QStringLiteral("z"));
        break;
    }
    w.writeEndElement();
}

// Reads the element the reader stands on (its start), up to its end.
QJsonValue xmlOku(QXmlStreamReader& r, int derinlik) {
    // Bounds the recursion, so that deeply nested input cannot exhaust the stack. A packet needs
    // little of it: with the root at 0, a cell of a row lies at depth 8.
    if (derinlik > 64) bozuk(QStringLiteral("XML akışı çok derin."));
    const QString t = r.attributes().value(QLatin1String("t")).toString();
    if (t == u"o" || t == u"a") {
        QJsonObject o;
        QJsonArray a;
        // The loop ends at the parent's end tag but also on a parse error, hence the hasError()
        // check behind it. It works only because the nested call consumes its child up to the end
        // tag.
        while (r.readNextStartElement()) {
            // The key must be taken before the nested call, which moves the reader on and replaces
            // the current attributes.
            const QString ad = r.attributes().value(QLatin1String("n")).toString();
            const QJsonValue v = xmlOku(r, derinlik + 1);
            if (t == u"o")
                o.insert(ad, v);
            else
                a.append(v);
        }
        if (r.hasError()) bozuk(QStringLiteral("XML akışı bozuk."));
        return t == u"o" ? QJsonValue(o) : QJsonValue(a);
    }
    // A child element inside a simple value puts the reader into its error state, so the check
    // below catches that as well as broken XML.
    const QString m = r.readElementText();
    if (r.hasError()) bozuk(QStringLiteral("XML akışı bozuk."));
    bool ok = true;
    QJsonValue v;
    if (t == u"s")
        v = m;
    else if (t == u"i")
        v = QJsonValue(qint64(m.toLongLong(&ok)));
    else if (t == u"n")
        v = m.toDouble(&ok);
    else if (t == u"b")
        v = m == u"true";
    else if (t == u"z")
        v = QJsonValue(QJsonValue::Null);
    else
        ok = false;
    if (!ok) bozuk(QStringLiteral("XML akışında okunamayan bir değer var."));
    return v;
}

} // namespace

QString TipAdi(TFieldType Tip) {
    // Cuts the two-letter "ft" prefix, so ftInteger travels as "Integer".
    return FieldTypeName(Tip).mid(2);
}

// Ignores case. Without a match Tip keeps its earlier value, so the result must be checked before
// Tip is used.
bool TipBul(const QString& Ad, TFieldType& Tip) {
    for (TFieldType t : TumTipler)
        if (TipAdi(t).compare(Ad, Qt::CaseInsensitive) == 0) {
            Tip = t;
            return true;
        }
    return false;
}

QJsonObject PaketBelgesi(const TPaket& Paket, const QString& TabloAdi) {
    QJsonArray satirlar;
    for (const auto& s : Paket.Satirlar)
        satirlar.append(QJsonObject{{QStringLiteral("RowState"), QStringLiteral("Unchanged")},
                                    {QStringLiteral("Original"), satirYaz(Paket.Sutunlar, s)}});
    return belge(QJsonObject{{QStringLiteral("class"), QStringLiteral("Table")},
                             {QStringLiteral("Name"), TabloAdi},
                             {QStringLiteral("ColumnList"), sutunlarYaz(Paket.Sutunlar)},
                             {QStringLiteral("RowList"), satirlar}});
}

// The columns are read before the rows, since they decide how each value is decoded. Without a
// table the packet has neither columns nor rows.
TPaket BelgeOku(const QJsonObject& Belge) {
    TPaket p;
    const QJsonObject t = ilkTablo(Belge);
    if (t.isEmpty()) return p;
    p.Sutunlar = sutunlarOku(t.value(u"ColumnList").toArray());
    for (const QJsonValue& r : t.value(u"RowList").toArray()) {
        const QJsonObject o = r.toObject();
        // RowState is not looked at. A row with both images gives its new values, so a change list
        // read this way shows modified rows as changed, and deleted rows still appear with their
        // old values.
        p.Satirlar.push_back(
            satirOku(p.Sutunlar, o.value(o.contains(u"Current") ? u"Current" : u"Original").toObject()));
    }
    return p;
}

// Which images are written depends on the kind of change: the old one is left out for inserted
// rows and the new one for deleted rows, whatever d.Eski or d.Yeni contain.
QJsonObject DegisiklikBelgesi(const std::vector<TSutun>& Sutunlar,
                              const std::vector<TDegisiklik>& Degisiklikler, const QString& TabloAdi) {
    QJsonArray satirlar;
    for (const TDegisiklik& d : Degisiklikler) {
        QJsonObject o;
        o.insert(QStringLiteral("RowState"), d.Tur == dtEklendi   ? QStringLiteral("Inserted")
                                             : d.Tur == dtSilindi ? QStringLiteral("Deleted")
                                                                  : QStringLiteral("Modified"));
        if (d.Tur != dtEklendi) o.insert(QStringLiteral("Original"), satirYaz(Sutunlar, d.Eski));
        if (d.Tur != dtSilindi) o.insert(QStringLiteral("Current"), satirYaz(Sutunlar, d.Yeni));
        satirlar.append(o);
    }
    return belge(QJsonObject{{QStringLiteral("class"), QStringLiteral("Table")},
                             {QStringLiteral("Name"), TabloAdi},
                             {QStringLiteral("ColumnList"), sutunlarYaz(Sutunlar)},
                             {QStringLiteral("RowList"), satirlar}});
}

std::vector<TDegisiklik> DegisiklikleriOku(const QJsonObject& Belge, std::vector<TSutun>* Sutunlar) {
    std::vector<TDegisiklik> r;
    const QJsonObject t = ilkTablo(Belge);
    const std::vector<TSutun> sutunlar = sutunlarOku(t.value(u"ColumnList").toArray());
    for (const QJsonValue& v : t.value(u"RowList").toArray()) {
        const QJsonObject o = v.toObject();
        const QString durum = o.value(u"RowState").toString();
        TDegisiklik d;
        if (durum == u"Inserted")
            d.Tur = dtEklendi;
        else if (durum == u"Deleted")
            d.Tur = dtSilindi;
        else if (durum == u"Modified")
            d.Tur = dtDegisti;
        else
            continue;
        // A missing image leaves its vector empty, while a present but empty one gives a full row
        // of Nulls. Code that indexes Eski or Yeni by column has to allow for the empty case.
        if (o.contains(u"Original")) d.Eski = satirOku(sutunlar, o.value(u"Original").toObject());
        if (o.contains(u"Current")) d.Yeni = satirOku(sutunlar, o.value(u"Current").toObject());
        r.push_back(std::move(d));
    }
    // Assigned only after every row was read, so the caller's list is untouched when the document
    // is refused.
    if (Sutunlar) *Sutunlar = sutunlar;
    return r;
}

QByteArray AkisYaz(const QJsonObject& Belge, TRestDataSetBicimi Bicim) {
    switch (Bicim) {
    case rdbJSON:
        return QJsonDocument(Belge).toJson(QJsonDocument::Compact);
    // Both names stand for the same CBOR bytes, here and in AkisOku, so a stream written as one
    // can be read as the other.
    case rdbBinary:
    case rdbBelvoran:
        return QCborValue::fromJsonValue(Belge).toCbor();
    case rdbXML:
        break;
    }
    QByteArray x;
    QXmlStreamWriter w(&x);
    w.writeStartDocument();
    xmlYaz(w, nullptr, Belge);
    w.writeEndDocument();
    return x;
}

// Each format ends with the same demand: the root must be an object. A well-formed stream holding
// only an array or a simple value is refused.
QJsonObject AkisOku(const QByteArray& Akis, TRestDataSetBicimi Bicim) {
    switch (Bicim) {
    case rdbJSON: {
        QJsonParseError e;
        const QJsonDocument d = QJsonDocument::fromJson(Akis, &e);
        if (e.error != QJsonParseError::NoError || !d.isObject()) bozuk(QStringLiteral("JSON metni bozuk."));
        return d.object();
    }
    case rdbBinary:
    case rdbBelvoran: {
        QCborParserError e;
        const QCborValue v = QCborValue::fromCbor(Akis, &e);
        if (e.error != QCborError::NoError || !v.isMap()) bozuk(QStringLiteral("ikili akış bozuk."));
        return v.toJsonValue().toObject();
    }
    case rdbXML:
        break;
    }
    QXmlStreamReader r(Akis);
    if (!r.readNextStartElement() || r.name() != u"v") bozuk(QStringLiteral("XML akışı bozuk."));
    const QJsonValue v = xmlOku(r, 0);
    if (!v.isObject()) bozuk(QStringLiteral("XML akışı bozuk."));
    return v.toObject();
}

QString YukYaz(const QByteArray& Akis, bool Sikistir) {
    if (!Sikistir) return QString::fromLatin1(Akis.toBase64());
    // compressBound gives the largest size the result can have, so the buffer is big enough in one
    // go. compress2 then overwrites boyut with the real length, and the resize below drops the
    // unwritten rest.
    uLongf boyut = compressBound(uLong(Akis.size()));
    QByteArray z(qsizetype(boyut), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(z.data()), &boyut,
                  reinterpret_cast<const Bytef*>(Akis.constData()), uLong(Akis.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        throw ERestHatasi(QStringLiteral("Veri paketi sıkıştırılamadı."));
    z.resize(qsizetype(boyut));
    return QString::fromLatin1(z.toBase64());
}

// Undoes YukYaz in reverse order, Base64 first and then zlib. Sinir applies to the unpacked size
// only: an uncompressed payload returns before it is looked at, and zero or a negative value means
// no limit.
QByteArray YukCoz(const QString& Yuk, bool Sikistirma, int64_t Sinir) {
    const auto ham = QByteArray::fromBase64Encoding(Yuk.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!ham) bozuk(QStringLiteral("Base64 metni bozuk."));
    if (!Sikistirma) return *ham;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) bozuk(QStringLiteral("sıkıştırılmış akış açılamadı."));
    const QByteArray& girdi = *ham;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(girdi.constData()));
    z.avail_in = uInt(girdi.size());
    QByteArray cikti;
    char tampon[65536];
    int rc = Z_OK;
    // Unpacks in blocks of up to 64 KB, because the final size is not known beforehand. Only the
    // stream's own end marker finishes the loop normally.
    while (rc != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(tampon);
        z.avail_out = sizeof tampon;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            // bozuk throws and z_stream has no destructor, so inflateEnd must run before each
            // error exit or its internal memory would leak.
            inflateEnd(&z);
            bozuk(QStringLiteral("sıkıştırılmış akış bozuk."));
        }
        const qsizetype n = qsizetype(sizeof tampon - z.avail_out);
        // Checked before appending, so the output never grows beyond the limit. With Sinir at
        // 100000, a first block of 65536 bytes passes and a second full one, making 131072, is
        // refused.
        if (Sinir > 0 && int64_t(cikti.size()) + n > Sinir) {
            inflateEnd(&z);
            bozuk(QStringLiteral("açılan veri izin verilen boyutu aşıyor."));
        }
        cikti.append(tampon, n);
        // The input is used up, nothing more came out and the end marker was not reached: the
        // stream was cut short.
        if (rc == Z_OK && n == 0 && z.avail_in == 0) {
            inflateEnd(&z);
            bozuk(QStringLiteral("sıkıştırılmış akış eksik."));
        }
    }
    inflateEnd(&z);
    return cikti;
}

} // namespace VxRestVeriPaketi
