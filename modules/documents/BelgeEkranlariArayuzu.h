#pragma once
// The four roles the document engine and the screens ask of the screens above them, in one class for
// whoever answers them all (the main window, tests' fakes): the other screens (EkranGecisArayuzu.h),
// the ledger's voucher window (YevmiyeGosterimArayuzu.h), a record's stored files
// (DosyaErisimArayuzu.h) and the e-document look-up (EBelgeSorguArayuzu.h). Callers ask the role
// they need through its own getter.
#include "modules/documents/DosyaErisimArayuzu.h"
#include "modules/documents/EBelgeSorguArayuzu.h"
#include "modules/documents/EkranGecisArayuzu.h"
#include "modules/documents/YevmiyeGosterimArayuzu.h"

namespace OrtakIslemler {

class TBelgeEkranlariArayuzu : public TEkranGecisArayuzu,
                               public TYevmiyeGosterimArayuzu,
                               public TDosyaErisimArayuzu,
                               public TEBelgeSorguArayuzu {};

// Installs Ekranlar in every role (not owned); nullptr restores the base of each. BelgeEkranlari()
// is the one installed so, else the base.
void BelgeEkranlariAyarla(TBelgeEkranlariArayuzu* Ekranlar);
TBelgeEkranlariArayuzu& BelgeEkranlari();

} // namespace OrtakIslemler
