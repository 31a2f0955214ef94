// What the stock price information dialog lists: the active price definitions and the latest
// purchases, sales and account movements of a stock, on a real firm-year.
#include "modules/documents/StokFiyatBilgisi.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace StokFiyatBilgisi;
using namespace BelgeTest;

namespace {

// Seeds one stock, FB-1, with price definitions and a row for each kind of movement the dialog
// must show or hide, then checks the lists read back. Dates rise with each movement row and the
// prices differ, so a list's order and any row wrongly let in can be seen from the prices alone.
// Ozet turns a list into short strings for comparison, and single fields are checked separately.
class StokFiyatBilgisiTest : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        QStringList k = {
            "DELETE FROM ISLEMLER WHERE STOK_KOD STARTING WITH 'FB-'",
            "DELETE FROM STOK_FIYATLAR WHERE STOK_KODU STARTING WITH 'FB-'",
            "DELETE FROM CARI WHERE KODU STARTING WITH 'FB-'",
            "INSERT INTO CARI (KODU, UNVANI) VALUES ('FB-C', 'Kırtasiye')",
            "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, AKTIF, "
            "HESAPLAMA_YONTEMI) "
            "VALUES ('FB-1', 1, 1, 2.5, 'T', 3)",
            "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, AKTIF) VALUES ('FB-1', "
            "0, 0, "
            "40, 'T')",
            "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, AKTIF) VALUES ('FB-1', "
            "1, 0, "
            "99, 'F')",
        };
        // A non-empty ek must start with a comma and hold three values, for currency, currency
        // price and VAT, because its presence also adds those three columns through %1. The price
        // marker %8 appears twice, so both unit price columns get the same value.
        auto satir = [&](int kod, int tablo, const char* tarih, const char* giren, const char* cikan,
                         const char* fiyat, const char* cari = "FB-C", int entegre = 0, const char* ek = "") {
            k << QStringLiteral(
                     "INSERT INTO ISLEMLER (ISLEM_ID, STOK_KOD, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, "
                     "GIREN_MIKTAR, CIKAN_MIKTAR, BIRIM_FIYAT, BIRIM_FIYAT2, ENTEGRE_ID%1) VALUES (9500, "
                     "'FB-1', %2, %3, '%4', '%5', %6, %7, %8, %8, %9%10)")
                     .arg(QString::fromLatin1(*ek ? ", DOVIZ_CINSI, BIRIM_FIYAT_DOVIZ, KDV_TUTAR" : ""))
                     .arg(kod)
                     .arg(tablo)
                     .arg(QString::fromLatin1(cari), QString::fromLatin1(tarih), QString::fromLatin1(giren),
                          QString::fromLatin1(cikan), QString::fromLatin1(fiyat))
                     .arg(entegre)
                     .arg(QString::fromLatin1(ek));
        };
        satir(11, 3, "2025-01-05", "10", "0", "40");
        satir(21, 31, "2025-01-06", "5", "0", "41");            // a dispatch note not yet invoiced
        // A non-zero ENTEGRE_ID marks the note as invoiced. Listing it as well would show the same
        // purchase twice, once as note and once as invoice.
        satir(21, 31, "2025-01-07", "5", "0", "42", "FB-C", 7); // an invoiced one
        satir(134, 3, "2025-01-08", "1", "0", "43");
        satir(11, 3, "2025-01-09", "2", "0", "48", "FB-C", 0, ", 1, 1.5, 19.2");
        // Newer than every purchase, so it would head the purchase list if deleted documents were
        // let in.
        satir(66, 3, "2025-01-10", "1", "0", "99");
        // FB-D has no row in CARI, yet this sale must still be listed: a missing account card may
        // not drop the movement.
        satir(13, 3, "2025-02-01", "0", "3", "60", "FB-D");
        satir(133, 3, "2025-02-02", "0", "1", "61");
        satir(15, 23, "2025-02-03", "4", "0", "10", "FB-C", 0, ", 0, 0, 8"); // a received offer
        satir(18, 22, "2025-02-04", "0", "6", "11");                         // an order placed
        Calistir(Db(), k);
    }
    // Code, quantity and price in one string: 2 units at 48 under code 11 become "11:2x48".
    QStringList Ozet(const std::vector<TSonIslemSatiri>& r) {
        QStringList s;
        for (const auto& x : r)
            s << QStringLiteral("%1:%2x%3").arg(x.IslemKodu).arg(x.Miktar).arg(x.Fiyati);
        return s;
    }
};

