/*
 * Performs one blocking HTTP or HTTPS request through the shared libcurl and returns the whole
 * reply in memory. Send checks the address rules before touching the library, then takes a lease
 * and a pooled handle, sets the options and runs the transfer. During it, libcurl calls back into
 * writeReply for the body and checkCancel for progress and cancelling; both can stop the transfer.
 * A transport error goes to fail, which combines libcurl's code with the overflow and cancel flags
 * to choose the HttpError.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/CurlLibrary.h"

namespace net {

namespace {

// An easy handle of the library's pool for one request, given back after it.
struct Handle {
    // Needs a lease whose api() is not null, since it is dereferenced here. The handle itself can
    // still be null, which Send checks.
    explicit Handle(curl::Lease& l) : lease(l), api(*l.api()), c(l.takeHandle()) {}
    ~Handle() {
        if (headers) api.slist_free_all(headers);
        lease.giveHandle(c);
    }
    curl::Lease& lease;
    const curl::Api& api;
    CURL* c = nullptr;
    curl_slist* headers = nullptr;
};

struct ReplyBuffer {
    QByteArray data;
    int64_t limit = 0;
    bool overflow = false;
};

size_t writeReply(char* p, size_t size, size_t n, void* ud) {
    auto* b = static_cast<ReplyBuffer*>(ud);
    const size_t len = size * n;
    // The limit itself is still allowed: with a limit of 100 and 90 bytes held, a block of 10 is
    // kept and one of 11 stops the transfer. Nothing of the refused block is stored.
    if (int64_t(b->data.size()) + int64_t(len) > b->limit) {
        b->overflow = true;
        return 0; // aborts the transfer
    }
    b->data.append(p, qsizetype(len));
    return len;
}

QByteArray scheme(const QByteArray& url) {
    const qsizetype i = url.indexOf("://");
    return i < 0 ? QByteArray() : url.left(i).toLower();
}

// Groups the certificate, cipher and handshake codes so that the user is told of a TLS problem,
// not of a general connection failure.
bool tlsFailure(CURLcode rc) {
    switch (rc) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return true;
    default:
        return false;
    }
}

int checkCancel(void* ud, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto* r = static_cast<const HttpRequest*>(ud);
    // libcurl passes the expected total before the received count; Progress takes them the other
    // way round.
    if (r->Progress) r->Progress(int64_t(received), int64_t(total));
    // Read after Progress has run, so a cancel raised inside it takes effect in this same call. A
    // non-zero result makes libcurl end with CURLE_ABORTED_BY_CALLBACK.
    return r->Cancel && r->Cancel->load() ? 1 : 0;
}

// The order of the tests matters, as the two flags explain stops that our own callbacks caused. It
// never returns, so Send goes on only after a successful transfer.
[[noreturn]] void fail(CURLcode rc, const QString& detail, const HttpRequest& r, bool overflow) {
    if (rc == CURLE_ABORTED_BY_CALLBACK && r.Cancel && r.Cancel->load())
        throw HttpError(HttpFailure::Cancelled, QStringLiteral("İşlem kullanıcı tarafından iptal edildi."));
    // libcurl reports the stop as a plain write error, which would otherwise end up as Other; only
    // the flag tells that the size limit was the cause.
    if (overflow)
        throw HttpError(HttpFailure::TooLarge,
                        r.MaxReplyBytes >= 1024 * 1024
                            ? QStringLiteral("Sunucunun yanıtı izin verilen boyutu (%1 MB) aşıyor.")
                                  .arg(r.MaxReplyBytes / (1024 * 1024))
                            : QStringLiteral("Sunucunun yanıtı izin verilen boyutu (%1 bayt) aşıyor.")
                                  .arg(r.MaxReplyBytes));
    if (rc == CURLE_OPERATION_TIMEDOUT)
        throw HttpError(HttpFailure::Timeout,
                        QStringLiteral("Sunucu belirlenen sürede yanıt vermedi (%1 ms).\r\n%2")
                            .arg(r.TimeoutMs)
                            .arg(detail));
    if (tlsFailure(rc))
        throw HttpError(HttpFailure::Tls,
                        QStringLiteral("Sunucuyla güvenli bağlantı (TLS) kurulamadı: %1").arg(detail));
    if (rc == CURLE_COULDNT_RESOLVE_HOST || rc == CURLE_COULDNT_RESOLVE_PROXY)
        throw HttpError(HttpFailure::HostNotFound, QStringLiteral("Sunucu adı bulunamadı: %1").arg(detail));
    if (rc == CURLE_COULDNT_CONNECT || rc == CURLE_GOT_NOTHING || rc == CURLE_RECV_ERROR ||
        rc == CURLE_SEND_ERROR)
        throw HttpError(HttpFailure::Refused,
                        QStringLiteral("Sunucu bağlantıyı reddetti ya da kesti (%1).").arg(detail));
    if (rc == CURLE_UNSUPPORTED_PROTOCOL || rc == CURLE_URL_MALFORMAT)
        throw HttpError(HttpFailure::BadAddress, QStringLiteral("Sunucu adresi geçersiz: %1").arg(detail));
    throw HttpError(HttpFailure::Other, QStringLiteral("Sunucuyla bağlantı kurulamadı (%1).").arg(detail));
}

} // namespace

HttpReply Send(const HttpRequest& r) {
    const QByteArray sch = scheme(r.Url);
    if (sch != "http" && sch != "https")
        throw HttpError(
            HttpFailure::BadAddress,
            QStringLiteral("Sunucu adresi geçersiz: yalnızca http ve https adresleri kullanılabilir."));
    if (r.HttpsOnly && sch != "https")
        throw HttpError(HttpFailure::BadAddress,
                        QStringLiteral("Bu hizmete yalnızca güvenli (https) bağlantıyla gidilir; "
                                       "şifrelenmemiş (http) adrese hiçbir şey gönderilmedi."));
    // Either one alone counts, so a password without a user name is also kept off plain http.
    const bool credentials = !r.UserName.isEmpty() || !r.Password.isEmpty();
    if (credentials && sch != "https")
        throw HttpError(
            HttpFailure::CredentialsOverHttp,
            QStringLiteral("Kullanıcı adı ve parola şifrelenmemiş (http) bağlantıyla gönderilmez; "
                           "sunucuya https ile bağlanın."));

    // Declared before the Handle and therefore destroyed after it: the handle goes back to the
    // pool while the library is still held.
    curl::Lease lease;
    if (!lease.api())
        throw HttpError(HttpFailure::Setup,
                        QStringLiteral("HTTP istemcisi başlatılamadı (%1).").arg(lease.error()));
    const curl::Api& api = *lease.api();
    Handle h(lease);
    if (!h.c) throw HttpError(HttpFailure::Setup, QStringLiteral("HTTP istemcisi başlatılamadı."));
    CURL* c = h.c;
    char errorText[CURL_ERROR_SIZE] = {0};
    ReplyBuffer reply;
    // Zero or a negative limit means no limit.
    reply.limit = r.MaxReplyBytes > 0 ? r.MaxReplyBytes : INT64_MAX;

    api.easy_setopt(c, CURLOPT_URL, r.Url.constData());
    // With credentials the scheme is pinned to https for the whole transfer.
    api.easy_setopt(c, CURLOPT_PROTOCOLS_STR, credentials || r.HttpsOnly ? "https" : "http,https");
    // A 3xx answer is therefore returned to the caller as an ordinary reply with its status.
    api.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    api.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // To libcurl a zero is not a zero wait: it selects the built-in connect limit here and no
    // limit at all for the total time below. Both are therefore raised to at least 1 ms.
    api.easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(qMax(1, r.ConnectTimeoutMs)));
    api.easy_setopt(c, CURLOPT_TIMEOUT_MS, long(qMax(1, r.TimeoutMs)));
    api.easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate matches the host name.
    api.easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = r.CaFile.toLocal8Bit();
    if (!ca.isEmpty()) api.easy_setopt(c, CURLOPT_CAINFO, ca.constData());
    api.easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    api.easy_setopt(c, CURLOPT_WRITEFUNCTION, writeReply);
    api.easy_setopt(c, CURLOPT_WRITEDATA, &reply);
    // Compressed replies in gzip or deflate only. Offering every encoding libcurl knows ("br",
    // "zstd") makes a server that compresses on the fly pick brotli at its slowest setting: for a
    // reply of a few kilobytes that costs the server 15-20 ms a request, far more than it saves.
    api.easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    const QByteArray user = r.UserName.toUtf8();
    const QByteArray password = r.Password.toUtf8();
    if (credentials) {
        api.easy_setopt(c, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        api.easy_setopt(c, CURLOPT_USERNAME, user.constData());
        api.easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    // Appending returns the head of the list, which Handle keeps and frees once the transfer is
    // over.
    for (const QByteArray& line : r.Headers)
        h.headers = api.slist_append(h.headers, line.constData());
    if (r.Post) {
        api.easy_setopt(c, CURLOPT_POST, 1L);
        // libcurl does not copy the body, so the request must stay unchanged until easy_perform
        // returns. The explicit size lets it contain zero bytes.
        api.easy_setopt(c, CURLOPT_POSTFIELDS, r.Body.constData());
        api.easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(r.Body.size()));
    } else {
        api.easy_setopt(c, CURLOPT_HTTPGET, 1L);
    }
    if (h.headers) api.easy_setopt(c, CURLOPT_HTTPHEADER, h.headers);
    if (r.Cancel || r.Progress) {
        // libcurl leaves progress calls off by default; without this line checkCancel would never
        // run.
        api.easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        api.easy_setopt(c, CURLOPT_XFERINFOFUNCTION, checkCancel);
        api.easy_setopt(c, CURLOPT_XFERINFODATA, &r);
    }

    const CURLcode rc = api.easy_perform(c);
    if (rc != CURLE_OK) {
        // libcurl's text names the host and the cause, never the credentials.
        fail(rc, QString::fromUtf8(errorText[0] ? errorText : api.easy_strerror(rc)).trimmed(), r,
             reply.overflow);
    }
    HttpReply out;
    api.easy_getinfo(c, CURLINFO_RESPONSE_CODE, &out.Status);
    const char* type = nullptr;
    // The text belongs to the handle, so it is copied before the handle goes back to the pool.
    // Without such a header the pointer stays null and ContentType stays empty.
    if (api.easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) out.ContentType = type;
    out.Body = std::move(reply.data);
    return out;
}

void UnloadWhenIdle() {
    // A running request holds a lease, so the unloading then waits for the last lease to end.
    curl::UnloadWhenIdle();
}

} // namespace net
