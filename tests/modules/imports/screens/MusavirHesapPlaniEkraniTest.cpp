// The accountant's chart dialog, the data-transfer wizard and the accountant's month file: nothing
// happens without a file, a kind, a month or a Yes to both questions; then the chart is the file's,
// the wizard's cards are written and the month's file is there.
#include "import/legacy/Dosya2Kavlor.h"
#include "modules/imports/screens/Form_MusavirHesapPlaniAl.h"
#include "modules/imports/screens/Form_VeriAktirimSihirbazi.h"
#include "modules/imports/screens/Frame_YevmiyeGoruntu.h"
#include "platform/ui/GridTableView.h"
#include "tests/ui/framework/KartTestOrtami.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

using namespace KartTest;

// Tamam runs three times on the same dialog: without a file, with the second question refused, and
// with both accepted. Account 999 shows whether the old chart was touched.
TEST(MusavirHesapPlaniEkrani, TheChartIsReplacedOnlyAfterBothQuestions) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("HesPlani.kxb"));
    {
        // The file is made in two stages: the fields are declared and the empty file is created
        // and closed, then it is opened again to add a record. The last Kapat comes before the
        // dialog reads the file.
        Dosya2Kavlor::TDosya2Kavlor t;
        t.SetTableName(yol);
        t.YeniDosya();
        t.AlanEkle(QStringLiteral("KOD"), Dosya2Eski::vtMetin, 20);
        t.AlanEkle(QStringLiteral("ADI"), Dosya2Eski::vtMetin, 73);
        t.Yarat(1);
        t.Kapat();
        t.Ac2(1, yol, 66);
        t.Ekle();
        // Fields are addressed by number from 1, in the order they were added: 1 is KOD and 2 is
        // ADI.
        t.VeriKoy(QString(), 1, Variant(QStringLiteral("100")));
        t.VeriKoy(QString(), 2, Variant(QStringLiteral("KASA")));
        t.Kaydet();
        t.Kapat();
    }
    Calistir(QStringLiteral("DELETE FROM HESAPPLANI"));
    Calistir(QStringLiteral("INSERT INTO HESAPPLANI (KOD, ADI) VALUES ('999', 'ESKİ')"));
    TMusavirdenHesapPlaniAl_Sanal* d = MusavirdenHesapPlaniAl_SanalOrnegi();
    d->aDosyaAdi->clear(); // as the dialog opens
    Mesaj().Mesajlar.clear();
    EXPECT_FALSE(d->Tamam());
    EXPECT_EQ(Mesaj().Mesajlar.last(),
              QStringLiteral("DİKKAT|İşlemi başlatabilmek için hesap planı dosyası seçmeniz gerekmektedir."));
    d->aDosyaAdi->setText(yol);
    // The Yes alone must not delete anything: 999 has to be there still after the second question
    // is refused.
    Mesaj().Cevaplar = {Kitaplik::dgEvet, Kitaplik::dgHayir};
    EXPECT_FALSE(d->Tamam());
    EXPECT_EQ(Say(QStringLiteral("HESAPPLANI"), QStringLiteral("KOD = '999'")), 1);
    Mesaj().Cevaplar = {Kitaplik::dgEvet, Kitaplik::dgEvet};
    EXPECT_TRUE(d->Tamam());
    // One row in all means that 999 is gone and that the file's account was not merely added
    // beside it.
    EXPECT_EQ(Say(QStringLiteral("HESAPPLANI")), 1);
    EXPECT_EQ(Say(QStringLiteral("HESAPPLANI"), QStringLiteral("KOD = '100' AND ADI = 'KASA'")), 1);
}

TEST(VeriAktarimSihirbaziEkrani, AskForTheKindAndTheFileThenWriteTheCards) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("CARI.kxb"));
    {
        Dosya2Kavlor::TDosya2Kavlor t;
        t.SetTableName(yol);
        t.YeniDosya();
        t.AlanEkle(QStringLiteral("UNVAN"), Dosya2Eski::vtMetin, 40);
        t.Yarat(1);
        t.Kapat();
        t.Ac2(1, yol, 66);
        t.Ekle();
        t.VeriKoy(QString(), 1, Variant(QStringLiteral("SİHİRBAZ FİRMASI")));
        t.Kaydet();
        t.Kapat();
    }
    // Frees the code that the new card is expected to get, so that a card left from an earlier run
    // cannot satisfy the check or stand in the way.
    Calistir(QStringLiteral("DELETE FROM CARI WHERE KODU = '0000001'"));
    TVeriAktarimSihirbazi* s = VeriAktarimSihirbaziOrnegi();
    Mesaj().Mesajlar.clear();
    // The missing entries are told one at a time, the kind before the file, so each call gets one
    // step further than the last.
    EXPECT_FALSE(s->Baslat());
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("EKSİK BİLGİ|Lütfen Aktarım türünü seçiniz."));
    s->aAktarimTuru->setCurrentIndex(0);
    EXPECT_FALSE(s->Baslat());
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("EKSİK BİLGİ|Lütfen Dosya Adını giriniz."));
    s->aDosyaAdi->setText(yol);
    EXPECT_TRUE(s->Baslat());
    // The file holds only a title. The code, the account type and the accounting code come from
    // the transfer; the last is "120 " followed by the card's code.
    EXPECT_EQ(
        Say(QStringLiteral("CARI"), QStringLiteral("KODU = '0000001' AND UNVANI = 'SİHİRBAZ FİRMASI' AND "
                                                   "HESAP_TIPI = 1 AND MUHASEBE_KODU = '120 0000001'")),
        1);
    EXPECT_EQ(s->aAktarimTuru->currentIndex(), -1) << "every run ends cleared";
}

TEST(YevmiyeGoruntuEkrani, AMonthIsAskedForThenWrittenForTheAccountant) {
    // Year and firm code both go into the name of the file written at the end: "07" and 2025 with
    // February give 07_2025-02.ŞUBAT.KXB.
    Kitaplik::Oturum().FirmaYili.CalismaYili = 2025;
    Kitaplik::Oturum().FirmaYili.FirmaKodu = QStringLiteral("07");
    Calistir(QStringLiteral("DELETE FROM ISLEMLER"));
    // The document has 50 on the debit side and nothing on the credit side, so it is out by 50 and
    // must turn up in the error grid. Its date puts it in February.
    Calistir(QStringLiteral(
        "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TARIH, BELGE_NO, MUHASEBE_KODU, BORC, ALACAK) "
        "VALUES (7001, 13, '2025-02-10', 'F9', '120 01', 50, 0)"));
    TYevmiye_Goruntu ekran;
    // The test only names the folder ENT and does not create it; the file is expected there after
    // Kaydet.
    ekran.aKlasor->setText(QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("ENT")));
    Mesaj().Mesajlar.clear();
    EXPECT_FALSE(ekran.Kaydet());
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("EKSİK BİLGİ|Lütfen dönem seçiniz."));
    // The months count from 0, so index 1 is February, the month of the movement above.
    ekran.aIslemTarihi->setCurrentIndex(1);
    ekran.Hazirla();
    EXPECT_EQ(ekran.grYevDefter->RecordCount(), 1);
    EXPECT_EQ(ekran.grYevHatalar->RecordCount(), 1) << "the document does not balance";
    // An unbalanced document is listed as an error but does not hold back the month's file.
    EXPECT_TRUE(ekran.Kaydet());
    EXPECT_TRUE(QFile::exists(QDir(ekran.aKlasor->text()).filePath(QStringLiteral("07_2025-02.ŞUBAT.KXB"))));
}
