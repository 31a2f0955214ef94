// Lines filled from stock cards with the price of the stock's price definitions, from expense
// accounts, and from a multiple selection of stocks, on a real firm-year.
#include "modules/documents/SatirDoldurma.h"
#include "core/lib/KitaplikOturum.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteSatirOkuyucu.h"

#include <memory>
#include <set>

using namespace SatirDoldurma;
using namespace FaturaSatiri;
using namespace BelgeTest;
using FaturaToplamlari::TFaturaHesabi;

namespace {

class SatirDoldurmaTest : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        fOnceki = Kitaplik::Oturum().FirmaVeritabani;
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        fOkuyucu.Kurlar[QStringLiteral("USD")] = P("32.5");
        QStringList k = {
            "DELETE FROM STOK WHERE STOK_KODU STARTING WITH 'SD-'",
            "DELETE FROM STOK_FIYATLAR WHERE STOK_KODU STARTING WITH 'SD-'",
            "DELETE FROM CARI WHERE KODU STARTING WITH 'SD-'",
            "DELETE FROM GIDER WHERE KOD STARTING WITH 'SD-'",
            "INSERT INTO CARI (KODU, UNVANI, FIYAT_GRUBU) VALUES ('SD-TOPTANCI', 'Toptancı', 'TOPTAN')",
            "INSERT INTO GIDER (KOD, ADI, KDV_ORAN, BIRIM, MUHASEBE_STOPAJ) VALUES ('SD-KIRA', 'Kira', 20, "
            "'Ay', '193')",
            // A sales price list in USD, with a lower price for the wholesale group.
            "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, BIRIM2, BIRIM1_KAC_BIRIM2, SATISKDVORAN, "
            "ALISKDVORAN, BARKOD, STOK_KOD_FIRMA, MUHASEBE_OTV) VALUES ('SD-USD', 'Vida', 'Adet', 'Koli', "
            "12, '20', '20', '86900001', 'V-1', '360')",
            "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, AKTIF) VALUES ('SD-USD', "
            "1, 1, 10, 'T')",
            "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, AKTIF, FIYAT_GRUBU) "
            "VALUES "
            "('SD-USD', 1, 1, 9, 'T', 'TOPTAN')",
        };
        // Cards with VAT-inclusive prices: each purchase and sale price includes its VAT.
        auto dahil = [&](const char* kod, const char* kdv, const char* fiyat) {
            k << QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, ALISKDVORAN, SATISKDVORAN, "
                                "KDV_DAHIL) VALUES ('%1', 'Dahil', 'Adet', '%2', '%2', 'T')")
                     .arg(QString::fromLatin1(kod), QString::fromLatin1(kdv));
            for (int tip : {0, 1})
                k << QStringLiteral("INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, "
                                    "AKTIF) VALUES ('%1', %2, 0, %3, 'T')")
                         .arg(QString::fromLatin1(kod))
                         .arg(tip)
                         .arg(QString::fromLatin1(fiyat));
        };
        dahil("SD-D118", "18", "118");
        dahil("SD-D5990", "20", "59.90");
        dahil("SD-D10", "8", "10");
        dahil("SD-D3", "1", "0.03");
        for (int i = 1; i <= 50; ++i)
            k << QStringLiteral("INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM, SATISKDVORAN) VALUES "
                                "('SD-C%1', 'Çoklu %1', 'Adet', '10')")
                     .arg(i, 2, 10, QLatin1Char('0'))
              << QStringLiteral(
                     "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, AKTIF) "
                     "VALUES ('SD-C%1', 1, 0, %2, 'T')")
                     .arg(i, 2, 10, QLatin1Char('0'))
                     .arg(i);
        Calistir(Db(), k);
        fDoldurucuSahibi = std::make_unique<TSatirDoldurucu>(Db(), fHesap);
        fDoldurucu().Tarih = DateTimeUtils::EncodeDate(2025, 3, 10);
        fDoldurucu().OnSutunGoster = [this](TSatirSutunu s) { fGorunen.insert(s); };
    }
    void TearDown() override {
        fDoldurucuSahibi.reset();
        Kitaplik::Oturum().FirmaVeritabani = fOnceki;
        TBelgeTesti::TearDown();
    }
    int YeniSatir() {
        fHesap.Satirlar.emplace_back();
        return int(fHesap.Satirlar.size()) - 1;
    }
    TSatirHucreleri& S(int i) { return fHesap.Satirlar[size_t(i)]; }

    fb::Database* fOnceki = nullptr;
    TSahteSatirOkuyucu fOkuyucu;
    TFaturaHesabi fHesap{&fOkuyucu};
    std::unique_ptr<TSatirDoldurucu> fDoldurucuSahibi;
    TSatirDoldurucu& fDoldurucu() { return *fDoldurucuSahibi; }
    std::set<TSatirSutunu> fGorunen;
};

