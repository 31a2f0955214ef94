// The balance-sheet layout as shipped: its lines, the look-ups by access code, account and id, and
// the calculation of both sides from a chart's totals.
#include "modules/ledger/Bilanco.h"

#include "core/schema/TohumVerisi.h"
#include "modules/ledger/MuhasebeHesapPlani.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Bilanco;

namespace {

// SetUp runs once before the first test of the program, so the seed-data folder points into the
// source tree before the tests here ask for the layout.
struct VeriKlasoru : ::testing::Environment {
    void SetUp() override {
        TohumVerisi::VeriKlasoruAyarla(TestSupport::sourceDir() + QStringLiteral("/data/kaynak"));
    }
};
// Initialising this static registers the environment before main starts the tests. GoogleTest
// takes ownership of the pointer and deletes it, so nothing here may free it.
const auto* const kOrtam = ::testing::AddGlobalTestEnvironment(new VeriKlasoru);

// A null line becomes the text "<yok>", so a failed look-up shows up as a readable mismatch
// instead of a crash. The caption is trimmed because it carries the indentation of its level.
std::string Aciklama(const TBilancoHesabi* h) {
    return h ? h->Aciklama.trimmed().toStdString() : std::string("<yok>");
}

} // namespace

TEST(Bilanco, DuzenSatirlariVeKurallari) {
    const TBilancoHesaplari& l = Bilanco::Bilanco().Hesaplar();
    // The test stops here on a wrong count, since the side check below relies on fixed positions
    // in the list.
    ASSERT_EQ(l.Count(), 238);
    int aktif = 0, eksi = 0, serbest = 0, arti = 0, seviye[4] = {};
    for (int i = 0; i < l.Count(); ++i) {
        const TBilancoHesabi& h = *l.GetItem(i);
        // Each comparison adds 0 or 1. The expected kinds add up to the whole list, 39 + 49 + 150
        // = 238, so no line may have a fourth kind.
        aktif += h.HesapYeri == byAktif;
        eksi += h.HesapTuru == hyEksi;
        serbest += h.HesapTuru == hySerbest;
        arti += h.HesapTuru == hyArti;
        // BaslikNo has to stay within 0 to 3, the size of the array. The expected counts 12 + 38 +
        // 188 = 238 leave nothing for level 0.
        ++seviye[h.BaslikNo];
        // The side changes once, after the assets' total.
        EXPECT_EQ(h.HesapYeri, i < 124 ? byAktif : byPasif) << i;
        // Checked in both directions: a contra line must end in "(-)", and no other line may. A
        // blank after the bracket would already break the match.
        EXPECT_EQ(h.HesapTuru == hyEksi, h.Aciklama.endsWith(QStringLiteral("(-)"))) << i;
    }
    EXPECT_EQ(aktif, 124);
    EXPECT_EQ(eksi, 39);
    EXPECT_EQ(serbest, 49);
    EXPECT_EQ(arti, 150);
    EXPECT_EQ(seviye[1], 12);
    EXPECT_EQ(seviye[2], 38);
    EXPECT_EQ(seviye[3], 188);

    // Captions keep the blanks of their level.
    const struct {
        int Id;
        const char* Aciklama;
    } satirlar[] = {
        {1001, "I.DÖNEN VARLIKLAR"},
        {1006, "          4- Verilen Çekler ve Ödeme Emirleri (-)"},
        {1041, "          1- Yıllara Yaygın İnşaat ve Onarım Maliyetleri"},
        {0, "   DÖNEN VARLIKLAR TOPLAMI"},
        {3106, "     E-Geçmiş Yıllar Zararları (-)"},
        {3111, "          PASİF KAYNAKLAR TOPLAMI"},
    };
    for (const auto& s : satirlar)
        EXPECT_EQ(Bilanco::Bilanco().HesapBul_IntKod(s.Id)->Aciklama.toStdString(), s.Aciklama) << s.Id;
    // One line can collect several accounts, separated by semicolons. That is why the look-up of
    // "175" in the next test ends at this same caption.
    EXPECT_EQ(Bilanco::Bilanco().HesapBul_IntKod(1041)->HesapKodu.toStdString(),
              "170;171;172;173;174;175;176;177");
    EXPECT_EQ(Bilanco::Bilanco().HesapBul_IntKod(3091)->Aciklama.trimmed().toStdString(),
              "4- Sermaye Düzeltmesi Olumsuz Farkları (-)");
}

