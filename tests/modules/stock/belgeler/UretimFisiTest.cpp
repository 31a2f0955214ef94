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
    void TearDown() override {
        Calistir(Db(), {"DELETE FROM GRUPLAR WHERE GRUP_TURU = 12 AND GRUP_KODU IN ('T510', 'T23', 'T12')"});
        TStokTesti::TearDown();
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

// Amounts typed into a line's cells turned back into its own values, and the withholding and the
// special communication tax in the grand total.
TEST_F(UretimFisiTest, GirilenTutarlarSatirDegerlerineDoner) {
    using namespace UretimFisi;
    const auto satir = [](double Miktar, double Fiyat, double Kdv) {
        TUretimSatiri s;
        s.Miktar = Miktar;
        s.BirimFiyat = Fiyat;
        s.KdvOrani = Kdv;
        return s;
    };
    struct {
        const char* Ad;
        TUretimSatiri Satir;
        std::function<void(TUretimSatiri&)> Gir;
        double Miktar, Fiyat, Toplam, Oran1, Otv, Stopaj, Genel;
    } durumlar[] = {
        // 118 with 18 % VAT over 2: the VAT part 18, the price 50.
        {"genel toplam", satir(2, 0, 18), [](auto& x) { GenelToplamGirildi(x, 118); }, 2, 50, 100, 0, 0, 0,
         118},
        {"genel toplam, miktarsız", satir(0, 0, 0), [](auto& x) { GenelToplamGirildi(x, 40); }, 1, 40, 40, 0,
         0, 0, 40},
        {"toplam, miktarsız", satir(0, 0, 0), [](auto& x) { ToplamGirildi(x, 90); }, 1, 90, 90, 0, 0, 0, 90},
        {"toplam", satir(4, 1, 0), [](auto& x) { ToplamGirildi(x, 10); }, 4, 2.5, 10, 0, 0, 0, 10},
        {"fiyat, miktarsız", satir(0, 0, 0), [](auto& x) { FiyatGirildi(x, 7); }, 1, 7, 7, 0, 0, 0, 7},
        // 20 off 200: the first rate 10 %.
        {"indirim", satir(2, 100, 0), [](auto& x) { IndirimGirildi(x, 20); }, 2, 100, 200, 10, 0, 0, 180},
        // 10 of special consumption tax on 100: its rate 10 %, the VAT on 110.
        {"ötv", satir(1, 100, 18), [](auto& x) { OtvTutarGirildi(x, 10); }, 1, 100, 100, 0, 10, 0, 129.8},
        {"stopaj", satir(1, 100, 0), [](auto& x) { StopajTutarGirildi(x, 5); }, 1, 100, 100, 0, 0, 5, 95},
    };
    for (auto& d : durumlar) {
        TUretimSatiri& s = d.Satir;
        d.Gir(s);
        EXPECT_DOUBLE_EQ(s.Miktar, d.Miktar) << d.Ad;
        EXPECT_DOUBLE_EQ(s.BirimFiyat, d.Fiyat) << d.Ad;
        EXPECT_EQ(s.Toplam(), Currency::fromDouble(d.Toplam)) << d.Ad;
        EXPECT_DOUBLE_EQ(s.IndirimOran1, d.Oran1) << d.Ad;
        EXPECT_EQ(s.Otv(), Currency::fromDouble(d.Otv)) << d.Ad;
        EXPECT_EQ(s.Stopaj(), Currency::fromDouble(d.Stopaj)) << d.Ad;
        EXPECT_EQ(s.GenelToplam(), Currency::fromDouble(d.Genel)) << d.Ad;
    }

    // Half of 20 of VAT withheld; 3 of special communication tax added.
    TUretimSatiri s = satir(1, 100, 20);
    Calistir(Db(), {"INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, CARPAN, BOLEN) VALUES "
                    "(12, 'T510', 'Yarım', 5, 10)"});
    EXPECT_TRUE(SatirTevkifatAta(Db(), s, QStringLiteral("t510")));
    EXPECT_EQ(s.KdvTevkifatOrani, QStringLiteral("T510"));
    s.OzelIletisim = Currency(3);
    EXPECT_EQ(s.KdvTevkifat(), Currency(10));
    EXPECT_EQ(s.GenelToplam(), Currency(113));
    EXPECT_FALSE(SatirTevkifatAta(Db(), s, QStringLiteral("YOK")));
    EXPECT_EQ(s.KdvTevkifatOrani, QStringLiteral("T510")); // an unknown group changes nothing
    EXPECT_TRUE(SatirTevkifatAta(Db(), s, QString()));
    EXPECT_EQ(s.KdvTevkifat(), Currency());
}

// A line in local, document and report money by the slip's kind and rates.
TEST_F(UretimFisiTest, UcParaBirimindeSatir) {
    using namespace UretimFisi;
    struct {
        const char* Ad;
        int OrjinalDoviz;
        double Kur, RaporKur, Fiyat;
        double YAra, DAra, RAra, YFiyat, DFiyat, YGenel, DGenel;
    } durumlar[] = {
        // A currency slip at 30: 10 entered is 300 in local money.
        {"döviz", 1, 30, 1, 10, 300, 10, 300, 300, 10, 354, 11.8},
        // A local slip at 30: 300 entered is 10 in the currency; the report at 2 halves the local.
        {"yerel", 0, 30, 2, 300, 300, 10, 150, 300, 10, 354, 11.8},
        // Rates of 0 count as 1.
        {"kursuz", 1, 0, 0, 10, 10, 10, 10, 10, 10, 11.8, 11.8},
    };
    for (const auto& d : durumlar) {
        TUretimFisi f;
        f.OrjinalDoviz = d.OrjinalDoviz;
        f.DovizKuru = d.Kur;
        f.RaporDovizKuru = d.RaporKur;
        TUretimSatiri s;
        s.Miktar = 1;
        s.BirimFiyat = d.Fiyat;
        s.KdvOrani = 18;
        const TSatirBilgisi b = SatirBilgisi(f, s);
        EXPECT_EQ(b.Y.AraToplam, Currency::fromDouble(d.YAra)) << d.Ad;
        EXPECT_EQ(b.D.AraToplam, Currency::fromDouble(d.DAra)) << d.Ad;
        EXPECT_EQ(b.R.AraToplam, Currency::fromDouble(d.RAra)) << d.Ad;
        EXPECT_DOUBLE_EQ(b.Y.BirimFiyat, d.YFiyat) << d.Ad;
        EXPECT_DOUBLE_EQ(b.D.BirimFiyat, d.DFiyat) << d.Ad;
        EXPECT_EQ(b.Y.GenelToplam, Currency::fromDouble(d.YGenel)) << d.Ad;
        EXPECT_EQ(b.D.GenelToplam, Currency::fromDouble(d.DGenel)) << d.Ad;
    }
    // A foreign report currency without its rate: no report amounts, not the local ones.
    TUretimFisi f;
    f.RaporDovizCinsi = 1;
    f.RaporDovizKuru = 0;
    TUretimSatiri s;
    s.Miktar = 1;
    s.BirimFiyat = 300;
    s.KdvOrani = 18;
    const TSatirBilgisi b = SatirBilgisi(f, s);
    EXPECT_EQ(b.Y.AraToplam, Currency(300));
    EXPECT_EQ(b.R.AraToplam, Currency());
    EXPECT_EQ(b.R.GenelToplam, Currency());
}

// A currency slip with its special codes, notes, integration and a line's own withholding: stored
// in the three moneys and read back as it was.
TEST_F(UretimFisiTest, DovizliFisOzelKodNotVeTevkifatlaSaklanir) {
    using namespace UretimFisi;
    Calistir(Db(), {"INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, CARPAN, BOLEN) VALUES "
                    "(12, 'T23', 'İki bölü üç', 2, 3)",
                    "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, CARPAN, BOLEN) VALUES "
                    "(12, 'T12', 'Yarım', 1, 2)"});
    TUretimFisi f;
    f.Urun = QStringLiteral("MAMUL");
    f.UretimMiktari = 4;
    f.Tarih = Gun("2024-02-01");
    f.OrjinalDoviz = 1;
    f.DovizCinsi = 1;
    f.DovizKuru = 30;
    f.RaporDovizCinsi = 2;
    f.RaporDovizKuru = 40;
    f.OzelKod[0] = QStringLiteral("A1");
    f.OzelKod[9] = QStringLiteral("Z10");
    f.Not1 = QStringLiteral("Birinci not");
    f.Not3 = QStringLiteral("Üçüncü not");
    f.Entegre = false;
    f.Satirlar.resize(2);
    for (auto& s : f.Satirlar) {
        s.StokKodu = QStringLiteral("UN");
        s.Miktar = 2;
        s.BirimFiyat = 5;
        s.KdvOrani = 30;
    }
    ASSERT_TRUE(SatirTevkifatAta(Db(), f.Satirlar[0], QStringLiteral("T23")));
    ASSERT_TRUE(SatirTevkifatAta(Db(), f.Satirlar[1], QStringLiteral("T12")));
    const int id = UretimFisi::Kaydet(*fZincir, f);
    ASSERT_GT(id, 0);
    // 20 in the currency is 600 in local money and 15 in the report's; of 6 of VAT in the currency
    // 2 and 1,5 are withheld (60 and 45 in local money).
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT ORJINAL_DOVIZ, DOVIZ_CINSI, DOVIZ_KURU, RAPOR_DOVIZ_CINSI, "
                                      "BRUT_TUTAR, TUTAR2, RAPOR_DOVIZ_BRUT_TUTAR, KDV_TUTAR, KDV_TEVKIFAT, "
                                      "DOVIZ_KDV_TEVKIFAT, TUTAR, DOVIZ_TUTAR, OZEL_KOD, OZEL_KOD10, NOT1, "
                                      "NOT3, ENTEGRE_EDILSIN FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                           .arg(id)),
        QStringList{"1|1|30|2|600|20|15|180|105|3,5|675|22,5|A1|Z10|Birinci not|Üçüncü not|H"});
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT STOK_KOD, BORC, DOVIZLI_BORC, ALACAK, DOVIZLI_ALACAK, "
                                      "BIRIM_FIYAT, BIRIM_FIYAT_DOVIZ, OZEL_KOD, OZEL_KOD10, "
                                      "ENTEGRE_EDILSIN, KDV_TEVKIFAT_ORAN FROM ISLEMLER WHERE ISLEM_ID = %1 "
                                      "ORDER BY GIREN_MIKTAR DESC, KDV_TEVKIFAT_ORAN")
                           .arg(id)),
        (QStringList{"MAMUL|600|20|0|0|150|5|A1|Z10|H|", "UN|0|0|300|10|150|5|A1|Z10|H|T12",
                     "UN|0|0|300|10|150|5|A1|Z10|H|T23"}));

    TUretimFisi g;
    ASSERT_TRUE(Yukle(Db(), id, g));
    EXPECT_EQ(g.OrjinalDoviz, 1);
    EXPECT_EQ(g.DovizCinsi, 1);
    EXPECT_DOUBLE_EQ(g.DovizKuru, 30);
    EXPECT_EQ(g.RaporDovizCinsi, 2);
    EXPECT_EQ(g.OzelKod[0], QStringLiteral("A1"));
    EXPECT_EQ(g.OzelKod[9], QStringLiteral("Z10"));
    EXPECT_EQ(g.Not3, QStringLiteral("Üçüncü not"));
    EXPECT_FALSE(g.Entegre);
    ASSERT_EQ(g.Satirlar.size(), 2u);
    // The price in the slip's money; each line with its own withholding fraction.
    for (const auto& s : g.Satirlar)
        EXPECT_DOUBLE_EQ(s.BirimFiyat, 5);
    std::vector<Currency> tevkifat;
    for (const auto& s : g.Satirlar)
        tevkifat.push_back(s.KdvTevkifat());
    std::sort(tevkifat.begin(), tevkifat.end());
    EXPECT_EQ(tevkifat, (std::vector<Currency>{Currency(1) + Currency::fromDouble(0.5), Currency(2)}));
    EXPECT_EQ(Toplamlar(g).Y.GenelToplam, Currency(675));
}

