/*
 * Checks the arithmetic of a telephone order line in memory, without a database. A line is filled
 * with some values, one column is named as the one just changed, and SiparisSatirHesapla derives
 * the rest from it, on the local side and the currency side. Further tests bring a stock card into
 * a line, complete a line's currency side, merge equal lines and validate phone numbers. Expected
 * amounts are compared as Currency values, exactly, while unit prices are doubles and are compared
 * with a tolerance.
 */
#include "modules/service/TelefonSiparisiSatirlari.h"

#include <gtest/gtest.h>

using namespace TelefonSiparisiSatirlari;

// Lets GoogleTest print a QString as readable text when a check fails. It is found through
// argument-dependent lookup, so it must stay in QString's own namespace and not move into the
// unnamed one below.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

Currency P(double x) {
    return Currency::fromDouble(x);
}

// One row of the calculation table: the line before, the column the user changed, whether the
// order is in foreign currency, and the local amounts expected afterwards.
struct THesapDurumu {
    const char* Ad;
    TSiparisSatiri Satir;
    TSatirSutunu Sutun;
    bool Doviz;
    // Expected after the recalculation.
    double Fiyat, Tutar, IskTutar, AraToplam, OtvTutar, KdvTutar, Stopaj, GenelToplam;
};

// Fills only price, quantity and rates. The amounts keep their defaults, so a case that starts
// from a typed amount sets it afterwards. Discount rates not given are zero.
TSiparisSatiri Satir(double Fiyat, double Miktar, std::array<double, 4> Isk = {}, double Kdv = 0,
                     double Otv = 0, double Stopaj = 0) {
    TSiparisSatiri s;
    s.Fiyat = Fiyat;
    s.Miktar = Miktar;
    s.IskOran = Isk;
    s.KdvOran = Kdv;
    s.OtvOran = Otv;
    s.StopajOran = Stopaj;
    return s;
}

} // namespace

TEST(TelefonSiparisiSatirHesabi, DegisenSutunaGoreSatir) {
    TSiparisSatiri genel = Satir(0, 1, {}, 18);
    genel.GenelToplam = P(118);
    // Worked backwards from the total: 212.4 / 1.18 = 180 before VAT, 180 / 0.9 = 200 before the
    // 10 % discount, and 200 / 2 = 100 per unit.
    TSiparisSatiri genelIsk = Satir(0, 2, {10}, 18);
    genelIsk.GenelToplam = P(212.4);
    // A quantity of 0 counts as 1, so the amount becomes 50 and not 0.
    TSiparisSatiri sifirMiktar = Satir(50, 0);
    TSiparisSatiri tutar = Satir(0, 4);
    tutar.Tutar = P(100);
    // The typed amount wins over the old rate: 20 on 100 becomes a single rate of 20 %. Had the
    // second rate of 5 % survived, the discount would come out as 24.
    TSiparisSatiri iskTutar = Satir(100, 1, {0, 5});
    iskTutar.Tutar = P(100);
    iskTutar.IskTutar = P(20);
    // 25 on 100 gives a rate of 25 %. VAT is taken on 125, so 10 % is 12.5 and the total 137.5.
    TSiparisSatiri otvTutar = Satir(100, 1, {}, 10);
    otvTutar.Tutar = otvTutar.AraToplam = P(100);
    otvTutar.OtvTutar = P(25);
    // Discounts chain, they are not added up: 200 less 10 % is 180, less 5 % is 171, so the
    // discount is 29. In the second row the special tax is 20, VAT is 18 % of 120 = 21.6, and the
    // withholding of 10 comes off: 100 + 20 + 21.6 - 10 = 131.6.
    const THesapDurumu durumlar[] = {
        {"iki iskonto zincirleme", Satir(100, 2, {10, 5}), sMiktar, false, 100, 200, 29, 171, 0, 0, 0, 171},
        {"ötv kdv stopaj", Satir(100, 1, {}, 18, 20, 10), sFiyat, false, 100, 100, 0, 100, 20, 21.6, 10,
         131.6},
        {"genel toplamdan fiyat", genel, sGenelToplam, false, 100, 100, 0, 100, 0, 18, 0, 118},
        {"genel toplamdan iskontolu fiyat", genelIsk, sGenelToplam, false, 100, 200, 20, 180, 0, 32.4, 0,
         212.4},
        {"sıfır miktar bir olur", sifirMiktar, sFiyat, false, 50, 50, 0, 50, 0, 0, 0, 50},
        {"tutardan fiyat", tutar, sTutar, false, 25, 100, 0, 100, 0, 0, 0, 100},
        {"iskonto tutarından oran", iskTutar, sIskTutar, false, 100, 100, 20, 80, 0, 0, 0, 80},
        {"ötv tutarından oran", otvTutar, sOtvTutar, false, 100, 100, 0, 100, 25, 12.5, 0, 137.5},
    };
    for (const THesapDurumu& d : durumlar) {
        SCOPED_TRACE(d.Ad);
        TSiparisSatiri s = d.Satir;
        SiparisSatirHesapla(s, d.Sutun, d.Doviz);
        EXPECT_NEAR(s.Fiyat, d.Fiyat, 1e-9);
        EXPECT_EQ(s.Tutar, P(d.Tutar));
        EXPECT_EQ(s.IskTutar, P(d.IskTutar));
        EXPECT_EQ(s.AraToplam, P(d.AraToplam));
        EXPECT_EQ(s.OtvTutar, P(d.OtvTutar));
        EXPECT_EQ(s.KdvTutar, P(d.KdvTutar));
        EXPECT_EQ(s.Stopaj, P(d.Stopaj));
        EXPECT_EQ(s.GenelToplam, P(d.GenelToplam));
        // Holds whichever column was changed: amount less discount is the subtotal, with no
        // rounding gap.
        EXPECT_EQ(s.Tutar - s.IskTutar, s.AraToplam);
    }
}

