// Price files on an embedded firm-year: a semicolon text and a workbook make price definitions
// and the missing cards (once per code, visible in the picker); a bad row changes nothing and is
// named; the rules of the row values.
#include "modules/stock/StokFiyatDosyasi.h"
#include "core/db/KitaplikDepo.h"
#include "import/DosyadanAktarim.h"
#include "modules/stock/StokListesi.h"
#include "tests/modules/stock/StokOrtami.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

using namespace StokTest;
using namespace StokFiyatDosyasi;

// Describes a file layout: its type and, for each field, the column that holds it. SutunDegerleri
// is filled from index 1, so Sutunlar[0] goes to field 1 and index 0 is left alone. Text files
// name columns by number, workbooks by letter.
Kitaplik::TSablonKaydi Sablon(int Tur, const QStringList& Sutunlar) {
    Kitaplik::TSablonKaydi s;
    s.DOSYA_TURU = Tur;
    for (int i = 0; i < Sutunlar.size(); ++i)
        s.SutunDegerleri[size_t(i + 1)] = Sutunlar[i];
    return s;
}

// Opening for writing empties an earlier file of the same name. The QFile closes when the function
// returns, so the bytes are on disk before the caller reads the path.
QString Yaz(const char* Ad, const QByteArray& Icerik) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(QString::fromLatin1(Ad));
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(Icerik);
    return yol;
}

class StokFiyatDosyasiTest : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        Calistir(
            Db(),
            {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD, PASIF) VALUES ('K1', 'KALEM', '869001', 'F')"});
    }
    // Returns one text per price row, fields joined by "|", in the order of saving. The price is
    // shown as a whole number of ten-thousandths, so 12.5 reads 125000 and no decimal formatting
    // enters the comparison. Firebird rounds when casting to INTEGER: a stored profit of 12.7
    // would show as 13, so the expected 12 proves that the fraction was cut before storing.
    QStringList Fiyatlar() {
        return Satirlar(Db(), "SELECT STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYAT_GRUBU, AKTIF, "
                              "CAST(FIYATI * 10000 AS BIGINT), CAST(KAR_ORANI AS INTEGER), BASLANGIC_TARIHI "
                              "FROM STOK_FIYATLAR ORDER BY ID");
    }
};

// The twelve fields, one text column each.
const QStringList kMetinSutunlari = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

