#pragma once
// The warehouses (DEPO) as the warehouse screens keep them: whether a code is taken, and the
// deletion of a warehouse that no movement names.
#include "modules/stock/KartSilme.h"

#include <QString>

namespace fb {
class Database;
}

namespace Depolar {

enum TDepoSilmeSonucu {
    dsSilindi = KartSilme::ksSilindi,           // the row is gone
    dsKullaniliyor = KartSilme::ksKullaniliyor, // a movement row names its code: nothing deleted
    dsBulunamadi = KartSilme::ksBulunamadi,     // no such row (another user deleted it)
};

// Deletes the warehouse of the id unless a movement row (of any document, a deleted one too)
// names its code. The check and the delete are one transaction, and the row is locked first, so
// the answer holds for what is deleted.
TDepoSilmeSonucu DepoSil(fb::Database& Db, int ID, QString* Kod = nullptr);
// Whether a warehouse of exactly this code exists.
bool DepoKoduVar(fb::Database& Db, const QString& Kod);
// Whether a movement row names the code.
bool DepoKullaniliyor(fb::Database& Db, const QString& Kod);

} // namespace Depolar
