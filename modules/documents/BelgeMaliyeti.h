#pragma once
// The cost and profit of a sales document, worked out from the latest purchase price of each
// stock line and written into the document's header.
#include "modules/common/SorguKapsami.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

namespace fb {
class Database;
}

namespace OrtakIslemler {

struct TBelgeMaliyeti {
    double Miktar = 0;
    Currency Maliyet, Gelir, KarZarar, KarYuzdesi;
    QString Icerik; // the stock codes of the lines, one per line
};

// The figures of the document's stock lines: sales and purchase returns at the unit cost of the
// stock's latest incoming row up to a week after the document date; purchases and sales returns
// add their quantity only.
TBelgeMaliyeti BelgeMaliyetiHesapla(fb::Database& Db, int IslemID, TDateTime BelgeTarihi);

// Writes those figures into the header (TOPLAM_MIKTAR, TOPLAM_MALIYET, KAR_ZARAR, KAR_YUZDESI,
// FATURA_ICERIK) in one transaction; true. Havuz: keeps the statements prepared for the next
// document (a save engine's own pool).
bool SatirMaliyetleriniHesapla(fb::Database& Db, int IslemID, TDateTime BelgeTarihi,
                               TSorguKapsami::THavuz* Havuz = nullptr);

} // namespace OrtakIslemler
