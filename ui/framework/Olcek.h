#pragma once
// The program's screen-scale factor. The start-up sets it once from the session settings before
// any window is made; until then it is 1.
namespace Olcek {

double OlcekCarpani();
void OlcekCarpaniAyarla(double carpan);

} // namespace Olcek

namespace Olcek {

// 0 stays 0; otherwise the integer part of Deger × the scale factor (toward zero).
int Olcekle(int Deger);

} // namespace Olcek
