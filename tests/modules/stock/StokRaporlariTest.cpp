// The monthly net sales and purchases per stock and the missing-stock list on documents saved
// through the save chain.
#include "modules/stock/StokRaporlari.h"
#include "tests/modules/stock/StokOrtami.h"

using namespace StokRaporlari;
using namespace StokTest;

namespace {

class StokRaporlariTest : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(Db(), {"INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF, ASGARI_STOK, AZAMI_STOK) "
                        "VALUES ('ÇAY', 'Çay', 0, 'F', 10, 0)",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF, ASGARI_STOK, AZAMI_STOK) "
                        "VALUES ('ŞEKER', 'Şeker', 4, 'F', 0, 5)",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF, ASGARI_STOK) "
                        "VALUES ('TUZ', 'Tuz', 0, 'F', 3)",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF, ASGARI_STOK) "
                        "VALUES ('ESKİ', 'Eski', 0, 'T', 3)",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF, ASGARI_STOK) "
                        "VALUES ('HİZMET', 'Montaj', 3, 'F', 3)",
                        "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF, ASGARI_STOK) "
                        "VALUES ('YETER', 'Yeter', 0, 'F', 2)",
                        "INSERT INTO CARI (KODU, UNVANI) VALUES ('C1', 'Öztürk Ltd.')"});
    }
};

// Sales less returns per month; a month whose returns cover its sales stays empty; dispatch notes,
// other years and purchases do not count; the purchase twin the other way round.
TEST_F(StokRaporlariTest, AylikNetSatisVeAlis) {
    Kaydet(13, "S1", "2026-01-05", "C1", {{"ÇAY", 0, 10, 2}, {"ŞEKER", 0, 4, 3}});
    Kaydet(13, "S2", "2026-01-20", "C1", {{"ÇAY", 0, 5, 2}});
    Kaydet(14, "R1", "2026-01-25", "C1", {{"ÇAY", 3, 0, 2}, {"ŞEKER", 4, 0, 3}});
    Kaydet(13, "S3", "2026-03-01", "C1", {{"ÇAY", 0, 1, 4}});
    Kaydet(22, "I1", "2026-03-02", "C1", {{"ÇAY", 0, 50, 1, 31}});
    Kaydet(13, "S4", "2025-12-31", "C1", {{"ÇAY", 0, 7, 1}});
    Kaydet(11, "A1", "2026-02-01", "C1", {{"ÇAY", 20, 0, 1}, {"YETER", 2, 0, 1}});
    Kaydet(12, "AR1", "2026-02-03", "C1", {{"ÇAY", 0, 5, 1}});
    Calistir(Db(), {"UPDATE ISLEMLER SET BORC_ILAVE = 100, ALACAK_ILAVE = 100 WHERE TABLO_KODU = 3"});

    const auto satis = AylikNetHareketler(Db(), 2026, true);
    ASSERT_EQ(satis.size(), 1u); // ŞEKER's only month nets to 0
    const TAylikStokSatiri& c = satis[0];
    EXPECT_EQ(c.STOK_KODU, QStringLiteral("ÇAY"));
    EXPECT_EQ(c.Miktar[0], 12.0);
    EXPECT_EQ(c.Tutar[0], Currency(24));
    EXPECT_FALSE(c.Miktar[1].has_value());
    EXPECT_EQ(c.Miktar[2], 1.0);
    EXPECT_EQ(c.Tutar[2], Currency(4));

    const auto alis = AylikNetHareketler(Db(), 2026, false);
    ASSERT_EQ(alis.size(), 2u);
    EXPECT_EQ(alis[0].Miktar[1], 15.0);
    EXPECT_EQ(alis[0].Tutar[1], Currency(15));
    EXPECT_EQ(alis[1].STOK_KODU, QStringLiteral("YETER"));
}

// Negative, below the minimum (with the quantity to order), above the maximum; a stock without
// movements below its minimum; passive stocks and other kinds never.
TEST_F(StokRaporlariTest, EksikStoklar) {
    Kaydet(11, "A1", "2026-01-01", "C1", {{"ÇAY", 4, 0, 1}, {"ŞEKER", 9, 0, 1}, {"YETER", 2, 0, 1}});
    Kaydet(13, "S1", "2026-01-02", "C1", {{"ÇAY", 0, 6, 1}, {"HİZMET", 0, 1, 1}});
    Kaydet(22, "I1", "2026-01-03", "C1", {{"ŞEKER", 0, 1, 1, 31, 0}});
    Kaydet(22, "I2", "2026-01-03", "C1", {{"ŞEKER", 0, 50, 1, 31, 99}}); // invoiced: not counted
    Kaydet(17, "SP", "2026-01-03", "C1", {{"YETER", 0, 50, 1}});         // an order: not counted
    const auto r = EksikStoklar(Db());
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].STOK_KODU, QStringLiteral("ÇAY"));
    EXPECT_EQ(r[0].KALAN_MIKTAR, -2.0);
    EXPECT_EQ(r[0].EKSIK_STOK, -2.0);
    EXPECT_EQ(r[0].SIPARIS_EDILECEK_STOK, 12.0);
    EXPECT_FALSE(r[0].STOK_FAZLASI.has_value());
    EXPECT_EQ(r[1].STOK_KODU, QStringLiteral("ŞEKER"));
    EXPECT_EQ(r[1].STOK_FAZLASI, 3.0);
    EXPECT_FALSE(r[1].SIPARIS_EDILECEK_STOK.has_value()); // a minimum of 0 orders nothing
    EXPECT_EQ(r[2].STOK_KODU, QStringLiteral("TUZ"));
    EXPECT_EQ(r[2].KALAN_MIKTAR, 0.0);
    EXPECT_EQ(r[2].SIPARIS_EDILECEK_STOK, 3.0);
}

