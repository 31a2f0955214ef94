#pragma once
// The MurvaCevirmeler copy of the path helper.
#include "core/lib/DonusumlerSistem.h"

namespace MurvaCevirmeler {

using Donusumler::SondaTersBoluEkle;

} // namespace MurvaCevirmeler
