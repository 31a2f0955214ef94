/*
 * Turns SIGTERM and SIGINT into a call of the stored handler on the event loop. The signal handler
 * writes one byte into a socket pair; a notifier on the other end drains it and runs the handler.
 * postEndRequest queues the same call without using the pair.
 */
#include "platform/os/EndSignal.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <sys/socket.h>
#include <unistd.h>

namespace os {
namespace {

// The self-pipe: the signal handler may only write a byte; the notifier reads it on the event loop.
int gPipe[2] = {-1, -1};
std::mutex gLock;
std::function<void()> gHandler;

void callHandler() {
    std::function<void()> h;
    {
        // Copied under the lock but called outside it, so a handler may call onEndSignal itself
        // without a deadlock.
        std::lock_guard<std::mutex> l(gLock);
        h = gHandler;
    }
    if (h) h();
}

extern "C" void onSignal(int) {
    // The write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &c, 1);
    errno = saved;
}

} // namespace

void onEndSignal(std::function<void()> handler) {
    {
        std::lock_guard<std::mutex> l(gLock);
        gHandler = std::move(handler);
    }
    // A later call only swaps the handler.
    if (gPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gPipe) != 0) return;
    auto* notifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char buf[16];
        // Signals that pile up before the loop runs are drained together and give one call.
        while (::read(gPipe[0], buf, sizeof buf) > 0) {
        }
        callHandler();
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

void postEndRequest() {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &callHandler, Qt::QueuedConnection);
}

} // namespace os
