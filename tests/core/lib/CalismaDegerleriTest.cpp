// The run-time values held by the library: their start state and the values taken from the
// numbered settings.
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/ProgramAyarlari.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace Kitaplik;

namespace {

class SahteAyarlar : public ProgramAyarlari::TAyarKaynagi {
public:
    QHash<QString, Variant> Alanlar;
    SahteAyarlar() { ProgramAyarlari::AyarKaynagiAyarla(this); }
    ~SahteAyarlar() override { ProgramAyarlari::AyarKaynagiAyarla(nullptr); }
    bool Acik() const override { return true; }
    void Ac() override {}
    Variant AlanDegeri(const QString& alan) override { return Alanlar.value(alan, Variant::null()); }
};

} // namespace

TEST(CalismaDegerleri, StartEmptyBeforeLogIn) {
    CalismaDegerleri() = TCalismaDegerleri{};
    const TCalismaDegerleri& d = CalismaDegerleri();
    for (const QString* metin : {&d.VeriKlasoru, &d.ProgramKlasoru, &d.RaporKlasoru, &d.YerelBelgelerKlasoru,
                                 &d.OrtakBelgelerKlasoru, &d.AktifKullaniciKodu, &d.AktifKullaniciAdi,
                                 &d.KullaniciTemasi, &d.AktifFirmaKodu, &d.AktifFirmaAdi, &d.YerelParaBirimi})
        EXPECT_TRUE(metin->isEmpty());
    EXPECT_EQ(d.CalismaYili, 0);
    EXPECT_EQ(d.GirisYili, 0);
    EXPECT_TRUE(d.KilitTarihi.isEmpty());
    EXPECT_FALSE(d.KullaniciGirisiYapildi);
    EXPECT_FALSE(d.IslemDurumuAcik);
    EXPECT_EQ(&CalismaDegerleri(), &d) << "one set for the whole run";
}

TEST(CalismaDegerleri, LockDateAndLocalCurrencyComeFromTheSettings) {
    CalismaDegerleri() = TCalismaDegerleri{};
    CalismaDegerleri().CalismaYili = 2026;
    SahteAyarlar ayarlar;

    AyarlardanDegerleriOku(); // both columns empty
    EXPECT_TRUE(CalismaDegerleri().KilitTarihi.isEmpty()) << "no lock";
    EXPECT_EQ(CalismaDegerleri().YerelParaBirimi, "TL");

    const TDateTime kilit = TDateTime::fromQDate(QDate(2026, 3, 31));
    ayarlar.Alanlar["TARIH_KILITLEME"] = Variant(kilit);
    ayarlar.Alanlar["YEREL_PARA_BIRIMI"] = Variant("TRY");
    AyarlardanDegerleriOku();
    EXPECT_EQ(CalismaDegerleri().KilitTarihi, kilit);
    EXPECT_EQ(CalismaDegerleri().YerelParaBirimi, "TRY");
    EXPECT_EQ(CalismaDegerleri().CalismaYili, 2026) << "other values are left alone";
    CalismaDegerleri() = TCalismaDegerleri{};
}
