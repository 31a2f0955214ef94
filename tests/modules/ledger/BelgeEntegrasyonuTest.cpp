// Journal vouchers built by the save chain from real documents on a firm-year database: the
// amounts to the kuruş, rebuilds, integrated vouchers, kinds without a voucher and the texts cut to
// their columns.
#include "modules/ledger/BelgeEntegrasyonu.h"

#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeKayitlari.h"
#include "modules/documents/BelgeYazici.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/ledger/DefterOrtami.h"
#include "tests/modules/ledger/FaturaOrnegi.h"

using namespace OrtakIslemler;
using namespace BelgeTest;
using Kitaplik::TYevmiyeMaddesi;
using namespace FaturaOrnegi;

namespace {

class EntegrasyonTest : public TBelgeTesti {
protected:
    static void SetUpTestSuite() {
        auto db = TestSupport::databaseFor(OrtakVeritabaniYolu());
        db->Open();
        AnaKayitlariKur(*db);
        Calistir(*db,
                 {QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('UZUN-CARI-KOD15', "
                                 "'Kodsuz', 0)")});
    }
    void SetUp() override {
        TBelgeTesti::SetUp();
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        DefterOrtami::VarsayilanSablonlar();
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        fZincir = std::make_unique<TBelgeZinciri>(Db(), *fSayac, &fServis);
    }
    void TearDown() override {
        fZincir.reset();
        fSayac.reset();
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    // The voucher's lines, one a line: account|debit|credit|identity number.
    std::string Fis(int IslemID) {
        return Satirlar(Db(), QStringLiteral("SELECT HESAP_KODU, BORC, ALACAK, TCKIMLIK FROM MUHFISI WHERE "
                                             "ISLEM_ID = %1 ORDER BY ID")
                                  .arg(IslemID))
            .join(u'\n')
            .toStdString();
    }
    std::string Baslik(int IslemID, const char* Sutunlar) {
        return Deger(Db(), QStringLiteral("SELECT %1 FROM MUHFISLISTE WHERE ISLEM_ID = %2")
                               .arg(QString::fromLatin1(Sutunlar))
                               .arg(IslemID))
            .toStdString();
    }
    int Sayi(const QString& Tablo, int IslemID) {
        return TestSupport::SatirSayisi(Db(), Tablo, QStringLiteral("ISLEM_ID = %1").arg(IslemID));
    }

    BelgeEntegrasyonu::TYevmiyeServisi fServis;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<TBelgeZinciri> fZincir;
};

} // namespace

// Two 18 % lines and one 8 % line: per line the VAT is 1.81 + 1.81 + 0.40, on the invoice 3.61 +
// 0.40. The kuruş goes once onto the larger 391 line and the voucher balances.
TEST_F(EntegrasyonTest, SatisFaturasininFisiKurusunaKadarDengeli) {
    TBelgeKaydi b = SatisFaturasi(QStringLiteral("FTR-2024-0000012345"),
                                  {{"S18", Para("10.03"), Para("1.8054")},
                                   {"S18", Para("10.03"), Para("1.8054")},
                                   {"S08", Para("5.00"), Para("0.40")}},
                                  {Para("3.61"), Para("0.40")});
    const int id = fZincir->BelgeKaydet(b);
    const std::string beklenen = "120 1234567890|29,07|0|1234567890\n"
                                 "600 18|0|20,06|1234567890\n"
                                 "391 18|0|3,61|1234567890\n"
                                 "600 08|0|5|1234567890\n"
                                 "391 08|0|0,4|1234567890";
    EXPECT_EQ(Fis(id), beklenen);
    // The total is the debit side before the correction; the document number is cut to 16.
    EXPECT_EQ(
        Baslik(id, "FIS_TOPLAMI, ISLEM_TURU, ENTEGRE_EDILDI, DEGISTI, KULLANICI_ONAYI, BELGE_NO, SILINDI"),
        "29,07|13|F|F|T|FTR-2024-0000012|<null>");
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT DISTINCT BELGE_NO || '/' || ACIKLAMA || '/' || ISLEM_TURU FROM "
                                   "MUHFISI WHERE ISLEM_ID = %1")
                        .arg(id))
            .toStdString(),
        "FTR-2024-0000012/ABC LTD/13");

    // Saving it again replaces the voucher with new rows; an integrated one stays integrated and
    // shows as changed.
    const QString eskiIdler =
        Satirlar(Db(), QStringLiteral("SELECT ID FROM MUHFISI WHERE ISLEM_ID = %1").arg(id)).join(u',');
    Calistir(Db(),
             {QStringLiteral("UPDATE MUHFISLISTE SET ENTEGRE_EDILDI = 'T' WHERE ISLEM_ID = %1").arg(id)});
    b.Baslik.ENTEGRE_EDILSIN = QStringLiteral("H");
    fZincir->BelgeKaydet(b);
    EXPECT_EQ(Fis(id), beklenen);
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_ID = %1 AND ID IN (%2)")
                              .arg(id)
                              .arg(eskiIdler))
                  .toStdString(),
              "0");
    EXPECT_EQ(Baslik(id, "COUNT(*), MIN(ENTEGRE_EDILDI), MIN(DEGISTI), MIN(KULLANICI_ONAYI), MIN(SILINDI)"),
              "1|T|T|F|<null>");

    // Deleting an integrated document keeps its header marked deleted, without lines.
    ASSERT_TRUE(fZincir->BelgeyiSil(id));
    EXPECT_EQ(Baslik(id, "COUNT(*), MIN(SILINDI)"), "1|T");
    EXPECT_EQ(Sayi("MUHFISI", id), 0);
}

