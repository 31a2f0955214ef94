#pragma once
// The checks a restored database passes before it takes the old one's place: it is one of the
// program's (its data version reads) and each table holds the rows the backup held.
#include <QByteArray>
#include <QList>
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

// What one table holds: its rows and a digest of their values that does not depend on the order
// in which the engine returns them (so a restored copy, whose rows may come in another order,
// gives the same digest exactly when it holds the same rows).
struct TTabloOzeti {
    QString Ad;
    qint64 Satir = 0;
    QByteArray Ozet; // 32 bytes
    bool operator==(const TTabloOzeti&) const = default;
};
// Every table of the database's own that keeps data (no views, external or temporary tables), in
// name order, read in Tr (a snapshot, so that all tables show one moment). Throws fb::FbError.
QList<TTabloOzeti> TabloOzetleri(fb::Database& Db, fb::Transaction& Tr);

// The users' attachments to the database other than Db's own. Throws fb::FbError.
qint64 BaskaBaglantiSayisi(fb::Database& Db);

// The indexes of the database's own tables, those of foreign keys last, the primary keys' left out
// (the rebuild of the indexes switches each off and on again). Throws fb::FbError.
QStringList YenidenKurulacakIndeksler(fb::Database& Db);
// Switches one index, named as the catalogue gives it, off or on in a transaction of its own;
// false when the engine refuses.
bool IndeksDurumuAyarla(fb::Database& Db, const QString& Ad, bool Aktif);

} // namespace VeritabaniDenetimi
