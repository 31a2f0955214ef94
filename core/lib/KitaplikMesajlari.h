#pragma once
// The operation-result pop-up as the library raises it: every screen reports a finished save,
// delete or posting the same way and for the same time.
#include "core/lib/Numaralandirmalar.h"

#include <QString>

namespace Kitaplik {

// How long the pop-up stays, in milliseconds.
inline constexpr int IslemMesajiSuresi = 900;

// Takes one level off the busy cursor, then shows the pop-up of the kind (Metin counts for
// imtOzel) when the kind is not imtYok, Goster is set and numbered setting 137 is on. The setting
// is read only when the settings source is already open; otherwise the switch counts as on.
void IslemMesajiGoster(TIslemMesajituru Tur, const QString& Metin, bool Goster);

} // namespace Kitaplik
