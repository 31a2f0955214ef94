#pragma once
// The main window's progress bar as library code reaches it: four hooks that the main window
// fills when it is created. Until then every call does nothing, so library routines can report
// progress without knowing whether there is a window. Main thread only.
#include <QString>
#include <cstdint>
#include <functional>

namespace Kitaplik {

struct TIslemDurumuKancalari {
    // Marquee is a Boolean kept as a number; a Maksimum of 0 or less means 100.
    std::function<void(int32_t Marquee, bool MesajIsle, bool Kilitle, double Maksimum)> Baslat;
    // Konum -2: one step further than the last; an empty Metin keeps the text.
    std::function<void(bool MesajIsle, const QString& Metin, double Konum)> Ilerlet;
    std::function<void(const QString& Metin)> Metni;
    std::function<void()> Bitir;
};

// The hooks themselves; the main window assigns them, tests assign fakes.
TIslemDurumuKancalari& IslemDurumuKancalari();

void IslemDurumuBaslat(int32_t Marquee, bool MesajIsle, bool Kilitle, double Maksimum);
void IslemDurumuIlerlet(bool MesajIsle, const QString& Metin, double Konum);
void IslemDurumuMetni(const QString& Metin);
void IslemDurumuBitir();

} // namespace Kitaplik
