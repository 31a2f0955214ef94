/*
 * Turns Firebird status vectors into FbError exceptions and gives the layer its shared entry
 * points to the client library. After a failed call, raiseNow copies the vector, clears the
 * status, has error() collect codes and text from the copy, reports a lost connection and then
 * throws. The interface pointers are fetched once per process, and all of them come through
 * master(). Xpb builds parameter blocks on the same base.
 */
#include "platform/firebird/FbError.h"
#include "platform/firebird/ClientLocale.h"
#include "platform/firebird/FbApi.h"

#include <optional>

namespace fb {

static QString joinMessage(const QString& context, const QString& serverText) {
    if (context.isEmpty()) return serverText;
    if (serverText.isEmpty()) return context;
    return context + QStringLiteral(": ") + serverText;
}

FbError::FbError(const QString& context, const QString& serverText, long gdsCode, int sqlCode,
                 QList<long> gdsCodes)
    : Exception(joinMessage(context, serverText)), fServerText(serverText), fGdsCode(gdsCode),
      fSqlCode(sqlCode), fGdsCodes(std::move(gdsCodes)) {}

FbError::FbError(const QString& message) : Exception(message) {}

// Looks at every code of the status, not just the first, because the telling code may follow a
// more general one.
bool FbError::ConnectionLost() const noexcept {
    return HasCode(gds::NetworkError) || HasCode(gds::LostDbConnection) || HasCode(gds::AttShutdown) ||
           HasCode(gds::Shutdown);
}

QString ConnectionRefusalReason(const FbError& e) {
    if (e.HasCode(gds::LoginFailed))
        return QStringLiteral("Sunucu, Firebird kullanıcı adını veya parolasını kabul etmedi. \"Ayarlar\" "
                              "sayfasındaki Firebird kullanıcısını ve parolasını kontrol ediniz.");
    if (e.HasCode(gds::NetworkError))
        return QStringLiteral("Sunucuya ulaşılamıyor: sunucu çalışmıyor, adresi ya da portu yanlış veya ağ "
                              "bağlantısı yok.");
    // A file that opens but does not read as a database: too short (an empty one) or another kind.
    if (e.HasCode(gds::BadDbFormat) || (e.HasCode(gds::IoError) && !e.HasCode(gds::IoOpenError)))
        return QStringLiteral("Dosya bir Firebird veritabanı değil (boş ya da bozuk bir dosya); dosyaya "
                              "dokunulmadı.");
    // Only an IoError that comes with IoOpenError gets here; the test above has already taken the
    // IoError without it.
    if (e.HasCode(gds::IoError))
        return QStringLiteral(
            "Veritabanı dosyası açılamadı: dosya ya da klasörü yok veya Firebird sunucusunun "
            "erişim izni yok.");
    return QString();
}

namespace api {

using namespace Firebird;

IMaster* master() {
    // A function-local static runs its initializer once, even when several threads arrive
    // together, so the locale is set exactly once before the first client call.
    static IMaster* m = [] {
        useNeutralClientLocale(); // before the client reads its configuration
        return fb_get_master_interface();
    }();
    return m;
}

IProvider* provider() {
    static IProvider* p = master()->getDispatcher();
    return p;
}

IUtil* util() {
    static IUtil* u = master()->getUtilInterface();
    return u;
}

// Only reads the status; clearing or disposing it stays with the caller.
FbError error(IStatus* status, const QString& context) {
    const intptr_t* errors = status->getErrors();
    QList<long> codes;
    long first = 0;
    for (const intptr_t* p = errors; *p != isc_arg_end;) {
        const intptr_t kind = *p++;
        const intptr_t value = *p++;
        if (kind == isc_arg_gds) {
            if (!first) first = long(value);
            codes.append(long(value));
        } else if (kind == isc_arg_cstring) {
            // Most arguments are a kind and a value, but a counted string has three cells. For gds
            // 335544344, cstring, 4, pointer, gds 335544734, end, the codes are both numbers and
            // the first is 335544344; without this step the pointer would be read as a kind.
            ++p; // length, value: skip the pointer as well
        }
    }
    // fb_interpret walks the vector line by line; the lines make the server's text.
    QString text;
    // fb_interpret moves this pointer forward, so errors keeps the start of the vector for
    // isc_sqlcode below.
    const ISC_STATUS* walk = reinterpret_cast<const ISC_STATUS*>(errors);
    char line[1024];
    while (fb_interpret(line, sizeof line, &walk) > 0) {
        if (!text.isEmpty()) text += u'\n';
        text += QString::fromUtf8(line);
    }
    const int sqlCode = int(isc_sqlcode(reinterpret_cast<const ISC_STATUS*>(errors)));
    return FbError(context, text, first, sqlCode, codes);
}

void raise(IStatus* status, const QString& context) {
    throw error(status, context);
}

Status::Status() : BaseStatusWrapper<Status>(master()->getStatus()) {}

Status::~Status() {
    status->dispose();
}

void Status::raiseNow() {
    // The status is reused by later calls: raise from a copy of the vector.
    IStatus* copy = status->clone();
    // Cleared before anything can throw, so the next call on this object does not see the old
    // error.
    status->init();
    dirty = false;
    // FbError has no default constructor, and the error must outlive the try block that frees the
    // copy on failure.
    std::optional<FbError> e;
    try {
        e.emplace(error(copy, fContext));
    } catch (...) {
        copy->dispose();
        throw;
    }
    copy->dispose();
    // The owner hears of a gone connection before the caller gets the error.
    if (fDb && e->ConnectionLost()) connectionLost(fDb);
    throw *e;
}

Xpb::Xpb(unsigned kind) {
    fXpb = util()->getXpbBuilder(&fStatus, kind, nullptr, 0);
}

Xpb::~Xpb() {
    if (fXpb) fXpb->dispose();
}

Xpb& Xpb::tag(unsigned char t) {
    fXpb->insertTag(&fStatus, t);
    return *this;
}
Xpb& Xpb::str(unsigned char t, const QByteArray& s) {
    fXpb->insertBytes(&fStatus, t, s.constData(), unsigned(s.size()));
    return *this;
}
Xpb& Xpb::integer(unsigned char t, int v) {
    fXpb->insertInt(&fStatus, t, v);
    return *this;
}
unsigned Xpb::length() {
    return fXpb->getBufferLength(&fStatus);
}
// The memory belongs to the builder: use it while this object lives and before adding another
// clause.
const unsigned char* Xpb::buffer() {
    return fXpb->getBuffer(&fStatus);
}

} // namespace api
} // namespace fb
