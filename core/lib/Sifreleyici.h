#pragma once
// The first text scrambler: keeps short stored texts (SQL sent to the application server, the
// older edition's index definitions, remembered values) out of plain sight. It is a fixed,
// keyless substitution, NOT protection: anyone with the program can read it back. Passwords and
// other secrets are stored through platform/crypto (hashes, the secret store), never through
// this routine; it stays only so that texts already stored this way can still be read.
#include <QByteArray>

namespace Sifreleyici {

// Scrambled texts begin with "$C%" and the mode character (code 1: mode 0, code 2: mode 1).
// Mode 0 writes two characters per byte, mode 1 one. The program writes mode 0.
QByteArray Sifrele(int mod, const QByteArray& metin);
// Unscrambles a text with the marker; any other text comes back unchanged. Mode 0 stops at the
// first pair that is no hexadecimal digit pair.
QByteArray SifreCoz(const QByteArray& metin);

} // namespace Sifreleyici
