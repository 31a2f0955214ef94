// Date tests, arithmetic, names, texts and the two parsers of typed dates.
#include "DonusumTestYardimci.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "platform/types/Exception.h"

#include <gtest/gtest.h>

using namespace Donusumler;

namespace {
TDateTime tarih(int y, int m, int d) {
    return DateTimeUtils::EncodeDate(y, m, d);
}
} // namespace

// Empty and invalid are different tests: empty means the value is exactly 0, while invalid covers
// everything before 01.01.1900. So 31.12.1899, which is day 1, is not empty but still invalid, and
// day 2 is the first valid one.
TEST(Tarih, BosTarihVeVariant) {
    EXPECT_TRUE(TarihBosMu(TDateTime()));
    EXPECT_FALSE(TarihDoluMu(TDateTime()));
    EXPECT_TRUE(Cevirmeler::TarihBosMu(TDateTime()));
    EXPECT_TRUE(Cevirmeler::TarihDoluMu(tarih(2024, 1, 1)));
    EXPECT_FALSE(TarihBosMu(TDateTime(0.25))); // the time of day on day 0 is not empty
    EXPECT_TRUE(TarihGecersizMi(TDateTime()));
    EXPECT_TRUE(TarihGecersizMi(tarih(1899, 12, 31)));
    EXPECT_FALSE(TarihGecersizMi(tarih(1900, 1, 1)));

    EXPECT_TRUE(TarihVariant(TDateTime()).isNull());
    EXPECT_TRUE(TarihVariant(tarih(1850, 6, 1)).isNull());
    EXPECT_EQ(TarihVariant(tarih(2024, 3, 5)).type(), varDate);
    EXPECT_TRUE(Cevirmeler::TarihVariant(TDateTime()).isNull());
    // The Cevirmeler copy only refuses day 0.
    EXPECT_EQ(Cevirmeler::TarihVariant(tarih(1850, 6, 1)).toDateTime(), tarih(1850, 6, 1));
}

// TarihMetni drops leading zeros, IsoTarihMetni keeps them, and TarihMetniCevir turns typed
// dd.mm.yyyy into yyyymmdd. An empty input gives an empty text, not an error.
TEST(Tarih, Metinler) {
    EXPECT_EQ(TarihMetni(tarih(2021, 3, 5)), QStringLiteral("5/3/2021"));
    EXPECT_EQ(TarihMetni(TDateTime()), QString());
    EXPECT_EQ(IsoTarihMetni(tarih(2021, 3, 5)), QStringLiteral("2021-03-05"));
    EXPECT_EQ(TarihMetniCevir("05.03.2021"), QStringLiteral("20210305"));
    EXPECT_EQ(TarihMetniCevir(""), QString());
    // Ties the capital month names to the Turkish upper-casing of the normal ones, so a spelling
    // changed in one place shows up here.
    for (int ay = 1; ay <= 12; ++ay)
        EXPECT_EQ(AyAdiBuyuk(ay), BuyukHarfTR(AyAdi(ay, false)));
    EXPECT_EQ(AyAdi(5, false), u8("Mayıs"));
    EXPECT_EQ(AyAdi(4, true), u8("NİSAN"));
    // Month numbers outside 1 to 12 give an empty name.
    EXPECT_EQ(AyAdi(0, false), QString());
    EXPECT_EQ(AyAdiBuyuk(13), QString());
    EXPECT_EQ(AyNoAdi(3, false), QStringLiteral("03 Mart"));
    EXPECT_EQ(AyNoAdi(12, true), u8("12 ARALIK"));
    EXPECT_EQ(BuYil(), QDate::currentDate().year());
}