TEST(TelefonSiparisiSatirHesabi, IskontoTutariDegisinceDigerOranlarSilinir) {
    TSiparisSatiri s = Satir(100, 1, {0, 5, 3, 2});
    s.Tutar = P(100);
    s.IskTutar = P(20);
    SiparisSatirHesapla(s, sIskTutar, false);
    // The whole discount moves into the first rate, 20 of 100 = 20 %, and the other three are
    // cleared; otherwise they would be applied on top of it.
    EXPECT_DOUBLE_EQ(s.IskOran[0], 20);
    EXPECT_EQ(s.IskOran[1] + s.IskOran[2] + s.IskOran[3], 0);
}

TEST(TelefonSiparisiSatirHesabi, TarafArasiKur) {
    // A foreign-currency order works from the currency price and fills the local side at the rate.
    TSiparisSatiri s;
    s.DovizFiyat = 10;
    s.Miktar = 3;
    s.DovizKuru = 30;
    s.KdvOran = 20;
    // On the currency side 10 x 3 = 30, plus 20 % VAT = 36. At rate 30 the local side becomes
    // price 300, amount 900, VAT 180 and total 1080.
    SiparisSatirHesapla(s, sMiktar, true);
    EXPECT_EQ(s.DovizTutar, P(30));
    EXPECT_EQ(s.DovizGenelToplam, P(36));
    EXPECT_DOUBLE_EQ(s.Fiyat, 300);
    EXPECT_EQ(s.Tutar, P(900));
    EXPECT_EQ(s.KdvTutar, P(180));
    EXPECT_EQ(s.GenelToplam, P(1080));

    // A local amount on a line without a rate divides by 1.
    TSiparisSatiri y = Satir(100, 1, {}, 18);
    SiparisSatirHesapla(y, sFiyat, false);
    EXPECT_EQ(y.DovizGenelToplam, y.GenelToplam);
    EXPECT_DOUBLE_EQ(y.DovizFiyat, 100);
}

