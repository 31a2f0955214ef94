#include "core/lib/MURCONST.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

namespace MURCONST {

namespace {

struct SistemRengi {
    QPalette::ColorGroup grup;
    QPalette::ColorRole rol;
};

// The system colours by their index, taken from the roles of the application palette that
// stand for the same parts of a window.
const SistemRengi kSistemRenkleri[] = {
    {QPalette::Active, QPalette::Button},          // 0 scroll bar
    {QPalette::Active, QPalette::Window},          // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active caption
    {QPalette::Inactive, QPalette::Mid},           // 3 inactive caption
    {QPalette::Active, QPalette::Window},          // 4 menu
    {QPalette::Active, QPalette::Base},            // 5 window background
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    {QPalette::Active, QPalette::Button},          // 10 active border
    {QPalette::Inactive, QPalette::Button},        // 11 inactive border
    {QPalette::Active, QPalette::Dark},            // 12 application work space
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Inactive, QPalette::WindowText},    // 19 inactive caption text
    {QPalette::Active, QPalette::Light},           // 20 button highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 tool tip text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 tool tip background
    {QPalette::Active, QPalette::Window},          // 25 (unused)
    {QPalette::Active, QPalette::Link},            // 26 hot-tracked item
    {QPalette::Active, QPalette::Highlight},       // 27 active caption gradient
    {QPalette::Inactive, QPalette::Mid},           // 28 inactive caption gradient
    {QPalette::Active, QPalette::Highlight},       // 29 menu highlight
    {QPalette::Active, QPalette::Window},          // 30 menu bar
};

int kanal(TColor renk, int kayma) {
    return int((renk >> kayma) & 0xFF);
}

TColor renkYap(int64_t r, int64_t g, int64_t b) {
    return TColor(std::clamp<int64_t>(r, 0, 255)) | TColor(std::clamp<int64_t>(g, 0, 255)) << 8 |
           TColor(std::clamp<int64_t>(b, 0, 255)) << 16;
}

// a / n rounded to the nearest integer, halves to the even neighbour (a >= 0, n > 0).
int64_t yuvarlaCifte(int64_t a, int64_t n) {
    int64_t q = a / n;
    const int64_t kalan2 = 2 * (a % n);
    if (kalan2 > n || (kalan2 == n && (q & 1))) ++q;
    return q;
}

TColor acKoyu(TColor rgb, int64_t miktar, bool digerYon) {
    const TColor yeni = renkYap(kanal(rgb, 0) + miktar, kanal(rgb, 8) + miktar, kanal(rgb, 16) + miktar);
    if (digerYon && yeni == rgb) return acKoyu(rgb, -miktar, false);
    return yeni;
}

} // namespace

TColor RenkRGB(TColor Renk) {
    if ((Renk & 0x80000000u) == 0) return Renk & 0xFFFFFF;
    const std::size_t sira = Renk & 0xFF;
    if (sira >= std::size(kSistemRenkleri)) return clBlack;
    const SistemRengi& s = kSistemRenkleri[sira];
    const QColor c = QGuiApplication::palette().color(s.grup, s.rol);
    return renkYap(c.red(), c.green(), c.blue());
}

TColor RenkAcKoyu(TColor Renk, int32_t Miktar, bool DigerYon) {
    return acKoyu(RenkRGB(Renk), Miktar, DigerYon);
}

void RenkBilesenleri(TColor Renk, int16_t& Kirmizi, int16_t& Yesil, int16_t& Mavi) {
    Kirmizi = int16_t(kanal(Renk, 0));
    Yesil = int16_t(kanal(Renk, 8));
    Mavi = int16_t(kanal(Renk, 16));
}

TColor OrtalamaRenk(const QList<TColor>& Renkler) {
    if (Renkler.isEmpty()) return clBlack;
    int64_t r = 0, g = 0, b = 0;
    for (TColor renk : Renkler) {
        r += kanal(renk, 0);
        g += kanal(renk, 8);
        b += kanal(renk, 16);
    }
    const int64_t n = Renkler.size();
    return renkYap(yuvarlaCifte(r, n), yuvarlaCifte(g, n), yuvarlaCifte(b, n));
}

TColor OrtaRenk(TColor RenkA, TColor RenkB) {
    return OrtalamaRenk({RenkA, RenkB});
}

} // namespace MURCONST
