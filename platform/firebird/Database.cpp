#include "platform/firebird/Database.h"
#include "platform/firebird/Internal.h"

#include <QFileInfo>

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

bool Database::IsLocalPath(const QString& dbName) {
    const QString n = dbName.trimmed();
    if (n.startsWith(QLatin1String("inet://")) || n.startsWith(QLatin1String("inet4://")) ||
        n.startsWith(QLatin1String("inet6://")) || n.startsWith(QLatin1String("xnet://")) ||
        n.startsWith(QLatin1String("wnet://")) || n.startsWith(QLatin1String("\\\\")))
        return false;
    const qsizetype colon = n.indexOf(u':');
    // "C:\..." is a drive letter, not a host.
    return colon < 0 || (colon == 1 && n.size() > 2 && (n[2] == u'\\' || n[2] == u'/'));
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
