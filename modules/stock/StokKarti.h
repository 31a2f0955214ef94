#pragma once
// One stock card (a row of STOK) with its price definitions: reading, the defaults of a new
// card, the copy that becomes a new card, and the save that checks the code, carries a changed
// code onto the card's prices, movements and stored files, and writes the card and its prices in
// one transaction. Deleting a card is refused while it has movements.
#include "modules/stock/StokFiyatlari.h"
#include "platform/types/Exception.h"
#include "platform/types/Variant.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

namespace fb {
class Database;
}

namespace StokKarti {

// The save was refused (empty or duplicate code); the text is the message to show.
class EStokKartiHatasi : public Exception {
public:
    using Exception::Exception;
};

// The columns of STOK the card shows and writes (the picture apart); every other column keeps
// its value when a card is stored.
const QStringList& KartAlanlari();

struct TStokKarti {
    int32_t ID = -1;                // -1: a new card
    QString EskiKod;                // the code the card had when it was read; empty for a new card
    QMap<QString, Variant> Alanlar; // by column of KartAlanlari(); a column not set is written Null
    QByteArray Resim;
    std::vector<StokFiyatlari::TFiyatTanimi> Fiyatlar; // in their priority order
    bool FiyatlarDegisti = false;                      // the prices are written only when they changed

    Variant Deger(const QString& Alan) const { return Alanlar.value(Alan, Variant::null()); }
    QString Kod() const { return Deger(QStringLiteral("STOK_KODU")).toString().trimmed(); }
};

// The code after the one of the card with the highest ID (BelgeNoArttir of it).
QString SonrakiStokKodu(fb::Database& Db, int Adim = 1);

// A new card: the next code, both VAT rates KdvOrani (the firm's setting; below 0 counts as 0),
// the unit "Adet", the kind "Ticari Mal" (0), active.
TStokKarti YeniStokKarti(fb::Database& Db, double KdvOrani);
// The columns every new card starts with, also those made by other means (a price file).
void YeniKartVarsayilanlari(QMap<QString, Variant>& Alanlar, double KdvOrani);

// False when no card has the ID.
bool StokKartiOku(fb::Database& Db, int32_t ID, TStokKarti& Kart);

// The card becomes a new one under the next code, keeping its columns and prices; the prices are
// written as new rows of the new code when it is stored, the source's stay as they are.
void StokKartiCogalt(fb::Database& Db, TStokKarti& Kart);

// Stores the card in one transaction; a new card gets its ID, and EskiKod becomes its code.
// Raises EStokKartiHatasi for an empty code or a code another card has.
void StokKartiKaydet(fb::Database& Db, TStokKarti& Kart);

// Whether a movement row (of any document, deleted ones too) has the code.
bool StokHareketiVar(fb::Database& Db, const QString& StokKodu);

// Deletes the card of the code and its price definitions. False, with the message in Hata, when
// a movement row (of any document, deleted ones too) has the code.
bool StokKartiSil(fb::Database& Db, const QString& StokKodu, QString& Hata);

} // namespace StokKarti
