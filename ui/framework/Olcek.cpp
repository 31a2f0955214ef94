/*
 * Two process-wide values drive all scaling here: numbers and fonts follow the scale factor, while
 * pictures follow only the screen resolution.
 */
#include "ui/framework/Olcek.h"

#include <QFont>
#include <QPixmap>
#include <algorithm>

namespace Olcek {

namespace {
double carpani = 1.0;
int cozunurluk = 96;
} // namespace

double OlcekCarpani() {
    return carpani;
}

void OlcekCarpaniAyarla(double carpan) {
    carpani = carpan;
}

int EkranCozunurlugu() {
    return cozunurluk;
}

void EkranCozunurluguAyarla(int ppi) {
    if (ppi > 0) cozunurluk = ppi;
}

int Olcekle(int Deger) {
    if (Deger == 0) return 0;
    return int(double(Deger) * OlcekCarpani());
}

void FontOlcekle(QFont& Font) {
    // A QFont holds either a pixel or a point size and reports -1 for the other. The floor of 1
    // keeps a small factor from truncating the size to 0.
    if (Font.pixelSize() > 0)
        Font.setPixelSize(std::max(1, Olcekle(Font.pixelSize())));
    else if (Font.pointSize() > 0)
        Font.setPointSize(std::max(1, Olcekle(Font.pointSize())));
}

void ResimOlcekle(QPixmap& Resim) {
    if (Resim.isNull() || cozunurluk == 96) return;
    // Multiplying before dividing keeps the fraction: at 144, a 16-pixel side gives 16 * 144 / 96
    // = 24.
    Resim = Resim.scaled(Resim.width() * cozunurluk / 96, Resim.height() * cozunurluk / 96,
                         Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace Olcek
