#pragma once
// The checks a restored database passes before it takes the old one's place: it is one of the
// program's (its data version reads) and each table holds the rows the backup held.
#include <QString>
#include <QStringList>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace VeritabaniDenetimi {

// Whether the database's data version row reads; false when the table or its row is missing.
bool VeriSurumuOkunur(fb::Database& Db, fb::Transaction& Tr);
// The rows of the table, named as the design writes it (quoted). Throws fb::FbError.
qint64 SatirSayisi(fb::Database& Db, fb::Transaction& Tr, const QString& Tablo);

// The indexes of the database's own tables, those of foreign keys last, the primary keys' left out
// (the rebuild of the indexes switches each off and on again). Throws fb::FbError.
QStringList YenidenKurulacakIndeksler(fb::Database& Db);
// Switches one index, named as the catalogue gives it, off or on in a transaction of its own;
// false when the engine refuses.
bool IndeksDurumuAyarla(fb::Database& Db, const QString& Ad, bool Aktif);

} // namespace VeritabaniDenetimi
