#pragma once
// A colour as the settings and layouts keep it: red in the lowest byte, green in the second, blue
// in the third. A top byte of 0xFF marks a system colour; its low byte is the system colour's
// index (0x0F the button face, 0x05 the window background, ...).
#include <cstdint>

using TColor = uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSistemRengi = 0xFF000000; // the system-colour mark
