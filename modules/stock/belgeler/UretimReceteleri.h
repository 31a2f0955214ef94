#pragma once
// The production recipes of one product (recipe documents whose product code is that product),
// for the recipe picker of the production slip and of planning.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fb {
class Database;
}

namespace UretimReceteleri {

struct TReceteBasligi {
    int32_t ISLEM_ID = 0;
    QString KOD, BELGE_NO, ACIKLAMA, KOD2;
    TDateTime TARIH;
    Currency BRUT_TUTAR, KDV_TUTAR;
};

// The recipes of the product in the order they were stored; none for an empty code.
std::vector<TReceteBasligi> UrunReceteleri(fb::Database& Db, const QString& UrunKodu);

} // namespace UretimReceteleri
