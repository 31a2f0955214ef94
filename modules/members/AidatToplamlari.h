#pragma once
// The members' dues totals kept beside the movement lines: UYE_AIDAT_TOPLAMLARI holds, per member
// number, the debit and credit of the dues lines a balance counts (member lines of documents not
// deleted, with a date). The lines' trigger only ever inserts a row (the change a line made), so two
// workstations saving at once never write the same row; a member's rows are added up when the
// balances are read, and folded into one row now and then (Katla). A balance at a date is the
// member's totals less its lines after that date, read from the lines themselves.
namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace AidatToplamlari {

// Whether the lines' trigger keeps the totals on this database, and the audit trigger beside it
// watches for changes it did not see (both active); else the balances are read from the lines.
bool Tutuluyor(fb::Database& Db);

// Lines changed while the totals' trigger was inactive: the audit trigger marks every transaction
// that changed a movement line the totals' trigger did not see with one row in
// UYE_AIDAT_EKSIKLERI, which commits or rolls back with the lines. Tr: that transaction's
// view, else its own.
bool EksikVar(fb::Database& Db, fb::Transaction* Tr = nullptr);

// Brings the totals level with the lines (a change row for every member where they differ) and
// removes the marks, in one snapshot of its own. Returns the marks removed, -1 when given up
// (another workstation building at the same time).
int YenidenKur(fb::Database& Db);

// The change rows not yet folded (a cheap count on the key's index).
int KatlanmamisSatirSayisi(fb::Database& Db);

// Folds every member's rows into one row, in a transaction of its own. Returns the rows written,
// -1 when given up (another workstation folding at the same time). Safe beside writers: rows of
// lines not yet committed are neither summed nor removed.
int Katla(fb::Database& Db);

// Whether the balances may be read from the totals now: kept, and level with the lines (built
// again first where changes were missed). Folds first when at least EnAz change rows wait.
bool Hazirla(fb::Database& Db, int EnAz = 2000);

} // namespace AidatToplamlari
