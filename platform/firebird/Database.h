#pragma once
// A Firebird database connection. A plain path opens with the embedded engine; "host:path" and
// "host/port:path" go through a server.
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace fb {

class Transaction;

// A connection text read the one way every part of the program reads it: the server it names, if
// any, and the path on that server. Forms: a plain path (this machine, embedded engine; "C:\..."
// and "D:/..." are drive letters), "host:path", "host/port:path", "[v6 address]/port:path",
// "inet://host:port/path" (also inet4, inet6, wnet) and "\\host\path". A text whose part before
// the first ":" is no host name (empty, or holding "/", "\" or a blank) names no server.
struct Location {
    QString Host; // empty: no server
    QString Port; // empty: the server's default port
    QString Path; // the whole text when there is no server
    bool IsLocal() const { return Host.isEmpty(); }
    // "host" or "host/port": how the server's service manager is addressed; empty when local.
    QString ServerAddress() const;
    // A server that runs on this machine (localhost, a loopback address or this machine's name):
    // its paths are this machine's paths.
    bool OnThisMachine() const;
};
Location ParseLocation(const QString& text);

// Makes the folder that is to hold the database file `dbName` when that folder is on this machine
// (a local path, or a server on this machine); the engine creates files but no folders. True
// when the folder exists afterwards or lies on another machine.
bool MakeDatabaseFolder(const QString& dbName);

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
    // -1: the database's own setting. 1 or 0: Open and CreateDatabase set the engine to write each
    // page through to the disk (forced writes) or to leave that to the system, for the database.
    int ForcedWrites = -1;
    // Pages the embedded engine keeps in memory for a database file it opens on this machine (the
    // first attachment to the file in the process decides); 0 leaves the engine's own setting of
    // 2 048. The system's file cache holds the file's pages as well, so a desktop's one user loses
    // little by a smaller one: 256, the engine's own choice where each connection has a process of
    // its own. A server's databases keep the server's setting.
    int CachePages = 256;
    // Further engine settings for a database file opened on this machine, one `Name = value` a
    // line (the first attachment to the file in the process decides); empty: none.
    QByteArray EngineSettings;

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
    // True when the connection text names no server (ParseLocation).
    static bool IsLocalPath(const QString& dbName);

    struct Impl;
    Impl* impl() const { return d.get(); }

private:
    std::unique_ptr<Impl> d;
};

} // namespace fb
