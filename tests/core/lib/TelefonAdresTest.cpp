/*
 * Checks the helpers that format phone and identity numbers, split postal addresses, look up
 * provinces by plate code and count up document numbers. Most tests walk a table of input and
 * expected text, and some also run the Cevirmeler counterparts, which must agree. Malformed and
 * oversized texts are fed in separately, where mainly the absence of an exception counts. The last
 * test switches the C locale, which the whole process shares, and has to put it back on every way
 * out.
 */
#include "core/lib/CevirmelerAdres.h"
#include "core/lib/DonusumlerAdres.h"

#include "platform/types/Exception.h"

#include <gtest/gtest.h>

#include <QSet>
#include <clocale>
#include <string>

using namespace Donusumler;

namespace {

// Decodes the UTF-8 literals of the tables, whose Turkish letters would be lost as Latin-1. The
// parentheses matter: u8("x") calls this function, while u8"x" is the language's own literal
// prefix.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

// TelefonBicimle formats ten characters, or eleven with a leading 0, and returns other lengths
// unchanged. In "212123456a" the subscriber part reads as 123456 and is grouped from the right,
// giving 12 34 56.
TEST(Telefon, Bicimler) {
    const std::pair<const char*, const char*> telefon[] = {
        {"2121234567", "(212) 123 45 67"},
        {"02121234567", "(212) 123 45 67"}, // the leading 0 makes no difference
        {"12345", "12345"},
        {"", ""},
        {"021212345678", "021212345678"},
        {"212123456a", "(212) 12 34 56"}, // the subscriber part is read as a number
    };
    for (const auto& [metin, beklenen] : telefon) {
        EXPECT_EQ(TelefonBicimle(u8(metin)), u8(beklenen)) << metin;
        EXPECT_EQ(Cevirmeler::TelefonBicimle(u8(metin)), u8(beklenen));
    }

    // This form always has its full shape: non-digits are dropped and missing digits become zeros
    // on the left, so seven digits get the area code 000 and an empty text gives all zeros.
    const std::pair<const char*, const char*> sifirli[] = {
        {"2121234567", "0(212)123 45 67"},
        {"02121234567", "0(212)123 45 67"},
        {"0212 123 45 67", "0(212)123 45 67"},
        {"1234567", "0(000)123 45 67"},
        {"", "0(000)000 00 00"},
        {"abc", "0(000)000 00 00"},
    };
    for (const auto& [metin, beklenen] : sifirli) {
        EXPECT_EQ(TelefonBicimleSifirli(u8(metin)), u8(beklenen)) << metin;
        EXPECT_EQ(Cevirmeler::TelefonBicimleSifirli(u8(metin)), u8(beklenen));
    }

    // Groups are cut from the right as 2, 3 and 3 digits, and the rest stays in front: 13 digits
    // leave 12345 as the first group.
    EXPECT_EQ(KimlikNoBicimle(u8("12345678901")), u8("123 456 789 01"));
    EXPECT_EQ(KimlikNoBicimle(u8("1234567890123")), u8("12345 678 901 23"));
    // Trimmed because the mask's blanks may remain when there is no digit to show.
    EXPECT_TRUE(KimlikNoBicimle(QString()).trimmed().isEmpty());
    EXPECT_TRUE(KimlikNoBicimle(u8("abc")).trimmed().isEmpty());
    // Far more digits than a number holds: all of the leading ones are kept in front.
    EXPECT_TRUE(KimlikNoBicimle(QString(30, u'9')).startsWith(u8("1000")));
}

TEST(Adres, AdresAyristir) {
    // The expected address is filled by position: Mahalle, Cadde, Sokak, Diger, Kapi, Daire,
    // PostaKodu, Ilce, Il. Reordering those members would shift the values without a compile
    // error. In the rows, "12/4" splits into door 12 and flat 4, and words that no keyword claims
    // are gathered in Diger in capitals, as with "GÜL APT KAT".
    struct Durum {
        const char* metin;
        TPostaAdresi beklenen;
    };
    const Durum durumlar[] = {
        {"Atatürk Mah. Cumhuriyet Cad. Lale Sok. No:5 D:3 06100 Çankaya/Ankara",
         {u8("Atatürk"), u8("Cumhuriyet"), u8("Lale"), "", "5", "3", "06100", u8("Çankaya"), "Ankara"}},
        {"Bağdat Cd. No 12/4 Kadıköy - İstanbul",
         {"", u8("Bağdat"), "", "", "12", "4", "", u8("Kadıköy"), u8("İstanbul")}},
        {"Gül Apt. Kat 2 Daire 5\r\nPK 34710", {"", "", "", u8("GÜL APT KAT"), "2", "5", "34710", "", ""}},
        {"Merkez Mahallesi Ankara", {"Merkez", "", "", "ANKARA", "", "", "", "", ""}},
        {"Yeni Mh, 1203 Sk, No.7, 35000 Buca/İzmir",
         {"Yeni", "", "1203", "", "7", "", "35000", "Buca", u8("İzmir")}},
        {"", {}},
        {"   \r\n ", {}},
    };
    for (const auto& d : durumlar) {
        TPostaAdresi a;
        // A leftover value proves that the split resets its output; the rows with an empty Diger,
        // blank input included, would fail otherwise.
        a.Diger = QStringLiteral("eski");
        AdresAyristir(u8(d.metin), a);
        const TPostaAdresi& b = d.beklenen;
        EXPECT_EQ(a.Mahalle, b.Mahalle) << d.metin;
        EXPECT_EQ(a.Cadde, b.Cadde) << d.metin;
        EXPECT_EQ(a.Sokak, b.Sokak) << d.metin;
        EXPECT_EQ(a.Diger, b.Diger) << d.metin;
        EXPECT_EQ(a.Kapi, b.Kapi) << d.metin;
        EXPECT_EQ(a.Daire, b.Daire) << d.metin;
        EXPECT_EQ(a.PostaKodu, b.PostaKodu) << d.metin;
        EXPECT_EQ(a.Ilce, b.Ilce) << d.metin;
        EXPECT_EQ(a.Il, b.Il) << d.metin;
    }
    // Malformed texts give some split, never an error.
    for (const char* metin :
         {"////", "1", "/1/", "No:", "D:", "Mah Mah Cad", ";;;", "12345678901234567890"}) {
        TPostaAdresi a;
        EXPECT_NO_THROW(AdresAyristir(u8(metin), a)) << metin;
    }
}

// A keyword must match as a whole word after Turkish upper-casing.
TEST(Adres, Anahtarlar) {
    for (const char* k : {"Mahallesi", "mahalle", "MAH", "mh"})
        EXPECT_TRUE(MahalleAnahtariMi(u8(k))) << k;
    for (const char* k :
         {"caddesi", "Cadde", "cad", "CD", "Bulvarı", "bulv", "bul", "blv", "parsel", "par", "prs"})
        EXPECT_TRUE(CaddeAnahtariMi(u8(k))) << k;
    for (const char* k : {"sokağı", "Sokak", "sok", "sk"})
        EXPECT_TRUE(SokakAnahtariMi(u8(k))) << k;
    for (const char* k : {"postakodu", "pk"})
        EXPECT_TRUE(PostaKoduAnahtariMi(u8(k))) << k;
    // Turkish case: "mahallesi" upper-cases to "MAHALLESİ", "MAHALLESI" (dotless) is another word.
    EXPECT_FALSE(MahalleAnahtariMi(u8("MAHALLESI")));
    // The start of a keyword is not enough; the abbreviations accepted are separate entries.
    EXPECT_FALSE(MahalleAnahtariMi(u8("Mahal")));
    EXPECT_FALSE(SokakAnahtariMi(QString()));
}

TEST(Adres, IlListesi) {
    const TIlListesi liste;
    ASSERT_EQ(liste.Count(), 81);
    // The list has a fixed order that is not numeric: 68 and 75 follow 02. Code that uses the
    // index as a plate number would go wrong from the third entry on.
    const char* sira[] = {"01", "02", "68", "75", "03", "04", "05", "06", "07", "08", "09", "10", "74", "72",
                          "69", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "81", "22",
                          "23", "24", "25", "26", "27", "28", "29", "30", "31", "76", "32", "33", "34", "35",
                          "78", "70", "36", "37", "38", "71", "39", "40", "79", "41", "42", "43", "44", "45",
                          "46", "47", "48", "49", "50", "51", "52", "80", "53", "54", "55", "56", "57", "58",
                          "73", "59", "60", "61", "62", "63", "64", "65", "77", "66", "67"};
    QSet<QString> adlar;
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(liste.GetItem(i).Plaka, QString::fromLatin1(sira[i])) << i;
        const QString& ad = liste.GetItem(i).Il;
        // Names are stored in Turkish capitals, which the loop checks by upper-casing them again;
        // the set then shows that no name occurs twice.
        EXPECT_EQ(ad, BuyukHarfTR(ad));
        adlar.insert(ad);
    }
    EXPECT_EQ(adlar.size(), 81);

