// The calculator's key sequences: chained operations, percent, errors, digits, grouping, memory,
// the clipboard value and a refused square root.
#include "core/lib/HesapMakinesi.h"

#include <gtest/gtest.h>

namespace {

// Types the characters as the window's keys do; the display text uses "," for the separator.
QString Bas(THesapMakinesi& h, const char* Tuslar) {
    // The keys act on the caller's calculator and nothing is reset, so a later call goes on from
    // the state the earlier one left.
    for (const char* p = Tuslar; *p; ++p)
        h.Komut(THesapMakinesi::TusKomutu(QLatin1Char(*p)));
    return h.EkranMetni().replace(h.Ayirac(), QLatin1Char(','));
}

TEST(HesapMakinesiTest, TusDizileri) {
    struct Durum {
        const char* Tuslar;
        const char* Ekran;
    };
    // Percent completes the pending operation and divides by 100: 50+10% is 60/100 = 0,6 and
    // 200*10% is 2000/100 = 20. A second percent changes nothing. A digit after a root is
    // appended, so 9v1 shows 31. For -123 the group blank falls after the sign, giving "- 123,".
    const Durum durumlar[] = {
        {"2+3=", "5,"},        {"2+3=*4=", "20,"},        {"2+3=7+", "5,"},
        {"200*10%", "20,"},    {"50+10%", "0,6"},         {"50+10%%", "0,6"},
        {"0", "0,"},           {"0,05", "0,05"},          {"9v", "3,"},
        {"9v1", "31,"},        {"1234567", "1 234 567,"}, {"123d", "- 123,"},
        {"12345\b", "1 234,"}, {"7/2=", "3,5"},           {"1,5\b", "1,"},
        {"8/0=5", "0,"},
    };
    for (const Durum& d : durumlar) {
        // A new calculator for each row keeps pending operations and errors out of the next one.
        THesapMakinesi h;
        EXPECT_EQ(Bas(h, d.Tuslar), QString::fromUtf8(d.Ekran)) << d.Tuslar;
    }
}

TEST(HesapMakinesiTest, SifiraBolmeHataVerirYalnizcaCveACCalisir) {
    THesapMakinesi h;
    Bas(h, "8/0=");
    EXPECT_TRUE(h.hata);
    Bas(h, "7+");
    EXPECT_EQ(h.EkranMetni().replace(h.Ayirac(), QLatin1Char(',')), QStringLiteral("0,"))
        << "digits are ignored in the error state";
    // C is what leaves the error state; only then is the 4 below accepted. The key is also written
    // to the history with the 0 that was on display.
    Bas(h, "C");
    EXPECT_FALSE(h.hata);
    EXPECT_EQ(Bas(h, "4"), QStringLiteral("4,"));
    EXPECT_TRUE(h.Gecmis.contains(QStringLiteral("0 C")));
}

TEST(HesapMakinesiTest, HafizaVePano) {
    THesapMakinesi h;
    EXPECT_EQ(h.HafizaMetni(), QString());
    Bas(h, "5");
    h.Komut(THesapMakinesi::kMArti);
    // The second press adds to the memory instead of replacing it: 5 + 5 = 10. mHafiza holds the
    // bare number, while HafizaMetni adds the separator.
    h.Komut(THesapMakinesi::kMArti);
    EXPECT_EQ(h.mHafiza, QStringLiteral("10"));
    EXPECT_EQ(h.HafizaMetni().replace(h.Ayirac(), QLatin1Char(',')), QStringLiteral("10,"));
    h.Komut(THesapMakinesi::kMC);
    EXPECT_EQ(h.HafizaMetni(), QString());
    // Recalling an empty memory puts 0 on the display in place of the 5 typed earlier.
    h.Komut(THesapMakinesi::kMR);
    EXPECT_EQ(h.mEkran, QStringLiteral("0"));

    THesapMakinesi p;
    EXPECT_EQ(p.PanoDegeri(), QString()) << "both zero: the clipboard stays as it is";
    Bas(p, "6+6=");
    // After = the entry in mEkran is already back to 0, so the clipboard value 12 has to come from
    // the result and not from the entry.
    EXPECT_EQ(p.mEkran, QStringLiteral("0"));
    EXPECT_EQ(p.PanoDegeri(), QStringLiteral("12"));
}

TEST(HesapMakinesiTest, NegatifSayininKarekokuReddedilir) {
    THesapMakinesi h;
    // The root key leaves -9 on the display and sets only the warning text. Since hata stays
    // false, the keys below still work: -9 + 1 = -8.
    EXPECT_EQ(Bas(h, "9dv"), QStringLiteral("-9,"));
    EXPECT_FALSE(h.Uyari.isEmpty());
    EXPECT_FALSE(h.hata);
    EXPECT_EQ(Bas(h, "+1="), QStringLiteral("-8,")) << "the calculator goes on with the value";
}

} // namespace
