// The fixed code lists: ÖTV lists, VAT withholding codes with their short form and list texts,
// delivery kinds and current-account kinds.
#include "core/lib/SabitKodListeleri.h"

#include <gtest/gtest.h>

using namespace SabitKodListeleri;

namespace {

// Gives UTF-8, which can be compared with the plain literals and is readable when a check fails.
std::string S(const QString& s) {
    return s.toStdString();
}

TEST(SabitKodListeleri, OtvListsStartWithAnEmptyItem) {
    const auto& l = OtvListeleri();
    // An ASSERT, as the fixed indices below would run past a shorter list.
    ASSERT_EQ(l.size(), 8u);
    EXPECT_TRUE(l[0].Deger.isEmpty() && l[0].Aciklama.isEmpty());
    EXPECT_EQ(S(l[1].Deger), "0071");
    EXPECT_EQ(S(l[1].Aciklama), "ÖTV 1. LİSTE");
    // The list is not in code order: 9077 stands second among the real entries and 0077 last.
    EXPECT_EQ(S(l[2].Deger), "9077");
    EXPECT_EQ(S(l[7].Deger + u' ' + l[7].Aciklama), "0077 ÖTV 3C LİSTE");
}

TEST(SabitKodListeleri, WithholdingCodeTexts) {
    const std::pair<const char*, const char*> tablo[] = {
        {"604", "Yemek servis hizmeti"},
        {" 623 ", "Ağaç ve orman ürünleri teslimi"},
        {"619", "Bakır, çinko ve alüminyum ürünlerinin teslimi"},
        {"624", "Diğer"},
        {"650", "Diğer"},
        {"", ""},
        {"   ", ""},
    };
    // Blanks around a code are ignored. Codes without a text of their own read "Diğer", but an
    // empty or blank code gives an empty text.
    for (const auto& [kod, metin] : tablo)
        EXPECT_EQ(S(TevkifatKodlariMetni(QString::fromUtf8(kod))), metin) << kod;
    // The short form keeps 18 characters of the text, "Yemek servis hizme", between the prefix and
    // two dots. The dots are added even when nothing was cut, as "Diğer.." shows.
    EXPECT_EQ(S(TevkifatKodlariMetni(QStringLiteral("604"), true)), "KDV.Tev.-Yemek servis hizme..");
    EXPECT_EQ(S(TevkifatKodlariMetni(QStringLiteral("999"), true)), "KDV.Tev.-Diğer..");
    // Filled beforehand to show that an empty code clears the target, and that the short form then
    // adds no prefix either.
    QString m = QStringLiteral("eski");
    TevkifatKodlariMetni(QString(), true, m);
    EXPECT_TRUE(m.isEmpty());
}

TEST(SabitKodListeleri, WithholdingListShowsCodeAndListText) {
    const auto& l = TevkifatListesi();
    // The empty item plus 24 codes. In the entries checked the index is the code less 600, up to
    // 622 at 22, but 650 comes last at 24.
    ASSERT_EQ(l.size(), 25u);
    EXPECT_TRUE(l.front().Deger.isEmpty());
    EXPECT_EQ(S(l[1].Aciklama), "601 - Yapım işleri ile bu işlerle birlikte ifa edilen mühendislik");
    EXPECT_EQ(S(l[16].Deger), "616");
    EXPECT_EQ(S(l[16].Aciklama),
              "616 - 5018 sayili kanuna ekli cetvellerdeki idare,kurum ve kuruşlara yapılan diğer hizmetler");
    EXPECT_EQ(S(l[20].Aciklama), "620 - istisnadan vazgeçenlerin hurda ve atık teslimi");
    EXPECT_EQ(S(l[22].Aciklama), "622 - Pamuk, tiftik, yün ve yapaği ile ham post ve deri teslimleri");
    EXPECT_EQ(S(l.back().Deger + u'|' + l.back().Aciklama), "650|650 - Diğer");
}

// Unlike the withholding text, an unknown value here leaves the target as it was, so the caller's
// earlier text survives.
TEST(SabitKodListeleri, DeliveryAndAccountKindsLeaveUnknownValuesAlone) {
    QString m;
    TeslimSekliMetni(QStringLiteral("1"), m);
    EXPECT_EQ(S(m), "Kargo/Posta");
    TeslimSekliMetni(QStringLiteral("3"), m);
    EXPECT_EQ(S(m), "Talimatla Başkasına Teslim Edildi");
    // " 1" is among the unknown values: the delivery code is not trimmed before it is compared.
    for (const char* t : {"4", "", " 1", "x"}) {
        m = QStringLiteral("önceki");
        TeslimSekliMetni(QString::fromLatin1(t), m);
        EXPECT_EQ(S(m), "önceki") << t;
    }
    HesapTipiMetni(0, m);
    // The leading blank is part of the text.
    EXPECT_EQ(S(m), " ALICI");
    HesapTipiMetni(2, m);
    EXPECT_EQ(S(m), " ALICI / SATICI");
    HesapTipiMetni(8, m);
    EXPECT_EQ(S(m), " ŞÜPHELİ ALACAK");
    // The values just outside the kinds checked above, 0 to 8.
    for (int t : {9, -1}) {
        m = QStringLiteral("önceki");
        HesapTipiMetni(t, m);
        EXPECT_EQ(S(m), "önceki") << t;
    }
}

} // namespace
