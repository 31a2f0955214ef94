#pragma once
// A transaction with explicit parameters, as the data layer starts and ends them.
#include <QString>
#include <QStringList>
#include <memory>

namespace fb {

class Database;

class Transaction {
public:
    explicit Transaction(Database* db = nullptr);
    ~Transaction(); // rolls back when still active
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Database* DefaultDatabase() const;
    void SetDefaultDatabase(Database* db); // only while not active

    // Parameters by their names: "read", "write", "wait", "nowait", "lock_timeout=N",
    // "read_committed", "rec_version", "no_rec_version", "concurrency" (snapshot),
    // "consistency", "autocommit", "no_auto_undo". Read at StartTransaction.
    QStringList TRParams;

    // Ready-made parameter sets.
    static QStringList ReadParams();     // read, read_committed, rec_version, nowait
    static QStringList WriteParams();    // write, read_committed, rec_version, nowait
    static QStringList SnapshotParams(); // write, concurrency, nowait

    void StartTransaction();
    void Commit();
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();
    bool InTransaction() const;
    bool Active() const { return InTransaction(); }
    // Starts the transaction unless it is active.
    void EnsureStarted();

    struct Impl;
    Impl* impl() const { return d.get(); }

private:
    std::unique_ptr<Impl> d;
};

} // namespace fb
