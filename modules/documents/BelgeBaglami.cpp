// The one context that holds the services the document engine asks of the screens above it. Each
// service has its own header with its setter (BelgeEkranlariArayuzu.h); the main window installs
// them, tests install fakes, and an unset one answers with its base.
#include "modules/documents/BelgeEkranlariArayuzu.h"

namespace OrtakIslemler {

namespace {

struct TBelgeBaglami {
    TBelgeEkranlariArayuzu* BelgeEkranlari = nullptr;
};

TBelgeBaglami& Baglam() {
    static TBelgeBaglami b;
    return b;
}

} // namespace

void BelgeEkranlariAyarla(TBelgeEkranlariArayuzu* Ekranlar) {
    Baglam().BelgeEkranlari = Ekranlar;
}

TBelgeEkranlariArayuzu& BelgeEkranlari() {
    static TBelgeEkranlariArayuzu yok;
    TBelgeEkranlariArayuzu* e = Baglam().BelgeEkranlari;
    return e ? *e : yok;
}

} // namespace OrtakIslemler
