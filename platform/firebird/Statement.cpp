#include "platform/firebird/Statement.h"
#include "platform/firebird/Internal.h"

#include <cstring>

namespace fb {

using namespace Firebird;

// ---- named parameters -----------------------------------------------------------------------

static bool isIdentStart(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || c.isLetter();
}
static bool isIdentChar(QChar c) {
    const char16_t u = c.unicode();
    return isIdentStart(c) || (u >= '0' && u <= '9') || u == '$';
}

static bool keepsColons(const QString& sql) {
    // Texts with PSQL bodies use ":name" for their own variables.
    QString head;
    int i = 0;
    const int n = int(sql.size());
    QStringList words;
    while (i < n && words.size() < 2) {
        while (i < n && (sql[i].isSpace() || sql[i] == u'('))
            ++i;
        if (i + 1 < n && sql[i] == u'-' && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
            continue;
        }
        if (i + 1 < n && sql[i] == u'/' && sql[i + 1] == u'*') {
            const qsizetype e = sql.indexOf(QLatin1String("*/"), i + 2);
            i = e < 0 ? n : int(e) + 2;
            continue;
        }
        const int s = i;
        while (i < n && isIdentChar(sql[i]))
            ++i;
        if (i == s) break;
        words << asciiUpper(sql.mid(s, i - s));
    }
    if (words.isEmpty()) return false;
    const QString& w = words[0];
    if (w == QLatin1String("CREATE") || w == QLatin1String("ALTER") || w == QLatin1String("RECREATE"))
        return true;
    return w == QLatin1String("EXECUTE") && words.size() > 1 && words[1] == QLatin1String("BLOCK");
}

ParsedSql ConvertNamedParams(const QString& sql) {
    ParsedSql r;
    const bool keep = keepsColons(sql);
    const int n = int(sql.size());
    r.sql.reserve(n);
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // A string or a quoted name: copied as it is ('' and "" stay inside).
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            r.sql += sql.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            int j = i;
            while (j < n && sql[j] != u'\n')
                ++j;
            r.sql += sql.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype e = sql.indexOf(QLatin1String("*/"), i + 2);
            const int j = e < 0 ? n : int(e) + 2;
            r.sql += sql.mid(i, j - i);
            i = j;
            continue;
        }
        if (c == u'?') {
            r.names << QString();
            r.sql += c;
            ++i;
            continue;
        }
        if (c == u':' && !keep && i + 1 < n) {
            if (sql[i + 1] == u'"') {
                const qsizetype e = sql.indexOf(u'"', i + 2);
                if (e > i + 2) {
                    r.names << sql.mid(i + 2, e - i - 2);
                    r.sql += u'?';
                    i = int(e) + 1;
                    continue;
                }
            } else if (isIdentStart(sql[i + 1])) {
                int j = i + 1;
                while (j < n && isIdentChar(sql[j]))
                    ++j;
                r.names << asciiUpper(sql.mid(i + 1, j - i - 1));
                r.sql += u'?';
                i = j;
                continue;
            }
        }
        r.sql += c;
        ++i;
    }
    if (keep) {
        // "?" placeholders still count; names stay as written.
        r.sql = sql;
    }
    return r;
}

// ---- blobs ----------------------------------------------------------------------------------

QByteArray readBlob(Database* db, ITransaction* tra, const ISC_QUAD& id) {
    IAttachment* att = db->impl()->attachment();
    api::Status st;
    st.ctx(QStringLiteral("Blob değeri okunamadı")).database(db);
    ISC_QUAD blobId = id;
    api::Ref<IBlob> blob(att->openBlob(&st, tra, &blobId, 0, nullptr));
    // The total length lets the buffer be made once.
    const unsigned char items[] = {isc_info_blob_total_length};
    unsigned char info[32] = {};
    blob->getInfo(&st, sizeof items, items, sizeof info, info);
    qsizetype total = 0;
    if (info[0] == isc_info_blob_total_length) {
        const int len = int(isc_portable_integer(info + 1, 2));
        total = qsizetype(isc_portable_integer(info + 3, short(len)));
    }
    QByteArray out;
    out.reserve(total);
    char buf[65535];
    for (;;) {
        unsigned got = 0;
        const int rc = blob->getSegment(&st, sizeof buf, buf, &got);
        if (rc == IStatus::RESULT_NO_DATA) break;
        out.append(buf, qsizetype(got));
    }
    blob->close(&st);
    blob.take();
    return out;
}

