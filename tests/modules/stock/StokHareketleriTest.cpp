// The stock movement statement on documents saved through the save chain: the carried-forward
// row, the order of a day's rows, what never counts, the unit prices, the running quantity over a
// re-sorted view, and the side views (open orders, warehouses, the monthly summary, the analysis).
#include "modules/stock/StokHareketleri.h"
#include "tests/modules/stock/StokOrtami.h"

using namespace StokHareketleri;
using namespace StokTest;

// Readable failures of the text lists.
void PrintTo(const QStringList& l, std::ostream* os);
void PrintTo(const QStringList& l, std::ostream* os) {
    *os << l.join(QStringLiteral(" | ")).toStdString();
}

namespace {

class StokHareketleriTest : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(Db(),
                 {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, GRUP_KODU) VALUES ('ÇAY', 'Çay "
                  "Bardağı', 'Adet', 'CAM')",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('KAŞIK', 'Tatlı Kaşığı', 'Adet')",
                  "INSERT INTO CARI (KODU, UNVANI, IS_TELEFONU1) VALUES ('C1', 'Öztürk Ltd.', '0312')",
                  "INSERT INTO CARI (KODU, UNVANI) VALUES ('C2', 'Şahin Gıda')",
                  "INSERT INTO DEPO (DEPO_KODU, DEPO_ADI) VALUES ('D1', 'Ana Depo')"});
    }
    static QStringList Ozet(const std::vector<THareketSatiri>& r) {
        QStringList s;
        for (const THareketSatiri& h : r)
            s << QStringLiteral("%1 %2 +%3 -%4 =%5 %6/%7")
                     .arg(h.Tarih.toQDate().toString(QStringLiteral("dd.MM")))
                     .arg(h.Devir ? QStringLiteral("DEVİR") : h.BelgeNo)
                     .arg(h.GirenMiktar)
                     .arg(h.CikanMiktar)
                     .arg(h.KalanMiktar)
                     .arg(h.BorcToplami().toDouble())
                     .arg(h.AlacakToplami().toDouble());
        return s;
    }
};

TEST_F(StokHareketleriTest, DevirSatiriSiralamaVeSayilmayanlar) {
    Kaydet(11, "A-1", "2024-01-10", "C1", {{"ÇAY", 10, 0, 10, 3, 0, 0, "D1"}});
    Kaydet(13, "S-1", "2024-02-01", "C2", {{"ÇAY", 0, 4, 15}});
    // One day: the sale typed before the purchase is listed after it.
    Kaydet(13, "S-2", "2024-03-01", "C2", {{"ÇAY", 0, 2, 15}});
    Kaydet(11, "A-2", "2024-03-01", "C1", {{"ÇAY", 3, 0, 12}});
    Kaydet(22, "I-1", "2024-03-05", "C2", {{"ÇAY", 0, 1, 15, 31}});     // not invoiced: counts
    Kaydet(22, "I-2", "2024-01-05", "C2", {{"ÇAY", 0, 7, 15, 31, 99}}); // invoiced: never counts
    Kaydet(66, "X-1", "2024-01-06", "C2", {{"ÇAY", 0, 50, 15}});        // deleted: never counts
    Kaydet(11, "K-1", "2024-01-07", "C1", {{"KAŞIK", 5, 0, 2}});        // another stock

    TFiltre f;
    f.StokKodu = QStringLiteral("ÇAY");
    EXPECT_EQ(Ozet(HareketleriHazirla(Db(), f)),
              (QStringList{"10.01 A-1 +10 -0 =10 100/0", "01.02 S-1 +0 -4 =6 0/60", "01.03 A-2 +3 -0 =9 36/0",
                           "01.03 S-2 +0 -2 =7 0/30", "05.03 I-1 +0 -1 =6 0/15"}))
        << "without a start date there is no carried-forward row";

    f.Tarih1 = Gun("2024-02-01");
    f.Tarih2 = Gun("2024-03-01");
    const std::vector<THareketSatiri> r = HareketleriHazirla(Db(), f);
    EXPECT_EQ(Ozet(r), (QStringList{"01.02 DEVİR +10 -0 =10 100/0", "01.02 S-1 +0 -4 =6 0/60",
                                    "01.03 A-2 +3 -0 =9 36/0", "01.03 S-2 +0 -2 =7 0/30"}));
    EXPECT_EQ(r[0].Aciklama, QStringLiteral("01.02.2024 Tarihli Devir Bakiyesi"));
    EXPECT_DOUBLE_EQ(r[0].BirimFiyat, 10);
    // The view's columns come with the row: stock, warehouse and account.
    const THareketSatiri& s = r[1];
    EXPECT_EQ(s.StokAdi, QStringLiteral("Çay Bardağı"));
    EXPECT_EQ(s.Birim, QStringLiteral("Adet"));
    EXPECT_EQ(s.CariUnvani, QStringLiteral("Şahin Gıda"));
    EXPECT_EQ(s.IslemKodu, 13);
    EXPECT_DOUBLE_EQ(s.BirimFiyat, 15);
    const TAltToplamlar t = AltToplamlar(r, {0, 1, 2, 3});
    EXPECT_DOUBLE_EQ(t.GirenMiktar, 13);
    EXPECT_DOUBLE_EQ(t.CikanMiktar, 6);
    EXPECT_DOUBLE_EQ(t.KalanMiktar(), 7);
    EXPECT_EQ(t.BorcToplami, Currency(136));

    // One account's rows only.
    f.CariKodu = QStringLiteral("C1");
    EXPECT_EQ(Ozet(HareketleriHazirla(Db(), f)),
              (QStringList{"01.02 DEVİR +10 -0 =10 100/0", "01.03 A-2 +3 -0 =13 36/0"}));

    // A code that matches nothing: a carried-forward row of 0 and nothing else.
    f.CariKodu.clear();
    f.StokKodu = QStringLiteral("YOK");
    EXPECT_EQ(Ozet(HareketleriHazirla(Db(), f)), (QStringList{"01.02 DEVİR +0 -0 =0 0/0"}));
}

