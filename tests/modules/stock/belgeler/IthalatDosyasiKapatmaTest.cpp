// Closing an import file on documents saved through the save chain: the costs spread over the
// main products, the balanced voucher, the marks on the file and its lines, the undo, a failure
// half way, and two workstations closing one file.
#include "modules/stock/belgeler/IthalatDosyasiKapatma.h"
#include "modules/stock/IthalatIhracatListeleri.h"
#include "tests/modules/stock/StokOrtami.h"

using namespace StokTest;
using namespace IthalatDosyasiKapatma;

namespace {

class IthalatKapatmaTest : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(Db(),
                 {"DELETE FROM ITHALAT_IHRACAT", "DELETE FROM GIDER",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, GRUP_KODU) VALUES ('M1', 'Makine', 'MK')",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI) VALUES ('M2', 'Yedek Parça')",
                  "INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO) VALUES ('TED', 'Tedarikçi', '1234567890')",
                  "INSERT INTO GIDER (KOD, ADI) VALUES ('NAV', 'Navlun')",
                  "INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, DURUM) VALUES (0, 'I-1', 'T')"});
    }
    // A document whose lines carry the file: stock lines (code, amount) or, without a stock, an
    // expense line of the amount.
    int Belge(int IslemKodu, const char* BelgeNo, std::vector<std::pair<const char*, double>> Satirlar) {
        using namespace OrtakIslemler;
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = IslemKodu;
        b.Baslik.BELGE_NO = QString::fromUtf8(BelgeNo);
        b.Baslik.TARIH = Gun("2024-03-01");
        b.Baslik.CARI_KOD = QStringLiteral("TED");
        for (const auto& [stok, tutar] : Satirlar) {
            TIslemKaydi l;
            IslemKaydiTemizle(l);
            l.ISLEM_KODU = IslemKodu;
            l.TARIH = b.Baslik.TARIH;
            l.BELGE_NO = b.Baslik.BELGE_NO;
            l.CARI_KOD = QStringLiteral("TED");
            l.ITHALATDOSYA = QStringLiteral("I-1");
            if (*stok) {
                l.TABLO_KODU = 3;
                l.STOK_KOD = QString::fromUtf8(stok);
                l.GIREN_MIKTAR = 1;
            } else {
                l.TABLO_KODU = 6;
                l.GELIR_GIDER_KOD = QStringLiteral("NAV");
            }
            l.BORC = Currency::fromDouble(tutar);
            b.Satirlar.push_back(l);
        }
        return fZincir->BelgeKaydet(b);
    }
    // The rows of the file with the stock lines as main products and the rest as costs.
    TKapatmaIstegi Istek(TDagitimTuru Tur = dtTutaraGore) {
        TKapatmaIstegi k;
        k.DosyaNo = QStringLiteral("I-1");
        k.Tarih = Gun("2024-04-30");
        std::vector<TDosyaHareketi> masraflar;
        for (const TDosyaHareketi& h : DosyaHareketleri(Db(), k.DosyaNo)) {
            if (h.TabloKodu == 3) {
                TAnaUrun u;
                u.ID = h.ID;
                u.Miktar = h.Miktar;
                u.Tutar = h.Borc;
                k.AnaUrunler.push_back(u);
            } else {
                masraflar.push_back(h);
                k.Masraflar.push_back(h.ID);
            }
        }
        MaliyetleriDagit(masraflar, k.AnaUrunler, Tur);
        return k;
    }
    QString Tek(const char* Sql) { return Deger(Db(), QString::fromUtf8(Sql)); }
};

