// Null-safe Variant readers, lenient readers of typed numbers and the rounding rule.
#include "DonusumTestYardimci.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "core/lib/MurvaCevirmeler.h"
#include "platform/types/Exception.h"

#include <gtest/gtest.h>

using namespace Donusumler;

namespace {
// Expected amounts come from text so that they are exact to four decimals; the text must be a
// valid amount.
Currency para(const char* s) {
    return *Currency::tryParse(QString::fromLatin1(s));
}
TDateTime tarih(int y, int m, int d) {
    return DateTimeUtils::EncodeDate(y, m, d);
}
} // namespace

TEST(DonusumVariant, NullVeBosHicbirOkuyucudaHataVermez) {
    // Null and a Variant that was never given a value are different states, and each reader has to
    // treat both as its own empty value: zero, no date, empty text or false.
    for (const Variant& v : {Variant::null(), Variant()}) {
        EXPECT_EQ(VarSayi(v), 0);
        EXPECT_EQ(VarDouble(v), 0);
        EXPECT_EQ(VarTamsayi(v), 0);
        EXPECT_EQ(MurvaCevirmeler::VarTamsayi(v), 0);
        EXPECT_EQ(VarInt64(v), 0);
        EXPECT_EQ(VarPara(v), Currency());
        EXPECT_TRUE(TarihBosMu(VarTarih(v)));
        EXPECT_EQ(VarMetin(v), QString());
        EXPECT_EQ(VarSayiMetinden(v), 0);
        EXPECT_EQ(VarTamsayiMetinden(v), 0);
        EXPECT_FALSE(VarMantiksal(v));
        EXPECT_TRUE(TarihBosMu(VarTarihGuvenli(v)));
        EXPECT_FALSE(VarDoluMu(v));
        EXPECT_EQ(VarSayiDef(v), 0);
        EXPECT_EQ(VarDoubleDef(v), 0);
        EXPECT_EQ(VarParaDef(v), Currency());
        EXPECT_EQ(VarTamsayiDef(v), 0);
        EXPECT_EQ(VarInt64Def(v), 0);
        EXPECT_FALSE(VarMantiksalDef(v));
        EXPECT_TRUE(TarihBosMu(VarTarihDef(v)));
    }
}

// Null is the only thing the plain readers forgive. Text or a kind that does not fit raises
// EVariantError, so values of doubtful origin belong with the Def readers.
TEST(DonusumVariant, DuzOkuyucularCevrilemeyenDegerdeHataVerir) {
    EXPECT_THROW(VarTamsayi(Variant("abc")), EVariantError);
    EXPECT_THROW(VarPara(Variant("abc")), EVariantError);
    EXPECT_THROW(VarMantiksal(Variant(QUuid::createUuid())), EVariantError);
    EXPECT_EQ(VarTamsayi(Variant("42")), 42);
    EXPECT_EQ(VarPara(Variant(para("12.3456"))), para("12.3456"));
    // Money keeps its four places when read as an extended value.
    EXPECT_EQ(VarSayi(Variant(para("0.0001"))), 0.0001L);
    // Whatever the kind, VarMetin never throws.
    EXPECT_EQ(VarMetin(Variant(QList<Variant>{1, 2})), QString());
}

TEST(DonusumVariant, DefOkuyuculariBozukMetindeVarsayilanVerir) {
    // One input and what each Def reader makes of it; the one number in sayi also serves as the
    // expected double.
    struct Durum {
        Variant v;
        Extended sayi;
        int tamsayi;
        const char* para;
        bool mantiksal;
    };
    // Blanks around a number are accepted, but grouping is not: "1.234,56" gives the default here,
    // although MetniSayiyaCevir reads it. The integer readers do not cut a fraction off, so "1,5"
    // gives 0 and not 1. "True" counts as true for the logical reader only and is 0 as a number.
    const Durum durumlar[] = {
        {Variant(" 12 "), 12, 12, "12", true},   {Variant("1,5"), 1.5L, 0, "1.5", true},
        {Variant("1.234,56"), 0, 0, "0", false}, {Variant("abc"), 0, 0, "0", false},
        {Variant(""), 0, 0, "0", false},         {Variant("True"), 0, 0, "0", true},
        {Variant(7), 7, 7, "7", true},
    };
    for (const Durum& d : durumlar) {
        const QString ad = VarMetin(d.v);
        EXPECT_EQ(VarSayiDef(d.v), d.sayi) << ad.toStdString();
        EXPECT_EQ(VarDoubleDef(d.v), double(d.sayi)) << ad.toStdString();
        EXPECT_EQ(VarTamsayiDef(d.v), d.tamsayi) << ad.toStdString();
        EXPECT_EQ(VarInt64Def(d.v), d.tamsayi) << ad.toStdString();
        EXPECT_EQ(VarParaDef(d.v), para(d.para)) << ad.toStdString();
        EXPECT_EQ(VarMantiksalDef(d.v), d.mantiksal) << ad.toStdString();
    }
}

