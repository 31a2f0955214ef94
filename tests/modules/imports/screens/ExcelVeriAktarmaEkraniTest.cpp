// The template import screen shown for real on an embedded firm-year: a ";" template made in the
// template card, a three-line file with a header loaded into the current-account page with its
// statuses, the transfer with its questions writing the cards and the opening of 1 January of the
// working year, and a faulty file that writes nothing until the user lets the valid rows through.
#include "modules/imports/AktarimSablonlari.h"
#include "modules/imports/screens/AktarimModulu.h"
#include "modules/imports/screens/Form_AktarimSablon_Detay.h"
#include "modules/imports/screens/Form_AktarimSablon_Liste.h"
#include "modules/imports/screens/Frame_ExcelVeriAktarma.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/KodGirisi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>

using namespace KartTest;

namespace {

// GoogleTest takes ownership of an environment handed to AddGlobalTestEnvironment, so nothing here
// deletes it. The initializer runs before main, which is early enough for the tables to be ready
// when the first test starts.
auto* const gOrtam = ::testing::AddGlobalTestEnvironment(
    new TKartOrtami({QStringLiteral("AKTARIMSABLONLARI"), QStringLiteral("CARI"), QStringLiteral("STOK"),
                     QStringLiteral("HESAPPLANI"), QStringLiteral("ISLEMLER"), QStringLiteral("ISLEMLISTE"),
                     QStringLiteral("LOG"), QStringLiteral("SAYAC"), QStringLiteral("CARI_KAPATMA"),
                     QStringLiteral("KAMBIYO"), QStringLiteral("BANKALAR"), QStringLiteral("KASA"),
                     QStringLiteral("GELIR"), QStringLiteral("GIDER"), QStringLiteral("AKTARIM_TANIMLARI")}));

// Writes the bytes as a UTF-8 file in the suite's folder and gives back its path. WriteOnly
// truncates, so a name used twice holds only the later content. The QFile closes as it goes out of
// scope on return, so the screen finds the whole text on disk.
QString Dosya(const QString& Ad, const QByteArray& Icerik) {
    const QString yol = QDir(TestSupport::suiteTempDir()).filePath(Ad);
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    // The three bytes are the UTF-8 byte order mark. They stand ahead of the first field, so a
    // loader that kept them would read the first code of a file without a heading as something
    // other than "K1".
    f.write("\xEF\xBB\xBF" + Icerik);
    return yol;
}

// The tests share one database, one session and one message recorder, so SetUp brings all three
// back to a known state. The usual order in a test is to store a template, choose it on the
// visible page, load the file and then transfer.
class ExcelVeriAktarmaEkrani : public ::testing::Test {
protected:
    void SetUp() override {
        AktarimModulunuKaydet();
        // The opening entry is dated from this year: 2026 gives the '2026-01-01' expected below.
        // The session outlives a test, so the year is set again each time.
        Kitaplik::Oturum().FirmaYili.CalismaYili = 2026;
        for (const char* t : {"AKTARIMSABLONLARI", "CARI", "ISLEMLER", "ISLEMLISTE", "LOG", "KAMBIYO"})
            Calistir(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        Mesaj().Mesajlar.clear();
        // An answer left over from an earlier test would be taken by the next question asked, and
        // the wrong branch would run.
        Mesaj().Cevaplar.clear();
    }
    // A template of the current-account kind made through its card: fields 1 to 8 from the same
    // fields of a ";" line.
    void SablonYap(const QString& DosyaYolu) {
        // The card is a shared instance, so Hazirla has to come first to set it up for the kind.
        // An ASSERT that fails in here leaves only this helper; the calling test goes on to its
        // next line.
        TGenel_AktarimSablon_Detay* kart = Genel_AktarimSablon_DetayOrnegi();
        kart->Hazirla(vatCariKartlari, AktarimSablonlari::AlanAdlari(vatCariKartlari), -1);
        // Rows count from 0 and fields from 1, so row 6 is field 7, "Bakiye". That is also the
        // seventh column of the file in the first test, which is why the plain one-to-one
        // numbering below fits it.
        ASSERT_EQ(kart->grListe->rowCount(), 35);
        EXPECT_EQ(kart->grListe->item(6, 0)->text(), QStringLiteral("Bakiye"));
        kart->aKodu->setText(QStringLiteral("CSV"));
        kart->aSablonAdi->setText(QStringLiteral("Noktalı virgüllü cari"));
        kart->aDosyaTuru->setCurrentIndex(1);
        kart->aDosyaAdi->setText(DosyaYolu);
        // Row 0 gets "1" and row 7 gets "8". The other 27 of the 35 fields are given no column
        // here.
        for (int i = 0; i < 8; ++i)
            kart->grListe->item(i, 1)->setText(QString::number(i + 1));
        ASSERT_TRUE(kart->Kaydet()) << Mesaj().Mesajlar.join(u'\n').toStdString();
    }
    // Types the code into the page's template box and leaves it.
    void SablonSec(TExcelVeriAktarma* e, const QString& Kod) {
        // Setting the value does not stand for leaving the box, so the exit handler is called by
        // hand. It works on the page on show, so a test for another kind must switch pages before
        // it calls this.
        TExcelVeriAktarma::TSayfa& s = e->GorunenSayfa();
        s.aSablonKodu->SetEditValue(Variant(Kod));
        e->SablonKoduCikis(s);
    }
    // Collects one column's stored values as text, in record order; an empty grid gives an empty
    // list. The column is found by name, so moving columns does not disturb the tests, but the
    // name must exist in the grid.
    QStringList Sutun(TcxGridTableView* g, const char* Ad) {
        QStringList r;
        const int c = g->ColumnByName(QString::fromLatin1(Ad))->Index();
        for (int i = 0; i < g->RecordCount(); ++i)
            r << g->Value(i, c).toString();
        return r;
    }
};

TEST_F(ExcelVeriAktarmaEkrani, AHeaderedFileLoadsWithStatusesAndTransfersCardsWithTheirOpening) {
    // This card makes the file's first line a known code, while 120.02 stays new. The two statuses
    // expected after loading depend on it.
    Calistir(QStringLiteral("INSERT INTO CARI (KODU, UNVANI, PASIF) VALUES ('120.01', 'VAR OLAN', 'F')"));
    // The amount is in Turkish notation, with a point for thousands and a comma for decimals:
    // "1.500,25" must arrive as 1500.25. The 120.01 line leaves its balance empty.
    const QString yol = Dosya(QStringLiteral("cari.csv"),
                              "Kod;Unvan;Unvan 2;Tip;VD;VNo;Bakiye;Bakiye Tipi\n"
                              "120.01;Var Olan;;;;;;\n"
                              "120.02;Yeni Müşteri;A.Ş.;Alıcı;Üsküdar;1234567890;1.500,25;Borç\n");
    SablonYap(yol);
    EXPECT_EQ(Say(QStringLiteral("LOG"), QStringLiteral("BELGE_TIPI = 116 AND BELGENO = 'CSV'")), 1);

    TExcelVeriAktarma ekran;
    ekran.show();
    SablonSec(&ekran, QStringLiteral("CSV"));
    TExcelVeriAktarma::TSayfa& s = ekran.GorunenSayfa();
    EXPECT_EQ(s.aSablonAdi->Caption(), QStringLiteral("Noktalı virgüllü cari"));
    EXPECT_EQ(s.aDosyaAdi->EditText(), yol) << "the template's file comes with it";
    ekran.actDosyayiYukle->trigger();
    // Three lines give two records, because the first-row-is-heading box is left as the screen
    // starts it. The next test has to clear that box.
    ASSERT_EQ(s.Grid->RecordCount(), 2) << Mesaj().Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Sutun(s.Grid, "DURUM"), QStringList({"Bu Kod Tanımlı", "Yeni Hesap !"}));
    EXPECT_EQ(s.Grid->DisplayText(1, 0), QStringLiteral("2."));

