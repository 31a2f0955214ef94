#pragma once
// The account totals kept beside the journal lines: MUHFISI_TOPLAMLARI holds, per account code and
// month (DONEM = year * 100 + month, 0 for a line without a date), the debit and credit of the lines
// the balances count. The lines' trigger only ever inserts a row (the change a line made), so two
// workstations posting at once never write the same row; the rows of one account and month are
// added up when the balances are read, and folded into one row now and then (Katla).
// The balances of a date range take the whole months from the totals and the days at the range's
// edges from the lines themselves.
#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>

namespace fb {
class Database;
class Statement;
class Transaction;
} // namespace fb

namespace HesapToplamlari {

// The journal-line kinds the balances leave out (openings and closings of other books).
inline constexpr const char* kSayilmayanIslemTurleri = "55,69,70,71,72";

// How a date range is read: the months the totals answer and the days left at its edges.
struct TDonemAraligi {
    bool Toplamlardan = false;  // false: no whole month inside, the range is read from the lines
    bool DonemFiltresi = false; // false: every month, and the lines without a date
    int IlkDonem = 0, SonDonem = 0;
    // Days before the first whole month and after the last one, read from the lines (invalid: none).
    QDate OnKenarBas, OnKenarSon, ArkaKenarBas, ArkaKenarSon;
};

// Bas, Bit: 0 is open; only the date part counts.
TDonemAraligi DonemAraligi(TDateTime Bas, TDateTime Bit);

// The balance statement over the totals and the edge days: HESAP_KODU, BORC, ALACAK, one row per
// code in the character set's binary order; its parameters are set by ParametreleriVer.
QString BakiyeSorgusu(const TDonemAraligi& Aralik);
void ParametreleriVer(fb::Statement& Komut, const TDonemAraligi& Aralik);

// Whether the lines' trigger keeps the totals on this database, and the audit trigger beside it
// watches for changes it did not see (both active); else the balances are read from the lines.
bool Tutuluyor(fb::Database& Db);

// Lines changed while the totals' trigger was inactive. The audit trigger (always active, after
// the totals' trigger) marks every transaction that changed a line the totals' trigger did not
// see with one row in MUHFISI_TOPLAM_EKSIKLERI; the row commits or rolls back with the lines, so a
// change still uncommitted is found once it commits. Tr: that transaction's view, else its own.
bool EksikVar(fb::Database& Db, fb::Transaction* Tr = nullptr);

// Brings the totals level with the lines (a change row for every account and month where they
// differ) and removes the marks, in one snapshot of its own: the rows and marks of changes that
// commit meanwhile are not in it and stay. Returns the marks removed, -1 when given up (another
// workstation building at the same time).
int YenidenKur(fb::Database& Db);

// The change rows not yet folded (a cheap count on the key's index).
int KatlanmamisSatirSayisi(fb::Database& Db);

// Folds the rows of every month that has change rows into one row per code, in a transaction of
// its own; a month another workstation folds at the same time is left to it (the whole fold is
// then given up and tried again the next time). Returns the months folded, -1 when given up.
// Safe beside writers: rows of lines not yet committed are neither summed nor removed.
int Katla(fb::Database& Db);

// Folds when at least EnAz change rows wait (the trial balance calls it before reading).
void GerekirseKatla(fb::Database& Db, int EnAz = 2000);

} // namespace HesapToplamlari
