#pragma once
// Statements a benchmark runs on its database to set it up, each call in one committed write
// transaction.
#include "platform/firebird/Database.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>

namespace bench {

inline void Calistir(fb::Database& Db, const QString& Sql) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    Db.ExecuteImmediate(Sql, &tr);
    tr.Commit();
}

inline void Calistir(fb::Database& Db, const QStringList& Komutlar) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    for (const QString& k : Komutlar)
        Db.ExecuteImmediate(k, &tr);
    tr.Commit();
}

} // namespace bench
