// The SOAP client against a local https server with canned answers: the request's shape, the
// member kinds of the serialiser, faults, wrong answers, stalls, dropped connections, cancels,
// plain http refused, and hostile answer texts.
#include "platform/net/SoapClient.h"
#include "tests/platform/net/TestServers.h"

#include <QElapsedTimer>
#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

using namespace soap;

namespace {

const QString Tns = QStringLiteral("http://example.test/svc");

// A small contract with every member kind the integrators' contracts use.
const TypeRegistry& registry() {
    // The function-local static is built once, on the first call, and handed out by reference, so
    // the clients and the request objects work from the same descriptions.
    static const TypeRegistry reg = [] {
        TypeRegistry r;
        // The last argument maps a member's name in code to its name in XML: Export_ is written as
        // Export, and Export in an answer reads back as ordinal 1, its place in the list.
        r.RegisterEnum(QStringLiteral("Renk"), Tns, {"Kirmizi", "Export_"}, {{"Export_", "Export"}});
        r.RegisterClass(QStringLiteral("Kimlik"), Tns);
        r.RegisterMember("Kimlik", {"Username", {}, Form::Attribute});
        r.RegisterMember("Kimlik", {"Password", {}, Form::Attribute});
        r.RegisterClass(QStringLiteral("Tutar"), "urn:cbc", "AmountType");
        r.RegisterMember("Tutar", {"currencyID", {}, Form::Attribute});
        // Form::Text makes the member the content of the element itself, next to the currencyID
        // attribute: <Amount currencyID="TRY">100.50</Amount> fills both.
        r.RegisterMember("Tutar", {"Value", {}, Form::Text, Kind::Decimal, Always});
        r.RegisterClass(QStringLiteral("Echo"), Tns);
        r.RegisterMember("Echo", {"userInfo", {}, Form::Element, Kind::Object, Optional, "Kimlik"});
        // The second name is the one used in the XML, so type_ travels as <type>. Always means the
        // element is written even when nothing was set.
        r.RegisterMember("Echo", {"type_", "type", Form::Element, Kind::Enum, Always, "Renk"});
        r.RegisterMember("Echo", {"count", {}, Form::Element, Kind::Int, Always});
        r.RegisterMember("Echo", {"note", {}, Form::Element, Kind::String, Optional});
        // Wrapped puts the items inside one outer element, each in an element named by the last
        // argument: <invoiceIds><string>F1</string></invoiceIds>. Items of EchoSonuc is Repeated
        // instead, with no outer element, so each item is an <Items> of its own.
        r.RegisterMember(
            "Echo", {"invoiceIds", {}, Form::Element, Kind::String, Optional | Wrapped, {}, {}, "string"});
        r.RegisterMember("Echo", {"data", {}, Form::Element, Kind::Base64, Optional});
        r.RegisterClass(QStringLiteral("Sonuc"), Tns);
        r.RegisterMember("Sonuc", {"IsSucceded", {}, Form::Attribute, Kind::Bool, Always});
        r.RegisterMember("Sonuc", {"Message_", "Message", Form::Attribute});
        // The last argument names the base class, which is why IsSucceded and Message_ can be read
        // from an EchoSonuc object.
        r.RegisterClass(QStringLiteral("EchoSonuc"), Tns, {}, "Sonuc");
        r.RegisterMember("EchoSonuc", {"Items", {}, Form::Element, Kind::String, Optional | Repeated});
        // Qualified with a namespace of its own: this element belongs to urn:cbc, while its
        // neighbours belong to the service's namespace.
        r.RegisterMember(
            "EchoSonuc",
            {"Amount", {}, Form::Element, Kind::Object, Optional | Qualified, "Tutar", "urn:cbc"});
        r.RegisterMember("EchoSonuc", {"Color", {}, Form::Element, Kind::Enum, Always, "Renk"});
        r.RegisterMember("EchoSonuc", {"When", {}, Form::Element, Kind::DateTime, Optional | Nillable});
        r.RegisterMember("EchoSonuc", {"Count", {}, Form::Element, Kind::Int, Always});
        r.RegisterClass(QStringLiteral("EchoResponse"), Tns);
        r.RegisterMember("EchoResponse",
                         {"EchoResult", {}, Form::Element, Kind::Object, Optional, "EchoSonuc"});
        r.Seal();
        return r;
    }();
    return reg;
}

// Bodies passed in may use the prefix s without declaring it, as the fault answer does, because
// the envelope binds it here.
QByteArray envelope(const QByteArray& body) {
    return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<s:Body>" +
           body + "</s:Body></s:Envelope>";
}

// Odd prefixes, the members out of order, an unknown element, a nil date.
const QByteArray Answer = envelope(
    "<q9:EchoResponse xmlns:q9=\"http://example.test/svc\" xmlns:z=\"urn:cbc\" "
    "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
    "<q9:EchoResult "
    "IsSucceded=\"true\"><q9:Count>7</q9:Count><q9:Items>a</q9:Items><q9:Unknown>x</q9:Unknown>"
    "<q9:Items>b</q9:Items><z:Amount currencyID=\"TRY\"> 100.50 </z:Amount><q9:Color>Export</q9:Color>"
    "<q9:When i:nil=\"true\"/></q9:EchoResult></q9:EchoResponse>");

struct Recorded {
    // The server's threads add entries while the test's thread may be asking for the size, so both
    // take this lock.
    std::mutex m;
    std::vector<std::pair<std::string, std::string>> requests; // SOAPAction, body
    void add(const httplib::Request& q) {
        std::lock_guard<std::mutex> l(m);
        requests.emplace_back(q.get_header_value("SOAPAction"), q.body);
    }
    size_t size() {
        std::lock_guard<std::mutex> l(m);
        return requests.size();
    }
};

// The order of the members matters: cert has to be constructed before s, whose SSL server is given
// the paths of the files that the certificate's constructor writes.
struct SoapServer {
    Certificate cert;
    LocalServer<httplib::SSLServer> s{cert.certFile.toLocal8Bit().constData(),
                                      cert.keyFile.toLocal8Bit().constData()};
    Recorded rec;
    std::atomic<bool> release{false};
    SoapServer() {
        s.server.Post("/ok", [this](const httplib::Request& q, httplib::Response& r) {
            rec.add(q);
            r.set_content(Answer.toStdString(), "text/xml; charset=utf-8");
        });
        s.server.Post("/fault", [this](const httplib::Request& q, httplib::Response& r) {
            rec.add(q);
            // A fault comes with status 500 here, so the client has to look into the body before
            // it treats the status as a transport failure.
            r.status = 500;
            r.set_content(envelope("<s:Fault><faultcode>s:Client</faultcode><faultstring>Kullanıcı adı hatalı"
                                   "</faultstring></s:Fault>")
                              .toStdString(),
                          "text/xml; charset=utf-8");
        });
        s.server.Post("/html", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("<html><body>Bakım</body></html>", "text/html");
        });
        // The answer sent is the good one, with status 503, so only the status can make the call
        // fail.
        s.server.Post("/500", [](const httplib::Request&, httplib::Response& r) {
            r.status = 503;
            r.set_content(Answer.toStdString(), "text/xml");
        });
        // Waits up to 100 x 50 ms, about 5 seconds, and then sends a good answer. The tests that
        // use it allow 3 seconds, so a client that simply waited would miss their limit.
        s.server.Post("/stall", [this](const httplib::Request&, httplib::Response& r) {
            for (int i = 0; i < 100 && !release; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            r.set_content(Answer.toStdString(), "text/xml");
        });
        s.start();
    }
    // This body runs before the members are destroyed. A stalled handler sees the flag within one
    // 50 ms step, so the join in the server's destructor need not wait out the full 5 seconds.
    ~SoapServer() { release = true; }
    // The certificate is self-signed and therefore its own issuer; naming it as CaFile is what
    // lets the handshake succeed.
    Client client(const char* path) {
        Client c(registry(), Tns);
        c.endpoint().Url = s.url(path, "https");
        c.endpoint().CaFile = cert.certFile;
        return c;
    }
};

// count and note stay unset on purpose, to show the difference between Always and Optional. The
// password ends in two characters that XML must escape.
ObjectPtr echoRequest() {
    auto req = std::make_unique<Object>(registry().Get("Echo"));
    req->make("userInfo", registry()).set("Username", "kullanici").set("Password", "gizli&<");
    req->setEnum("type_", "Export_");
    req->addItem("invoiceIds", "F1");
    return req;
}

// Returns the kind of failure of a call that has to fail. If the call succeeds, the runtime_error
// leaves the test body and gtest reports it, so a success cannot pass for one of the failure
// kinds.
SoapError::Failure failureOf(Client& c, const Object& req, QString* message = nullptr) {
    try {
        c.Call("act", req, "EchoResponse");
    } catch (const SoapError& e) {
        if (message) *message = e.message();
        return e.failure();
    }
    throw std::runtime_error("no failure");
}

} // namespace