TEST(DonusumVariant, MantiksalVeDoluluk) {
    // Turkish and English words and single letters are all understood, and empty text is false
    // without an error.
    EXPECT_FALSE(VarMantiksal(Variant(u8("Hayır"))));
    EXPECT_TRUE(VarMantiksal(Variant("Evet")));
    EXPECT_TRUE(VarMantiksal(Variant("yes")));
    EXPECT_TRUE(VarMantiksal(Variant("T")));
    EXPECT_FALSE(VarMantiksal(Variant("F")));
    EXPECT_FALSE(VarMantiksal(Variant("")));
    EXPECT_TRUE(VarMantiksal(Variant(1)));

    EXPECT_TRUE(VarDoluMu(Variant(" "))); // blanks count
    EXPECT_FALSE(VarDoluMu(Variant("")));
    // For numbers, dates and logical values "filled" means not zero, so a stored 0 or false counts
    // as empty while -3 counts as filled. The smallest money step, 0.0001, must not be rounded
    // away before this test.
    EXPECT_FALSE(VarDoluMu(Variant(0)));
    EXPECT_TRUE(VarDoluMu(Variant(-3)));
    EXPECT_FALSE(VarDoluMu(Variant(0.0)));
    EXPECT_TRUE(VarDoluMu(Variant(para("0.0001"))));
    EXPECT_FALSE(VarDoluMu(Variant(TDateTime())));
    EXPECT_TRUE(VarDoluMu(Variant::fromSQLTimeStamp(tarih(2024, 1, 1))));
    EXPECT_FALSE(VarDoluMu(Variant(false)));
    EXPECT_FALSE(VarDoluMu(Variant::fromUInt64(0)));
}

TEST(DonusumVariant, TarihOkuyuculari) {
    // The marker text for an empty date is read as no date by both readers, so it must be
    // recognised before any date parsing.
    EXPECT_TRUE(TarihBosMu(VarTarihGuvenli(Variant(BosTarihIsareti))));
    EXPECT_TRUE(TarihBosMu(VarTarihGuvenli(Variant(""))));
    EXPECT_EQ(VarTarihGuvenli(Variant("05.03.2021")), tarih(2021, 3, 5));
    EXPECT_THROW(VarTarihGuvenli(Variant("abc")), EVariantError); // only Null and empty text are "safe"
    EXPECT_TRUE(TarihBosMu(VarTarihDef(Variant(BosTarihIsareti))));
    // Blank text is no date for the Def reader; the case checked for VarTarihGuvenli is text that
    // is truly empty.
    EXPECT_TRUE(TarihBosMu(VarTarihDef(Variant("   "))));
    EXPECT_EQ(VarTarihDef(Variant(tarih(2024, 2, 29))), tarih(2024, 2, 29));
    EXPECT_EQ(VarTarihDef(Variant("15.03.2024")), tarih(2024, 3, 15));
    // Free text goes through MetindenTarih.
    EXPECT_EQ(VarTarihDef(Variant(u8("Valör 15 Mart 2024"))), tarih(2024, 3, 15));
    // An impossible day in free text is no date, not an error.
    EXPECT_TRUE(TarihBosMu(VarTarihDef(Variant(u8("31 Şubat 2023")))));
    EXPECT_TRUE(TarihBosMu(VarTarihDef(Variant("abc"))));

    EXPECT_TRUE(VarTarihMi(Variant(tarih(2024, 1, 1))));
    EXPECT_TRUE(VarTarihMi(Variant::fromSQLTimeStamp(tarih(2024, 1, 1))));
    // The kind of the value decides, not whether it could be a date: 45000.0 would be a valid day
    // number but is stored as a double.
    EXPECT_FALSE(VarTarihMi(Variant(45000.0)));
    EXPECT_TRUE(VarTipiTarihMi(varSQLTimeStamp));
    EXPECT_FALSE(VarTipiTarihMi(varDouble));
}