TEST_F(StokHareketleriTest, EksiDevirVeGorunenSirayaGoreKalan) {
    Kaydet(11, "A-1", "2024-01-10", "C1", {{"ÇAY", 5, 0, 10}});
    Kaydet(13, "S-1", "2024-01-20", "C2", {{"ÇAY", 0, 10, 14}});
    Kaydet(11, "A-2", "2024-02-10", "C1", {{"ÇAY", 2, 0, 11}});
    TFiltre f;
    f.StokKodu = QStringLiteral("ÇAY");
    f.Tarih1 = Gun("2024-02-01");
    std::vector<THareketSatiri> r = HareketleriHazirla(Db(), f);
    // -5 at the last purchase price 10: 5 out and 50 on the credit side.
    EXPECT_EQ(Ozet(r), (QStringList{"01.02 DEVİR +0 -5 =-5 0/50", "10.02 A-2 +2 -0 =-3 22/0"}));
    // Shown newest first: the running quantity follows the shown order.
    KalanMiktarlariHesapla(r, {1, 0});
    EXPECT_DOUBLE_EQ(r[1].KalanMiktar, 2);
    EXPECT_DOUBLE_EQ(r[0].KalanMiktar, -3);
    // A hidden row counts in neither.
    KalanMiktarlariHesapla(r, {1});
    EXPECT_DOUBLE_EQ(r[0].KalanMiktar, 0);
}

TEST_F(StokHareketleriTest, BirimFiyatlar) {
    struct TDurum {
        double Borc, Alacak, Kdv, Giren, Cikan, Fiyat, KdvDahil;
    } durumlar[] = {
        {100, 0, 18, 4, 0, 25, 29.5},
        {0, 30, 0, 0, 0, 30, 30},               // no quantity: over 1
        {10, 0, 0, 3, 0, 10.0 / 3, 3.33333333}, // VAT-inclusive to eight places
        {1, 0, 0, 0.00004, 0, 1, 1},            // the quantity rounds to 0 first
    };
    for (const TDurum& d : durumlar) {
        SCOPED_TRACE(d.Giren);
        EXPECT_DOUBLE_EQ(
            BirimFiyatHesapla(Currency::fromDouble(d.Borc), Currency::fromDouble(d.Alacak), d.Giren, d.Cikan),
            d.Fiyat);
        EXPECT_DOUBLE_EQ(KdvDahilBirimFiyatHesapla(Currency::fromDouble(d.Kdv), Currency::fromDouble(d.Borc),
                                                   Currency::fromDouble(d.Alacak), d.Giren, d.Cikan),
                         d.KdvDahil);
    }
}

