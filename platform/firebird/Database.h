#pragma once
// A Firebird database connection. A plain path opens with the embedded engine; "host:path" and
// "host/port:path" go through a server.
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace fb {

class Transaction;

class Database {
public:
    Database();
    ~Database(); // closes
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Connection settings, read by Open and CreateDatabase.
    QString DBName; // path or connection text
    QString UserName;
    QString Password; // from the caller's settings; never built in
    QString RoleName;
    QString ConnectCharSet = QStringLiteral("UTF8");
    int SQLDialect = 3;
    // Settings of a new database file.
    int PageSize = 4096;
    QString DefaultCharSet = QStringLiteral("WIN1254");

    void Open();
    void Close(); // ends (rolls back) open transactions, frees statements, detaches
    bool Connected() const;
    // Creates the file with PageSize, SQLDialect and DefaultCharSet; stays connected.
    void CreateDatabase();
    void DropDatabase(); // connected database only; closes it

    // Called once per attachment when a call on it fails because the connection is gone (network
    // error, lost connection, attachment killed or database shut down), before the caller gets
    // the error. Closing the database tells nothing; the next Open arms it again.
    std::function<void()> OnLostConnect;

    // Transactions the database's statements and data sets use unless given their own. They are
    // the database's own objects (read committed; the update one writes) unless replaced; a
    // replacement is not owned.
    Transaction* DefaultTransaction() const;
    Transaction* DefaultUpdateTransaction() const;
    void SetDefaultTransaction(Transaction* tr);
    void SetDefaultUpdateTransaction(Transaction* tr);

    // Runs one statement without parameters in `tr` (default: the default update transaction,
    // started when needed; the caller commits).
    void ExecuteImmediate(const QString& sql, Transaction* tr = nullptr);

    // "3.0.11" and the like, from the attachment.
    QString ServerVersion();
    // True when the connection text names no server.
    static bool IsLocalPath(const QString& dbName);

    struct Impl;
    Impl* impl() const { return d.get(); }

private:
    std::unique_ptr<Impl> d;
};

} // namespace fb
