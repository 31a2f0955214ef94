/*
 * Holds the installed card and grid services as plain pointers, null until a setter runs, and uses
 * the grid ones to prepare a grid at its first showing.
 */
#include "ui/framework/KartServisleri.h"

#include "core/lib/Donusumler.h"
#include "ui/framework/YetkiKontrol.h"

namespace MurvaExpress {

namespace {
IKartServisleri* gKart = nullptr;
IGridServisleri* gGrid = nullptr;
} // namespace

IKartServisleri* KartServisleri() {
    return gKart;
}

void KartServisleriAyarla(IKartServisleri* Servisler) {
    gKart = Servisler;
}

IGridServisleri* GridServisleri() {
    return gGrid;
}

void GridServisleriAyarla(IGridServisleri* Servisler) {
    gGrid = Servisler;
}

void GridTasariminiIlkGosterimdeYukle(TcxGridTableView* View, bool& Yuklendi, bool YetkiliyeMenu) {
    if (Yuklendi) return;
    // Set before the service is looked up, so a first showing without services also counts as
    // done.
    Yuklendi = true;
    IGridServisleri* s = GridServisleri();
    if (!s) return;
    s->GridTasarimYukle(View);
    if (!YetkiliyeMenu ||
        Donusumler::VarMantiksalDef(YetkiKontrol::YetkiDegeri(QStringLiteral("TGridYetki"))))
        s->GridPopupBagla(View);
}

} // namespace MurvaExpress
