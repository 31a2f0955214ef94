/*
 * Raises the result pop-up, subject to the caller's flag and a setting.
 */
#include "core/lib/KitaplikMesajlari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/ProgramAyarlari.h"

namespace Kitaplik {

namespace {

bool IslemMesajiAcik() {
    ProgramAyarlari::TAyarKaynagi* kaynak = ProgramAyarlari::AyarKaynagi();
    if (!kaynak || !kaynak->Acik()) return true; // the source is not opened for this
    // Starts as true, so a read that leaves it untouched counts as on.
    Variant deger(true);
    ProgramAyarlari::AyarDegeriOku(137, deger);
    return deger.isNull() || deger.toBool();
}

} // namespace

void IslemMesajiGoster(TIslemMesajituru Tur, const QString& Metin, bool Goster) {
    // Comes before the early return, so the busy cursor loses its level even when no pop-up
    // follows.
    EkranArayuzu().KumSaati(false, QString(), false);
    if (Tur == imtYok || !Goster || !IslemMesajiAcik()) return;
    EkranArayuzu().IslemMesajiGoster(Tur, Metin, IslemMesajiSuresi);
}

} // namespace Kitaplik