// AyFarki looks at year and month alone and drops the sign: 31 January to 1 February counts as 1,
// 1 March to 31 March as 0. TarihFarki keeps both the sign and the part of a day, so noon of the
// next day is 1.5.
TEST(Tarih, Farklar) {
    EXPECT_EQ(AyFarki(tarih(2024, 1, 31), tarih(2024, 2, 1)), 1);
    EXPECT_EQ(AyFarki(tarih(2024, 3, 15), tarih(2023, 3, 15)), 12);
    EXPECT_EQ(AyFarki(tarih(2023, 3, 15), tarih(2024, 3, 15)), 12);
    EXPECT_EQ(AyFarki(tarih(2024, 3, 1), tarih(2024, 3, 31)), 0);
    EXPECT_EQ(TarihFarki(tarih(2024, 1, 1), DateTimeUtils::EncodeDateTime(2024, 1, 2, 12, 0, 0, 0)), 1.5L);
    EXPECT_EQ(TarihFarki(tarih(2024, 1, 2), tarih(2024, 1, 1)), -1);
    // These are calendar days: from 31 January to 1 March 2024 there are 29 + 1 = 30, and a whole
    // year gives 365, not 360.
    EXPECT_EQ(GunFarki360(tarih(2024, 1, 31), tarih(2024, 3, 1)), 30);
    EXPECT_EQ(GunFarki360(tarih(2023, 1, 1), tarih(2024, 1, 1)), 365);
}

// A month number outside 1 to 12 gives 30 days, not an error; callers get a usable length even for
// 0 or 13.
TEST(Tarih, AyUzunluklari) {
    const std::tuple<int, int, int> durumlar[] = {
        {2, 1900, 29}, {2, 2023, 28}, {2, 2024, 29},  {13, 2024, 30},
        {0, 2024, 30}, {4, 2024, 30}, {12, 2024, 31},
    };
    for (const auto& [ay, yil, gun] : durumlar) {
        EXPECT_EQ(AyinGunSayisi(ay, yil), gun) << ay << "/" << yil;
        EXPECT_EQ(Cevirmeler::AyinGunSayisi(ay, yil), gun);
    }
    // The argument order is year, month here, but month, year in AyinGunSayisi; both are plain
    // ints, so a swap would compile.
    EXPECT_EQ(AyUzunlugu(2024, 2), 29);
    EXPECT_EQ(AyUzunlugu(2023, 11), 30);
}

