/*
 * Supplies the name cache with a reader that fetches account titles from their records.
 */
#include "modules/cheques/screens/AdBellegi.h"

#include "core/db/KitaplikCari.h"

TAdBellegi CariUnvanlari() {
    return TAdBellegi([](const QString& Kod) -> std::optional<QString> {
        Kitaplik::TCariKaydi k;
        if (!Kitaplik::CariKaydiOku(Kod, 0, k)) return std::nullopt;
        return k.Unvani;
    });
}
