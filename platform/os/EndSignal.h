#pragma once
// The end signals of a desktop session, `kill` and Ctrl+C in a terminal (SIGTERM, SIGINT): caught and
// handed to the event loop, so that the program ends in order instead of dying mid-work.
#include <functional>

namespace os {

// Calls `handler` on the calling thread's event loop for every SIGTERM or SIGINT that arrives from
// now on. Set once, from the main thread, before the event loop runs; an empty handler stops the
// handing over (the signals are then still caught and dropped).
void onEndSignal(std::function<void()> handler);

// What the handler is called for, for the libraries that catch the signals themselves and tell
// the program instead: hands one end request to the event loop as a signal would.
void postEndRequest();

} // namespace os
