// The two text scramblers: round trips, sizes and the plain texts stored before them.
#include "DonusumTestYardimci.h"

#include "core/lib/Karistirici.h"
#include "core/lib/Sifreleyici.h"

#include <gtest/gtest.h>

namespace {
QByteArray tumBaytlar() {
    QByteArray b;
    for (int i = 1; i < 256; ++i)
        b += char(i);
    return b;
}
const QByteArray kMetinler[] = {QByteArray(), QByteArray("a"),
                                QByteArray("SELECT * FROM CARI WHERE KOD = 'X'"),
                                QString::fromUtf8("Şifre İğne").toLatin1(), tumBaytlar()};
} // namespace

TEST(Karistir, SifreleVeCoz) {
    for (const QByteArray& metin : kMetinler) {
        const QByteArray m0 = Sifreleyici::Sifrele(0, metin);
        const QByteArray m1 = Sifreleyici::Sifrele(1, metin);
        EXPECT_EQ(m0.size(), 4 + 2 * metin.size());
        EXPECT_EQ(m1.size(), 4 + metin.size());
        EXPECT_TRUE(m0.startsWith(QByteArray("$C%\x01")));
        EXPECT_TRUE(m1.startsWith(QByteArray("$C%\x02")));
        EXPECT_EQ(Sifreleyici::SifreCoz(m0), metin);
        EXPECT_EQ(Sifreleyici::SifreCoz(m1), metin);
        if (!metin.isEmpty()) {
            EXPECT_FALSE(m0.contains(metin));
        }
    }
    // The same text always scrambles the same way (SQL texts are compared on the server side).
    EXPECT_EQ(Sifreleyici::Sifrele(0, "abc"), Sifreleyici::Sifrele(0, "abc"));
    // Repeated bytes do not repeat in the output: the counter moves on.
    const QByteArray tekrar = Sifreleyici::Sifrele(0, "aaaa");
    EXPECT_NE(tekrar.mid(4, 2), tekrar.mid(6, 2));
}

TEST(Karistir, SifreCozIsaretsizMetniDegistirmez) {
    for (const QByteArray& metin :
         {QByteArray(), QByteArray("duz parola"), QByteArray("$C"), QByteArray("$C%"),
          QByteArray("$C%\x05"
                     "abc")})
        EXPECT_EQ(Sifreleyici::SifreCoz(metin), metin);
    // A damaged mode-0 text: decoding stops at the first pair that is no digit pair.
    QByteArray bozuk = Sifreleyici::Sifrele(0, "abcd");
    bozuk[8] = '#';
    EXPECT_EQ(Sifreleyici::SifreCoz(bozuk), QByteArray("ab"));
    // An odd last character is no pair.
    EXPECT_EQ(Sifreleyici::SifreCoz(Sifreleyici::Sifrele(0, "ab") + 'K'), QByteArray("ab"));
}

TEST(Karistir, MetniKaristirVeCoz) {
    for (const QByteArray& metin : kMetinler) {
        for (uint8_t ofset :
             {uint8_t(0), Karistirici::BaslangicOfseti, Karistirici::AyarOfseti, uint8_t(250)}) {
            const QByteArray k = Karistirici::MetniKaristir(metin, ofset);
            EXPECT_EQ(k.size(), 7 * (metin.size() + 1));
            EXPECT_EQ(Karistirici::KarisikMetniCozOfset(k, ofset), metin);
        }
        const QByteArray k = Karistirici::MetniKaristir(metin, Karistirici::BaslangicOfseti);
        EXPECT_EQ(Karistirici::KarisikMetniCoz(k), metin);
        if (!metin.isEmpty()) {
            EXPECT_NE(Karistirici::KarisikMetniCozOfset(k, Karistirici::AyarOfseti), metin);
        }
    }
    // Salted: the same text scrambles differently each time, yet both read back.
    const QByteArray a = Karistirici::MetniKaristir("parola", Karistirici::AyarOfseti);
    const QByteArray b = Karistirici::MetniKaristir("parola", Karistirici::AyarOfseti);
    EXPECT_NE(a, b);
    EXPECT_TRUE(Karistirici::KarisikMetniCozOfset("", 0).isEmpty());
    EXPECT_TRUE(Karistirici::KarisikMetniCozOfset("1234567", 0).isEmpty());
    // An incomplete last block is left out.
    EXPECT_EQ(Karistirici::KarisikMetniCozOfset(a.left(a.size() - 3), Karistirici::AyarOfseti),
              QByteArray("parol"));
    // Damaged input gives some text, never a crash.
    EXPECT_EQ(Karistirici::KarisikMetniCozOfset(QByteArray(21, 'x'), 0).size(), 2);
}
