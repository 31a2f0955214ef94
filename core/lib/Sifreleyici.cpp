#include "core/lib/Sifreleyici.h"

#include <array>

namespace Sifreleyici {

namespace {

constexpr char kIsaret[] = "$C%";
constexpr uint8_t kEk = 0x5A;
// The substitutes of the hexadecimal digits 0-9, A-F.
constexpr char kHaneYerine[17] = "KMOQSUGIHJLNPRTV";
constexpr char kHaneler[17] = "0123456789ABCDEF";

struct Tablolar {
    std::array<uint8_t, 256> bayt{}, baytTers{};
    std::array<int, 256> haneTers{};
    Tablolar() {
        for (int b = 0; b < 256; ++b) {
            bayt[b] = uint8_t((b * 167 + 13) & 0xFF); // odd factor: one to one
            baytTers[bayt[b]] = uint8_t(b);
        }
        haneTers.fill(-1);
        for (int d = 0; d < 16; ++d)
            haneTers[uint8_t(kHaneYerine[d])] = d;
    }
};

const Tablolar& tablolar() {
    static const Tablolar t;
    return t;
}

} // namespace

QByteArray Sifrele(int mod, const QByteArray& metin) {
    const Tablolar& t = tablolar();
    QByteArray r(kIsaret);
    r += char(mod == 1 ? 2 : 1);
    for (int k = 0; k < metin.size(); ++k) {
        const uint8_t b = uint8_t(metin[k]);
        if (mod == 1) {
            r += char(uint8_t(t.bayt[b] + k + kEk));
        } else {
            const uint8_t v = uint8_t(b + k + kEk);
            r += kHaneYerine[v & 0x0F];
            r += kHaneYerine[v >> 4];
        }
    }
    return r;
}

QByteArray SifreCoz(const QByteArray& metin) {
    if (!metin.startsWith(kIsaret) || metin.size() < 4) return metin;
    const Tablolar& t = tablolar();
    const char mod = metin[3];
    if (mod != 1 && mod != 2) return metin;
    QByteArray r;
    if (mod == 2) {
        for (int k = 0; k + 4 < metin.size(); ++k)
            r += char(t.baytTers[uint8_t(uint8_t(metin[k + 4]) - k - kEk)]);
        return r;
    }
    for (int i = 4, k = 0; i + 1 < metin.size(); i += 2, ++k) {
        const int dusuk = t.haneTers[uint8_t(metin[i])];
        const int yuksek = t.haneTers[uint8_t(metin[i + 1])];
        if (dusuk < 0 || yuksek < 0) break;
        r += char(uint8_t(yuksek * 16 + dusuk - k - kEk));
    }
    return r;
}

} // namespace Sifreleyici
