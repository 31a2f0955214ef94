#pragma once
// The one HTTP(S) client of the program, on libcurl: no redirects, http and https only, TLS peer
// and host always verified, connect and total time limits, a reply size limit, and credentials
// only over https (sent as basic authentication through libcurl, never in the address, a log or
// an error text). Failures raise HttpError with a Turkish text that keeps the real cause.
#include "platform/types/Exception.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>

namespace net {

enum class HttpFailure {
    Setup,               // the client could not be made
    BadAddress,          // not an http or https address
    CredentialsOverHttp, // a user name or password for a plain http address
    HostNotFound,
    Refused, // nobody listens there (or the connection was cut before a reply)
    Timeout,
    Tls,       // no secure connection: certificate, host name or handshake
    TooLarge,  // the reply passed MaxReplyBytes
    Cancelled, // the caller's cancel flag was raised
    Other
};

class HttpError : public Exception {
public:
    HttpError(HttpFailure failure, const QString& message) : Exception(message), fFailure(failure) {}
    HttpFailure failure() const { return fFailure; }

private:
    HttpFailure fFailure;
};

struct HttpRequest {
    QByteArray Url;    // percent-encoded
    bool Post = false; // POST with Body, else GET
    QByteArray Body;
    QList<QByteArray> Headers; // "Name: value"
    QString UserName;          // basic authentication when not empty (https only)
    QString Password;
    int ConnectTimeoutMs = 10000;
    int TimeoutMs = 60000;
    int64_t MaxReplyBytes = int64_t(512) * 1024 * 1024; // also the unpacked size of a compressed reply
    QString CaFile;                                     // certificate bundle; empty: the system's
    bool HttpsOnly = false;                             // refuse a plain http address before anything is sent
    const std::atomic<bool>* Cancel = nullptr;          // raised by another thread: the transfer stops soon
    // Called on the sending thread while the reply arrives: bytes received, bytes expected (0 while
    // unknown). It may pump events; raising Cancel there stops the transfer.
    std::function<void(int64_t Received, int64_t Total)> Progress;
};

struct HttpReply {
    long Status = 0;
    QByteArray Body;
    QByteArray ContentType; // as the server sent it, e.g. "text/xml; charset=utf-8"
};

// Sends the request and waits for the whole reply; any HTTP status is a reply (the caller judges
// it), a transport failure raises HttpError.
HttpReply Send(const HttpRequest& request);

// Lets the HTTP library and the many libraries it brings go as soon as no request is running (the
// idle connections are closed); the next request loads them again. For a process that has made its
// one download and may make no other for a long time.
void UnloadWhenIdle();

} // namespace net