TEST(Bilanco, Aramalar) {
    TBilanco& b = Bilanco::Bilanco();
    const struct {
        const char* Kod;
        const char* Aciklama;
        TBHesapYeri Yer;
        TBGHesapTuru Tur;
    } kodlar[] = {
        {"120", "1- Alıcılar", byAktif, hyArti},
        {"0120", "1- Alıcılar", byAktif, hyArti},
        {"320", "1- Satıcılar", byPasif, hyArti},
        {"257", "8- Birikmiş Amortismanlar (-)", byAktif, hyEksi},
        {"591", "2- Dönem Net Zararı (-)", byPasif, hyEksi},
        {"175", "1- Yıllara Yaygın İnşaat ve Onarım Maliyetleri", byAktif, hyArti},
        {"12", "C-Ticari Alacaklar", byAktif, hySerbest},
    };
    // "120" and "0120" must lead to the same caption, so a leading zero does not matter. "12"
    // shows that headings can be found by code too, with the kind hySerbest.
    for (const auto& k : kodlar) {
        const TBilancoHesabi* h = b.HesapKodundanBul(QString::fromUtf8(k.Kod));
        ASSERT_NE(h, nullptr) << k.Kod;
        EXPECT_EQ(Aciklama(h), k.Aciklama) << k.Kod;
        EXPECT_EQ(h->HesapYeri, k.Yer) << k.Kod;
        EXPECT_EQ(h->HesapTuru, k.Tur) << k.Kod;
    }
    // Neither the income account 600, nor a code with a sub-account part, nor an empty code has a
    // line; the answer is null, not a neighbouring line.
    for (const char* yok : {"600", "101 01", ""})
        EXPECT_EQ(b.HesapKodundanBul(QString::fromUtf8(yok)), nullptr) << yok;

    // Pointers are compared, so both look-ups must return the same object and not two equal ones.
    EXPECT_EQ(b.Hesap(18), b.HesapBul(18));
    EXPECT_EQ(b.Hesap(18)->InternetKodu, 1020);
    EXPECT_EQ(b.Hesap(231)->InternetKodu, 1019);
    EXPECT_EQ(b.Hesap(212), nullptr);
    EXPECT_EQ(b.HesapBul(212), nullptr);
    EXPECT_EQ(b.Hesap(501), nullptr);
    // The range runs over 212, which has no line, so the two look-ups must agree on null as well.
    for (int e = 0; e <= 239; ++e)
        EXPECT_EQ(b.Hesap(e), b.HesapBul(e)) << e;
    // 0 is a usable key here and finds a total line. It must not be treated as "no code"; an
    // unknown code such as 2000 gives null.
    EXPECT_EQ(Aciklama(b.HesapBul_IntKod(0)), "DÖNEN VARLIKLAR TOPLAMI");
    EXPECT_EQ(Aciklama(b.HesapBul_IntKod(1122)), "AKTİF(VARLIKLAR) TOPLAMI");
    EXPECT_EQ(b.HesapBul_IntKod(2000), nullptr);
}

