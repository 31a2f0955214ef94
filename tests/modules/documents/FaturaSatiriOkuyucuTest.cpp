// The line calculation's look-ups on a real firm-year: withholding groups from GRUPLAR and the
// account's currency rate of the document's date from KURLAR.
#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/common/DovizKurlari.h"
#include "modules/documents/FaturaToplamlari.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/documents/SahteSatirOkuyucu.h"

using namespace FaturaSatiri;
using BelgeTest::P;

namespace {

class FaturaSatiriOkuyucuTest : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        OrtakIslemler::SistemKurCinsiAyarla(0);
        BelgeTest::Calistir(Db(), {"DELETE FROM GRUPLAR WHERE GRUP_KODU IN ('T-57', 'T-99')",
                                   "DELETE FROM KURLAR WHERE TARIH = '2024-05-07'",
                                   "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, CARPAN, BOLEN) "
                                   "VALUES (12, 'T-57', 'Yapım işleri', 5, 7)",
                                   "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, CARPAN, BOLEN) "
                                   "VALUES (1, 'T-99', 'Bayiler', 9, 10)",
                                   "INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS) "
                                   "VALUES ('2024-05-07', 2024, 'USD', 32.1234)"});
    }
    void TearDown() override {
        BelgeTest::Calistir(Db(), {"DELETE FROM GRUPLAR WHERE GRUP_KODU IN ('T-57', 'T-99')",
                                   "DELETE FROM KURLAR WHERE TARIH = '2024-05-07'"});
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        OrtakIslemler::SistemKurCinsiAyarla(-1);
        TBelgeTesti::TearDown();
    }
};

TEST_F(FaturaSatiriOkuyucuTest, LinesReadWithholdingGroupsAndRatesFromTheDatabase) {
    Kitaplik::TCariKaydi cari;
    cari.Kodu = QStringLiteral("120 01");
    cari.DOVIZ_KURU = -1;
    TVeritabaniSatirOkuyucu okuyucu(Db(), &cari, TDateTime::fromQDate(QDate(2024, 5, 7)));
    FaturaToplamlari::TFaturaHesabi h(&okuyucu);

    TSatirHucreleri s;
    s.grMiktar = 1;
    s.grBirimFiyat = 700;
    s.grKdvOran = P("20");
    s.grKDVTevOran = QStringLiteral("T-57");
    h.Satirlar.push_back(s);
    h.SatirHesapla(0, grBirimFiyat);
    EXPECT_EQ(h.Satirlar[0].grKdvTutar, P("140"));
    EXPECT_EQ(h.Satirlar[0].grKDVTevTutar, P("100"));
    EXPECT_EQ(h.Satirlar[0].grGenelToplam, P("740"));

    // A code of another group kind is no withholding.
    h.Satirlar[0].grKDVTevOran = QStringLiteral("T-99");
    h.SatirHesapla(0, grKDVTevOran);
    EXPECT_EQ(h.Satirlar[0].grKDVTevTutar, Currency());

    h.Satirlar[0].grSatirDovizCinsi = 1; // USD at the date's rate
    h.Satirlar[0].grSatirDovizFiyati = 10;
    h.SatirHesapla(0, grSatirDovizFiyati);
    EXPECT_DOUBLE_EQ(h.Satirlar[0].grBirimFiyat, 321.234);
    EXPECT_EQ(h.Satirlar[0].grToplam, P("321.23"));

    // Without an account the firm's default rate kind is asked.
    okuyucu.BelgeDegisti(nullptr, TDateTime::fromQDate(QDate(2024, 5, 7)));
    EXPECT_EQ(okuyucu.CariDovizKuru(QStringLiteral("USD")), P("32.1234"));
    EXPECT_EQ(okuyucu.CariDovizKuru(QStringLiteral("TL")), Currency(1));
}

} // namespace