TEST_F(StokFiyatDosyasiTest, MetinDosyasiFiyatVeKartYapar) {
    // The text starts with a UTF-8 byte order mark and a heading, and mixes "12,5" with "3.25"
    // because both decimal signs are accepted.
    const QString yol = Yaz(
        "fiyat.csv", QByteArray("\xEF\xBB\xBFKod;Ad;Açıklama;Baş;Bit;Grup;Tip;Döviz;Yöntem;Kar;Fiyat;Aktif\n"
                                "K1;;liste;01.03.2026;;TOPTAN;alış;TL;0;0;12,5;1\n"
                                "N1;YENİ ÜRÜN;;;;;Satış;USD;3;12,7;3.25;aktif\n"
                                "N1;YENİ ÜRÜN;;;;;Alis;EUR;0;0;2;Evet\n"
                                ";boş kod;;;;;;;;;9;1\n"));
    // The last argument says that the first row is a heading. With the heading and the row without
    // a code left out, three of the five rows remain.
    const auto satirlar =
        DosyaOku(Db(), Sablon(DosyadanAktarim::dtNoktaliVirgul, kMetinSutunlari), yol, eaStokKodu, true);
    ASSERT_EQ(satirlar.size(), 3u);
    EXPECT_FALSE(satirlar[0].Yeni);
    // Both N1 rows are marked as new, because reading creates no card. Only the save notices that
    // they share one.
    EXPECT_TRUE(satirlar[1].Yeni);
    EXPECT_TRUE(satirlar[2].Yeni);
    std::vector<TDosyaSatiri> kayit = satirlar;
    // The return value counts new cards, not prices. The 18 is the sales VAT rate given to them,
    // found again in SATISKDVORAN below.
    EXPECT_EQ(DosyayiKaydet(Db(), kayit, 18), 1); // one card for the code that appears twice
    EXPECT_EQ(Fiyatlar(), QStringList({"K1|0|0|TOPTAN|T|125000|0|01.03.2026",
                                       "N1|1|1||T|32500|12|<null>",   // the profit keeps no fraction
                                       "N1|1|4||F|20000|0|<null>"})); // "Alis" is a sale, "Evet" inactive
    EXPECT_EQ(Deger(Db(), "SELECT STOK_ADI || '|' || PASIF || '|' || BIRIM || '|' || STOK_TURU || '|' || "
                          "CAST(SATISKDVORAN AS INTEGER) FROM STOK WHERE STOK_KODU = 'N1'"),
              QStringLiteral("YENİ ÜRÜN|F|Adet|0|18"));
    // The search text is in small letters and the card's name in capitals, with the Turkish dotted
    // İ, so this also checks how the picker compares letters.
    const auto secici = StokListesi::StokListesiOku(Db(), QStringLiteral("yeni"));
    ASSERT_EQ(secici.size(), 1u);
    EXPECT_EQ(secici[0].STOK_KODU, QStringLiteral("N1"));

    // Matched by barcode: a barcode no card has makes a card of that code.
    const QString barkod = Yaz("barkod.csv", "869001;;;;;;;;;;4;1\n869999;BARKODLU;;;;;;;;;5;1\n");
    // With eaBarkod the first column is a barcode. GercekStokKodu then holds the code of the
    // matching card, K1 for 869001, or the barcode itself when no card has it.
    const auto b =
        DosyaOku(Db(), Sablon(DosyadanAktarim::dtNoktaliVirgul, kMetinSutunlari), barkod, eaBarkod, false);
    ASSERT_EQ(b.size(), 2u); // no heading: the first row stays
    EXPECT_EQ(b[0].GercekStokKodu, QStringLiteral("K1"));
    EXPECT_EQ(b[1].GercekStokKodu, QStringLiteral("869999"));
    EXPECT_TRUE(b[1].Yeni);
}

// Stopped at its second row, the save writes nothing: neither the first row's price nor the new
// card made before the prices.
TEST_F(StokFiyatDosyasiTest, DurdurulanKayitHicbirSeyYazmaz) {
    const QString yol = Yaz("durdur.csv", "K1;;;;;;;;;;4;1\nN5;YENI;;;;;;;;;5;1\n");
    std::vector<TDosyaSatiri> satirlar =
        DosyaOku(Db(), Sablon(DosyadanAktarim::dtNoktaliVirgul, kMetinSutunlari), yol, eaStokKodu, false);
    ASSERT_EQ(satirlar.size(), 2u);
    QStringList adimlar;
    // The callback runs for each row with its position, the total and the name from the file.
    // Returning false at row 2 stops the save, and -1 sets that apart from a save that made no new
    // card.
    EXPECT_EQ(DosyayiKaydet(Db(), satirlar, 18,
                            [&](int Sira, int Toplam, const QString& Ad) {
                                adimlar << QStringLiteral("%1/%2 %3").arg(Sira).arg(Toplam).arg(Ad);
                                return Sira < 2;
                            }),
              -1);
    // K1 has no name in the file, so its step ends in a blank; the card's own name is not filled
    // in.
    EXPECT_EQ(adimlar, (QStringList{"1/2 ", "2/2 YENI"}));
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM STOK_FIYATLAR"), QStringLiteral("0"));
    // The one card left is K1 from SetUp, so N5 was undone together with the first row's price.
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM STOK"), QStringLiteral("1"));
    // Going on to the end stores both.
    EXPECT_EQ(DosyayiKaydet(Db(), satirlar, 18, [](int, int, const QString&) { return true; }), 1);
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM STOK_FIYATLAR"), QStringLiteral("2"));
}

