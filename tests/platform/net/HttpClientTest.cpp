// The HTTP client against local servers on 127.0.0.1: plain and TLS replies, limits, and the
// failures that must keep their cause.
#include "platform/net/HttpClient.h"

#include "platform/net/CurlLibrary.h"
#include "tests/platform/net/TestServers.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <thread>

using namespace net;

namespace {

HttpFailure failureOf(const HttpRequest& r, QString* message = nullptr) {
    try {
        Send(r);
    } catch (const HttpError& e) {
        if (message) *message = e.message();
        return e.failure();
    }
    throw std::runtime_error("no failure");
}

} // namespace

TEST(HttpClient, PlainRepliesLimitsAndNoRedirects) {
    LocalServer<httplib::Server> s;
    std::atomic<int> calls{0};
    std::string lastBody, lastType;
    s.server.Get("/ok", [&](const httplib::Request&, httplib::Response& r) {
        ++calls;
        r.set_content("merhaba", "text/plain");
    });
    s.server.Post("/echo", [&](const httplib::Request& q, httplib::Response& r) {
        ++calls;
        lastBody = q.body;
        lastType = q.get_header_value("Content-Type");
        r.status = 201;
        r.set_content(q.body, "application/json");
    });
    s.server.Get("/big", [&](const httplib::Request&, httplib::Response& r) {
        r.set_content(std::string(100000, 'x'), "text/plain");
    });
    s.server.Get("/moved", [&](const httplib::Request&, httplib::Response& r) { r.set_redirect("/ok"); });
    s.start();

    HttpRequest get;
    get.Url = s.url("/ok");
    HttpReply reply = Send(get);
    EXPECT_EQ(reply.Status, 200);
    EXPECT_EQ(reply.Body, "merhaba");

    HttpRequest post;
    post.Url = s.url("/echo");
    post.Post = true;
    post.Body = "{\"a\":\"Şeker\"}";
    post.Headers << "Content-Type: application/json; charset=utf-8";
    reply = Send(post);
    EXPECT_EQ(reply.Status, 201);
    EXPECT_EQ(reply.Body, post.Body);
    EXPECT_EQ(lastBody, post.Body.toStdString());
    EXPECT_EQ(lastType, "application/json; charset=utf-8");

    // A redirect is a reply of its own, never followed.
    const int before = calls;
    get.Url = s.url("/moved");
    EXPECT_EQ(Send(get).Status, 302);
    EXPECT_EQ(calls, before);

    get.Url = s.url("/big");
    get.MaxReplyBytes = 1000;
    QString m;
    EXPECT_EQ(failureOf(get, &m), HttpFailure::TooLarge);
    EXPECT_EQ(m, QStringLiteral("Sunucunun yanıtı izin verilen boyutu (1000 bayt) aşıyor."));
}

// Replies come compressed in gzip or deflate only: a server compressing on the fly in brotli at its
// slowest setting spends far longer on a small reply than its transfer takes. The size limit holds
// for the unpacked reply.
TEST(HttpClient, CompressedRepliesInGzipOnly) {
    LocalServer<httplib::Server> s;
    std::string offered;
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "<Currency Kod=\"USD\"><ForexBuying>" + std::to_string(i) + "</ForexBuying></Currency>\n";
    s.server.Get("/kur", [&](const httplib::Request& q, httplib::Response& r) {
        offered = q.get_header_value("Accept-Encoding");
        r.set_content(text, "application/xml");
    });
    s.start();

    HttpRequest r;
    r.Url = s.url("/kur");
    const HttpReply reply = Send(r);
    EXPECT_EQ(reply.Status, 200);
    EXPECT_EQ(reply.Body.toStdString(), text);
    EXPECT_NE(offered.find("gzip"), std::string::npos) << offered;
    EXPECT_EQ(offered.find("br"), std::string::npos) << offered;
    EXPECT_EQ(offered.find("zstd"), std::string::npos) << offered;

    r.MaxReplyBytes = int64_t(text.size()) / 2; // far above the packed size, below the unpacked one
    EXPECT_EQ(failureOf(r), HttpFailure::TooLarge);
}

TEST(HttpClient, AddressesAndCredentials) {
    LocalServer<httplib::Server> s;
    std::atomic<int> calls{0};
    s.server.Get("/ok", [&](const httplib::Request&, httplib::Response&) { ++calls; });
    s.start();

    HttpRequest r;
    QString m;
    for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "127.0.0.1/x"}) {
        r.Url = url;
        EXPECT_EQ(failureOf(r), HttpFailure::BadAddress) << url;
    }
    r.Url = s.url("/ok");
    r.UserName = QStringLiteral("muhasebe");
    r.Password = QStringLiteral("gizli-parola");
    EXPECT_EQ(failureOf(r, &m), HttpFailure::CredentialsOverHttp);
    EXPECT_FALSE(m.contains(QStringLiteral("gizli")));
    r.UserName.clear(); // a password alone is a credential too
    EXPECT_EQ(failureOf(r), HttpFailure::CredentialsOverHttp);
    r.Url = s.url("/ok", "HTTP");
    EXPECT_EQ(failureOf(r), HttpFailure::CredentialsOverHttp);
    EXPECT_EQ(calls, 0) << "nothing may reach the server";
}

