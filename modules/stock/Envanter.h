#pragma once
// The stock's unit prices for a document line, taken from the prices kept on the stock card: in TL
// and in the stock's currency, without VAT, and the sales prices whose profit-ratio kind asks for it
// recomputed from the stock's recent purchases or from the card price itself.
#include "platform/types/Currency.h"

#include <QString>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace Envanter {

// The card prices as a line takes them, four decimal places.
struct TStokFiyatlari {
    Currency AlisFiyati;
    Currency PerakendeSatisFiyati;
    Currency ToptanSatisFiyati;
    Currency OzelSatisFiyati1, OzelSatisFiyati2, OzelSatisFiyati3, OzelSatisFiyati4, OzelSatisFiyati5;
    Currency AlisFiyatiDoviz;
    Currency PerakendeSatisFiyatiDoviz;
    Currency ToptanSatisFiyatiDoviz;
    Currency OzelSatisFiyati1Doviz, OzelSatisFiyati2Doviz, OzelSatisFiyati3Doviz, OzelSatisFiyati4Doviz,
        OzelSatisFiyati5Doviz;

    bool operator==(const TStokFiyatlari&) const = default;
};

// What a sales price's profit ratio is applied to (the card's *_KAR_ORAN_TIP* columns); any other
// value leaves the card price as it is.
enum TKarOraniTipi : int {
    kotSonAlisFiyati = 1,      // the last purchase price
    kotOrtalamaAlisFiyati = 2, // the average price of the last ten purchases
    kotKendiFiyati = 3,        // the price itself
};

class TStok_Envanter {
public:
    // Reads through Db: in Tr when one is given (the caller's, never committed here), else in a
    // short read-only transaction of its own per call.
    explicit TStok_Envanter(fb::Database& Db, fb::Transaction* Tr = nullptr);
    TStok_Envanter(const TStok_Envanter&) = delete;
    TStok_Envanter& operator=(const TStok_Envanter&) = delete;

    // The prices of the stock with this code; all 0 for an unknown code. Changes nothing; database
    // errors are raised to the caller.
    TStokFiyatlari BirimFiyatlariBul(const QString& StokKodu);

private:
    fb::Database& fDb;
    fb::Transaction* fTr;
};

} // namespace Envanter