TEST(SoapClient, RequestShapeAndAnswerMembers) {
    SoapServer srv;
    Client c = srv.client("/ok");
    c.AddHeader([](xmlNode* h) { AddElement(h, "IntegrationClient", "SoftwareDefinitionId", "abc", true); });
    auto req = echoRequest();
    ObjectPtr resp = c.Call("http://example.test/svc/IBasic/Echo", *req, "EchoResponse");

    // The handler records the request before it answers. Once Call has returned, the entry is
    // there, and the vector can be read without the lock.
    ASSERT_EQ(srv.rec.size(), 1u);
    const auto& [action, body] = srv.rec.requests[0];
    EXPECT_EQ(action, "\"http://example.test/svc/IBasic/Echo\"");
    const QString b = QString::fromStdString(body);
    EXPECT_TRUE(b.contains("<SoftwareDefinitionId xmlns=\"IntegrationClient\">abc</SoftwareDefinitionId>"))
        << body;
    EXPECT_TRUE(b.contains("Username=\"kullanici\" Password=\"gizli&amp;&lt;\"")) << body;
    // count was never set and still goes out as 0, right after type, which is the order of
    // registration.
    EXPECT_TRUE(b.contains("<ns1:type>Export</ns1:type><ns1:count>0</ns1:count>")) << body; // always written
    EXPECT_FALSE(b.contains("note")) << body;                                               // optional, unset
    EXPECT_TRUE(b.contains("<ns1:invoiceIds><ns1:string>F1</ns1:string></ns1:invoiceIds>")) << body;

    const Object* r = resp->child("EchoResult");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->flag("IsSucceded"));
    EXPECT_FALSE(r->specified("Message_"));
    EXPECT_EQ(r->number("Count"), 7);
    // Count stands before the Items in the answer though it is registered after them, and an
    // unknown element separates the two Items. Neither may cost a value or split the list.
    ASSERT_EQ(r->items("Items").size(), 2u);
    EXPECT_EQ(r->items("Items")[1].Text, "b");
    EXPECT_EQ(r->ordinal("Color"), 1);
    // The element is present in the answer, but i:nil="true" makes it count as not given.
    EXPECT_FALSE(r->specified("When"));
    const Object* amount = r->child("Amount");
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->text("currencyID"), "TRY");
    // The raw value counts ten-thousandths: 100.50 x 10000 = 1005000. The spaces around the number
    // in the answer are ignored.
    EXPECT_EQ(amount->decimal("Value"), Currency::fromRaw(1005000));
}

