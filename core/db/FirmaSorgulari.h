#pragma once
// What the program reads of the firm's own card in its year's database (MUS_FIRMA_BILGILERI).
#include <QByteArray>
#include <QString>

namespace fb {
class Database;
} // namespace fb

namespace FirmaSorgulari {

// The firm's logo picture as stored for the year; empty when there is none. Throws fb::FbError
// (no such table, for one).
QByteArray FirmaLogosu(fb::Database& Db, int Yil, const QString& FirmaKodu);

} // namespace FirmaSorgulari
