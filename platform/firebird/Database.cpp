#include "platform/firebird/Database.h"
#include "platform/firebird/Internal.h"

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace fb {

using namespace Firebird;

IAttachment* Database::Impl::attachment() {
    if (!att) throw FbError(text::notConnected());
    return att;
}

QString asciiUpper(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(c.unicode() - 32);
    return r;
}

namespace api {
void connectionLost(Database* db) {
    Database::Impl* d = db->impl();
    if (!d->att || d->lostTold) return; // a failed open loses nothing
    d->lostTold = true;
    if (db->OnLostConnect) {
        const auto handler = db->OnLostConnect; // the handler may replace itself
        handler();
    }
}
} // namespace api

Database::Database() : d(std::make_unique<Impl>()) {
    d->st.database(this);
    d->ownRead = std::make_unique<Transaction>(this);
    d->ownRead->TRParams = Transaction::ReadParams();
    d->ownUpdate = std::make_unique<Transaction>(this);
    d->ownUpdate->TRParams = Transaction::WriteParams();
    d->defaultTr = d->ownRead.get();
    d->defaultUpdateTr = d->ownUpdate.get();
}

Database::~Database() {
    try {
        Close();
    } catch (...) {
    }
    const auto clients = d->clients;
    for (DbClient* c : clients)
        c->databaseDestroyed();
    // Own transactions go first; they unregister themselves.
    d->ownRead.reset();
    d->ownUpdate.reset();
    const auto trs = d->transactions;
    for (Transaction* t : trs) {
        t->impl()->db = nullptr;
        t->impl()->st.database(nullptr);
    }
}

namespace {

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// "host", "host<sep>port", "[v6 address]" or "[v6 address]<sep>port"; false when it is no host.
bool splitHostPort(const QString& text, QChar sep, QString& host, QString& port) {
    auto clean = [](const QString& t) {
        return !t.contains(u'/') && !t.contains(u'\\') && !t.contains(u':') && !t.contains(u' ');
    };
    const QString t = text.trimmed();
    QString h, p;
    bool hasPort = false;
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close < 0) return false;
        h = t.mid(1, close - 1).trimmed();
        const QString rest = t.mid(close + 1);
        if (!rest.isEmpty()) {
            if (rest[0] != sep) return false;
            hasPort = true;
            p = rest.mid(1).trimmed();
        }
        if (h.contains(u'/') || h.contains(u'\\')) return false;
    } else {
        const qsizetype i = t.indexOf(sep);
        h = (i < 0 ? t : t.left(i)).trimmed();
        if (i >= 0) {
            hasPort = true;
            p = t.mid(i + 1).trimmed();
        }
        if (!clean(h)) return false;
    }
    if (h.isEmpty() || (hasPort && p.isEmpty()) || !clean(p)) return false;
    host = h;
    port = p;
    return true;
}

} // namespace

QString Location::ServerAddress() const {
    if (Host.isEmpty()) return QString();
    const QString h = Host.contains(u':') ? u'[' + Host + u']' : Host;
    return Port.isEmpty() ? h : h + u'/' + Port;
}

Location ParseLocation(const QString& text) {
    Location l;
    const QString n = text.trimmed();
    l.Path = n;
    static const char* const schemes[] = {"inet://", "inet4://", "inet6://", "wnet://"};
    for (const char* scheme : schemes) {
        const QLatin1String s(scheme);
        if (!n.startsWith(s, Qt::CaseInsensitive)) continue;
        const QString rest = n.mid(s.size());
        // The host part ends at the first "/" outside an address in brackets.
        const qsizetype from = rest.startsWith(u'[') ? qMax<qsizetype>(rest.indexOf(u']'), 0) : 0;
        const qsizetype slash = rest.indexOf(u'/', from);
        QString host, port;
        if (splitHostPort(slash < 0 ? rest : rest.left(slash), u':', host, port)) {
            l.Host = host;
            l.Port = port;
            l.Path = slash < 0 ? QString() : rest.mid(slash + 1).trimmed();
        }
        return l;
    }
    if (n.startsWith(QLatin1String("\\\\"))) {
        const QString rest = n.mid(2);
        const qsizetype sep = rest.indexOf(u'\\');
        const QString host = (sep < 0 ? rest : rest.left(sep)).trimmed();
        if (!host.isEmpty() && !host.contains(u'/') && !host.contains(u':')) {
            l.Host = host;
            l.Path = sep < 0 ? QString() : rest.mid(sep + 1).trimmed();
        }
        return l;
    }
    qsizetype colon = n.indexOf(u':');
    if (n.startsWith(u'[')) {
        // The colons of an IPv6 address belong to it.
        const qsizetype close = n.indexOf(u']');
        colon = close < 0 ? -1 : n.indexOf(u':', close);
    }
    if (colon <= 0) return l;
    // "C:\..." or "C:/..." (or "C:" alone) is a drive letter, not a host.
    if (colon == 1 && isAsciiLetter(n[0]) && (n.size() == 2 || n[2] == u'\\' || n[2] == u'/')) return l;
    QString host, port;
    if (!splitHostPort(n.left(colon), u'/', host, port)) return l;
    l.Host = host;
    l.Port = port;
    l.Path = n.mid(colon + 1).trimmed();
    return l;
}

bool Location::OnThisMachine() const {
    if (Host.isEmpty()) return true;
    const QString h = Host.toLower();
    return h == QLatin1String("localhost") || h.startsWith(QLatin1String("127.")) ||
           h == QLatin1String("::1") || h == QSysInfo::machineHostName().toLower();
}

