#pragma once
// The Cevirmeler copies of the phone formats and of the province list.
#include "core/lib/DonusumlerAdres.h"

namespace Cevirmeler {

using Donusumler::TelefonBicimle;
using Donusumler::TelefonBicimleSifirli;
using Donusumler::TIlBilgisi;
using Donusumler::TIlListesi;

} // namespace Cevirmeler
