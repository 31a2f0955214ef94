#pragma once
// Local servers of the network tests: a cpp-httplib server on a free port of 127.0.0.1 and a
// throwaway self-signed certificate for it, made at run time.
#include "tests/support/TestSupport.h"

#include <QString>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <thread>

namespace {

// A server of the test on a free port; ready when made (waited for with a bound).
template <class S> class LocalServer {
public:
    template <class... A> explicit LocalServer(A&&... args) : server(std::forward<A>(args)...) {}
    void start() {
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        if (port <= 0 || !TestSupport::sunucuHazir(server)) {
            stop();
            throw std::runtime_error("test server did not start");
        }
    }
    ~LocalServer() { stop(); }
    void stop() {
        server.stop();
        if (thread.joinable()) thread.join();
    }
    QByteArray url(const char* path, const char* scheme = "http") const {
        return QByteArray(scheme) + "://127.0.0.1:" + QByteArray::number(port) + path;
    }
    S server;
    int port = 0;
    std::thread thread;
};

// A self-signed certificate for 127.0.0.1, written as PEM files into the suite's folder.
struct Certificate {
    QString certFile, keyFile;
    Certificate() {
        const QString dir = TestSupport::suiteTempDir();
        certFile = dir + QStringLiteral("/server.crt");
        keyFile = dir + QStringLiteral("/server.key");
        EVP_PKEY* key = EVP_RSA_gen(2048);
        X509* x = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        X509_gmtime_adj(X509_getm_notBefore(x), -60);
        X509_gmtime_adj(X509_getm_notAfter(x), 3600);
        X509_set_pubkey(x, key);
        X509_NAME* name = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(x, name);
        X509V3_CTX ctx;
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        }
        X509_sign(x, key, EVP_sha256());
        FILE* f = fopen(certFile.toLocal8Bit().constData(), "w");
        PEM_write_X509(f, x);
        fclose(f);
        f = fopen(keyFile.toLocal8Bit().constData(), "w");
        PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
        fclose(f);
        X509_free(x);
        EVP_PKEY_free(key);
    }
};

} // namespace
