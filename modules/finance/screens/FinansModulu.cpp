#include "modules/finance/screens/FinansModulu.h"

#include "modules/finance/screens/Form_BankaListeHizli.h"
#include "modules/finance/screens/Form_KasaListeHizli.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

void FinansModulunuKaydet() {
    // Every bank-account field of the program picks from the wing's picker.
    KodGirisi::SecimListesiAyarla(KodGirisi::slBanka, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        TBanka_SecimListesi* l = Banka_SecimListesiOrnegi();
        if (!l->Execute(Istek.AramaMetni, Istek.AltTur)) return false;
        Kod = l->Kodu;
        return !Kod.isEmpty();
    });
    // And every cash-box field from its cash-box picker.
    KodGirisi::SecimListesiAyarla(KodGirisi::slKasa, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
        TKasa_Liste_Hizli_Sanal* l = Kasa_Liste_Hizli_SanalOrnegi();
        if (!l->Execute(Istek.AramaMetni)) return false;
        Kod = l->KasaKodu;
        return !Kod.isEmpty();
    });
}
