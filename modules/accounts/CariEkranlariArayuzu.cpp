/*
 * Keeps a pointer to the installed screens and hands out a do-nothing base object while none is
 * set, so callers need no null check.
 */
#include "modules/accounts/CariEkranlariArayuzu.h"

namespace CariIslemleri {

namespace {

TCariEkranlariArayuzu*& Kurulan() {
    static TCariEkranlariArayuzu* e = nullptr;
    return e;
}

} // namespace

void CariEkranlariAyarla(TCariEkranlariArayuzu* Ekranlar) {
    Kurulan() = Ekranlar;
}

TCariEkranlariArayuzu& CariEkranlari() {
    static TCariEkranlariArayuzu yok;
    TCariEkranlariArayuzu* e = Kurulan();
    return e ? *e : yok;
}

} // namespace CariIslemleri
