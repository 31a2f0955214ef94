#pragma once
// Small pieces the stock screens share: the group picker of a code editor that keeps the typed
// text when cancelled, whether a group code exists, and the picture lists of the tax codes.
#include "core/lib/Numaralandirmalar.h"

#include <QString>

class TcxCustomTextEdit;
class TcxImageComboBox;

namespace StokEkranlari {

// The group list of the kind, searched with the editor's text; a choice replaces the text.
// True when a group was chosen.
bool GrupSec(TcxCustomTextEdit* Editor, TGrupTuru Tur);
// Whether a group of the kind has that code (an empty code counts as found).
bool GrupVar(TGrupTuru Tur, const QString& Kod);
// The special consumption tax and VAT-withholding lists into a picture combo (first an empty item).
void OtvListesiDoldur(TcxImageComboBox* Kutu);
void TevkifatListesiDoldur(TcxImageComboBox* Kutu);

} // namespace StokEkranlari