    // No answer is queued, yet the transfer is expected to go through after asking its single ONAY
    // question.
    ekran.actKayitlariAktar->trigger();
    EXPECT_EQ(Mesaj().Mesajlar.filter(QStringLiteral("ONAY|")).size(), 1);
    // The count includes the card inserted at the start: 120.01 must not be written a second time.
    EXPECT_EQ(Say(QStringLiteral("CARI")), 2);
    EXPECT_EQ(Say(QStringLiteral("CARI"), QStringLiteral("KODU = '120.02' AND UNVANI = 'Yeni Müşteri' AND "
                                                         "VERGI_DAIRESI = 'Üsküdar' AND PASIF = 'F'")),
              1);
    // The opening is checked in two places: the document with its total in ISLEMLISTE, and the
    // movement in ISLEMLER, where the type "Borç" puts 1500.25 on the BORC side.
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_KODU = 55 AND CARI_KOD = '120.02' AND "
                                                               "TARIH = '2026-01-01' AND TUTAR = 1500.25")),
              1);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLER"),
                  QStringLiteral("ISLEM_KODU = 55 AND TABLO_KODU = 1 AND BORC = 1500.25")),
              1);
    // The screen is emptied for the next file.
    EXPECT_EQ(s.Grid->RecordCount(), 0);
}

