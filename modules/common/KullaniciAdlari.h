#pragma once
// The users' names as the lists and screens show who made and who last changed a record: the
// record keeps the user's code, the management database's KULLANICILAR its name.
#include <QHash>
#include <QString>
#include <optional>

namespace fb {
class Database;
}

namespace OrtakIslemler {

// Every user's name by the user's code, codes and names trimmed. The first user of a code (by ID)
// counts, and a code whose first user has no name has no entry. Throws fb::FbError.
QHash<QString, QString> KullaniciAdlari(fb::Database& Yonetim);

// The name of the user of the code, by the same rule; none when no user has the code or the
// first one has no name. Throws fb::FbError.
std::optional<QString> KullaniciAdi(fb::Database& Yonetim, const QString& KullaniciKodu);

// The name a record's user code shows as: the user's name, else the code as it stands.
QString KullaniciGorunumu(const QHash<QString, QString>& Adlar, const QString& KullaniciKodu);

} // namespace OrtakIslemler
