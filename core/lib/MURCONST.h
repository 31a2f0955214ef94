#pragma once
// Colour helpers of the constants unit: shades, channels and averages of colours.
#include "core/lib/RenkTipi.h"

#include <QList>
#include <cstdint>

namespace MURCONST {

// A lighter (positive) or darker (negative) shade of a colour. A system colour is first taken at
// its current value. With DigerYon, an amount that changes nothing (every channel already at its
// limit) is applied the other way instead.
TColor RenkAcKoyu(TColor Renk, int32_t Miktar, bool DigerYon);
// The red (lowest), green and blue bytes of the value itself (a system colour is not resolved).
void RenkBilesenleri(TColor Renk, int16_t& Kirmizi, int16_t& Yesil, int16_t& Mavi);
// The per-channel mean of the colours, halves rounded to the even neighbour. No colours: black.
TColor OrtalamaRenk(const QList<TColor>& Renkler);
// The per-channel midpoint of two colours, halves rounded to the even neighbour.
TColor OrtaRenk(TColor RenkA, TColor RenkB);

// The current value of a colour as red + green·256 + blue·65536: a system colour (top bit set)
// becomes the application palette's colour for that role; any other value loses its top byte.
TColor RenkRGB(TColor Renk);

} // namespace MURCONST
