#include "modules/ledger/YevmiyeHesapKodlari.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/ledger/HesapKodlari.h"
#include "tests/modules/ledger/DefterOrtami.h"

using namespace YevmiyeIslemDetay;
using Kitaplik::TMuhasebeHesapKodlari;

namespace {

class RolTest : public DefterOrtami::DefterTest {
protected:
    static void SetUpTestSuite() {
        Kitaplik::Oturum().FirmaVeritabani = &DefterOrtami::Veritabani();
        for (const char* s : {
                 "DELETE FROM CARI",
                 "DELETE FROM STOK",
                 "INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, VERGI_NO_TCNO, KDV_TEVKIFAT) VALUES "
                 "('C1', 'ABC LTD', 0, '1234567890', '360  TEV @V')",
                 "INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('S9', 'Tedarik AŞ', 1)",
                 "INSERT INTO STOK (STOK_KODU, STOK_ADI, ALISKDVORAN, SATISKDVORAN) VALUES ('S-1', 'Çay', 8, "
                 "18)",
             })
            DefterOrtami::Calistir(QString::fromUtf8(s));
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
    }
    void SetUp() override {
        DefterTest::SetUp();
        DefterOrtami::VarsayilanSablonlar();
    }

    static TYevmiyeIslemDetay Belge(uint16_t Tur, std::vector<TYevmiyeKaynakSatir> Satirlar,
                                    const TYevmiyeKaynakBaslik& Ek = {}) {
        TYevmiyeKaynakBaslik b = Ek;
        b.ISLEM_ID = 7;
        b.ISLEM_KODU = Tur;
        for (TYevmiyeKaynakSatir& s : Satirlar)
            if (!s.ISLEM_KODU) s.ISLEM_KODU = Tur;
        return TYevmiyeIslemDetay(7, &b, Satirlar);
    }
    static TYevmiyeKaynakSatir StokSatiri(Currency Borc, Currency Alacak, Currency Kdv,
                                          Currency Tevkifat = {}) {
        TYevmiyeKaynakSatir s;
        s.TABLO_KODU = 3;
        s.STOK_KOD = "S-1";
        s.BORC = Borc;
        s.ALACAK = Alacak;
        s.KDV_TUTAR = Kdv;
        s.KDV_TEVKIFAT = Tevkifat;
        return s;
    }
};

} // namespace

// A sales line's codes are made in the chart with their parents; a second build adds nothing.
TEST_F(RolTest, EksikKodUstleriyleOlusturulurIkinciKezEklenmez) {
    const TYevmiyeIslemDetay d = Belge(13, {StokSatiri(0, 100, 18)});
    TMuhasebeHesapKodlari k;
    YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(d, 0, k);
    EXPECT_TRUE(k.ASIL.Kullaniliyor);
    EXPECT_EQ(k.ASIL.Hesap.Kodu, "600 18");
    EXPECT_EQ(k.ASIL.Tutar, Currency(100));
    EXPECT_EQ(k.KDV.Hesap.Kodu, "391 18");
    EXPECT_EQ(k.KDV.Hesap.Adi, "%18 K.D.V.");
    EXPECT_EQ(k.KDV.Tutar, Currency(18));
    EXPECT_FALSE(k.KDVTEVKIFAT.Kullaniliyor);
    EXPECT_EQ(DefterOrtami::Ad("600"), HesapKodlari::TanimsizHesapAdi());
    EXPECT_EQ(DefterOrtami::Ad("600 18"), "%18 K.D.V.");
    EXPECT_EQ(DefterOrtami::Ad("391"), HesapKodlari::TanimsizHesapAdi());
    EXPECT_EQ(DefterOrtami::HesapSayisi(), 4);

    YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(d, 0, k);
    EXPECT_EQ(DefterOrtami::HesapSayisi(), 4);

    // A known account is not looked for in the chart at all.
    int soruldu = 0;
    YevmiyeHesapKodlari::HesapBulucuAyarla([&](const QString&) { return ++soruldu, true; });
    DefterOrtami::Calistir("DELETE FROM HESAPPLANI");
    YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(d, 0, k);
    YevmiyeHesapKodlari::HesapBulucuAyarla(nullptr);
    EXPECT_EQ(soruldu, 2);
    EXPECT_EQ(DefterOrtami::HesapSayisi(), 0);
}

TEST_F(RolTest, TevkifatliKdv) {
    // Purchase: the full VAT, and the withholding on the current account's code (two blanks become one).
    TYevmiyeKaynakSatir alis = StokSatiri(100, 0, 18, 9);
    alis.CARI_KOD = "C1";
    TMuhasebeHesapKodlari k;
    const TYevmiyeIslemDetay a = Belge(11, {alis});
    YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(a, 0, k);
    EXPECT_EQ(k.ASIL.Hesap.Kodu, "153 08");
    EXPECT_EQ(k.KDV.Hesap.Kodu, "191 08");
    EXPECT_EQ(k.KDV.Tutar, Currency(18));
    EXPECT_TRUE(k.KDVTEVKIFAT.Kullaniliyor);
    EXPECT_EQ(k.KDVTEVKIFAT.Hesap.Kodu, "360 TEV 1234567890");
    EXPECT_EQ(k.KDVTEVKIFAT.Tutar, Currency(9));

    // Sale with a withheld header: the withholding sales account, VAT less the withheld part.
    TYevmiyeKaynakBaslik h;
    h.KDV_TEVKIFAT = Currency(9);
    const TYevmiyeIslemDetay s = Belge(13, {StokSatiri(0, 100, 18, 9)}, h);
    YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(s, 0, k);
    EXPECT_EQ(k.ASIL.Hesap.Kodu, "600 TEV01");
    EXPECT_EQ(k.KDV.Tutar, Currency(9));
    EXPECT_FALSE(k.KDVTEVKIFAT.Kullaniliyor);

    // No VAT amount, no VAT role.
    const TYevmiyeIslemDetay z = Belge(13, {StokSatiri(0, 100, 0)});
    YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(z, 0, k);
    EXPECT_FALSE(k.KDV.Kullaniliyor);
}