// The smallest amounts: the 8 % VAT of 0.06 (0.0048) is nothing to the kuruş, on the line and on
// the invoice, so the voucher has no 391 08 line and balances with the four others.
TEST_F(EntegrasyonTest, KurusAltiKdvSatirYazmaz) {
    TBelgeKaydi b =
        SatisFaturasi(QStringLiteral("F-KURUS"),
                      {{"S18", Para("10.00"), Para("1.80")}, {"S08", Para("0.06"), Para("0.0048")}},
                      {Para("1.80"), Currency()});
    const int id = fZincir->BelgeKaydet(b);
    EXPECT_EQ(Fis(id), "120 1234567890|11,86|0|1234567890\n"
                       "600 18|0|10|1234567890\n"
                       "391 18|0|1,8|1234567890\n"
                       "600 08|0|0,06|1234567890");
    EXPECT_EQ(Baslik(id, "FIS_TOPLAMI"), "11,86");
}

// Lines of the same account, description and document number merge; EKLENMESİN lines and lines
// whose debit equals their credit write nothing; a voucher of such lines only is not written and
// the old one is gone.
TEST_F(EntegrasyonTest, DengeliSatirlarVeEklenmeyenlerYazilmaz) {
    TBelgeKaydi b =
        SatisFaturasi(QStringLiteral("F-1"), {{"S18", Currency(100), Currency(18)}}, {Currency(18)});
    TIslemKaydi dis = b.Satirlar[1];
    dis.KOD2 = QStringLiteral("EKLENMESİN");
    dis.ALACAK = Currency(500);
    b.Satirlar.push_back(dis);
    const int id = fZincir->BelgeKaydet(b);
    EXPECT_EQ(Fis(id), "120 1234567890|118|0|1234567890\n600 18|0|100|1234567890\n391 18|0|18|1234567890");

    // A current-account line with equal debit and credit, and nothing else.
    b.Satirlar.resize(1);
    b.Satirlar[0].ALACAK = b.Satirlar[0].BORC;
    fZincir->BelgeKaydet(b);
    EXPECT_EQ(Sayi("MUHFISI", id), 0);
    EXPECT_EQ(Sayi("MUHFISLISTE", id), 0);
}

// A kind without a voucher loses the one it has, header and lines, and stray lines without a
// header too, so nothing is posted twice.
TEST_F(EntegrasyonTest, IrsaliyeFisiniKaybeder) {
    TBelgeKaydi b = SatisFaturasi(QStringLiteral("I-1"), {{"S18", Currency(10), Currency()}}, {});
    const int id = fZincir->BelgeKaydet(b);
    ASSERT_EQ(Sayi("MUHFISLISTE", id), 1);
    b.Baslik.ISLEM_KODU = 22;
    for (TIslemKaydi& l : b.Satirlar)
        l.ISLEM_KODU = 22;
    fZincir->BelgeKaydet(b);
    EXPECT_EQ(Sayi("MUHFISLISTE", id), 0);
    EXPECT_EQ(Sayi("MUHFISI", id), 0);

    Calistir(
        Db(),
        {QStringLiteral("INSERT INTO MUHFISI (ISLEM_ID, HESAP_KODU, BORC) VALUES (%1, '120', 5)").arg(id)});
    BelgeEntegrasyonu::BelgeEntegrasyonuYap(Db(), id);
    EXPECT_EQ(Sayi("MUHFISI", id), 0);
}

