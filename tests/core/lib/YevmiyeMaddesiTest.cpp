// The in-memory journal entry: totals, removal of offsetting lines, posting-account records.
#include "core/lib/KitaplikYevmiye.h"

#include "platform/types/Exception.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Kitaplik;

namespace {

// The parse result is dereferenced without a test, so the text must be an amount that
// Currency::tryParse accepts. Starting from text also keeps values such as "0.0001" from passing
// through a double.
Currency Tl(const char* text) {
    return *Currency::tryParse(text);
}

// A journal line as literals, in the order account code, debit, credit. The amounts stay text
// until Doldur turns them into Currency.
struct Satir {
    const char* Kod;
    const char* Borc;
    const char* Alacak;
};

// Appends to whatever the entry already holds. The numbering in IslemID starts at 0 on each call,
// so it equals the line's index only when the entry was empty before.
void Doldur(TYevmiyeMaddesi& m, const std::vector<Satir>& satirlar) {
    for (size_t i = 0; i < satirlar.size(); ++i) {
        TYevmiyeSatiri& s = m.Add();
        s.MuhasebeKodu = QString::fromUtf8(satirlar[i].Kod);
        s.Borc = Tl(satirlar[i].Borc);
        s.Alacak = Tl(satirlar[i].Alacak);
        s.IslemID = int32_t(i); // remembers the original position
    }
}

} // namespace

TEST(YevmiyeMaddesi, NewLineIsEmptyAndLinesStayWhereTheyWereAdded) {
    TYevmiyeMaddesi m;
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(m.FisToplami(), Currency());
    EXPECT_EQ(m.ToplamAlacak(), Currency());

    TYevmiyeSatiri& ilk = m.Add();
    EXPECT_TRUE(ilk.MuhasebeKodu.isEmpty() && ilk.StokKodu.isEmpty() && ilk.Doviz_Kodu.isEmpty());
    EXPECT_EQ(ilk.Borc, Currency());
    EXPECT_EQ(ilk.Doviz_Miktar, Currency());
    EXPECT_EQ(ilk.Miktar, 0.0);
    EXPECT_TRUE(ilk.Tarih.isEmpty() && ilk.Vade.isEmpty());
    EXPECT_FALSE(ilk.Gereksiz);
    ilk.MuhasebeKodu = "120 01";
    // Leaves 101 lines at indexes 0 to 100. The line at index n carries IslemID n, because the
    // pass with i adds the line at index i + 1.
    for (int i = 0; i < 100; ++i)
        m.Add().IslemID = i + 1;
    EXPECT_EQ(ilk.MuhasebeKodu, "120 01") << "a line keeps its place as more are added";
    // Comparing addresses shows that the line itself was not moved or copied while 100 more were
    // added. Callers may therefore hold the reference from Add() while the entry grows.
    EXPECT_EQ(&m.Items(0), &ilk);
    EXPECT_EQ(m.Items(100).IslemID, 100);

    // The last valid index is 100, so 101 is the first one past the end. Both bad indexes must
    // raise an Exception.
    EXPECT_THROW(m.Items(101), Exception);
    EXPECT_THROW(m.Items(-1), Exception);
    // The later lines move down by one, so the line with IslemID 1 is now at index 0. The
    // reference ilk is not used from here on, since its line is gone.
    m.Delete(0);
    EXPECT_EQ(m.Count(), 100);
    EXPECT_EQ(m.Items(0).IslemID, 1);
}

TEST(YevmiyeMaddesi, TotalsAreExactFixedPoint) {
    TYevmiyeMaddesi m;
    // Deliberately unbalanced: debits come to 10.1234 + 0.0001 = 10.1235 and credits to 0.3.
    // FisToplami() must give the debit side, which a balanced entry could not show.
    Doldur(m, {{"100", "10.1234", "0"}, {"120", "0.0001", "0"}, {"600", "0", "0.1"}, {"600", "0", "0.2"}});
    EXPECT_EQ(m.FisToplami(), Tl("10.1235"));
    EXPECT_EQ(m.ToplamBorc(), Tl("10.1235"));
    EXPECT_EQ(m.ToplamAlacak(), Tl("0.3")) << "0.1 + 0.2 without a binary rounding";
}

// Ad becomes part of the generated test name, so GoogleTest needs it unique among the cases and
// made of letters, digits or underscores.
struct SilmeDurumu {
    const char* Ad;
    std::vector<Satir> Satirlar;
    std::vector<int> Kalan; // original positions of the lines left
};

class GereksizHesaplariSil : public testing::TestWithParam<SilmeDurumu> {};

