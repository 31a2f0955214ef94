/*
 * Converts between Windows-1254 bytes and QString and gives those bytes their Turkish lower case
 * and sort order. The routines look bytes up in one shared table object, which KodSayfasi builds
 * at first use and which does not change afterwards. Comparisons walk two byte texts through a
 * weight table, and the choice of table decides whether case counts. Names held as QString are
 * first encoded to bytes so that they can use the same tables. Cutting a text into pieces works on
 * QString directly and needs no table.
 */
#include "import/legacy/BelvoranDBUtils.h"

#include <QHash>
#include <array>

namespace BelvoranDBUtils {

namespace {

// 0x80 to 0x9F of Windows-1254; 0 marks the bytes the code page leaves free.
constexpr char16_t kUst80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0,      0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};

// The constructor's order matters: bayt is built from the finished karakter, and kucukAgirlik
// needs both kucuk and agirlik complete.
struct TKodSayfasi {
    std::array<char16_t, 256> karakter{};
    QHash<char16_t, uint8_t> bayt;
    std::array<uint8_t, 256> kucuk{};
    std::array<uint16_t, 256> agirlik{};
    std::array<uint16_t, 256> duyarsiz{};
    std::array<uint16_t, 256> kucukAgirlik{};

    TKodSayfasi() {
        for (int b = 0; b < 256; ++b) {
            char16_t c = char16_t(b);
            if (b >= 0x80 && b < 0xA0 && kUst80[b - 0x80] != 0) c = kUst80[b - 0x80];
            karakter[b] = c;
        }
        // These six letters are where the code page differs from Latin-1 above 0x9F; the other
        // bytes there equal their character's number.
        karakter[0xD0] = u'Ğ';
        karakter[0xDD] = u'İ';
        karakter[0xDE] = u'Ş';
        karakter[0xF0] = u'ğ';
        karakter[0xFD] = u'ı';
        karakter[0xFE] = u'ş';
        for (int b = 255; b >= 0; --b)
            bayt.insert(karakter[b], uint8_t(b));

        for (int b = 0; b < 256; ++b)
            kucuk[b] = uint8_t(b);
        for (int b = 'A'; b <= 'Z'; ++b)
            kucuk[b] = uint8_t(b + 32);
        // Must come after the A to Z loop, which gave "I" the lower case "i". In Turkish "I" goes
        // with "ı" (0xFD), and "İ" (0xDD) with "i".
        kucuk['I'] = 0xFD;
        kucuk[0xC7] = 0xE7;
        kucuk[0xD0] = 0xF0;
        kucuk[0xD6] = 0xF6;
        kucuk[0xDC] = 0xFC;
        kucuk[0xDD] = 'i';
        kucuk[0xDE] = 0xFE;

        // Steps of ten leave room between neighbours: C is 670, Ç 671 and D 680, so Ç sorts
        // between C and D.
        for (int b = 0; b < 256; ++b)
            agirlik[b] = uint16_t(10 * b);
        agirlik[0xC7] = 671;
        agirlik[0xD0] = 711;
        agirlik[0xDD] = 731;
        agirlik[0xD6] = 791;
        agirlik[0xDE] = 831;
        agirlik[0xDC] = 851;
        agirlik[0xE7] = 991;
        agirlik[0xF0] = 1031;
        // The dotless "ı" goes right after "h" (1040) and before "i" (1050), its place in the
        // Turkish alphabet.
        agirlik[0xFD] = 1041;
        agirlik[0xF6] = 1111;
        agirlik[0xFE] = 1151;
        agirlik[0xFC] = 1171;

        // The weight of each byte's lower-case form, looked up once: "I" gets 1041, that of "ı",
        // and "İ" gets 1050, that of "i".
        for (int b = 0; b < 256; ++b)
            kucukAgirlik[b] = agirlik[kucuk[b]];
        duyarsiz = agirlik;
        for (int b = 'A'; b <= 'Z'; ++b)
            duyarsiz[b] = uint16_t(10 * (b + 32));
        // All four forms of the letter, I, İ, ı and i, share 1050 here, while kucukAgirlik keeps
        // the dotted and dotless pairs apart.
        duyarsiz['I'] = 1050;
        duyarsiz[0xDD] = 1050;
        duyarsiz[0xFD] = 1050;
        duyarsiz[0xC7] = duyarsiz[0xE7] = 991;
        duyarsiz[0xD0] = duyarsiz[0xF0] = 1031;
        duyarsiz[0xD6] = duyarsiz[0xF6] = 1111;
        duyarsiz[0xDE] = duyarsiz[0xFE] = 1151;
        duyarsiz[0xDC] = duyarsiz[0xFC] = 1171;
    }
};

// Built on the first call; the language guarantees a single construction even if several threads
// come at once.
const TKodSayfasi& KodSayfasi() {
    static const TKodSayfasi k;
    return k;
}

// The first differing weight decides. If one text is the beginning of the other, the shorter sorts
// first, and an empty text comes before all others. With the case-sensitive weights, which are all
// different, 0 means identical bytes.
template <typename Agirlik>
int Karsilastir(const uint8_t* a, int na, const uint8_t* b, int nb, const Agirlik& w) {
    if (na == 0 && nb == 0) return 0;
    if (nb == 0) return 1;
    if (na == 0) return -1;
    const int n = std::min(na, nb);
    for (int i = 0; i < n; ++i) {
        const uint16_t x = w[a[i]];
        const uint16_t y = w[b[i]];
        if (x != y) return x > y ? 1 : -1;
    }
    return na == nb ? 0 : (na > nb ? 1 : -1);
}

} // namespace

