#pragma once
// The Cevirmeler copies of the small system helpers, and its shell open of files and addresses.
#include "core/lib/DonusumlerSistem.h"

namespace Cevirmeler {

using Donusumler::GeciciKlasor;
using Donusumler::RenkBilesenleri;
using Donusumler::RenkTonuAyarla;
using Donusumler::SondaTersBoluEkle;

// The form the control kit calls: with GeriDon set and the colour equal to KarsilastirmaRengi,
// the shade is made with the negated amount.
TColor RenkTonuAyarla(TColor Renk, int16_t Miktar, bool GeriDon, TColor KarsilastirmaRengi);

// Opens a file, folder or web or mail address with the desktop's default handler. A relative
// path is taken from Klasor. Opening is the whole job: no program is started and nothing goes
// through a shell, so Parametreler and GosterimSekli (the window show mode) have no use here.
// The outcome is not reported.
void DosyaAc(const QString& Dosya, const QString& Parametreler, const QString& Klasor, int GosterimSekli);

} // namespace Cevirmeler