// A rebuild on request waits its turn behind another workstation's save of the document; past the
// wait time it ends with the busy message and leaves the voucher as it was.
TEST_F(EntegrasyonTest, YenidenKurulumBelgeninSirasiniBekler) {
    TBelgeKaydi b = SatisFaturasi(QStringLiteral("S-1"), {{"S18", Currency(10), Currency()}}, {});
    const int id = fZincir->BelgeKaydet(b);
    const std::string fis = Fis(id);
    auto diger = TestSupport::databaseFor(OrtakVeritabaniYolu());
    diger->Open();
    {
        TKayitSirasi tutan(*diger, 1000);
        tutan.BelgeSirasiAl(id);
        EXPECT_THROW(BelgeEntegrasyonu::BelgeEntegrasyonuYap(Db(), id, 1000), EBelgeMesgul);
        EXPECT_EQ(Fis(id), fis);
    }
    BelgeEntegrasyonu::BelgeEntegrasyonuYap(Db(), id, 1000);
    EXPECT_EQ(Fis(id), fis);
}

// The re-save of an invoice fails while the real ledger writes its third voucher line: the stored
// document, its voucher, its history and the chart (accounts the failed build added for the new 8 %
// line included) stay exactly as they were, every column of every row.
TEST_F(EntegrasyonTest, FisYazilirkenHataEskiBelgeyiVeFisiniBozmaz) {
    TBelgeKaydi b =
        SatisFaturasi(QStringLiteral("H-1"), {{"S18", Currency(100), Currency(18)}}, {Currency(18)});
    const int id = fZincir->BelgeKaydet(b);
    const auto durum = [&] {
        QStringList r;
        for (const char* t : {"ISLEMLISTE", "ISLEMLER", "MUHFISLISTE", "MUHFISI", "LOG"})
            r << Satirlar(Db(), QStringLiteral("SELECT * FROM %1 WHERE ISLEM_ID = %2 ORDER BY ID")
                                    .arg(QString::fromLatin1(t))
                                    .arg(id));
        r << Satirlar(Db(), QStringLiteral("SELECT * FROM HESAPPLANI ORDER BY ID"));
        return r.join(u'\n').toStdString();
    };
    const std::string once = durum();
    ASSERT_EQ(Sayi("MUHFISI", id), 3);
    Calistir(Db(),
             {QStringLiteral("CREATE EXCEPTION TEST_FIS_HATASI 'fiş satırı yazılamadı'"),
              QStringLiteral("CREATE TRIGGER TEST_FIS_HATASI FOR MUHFISI BEFORE INSERT AS BEGIN IF ((SELECT "
                             "COUNT(*) FROM MUHFISI WHERE ISLEM_ID = NEW.ISLEM_ID) = 2) THEN EXCEPTION "
                             "TEST_FIS_HATASI; END")});
    TBelgeKaydi yeni = SatisFaturasi(
        QStringLiteral("H-1"), {{"S18", Currency(200), Currency(36)}, {"S08", Currency(50), Currency(4)}},
        {Currency(36), Currency(4)});
    yeni.Baslik.ISLEM_ID = id;
    EXPECT_ANY_THROW(fZincir->BelgeKaydet(yeni));
    EXPECT_EQ(durum(), once);
    Calistir(Db(), {QStringLiteral("DROP TRIGGER TEST_FIS_HATASI"),
                    QStringLiteral("DROP EXCEPTION TEST_FIS_HATASI")});

    // Saved again without the fault, the new voucher and the new line's accounts are there.
    fZincir->BelgeKaydet(yeni);
    EXPECT_EQ(Fis(id), "120 1234567890|290|0|1234567890\n600 18|0|200|1234567890\n391 18|0|36|1234567890\n"
                       "600 08|0|50|1234567890\n391 08|0|4|1234567890");
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM HESAPPLANI WHERE KOD IN ('600 08', '391 08')"))
                  .toStdString(),
              "2");
}