// The summary: a carried-forward row per warehouse and stock before the period, then one row per
// warehouse, stock and month, each valued at the chosen price; folded import cost lines stay out
// of the period rows, orders never count, the kind filter holds.
TEST_F(StokRaporlariTest, StokOzeti) {
    Calistir(Db(), {"INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, STOK_TURU, BIRIM) VALUES "
                    "('KALEM', 'Kalem', 0, 0, 'Adet')",
                    "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, STOK_TURU, BIRIM) VALUES "
                    "('NAKLİYE', 'Nakliye', 3, 3, 'Adet')"});
    Kaydet(11, "A0", "2025-12-10", "C1",
           {{"KALEM", 10, 0, 2, 3, 0, 0, "D1"}, {"KALEM", 5, 0, 3, 3, 0, 0, "D2"}});
    Kaydet(13, "S0", "2025-12-20", "C1", {{"KALEM", 0, 4, 5, 3, 0, 0, "D1"}});
    Kaydet(11, "A1", "2026-01-05", "C1",
           {{"KALEM", 10, 0, 4, 3, 0, 0, "D1"}, {"NAKLİYE", 1, 0, 50, 3, 0, 0, "D1"}});
    Kaydet(11, "A2", "2026-01-06", "C1", {{"KALEM", 1, 0, 99, 3, 0, 0, "D1"}});
    Kaydet(13, "S1", "2026-02-01", "C1", {{"KALEM", 0, 6, 6, 3, 0, 0, "D1"}});
    Kaydet(17, "SP", "2026-02-02", "C1", {{"KALEM", 0, 100, 6, 3, 0, 0, "D1"}});
    Calistir(Db(), {"UPDATE ISLEMLER SET HESAPLANSIN = 'F' WHERE BELGE_NO = 'A2' AND TABLO_KODU = 3"});

    TOzetFiltresi f;
    f.Tarih1 = Gun("2026-01-01");
    f.Tarih2 = Gun("2026-12-31");
    f.Degerleme = odSonAlis;
    const auto r = StokOzeti(Db(), f);
    QStringList ozet;
    for (const TOzetSatiri& x : r)
        ozet << QStringLiteral("%1 %2 %3 %4 d%5 +%6 -%7 =%8")
                    .arg(x.STOK_KOD, x.DEPO_KOD, QString::number(x.YIL), x.AY)
                    .arg(x.MIKTAR_DEVIR)
                    .arg(x.MIKTAR_GIREN)
                    .arg(x.MIKTAR_CIKAN)
                    .arg(x.MIKTAR_KALAN);
    EXPECT_EQ(ozet,
              (QStringList{"KALEM D1 2026 01 Ocak d6 +0 -0 =6", "KALEM D2 2026 01 Ocak d5 +0 -0 =5",
                           "KALEM D1 2026 01 Ocak d0 +10 -0 =10", "KALEM D1 2026 02 Şubat d0 +0 -6 =-6"}));
    // 10 at 2 with 4 sold: 6 carried at 2.
    EXPECT_EQ(r[0].DEVIR_TUTAR, Currency(12));
    // The last purchase is the folded line's 99: the prices come from every counted purchase.
    EXPECT_EQ(r[3].DEGERLEME_FIYATI, Currency(99));
    EXPECT_EQ(r[3].SATISLARIN_MALIYETI, Currency(594));
    EXPECT_EQ(r[3].KAR_ZARAR, Currency(36 - 594));
    EXPECT_EQ(r[3].KAR_ZARAR_DURUM, QStringLiteral("Zarar"));
    EXPECT_EQ(r[3].ENVANTER_DURUMU, QStringLiteral("Eksi Bakiyeli Stoklar"));
    EXPECT_EQ(r[2].ORTALAMA_ALIS, Currency(4));

    f.Degerleme = odDonemIciOrtalama; // (40 + 99) / 11
    EXPECT_EQ(StokOzeti(Db(), f)[2].DEGERLEME_FIYATI, *Currency::tryParse(QStringLiteral("12.6364")));
    f.StokTipi = 3;
    const auto hizmet = StokOzeti(Db(), f);
    ASSERT_EQ(hizmet.size(), 1u);
    EXPECT_EQ(hizmet[0].STOK_KOD, QStringLiteral("NAKLİYE"));
    f.StokTipi = 0;
    f.Tarih1 = TDateTime();
    EXPECT_EQ(StokOzeti(Db(), f).size(), 4u); // no carried-forward rows: every month its own row
}

} // namespace