// The line with its local and currency sides swapped.
TSiparisSatiri Ayna(TSiparisSatiri s) {
    // Works on a copy, and swapping twice gives the line back. Quantity and rates belong to both
    // sides and are not swapped.
    std::swap(s.Fiyat, s.DovizFiyat);
    for (auto [y, d] : {std::pair{&s.Tutar, &s.DovizTutar},
                        {&s.IskTutar, &s.DovizIskTutar},
                        {&s.AraToplam, &s.DovizAraToplam},
                        {&s.KdvTutar, &s.DovizKdvTutar},
                        {&s.KdvTevkifat, &s.DovizKdvTevkifat},
                        {&s.OtvTutar, &s.DovizOtvTutar},
                        {&s.OzelIslem, &s.DovizOzelIslem},
                        {&s.Stopaj, &s.DovizStopaj},
                        {&s.GenelToplam, &s.DovizGenelToplam}})
        std::swap(*y, *d);
    return s;
}

TEST(TelefonSiparisiSatirHesabi, ACurrencyCellWorksAsItsLocalTwinOnTheCurrencySide) {
    // At rate 1 the two sides mirror each other: a currency cell typed on the mirrored line gives the
    // mirror of what its local twin gives.
    TSiparisSatiri s = Satir(120, 3, {10, 5}, 18, 5, 2);
    // The amounts deliberately do not follow from the price (120 x 3 is 360, not 300), and the two
    // sides differ, so a formula that reads the wrong column or the wrong side gives a visibly
    // different line.
    s.Tutar = P(300);
    s.IskTutar = P(40);
    s.AraToplam = P(260);
    s.OtvTutar = P(26);
    s.Stopaj = P(13);
    s.KdvTutar = P(50);
    s.OzelIslem = P(7);
    s.GenelToplam = P(500);
    s.DovizFiyat = 80;
    s.DovizTutar = P(240);
    s.DovizIskTutar = P(12);
    s.DovizAraToplam = P(228);
    s.DovizOtvTutar = P(11);
    s.DovizStopaj = P(4);
    s.DovizKdvTutar = P(30);
    s.DovizOzelIslem = P(3);
    s.DovizGenelToplam = P(270);
    for (const auto& [yerel, doviz] : {std::pair{sFiyat, sDovizFiyat},
                                       {sTutar, sDovizTutar},
                                       {sIskTutar, sDovizIskTutar},
                                       {sOtvTutar, sDovizOtvTutar},
                                       {sStopaj, sDovizStopaj},
                                       {sKdvTutar, sDovizKdvTutar},
                                       {sOzelIslem, sDovizOzelIslem},
                                       {sGenelToplam, sDovizGenelToplam}}) {
        SCOPED_TRACE(int(yerel));
        TSiparisSatiri y = s, d = Ayna(s);
        SiparisSatirHesapla(y, yerel, false);
        // The flag is false here too: for a currency cell the column itself selects the side to
        // work from.
        SiparisSatirHesapla(d, doviz, false);
        // Compares whole lines, so the rates derived on the way must agree as well as the amounts.
        EXPECT_EQ(Ayna(d), y);
    }
    // The quantity of a currency order is the currency side's.
    TSiparisSatiri y = s, d = Ayna(s);
    SiparisSatirHesapla(y, sMiktar, false);
    // Quantity has no currency twin, so here the flag is what selects the side.
    SiparisSatirHesapla(d, sMiktar, true);
    EXPECT_EQ(Ayna(d), y);
}

TEST(TelefonSiparisiSatirHesabi, StokSatiraGelir) {
    // The price includes 18 % VAT, so 118 enters the line as 118 / 1.18 = 100.
    TStokBilgisi dahil{QStringLiteral("S1"), QStringLiteral("Çay"), QStringLiteral("ADET"), 18, true, 118, 0};
    TSiparisSatiri s;
    s.Miktar = 7;
    StokSatiraYaz(s, dahil, false);
    EXPECT_NEAR(s.Fiyat, 100, 1e-9);
    // Bringing in a stock card resets the quantity: the 7 set before is gone.
    EXPECT_EQ(s.Miktar, 1);
    EXPECT_EQ(s.Tutar, P(100));
    EXPECT_EQ(s.GenelToplam, P(118));
    EXPECT_EQ(s.StokAdi, QStringLiteral("Çay"));
    EXPECT_EQ(s.Birim, QStringLiteral("ADET"));

    TStokBilgisi haric = dahil;
    // With VAT not included the price is taken as it is, and VAT comes on top: 118 x 1.18 =
    // 139.24.
    haric.KdvDahil = false;
    TSiparisSatiri h;
    StokSatiraYaz(h, haric, false);
    EXPECT_DOUBLE_EQ(h.Fiyat, 118);
    EXPECT_EQ(h.GenelToplam, P(139.24));
}