// Texts longer than their columns are cut: the description to 73, an identity number taken from a
// long current-account code to 11. A UUID no document carries builds nothing.
TEST_F(EntegrasyonTest, MetinlerSutunGenisligindeKesilir) {
    TBelgeKaydi b = SatisFaturasi(QStringLiteral("K-1"), {{"S18", Currency(10), Currency()}}, {});
    b.Baslik.CARI_KOD = QStringLiteral("UZUN-CARI-KOD15");
    for (TIslemKaydi& l : b.Satirlar)
        l.CARI_KOD = b.Baslik.CARI_KOD;
    Calistir(Db(), {QStringLiteral("UPDATE CARI SET UNVANI = '%1', ADI_SOYADI = '%2' WHERE KODU = "
                                   "'UZUN-CARI-KOD15'")
                        .arg(QString(50, u'Ş'), QString(50, u'Ğ'))});
    const int id = fZincir->BelgeKaydet(b);
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT MIN(CHAR_LENGTH(ACIKLAMA)) || '|' || MIN(TCKIMLIK) FROM MUHFISI "
                                   "WHERE ISLEM_ID = %1")
                        .arg(id))
            .toStdString(),
        "73|UZUN-CARI-K");
    EXPECT_EQ(Baslik(id, "CHAR_LENGTH(ACIKLAMA)"), "73");

    fb::Transaction tr(&Db());
    KayitIslemiBaslat(tr, 5000);
    BelgeEntegrasyonu::BelgeyiUUIDIleEntegreEt(Db(), tr, QStringLiteral("yok-boyle-bir-fatura"));
    tr.Commit();
    EXPECT_EQ(Sayi("MUHFISLISTE", id), 1);
}

// The rounding difference of an invoice, put once on its largest VAT line of the invoice's side.
TEST(KurusFarki, EnBuyukKdvSatirinaBirKezEklenir) {
    struct Satir {
        const char* Kod;
        const char* Borc;
        const char* Alacak;
    };
    struct Durum {
        int Tur;
        std::vector<Satir> Satirlar;
        std::vector<const char*> Beklenen; // debit/credit of every line afterwards
    };
    const std::vector<Durum> durumlar = {
        // Purchase: credits exceed debits by 0.03; only the larger of two 191 lines takes it.
        {11,
         {{"153 18", "100", "0"}, {"191 18", "18", "0"}, {"191 08", "0.8", "0"}, {"320 01", "0", "118.83"}},
         {"100/0", "18.03/0", "0.8/0", "0/118.83"}},
        // Sale: debits exceed credits by 0.01 on the 391 line.
        {13,
         {{"120 01", "29.07", "0"},
          {"600 18", "0", "20.06"},
          {"391 18", "0", "3.62"},
          {"391 08", "0", "0.4"},
          {"600 08", "0", "5"}},
         {"29.07/0", "0/20.06", "0/3.61", "0/0.4", "0/5"}},
        // 0.05 or more is not a rounding difference.
        {11,
         {{"153 18", "100", "0"}, {"191 18", "18", "0"}, {"320 01", "0", "118.05"}},
         {"100/0", "18/0", "0/118.05"}},
        // Other kinds, and an invoice without a VAT line of its side, stay as they are.
        {50, {{"191 18", "18", "0"}, {"320 01", "0", "18.01"}}, {"18/0", "0/18.01"}},
        {13, {{"120 01", "10.01", "0"}, {"600 18", "0", "10"}}, {"10.01/0", "0/10"}},
    };
    for (const Durum& d : durumlar) {
        TYevmiyeMaddesi m;
        for (const Satir& s : d.Satirlar) {
            Kitaplik::TYevmiyeSatiri& y = m.Add();
            y.MuhasebeKodu = QString::fromLatin1(s.Kod);
            y.Borc = Para(s.Borc);
            y.Alacak = Para(s.Alacak);
            y.IslemKodu = d.Tur;
        }
        BelgeEntegrasyonu::KurusFarkiniDuzelt(m);
        std::vector<std::string> sonuc;
        for (int i = 0; i < m.Count(); ++i)
            sonuc.push_back(
                (m.Items(i).Borc.toString(u'.') + u'/' + m.Items(i).Alacak.toString(u'.')).toStdString());
        EXPECT_EQ(sonuc, std::vector<std::string>(d.Beklenen.begin(), d.Beklenen.end())) << d.Tur;
    }
}

