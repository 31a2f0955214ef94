/*
 * Answers SOAP calls over https with prepared bodies and keeps a record of what was sent. A test
 * stores answers with Yanit, points the client at Adres and reads the requests back with Istekler.
 * The handler runs on the server's threads, so the answers and the record share one lock.
 */
#pragma once
// A local https SOAP server for the integrator tests: canned answers by SOAPAction, every
// request recorded.
#include "tests/platform/net/TestServers.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <atomic>
#include <mutex>

namespace {

struct KayitliIstek {
    QByteArray Path, Action, Body;
};

QByteArray zarf(const QByteArray& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
           "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>" +
           body + "</s:Body></s:Envelope>";
}

class SahteSoapSunucusu {
public:
    SahteSoapSunucusu()
        : fServer(fCert.certFile.toLocal8Bit().constData(), fCert.keyFile.toLocal8Bit().constData()) {
        // The request is recorded before its answer is looked up, so calls that end in a fault are
        // counted too.
        fServer.server.Post(".*", [this](const httplib::Request& q, httplib::Response& r) {
            const QByteArray action = QByteArray::fromStdString(q.get_header_value("SOAPAction"));
            QByteArray answer;
            {
                std::lock_guard<std::mutex> l(fLock);
                fIstekler.push_back(
                    {QByteArray::fromStdString(q.path), action, QByteArray::fromStdString(q.body)});
                const QByteArray op = action.mid(action.lastIndexOf('/') + 1).replace("\"", "");
                answer = fYanitlar.value(op);
            }
            // An operation without a stored answer gets a SOAP fault with status 500.
            if (answer.isEmpty()) {
                r.status = 500;
                answer =
                    zarf("<s:Fault><faultcode>s:Client</faultcode><faultstring>Bilinmeyen işlem</faultstring>"
                         "</s:Fault>");
            }
            r.set_content(answer.toStdString(), "text/xml; charset=utf-8");
        });
        // Started last, once the handler is in place.
        fServer.start();
    }
    // The answer body (inside the envelope) to an operation, by the last part of its action.
    void Yanit(const QByteArray& operation, const QByteArray& body) {
        // Answers can be added or replaced while the server is running.
        std::lock_guard<std::mutex> l(fLock);
        fYanitlar[operation] = zarf(body);
    }
    QByteArray Adres(const char* path) const { return fServer.url(path, "https"); }
    QString SertifikaDosyasi() const { return fCert.certFile; }
    std::vector<KayitliIstek> Istekler() {
        // Returns a copy, which stays unchanged when further requests come in.
        std::lock_guard<std::mutex> l(fLock);
        return fIstekler;
    }

private:
    // Must be declared before fServer, whose construction reads the certificate and key files.
    Certificate fCert;
    LocalServer<httplib::SSLServer> fServer;
    std::mutex fLock;
    QMap<QByteArray, QByteArray> fYanitlar;
    std::vector<KayitliIstek> fIstekler;
};

} // namespace
