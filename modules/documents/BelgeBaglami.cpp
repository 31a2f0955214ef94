// The one context that holds the services the document engine asks of the screens above it. Each
// role has its own header with its setter; the main window installs them, tests install fakes, and
// an unset one answers with its base.
#include "modules/documents/BelgeEkranlariArayuzu.h"

namespace OrtakIslemler {

namespace {

struct TBelgeBaglami {
    TBelgeEkranlariArayuzu* BelgeEkranlari = nullptr;
    TEkranGecisArayuzu* EkranGecisleri = nullptr;
    TYevmiyeGosterimArayuzu* YevmiyeGosterimi = nullptr;
    TDosyaErisimArayuzu* DosyaErisimi = nullptr;
    TEBelgeSorguArayuzu* EBelgeSorgusu = nullptr;
};

TBelgeBaglami& Baglam() {
    static TBelgeBaglami b;
    return b;
}

template <class T> T& YoksaTaban(T* Kurulu) {
    static T yok;
    return Kurulu ? *Kurulu : yok;
}

} // namespace

void BelgeEkranlariAyarla(TBelgeEkranlariArayuzu* Ekranlar) {
    TBelgeBaglami& b = Baglam();
    b.BelgeEkranlari = Ekranlar;
    b.EkranGecisleri = Ekranlar;
    b.YevmiyeGosterimi = Ekranlar;
    b.DosyaErisimi = Ekranlar;
    b.EBelgeSorgusu = Ekranlar;
}

TBelgeEkranlariArayuzu& BelgeEkranlari() {
    return YoksaTaban(Baglam().BelgeEkranlari);
}

void EkranGecisleriAyarla(TEkranGecisArayuzu* Gecisler) {
    Baglam().EkranGecisleri = Gecisler;
}

TEkranGecisArayuzu& EkranGecisleri() {
    return YoksaTaban(Baglam().EkranGecisleri);
}

void YevmiyeGosterimiAyarla(TYevmiyeGosterimArayuzu* Gosterim) {
    Baglam().YevmiyeGosterimi = Gosterim;
}

TYevmiyeGosterimArayuzu& YevmiyeGosterimi() {
    return YoksaTaban(Baglam().YevmiyeGosterimi);
}

void DosyaErisimiAyarla(TDosyaErisimArayuzu* Erisim) {
    Baglam().DosyaErisimi = Erisim;
}

TDosyaErisimArayuzu& DosyaErisimi() {
    return YoksaTaban(Baglam().DosyaErisimi);
}

void EBelgeSorgusuAyarla(TEBelgeSorguArayuzu* Sorgu) {
    Baglam().EBelgeSorgusu = Sorgu;
}

TEBelgeSorguArayuzu& EBelgeSorgusu() {
    return YoksaTaban(Baglam().EBelgeSorgusu);
}

} // namespace OrtakIslemler