namespace {

// A header and a line with a distinct value in every field the ledger takes.
TIslemListesiKaydi OrnekBaslik() {
    TIslemListesiKaydi h;
    IslemListesiKaydiTemizle(h);
    h.ISLEM_ID = 7;
    h.ISLEM_KODU = 11;
    h.DOVIZ_CINSI = 4;
    h.TARIH = TDateTime(45000);
    h.ACIKLAMA = "Açıklama";
    h.ENTEGRE_EDILSIN = "E";
    h.BELGE_NO = "B-1";
    h.KOD = "1";
    h.KOD2 = "2";
    h.KOD3 = "3";
    h.CARI_KOD = "C";
    h.KASA_KOD = "K";
    h.BANKA_KOD = "B";
    h.UYE_NO = "42";
    h.YAZAR_KASA_FISIDIR = true;
    h.KDV_ISTISNA_SEBEBI = "301";
    h.OZEL_KOD = "O1";
    h.OZEL_KOD10 = "O10";
    h.KDV_TEVKIFAT = Currency(9);
    h.BEDELSIZ_TOPLAM = Currency(30);
    h.DOVIZ_KURU = 31.5;
    return h;
}

TIslemKaydi OrnekSatir() {
    TIslemKaydi l;
    IslemKaydiTemizle(l);
    l.TARIH = TDateTime(45001);
    l.VADE = TDateTime(45031);
    l.BELGE_NO = "B-2";
    l.ISLEM_KODU = 11;
    l.TABLO_KODU = 3;
    l.SATIR_ISLEMTIPI = 5;
    l.BORC = Currency(1);
    l.ALACAK = Currency(2);
    l.BIRIM_FIYAT = 3.5;
    l.BIRIM_FIYAT_DOVIZ = 4.5;
    l.GIREN_MIKTAR = 5;
    l.CIKAN_MIKTAR = 6;
    l.KDV_TUTAR = Currency(3);
    l.KDV_TEVKIFAT = Currency(4);
    l.OTV_TUTAR = Currency(5);
    l.STOPAJ_TUTAR = Currency(6);
    l.OZISLEM = Currency(7);
    l.ISKONTO_TUTAR = Currency(8);
    l.DOVIZLI_BORC = Currency(9);
    l.DOVIZLI_ALACAK = Currency(10);
    l.DOVIZ_KDV_TUTAR = Currency(11);
    l.DOVIZ_KDV_TEVKIFAT = Currency(12);
    l.DOVIZ_OTV_TUTAR = Currency(13);
    l.DOVIZ_STOPAJ_TUTAR = Currency(14);
    l.DOVIZ_OZISLEM = Currency(15);
    l.KOD2 = "EKLENMESİN";
    l.CARI_KOD = "C";
    l.KASA_KOD = "K";
    l.BANKA_KOD = "B";
    l.ITHALATDOSYA = "I";
    l.IHRACATDOSYA = "H";
    l.KAMBIYO_ID = 20;
    l.UYE_NO = "U";
    l.STOK_KOD = "S";
    l.GELIR_GIDER_KOD = "G";
    l.GELIR_KOD = "L";
    return l;
}

void BaslikDogrula(const YevmiyeIslemDetay::TYevmiyeKaynakBaslik& b) {
    EXPECT_EQ(b.ISLEM_ID, 7);
    EXPECT_EQ(b.ISLEM_KODU, 11);
    EXPECT_EQ(b.DOVIZ_CINSI, 4);
    EXPECT_EQ(b.TARIH, TDateTime(45000));
    EXPECT_EQ(b.ACIKLAMA + b.ENTEGRE_EDILSIN + b.BELGE_NO + b.KOD + b.KOD2 + b.KOD3, "AçıklamaEB-1123");
    EXPECT_EQ(b.CARI_KOD + b.KASA_KOD + b.BANKA_KOD + b.UYE_NO + b.KDV_ISTISNA_SEBEBI, "CKB42301");
    EXPECT_TRUE(b.YAZAR_KASA_FISIDIR);
    EXPECT_EQ(b.OZEL_KOD[0], "O1");
    EXPECT_EQ(b.OZEL_KOD[9], "O10");
    EXPECT_EQ(b.KDV_TEVKIFAT, Currency(9));
    EXPECT_EQ(b.BEDELSIZ_TOPLAM, Currency(30));
    EXPECT_EQ(b.DOVIZ_KURU, 31.5);
}

void SatirDogrula(const YevmiyeIslemDetay::TYevmiyeKaynakSatir& s) {
    EXPECT_EQ(s.TARIH, TDateTime(45001));
    EXPECT_EQ(s.VADE, TDateTime(45031));
    EXPECT_EQ(s.BELGE_NO, "B-2");
    EXPECT_EQ(std::vector<int>({s.ISLEM_KODU, s.TABLO_KODU, s.SATIR_ISLEMTIPI, s.KAMBIYO_ID}),
              std::vector<int>({11, 3, 5, 20}));
    EXPECT_EQ(std::vector<double>({s.BIRIM_FIYAT, s.BIRIM_FIYAT_DOVIZ, s.GIREN_MIKTAR, s.CIKAN_MIKTAR}),
              std::vector<double>({3.5, 4.5, 5, 6}));
    const std::vector<Currency> tutarlar = {s.BORC,
                                            s.ALACAK,
                                            s.KDV_TUTAR,
                                            s.KDV_TEVKIFAT,
                                            s.OTV_TUTAR,
                                            s.STOPAJ_TUTAR,
                                            s.OZISLEM,
                                            s.ISKONTO_TUTAR,
                                            s.DOVIZLI_BORC,
                                            s.DOVIZLI_ALACAK,
                                            s.DOVIZ_KDV_TUTAR,
                                            s.DOVIZ_KDV_TEVKIFAT,
                                            s.DOVIZ_OTV_TUTAR,
                                            s.DOVIZ_STOPAJ_TUTAR,
                                            s.DOVIZ_OZISLEM};
    for (size_t i = 0; i < tutarlar.size(); ++i)
        EXPECT_EQ(tutarlar[i], Currency(int(i) + 1)) << i;
    EXPECT_EQ(s.KOD2 + s.CARI_KOD + s.KASA_KOD + s.BANKA_KOD + s.ITHALATDOSYA + s.IHRACATDOSYA + s.UYE_NO +
                  s.STOK_KOD + s.GELIR_GIDER_KOD + s.GELIR_KOD,
              "EKLENMESİNCKBIHUSGL");
}

} // namespace

