#include "modules/stock/screens/StokModulu.h"

#include "modules/stock/screens/Frame_StokHareketleri.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaFrames.h"

void StokModulunuKaydet() {
    // The movement statement opened by "Stok &Hareketleri" and by the screens that show a stock's
    // movements (its right, 60, is among the framework's stock rights).
    ModulKaydi::EkranSinifiEkle(FrameSinifi<TStok_Hareketler>());
}