TEST(HttpClient, FailuresKeepTheirCause) {
    HttpRequest r;
    QString m;
    // A port nobody listens on: the server that was just stopped.
    {
        LocalServer<httplib::Server> gone;
        gone.start();
        gone.stop();
        r.Url = gone.url("/x");
    }
    EXPECT_EQ(failureOf(r, &m), HttpFailure::Refused);
    EXPECT_TRUE(m.startsWith(QStringLiteral("Sunucu bağlantıyı reddetti ya da kesti ("))) << m.toStdString();

    r.Url = "http://kavlor-test.invalid/x";
    EXPECT_EQ(failureOf(r, &m), HttpFailure::HostNotFound) << m.toStdString();

    // A handler that never answers in time; released when the test ends.
    std::mutex lock; // before the server: its handler uses them until the server has stopped
    std::condition_variable release;
    bool done = false;
    LocalServer<httplib::Server> slow;
    slow.server.Get("/slow", [&](const httplib::Request&, httplib::Response&) {
        std::unique_lock<std::mutex> l(lock);
        release.wait_for(l, std::chrono::seconds(10), [&] { return done; });
    });
    slow.start();
    r.Url = slow.url("/slow");
    r.TimeoutMs = 300;
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(failureOf(r, &m), HttpFailure::Timeout);
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_TRUE(m.startsWith(QStringLiteral("Sunucu belirlenen sürede yanıt vermedi (300 ms).")))
        << m.toStdString();
    {
        std::lock_guard<std::mutex> l(lock);
        done = true;
    }
    release.notify_all();
}

TEST(HttpClient, TlsIsVerifiedAndCarriesTheCredentials) {
    const Certificate cert;
    std::mutex lock;
    std::string authorization;
    LocalServer<httplib::SSLServer> s(cert.certFile.toLocal8Bit().constData(),
                                      cert.keyFile.toLocal8Bit().constData());
    s.server.Get("/ok", [&](const httplib::Request& q, httplib::Response& r) {
        std::lock_guard<std::mutex> l(lock);
        authorization = q.get_header_value("Authorization");
        r.set_content("{}", "application/json");
    });
    s.start();

    HttpRequest r;
    r.Url = s.url("/ok", "https");
    r.UserName = QStringLiteral("muhasebe");
    r.Password = QStringLiteral("gizli-parola-123");
    // Not signed by anyone the system trusts: refused, and the text says it is the secure connection.
    QString m;
    EXPECT_EQ(failureOf(r, &m), HttpFailure::Tls);
    EXPECT_TRUE(m.startsWith(QStringLiteral("Sunucuyla güvenli bağlantı (TLS) kurulamadı: ")))
        << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("gizli")));
    {
        std::lock_guard<std::mutex> l(lock);
        EXPECT_TRUE(authorization.empty());
    }

    r.CaFile = cert.certFile;
    EXPECT_EQ(Send(r).Status, 200);
    std::lock_guard<std::mutex> l(lock);
    EXPECT_EQ(authorization, "Basic " + QByteArray("muhasebe:gizli-parola-123").toBase64().toStdString());
}

// Let go when idle, the library goes at once or when the last running request ends, and the next
// request loads it again.
TEST(HttpClient, TheLibraryGoesWhenIdleAndComesBackForTheNextRequest) {
    std::mutex lock; // before the server: its handler uses them until the server has stopped
    std::condition_variable changed;
    bool inside = false, release = false;
    LocalServer<httplib::Server> s;
    s.server.Get(
        "/ok", [&](const httplib::Request&, httplib::Response& r) { r.set_content("tamam", "text/plain"); });
    s.server.Get("/wait", [&](const httplib::Request&, httplib::Response& r) {
        std::unique_lock<std::mutex> l(lock);
        inside = true;
        changed.notify_all();
        changed.wait_for(l, std::chrono::seconds(10), [&] { return release; });
        r.set_content("geç", "text/plain");
    });
    s.start();
    HttpRequest ok;
    ok.Url = s.url("/ok");
    EXPECT_EQ(Send(ok).Body, "tamam");
    ASSERT_TRUE(curl::Loaded());
    UnloadWhenIdle();
    EXPECT_FALSE(curl::Loaded());
    EXPECT_EQ(Send(ok).Body, "tamam");
    EXPECT_TRUE(curl::Loaded());

    // Asked while a request runs on another thread: that request ends normally, then it goes.
    HttpReply late;
    std::thread t([&] {
        HttpRequest w;
        w.Url = s.url("/wait");
        late = Send(w);
    });
    {
        std::unique_lock<std::mutex> l(lock);
        changed.wait_for(l, std::chrono::seconds(10), [&] { return inside; });
    }
    UnloadWhenIdle();
    EXPECT_TRUE(curl::Loaded());
    {
        std::lock_guard<std::mutex> l(lock);
        release = true;
    }
    changed.notify_all();
    t.join();
    EXPECT_EQ(late.Status, 200);
    EXPECT_FALSE(curl::Loaded());
    EXPECT_EQ(Send(ok).Status, 200);
}
