/*
 * Feeds a data set from a Firebird query and writes edited records back. Opening prepares the
 * select, makes a field definition and a copying plan for each output column, then runs it;
 * fetching follows that plan from the message buffer into the row buffer, with blobs left as ids
 * to be read later. Posting, deleting and refreshing a record use separate statements whose
 * parameters are matched to fields by name, and which can be generated from the select's own
 * columns. Reading and writing may use different transactions, so what one sees of the other
 * depends on their commits.
 */
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Identifiers.h"
#include "platform/firebird/Internal.h"

#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace fb {

using namespace Firebird;
using detail::Raw;

namespace {

// A hash of a column name with its ASCII letters folded, equal for names that compare equal case
// blind; 0 for a name with any other letter, which is always searched.
size_t foldedHash(const QString& Name) {
    size_t h = 1469598103934665603ull;
    for (const QChar c : Name) {
        char16_t u = c.unicode();
        if (u >= 0x80) return 0;
        if (u >= 'a' && u <= 'z') u = char16_t(u - 'a' + 'A');
        h = (h ^ u) * 1099511628211ull;
    }
    // 0 is kept for "not hashable", so a hash that happens to come out as 0 becomes 1.
    return h == 0 ? 1 : h;
}

// How a fetched column goes into the row buffer.
enum class Put {
    Skip,
    Text,
    Char,
    Guid,
    Bytes,
    Int32,
    Int64,
    Scaled,
    ScaledDouble,
    Double,
    Date,
    Bool,
    TextBlob,
    Blob
};

// Worked out once per column at open, so the fetch loop need not decide again for each row.
// Entries stand in the order of the select's output columns.
struct ColPlan {
    Put put = Put::Skip;
    int scale = 0;      // decimals of a scaled integer
    int charLength = 0; // CHAR(n)
};

// A stored name that SQL text may hold unquoted: plain, upper case and no reserved word.
bool plainName(const QString& s) {
    return IsPlainName(s) && asciiUpper(s) == s && !IsReservedWord(s);
}

// A name as SQL text: plain upper-case names as they are, anything else quoted.
QString sqlName(const QString& name) {
    return plainName(name) ? name : QuotedName(name);
}

// A name the caller gives: unquoted names are case-insensitive (upper-cased), others exact.
QString callerName(const QString& name) {
    // my_table becomes MY_TABLE, "My""T" in quotes becomes My"T, and My T, which is not plain,
    // stays as written. The result is the stored name, to be passed through sqlName before it goes
    // into SQL text.
    const QString t = name.trimmed();
    if (IsPlainName(t)) return asciiUpper(t);
    if (t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"'))
        return t.mid(1, t.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return t;
}

// Parameter names are the statement's own (never sent to the server): reserved words need no quotes.
QString paramRef(const QString& name) {
    // OLD_ID gives :OLD_ID, while a name with lower-case letters or blanks is quoted after the
    // colon so that it keeps its exact spelling.
    if (IsPlainName(name) && asciiUpper(name) == name) return u':' + name;
    return u':' + QuotedName(name);
}

// Takes both separators and ignores empty parts: "ID; NO," gives ID and NO.
QStringList splitNames(const QString& list) {
    QStringList out;
    for (const QString& p : list.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty()) out << p.trimmed();
    return out;
}

} // namespace

struct FbDataSet::Impl : DbClient {
    FbDataSet* q = nullptr;
    Database* db = nullptr;
    Transaction* tr = nullptr;
    Transaction* updateTr = nullptr;
    Statement select;
    // Made at first use by stmt and then kept for later records.
    std::unique_ptr<Statement> insert, update, del, refresh, gen;
    std::vector<ColPlan> plan;
    bool generatedUpdate = false; // UpdateSQL is ours: a row count of 0 means the row is gone
    bool fullRefresh = false;
    bool singletonRow = false; // a non-select's RETURNING values wait to be the one row
    // The transaction the rows' blob ids were fetched in, and which engine transaction it was.
    Transaction* blobTr = nullptr;
    uint64_t blobContext = 0;

    // Reads the type from the prepared statement, so Prepare has to come first.
    bool isSelect() const {
        const unsigned t = select.impl()->type;
        return t == isc_info_sql_stmt_select || t == isc_info_sql_stmt_select_for_upd;
    }
    // Runs the prepared select text in the data set's transaction. A select opens its cursor;
    // anything else runs once, and its RETURNING values (if any) become the one row.
    void execute() {
        singletonRow = false;
        blobTr = nullptr;
        select.ExecQuery();
        // An INSERT with RETURNING ID has output columns but no cursor; the flag makes
        // InternalFetch take that one row from the message.
        singletonRow = !isSelect() && !select.impl()->out.items.empty();
        // Taken after the run, from the statement itself, so that it names the transaction the
        // rows really come from.
        blobTr = select.impl()->cursorTr;
        blobContext = blobTr ? blobTr->impl()->context : 0;
    }

    // The data set closes with its database and forgets what goes away.
    void databaseClosing() override {
        // Errors stop here: the notice comes while the database or transaction is going away, and
        // the caller of the notice has nothing to do with this data set's failure.
        try {
            q->Close();
        } catch (...) {
        }
    }
    void databaseDestroyed() override {
        databaseClosing();
        db = nullptr;
        tr = updateTr = blobTr = nullptr;
    }
    // Losing the reading transaction closes the data set, as its cursor cannot outlive it. Losing
    // the update transaction leaves it open; writing() then falls back to the database's default
    // one.
    void transactionDestroyed(Transaction* t) override {
        if (blobTr == t) blobTr = nullptr;
        if (tr == t) {
            databaseClosing();
            tr = nullptr;
        }
        if (updateTr == t) updateTr = nullptr;
    }

    Transaction* reading() {
        if (!db) throw FbError(text::noDatabase());
        return tr ? tr : db->DefaultTransaction();
    }
    Transaction* writing() {
        if (!db) throw FbError(text::noDatabase());
        return updateTr ? updateTr : db->DefaultUpdateTransaction();
    }

    // Database, transaction and text are handed over on each use, because the caller may have
    // changed them since the statement was last run.
    Statement& stmt(std::unique_ptr<Statement>& s, Transaction* t, const QString& sql) {
        if (!s) s = std::make_unique<Statement>();
        s->SetDatabase(db);
        s->SetTransaction(t);
        s->SetSQL(sql);
        return *s;
    }
};

FbDataSet::FbDataSet(Database* db) : d(std::make_unique<Impl>()) {
    d->q = this;
    // InternalFetch steps with Next before each row it copies. Were the first row already fetched
    // at execution, that first step would skip it.
    d->select.GoToFirstRecordOnExecute = false;
    SetDatabase(db);
}

FbDataSet::~FbDataSet() {
    try {
        Close();
    } catch (...) {
    }
    // Without this the database would go on notifying a destroyed object.
    if (d->db) d->db->impl()->clients.removeOne(d.get());
}

Database* FbDataSet::GetDatabase() const {
    return d->db;
}

void FbDataSet::SetDatabase(Database* db) {
    if (db == d->db) return;
    CheckInactive();
    if (d->db) d->db->impl()->clients.removeOne(d.get());
    d->db = db;
    if (db) db->impl()->clients.append(d.get());
    d->select.SetDatabase(db);
    for (auto* s : {&d->insert, &d->update, &d->del, &d->refresh, &d->gen})
        if (*s) (*s)->SetDatabase(db);
    // A transaction of the database left behind cannot run statements on this one.
    if (d->tr && d->tr->DefaultDatabase() != db) d->tr = nullptr;
    // A transaction already bound to the new database is kept; the empty places are filled below
    // with that database's defaults.
    if (d->updateTr && d->updateTr->DefaultDatabase() != db) d->updateTr = nullptr;
    if (db) {
        if (!d->tr) d->tr = db->DefaultTransaction();
        if (!d->updateTr) d->updateTr = db->DefaultUpdateTransaction();
    }
}

Transaction* FbDataSet::GetTransaction() const {
    return d->tr;
}
void FbDataSet::SetTransaction(Transaction* tr) {
    CheckInactive();
    d->tr = tr;
}
Transaction* FbDataSet::UpdateTransaction() const {
    return d->updateTr;
}
// Allowed while the data set is open, unlike the reading transaction, since each write asks for
// its transaction anew.
void FbDataSet::SetUpdateTransaction(Transaction* tr) {
    d->updateTr = tr;
}

// Hands the current settings to the statement at each call. The parameter and plan methods all
// come through here, so they answer for SelectSQL as it stands now, not as it was at the last
// open.
void FbDataSet::Prepare() {
    d->select.SetDatabase(d->db);
    d->select.SetTransaction(d->reading());
    d->select.TrimCharFields = TrimCharFields;
    d->select.SetSQL(SelectSQL);
    d->select.Prepare();
}

void FbDataSet::UnPrepare() {
    Close();
    d->select.Unprepare();
}

// Turns false as soon as SelectSQL is edited, even though the old text is still prepared.
bool FbDataSet::Prepared() const {
    return d->select.Prepared() && d->select.SQL() == SelectSQL;
}

int FbDataSet::ParamCount() {
    Prepare();
    return d->select.ParamCount();
}

Param* FbDataSet::Params(int index) {
    Prepare();
    return d->select.Params(index);
}

Param* FbDataSet::ParamByName(const QString& name) {
    Prepare();
    return d->select.ParamByName(name);
}

QString FbDataSet::Plan() {
    Prepare();
    return d->select.Plan();
}

// The generator's name is an identifier and cannot be a parameter, so it goes into the text,
// quoted where needed. A generator at 41 with step 1 returns 42. Generators stand outside
// transactions: a rollback does not give the number back.
int64_t FbDataSet::GenId(const QString& generator, int step) {
    Statement& s = d->stmt(d->gen, d->writing(),
                           QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE")
                               .arg(sqlName(callerName(generator)))
                               .arg(step));
    s.ExecQuery();
    const int64_t v = s.Fields(0)->AsInt64();
    s.Close();
    return v;
}

// Overwrites all four modify texts, so callers save their own first. For SELECT ID, CITY AS TOWN
// FROM PLACE with key ID it makes INSERT INTO PLACE (ID, CITY) VALUES (:ID, :TOWN), UPDATE PLACE
// SET ID = :ID, CITY = :TOWN WHERE ID = :OLD_ID, a DELETE with the same condition, and SELECT ID
// AS ID, CITY AS TOWN FROM PLACE WHERE ID = :ID.
void FbDataSet::GenerateSQLs() {
    const QString table = callerName(AutoUpdateOptions.UpdateTableName);
    if (table.isEmpty())
        throw FbError(QStringLiteral("Güncellenecek tablo adı (UpdateTableName) verilmemiş."));
    Prepare();
    auto* si = d->select.impl();
    // Columns of the update table, by the data set's field names; computed columns are read only.
    QStringList computed;
    {
        Statement q(d->db, d->reading());
        q.SetSQL(QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF"
                                " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
                                " WHERE RF.RDB$RELATION_NAME = ? AND F.RDB$COMPUTED_BLR IS NOT NULL"));
        q.Params(0)->SetAsString(table);
        for (q.ExecQuery(); !q.Eof(); q.Next())
            computed << q.Fields(0)->AsString();
    }
    QStringList cols, names;
    QHash<QString, QString> columnOfField;
    for (size_t k = 0; k < si->out.items.size(); ++k) {
        const ColumnInfo& c = si->out.items[k].info;
        // Drops expressions, which have no relation, and columns joined in from other tables;
        // neither can be written through this table.
        if (c.Relation != table || c.Name.isEmpty()) continue;
        const QString field = si->fields[k]->Name();
        // Entered before the computed columns are left out, so a computed column can still be
        // named as a key. Upper case makes the lookup blind to the case used in KeyFields.
        columnOfField.insert(asciiUpper(field), c.Name);
        if (computed.contains(c.Name)) continue;
        cols << c.Name;
        names << field;
    }
    const QStringList keys = splitNames(AutoUpdateOptions.KeyFields);
    if (keys.isEmpty()) throw FbError(QStringLiteral("Anahtar alanlar (KeyFields) verilmemiş."));
    // Two conditions, because the key itself may be edited: UPDATE and DELETE look for the row
    // under its old key, while a refresh after the post must look under the new one.
    QStringList where, refreshWhere;
    for (const QString& k : keys) {
        // A key column missing from the select stops everything here. Left out silently, it would
        // make the condition too wide, and an UPDATE or DELETE could hit other rows.
        const QString col = columnOfField.value(asciiUpper(k));
        if (col.isEmpty())
            throw FbError(QStringLiteral("Anahtar alan %1, %2 tablosunun sorgudaki alanları arasında yok.")
                              .arg(k, table));
        where << sqlName(col) + QStringLiteral(" = ") + paramRef(QStringLiteral("OLD_") + asciiUpper(k));
        refreshWhere << sqlName(col) + QStringLiteral(" = ") + paramRef(asciiUpper(k));
    }
    QStringList colSql, valSql, setSql, selSql;
    for (int i = 0; i < cols.size(); ++i) {
        colSql << sqlName(cols[i]);
        valSql << paramRef(names[i]);
        setSql << sqlName(cols[i]) + QStringLiteral(" = ") + paramRef(names[i]);
    }
    // Goes over the columns again instead of using cols, since the refresh also reads computed
    // columns, whose values may change with a post. The AS names let copyFields find the fields.
    for (size_t k = 0; k < si->out.items.size(); ++k) {
        const ColumnInfo& c = si->out.items[k].info;
        if (c.Relation != table || c.Name.isEmpty()) continue;
        selSql << sqlName(c.Name) + QStringLiteral(" AS ") + sqlName(si->fields[k]->Name());
    }
    const QString t = sqlName(table);
    InsertSQL = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(t, colSql.join(QStringLiteral(", ")), valSql.join(QStringLiteral(", ")));
    UpdateSQL = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                    .arg(t, setSql.join(QStringLiteral(", ")), where.join(QStringLiteral(" AND ")));
    DeleteSQL = QStringLiteral("DELETE FROM %1 WHERE %2").arg(t, where.join(QStringLiteral(" AND ")));
    RefreshSQL = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                     .arg(selSql.join(QStringLiteral(", ")), t, refreshWhere.join(QStringLiteral(" AND ")));
    d->generatedUpdate = true;
}

// The flag makes InternalRefresh run the whole select again even when RefreshSQL is set. It is
// cleared on failure too, or the next plain Refresh would also be a full one.
void FbDataSet::FullRefresh() {
    d->fullRefresh = true;
    try {
        Refresh();
    } catch (...) {
        d->fullRefresh = false;
        throw;
    }
    d->fullRefresh = false;
}

void FbDataSet::InternalOpen() {
    if (SelectSQL.trimmed().isEmpty()) throw FbError(QStringLiteral("Veri kümesinin SELECT cümlesi boş."));
    Prepare();
    // Modify statements edit selected rows; a non-select has none to edit.
    if (d->isSelect() && AutoUpdateOptions.AutoReWriteSqls && !AutoUpdateOptions.UpdateTableName.isEmpty() &&
        (InsertSQL.isEmpty() || UpdateSQL.isEmpty() || DeleteSQL.isEmpty() || RefreshSQL.isEmpty())) {
        // GenerateSQLs replaces all four texts, so those the caller wrote are kept here and put
        // back; only the empty ones end up generated.
        const QString i = InsertSQL, u = UpdateSQL, de = DeleteSQL, r = RefreshSQL;
        GenerateSQLs();
        if (!i.isEmpty()) InsertSQL = i;
        if (!u.isEmpty()) {
            UpdateSQL = u;
            // An UPDATE written by the caller may rightly report no rows, so InternalPost must not
            // take a count of 0 for a missing record.
            d->generatedUpdate = false;
        }
        if (!de.isEmpty()) DeleteSQL = de;
        if (!r.isEmpty()) RefreshSQL = r;
    }
    auto* si = d->select.impl();
    TFieldDefs& defs = FieldDefs();
    defs.Clear();
    std::vector<size_t> izler; // the columns' names so far, folded and hashed
    izler.reserve(si->out.items.size());
    bool herAd = false;
    d->plan.assign(si->out.items.size(), ColPlan());
    for (size_t k = 0; k < si->out.items.size(); ++k) {
        const ColumnInfo& c = si->out.items[k].info;
        ColPlan& p = d->plan[k];
        TFieldType type = ftUnknown;
        int size = 0, precision = 0;
        // Decimal digits that fit the storage whatever their values: a 16-bit integer ends at
        // 32767, so 4 digits are sure; 32 bits give 9 and 64 bits give 18.
        const int storage = c.SqlType == SQL_SHORT ? 4 : c.SqlType == SQL_LONG ? 9 : 18;
        switch (c.Kind) {
        case FieldKind::Char:
            if (c.IsGuid()) {
                type = ftGuid;
                p.put = Put::Guid;
                size = 38;
            } else if (c.IsOctets()) {
                // Binary columns are sized in bytes, text columns in characters.
                type = ftBytes;
                p.put = Put::Bytes;
                size = int(c.Length);
            } else {
                type = ftFixedChar;
                p.put = Put::Char;
                size = c.CharLength;
                p.charLength = c.CharLength;
            }
            break;
        case FieldKind::VarChar:
            if (c.IsOctets()) {
                type = ftVarBytes;
                p.put = Put::Bytes;
                size = int(c.Length);
            } else {
                type = ftString;
                p.put = Put::Text;
                size = c.CharLength;
            }
            break;
        case FieldKind::SmallInt:
            type = ftSmallint;
            p.put = Put::Int32;
            break;
        case FieldKind::Integer:
            type = ftInteger;
            p.put = Put::Int32;
            break;
        case FieldKind::BigInt:
            type = ftLargeint;
            p.put = Put::Int64;
            break;
        case FieldKind::Numeric:
            // The engine gives the scale as a negative power of ten: NUMERIC(9,2) has -2 and
            // becomes 2 decimals here.
            p.scale = -c.Scale;
            precision = storage;
            // Up to four decimals the value stays an exact scaled integer. With more, such as
            // NUMERIC(18,6), it becomes a double, which holds about 15 to 16 digits exactly.
            if (c.Scale >= -4) {
                type = ftBCD;
                p.put = Put::Scaled;
                size = -c.Scale;
            } else {
                type = ftFloat;
                p.put = Put::ScaledDouble;
            }
            break;
        case FieldKind::Float:
        case FieldKind::Double:
            type = ftFloat;
            p.put = Put::Double;
            break;
        case FieldKind::Date:
            type = ftDate;
            p.put = Put::Date;
            break;
        case FieldKind::Time:
            type = ftTime;
            p.put = Put::Date;
            break;
        case FieldKind::TimeStamp:
            type = ftDateTime;
            p.put = Put::Date;
            break;
        case FieldKind::Boolean:
            type = ftBoolean;
            p.put = Put::Bool;
            break;
        case FieldKind::TextBlob:
            type = ftMemo;
            p.put = Put::TextBlob;
            break;
        case FieldKind::Blob:
            type = ftBlob;
            p.put = Put::Blob;
            break;
        default:
            // A type not handled above still gets a field, so column numbers stay in step with the
            // output, but its values are never copied.
            type = ftBytes;
            p.put = Put::Skip;
            break;
        }
        QString name = si->fields[k]->Name();
        // Only a name whose folded hash was met before is searched among the columns so far (every
        // name once one with letters beyond ASCII was met).
        const size_t iz = foldedHash(name);
        herAd = herAd || iz == 0;
        if ((herAd || std::find(izler.begin(), izler.end(), iz) != izler.end()) && defs.IndexOf(name) >= 0) {
            // Columns named ID, ID and ID_1 become ID, ID_1 and ID_1_1: the number rises until the
            // name is free among those already added.
            int n = 1;
            while (defs.IndexOf(name + u'_' + QString::number(n)) >= 0)
                ++n;
            name += u'_' + QString::number(n);
        }
        // Hashes the name as finally given, so a later column that is really called ID_1 is also
        // found to collide.
        izler.push_back(foldedHash(name));
        // Required only when the column comes from a table and refuses NULL. Expressions are never
        // required, and they are read only below.
        TFieldDef& def = defs.Add(name, type, size, !c.Nullable && !c.Relation.isEmpty());
        def.Precision = precision;
        def.Scale = p.scale;
        def.ReadOnly = c.Relation.isEmpty();
        if (!c.Relation.isEmpty()) def.Origin = c.Relation + u'.' + c.Name;
    }
    d->execute();
}

// Adds up to maxRows rows, or all the rest when it is negative, and returns how many it added.
// Exactly maxRows rows leave the cursor open even if none remain; the next call finds that out and
// returns 0.
int FbDataSet::InternalFetch(int maxRows) {
    // One row from the output message: the cursor's current row or the RETURNING values.
    const auto putRow = [this] {
        auto* si = d->select.impl();
        const uint8_t* msg = si->out.data();
        const auto& items = si->out.items;
        const size_t ncol = items.size();
        TRowWriter& w = BeginRow();
        for (size_t k = 0; k < ncol; ++k) {
            const ColPlan& p = d->plan[k];
            const Raw r = detail::rawAt(items[k], msg);
            // Nothing is written for a NULL column; it keeps the state BeginRow gave it.
            if (r.null || p.put == Put::Skip) continue;
            const int col = int(k);
            switch (p.put) {
            case Put::Text:
                w.setUtf8(col, reinterpret_cast<const char*>(r.data), qsizetype(r.length));
                break;
            case Put::Char: {
                // n characters padded to n × bytes-per-character: drop the padding beyond them.
                qsizetype len = qsizetype(r.length);
                const char* s = reinterpret_cast<const char*>(r.data);
                if (TrimCharFields) {
                    while (len > 0 && s[len - 1] == ' ')
                        --len;
                } else {
                    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). A CHAR(3)
                    // holding "şa" may arrive as 12 bytes: 2 for "ş", 1 for "a" and 9 blanks, so
                    // 11 characters. Eight blanks are cut and "şa" with one blank is left.
                    int chars = 0;
                    for (qsizetype i = 0; i < len; ++i)
                        chars += (uchar(s[i]) & 0xC0) != 0x80;
                    while (chars > p.charLength && len > 0 && s[len - 1] == ' ') {
                        --len;
                        --chars;
                    }
                }
                w.setUtf8(col, s, len);
                break;
            }
            case Put::Guid:
                w.setGuid(col, QUuid::fromRfc4122(QByteArrayView(r.data, 16)));
                break;
            case Put::Bytes:
                w.setBytes(col, reinterpret_cast<const char*>(r.data), qsizetype(r.length));
                break;
            case Put::Int32: {
                // The field kind does not tell the width in the message, so the SQL type does. The
                // bytes are copied with memcpy, which needs no alignment of the buffer.
                if (items[k].info.SqlType == SQL_SHORT) {
                    int16_t v;
                    std::memcpy(&v, r.data, 2);
                    w.setInt32(col, v);
                } else {
                    int32_t v;
                    std::memcpy(&v, r.data, 4);
                    w.setInt32(col, v);
                }
                break;
            }
            case Put::Int64: {
                int64_t v;
                std::memcpy(&v, r.data, 8);
                w.setInt64(col, v);
                break;
            }
            case Put::Scaled:
            case Put::ScaledDouble: {
                // Any of the three storage widths is widened to 64 bits, sign included. A
                // NUMERIC(9,2) of 12.34 is stored as 1234 and handed on as 1234 with scale 2.
                int64_t v;
                switch (items[k].info.SqlType) {
                case SQL_SHORT: {
                    int16_t x;
                    std::memcpy(&x, r.data, 2);
                    v = x;
                    break;
                }
                case SQL_LONG: {
                    int32_t x;
                    std::memcpy(&x, r.data, 4);
                    v = x;
                    break;
                }
                default:
                    std::memcpy(&v, r.data, 8);
                }
                if (p.put == Put::Scaled)
                    w.setScaled(col, v, p.scale);
                else {
                    // With 6 decimals 1234567 is divided by 1000000 and gives 1.234567.
                    double div = 1;
                    for (int i = 0; i < p.scale; ++i)
                        div *= 10;
                    w.setDouble(col, double(v) / div);
                }
                break;
            }
            case Put::Double: {
                if (items[k].info.SqlType == SQL_FLOAT) {
                    float f;
                    std::memcpy(&f, r.data, 4);
                    w.setDouble(col, f);
                } else {
                    double v;
                    std::memcpy(&v, r.data, 8);
                    w.setDouble(col, v);
                }
                break;
            }
            case Put::Date:
                w.setDateTime(col, detail::toDateTime(r, {}).value);
                break;
            case Put::Bool:
                w.setBool(col, *r.data != 0);
                break;
            case Put::TextBlob:
            case Put::Blob: {
                // Only the blob id: the content is read when it is first needed.
                uint64_t id;
                // The deferred token must hold the whole blob id, since InternalReadDeferred
                // copies it back bit for bit.
                static_assert(sizeof id == sizeof(ISC_QUAD));
                std::memcpy(&id, r.data, sizeof id);
                w.setDeferred(col, id);
                break;
            }
            case Put::Skip:
                break;
            }
        }
        EndRow();
    };
    if (d->singletonRow) {
        // Cleared before the copy, so the RETURNING row is handed out once; the next call goes on
        // to the cursor test and returns 0.
        d->singletonRow = false;
        putRow();
        return 1;
    }
    if (!d->select.impl()->rs) return 0;
    int n = 0;
    while (maxRows < 0 || n < maxRows) {
        if (!d->select.Next()) {
            d->select.Close(); // the cursor is done; the transaction stays as it is
            break;
        }
        putRow();
        ++n;
    }
    return n;
}

