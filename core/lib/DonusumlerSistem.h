#pragma once
// Small system helpers of the conversion units: colour tone, folders, keys, internet and pictures.
#include "core/lib/RenkTipi.h"

#include <QString>
#include <cstdint>
#include <functional>

class QImage;
class QObject;

namespace Donusumler {

// A lighter (positive amount) or darker (negative amount) shade: the amount is added to each of
// red, green and blue, each clamped to 0..255; a system-colour mark is dropped, not resolved.
// With GeriDon, a change without effect (lightening white, darkening black) is made the other
// way instead, so the caller always gets a visible difference.
TColor RenkTonuAyarla(TColor Renk, int16_t Miktar, bool GeriDon);
// The red (lowest), green and blue bytes of a colour value as it stands.
void RenkBilesenleri(TColor Renk, uint8_t& Kirmizi, uint8_t& Yesil, uint8_t& Mavi);

// The operating system's temporary folder, ending in the path separator. A file the program
// writes there to open it goes to os::privateTempFolder() instead: in this shared folder another
// local user can place a file or link under the name about to be written.
QString GeciciKlasor();
// The path with "\" appended when its last character is not "\"; an empty path stays empty.
QString SondaTersBoluEkle(const QString& Yol);

// For a key handler of a dialog: Esc (27, or Qt's Esc key code) is consumed (set to 0) and Yordam
// is called with the application object as the sender; any other key is left alone.
void EscTusuKontrol(int& Tus, const std::function<void(QObject* Sender)>& Yordam);

// Whether the computer has a network connection. True when the system can't tell: the caller
// then tries the network anyway.
bool InternetVarMi();

// True when the picture holds a non-empty image wider than 0 pixels.
bool ResimVarMi(const QImage& Resim);

} // namespace Donusumler