// A card whose prices include VAT gives the line its price without VAT, and the line adds up to
// the card's price again, to the kuruş, on a purchase (purchase rate) and on a sale (sale rate).
TEST_F(SatirDoldurmaTest, VatInclusiveCardPriceGivesTheNetBackToTheKurus) {
    struct {
        const char* Kod;
        FaturaTurleri::TFaturaFrameTipi Tur;
        const char *Net, *Kdv, *Toplam;
    } const vakalar[] = {
        {"SD-D118", FaturaTurleri::ftAlis, "100", "18", "118"},
        {"SD-D118", FaturaTurleri::ftSatis, "100", "18", "118"},
        {"SD-D5990", FaturaTurleri::ftSatis, "49.92", "9.98", "59.90"},
        {"SD-D10", FaturaTurleri::ftAlis, "9.26", "0.74", "10"},
        {"SD-D3", FaturaTurleri::ftSatis, "0.03", "0", "0.03"},
    };
    for (const auto& v : vakalar) {
        SCOPED_TRACE(v.Kod);
        fHesap.Satirlar.clear();
        fDoldurucu().fFrameTipi = v.Tur;
        const int i = YeniSatir();
        ASSERT_TRUE(fDoldurucu().StokSatiriDoldur(QString::fromLatin1(v.Kod), false, false, i));
        EXPECT_EQ(S(i).grMiktar, 1);
        EXPECT_EQ(S(i).grAraToplam, P(v.Net));
        EXPECT_EQ(S(i).grKdvTutar, P(v.Kdv));
        EXPECT_EQ(S(i).grGenelToplam, P(v.Toplam));
        EXPECT_EQ(fHesap.AltToplamlar.YGenelToplam, P(v.Toplam));
    }
    EXPECT_NEAR(S(0).grSatirDovizFiyati, 0.03 / 1.01, 1e-12);
    fHesap.Satirlar.clear();
    fDoldurucu().fFrameTipi = FaturaTurleri::ftAlis;
    YeniSatir();
    fDoldurucu().StokSatiriDoldur(QStringLiteral("SD-D118"), false, false, 0);
    EXPECT_NEAR(S(0).grSatirDovizFiyati, 100, 1e-9);
}

