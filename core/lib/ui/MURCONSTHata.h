#pragma once
// The plain error box of the constants unit.
#include <QString>
#include <functional>

namespace MURCONST {

// Shows the text in an error box with the caption "HATA !", the stop picture and one OK button,
// owned by the application, and returns the button the user pressed (1, OK).
int HataMesaji(const QString& Metin);

// The box HataMesaji shows. The program's own message box takes its place once it exists;
// tests put a fake here. An empty function brings back the plain Qt box.
using THataKutusu = std::function<int(const QString& Metin, const QString& Baslik)>;
void HataKutusuAyarla(THataKutusu Kutu);

} // namespace MURCONST