void writeBlob(Database* db, ITransaction* tra, const QByteArray& data, ISC_QUAD& id) {
    IAttachment* att = db->impl()->attachment();
    api::Status st;
    st.ctx(QStringLiteral("Blob değeri yazılamadı")).database(db);
    api::Ref<IBlob> blob(att->createBlob(&st, tra, &id, 0, nullptr));
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const unsigned chunk = unsigned(qMin<qsizetype>(left, 65535));
        blob->putSegment(&st, chunk, p);
        p += chunk;
        left -= chunk;
    }
    blob->close(&st);
    blob.take();
}

// ---- statement ------------------------------------------------------------------------------

Statement::Statement(Database* db, Transaction* tr) : d(std::make_unique<Impl>()) {
    d->q = this;
    d->tr = tr;
    SetDatabase(db);
}

Statement::~Statement() {
    d->unprepare();
    if (d->db) d->db->impl()->clients.removeOne(d.get());
}

void Statement::Impl::databaseClosing() {
    unprepare();
}
void Statement::Impl::databaseDestroyed() {
    unprepare();
    db = nullptr;
    st.database(nullptr);
    tr = nullptr;
}

Database* Statement::GetDatabase() const {
    return d->db;
}

void Statement::SetDatabase(Database* db) {
    if (db == d->db) return;
    d->unprepare();
    if (d->db) d->db->impl()->clients.removeOne(d.get());
    d->db = db;
    d->st.database(db);
    if (db) db->impl()->clients.append(d.get());
}

Transaction* Statement::GetTransaction() const {
    return d->tr;
}

void Statement::SetTransaction(Transaction* tr) {
    if (tr == d->tr) return;
    d->closeCursor();
    d->tr = tr;
}

const QString& Statement::SQL() const {
    return d->sql;
}

void Statement::SetSQL(const QString& sql) {
    if (sql == d->sql) return;
    d->unprepare();
    d->sql = sql;
}

Transaction* Statement::Impl::effectiveTransaction() {
    if (tr) return tr;
    if (!db) throw FbError(text::noDatabase());
    // Reading runs in the default transaction, anything else in the default update transaction.
    const bool select = stmt ? (type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd)
                             : asciiUpper(sql.trimmed().left(6)) == QLatin1String("SELECT");
    return select ? db->DefaultTransaction() : db->DefaultUpdateTransaction();
}

