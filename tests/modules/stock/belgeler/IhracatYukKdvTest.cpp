// The VAT borne on an export file: one row per purchase invoice of the file's lines, its workbook
// read back.
#include "modules/stock/belgeler/IhracatYukKdv.h"
#include "import/XlsxOkuyucu.h"
#include "modules/stock/IthalatIhracatListeleri.h"
#include "tests/modules/stock/StokOrtami.h"

#include <QTemporaryDir>

using namespace StokTest;

namespace {

// Each test starts from the stocks A and B, whose units differ, one supplier and one open export
// file, E-1, whose IADE_ISLEM_TURU is 301. Documents go in through the save chain held by the base
// fixture, so the base SetUp has to run before the rows are inserted.
class IhracatYukKdvTest : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        // The file table is emptied first, so the tests meet just the files they insert
        // themselves.
        Calistir(
            Db(),
            {"DELETE FROM ITHALAT_IHRACAT",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('A', 'Pamuk', 'Kg')",
             "INSERT INTO STOK (STOK_KODU, STOK_ADI, BIRIM) VALUES ('B', 'İplik', 'Top')",
             "INSERT INTO CARI (KODU, UNVANI, VERGI_NO_TCNO) VALUES ('S1', 'Şahin Tekstil', '9876543210')",
             "INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, DURUM, IADE_ISLEM_TURU) VALUES (1, 'E-1', 'T', "
             "'301')"});
    }
    // An invoice of the kind: lines (stock, quantity, VAT, on the file or not).
    int Fatura(int Kod, const char* No, std::vector<std::tuple<const char*, double, double, bool>> Satirlar) {
        using namespace OrtakIslemler;
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        b.Baslik.ISLEM_KODU = Kod;
        b.Baslik.BELGE_NO = QString::fromUtf8(No);
        b.Baslik.TARIH = Gun("2024-05-02");
        b.Baslik.CARI_KOD = QStringLiteral("S1");
        // The header amounts are fixed and do not follow the lines. A test can therefore tell a
        // figure read from the invoice header (1000 and 180) from one summed over the file's
        // lines.
        b.Baslik.BRUT_TUTAR = Currency::fromDouble(1000);
        b.Baslik.KDV_TUTAR = Currency::fromDouble(180);
        for (const auto& [stok, miktar, kdv, dosyada] : Satirlar) {
            TIslemKaydi l;
            IslemKaydiTemizle(l);
            l.ISLEM_KODU = Kod;
            l.TABLO_KODU = 3;
            l.TARIH = b.Baslik.TARIH;
            l.CARI_KOD = QStringLiteral("S1");
            l.BELGE_NO = b.Baslik.BELGE_NO;
            l.STOK_KOD = QString::fromUtf8(stok);
            l.GIREN_MIKTAR = miktar;
            l.KDV_TUTAR = Currency::fromDouble(kdv);
            // Lines passed with false keep IHRACATDOSYA as the clearing call left it, so one
            // invoice can be partly on the file.
            if (dosyada) l.IHRACATDOSYA = QStringLiteral("E-1");
            b.Satirlar.push_back(l);
        }
        return fZincir->BelgeKaydet(b);
    }
};

