#pragma once
// The SOAP 1.1 client: a document/literal request built from a registered message object, posted
// over https only (peer and host verified, connect and total time limits, a reply size limit, a
// cancel flag), and the answer read through the hardened XML reader into a registered class.
// A SOAP fault raises SoapFault with the server's text; every other failure raises SoapError.
#include "platform/net/SoapTypes.h"

#include <QByteArray>
#include <atomic>
#include <functional>

namespace soap {

inline const char* const EnvelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";

class SoapFault : public SoapError {
public:
    SoapFault(const QString& code, const QString& text, const QString& detail)
        : SoapError(Fault, QStringLiteral("Sunucu isteği reddetti: %1").arg(text.isEmpty() ? code : text)),
          fCode(code), fText(text), fDetail(detail) {}
    const QString& code() const { return fCode; }
    const QString& text() const { return fText; }
    const QString& detail() const { return fDetail; }

private:
    QString fCode, fText, fDetail;
};

struct Endpoint {
    QByteArray Url; // https only
    int ConnectTimeoutMs = 15000;
    int TimeoutMs = 60000;
    qint64 MaxReplyBytes = qint64(64) * 1024 * 1024;
    QString CaFile; // certificate bundle; empty: the system's
};

// Writes entries under the request's Header element.
using HeaderWriter = std::function<void(xmlNode* header)>;

class Client {
public:
    Client(const TypeRegistry& registry, const QString& targetNamespace);

    Endpoint& endpoint() { return fEndpoint; }
    const QString& targetNamespace() const { return fTns; }
    const TypeRegistry& registry() const { return fRegistry; }
    void AddHeader(HeaderWriter writer) { fHeaders.push_back(std::move(writer)); } // every request
    void SetNextHeader(HeaderWriter writer) { fNextHeader = std::move(writer); }   // the next request only
    void SetCancel(const std::atomic<bool>* cancel) { fCancel = cancel; }

    // The request's wrapper element is named after the request object's XML name in the target
    // namespace; the answer's first body element is read as responseType.
    ObjectPtr Call(const QString& action, const Object& request, const QString& responseType);

    QByteArray Envelope(const Object& request); // the request text (the next header is not consumed)
    ObjectPtr ReadAnswer(const QByteArray& text, const QString& responseType) const;

private:
    const TypeRegistry& fRegistry;
    QString fTns;
    Endpoint fEndpoint;
    std::vector<HeaderWriter> fHeaders;
    HeaderWriter fNextHeader;
    const std::atomic<bool>* fCancel = nullptr;
};

// Small helpers for header writers: an element (no prefix when ns is its default namespace).
xmlNode* AddElement(xmlNode* parent, const QString& ns, const QString& name, const QString& text = {},
                    bool defaultNamespace = false);

} // namespace soap
