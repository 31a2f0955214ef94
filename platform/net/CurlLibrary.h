#pragma once
// libcurl, loaded when the first transfer needs it: the program's start does not load it and the
// two dozen libraries it brings (TLS, Kerberos, LDAP, IDN, compression), which no start window uses.
// A process that has made its transfers can let it go again (UnloadWhenIdle); the next transfer
// loads it anew.
#include <QString>
#include <curl/curl.h>

namespace net::curl {

struct Api {
    CURLcode (*global_init)(long flags);
    void (*global_cleanup)();
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL* c, CURLoption option, ...);
    CURLcode (*easy_perform)(CURL* c);
    CURLcode (*easy_getinfo)(CURL* c, CURLINFO info, ...);
    void (*easy_cleanup)(CURL* c);
    void (*easy_reset)(CURL* c);
    const char* (*easy_strerror)(CURLcode code);
    curl_slist* (*slist_append)(curl_slist* list, const char* text);
    void (*slist_free_all)(curl_slist* list);
};

// The library in use for as long as the lease lives: loaded and set up (global init) when no
// lease holds it; api() is nullptr when it cannot be loaded, with the reason in error().
class Lease {
public:
    Lease();
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    const Api* api() const { return fApi; }
    QString error() const { return fError; }

    // An easy handle kept from an earlier transfer (reset, its connections kept), or a new one.
    CURL* takeHandle();
    // Kept for the next transfer (a few at most), or cleaned up.
    void giveHandle(CURL* c);

private:
    const Api* fApi = nullptr;
    QString fError;
};

// Lets the library go (its idle handles and connections closed, global clean-up, unloaded) as
// soon as no lease holds it. A later lease loads it again.
void UnloadWhenIdle();
// Whether the library is loaded now (tests).
bool Loaded();

} // namespace net::curl
