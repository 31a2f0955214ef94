#include "ui/framework/AnaPencereArayuzu.h"

namespace {
TAnaPencereArayuzu* gAna = nullptr;
}

void AnaPencereAyarla(TAnaPencereArayuzu* Ana) {
    gAna = Ana;
}

TAnaPencereArayuzu* AnaPencere() {
    return gAna;
}
