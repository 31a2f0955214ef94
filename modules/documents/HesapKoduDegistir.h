#pragma once
// Renaming an account code in the journal lines, when the stock list changes the accounting codes
// of its cards in bulk: the posted lines (MUHFISI) that carry the old code exactly take the new one.
#include <QString>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace OrtakIslemler {

// The width of MUHFISI.HESAP_KODU.
constexpr int MuhFisiHesapKoduUzunlugu = 20;

// Every journal line whose HESAP_KODU equals the old code gets the new one, all in one transaction:
// the caller's, or one of its own that it commits. Codes that only begin with the old one, and
// every other table, stay as they are. Nothing happens for an empty new or old code or an unchanged
// one;
// a new code wider than the column is refused. Returns the number of lines renamed.
int MuhasebeKodunuDegistir(fb::Database& Db, const QString& YeniHesapKodu, const QString& EskiHesapKodu,
                           fb::Transaction* Tr = nullptr);

} // namespace OrtakIslemler
