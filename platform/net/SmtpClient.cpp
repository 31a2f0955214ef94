/*
 * Builds a MIME message in memory and sends it over SMTP with libcurl in one blocking call.
 * smtpSend validates the settings and addresses first, so a refused message never loads the
 * library. It then lets smtpMimeText produce the complete text, which readCallback hands to
 * libcurl piece by piece. The failures it detects come back as false with a text, not as
 * exceptions.
 */
#include "platform/net/SmtpClient.h"

#include "platform/net/CurlLibrary.h"

#include <QDateTime>
#include <QUuid>
#include <cstring>

namespace net {

namespace {

// Printable ASCII passes unchanged; anything else turns the whole text into one Base64 encoded
// word, so "Sipariş" becomes "=?UTF-8?B?U2lwYXJpxZ8=?=". Line breaks are encoded too and cannot
// start a new header.
QByteArray headerText(const QString& s) {
    for (const QChar ch : s)
        if (ch.unicode() > 126 || ch.unicode() < 32) return "=?UTF-8?B?" + s.toUtf8().toBase64() + "?=";
    return s.toUtf8();
}

// MIME limits encoded lines to 76 characters, which hold 57 bytes. 60 bytes make 80 characters,
// hence a line of 76 and one of 4; empty data gives no line.
QByteArray base64Lines(const QByteArray& data) {
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + "\r\n";
    return out;
}

// Addresses go into the envelope and headers as given; line breaks would start new commands.
bool plainAddress(const QString& a) {
    // Angle brackets are refused because the callers wrap each address in them.
    return !a.isEmpty() && !a.contains(QLatin1Char('\r')) && !a.contains(QLatin1Char('\n')) &&
           !a.contains(QLatin1Char('<')) && !a.contains(QLatin1Char('>'));
}

struct Reader {
    QByteArray data;
    qsizetype pos = 0;
};

size_t readCallback(char* buffer, size_t size, size_t count, void* user) {
    auto* r = static_cast<Reader*>(user);
    // Returning 0 tells libcurl that the message is complete. With 100000 bytes and a buffer of
    // 65536, the calls return 65536, 34464 and then 0.
    const size_t n = std::min(size_t(r->data.size() - r->pos), size * count);
    std::memcpy(buffer, r->data.constData() + r->pos, n);
    r->pos += qsizetype(n);
    return n;
}

} // namespace

QByteArray smtpMimeText(const SmtpMessage& message, const QString& from) {
    // Both parts and attachments are Base64, which has no '_', so the boundary cannot occur inside
    // their content.
    const QByteArray boundary = "=_kavlor_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray m;
    m += "From: <" + from.toUtf8() + ">\r\n";
    if (!message.To.isEmpty()) {
        QStringList to;
        for (const QString& a : message.To)
            to.append(QLatin1Char('<') + a + QLatin1Char('>'));
        m += "To: " + to.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    }
    m += "Subject: " + headerText(message.Subject) + "\r\n";
    m += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8() + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    m += "--" + boundary +
         "\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    m += base64Lines(message.Body.toUtf8());
    for (const SmtpAttachment& a : message.Attachments) {
        const QByteArray name = headerText(a.FileName);
        m += "--" + boundary + "\r\nContent-Type: application/octet-stream; name=\"" + name + "\"\r\n";
        m += "Content-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" + name +
             "\"\r\n\r\n";
        m += base64Lines(a.Content);
    }
    // The trailing "--" marks the end of the last part. The delimiter starts on a fresh line even
    // after empty content, since the part's header block ends with a blank line.
    m += "--" + boundary + "--\r\n";
    return m;
}

bool smtpSend(const SmtpSettings& s, const SmtpMessage& message, QString* error) {
    // The text is written only on failure; after success *error keeps its earlier value.
    auto fail = [&](const QString& text) {
        if (error) *error = text;
        return false;
    };
    if (s.Host.trimmed().isEmpty()) return fail(QStringLiteral("E-posta sunucusu tanımlı değil."));
    if (message.To.isEmpty()) return fail(QStringLiteral("E-posta için alıcı seçilmedi."));
    if (!plainAddress(s.From)) return fail(QStringLiteral("Gönderen e-posta adresi geçersiz."));
    for (const QString& a : message.To)
        if (!plainAddress(a)) return fail(QStringLiteral("Geçersiz e-posta adresi: %1").arg(a.simplified()));
    if (s.Mode == SmtpSettings::Security::None && (!s.User.isEmpty() || !s.Password.isEmpty()))
        return fail(
            QStringLiteral("Kullanıcı adı ve parola şifresiz bağlantı üzerinden gönderilmez; TLS seçiniz."));
    curl::Lease lease;
    const curl::Api* lib = lease.api();
    // This handle is made and cleaned up here, outside the pool that HTTP requests share.
    CURL* c = lib ? lib->easy_init() : nullptr;
    if (!c) return fail(QStringLiteral("E-posta gönderimi başlatılamadı."));
    const curl::Api& api = *lib;
    const QByteArray url =
        (s.Mode == SmtpSettings::Security::Tls ? QByteArray("smtps://") : QByteArray("smtp://")) +
        s.Host.toUtf8() + ':' + QByteArray::number(s.Port);
    Reader reader{smtpMimeText(message, s.From), 0};
    const QByteArray from = '<' + s.From.toUtf8() + '>';
    const QByteArray user = s.User.toUtf8();
    QByteArray password = s.Password;
    curl_slist* rcpt = nullptr;
    for (const QString& a : message.To)
        rcpt = api.slist_append(rcpt, ('<' + a.toUtf8() + '>').constData());
    api.easy_setopt(c, CURLOPT_URL, url.constData());
    api.easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    api.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    api.easy_setopt(c, CURLOPT_TIMEOUT, long(std::max(1, s.TimeoutSeconds)));
    // CURLUSESSL_ALL makes the transfer fail when the server offers no upgrade, instead of going
    // on unencrypted.
    if (s.Mode == SmtpSettings::Security::StartTls) api.easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    // Without a user name no login is set up, even if a password is present.
    if (!user.isEmpty()) {
        api.easy_setopt(c, CURLOPT_USERNAME, user.constData());
        api.easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    api.easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    api.easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt);
    api.easy_setopt(c, CURLOPT_READFUNCTION, readCallback);
    api.easy_setopt(c, CURLOPT_READDATA, &reader);
    api.easy_setopt(c, CURLOPT_UPLOAD, 1L);
    const CURLcode result = api.easy_perform(c);
    long answer = 0;
    // Read before the clean-up, which destroys the handle. It stays 0 when no server answer
    // arrived, and the error text then shows a word for the connection in place of a code.
    api.easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer);
    api.slist_free_all(rcpt);
    api.easy_cleanup(c);
    password.fill('\0');
    if (result != CURLE_OK)
        return fail(QStringLiteral("E-posta gönderilemedi (%1): %2")
                        .arg(answer ? QString::number(answer) : QStringLiteral("bağlantı"),
                             QString::fromUtf8(api.easy_strerror(result))));
    return true;
}

} // namespace net