QByteArray FbDataSet::InternalReadDeferred(int col, uint64_t token) {
    // A blob id is good only in the engine transaction that fetched it: once that has ended the
    // record may be gone and the id taken by another record's blob.
    Transaction* t = d->blobTr;
    // An active transaction is not proof enough: the same Transaction object may have ended and
    // been started again since the fetch. Comparing the engine's context number tells the two
    // apart.
    if (!d->db || !t || !t->InTransaction() || t->impl()->context != d->blobContext)
        throw FbError(QStringLiteral("'%1' alanının içeriği okunamıyor: kaydın okunduğu işlem (transaction) "
                                     "sona erdi. Veri kümesini yeniden açın.")
                          .arg(FieldDefs()[col].Name));
    ISC_QUAD id;
    std::memcpy(&id, &token, sizeof id);
    return readBlob(d->db, traHandle(t), id);
}

// For callers that will end the reading transaction while the data set stays open: after that,
// InternalReadDeferred refuses blobs not yet read. All rows are fetched first, as only fetched
// rows have blob ids to read.
void FbDataSet::FetchBlobs() {
    CheckActive();
    FetchAll();
    ReadDeferredValues();
}

void FbDataSet::InternalClose() {
    // A RETURNING row that was never fetched is dropped with the close. The statement itself stays
    // prepared for the next open.
    d->singletonRow = false;
    d->select.Close();
}

