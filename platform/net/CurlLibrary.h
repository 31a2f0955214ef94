#pragma once
// libcurl, loaded when the first transfer needs it: the program's start does not load it and the
// two dozen libraries it brings (TLS, Kerberos, LDAP, IDN, compression), which no start window uses.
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

// The library, loaded and set up (global init) at the first call; nullptr when it cannot be
// loaded, with the reason in *Error.
const Api* Load(QString* Error = nullptr);

} // namespace net::curl