TEST(DonusumVariant, RakamVeSayiMetni) {
    // RakamMi looks for a character that is not a digit, so empty text passes; callers that need a
    // number must test for emptiness themselves. SayiMetniMi refuses empty text and allows one
    // leading sign, but no blanks and no decimal comma.
    EXPECT_TRUE(RakamMi(""));
    EXPECT_TRUE(RakamMi("0123"));
    EXPECT_FALSE(RakamMi("12a"));
    EXPECT_TRUE(SayiMetniMi("-12"));
    EXPECT_TRUE(SayiMetniMi("+5"));
    EXPECT_FALSE(SayiMetniMi(""));
    EXPECT_FALSE(SayiMetniMi(" 12"));
    EXPECT_FALSE(SayiMetniMi("1 2"));
    EXPECT_FALSE(SayiMetniMi("1,2"));
}

TEST(DonusumOkuyucu, MetniSayiyaCevir) {
    // Points are dropped as grouping and the comma starts the decimals. Text after a whole number
    // is ignored, but after decimals it makes the whole text invalid: "12 TL" is 12 and "12,5 TL"
    // is 0. Since 0 also stands for unreadable text, the caller cannot tell "abc" from a real
    // zero.
    const std::pair<const char*, Extended> durumlar[] = {
        {"1.234,56", 1234.56L}, {" 12 ", 12},   {"", 0},     {"abc", 0}, {"-12,50", -12.5L},     {",5", 0.5L},
        {"12 TL", 12},          {"12,5 TL", 0}, {"12,", 12}, {"1-2", 0}, {"1.000.000", 1000000},
    };
    for (const auto& [metin, beklenen] : durumlar) {
        EXPECT_EQ(MetniSayiyaCevir(u8(metin)), beklenen) << metin;
        EXPECT_EQ(Cevirmeler::MetniSayiyaCevir(u8(metin)), beklenen) << metin;
    }
    EXPECT_EQ(VarSayiMetinden(Variant("1.234,56")), 1234.56L);
    EXPECT_EQ(Cevirmeler::VarSayiMetinden(Variant(2.5)), 2.5L);
}

TEST(DonusumOkuyucu, MetniTamsayiyaCevir) {
    // deger is shared by four functions; deger2 belongs to MetniTamsayiyaCevir2, which reports
    // most unreadable texts as -1.
    struct Durum {
        const char* metin;
        int deger;
        int deger2;
    };
    // Brackets mean a negative number as in bookkeeping, so "(125)" is -125, and a minus in front
    // cancels them: "-(5)" is 5. Letters between digits are skipped, but a point or slash makes
    // the text invalid: "1.000" is not a thousand here. The last row does not fit into 32 bits and
    // counts as unreadable. "abc" gives 0 even in deger2, so -1 does not cover every text without
    // digits.
    const Durum durumlar[] = {
        {"", 0, -1},      {"   ", 0, -1},  {"(125)", -125, -125},  {"12a3", 123, 123},
        {"1.000", 0, -1}, {"12/3", 0, -1}, {"-5", -5, -5},         {"-(5)", 5, 5},
        {" 42 ", 42, 42}, {"abc", 0, 0},   {"99999999999", 0, -1},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(MetniTamsayiyaCevir(u8(d.metin)), d.deger) << d.metin;
        EXPECT_EQ(Cevirmeler::MetniTamsayiyaCevir(u8(d.metin)), d.deger) << d.metin;
        EXPECT_EQ(MurvaCevirmeler::MetniTamsayiyaCevir(u8(d.metin)), d.deger) << d.metin;
        EXPECT_EQ(MetniTamsayiyaCevirAnsi(QByteArray(d.metin)), d.deger) << d.metin;
        EXPECT_EQ(MetniTamsayiyaCevir2(u8(d.metin)), d.deger2) << d.metin;
    }
    EXPECT_EQ(VarTamsayiMetinden(Variant("(7)")), -7);
}

