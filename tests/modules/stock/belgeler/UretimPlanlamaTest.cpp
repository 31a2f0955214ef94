// Production planning from a recipe saved through the save chain: the scaled requirement, the
// shortage against the stock on hand, the multiplier and the price types.
#include "modules/stock/belgeler/UretimPlanlama.h"
#include "tests/modules/stock/StokOrtami.h"

using namespace StokTest;
using namespace UretimPlanlama;

namespace {

// Saves a recipe for 20 units of MAMUL and one purchase through the save chain, then checks the
// plan built from them. ReceteYukle reads the recipe by the number kept in fRecete,
// FiyatlariGuncelle fills in prices from the database, and SatirlariOlcekle works out need,
// shortage and cost from the rows in memory. The steps must run in that order, since scaling gets
// no database and can use just what the rows already hold.
class UretimPlanlamaTest : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(Db(), {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('MAMUL', 'Ekmek', 'Adet')",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('UN', 'Un', 'Kg')",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('TUZ', 'Tuz', 'Kg')"});
        // 20 loaves from 5 kg of flour at its line price, and salt at its last purchase price.
        using namespace OrtakIslemler;
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = UretimPlanlama::ikUretimRecetesi;
        b.Baslik.KOD = QStringLiteral("MAMUL");
        // The quantity the recipe is written for travels as text in KOD2 and comes back from
        // ReceteYukle as the number BazMiktar.
        b.Baslik.KOD2 = QStringLiteral("20");
        b.Baslik.TARIH = Gun("2024-01-02");
        for (const auto& [kod, miktar, fiyat, tip] :
             {std::tuple{"UN", 5.0, 2.0, int(ftSatirDegeri)}, std::tuple{"TUZ", 0.1, 9.0, int(ftSonAlis)}}) {
            TIslemKaydi l;
            IslemKaydiTemizle(l);
            l.ISLEM_KODU = UretimPlanlama::ikUretimRecetesi;
            l.TABLO_KODU = tkRecete;
            l.TARIH = b.Baslik.TARIH;
            l.STOK_KOD = QString::fromUtf8(kod);
            l.GIREN_MIKTAR = miktar;
            l.BIRIM_FIYAT = fiyat;
            l.FIYAT_TIPI = uint16_t(tip);
            // The text is set on the rows, not on the header, and the test expects it back as the
            // recipe's Aciklama.
            l.ACIKLAMA = QStringLiteral("Ekmek reçetesi");
            b.Satirlar.push_back(l);
        }
        fRecete = fZincir->BelgeKaydet(b);
        // The purchase prices, 3 and 4, differ from the recipe's 2 and 9, so a price taken from
        // the wrong source shows up in the checks.
        Kaydet(11, "A-1", "2024-01-05", "", {{"UN", 10, 0, 3}, {"TUZ", 1, 0, 4}});
    }
    int fRecete = 0;
};

TEST_F(UretimPlanlamaTest, GerekliVeEksikMiktar) {
    EXPECT_TRUE(ReceteVar(Db(), QStringLiteral("MAMUL"), fRecete));
    // UN is an ingredient of this very recipe, yet the lookup must fail: the record number counts
    // only together with the code of the product it makes.
    EXPECT_FALSE(ReceteVar(Db(), QStringLiteral("UN"), fRecete));
    EXPECT_EQ(
        ReceteBulunamadi(QStringLiteral("UN"), QStringLiteral("7")),
        QStringLiteral("UN Stok hesabına ait 7 Kayıt Nolu Üretim Reçetesi Bulunamadı Lütfen Listeden Seçim "
                       "Yapınız."));
    TRecete r = ReceteYukle(Db(), fRecete);
    EXPECT_DOUBLE_EQ(r.BazMiktar, 20);
    EXPECT_EQ(r.Aciklama, QStringLiteral("Ekmek reçetesi"));
    ASSERT_EQ(r.Satirlar.size(), 2u);
    EXPECT_EQ(r.Satirlar[0].StokAdi, QStringLiteral("Un"));
    FiyatlariGuncelle(Db(), r.Satirlar, Gun("2024-06-01"));
    // Flour: 5 kg * 50 / 20 = 12.5 kg, less 10 kg on hand leaves 2.5 kg short. The cost covers the
    // whole need, 12.5 * 2 = 25, not just the missing part.
    SatirlariOlcekle(r.Satirlar, r.BazMiktar, 50);
    const TPlanSatiri& un = r.Satirlar[0];
    EXPECT_DOUBLE_EQ(un.GerekliMiktar, 12.5);
    EXPECT_DOUBLE_EQ(un.FiiliStokMiktari, 10);
    EXPECT_DOUBLE_EQ(un.EksikMiktar, 2.5);
    EXPECT_DOUBLE_EQ(un.BirimFiyat, 2); // the recipe's own price
    EXPECT_EQ(un.ToplamMaliyet, Currency::fromDouble(25));
    EXPECT_DOUBLE_EQ(r.Satirlar[1].BirimFiyat, 4); // the last purchase
    // Salt needs 0.1 * 50 / 20 = 0.25 kg against 1 kg on hand; a surplus gives a shortage of 0,
    // never a negative one.
    EXPECT_DOUBLE_EQ(r.Satirlar[1].EksikMiktar, 0);

    // 15 kg on hand cover it; a multiplier of 3 plans 60 and needs 15 kg.
    Kaydet(11, "A-2", "2024-01-06", "", {{"UN", 5, 0, 3}});
    // The rows still hold the stock read before the second purchase, so they are refreshed before
    // scaling again.
    FiyatlariGuncelle(Db(), r.Satirlar, Gun("2024-06-01"));
    SatirlariOlcekle(r.Satirlar, r.BazMiktar, 50);
    EXPECT_DOUBLE_EQ(r.Satirlar[0].EksikMiktar, 0);
    // Scaling the same rows again starts from the recipe's 5 kg, giving 15, and not from the 12.5
    // kg of the last run. Need equal to stock is no shortage.
    SatirlariOlcekle(r.Satirlar, r.BazMiktar, r.BazMiktar * 3);
    EXPECT_DOUBLE_EQ(r.Satirlar[0].GerekliMiktar, 15);
    EXPECT_DOUBLE_EQ(r.Satirlar[0].EksikMiktar, 0);
}

} // namespace
