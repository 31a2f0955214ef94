#include "platform/firebird/EngineShutdown.h"

#include <ibase.h>
#include <mutex>

namespace fb {
namespace {

std::mutex gLock;
std::function<void()> gHandler;
bool gRegistered = false;

// Asked before the engine is shut down: a non-zero answer for a signal keeps it running.
int confirmShutdown(const int reason, const int, void*) {
    if (reason != fb_shutrsn_signal) return 0;
    std::function<void()> h;
    {
        std::lock_guard<std::mutex> l(gLock);
        h = gHandler;
    }
    if (!h) return 0;
    h();
    return 1;
}

} // namespace

void onSignalShutdown(std::function<void()> handler) {
    std::lock_guard<std::mutex> l(gLock);
    gHandler = std::move(handler);
    if (gRegistered) return;
    ISC_STATUS_ARRAY status = {};
    fb_shutdown_callback(status, confirmShutdown, fb_shut_confirmation, nullptr);
    gRegistered = status[1] == 0;
}

} // namespace fb
