#include "modules/ledger/YevmiyeIslemDetay.h"

#include "core/lib/KitaplikOturum.h"
#include "modules/ledger/YevmiyeHesapKodlari.h"
#include "tests/modules/ledger/DefterOrtami.h"

using namespace YevmiyeIslemDetay;

namespace {

class DetayTest : public DefterOrtami::DefterTest {
protected:
    static void SetUpTestSuite() {
        Kitaplik::Oturum().FirmaVeritabani = &DefterOrtami::Veritabani();
        for (
            const char* s : {
                "DELETE FROM CARI",
                "DELETE FROM STOK",
                "DELETE FROM GRUPLAR",
                "DELETE FROM KASA",
                "DELETE FROM BANKALAR",
                "DELETE FROM KAMBIYO",
                "DELETE FROM GIDER",
                "DELETE FROM UYE",
                "DELETE FROM ISLEMLISTE",
                "DELETE FROM ISLEMLER",
                "INSERT INTO CARI (KODU, UNVANI, ADI_SOYADI, HESAP_TIPI, VERGI_NO_TCNO, GRUP_KODU) VALUES "
                "('C1', 'ABC LTD', 'Ali Veli', 0, '1234567890', 'G1')",
                "INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('C2', 'İkinci', 0)",
                "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (1, 'G1', 'Bayiler')",
                "INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI, MUHASEBE_KODU) VALUES (33, 'V1', "
                "'Damga', "
                "'360 @K')",
                "INSERT INTO STOK (STOK_KODU, STOK_ADI, ALISKDVORAN, SATISKDVORAN) VALUES ('S-1', 'Çay', 8, "
                "18)",
                "INSERT INTO KASA (KASA_KODU, KASA_ADI, PARA_BIRIMI) VALUES ('K1', 'Merkez', 0)",
                "INSERT INTO BANKALAR (KODU, BANKA_ADI, SUBE_KODU_ADI, HESAP_NO_IBAN, HESAP_TIPI, "
                "PARA_BIRIMI) "
                "VALUES ('B1', 'Ziraat', 'Kızılay', 'TR12', 0, 4)",
                "INSERT INTO BANKALAR (KODU, BANKA_ADI, HESAP_TIPI, MUHASEBE_KODU) VALUES ('B2', 'Vakıf', 7, "
                "'102 99')",
                "INSERT INTO KAMBIYO (ID, BELGE_NO, BANKA_KOD, VADESI) VALUES (5, 'SN-1', 'B1', "
                "'2024-03-15')",
                "INSERT INTO GIDER (KOD, ADI, KDV_ORAN) VALUES ('770 01', 'Kira', 20)",
                "INSERT INTO UYE (UY_UYE_NO, NC_ADI, NC_SOYADI, MUHASEBE_KODU) VALUES (42, 'Fatma', 'Güneş', "
                "'120 @V 42')",
                // A current-account transfer with two lines, and a header without lines.
                "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, ACIKLAMA, ENTEGRE_EDILSIN, UYE_NO, "
                "KOD, "
                "BANKA_KOD, DOVIZ_CINSI) VALUES (10, 2, 'C2', 'Virman', 'E', '42', 'V1', 'B1', 4)",
                "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, BANKA_KOD, BORC, "
                "KAMBIYO_ID) "
                "VALUES (10, 2, 1, 'C1', 'B9', 50, 5)",
                "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, ALACAK) VALUES (10, 2, 1, "
                "'C2', 50)",
                "INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, ACIKLAMA) VALUES (11, 13, 'Boş')",
                "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BORC) VALUES (12, 13, 1, 5)",
            })
            DefterOrtami::Calistir(QString::fromUtf8(s));
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
    }
    void SetUp() override {
        DefterTest::SetUp();
        DefterOrtami::VarsayilanSablonlar();
    }
};

} // namespace

