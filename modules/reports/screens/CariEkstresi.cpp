/*
 * Gives both commands one shared action, which reads and trims the focused row's code when it
 * runs, so it follows the current row.
 */
#include "modules/reports/screens/CariEkstresi.h"

#include "modules/accounts/screens/Frame_Hareketler.h"

namespace CariEkstresi {

void Bagla(RaporCercevesi::TRaporCercevesi& Ekran, TcxGridColumn* Kod) {
    const auto ekstre = [&Ekran, Kod] {
        const QString kod = Ekran.Odaktaki(Kod).toString().trimmed();
        if (!kod.isEmpty()) Cari_HareketlerOrnegi()->Ac(kod);
    };
    Ekran.FrameKontrol1->OnKomutDetaylar = [ekstre](QObject*) { ekstre(); };
    Ekran.SatirAc = ekstre;
}

} // namespace CariEkstresi