TEST(TelefonSiparisiSatirHesabi, DiyalogSatiriDovizTarafiniAlir) {
    TSiparisSatiri s = Satir(100, 2, {}, 10);
    s.Tutar = s.AraToplam = P(200);
    s.KdvTutar = P(20);
    s.GenelToplam = P(220);
    // Only the local side is filled in and no rate is given, so the currency side must come out
    // with the same figures.
    DiyalogSatiriniTamamla(s);
    EXPECT_EQ(s.DovizTutar, P(200));
    EXPECT_EQ(s.DovizKdvTutar, P(20));
    EXPECT_EQ(s.DovizGenelToplam, P(220));
    EXPECT_DOUBLE_EQ(s.DovizFiyat, 100);
}

TEST(TelefonSiparisiSatirHesabi, BirlestirmeVergileriToplar) {
    // The special charge and the VAT withholding are set after the calculation, as fixed amounts
    // of 1 and 2 per line, so that their sums are easy to tell from the computed taxes.
    const auto satir = [](double Miktar, const char* Depo = "A") {
        TSiparisSatiri s = Satir(100, Miktar, {}, 18, 10, 5);
        s.StokKodu = QStringLiteral("S1");
        s.Depo = QString::fromLatin1(Depo);
        SiparisSatirHesapla(s, sMiktar, false);
        s.OzelIslem = s.DovizOzelIslem = P(1);
        s.KdvTevkifat = s.DovizKdvTevkifat = P(2);
        return s;
    };
    // The line of depot B stands between those of A, so equal lines must be found even when they
    // are not neighbours.
    std::vector<TSiparisSatiri> l = {satir(2), satir(1, "B"), satir(3), satir(4)};
    SatirlariBirlestir(l);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].Depo, QStringLiteral("A"));
    // 2 + 3 + 4 = 9 at price 100 gives 900, special tax 90, withholding 45, and VAT 18 % of 990 =
    // 178.2. The merged line stays at the place of the first one.
    EXPECT_EQ(l[0].Miktar, 9);
    EXPECT_EQ(l[0].Tutar, P(900));
    EXPECT_EQ(l[0].OtvTutar, P(90));
    EXPECT_EQ(l[0].DovizOtvTutar, P(90));
    EXPECT_EQ(l[0].Stopaj, P(45));
    EXPECT_EQ(l[0].DovizStopaj, P(45));
    EXPECT_EQ(l[0].OzelIslem, P(3));
    EXPECT_EQ(l[0].DovizKdvTevkifat, P(6));
    EXPECT_EQ(l[0].KdvTutar, P(178.2));
    EXPECT_EQ(l[1].Depo, QStringLiteral("B"));

    // A stored line (currency kind 0) and a new one without it stay apart.
    TSiparisSatiri kayitli = satir(2), yeni = satir(3);
    kayitli.OrjinalBelge = 0;
    kayitli.DovizCinsi = 0;
    // Both share stock S1 and depot A, so without the fields set above they would merge like the
    // lines before.
    std::vector<TSiparisSatiri> ayri = {kayitli, yeni};
    SatirlariBirlestir(ayri);
    EXPECT_EQ(ayri.size(), 2u);
}

TEST(TelefonSiparisiSatirHesabi, TelefonNumarasi) {
    // Exactly ten digits are accepted, and a leading 0 is allowed. The entries with a space, a
    // plus sign and a letter are ten characters long as well, so checking the length alone would
    // let them through.
    const std::pair<const char*, bool> durumlar[] = {
        {"5321234567", true},  {"0212345678", true},  {"532123456", false},  {"53212345678", false},
        {"532 123456", false}, {"+532123456", false}, {"53212345a7", false}, {"", false}};
    for (auto [metin, sonuc] : durumlar)
        EXPECT_EQ(TelefonNumarasiMi(QString::fromLatin1(metin)), sonuc) << metin;
}