TEST_F(DetayTest, BelgeVeritabanindanOkunur) {
    const TYevmiyeIslemDetay d(10);
    ASSERT_EQ(d.Satirlar.size(), 2u);
    EXPECT_EQ(d.IslemListesi.ISLEM_ID, 10);
    EXPECT_EQ(d.IslemListesi.ENTEGRE_EDILSIN, "E");
    // A transfer: each line has its own current account; the header takes the first line's title.
    EXPECT_EQ(d.IslemListesi.ACIKLAMA, "ABC LTD Ali Veli");
    EXPECT_EQ(d.Satirlar[0].Cari.Unvani, "ABC LTD Ali Veli");
    EXPECT_EQ(d.Satirlar[0].Cari.GRUP_ADI, "Bayiler");
    EXPECT_EQ(d.Satirlar[0].Cari.MuhasebeKodu.HesapKodu, "120 1234567890");
    EXPECT_EQ(d.Satirlar[1].Cari.Unvani, "İkinci");
    EXPECT_EQ(d.Satirlar[1].Cari.MuhasebeKodu.HesapKodu, "120 C2");
    EXPECT_EQ(d.Satirlar[1].Islem.ACIKLAMA, "İkinci");
    EXPECT_EQ(d.Satirlar[0].Islem.DOVIZ_KODU, "EUR");

    // The header's bank account is described; @K gives the line's own bank code.
    const TYevmiyeIslemDetay_Banka& b = d.Satirlar[0].Banka;
    EXPECT_EQ(b.Adi, "Ziraat");
    EXPECT_EQ(b.MuhasebeKodu.HesapKodu, "102 EUR B9");
    EXPECT_EQ(b.MuhasebeKodu.HesapAdi, "Ziraat Kızılay TR12");
    // The currency level above the account is named by its placeholder, not left unnamed.
    EXPECT_EQ(b.MuhasebeKodu.UstHesapAdi, "EUR HESABI");
    EXPECT_EQ(d.BankaHesapKodunuCoz(0, "102 01 @K", "").UstHesapAdi, "");
    EXPECT_EQ(d.BankaHesapKodunuCoz(0, "102 @S", "").HesapAdi, "Kızılay ŞUBESİ");

    // Member and tax-like group codes are taken as stored, "@" and all.
    EXPECT_EQ(d.Satirlar[0].Uye.MUHASEBE_KODU.HesapKodu, "120 @V 42");
    EXPECT_EQ(d.Satirlar[0].Uye.MUHASEBE_KODU.HesapAdi, "Fatma Güneş");
    EXPECT_EQ(d.Satirlar[0].VergiBenzeri.MUHASEBEKODU.HesapKodu, "360 @K");

    // The paper's maturity gives the year and the month level.
    EXPECT_EQ(d.Satirlar[0].Islem.KAMBIYO_NO, "SN-1");
    const THesapPlaniKodTanimi v = d.KambiyoHesapKodunuCoz(0, "121 05 @V", "SENET");
    EXPECT_EQ(v.HesapKodu, "121 05 2024 03");
    EXPECT_EQ(v.HesapAdi, "MART 2024 VADELİ SENETLER");
    EXPECT_EQ(v.UstHesapAdi, "2024 YILI VADELİ SENETLER");
    // The line's bank (B9) does not exist: the bank level's name begins with a blank.
    EXPECT_EQ(d.KambiyoHesapKodunuCoz(0, "101 @B", "ÇEK").HesapAdi, " ÇEKLERİ");
    EXPECT_EQ(d.KambiyoHesapKodunuCoz(0, "101 @B", "ÇEK").HesapKodu, "101 B1");
    EXPECT_EQ(d.Satirlar[0].Kambiyo.MUHASEBE_VERILEN_CEK.HesapKodu, "103 00");

    // A header without lines, and lines without a header: only the id.
    for (int id : {11, 12, 99}) {
        const TYevmiyeIslemDetay bos(id);
        EXPECT_EQ(bos.IslemListesi.ISLEM_ID, id);
        EXPECT_TRUE(bos.IslemListesi.ACIKLAMA.isEmpty());
        EXPECT_TRUE(bos.Satirlar.empty());
    }
}

