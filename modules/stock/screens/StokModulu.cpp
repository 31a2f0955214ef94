#include "modules/stock/screens/StokModulu.h"

#include "modules/stock/screens/Form_IthalatIhracatListesiHizli.h"
#include "modules/stock/screens/Frame_StokHareketleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

void StokModulunuKaydet() {
    // The movement statement opened by "Stok &Hareketleri" and by the screens that show a stock's
    // movements (its right, 60, is among the framework's stock rights).
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TStok_Hareketler>());
    // The import and export file fields of every screen pick from the wing's file list.
    KodGirisi::SecimListesiAyarla(
        KodGirisi::slIthalatIhracat, [](const KodGirisi::TSecimIstegi& Istek, QString& Kod) {
            TIthalatIhracatListesiHizli_Sanal* l = IthalatIhracatListesiHizli_SanalOrnegi();
            if (!l->Execute(Istek.AltTur, Istek.AramaMetni)) return false;
            Kod = l->DosyaNo;
            return true;
        });
}