TEST(SoapClient, FaultsAndAnswersThatAreNoSoap) {
    SoapServer srv;
    auto req = echoRequest();
    Client fault = srv.client("/fault");
    try {
        fault.Call("act", *req, "EchoResponse");
        // Reached only if no fault was thrown. An exception of another type is not caught below
        // and fails the test as well.
        FAIL();
    } catch (const SoapFault& f) {
        EXPECT_EQ(f.code(), "s:Client");
        EXPECT_EQ(f.text(), "Kullanıcı adı hatalı");
        EXPECT_TRUE(f.message().contains("Kullanıcı adı hatalı"));
    }
    QString message;
    Client html = srv.client("/html");
    // The page comes with status 200, so it is refused for what it is and not for its status; the
    // message names the content type received.
    EXPECT_EQ(failureOf(html, *req, &message), SoapError::NotSoap);
    EXPECT_TRUE(message.contains("text/html")) << message.toStdString();
    Client status = srv.client("/500");
    EXPECT_EQ(failureOf(status, *req, &message), SoapError::Transport);
    EXPECT_TRUE(message.contains("503"));
}

TEST(SoapClient, StallTimesOutAndCancelStops) {
    SoapServer srv;
    auto req = echoRequest();
    Client c = srv.client("/stall");
    // 400 ms lies well below both the 3 second limit checked here and the 5 seconds the server
    // stalls.
    c.endpoint().TimeoutMs = 400;
    QElapsedTimer t;
    t.start();
    QString message;
    EXPECT_EQ(failureOf(c, *req, &message), SoapError::Timeout);
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_TRUE(message.contains("yanıt vermedi")) << message.toStdString();

    std::atomic<bool> cancel{false};
    // With a timeout of a minute, only the flag can end the call within the limit. It is set about
    // 200 ms after the thread starts, while the client is waiting for the answer.
    c.endpoint().TimeoutMs = 60000;
    c.SetCancel(&cancel);
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        cancel = true;
    });
    t.restart();
    EXPECT_EQ(failureOf(c, *req), SoapError::Cancelled);
    EXPECT_LT(t.elapsed(), 3000);
    // The thread holds a reference to cancel, and destroying a std::thread that is still joinable
    // ends the program.
    canceller.join();
}