TEST_F(StokFiyatDosyasiTest, HataliSatirHicbirSeyYazmaz) {
    const QString yol = Yaz("hatali.csv", "N2;A;;;;;;;;;1;1\nN3;B;;;;;;;;;abc;1\n");
    try {
        DosyaOku(Db(), Sablon(DosyadanAktarim::dtNoktaliVirgul, kMetinSutunlari), yol, eaStokKodu, false);
        ADD_FAILURE() << "the bad row is refused";
    } catch (const Exception& e) {
        // The message counts rows from 1 as they stand in the file and quotes the text that could
        // not be read, so the user can find the cell.
        EXPECT_EQ(e.message(), QStringLiteral("2. satırdaki fiyat (\"abc\") bir sayı değil."));
    }
    // A misspelled currency is refused. Falling back to TL would store the price in the wrong
    // currency.
    const QString doviz = Yaz("doviz.csv", "N2;A;;;;;;USDD;;;1;1\n");
    EXPECT_THROW(
        DosyaOku(Db(), Sablon(DosyadanAktarim::dtNoktaliVirgul, kMetinSutunlari), doviz, eaStokKodu, false),
        Exception);
    EXPECT_THROW(DosyaOku(Db(), Sablon(DosyadanAktarim::dtNoktaliVirgul, kMetinSutunlari),
                          QStringLiteral("/yok/dosya.csv"), eaStokKodu, false),
                 Exception);
    // The check covers N2 as well: it stands before the bad row and is valid, yet reading fails as
    // a whole and leaves nothing to save.
    EXPECT_TRUE(Fiyatlar().isEmpty());
    EXPECT_EQ(Deger(Db(), "SELECT COUNT(*) FROM STOK"), QStringLiteral("1"));
}

TEST_F(StokFiyatDosyasiTest, CalismaKitabiOkunur) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("fiyat.xlsx"));
    // The script writes real date cells and numbers, not text, so the test covers the conversion
    // of typed cells. The target path reaches it as sys.argv[1].
    const QString betik = QStringLiteral("import sys, datetime, openpyxl\n"
                                         "wb = openpyxl.Workbook(); ws = wb.active\n"
                                         "ws.append(['Stok Kodu', 'Stok Adı', 'Açıklama', 'Başlangıç', "
                                         "'Bitiş', 'Grup', 'Tip', 'Döviz', 'Yöntem', "
                                         "'Kar', 'Fiyat', 'Aktif'])\n"
                                         "ws.append(['X1', 'IŞIKLI KALEM', 'kitap', datetime.date(2026, 2, "
                                         "1), datetime.date(2026, 2, 28), '', "
                                         "'Satış', 'EUR', 0, 0, 7.125, 1])\n"
                                         "wb.save(sys.argv[1])\n");
    bool yazildi = false;
    // The exit code is 0 only if the script ran to its end. A missing interpreter or a missing
    // openpyxl gives another value, and the next candidate is tried.
    for (const char* p : {"python3", "/usr/bin/python3"})
        if (QProcess::execute(QLatin1String(p), {QStringLiteral("-c"), betik, yol}) == 0) {
            yazildi = true;
            break;
        }
    ASSERT_TRUE(yazildi) << "python3-openpyxl is needed (tools/setup installs it)";
    auto satirlar = DosyaOku(
        Db(), Sablon(DosyadanAktarim::dtExcel, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}),
        yol, eaStokKodu, true);
    ASSERT_EQ(satirlar.size(), 1u);
    EXPECT_EQ(DosyayiKaydet(Db(), satirlar, 0), 1);
    // 7.125 becomes 71250 ten-thousandths, "Satış" type 1, "EUR" currency 4, and the date cell
    // 01.02.2026.
    EXPECT_EQ(Fiyatlar(), QStringList({"X1|1|4||T|71250|0|01.02.2026"}));
    ASSERT_EQ(StokListesi::StokListesiOku(Db(), QStringLiteral("ışıklı")).size(), 1u);
}

} // namespace
