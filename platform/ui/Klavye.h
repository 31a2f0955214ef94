#pragma once
// The keyboard's lock states as the windowing system reports them.

struct _XDisplay;

namespace Klavye {

enum class TKilitDurumu { Kapali, Acik, Bilinmiyor };

// Caps Lock: read from the X server (the XKB lock state of the core keyboard); unknown where the
// program does not run on X11 (offscreen, Wayland) or the server does not answer.
TKilitDurumu BuyukHarfKilidi();
// The same on a given X connection (none: unknown).
TKilitDurumu BuyukHarfKilidi(_XDisplay* Ekran);

} // namespace Klavye
