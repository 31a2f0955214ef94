/*
 * Writes each byte as seven characters: a filler digit and the shuffled decimal digits of two
 * table values, one for the salt and one for the salted byte. Decoding needs the same offset,
 * table and digit order as encoding.
 */
#include "core/lib/Karistirici.h"

#include "core/lib/Donusumler.h"

#include <QRandomGenerator>
#include <array>

namespace Karistirici {

namespace {

constexpr int kBlok = 7;
// Where the digits of p (0-2: hundreds, tens, ones) and q (3-5) stand after the filler digit.
constexpr std::array<int, 6> kSira = {4, 2, 3, 0, 5, 1};

// ters undoes t: t[1] is 114, so ters[114] is 1.
struct Tablo {
    std::array<uint8_t, 256> t{}, ters{};
    Tablo() {
        for (int b = 0; b < 256; ++b) {
            t[b] = uint8_t((b * 73 + 41) & 0xFF); // odd factor: one to one
            ters[t[b]] = uint8_t(b);
        }
    }
};

const Tablo& tablo() {
    static const Tablo t;
    return t;
}

QByteArray blok(uint8_t c, uint8_t ofset, QRandomGenerator& rnd) {
    const Tablo& tb = tablo();
    const int r = int(rnd.bounded(255)); // salt 0..254
    int i = c + r;
    // With byte 200 and salt 100 the sum 300 becomes 45. The table gives p = 173 and q = 254, and
    // kSira lays their digits out as 532147 after the filler.
    if (i > 255) i -= 255;
    const int p = tb.t[r], q = tb.t[i];
    const char hane[6] = {char('0' + p / 100), char('0' + p / 10 % 10), char('0' + p % 10),
                          char('0' + q / 100), char('0' + q / 10 % 10), char('0' + q % 10)};
    QByteArray b(kBlok, '0');
    b[0] = char('0' + rnd.bounded(9));
    for (int k = 0; k < 6; ++k)
        b[1 + k] = hane[kSira[k]];
    for (char& ch : b)
        ch = char(uint8_t(uint8_t(ch) + ofset));
    return b;
}

} // namespace

QByteArray MetniKaristir(const QByteArray& metin, uint8_t ofset) {
    // A fresh generator each call, so the same text never scrambles the same way twice.
    QRandomGenerator rnd(QRandomGenerator::global()->generate());
    // This leading block carries no text; the decoder starts one block in, so two bytes take 21
    // characters.
    QByteArray r = blok(uint8_t(1 + rnd.bounded(255)), ofset, rnd);
    for (const char c : metin)
        r += blok(uint8_t(c), ofset, rnd);
    return r;
}

QByteArray KarisikMetniCozOfset(const QByteArray& metin, uint8_t ofset) {
    if (metin.size() < 8) return {};
    const Tablo& tb = tablo();
    QByteArray r;
    // An incomplete block at the end is ignored.
    for (int bas = kBlok; bas + kBlok <= metin.size(); bas += kBlok) {
        char hane[6];
        for (int k = 0; k < 6; ++k)
            hane[kSira[k]] = char(uint8_t(uint8_t(metin[bas + 1 + k]) - ofset));
        const int p = Donusumler::MetniTamsayiyaCevirAnsi(QByteArray(hane, 3));
        const int q = Donusumler::MetniTamsayiyaCevirAnsi(QByteArray(hane + 3, 3));
        const int salt = tb.ters[uint8_t(p)];
        // Adding 255 keeps the difference from going negative: 45 + 255 - 100 gives back 200.
        int c = tb.ters[uint8_t(q)] + 255 - salt;
        if (c > 255) c -= 255;
        r += char(uint8_t(c));
    }
    return r;
}

QByteArray KarisikMetniCoz(const QByteArray& metin) {
    return KarisikMetniCozOfset(metin, BaslangicOfseti);
}

} // namespace Karistirici
