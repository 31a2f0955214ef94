// The data-transfer wizard's reading and writing: a workbook of current accounts with the opening
// balances its amounts give, codes made for rows without one, a side other than 0 or 1 refused; a
// table file of the older edition; stock cards with their ledger codes.
#include "modules/imports/VeriAktarimSihirbazi.h"
#include "import/legacy/Dosya2Kavlor.h"
#include "tests/import/CalismaKitabiYaz.h"
#include "tests/modules/imports/AktarimOrtami.h"

namespace {

using namespace AktarimTest;
using namespace VeriAktarimSihirbazi;

// Satirlar is Python code run through openpyxl, one ws.append for each row, with None for an empty
// cell. A title row is put first, so the rows of a test start at row 2 of the sheet.
QString Kitap(const char* Ad, const QString& Satirlar) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(QString::fromLatin1(Ad));
    EXPECT_TRUE(XlsxTest::CalismaKitabiYaz(yol, QStringLiteral("ws.append(['Başlık'])\n") + Satirlar))
        << XlsxTest::OpenpyxlGerekli;
    return yol;
}

class VeriAktarimSihirbaziTest : public TAktarimTesti {};

TEST_F(VeriAktarimSihirbaziTest, AWorkbooksAccountsTakeTheirOpeningsAndRowsWithoutCodeGetTheNextCodes) {
    // This card sets where made codes go on: after SH0100 comes SH0101.
    BelgeTest::Calistir(Db(), {"INSERT INTO CARI (KODU, UNVANI, PASIF) VALUES ('SH0100', 'SON KART', 'F')"});
    // The seventh cell is the balance and the eighth its side. -500 without a side becomes a
    // credit of 500, 75 with side 0 a debit of 75, and side 2 is invalid.
    const QString yol = Kitap(
        "cari.xlsx", QStringLiteral("ws.append(['SH-1', 'Eksi Bakiye', None, None, None, None, -500])\n"
                                    "ws.append([None, 'Kodsuz Bir'])\n"
                                    "ws.append([None, 'Kodsuz İki', None, 1, None, None, 75, 0])\n"
                                    "ws.append(['SH-2', 'Yanlış Taraf', None, None, None, None, 10, 2])\n"));
    auto satirlar = DosyaOku(Db(), yol, atCariHesaplar);
    ASSERT_EQ(satirlar.size(), 4u);
    EXPECT_EQ(satirlar[1].Kod(), QStringLiteral("SH0101"));
    EXPECT_EQ(satirlar[2].Kod(), QStringLiteral("SH0102"));
    EXPECT_EQ(satirlar[0].Alanlar.value(QStringLiteral("HESAP_TIPI")).toInt(), 0)
        << "an empty type is a buyer";
    // SH-2 is the fourth row below the title row, hence row 5.
    EXPECT_EQ(AktarimOrtak::HataMetinleri(Denetle(Db(), satirlar, atCariHesaplar)),
              QStringList({"5. satır: \"SH-2\" kodunun bakiye tipi 0 (borç) ya da 1 (alacak) olmalı."}));
    // The refused row is taken out so that the others can be written.
    satirlar.pop_back();
    const auto sonuc = Aktar(Db(), Sayac(), satirlar, atCariHesaplar, 2026);
    EXPECT_EQ(sonuc.Yazilan, 3);
    // SH0101 has no balance, so three cards bring two openings.
    EXPECT_EQ(sonuc.Acilis, 2);
    // The filter on TABLO_KODU = 1 leaves the account's own line and drops the counter line of
    // each opening.
    EXPECT_EQ(BelgeTest::Satirlar(
                  Db(), "SELECT I.CARI_KOD, I.TABLO_KODU, CAST(I.BORC AS VARCHAR(20)), CAST(I.ALACAK "
                        "AS VARCHAR(20)), CAST(I.TARIH AS VARCHAR(10)) FROM ISLEMLER I WHERE "
                        "I.ISLEM_KODU = 55 AND I.CARI_KOD IN ('SH-1', 'SH0102') AND I.TABLO_KODU = 1 "
                        "ORDER BY I.CARI_KOD"),
              QStringList({"SH-1|1|0.0000|500.0000|2026-01-01", "SH0102|1|75.0000|0.0000|2026-01-01"}));
    EXPECT_EQ(BelgeTest::Deger(Db(), "SELECT COUNT(*) FROM CARI WHERE KODU IN ('SH-1', 'SH0101', 'SH0102')"),
              QStringLiteral("3"));
    // Read again: the given code is taken now, the rows without one get the codes after.
    auto tekrar = DosyaOku(Db(), yol, atCariHesaplar);
    // SH0101 and SH0102 are stored by now, so the search for the next code starts after them.
    EXPECT_EQ(tekrar[1].Kod(), QStringLiteral("SH0103"));
    // Only the first message is compared, as the faulty side of SH-2 is still in the file.
    EXPECT_EQ(AktarimOrtak::HataMetinleri(Denetle(Db(), tekrar, atCariHesaplar)).first(),
              QStringLiteral("2. satır: \"SH-1\" kodu zaten tanımlı."));
}

