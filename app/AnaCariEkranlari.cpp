#include "app/AnaCariEkranlari.h"

#include "modules/cheques/screens/Form_CekHareketleri.h"
#include "modules/documents/screens/BelgeAcici.h"

void TAnaCariEkranlari::SatirBelgesiniAc(int IslemID, int IslemKodu, int Baglam) {
    BelgeAcici::BelgeyiAc(IslemID, IslemKodu, Baglam);
}

void TAnaCariEkranlari::KambiyoHareketleriniGoster(int KambiyoID, int TabloKodu) {
    CekHareketleri_SanalOrnegi()->Execute(KambiyoID, TabloKodu);
}

TAnaCariEkranlari& AnaCariEkranlari() {
    static TAnaCariEkranlari e;
    return e;
}
