#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>
#include <mutex>
#include <vector>

namespace net::curl {

namespace {

// Idle handles kept for the next request, so that a run of requests to one server reuses its
// connection (and TLS session) instead of opening a new one each time.
constexpr size_t kMaxIdle = 4;

struct State {
    std::mutex m;
    void* lib = nullptr;
    Api api{};
    bool failed = false; // the library could not be loaded: not tried again
    QString error;
    int leases = 0;
    bool unloadAsked = false;
    std::vector<CURL*> idle;

    bool loadLocked() {
        if (lib) return true;
        if (failed) return false;
        // The run-time name of the library the program is built against (SONAME libcurl.so.4).
        void* h = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            error = QString::fromLocal8Bit(dlerror());
            failed = true;
            return false;
        }
        Api a{};
        bool all = true;
        auto take = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(h, name));
            if (!fn) {
                all = false;
                error = QStringLiteral("libcurl: %1 yok").arg(QString::fromLatin1(name));
            }
        };
        take(a.global_init, "curl_global_init");
        take(a.global_cleanup, "curl_global_cleanup");
        take(a.easy_init, "curl_easy_init");
        take(a.easy_setopt, "curl_easy_setopt");
        take(a.easy_perform, "curl_easy_perform");
        take(a.easy_getinfo, "curl_easy_getinfo");
        take(a.easy_cleanup, "curl_easy_cleanup");
        take(a.easy_reset, "curl_easy_reset");
        take(a.easy_strerror, "curl_easy_strerror");
        take(a.slist_append, "curl_slist_append");
        take(a.slist_free_all, "curl_slist_free_all");
        if (all && a.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            all = false;
            error = QStringLiteral("libcurl başlatılamadı.");
        }
        if (!all) {
            dlclose(h);
            failed = true;
            return false;
        }
        lib = h;
        api = a;
        return true;
    }

    void unloadLocked() {
        unloadAsked = false;
        if (!lib) return;
        for (CURL* c : idle)
            api.easy_cleanup(c);
        idle.clear();
        api.global_cleanup();
        dlclose(lib);
        lib = nullptr;
        api = Api{};
    }
};

// Never destroyed: a transfer still running on a worker thread at exit ends its lease on it.
State& state() {
    static State* s = new State;
    return *s;
}

} // namespace

Lease::Lease() {
    State& s = state();
    std::lock_guard l(s.m);
    if (!s.loadLocked()) {
        fError = s.error;
        return;
    }
    ++s.leases;
    fApi = &s.api;
}

Lease::~Lease() {
    if (!fApi) return;
    State& s = state();
    std::lock_guard l(s.m);
    if (--s.leases == 0 && s.unloadAsked) s.unloadLocked();
}

CURL* Lease::takeHandle() {
    if (!fApi) return nullptr;
    State& s = state();
    {
        std::lock_guard l(s.m);
        if (!s.idle.empty()) {
            CURL* c = s.idle.back();
            s.idle.pop_back();
            fApi->easy_reset(c); // only the connection and session caches carry over
            return c;
        }
    }
    return fApi->easy_init();
}

void Lease::giveHandle(CURL* c) {
    if (!fApi || !c) return;
    State& s = state();
    std::lock_guard l(s.m);
    if (s.idle.size() < kMaxIdle && !s.unloadAsked)
        s.idle.push_back(c);
    else
        fApi->easy_cleanup(c);
}

void UnloadWhenIdle() {
    State& s = state();
    std::lock_guard l(s.m);
    s.unloadAsked = true;
    if (s.leases == 0) s.unloadLocked();
}

bool Loaded() {
    State& s = state();
    std::lock_guard l(s.m);
    return s.lib != nullptr;
}

} // namespace net::curl
