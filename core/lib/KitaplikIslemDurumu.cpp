#include "core/lib/KitaplikIslemDurumu.h"

namespace Kitaplik {

TIslemDurumuKancalari& IslemDurumuKancalari() {
    static TIslemDurumuKancalari kancalar;
    return kancalar;
}

void IslemDurumuBaslat(int32_t Marquee, bool MesajIsle, bool Kilitle, double Maksimum) {
    if (const auto& k = IslemDurumuKancalari().Baslat) k(Marquee, MesajIsle, Kilitle, Maksimum);
}

void IslemDurumuIlerlet(bool MesajIsle, const QString& Metin, double Konum) {
    if (const auto& k = IslemDurumuKancalari().Ilerlet) k(MesajIsle, Metin, Konum);
}

void IslemDurumuMetni(const QString& Metin) {
    if (const auto& k = IslemDurumuKancalari().Metni) k(Metin);
}

void IslemDurumuBitir() {
    if (const auto& k = IslemDurumuKancalari().Bitir) k();
}

} // namespace Kitaplik