TEST_F(DetayTest, BedelsizSatirlarVeAnaKayitKodlari) {
    TYevmiyeKaynakBaslik h;
    h.ISLEM_ID = 1;
    h.ISLEM_KODU = 11;
    h.BEDELSIZ_TOPLAM = Currency(30);
    h.DOVIZ_KURU = 0; // no rate: the foreign-currency total is 0, not a division by zero
    h.KASA_KOD = "K1";
    h.BANKA_KOD = "B2";
    std::vector<TYevmiyeKaynakSatir> l(3);
    for (auto& s : l) {
        s.ISLEM_KODU = 11;
        s.TABLO_KODU = 3;
        s.STOK_KOD = "S-1";
        s.SATIR_ISLEMTIPI = 2;
        s.GIREN_MIKTAR = 3;
        s.BIRIM_FIYAT = 10.1234;
        s.BIRIM_FIYAT_DOVIZ = 2;
    }
    l[0].BORC = Currency::fromRaw(500); // 0.05: given its value back
    l[1].BORC = Currency::fromRaw(600); // 0.06: kept
    l[2].SATIR_ISLEMTIPI = 0;
    l[2].TABLO_KODU = 6;
    l[2].GELIR_GIDER_KOD = "770 01";
    const TYevmiyeIslemDetay d(1, &h, l);
    const TYevmiyeIslemDetay_Islem& a = d.Satirlar[0].Islem;
    EXPECT_EQ(a.BORC, Currency::fromRaw(303702)); // 3 × 10.1234
    EXPECT_EQ(a.BEDELSIZ, a.BORC);
    EXPECT_EQ(a.BEDELSIZ_649, a.BORC - Currency::fromRaw(500));
    EXPECT_EQ(a.BEDELSIZ_ARATOPLAM, Currency(30));
    EXPECT_EQ(a.DOVIZ_BORC, Currency(6));
    EXPECT_EQ(a.DOVIZ_BEDELSIZ_ARATOPLAM, Currency());
    EXPECT_EQ(d.Satirlar[1].Islem.BORC, Currency::fromRaw(600));
    EXPECT_EQ(d.Satirlar[1].Islem.BEDELSIZ, Currency());

    // Stock codes from the templates; the import account of a stock card always, of an expense
    // only inside an import file.
    const TYevmiyeIslemDetay_Stok& st = d.Satirlar[0].Stok;
    EXPECT_EQ(st.MUHASEBEKODUALIS.HesapKodu, "153 08");
    EXPECT_EQ(st.MUHASEBE_SATIS_KDV.HesapKodu, "391 18");
    EXPECT_EQ(st.MUHASEBE_BEDELSIZ_GIDER.HesapKodu, "");
    EXPECT_EQ(st.MUHASEBE_ITHALAT.HesapKodu, "159");
    EXPECT_TRUE(d.Satirlar[2].Gider.MUHASEBE_ITHALAT.HesapKodu.isEmpty());
    EXPECT_EQ(d.Satirlar[2].Gider.KDV_HES.HesapKodu, "191 20");
    EXPECT_EQ(d.Satirlar[2].Gider.MUHASEBE_KODU.HesapKodu, "656 01");
    // The cash box in local currency; a bank account of an unknown kind has no code.
    EXPECT_EQ(d.Satirlar[0].Kasa.MUHASEBEKODU.HesapKodu, "100 TL");
    EXPECT_EQ(d.KasaHesapKodunuCoz(0, "100 @P", "").HesapAdi, "TL KASASI");
    EXPECT_TRUE(d.Satirlar[0].Banka.MuhasebeKodu.HesapKodu.isEmpty());

    // Free sample on a purchase invoice: other stock, and the free-goods income account.
    Kitaplik::TMuhasebeHesapKodlari k;
    YevmiyeHesapKodlari::YevmiyeHesapKodlariBelirle(d, 0, k);
    EXPECT_EQ(k.ASIL.Hesap.Kodu, "157 08");
    EXPECT_EQ(k.ASIL.Tutar, a.BORC);
    EXPECT_EQ(k.BEDELSIZ.Hesap.Kodu, "649 18");
    EXPECT_EQ(k.BEDELSIZ.Tutar, a.BEDELSIZ_649);
}
