#include "modules/stock/screens/StokModulu.h"

#include "modules/stock/screens/Form_IthalatIhracatListesiHizli.h"
#include "ui/framework/KodGirisi.h"

void StokModulunuKaydet() {
    // The import and export file fields of every screen pick from the wing's file list.
    KodGirisi::SecimListesiAyarla(
        KodGirisi::slIthalatIhracat, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
            TIthalatIhracatListesiHizli_Sanal* l = IthalatIhracatListesiHizli_SanalOrnegi();
            if (!l->Execute(Istek.AltTur, Istek.AramaMetni)) return false;
            Kod = l->DosyaNo;
            return true;
        });
}