// Loading a recipe: each line priced by its price type, the recipe's warehouse and rates kept.
TEST_F(UretimFisiTest, ReceteFiyatTipleriyleYuklenir) {
    using namespace OrtakIslemler;
    Calistir(Db(), {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, KDV_DAHIL, ALISKDVORAN, SATISKDVORAN) "
                    "VALUES ('MAYA', 'Maya', 'Pk', 'T', 20, 10)",
                    "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('TUZ', 'Tuz', 'Kg')",
                    "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYAT_GRUBU, FIYATI, "
                    "HESAPLAMA_YONTEMI, AKTIF) VALUES ('MAYA', 0, 0, '', 120, 0, 'T')"});
    // Salt last bought at 7.
    Kaydet(11, "A-1", "2024-01-10", QString(), {{"TUZ", 3, 0, 7}});
    TBelgeKaydi b;
    IslemListesiKaydiTemizle(b.Baslik);
    b.Baslik.ISLEM_KODU = UretimPlanlama::ikUretimRecetesi;
    b.Baslik.KOD = QStringLiteral("MAMUL");
    b.Baslik.KOD2 = QStringLiteral("20");
    b.Baslik.TARIH = Gun("2024-01-02");
    struct {
        const char* Stok;
        double Miktar, Fiyat;
        int Tip;
    } satirlar[] = {{"UN", 5, 3, 0}, {"MAYA", 2, 99, 1}, {"TUZ", 1, 99, 2}};
    for (const auto& r : satirlar) {
        TIslemKaydi l;
        IslemKaydiTemizle(l);
        l.ISLEM_KODU = UretimPlanlama::ikUretimRecetesi;
        l.TABLO_KODU = UretimPlanlama::tkRecete;
        l.TARIH = b.Baslik.TARIH;
        l.STOK_KOD = QString::fromUtf8(r.Stok);
        l.GIREN_MIKTAR = r.Miktar;
        l.BIRIM_FIYAT = r.Fiyat;
        l.FIYAT_TIPI = uint16_t(r.Tip);
        l.DEPO_KOD = QStringLiteral("ANA");
        l.KDV_ORAN = Currency(8);
        b.Satirlar.push_back(l);
    }
    const int recete = fZincir->BelgeKaydet(b);
    UretimFisi::TUretimFisi f;
    f.Urun = QStringLiteral("MAMUL");
    f.ReceteID = recete;
    f.Tarih = Gun("2024-02-01");
    UretimFisi::ReceteyiYukle(Db(), f);
    // With no quantity the slip makes what the recipe makes.
    EXPECT_DOUBLE_EQ(f.UretimMiktari, 20);
    EXPECT_DOUBLE_EQ(f.BazMiktar, 20);
    ASSERT_EQ(f.Satirlar.size(), 3u);
    QStringList r;
    for (const auto& s : f.Satirlar)
        r << QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(s.StokKodu)
                 .arg(s.Miktar)
                 .arg(s.BirimFiyat)
                 .arg(s.DepoKodu)
                 .arg(s.KdvOrani)
                 .arg(s.Birim);
    // The card's 120 without its 20 % VAT is 100; the last purchase 7.
    EXPECT_EQ(r, (QStringList{"UN|5|3|ANA|8|", "MAYA|2|100|ANA|8|Pk", "TUZ|1|7|ANA|8|Kg"}));
    // 50 of 20: two and a half times each line.
    UretimFisi::MiktarDegisti(f, 50);
    EXPECT_DOUBLE_EQ(f.Satirlar[0].Miktar, 12.5);
}

