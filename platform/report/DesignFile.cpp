#include "platform/report/DesignFile.h"

#include "platform/report/Report.h"

#include <QBuffer>
#include <QImage>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace report {
namespace DesignFile {

namespace {

const QString kRoot = QStringLiteral("KavlorReport");
const QString kVariable = QStringLiteral("Variable");
const QString kPage = QStringLiteral("Page");

void writeProps(QXmlStreamWriter& w, const ReportComponent& c) {
    PropertyMap props;
    c.saveProperties(props);
    // Name first for readability; the rest in key order so that files compare well.
    w.writeAttribute(QStringLiteral("Name"), props.value(QStringLiteral("Name")));
    for (auto it = props.constBegin(); it != props.constEnd(); ++it)
        if (it.key() != QLatin1String("Name")) w.writeAttribute(it.key(), it.value());
}

void writeVariable(QXmlStreamWriter& w, const Variable& v) {
    w.writeStartElement(kVariable);
    w.writeAttribute(QStringLiteral("Name"), v.Name);
    if (v.IsExpression) {
        w.writeAttribute(QStringLiteral("Kind"), QStringLiteral("Expression"));
        w.writeAttribute(QStringLiteral("Value"), v.Expression);
    } else {
        w.writeAttribute(QStringLiteral("Kind"), QStringLiteral("Value"));
        QString type, text;
        const QVariant& val = v.Value;
        switch (val.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            type = QStringLiteral("Null");
            break;
        case QMetaType::Bool:
            type = QStringLiteral("Boolean");
            text = val.toBool() ? QStringLiteral("1") : QStringLiteral("0");
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            type = QStringLiteral("Integer");
            text = val.toString();
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            type = QStringLiteral("Double");
            text = QString::number(val.toDouble(), 'g', QLocale::FloatingPointShortest);
            break;
        case QMetaType::QDate:
            type = QStringLiteral("Date");
            text = val.toDate().toString(Qt::ISODate);
            break;
        case QMetaType::QDateTime:
            type = QStringLiteral("DateTime");
            text = val.toDateTime().toString(Qt::ISODateWithMs);
            break;
        case QMetaType::QTime:
            type = QStringLiteral("Time");
            text = val.toTime().toString(Qt::ISODateWithMs);
            break;
        case QMetaType::QImage: {
            type = QStringLiteral("Image");
            QByteArray bytes;
            QBuffer buf(&bytes);
            buf.open(QIODevice::WriteOnly);
            val.value<QImage>().save(&buf, "PNG");
            text = QString::fromLatin1(bytes.toBase64());
            break;
        }
        case QMetaType::QByteArray:
            type = QStringLiteral("Bytes");
            text = QString::fromLatin1(val.toByteArray().toBase64());
            break;
        default:
            type = QStringLiteral("String");
            text = val.toString();
            break;
        }
        w.writeAttribute(QStringLiteral("Type"), type);
        w.writeAttribute(QStringLiteral("Value"), text);
    }
    w.writeEndElement();
}

bool readVariableValue(const QString& type, const QString& text, QVariant& out) {
    bool ok = true;
    if (type == QLatin1String("Null"))
        out = QVariant();
    else if (type == QLatin1String("String"))
        out = text;
    else if (type == QLatin1String("Boolean"))
        out = text == QLatin1String("1");
    else if (type == QLatin1String("Integer"))
        out = text.toLongLong(&ok);
    else if (type == QLatin1String("Double"))
        out = text.toDouble(&ok);
    else if (type == QLatin1String("Date")) {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        ok = d.isValid();
        out = d;
    } else if (type == QLatin1String("DateTime")) {
        const QDateTime d = QDateTime::fromString(text, Qt::ISODateWithMs);
        ok = d.isValid();
        out = d;
    } else if (type == QLatin1String("Time")) {
        const QTime t = QTime::fromString(text, Qt::ISODateWithMs);
        ok = t.isValid();
        out = t;
    } else if (type == QLatin1String("Image")) {
        QImage img;
        ok = text.isEmpty() || img.loadFromData(QByteArray::fromBase64(text.toLatin1()), "PNG");
        out = img;
    } else if (type == QLatin1String("Bytes"))
        out = QByteArray::fromBase64(text.toLatin1());
    else
        ok = false;
    return ok;
}

PropertyMap attributes(const QXmlStreamReader& r) {
    PropertyMap m;
    for (const QXmlStreamAttribute& a : r.attributes())
        m.insert(a.name().toString(), a.value().toString());
    return m;
}

} // namespace

QByteArray write(const Report& report) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeStartElement(kRoot);
    w.writeAttribute(QStringLiteral("Version"), QStringLiteral("1"));
    w.writeAttribute(QStringLiteral("Title"), report.Title);
    w.writeAttribute(QStringLiteral("DoublePass"),
                     report.DoublePass ? QStringLiteral("1") : QStringLiteral("0"));
    w.writeAttribute(QStringLiteral("MaxPages"), QString::number(report.MaxPages));
    if (report.DotMatrix) w.writeAttribute(QStringLiteral("DotMatrix"), QStringLiteral("1"));
    for (const Variable& v : report.variables().list())
        writeVariable(w, v);
    for (const auto& page : report.pages()) {
        w.writeStartElement(kPage);
        writeProps(w, *page);
        for (const auto& band : page->bands()) {
            w.writeStartElement(band->className());
            writeProps(w, *band);
            for (const auto& view : band->objects()) {
                w.writeStartElement(view->className());
                writeProps(w, *view);
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

bool read(const QByteArray& xml, Report& report, QString* error) {
    QXmlStreamReader r(xml);
    QString message;
    auto failAt = [&](const QString& m) {
        if (message.isEmpty())
            message = QStringLiteral("Tasarım dosyası okunamadı (satır %1): %2").arg(r.lineNumber()).arg(m);
        return false;
    };
    auto run = [&]() -> bool {
        bool rootSeen = false;
        ReportPage* page = nullptr;
        Band* band = nullptr;
        bool inView = false, inVariable = false;
        while (!r.atEnd()) {
            const auto token = r.readNext();
            if (token == QXmlStreamReader::DTD)
                return failAt(QStringLiteral("belge türü tanımı (DTD) kabul edilmez"));
            if (token == QXmlStreamReader::EntityReference)
                return failAt(QStringLiteral("varlık başvurusu kabul edilmez"));
            if (token == QXmlStreamReader::EndElement) {
                if (inView)
                    inView = false;
                else if (inVariable)
                    inVariable = false;
                else if (band)
                    band = nullptr;
                else if (page)
                    page = nullptr;
                continue;
            }
            if (token == QXmlStreamReader::Characters && !r.isWhitespace())
                return failAt(QStringLiteral("beklenmeyen metin"));
            if (token != QXmlStreamReader::StartElement) continue;
            const QString name = r.name().toString();
            const PropertyMap props = attributes(r);
            QString err;
            if (!rootSeen) {
                if (name != kRoot) return failAt(QStringLiteral("bu dosya bir rapor tasarımı değil"));
                rootSeen = true;
                const QString version = props.value(QStringLiteral("Version"), QStringLiteral("1"));
                if (version != QLatin1String("1"))
                    return failAt(QStringLiteral("tasarım sürümü desteklenmiyor: '%1'").arg(version));
                report.Title = props.value(QStringLiteral("Title"));
                report.DoublePass = props.value(QStringLiteral("DoublePass")) == QLatin1String("1");
                report.DotMatrix = props.value(QStringLiteral("DotMatrix")) == QLatin1String("1");
                bool ok = true;
                const int maxPages =
                    props.value(QStringLiteral("MaxPages"), QStringLiteral("100000")).toInt(&ok);
                if (!ok || maxPages <= 0)
                    return failAt(QStringLiteral("'MaxPages' özelliğinin değeri geçersiz"));
                report.MaxPages = maxPages;
                continue;
            }
            if (inView || inVariable)
                return failAt(QStringLiteral("'%1' bu nesnenin içinde bulunamaz").arg(name));
            if (!page) {
                if (name == kVariable) {
                    inVariable = true;
                    const QString vname = props.value(QStringLiteral("Name"));
                    if (vname.isEmpty()) return failAt(QStringLiteral("değişkenin adı yok"));
                    const QString kind = props.value(QStringLiteral("Kind"));
                    if (kind == QLatin1String("Expression")) {
                        report.variables().setExpression(vname, props.value(QStringLiteral("Value")));
                    } else if (kind == QLatin1String("Value")) {
                        QVariant v;
                        if (!readVariableValue(props.value(QStringLiteral("Type")),
                                               props.value(QStringLiteral("Value")), v))
                            return failAt(QStringLiteral("'%1' değişkeninin değeri geçersiz").arg(vname));
                        report.variables().setValue(vname, v);
                    } else {
                        return failAt(QStringLiteral("'%1' değişkeninin türü geçersiz").arg(vname));
                    }
                    continue;
                }
                if (name != kPage) return failAt(QStringLiteral("bilinmeyen nesne '%1'").arg(name));
                page = report.addPage(props.value(QStringLiteral("Name"), QStringLiteral("Page")));
                if (!page->loadProperties(props, &err)) return failAt(err);
                continue;
            }
            if (!band) {
                BandKind kind;
                if (!bandKindFromName(name, kind))
                    return failAt(QStringLiteral("bilinmeyen bant '%1'").arg(name));
                band = page->addBand(kind, QString());
                if (!band->loadProperties(props, &err)) return failAt(err);
                continue;
            }
            std::unique_ptr<ReportView> view = createView(name);
            if (!view) return failAt(QStringLiteral("bilinmeyen nesne '%1'").arg(name));
            if (!view->loadProperties(props, &err)) return failAt(err);
            band->addObject(std::move(view));
            inView = true;
        }
        if (r.hasError()) return failAt(r.errorString());
        if (!rootSeen) return failAt(QStringLiteral("bu dosya bir rapor tasarımı değil"));
        return true;
    };
    if (!run()) {
        if (error) *error = message;
        return false;
    }
    return true;
}

} // namespace DesignFile
} // namespace report