TEST(SoapClient, PlainHttpSendsNothingAndUnknownCertificateIsRefused) {
    LocalServer<httplib::Server> plain;
    std::atomic<int> hits{0};
    plain.server.Post("/ok", [&](const httplib::Request&, httplib::Response& r) {
        ++hits;
        r.set_content(Answer.toStdString(), "text/xml");
    });
    plain.start();
    auto req = echoRequest();
    Client c(registry(), Tns);
    c.endpoint().Url = plain.url("/ok", "http");
    QString message;
    EXPECT_EQ(failureOf(c, *req, &message), SoapError::Insecure);
    // No hit means the request, password included, was never delivered. Checking the failure alone
    // would not tell this from an answer refused afterwards.
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(message.contains("gizli"));

    SoapServer srv;
    Client untrusted = srv.client("/ok");
    untrusted.endpoint().CaFile.clear(); // the system's bundle does not know the test certificate
    EXPECT_EQ(failureOf(untrusted, *req), SoapError::Transport);
    // The handshake fails before any HTTP is sent, so the handler has nothing to record.
    EXPECT_EQ(srv.rec.size(), 0u);
}

TEST(SoapClient, DroppedConnection) {
    // A bare socket stands in for the server, so that the connection can be closed before any TLS
    // byte is answered. The port is left at 0 for the kernel to choose, and getsockname reads the
    // choice back for the URL below.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(fd, 4), 0);
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    // The socket is already listening, so a client that connects before this thread reaches accept
    // waits in the queue and is not turned away.
    std::thread dropper([fd] {
        const int conn = accept(fd, nullptr, nullptr);
        if (conn >= 0) close(conn);
    });
    Client c(registry(), Tns);
    c.endpoint().Url = "https://127.0.0.1:" + QByteArray::number(ntohs(a.sin_port)) + "/x";
    c.endpoint().TimeoutMs = 5000;
    auto req = echoRequest();
    EXPECT_EQ(failureOf(c, *req), SoapError::Transport);
    dropper.join();
    close(fd);
}

