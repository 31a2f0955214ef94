#pragma once
// Deleting one row of a members' table by its ID, in a transaction of its own.
#include <QString>

namespace fb {
class Database;
}

namespace UyeSatirSilme {

// Deletes the row of this ID from the table (a name written in the program, never typed by a
// user); false when there was no such row.
bool IdIleSil(fb::Database& Db, const QString& Tablo, int ID);

} // namespace UyeSatirSilme
