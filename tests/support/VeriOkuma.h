#pragma once
// What a test writes into its database, each write committed, and reads back from it, each read
// in a fresh read transaction.
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QStringList>

namespace TestSupport {

// One statement in a write transaction of its own, committed; Degerler fill its parameters in turn.
inline void Calistir(fb::Database& Db, const QString& Sql, const QList<Variant>& Degerler = {}) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    if (Degerler.isEmpty()) {
        Db.ExecuteImmediate(Sql, &tr);
    } else {
        fb::Statement q(&Db, &tr);
        q.SetSQL(Sql);
        for (int i = 0; i < Degerler.size(); ++i)
            q.Params(i)->SetAsVariant(Degerler[i]);
        q.ExecQuery();
    }
    tr.Commit();
}

// Statements in one committed transaction.
inline void Calistir(fb::Database& Db, const QStringList& Komutlar) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    for (const QString& k : Komutlar)
        Db.ExecuteImmediate(k, &tr);
    tr.Commit();
}

// Statements each committed before the next runs (a table made is there for the rows after it).
inline void Sirayla(fb::Database& Db, const QStringList& Komutlar) {
    for (const QString& k : Komutlar)
        Calistir(Db, k);
}

// The first field of the first row as stored (not trimmed); Bos when there is no row or it is Null.
inline QString IlkAlan(fb::Database& Db, const QString& Sql, const QString& Bos = {},
                       const QList<Variant>& Degerler = {}) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(Sql);
    for (int i = 0; i < Degerler.size(); ++i)
        q.Params(i)->SetAsVariant(Degerler[i]);
    q.ExecQuery();
    const QString v = q.Eof() || q.Fields(0)->IsNull() ? Bos : q.Fields(0)->AsString();
    q.Close();
    tr.Commit();
    return v;
}

// The first field of the first row as a whole number (a count).
inline int Sayi(fb::Database& Db, const QString& Sql) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(Sql);
    q.ExecQuery();
    const int n = q.Fields(0)->AsInteger();
    q.Close();
    tr.Commit();
    return n;
}

// How many rows of the table meet Kosul (all of them when it is empty).
inline int SatirSayisi(fb::Database& Db, const QString& Tablo, const QString& Kosul = {}) {
    return Sayi(Db, QStringLiteral("SELECT COUNT(*) FROM ") + Tablo +
                        (Kosul.isEmpty() ? QString() : QStringLiteral(" WHERE ") + Kosul));
}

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
