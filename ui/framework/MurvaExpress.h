#pragma once
// Colour routines of the screen framework, used by screens for stripes, headers and pop-ups.
#include "core/lib/RenkTipi.h"

#include <cstdint>

namespace MurvaExpress {

// The colour (a system colour at its current value) with Miktar added to each of red, green and
// blue, each clamped to 0..255: positive amounts lighten, negative ones darken.
TColor RenkTonuDegistir(TColor Renk, int32_t Miktar);
// The per-channel mean of two colours, halves rounded to the even neighbour.
TColor RenkKaristir(TColor A, TColor B);
// The red (lowest), green and blue bytes of the colour value.
void RenkBilesenleri(TColor Renk, int16_t& Kirmizi, int16_t& Yesil, int16_t& Mavi);

} // namespace MurvaExpress
