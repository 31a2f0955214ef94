#pragma once
// What the association's books of one row a record share (the decision book, the register of the
// receipt books): a record read by its ID, saved by replacing its row in one transaction, listed in
// read transaction, its dates held as days.
#include "platform/types/DateTime.h"

#include <QString>
#include <functional>

namespace fb {
class Database;
class Field;
class Statement;
} // namespace fb

namespace DernekDefteri {

using TKomut = std::function<void(fb::Statement&)>;

// The day of a moment (its time dropped).
TDateTime Gun(TDateTime T);
// The day a field holds; Null, and where SifirBos the zero date, read as empty.
TDateTime GunOku(fb::Field* F, bool SifirBos = false);
// Deletes the book's row of ID (below 0: none) and runs Ekle (an INSERT … RETURNING ID of the
// program's) with the parameters Doldur sets, in one transaction; returns the new row's ID.
int SatiriDegistir(fb::Database& Db, const QString& Tablo, int ID, const QString& Ekle, const TKomut& Doldur);
// Hands the book's row of ID to Oku; false when there is none.
bool SatirOku(fb::Database& Db, const QString& Tablo, int ID, const TKomut& Oku);

} // namespace DernekDefteri
