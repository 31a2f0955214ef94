#pragma once
// Private to the Firebird layer: the inner state of the connection objects.
#include "platform/firebird/Convert.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/FbApi.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QHash>
#include <QList>
#include <memory>
#include <vector>

namespace fb {

// An object that holds handles of a database and must let them go when it closes.
struct DbClient {
    virtual ~DbClient() = default;
    virtual void databaseClosing() = 0;                // free every handle of the attachment
    virtual void databaseDestroyed() = 0;              // forget the database
    virtual void transactionDestroyed(Transaction*) {} // forget a transaction of the database
};

struct Database::Impl {
    Firebird::IAttachment* att = nullptr;
    std::unique_ptr<Transaction> ownRead, ownUpdate;
    Transaction* defaultTr = nullptr;
    Transaction* defaultUpdateTr = nullptr;
    QList<DbClient*> clients;
    QList<Transaction*> transactions;
    api::Status st;
    bool lostTold = false; // OnLostConnect ran (or the connection is being let go)

    Firebird::IAttachment* attachment(); // throws when not connected
};

struct Transaction::Impl {
    Database* db = nullptr;
    Firebird::ITransaction* tra = nullptr;
    // Which engine transaction the handle is: new at every start, unique in the process, kept by
    // the retaining commit and rollback (blob ids fetched in it stay valid until it ends).
    uint64_t context = 0;
    api::Status st;

    Firebird::ITransaction* handle(); // throws when not active
    void closeCursors();              // statements reading in this transaction
};

// The one place that names the program's texts of the layer.
namespace text {
inline QString notConnected() {
    return QStringLiteral("Veritabanı bağlantısı açık değil.");
}
inline QString noDatabase() {
    return QStringLiteral("Veritabanı tanımlanmamış.");
}
inline QString notActive() {
    return QStringLiteral("İşlem (transaction) başlatılmamış.");
}
} // namespace text

struct Statement::Impl : DbClient {
    Statement* q = nullptr;
    Database* db = nullptr;
    Transaction* tr = nullptr;
    QString sql;
    ParsedSql parsed;
    Firebird::IStatement* stmt = nullptr;
    Firebird::IMessageMetadata* inMeta = nullptr;
    Firebird::IMessageMetadata* outMeta = nullptr;
    detail::Message in, out;
    std::vector<std::unique_ptr<Param>> params;
    QHash<QString, int> paramIndex;
    std::vector<std::unique_ptr<Field>> fields;
    QHash<QString, int> fieldIndex;
    Firebird::IResultSet* rs = nullptr;
    Transaction* cursorTr = nullptr; // the transaction of the open cursor or of the last execute
    unsigned type = 0;
    bool eof = true;
    int fetched = 0;
    api::Status st;

    void databaseClosing() override;
    void databaseDestroyed() override;
    void transactionDestroyed(Transaction* t) override {
        if (tr == t) {
            closeCursor();
            tr = nullptr;
        }
        if (cursorTr == t) {
            closeCursor();
            cursorTr = nullptr;
        }
    }
    Transaction* effectiveTransaction();
    void prepare();
    void unprepare();
    void closeCursor() noexcept;
    void writeBlobs(Firebird::ITransaction* tra);
    bool fetch();
};

Firebird::ITransaction* traHandle(Transaction* tr);
QByteArray readBlob(Database* db, Firebird::ITransaction* tra, const ISC_QUAD& id);
void writeBlob(Database* db, Firebird::ITransaction* tra, const QByteArray& data, ISC_QUAD& id);
QString asciiUpper(const QString& s);

} // namespace fb
