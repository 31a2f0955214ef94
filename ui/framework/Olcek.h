#pragma once
// The program's screen-scale factor and screen resolution. The start-up sets them once from the
// session settings before any window is made; until then they are 1 and 96 pixels per inch.
class QFont;
class QPixmap;

namespace Olcek {

double OlcekCarpani();
void OlcekCarpaniAyarla(double carpan);
int EkranCozunurlugu(); // pixels per inch
void EkranCozunurluguAyarla(int ppi);

// 0 stays 0; otherwise the integer part of Deger × the scale factor (toward zero).
int Olcekle(int Deger);
// The font's size becomes the integer part of its size × the scale factor.
void FontOlcekle(QFont& Font);
// A glyph drawn for 96 pixels per inch, scaled to the screen resolution.
void ResimOlcekle(QPixmap& Resim);

} // namespace Olcek