// A stock code given to a line takes the card's data; an unknown one empties the line.
TEST_F(UretimFisiTest, SatirStokAtamasiVeBirlestirmeKosullari) {
    using namespace UretimFisi;
    Calistir(Db(),
             {"UPDATE STOK SET BIRIM = 'Kg', SATISKDVORAN = 10, ALISKDVORAN = 1 WHERE STOK_KODU = 'UN'"});
    Kaydet(11, "A-1", "2024-01-10", QString(), {{"UN", 3, 0, 4.5}});
    TUretimFisi f;
    f.Tarih = Gun("2024-02-01");
    TUretimSatiri s;
    ASSERT_TRUE(SatirStokAta(Db(), f, s, QStringLiteral("UN")));
    EXPECT_EQ(s.StokAdi, QStringLiteral("Un"));
    EXPECT_EQ(s.Birim, QStringLiteral("Kg"));
    EXPECT_DOUBLE_EQ(s.KdvOrani, 10);    // the sales rate
    EXPECT_DOUBLE_EQ(s.Miktar, 1);       // no quantity counts one
    EXPECT_DOUBLE_EQ(s.BirimFiyat, 4.5); // the last purchase price
    s.BirimFiyat = 6;
    ASSERT_TRUE(SatirStokAta(Db(), f, s, QStringLiteral("UN")));
    EXPECT_DOUBLE_EQ(s.BirimFiyat, 6); // a price of its own stays
    EXPECT_FALSE(SatirStokAta(Db(), f, s, QStringLiteral("YOK")));
    EXPECT_TRUE(s.Bos());

    // Folding asks for the same first discount rate too.
    TUretimSatiri a;
    a.StokKodu = QStringLiteral("UN");
    a.Miktar = 1;
    a.BirimFiyat = 10;
    TUretimSatiri indirimli = a;
    indirimli.IndirimOran1 = 5;
    f.Satirlar = {a, indirimli, a};
    SatirlariBirlestir(f);
    ASSERT_EQ(f.Satirlar.size(), 2u);
    EXPECT_DOUBLE_EQ(f.Satirlar[0].Miktar, 2);
    EXPECT_DOUBLE_EQ(f.Satirlar[1].IndirimOran1, 5);
}

