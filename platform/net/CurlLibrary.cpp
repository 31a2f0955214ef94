#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>
#include <mutex>

namespace net::curl {

namespace {

struct Loaded {
    Api api{};
    bool ok = false;
    QString error;

    Loaded() {
        // The run-time name of the library the program is built against (SONAME libcurl.so.4).
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            error = QString::fromLocal8Bit(dlerror());
            return;
        }
        bool all = true;
        auto take = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
            if (!fn) {
                all = false;
                error = QStringLiteral("libcurl: %1 yok").arg(QString::fromLatin1(name));
            }
        };
        take(api.global_init, "curl_global_init");
        take(api.global_cleanup, "curl_global_cleanup");
        take(api.easy_init, "curl_easy_init");
        take(api.easy_setopt, "curl_easy_setopt");
        take(api.easy_perform, "curl_easy_perform");
        take(api.easy_getinfo, "curl_easy_getinfo");
        take(api.easy_cleanup, "curl_easy_cleanup");
        take(api.easy_reset, "curl_easy_reset");
        take(api.easy_strerror, "curl_easy_strerror");
        take(api.slist_append, "curl_slist_append");
        take(api.slist_free_all, "curl_slist_free_all");
        if (!all) return; // the library stays loaded; it is not used
        ok = api.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!ok) error = QStringLiteral("libcurl başlatılamadı.");
    }
    ~Loaded() {
        if (ok) api.global_cleanup();
    }
};

} // namespace

const Api* Load(QString* Error) {
    static Loaded loaded; // made once, thread-safe
    if (!loaded.ok && Error) *Error = loaded.error;
    return loaded.ok ? &loaded.api : nullptr;
}

} // namespace net::curl