TEST_F(IthalatKapatmaTest, KapatmaVeGeriAlma) {
    Belge(11, "F-1", {{"M1", 300}, {"M2", 700}});
    Belge(11, "N-1", {{"", 1000}});
    Belge(66, "X-1", {{"M1", 5000}}); // a deleted document's line never counts
    ASSERT_EQ(DosyaHareketleri(Db(), QStringLiteral("I-1")).size(), 3u);
    TKapatmaIstegi k = Istek();
    ASSERT_EQ(k.AnaUrunler.size(), 2u);
    EXPECT_EQ(k.AnaUrunler[0].IlaveMaliyet, Currency::fromDouble(300));
    EXPECT_EQ(k.AnaUrunler[1].IlaveMaliyet, Currency::fromDouble(700));

    const int id = DosyaKapat(Db(), *fSayac, k);
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT ISLEM_TURU, FIS_TOPLAMI, BELGE_NO, ACIKLAMA FROM MUHFISLISTE "
                                      "WHERE ISLEM_ID = %1")
                           .arg(id)),
        QStringList{"94|2000|N-1|I-1 Nolu İthalat Dosya Kapatılması"});
    // One debit and one credit per row, balanced, from the import accounts to the stock accounts.
    EXPECT_EQ(Satirlar(Db(), QStringLiteral(
                                 "SELECT COUNT(*), SUM(BORC), SUM(ALACAK) FROM MUHFISI WHERE ISLEM_ID = %1")
                                 .arg(id)),
              QStringList{"6|2000|2000"});
    EXPECT_EQ(Satirlar(Db(), QStringLiteral(
                                 "SELECT DISTINCT SUBSTRING(HESAP_KODU FROM 1 FOR 3), BORC > 0, TCKIMLIK "
                                 "FROM MUHFISI WHERE ISLEM_ID = %1 ORDER BY 1")
                                 .arg(id)),
              (QStringList{"153|True|1234567890", "159|False|1234567890"}));
    // The accounts the chart lacked were added with the voucher.
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT COUNT(*) FROM MUHFISI M WHERE M.ISLEM_ID = %1 AND NOT EXISTS "
                                      "(SELECT 1 FROM HESAPPLANI H WHERE H.KOD = M.HESAP_KODU)")
                           .arg(id)),
        QStringList{"0"});
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT DURUM, KAPAMA_ID, TARIH_KAPANIS FROM ITHALAT_IHRACAT")),
              QStringList{QStringLiteral("F|%1|30.04.2024").arg(id)});
    EXPECT_EQ(Satirlar(Db(), QStringLiteral(
                                 "SELECT COALESCE(STOK_KOD, '') || COALESCE(GELIR_GIDER_KOD, ''), "
                                 "COALESCE(BORC_ILAVE, 0), HESAPLANSIN FROM "
                                 "ISLEMLER WHERE ITHALATDOSYA = 'I-1' AND ISLEM_KODU <> 66 ORDER BY ID")),
              (QStringList{"M1|300|T", "M2|700|T", "NAV|0|F"}));

    // The closing voucher as the list's journal page shows it: debits first, credits indented.
    const auto yevmiye = IthalatIhracatListeleri::KapatmaYevmiyesi(Db(), id);
    ASSERT_EQ(yevmiye.size(), 6u);
    EXPECT_TRUE(yevmiye[0].HesapKodu.startsWith(QStringLiteral("153")));
    EXPECT_TRUE(yevmiye[5].HesapKodu.startsWith(QStringLiteral("    159")));
    EXPECT_TRUE(IthalatIhracatListeleri::KapatmaYevmiyesi(Db(), 0).empty());

    // A closed file is not closed again.
    EXPECT_THROW(DosyaKapat(Db(), *fSayac, Istek()), EDosyaKapali);

    EXPECT_TRUE(KapatmaKaydiniSil(Db(), QStringLiteral("I-1")));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_TURU = 94"), "0");
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM MUHFISLISTE WHERE ISLEM_TURU = 94"), "0");
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT DURUM, KAPAMA_ID, TARIH_KAPANIS FROM ITHALAT_IHRACAT")),
              QStringList{"T|0|<null>"});
    EXPECT_EQ(
        Tek("SELECT COUNT(*) FROM ISLEMLER WHERE ITHALATDOSYA = 'I-1' AND (BORC_ILAVE <> 0 OR HESAPLANSIN "
            "= 'F')"),
        "0");
    EXPECT_FALSE(KapatmaKaydiniSil(Db(), QStringLiteral("I-1")));
}