// Parameters of a modify statement from a record: ":X" the new value, ":OLD_X" the one before
// the edit (the new one while inserting), ":NEW_X" the new one.
static void bind(Statement& s, const TRecordValues* oldV, const TRecordValues& newV) {
    const int n = s.ParamCount();
    for (int i = 0; i < n; ++i) {
        Param* p = s.Params(i);
        const QString& name = p->Name();
        if (name.isEmpty()) continue;
        // The whole name is tried first, so a field really called OLD_X wins over the prefix. When
        // ID is changed from 5 to 7, :ID gets 7 and :OLD_ID gets 5, which lets an UPDATE find the
        // row it is to change.
        int c = newV.IndexOf(name);
        const TRecordValues* src = &newV;
        if (c < 0 && name.startsWith(QLatin1String("OLD_"))) {
            c = (oldV ? oldV : &newV)->IndexOf(name.mid(4));
            if (oldV) src = oldV;
        } else if (c < 0 && name.startsWith(QLatin1String("NEW_"))) {
            c = newV.IndexOf(name.mid(4));
        }
        // A parameter that matches no field is left as it is, not set to NULL.
        if (c < 0) continue;
        p->SetAsVariant(src->Value(c));
    }
}

static void copyFields(Statement& s, TRecordValues& values) {
    // Matches by name, so the order of the columns does not matter and those unknown to the record
    // are passed over. A statement without output columns changes nothing.
    const int n = s.FieldCount();
    for (int i = 0; i < n; ++i) {
        Field* f = s.Fields(i);
        const int c = values.IndexOf(f->Name());
        if (c >= 0) values.SetValue(c, f->AsVariant());
    }
}

