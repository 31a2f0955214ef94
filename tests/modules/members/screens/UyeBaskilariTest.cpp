// The members' built-in print layouts: their texts keep the size, weight, wrap, alignment and
// format they are laid out with.
#include "modules/members/screens/UyeBaskilari.h"

#include "tests/ui/framework/MetinGorunumu.h"
#include "ui/framework/FrxCxReport.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds the four built-in layouts into reports and compares named text views with a one-line
// description of their look. A table pairs a layout function with view names and expected words,
// and one loop serves every row, so a new layout needs a new row and no new code. MetinGorunumu
// turns a view into words such as "9pt wrap stretch", so a lost bold or a changed alignment shows
// up as a readable text difference.
TEST(UyeBaskilari, YerlesikTasarimlarinMetinleriGorunumleriniKorur) {
    const struct {
        const char* Baski;
        std::function<void(FrxCxReport::TfrxcxReport&)> Tasarim;
        std::vector<std::pair<const char*, const char*>> Metinler;
    } baskilar[] = {
        {"karar",
         UyeBaskilari::KararDefteriTasarimi,
         {{"mTarih", "bold 9pt wrap"},
          {"mKararNo", "bold 9pt wrap right"},
          {"hSira", "bold 9pt wrap"},
          {"dSira", "9pt wrap"},
          {"dKonu", "9pt wrap stretch"},
          {"dImzalar", "9pt stretch"},
          {"mSayfa", "9pt wrap center"}}},
        {"kayit",
         [](FrxCxReport::TfrxcxReport& r) {
             // The register layout takes its field captions as a second argument, so a lambda fits
             // it to the one-argument signature of the table.
             UyeBaskilari::KayitDefteriTasarimi(r, {QStringLiteral("Üye No"), QStringLiteral("Adı Soyadı")});
         },
         {{"mRaporAdi", "bold 12pt wrap center"},
          {"mBaslik", "bold 9pt wrap"},
          {"h2", "bold 9pt"},
          {"d2", "9pt"},
          {"hTarih", "bold 8pt"},
          {"dTarih", "8pt"},
          {"hBorc", "bold 8pt right"},
          {"dBorc", "8pt right hidezeros number:#,##0.00"}}},
        {"aidat",
         UyeBaskilari::AidatBelgesiTasarimi,
         {{"mRaporAdi", "bold 12pt wrap center"},
          {"hBelgeNo", "bold 9pt wrap"},
          {"dBelgeNo", "9pt"},
          {"dTutar", "9pt number:#,##0.00"},
          {"dBakiyeTuru", "9pt wrap"}}},
        {"kart",
         UyeBaskilari::UyeKartiTasarimi,
         {{"mRaporAdi", "bold 12pt wrap center"}, {"dBaslik", "bold 9pt"}, {"dDeger", "9pt wrap stretch"}}},
    };
    for (const auto& b : baskilar) {
        // A new report per row keeps layouts apart, since several of them use the same view names,
        // such as mRaporAdi.
        FrxCxReport::TfrxcxReport r;
        b.Tasarim(r);
        for (const auto& [ad, gorunum] : b.Metinler)
            EXPECT_EQ(MetinGorunumu(r.find<report::TextView>(QString::fromLatin1(ad))),
                      QString::fromUtf8(gorunum))
                << b.Baski << " " << ad;
    }
}

} // namespace