TEST_F(IthalatKapatmaTest, PaylarVeKalanSonSatira) {
    std::vector<TDosyaHareketi> masraf(1);
    masraf[0].Borc = Currency::fromDouble(1000);
    masraf[0].DovizliBorc = Currency::fromDouble(100);
    std::vector<TAnaUrun> u(3);
    for (TAnaUrun& x : u)
        x.Tutar = Currency::fromDouble(50);
    MaliyetleriDagit(masraf, u, dtTutaraGore);
    EXPECT_EQ(u[0].IlaveMaliyet, Currency::fromDouble(333.3));
    EXPECT_EQ(u[1].IlaveMaliyet, Currency::fromDouble(333.3));
    EXPECT_EQ(u[2].IlaveMaliyet, Currency::fromDouble(333.4));
    EXPECT_EQ(u[0].IlaveMaliyetDoviz + u[1].IlaveMaliyetDoviz + u[2].IlaveMaliyetDoviz,
              Currency::fromDouble(100));
    // By quantity with no quantity at all: the divisor is 1, the share the quantity itself.
    std::vector<TAnaUrun> m(2);
    MaliyetleriDagit(masraf, m, dtMiktaraGore);
    EXPECT_EQ(m[0].IlaveMaliyet, Currency());
    EXPECT_EQ(m[1].IlaveMaliyet, Currency::fromDouble(1000));
}

// The costs spread by amount or by quantity, each share to four places and the last product
// taking what the rounded shares leave, so that the extra costs add up to the costs.
TEST_F(IthalatKapatmaTest, DagitimTablosu) {
    struct TUrun {
        double Miktar, Tutar;
    };
    struct {
        TDagitimTuru Tur;
        double Masraf;
        std::vector<TUrun> Urunler;
        std::vector<double> Beklenen;
    } durumlar[] = {
        {dtTutaraGore, 1000, {{1, 300}, {1, 700}}, {300, 700}},
        {dtTutaraGore, 1000, {{1, 50}, {1, 50}, {1, 50}}, {333.3, 333.3, 333.4}},
        {dtMiktaraGore, 1000, {{1, 900}, {3, 100}}, {250, 750}},
        {dtMiktaraGore, 100, {{1, 0}, {1, 0}, {1, 0}}, {33.33, 33.33, 33.34}},
        {dtTutaraGore, 1000, {{2, 500}}, {1000}},
        {dtTutaraGore, 0, {{1, 300}, {1, 700}}, {0, 0}},
    };
    for (const auto& d : durumlar) {
        std::vector<TDosyaHareketi> masraf(1);
        masraf[0].Borc = Currency::fromDouble(d.Masraf);
        std::vector<TAnaUrun> urunler;
        for (const TUrun& u : d.Urunler) {
            TAnaUrun a;
            a.Miktar = u.Miktar;
            a.Tutar = Currency::fromDouble(u.Tutar);
            urunler.push_back(a);
        }
        MaliyetleriDagit(masraf, urunler, d.Tur);
        std::vector<double> bulunan;
        for (const TAnaUrun& u : urunler)
            bulunan.push_back(u.IlaveMaliyet.toDouble());
        EXPECT_EQ(bulunan, d.Beklenen) << d.Masraf << " / " << d.Urunler.size();
    }
}

// A main product or cost id that is no line of the file (a grid left from another file) changes
// nothing on that line.
TEST_F(IthalatKapatmaTest, BaskaDosyaninSatiriYazilmaz) {
    Calistir(Db(), {"INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, DURUM) VALUES (0, 'I-2', 'T')"});
    Belge(11, "F-1", {{"M1", 300}});
    Belge(11, "N-1", {{"", 100}});
    TKapatmaIstegi k = Istek();
    const QString baska = Tek("SELECT MAX(ID) FROM ISLEMLER WHERE TABLO_KODU = 6");
    Calistir(Db(), {QStringLiteral("UPDATE ISLEMLER SET ITHALATDOSYA = 'I-2' WHERE ID = %1").arg(baska)});
    TAnaUrun yabanci;
    yabanci.ID = baska.toInt();
    yabanci.IlaveMaliyet = Currency::fromDouble(50);
    k.AnaUrunler.push_back(yabanci);
    k.Masraflar.push_back(baska.toInt());
    DosyaKapat(Db(), *fSayac, k);
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT COALESCE(BORC_ILAVE, 0), COALESCE(HESAPLANSIN, 'T') FROM "
                                            "ISLEMLER WHERE ID = %1")
                                 .arg(baska)),
              QStringList{"0|T"});
}

