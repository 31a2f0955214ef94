#pragma once
// Shared routines of the screen framework: the nested busy cursor, safe focusing, and the colour
// routines screens use for stripes, headers and pop-ups.
#include "core/lib/RenkTipi.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace MurvaExpress {

// ---- busy cursor ---------------------------------------------------------------------------------

// One level of the busy stack: what is being done; AltIslemlerIptal keeps this level's description
// on show for the levels nested in it.
struct TKumsaatiAciklamasi {
    QString Aciklama;
    bool AltIslemlerIptal = false;
};

// Entry 0 is the idle entry; 1..KumSaatiEnFazla are the active levels.
inline constexpr int KumSaatiEnFazla = 50;

// Push (Ac) or pop one level. The first push shows the hourglass, the pop back to depth 0 the
// default cursor; a pop at depth 0 changes nothing. Pushes beyond the last level are counted but
// not stored, so their pops still balance.
void KumSaatiDegistir(bool Ac, const QString& Aciklama, bool AltIslemlerIptal);
void KumSaati(bool Ac, const QString& Aciklama, bool AltIslemlerIptal);
void KumSaatiAc(const QString& Aciklama = QString(), bool AltIslemlerIptal = false);
void KumSaatiKapat();

// The active depth (0 idle) and the entry of a level (0..KumSaatiEnFazla).
int KumSaatiDerinligi();
const TKumsaatiAciklamasi& KumSaatiSeviyesi(int Sira);
// The idle text (entry 0), which the main window puts there at creation.
void KumSaatiBosAciklamasiAyarla(const QString& Aciklama);
// The description on show: that of the top level, or of the level whose AltIslemlerIptal holds it.
QString KumSaatiAciklamasi();

// ---- focus ---------------------------------------------------------------------------------------

// Whether the control can really take the focus: it can take focus itself, and up to its window
// every widget on the way is visible and enabled and every tab page on the way is its tab
// widget's current page.
bool OdaklanabilirMi(const QWidget* Kontrol);
// Focuses the control when it passes that test; answers whether it passed. Nothing for none.
bool GuvenliOdaklan(QWidget* Kontrol);

// ---- colours -------------------------------------------------------------------------------------

// The colour (a system colour at its current value) with Miktar added to each of red, green and
// blue, each clamped to 0..255: positive amounts lighten, negative ones darken.
TColor RenkTonuDegistir(TColor Renk, int32_t Miktar);
// The per-channel mean of two colours, halves rounded to the even neighbour.
TColor RenkKaristir(TColor A, TColor B);
// The red (lowest), green and blue bytes of the colour value.
void RenkBilesenleri(TColor Renk, int16_t& Kirmizi, int16_t& Yesil, int16_t& Mavi);

} // namespace MurvaExpress
