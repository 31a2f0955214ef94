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
