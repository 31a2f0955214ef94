#pragma once
// The member workplaces (UYEISYERI): the code a new workplace is offered, the check of a used code,
// and the picker's statement.
#include <QString>
#include <QStringList>

namespace fb {
class Database;
}

namespace UyeIsyerleri {

// The code of the workplace with the highest ID with its number part one higher, its width kept;
// "0000001" for an empty table.
QString SonrakiIsyeriKodu(fb::Database& Db);
bool IsyeriKoduVar(fb::Database& Db, const QString& Kod);
// Every workplace, or (parameter ARANAN, in Turkish capitals) those whose code or title holds the text.
QStringList SecimSorgusu(bool Aranan);

} // namespace UyeIsyerleri
