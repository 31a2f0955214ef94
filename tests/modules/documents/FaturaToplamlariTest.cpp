// Document totals: the rows of the totals tab in three currencies, the VAT, ÖTV and quantity
// distributions, the document discount spread over the lines, the printout's tax tables, and
// lines that always add up to the totals.
#include "modules/documents/FaturaToplamlari.h"
#include "platform/types/Exception.h"
#include "tests/modules/documents/SahteSatirOkuyucu.h"

#include <gtest/gtest.h>

#include <random>

using namespace FaturaToplamlari;
using namespace FaturaSatiri;
using BelgeTest::P;
using BelgeTest::TSahteSatirOkuyucu;

namespace {

// The header's currency fields take these integer codes, while the stub reader's rates are keyed
// by the name, as in Kurlar["EUR"]. The two must mean the same currencies for the rate tests to
// hold.
constexpr int USD = 1, EUR = 4;

// A test adds lines with SatirEkle, which calculates them at once and so refreshes the totals too,
// then reads a row of the totals tab with Satir. Header fields are plain data: a test sets them
// before adding lines, or recalculates after changing them.
class FaturaToplamlariTest : public ::testing::Test {
protected:
    TSahteSatirOkuyucu fOkuyucu;
    // Declared after fOkuyucu because it is built with that member's address, and members are
    // constructed in the order of their declaration.
    TFaturaHesabi fHesap{&fOkuyucu};

