// The one context that holds the services the screen framework asks of the floors above it. Each
// service has its own header with its setter (HesapSeciciArayuzu.h, ...); the main window and the
// program's start install them, tests install fakes, and an unset one answers with its base.
#include "ui/framework/HesapSeciciArayuzu.h"

namespace {

struct TCerceveBaglami {
    THesapSeciciArayuzu* HesapSecici = nullptr;
};

TCerceveBaglami& Baglam() {
    static TCerceveBaglami b;
    return b;
}

} // namespace

void HesapSeciciAyarla(THesapSeciciArayuzu* Secici) {
    Baglam().HesapSecici = Secici;
}

THesapSeciciArayuzu& HesapSecici() {
    static THesapSeciciArayuzu yok;
    THesapSeciciArayuzu* s = Baglam().HesapSecici;
    return s ? *s : yok;
}
