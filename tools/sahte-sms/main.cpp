// kavlor-sahte-sms [port] [--ret KOD] [--takil]: a local SMS provider on 127.0.0.1 over HTTPS for
// trying the members' text-message screen by hand. It answers the credit query, takes bulk sends
// (each gets the next job number) and reports every number of a batch as delivered through
// Turkcell. With --ret every send and report is refused with the code (30, 40, 60, 70 ...);
// with --takil the sends stall for 40 seconds, past the program's read time-out. It prints its
// address (the "SmsSaglayiciAdresi" setting) and the certificate to trust, and answers until it
// is stopped (Ctrl+C).
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <thread>

namespace {

volatile std::sig_atomic_t gDur = 0;
void dur(int) {
    gDur = 1;
}

// A self-signed certificate for 127.0.0.1.
void SertifikaYaz(const QString& Sertifika, const QString& Anahtar) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* x = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -60);
    X509_gmtime_adj(X509_getm_notAfter(x), 30L * 24 * 3600);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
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
    if (FILE* f = fopen(QFile::encodeName(Sertifika).constData(), "wb")) {
        PEM_write_X509(f, x);
        fclose(f);
    }
    if (FILE* f = fopen(QFile::encodeName(Anahtar).constData(), "wb")) {
        PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
        fclose(f);
    }
    QFile::setPermissions(Anahtar, QFile::ReadOwner | QFile::WriteOwner);
    X509_free(x);
    EVP_PKEY_free(key);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    int port = 0;
    QString ret;
    bool takil = false;
    for (int i = 1; i < a.size(); ++i) {
        if (a[i] == QLatin1String("--ret") && i + 1 < a.size())
            ret = a[++i];
        else if (a[i] == QLatin1String("--takil"))
            takil = true;
        else
            port = a[i].toInt();
    }
    QTemporaryDir klasor;
    const QString sertifika = klasor.filePath(QStringLiteral("sahte-sms.crt"));
    const QString anahtar = klasor.filePath(QStringLiteral("sahte-sms.key"));
    SertifikaYaz(sertifika, anahtar);
    httplib::SSLServer s(QFile::encodeName(sertifika).constData(), QFile::encodeName(anahtar).constData());

    QMutex kilit;
    int sonIs = 1000;
    QMap<QString, QStringList> numaralar; // job number → the batch's numbers
    s.Get("/get_kredi.asp", [&](const httplib::Request&, httplib::Response& r) {
        r.set_content(ret.isEmpty() ? "00 100,0" : ret.toStdString(), "text/plain");
    });
    s.Post("/xmlbulkhttppost.asp", [&](const httplib::Request& q, httplib::Response& r) {
        if (takil)
            for (int i = 0; i < 400 && !gDur; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!ret.isEmpty()) {
            r.set_content(ret.toStdString(), "text/plain");
            return;
        }
        QStringList no;
        static const QRegularExpression re(QStringLiteral("<no>([^<]*)</no>"));
        for (auto it = re.globalMatch(QString::fromStdString(q.body)); it.hasNext();)
            no << it.next().captured(1);
        QMutexLocker l(&kilit);
        const QString is = QString::number(++sonIs);
        numaralar.insert(is, no);
        std::printf("Toplu gönderim %s: %lld mesaj\n", qPrintable(is), static_cast<long long>(no.size()));
        std::fflush(stdout);
        r.set_content(("00 " + is).toStdString(), "text/plain");
    });
    s.Get("/httpbulkrapor.asp", [&](const httplib::Request& q, httplib::Response& r) {
        if (!ret.isEmpty()) {
            r.set_content(ret.toStdString(), "text/plain");
            return;
        }
        QMutexLocker l(&kilit);
        const QString is = QString::fromStdString(q.get_param_value("bulkid"));
        if (!numaralar.contains(is)) {
            r.set_content("60", "text/plain");
            return;
        }
        const QString zaman = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        QString govde;
        for (const QString& n : numaralar.value(is))
            govde += n + QStringLiteral(" 1 30 1 ") + zaman + QStringLiteral(" 0<br>");
        r.set_content(govde.toStdString(), "text/plain");
    });
    port = port > 0 && s.bind_to_port("127.0.0.1", port) ? port : s.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        std::fprintf(stderr, "port açılamadı\n");
        return 1;
    }
    std::thread is([&s] { s.listen_after_bind(); });
    std::printf("SmsSaglayiciAdresi: https://127.0.0.1:%d\nSertifika:          %s\n", port,
                qPrintable(sertifika));
    std::fflush(stdout);
    std::signal(SIGINT, dur);
    std::signal(SIGTERM, dur);
    while (!gDur)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    s.stop();
    is.join();
    return 0;
}
