// The stock list's rows and its operations on many cards, on a firm-year with saved documents:
// book quantities at a date, deleting only the cards without movements (with their prices), and
// the bulk group and accounting-code changes, each all or nothing.
#include "modules/stock/StokListesiIslemleri.h"
#include "modules/stock/StokKarti.h"
#include "tests/modules/stock/StokOrtami.h"

using namespace StokListesiIslemleri;
using namespace StokTest;

namespace {

class StokListesiIslemleriTest : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(
            Db(),
            {"INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF, GRUP_KODU, MUHASEBE_KODU_SATIS_IADE) "
             "VALUES ('ÇAY', 'Çay', 0, 'F', 'G1', '610')",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF) VALUES ('KAŞIK', 'Kaşık', 0, 'F')",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, PASIF) VALUES ('ESKİ', 'Eski', 3, 'T')",
             "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, FIYATI, AKTIF) VALUES ('KAŞIK', 1, 5, 'T')",
             "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, FIYATI, AKTIF) VALUES ('ÇAY', 1, 5, 'T')",
             "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (2, 'G1', 'İçecek')",
             "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, ALIS_HESABI, SATIS_HESABI) VALUES "
             "(32, 'ŞABLON', 'Şablon', '153 01', '600 01')",
             "INSERT INTO CARI (KODU, UNVANI) VALUES ('C1', 'Öztürk Ltd.')"});
        Kaydet(11, "A-1", "2026-01-10", "C1", {{"ÇAY", 10, 0, 10}});
        Kaydet(13, "S-1", "2026-02-01", "C1", {{"ÇAY", 0, 12, 15}});
    }
    // The groups are no table the stock cases clear: the ones written here go with the case.
    void TearDown() override {
        Calistir(Db(), {"DELETE FROM GRUPLAR WHERE GRUP_TURU = 2 AND GRUP_KODU = 'G1'",
                        "DELETE FROM GRUPLAR WHERE GRUP_TURU = 32 AND GRUP_KODU = 'ŞABLON'"});
        TStokTesti::TearDown();
    }
    int Id(const char* Kod) {
        return Deger(Db(),
                     QStringLiteral("SELECT ID FROM STOK WHERE STOK_KODU = '%1'").arg(QString::fromUtf8(Kod)))
            .toInt();
    }
};

TEST_F(StokListesiIslemleriTest, ListeVeBakiyeler) {
    auto r = ListeOku(Db(), TDateTime(), QStringLiteral("F"), -1);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].STOK_KODU, QStringLiteral("ÇAY"));
    EXPECT_EQ(r[0].BAKIYE_MIKTAR, -2.0);
    EXPECT_EQ(r[0].BAKIYE_DURUMU, QStringLiteral("Eksi Bakiye"));
    EXPECT_EQ(r[0].STOK_GRUP_ADI, QStringLiteral("İçecek"));
    EXPECT_FALSE(r[1].BAKIYE_MIKTAR.has_value());
    EXPECT_EQ(r[1].BAKIYE_DURUMU, QStringLiteral("İşlem Görmemiş"));
    r = ListeOku(Db(), Gun("2026-01-31"), QString(), -1);
    ASSERT_EQ(r.size(), 3u); // the passive card too
    EXPECT_EQ(r[0].BAKIYE_MIKTAR, 10.0);
    EXPECT_EQ(ListeOku(Db(), TDateTime(), QString(), 3).size(), 1u);
}

// Only cards without movements go, and their price definitions with them; the history writer
// runs once per card deleted.
TEST_F(StokListesiIslemleriTest, HareketsizKartlarFiyatlariylaSilinir) {
    QStringList kayit;
    const QStringList silinen = StoklariSil(
        Db(), {Id("ÇAY"), Id("KAŞIK")},
        [&](fb::Transaction&, const QString& Kod, const QString& Ad) { kayit << Kod + u' ' + Ad; });
    EXPECT_EQ(silinen, QStringList{"KAŞIK"});
    EXPECT_EQ(kayit, QStringList{"KAŞIK Kaşık"});
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM STOK WHERE STOK_KODU = 'KAŞIK'"), QStringLiteral("0"));
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM STOK_FIYATLAR WHERE STOK_KODU = 'KAŞIK'"),
              QStringLiteral("0"));
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM STOK_FIYATLAR WHERE STOK_KODU = 'ÇAY'"), QStringLiteral("1"));
    EXPECT_TRUE(StokKarti::StokHareketiVar(Db(), QStringLiteral("ÇAY")));
    EXPECT_FALSE(StokKarti::StokHareketiVar(Db(), QStringLiteral("ESKİ")));

    // A history writer that fails leaves every card in place.
    EXPECT_ANY_THROW(StoklariSil(Db(), {Id("ESKİ")}, [](fb::Transaction&, const QString&, const QString&) {
        throw std::runtime_error("log");
    }));
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM STOK WHERE STOK_KODU = 'ESKİ'"), QStringLiteral("1"));
}

TEST_F(StokListesiIslemleriTest, TopluGrupVeMuhasebeKodlari) {
    EXPECT_EQ(GrubuDegistir(Db(), {"ÇAY", "KAŞIK", ""}, QStringLiteral("G2")), 2);
    EXPECT_EQ(Deger(Db(), "SELECT GRUP_KODU FROM STOK WHERE STOK_KODU = 'KAŞIK'"), QStringLiteral("G2"));
    EXPECT_EQ(Deger(Db(), "SELECT GRUP_KODU FROM STOK WHERE STOK_KODU = 'ESKİ'"), QStringLiteral("<null>"));

    EXPECT_FALSE(MuhasebeKodlariniDegistir(Db(), {"ÇAY"}, QStringLiteral("YOK")));
    EXPECT_EQ(Deger(Db(), "SELECT MUHASEBE_KODU_SATIS_IADE FROM STOK WHERE STOK_KODU = 'ÇAY'"),
              QStringLiteral("610"));
    EXPECT_TRUE(MuhasebeKodlariniDegistir(Db(), {"ÇAY", "KAŞIK"}, QStringLiteral("ŞABLON")));
    EXPECT_EQ(Deger(Db(), "SELECT MUHASEBE_KODU FROM STOK WHERE STOK_KODU = 'KAŞIK'"),
              QStringLiteral("153 01"));
    EXPECT_EQ(Deger(Db(), "SELECT MUHASEBE_KODU_SATIS FROM STOK WHERE STOK_KODU = 'ÇAY'"),
              QStringLiteral("600 01"));
    // The template's empty sales-return account clears the card's.
    EXPECT_EQ(Deger(Db(), "SELECT MUHASEBE_KODU_SATIS_IADE FROM STOK WHERE STOK_KODU = 'ÇAY'"),
              QStringLiteral("<null>"));
}

} // namespace