TEST_F(IthalatKapatmaTest, YaridaKalanKapatmaHicbirSeyBirakmaz) {
    Belge(11, "F-1", {{"M1", 300}, {"M2", 700}});
    Belge(11, "N-1", {{"", 1000}});
    TKapatmaIstegi k = Istek();
    k.Ortasinda = [](fb::Transaction&) { throw Exception(QStringLiteral("yarıda")); };
    EXPECT_ANY_THROW(DosyaKapat(Db(), *fSayac, k));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM MUHFISI WHERE ISLEM_TURU = 94"), "0");
    EXPECT_EQ(Tek("SELECT DURUM FROM ITHALAT_IHRACAT"), "T");
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM ISLEMLER WHERE BORC_ILAVE <> 0 OR HESAPLANSIN = 'F'"), "0");
}

TEST_F(IthalatKapatmaTest, IkiIstasyonBirDosya) {
    Belge(11, "F-1", {{"M1", 300}, {"M2", 700}});
    Belge(11, "N-1", {{"", 1000}});
    auto ikinci = TestSupport::databaseFor(OrtakVeritabaniYolu());
    ikinci->Open();
    SayacServisi::TSayacServisi sayac2(ikinci.get());
    TKapatmaIstegi b = Istek();
    b.BeklemeSuresiMs = 1000;
    // While this workstation holds the file, the other one is told it is busy.
    TKapatmaIstegi a = Istek();
    a.Ortasinda = [&](fb::Transaction&) {
        EXPECT_THROW(DosyaKapat(*ikinci, sayac2, b), OrtakIslemler::EBelgeMesgul);
    };
    DosyaKapat(Db(), *fSayac, a);
    // Once it has closed it, the other one is told the file is closed.
    EXPECT_THROW(DosyaKapat(*ikinci, sayac2, b), EDosyaKapali);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM MUHFISLISTE WHERE ISLEM_TURU = 94"), "1");
}

TEST_F(IthalatKapatmaTest, DosyaListesiDurumlari) {
    using namespace IthalatIhracatListeleri;
    Calistir(
        Db(),
        {"INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, DURUM, CARI_KOD, TARIH_ACILIS) VALUES (0, 'I-2', 'F', "
         "'TED', '2024-02-01')",
         "INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, TARIH_ACILIS) VALUES (0, 'I-3', '2024-03-01')",
         "INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, DURUM) VALUES (1, 'E-1', 'F')",
         "UPDATE ITHALAT_IHRACAT SET TARIH_ACILIS = '2024-01-01' WHERE DOSYA_NO = 'I-1'"});
    const auto nolar = [](const std::vector<TDosyaSatiri>& l) {
        QStringList r;
        for (const auto& d : l)
            r << d.DosyaNo;
        return r;
    };
    struct {
        TDurumFiltresi Durum;
        const char* Cari;
        const char* Tarih1;
        QStringList Beklenen;
    } durumlar[] = {
        {dfTumu, "", "", {"I-3", "I-2", "I-1"}},
        {dfAcik, "", "", {"I-3", "I-1"}}, // an empty state is open
        {dfKapali, "", "", {"I-2"}},      // the closed ones only
        {dfTumu, "TED", "", {"I-2"}},
        {dfTumu, "", "2024-02-01", {"I-3", "I-2"}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(nolar(DosyaListesi(Db(), 0, d.Durum, QString::fromUtf8(d.Cari),
                                     *d.Tarih1 ? Gun(d.Tarih1) : TDateTime(), TDateTime())),
                  d.Beklenen)
            << d.Durum << d.Cari;
    EXPECT_EQ(nolar(DosyaListesi(Db(), 1, dfKapali, {}, {}, {})), QStringList{"E-1"});
}

} // namespace
