// The X client library, loaded when the keyboard's lock state is first asked for (on X11, where Qt's
// xcb platform has loaded it already), not at the program's start (see platform/os/LateLibrary.h):
// every function of it that the program calls is defined here.
#include "platform/os/LateLibrary.h"

#include <X11/XKBlib.h>

namespace {
os::LateLibrary gX11("libX11.so.6");
} // namespace

extern "C" {

Status XkbGetState(Display* dpy, unsigned int deviceSpec, XkbStatePtr rtrnState) {
    return OS_LATE_FUNCTION(gX11, XkbGetState)(dpy, deviceSpec, rtrnState);
}

} // extern "C"
