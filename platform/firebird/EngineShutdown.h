#pragma once
// Once a database has been attached, the client library catches SIGINT and SIGTERM itself and shuts
// the embedded engine down: every connection of the program dies while its windows live on.
#include <functional>

namespace fb {

// From now on a SIGINT or SIGTERM caught by the client library leaves the engine running and calls
// `handler` instead (on the library's own thread: hand the work over, do not do it there), so the
// program can roll back, save and detach before it ends. An empty handler gives the signals back to
// the library's own shutdown.
void onSignalShutdown(std::function<void()> handler);

} // namespace fb
