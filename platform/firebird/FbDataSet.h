#pragma once
// The Firebird data set: a select with named parameters, rows fetched on demand or all at once,
// and the insert, update, delete and refresh statements (written or generated from the update
// table and its key fields) that write edited rows back in the update transaction.
#include "platform/data/DataSet.h"

#include <QString>
#include <memory>

namespace fb {

class Database;
class Transaction;
class Statement;
class Param;

// When a new record takes its key from the generator.
enum TWhenGetGenID { wgNever, wgOnNewRecord, wgBeforePost };

struct TAutoUpdateOptions {
    QString UpdateTableName; // the table the modify statements write
    QString KeyFields;       // its key fields, "ID" or "A;B"
    QString GeneratorName;   // a generator (sequence) for a single key field
    TWhenGetGenID WhenGetGenID = wgNever;
    int GeneratorStep = 1;
    bool AutoReWriteSqls = false; // generate missing modify statements when the data set opens
};

class FbDataSet : public TDataSet {
public:
    explicit FbDataSet(Database* db = nullptr);
    ~FbDataSet() override;

    Database* GetDatabase() const;
    // Also gives the data set the database's default transaction and default update transaction
    // when it has none of its own yet.
    void SetDatabase(Database* db);
    Transaction* GetTransaction() const; // reading
    void SetTransaction(Transaction* tr);
    Transaction* UpdateTransaction() const; // writing
    void SetUpdateTransaction(Transaction* tr);

    QString SelectSQL;
    QString InsertSQL; // parameters: ":FIELD" new values, ":OLD_FIELD" values before the edit
    QString UpdateSQL;
    QString DeleteSQL;
    QString RefreshSQL; // one row by its key; also run after each post when set
    TAutoUpdateOptions AutoUpdateOptions;
    bool AutoCommit = false;      // commit retaining the update transaction after each post/delete
    bool TrimCharFields = false;  // CHAR values lose their trailing blanks
    bool RefreshAfterPost = true; // re-read a posted row through RefreshSQL when there is one

    void Prepare();
    void UnPrepare(); // closes first
    bool Prepared() const;
    int ParamCount();
    Param* Params(int index);
    Param* ParamByName(const QString& name); // nullptr when the select has no such parameter
    QString Plan();

    // Writes InsertSQL, UpdateSQL, DeleteSQL and RefreshSQL from the update table, its key fields
    // and the select's columns of that table (prepares the select).
    void GenerateSQLs();
    // Runs the select again and returns to the same record number.
    void FullRefresh();
    // Blob columns are fetched as ids and read when a value is first needed, in the transaction
    // that fetched the row; once that has ended (commit or rollback, not their retaining forms)
    // an unread blob is refused with an error. FetchBlobs fetches every row and reads every blob
    // now, so that they stay readable afterwards.
    void FetchBlobs();

    // The next value of the generator.
    int64_t GenId(const QString& generator, int step = 1);

protected:
    void InternalOpen() override;
    int InternalFetch(int maxRows) override;
    void InternalClose() override;
    void InternalPost(TUpdateKind kind, const TRecordValues& oldValues, TRecordValues& newValues) override;
    void InternalDelete(const TRecordValues& values) override;
    bool InternalRefreshRecord(TRecordValues& values) override;
    void InternalRefresh() override;
    void InternalInitRecord(TRecordValues& values) override;
    QByteArray InternalReadDeferred(int col, uint64_t token) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace fb
