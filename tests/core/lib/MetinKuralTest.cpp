// Turkish case, title case, plain letters, sort key, character classes and splitting.
#include "DonusumTestYardimci.h"

#include "core/lib/Cevirmeler.h"
#include "core/lib/Donusumler.h"
#include "core/lib/MurvaCevirmeler.h"

#include <gtest/gtest.h>

using namespace Donusumler;

namespace {
QStringList liste(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* s : l)
        r << u8(s);
    return r;
}
} // namespace

TEST(MetinKural, TurkceBuyukKucukHarf) {
    struct Durum {
        const char* metin;
        const char* buyuk;
        const char* kucuk;
    };
    // i pairs with İ and ı with I, in both directions. Letters outside ASCII and the Turkish set,
    // such as ß, â, é and Ł, pass through unchanged both ways.
    const Durum durumlar[] = {
        {"istanbul ılıca", "İSTANBUL ILICA", "istanbul ılıca"},
        {"IĞDIR iğdır", "IĞDIR İĞDIR", "ığdır iğdır"},
        {"IŞIK İĞNE", "IŞIK İĞNE", "ışık iğne"},
        {"çöğüş ÇÖĞÜŞ", "ÇÖĞÜŞ ÇÖĞÜŞ", "çöğüş çöğüş"},
        {"Straße â é Ł 12-ab", "STRAßE â é Ł 12-AB", "straße â é Ł 12-ab"},
        {"", "", ""},
    };
    for (const Durum& d : durumlar) {
        const QString m = u8(d.metin);
        EXPECT_EQ(BuyukHarfTR(m), u8(d.buyuk)) << d.metin;
        EXPECT_EQ(KucukHarfTR(m), u8(d.kucuk)) << d.metin;
        // The same rule exists in three namespaces, and each row runs through all of them, so a
        // change in one must be made in the others too.
        EXPECT_EQ(Cevirmeler::BuyukHarfTR(m), u8(d.buyuk));
        EXPECT_EQ(Cevirmeler::KucukHarfTR(m), u8(d.kucuk));
        EXPECT_EQ(MurvaCevirmeler::MetniBuyut(m), u8(d.buyuk));
        EXPECT_EQ(MurvaCevirmeler::MetniKucult(m), u8(d.kucuk));
    }
    EXPECT_EQ(BuyukKarakterTR(u'i'), QChar(u'İ'));
    EXPECT_EQ(Cevirmeler::BuyukKarakterTR(u'ı'), QChar(u'I'));
    EXPECT_EQ(KucukKarakterTR(u'I'), QChar(u'ı'));
    EXPECT_EQ(Cevirmeler::KucukKarakterTR(u'Ł'), QChar(u'Ł'));
    EXPECT_EQ(AsciiKucukHarf(u'I'), QChar(u'i'));
    EXPECT_EQ(Cevirmeler::AsciiKucukHarf(u'Ç'), QChar(u'Ç'));
    EXPECT_EQ(MurvaCevirmeler::KarakterBuyut(u'ş'), QChar(u'Ş'));
    EXPECT_EQ(MurvaCevirmeler::KarakterKucult(u'İ'), QChar(u'i'));
    // The null character comes back as it is.
    EXPECT_EQ(MurvaCevirmeler::KarakterBuyut(QChar()), QChar());
}

TEST(MetinKural, IlkHarfleriBuyut) {
    // A new word starts after a blank, a tab, or one of . / , ; ] } : and ), but not after a dash
    // or an opening bracket: "ankara-istanbul" gets one capital. The other letters are lowered by
    // the Turkish rule, so "iĞDİR" gives "İğdir".
    const std::pair<const char*, const char*> durumlar[] = {
        {"istanbul ılıca", "İstanbul Ilıca"},   {"IĞDIR İĞDIR", "Iğdır İğdır"},         {"iĞDİR", "İğdir"},
        {"ankara-istanbul", "Ankara-istanbul"}, {"ahmet(ali)", "Ahmet(ali)"},           {"a.b", "A.B"},
        {"ALİ VELİ\tdemir", "Ali Veli\tDemir"}, {"x/y,z;w]v}u:t)s", "X/Y,Z;W]V}U:T)S"}, {"", ""},
    };
    for (const auto& [metin, beklenen] : durumlar) {
        EXPECT_EQ(IlkHarfleriBuyut(u8(metin)), u8(beklenen)) << metin;
        EXPECT_EQ(Cevirmeler::IlkHarfleriBuyut(u8(metin)), u8(beklenen)) << metin;
    }
}