    // Codes are compared as two-character text, so "6" does not find 06. An unknown code gives an
    // empty name.
    const std::pair<const char*, const char*> plakalar[] = {
        {"06", "ANKARA"}, {"35", "İZMİR"},    {"03", "AFYON"},
        {"33", "İÇEL"},   {"34", "İSTANBUL"}, {"46", "KAHRAMANMARAŞ"},
        {"76", "IĞDIR"},  {"81", "DÜZCE"},    {"6", ""},
        {"82", ""},       {"", ""},
    };
    for (const auto& [plaka, il] : plakalar)
        EXPECT_EQ(liste.Plaka2Il(u8(plaka)), u8(il)) << plaka;

    // Case is folded by Turkish rules: "istanbul" meets İSTANBUL and "ığdır" meets IĞDIR. Blanks
    // are not trimmed, so "Ankara " finds nothing.
    const std::pair<const char*, const char*> iller[] = {
        {"istanbul", "34"}, {"izmir", "35"}, {"Iğdır", "76"}, {"ığdır", "76"}, {"şanlıurfa", "63"},
        {"ANKARA", "06"},   {"Ankara ", ""}, {"xyz", ""},     {"", ""},
    };
    for (const auto& [il, plaka] : iller)
        EXPECT_EQ(liste.Il2Plaka(u8(il)), u8(plaka)) << il;

