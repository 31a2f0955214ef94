// The line-entry dialog's amounts: forward from quantity and price, back from an amount to its
// rate, back from a total typed with VAT, and the totals check on confirming.
#include "modules/stock/StokSatirHesabi.h"

#include <gtest/gtest.h>

namespace {

using namespace StokSatirHesabi;

Currency P(const char* s) {
    return *Currency::tryParse(QString::fromLatin1(s));
}

TEST(StokSatirHesabi, ZincirIskontolarKalanaUygulanir) {
    struct Durum {
        const char* Tutar;
        std::array<const char*, 3> Oranlar;
        int Basamak;
        const char* Iskonto;
    } durumlar[] = {
        {"30", {"10", "10", "0"}, 2, "5.7"},       // 3.00 then 2.70
        {"100", {"10", "0", "5"}, 2, "14.5"},      // the zero rate is skipped: 10 then 4.50
        {"33.33", {"10", "10", "0"}, 2, "6.33"},   // 3.333 -> 3.33, then 2.9997 -> 3.00
        {"33.33", {"10", "10", "0"}, 4, "6.3327"}, // the document screen's four places
        {"100", {"-10", "0", "0"}, 2, "-10"},      // a negative rate adds
    };
    for (const Durum& d : durumlar) {
        std::array<Currency, 8> oranlar{};
        for (size_t i = 0; i < d.Oranlar.size(); ++i)
            oranlar[i] = P(d.Oranlar[i]);
        EXPECT_EQ(ZincirIskonto(P(d.Tutar), oranlar, d.Basamak), P(d.Iskonto)) << d.Tutar << " " << d.Basamak;
    }
}

TEST(StokSatirHesabi, MiktarVeFiyattanToplama) {
    TSatirDegerleri s;
    s.aMiktar = 3;
    s.aFiyat = 10;
    s.aIskOran[0] = P("10");
    s.aIskOran[1] = P("10");
    s.aKDVoran = P("18");
    s.aStopajOran = P("2");
    s.aOzelIslemV = P("1");
    ASSERT_TRUE(AlanlariHesapla(s, QStringLiteral("aMiktar")));
    EXPECT_EQ(s.aToplam, P("30"));
    EXPECT_EQ(s.aISKtutar, P("5.7"));
    EXPECT_EQ(s.aAraToplam, P("24.3"));
    EXPECT_EQ(s.aKDVTutar, P("4.37")); // 4.374
    EXPECT_EQ(s.aStopajTutar, P("0.49"));
    EXPECT_EQ(s.aGToplam, P("29.18")); // 24.30 + 4.37 + 1 - 0.49
    EXPECT_TRUE(ToplamlariKontrolEt(s).Tutarli());

    // A price typed while the quantity is 0 makes it 1.
    TSatirDegerleri f;
    f.aFiyat = 12.5;
    AlanlariHesapla(f, QStringLiteral("aFiyat"));
    EXPECT_EQ(f.aMiktar, 1);
    EXPECT_EQ(f.aGToplam, P("12.5"));

    // An unknown editor changes nothing.
    TSatirDegerleri bos = f;
    EXPECT_FALSE(AlanlariHesapla(bos, QStringLiteral("aAciklama")));
    EXPECT_FALSE(AlanlariHesapla(bos, QString()));
    EXPECT_EQ(bos.aGToplam, f.aGToplam);
}

TEST(StokSatirHesabi, TutardanOranaGeriDoner) {
    TSatirDegerleri s;
    s.aMiktar = 3;
    s.aFiyat = 10;
    s.aIskOran = {P("5"), P("5"), P("5")};
    AlanlariHesapla(s, QStringLiteral("aMiktar"));
    s.aISKtutar = P("6");
    AlanlariHesapla(s, QStringLiteral("aISKtutar"));
    EXPECT_EQ(s.aIskOran[0], P("20"));
    EXPECT_EQ(s.aIskOran[1], Currency());
    EXPECT_EQ(s.aIskOran[2], Currency());
    EXPECT_EQ(s.aAraToplam, P("24"));

    // With a subtotal of 0 the divisor counts as 1.
    TSatirDegerleri o;
    o.aOTVtutar = P("5");
    AlanlariHesapla(o, QStringLiteral("aOTVtutar"));
    EXPECT_EQ(o.aOTVoran, P("500"));
    EXPECT_EQ(o.aGToplam, P("5"));

    // A typed amount of 30 on quantity 4 gives the unit price.
    TSatirDegerleri t;
    t.aMiktar = 4;
    t.aToplam = P("30");
    AlanlariHesapla(t, QStringLiteral("aToplam"));
    EXPECT_DOUBLE_EQ(t.aFiyat, 7.5);
}

TEST(StokSatirHesabi, KdvDahilToplamdanFiyat) {
    struct Durum {
        const char* Iskonto;
        double Fiyat;
        const char *Tutar, *IskTutar, *AraToplam, *Kdv;
    } durumlar[] = {
        {"0", 100.0, "100", "0", "100", "18"},
        {"10", 111.11, "111.11", "11.11", "100", "18"}, // the net grossed up by the discount
    };
    for (const Durum& d : durumlar) {
        TSatirDegerleri s;
        s.aKDVoran = P("18");
        s.aIskOran[0] = P(d.Iskonto);
        s.aGToplam = P("118");
        AlanlariHesapla(s, QStringLiteral("aGToplam"));
        EXPECT_EQ(s.aMiktar, 1);
        EXPECT_NEAR(s.aFiyat, d.Fiyat, 1e-9) << d.Iskonto;
        EXPECT_EQ(s.aToplam, P(d.Tutar));
        EXPECT_EQ(s.aISKtutar, P(d.IskTutar));
        EXPECT_EQ(s.aAraToplam, P(d.AraToplam));
        EXPECT_EQ(s.aKDVTutar, P(d.Kdv));
        EXPECT_EQ(s.aGToplam, P("118")); // the typed total is not rewritten
    }
}

TEST(StokSatirHesabi, ToplamKontroluFarkiKdvyeYazar) {
    TSatirDegerleri s;
    s.aMiktar = 1;
    s.aFiyat = 100;
    s.aKDVoran = P("18");
    AlanlariHesapla(s, QStringLiteral("aFiyat"));
    // A typed VAT amount recomputes the total from it, so the check passes.
    s.aKDVTutar = P("17.5");
    AlanlariHesapla(s, QStringLiteral("aKDVTutar"));
    EXPECT_TRUE(ToplamlariKontrolEt(s).Tutarli());

    // A caller that wrote values that do not add up gets the question and the mend.
    s.aGToplam = P("118.03");
    const TToplamKontrolu k = ToplamlariKontrolEt(s);
    ASSERT_FALSE(k.Tutarli());
    EXPECT_EQ(ToplamFarkiSorusu(k),
              QStringLiteral("Borç Toplamı=118,03 Alacak Toplamı=117,5 Fark:0,53 TL Toplamlarda "
                             "hata var Yuvarlama farklarından kaynaklanabilir. Fark KDV Tutarı "
                             "ile düzeltilsinmi"));
    FarkiKdvyeEkle(s, k);
    EXPECT_EQ(s.aKDVTutar, P("18.03"));
    EXPECT_TRUE(ToplamlariKontrolEt(s).Tutarli());
}

TEST(StokSatirHesabi, TevkifatKodundanHesaplanir) {
    TSatirDegerleri s;
    s.aMiktar = 1;
    s.aFiyat = 100;
    s.aKDVoran = P("20");
    // A withholding of 5/10 of the VAT.
    AlanlariHesapla(s, QStringLiteral("aFiyat"),
                    [](Currency Kdv) { return Kurus(Kdv * Currency(5) / Currency(10)); });
    EXPECT_EQ(s.aKdvTevkifatTutari, P("10"));
    EXPECT_EQ(s.aGToplam, P("110"));
}

} // namespace
