#pragma once
// The plain error box of the constants unit.
#include <QString>

namespace MURCONST {

// Shows the text in an error box with the caption "HATA !", the stop picture and one OK button,
// owned by the application, and returns the button the user pressed (1, OK). Once the screens
// have installed the program's message box (Kitaplik::EkranArayuzu) the text goes there.
int HataMesaji(const QString& Metin);

} // namespace MURCONST
