// A cash register's connection settings loaded into the link, on a real firm-year database.
#include "modules/documents/YazarKasaIletisimi.h"
#include "core/lib/KitaplikOturum.h"
#include "tests/modules/documents/BelgeOrtami.h"

using namespace OrtakIslemler;

namespace {

// Loads two cash registers one after the other into the same link object and checks what each load
// replaces and what it leaves alone. The fixture lends its database to the session first, because
// YazarKasaIletisimAyarla is given only a code and the link, and takes it back before the base
// class tears down. The three loads depend on their order: each later check relies on what the
// load before it left in the link.
class YazarKasaIletisimiTest : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kitaplik::Oturum().FirmaVeritabani = fDb.get();
    }
    void TearDown() override {
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
};

TEST_F(YazarKasaIletisimiTest, AyarlarVeModel) {
    // Run before the inserts, so rows left by an aborted run cannot collide with them, and again
    // at the end.
    const QString sil = QStringLiteral("DELETE FROM YAZARKASA WHERE KOD STARTING WITH 'YKT'");
    BelgeTest::Calistir(
        Db(),
        {sil,
         QStringLiteral(
             "INSERT INTO YAZARKASA (KOD, ADI, MODEL, ILETISIM_PORTU, ILETISIM_HIZI, DATA_BIT, STOP_BIT, "
             "GONDERME_KOMUT, ALMA_KOMUT, ILETISIM_DOSYA_ADI) VALUES ('YKT1', 'Kasa 1', 1, 'COM3', "
             "9600, 8, 1, 'gonder.exe', 'al.exe', 'plu.txt')"),
         QStringLiteral(
             "INSERT INTO YAZARKASA (KOD, ADI, MODEL, ILETISIM_PORTU) VALUES ('YKT3', 'Kasa 3', 3, "
             "'COM4')")});
    TYazarKasaIletisim l;
    // A stale entry: the list must be emptied by the load, not merely be empty from the start.
    l.PLUListesi << QStringLiteral("eski");
    YazarKasaIletisimAyarla(QStringLiteral("YKT1"), l);
    EXPECT_TRUE(l.PLUListesi.isEmpty());
    EXPECT_EQ(l.ComPort, QStringLiteral("COM3"));
    EXPECT_EQ(l.BoudRate, 9600);
    EXPECT_EQ(l.DataBits, 8);
    EXPECT_EQ(l.StopBits, 1);
    EXPECT_EQ(l.PLUGondermeKomutu, QStringLiteral("gonder.exe"));
    EXPECT_EQ(l.SatisRaporuAlmaKomutu, QStringLiteral("al.exe"));
    EXPECT_EQ(l.TransferDosyasiAdi, QStringLiteral("plu.txt"));
    EXPECT_EQ(l.YazarKasaModeli, ykmHuginAlphaER425TX);

    YazarKasaIletisimAyarla(QStringLiteral("YKT3"), l); // model 3: the model stays, the rest is taken
    EXPECT_EQ(l.YazarKasaModeli, ykmHuginAlphaER425TX);
    EXPECT_EQ(l.ComPort, QStringLiteral("COM4"));

    l.PLUListesi << QStringLiteral("x");
    YazarKasaIletisimAyarla(QStringLiteral("YOK"), l); // no such register: empty list, settings kept
    EXPECT_TRUE(l.PLUListesi.isEmpty());
    EXPECT_EQ(l.ComPort, QStringLiteral("COM4"));
    BelgeTest::Calistir(Db(), {sil});
}

} // namespace