void Statement::Impl::prepare() {
    if (stmt) return;
    if (!db) throw FbError(text::noDatabase());
    IAttachment* att = db->impl()->attachment();
    if (sql.trimmed().isEmpty()) throw FbError(QStringLiteral("SQL metni boş."));
    parsed = ConvertNamedParams(sql);
    Transaction* t = effectiveTransaction();
    t->EnsureStarted();
    const QByteArray text = parsed.sql.toUtf8();
    st.ctx(QStringLiteral("Sorgu hazırlanamadı"));
    stmt = att->prepare(&st, t->impl()->handle(), unsigned(text.size()), text.constData(),
                        unsigned(db->SQLDialect), IStatement::PREPARE_PREFETCH_METADATA);
    try {
        type = stmt->getType(&st);
        inMeta = stmt->getInputMetadata(&st);
        outMeta = stmt->getOutputMetadata(&st);
        in.build(inMeta, true);
        out.build(outMeta, false);
        out.trimChar = q->TrimCharFields;
        out.readBlob = [this](const ISC_QUAD& id) {
            Transaction* t = cursorTr ? cursorTr : effectiveTransaction();
            return fb::readBlob(db, traHandle(t), id);
        };
        in.readBlob = out.readBlob;
        // Parameters: one per distinct name, one per "?".
        const int count = int(in.items.size());
        QList<QList<int>> positions;
        QStringList names;
        for (int k = 0; k < count; ++k) {
            const QString name = k < parsed.names.size() ? parsed.names[k] : QString();
            if (!name.isEmpty() && paramIndex.contains(name)) {
                positions[paramIndex.value(name)].append(k);
                continue;
            }
            if (!name.isEmpty()) paramIndex.insert(name, int(names.size()));
            names << name;
            positions << QList<int>{k};
            in.items[size_t(k)].info.Name = name;
        }
        for (int p = 0; p < names.size(); ++p)
            params.push_back(std::unique_ptr<Param>(new Param(&in, names[p], p, positions[p])));
        for (int k = 0; k < int(out.items.size()); ++k) {
            const ColumnInfo& info = out.items[size_t(k)].info;
            const QString name = info.Alias.isEmpty() ? info.Name : info.Alias;
            fields.push_back(std::unique_ptr<Field>(new Field(&out, name, k, {k})));
            const QString a = asciiUpper(info.Alias);
            if (!a.isEmpty() && !fieldIndex.contains(a)) fieldIndex.insert(a, k);
        }
        for (int k = 0; k < int(out.items.size()); ++k) {
            const QString f = asciiUpper(out.items[size_t(k)].info.Name);
            if (!f.isEmpty() && !fieldIndex.contains(f)) fieldIndex.insert(f, k);
        }
    } catch (...) {
        unprepare();
        throw;
    }
}

void Statement::Impl::closeCursor() noexcept {
    if (rs) {
        try {
            api::Status s;
            rs->close(&s); // releases on success
        } catch (...) {
            rs->release();
        }
        rs = nullptr;
    }
    eof = true;
}

void Statement::Impl::unprepare() {
    closeCursor();
    params.clear();
    fields.clear();
    paramIndex.clear();
    fieldIndex.clear();
    if (inMeta) {
        inMeta->release();
        inMeta = nullptr;
    }
    if (outMeta) {
        outMeta->release();
        outMeta = nullptr;
    }
    if (stmt) {
        try {
            api::Status s;
            stmt->free(&s); // releases on success
        } catch (...) {
            stmt->release();
        }
        stmt = nullptr;
    }
    in = detail::Message();
    out = detail::Message();
    type = 0;
    fetched = 0;
    cursorTr = nullptr;
}

void Statement::Prepare() {
    d->prepare();
}
void Statement::Unprepare() {
    d->unprepare();
}
bool Statement::Prepared() const {
    return d->stmt != nullptr;
}

int Statement::ParamCount() {
    d->prepare();
    return int(d->params.size());
}

Param* Statement::Params(int index) {
    d->prepare();
    if (index < 0 || index >= int(d->params.size()))
        throw FbError(QStringLiteral("Parametre sırası aralık dışında: %1").arg(index));
    return d->params[size_t(index)].get();
}

static QString paramKey(const QString& name) {
    QString n = name;
    if (n.startsWith(u':')) n.remove(0, 1);
    return n;
}

Param* Statement::ParamByName(const QString& name) {
    d->prepare();
    const QString n = paramKey(name);
    auto it = d->paramIndex.constFind(n);
    if (it == d->paramIndex.constEnd()) it = d->paramIndex.constFind(asciiUpper(n));
    return it == d->paramIndex.constEnd() ? nullptr : d->params[size_t(it.value())].get();
}

bool Statement::ParamExists(const QString& name) {
    return ParamByName(name) != nullptr;
}

void Statement::Impl::writeBlobs(ITransaction* tra) {
    for (size_t k = 0; k < in.items.size(); ++k) {
        if (!in.hasPending[k]) continue;
        ISC_QUAD id;
        writeBlob(db, tra, in.pendingBlob[k], id);
        std::memcpy(in.data() + in.items[k].offset, &id, sizeof id);
    }
}

bool Statement::Impl::fetch() {
    if (!rs || eof) return false;
    st.ctx(QStringLiteral("Kayıt okunamadı"));
    if (rs->fetchNext(&st, out.data()) == IStatus::RESULT_OK) {
        ++fetched;
        return true;
    }
    eof = true;
    return false;
}

