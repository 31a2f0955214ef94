#include "app/AnaCariEkranlari.h"

#include "modules/cheques/screens/Form_CekHareketleri.h"

void TAnaCariEkranlari::KambiyoHareketleriniGoster(int KambiyoID, int TabloKodu) {
    CekHareketleri_SanalOrnegi()->Execute(KambiyoID, TabloKodu);
}

TAnaCariEkranlari& AnaCariEkranlari() {
    static TAnaCariEkranlari e;
    return e;
}
