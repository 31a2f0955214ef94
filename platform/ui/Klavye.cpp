/*
 * Reads the Caps Lock state from the X server through XKB; the overload without arguments only
 * fetches the application's X display, or null off X11, and hands it on.
 */
#include "platform/ui/Klavye.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace Klavye {

TKilitDurumu BuyukHarfKilidi() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return BuyukHarfKilidi(x11 ? x11->display() : nullptr);
}

TKilitDurumu BuyukHarfKilidi(_XDisplay* Ekran) {
    if (!Ekran) return TKilitDurumu::Bilinmiyor;
    XkbStateRec durum{};
    if (XkbGetState(Ekran, XkbUseCoreKbd, &durum) != Success) return TKilitDurumu::Bilinmiyor;
    return (durum.locked_mods & LockMask) ? TKilitDurumu::Acik : TKilitDurumu::Kapali;
}

} // namespace Klavye
