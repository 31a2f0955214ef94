#pragma once
// One SQL statement: prepare, typed parameters (":NAME" and "?"), execute, a forward cursor over
// the result, RETURNING and procedure outputs as fields, plan text and rows affected.
#include "platform/firebird/SqlValue.h"

#include <QString>
#include <memory>

namespace fb {

class Database;
class Transaction;

enum class StatementType {
    Unknown,
    Select,
    Insert,
    Update,
    Delete,
    DDL,
    GetSegment,
    PutSegment,
    ExecProcedure,
    StartTrans,
    Commit,
    Rollback,
    SelectForUpdate,
    SetGenerator,
    SavePoint
};

class Statement {
public:
    explicit Statement(Database* db = nullptr, Transaction* tr = nullptr);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Database* GetDatabase() const;
    void SetDatabase(Database* db);
    // The transaction the statement runs in; without one, the database's default transaction for a
    // select and its default update transaction for anything else.
    Transaction* GetTransaction() const;
    void SetTransaction(Transaction* tr);

    const QString& SQL() const;
    void SetSQL(const QString& sql); // unprepares when the text changes

    // Fetch the first row right after ExecQuery of a select (on by default).
    bool GoToFirstRecordOnExecute = true;
    // CHAR values lose their trailing blanks when read.
    bool TrimCharFields = false;

    void Prepare();
    void Unprepare();
    bool Prepared() const;

    int ParamCount(); // prepares when needed
    Param* Params(int index);
    Param* ParamByName(const QString& name); // a leading ':' is ignored; nullptr when unknown
    bool ParamExists(const QString& name);

    // Select: opens the cursor (and fetches the first row); anything else: executes, and the
    // RETURNING values or procedure outputs are the fields. The transaction is started if needed.
    void ExecQuery();
    bool Next(); // false and Eof at the end
    bool Eof() const;
    bool Bof() const;        // on the first row
    bool Open() const;       // a cursor is open
    int RecordCount() const; // rows fetched so far
    void Close();            // closes the cursor

    int FieldCount();
    Field* Fields(int index);
    Field* FieldByName(const QString& name); // by alias, then field name; nullptr when unknown
    bool FieldExists(const QString& name);

    QString Plan();
    StatementType SQLType();
    // Rows changed by the last execution (insert, update, delete; a select counts its fetches).
    int64_t RowsAffected();

    struct Impl;
    Impl* impl() const { return d.get(); }

private:
    std::unique_ptr<Impl> d;
};

// The SQL text with every ":NAME" turned into "?" (outside strings, quoted names and comments;
// texts of CREATE/ALTER/RECREATE and EXECUTE BLOCK are left alone), and the names in order of
// their places ("" for a "?"). Names are upper-cased (a–z only) unless written in double quotes.
struct ParsedSql {
    QString sql;
    QStringList names;
};
ParsedSql ConvertNamedParams(const QString& sql);

} // namespace fb