// A TL document takes a price kept in USD in its currency, converted at the line's rate; the
// account's price group chooses its own price; the card's units, codes and taxes fill the line.
TEST_F(SatirDoldurmaTest, ForeignCurrencyPriceListOnATlDocument) {
    fDoldurucu().fFrameTipi = FaturaTurleri::ftSatis;
    const int i = YeniSatir();
    S(i).grMiktar = 3;
    S(i).grAciklama = QStringLiteral("eski");
    ASSERT_TRUE(fDoldurucu().StokSatiriDoldur(QStringLiteral("SD-USD"), false, false, i));
    EXPECT_EQ(S(i).grSatirDovizCinsi, 1);
    EXPECT_EQ(S(i).grSatirDovizFiyati, 10);
    EXPECT_DOUBLE_EQ(S(i).grBirimFiyat, 325);
    EXPECT_EQ(S(i).grMiktar, 3) << "a typed quantity stays";
    EXPECT_EQ(S(i).grToplam, P("975"));
    EXPECT_EQ(S(i).grKdvOran, P("20"));
    EXPECT_EQ(S(i).grGenelToplam, P("1170"));
    EXPECT_EQ(S(i).grAciklama, QString()) << "the other cells are the card's";
    EXPECT_EQ(S(i).grStokAdi, QStringLiteral("Vida"));
    EXPECT_EQ(S(i).grStokKoduFirma1, QStringLiteral("V-1"));
    EXPECT_EQ(S(i).grBarkod, QStringLiteral("86900001"));
    EXPECT_EQ(S(i).grBirimAdi[1], QStringLiteral("Koli"));
    EXPECT_EQ(S(i).grBirimCarpan[0], 12);
    // An ÖTV ledger account on the card shows the ÖTV columns though its rates are 0.
    EXPECT_EQ(fGorunen, (std::set<TSatirSutunu>{grOTVoran, grOTVBirimFiyati, grOTVTutar}));

    fDoldurucu().aCariKodu_BH = QStringLiteral("SD-TOPTANCI");
    EXPECT_EQ(fDoldurucu().CariFiyatGrubu(fDoldurucu().aCariKodu_BH), QStringLiteral("TOPTAN"));
    ASSERT_TRUE(fDoldurucu().StokSatiriDoldur(QStringLiteral("86900001"), true, false, i));
    EXPECT_EQ(S(i).grStokKodu, QStringLiteral("SD-USD")) << "found by its barcode";
    EXPECT_EQ(S(i).grSatirDovizFiyati, 9);
    EXPECT_DOUBLE_EQ(S(i).grBirimFiyat, 292.5);

    // Abroad: no VAT. A production recipe prices at the last purchase.
    fDoldurucu().aSatisTuru = 2;
    fDoldurucu().StokSatiriDoldur(QStringLiteral("SD-USD"), false, false, i);
    EXPECT_EQ(S(i).grKdvOran, Currency());
    EXPECT_EQ(S(i).grFiyatTipi, 0);
    fDoldurucu().fFrameTipi = FaturaTurleri::ftUretimRecetesi;
    fDoldurucu().StokSatiriDoldur(QStringLiteral("SD-USD"), false, false, i);
    EXPECT_EQ(S(i).grFiyatTipi, 2);
}

// An unknown code empties the line and leaves the totals without it; an empty code keeps the
// quantity and the prices; an expense account fills the line but leaves the price to the user.
TEST_F(SatirDoldurmaTest, UnknownAndEmptyCodesAndExpenseLines) {
    fDoldurucu().fFrameTipi = FaturaTurleri::ftSatis;
    const int a = YeniSatir(), b = YeniSatir();
    fDoldurucu().OdakSatiri = [&] { return a; };
    ASSERT_TRUE(fDoldurucu().StokSatiriDoldur(QStringLiteral("SD-C05"), false, false, -1));
    ASSERT_TRUE(fDoldurucu().StokSatiriDoldur(QStringLiteral("SD-C07"), false, false, b));
    EXPECT_EQ(S(a).grStokKodu, QStringLiteral("SD-C05")) << "a filled line by index leaves the focused one";
    EXPECT_EQ(fHesap.AltToplamlar.YGenelToplam, P("13.20"));

    EXPECT_FALSE(fDoldurucu().StokSatiriDoldur(QStringLiteral("SD-YOK"), false, false, b));
    EXPECT_EQ(S(b).grStokKodu, QString());
    EXPECT_EQ(S(b).grMiktar, 0);
    EXPECT_EQ(fHesap.AltToplamlar.YGenelToplam, P("5.50"));

    fDoldurucu().SatirKodunuBosalt(a);
    EXPECT_EQ(S(a).grStokKodu, QString());
    EXPECT_EQ(S(a).grStokAdi, QString());
    EXPECT_EQ(S(a).grKdvOran, Currency());
    EXPECT_EQ(S(a).grMiktar, 1);
    EXPECT_EQ(S(a).grBirimFiyat, 5);
    EXPECT_EQ(S(a).grSatirDovizFiyati, 5);
    EXPECT_EQ(fHesap.AltToplamlar.YGenelToplam, Currency()) << "the totals follow the emptied amounts";

    fDoldurucu().fFrameTipi = FaturaTurleri::ftGider;
    S(b).grBirimFiyat = 40;
    ASSERT_TRUE(fDoldurucu().GiderSatiriDoldur(QStringLiteral("SD-KIRA"), false, b));
    EXPECT_EQ(S(b).grStokAdi, QStringLiteral("Kira"));
    EXPECT_EQ(S(b).grBirim, QStringLiteral("Ay"));
    EXPECT_EQ(S(b).grKdvOran, P("20"));
    EXPECT_EQ(S(b).grMiktar, 1);
    EXPECT_EQ(S(b).grBirimFiyat, 0) << "priced by the user";
    EXPECT_TRUE(fGorunen.count(grStopajOran) && fGorunen.count(grStopaj));
    EXPECT_FALSE(fDoldurucu().GiderSatiriDoldur(QStringLiteral("SD-YOK"), false, b));
    EXPECT_EQ(S(b).grStokAdi, QString());
}