TEST_F(RolTest, CariSairStokVeSermayeSatirlari) {
    TYevmiyeKaynakSatir c;
    c.TABLO_KODU = 1;
    c.CARI_KOD = "C1";
    c.BORC = Currency(118);
    TMuhasebeHesapKodlari k;
    YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(Belge(13, {c}), 0, k);
    EXPECT_EQ(k.ASIL.Hesap.Kodu, "120 1234567890");
    EXPECT_EQ(k.ASIL.Hesap.Adi, "ABC LTD");
    EXPECT_EQ(k.ASIL.TCKimlik, "1234567890");
    c.CARI_KOD = "S9";
    YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(Belge(11, {c}), 0, k);
    EXPECT_EQ(k.ASIL.Hesap.Kodu, "320 S9"); // a supplier without a tax number

    // Other stock entry, header KOD "1": the template's text only, not in use; created unnamed.
    TYevmiyeKaynakSatir y;
    y.BORC = Currency(5);
    TYevmiyeKaynakBaslik h;
    h.KOD = "1";
    YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(Belge(19, {y}, h), 0, k);
    EXPECT_EQ(k.ASIL.Hesap.Kodu, "679 90");
    EXPECT_FALSE(k.ASIL.Kullaniliyor);
    EXPECT_EQ(DefterOrtami::Ad("679 90"), HesapKodlari::TanimsizHesapAdi());

    YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(Belge(55, {y}), 0, k);
    EXPECT_EQ(k.ASIL.Hesap.Kodu, "500 00");
    EXPECT_EQ(k.ASIL.Hesap.Adi, "Kayıtlı Sermaye");

    // A row code without rules: nothing in use.
    y.TABLO_KODU = 8;
    YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(Belge(13, {y}), 0, k);
    EXPECT_FALSE(k.ASIL.Kullaniliyor);
    EXPECT_TRUE(k.ASIL.Hesap.Kodu.isEmpty());
}

// Received papers by state: collection with KOD2 "4" goes to the current account for cheques and
// to the lawyer's note account for notes; a bank return by the header's KOD.
TEST_F(RolTest, CekVeSenetDurumlari) {
    struct Durum {
        uint16_t Tablo, Tur;
        const char* Kod;
        const char* Kod2;
        const char* Hesap;
        const char* Ad;
    };
    const Durum durumlar[] = {
        {13, 28, "", "4", "120 1234567890", "ABC LTD"},     {13, 28, "", "1", "101 01", "Tahsildeki Çekler"},
        {15, 40, "", "4", "121 04", "Avukattaki Senetler"}, {13, 30, "1", "", "101 02", "Teminattaki Çekler"},
        {0, 33, "0", "", "101 01", "Tahsildeki Çekler"},    {15, 93, "", "", "121 03", "Protestolu Senetler"},
        {16, 0, "", "", "321 00", "Borç Senetleri"},
    };
    for (const Durum& d : durumlar) {
        TYevmiyeKaynakSatir s;
        s.TABLO_KODU = d.Tablo;
        s.CARI_KOD = "C1";
        s.BORC = Currency(10);
        TYevmiyeKaynakBaslik h;
        h.KOD = d.Kod;
        h.KOD2 = d.Kod2;
        TMuhasebeHesapKodlari k;
        YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(Belge(d.Tur, {s}, h), 0, k);
        EXPECT_EQ(k.ASIL.Hesap.Kodu, QString::fromUtf8(d.Hesap)) << d.Tur;
        EXPECT_EQ(k.ASIL.Hesap.Adi, QString::fromUtf8(d.Ad)) << d.Tur;
        EXPECT_TRUE(k.ASIL.Kullaniliyor);
    }
}

// Goods surplus on a purchase: the own account stays, the free goods go to the stock purchase
// account; with a free-of-charge subtotal the free-goods income account replaces it.
TEST_F(RolTest, MalFazlasi) {
    TYevmiyeKaynakSatir s = StokSatiri(0, 0, 0);
    s.SATIR_ISLEMTIPI = 5;
    s.GIREN_MIKTAR = 2;
    s.BIRIM_FIYAT = 10;
    TMuhasebeHesapKodlari k;
    YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(Belge(11, {s}), 0, k);
    EXPECT_EQ(k.ASIL.Hesap.Kodu, "153 08");
    EXPECT_EQ(k.BEDELSIZ.Hesap.Kodu, "153 08");
    EXPECT_EQ(k.BEDELSIZ.Tutar, Currency(20));
    TYevmiyeKaynakBaslik h;
    h.BEDELSIZ_TOPLAM = Currency(20);
    YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(Belge(11, {s}, h), 0, k);
    EXPECT_EQ(k.BEDELSIZ.Hesap.Kodu, "649 18");
    EXPECT_EQ(k.BEDELSIZ.Tutar, Currency(20));
}