TEST(SoapClient, HostileAndBrokenAnswers) {
    Client c(registry(), Tns);
    c.endpoint().MaxReplyBytes = 1 << 20;
    // Feeds a text straight to the reader, with no server. Only SoapError is caught; another
    // exception passes through, which is what the mutation loop at the end watches for.
    const auto failure = [&](const QByteArray& text, QString* message = nullptr) {
        try {
            c.ReadAnswer(text, "EchoResponse");
        } catch (const SoapError& e) {
            if (message) *message = e.message();
            return e.failure();
        }
        return SoapError::Usage; // read without an error
    };
    // &b; would expand to 6 x 10 = 60 characters, far below the limit, so size does not explain
    // the refusal.
    const QByteArray entities =
        "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
        "\"&a;&a;&a;&a;&a;&a;\">]><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/"
        "envelope/\"><s:Body>&b;</s:Body></s:Envelope>";
    EXPECT_EQ(failure(entities), SoapError::BadAnswer);
    QByteArray deep = "<EchoResult>";
    for (int i = 0; i < 5000; ++i)
        deep += "<Items>";
    EXPECT_EQ(failure(envelope("<EchoResponse>" + deep + "</EchoResponse>")), SoapError::BadAnswer);
    // The text is 2 MiB, twice the limit set above.
    EXPECT_EQ(failure(envelope("<EchoResponse><EchoResult><Items>" + QByteArray(2 << 20, 'x') +
                               "</Items></EchoResult></EchoResponse>")),
              SoapError::BadAnswer);
    // NotSoap because the element has the right name but not the SOAP namespace. BadAnswer is for
    // a proper envelope whose content does not read.
    EXPECT_EQ(failure("<Envelope/>"), SoapError::NotSoap);
    QString message;
    // The leading 12 must not be taken as the number. The message has to name both the member and
    // the text, so that the bad value can be found.
    EXPECT_EQ(failure(envelope("<EchoResponse><EchoResult><Count>12a</Count></EchoResult></EchoResponse>"),
                      &message),
              SoapError::BadAnswer);
    EXPECT_TRUE(message.contains("Count") && message.contains("12a")) << message.toStdString();
    EXPECT_EQ(failure(envelope("<EchoResponse><EchoResult><Color>Mavi</Color></EchoResult></EchoResponse>")),
              SoapError::BadAnswer);
    // In turn: a day that does not exist, a space in place of the T, an hour out of range, and a
    // word.
    for (const char* when : {"2024-02-30T10:00:00", "2024-01-05 10:00:00", "2024-01-05T25:00:00", "dün"})
        EXPECT_EQ(failure(envelope(QByteArray("<EchoResponse><EchoResult><When>") + when +
                                   "</When></EchoResult></EchoResponse>")),
                  SoapError::BadAnswer)
            << when;
    EXPECT_EQ(failure(envelope("<EchoResponse><EchoResult><When>2024-01-05T10:00:00.123+03:00</When>"
                               "</EchoResult></EchoResponse>")),
              SoapError::Usage); // read

    // Mutations of a good answer fail cleanly or read: never anything else.
    std::mt19937 rnd(41);
    // The seed is fixed, so a round that fails comes back on the next run.
    for (int round = 0; round < 3000; ++round) {
        QByteArray t = Answer;
        // Makes one to four changes per round. The bound is drawn anew at each check: k = 0 always
        // passes and k = 4 never does.
        for (int k = 0; k < 1 + int(rnd() % 4); ++k) {
            // The size cannot reach zero here: a round removes at most 4 x 11 = 44 bytes, and the
            // answer is several times longer.
            const int at = int(rnd() % uint32_t(t.size()));
            switch (rnd() % 3) {
            case 0:
                t[at] = char(rnd() % 256);
                break;
            case 1:
                t.remove(at, int(rnd() % 12));
                break;
            default:
                t.insert(at, t.mid(int(rnd() % uint32_t(t.size())), int(rnd() % 40)));
            }
        }
        EXPECT_NO_THROW(failure(t));
    }
}
