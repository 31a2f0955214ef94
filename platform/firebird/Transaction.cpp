/*
 * Turns a list of textual parameters into a Firebird parameter block, starts a transaction with it
 * and keeps the resulting handle until a commit or rollback ends it. A non-null handle is the sign
 * of an active transaction; the ending and retaining calls fetch it through handle(), which throws
 * when there is none. Commit and Rollback first close the cursors statements hold in this
 * transaction, while the retaining variants leave them open. The object is also entered in its
 * database's list, which the destructor undoes.
 */
#include "platform/firebird/Transaction.h"
#include "platform/firebird/Internal.h"

#include <atomic>

namespace fb {

using namespace Firebird;

ITransaction* Transaction::Impl::handle() {
    if (!tra) throw FbError(text::notActive());
    return tra;
}

ITransaction* traHandle(Transaction* tr) {
    if (!tr) throw FbError(text::notActive());
    return tr->impl()->handle();
}

Transaction::Transaction(Database* db) : d(std::make_unique<Impl>()) {
    SetDefaultDatabase(db);
}

Transaction::~Transaction() {
    // The rollback comes before leaving the database, because closing the cursors walks that
    // database's client list.
    if (d->tra) {
        try {
            Rollback();
        } catch (...) {
            // A failed server rollback has already released and cleared the handle, so it is still
            // set here only when an earlier step threw, such as closing a cursor. The test
            // prevents a second release.
            if (d->tra) d->tra->release();
            d->tra = nullptr;
        }
    }
    if (d->db) {
        auto* db = d->db->impl();
        db->transactions.removeOne(this);
        // Notifying from a copy lets a client leave the list during its callback.
        const auto clients = db->clients;
        for (DbClient* c : clients)
            c->transactionDestroyed(this);
        if (db->defaultTr == this) d->db->SetDefaultTransaction(nullptr);
        if (db->defaultUpdateTr == this) d->db->SetDefaultUpdateTransaction(nullptr);
    }
}

Database* Transaction::DefaultDatabase() const {
    return d->db;
}

void Transaction::SetDefaultDatabase(Database* db) {
    if (d->tra) throw FbError(QStringLiteral("Etkin bir işlemin veritabanı değiştirilemez."));
    // Leaving the old list before joining the new one keeps a single entry even when the same
    // database is set again.
    if (d->db) d->db->impl()->transactions.removeOne(this);
    d->db = db;
    d->st.database(db);
    if (db) db->impl()->transactions.append(this);
}

QStringList Transaction::ReadParams() {
    return {QStringLiteral("read"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
            QStringLiteral("nowait")};
}
QStringList Transaction::WriteParams() {
    return {QStringLiteral("write"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
            QStringLiteral("nowait")};
}
QStringList Transaction::SnapshotParams() {
    return {QStringLiteral("write"), QStringLiteral("concurrency"), QStringLiteral("nowait")};
}

// Writes the tags in list order. Case, outer blanks and the prefix do not matter: " ISC_TPB_NoWait
// " becomes "nowait". Blank entries are skipped, and unknown names throw.
static void buildTpb(const QStringList& params, api::Xpb& tpb) {
    for (const QString& raw : params) {
        QString p = raw.trimmed().toLower();
        if (p.startsWith(QLatin1String("isc_tpb_"))) p = p.mid(8);
        if (p.isEmpty()) continue;
        if (p.startsWith(QLatin1String("lock_timeout"))) {
            bool ok = false;
            // "lock_timeout=5" yields 5. A bare "lock_timeout" leaves nothing after the '=' to
            // parse and throws, as does a negative number.
            const int n = p.section(u'=', 1).trimmed().toInt(&ok);
            if (!ok || n < 0) throw FbError(QStringLiteral("Geçersiz işlem parametresi: %1").arg(raw));
            tpb.integer(isc_tpb_lock_timeout, n);
            continue;
        }
        static const QHash<QString, unsigned char> tags = {
            {QStringLiteral("read"), isc_tpb_read},
            {QStringLiteral("write"), isc_tpb_write},
            {QStringLiteral("wait"), isc_tpb_wait},
            {QStringLiteral("nowait"), isc_tpb_nowait},
            {QStringLiteral("read_committed"), isc_tpb_read_committed},
            {QStringLiteral("rec_version"), isc_tpb_rec_version},
            {QStringLiteral("no_rec_version"), isc_tpb_no_rec_version},
            {QStringLiteral("concurrency"), isc_tpb_concurrency},
            {QStringLiteral("snapshot"), isc_tpb_concurrency},
            {QStringLiteral("consistency"), isc_tpb_consistency},
            {QStringLiteral("autocommit"), isc_tpb_autocommit},
            {QStringLiteral("no_auto_undo"), isc_tpb_no_auto_undo},
        };
        const auto it = tags.find(p);
        if (it == tags.end()) throw FbError(QStringLiteral("Bilinmeyen işlem parametresi: %1").arg(raw));
        tpb.tag(it.value());
    }
}

void Transaction::StartTransaction() {
    if (d->tra) throw FbError(QStringLiteral("İşlem (transaction) zaten başlatılmış."));
    if (!d->db) throw FbError(text::noDatabase());
    IAttachment* att = d->db->impl()->attachment();
    api::Xpb tpb(IXpbBuilder::TPB);
    buildTpb(TRParams, tpb);
    d->st.ctx(QStringLiteral("İşlem (transaction) başlatılamadı"));
    // Assigned only when the call returns, so a start that throws leaves the transaction inactive.
    d->tra = att->startTransaction(&d->st, tpb.length(), tpb.buffer());
    static std::atomic<uint64_t> contexts{0};
    // The counter is shared by all Transaction objects, so restarting the same object also gets a
    // new number.
    d->context = ++contexts;
}

void Transaction::EnsureStarted() {
    if (!d->tra) StartTransaction();
}

bool Transaction::InTransaction() const {
    return d->tra != nullptr;
}

void Transaction::Impl::closeCursors() {
    if (!db) return;
    // This walks the live list, not a copy, so closing a cursor must not add or remove clients.
    for (DbClient* c : db->impl()->clients) {
        auto* s = dynamic_cast<Statement::Impl*>(c);
        if (s && s->cursorTr && s->cursorTr->impl() == this) {
            s->closeCursor();
            s->cursorTr = nullptr;
        }
    }
}

void Transaction::Commit() {
    ITransaction* t = d->handle();
    d->closeCursors();
    d->st.ctx(QStringLiteral("İşlem (transaction) onaylanamadı"));
    t->commit(&d->st); // releases the interface on success
    // Not reached when the commit throws: the handle then stays, and the caller can still roll
    // back.
    d->tra = nullptr;
}

void Transaction::CommitRetaining() {
    ITransaction* t = d->handle();
    d->st.ctx(QStringLiteral("İşlem (transaction) onaylanamadı"));
    t->commitRetaining(&d->st);
}

void Transaction::Rollback() {
    ITransaction* t = d->handle();
    d->closeCursors();
    d->st.ctx(QStringLiteral("İşlem (transaction) geri alınamadı"));
    try {
        t->rollback(&d->st);
    } catch (...) {
        // The transaction is dead either way (lost connection): let the handle go.
        t->release();
        d->tra = nullptr;
        throw;
    }
    d->tra = nullptr;
}

void Transaction::RollbackRetaining() {
    ITransaction* t = d->handle();
    d->st.ctx(QStringLiteral("İşlem (transaction) geri alınamadı"));
    t->rollbackRetaining(&d->st);
}

} // namespace fb
