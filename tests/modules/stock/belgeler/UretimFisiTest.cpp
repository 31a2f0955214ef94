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

TEST_F(UretimFisiTest, SatirHesabiIndirimVergilerVeBirlestirme) {
    using UretimFisi::TUretimSatiri;
    const auto satir = [](double Miktar, double Fiyat, double I1, double I2, double Otv, double Kdv,
                          double Stopaj) {
        TUretimSatiri s;
        s.StokKodu = QStringLiteral("UN");
        s.Miktar = Miktar;
        s.BirimFiyat = Fiyat;
        s.IndirimOran1 = I1;
        s.IndirimOran2 = I2;
        s.OtvOrani = Otv;
        s.KdvOrani = Kdv;
        s.StopajOrani = Stopaj;
        return s;
    };
    struct {
        TUretimSatiri Satir;
        double Toplam, Indirim, Ara, Otv, Kdv, Stopaj, Genel;
    } durumlar[] = {
        // VAT on the net amount plus the special consumption tax.
        {satir(1, 100, 0, 0, 10, 18, 0), 100, 0, 100, 10, 19.8, 0, 129.8},
        // Discounts one after another: 10 % then 5 % of 200 is 29.
        {satir(2, 100, 10, 5, 0, 20, 0), 200, 29, 171, 0, 34.2, 0, 205.2},
        // Stoppage comes off the grand total.
        {satir(3, 33.333, 0, 0, 0, 0, 20), 100, 0, 100, 0, 0, 20, 80},
    };
    for (const auto& d : durumlar) {
        const TUretimSatiri& s = d.Satir;
        EXPECT_EQ(s.Toplam(), Currency::fromDouble(d.Toplam));
        EXPECT_EQ(s.Indirim(), Currency::fromDouble(d.Indirim));
        EXPECT_EQ(s.AraToplam(), Currency::fromDouble(d.Ara));
        EXPECT_EQ(s.Otv(), Currency::fromDouble(d.Otv));
        EXPECT_EQ(s.Kdv(), Currency::fromDouble(d.Kdv));
        EXPECT_EQ(s.Stopaj(), Currency::fromDouble(d.Stopaj));
        EXPECT_EQ(s.GenelToplam(), Currency::fromDouble(d.Genel));
    }

    // The net amount after discounts is what leaves the material and enters the product; the
    // rates come back on reopening.
    UretimFisi::TUretimFisi f;
    f.Urun = QStringLiteral("MAMUL");
    f.UretimMiktari = 2;
    f.Tarih = Gun("2024-02-01");
    f.Satirlar = {satir(2, 100, 10, 5, 0, 20, 0)};
    const int id = UretimFisi::Kaydet(*fZincir, f);
    ASSERT_GT(id, 0);
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT STOK_KOD, BORC, ALACAK, ISKONTO_ORAN, ISKONTO_ORAN_2 FROM "
                                      "ISLEMLER WHERE ISLEM_ID = %1 ORDER BY GIREN_MIKTAR DESC")
                           .arg(id)),
        (QStringList{"MAMUL|171|0|0|0", "UN|0|171|10|5"}));
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT TOPLAM, ISKONTO_TUTAR, BRUT_TUTAR, KDV_TUTAR, TUTAR FROM "
                                            "ISLEMLISTE WHERE ISLEM_ID = %1")
                                 .arg(id)),
              QStringList{"200|29|171|34,2|205,2"});
    UretimFisi::TUretimFisi g;
    ASSERT_TRUE(UretimFisi::Yukle(Db(), id, g));
    ASSERT_EQ(g.Satirlar.size(), 1u);
    EXPECT_EQ(g.Satirlar[0].AraToplam(), Currency::fromDouble(171));

    // Folding: same code, description, warehouse and price add up; another price stays apart.
    f.Satirlar = {satir(1, 10, 0, 0, 0, 0, 0), satir(2, 10, 0, 0, 0, 0, 0), satir(4, 12, 0, 0, 0, 0, 0)};
    UretimFisi::SatirlariBirlestir(f);
    ASSERT_EQ(f.Satirlar.size(), 2u);
    EXPECT_DOUBLE_EQ(f.Satirlar[0].Miktar, 3);
    EXPECT_DOUBLE_EQ(f.Satirlar[1].Miktar, 4);
}

} // namespace
