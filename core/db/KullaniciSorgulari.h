#pragma once
// What the program reads and writes of a user's own row in the management database (KULLANICILAR):
// the name shown for a user code, the columns the main window reads at the login, the ribbon
// arrangement and the colour scheme the user keeps.
#include "platform/types/Variant.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace KullaniciSorgulari {

// ADI_SOYADI of the user with the code, trimmed; none when no user has it. Reads in the caller's
// transaction, started when it is not running. Throws fb::FbError.
std::optional<QString> AdiSoyadi(fb::Database& Yonetim, fb::Transaction& Tr, const QString& KullaniciKodu);

// The columns of the user's row, in the order asked, Null where the column is Null; all Null when
// there is no such row. The names are the program's own column names. Throws fb::FbError (no
// such column, for one).
QList<Variant> KullaniciAlanlari(fb::Database& Yonetim, int KullaniciID, const QStringList& Alanlar);

// The stored ribbon arrangement (BAR_TASARIM); empty when there is none. Throws fb::FbError.
QByteArray BarTasarimi(fb::Database& Yonetim, int KullaniciID);
void BarTasarimiYaz(fb::Database& Yonetim, int KullaniciID, const QByteArray& Tasarim);

// The colour scheme and its style, in one transaction. Throws fb::FbError.
void TemaYaz(fb::Database& Yonetim, int KullaniciID, const QString& Tema, int TemaStil);

} // namespace KullaniciSorgulari
