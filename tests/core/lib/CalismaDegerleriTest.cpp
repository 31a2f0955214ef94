// The run-time values held by the library: their start state and the values taken from the
// numbered settings.
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikIslemDurumu.h"
#include "core/lib/ProgramAyarlari.h"
#include "tests/support/SahteAyarlar.h"

#include <gtest/gtest.h>

using namespace Kitaplik;

namespace {

using SahteAyarlar = TestSupport::TKuruluSahteAyarlar;

} // namespace

TEST(CalismaDegerleri, StartEmptyBeforeLogIn) {
    // Both sets outlive a single test, so they are reset here to make the result independent of
    // the order in which tests run.
    CalismaDegerleri() = TCalismaDegerleri{};
    Oturum() = TOturum{};
    const TCalismaDegerleri& d = CalismaDegerleri();
    const TOturum& o = Oturum();
    for (const QString* metin :
         {&d.VeriKlasoru, &d.ProgramKlasoru, &d.RaporKlasoru, &d.YerelBelgelerKlasoru,
          &d.OrtakBelgelerKlasoru, &o.Kullanici.Kod, &o.Kullanici.AdiSoyadi, &o.Kullanici.Tema,
          &o.FirmaYili.FirmaKodu, &o.FirmaYili.FirmaAdi, &d.YerelParaBirimi})
        EXPECT_TRUE(metin->isEmpty());
    EXPECT_EQ(o.FirmaYili.CalismaYili, 0);
    EXPECT_EQ(o.FirmaYili.GirisYili, 0);
    // Identifiers start at -1 while the years start at 0, so code that asks whether a user is
    // known must not test the ID against 0.
    EXPECT_EQ(o.Kullanici.ID, -1);
    EXPECT_EQ(o.Yetkiler.YetkiID, -1);
    EXPECT_FALSE(o.Yetkiler.GoruntulemeModu);
    EXPECT_EQ(o.YonetimVeritabani, nullptr);
    EXPECT_EQ(o.FirmaVeritabani, nullptr);
    EXPECT_TRUE(d.KilitTarihi.isEmpty());
    EXPECT_FALSE(o.Kullanici.GirisYapildi);
    EXPECT_FALSE(d.IslemDurumuAcik);
    // These two pointers lie outside the two sets reset above; the test relies on nothing run
    // before it having left them set.
    EXPECT_EQ(KavlorData, nullptr);
    EXPECT_EQ(IslemMesaji, nullptr);
    // Assigning a fresh TCalismaDegerleri replaces the contents and not the object, so a reference
    // such as d stays valid across resets.
    EXPECT_EQ(&CalismaDegerleri(), &d) << "one set for the whole run";
}

TEST(CalismaDegerleri, LockDateAndLocalCurrencyComeFromTheSettings) {
    CalismaDegerleri() = TCalismaDegerleri{};
    // The year is a marker: it belongs to the session and not to the settings, and the end of the
    // test checks that reading the settings did not touch it.
    Oturum().FirmaYili.CalismaYili = 2026;
    SahteAyarlar ayarlar;

    // An empty currency setting falls back to "TL", while a filled one is taken as written: "TRY"
    // further down stays "TRY" and is not turned into "TL".
    AyarlardanDegerleriOku(); // both columns empty
    EXPECT_TRUE(CalismaDegerleri().KilitTarihi.isEmpty()) << "no lock";
    EXPECT_EQ(CalismaDegerleri().YerelParaBirimi, "TL");

    const TDateTime kilit = TDateTime::fromQDate(QDate(2026, 3, 31));
    // Entries changed in the fake between two calls show up in the next read, so the reader must
    // not hold on to the values of its first call.
    ayarlar.Degerler["TARIH_KILITLEME"] = Variant(kilit);
    ayarlar.Degerler["YEREL_PARA_BIRIMI"] = Variant("TRY");
    AyarlardanDegerleriOku();
    EXPECT_EQ(CalismaDegerleri().KilitTarihi, kilit);
    EXPECT_EQ(CalismaDegerleri().YerelParaBirimi, "TRY");
    EXPECT_EQ(Oturum().FirmaYili.CalismaYili, 2026) << "other values are left alone";
    CalismaDegerleri() = TCalismaDegerleri{};
}

TEST(IslemDurumu, CallsReachTheScreensOnlyOnceTheyAreInstalled) {
    // The installed interface is shared state, so null is set explicitly and not assumed.
    EkranArayuzunuAyarla(nullptr);
    // before the main window exists: nothing happens, nothing is raised
    IslemDurumuBaslat(1, true, true, 0);
    IslemDurumuIlerlet(false, QStringLiteral("x"), -2);
    IslemDurumuMetni(QStringLiteral("y"));
    IslemDurumuBitir();

    // Records each call as a letter and its arguments. The free functions of the same names are
    // what the test calls; they must pass everything on unchanged.
    struct TKayit : TEkranArayuzu {
        QStringList cagrilar;
        void IslemDurumuBaslat(int32_t m, bool i, bool l, double mx) override {
            cagrilar << QStringLiteral("B %1 %2 %3 %4").arg(m).arg(i).arg(l).arg(mx);
        }
        void IslemDurumuIlerlet(bool i, const QString& t, double p) override {
            // The arg calls run one after the other, so a text that itself held %3 would be filled
            // with the number p; keep such marks out of the test texts.
            cagrilar << QStringLiteral("I %1 %2 %3").arg(i).arg(t).arg(p);
        }
        void IslemDurumuMetni(const QString& t) override { cagrilar << QStringLiteral("M ") + t; }
        void IslemDurumuBitir() override { cagrilar << QStringLiteral("S"); }
    } ekran;
    EkranArayuzunuAyarla(&ekran);
    IslemDurumuBaslat(0, true, false, 250);
    IslemDurumuIlerlet(false, QStringLiteral("Fatura 3"), -2);
    IslemDurumuMetni(QStringLiteral("Kayıtlar okunuyor"));
    IslemDurumuBitir();
    // ekran is a local object, so it has to be taken out before the function ends, or the
    // interface pointer would be left dangling.
    EkranArayuzunuAyarla(nullptr);
    // Comparing whole lists checks order and number of calls as well as arguments: booleans appear
    // as 0 or 1, and the -2 must arrive as it was given.
    EXPECT_EQ(ekran.cagrilar, (QStringList{"B 0 1 0 250", "I 0 Fatura 3 -2", "M Kayıtlar okunuyor", "S"}));
}