// What the ledger takes from the document's records, field by field.
TEST(KaynakKayitlari, BelgeKayitlarindanDoldurulur) {
    BaslikDogrula(YevmiyeIslemDetay::KaynakBaslik(OrnekBaslik()));
    SatirDogrula(YevmiyeIslemDetay::KaynakSatir(OrnekSatir()));
}

// The ledger reads back only the columns it takes; every one of them comes back as written.
TEST_F(EntegrasyonTest, KaynakKayitlariKaydedilenBelgedenOkunur) {
    fb::Database& db = DefterOrtami::Veritabani();
    fb::Transaction tr(&db);
    KayitIslemiBaslat(tr, 5000);
    TBelgeYazici yazici(db, tr);
    TIslemListesiKaydi h = OrnekBaslik();
    yazici.IslemListesiKaydiniYaz(h);
    TIslemKaydi l = OrnekSatir();
    l.ISLEM_ID = h.ISLEM_ID;
    yazici.IslemKaydiniYaz(l);
    YevmiyeIslemDetay::TYevmiyeKaynakBaslik b;
    std::vector<YevmiyeIslemDetay::TYevmiyeKaynakSatir> satirlar;
    ASSERT_TRUE(YevmiyeIslemDetay::KaynakKayitlariniOku(db, &tr, h.ISLEM_ID, b, satirlar));
    BaslikDogrula(b);
    ASSERT_EQ(satirlar.size(), 1u);
    SatirDogrula(satirlar[0]);
    tr.Rollback();
}