void Statement::ExecQuery() {
    d->prepare();
    d->closeCursor();
    Transaction* t = d->effectiveTransaction();
    t->EnsureStarted();
    ITransaction* tra = t->impl()->handle();
    d->writeBlobs(tra);
    d->cursorTr = t;
    d->fetched = 0;
    d->st.ctx(QStringLiteral("Sorgu çalıştırılamadı"));
    if (d->type == isc_info_sql_stmt_select || d->type == isc_info_sql_stmt_select_for_upd) {
        d->rs = d->stmt->openCursor(&d->st, tra, d->inMeta, d->in.data(), d->outMeta, 0);
        d->eof = false;
        if (GoToFirstRecordOnExecute) d->fetch();
    } else {
        d->out.reset();
        const bool hasOut = !d->out.items.empty();
        d->stmt->execute(&d->st, tra, d->inMeta, d->in.data(), hasOut ? d->outMeta : nullptr,
                         hasOut ? d->out.data() : nullptr);
        d->eof = true;
    }
}

bool Statement::Next() {
    return d->fetch();
}
bool Statement::Eof() const {
    return d->eof;
}
bool Statement::Bof() const {
    return d->fetched <= 1;
}
bool Statement::Open() const {
    return d->rs != nullptr;
}
int Statement::RecordCount() const {
    return d->fetched;
}
void Statement::Close() {
    d->closeCursor();
}

int Statement::FieldCount() {
    d->prepare();
    return int(d->fields.size());
}

Field* Statement::Fields(int index) {
    d->prepare();
    if (index < 0 || index >= int(d->fields.size()))
        throw FbError(QStringLiteral("Alan sırası aralık dışında: %1").arg(index));
    return d->fields[size_t(index)].get();
}

Field* Statement::FieldByName(const QString& name) {
    d->prepare();
    const auto it = d->fieldIndex.constFind(asciiUpper(name));
    return it == d->fieldIndex.constEnd() ? nullptr : d->fields[size_t(it.value())].get();
}

bool Statement::FieldExists(const QString& name) {
    return FieldByName(name) != nullptr;
}

QString Statement::Plan() {
    d->prepare();
    d->st.ctx(QStringLiteral("Sorgu planı okunamadı"));
    const char* p = d->stmt->getPlan(&d->st, false);
    return p ? QString::fromUtf8(p).trimmed() : QString();
}

StatementType Statement::SQLType() {
    d->prepare();
    switch (d->type) {
    case isc_info_sql_stmt_select:
        return StatementType::Select;
    case isc_info_sql_stmt_insert:
        return StatementType::Insert;
    case isc_info_sql_stmt_update:
        return StatementType::Update;
    case isc_info_sql_stmt_delete:
        return StatementType::Delete;
    case isc_info_sql_stmt_ddl:
        return StatementType::DDL;
    case isc_info_sql_stmt_get_segment:
        return StatementType::GetSegment;
    case isc_info_sql_stmt_put_segment:
        return StatementType::PutSegment;
    case isc_info_sql_stmt_exec_procedure:
        return StatementType::ExecProcedure;
    case isc_info_sql_stmt_start_trans:
        return StatementType::StartTrans;
    case isc_info_sql_stmt_commit:
        return StatementType::Commit;
    case isc_info_sql_stmt_rollback:
        return StatementType::Rollback;
    case isc_info_sql_stmt_select_for_upd:
        return StatementType::SelectForUpdate;
    case isc_info_sql_stmt_set_generator:
        return StatementType::SetGenerator;
    case isc_info_sql_stmt_savepoint:
        return StatementType::SavePoint;
    default:
        return StatementType::Unknown;
    }
}

int64_t Statement::RowsAffected() {
    if (!d->stmt) return 0;
    d->st.ctx(QStringLiteral("Etkilenen kayıt sayısı okunamadı"));
    return int64_t(d->stmt->getAffectedRecords(&d->st));
}

} // namespace fb