TEST_F(StokHareketleriTest, AcikSiparislerVeGercekStok) {
    // A received order of 10 (stock rows of an order), 4 of it invoiced against the order line.
    Kaydet(17, "AS-1", "2024-01-02", "C2", {{"ÇAY", 0, 10, 15, 22, 0, 701}});
    Kaydet(13, "S-1", "2024-01-05", "C2", {{"ÇAY", 0, 4, 15, 3, 0, 701}});
    Kaydet(11, "A-1", "2024-01-01", "C1", {{"ÇAY", 7, 0, 10}}); // real stock 7 - 4 = 3
    TFiltre f;
    f.StokKodu = QStringLiteral("ÇAY");
    TTablo t = AcikSiparisler(Db(), f, true);
    ASSERT_EQ(t.Satirlar.size(), 1u);
    EXPECT_EQ(t.Deger(0, QStringLiteral("BELGE_NO")).toString().trimmed(), QStringLiteral("AS-1"));
    EXPECT_DOUBLE_EQ(t.Deger(0, QStringLiteral("SEVK_EDILEN")).toDouble(), 4);
    EXPECT_DOUBLE_EQ(t.Deger(0, QStringLiteral("KALAN_MIKTAR")).toDouble(), 6);
    EXPECT_DOUBLE_EQ(t.Deger(0, QStringLiteral("GERCEK_STOK")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(t.Deger(0, QStringLiteral("IHTIYAC_MIKTARI")).toDouble(), 3);
    EXPECT_EQ(t.Deger(0, QStringLiteral("UNVANI")).toString(), QStringLiteral("Şahin Gıda"));
    Kaydet(11, "A-2", "2024-01-06", "C1", {{"ÇAY", 5, 0, 10}}); // real stock 8
    t = AcikSiparisler(Db(), f, true);
    ASSERT_EQ(t.Satirlar.size(), 1u);
    EXPECT_DOUBLE_EQ(t.Deger(0, QStringLiteral("IHTIYAC_MIKTARI")).toDouble(), 0);
    // Shipped in full: no longer open.
    Kaydet(13, "S-2", "2024-01-07", "C2", {{"ÇAY", 0, 6, 15, 3, 0, 701}});
    EXPECT_TRUE(AcikSiparisler(Db(), f, true).Satirlar.empty());
    // A given order: the stock after delivery.
    Kaydet(18, "VS-1", "2024-01-08", "C1", {{"ÇAY", 9, 0, 10, 22, 0, 702}});
    t = AcikSiparisler(Db(), f, false);
    ASSERT_EQ(t.Satirlar.size(), 1u);
    EXPECT_DOUBLE_EQ(t.Deger(0, QStringLiteral("TESLIM_SONRASI_STOK")).toDouble(), 9 + 2);
    EXPECT_DOUBLE_EQ(SevkIcinGereken(6, 8), 0);
    EXPECT_DOUBLE_EQ(TeslimSonrasiStok(6, -10), 0);
}

TEST_F(StokHareketleriTest, DepoDagilimiVeIrsaliyeler) {
    Kaydet(11, "A-1", "2024-01-10", "C1",
           {{"ÇAY", 10, 0, 10, 3, 0, 0, "D1"}, {"ÇAY", 4, 0, 10, 3, 0, 0, "D9"}});
    Kaydet(22, "I-1", "2024-01-12", "C2", {{"ÇAY", 0, 3, 15, 31, 0, 0, "D1"}});
    Kaydet(22, "I-2", "2024-01-14", "C2", {{"ÇAY", 0, 1, 15, 31, 0, 0, "D1"}});
    const TTablo d = DepoDagilimi(Db(), QStringLiteral("ÇAY"));
    ASSERT_EQ(d.Satirlar.size(), 2u);
    EXPECT_EQ(d.Deger(0, QStringLiteral("DEPO_ADI")).toString(), QStringLiteral("Ana Depo"));
    EXPECT_DOUBLE_EQ(d.Deger(0, QStringLiteral("KALAN_MIKTAR")).toDouble(), 6);
    EXPECT_EQ(d.Deger(1, QStringLiteral("DEPO_ADI")).toString(), QStringLiteral("Merkez Depo"));
    TFiltre f;
    f.StokKodu = QStringLiteral("ÇAY");
    const TTablo i = Irsaliyeler(Db(), f);
    ASSERT_EQ(i.Satirlar.size(), 2u);
    EXPECT_EQ(i.Deger(0, QStringLiteral("BELGE_NO")).toString().trimmed(), QStringLiteral("I-2"));
}

TEST_F(StokHareketleriTest, AylikOzetVeAnaliz) {
    Kaydet(11, "A-0", "2023-12-01", "C1", {{"ÇAY", 2, 0, 10}});
    Kaydet(13, "S-0", "2023-12-15", "C2", {{"ÇAY", 0, 6, 14}});
    Kaydet(11, "A-1", "2024-03-10", "C1", {{"ÇAY", 10, 0, 12}});
    Kaydet(13, "S-1", "2024-03-20", "C2", {{"ÇAY", 0, 3, 15}});
    const std::vector<TAylikSatir> o = AylikOzet(Db(), QStringLiteral("ÇAY"), 2024);
    ASSERT_EQ(o.size(), 13u);
    // -4 at the last purchase price 10 before the year.
    EXPECT_EQ(o[0].Donem, QStringLiteral("DÖNEM BAŞI"));
    EXPECT_DOUBLE_EQ(o[0].Cikan, 4);
    EXPECT_EQ(o[0].CikanTutar, Currency(40));
    EXPECT_DOUBLE_EQ(o[0].Kalan, -4);
    EXPECT_TRUE(o[1].Bos);
    EXPECT_EQ(o[3].Donem, QStringLiteral("Mart 2024"));
    EXPECT_DOUBLE_EQ(o[3].Giren, 10);
    EXPECT_EQ(o[3].CikanTutar, Currency(45));
    EXPECT_DOUBLE_EQ(o[3].Kalan, 3);
    EXPECT_EQ(o[12].TutarBakiye, Currency(120 - 45 - 40));
    // Every stock together: the month sums the stock lines of both stocks, not the documents'
    // account rows.
    Kaydet(11, "T-1", "2024-03-11", "C1", {{"TABAK", 4, 0, 2}});
    const std::vector<TAylikSatir> hepsi = AylikOzet(Db(), QString(), 2024);
    EXPECT_DOUBLE_EQ(hepsi[3].Giren, 14);
    EXPECT_EQ(hepsi[3].GirenTutar, Currency(128));
    EXPECT_EQ(hepsi[3].CikanTutar, Currency(45));
    EXPECT_EQ(GrafikEtiketi(0), QStringLiteral("DB"));
    EXPECT_EQ(GrafikEtiketi(8), QStringLiteral("Ağu"));

    const std::vector<TAnalizSatiri> a = Analiz(Db(), QStringLiteral("ÇAY"));
    ASSERT_EQ(a.size(), 13u);
    EXPECT_EQ(a[0].Bilgi, QStringLiteral("En Yüksek Alış Fiyatı"));
    EXPECT_DOUBLE_EQ(a[0].Tutar, 12);
    EXPECT_TRUE(a[0].Aciklamalar.endsWith(QStringLiteral(" - Öztürk Ltd.")))
        << a[0].Aciklamalar.toStdString();
    EXPECT_DOUBLE_EQ(a[1].Tutar, 10);
    EXPECT_DOUBLE_EQ(a[2].Tutar, 140.0 / 12); // (20 + 120) / 12
    EXPECT_EQ(a[3].Tarih, Gun("2024-03-10"));
    EXPECT_DOUBLE_EQ(a[4].Tutar, 15);
    EXPECT_TRUE(a[4].Aciklamalar.endsWith(QStringLiteral("-Şahin Gıda")));
    EXPECT_DOUBLE_EQ(a[10].Miktar, 6);
    EXPECT_DOUBLE_EQ(a[12].Miktar, 3);
    EXPECT_DOUBLE_EQ(a[12].Tutar, 36);
    EXPECT_EQ(a[12].Aciklamalar, QStringLiteral("Son Alış Fiyatına Göre"));
    // A stock without movements: zeros and empty descriptions.
    const std::vector<TAnalizSatiri> b = Analiz(Db(), QStringLiteral("KAŞIK"));
    EXPECT_TRUE(b[0].Tarih.isEmpty());
    EXPECT_TRUE(b[0].Aciklamalar.isEmpty());
}

} // namespace