namespace {

class MaddeTest : public DefterOrtami::DefterTest {
protected:
    static void SetUpTestSuite() {
        Kitaplik::Oturum().FirmaVeritabani = &DefterOrtami::Veritabani();
        for (const char* s :
             {"DELETE FROM CARI", "DELETE FROM STOK", "DELETE FROM GIDER",
              "INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('S9', 'Tedarik AŞ', 1)",
              "INSERT INTO STOK (STOK_KODU, STOK_ADI, ALISKDVORAN) VALUES ('S-1', 'Çay', 8)",
              "INSERT INTO STOK (STOK_KODU, STOK_ADI, ALISKDVORAN) VALUES ('S-2', 'Şeker', 8)",
              "INSERT INTO GIDER (KOD, ADI) VALUES ('770 01', 'Masraf')"})
            DefterOrtami::Calistir(QString::fromUtf8(s));
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
    }
    void SetUp() override {
        DefterTest::SetUp();
        DefterOrtami::VarsayilanSablonlar();
        ProgramAyarlari::AyarKaynagiAyarla(&Ayarlar());
        Ayarlar().Degerler.clear();
    }
    void TearDown() override {
        ProgramAyarlari::AyarKaynagiAyarla(nullptr);
        DefterTest::TearDown();
    }
    // The voucher of a document to supplier S9: account/debit/credit/identity number, one a line.
    static std::string Madde(uint16_t Tur, std::vector<YevmiyeIslemDetay::TYevmiyeKaynakSatir> Satirlar) {
        YevmiyeIslemDetay::TYevmiyeKaynakBaslik h;
        h.ISLEM_ID = 5;
        h.ISLEM_KODU = Tur;
        h.CARI_KOD = "S9";
        for (auto& s : Satirlar)
            s.ISLEM_KODU = Tur;
        YevmiyeIslemDetay::TYevmiyeIslemDetay d(5, &h, Satirlar);
        TYevmiyeMaddesi m;
        BelgeEntegrasyonu::YevmiyeMaddesiniKur(d, m);
        QStringList r;
        for (int i = 0; i < m.Count(); ++i) {
            const Kitaplik::TYevmiyeSatiri& s = m.Items(i);
            r << QStringLiteral("%1/%2/%3/%4")
                     .arg(s.MuhasebeKodu, s.Borc.toString(u'.'), s.Alacak.toString(u'.'), s.TCKimlik);
        }
        return r.join(u'\n').toStdString();
    }
    static YevmiyeIslemDetay::TYevmiyeKaynakSatir Satir(uint16_t Tablo, Currency Borc, Currency Alacak,
                                                        const char* Stok = "", Currency Kdv = {}) {
        YevmiyeIslemDetay::TYevmiyeKaynakSatir s;
        s.TABLO_KODU = Tablo;
        s.BORC = Borc;
        s.ALACAK = Alacak;
        s.STOK_KOD = QString::fromLatin1(Stok);
        s.KDV_TUTAR = Kdv;
        s.GELIR_GIDER_KOD = Tablo == 6 ? QStringLiteral("770 01") : QString();
        s.CARI_KOD = Tablo == 1 ? QStringLiteral("S9") : QString();
        return s;
    }
};

} // namespace

// Lines of one account, description and document number merge into one; with setting 144 lines of
// different stock codes stay apart; the supplier's code is the identity number of every line.
TEST_F(MaddeTest, AyniHesabinSatirlariBirlesir) {
    const std::vector<YevmiyeIslemDetay::TYevmiyeKaynakSatir> alis = {
        Satir(3, Currency(100), {}, "S-1", Currency(8)), Satir(3, Currency(50), {}, "S-2", Currency(4)),
        Satir(1, {}, Currency(162))};
    EXPECT_EQ(Madde(11, alis), "153 08/150/0/S9\n191 08/12/0/S9\n320 S9/0/162/S9");
    Ayarlar().Degerler.insert(QStringLiteral("ENTEGRE_STOK_KOD_AYRI"), Variant(QStringLiteral("Evet")));
    EXPECT_EQ(Madde(11, alis), "153 08/100/0/S9\n191 08/12/0/S9\n153 08/50/0/S9\n320 S9/0/162/S9");
}

// An outgoing bank transfer never merges, and its expense rows carry no identity number; the
// same rows in another kind merge and carry it.
TEST_F(MaddeTest, GidenHavaleBirlestirmezMasrafSatirindaKimlikYok) {
    const std::vector<YevmiyeIslemDetay::TYevmiyeKaynakSatir> satirlar = {
        Satir(1, Currency(30), {}), Satir(6, Currency(1), {}), Satir(6, Currency(2), {})};
    EXPECT_EQ(Madde(6, satirlar), "320 S9/30/0/S9\n656 01/1/0/\n656 01/2/0/");
    EXPECT_EQ(Madde(50, satirlar), "320 S9/30/0/S9\n656 01/3/0/S9");
}
