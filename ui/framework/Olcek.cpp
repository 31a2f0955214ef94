#include "ui/framework/Olcek.h"

namespace Olcek {

namespace {
double carpani = 1.0;
}

double OlcekCarpani() {
    return carpani;
}

void OlcekCarpaniAyarla(double carpan) {
    carpani = carpan;
}

} // namespace Olcek

namespace Olcek {

int Olcekle(int Deger) {
    if (Deger == 0) return 0;
    return int(double(Deger) * OlcekCarpani());
}

} // namespace Olcek
