#pragma once
// Giving an account a new code: the account's KODU and every column that names the account by its
// code change together, in one transaction, or nothing changes.
#include <QString>

namespace fb {
class Database;
}

namespace CariKoduDegisimi {

enum TSonuc { ksDegisti, ksKodBos, ksKodKullaniliyor, ksHesapYok };

// Old code to the new one (trimmed, Turkish upper case) in CARI and in the movements, documents,
// papers, related accounts, project tasks and the account's own lists.
TSonuc HesapKoduDegistir(fb::Database& Db, const QString& EskiKod, const QString& YeniKod);

} // namespace CariKoduDegisimi
