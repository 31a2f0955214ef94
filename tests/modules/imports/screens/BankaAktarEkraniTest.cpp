// The bank-statement import shown for real: a workbook's columns named, the bank account and the
// range chosen, a rule that gives the current account, "&Aktar" posting the vouchers, and the same
// file read again showing its lines as already there.
#include "modules/imports/BankaEkstresi.h"
#include "modules/imports/screens/Frame_BankaAktar.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"

#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QStackedWidget>
#include <QTableWidget>

using namespace KartTest;

namespace {

QString Ekstre() {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("banka.xlsx"));
    const QString betik =
        QStringLiteral("import sys, datetime, openpyxl\n"
                       "wb = openpyxl.Workbook(); ws = wb.active\n"
                       "ws.append(['Tarih', 'Açıklama', 'Tutar', 'Dekont'])\n"
                       "ws.append([datetime.date(2026, 2, 3), 'EFT HAVALE ÖZTÜRK', 750, 'D1'])\n"
                       "ws.append([datetime.date(2026, 2, 4), 'KART ÖDEMESİ', -40, 'D2'])\n"
                       "wb.save(sys.argv[1])\n");
    bool yazildi = false;
    for (const char* p : {"python3", "/usr/bin/python3"})
        if (QProcess::execute(QLatin1String(p), {QStringLiteral("-c"), betik, yol}) == 0) {
            yazildi = true;
            break;
        }
    EXPECT_TRUE(yazildi) << "python3-openpyxl is needed (tools/setup installs it)";
    return yol;
}

TEST(BankaAktarEkrani, AStatementIsPostedAndReadAgainShowsItsLinesAsThere) {
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2026;
    for (const char* t : {"ISLEMLER", "ISLEMLISTE", "LOG", "AKTARIM_TANIMLARI", "BANKALAR"})
        Calistir(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    Calistir(QStringLiteral("INSERT INTO BANKALAR (KODU, BANKA_ADI) VALUES ('BNK', 'ANA BANKA')"));
    Calistir(QStringLiteral("DELETE FROM CARI WHERE KODU = 'OZT'"));
    Calistir(QStringLiteral("INSERT INTO CARI (KODU, UNVANI, PASIF) VALUES ('OZT', 'ÖZTÜRK', 'F')"));
    BankaEkstresi::TEslestirmeKurali k{0, QStringLiteral("HAVALE"), {}, {}, QStringLiteral("CAR.OZT")};
    BankaEkstresi::KuralKaydet(Db(), k);
    Mesaj().Mesajlar.clear();
    const QString yol = Ekstre();

    TBanka_ExcelAktar ekran;
    ekran.show();
    EXPECT_FALSE(ekran.Ileri()) << "no file yet";
    ASSERT_TRUE(ekran.DosyayiYukle(yol));
    EXPECT_EQ(ekran.dxExcel->rowCount(), 3);
    ekran.dxExcel->setCurrentCell(0, 0);
    ekran.aTarihSutunu->setText(QStringLiteral("A"));
    EXPECT_FALSE(ekran.Ileri());
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("DİKKAT !|Açıklama sutunu seçiniz."));
    ekran.aAciklamaSutunu->setText(QStringLiteral("B"));
    ekran.aBorcAlacakSutunu->setText(QStringLiteral("C"));
    ekran.aDekontSutunu->setText(QStringLiteral("D"));
    ASSERT_TRUE(ekran.Ileri());
    EXPECT_FALSE(ekran.Ileri());
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("DİKKAT !|Banka hesabını seçiniz."));
    ekran.aBankaKod->SetEditValue(Variant(QStringLiteral("BNK")));
    ekran.aBankaKod->OnExit(ekran.aBankaKod);
    ASSERT_TRUE(ekran.Ileri());
    ASSERT_EQ(ekran.Satirlar().size(), 2u);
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

    ASSERT_TRUE(ekran.DosyayiYukle(yol));
    for (auto [k, v] :
         {std::pair{ekran.aTarihSutunu, "A"}, {ekran.aAciklamaSutunu, "B"}, {ekran.aBorcAlacakSutunu, "C"}})
        k->setText(QString::fromLatin1(v));
    ASSERT_TRUE(ekran.Ileri());
    ekran.aBankaKod->SetEditValue(Variant(QStringLiteral("BNK")));
    ekran.aBankaKod->OnExit(ekran.aBankaKod);
    ASSERT_TRUE(ekran.Ileri());
    const int benzer = ekran.grListe->ColumnByName(QStringLiteral("BENZER_KAYIT"))->Index();
    EXPECT_EQ(ekran.grListe->Value(0, benzer).toString(), QStringLiteral("VAR"));
    EXPECT_NE(ekran.grListe->Value(1, benzer).toString(), QStringLiteral("VAR"));
    EXPECT_TRUE(ekran.act_BenzerleriCikart->isVisible());
    ekran.BenzerleriCikart();
    EXPECT_EQ(ekran.Satirlar().size(), 1u);
}

} // namespace