    TIlListesi degisen;
    // Mind the order: an item is written name first, then plate, while Add takes the plate first.
    degisen.SetItem(0, {u8("SEYHAN"), "01"});
    EXPECT_EQ(degisen.Plaka2Il("01"), u8("SEYHAN"));
    degisen.Add("82", u8("YENİ"));
    EXPECT_EQ(degisen.Count(), 82);
    EXPECT_EQ(degisen.Il2Plaka(u8("yeni")), "82");
    // After the Add there are 82 entries, so 81 is the last valid index. Bad indexes throw, unlike
    // failed lookups, which return an empty text.
    EXPECT_THROW(degisen.GetItem(82), Exception);
    EXPECT_THROW(degisen.GetItem(-1), Exception);
    EXPECT_THROW(degisen.SetItem(100, {}), Exception);

    const Cevirmeler::TIlListesi kopya;
    EXPECT_EQ(kopya.Plaka2Il("35"), u8("İZMİR"));
}

// The digit count of the input is kept by zero padding, so 0099 becomes 0100 and 0100 minus 1
// becomes 0099; 999 simply grows to 1000. With 15 digits, 124 gets seven zeros and ends up ten
// digits long. Text without digits starts from 0, and an empty number gives 0000001 whatever the
// step.
TEST(BelgeNo, Arttir) {
    struct Durum {
        const char* metin;
        int adim;
        const char* beklenen;
    } durumlar[] = {
        {"FT000123", 1, "FT000124"},
        {"A 0099", 1, "A 0100"},
        {"A-0012", 1, "A-0013"}, // the dash stays in the series, the counter right after it
        {"FTS-0007", 1, "FTS-0008"},
        {"FTS- 0007", 1, "FTS- 0008"},
        {"FT-A0012", 1, "FT-A 0013"}, // a dash inside the series: a blank before the counter
        {"999", 1, "1000"},
        {"2/09", 1, "210"}, // every digit after the first belongs to the counter
        {"A0009", -1, "A0008"},
        {"ABC", 1, "ABC1"},
        {"", 1, "0000001"},
        {"", -5, "0000001"},
        {"0009", 10, "0019"},
        {"  X 5 ", 1, "X 6"},
        {"GIB2024000000001", 1, "GIB2024000000002"},
        {"FT000000000000123", 1, "FT0000000124"}, // at most seven leading zeros are added
        {"FT0100", -1, "FT0099"},
        {"S-1", 0, "S-1"},
        {"A B12", 1, "A B 13"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(BelgeNoArttir(u8(d.metin), d.adim), u8(d.beklenen)) << d.metin << " " << d.adim;
}

TEST(BelgeNo, Ayristir) {
    TBelgeNo no;
    // The series ends at the first digit; from there on digits are joined and the rest dropped, so
    // "12 A 34" counts as 1234 with four digits. The same variable serves the later calls, which
    // must therefore overwrite every field.
    BelgeNoAyristir(u8(" FT-12 A 34 "), no);
    EXPECT_EQ(no.Seri, u8("FT-"));
    EXPECT_EQ(no.Sira, 1234);
    EXPECT_EQ(no.HaneSayisi, 4);

    BelgeNoAyristir(u8("İRS"), no);
    EXPECT_EQ(no.Seri, u8("İRS"));
    EXPECT_EQ(no.Sira, 0);
    EXPECT_EQ(no.HaneSayisi, 0);

    BelgeNoAyristir(QString(), no);
    EXPECT_TRUE(no.Seri.isEmpty());
    EXPECT_EQ(no.HaneSayisi, 0);

    // A counter far longer than any number still parses and counts on.
    BelgeNoAyristir(QString(40, u'9'), no);
    // HaneSayisi counts characters exactly, while Sira is a floating-point value, so only its
    // magnitude is compared.
    EXPECT_EQ(no.HaneSayisi, 40);
    EXPECT_GT(no.Sira, 1e39L);
    // 5000 digits exceed even an 80-bit long double, which ends near 1e4932; the result is left
    // open and only the absence of an exception is required.
    EXPECT_NO_THROW(BelgeNoArttir(QString(5000, u'9'), 1));
}

TEST(Adres, MalformedTextNeverFails) {
    const QString metinler[] = {
        QString(),
        QStringLiteral("   "),
        QStringLiteral("\r\n\r\n"),
        QStringLiteral("-"),
        QStringLiteral("(((("),
        QStringLiteral("\"'\\/|*;_"),
        QString(10000, u'9'),
        QString(10000, u'a'),
        QStringLiteral("12a34b56c78"),
        QString::fromUtf16(u"\U0001F600 5 \U0001F600"),
        QStringLiteral("9999999999999999999999/"),
    };
    const TIlListesi iller;
    for (const QString& m : metinler) {
        TPostaAdresi adres;
        TBelgeNo no;
        // Results are ignored on purpose. The first throw ends the block for that text, and the
        // message shows just 20 characters because two inputs are 10000 long.
        EXPECT_NO_THROW({
            TelefonBicimle(m);
            TelefonBicimleSifirli(m);
            KimlikNoBicimle(m);
            AdresAyristir(m, adres);
            BelgeNoAyristir(m, no);
            BelgeNoArttir(m, 1);
            BelgeNoArttir(m, -1);
            iller.Il2Plaka(m);
            iller.Plaka2Il(m);
        }) << m.left(20).toStdString();
    }
}

TEST(BelgeNo, IndependentOfTheMachinesLocale) {
    // Built as a lambda so that exactly the same calls run under both locales. They produce long
    // digit strings, where a locale's grouping or decimal sign could slip in.
    const auto metinler = [] {
        return QStringList{BelgeNoArttir(u8("A") + QString(25, u'9'), 1), KimlikNoBicimle(QString(30, u'9')),
                           TelefonBicimleSifirli(u8("2121234567"))};
    };
    // Copied into a string at once, since the next setlocale call may overwrite the buffer behind
    // the returned pointer.
    const std::string onceki = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const QStringList c = metinler();
    // A null result means the locale is not available and "C" is still active; the old one is
    // restored first because GTEST_SKIP leaves the test.
    if (!std::setlocale(LC_ALL, "tr_TR.UTF-8")) {
        std::setlocale(LC_ALL, onceki.c_str());
        GTEST_SKIP() << "tr_TR.UTF-8 is not installed";
    }
    const QStringList tr = metinler();
    std::setlocale(LC_ALL, onceki.c_str());
    EXPECT_EQ(c, tr);
    // 25 nines plus 1 is 10 to the power 25, a 1 followed by 25 zeros, with no separators in
    // between.
    EXPECT_EQ(c[0], u8("A1") + QString(25, u'0'));
}
