// The inventory report's data: the kinds of the groups not left out, and the rows kept by the
// remaining-quantity and profit options, on costings of saved documents.
#include "modules/stock/EnvanterRaporu.h"
#include "tests/modules/stock/StokOrtami.h"

using namespace EnvanterRaporu;
using namespace Envanter;
using namespace StokTest;

namespace {

class EnvanterRaporuTest : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(Db(), {"INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI) VALUES ('EKSI', 'Eksi', 0)",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI) VALUES ('ARTI', 'Artı', 0)",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI) VALUES ('SIFIR', 'Sıfır', 0)",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI) VALUES ('YOK', 'Hareketsiz', 0)",
                        "INSERT INTO CARI (KODU, UNVANI) VALUES ('C1', 'Öztürk Ltd.')"});
        Kaydet(ikAcilisDegeri, "AC1", "2026-01-01", "", {{"ARTI", 5, 0, 10}});
        Kaydet(ikAlisFaturasi, "A1", "2026-01-02", "C1", {{"ARTI", 5, 0, 10}, {"SIFIR", 2, 0, 10}});
        Kaydet(ikSatisFaturasi, "S1", "2026-01-03", "C1",
               {{"ARTI", 0, 4, 8}, {"SIFIR", 0, 2, 15}, {"EKSI", 0, 3, 9}});
    }
    std::vector<TStokMaliyetSatiri> Calistir2(const std::array<bool, HaricGrupSayisi>& Haric,
                                              const TListeSecenekleri& s) {
        TMaliyetFiltresi f;
        f.Yontem = sdyAgirlikliOrtalama;
        f.Tarih1 = Gun("2026-01-02");
        f.IslemKodlari = IslemKodlari(Haric);
        TStokMaliyetHesaplama e;
        e.Hazirla(Db(), f);
        return Suz(e.Stoklar(), s);
    }
    static QStringList Kodlar(const std::vector<TStokMaliyetSatiri>& r) {
        QStringList l;
        for (const TStokMaliyetSatiri& x : r)
            l << x.STOK_KOD;
        return l;
    }
};

TEST(EnvanterRaporuGruplari, HaricTutulanGruplarinTurleri) {
    std::array<bool, HaricGrupSayisi> haric{};
    EXPECT_EQ(IslemKodlari(haric).size(), 13u);
    haric.fill(true);
    EXPECT_TRUE(IslemKodlari(haric).empty()); // the screen refuses to run then
    haric[hgSatisIadeFaturalari] = false;
    EXPECT_EQ(IslemKodlari(haric), std::vector<int>{ikSatistanIadeFaturasi});
    EXPECT_EQ(HaricGrupMetinleri().size(), int(HaricGrupSayisi));
}

// Leaving out the opening slips takes their quantity out of the opening and of every figure.
TEST_F(EnvanterRaporuTest, AcilisDegerleriHaric) {
    std::array<bool, HaricGrupSayisi> haric{};
    auto r = Calistir2(haric, {});
    ASSERT_EQ(Kodlar(r), (QStringList{"ARTI", "EKSI", "SIFIR", "YOK"}));
    EXPECT_EQ(r[0].DB_MIKTAR, Currency(5));
    EXPECT_EQ(r[0].DB_TUTAR, Currency(50));
    EXPECT_EQ(r[0].KALAN_MIKTAR, Currency(6));
    haric[hgAcilisDegerleri] = true;
    r = Calistir2(haric, {});
    EXPECT_EQ(r[0].DB_MIKTAR, Currency());
    EXPECT_EQ(r[0].DB_TUTAR, Currency());
    EXPECT_EQ(r[0].KALAN_MIKTAR, Currency(1));
}

TEST_F(EnvanterRaporuTest, MiktarVeKarSecenekleri) {
    const std::array<bool, HaricGrupSayisi> haric{};
    struct TDurum {
        TListeSecenekleri Secenek;
        QStringList Kalanlar;
    };
    TListeSecenekleri eksi, artiSifir, hareketsiz, kar, zarar;
    eksi.EksiBakiyeliler = true;
    artiSifir.ArtiBakiyeliler = artiSifir.Sifirlananlar = true;
    hareketsiz.IslemGormemisler = true;
    kar.KarEdilenler = true;
    zarar.ZararEdilenler = true;
    // ARTI sells 4 at 8 against a weighted cost of 10: a loss; SIFIR 2 at 15 against 10: a profit;
    // EKSI sells without cost: all profit; YOK has a profit of 0, which counts as a loss.
    const TDurum tablo[] = {
        {{}, {"ARTI", "EKSI", "SIFIR", "YOK"}},
        {eksi, {"EKSI"}},
        {artiSifir, {"ARTI", "SIFIR"}},
        {hareketsiz, {"YOK"}},
        {kar, {"EKSI", "SIFIR"}},
        {zarar, {"ARTI", "YOK"}},
    };
    for (const TDurum& d : tablo)
        EXPECT_EQ(Kodlar(Calistir2(haric, d.Secenek)), d.Kalanlar);
}

} // namespace