// Two firm-years that balance, one with a profit and one with a loss: both sides agree to the
// kuruş, contra lines are negative, headings add their lines and the result stands under 590/591.
TEST(Bilanco, HesaplaIkiTarafiDenklestirir) {
    struct THareket {
        const char* Kod;
        const char* Borc;
        const char* Alacak;
    };
    // Profit: assets 1000.10 + 500 - 100 = 1400.10; result 400.05 - 100 = 300.05; liabilities and
    // equity 300.05 + 800 + 300.05 = 1400.10. Loss: assets 200, equity 1000 - 800 = 200. The
    // expected texts use a decimal comma and drop the trailing zero.
    const struct {
        const char* Ad;
        std::vector<THareket> Hareketler;
        const char* Aktif;
        const char* Sonuc;
        int SonucSatiri;
    } durumlar[] = {
        {"kâr",
         {{"100", "1000.10", "0"},
          {"120 01", "500", "0"},
          {"257", "0", "100"},
          {"320 01", "0", "300.05"},
          {"500", "0", "800"},
          {"600 18", "0", "400.05"},
          {"621", "100", "0"}},
         "1400,1",
         "300,05",
         3109},
        {"zarar", {{"100", "200", "0"}, {"500", "0", "1000"}, {"632 01", "800", "0"}}, "200", "-800", 3110},
    };
    for (const auto& d : durumlar) {
        MuhasebeHesapPlani::TMuhasebeHesapPlani plan;
        // The parents must exist before the postings, because the loop below looks them up while
        // it adds the sub-accounts.
        for (const char* ust : {"120", "320", "600", "632"})
            plan.Ekle(QString::fromLatin1(ust), QString());
        for (const THareket& h : d.Hareketler) {
            auto& a = plan.Ekle(QString::fromLatin1(h.Kod), QString());
            a.Borc = *Currency::tryParse(QString::fromLatin1(h.Borc));
            a.Alacak = *Currency::tryParse(QString::fromLatin1(h.Alacak));
            // The parents carry their sub-accounts' totals, as a prepared chart has them.
            if (auto* ust = plan.HesapBul(a.HesapKodu.section(u' ', 0, 0)); ust && ust != &a) {
                // "600 18" passes its 400.05 on to "600". For a code without a blank the look-up
                // returns the account itself, and the pointer test keeps "100" from doubling its
                // own 1000.10.
                ust->Borc += a.Borc;
                ust->Alacak += a.Alacak;
            }
        }
        // The layout is one shared object, and Hesapla writes the amounts into its lines, so each
        // round replaces those of the round before.
        TBilanco& b = Bilanco::Bilanco();
        const TBilancoSonucu s = b.Hesapla(plan);
        EXPECT_EQ(s.AktifToplami.toString().toStdString(), d.Aktif) << d.Ad;
        EXPECT_EQ(s.PasifToplami, s.AktifToplami) << d.Ad;
        EXPECT_EQ(s.DonemSonucu.toString().toStdString(), d.Sonuc) << d.Ad;
        EXPECT_EQ(s.YerlesmeyenBakiye, Currency()) << d.Ad;
        EXPECT_DOUBLE_EQ(double(b.HesapBul_IntKod(d.SonucSatiri)->BuYil), s.DonemSonucu.toDouble()) << d.Ad;
        EXPECT_TRUE(b.HesapBul_IntKod(d.SonucSatiri)->BuYilDegerIceriyor) << d.Ad;
    }
    // The lines of the first case as the last calculation left the layout: the second's.
    TBilanco& b = Bilanco::Bilanco();
    EXPECT_DOUBLE_EQ(double(b.HesapKodundanBul(QStringLiteral("100"))->BuYil), 200.0);
    EXPECT_DOUBLE_EQ(double(b.HesapBul_IntKod(0)->BuYil), 200.0);    // DÖNEN VARLIKLAR TOPLAMI
    EXPECT_DOUBLE_EQ(double(b.HesapBul_IntKod(3086)->BuYil), 200.0); // III-ÖZKAYNAKLAR: 1000 - 800
    // The first case left 500 on this line. A cleared flag proves that the second calculation
    // removed it, although its chart also holds a 120, with zero totals.
    EXPECT_FALSE(b.HesapKodundanBul(QStringLiteral("120"))->BuYilDegerIceriyor);

    // Temizle sets the amounts to zero but keeps all the lines, so the shared layout is ready for
    // the next test.
    b.Temizle();
    for (int i = 0; i < b.Hesaplar().Count(); ++i)
        EXPECT_EQ(double(b.Hesaplar().GetItem(i)->BuYil), 0.0);
    EXPECT_EQ(b.Hesaplar().Count(), 238);
}

TEST(Bilanco, KarsiHesaplarEksiBasliklarToplar) {
    MuhasebeHesapPlani::TMuhasebeHesapPlani plan;
    const struct {
        const char* Kod;
        int Borc, Alacak;
    } hesaplar[] = {{"252", 5000, 0}, {"257", 0, 1500}, {"100", 300, 0}, {"500", 0, 3800}};
    for (const auto& h : hesaplar) {
        auto& a = plan.Ekle(QString::fromLatin1(h.Kod), QString());
        a.Borc = Currency(h.Borc);
        a.Alacak = Currency(h.Alacak);
    }
    TBilanco& b = Bilanco::Bilanco();
    // With true as second argument the amounts go to OncekiYil. Assets are 5000 - 1500 + 300 =
    // 3800, equal to the 3800 on account 500.
    const TBilancoSonucu s = b.Hesapla(plan, true);
    EXPECT_EQ(s.AktifToplami, Currency(3800));
    EXPECT_EQ(s.PasifToplami, Currency(3800));
    EXPECT_DOUBLE_EQ(double(b.HesapKodundanBul(QStringLiteral("257"))->OncekiYil), -1500.0);
    // The contra line is stored as -1500, so headings 25 and 2 get 3500 by plain addition, without
    // a special case for the sign.
    EXPECT_DOUBLE_EQ(double(b.HesapKodundanBul(QStringLiteral("25"))->OncekiYil), 3500.0);
    EXPECT_DOUBLE_EQ(double(b.HesapKodundanBul(QStringLiteral("2"))->OncekiYil), 3500.0);
    EXPECT_DOUBLE_EQ(double(b.HesapBul_IntKod(1122)->OncekiYil), 3800.0);
    b.Temizle();
}
