#pragma once
// The drawee-bank and place-of-issue fields of the cheque and note entry dialogs: leaving one with
// a text its list lacks, or its list button, opens the pick list searching for the text; the name
// chosen goes into the field, which keeps the focus.
#include "modules/cheques/KambiyoSecimleri.h"

class QLineEdit;

namespace KambiyoEkranlari {

void SecimAlaniBagla(QLineEdit* Editor, KambiyoSecimleri::TSecimListesi Liste);
// Opens the list now; true when a name was taken.
bool ListedenSec(QLineEdit* Editor, KambiyoSecimleri::TSecimListesi Liste);

} // namespace KambiyoEkranlari