// The print's tax tables: one row per rate in the order of first appearance, VAT rates as whole
// numbers, the special consumption tax only for lines that carry it.
TEST_F(UretimFisiTest, VergiDagilimlari) {
    using namespace UretimFisi;
    TUretimFisi f;
    f.DovizKuru = 2;
    const auto satir = [](double Fiyat, double Kdv, double Otv) {
        TUretimSatiri s;
        s.Miktar = 1;
        s.BirimFiyat = Fiyat;
        s.KdvOrani = Kdv;
        s.OtvOrani = Otv;
        return s;
    };
    f.Satirlar = {satir(100, 18, 0), satir(50, 8, 10), satir(200, 18.4, 0), satir(10, 0, 0)};
    const auto metin = [](const std::vector<TVergiSatiri>& v) {
        QStringList r;
        for (const auto& s : v)
            r << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(s.Oran.toString(), s.Matrah.toString(), s.Tutar.toString(),
                          s.MatrahDoviz.toString(), s.TutarDoviz.toString());
        return r;
    };
    EXPECT_EQ(metin(KdvDagilimi(f)), (QStringList{"18|300|54,8|150|27,4", "8|50|4,4|25|2,2", "0|10|0|5|0"}));
    EXPECT_EQ(metin(OtvDagilimi(f)), QStringList{"10|50|5|25|2,5"});
}