TEST_F(IhracatYukKdvTest, ListeVeCalismaKitabi) {
    // The third line shares stock A with the first but is not on the file. If it were counted, the
    // quantity would be 14 instead of 5 and the VAT 129 instead of 30.
    const int id = Fatura(11, "ABC000123", {{"A", 3, 18, true}, {"B", 2, 12, true}, {"A", 9, 99, false}});
    Fatura(13, "S-1", {{"A", 1, 5, true}}); // a sale: never listed
    const auto l = IhracatYukKdv::YukKdvListesi(Db(), QStringLiteral("E-1"));
    // An assertion that stops the test, because l[0] is read next.
    ASSERT_EQ(l.size(), 1u);
    const IhracatYukKdv::TYukKdvSatiri& s = l[0];
    EXPECT_EQ(s.IslemID, id);
    // The document number ABC000123 is split into its letters and its number, and the leading
    // zeros are dropped.
    EXPECT_EQ(s.FtSeri, "ABC");
    EXPECT_EQ(s.FtSiraNo, "123");
    EXPECT_EQ(s.SaticiUnvani, QStringLiteral("Şahin Tekstil"));
    EXPECT_EQ(s.SaticiVergiTC, "9876543210");
    // The quantities are added across units, 3 Kg + 2 Top = 5, and a single unit is shown for the
    // sum.
    EXPECT_EQ(s.Miktar, "5 Top");
    EXPECT_EQ(s.AlinanMalCinsi, QStringLiteral("İplik,Pamuk"));
    // 18 + 12, from the lines on the file.
    EXPECT_EQ(s.YukKdv, Currency::fromDouble(30));
    EXPECT_EQ(s.FtMatrah, Currency::fromDouble(1000)); // the whole invoice's amounts
    EXPECT_EQ(s.FtKdv, Currency::fromDouble(180));
    EXPECT_EQ(s.IslemTuru, "301");

    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("kdv.xlsx"));
    IhracatYukKdv::ExcelYaz(l, dosya);
    const XlsxOkuyucu::TCalismaSayfasi sayfa = XlsxOkuyucu::IlkSayfayiOku(dosya);
    // Cells are addressed by row, then column. The captions stand in row 4, the data starts in row
    // 5, and the total follows directly after the last data row, here row 6.
    EXPECT_EQ(sayfa.Hucre(2, 8).toString(), QStringLiteral("YÜKLENİLEN KDV LİSTESİ"));
    EXPECT_EQ(sayfa.Hucre(4, 2).toString(), QStringLiteral("Sıra No"));
    EXPECT_EQ(sayfa.Hucre(4, 12).toString(), QStringLiteral("Bünyeye Giren Mal ve/veya Hizmetin KDV'si"));
    EXPECT_DOUBLE_EQ(sayfa.Hucre(5, 2).toDouble(), 1);
    EXPECT_EQ(sayfa.Hucre(5, 4).toString(), "ABC");
    EXPECT_DOUBLE_EQ(sayfa.Hucre(5, 12).toDouble(), 30);
    EXPECT_EQ(sayfa.Hucre(6, 11).toString(), "TOPLAM");
    EXPECT_DOUBLE_EQ(sayfa.Hucre(6, 12).toDouble(), 30);

    // No row: the title, the captions and the total in row 5.
    IhracatYukKdv::ExcelYaz({}, dosya);
    // The empty list was written to the same path, so this also shows that the earlier workbook is
    // replaced: its data row would otherwise still be in row 5.
    const XlsxOkuyucu::TCalismaSayfasi bos = XlsxOkuyucu::IlkSayfayiOku(dosya);
    EXPECT_EQ(bos.Hucre(5, 11).toString(), "TOPLAM");
    EXPECT_DOUBLE_EQ(bos.Hucre(5, 12).toDouble(), 0);
}

TEST_F(IhracatYukKdvTest, DosyaHareketleri) {
    using IthalatIhracatListeleri::DosyaHareketleri;
    Calistir(Db(), {"INSERT INTO ITHALAT_IHRACAT (TIP, DOSYA_NO, DURUM) VALUES (1, 'K', 'T')"});
    Fatura(11, "F-1", {{"A", 3, 18, true}, {"B", 2, 12, false}});
    Fatura(66, "X-1", {{"A", 7, 1, true}}); // deleted: never listed
    {
        using namespace OrtakIslemler;
        TBelgeKaydi b;
        IslemListesiKaydiTemizle(b.Baslik);
        // Built by hand because Fatura always writes file E-1 and the date 2 May; this line needs
        // file K and a later date.
        b.Baslik.ISLEM_KODU = 11;
        b.Baslik.TARIH = Gun("2024-06-01");
        TIslemKaydi l;
        IslemKaydiTemizle(l);
        l.ISLEM_KODU = 11;
        l.TABLO_KODU = 3;
        l.TARIH = b.Baslik.TARIH;
        l.STOK_KOD = QStringLiteral("B");
        l.GIREN_MIKTAR = 4;
        l.IHRACATDOSYA = QStringLiteral("K"); // a file of one character
        b.Satirlar.push_back(l);
        fZincir->BelgeKaydet(b);
    }
    // Turns each line into file:quantity text, so that one comparison checks the filter, the
    // quantities and the order together.
    const auto miktarlar = [](const std::vector<IthalatIhracatListeleri::THareketSatiri>& l) {
        QStringList r;
        for (const auto& h : l)
            r << h.DosyaNo + u':' + QString::number(h.Miktar);
        return r;
    };
    EXPECT_EQ(miktarlar(DosyaHareketleri(Db(), 1, QStringLiteral("E-1"), {}, {})), QStringList{"E-1:3"});
    EXPECT_EQ(miktarlar(DosyaHareketleri(Db(), 1, QStringLiteral("K"), {}, {})), QStringList{"K:4"});
    // Every export file's lines, newest first, the one-character number among them.
    EXPECT_EQ(miktarlar(DosyaHareketleri(Db(), 1, {}, {}, {})), (QStringList{"K:4", "E-1:3"}));
    // The start date is one day after the date Fatura uses, which drops E-1 and leaves the line of
    // 1 June.
    EXPECT_EQ(miktarlar(DosyaHareketleri(Db(), 1, {}, Gun("2024-05-03"), {})), QStringList{"K:4"});
    // Kind 0 is the import side; the lines saved here carry export files, so nothing is listed.
    EXPECT_TRUE(DosyaHareketleri(Db(), 0, {}, {}, {}).empty());
}

} // namespace
