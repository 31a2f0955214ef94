// The one context that holds the services the screen framework asks of the floors above it. Each
// service has its own header with its setter (HesapSeciciArayuzu.h, ...); the main window and the
// program's start install them, tests install fakes, and an unset one answers with its base.
#include "ui/framework/AnaPencereArayuzu.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/HesapSeciciArayuzu.h"
#include "ui/framework/IslemGunluguArayuzu.h"

namespace {

struct TCerceveBaglami {
    TAnaPencereArayuzu* AnaPencere = nullptr;
    THesapSeciciArayuzu* HesapSecici = nullptr;
    MurvaExpress::TIslemGunluguArayuzu* IslemGunlugu = nullptr;
    TBaskiHizmetleriArayuzu* BaskiHizmetleri = nullptr;
};

TCerceveBaglami& Baglam() {
    static TCerceveBaglami b;
    return b;
}

} // namespace

void AnaPencereAyarla(TAnaPencereArayuzu* Ana) {
    Baglam().AnaPencere = Ana;
}

TAnaPencereArayuzu* AnaPencere() {
    return Baglam().AnaPencere;
}

void HesapSeciciAyarla(THesapSeciciArayuzu* Secici) {
    Baglam().HesapSecici = Secici;
}

THesapSeciciArayuzu& HesapSecici() {
    static THesapSeciciArayuzu yok;
    THesapSeciciArayuzu* s = Baglam().HesapSecici;
    return s ? *s : yok;
}

void BaskiHizmetleriAyarla(TBaskiHizmetleriArayuzu* Hizmetler) {
    Baglam().BaskiHizmetleri = Hizmetler;
}

TBaskiHizmetleriArayuzu& BaskiHizmetleri() {
    static TBaskiHizmetleriArayuzu yok;
    TBaskiHizmetleriArayuzu* h = Baglam().BaskiHizmetleri;
    return h ? *h : yok;
}

void MurvaExpress::IslemGunluguAyarla(TIslemGunluguArayuzu* Gunluk) {
    Baglam().IslemGunlugu = Gunluk;
}

MurvaExpress::TIslemGunluguArayuzu& MurvaExpress::IslemGunlugu() {
    static TIslemGunluguArayuzu yok;
    TIslemGunluguArayuzu* g = Baglam().IslemGunlugu;
    return g ? *g : yok;
}
