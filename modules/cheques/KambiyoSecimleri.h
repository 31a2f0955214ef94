#pragma once
// The lists the cheque and note entry dialogs pick a drawee bank and a place of issue from: the
// bank short names of the bank-name register and the province/district names. The typed text
// reaches the database only as a bound value.
#include <QList>
#include <QString>
#include <QStringList>

namespace fb {
class Database;
}

namespace KambiyoSecimleri {

enum TSecimListesi { slBankaAdi, slKesideYeri };

// Whether the text is empty or names a row of the list exactly.
bool Gecerli(fb::Database& Db, TSecimListesi Liste, const QString& Metin);
// Every row of the list, the name to take first (banks: short name, title), by that name.
QList<QStringList> Satirlar(fb::Database& Db, TSecimListesi Liste);
// The column captions and the caption of the list.
QStringList Basliklar(TSecimListesi Liste);
QString Baslik(TSecimListesi Liste);

} // namespace KambiyoSecimleri
