// The bank-statement import shown for real: a workbook's columns named, the bank account and the
// range chosen, a rule that gives the current account, "&Aktar" posting the vouchers, and the same
// file read again showing its lines as already there.
#include "tests/modules/imports/screens/BankaAktarOrtami.h"

#include <QDate>
#include <QTableWidget>

using namespace BankaAktarTest;

namespace {

// One screen object is taken through the import twice with the same workbook. The second pass
// depends on the voucher the first one posted, so the order of the steps matters.
TEST(BankaAktarEkrani, AStatementIsPostedAndReadAgainShowsItsLinesAsThere) {
    FirmayiHazirla();
    HavaleKuraliEkle();
    // The message list outlives this screen, so it is emptied before the checks that read its last
    // entry.
    Mesaj().Mesajlar.clear();
    const QString yol = Ekstre("banka.xlsx", 2);

    TBanka_ExcelAktar ekran;
    ekran.show();
    EXPECT_FALSE(ekran.Ileri()) << "no file yet";
    ASSERT_TRUE(ekran.DosyayiYukle(yol));
    // Two statement lines and the heading row make three.
    EXPECT_EQ(ekran.dxExcel->rowCount(), 3);
    ekran.dxExcel->setCurrentCell(0, 0);
    ekran.aTarihSutunu->setText(QStringLiteral("A"));
    // The date column alone is not enough: the page stays until the description column is named
    // too.
    EXPECT_FALSE(ekran.Ileri());
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("DİKKAT !|Açıklama sutunu seçiniz."));
    ekran.aAciklamaSutunu->setText(QStringLiteral("B"));
    ekran.aBorcAlacakSutunu->setText(QStringLiteral("C"));
    ekran.aDekontSutunu->setText(QStringLiteral("D"));
    ASSERT_TRUE(ekran.Ileri());
    // The first call moved on to the options page; this one is refused there because no bank
    // account is entered yet.
    EXPECT_FALSE(ekran.Ileri());
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("DİKKAT !|Banka hesabını seçiniz."));
    BankaSec(ekran);
    ASSERT_TRUE(ekran.Ileri());
    ASSERT_EQ(ekran.Satirlar().size(), 2u);
    // The stored rule matches the first line only, so of the two lines just this one can be
    // posted.
    EXPECT_EQ(ekran.Satirlar()[0].HesapKodu, QStringLiteral("CAR.OZT"));
    EXPECT_EQ(ekran.Satirlar()[0].IslemKodu, 5);
    EXPECT_EQ(ekran.Satirlar()[1].IslemKodu, ikBos) << "no rule: left for the user";
    ekran.Aktar();
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_KODU = 5 AND CARI_KOD = 'OZT' AND "
                                                               "BANKA_KOD = 'BNK' AND TUTAR = 750")),
              1);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE")), 1) << "the line without an account is not posted";
    EXPECT_EQ(Say(QStringLiteral("LOG"), QStringLiteral("ISLEM_TIPI = 0 AND BELGE_TIPI = 5")), 1);
    EXPECT_EQ(ekran.Sayfalar->currentIndex(), 0) << "the screen starts again";

    // Posting went back to the first page, so file, columns and bank account are given again.
    ASSERT_TRUE(ekran.DosyayiYukle(yol));
    SutunlariYaz(ekran, "ABC");
    ASSERT_TRUE(ekran.Ileri());
    BankaSec(ekran);
    ASSERT_TRUE(ekran.Ileri());
    const int benzer = ekran.grListe->ColumnByName(QStringLiteral("BENZER_KAYIT"))->Index();
    EXPECT_EQ(ekran.grListe->Value(0, benzer).toString(), QStringLiteral("VAR"));
    // This line was left out of the first posting, so the database holds nothing like it.
    EXPECT_NE(ekran.grListe->Value(1, benzer).toString(), QStringLiteral("VAR"));
    EXPECT_TRUE(ekran.act_BenzerleriCikart->isVisible());
    ekran.BenzerleriCikart();
    // Two lines less the one marked "VAR" leaves the line never posted.
    EXPECT_EQ(ekran.Satirlar().size(), 1u);
}

} // namespace
