// The last-prices dialog's price analysis on documents saved through the save chain: the last,
// average, highest and lowest purchase and sales prices while the firm wants them, nothing when
// it does not.
#include "modules/stock/screens/Form_StokSonFiyatlar.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"

#include <QLabel>

using namespace StokTest;

namespace {

class StokSonFiyatAnalizi : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(Db(), {"INSERT INTO STOK (STOK_KODU, STOK_ADI, STOK_TIPI, STOK_TURU, PASIF) VALUES ('ÇAY', "
                        "'Çay', 0, 0, 'F')",
                        "INSERT INTO CARI (KODU, UNVANI) VALUES ('C1', 'Öztürk Ltd.')"});
        Kaydet(11, "A-1", "2026-01-10", "C1", {{"ÇAY", 10, 0, 10}});
        Kaydet(11, "A-2", "2026-02-01", "C1", {{"ÇAY", 5, 0, 14}});
        Kaydet(13, "S-1", "2026-02-05", "C1", {{"ÇAY", 0, 3, 20}});
        Kaydet(13, "S-2", "2026-02-06", "C1", {{"ÇAY", 0, 1, 26}});
    }
    // The table as shown, row by row.
    QStringList Tablo() {
        TStok_Son_Fiyatlar_Sanal* d = Stok_Son_Fiyatlar_SanalOrnegi();
        QStringList r;
        TestSupport::modalIcinde([&] {
            ASSERT_TRUE(KartTest::Gorundu(d));
            for (int s = 0; s < 4; ++s) {
                QStringList satir;
                for (int c = 0; c < 4; ++c)
                    satir << d->AnalizDegeri(s, c)->text();
                r << satir.join(u' ');
            }
            d->reject();
        });
        d->Execute(QStringLiteral("ÇAY"), QString());
        return r;
    }
};

TEST_F(StokSonFiyatAnalizi, AyarAcikkenFiyatlarGosterilir) {
    Ayarlar().Degerler["STOK_FIYAT_BILGILERI"] = Variant(QStringLiteral("Evet"));
    EXPECT_EQ(Tablo(), (QStringList{"14,0000 11,3333 14,0000 10,0000", "0,0000 0,0000 0,0000 0,0000",
                                    "26,0000 21,5000 26,0000 20,0000", "0,0000 0,0000 0,0000 0,0000"}));
    Ayarlar().Degerler["STOK_FIYAT_BILGILERI"] = Variant(QStringLiteral("Hayır"));
    EXPECT_EQ(Tablo(), (QStringList{"   ", "   ", "   ", "   "}));
}

} // namespace
