#pragma once
// The stored lines of a document as the lines grid of the document screen shows them: the rows of
// the document's kind (or of a cancelled document) and line row code, in the order they were
// written, with the stock card's name, barcode and units, the quantity and amounts of the kind's
// direction and of the view the document is kept in. The lines are not recalculated here.
#include "modules/documents/FaturaSatiri.h"
#include "modules/documents/FaturaTurleri.h"

#include <vector>

namespace fb {
class Database;
class Transaction;
} // namespace fb

namespace BelgeSatirlari {

struct TYuklenenSatir {
    FaturaSatiri::TSatirHucreleri Hucre;
    int grFaturaSatirID = 0; // SATIR_ID: the source line a converted line came from
};

// IslemKodu and TabloKodu pick the rows (a cancelled document's rows carry kind 66 and are read as
// well); a warehouse transfer reads only its outgoing rows, one per item.
std::vector<TYuklenenSatir> SatirlariOku(fb::Database& Db, fb::Transaction* Tr, int IslemID,
                                         FaturaTurleri::TFaturaFrameTipi Tip, int IslemKodu, int TabloKodu);

} // namespace BelgeSatirlari