TEST_F(ExcelVeriAktarmaEkrani, AFaultyFileWritesNothingUnlessTheValidRowsAreLetThrough) {
    // The second line repeats the code K1, which makes it the one line that cannot be transferred.
    // The lines carry two fields although the template maps eight.
    const QString yol = Dosya(QStringLiteral("hatali.csv"), "K1;Bir\nK1;Bir Daha\nK2;İki\n");
    SablonYap(yol);
    TExcelVeriAktarma ekran;
    ekran.show();
    SablonSec(&ekran, QStringLiteral("CSV"));
    // The file has no heading. With the box checked, "K1;Bir" would be skipped and two rows would
    // remain instead of three.
    ekran.GorunenSayfa().aIlkSatirBaslik->setChecked(false);
    ekran.actDosyayiYukle->trigger();
    ASSERT_EQ(ekran.CariSatirlari().size(), 3u);

    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    ekran.actKayitlariAktar->trigger();
    EXPECT_EQ(Say(QStringLiteral("CARI")), 0);
    ASSERT_FALSE(Mesaj().Mesajlar.isEmpty());
    EXPECT_TRUE(Mesaj().Mesajlar.last().startsWith(QStringLiteral("DİKKAT !|Dosyanın 1 satırı aktarılamaz")));

    // A faulty file puts a second question beside the usual confirmation, so two Yes answers are
    // queued. The file is not loaded again; the rows must have survived the refusal.
    Mesaj().Cevaplar = {Kitaplik::dgEvet, Kitaplik::dgEvet};
    ekran.actKayitlariAktar->trigger();
    EXPECT_EQ(Say(QStringLiteral("CARI"), QStringLiteral("KODU IN ('K1', 'K2')")), 2);
    // Of two lines with the same code the first one wins: K1 is stored as "Bir".
    EXPECT_EQ(Say(QStringLiteral("CARI"), QStringLiteral("UNVANI = 'Bir Daha'")), 0);
}

TEST_F(ExcelVeriAktarmaEkrani, TheTemplatePickerPicksAddsAndDeletesTheKindsTemplates) {
    SablonYap(QStringLiteral("/yok/cari.csv"));
    TGenel_AktarimSablon_Liste* l = Genel_AktarimSablon_ListeOrnegi();
    // The steps are handed over before the list is opened, because SecimListesiAc does not return
    // until the dialog closes. Return picks the current row, so a cell is made current first.
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(l));
        EXPECT_EQ(l->grListe->rowCount(), 1);
        EXPECT_EQ(l->grListe->item(0, 1)->text(), QStringLiteral("Noktalı virgüllü cari"));
        l->grListe->setCurrentCell(0, 0);
        Tus(Qt::Key_Return);
    });
    KodGirisi::TSecimIstegi istek;
    istek.Tur = KodGirisi::slSablon;
    istek.AltTur = vatCariKartlari;
    QString kod;
    EXPECT_TRUE(KodGirisi::SecimListesiAc(istek, kod));
    EXPECT_EQ(kod, QStringLiteral("CSV"));

    // Another kind lists none of them; the delete asks first.
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(l));
        EXPECT_EQ(l->grListe->rowCount(), 0);
        // Without this the dialog would stay open and the call below would never return. A
        // cancelled list makes SecimListesiAc give false.
        l->reject();
    });
    istek.AltTur = vatStokKartlari;
    EXPECT_FALSE(KodGirisi::SecimListesiAc(istek, kod));
    TestSupport::modalIcinde([&] {
        ASSERT_TRUE(Gorundu(l));
        l->grListe->setCurrentCell(0, 0);
        // The row must leave the open list at once. The list is then cancelled, so the call gives
        // false although the deletion stands.
        l->Sil();
        EXPECT_EQ(l->grListe->rowCount(), 0);
        l->reject();
    });
    istek.AltTur = vatCariKartlari;
    EXPECT_FALSE(KodGirisi::SecimListesiAc(istek, kod));
    EXPECT_TRUE(Mesaj().Mesajlar.last().startsWith(QStringLiteral("SİL|CSV - Noktalı virgüllü cari")));
    EXPECT_EQ(Say(QStringLiteral("AKTARIMSABLONLARI")), 0);
}

} // namespace

