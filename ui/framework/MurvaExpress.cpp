#include "ui/framework/MurvaExpress.h"

#include "core/lib/MURCONST.h"

namespace MurvaExpress {

TColor RenkTonuDegistir(TColor Renk, int32_t Miktar) {
    return MURCONST::RenkAcKoyu(Renk, Miktar, false);
}

TColor RenkKaristir(TColor A, TColor B) {
    return MURCONST::OrtaRenk(A, B);
}

void RenkBilesenleri(TColor Renk, int16_t& Kirmizi, int16_t& Yesil, int16_t& Mavi) {
    MURCONST::RenkBilesenleri(Renk, Kirmizi, Yesil, Mavi);
}

} // namespace MurvaExpress