// When the target month is shorter, the day is cut to its last one: 31 March minus a month is 29
// February 2024, and 29 February plus a year is 28 February 2025. Month counts carry over years
// both ways: 24 of the 25 months back from January 2024 reach January 2022, the last one December
// 2021.
TEST(Tarih, TarihEkle) {
    struct Durum {
        int tur, adet;
        TDateTime t, beklenen;
    };
    const Durum durumlar[] = {
        {TarihEkleAy, -1, tarih(2024, 3, 31), tarih(2024, 2, 29)},
        {TarihEkleGun, 1, tarih(2024, 12, 31), tarih(2025, 1, 1)},
        {TarihEkleGun, -1, tarih(2024, 3, 1), tarih(2024, 2, 29)},
        {TarihEkleGun, 366, tarih(2024, 1, 1), tarih(2025, 1, 1)},
        {TarihEkleAy, 1, tarih(2023, 1, 31), tarih(2023, 2, 28)},
        {TarihEkleAy, 13, tarih(2023, 12, 15), tarih(2025, 1, 15)},
        {TarihEkleAy, -12, tarih(2024, 1, 10), tarih(2023, 1, 10)},
        {TarihEkleAy, -25, tarih(2024, 1, 10), tarih(2021, 12, 10)},
        {TarihEkleYil, 1, tarih(2024, 2, 29), tarih(2025, 2, 28)},
        {TarihEkleYil, -4, tarih(2024, 2, 29), tarih(2020, 2, 29)},
        {TarihEkleAy, 1, tarih(2100, 1, 31), tarih(2100, 2, 28)}, // 2100 has no 29 February
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(TarihEkle(d.tur, d.adet, d.t), d.beklenen) << d.tur << " " << d.adet;
    // Count 0 keeps the time of day; any other count gives midnight.
    const TDateTime saatli = DateTimeUtils::EncodeDateTime(2024, 5, 5, 10, 30, 0, 0);
    EXPECT_EQ(TarihEkle(TarihEkleAy, 0, saatli), saatli);
    EXPECT_EQ(TarihEkle(TarihEkleAy, 1, saatli), tarih(2024, 6, 5));
    EXPECT_EQ(TarihEkle(TarihEkleGun, 1, saatli), tarih(2024, 5, 6));
}

// Typed parts that are too large or zero are pulled into range where possible: 31.04 becomes 30
// April, month 13 becomes December, day 00 becomes the 1st. Short years get a century: 21 gives
// 2021, 95 gives 1995, and 202 gives 1900 + 202 = 2102. A bare year means its 1 January, and blank
// text gives the empty date.
TEST(Tarih, MetindenTarihCoz) {
    const std::pair<const char*, TDateTime> durumlar[] = {
        {"05.03.21", tarih(2021, 3, 5)},
        {"31.04.2024", tarih(2024, 4, 30)},
        {"31/02/2023", tarih(2023, 2, 28)},
        {"29/02/2024", tarih(2024, 2, 29)},
        {"30.02.2024", tarih(2024, 2, 29)},
        {"15.13.2024", tarih(2024, 12, 15)},
        {"00.05.2024", tarih(2024, 5, 1)},
        {"05.03.95", tarih(1995, 3, 5)},
        {"5.3.21", tarih(2021, 3, 5)},
        {"5.3.202", tarih(2102, 3, 5)},
        {"5-3-21", tarih(2021, 3, 5)},
        {"01.01.1900", tarih(1900, 1, 1)},
        {" 2024 ", tarih(2024, 1, 1)},
        {"", TDateTime()},
        {"   ", TDateTime()},
    };
    for (const auto& [metin, beklenen] : durumlar)
        EXPECT_EQ(MetindenTarihCoz(u8(metin)), beklenen) << metin;
    // Left uninitialised, because the parts are read only after TarihParcala has returned true.
    int g, a, y;
    EXPECT_TRUE(TarihParcala("05.03.2021", g, a, y));
    EXPECT_EQ(g, 5);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(y, 2021);
    // Two parts are not enough; day, month and year must all be there.
    EXPECT_FALSE(TarihParcala("5.3", g, a, y));
    EXPECT_EQ(TarihAyiraciBul("12/05/2024"), QChar(u'/'));
    EXPECT_EQ(TarihAyiraciBul("2024"), QChar());
    // Nothing that makes a date: the date error reaches the caller, it does not crash.
    EXPECT_THROW(MetindenTarihCoz("abc"), EConvertError);
    // A zero month is not pulled into range the way a zero day is.
    EXPECT_THROW(MetindenTarihCoz("15.00.2024"), EConvertError);
    // Eight characters are read by position ("dd.mm.yy"), so "5.3.2021" is no date of that form.
    EXPECT_THROW(MetindenTarihCoz("5.3.2021"), EConvertError);
}

// Looks for a date inside free text such as a bank line. Month names match in either case, in
// ASCII spelling ("mayis") and as "mrt", and may stand before the day. Year-first dates and
// two-digit years after a month name are not taken. Finding nothing gives the empty date, where
// MetindenTarihCoz would throw.
TEST(Tarih, MetindenTarih) {
    const std::pair<const char*, TDateTime> durumlar[] = {
        {"Valör 15 Mart 2024 EFT", tarih(2024, 3, 15)},
        {"2024-03-15", TDateTime()},
        {"15.03.2024 tarihli havale", tarih(2024, 3, 15)},
        {"1 Şubat 2023", tarih(2023, 2, 1)},
        {"ödeme 3 AĞUSTOS 2022", tarih(2022, 8, 3)},
        {"7 mayis 2021", tarih(2021, 5, 7)},
        {"7 mrt 2021", tarih(2021, 3, 7)},
        {"28 Aralik 2020", tarih(2020, 12, 28)},
        {"15 Mart 24", TDateTime()},
        {"", TDateTime()},
        {"abc", TDateTime()},
        {"01/02/2023", tarih(2023, 2, 1)},
        {"ekim 5 2020", tarih(2020, 10, 5)},
    };
    for (const auto& [metin, beklenen] : durumlar)
        EXPECT_EQ(MetindenTarih(u8(metin)), beklenen) << metin;
    // A date that is recognised but does not exist throws; it is not cut to 28 February as
    // MetindenTarihCoz does with 31/02/2023.
    EXPECT_THROW(MetindenTarih(u8("31 Şubat 2023")), EConvertError);
}
