#pragma once
// The firm's cash-register definitions (YAZARKASA): the list's statement and the delete of a row.
#include <QStringList>

namespace fb {
class Database;
}

namespace YazarKasaTanimlari {

QStringList ListeSorgusu();
void YazarKasaSil(fb::Database& Db, int ID);

} // namespace YazarKasaTanimlari
