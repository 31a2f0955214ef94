// The production slip through the save chain: lines loaded from a recipe and scaled, the product
// row and the material rows, reopening and rescaling, the unit cost, the checks and the delete.
#include "modules/stock/belgeler/UretimFisi.h"
#include "modules/stock/StokFisListesi.h"
#include "modules/stock/belgeler/UretimPlanlama.h"
#include "tests/modules/stock/StokOrtami.h"

using namespace StokTest;

namespace {

class UretimFisiTest : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(Db(), {"DELETE FROM LOG", "INSERT INTO STOK (STOK_KODU, STOK_ADI) VALUES ('MAMUL', 'Ekmek')",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI) VALUES ('UN', 'Un')"});
        // 10 loaves from 4 kg of flour.
        using namespace OrtakIslemler;
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = UretimPlanlama::ikUretimRecetesi;
        b.Baslik.KOD = QStringLiteral("MAMUL");
        b.Baslik.KOD2 = QStringLiteral("10");
        b.Baslik.TARIH = Gun("2024-01-02");
        TIslemKaydi l;
        IslemKaydiTemizle(l);
        l.ISLEM_KODU = UretimPlanlama::ikUretimRecetesi;
        l.TABLO_KODU = UretimPlanlama::tkRecete;
        l.TARIH = b.Baslik.TARIH;
        l.STOK_KOD = QStringLiteral("UN");
        l.GIREN_MIKTAR = 4;
        l.BIRIM_FIYAT = 3;
        b.Satirlar.push_back(l);
        fRecete = fZincir->BelgeKaydet(b);
    }
    UretimFisi::TUretimFisi Fis(double Miktar) {
        UretimFisi::TUretimFisi f;
        f.Urun = QStringLiteral("MAMUL");
        f.UretimMiktari = Miktar;
        f.ReceteID = fRecete;
        f.Tarih = Gun("2024-02-01");
        f.Aciklama = QStringLiteral("Sabah üretimi");
        UretimFisi::ReceteyiYukle(Db(), f);
        return f;
    }
    int fRecete = 0;
};

TEST_F(UretimFisiTest, RecetedenKayitAcmaVeOlcekleme) {
    UretimFisi::TUretimFisi f = Fis(25);
    ASSERT_EQ(f.Satirlar.size(), 1u);
    EXPECT_DOUBLE_EQ(f.Satirlar[0].Miktar, 10);
    const int id = UretimFisi::Kaydet(*fZincir, f);
    ASSERT_GT(id, 0);
    EXPECT_EQ(
        Satirlar(Db(),
                 QStringLiteral("SELECT STOK_KOD, GIREN_MIKTAR, CIKAN_MIKTAR, BORC, ALACAK, BIRIM_FIYAT FROM "
                                "ISLEMLER WHERE ISLEM_ID = %1 ORDER BY GIREN_MIKTAR DESC")
                     .arg(id)),
        (QStringList{"MAMUL|25|0|30|0|1,2", "UN|0|10|0|30|3"}));
    EXPECT_EQ(
        Satirlar(
            Db(),
            QStringLiteral("SELECT KOD, KOD2, KOD4, BRUT_TUTAR FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
        QStringList{"MAMUL|25|10|30"});
    EXPECT_EQ(fYevmiye.Yapilan > 0, true);

    // Reopened: the product row is not a material; a new quantity scales by the recipe's base.
    UretimFisi::TUretimFisi g;
    ASSERT_TRUE(UretimFisi::Yukle(Db(), id, g));
    ASSERT_EQ(g.Satirlar.size(), 1u);
    EXPECT_EQ(g.Satirlar[0].StokKodu, "UN");
    UretimFisi::MiktarDegisti(g, 50);
    EXPECT_DOUBLE_EQ(g.Satirlar[0].Miktar, 20);
    EXPECT_EQ(UretimFisi::Kaydet(*fZincir, g), id); // the same id, its rows replaced
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(id)), "2");
    EXPECT_EQ(Deger(Db(), QStringLiteral(
                              "SELECT CIKAN_MIKTAR FROM ISLEMLER WHERE ISLEM_ID = %1 AND STOK_KOD = 'UN'")
                              .arg(id)),
              "20");

    // The slip list shows the slip alone, the recipe list the recipe with its product's name.
    const auto fisler = StokFisListesi::UretimFisleri(Db(), {}, {});
    ASSERT_EQ(fisler.size(), 1u);
    EXPECT_EQ(fisler[0].IslemID, id);
    const auto receteler = StokFisListesi::UretimReceteleri(Db(), {}, {});
    ASSERT_EQ(receteler.size(), 1u);
    EXPECT_EQ(receteler[0].IslemID, fRecete);
    EXPECT_EQ(receteler[0].UrunAdi, QStringLiteral("Ekmek"));

    EXPECT_TRUE(UretimFisi::Sil(*fZincir, id));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(id)), "0");
    EXPECT_EQ(
        Deger(Db(),
              QStringLiteral("SELECT COUNT(*) FROM LOG WHERE ISLEM_ID = %1 AND ISLEM_TIPI = 2").arg(id)),
        "1");
    EXPECT_FALSE(UretimFisi::Sil(*fZincir, -1));
}

TEST_F(UretimFisiTest, BirimMaliyetVeDenetim) {
    UretimFisi::TUretimFisi f;
    f.Urun = QStringLiteral("MAMUL");
    f.Tarih = Gun("2024-02-01");
    // Materials of net amounts 100 and 50.
    f.Satirlar.resize(2);
    for (auto& s : f.Satirlar)
        s.StokKodu = QStringLiteral("UN");
    f.Satirlar[0].Miktar = 1;
    f.Satirlar[0].BirimFiyat = 100;
    f.Satirlar[1].Miktar = 2;
    f.Satirlar[1].BirimFiyat = 25;
    f.UretimMiktari = 7;
    EXPECT_EQ(UretimFisi::BirimMaliyet(f), Currency::fromDouble(21.43));
    f.UretimMiktari = 3;
    EXPECT_EQ(UretimFisi::BirimMaliyet(f), Currency::fromDouble(50));

    struct {
        const char* Ad;
        std::function<void(UretimFisi::TUretimFisi&)> Boz;
        QString Mesaj;
    } durumlar[] = {
        {"ürün", [](auto& x) { x.Urun.clear(); }, QStringLiteral("Üretim Yapılacak Stok Kodu")},
        {"miktar", [](auto& x) { x.UretimMiktari = 0; }, QStringLiteral("Üretilen Miktar")},
        {"tarih", [](auto& x) { x.Tarih = TDateTime(); }, QStringLiteral("Tarih")},
        {"boş", [](auto& x) { x.Satirlar.clear(); }, UretimFisi::BosKayit},
        {"stoksuz", [](auto& x) { x.Satirlar[1].StokKodu.clear(); }, UretimFisi::StokKoduYok},
    };
    EXPECT_TRUE(UretimFisi::KayitKontrol(f).isEmpty());
    for (const auto& d : durumlar) {
        UretimFisi::TUretimFisi k = f;
        d.Boz(k);
        EXPECT_EQ(UretimFisi::KayitKontrol(k), d.Mesaj) << d.Ad;
        EXPECT_EQ(UretimFisi::Kaydet(*fZincir, k), 0) << d.Ad;
    }
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_KODU = 64")), "0");
}

} // namespace