    // A withholding code maps to a numerator and a denominator of the VAT: with {7, 10}, a VAT of
    // 180 has 126 withheld. No exchange rates are set here, so a test that needs the account's
    // rate for a currency adds it itself.
    void SetUp() override {
        fOkuyucu.Tevkifatlar[QStringLiteral("601")] = {5, 10};
        fOkuyucu.Tevkifatlar[QStringLiteral("602")] = {7, 10};
        fOkuyucu.Tevkifatlar[QStringLiteral("603")] = {9, 10};
    }
    // The line is stored first and calculated in place, so the amounts land in Satirlar and not in
    // the local copy. The index is returned because a reference into the vector would not survive
    // the next push_back.
    int SatirEkle(double Miktar, double Fiyat, const char* KdvOrani = "0", const char* Birim = "Adet") {
        TSatirHucreleri s;
        s.grMiktar = Miktar;
        s.grBirimFiyat = Fiyat;
        s.grKdvOran = P(KdvOrani);
        s.grBirim = QString::fromUtf8(Birim);
        fHesap.Satirlar.push_back(s);
        const int i = int(fHesap.Satirlar.size()) - 1;
        fHesap.SatirHesapla(i, grBirimFiyat);
        return i;
    }
    // Looks a totals row up by its displayed name, which must match to the letter, non-ASCII
    // characters included. The out parameters come in the order report currency, document
    // currency, local currency; a name that has no row reads as zero.
    TAltToplamSatiri Satir(const char* Adi) {
        TAltToplamSatiri r;
        r.Adi = QString::fromUtf8(Adi);
        fHesap.AltToplamOku(r.Adi, r.RaporDoviz, r.Doviz, r.TL);
        return r;
    }
};

// The two lines at 18 merge into one row, base 100 + 50 = 150 and VAT 27, and the row at 8 comes
// first although its line was added second. The grand total is 160 + 27.80 = 187.80.
TEST_F(FaturaToplamlariTest, TheVatTabHasOneRowPerRateSortedByRate) {
    SatirEkle(1, 100, "18");
    SatirEkle(1, 10, "8");
    SatirEkle(1, 50, "18");
    ASSERT_EQ(fHesap.memKDVDagilimi.size(), 2u);
    EXPECT_EQ(fHesap.memKDVDagilimi[0].Oran, P("8"));
    EXPECT_EQ(fHesap.memKDVDagilimi[0].Matrah, P("10"));
    EXPECT_EQ(fHesap.memKDVDagilimi[0].KDV, P("0.80"));
    EXPECT_EQ(fHesap.memKDVDagilimi[1].Oran, P("18"));
    EXPECT_EQ(fHesap.memKDVDagilimi[1].Matrah, P("150"));
    EXPECT_EQ(fHesap.memKDVDagilimi[1].KDV, P("27"));
    EXPECT_EQ(Satir("K.D.V.").TL, P("27.80"));
    EXPECT_EQ(Satir("Genel Toplam").TL, P("187.80"));
    // A line without ÖTV feeds the row of the empty code and rate 0.
    ASSERT_EQ(fHesap.memOTVDagilimi.size(), 1u);
    EXPECT_EQ(fHesap.memOTVDagilimi[0].Kod, QString());
    EXPECT_EQ(fHesap.memOTVDagilimi[0].Oran, Currency());
    EXPECT_EQ(fHesap.memOTVDagilimi[0].Matrah, P("160"));
}

// Rows are keyed by tax code and rate together, so both lines end in one row with 10 + 20 = 30.
// ÖTV is part of the VAT base: 18% of 110 and of 220 is 19.80 + 39.60 = 59.40.
TEST_F(FaturaToplamlariTest, OtvRowsByCodeAndRate) {
    const int a = SatirEkle(1, 100, "18");
    const int b = SatirEkle(1, 200, "18");
    fHesap.Satirlar[size_t(a)].grOTVVergiTuru = QStringLiteral("0071");
    fHesap.Satirlar[size_t(a)].grOTVoran = P("10");
    // The code was written to the cell without a calculation; this one moves the line from the row
    // of the empty code to the row of 0071.
    fHesap.SatirHesapla(a, grOTVoran);
    fHesap.Satirlar[size_t(b)].grOTVVergiTuru = QStringLiteral("0071");
    fHesap.Satirlar[size_t(b)].grOTVoran = P("10");
    fHesap.SatirHesapla(b, grOTVoran);
    ASSERT_EQ(fHesap.memOTVDagilimi.size(), 1u);
    EXPECT_EQ(fHesap.memOTVDagilimi[0].Kod, QStringLiteral("0071"));
    EXPECT_EQ(fHesap.memOTVDagilimi[0].OTV, P("30"));
    EXPECT_EQ(Satir("ÖTV").TL, P("30"));
    EXPECT_EQ(Satir("K.D.V.").TL, P("59.40"));
}

// Amounts are in EUR here and the local ones come from the header's rate: 118 x 30 = 3540. The
// report column goes through the local amount, 3540 / 28 = 126.43, never straight from EUR to USD.
TEST_F(FaturaToplamlariTest, AForeignCurrencyDocumentShowsItsTotalsInThreeCurrencies) {
    fHesap.Belge.aOrjinalDoviz = 1;
    fHesap.Belge.aDovizCinsi = EUR;
    fHesap.Belge.aDovizKuru = P("30");
    fHesap.Belge.aDovizCinsiRapor = USD;
    fHesap.Belge.aDovizKuruRapor = P("28");
    SatirEkle(1, 100, "18");
    const TAltToplamSatiri g = Satir("Genel Toplam");
    EXPECT_EQ(g.Doviz, P("118"));
    EXPECT_EQ(g.TL, P("3540"));
    EXPECT_EQ(g.RaporDoviz, P("126.43"));
    // This total is in the document's own currency, so it is the EUR amount here and the local one
    // when aOrjinalDoviz is 0.
    EXPECT_EQ(fHesap.GenelToplamTutari(), P("118"));
    EXPECT_EQ(fHesap.AltToplamlar.YGenelToplam, P("3540"));
    // The VAT tab's local columns are converted from the document currency.
    EXPECT_EQ(fHesap.memKDVDagilimi[0].Matrah_Doviz, P("100"));
    EXPECT_EQ(fHesap.memKDVDagilimi[0].Matrah, P("3000"));
}

// The other direction: the lines are local, and the document currency is a view obtained by
// division, 3540 / 30 = 118 and for the VAT 540 / 30 = 18.
TEST_F(FaturaToplamlariTest, ALocalDocumentShowsItsTotalInTheDocumentCurrency) {
    fHesap.Belge.aDovizCinsi = EUR;
    fHesap.Belge.aDovizKuru = P("30");
    SatirEkle(1, 3000, "18");
    const TAltToplamSatiri g = Satir("Genel Toplam");
    EXPECT_EQ(g.TL, P("3540"));
    EXPECT_EQ(g.Doviz, P("118"));
    EXPECT_EQ(g.RaporDoviz, P("3540")); // no report rate: 1
    EXPECT_EQ(fHesap.GenelToplamTutari(), P("3540"));
    EXPECT_EQ(fHesap.memKDVDagilimi[0].KDV_Doviz, P("18"));
}

// A foreign report currency without a rate for the day has no amounts: never the local ones under
// its name, in the totals, the payments or the lines.
TEST_F(FaturaToplamlariTest, AReportCurrencyWithoutARateShowsNothing) {
    // The named report currency makes the difference: with none set, a missing rate counts as 1
    // and the report column repeats the local amounts; with USD set and a rate of zero the column
    // stays empty.
    fHesap.Belge.aDovizCinsiRapor = USD;
    fHesap.Belge.aDovizKuruRapor = Currency();
    fHesap.aKasaTutar = P("100");
    SatirEkle(1, 3000, "18");
    for (const char* ad : {"Toplam Tutar", "K.D.V.", "Genel Toplam"}) {
        EXPECT_EQ(Satir(ad).RaporDoviz, Currency()) << ad;
        // The local amounts must be there, or the zeros above would prove nothing but an empty
        // document.
        EXPECT_NE(Satir(ad).TL, Currency()) << ad;
    }
    EXPECT_EQ(fHesap.AltToplamlar.RGenelToplam, Currency());
    EXPECT_EQ(fHesap.AltToplamlar.RKasaTutar, Currency());
    TSatirBilgisi b;
    fHesap.SatirBilgisiOku(0, b);
    EXPECT_EQ(b.RGenelToplam, Currency());
    // A unit price is a double and not a Currency, hence the plain 0.
    EXPECT_EQ(b.RBirimFiyat, 0);
    // The rate comes: the report amounts follow it.
    fHesap.Belge.aDovizKuruRapor = P("30");
    // Setting the rate recalculates nothing by itself, so the lines are run again before the
    // totals are read: 3540 / 30 = 118.
    fHesap.TumSatirlariHesapla(grMiktar);
    fHesap.AltToplamlariHesapla();
    EXPECT_EQ(Satir("Genel Toplam").RaporDoviz, P("118"));
}

// Payments belong to the header, so they are converted even in a document without lines. The
// report amount goes through the local one and keeps four places instead of being rounded to the
// kuruş: 3000 / 28 = 107.1429.
TEST_F(FaturaToplamlariTest, PaymentAmountsInTheViews) {
    fHesap.aKasaTutar = P("100");
    fHesap.aBankaTutar = P("18");
    fHesap.Belge.aOrjinalDoviz = 1;
    fHesap.Belge.aDovizKuru = P("30");
    fHesap.Belge.aDovizKuruRapor = P("28");
    fHesap.AltToplamlariHesapla();
    EXPECT_EQ(fHesap.AltToplamlar.YKasaTutar, P("3000"));
    EXPECT_EQ(fHesap.AltToplamlar.DBankaTutar, P("18"));
    EXPECT_EQ(fHesap.AltToplamlar.RKasaTutar, P("107.1429"));
}

// 10 on a gross of 200 is a rate of 5, written as the first rate of both lines. The rate of 4 they
// had in the third place is cleared along with the header's, otherwise the discount would exceed
// the amount typed.
TEST_F(FaturaToplamlariTest, ADiscountAmountBecomesOneRateOnEveryLine) {
    SatirEkle(1, 100);
    SatirEkle(2, 50);
    fHesap.Satirlar[0].grIskOran[2] = P("4");
    fHesap.aIskOran[2] = P("4");
    fHesap.aISKtutar = P("10");
    fHesap.GenelIndirimTutariDegisti();
    for (const TSatirHucreleri& s : fHesap.Satirlar) {
        EXPECT_EQ(s.grIskOran[0], P("5"));
        EXPECT_EQ(s.grIskOran[2], Currency());
        EXPECT_EQ(s.grIskTutar, P("5"));
    }
    EXPECT_FALSE(fHesap.aIskOran[2].has_value());
    EXPECT_EQ(fHesap.aIskOran[0], P("5"));
    EXPECT_EQ(Satir("İndirim").TL, P("10"));
    EXPECT_EQ(Satir("Ara Toplam").TL, P("190"));
    // An amount typed in the header does not raise this flag; a rate typed there does, as the
    // header rate test shows.
    EXPECT_FALSE(fHesap.DipIskontoGirildi);
}

// Each line's share is rounded on its own; the document still gets the amount typed.
TEST_F(FaturaToplamlariTest, ADiscountAmountIsSpreadToTheKurus) {
    // 1 / 30.03 is about 3.33%, which gives 0.33 a line and 0.99 in all. The remaining kuruş has
    // to be put on a line for the sum to reach 1.00.
    SatirEkle(1, 10.01);
    SatirEkle(1, 10.01);
    SatirEkle(1, 10.01);
    fHesap.aISKtutar = P("1");
    fHesap.GenelIndirimTutariDegisti();
    Currency toplam;
    for (const TSatirHucreleri& s : fHesap.Satirlar) {
        toplam += s.grIskTutar;
        // The line that takes the odd kuruş must have its net moved with its discount, or it would
        // no longer add up by itself.
        EXPECT_EQ(s.grAraToplam, s.grToplam - s.grIskTutar);
    }
    EXPECT_EQ(toplam, P("1"));
    EXPECT_EQ(Satir("İndirim").TL, P("1"));
    EXPECT_EQ(Satir("Ara Toplam").TL, P("29.03"));
}

// The rate goes into the same place of the chain on both lines: 10% of 300 is 30.
TEST_F(FaturaToplamlariTest, AHeaderRateIsWrittenIntoEveryLine) {
    SatirEkle(1, 100);
    SatirEkle(1, 200);
    // This amount is never applied. It is there to show that a typed rate empties the amount
    // editor, as the header holds either an amount or a rate.
    fHesap.aISKtutar = P("7");
    fHesap.aIskOran[2] = P("10");
    fHesap.GenelIndirimOraniDegisti(2);
    for (const TSatirHucreleri& s : fHesap.Satirlar)
        EXPECT_EQ(s.grIskOran[2], P("10"));
    EXPECT_FALSE(fHesap.aISKtutar.has_value());
    EXPECT_TRUE(fHesap.DipIskontoGirildi);
    EXPECT_EQ(Satir("İndirim").TL, P("30"));

    fHesap.aIskOran[2].reset(); // an emptied editor empties the lines' rate
    fHesap.GenelIndirimOraniDegisti(2);
    EXPECT_EQ(Satir("İndirim").TL, Currency());

    fHesap.DonusumdenAcildi = true; // a document being converted ignores the header rates
    fHesap.aIskOran[2] = P("10");
    fHesap.GenelIndirimOraniDegisti(2);
    EXPECT_EQ(fHesap.Satirlar[0].grIskOran[2], Currency());
}

// A line without a rate is left out of the average: (10 + 20) / 2 = 15, where counting all three
// lines would give 10. If no line has a rate in that place the editor is empty, which differs from
// showing 0.
TEST_F(FaturaToplamlariTest, TheHeaderShowsTheAverageOfTheLinesRates) {
    for (const char* oran : {"10", "0", "20"}) {
        const int i = SatirEkle(1, 10);
        // Written without a calculation, which is enough here because the average is taken from
        // the rate cells and not from the amounts.
        fHesap.Satirlar[size_t(i)].grIskOran[0] = P(oran);
    }
    fHesap.GenelIndirimOranlariniGuncelle();
    EXPECT_EQ(fHesap.aIskOran[0], P("15"));
    EXPECT_FALSE(fHesap.aIskOran[1].has_value());
    for (TSatirHucreleri& s : fHesap.Satirlar)
        s.grIskOran[0] = Currency();
    fHesap.GenelIndirimOraniGuncelle(0);
    EXPECT_FALSE(fHesap.aIskOran[0].has_value());
}

// The price follows the factor while the quantity stays as typed: 5 a piece becomes 5 x 12 = 60 a
// box, 2 boxes make 120, and with 20% VAT 144. From box to pallet it goes through the base unit,
// 60 / 12 x 480 = 2400.
TEST_F(FaturaToplamlariTest, AUnitChangeConvertsThePrice) {
    const int i = SatirEkle(2, 5, "20");
    // The reference stays valid because no line is added to the vector after this point.
    TSatirHucreleri& s = fHesap.Satirlar[size_t(i)];
    s.grBirimAdi = {QStringLiteral("Adet"), QStringLiteral("Koli"), QString(), QStringLiteral("Palet"),
                    QString()};
    // Factors start at the second unit, since the first is the base with a factor of 1: index 0
    // here belongs to unit 1 (Koli), index 2 to unit 3 (Palet).
    s.grBirimCarpan = {12, 0, 480, 0};
    ASSERT_TRUE(fHesap.BirimDegistir(i, QStringLiteral("Koli")));
    EXPECT_EQ(s.grBirimNo, 1);
    EXPECT_DOUBLE_EQ(s.grBirimFiyat, 60);
    EXPECT_DOUBLE_EQ(s.grMiktar, 2); // the quantity now counts in boxes
    EXPECT_EQ(s.grToplam, P("120"));
    EXPECT_EQ(Satir("Genel Toplam").TL, P("144"));
    ASSERT_TRUE(fHesap.BirimDegistir(i, QStringLiteral("Palet")));
    EXPECT_EQ(s.grBirimNo, 3);
    EXPECT_DOUBLE_EQ(s.grBirimFiyat, 2400);
    ASSERT_TRUE(fHesap.BirimDegistir(i, QStringLiteral("Adet")));
    EXPECT_DOUBLE_EQ(s.grBirimFiyat, 5);
    EXPECT_EQ(s.grBirimNo, 0);

    // Puts the unit number out of step with the unit's name. The refused change must keep name and
    // price and bring the number back to 0, the place of "Adet"; a number left at 1 would make the
    // line count as boxes of 12.
    s.grBirimNo = 1;
    EXPECT_FALSE(fHesap.BirimDegistir(i, QStringLiteral("Kutu"))); // none of the line's units
    EXPECT_EQ(s.grBirim, QStringLiteral("Adet"));
    EXPECT_EQ(s.grBirimNo, 0);
    EXPECT_DOUBLE_EQ(s.grBirimFiyat, 5);
}

// A line in the header's own currency is priced at the header's rate, a line in another one at the
// account's rate. Lines without a currency keep their price.
TEST_F(FaturaToplamlariTest, ARateChangeRepricesTheCurrencyLines) {
    fOkuyucu.Kurlar[QStringLiteral("EUR")] = P("35");
    fHesap.Belge.aDovizCinsi = USD;
    fHesap.Belge.aDovizKuru = P("30");
    const int usd = SatirEkle(1, 0), eur = SatirEkle(2, 0), tl = SatirEkle(1, 7);
    fHesap.Satirlar[size_t(usd)].grSatirDovizCinsi = USD;
    fHesap.Satirlar[size_t(usd)].grSatirDovizFiyati = 10;
    // Naming the currency price as the changed column derives the unit price from it, 10 x 30 =
    // 300; the price column would work the other way round.
    fHesap.SatirHesapla(usd, grSatirDovizFiyati);
    fHesap.Satirlar[size_t(eur)].grSatirDovizCinsi = EUR;
    fHesap.Satirlar[size_t(eur)].grSatirDovizFiyati = 10;
    fHesap.SatirHesapla(eur, grSatirDovizFiyati);
    EXPECT_DOUBLE_EQ(fHesap.Satirlar[size_t(usd)].grBirimFiyat, 300);

    fHesap.Belge.aDovizKuru = P("32");
    fHesap.KurDegisinceFiyatlariGuncelle(true);
    EXPECT_DOUBLE_EQ(fHesap.Satirlar[size_t(usd)].grBirimFiyat, 320);
    EXPECT_DOUBLE_EQ(fHesap.Satirlar[size_t(eur)].grBirimFiyat, 350); // the account's EUR rate
    EXPECT_DOUBLE_EQ(fHesap.Satirlar[size_t(tl)].grBirimFiyat, 7);
    EXPECT_EQ(Satir("Genel Toplam").TL, P("1027")); // 320 + 2 x 350 + 7
    // The shown row converts the document's total, 1027 / 32 = 32.09. Converting line by line
    // would give 10 + 21.88 + 0.22 = 32.10.
    EXPECT_EQ(Satir("Genel Toplam").Doviz, P("32.09"));

    // Kept in the foreign currency: no line is re-priced, the totals follow the rate.
    fHesap.Belge.aOrjinalDoviz = 1;
    // The unit prices now count as amounts in USD, so the unchanged sum of 1027 becomes 1027 x 40
    // = 41080 in local currency.
    fHesap.Belge.aDovizKuru = P("40");
    fHesap.KurDegisinceFiyatlariGuncelle(true);
    EXPECT_DOUBLE_EQ(fHesap.Satirlar[size_t(usd)].grBirimFiyat, 320);
    EXPECT_EQ(Satir("Genel Toplam").TL, P("41080"));
    fHesap.Belge.aDovizKuru = P("50");
    fHesap.KurDegisinceFiyatlariGuncelle(false); // no document date: nothing
    // A recalculation at 50 would have given 51350, so the old figure shows that the call touched
    // neither the lines nor the totals.
    EXPECT_EQ(Satir("Genel Toplam").TL, P("41080"));
}

// Units that differ in case alone share a row, 2 + 3 = 5. The overall quantity adds up across
// different units: 5 + 1.5 = 6.5.
TEST_F(FaturaToplamlariTest, QuantitiesPerUnitInTitleCase) {
    SatirEkle(2, 1, "0", "adet");
    SatirEkle(3, 1, "0", "ADET");
    SatirEkle(1.5, 1, "0", "kilo");
    ASSERT_EQ(fHesap.memMiktarDagilimi.size(), 2u);
    EXPECT_EQ(fHesap.memMiktarDagilimi[0].Birim, QStringLiteral("Adet"));
    EXPECT_DOUBLE_EQ(fHesap.memMiktarDagilimi[0].Miktar, 5);
    EXPECT_EQ(fHesap.memMiktarDagilimi[1].Birim, QStringLiteral("Kilo"));
    EXPECT_DOUBLE_EQ(fHesap.AltToplamlar.MiktarToplam, 6.5);
}

// These tables are filled on request, unlike the tabs, which follow each calculated line. The
// general table has a row for all four rates; the table with a fixed column per rate has columns
// for 1, 8 and 18, so the line at 20 gets no row there.
TEST_F(FaturaToplamlariTest, PrintoutTaxTables) {
    SatirEkle(1, 100, "18");
    SatirEkle(1, 10, "1");
    SatirEkle(1, 20, "8");
    SatirEkle(1, 30, "20");
    SatirEkle(1, 50, "18");
    fHesap.KDVToplamlariHazirla();
    ASSERT_EQ(fHesap.memKDVToplam.size(), 4u);
    EXPECT_EQ(fHesap.memKDVToplam[0].Oran, P("18")); // in the order of the lines
    EXPECT_EQ(fHesap.memKDVToplam[0].Matrah, P("150"));
    EXPECT_EQ(fHesap.memKDVToplam[0].Tutar, P("27"));
    EXPECT_EQ(fHesap.memKDVToplam[3].Oran, P("20"));
    ASSERT_EQ(fHesap.memKDVOranDagilimi.size(), 3u);
    EXPECT_EQ(fHesap.memKDVOranDagilimi[0].Matrah18, P("150"));
    // A row fills the columns of its own rate and leaves those of the others at zero.
    EXPECT_EQ(fHesap.memKDVOranDagilimi[0].Matrah1, Currency());
    EXPECT_EQ(fHesap.memKDVOranDagilimi[1].KDV1, P("0.10"));
    EXPECT_EQ(fHesap.memKDVOranDagilimi[2].DovizKDV8, P("1.60"));
    fHesap.OTVToplamlariHazirla();
    // Without any ÖTV the printout's table is empty, whereas the ÖTV tab keeps a row for the empty
    // code.
    EXPECT_TRUE(fHesap.memOTVToplam.empty());
}

// Arguments come in the order report, document, local. An absent value leaves its column as it
// was, a given one is rounded to the kuruş, halves up, so 2.345 is stored as 2.35.
TEST_F(FaturaToplamlariTest, TotalsRowsAreWrittenByName) {
    fHesap.AltToplamYaz(QStringLiteral("Genel Toplam"), P("-1"), P("-1"), P("-1"));
    TAltToplamSatiri g = Satir("Genel Toplam");
    EXPECT_EQ(g.TL, P("-1")); // a real total of -1,00 is a total like any other
    EXPECT_EQ(g.RaporDoviz, P("-1"));
    fHesap.AltToplamYaz(QStringLiteral("Genel Toplam"), std::nullopt, P("2.345"), std::nullopt);
    g = Satir("Genel Toplam");
    EXPECT_EQ(g.Doviz, P("2.35"));
    EXPECT_EQ(g.TL, P("-1"));
    // A name that is not among the rows is ignored: no row is added, and reading it gives zero.
    fHesap.AltToplamYaz(QStringLiteral("Yok"), P("5"), P("5"), P("5"));
    const TAltToplamSatiri yok = Satir("Yok");
    EXPECT_EQ(yok.TL, Currency());
}

// While the flag is set a line's own amounts are calculated but the totals are not. Clearing the
// flag does not catch up by itself; the totals wait for an explicit call or for the next
// calculated line.
TEST_F(FaturaToplamlariTest, OpeningAStoredDocumentDefersTheTotals) {
    fHesap.EskiKayitAciliyor = true;
    SatirEkle(1, 100);
    EXPECT_EQ(Satir("Genel Toplam").TL, Currency());
    fHesap.EskiKayitAciliyor = false;
    fHesap.AltToplamlariHesapla();
    EXPECT_EQ(Satir("Genel Toplam").TL, P("100"));

    // A line changed while the totals waited still counts when the next line is calculated.
    SatirEkle(1, 10);
    fHesap.EskiKayitAciliyor = true;
    fHesap.Satirlar[0].grMiktar = 3;
    fHesap.SatirHesapla(0, grMiktar);
    fHesap.EskiKayitAciliyor = false;
    fHesap.Satirlar[1].grMiktar = 2;
    fHesap.SatirHesapla(1, grMiktar);
    // 3 x 100 + 2 x 10 = 320. Renewing just the second line's share would give 120, so a deferred
    // change has to force a total over all the lines.
    EXPECT_EQ(Satir("Genel Toplam").TL, P("320"));
}

// A batch of line changes totals once, at its end.
TEST_F(FaturaToplamlariTest, ABatchTotalsOnceAtItsEnd) {
    SatirEkle(1, 100);
    SatirEkle(1, 100);
    {
        // The totals are taken when this object goes out of scope, which is why it has a block of
        // its own. Until then the rows show the old 200, although both lines are already
        // recalculated.
        TFaturaHesabi::TTopluDegisiklik toplu(fHesap);
        fHesap.Satirlar[0].grMiktar = 2;
        fHesap.SatirHesapla(0, grMiktar);
        fHesap.Satirlar[1].grMiktar = 3;
        fHesap.SatirHesapla(1, grMiktar);
        EXPECT_EQ(Satir("Genel Toplam").TL, P("200"));
    }
    EXPECT_EQ(Satir("Genel Toplam").TL, P("500"));
    fHesap.Belge.aOrjinalDoviz = 0;
    fHesap.Satirlar[0].grKdvOran = P("10");
    fHesap.Satirlar[1].grKdvOran = P("10");
    // Recalculating all lines ends with the totals too, so no separate call is needed: 500 plus
    // 10% is 550.
    fHesap.TumSatirlariHesapla(grBirimFiyat);
    EXPECT_EQ(Satir("Genel Toplam").TL, P("550"));
}

// A value the money cells cannot hold is refused with an error and leaves the document usable.
TEST_F(FaturaToplamlariTest, AnErrorLeavesTheDocumentUsable) {
    SatirEkle(1, 100);
    SatirEkle(1, 50);
    fHesap.Satirlar[1].grBirimFiyat = 1e300;
    EXPECT_THROW(fHesap.SatirHesapla(1, grBirimFiyat), EConvertError);
    // The busy flag has to be lowered on the way out of an exception as well, because the same
    // object goes on being used.
    EXPECT_FALSE(fHesap.fHesaplaniyor);
    EXPECT_THROW(fHesap.TumSatirlariHesapla(grBirimFiyat), EConvertError);
    fHesap.Satirlar[1].grBirimFiyat = 20;
    EXPECT_TRUE(fHesap.SatirHesapla(1, grBirimFiyat));
    // The first line's 100 plus the corrected 20: neither of the two failed calculations left a
    // partial share in the totals.
    EXPECT_EQ(Satir("Genel Toplam").TL, P("120"));

    // Set without a calculation, so the bad value comes up later, while the discount is being
    // spread and the lines are recalculated. The spreading has its own busy flag, which must be
    // lowered in that case too.
    fHesap.Satirlar[0].grOTVBirimFiyati = 1e300;
    fHesap.aISKtutar = P("5");
    EXPECT_THROW(fHesap.GenelIndirimTutariDegisti(), EConvertError);
    EXPECT_FALSE(fHesap.fIskontoHesaplaniyor);
}

// Over many random documents the lines add up to the totals to the kuruş, in every view.
TEST_F(FaturaToplamlariTest, LinesAlwaysAddUpToTheTotals) {
    // The fixed seed makes a failing document repeatable, and the trace names its number. The
    // standard does not fix what the distributions return, so another standard library may draw
    // other documents.
    std::mt19937 rnd(20261227);
    auto birinden = [&](std::initializer_list<const char*> l) {
        return P(*(l.begin() + std::uniform_int_distribution<size_t>(0, l.size() - 1)(rnd)));
    };
    // True in about the given percentage of calls: the draw runs from 0 to 99, so 30 accepts 0 to
    // 29.
    auto sans = [&](int yuzde) { return std::uniform_int_distribution<int>(0, 99)(rnd) < yuzde; };
    // The index drawn below runs from 0 to 5 and must be kept in step with this array.
    const TSatirSutunu sutunlar[] = {grBirimFiyat, grMiktar,    grGenelToplam,
                                     grIskTutar,   grAraToplam, grToplam};
    for (int belge = 0; belge < 300; ++belge) {
        SCOPED_TRACE(belge);
        TFaturaHesabi h(&fOkuyucu);
        h.Belge.aOrjinalDoviz = sans(40) ? 1 : 0;
        h.Belge.aDovizCinsi = sans(50) ? EUR : USD;
        // The draws include 0, a missing rate, and 1, besides rates whose conversions leave
        // fractions to round.
        h.Belge.aDovizKuru = birinden({"30.1234", "28.75", "1", "0", "35.9999"});
        h.Belge.aDovizKuruRapor = birinden({"1", "27.3131", "0"});
        const int adet = std::uniform_int_distribution<int>(1, 40)(rnd);
        for (int i = 0; i < adet; ++i) {
            TSatirHucreleri s;
            // Negative quantities stand for returned goods, and three lines in ten get thousandths
            // such as 0.157, so that gross amounts rarely fall on a whole kuruş.
            s.grMiktar = std::uniform_int_distribution<int>(-3, 2000)(rnd) / (sans(30) ? 1000.0 : 1.0);
            s.grBirimFiyat = std::uniform_int_distribution<int>(0, 5000000)(rnd) / 1000.0;
            s.grKdvOran = birinden({"0", "1", "8", "10", "18", "20"});
            for (int k = 0; k < 3; ++k)
                if (sans(30)) s.grIskOran[size_t(k)] = birinden({"2.5", "10", "12.75", "-5", "33.3333"});
            if (sans(20)) s.grOTVoran = birinden({"6.7", "25"});
            if (sans(10)) s.grOTVBirimFiyati = 0.137;
            if (sans(20)) s.grKDVTevOran = QString::fromLatin1(sans(50) ? "601" : "603");
            if (sans(15)) s.grStopajOran = birinden({"15", "20"});
            if (sans(10)) s.grOzelIslem = birinden({"1.25", "0.33"});
            s.grGenelToplam = Currency::fromRaw(std::uniform_int_distribution<int64_t>(1, 50000000)(rnd));
            s.grIskTutar = Currency::fromRaw(std::uniform_int_distribution<int64_t>(0, 1000000)(rnd) * 100);
            s.grAraToplam = Currency::fromRaw(std::uniform_int_distribution<int64_t>(0, 90000000)(rnd) * 100);
            s.grToplam = s.grAraToplam;
            h.Satirlar.push_back(s);
            h.SatirHesapla(i, grBirimFiyat);
            h.SatirHesapla(i, sutunlar[std::uniform_int_distribution<int>(0, 5)(rnd)]);
        }
        // Single-line changes take only that line's share again: the same as totalling every line.
        for (int k = 0; k < 5; ++k) {
            const int i = std::uniform_int_distribution<int>(0, adet - 1)(rnd);
            h.Satirlar[size_t(i)].grKdvOran = birinden({"0", "8", "20"});
            h.Satirlar[size_t(i)].grOTVVergiTuru = QString::fromLatin1(sans(50) ? "0071" : "");
            h.Satirlar[size_t(i)].grBirim = QString::fromLatin1(sans(50) ? "adet" : "KG");
            h.Satirlar[size_t(i)].grMiktar = std::uniform_int_distribution<int>(-3, 50)(rnd);
            // One calculation picks up the tax code and the unit written above as well. The line
            // may leave one row of a distribution and join another, and a row that has lost its
            // last line must disappear for the sizes below to match.
            h.SatirHesapla(i, grMiktar);
        }
        {
            // Totals all lines on a copy, so that the incrementally kept totals in h remain as
            // they are for the comparison.
            TFaturaHesabi tam = h;
            tam.AltToplamlariHesapla();
            for (size_t k = 0; k < 9; ++k) {
                EXPECT_EQ(tam.memAltToplamlar[k].TL, h.memAltToplamlar[k].TL);
                EXPECT_EQ(tam.memAltToplamlar[k].Doviz, h.memAltToplamlar[k].Doviz);
                EXPECT_EQ(tam.memAltToplamlar[k].RaporDoviz, h.memAltToplamlar[k].RaporDoviz);
            }
            EXPECT_EQ(tam.AltToplamlar.RGenelToplam, h.AltToplamlar.RGenelToplam);
            // Quantities are doubles, and taking a share out and adding it again may differ in the
            // last bits from a fresh sum; money is compared exactly.
            EXPECT_DOUBLE_EQ(tam.AltToplamlar.MiktarToplam, h.AltToplamlar.MiktarToplam);
            ASSERT_EQ(tam.memKDVDagilimi.size(), h.memKDVDagilimi.size());
            for (size_t k = 0; k < h.memKDVDagilimi.size(); ++k) {
                EXPECT_EQ(tam.memKDVDagilimi[k].Oran, h.memKDVDagilimi[k].Oran);
                EXPECT_EQ(tam.memKDVDagilimi[k].Matrah, h.memKDVDagilimi[k].Matrah);
                EXPECT_EQ(tam.memKDVDagilimi[k].KDV_Doviz, h.memKDVDagilimi[k].KDV_Doviz);
            }
            ASSERT_EQ(tam.memOTVDagilimi.size(), h.memOTVDagilimi.size());
            for (size_t k = 0; k < h.memOTVDagilimi.size(); ++k) {
                EXPECT_EQ(tam.memOTVDagilimi[k].Kod, h.memOTVDagilimi[k].Kod);
                EXPECT_EQ(tam.memOTVDagilimi[k].OTV, h.memOTVDagilimi[k].OTV);
            }
            ASSERT_EQ(tam.memMiktarDagilimi.size(), h.memMiktarDagilimi.size());
            for (size_t k = 0; k < h.memMiktarDagilimi.size(); ++k) {
                EXPECT_EQ(tam.memMiktarDagilimi[k].Birim, h.memMiktarDagilimi[k].Birim);
                EXPECT_DOUBLE_EQ(tam.memMiktarDagilimi[k].Miktar, h.memMiktarDagilimi[k].Miktar);
            }
        }
        Currency indirim;
        if (sans(30)) {
            // At least one kuruş and at most 1000.00, in whole kuruş. As it is never zero, a zero
            // further down means that no discount was typed.
            indirim = Currency::fromRaw(std::uniform_int_distribution<int64_t>(1, 100000)(rnd) * 100);
            h.aISKtutar = indirim;
            h.GenelIndirimTutariDegisti();
        }

        TAltToplamlar toplam; // the sums of the lines, per view
        Currency plain[9];
        TSatirBilgisi b;
        for (int i = 0; i < adet; ++i) {
            const TSatirHucreleri& s = h.Satirlar[size_t(i)];
            ASSERT_EQ(s.grAraToplam, s.grToplam - s.grIskTutar) << i;
            ASSERT_EQ(s.grGenelToplam, s.grAraToplam + s.grKdvTutar + s.grOTVTutar + s.grOzelIslem -
                                           (s.grStopaj + s.grKDVTevTutar))
                << i;
            h.SatirBilgisiOku(i, b);
            // The same sum must hold in all three views after conversion: net plus VAT, ÖTV and
            // the special tax, less withheld VAT and stopaj.
            ASSERT_EQ(b.YGenelToplam,
                      b.YAraToplam + b.YKDV + b.YOTV + b.YOzelIletisim - (b.YKDVTevkifat + b.YStopaj));
            ASSERT_EQ(b.DGenelToplam,
                      b.DAraToplam + b.DKDV + b.DOTV + b.DOzelIletisim - (b.DKDVTevkifat + b.DStopaj));
            ASSERT_EQ(b.RGenelToplam,
                      b.RAraToplam + b.RKDV + b.ROTV + b.ROzelIletisim - (b.RKDVTevkifat + b.RStopaj));
            // Currency keeps four decimals, so a whole number of kuruş has a raw value divisible
            // by 100: 12.34 is 123400.
            for (Currency c :
                 {b.Toplam, b.Indirim, b.AraToplam, b.KDV, b.GenelToplam, b.YGenelToplam, b.RGenelToplam})
                ASSERT_EQ(c.raw() % 100, 0) << i;
            toplam.YGenelToplam += b.YGenelToplam;
            toplam.DGenelToplam += b.DGenelToplam;
            toplam.RGenelToplam += b.RGenelToplam;
            toplam.YKDV += b.YKDV;
            toplam.DAraToplam += b.DAraToplam;
            toplam.RIndirim += b.RIndirim;
            // The order must be that of AltToplamAdlari, because the shown rows are compared by
            // index below; 1 is the discount, 2 the net, 7 the VAT and 8 the grand total.
            const Currency kendi[9] = {b.Toplam, b.Indirim,      b.AraToplam, b.KDVTevkifat, b.Stopaj,
                                       b.OTV,    b.OzelIletisim, b.KDV,       b.GenelToplam};
            for (int k = 0; k < 9; ++k)
                plain[k] += kendi[k];
        }
        const TAltToplamlar& t = h.AltToplamlar;
        // These fields are sums of the lines' converted amounts. A conversion of the finished
        // total could end some kuruş away from them.
        EXPECT_EQ(t.YGenelToplam, toplam.YGenelToplam);
        EXPECT_EQ(t.DGenelToplam, toplam.DGenelToplam);
        EXPECT_EQ(t.RGenelToplam, toplam.RGenelToplam);
        EXPECT_EQ(t.YKDV, toplam.YKDV);
        EXPECT_EQ(t.DAraToplam, toplam.DAraToplam);
        EXPECT_EQ(t.RIndirim, toplam.RIndirim);
        // The shown column of the document's own currency is the sum of the lines.
        const bool dovizli = h.Belge.aOrjinalDoviz != 0;
        // Compares just the column of the document's own currency; the others are converted from
        // the total and may differ from the sum of the converted lines.
        for (int k = 0; k < 9; ++k) {
            Currency r, d, tl;
            h.AltToplamOku(AltToplamAdlari[size_t(k)], r, d, tl);
            EXPECT_EQ(dovizli ? d : tl, plain[k]) << AltToplamAdlari[size_t(k)].toStdString();
        }
        if (indirim.raw() != 0) {
            // The typed amount replaces the lines' former discounts and must come out exactly,
            // whatever the signs and sizes of the lines it was spread over.
            EXPECT_EQ(plain[1], indirim);
        }
        Currency matrah, kdv;
        for (const TKDVDagilimSatiri& r : h.memKDVDagilimi) {
            matrah += dovizli ? r.Matrah_Doviz : r.Matrah;
            kdv += dovizli ? r.KDV_Doviz : r.KDV;
        }
        // The bases of the VAT tab add up to the net row: ÖTV raises the VAT of a line but is not
        // part of the base shown here.
        EXPECT_EQ(matrah, plain[2]);
        EXPECT_EQ(kdv, plain[7]);
        EXPECT_EQ(h.GenelToplamTutari(), plain[8]);
    }
}

} // namespace