TEST(MetinKural, SadeHarflerVeSiralamaAnahtari) {
    EXPECT_EQ(TurkceKarakterleriAt(u8("Çiğdem Şölen")), u8("Cigdem Solen"));
    // Case is kept while the Turkish marks go: ı becomes i and İ becomes I.
    EXPECT_EQ(TurkceKarakterleriAt(u8("IĞDIR ılıca ÜÖÇŞİ")), u8("IGDIR ilica UOCSI"));
    // A Turkish letter is written as its base letter plus a mark, þ or ÿ. Both marks have codes
    // above all ASCII letters, which moves the letter behind any plain continuation of its base.
    const std::pair<const char*, const char*> anahtarlar[] = {
        {"Ağa", "Agÿa"},      {"ığdır", "iþgÿdiþr"}, {"İÇÖŞÜĞ", "IÿCþOþSþUþGþ"},
        {"çöşü", "cÿoÿsÿuÿ"}, {"abc", "abc"},
    };
    for (const auto& [metin, beklenen] : anahtarlar)
        EXPECT_EQ(TurkceSiralamaAnahtari(u8(metin)), u8(beklenen)) << metin;
    // Each Turkish letter sorts after its base letter and everything that begins with it.
    QStringList adlar = liste(
        {"Çınar", "Cuma", "Cem", "Ağa", "Azra", "Şule", "Suna", "Ilgaz", "İlker", "Işık", "Ufuk", "Ümit"});
    // Plain code order on the keys is enough, with no locale involved.
    std::sort(adlar.begin(), adlar.end(), [](const QString& a, const QString& b) {
        return TurkceSiralamaAnahtari(a) < TurkceSiralamaAnahtari(b);
    });
    // "Çınar" has a key starting with "Cþ" and so follows "Cuma", because þ is above u. "İlker"
    // starts with "Iÿ" and follows both "Ilgaz" and "Işık".
    EXPECT_EQ(adlar, liste({"Ağa", "Azra", "Cem", "Cuma", "Çınar", "Ilgaz", "Işık", "İlker", "Suna", "Şule",
                            "Ufuk", "Ümit"}));
}

TEST(MetinKural, KarakterSiniflari) {
    // The first result is for the flag false, the second for true. Without the flag, plain small
    // letters fail but small Turkish ones pass, so "Çağlar" is refused and "ÇĞİÖŞÜçğıöşü" is not.
    // With it, only the row holding a digit fails. Empty text passes both.
    const std::tuple<const char*, bool, bool> durumlar[] = {
        {"ÇAĞLAR", true, true}, {"Çağlar", false, true}, {"ÇAĞLAR 2", false, false},
        {"AB-CD", false, true}, {"", true, true},        {"ÇĞİÖŞÜçğıöşü", true, true},
        {"ÆØ", false, true},
    };
    for (const auto& [metin, harf, rakamsiz] : durumlar) {
        EXPECT_EQ(HarfMetniMi(u8(metin), false), harf) << metin;
        EXPECT_EQ(HarfMetniMi(u8(metin), true), rakamsiz) << metin;
    }
    // Empty text counts as digits only, so a caller that needs a number must test for emptiness
    // itself.
    EXPECT_TRUE(SadeceRakamMi(""));
    EXPECT_TRUE(SadeceRakamMi("0123"));
    EXPECT_FALSE(SadeceRakamMi("12 3"));
}

TEST(MetinKural, KesmeVeSuzme) {
    EXPECT_EQ(SadeceRakamlar("(0212) 555-12 34"), QStringLiteral("02125551234"));
    EXPECT_EQ(KarakterSil("a-b-c", "-"), QStringLiteral("abc"));
    // With a two-character argument nothing is removed, even though "-b" does occur in the text.
    EXPECT_EQ(KarakterSil("a-b-c", "-b"), QStringLiteral("a-b-c"));
    // Asking for more characters than there are returns the whole text.
    EXPECT_EQ(SagdanAl("ABC", 5), QStringLiteral("ABC"));
    EXPECT_EQ(SagdanAl("ABCDE", 2), QStringLiteral("DE"));
    EXPECT_EQ(SagdanAl("", 2), QString());
    // The first word ends at a dot as well as at a blank, and the dot is not kept.
    EXPECT_EQ(IlkKelime(u8("Ltd. Şti")), QStringLiteral("Ltd"));
    EXPECT_EQ(IlkKelime("Ali Veli"), QStringLiteral("Ali"));
    EXPECT_EQ(IlkKelime("Tek"), QStringLiteral("Tek"));
    // Runs of blanks shrink to one and the last word is dropped, so a single word leaves nothing.
    EXPECT_EQ(SonKelimesizMetin("  Ali  Veli   Demir "), QStringLiteral("Ali Veli"));
    EXPECT_EQ(SonKelimesizMetin("Demir"), QString());

    const TAdiSOyadi a = AdSoyadAyir(" Ali Veli Demir ");
    // The given names keep the blank in front of the surname, while the outer blanks are gone.
    EXPECT_EQ(a.Adi, QStringLiteral("Ali Veli "));
    EXPECT_EQ(a.Soyadi, QStringLiteral("Demir"));
    const TAdiSOyadi b = AdSoyadAyir("Cher");
    // A single word is not taken as a surname here; both parts stay empty.
    EXPECT_TRUE(b.Adi.isEmpty() && b.Soyadi.isEmpty());
}

