#pragma once
// The firm's cash-register definitions (YAZARKASA): the list's statement and the delete of a row.
#include "core/db/KitaplikDepo.h"

#include <QStringList>
#include <vector>

namespace fb {
class Database;
}

namespace YazarKasaTanimlari {

QStringList ListeSorgusu();
// Every register, by code.
std::vector<Kitaplik::TYazarKasaKaydi> YazarKasalar(fb::Database& Db);
void YazarKasaSil(fb::Database& Db, int ID);

} // namespace YazarKasaTanimlari
