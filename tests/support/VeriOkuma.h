#pragma once
// What a test reads back from its database, each read in a fresh read transaction.
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QStringList>

namespace TestSupport {

// The rows of a select, each one's fields trimmed and joined by "|" (Null as "<null>").
inline QStringList Satirlar(fb::Database& Db, const QString& Sql) {
    QStringList r;
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(Sql);
    q.ExecQuery();
    while (!q.Eof()) {
        QStringList s;
        for (int i = 0; i < q.FieldCount(); ++i)
            s << (q.Fields(i)->IsNull() ? QStringLiteral("<null>") : q.Fields(i)->AsString().trimmed());
        r << s.join(u'|');
        q.Next();
    }
    q.Close();
    tr.Commit();
    return r;
}

// The first row as Satirlar gives it; empty when there is none.
inline QString Deger(fb::Database& Db, const QString& Sql) {
    const QStringList s = Satirlar(Db, Sql);
    return s.isEmpty() ? QString() : s.first();
}

} // namespace TestSupport
