#pragma once
// Totals kept beside a table of lines, the same way wherever they are kept (the accounts' totals
// beside the journal lines, the members' dues totals beside their movement lines): the lines' trigger
// only ever inserts a change row, so two workstations writing at once never write the same row; an
// always-active audit trigger beside it marks, with one row in the marks table, every transaction
// that changed a line the totals' trigger did not see; the change rows of one key are added up when
// the balances are read, and folded into one row now and then (Katla); a rebuild brings the totals
// level with the lines where changes were missed (YenidenKur).
// The totals table has ID (change rows positive, folded rows negative, from the generator
// <totals table>_ID_AI), the key columns, BORC and ALACAK.
#include <QString>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace TutulanToplamlar {

// What one set of totals is kept in: names of this program's own tables and triggers.
struct TTanim {
    QString SatirTablosu;         // the lines the triggers watch
    QString ToplamTablosu;        // the change rows and folded rows
    QString EksikTablosu;         // the audit trigger's marks
    QString YazanTetikleyici;     // the trigger that writes the change rows
    QString DenetimTetikleyicisi; // the audit trigger
    QString Anahtar;              // the key columns of a total, as listed in a statement
    // A key column folded one value at a time while few values wait (the month of a total); empty:
    // every fold is one pass over the change rows.
    QString DonemAlani;
    // The statement that inserts, for every key where the lines and the totals differ, the change
    // row that brings the totals level with the lines.
    QString YenidenKurma;
};

// Whether the lines' trigger keeps the totals on this database, and the audit trigger beside it
// watches for changes it did not see (both active); else the balances are read from the lines.
bool Tutuluyor(const TTanim& T, fb::Database& Db);

// Whether a transaction marked lines changed that the totals' trigger did not see. The mark commits
// or rolls back with the lines, so a change still uncommitted is found once it commits. Tr: that
// transaction's view, else a read transaction of its own.
bool EksikVar(const TTanim& T, fb::Database& Db, fb::Transaction* Tr = nullptr);

// Removes the marks and brings the totals level with the lines, in one snapshot of its own: the
// rows and marks of changes that commit meanwhile are not in it and stay. Returns the marks removed,
// -1 when given up (another workstation building at the same time).
int YenidenKur(const TTanim& T, fb::Database& Db);

// The change rows not yet folded (a cheap count on the key's index).
int KatlanmamisSatirSayisi(const TTanim& T, fb::Database& Db);

// Folds the change rows into one row per key, in a snapshot of its own; rows another workstation
// folds at the same time give the whole fold up (tried again the next time). Returns the values of
// DonemAlani folded where it is given, else the rows written; -1 when given up. Safe beside
// writers: rows of lines not yet committed are neither summed nor removed.
int Katla(const TTanim& T, fb::Database& Db);

// Folds when at least EnAz change rows wait; a fold that fails is left (it only saves work later).
void GerekirseKatla(const TTanim& T, fb::Database& Db, int EnAz);

// Whether the balances may be read from the totals now: kept, and level with the lines (built again
// first where changes were missed). Folds first when at least EnAz change rows wait.
bool Hazirla(const TTanim& T, fb::Database& Db, int EnAz);

} // namespace TutulanToplamlar
