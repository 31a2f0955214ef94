#pragma once
// The deletion of a card that other rows may still name (a warehouse, an import or export file): the
// card's row locked, the rows that name it looked for and the card deleted in one write transaction,
// so the answer holds for what is deleted.
#include <QString>
#include <functional>

namespace fb {
class Database;
class Statement;
class Transaction;
} // namespace fb

namespace KartSilme {

enum TKartSilmeSonucu {
    ksSilindi,      // the card's row is gone
    ksKullaniliyor, // another row names it: nothing deleted
    ksBulunamadi,   // no such card (another user deleted it)
};

// In a transaction that waits up to 30 seconds for a lock: Kilitle locks the card's row (false where
// there is none), Kullaniliyor tells whether a row still names it, and SilSql (its parameters set by
// Bagla) deletes it. Only a card found and unused is deleted; an error rolls back and is raised again.
TKartSilmeSonucu KartSil(fb::Database& Db, const std::function<bool(fb::Transaction&)>& Kilitle,
                         const std::function<bool(fb::Transaction&)>& Kullaniliyor, const QString& SilSql,
                         const std::function<void(fb::Statement&)>& Bagla);

} // namespace KartSilme