// Fifty stocks chosen together become fifty filled lines in their order, the line the list was
// opened from goes, and the totals are taken once for the whole batch.
TEST_F(SatirDoldurmaTest, MultiSelectOfFiftyStocksTotalsOnce) {
    fDoldurucu().fFrameTipi = FaturaTurleri::ftSatis;
    const int ilk = YeniSatir();
    ASSERT_TRUE(fDoldurucu().StokSatiriDoldur(QStringLiteral("SD-C01"), false, false, ilk));
    const int odak = YeniSatir();
    int toplamlar = 0;
    fHesap.OnToplamlarDegisti = [&] { ++toplamlar; };
    QStringList kodlar;
    for (int i = 50; i >= 1; --i)
        kodlar << QStringLiteral("SD-C%1").arg(i, 2, 10, QLatin1Char('0'));
    std::vector<int> iskontolu;
    fDoldurucu().CokluStokSatirlariEkle(kodlar, odak, [&](int s) {
        iskontolu.push_back(s);
        S(s).grIskOran[0] = P("10");
    });
    EXPECT_EQ(toplamlar, 1);
    ASSERT_EQ(fHesap.Satirlar.size(), 51u);
    EXPECT_EQ(iskontolu.front(), 2);
    EXPECT_EQ(S(1).grStokKodu, QStringLiteral("SD-C50"));
    EXPECT_EQ(S(50).grStokKodu, QStringLiteral("SD-C01"));
    EXPECT_EQ(S(1).grIskOran[0], P("10")) << "the default discount stays through the fill";
    EXPECT_EQ(S(1).grAraToplam, P("45"));
    // 1 + (1 + … + 50) × 0,9, with 10 % VAT.
    EXPECT_EQ(fHesap.AltToplamlar.YAraToplam, P("1148.50"));
    Currency kdv;
    for (const auto& s : fHesap.Satirlar)
        kdv += s.grKdvTutar;
    EXPECT_EQ(fHesap.AltToplamlar.YKDV, kdv);

    // Nothing chosen: only the focused line goes, and the totals follow.
    toplamlar = 0;
    fDoldurucu().CokluStokSatirlariEkle({}, 0);
    EXPECT_EQ(toplamlar, 1);
    EXPECT_EQ(fHesap.Satirlar.size(), 50u);
    EXPECT_EQ(fHesap.AltToplamlar.YAraToplam, P("1147.50"));
}

// The price picked in the price list becomes the line's currency price and currency.
TEST_F(SatirDoldurmaTest, ThePickedPriceReprisesTheLine) {
    fDoldurucu().fFrameTipi = FaturaTurleri::ftSatis;
    const int i = YeniSatir();
    ASSERT_TRUE(fDoldurucu().StokSatiriDoldur(QStringLiteral("SD-C02"), false, false, i));
    ASSERT_TRUE(fDoldurucu().SecilenFiyatiYaz(i, 2, 1));
    EXPECT_EQ(S(i).grSatirDovizCinsi, 1);
    EXPECT_DOUBLE_EQ(S(i).grBirimFiyat, 65);
    EXPECT_EQ(fHesap.AltToplamlar.YAraToplam, P("65"));
    EXPECT_FALSE(fDoldurucu().SecilenFiyatiYaz(5, 2, 1));
}

TEST(SatirDoldurmaYardimcilari, PriceDateAndVatRateText) {
    const TDateTime t = DateTimeUtils::EncodeDate(2025, 1, 2), ir = DateTimeUtils::EncodeDate(2025, 1, 5);
    EXPECT_EQ(FiyatTarihi(true, t, true, ir), t);
    EXPECT_EQ(FiyatTarihi(false, t, true, ir), ir);
    EXPECT_EQ(FiyatTarihi(false, t, false, ir), t);
    EXPECT_EQ(KdvOraniMetni(QStringLiteral("%18")), P("18"));
    EXPECT_EQ(KdvOraniMetni(QStringLiteral("0,5")), P("0.5"));
    EXPECT_EQ(KdvOraniMetni(QString()), Currency());
}

} // namespace
