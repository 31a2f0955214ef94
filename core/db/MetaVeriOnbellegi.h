#pragma once
// The columns and primary keys of tables as the system tables give them, read once per attachment
// so that generating a statement does not cost a metadata query each time.
// An attachment is recognised by a small read-only transaction kept on it: the database rolls it
// back when it closes (or goes away), and the next lookup reads the system tables again.
#include <QString>
#include <QStringList>

namespace fb {
class Database;
}

namespace MurvaDB::MetaVeriOnbellegi {

// The column names of the table in column order (empty when the table does not exist).
QStringList Alanlar(fb::Database* Db, const QString& TabloAdi);
// The primary-key columns of the table in key order.
QStringList BirincilAnahtar(fb::Database* Db, const QString& TabloAdi);
// Forgets what was read on the database (after DDL); none forgets everything.
void Temizle(fb::Database* Db = nullptr);
// Number of system-table queries run so far (tests and benchmarks).
int SorguSayisi();

} // namespace MurvaDB::MetaVeriOnbellegi