// A VAT amount typed over a line's: taken to two places with the rate left as it was; the grand
// total, the withholding, the totals, the tax table and the stored header follow it; it stands
// while the stoppage rate or the special communication tax is typed and gives way to the rate's
// VAT once anything the VAT rests on changes.
// A typed grand total stays on the line and in the slip's totals, also where the price found from
// it gives a kuruş more (118,03 over 2 at 18 %: 100,03 + 18,01 = 118,04); any other edit reckons it
// again.
TEST_F(UretimFisiTest, GirilenGenelToplamKalir) {
    using namespace UretimFisi;
    TUretimFisi f;
    TUretimSatiri s;
    s.StokKodu = QStringLiteral("UN");
    s.Miktar = 2;
    s.KdvOrani = 18;
    DegerGirildi(s, saGenelToplam, 118.03);
    EXPECT_EQ(s.HesaplananGenelToplam(), Currency::fromDouble(118.04));
    EXPECT_EQ(s.GenelToplam(), Currency::fromDouble(118.03));
    f.Satirlar = {s};
    EXPECT_EQ(Toplamlar(f).GenelToplam, Currency::fromDouble(118.03));
    EXPECT_EQ(Toplamlar(f).Y.GenelToplam, Currency::fromDouble(118.03));
    DegerGirildi(s, saMiktar, 4);
    EXPECT_EQ(s.GenelToplam(), s.HesaplananGenelToplam());
    EXPECT_EQ(s.GenelToplam(), Currency::fromDouble(236.07)); // 200,06 + 36,01
}