void FbDataSet::InternalInitRecord(TRecordValues& values) {
    const QStringList keys = splitNames(AutoUpdateOptions.KeyFields);
    // One generator gives one number, so a key of several fields is left for the caller to fill.
    // The number is drawn as soon as the record is begun and is used up even if the record is
    // never posted.
    if (AutoUpdateOptions.WhenGetGenID != wgOnNewRecord || AutoUpdateOptions.GeneratorName.isEmpty() ||
        keys.size() != 1)
        return;
    const int c = values.IndexOf(keys[0]);
    if (c >= 0)
        values.SetValue(
            c, Variant::fromInt64(GenId(AutoUpdateOptions.GeneratorName, AutoUpdateOptions.GeneratorStep)));
}

void FbDataSet::InternalPost(TUpdateKind kind, const TRecordValues& oldValues, TRecordValues& newValues) {
    const bool inserting = kind == ukInsert;
    // A second chance for the texts: unlike InternalOpen this does not ask for AutoReWriteSqls,
    // only for a table name and a missing text for this kind of post.
    if ((inserting ? InsertSQL : UpdateSQL).isEmpty() && !AutoUpdateOptions.UpdateTableName.isEmpty()) {
        const QString i = InsertSQL, u = UpdateSQL, de = DeleteSQL, r = RefreshSQL;
        GenerateSQLs();
        if (!i.isEmpty()) InsertSQL = i;
        if (!u.isEmpty()) {
            UpdateSQL = u;
            d->generatedUpdate = false;
        }
        if (!de.isEmpty()) DeleteSQL = de;
        if (!r.isEmpty()) RefreshSQL = r;
    }
    const QString& sql = inserting ? InsertSQL : UpdateSQL;
    if (sql.isEmpty())
        throw FbError(inserting ? QStringLiteral("Veri kümesinin INSERT cümlesi tanımlanmamış.")
                                : QStringLiteral("Veri kümesinin UPDATE cümlesi tanımlanmamış."));
    const QStringList keys = splitNames(AutoUpdateOptions.KeyFields);
    if (inserting && AutoUpdateOptions.WhenGetGenID == wgBeforePost &&
        !AutoUpdateOptions.GeneratorName.isEmpty() && keys.size() == 1) {
        const int c = newValues.IndexOf(keys[0]);
        // A key the user has already filled in is kept; only an empty one draws a number.
        if (c >= 0 && newValues.IsNull(c))
            newValues.SetValue(c, Variant::fromInt64(GenId(AutoUpdateOptions.GeneratorName,
                                                           AutoUpdateOptions.GeneratorStep)));
    }
    Transaction* t = d->writing();
    Statement& s = d->stmt(inserting ? d->insert : d->update, t, sql);
    bind(s, inserting ? nullptr : &oldValues, newValues);
    s.ExecQuery();
    // A generated UPDATE looks for one record by its key, so 0 rows means the record is no longer
    // there under the old key. The error is raised before the commit below.
    if (!inserting && d->generatedUpdate && sql == UpdateSQL && s.RowsAffected() == 0)
        throw FbError(QStringLiteral(
            "Kayıt bulunamadı: başka bir kullanıcı silmiş ya da anahtarını değiştirmiş olabilir."));
    copyFields(s, newValues); // RETURNING values
    if (RefreshAfterPost && !RefreshSQL.isEmpty()) {
        // Runs in the writing transaction, because the row just written may not be committed yet
        // and other transactions would not see it. Keys returned by the server are already in
        // newValues and so take part in the search.
        Statement& r = d->stmt(d->refresh, t, RefreshSQL);
        bind(r, nullptr, newValues);
        r.ExecQuery();
        if (!r.Eof()) copyFields(r, newValues);
        r.Close();
    }
    // Last, so that a failed refresh also leaves the change uncommitted. Retaining keeps the
    // transaction, and cursors open in it, usable.
    if (AutoCommit) t->CommitRetaining();
}

