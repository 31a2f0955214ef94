#pragma once
// The checks a restored database passes before it takes the old one's place: it is one of the
// program's (its data version reads) and each table holds the rows the backup held.
#include <QString>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace VeritabaniDenetimi {

// Whether the database's data version row reads; false when the table or its row is missing.
bool VeriSurumuOkunur(fb::Database& Db, fb::Transaction& Tr);
// The rows of the table, named as the design writes it (quoted). Throws fb::FbError.
qint64 SatirSayisi(fb::Database& Db, fb::Transaction& Tr, const QString& Tablo);

} // namespace VeritabaniDenetimi
