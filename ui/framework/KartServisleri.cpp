#include "ui/framework/KartServisleri.h"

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

} // namespace MurvaExpress
