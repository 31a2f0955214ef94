/*
 * Routes message boxes and progress calls to the installed interface, or to a silent base object
 * when none is set. The interface is looked up at each call, so a change takes effect at once.
 */
#include "core/lib/KitaplikEkranArayuzu.h"

namespace Kitaplik {

// An explicit default wins, even if it is not in the set. {dgTamam, dgIptal} has neither rule to
// match and gives dgTanimsiz.
TMesajDugmesi VarsayilanDugme(TMesajDugmesi Varsayilan, const TMesajDugmeleri& Dugmeler) {
    if (Varsayilan != dgTanimsiz) return Varsayilan;
    if (Dugmeler == TMesajDugmeleri{dgTamam}) return dgTamam;
    if (Dugmeler.contains(dgHayir)) return dgHayir;
    return dgTanimsiz;
}

// {dgEvet, dgHayir} sets bits 2 and 3, which is 12.
uint16_t DugmeKelimesi(const TMesajDugmeleri& Dugmeler) {
    uint16_t k = 0;
    for (int i = dgTanimsiz; i <= dgTumu; ++i)
        if (Dugmeler.contains(TMesajDugmesi(i))) k |= uint16_t(1u << i);
    return k;
}

// Bits above dgTumu are ignored.
TMesajDugmeleri KelimedenDugmeler(uint16_t Kelime) {
    TMesajDugmeleri d;
    for (int i = dgTanimsiz; i <= dgTumu; ++i)
        if (Kelime & (1u << i)) d += TMesajDugmesi(i);
    return d;
}

TMesajDugmesi TEkranArayuzu::MesajPenceresi(const Variant&, const QString&, TMesajResmi,
                                            const TMesajDugmeleri& Dugmeler, TMesajDugmesi AktifDugme,
                                            const QStringList*) {
    return VarsayilanDugme(AktifDugme, Dugmeler);
}

void TEkranArayuzu::KumSaati(bool, const QString&, bool) {}
void TEkranArayuzu::IslemDurumuBaslat(int32_t, bool, bool, double) {}
void TEkranArayuzu::IslemDurumuIlerlet(bool, const QString&, double) {}
void TEkranArayuzu::IslemDurumuMetni(const QString&) {}
void TEkranArayuzu::IslemDurumuBitir() {}
void TEkranArayuzu::IslemMesajiGoster(TIslemMesajituru, const QString&, int32_t) {}

namespace {

TEkranArayuzu gSessiz;
TEkranArayuzu* gArayuz = nullptr;

} // namespace

// The pointer is kept, so the object must outlive its use or be replaced with nullptr first.
void EkranArayuzunuAyarla(TEkranArayuzu* Arayuz) {
    gArayuz = Arayuz;
}

TEkranArayuzu& EkranArayuzu() {
    return gArayuz ? *gArayuz : gSessiz;
}

bool EkranArayuzuKurulu() {
    return gArayuz != nullptr;
}

// With no interface installed the answer is Varsayilan itself, so a caller passing dgEvet gets
// true.
bool Sor(const QString& Metin, const QString& Baslik, TMesajResmi Resim, TMesajDugmesi Varsayilan) {
    return EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, {dgEvet, dgHayir}, Varsayilan,
                                         nullptr) == dgEvet;
}

void Bildir(const QString& Metin, const QString& Baslik, TMesajResmi Resim) {
    EkranArayuzu().MesajPenceresi(Variant(Metin), Baslik, Resim, {dgTamam}, dgTamam, nullptr);
}

} // namespace Kitaplik
