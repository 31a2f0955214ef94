/*
 * Keeps one set of shared values, created at first use, and fills two of them from settings.
 */
#include "core/lib/KitaplikCalismaDegerleri.h"

#include "core/lib/Donusumler.h"
#include "core/lib/ProgramAyarlari.h"

namespace Kitaplik {

TKavlorDataArayuzu* KavlorData = nullptr;
TIslemMesajiArayuzu* IslemMesaji = nullptr;

TCalismaDegerleri& CalismaDegerleri() {
    static TCalismaDegerleri degerler;
    return degerler;
}

void AyarlardanDegerleriOku() {
    Variant kilit, paraBirimi;
    // Both settings are read before either field is written, so a read that throws changes
    // neither.
    ProgramAyarlari::AyarDegeriOku(122, kilit);
    ProgramAyarlari::AyarDegeriOku(116, paraBirimi);
    TCalismaDegerleri& d = CalismaDegerleri();
    d.KilitTarihi = Donusumler::VarTarih(kilit);
    d.YerelParaBirimi = Donusumler::VarMetin(paraBirimi);
}

} // namespace Kitaplik
