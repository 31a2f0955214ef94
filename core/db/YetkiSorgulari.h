#pragma once
// The rows of a right group in the management database (YETKI_DETAY), as the rights check loads
// them at the login.
#include "platform/types/Variant.h"

#include <QList>
#include <cstdint>
#include <optional>

namespace fb {
class Database;
} // namespace fb

namespace YetkiSorgulari {

struct TYetkiSatiri {
    std::optional<int32_t> ModulKodu; // none: a value right, which belongs to no module
    int32_t EkranKodu = 0;
    bool TamYetki = false, Erisim = false, Kayit = false, Sil = false, Yazdir = false, Duzelt = false;
    Variant Deger;
};

// The group's rows in the order they were written; a Null flag reads as no. Throws fb::FbError.
QList<TYetkiSatiri> YetkiSatirlari(fb::Database& Yonetim, int32_t YetkiID);

} // namespace YetkiSorgulari
