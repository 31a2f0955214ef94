#include "modules/ledger/HesapKoduSablonlari.h"

#include "core/lib/ProgramAyarlari.h"
#include "core/schema/AyarlarTablosu.h"
#include "tests/modules/ledger/DefterOrtami.h"

using namespace HesapKoduSablonlari;

namespace {

THesapPlaniKodTanimi Cari(const QString& sablon, const QString& vergiNo, const QString& grupAdi = {}) {
    return CariHesapKoduSablonuCoz("G1", grupAdi, "C0042", "ABC LTD", vergiNo, sablon,
                                   QStringLiteral("120 @V"));
}

THesapPlaniKodTanimi Stok(const QString& sablon, double satis, double alis) {
    return HesapKoduSablonuCoz("", "", "S-1", "Çay", satis, alis, "301", sablon, QString());
}

} // namespace

TEST(HesapKoduSablonu, CozumTablosu) {
    struct Durum {
        THesapPlaniKodTanimi Sonuc;
        const char* Kod;
        const char* Ad;
        const char* UstAd = ""; // the level above, named when a placeholder made it
    };
    const Durum durumlar[] = {
        {Cari("120 @V", "1234567890"), "120 1234567890", "ABC LTD"},
        {Cari("120 @V", "   "), "120 C0042", "ABC LTD"},
        {Cari("", ""), "120 C0042", "ABC LTD"},                      // blank own code: the default template
        {Cari("120 @v", ""), "120 C0042", "ABC LTD"},                // placeholders ignore case
        {Cari("120 @X @V", "99"), "120 99", "ABC LTD"},              // unknown placeholder dropped
        {Cari("120 @G @V 01", "99"), "120 G1 99 01", "", "ABC LTD"}, // last piece a literal: no name
        {Cari("120 @G", ""), "120 G1", "G1"},                        // no group name: the group code names it
        {Cari("120 @ @V", "7"), "120 7", "ABC LTD"},                 // a bare "@" gives nothing
        {Cari("120  01", ""), "120  01", ""},                        // no placeholder: as typed
        {Cari("120 x@V", ""), "120 x@V", ""},                        // "@" inside a piece is a literal
        {Stok("153 @KA", 18, 8), "153 08", "%08 K.D.V."},
        {Stok("600 @KS", 18, 8), "600 18", "%18 K.D.V."},
        {Stok("600 @KS", 0, 8), "600 00", "%00 K.D.V."},
        {Stok("600 @IS", 0, 0), "600 301", "301 KOD'LU K.D.V. İSTİSNASI"},
        {Stok("600 @V @K", 0, 0), "600 S-1", "Çay"}, // @V is no stock placeholder
        {GiderHesapKoduSablonuCoz("G", "Genel", "770 01", "Kira", 20, "@G @K @KA", ""), "G 770 01 20",
         "%20 K.D.V.", "Kira"},
        {GiderHesapKoduSablonuCoz("", "", "770", "Kira", 20, "  ", ""), "", ""}, // both blank
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(d.Sonuc.HesapKodu, QString::fromUtf8(d.Kod)) << d.Kod;
        EXPECT_EQ(d.Sonuc.HesapAdi, QString::fromUtf8(d.Ad)) << d.Kod;
        EXPECT_EQ(d.Sonuc.UstHesapAdi, QString::fromUtf8(d.UstAd)) << d.Kod;
    }
}

// A code stops at 20 characters: 19 characters get a blank and lose the next level.
TEST(HesapKoduSablonu, YirmiKarakterdeKesilir) {
    EXPECT_EQ(Cari("1234567890123456789", "").HesapKodu, "1234567890123456789"); // no "@": as typed
    EXPECT_EQ(Cari("123456789012345678901 @V", "1").HesapKodu, "12345678901234567890");
    const auto r = Cari("1234567890123456789 @V", "55");
    EXPECT_EQ(r.HesapKodu, "1234567890123456789 ");
    QString kod;
    HesapKoduParcasiEkle(kod, "120");
    HesapKoduParcasiEkle(kod, "");
    HesapKoduParcasiEkle(kod, "01");
    EXPECT_EQ(kod, "120 01");
}

namespace {
class SablonYuklemeTest : public DefterOrtami::DefterTest {
protected:
    void SetUp() override {
        DefterTest::SetUp();
        DefterOrtami::Calistir(QStringLiteral("DELETE FROM AYARLAR"));
        kaynak = std::make_unique<AyarlarTablosu::TAyarlarTablosuKaynagi>(DefterOrtami::Veritabani());
        ProgramAyarlari::AyarKaynagiAyarla(kaynak.get());
    }
    void TearDown() override {
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
        DefterTest::TearDown();
    }
    std::unique_ptr<AyarlarTablosu::TAyarlarTablosuKaynagi> kaynak;
};
} // namespace

TEST_F(SablonYuklemeTest, AyarlardanVeVarsayilanlardanYuklenir) {
    // Settings closed: every entry empty, also after an earlier load.
    HesapKoduSablonlari::HesapKoduSablonlari[HK_KASA] = "eski";
    HesapKodlariniYukle();
    for (const QString& s : HesapKoduSablonlari::HesapKoduSablonlari)
        EXPECT_TRUE(s.isEmpty());

    DefterOrtami::Calistir(QStringLiteral("INSERT INTO AYARLAR (HK_CARI_ALICI, HK_KASA, HK_GIDER) "
                                          "VALUES ('  120 01 @V\t', '   ', '12345678901234567890')"));
    kaynak->Ac();
    HesapKodlariniYukle();
    EXPECT_EQ(Sablon(HK_CARI_ALICI), "120 01 @V");
    EXPECT_EQ(Sablon(HK_KASA), "100 @P @K"); // blank column: the built-in default
    EXPECT_EQ(Sablon(HK_GIDER), "12345678901234567890");
    EXPECT_EQ(Sablon(HK_GELIR_ITHALAT), "");
    EXPECT_EQ(Sablon(HK_STOK_BEDELSIZ_760), "");
    EXPECT_EQ(Sablon(HK_ODENECEK_VERGI_OIV), "360 4080");
    EXPECT_EQ(QString::fromLatin1(SablonTanimi(HK_ODENECEK_VERGI_OIV).AlanAdi), "HK_ODENECEK_VERGI_OIV");
    EXPECT_EQ(SablonSayisi, 62);
}
