#pragma once
// Runs an action when the scope ends, on every way out: the restore half of a pair (enable what
// was disabled, put back a saved handler, detach a service). While an exception unwinds, an error
// of the action itself is dropped so that the first error reaches the caller; otherwise it
// propagates.
#include <exception>
#include <utility>

template <typename F> class TScopeGuard {
public:
    explicit TScopeGuard(F action) : fAction(std::move(action)), fExceptions(std::uncaught_exceptions()) {}
    TScopeGuard(const TScopeGuard&) = delete;
    TScopeGuard& operator=(const TScopeGuard&) = delete;
    ~TScopeGuard() noexcept(false) {
        if (!fActive) return;
        if (std::uncaught_exceptions() > fExceptions) {
            try {
                fAction();
            } catch (...) {
            }
        } else {
            fAction();
        }
    }
    void Dismiss() { fActive = false; } // the action is no longer needed

private:
    F fAction;
    int fExceptions;
    bool fActive = true;
};