TEST_P(GereksizHesaplariSil, RemovesEachOffsettingPairOnceAndKeepsTheBalance) {
    const SilmeDurumu& d = GetParam();
    TYevmiyeMaddesi m;
    Doldur(m, d.Satirlar);
    const Currency fark = m.ToplamBorc() - m.ToplamAlacak();

    m.GereksizHesaplariSil();

    std::vector<int> kalan;
    for (int i = 0; i < m.Count(); ++i) {
        kalan.push_back(m.Items(i).IslemID);
        // A flag left set would make a later call delete the line, since marked lines are removed
        // without needing a partner.
        EXPECT_FALSE(m.Items(i).Gereksiz);
    }
    EXPECT_EQ(kalan, d.Kalan);
    EXPECT_EQ(m.ToplamBorc() - m.ToplamAlacak(), fark) << "debit and credit fall by the same amount";
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, GereksizHesaplariSil,
    testing::Values(
        SilmeDurumu{
            "BorcAlacakCifti", {{"120 01", "100", "0"}, {"120 01", "0", "100"}, {"600 01", "0", "100"}}, {2}},
        SilmeDurumu{"IkiBorcBirAlacak",
                    {{"120 01", "100", "0"}, {"120 01", "100", "0"}, {"120 01", "0", "100"}},
                    {1}},
        SilmeDurumu{"BirBorcIkiAlacak",
                    {{"120 01", "100", "0"}, {"120 01", "0", "100"}, {"120 01", "0", "100"}},
                    {2}},
        SilmeDurumu{"IkiCift",
                    {{"320", "100", "0"}, {"320", "100", "0"}, {"320", "0", "100"}, {"320", "0", "100"}},
                    {}},
        SilmeDurumu{"OnceAlacak", {{"320", "0", "75.5"}, {"100", "75.5", "0"}, {"320", "75.5", "0"}}, {1}},
        SilmeDurumu{"TekSifirSatirKalir", {{"120 01", "0", "0"}}, {0}},
        SilmeDurumu{"IkiSifirSatirdanSonuncusu", {{"120 01", "0", "0"}, {"120 01", "0", "0"}}, {1}},
        SilmeDurumu{"SifirSatirSonrakiHesapKalir", {{"391", "0", "0"}, {"391", "18", "0"}}, {1}},
        SilmeDurumu{"TutarlarEsitOlmali", {{"100", "50", "0"}, {"100", "0", "40"}}, {0, 1}},
        SilmeDurumu{"SondakiBoslukBaskaHesap", {{"120 01", "100", "0"}, {"120 01 ", "0", "100"}}, {0, 1}},
        SilmeDurumu{"HarfBuyuklukBaskaHesap", {{"ab", "100", "0"}, {"AB", "0", "100"}}, {0, 1}},
        SilmeDurumu{"BaskaHesaplarKalir", {{"100", "100", "0"}, {"120", "0", "100"}}, {0, 1}},
        // A line with both sides cancels only a line that undoes both.
        SilmeDurumu{"IkiYanliSatirDengeBozmaz", {{"360", "100", "30"}, {"360", "0", "100"}}, {0, 1}},
        SilmeDurumu{"IkiYanliSatirCifti", {{"360", "100", "30"}, {"360", "30", "100"}}, {}}),
    [](const testing::TestParamInfo<SilmeDurumu>& info) { return std::string(info.param.Ad); });

TEST(YevmiyeMaddesi, LinesMarkedByTheCallerGoAndPairWithNothing) {
    TYevmiyeMaddesi m;
    Doldur(m, {{"120", "100", "0"}, {"120", "0", "100"}, {"120", "0", "100"}});
    m.Items(1).Gereksiz = true;
    m.GereksizHesaplariSil();
    EXPECT_EQ(m.Count(), 0) << "line 1 goes as marked; line 0 pairs with line 2";
}

TEST(MuhasebeHesapKodlari, StartUnusedAndPassByValue) {
    TMuhasebeHesapKodlari h;
    for (const TMuhasebeHesapKodu* k :
         {&h.ASIL, &h.KDV, &h.KDVTEVKIFAT, &h.STOPAJ, &h.OTV, &h.BEDELSIZ, &h.OIV}) {
        EXPECT_FALSE(k->Kullaniliyor);
        EXPECT_TRUE(k->Hesap.Kodu.isEmpty() && k->Hesap.Adi.isEmpty() && k->Hesap.UstHesapAdi.isEmpty());
        EXPECT_TRUE(k->TCKimlik.isEmpty());
        EXPECT_EQ(k->Tutar, Currency());
    }
    h.KDV = {true, {"391 01 18", "Hesaplanan KDV %18", "HESAPLANAN KDV"}, "1234567890", Tl("18")};
    TMuhasebeHesapKodlari kopya = h;
    // An amount and a string inside the nested Hesap are both changed, so storage shared with h at
    // either depth would show up below.
    kopya.KDV.Tutar = Tl("20");
    kopya.KDV.Hesap.Kodu = "391 01 20";
    EXPECT_EQ(h.KDV.Tutar, Tl("18"));
    EXPECT_EQ(h.KDV.Hesap.Kodu, "391 01 18");
}
