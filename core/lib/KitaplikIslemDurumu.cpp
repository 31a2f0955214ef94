/*
 * Forwards progress calls to whichever screen interface is current at that moment, so a long
 * operation started before one is installed reaches it from the next call on.
 */
#include "core/lib/KitaplikIslemDurumu.h"
#include "core/lib/KitaplikEkranArayuzu.h"

namespace Kitaplik {

void IslemDurumuBaslat(int32_t Marquee, bool MesajIsle, bool Kilitle, double Maksimum) {
    EkranArayuzu().IslemDurumuBaslat(Marquee, MesajIsle, Kilitle, Maksimum);
}

void IslemDurumuIlerlet(bool MesajIsle, const QString& Metin, double Konum) {
    EkranArayuzu().IslemDurumuIlerlet(MesajIsle, Metin, Konum);
}

void IslemDurumuMetni(const QString& Metin) {
    EkranArayuzu().IslemDurumuMetni(Metin);
}

void IslemDurumuBitir() {
    EkranArayuzu().IslemDurumuBitir();
}

} // namespace Kitaplik
