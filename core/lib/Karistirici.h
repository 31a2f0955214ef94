#pragma once
// The second text scrambler: blocks of seven digit characters per byte with a random salt, raised
// by an offset. It is obfuscation with built-in tables, NOT protection: anyone with the program
// can read it back. Passwords and other secrets are stored through platform/crypto, never through
// this routine; it stays only so that the built-in texts and values stored this way can be read.
#include <QByteArray>
#include <cstdint>

namespace Karistirici {

constexpr uint8_t BaslangicOfseti = 33; // the program's built-in start-up texts
constexpr uint8_t AyarOfseti = 71;      // values kept by the settings screen

// 7 × (length + 1) characters; the same text scrambles differently every time.
QByteArray MetniKaristir(const QByteArray& metin, uint8_t ofset);
QByteArray KarisikMetniCozOfset(const QByteArray& metin, uint8_t ofset);
QByteArray KarisikMetniCoz(const QByteArray& metin); // with BaslangicOfseti

} // namespace Karistirici