TEST_F(ExcelVeriAktarmaEkrani, TheDocumentCommandsBelongToTheDocumentPageAndAChequeTransferAsksForItsKind) {
    TExcelVeriAktarma ekran;
    ekran.show();
    EXPECT_FALSE(ekran.actHesaplariKontrolEt->isEnabled());
    ekran.SayfaSec(TExcelVeriAktarma::stBelge);
    EXPECT_TRUE(ekran.actHesaplariKontrolEt->isEnabled());
    EXPECT_TRUE(ekran.actBelgeyiHesapla->isEnabled());
    EXPECT_TRUE(ekran.aHesapKoduVergiTCNo->isChecked());
    ekran.SayfaSec(TExcelVeriAktarma::stCekSenet);
    EXPECT_FALSE(ekran.actBelgeyiHesapla->isEnabled());
    EXPECT_EQ(ekran.aKambiyoTipi->currentIndex(), 0) << "the screen starts with received cheques";

    // After the new command the kind and the date are empty, and a transfer asks for them.
    ekran.FrameKontrol1KomutYeni();
    // An index of -1 means that nothing is selected in the combo box.
    EXPECT_EQ(ekran.aKambiyoTipi->currentIndex(), -1);
    Calistir(QStringLiteral("DELETE FROM AKTARIMSABLONLARI"));
    Kitaplik::TSablonKaydi s;
    s.ID = -1;
    s.KODU = QStringLiteral("CEK");
    s.SABLON_ADI = QStringLiteral("Çekler");
    s.ISLEM_TURU = vatCekSenet;
    s.DOSYA_TURU = 1;
    // Fields count from 1, so element 0 is left alone; No, Vade and Tutar come from columns 1, 2
    // and 3.
    for (int i = 1; i <= 3; ++i)
        s.SutunDegerleri[size_t(i)] = QString::number(i);
    AktarimSablonlari::Kaydet(Db(), s, 12);
    SablonSec(&ekran, QStringLiteral("CEK"));
    ekran.GorunenSayfa().aDosyaAdi->SetEditValue(
        Variant(Dosya(QStringLiteral("cek.csv"), "No;Vade;Tutar\nÇ1;31.03.2026;1000\n")));
    ekran.actDosyayiYukle->trigger();
    ASSERT_EQ(ekran.CekSatirlari().size(), 1u);
    ekran.actKayitlariAktar->trigger();
    EXPECT_EQ(Mesaj().Mesajlar.last(),
              QStringLiteral("EKSİK BİLGİ|Lütfen aktarılacak belgelerin \"Kambiyo Tipi\"ni seçiniz."));
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE")), 0);
}

TEST_F(ExcelVeriAktarmaEkrani, AChequeFileWithABadRowIsRefusedWholeUntilTheUserLetsTheValidRowsThrough) {
    Calistir(QStringLiteral("DELETE FROM AKTARIMSABLONLARI"));
    Kitaplik::TSablonKaydi s;
    s.ID = -1;
    s.KODU = QStringLiteral("CEK");
    s.SABLON_ADI = QStringLiteral("Çekler");
    s.ISLEM_TURU = vatCekSenet;
    s.DOSYA_TURU = 1;
    for (int i = 1; i <= 3; ++i)
        s.SutunDegerleri[size_t(i)] = QString::number(i);
    AktarimSablonlari::Kaydet(Db(), s, 12);
    TExcelVeriAktarma ekran;
    ekran.show();
    ekran.SayfaSec(TExcelVeriAktarma::stCekSenet);
    SablonSec(&ekran, QStringLiteral("CEK"));
    // "on bin" is an amount in words, which cannot be read as a number. The row is still loaded,
    // so the fault only counts at the transfer. The new command is not used here, so the kind
    // keeps its starting value and the transfer gets past that check.
    ekran.GorunenSayfa().aDosyaAdi->SetEditValue(Variant(
        Dosya(QStringLiteral("cek-bozuk.csv"), "No;Vade;Tutar\nK1;31.03.2026;1000\nK2;31.03.2026;on bin\n")));
    ekran.actDosyayiYukle->trigger();
    ASSERT_EQ(ekran.CekSatirlari().size(), 2u);
    Mesaj().Cevaplar = {Kitaplik::dgHayir};
    ekran.actKayitlariAktar->trigger();
    EXPECT_TRUE(Mesaj().Mesajlar.last().contains(QStringLiteral("Hiçbir kayıt yazılmadı"))) << "told";
    EXPECT_EQ(Say(QStringLiteral("KAMBIYO")), 0);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE")), 0);
    ASSERT_EQ(ekran.CekSatirlari().size(), 2u) << "the rows stay for another try";

    Mesaj().Cevaplar = {Kitaplik::dgEvet, Kitaplik::dgEvet};
    ekran.actKayitlariAktar->trigger();
    EXPECT_EQ(Say(QStringLiteral("KAMBIYO"), QStringLiteral("BELGE_NO = 'K1' AND TUTAR = 1000")), 1);
    // Together with the check above, this total shows that K2 was left out.
    EXPECT_EQ(Say(QStringLiteral("KAMBIYO")), 1);
    EXPECT_EQ(Say(QStringLiteral("ISLEMLISTE"), QStringLiteral("ISLEM_KODU = 69 AND TUTAR = 1000")), 1);
}