TEST(MetinKural, MetniParcala) {
    struct Durum {
        const char* metin;
        bool atla;
        // The expected lists are separate because the Donusumler version drops the empty piece
        // after a final separator: "a;" gives one piece there and two in the other versions.
        QStringList donusumler;
        QStringList digerleri;
    };
    // When skipping empty pieces would leave nothing, the whole text comes back, so ";" yields
    // ";". In the skipping row " a ; b " the pieces are also trimmed.
    const Durum durumlar[] = {
        {"a;;b", false, liste({"a", "", "b"}), liste({"a", "", "b"})},
        {"a;;b", true, liste({"a", "b"}), liste({"a", "b"})},
        {";", true, liste({";"}), liste({";"})},
        {"a;", false, liste({"a"}), liste({"a", ""})},
        {"a;", true, liste({"a"}), liste({"a"})},
        {" a ; b ", true, liste({"a", "b"}), liste({"a", "b"})},
        {"", false, {}, {}},
        {"abc", false, liste({"abc"}), liste({"abc"})},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(MetniParcala(u8(d.metin), ";", d.atla), d.donusumler) << d.metin;
        EXPECT_EQ(MurvaCevirmeler::MetniParcala(u8(d.metin), ";", d.atla), d.digerleri) << d.metin;
        EXPECT_EQ(Cevirmeler::MetniParcala(u8(d.metin), ";", d.atla), d.digerleri) << d.metin;
    }
    // The separators form a set of single characters, and the last argument keeps each one at the
    // end of the piece it closes.
    EXPECT_EQ(Cevirmeler::MetniParcala("a;b,c", ";,", true, true), liste({"a;", "b,", "c"}));
    EXPECT_EQ(MetniParcala("a;b,c d", ";, ", true), liste({"a", "b", "c", "d"}));
}

TEST(MetinKural, KelimelereVeBosluklaraAyir) {
    // Blanks, dashes, dots and signs such as @ and _ split, while a slash and brackets do not, so
    // the account code "120/01" stays whole. Text made only of separators comes back unchanged.
    const std::pair<const char*, QStringList> kelimeler[] = {
        {"120/01 Kasa-Hesabı", liste({"120/01", "Kasa", "Hesabı"})},
        {"ali@veli.com", liste({"ali", "veli", "com"})},
        {"A_B\\C:D;E?F", liste({"A", "B", "C", "D", "E", "F"})},
        {"[x]{y}", liste({"[x]{y}"})},
        {"--", liste({"--"})},
        {"", {}},
    };
    for (const auto& [metin, beklenen] : kelimeler) {
        EXPECT_EQ(KelimelereAyir(u8(metin)), beklenen) << metin;
        EXPECT_EQ(Cevirmeler::KelimelereAyir(u8(metin)), beklenen) << metin;
    }
    // A dot ends a piece but stays with it, so "Mah.Cumhuriyet" splits without a blank. The colon
    // does not split, and two blanks give no empty piece.
    EXPECT_EQ(BoslukluParcala(u8("Atatürk Mah.Cumhuriyet  Cad. No:5")),
              liste({"Atatürk", "Mah.", "Cumhuriyet", "Cad.", "No:5"}));
    EXPECT_TRUE(BoslukluParcala("").isEmpty());
    // Text of blanks only gives an empty list, unlike "--" in the word splitter above, which comes
    // back as one piece.
    EXPECT_TRUE(BoslukluParcala("   ").isEmpty());
    EXPECT_EQ(KelimeSayisi("  Ali  Veli Demir "), 3);
    EXPECT_EQ(KelimeSayisi(""), 0);
    EXPECT_EQ(KelimeSayisi("   "), 0);
}