TEST_F(VeriAktarimSihirbaziTest, ATableFilesAccountsAndAWorkbooksStockCards) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("CARILER.kxb"));
    {
        // The block closes the table before DosyaOku opens the same file.
        Dosya2Kavlor::TDosya2Kavlor t;
        t.SetTableName(yol);
        t.YeniDosya();
        // The order of the names fixes the field numbers used below: UNVAN is 1 and TEL1 is 6.
        // There is no field for a code.
        for (const char* a : {"UNVAN", "VERGINO", "VD", "ADRES1", "ADRES2", "TEL1", "TEL2", "FAKS"})
            t.AlanEkle(QString::fromLatin1(a), Dosya2Eski::vtMetin, 40);
        t.Yarat(1);
        t.Kapat();
        t.Ac2(1, yol, 66);
        t.Ekle();
        t.VeriKoy(QString(), 1, Variant(QStringLiteral("ESKİ FİRMA")));
        t.VeriKoy(QString(), 6, Variant(QStringLiteral("0212 555 11 22")));
        t.Kaydet();
        t.Kapat();
    }
    auto cari = DosyaOku(Db(), yol, atCariHesaplar);
    ASSERT_EQ(cari.size(), 1u);
    // The code is made, seven digits wide, and the ledger code is "120 " followed by it.
    EXPECT_EQ(cari[0].Kod(), QStringLiteral("0000001"));
    // A row from a table file gets account type 1, unlike a workbook row with an empty type, which
    // gets 0.
    EXPECT_EQ(cari[0].Alanlar.value(QStringLiteral("HESAP_TIPI")).toInt(), 1);
    EXPECT_EQ(cari[0].Alanlar.value(QStringLiteral("MUHASEBE_KODU")).toString(),
              QStringLiteral("120 0000001"));
    // The spaces are taken out of the telephone number.
    EXPECT_EQ(cari[0].Alanlar.value(QStringLiteral("IS_TELEFONU1")).toString(),
              QStringLiteral("02125551122"));

    // The eleventh cell chooses how the ledger code is made, 0 by group and 1 by card, and the
    // twelfth is the group. SW-2 names a group as well, to show that it is ignored when the choice
    // is 1.
    const QString stok =
        Kitap("stok.xlsx", QStringLiteral("ws.append(['SW-1', None, 'Grup Stoku', None, None, None, None, "
                                          "None, None, None, 0, 'A1'])\n"
                                          "ws.append(['SW-2', None, 'Tekil', None, None, 8, None, None, "
                                          "None, None, 1, 'YOK'])\n"));
    const auto s = DosyaOku(Db(), stok, atStoklar);
    ASSERT_EQ(s.size(), 2u);
    // The group A1 appears in the ledger code with a G before it.
    EXPECT_TRUE(
        s[0].Alanlar.value(QStringLiteral("MUHASEBE_KODU")).toString().contains(QStringLiteral("GA1")));
    EXPECT_TRUE(
        s[1].Alanlar.value(QStringLiteral("MUHASEBE_KODU")).toString().endsWith(QStringLiteral("SW-2")));
    EXPECT_FALSE(s[1].Alanlar.contains(QStringLiteral("GRUP_KODU")))
        << "grouped by card: the group is not read";
    EXPECT_TRUE(Denetle(Db(), s, atStoklar).empty());
    EXPECT_EQ(Aktar(Db(), Sayac(), s, atStoklar, 2026).Yazilan, 2);
    // Type 3 and the unit Adet are defaults, since the row leaves those cells empty; the rate 8
    // comes from its sixth cell.
    EXPECT_EQ(BelgeTest::Deger(Db(),
                               "SELECT STOK_TURU || '|' || BIRIM || '|' || CAST(ALISKDVORAN AS INTEGER) FROM "
                               "STOK WHERE STOK_KODU = 'SW-2'"),
              QStringLiteral("3|Adet|8"));
}

} // namespace