// Three definitions are seeded, and the one at 99 with AKTIF 'F' must not come back.
TEST_F(StokFiyatBilgisiTest, ActivePriceDefinitionsOnly) {
    const auto f = TarihselFiyatlariOku(Db(), QStringLiteral("FB-1"));
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].FIYAT_TIPI, 1);
    EXPECT_EQ(f[0].DOVIZ_CINSI, 1);
    EXPECT_EQ(f[0].FIYATI, 2.5);
    EXPECT_EQ(f[0].HESAPLAMA_YONTEMI, 3);
    EXPECT_TRUE(f[0].AKTIF);
    EXPECT_EQ(f[1].FIYATI, 40);
    // A stock without definitions gives an empty list.
    EXPECT_TRUE(TarihselFiyatlariOku(Db(), QStringLiteral("FB-YOK")).empty());
}

// Newest first; dispatch notes until invoiced; deleted documents never; the account's list adds
// offers and orders and counts the quantity of either side.
TEST_F(StokFiyatBilgisiTest, LatestRowsByKindNewestFirst) {
    // Of the two dispatch notes only the one at 41 is left, and the deleted row at 99 is absent.
    EXPECT_EQ(Ozet(SonIslemleriOku(Db(), siSonAlislar, "FB-1", {}, 20)),
              (QStringList{"11:2x48", "134:1x43", "21:5x41", "11:10x40"}));
    // A count of 0 sets no limit: both sales come back.
    EXPECT_EQ(Ozet(SonIslemleriOku(Db(), siSonSatislar, "FB-1", {}, 0)),
              (QStringList{"133:1x61", "13:3x60"}));
    // FB-C's purchases are not in this list, nor is FB-D's sale. The order's 6 comes from the
    // outgoing quantity and the offer's 4 from the incoming one.
    EXPECT_EQ(Ozet(SonIslemleriOku(Db(), siCariIslemler, "FB-1", "FB-C", 20)),
              (QStringList{"18:6x11", "15:4x10", "133:1x61"}));
    // A blank account gives no rows. It is not read as "all accounts".
    EXPECT_TRUE(SonIslemleriOku(Db(), siCariIslemler, "FB-1", " ", 20).empty());
    EXPECT_TRUE(SonIslemleriOku(Db(), siSonAlislar, "", {}, 20).empty());
    // The listing count bounds the rows.
    EXPECT_EQ(Ozet(SonIslemleriOku(Db(), siSonAlislar, "FB-1", {}, 2)), (QStringList{"11:2x48", "134:1x43"}));

    // With a count of 1 this is the newest purchase, the one seeded with currency columns.
    const auto alis = SonIslemleriOku(Db(), siSonAlislar, "FB-1", {}, 1);
    ASSERT_EQ(alis.size(), 1u);
    EXPECT_EQ(alis[0].DovizCinsi, 1);
    EXPECT_EQ(alis[0].FiyatiDoviz, 1.5);
    EXPECT_EQ(alis[0].Firma, QStringLiteral("Kırtasiye"));
    EXPECT_EQ(alis[0].FiyatKdvDahil, Currency::fromDouble(57.6)) << "19,20 VAT over 2 added to 48";
    // A received offer: its quantity only in GIREN_MIKTAR.
    const auto cari = SonIslemleriOku(Db(), siCariIslemler, "FB-1", "FB-C", 20);
    // Index 1 is the offer, since the order is a day newer. Its VAT of 8 over 4 units adds 2 to
    // the price of 10.
    EXPECT_EQ(cari[1].FiyatKdvDahil, Currency(12));
}

} // namespace