TEST_F(UretimFisiTest, GirilenKdvTutari) {
    using namespace UretimFisi;
    // 1 × 100 at 18 %: 18 of VAT by the rate, 20 typed.
    const auto satir = [] {
        TUretimSatiri s;
        s.StokKodu = QStringLiteral("UN");
        s.Miktar = 1;
        s.BirimFiyat = 100;
        s.KdvOrani = 18;
        DegerGirildi(s, saKdvTutari, 20);
        return s;
    };
    {
        TUretimSatiri s = satir();
        EXPECT_EQ(s.Kdv(), Currency(20));
        EXPECT_DOUBLE_EQ(s.KdvOrani, 18);
        EXPECT_EQ(s.GenelToplam(), Currency(120));
        DegerGirildi(s, saKdvTutari, 20.456);
        EXPECT_EQ(s.Kdv(), Currency::fromDouble(20.46));
        DegerGirildi(s, saKdvTutari, 0); // no VAT at all on the line
        EXPECT_EQ(s.GenelToplam(), Currency(100));
    }
    struct {
        const char* Ad;
        TSatirAlani Alan;
        double Deger, Kdv, Genel;
    } durumlar[] = {
        {"stopaj oranı", saStopajOrani, 10, 20, 110},
        {"öiv", saOzelIletisim, 3, 20, 123},
        {"kdv tutarı yine", saKdvTutari, 7, 7, 107},
        {"miktar", saMiktar, 2, 36, 236},
        {"fiyat", saFiyat, 50, 9, 59},
        {"toplam", saToplam, 200, 36, 236},
        {"indirim oranı", saIndirimOrani1, 10, 16.2, 106.2},
        {"indirim oranı 4", saIndirimOrani4, 10, 16.2, 106.2},
        {"indirim tutarı", saIndirimTutari, 10, 16.2, 106.2},
        {"ötv oranı", saOtvOrani, 10, 19.8, 129.8},
        {"ötv tutarı", saOtvTutari, 10, 19.8, 129.8},
        {"stopaj tutarı", saStopajTutari, 10, 18, 108},
        {"kdv oranı", saKdvOrani, 10, 10, 110},
        {"genel toplam", saGenelToplam, 236, 36, 236},
    };
    for (const auto& d : durumlar) {
        TUretimSatiri s = satir();
        DegerGirildi(s, d.Alan, d.Deger);
        EXPECT_EQ(s.Kdv(), Currency::fromDouble(d.Kdv)) << d.Ad;
        EXPECT_EQ(s.GenelToplam(), Currency::fromDouble(d.Genel)) << d.Ad;
    }

    // The withheld half is half of the typed VAT; a new withholding group brings the rate's back.
    Calistir(Db(), {"INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, CARPAN, BOLEN) VALUES "
                    "(12, 'T510', 'Yarım', 5, 10)",
                    "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, CARPAN, BOLEN) VALUES "
                    "(12, 'T12', 'Yarım', 1, 2)"});
    {
        TUretimSatiri s = satir();
        ASSERT_TRUE(SatirTevkifatAta(Db(), s, QStringLiteral("T510")));
        DegerGirildi(s, saKdvTutari, 20);
        EXPECT_EQ(s.KdvTevkifat(), Currency(10));
        EXPECT_EQ(s.GenelToplam(), Currency(110));
        EXPECT_FALSE(SatirTevkifatAta(Db(), s, QStringLiteral("YOK"))); // unknown: nothing changes
        EXPECT_EQ(s.Kdv(), Currency(20));
        ASSERT_TRUE(SatirTevkifatAta(Db(), s, QStringLiteral("T12")));
        EXPECT_EQ(s.Kdv(), Currency(18));
    }

    // Scaling drops it on a recipe's line only; a line of its own keeps its quantity and its VAT.
    TUretimFisi f = Fis(10);
    ASSERT_EQ(f.Satirlar.size(), 1u);
    f.Satirlar[0].KdvOrani = 18; // 4 kg at 3: 12, 2.16 of VAT by the rate
    DegerGirildi(f.Satirlar[0], saKdvTutari, 5);
    f.Satirlar.push_back(satir());
    MiktarDegisti(f, 20);
    EXPECT_EQ(f.Satirlar[0].Kdv(), Currency::fromDouble(4.32));
    EXPECT_EQ(f.Satirlar[1].Kdv(), Currency(20));

    // Folded with a like line: the VAT of both as they stood.
    {
        TUretimFisi k;
        TUretimSatiri b = satir();
        b.GirilenKdv.reset();
        k.Satirlar = {satir(), b};
        SatirlariBirlestir(k);
        ASSERT_EQ(k.Satirlar.size(), 1u);
        EXPECT_DOUBLE_EQ(k.Satirlar[0].Miktar, 2);
        EXPECT_EQ(k.Satirlar[0].Kdv(), Currency(38));
    }

    // Stored: the header's VAT and grand total carry the typed amount in the three moneys, the
    // material's value is its net amount as before; the tax table follows.
    TUretimFisi g;
    g.Urun = QStringLiteral("MAMUL");
    g.UretimMiktari = 1;
    g.Tarih = Gun("2024-02-01");
    g.DovizKuru = 2;
    g.RaporDovizKuru = 4;
    g.Satirlar = {satir()};
    EXPECT_EQ(Toplamlar(g).Y.Kdv, Currency(20));
    EXPECT_EQ(KdvDagilimi(g).at(0).Tutar, Currency(20));
    EXPECT_EQ(KdvDagilimi(g).at(0).TutarDoviz, Currency(10));
    const int id = UretimFisi::Kaydet(*fZincir, g);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT KDV_TUTAR, TUTAR, KDV_DOVIZ_TUTAR, DOVIZ_TUTAR, "
                                            "RAPOR_DOVIZ_KDV_TUTAR, RAPOR_DOVIZ_TUTAR FROM ISLEMLISTE "
                                            "WHERE ISLEM_ID = %1")
                                 .arg(id)),
              QStringList{"20|120|10|60|5|30"});
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT STOK_KOD, BORC, ALACAK, KDV_ORAN FROM ISLEMLER "
                                            "WHERE ISLEM_ID = %1 ORDER BY GIREN_MIKTAR DESC")
                                 .arg(id)),
              (QStringList{"MAMUL|100|0|0", "UN|0|100|18"}));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT TUTAR FROM LOG WHERE ISLEM_ID = %1").arg(id)), "120");
}

} // namespace
