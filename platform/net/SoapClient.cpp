#include "platform/net/SoapClient.h"

#include "platform/net/HttpClient.h"
#include "platform/xml/XmlReader.h"

#include <cstring>

namespace soap {

namespace {

const xmlChar* x(const QByteArray& b) {
    return reinterpret_cast<const xmlChar*>(b.constData());
}

bool isEnvelopeElement(const xmlNode* n, const char* name) {
    return n && n->type == XML_ELEMENT_NODE && n->ns && n->ns->href &&
           std::strcmp(reinterpret_cast<const char*>(n->ns->href), EnvelopeNs) == 0 &&
           std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

const xmlNode* firstElement(const xmlNode* n) {
    for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return c;
    return nullptr;
}

QString childText(const xmlNode* parent, const char* name) {
    for (const xmlNode* c = parent->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(c->name), name) == 0) {
            xmlChar* t = xmlNodeGetContent(c);
            const QString s = QString::fromUtf8(reinterpret_cast<const char*>(t)).trimmed();
            xmlFree(t);
            return s;
        }
    return {};
}

[[noreturn]] void throwFault(const xmlNode* fault) {
    throw SoapFault(childText(fault, "faultcode"), childText(fault, "faultstring"),
                    childText(fault, "detail"));
}

bool soapContentType(const QByteArray& type) {
    const QByteArray t = type.left(type.indexOf(';')).trimmed().toLower();
    return t == "text/xml" || t == "application/soap+xml" || t == "application/xml";
}

SoapError transportError(const net::HttpError& e) {
    switch (e.failure()) {
    case net::HttpFailure::Timeout:
        return SoapError(SoapError::Timeout, e.message());
    case net::HttpFailure::Cancelled:
        return SoapError(SoapError::Cancelled, e.message());
    case net::HttpFailure::BadAddress:
    case net::HttpFailure::CredentialsOverHttp:
        return SoapError(SoapError::Insecure, e.message());
    default:
        return SoapError(SoapError::Transport, e.message());
    }
}

} // namespace

xmlNode* AddElement(xmlNode* parent, const QString& ns, const QString& name, const QString& text,
                    bool defaultNamespace) {
    const QByteArray n = name.toUtf8(), t = text.toUtf8(), u = ns.toUtf8();
    xmlNode* e = xmlNewChild(parent, nullptr, x(n), text.isEmpty() ? nullptr : x(t));
    if (!ns.isEmpty()) {
        if (defaultNamespace)
            xmlSetNs(e, xmlNewNs(e, x(u), nullptr));
        else if (xmlNs* found = xmlSearchNsByHref(e->doc, e, x(u)))
            xmlSetNs(e, found);
        else
            xmlSetNs(e, xmlNewNs(e, x(u), reinterpret_cast<const xmlChar*>("h")));
    }
    return e;
}

Client::Client(const TypeRegistry& registry, const QString& targetNamespace)
    : fRegistry(registry), fTns(targetNamespace) {}

QByteArray Client::Envelope(const Object& request) {
    xml::InitLibrary();
    xml::DocPtr doc(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    xmlNode* env = xmlNewDocNode(doc.get(), nullptr, reinterpret_cast<const xmlChar*>("Envelope"), nullptr);
    xmlDocSetRootElement(doc.get(), env);
    xmlSetNs(env, xmlNewNs(env, reinterpret_cast<const xmlChar*>(EnvelopeNs),
                           reinterpret_cast<const xmlChar*>("soap")));
    if (!fHeaders.empty() || fNextHeader) {
        xmlNode* header = xmlNewChild(env, env->ns, reinterpret_cast<const xmlChar*>("Header"), nullptr);
        for (const HeaderWriter& w : fHeaders)
            w(header);
        if (fNextHeader) fNextHeader(header);
    }
    xmlNode* body = xmlNewChild(env, env->ns, reinterpret_cast<const xmlChar*>("Body"), nullptr);
    Write(request, fRegistry, body, fTns, request.type().XmlName);
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc.get(), &text, &size, "UTF-8");
    QByteArray out(reinterpret_cast<const char*>(text), size);
    xmlFree(text);
    return out;
}

ObjectPtr Client::ReadAnswer(const QByteArray& text, const QString& responseType) const {
    xml::ReadOptions options;
    options.MaxBytes = fEndpoint.MaxReplyBytes;
    xml::DocPtr doc;
    try {
        doc = xml::ReadDocument(text, options);
    } catch (const xml::XmlError& e) {
        throw SoapError(SoapError::BadAnswer,
                        QStringLiteral("Sunucunun yanıtı okunamadı: %1").arg(e.message()));
    }
    const xmlNode* env = xmlDocGetRootElement(doc.get());
    if (!isEnvelopeElement(env, "Envelope"))
        throw SoapError(SoapError::NotSoap, QStringLiteral("Sunucunun yanıtı bir SOAP iletisi değil."));
    const xmlNode* body = nullptr;
    for (const xmlNode* c = env->children; c; c = c->next)
        if (isEnvelopeElement(c, "Body")) body = c;
    const xmlNode* first = firstElement(body);
    if (!first)
        throw SoapError(SoapError::BadAnswer, QStringLiteral("Sunucunun yanıtında SOAP gövdesi boş."));
    if (isEnvelopeElement(first, "Fault")) throwFault(first);
    return Read(first, fRegistry.Get(responseType), fRegistry);
}

ObjectPtr Client::Call(const QString& action, const Object& request, const QString& responseType) {
    net::HttpRequest r;
    r.Url = fEndpoint.Url;
    r.Post = true;
    r.HttpsOnly = true;
    r.Body = Envelope(request);
    fNextHeader = nullptr;
    r.Headers << "Content-Type: text/xml; charset=utf-8"
              << "SOAPAction: \"" + action.toUtf8() + "\"";
    r.ConnectTimeoutMs = fEndpoint.ConnectTimeoutMs;
    r.TimeoutMs = fEndpoint.TimeoutMs;
    r.MaxReplyBytes = fEndpoint.MaxReplyBytes;
    r.CaFile = fEndpoint.CaFile;
    r.Cancel = fCancel;
    net::HttpReply reply;
    try {
        reply = net::Send(r);
    } catch (const net::HttpError& e) {
        throw transportError(e);
    }
    const QString statusText = QStringLiteral("Sunucu HTTP %1 durumuyla yanıt verdi.").arg(reply.Status);
    if (!soapContentType(reply.ContentType) && reply.Status != 200 && reply.Status != 500)
        throw SoapError(SoapError::Transport, statusText);
    if (!soapContentType(reply.ContentType))
        throw SoapError(
            SoapError::NotSoap,
            QStringLiteral("Sunucunun yanıtı bir SOAP iletisi değil (HTTP %1, içerik türü \"%2\").")
                .arg(reply.Status)
                .arg(QString::fromLatin1(reply.ContentType)));
    // A fault comes with status 500; it is read before the status is judged.
    ObjectPtr answer;
    try {
        answer = ReadAnswer(reply.Body, responseType);
    } catch (const SoapFault&) {
        throw;
    } catch (const SoapError& e) {
        if (reply.Status != 200) throw SoapError(SoapError::Transport, statusText);
        throw;
    }
    if (reply.Status != 200) throw SoapError(SoapError::Transport, statusText);
    return answer;
}

} // namespace soap
