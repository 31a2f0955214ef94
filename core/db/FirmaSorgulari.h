#pragma once
// What the program reads of the firm's own card in its year's database (MUS_FIRMA_BILGILERI).
#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace fb {
class Database;
} // namespace fb

namespace FirmaSorgulari {

// The firm's logo picture as stored for the year; empty when there is none. Throws fb::FbError
// (no such table, for one).
QByteArray FirmaLogosu(fb::Database& Db, int Yil, const QString& FirmaKodu);

// The firm's card (the first FIRMA row): each column's text as read under its name in capitals,
// Null columns left out, and the
// capital and the SMS provider's number when set. None when there is no row. Throws fb::FbError.
struct TFirmaKarti {
    QHash<QString, QString> Metinler;
    std::optional<Currency> Sermaye;
    std::optional<int> SmsFirmasi;
};
std::optional<TFirmaKarti> FirmaKartiOku(fb::Database& Db);

// Writes the columns of the firm's card in one transaction: the first row, locked, is updated;
// without one a row is added. The column names are the card's own. Throws fb::FbError.
void FirmaKartiYaz(fb::Database& Db, const QStringList& Sutunlar, const QList<Variant>& Degerler);

// The statement the session names as its last while the firm-year is opened.
QString FirmaSorgusu();

// Whether a row of Tablo holds Deger in Sutun (both names the caller's own constants).
bool DegerVar(fb::Database& Db, const char* Tablo, const char* Sutun, const QString& Deger);

} // namespace FirmaSorgulari
