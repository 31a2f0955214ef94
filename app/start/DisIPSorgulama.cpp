#include "app/start/DisIPSorgulama.h"

#include "platform/net/HttpClient.h"

#include <QThread>
#include <QUrl>

namespace DisIPSorgulama {

QString YanitMetni(const QByteArray& Yanit) {
    QString metin = QString::fromUtf8(Yanit).trimmed();
    metin = metin.section(QLatin1Char('\n'), 0, 0).trimmed();
    QString sade;
    for (QChar c : metin)
        if (c.isPrint()) sade += c;
    return sade.left(64);
}

std::optional<QString> DisIPAdresiOku(const QString& WebAdresi) {
    QString adres = WebAdresi.trimmed();
    if (adres.isEmpty()) return std::nullopt;
    while (adres.endsWith(QLatin1Char('/')))
        adres.chop(1);
    net::HttpRequest istek;
    istek.Url = QUrl(adres + QStringLiteral("/ip.php")).toEncoded();
    istek.Headers << QByteArrayLiteral(
                         "User-Agent: Mozilla/5.0 (Windows NT 6.1; WOW64; rv:12.0) Gecko/20100101 "
                         "Firefox/12.0")
                  << QByteArrayLiteral(
                         "Accept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    istek.ConnectTimeoutMs = 5000;
    istek.TimeoutMs = 10000;
    istek.MaxReplyBytes = 64 * 1024;
    try {
        const net::HttpReply y = net::Send(istek);
        if (y.Status != 200) return std::nullopt;
        return YanitMetni(y.Body);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace DisIPSorgulama

TDisIPSorgulama::TDisIPSorgulama(QObject* parent) : QObject(parent) {}

TDisIPSorgulama::~TDisIPSorgulama() {
    if (fIsci) {
        fIsci->wait();
        delete fIsci;
    }
}

bool TDisIPSorgulama::Calisiyor() const {
    // Until its answer is delivered: the worker may still be winding down after it posted it.
    return fCalisiyor;
}

void TDisIPSorgulama::Baslat(const QString& WebAdresi) {
    if (Calisiyor()) return;
    if (fIsci) {
        fIsci->wait();
        delete fIsci;
    }
    fCalisiyor = true;
    // The destructor waits for the worker, so this object outlives it; the queued call is dropped
    // when the object is gone before it is delivered.
    fIsci = QThread::create([this, WebAdresi] {
        const std::optional<QString> sonuc = DisIPSorgulama::DisIPAdresiOku(WebAdresi);
        // Only the label's text crosses to the user-interface thread.
        QMetaObject::invokeMethod(
            this,
            [this, sonuc] {
                fCalisiyor = false;
                emit Bitti(sonuc.has_value(), sonuc.value_or(QString()));
            },
            Qt::QueuedConnection);
    });
    fIsci->start();
}
