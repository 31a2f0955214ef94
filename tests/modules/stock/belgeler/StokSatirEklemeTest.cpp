// The rules of the line-entry dialog on a firm-year database: a barcode or the firm's code stands
// for the stock, the proposed price follows the document's direction and comes without VAT for a
// VAT-inclusive card, prices change money by the document's rate, and the questions asked before a
// line is taken against the stock's limits and balance.
#include "modules/stock/belgeler/StokSatirEkleme.h"
#include "tests/modules/stock/StokOrtami.h"

using namespace StokTest;
using namespace StokSatirEkleme;

namespace {

class StokSatirEklemeTest : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(Db(),
                 {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, STOK_KOD_FIRMA, ALISKDVORAN, SATISKDVORAN, "
                  "KDV_DAHIL, STOK_TURU, STOK_TIPI) VALUES ('ÇAY', 'Çay', '8690001', 'TD-9', '10', '20', "
                  "'T', 0, 0)",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, ALISKDVORAN, SATISKDVORAN, KDV_DAHIL) VALUES "
                  "('ŞEKER', 'Şeker', '10', '20', 'F')",
                  "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYAT_GRUBU, FIYATI, "
                  "HESAPLAMA_YONTEMI, AKTIF) VALUES ('ÇAY', 1, 0, '', 120, 0, 'T')",
                  "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYAT_GRUBU, FIYATI, "
                  "HESAPLAMA_YONTEMI, AKTIF) VALUES ('ÇAY', 0, 0, '', 55, 0, 'T')",
                  "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYAT_GRUBU, FIYATI, "
                  "HESAPLAMA_YONTEMI, AKTIF) VALUES ('ŞEKER', 1, 0, '', 40, 0, 'T')"});
    }
};

TEST_F(StokSatirEklemeTest, BarkodVeFirmaKoduStokKodunaDoner) {
    Kitaplik::TStokKaydi k;
    for (const char* metin : {"8690001", "TD-9", "ÇAY", " ÇAY "}) {
        ASSERT_TRUE(StokKodunuCoz(QString::fromUtf8(metin), k)) << metin;
        EXPECT_EQ(k.Stok_Kodu, QStringLiteral("ÇAY")) << metin;
    }
    EXPECT_FALSE(StokKodunuCoz(QStringLiteral("YOK"), k));
    EXPECT_EQ(k.ID, -1);
    EXPECT_FALSE(StokKodunuCoz(QString(), k));
}

TEST_F(StokSatirEklemeTest, FiyatBelgeninYonundenVeKdvsizGelir) {
    Kitaplik::TStokKaydi cay, seker;
    ASSERT_TRUE(StokKodunuCoz(QStringLiteral("ÇAY"), cay));
    ASSERT_TRUE(StokKodunuCoz(QStringLiteral("ŞEKER"), seker));
    const TDateTime t = Gun("2026-02-01");
    // a sales invoice proposes the sales price, a purchase invoice the purchase price
    EXPECT_EQ(FiyatTipi(sbtSatisFaturasi), 1);
    EXPECT_EQ(FiyatTipi(sbtAlisFaturasi), 0);
    EXPECT_EQ(FiyatTipi(sbtUretimFisi), 1);
    // VAT-inclusive card: 120 at 20 % sales VAT, 55 at 10 % purchase VAT
    EXPECT_EQ(StokFiyatlarindanFiyatBul(Db(), FiyatTipi(sbtSatisFaturasi), cay, QString(), 0, t).Fiyat,
              Currency::fromDouble(100));
    EXPECT_EQ(StokFiyatlarindanFiyatBul(Db(), FiyatTipi(sbtAlisFaturasi), cay, QString(), 0, t).Fiyat,
              Currency::fromDouble(50));
    EXPECT_EQ(StokFiyatlarindanFiyatBul(Db(), 1, seker, QString(), 0, t).Fiyat, Currency::fromDouble(40));
    // no definition: nothing in local money
    const TFiyatlarBilgisi yok = StokFiyatlarindanFiyatBul(Db(), 0, seker, QString(), 0, t);
    EXPECT_EQ(yok.Fiyat, Currency());
    EXPECT_EQ(yok.DovizCinsi, 0);
}

