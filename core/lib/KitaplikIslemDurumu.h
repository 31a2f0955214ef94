#pragma once
// The main window's progress bar as library code reaches it: each call goes to the screen
// interface (KitaplikEkranArayuzu.h), which the main window's start-up installs. Until then every
// call does nothing, so library routines can report progress without knowing whether there is a
// window. Main thread only.
#include <QString>
#include <cstdint>

namespace Kitaplik {

void IslemDurumuBaslat(int32_t Marquee, bool MesajIsle, bool Kilitle, double Maksimum);
void IslemDurumuIlerlet(bool MesajIsle, const QString& Metin, double Konum);
void IslemDurumuMetni(const QString& Metin);
void IslemDurumuBitir();

} // namespace Kitaplik