void FbDataSet::InternalDelete(const TRecordValues& values) {
    if (DeleteSQL.isEmpty() && !AutoUpdateOptions.UpdateTableName.isEmpty()) {
        const QString i = InsertSQL, u = UpdateSQL, r = RefreshSQL;
        // GenerateSQLs sets this flag for its own UPDATE. If the earlier UpdateSQL is put back,
        // its earlier mark must come back with it, or a caller's UPDATE would be judged by its row
        // count.
        const bool gen = d->generatedUpdate;
        GenerateSQLs();
        if (!i.isEmpty()) InsertSQL = i;
        if (!u.isEmpty()) {
            UpdateSQL = u;
            d->generatedUpdate = gen;
        }
        if (!r.isEmpty()) RefreshSQL = r;
    }
    if (DeleteSQL.isEmpty()) throw FbError(QStringLiteral("Veri kümesinin DELETE cümlesi tanımlanmamış."));
    Transaction* t = d->writing();
    Statement& s = d->stmt(d->del, t, DeleteSQL);
    // Nothing is being edited, so the same record serves as old and new: :ID and :OLD_ID get the
    // same value.
    bind(s, &values, values);
    s.ExecQuery();
    if (AutoCommit) t->CommitRetaining();
}

bool FbDataSet::InternalRefreshRecord(TRecordValues& values) {
    if (RefreshSQL.isEmpty()) return true; // nothing to re-read with: the row stays as it is
    // The update transaction sees this connection's own changes not yet committed.
    Transaction* w = d->writing();
    Statement& r = d->stmt(d->refresh, w->InTransaction() ? w : d->reading(), RefreshSQL);
    bind(r, nullptr, values);
    r.ExecQuery();
    // False tells the caller that the record was not found; its values are then left untouched.
    const bool found = !r.Eof();
    if (found) copyFields(r, values);
    r.Close();
    return found;
}

void FbDataSet::InternalRefresh() {
    if (!d->fullRefresh && !RefreshSQL.isEmpty()) {
        TDataSet::InternalRefresh();
        return;
    }
    // Without a RefreshSQL, or when a full refresh is asked for, the cursor is closed, the fetch
    // state reset and the same prepared select run again. Field definitions and plan are not
    // rebuilt, so they must still fit the statement; execute also notes the transaction that the
    // new blob ids belong to.
    d->select.Close();
    ResetFetch();
    d->execute();
}

} // namespace fb
