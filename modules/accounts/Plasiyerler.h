#pragma once
// The sales representatives (PLASIYER): the search text of the representative picker and the
// shared record other screens carry one representative in.
#include <QString>

namespace fb {
class Database;
}

namespace Plasiyerler {

// What the picker searches for: the text trimmed, its first 30 characters, in Turkish upper case.
QString AramaMetni(const QString& Aranan);

struct TPlasiyerKaydi {
    int ID = 0;
    QString Kodu;
    QString AdiSoyadi;
};

// The representative of the code (exact); false, the record cleared, when there is none.
bool PlasiyerOku(fb::Database& Db, const QString& Kodu, TPlasiyerKaydi& Kayit);

} // namespace Plasiyerler