TEST(DonusumOkuyucu, MetniTamsayiyaCevirGuvenli) {
    EXPECT_EQ(MetniTamsayiyaCevirGuvenli(""), 0);
    EXPECT_EQ(MetniTamsayiyaCevirGuvenli(" 12 "), 12);
    EXPECT_EQ(MetniTamsayiyaCevirGuvenli("No: 15"), 15);
    EXPECT_EQ(MetniTamsayiyaCevirGuvenli("abc"), 0);
    // Letters are skipped, as in "No: 15", but a minus between digits is not, and the text then
    // raises an error. Despite its name this function can throw, unlike MetniTamsayiyaCevir, which
    // turns "12/3" into 0.
    EXPECT_THROW(MetniTamsayiyaCevirGuvenli("12-3"), EConvertError);
}

TEST(DonusumOkuyucu, MetniParayaCevir) {
    struct Durum {
        const char* metin;
        // The decimal separator to expect; 0 becomes a null QChar and stands for the program's own
        // comma.
        char ayirac;
        const char* beklenen;
    };
    // Whichever of the two marks is not the separator is treated as grouping: "1,234.56" with a
    // point and "1.234,56" with a comma are the same amount. A unit after the number is ignored,
    // and text without digits gives zero.
    const Durum durumlar[] = {
        {"1234.56", '.', "1234.56"},
        {"1,234.56", '.', "1234.56"},
        {"1.234,56", 0, "1234.56"},
        {"1.234,56 TL", ',', "1234.56"},
        {"", 0, "0"},
        {"abc", '.', "0"},
        {".5", '.', "0.5"},
        {"-12.50", '.', "-12.5"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(MetniParayaCevir(u8(d.metin), QChar(d.ayirac)), para(d.beklenen)) << d.metin;
}

TEST(DonusumYuvarlama, OndalikYuvarla) {
    struct Durum {
        int hane;
        double x;
        double beklenen;
    };
    // Halves go toward plus infinity, so 1.005 becomes 1.01 but -1.005 becomes -1.0. The double
    // nearest to 1.005 lies just below it, so the rule must not depend on the raw binary value. A
    // place count of -1 rounds to whole numbers with halves to the even side, 2.5 to 2 and 3.5 to
    // 4, and 0 means no rounding at all.
    const Durum durumlar[] = {
        {2, 1.005, 1.01}, {2, -1.005, -1.0},
        {2, 2.345, 2.35}, {2, -2.345, -2.34},
        {2, 0.125, 0.13}, {-1, 2.5, 2},
        {-1, 3.5, 4},     {0, 1.23456, 1.23456},
        {1, 0.05, 0.1},   {8, 1.000000005, 1.00000001},
    };
    for (const Durum& d : durumlar) {
        EXPECT_DOUBLE_EQ(double(OndalikYuvarla(int8_t(d.hane), Extended(d.x))), d.beklenen)
            << d.hane << " " << d.x;
        EXPECT_DOUBLE_EQ(double(Cevirmeler::OndalikYuvarla(int8_t(d.hane), Extended(d.x))), d.beklenen);
    }
    // The Tutar functions round to two places and HassasYuvarla to eight, by the same rule.
    EXPECT_DOUBLE_EQ(TutarYuvarla(1.005), 1.01);
    EXPECT_DOUBLE_EQ(TutarYuvarla(-1.005), -1.0);
    EXPECT_DOUBLE_EQ(HassasYuvarla(0.123456789), 0.12345679);
    EXPECT_EQ(TutarYuvarlaCurrency(Extended(1.005)), para("1.01"));
}

TEST(DonusumYuvarlama, ParaOndalikDegerindenYuvarlanir) {
    // Exact halves of money go toward plus infinity, as the rule makes them.
    const std::pair<const char*, const char*> durumlar[] = {
        {"2.345", "2.35"}, {"-2.345", "-2.34"}, {"-2.3451", "-2.35"},           {"-2.3449", "-2.34"},
        {"0.005", "0.01"}, {"-0.005", "0"},     {"1234567.8949", "1234567.89"}, {"7", "7"},
    };
    for (const auto& [x, beklenen] : durumlar)
        EXPECT_EQ(TutarYuvarlaCurrency(para(x)), para(beklenen)) << x;
    // Money follows the same special place counts as the floats, and four places leave it
    // unchanged because it holds no more.
    EXPECT_EQ(OndalikYuvarla(-1, para("2.5")), para("2"));
    EXPECT_EQ(OndalikYuvarla(-1, para("3.5")), para("4"));
    EXPECT_EQ(OndalikYuvarla(1, para("0.05")), para("0.1"));
    EXPECT_EQ(OndalikYuvarla(4, para("1.2345")), para("1.2345"));
}

// The floor is +0.01 whatever the sign of the vanishing amount.
TEST(DonusumYuvarlama, EnAzKurusBirKurusVerir) {
    // yuvarlanmis is the result with rounding to two places, enAz the one that keeps the four
    // places of money.
    struct Durum {
        Extended tutar;
        double miktar;
        const char* yuvarlanmis;
        const char* enAz;
    };
    // The floor needs a positive quantity and an amount that is not zero but vanishes. 0.003
    // rounds to 0.00 and is raised to 0.01, while EnAzKurus keeps it because four places can hold
    // it; 0.00003 vanishes in both. With quantity 0 or -1 no floor applies, and a true zero stays
    // zero even for quantity 5.
    const Durum durumlar[] = {
        {0.003L, 1, "0.01", "0.003"},    {0.003L, 0, "0", "0.003"},      {-0.001L, 1, "0.01", "-0.001"},
        {0.00003L, 2, "0.01", "0.01"},   {-0.00003L, 2, "0.01", "0.01"}, {0, 5, "0", "0"},
        {12.345L, 1, "12.35", "12.345"}, {0.00003L, -1, "0", "0"},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(TutarYuvarlaEnAzKurus(d.tutar, d.miktar), para(d.yuvarlanmis)) << double(d.tutar);
        EXPECT_EQ(EnAzKurus(d.tutar, d.miktar), para(d.enAz)) << double(d.tutar);
    }
    // The money overload must apply the same floor as the extended one, including the positive
    // cent for a negative amount.
    EXPECT_EQ(TutarYuvarlaEnAzKurus(para("-0.001"), 1), para("0.01"));
    EXPECT_EQ(TutarYuvarlaEnAzKurus(para("0.004"), 1), para("0.01"));
    EXPECT_EQ(TutarYuvarlaEnAzKurus(para("0.004"), 0), para("0"));
}

TEST(DonusumYuvarlama, KucukYardimcilar) {
    EXPECT_EQ(OnunKuvveti(0), 1);
    // ParaHassasiyeti is a number of decimal places, so its power of ten is the count of small
    // units in one whole.
    EXPECT_EQ(OnunKuvveti(ParaHassasiyeti), 100);
    EXPECT_EQ(OnunKuvveti(9), 1000000000);
    // Cuts toward zero, so -2.9 gives -2 and not -3 as rounding down would.
    EXPECT_EQ(TamKisim(-2.9L), -2);
    EXPECT_EQ(TamKisim(2.9L), 2);
    EXPECT_EQ(MutlakDeger(-1.5L), 1.5L);
    EXPECT_EQ(Cevirmeler::MutlakDeger(-1.5L), 1.5L);
    EXPECT_EQ(EnBuyukTamsayi(3, -4), 3);
    EXPECT_EQ(EnKucukTamsayi(3, -4), -4);
    EXPECT_EQ(EnBuyukSayi(1.5L, 2), 2);
    EXPECT_EQ(Cevirmeler::EnBuyukSayi(1.5L, 2), 2);
    EXPECT_EQ(EnKucukSayi(1.5L, 2), 1.5L);
    // Meant for values used as a divisor or factor: only zero is replaced by 1, and a small or
    // negative value such as -0.5 passes unchanged.
    EXPECT_EQ(SifirsaBir(0), 1);
    EXPECT_EQ(SifirsaBir(-0.5L), -0.5L);
    EXPECT_EQ(Cevirmeler::SifirsaBir(0.0), 1.0);
    EXPECT_EQ(Cevirmeler::SifirsaBir(-0.5), -0.5);
}