bool MakeDatabaseFolder(const QString& dbName) {
    const Location l = ParseLocation(dbName);
    if (!l.OnThisMachine()) return true;
    // A relative name would be made below whatever folder the program runs in.
    if (QDir::isRelativePath(l.Path)) return false;
    const QString folder = QFileInfo(l.Path).absolutePath();
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

bool Database::IsLocalPath(const QString& dbName) {
    return ParseLocation(dbName).IsLocal();
}

static QString openContext(const Database& db, bool create) {
    return (create ? QStringLiteral("Veritabanı oluşturulamadı (%1)")
                   : QStringLiteral("Veritabanı açılamadı (%1)"))
        .arg(db.DBName);
}

static void fillDpb(const Database& db, api::Xpb& dpb) {
    if (!db.UserName.isEmpty()) dpb.str(isc_dpb_user_name, db.UserName.toUtf8());
    if (!db.Password.isEmpty()) dpb.str(isc_dpb_password, db.Password.toUtf8());
    if (!db.RoleName.isEmpty()) dpb.str(isc_dpb_sql_role_name, db.RoleName.toUtf8());
    if (!db.ConnectCharSet.isEmpty()) dpb.str(isc_dpb_lc_ctype, db.ConnectCharSet.toUtf8());
    dpb.integer(isc_dpb_sql_dialect, db.SQLDialect);
    if (db.ForcedWrites >= 0) dpb.integer(isc_dpb_force_write, db.ForcedWrites ? 1 : 0);
    // A text naming a server goes to that server only: never to the embedded engine as a file
    // name, and a refusal is the server's own.
    if (!Database::IsLocalPath(db.DBName))
        dpb.str(isc_dpb_config, QByteArrayLiteral("Providers=Remote"));
    else {
        QByteArray ayar = db.EngineSettings;
        if (db.CachePages > 0)
            ayar.prepend("DefaultDbCachePages=" + QByteArray::number(db.CachePages) + '\n');
        if (!ayar.isEmpty()) dpb.str(isc_dpb_config, ayar);
    }
    // Names (users, roles) and texts of the DPB are UTF-8.
    dpb.tag(isc_dpb_utf8_filename);
}

void Database::Open() {
    if (d->att) return;
    if (DBName.trimmed().isEmpty()) throw FbError(text::noDatabase());
    api::Xpb dpb(IXpbBuilder::DPB);
    fillDpb(*this, dpb);
    d->st.ctx(openContext(*this, false));
    d->att = api::provider()->attachDatabase(&d->st, DBName.toUtf8().constData(), dpb.length(), dpb.buffer());
    d->lostTold = false;
}

void Database::CreateDatabase() {
    if (d->att) throw FbError(QStringLiteral("Veritabanı açıkken yeni veritabanı oluşturulamaz."));
    if (DBName.trimmed().isEmpty()) throw FbError(text::noDatabase());
    api::Xpb dpb(IXpbBuilder::DPB);
    fillDpb(*this, dpb);
    dpb.integer(isc_dpb_page_size, PageSize);
    dpb.integer(isc_dpb_set_db_sql_dialect, SQLDialect);
    if (!DefaultCharSet.isEmpty()) dpb.str(isc_dpb_set_db_charset, DefaultCharSet.toUtf8());
    d->st.ctx(openContext(*this, true));
    d->att = api::provider()->createDatabase(&d->st, DBName.toUtf8().constData(), dpb.length(), dpb.buffer());
    d->lostTold = false;
}

bool Database::Connected() const {
    return d->att != nullptr;
}

void Database::Close() {
    if (!d->att) return;
    // Letting a dead connection go is no news to the owner.
    d->lostTold = true;
    const auto clients = d->clients;
    for (DbClient* c : clients)
        c->databaseClosing();
    for (Transaction* t : d->transactions) {
        if (t->InTransaction()) {
            try {
                t->Rollback();
            } catch (...) {
                // A lost connection: the handle is gone with the attachment.
                t->impl()->tra = nullptr;
            }
        }
    }
    IAttachment* att = d->att;
    d->att = nullptr;
    try {
        d->st.ctx(QStringLiteral("Veritabanı bağlantısı kapatılamadı"));
        att->detach(&d->st);
    } catch (...) {
        att->release();
        throw;
    }
}

void Database::DropDatabase() {
    IAttachment* att = d->attachment();
    const auto clients = d->clients;
    for (DbClient* c : clients)
        c->databaseClosing();
    for (Transaction* t : d->transactions)
        if (t->InTransaction()) t->Rollback();
    d->st.ctx(QStringLiteral("Veritabanı silinemedi"));
    att->dropDatabase(&d->st);
    d->att = nullptr;
}

Transaction* Database::DefaultTransaction() const {
    return d->defaultTr;
}
Transaction* Database::DefaultUpdateTransaction() const {
    return d->defaultUpdateTr;
}
void Database::SetDefaultTransaction(Transaction* tr) {
    d->defaultTr = tr ? tr : d->ownRead.get();
}
void Database::SetDefaultUpdateTransaction(Transaction* tr) {
    d->defaultUpdateTr = tr ? tr : d->ownUpdate.get();
}

void Database::ExecuteImmediate(const QString& sql, Transaction* tr) {
    IAttachment* att = d->attachment();
    Transaction* t = tr ? tr : d->defaultUpdateTr;
    t->EnsureStarted();
    const QByteArray text = sql.toUtf8();
    d->st.ctx(QStringLiteral("SQL çalıştırılamadı"));
    att->execute(&d->st, t->impl()->handle(), unsigned(text.size()), text.constData(), unsigned(SQLDialect),
                 nullptr, nullptr, nullptr, nullptr);
}

QString Database::ServerVersion() {
    Statement q(this, DefaultTransaction());
    q.SetSQL(QStringLiteral("SELECT RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM RDB$DATABASE"));
    q.ExecQuery();
    const QString v = q.Fields(0)->AsString();
    q.Close();
    return v;
}

} // namespace fb
