// Interest, due status, average due dates, the ageing of one balance and the greedy closing match,
// without a database.
#include "modules/reports/FaizHesaplari.h"
#include "modules/reports/AcikKalemler.h"

#include <gtest/gtest.h>

using namespace FaizHesaplari;

namespace {

// Checks interest, ageing and closing calculations with figures small enough to follow by hand.
// Due dates are plain day numbers and amounts are Currency values, so rounding can be tested
// exactly. The first cases fix the rounding rules that the ageing table then builds on; the last
// two cover the matching of documents with payments and the choice of sides by account type. P
// expects text that parses, since its result is dereferenced unchecked.
Currency P(const char* Metin) {
    return *Currency::tryParse(QString::fromLatin1(Metin));
}

TEST(FaizHesaplari, InterestRoundsStepwiseOrOnce) {
    // 24 % on 1 000 over 30 days: the daily interest 0.6575 is money before it is multiplied.
    EXPECT_EQ(KademeliFaiz(Currency(24), Currency(1000), 365, Currency(30)), P("19.725"));
    EXPECT_EQ(KademeliFaiz(Currency(24), Currency(1000), 365, Currency(-10)), P("-6.575"));
    // A single rounding at the end gives 19.7260 instead of 19.7250: the daily 0.657534 keeps its
    // further digits until it has been multiplied by 30.
    EXPECT_EQ(TekYuvarlamaFaiz(Currency(24), Currency(1000), 365, 30), P("19.726"));
    EXPECT_EQ(TekYuvarlamaFaiz(Currency(24), Currency(1000), 365, -10), P("-6.5753"));
    // A year of zero days gives zero interest instead of a division by zero.
    EXPECT_EQ(KademeliFaiz(Currency(24), Currency(1000), 0, Currency(30)), Currency());
}

TEST(FaizHesaplari, DueStatusCountsDaysPastOrLeft) {
    EXPECT_EQ(VadeDurumu(Currency(-30)), QStringLiteral("30 Geçmiş"));
    EXPECT_EQ(VadeDurumu(Currency(10)), QStringLiteral("10 Var"));
    // The due day itself still counts as time left, so just negative values read as past.
    EXPECT_EQ(VadeDurumu(Currency()), QStringLiteral("0 Var"));
    EXPECT_EQ(VadeDurumu(P("-1234.5")), QStringLiteral("1234 Geçmiş")); // no separators, halves to even
}

TEST(FaizHesaplari, WeightedAverageKeepsTheFractionAndRoundsDaysToEven) {
    // A whole day number keeps the halves below exact in a double, so -1.5 and -2.5 are true ties.
    // Both round to -2, which rounding away from zero would not give for -2.5.
    const double d = 46000;
    TOrtalama o = AgirlikliOrtalama({{d - 1, Currency(100)}, {d - 2, Currency(100)}});
    EXPECT_EQ(o.Toplam, Currency(200));
    EXPECT_DOUBLE_EQ(o.Vade, d - 1.5);
    EXPECT_EQ(YuvarlaCift(o.Vade - d), -2);
    o = AgirlikliOrtalama({{d - 1, Currency(100)}, {d - 4, Currency(100)}});
    EXPECT_EQ(YuvarlaCift(o.Vade - d), -2);
    // With no rows the total weight is zero, so the average is set to 0 rather than divided.
    EXPECT_EQ(AgirlikliOrtalama({}).Vade, 0.0);
}

// One ageing case: the rows and the balance B go in, and the rest is what Yaslandir must return.
// G, F and V are compared with the past-due amount, its interest and the amount not yet due.
struct TYaslandirmaOrnegi {
    const char* Ad;
    std::vector<TYaslandirmaSatiri> Satirlar; // latest due first
    int B;
    const char *G, *F, *V;
    int GOrt, VOrt, Genel; // 0: empty
};

TEST(FaizHesaplari, AgeingSplitsTheBalanceIntoPastDueAndNotYetDue) {
    // The rows explain the balance from the latest due date backwards. In the first case 600 takes
    // 300 from day 110 and 300 of the 500 from day 95, and day 80 is not reached. The overall
    // average of 102.5 is expected as 103. In the third case the not-yet-due 600 is kept whole, so
    // the past-due part becomes 500 - 600 = -100 and bears no interest.
    const std::vector<TYaslandirmaOrnegi> ornekler = {
        {"balance used up inside the past-due rows",
         {{110, Currency(300)}, {95, Currency(500)}, {80, Currency(400)}},
         600,
         "300",
         "1.5",
         "300",
         95,
         110,
         103},
        {"every row explains the balance",
         {{130, Currency(600)}, {110, Currency(200)}, {95, Currency(700)}},
         1500,
         "700",
         "3.5",
         "800",
         95,
         125,
         111},
        {"balance used up inside the not-yet-due rows",
         {{130, Currency(600)}, {95, Currency(700)}},
         500,
         "-100",
         "0",
         "600",
         0,
         130,
         130},
        {"credit balance",
         {{110, Currency(300)}, {95, Currency(500)}},
         -600,
         "-300",
         "-1.5",
         "-300",
         95,
         110,
         103},
        {"no balance", {{95, Currency(500)}}, 0, "0", "0", "0", 0, 0, 0},
        {"nothing due later", {{90, Currency(400)}}, 400, "400", "4", "0", 90, 0, 90},
    };
    for (const TYaslandirmaOrnegi& o : ornekler) {
        SCOPED_TRACE(o.Ad);
        // Day 100 is the status day. A rate of 36.5 over 365 days is 0.1 % a day, so 300 that is
        // five days late costs 1.5.
        const TYaslandirma y = Yaslandir(o.Satirlar, 100, Currency(o.B), P("36.5"), 365);
        EXPECT_EQ(y.VadesiGecmis, P(o.G));
        EXPECT_EQ(y.Faiz, P(o.F));
        EXPECT_EQ(y.Vadeli, P(o.V));
        EXPECT_EQ(y.GecmisOrtalama.value, double(o.GOrt));
        EXPECT_EQ(y.VadeliOrtalama.value, double(o.VOrt));
        EXPECT_EQ(y.Genel.value, double(o.Genel));
    }
}

TEST(FaizHesaplari, ClosingRunSettlesTickedDocumentsInOrder) {
    using namespace AcikKalemler;
    using V = std::vector<TKapatma>;
    // 60 and 50 against 100: the second keeps 10.
    EXPECT_EQ(SecimiEslestir({{1, Currency(60), true}, {2, Currency(50), true}}, {{9, Currency(100), true}}),
              (V{{1, 9, Currency(60)}, {2, 9, Currency(40)}}));
    // The payment is used up by the first document.
    EXPECT_EQ(SecimiEslestir({{1, Currency(100), true}, {2, Currency(30), true}}, {{9, Currency(100), true}}),
              (V{{1, 9, Currency(100)}}));
    // A document takes several payments; unticked and closed rows are left alone.
    EXPECT_EQ(SecimiEslestir({{1, Currency(), true}, {2, Currency(70), true}, {3, Currency(5), false}},
                             {{8, Currency(50), false}, {9, Currency(30), true}, {10, Currency(60), true}}),
              (V{{2, 9, Currency(30)}, {2, 10, Currency(40)}}));
    // Without a payment there is nothing to pair, so the result is empty.
    EXPECT_TRUE(SecimiEslestir({{1, Currency(10), true}}, {}).empty());
}

TEST(FaizHesaplari, AccountTypeChoosesTheSides) {
    using namespace AcikKalemler;
    for (int t : {0, 2, 3, 6, 7}) {
        EXPECT_EQ(HesapTipiYonleri(t).Belgeler, hyBorc) << t;
        EXPECT_EQ(HesapTipiYonleri(t).Odemeler, hyAlacak) << t;
    }
    for (int t : {1, 4, 5}) {
        EXPECT_EQ(HesapTipiYonleri(t).Belgeler, hyAlacak) << t;
        EXPECT_EQ(HesapTipiYonleri(t).Odemeler, hyBorc) << t;
    }
    // Values outside 0 to 7 have no side at all, which matches the eight choices offered.
    EXPECT_EQ(HesapTipiYonleri(8).Belgeler, hyYok);
    EXPECT_EQ(HesapTipiYonleri(-1).Odemeler, hyYok);
    EXPECT_EQ(HesapTipiSecenekleri().size(), 8u);
    EXPECT_EQ(QString::fromUtf16(HesapTipiSecenekleri()[5].Baslik), QStringLiteral("POTANSİYEL"));
}

} // namespace
