#pragma once
// The statement of the focused row's current account, opened from a report screen by "Detaylar"
// and by a row's double click or Enter.
#include "ui/framework/RaporCercevesi.h"

namespace CariEkstresi {

// Kod is the column of the account codes; a row without a code opens nothing.
void Bagla(RaporCercevesi::TRaporCercevesi& Ekran, TcxGridColumn* Kod);

} // namespace CariEkstresi
