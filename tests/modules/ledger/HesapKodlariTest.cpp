/*
 * Checks the account-code rules first as plain text (parent, descent, sort order) and then against
 * the chart table HESAPPLANI. The database cases run on the DefterTest fixture: they fill the
 * chart through HesapPlaninaEkle or HesapKodlariniKontrolEt and read it back by code, name and row
 * count. A blank separates the levels of a code, and both halves rest on that.
 */
#include "modules/ledger/HesapKodlari.h"

#include "core/db/KitaplikSorgu.h"
#include "tests/modules/ledger/DefterOrtami.h"

#include <QStringList>
#include <algorithm>

using namespace HesapKodlari;
using DefterOrtami::DefterTest;

TEST(HesapKodu, UstHesapVeAltHesap) {
    EXPECT_EQ(UstHesapKodu("120 01 001"), "120 01");
    // A doubled blank leaves no trailing blank on the parent: the result is "120", not "120 ".
    EXPECT_EQ(UstHesapKodu("120  01"), "120");
    for (const char* k : {"120", "12", "1", ""})
        EXPECT_EQ(UstHesapKodu(k), "") << k;
    EXPECT_TRUE(AltHesapMi("120 01", "120"));
    EXPECT_TRUE(AltHesapMi("120 01 001", "120"));
    // Sharing the first digits is not enough: "1200" has no blank after "120", so it is an account
    // of its own. In "120 " nothing follows the blank, so that is no sub-account either.
    EXPECT_FALSE(AltHesapMi("1200", "120"));
    EXPECT_FALSE(AltHesapMi("120", "120"));
    EXPECT_FALSE(AltHesapMi("120 ", "120"));
}

TEST(HesapKodu, BoslukRakamlardanOnceSiralanir) {
    QStringList k{"101", "1000", "100 02", "100", "100 01"};
    std::sort(k.begin(), k.end(), HesapKoduOnce);
    EXPECT_EQ(k, QStringList({"100", "100 01", "100 02", "1000", "101"}));
}

// The account-and-sub-accounts condition matches by the code itself, never by a pattern: "%" and
// "_" in a code stand for themselves.
TEST_F(DefterTest, HesapVeAltHesaplariSorgusu) {
    // The neighbours are chosen to expose a pattern match: with LIKE, "12_ %" would also bring
    // "120 01" and "129 01", and "12% %" would bring those and more.
    for (const char* k : {"120", "120 01", "120 01 001", "1200", "12_ 01", "12% 01", "129 01", "121"})
        ASSERT_TRUE(HesapPlaninaEkle(k, "x"));
    auto kodlar = [](const QString& kod) {
        // The condition needs two values: KOD for the account itself and KOD_ALT for the prefix
        // its sub-accounts share.
        auto s = Kitaplik::AnaSorguCalistir(
            QStringLiteral("SELECT KOD FROM HESAPPLANI WHERE ") + HesapVeAltHesaplariKosulu("KOD", "KOD") +
                QStringLiteral(" ORDER BY KOD"),
            {{"KOD", Variant(kod)}, {"KOD_ALT", Variant(AltHesapOneki(kod))}});
        QStringList r;
        for (bool var = s->SatirVar(); var; var = s->Sonraki())
            r << s->Metin("KOD");
        return r;
    };
    EXPECT_EQ(kodlar("120"), QStringList({"120", "120 01", "120 01 001"}));
    EXPECT_EQ(kodlar("12_"), QStringList({"12_ 01"}));
    EXPECT_EQ(kodlar("12%"), QStringList({"12% 01"}));
}

TEST_F(DefterTest, EklemeKodVeAdUzunlugunuKeser) {
    const QString uzun = QStringLiteral("120 01 001 0001 99999"); // 21 characters
    EXPECT_TRUE(HesapPlaninaEkle(uzun, QString(80, u'Ş')));
    EXPECT_TRUE(HesapVarMi(uzun.left(20)));
    EXPECT_EQ(DefterOrtami::Ad(uzun.left(20)), QString(73, u'Ş'));
    // The code is unique: a second insert is refused, not doubled.
    EXPECT_FALSE(HesapPlaninaEkle(uzun.left(20), "ikinci"));
    EXPECT_EQ(DefterOrtami::HesapSayisi(), 1);
}

TEST_F(DefterTest, EksikUstHesaplarOlusturulur) {
    ASSERT_TRUE(HesapPlaninaEkle("153", "TİCARİ MALLAR"));
    // Only "153 08" is missing between the new account and "153", so it alone is created and takes
    // the group name; the existing "153" keeps its own.
    EXPECT_TRUE(HesapKodlariniKontrolEt("153 08 001", "Çay", true, "%08 K.D.V."));
    EXPECT_EQ(DefterOrtami::Ad("153 08 001"), "Çay");
    EXPECT_EQ(DefterOrtami::Ad("153 08"), "%08 K.D.V.");
    EXPECT_EQ(DefterOrtami::Ad("153"), "TİCARİ MALLAR");

    // Two missing parents: the nearest takes the parent name, the higher one the unknown name.
    EXPECT_TRUE(HesapKodlariniKontrolEt("600 01 001", "", true, "Yurt içi"));
    EXPECT_EQ(DefterOrtami::Ad("600 01 001"), TanimsizHesapAdi());
    EXPECT_EQ(DefterOrtami::Ad("600 01"), "Yurt içi");
    EXPECT_EQ(DefterOrtami::Ad("600"), TanimsizHesapAdi());

    // Counted here so that the two refused calls and the one accepted call below must add exactly
    // one row.
    const int n = DefterOrtami::HesapSayisi();
    EXPECT_FALSE(HesapKodlariniKontrolEt("600 01 001", "x", true, "y")); // exists: nothing added
    EXPECT_FALSE(HesapKodlariniKontrolEt("   ", "x", true, "y"));
    EXPECT_TRUE(HesapKodlariniKontrolEt("700 01", "Maliyet", false, "y")); // no parents asked for
    EXPECT_FALSE(HesapVarMi("700"));
    EXPECT_EQ(DefterOrtami::HesapSayisi(), n + 1);
}