// One byte makes one character, so the length is unchanged and a zero byte does not end the text.
QString AnsiCoz(const char* p, int uzunluk) {
    const auto& k = KodSayfasi();
    QString s(uzunluk, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(s.data());
    for (int i = 0; i < uzunluk; ++i)
        d[i] = k.karakter[uint8_t(p[i])];
    return s;
}

// Each UTF-16 unit makes one byte, so a character outside the basic plane becomes two question
// marks.
QByteArray AnsiKodla(const QString& metin) {
    const auto& k = KodSayfasi();
    QByteArray b(metin.size(), Qt::Uninitialized);
    for (int i = 0; i < metin.size(); ++i) {
        const char16_t c = metin.at(i).unicode();
        if (c < 0x80) {
            b[i] = char(c);
            continue;
        }
        const auto it = k.bayt.constFind(c);
        b[i] = it == k.bayt.constEnd() ? '?' : char(*it);
    }
    return b;
}

uint8_t TurkceKucukHarf(uint8_t b) {
    return KodSayfasi().kucuk[b];
}

QByteArray TurkceKucukHarf(const QByteArray& metin) {
    const auto& k = KodSayfasi();
    QByteArray r(metin.size(), Qt::Uninitialized);
    for (int i = 0; i < metin.size(); ++i)
        r[i] = char(k.kucuk[uint8_t(metin[i])]);
    return r;
}

uint16_t HarfAgirligi(uint8_t b) {
    return KodSayfasi().agirlik[b];
}

uint16_t HarfDuyarsizAgirlik(uint8_t b) {
    return KodSayfasi().duyarsiz[b];
}

int TurkceKarsilastir(const char* a, int na, const char* b, int nb) {
    return Karsilastir(reinterpret_cast<const uint8_t*>(a), na, reinterpret_cast<const uint8_t*>(b), nb,
                       KodSayfasi().agirlik);
}

// Takes the weight of A's lower-case form without making a lower-cased copy. B is looked up in the
// plain table, so capitals left in it would not match.
int TurkceKucukKarsilastir(const char* a, int na, const char* b, int nb) {
    const auto& k = KodSayfasi();
    if (na == 0 && nb == 0) return 0;
    if (nb == 0) return 1;
    if (na == 0) return -1;
    const int n = std::min(na, nb);
    for (int i = 0; i < n; ++i) {
        const uint16_t x = k.kucukAgirlik[uint8_t(a[i])];
        const uint16_t y = k.agirlik[uint8_t(b[i])];
        if (x != y) return x > y ? 1 : -1;
    }
    return na == nb ? 0 : (na > nb ? 1 : -1);
}

// A null pointer counts as an empty text, because qstrlen returns 0 for it.
int TurkcePCharKarsilastir(const char* a, const char* b) {
    return TurkceKarsilastir(a, int(qstrlen(a)), b, int(qstrlen(b)));
}

int TurkceHarfDuyarsizKarsilastir(const QByteArray& a, const QByteArray& b) {
    return Karsilastir(reinterpret_cast<const uint8_t*>(a.constData()), int(a.size()),
                       reinterpret_cast<const uint8_t*>(b.constData()), int(b.size()), KodSayfasi().duyarsiz);
}

// Only the first and third characters are looked at, so true does not prove that a full date
// follows.
bool TarihMetniGibi(const char* p, int uzunluk) {
    return uzunluk >= 3 && p[0] >= '0' && p[0] <= '9' && (p[2] == '.' || p[2] == '/');
}

int TarihMetniKarsilastir(const char* a, const char* b) {
    const int na = int(qstrlen(a));
    const int nb = int(qstrlen(b));
    if (na == 0 && nb == 0) return 0;
    if (nb == 0) return 1;
    if (na == 0) return -1;
    // The positions read below go up to 9, so if either text has fewer than ten characters the two
    // count as equal.
    if (na <= 9 || nb <= 9) return 0;
    const auto& w = KodSayfasi().agirlik;
    // Positions of the year, month and day digits; the separators at 2 and 5 are skipped.
    // "31.12.2019" sorts before "01.01.2020" because position 8 holds 1 against 2.
    static constexpr int kSira[] = {6, 7, 8, 9, 3, 4, 0, 1};
    for (int i : kSira) {
        const uint16_t x = w[uint8_t(a[i])];
        const uint16_t y = w[uint8_t(b[i])];
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

// The loop runs one step past the end to cut the last piece. With bosBirak true empty pieces are
// dropped; with false they are kept, except an empty last one: "a,,b," gives a, b or a, empty, b.
QStringList MetniBol(const QString& metin, const QString& ayiraclar, bool bosBirak) {
    QStringList parcalar;
    int bas = 0;
    for (int i = 0; i <= metin.size(); ++i) {
        if (i < metin.size() && !ayiraclar.contains(metin.at(i))) continue;
        const QString parca = metin.mid(bas, i - bas).trimmed();
        if (!bosBirak || !parca.isEmpty() || i == metin.size()) {
            if (!(i == metin.size() && parca.isEmpty())) parcalar << parca;
        }
        bas = i + 1;
    }
    // A text of separators alone yields no piece when empty ones are dropped, so it comes back
    // whole: ",," gives ",,".
    if (parcalar.isEmpty() && !metin.isEmpty() && !metin.trimmed().isEmpty()) parcalar << metin.trimmed();
    return parcalar;
}

bool AlanAdiEsit(const QString& a, const QString& b) {
    return TurkceHarfDuyarsizKarsilastir(AnsiKodla(a), AnsiKodla(b)) == 0;
}

} // namespace BelvoranDBUtils