TEST(StokSatirEklemeKurlari, FiyatBelgeParasinaCevrilir) {
    const TKurBulucu kur = [](int32_t d) { return Currency::fromDouble(d == 1 ? 30.0 : 35.0); };
    struct {
        double Fiyat;
        int32_t Doviz, BelgeDoviz, Orjinal;
        double BelgeKuru, Beklenen;
    } const durumlar[] = {
        {10, 0, 0, 0, 0, 10},       // local to local
        {10, 1, 0, 0, 0, 300},      // USD price on a local document
        {10, 1, 1, 1, 30, 10},      // USD price on a USD document: unchanged
        {10, 2, 1, 1, 30, 11.6667}, // EUR price on a USD document
        {300, 0, 1, 1, 0, 300},     // a rate of 0 counts as 1
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(FiyatCevir(Currency::fromDouble(d.Fiyat), d.Doviz, d.BelgeDoviz, d.Orjinal,
                             Currency::fromDouble(d.BelgeKuru), kur),
                  Currency::fromDouble(d.Beklenen))
            << d.Fiyat << ' ' << d.Doviz << ' ' << d.BelgeDoviz;
}

TEST(StokSatirEklemeSorulari, SinirVeBakiyeSorulari) {
    auto basliklar = [](TStokBelgeTuru Tur, double Asgari, double Azami, int16_t Uyari, bool EksiBakiye,
                        double Kalan, double Miktar, double Kdv) {
        TSatirDurumu d;
        d.Tur = Tur;
        d.Stok.ID = 7;
        d.Stok.SatisKdvOran = QStringLiteral("20");
        d.Stok.Asgari_Stok = Asgari;
        d.Stok.Azami_Stok = Azami;
        d.Stok.StokUyari = Uyari;
        d.EksiBakiyeUyarisi = EksiBakiye;
        d.KalanMiktar = Kalan;
        d.Miktar = Miktar;
        d.KdvTutari = Currency::fromDouble(Kdv);
        QStringList r;
        for (const TSoru& s : SatirSorulari(d))
            r << s.Baslik;
        return r.join(u',');
    };
    // more than the balance on a sale, with the firm warning of a negative balance
    EXPECT_EQ(basliklar(sbtSatisFaturasi, 0, 0, 0, true, 5, 8, 10), QStringLiteral("YETERSİZ STOK"));
    EXPECT_EQ(basliklar(sbtSatisFaturasi, 0, 0, 0, false, 5, 8, 10), QString());
    EXPECT_EQ(basliklar(sbtAlisFaturasi, 0, 0, 0, true, 5, 8, 10), QString()); // goods come in
    // a production slip line is goods going out; recipes and transfers are never asked
    EXPECT_EQ(basliklar(sbtUretimFisi, 0, 0, 0, true, 5, 8, 10), QStringLiteral("YETERSİZ STOK"));
    EXPECT_EQ(basliklar(sbtUretimRecetesi, 10, 0, 1, true, 5, 8, 0), QString());
    EXPECT_EQ(basliklar(sbtDepoVirman, 10, 0, 1, true, 5, 8, 0), QString());
    // limits by the card's warning kind: 1 every document, 2 invoices only
    EXPECT_EQ(basliklar(sbtSatisFaturasi, 4, 0, 1, false, 5, 2, 10), QStringLiteral("ASGARİ STOK"));
    EXPECT_EQ(basliklar(sbtSatisIrsaliyesi, 4, 0, 2, false, 5, 2, 10), QString());
    EXPECT_EQ(basliklar(sbtAlisFaturasi, 0, 6, 2, false, 5, -2, 10), QStringLiteral("AZAMİ STOK"));
    // every question is asked, the zero VAT amount last
    EXPECT_EQ(basliklar(sbtSatisFaturasi, 4, 0, 1, true, 1, 2, 0),
              QStringLiteral("ASGARİ STOK,YETERSİZ STOK,DİKKAT"));
    // no limits and no negative-balance warning: not even the zero VAT question
    EXPECT_EQ(basliklar(sbtSatisFaturasi, 0, 0, 1, false, 1, 2, 0), QString());
}

} // namespace
