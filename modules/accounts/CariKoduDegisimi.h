#pragma once
// Giving an account a new code: the account's KODU and every column that names the account by its
// code change together, in one transaction, or nothing changes.
#include <QString>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace CariKoduDegisimi {

enum TSonuc { ksDegisti, ksKodBos, ksKodKullaniliyor, ksHesapYok };

// Old code to the new one (trimmed, Turkish upper case) in CARI and in the movements, documents,
// papers, related accounts, project tasks and the account's own lists.
TSonuc HesapKoduDegistir(fb::Database& Db, const QString& EskiKod, const QString& YeniKod);
// The same inside the caller's transaction, which it neither commits nor rolls back: the change
// lasts only when the caller commits.
TSonuc HesapKoduDegistir(fb::Database& Db, fb::Transaction& Tr, const QString& EskiKod,
                         const QString& YeniKod);

} // namespace CariKoduDegisimi
