// The status, comparison and forecast screens shown for real on an embedded firm-year: the
// two-period report's fixed rows, its date captions and its amounts; the general report's rows,
// bold headings and currency switch; the income against expense trees and totals; the forecast's
// lists, its entry dialog and the rows dropped from the list only.
#include "core/lib/ProgramAyarlari.h"
#include "modules/reports/screens/Form_DurumRaporu.h"
#include "modules/reports/screens/Frame_FinansmanRaporu.h"
#include "modules/reports/screens/Frame_Gelir_Gider_Karsilastirma.h"
#include "modules/reports/screens/Frame_Genel_Durum_Raporu.h"
#include "platform/report/DataSets.h"
#include "platform/report/Report.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/support/SahteAyarlar.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace KartTest;

namespace {

// Saves a look at the window when KV_EKRAN_PNG names a folder.
void Bak(QWidget* W, const char* Ad) {
    // Without the variable the function returns before touching the window, so an ordinary run
    // writes no pictures.
    const QString klasor = qEnvironmentVariable("KV_EKRAN_PNG");
    if (klasor.isEmpty()) return;
    if (qobject_cast<QDialog*>(W))
        W->adjustSize();
    else
        W->resize(1200, 600);
    W->show();
    // The event loop runs for a moment so that layout and painting are done before the window is
    // grabbed. The window is hidden again afterwards.
    QTest::qWait(50);
    W->grab().save(QDir(klasor).filePath(QLatin1String(Ad) + QStringLiteral(".png")));
    W->hide();
}

using TAyarlar = TestSupport::TKuruluSahteAyarlar;

// Held in a namespace variable so that the registration takes place before main runs the tests.
// GoogleTest owns the environment and deletes it.
auto* const gOrtam = ::testing::AddGlobalTestEnvironment(new TKartOrtami(
    {QStringLiteral("CARI"), QStringLiteral("ISLEMLER"), QStringLiteral("ISLEMLISTE"),
     QStringLiteral("BANKALAR"), QStringLiteral("KAMBIYO"), QStringLiteral("GELIR"), QStringLiteral("GIDER"),
     QStringLiteral("KASA"), QStringLiteral("FINANSRAPORU"), QStringLiteral("CARI_YETKILILER")}));

// Every case starts with the same two movements of 10 January 2026: 500 into cash K1 and an
// overdraft debt of 100 on bank account KMH. Many expected totals below contain them. K1 has no
// KASA row here; cases that need its name insert one.
class DurumEkrani : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* t :
             {"CARI", "ISLEMLER", "BANKALAR", "KAMBIYO", "GELIR", "GIDER", "KASA", "FINANSRAPORU"})
            Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        Calistir(QStringLiteral("INSERT INTO BANKALAR (KODU, HESAP_TIPI) VALUES ('KMH', 6)"));
        Hareket(2, "KASA_KOD", "K1", "2026-01-10", "500", "0");
        Hareket(5, "BANKA_KOD", "KMH", "2026-01-10", "0", "100");
    }
    // Alan is the column that holds the account code and has to fit Tablo: 2 with KASA_KOD, 5 with
    // BANKA_KOD, 6 with GELIR_GIDER_KOD, 7 with GELIR_KOD. Borc and Alacak go in unquoted as
    // numbers.
    void Hareket(int Tablo, const char* Alan, const char* Kod, const char* Tarih, const char* Borc,
                 const char* Alacak) {
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, %1, TARIH, BORC, ALACAK) "
                           "VALUES (1, 22, %2, '%3', '%4', %5, %6)")
                .arg(QLatin1String(Alan))
                .arg(Tablo)
                .arg(QLatin1String(Kod), QLatin1String(Tarih), QLatin1String(Borc), QLatin1String(Alacak)));
    }
    // The entry dialog is one for the program: it is opened on a new row and closed first, so a case
    // starts from empty fields and not from the row an earlier case left in it.
    static TFinansmanRaporu_Ekle_Sanal* YeniSatirDialogu() {
        TFinansmanRaporu_Ekle_Sanal* d = FinansmanRaporu_Ekle_SanalOrnegi();
        // Execute blocks in its own event loop, so the closing call is queued first and runs once
        // that loop starts. Queued after Execute, it would come too late.
        QTimer::singleShot(0, d, &QDialog::reject);
        EXPECT_FALSE(d->Execute(-1));
        return d;
    }
    // Returns the stored value, while Metin below returns the text the user sees; for columns such
    // as GRUP the two differ. Both need an existing column, as the lookup result is used
    // unchecked.
    static Variant Hucre(TcxGridTableView* G, int Satir, const char* Sutun) {
        return G->Value(Satir, G->ColumnByName(QLatin1String(Sutun))->Index());
    }
    static QString Metin(TcxGridTableView* G, int Satir, const char* Sutun) {
        return G->DisplayText(Satir, G->ColumnByName(QLatin1String(Sutun))->Index());
    }
    // Adds a hand-entered forecast row. Type 1 writes its group to TAHSILAT_GRUBU, another type to
    // ODEME_GRUBU; a negative group is stored as NULL, which makes a row without a group.
    static void ElleSatir(int Tip, int Grup, const char* Vade, const char* Aciklama, const char* Tutar) {
        const char* grup = Tip == 1 ? "TAHSILAT_GRUBU" : "ODEME_GRUBU";
        Calistir(QStringLiteral("INSERT INTO FINANSRAPORU (ISLEM_TIPI, %1, VADESI, ACIKLAMA, TUTAR) VALUES "
                                "(%2, %3, '%4', '%5', %6)")
                     .arg(QLatin1String(grup))
                     .arg(Tip)
                     .arg(Grup < 0 ? QStringLiteral("NULL") : QString::number(Grup))
                     .arg(QLatin1String(Vade), QString::fromUtf8(Aciklama), QLatin1String(Tutar)));
    }
};

TEST_F(DurumEkrani, TwoPeriodReportFillsItsFixedRowsAndNamesItsColumnsByDate) {
    TFinans_DurumRaporu e;
    TcxGridTableView* g = e.Grid();
    // The 19 rows stand from the moment the screen opens; a run fills cells and adds no rows.
    ASSERT_EQ(g->RecordCount(), 19);
    EXPECT_EQ(Hucre(g, 13, "MEVCUT_ACIKLAMA").toString(), QStringLiteral("Mecutlar Toplamı"));
    EXPECT_EQ(e.aDonem2->Date().toQDate(), QDate::currentDate().addDays(-30));

    e.aDonem1->SetDate(TDateTime::fromQDate(QDate(2026, 1, 5)));
    e.aDonem2->SetDate(TDateTime::fromQDate(QDate(2026, 1, 31)));
    // The captions follow the date fields at once, before any run.
    EXPECT_EQ(e.grMevcutDonem1->Caption(), QStringLiteral("05.01.2026"));
    EXPECT_EQ(e.grKaynakDonem2->Caption(), QStringLiteral("31.01.2026"));
    e.FrameKontrol1->Hazirla();
    // The cash movement is of 10 January, so on 5 January there is nothing to show and the cell is
    // null, not zero. On 31 January the balance is 500.
    EXPECT_TRUE(Hucre(g, 0, "MEVCUT_DONEM1").isNull());
    EXPECT_EQ(Hucre(g, 0, "MEVCUT_DONEM2").toCurrency(), Currency(500));
    EXPECT_TRUE(Hucre(g, 0, "MEVCUT_DEGISIM").isNull()); // from 0: no base
    // The overdraft appears among the sources with its sign, as -100; the general report shows the
    // same debt as a positive 100.
    EXPECT_EQ(Hucre(g, 0, "KAYNAK_DONEM2").toCurrency(), Currency(-100));

    // A day without cash movements empties the cells a former run filled.
    e.aDonem2->SetDate(TDateTime::fromQDate(QDate(2026, 1, 6)));
    e.FrameKontrol1->Hazirla();
    EXPECT_TRUE(Hucre(g, 0, "MEVCUT_DONEM2").isNull());
    EXPECT_TRUE(Hucre(g, 8, "MEVCUT_DONEM1").isNullOrEmpty());
}

// The overdraft is a bank account, yet its 100 belongs on the right side among the debts, while
// the cash of 500 stands on the left.
TEST_F(DurumEkrani, GeneralReportPutsTheOverdraftOnTheDebtSideAndSwitchesCurrency) {
    TFinans_Genel_Durum_Raporu e;
    e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 1, 31)));
    e.FrameKontrol1->Hazirla();
    TcxGridTableView* g = e.Grid();
    ASSERT_EQ(g->RecordCount(), 38);
    // The text is trimmed because the leading spaces used for indentation are not part of what is
    // tested.
    EXPECT_EQ(Hucre(g, 3, "SAG_ACIKLAMA").toString().trimmed(), QStringLiteral("Kredili Mevduat Hesapları"));
    EXPECT_EQ(Hucre(g, 3, "SAG_TUTAR").toCurrency(), Currency(100));
    EXPECT_EQ(Hucre(g, 1, "SOL_TUTAR").toCurrency(), Currency(500));
    EXPECT_EQ(Hucre(g, 30, "SEVIYE").toInt(), 1);
    EXPECT_TRUE(e.grSolTutar->Visible());
    // Switching the currency view exchanges the amount and currency columns of the rows already
    // there, without a new run.
    e.aOrjinalDoviz->SetItemIndex(1);
    EXPECT_FALSE(e.grSolTutar->Visible());
    EXPECT_TRUE(e.grSagDoviz->Visible());
    e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 2, 1)));
    // A changed date removes the rows altogether, so no figures of the old date stay beside the
    // new one.
    EXPECT_EQ(g->RecordCount(), 0);
}

// The expense of 100 is booked on the sub-account 770 01, and its parent 770 shows it too, so the
// balances are rolled up. Income of 250 leaves a profit of 150.
TEST_F(DurumEkrani, ComparisonShowsBothTreesAndTheProfit) {
    for (const char* k : {"770", "770 01"})
        Calistir(QStringLiteral("INSERT INTO GIDER (KOD, ADI, PASIF) VALUES ('%1', 'Kira', 'F')")
                     .arg(QLatin1String(k)));
    Calistir(QStringLiteral("INSERT INTO GELIR (KOD, ADI, PASIF) VALUES ('600', 'Satış', 'F')"));
    Hareket(6, "GELIR_GIDER_KOD", "770 01", "2026-03-01", "100", "0");
    Hareket(7, "GELIR_KOD", "600", "2026-03-01", "0", "250");
    TGelir_Gider_Karsilastirma e;
    e.aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 1, 1)));
    e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 12, 31)));
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.grGider->RecordCount(), 2);
    EXPECT_EQ(Hucre(e.grGider, 0, "BAKIYE").toCurrency(), Currency(100));
    // A sub-account is indented by leading spaces that are part of the stored name, followed by
    // its code and its title.
    EXPECT_EQ(Hucre(e.grGider, 1, "ADI").toString(), QStringLiteral("      770 01 - Kira"));
    EXPECT_EQ(e.aKar->Value(), Currency(150));
    EXPECT_EQ(e.aZarar->Value(), Currency());
    EXPECT_EQ(e.aGenelToplamGelir->Value(), Currency(250));
    // Both grand totals are 250: the expense side is the 100 spent plus the profit of 150, which
    // makes the two sides balance.
    EXPECT_EQ(e.aGenelToplamGider->Value(), Currency(250));
}

// Sets two kinds of rows against each other: those the program works out from balances, and those
// entered by hand and kept in FINANSRAPORU.
TEST_F(DurumEkrani, ForecastDropsProgramRowsFromTheListOnlyAndEditsManualRows) {
    Calistir(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'Merkez')"));
    Calistir(QStringLiteral(
        "INSERT INTO FINANSRAPORU (ISLEM_TIPI, TAHSILAT_GRUBU, VADESI, ACIKLAMA, TUTAR) VALUES "
        "(1, 99, '2026-03-10', 'Kira geliri', 75)"));
    TFinans_FinasmanRaporu e;
    e.aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 3, 1)));
    e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 3, 31)));
    e.FrameKontrol1->Hazirla();
    // The cash movement is of January and the range is March, yet the row is there: an opening
    // balance does not depend on a movement inside the range.
    ASSERT_EQ(e.grTahsilat->RecordCount(), 2); // the cash balance of 500 and the manual row
    EXPECT_EQ(Hucre(e.grTahsilat, 0, "ACIKLAMA").toString(), QStringLiteral("Merkez Bakiyesi"));
    EXPECT_EQ(Metin(e.grTahsilat, 0, "GRUP"), QStringLiteral("Kasa Mevcudu"));

    // A program-made row is only dropped from the list; the next build brings it back.
    Mesaj().Cevaplar = {Kitaplik::dgEvet};
    e.grTahsilat->SetFocusedRecordIndex(0);
    e.grTahsilat->Site()->setFocus();
    QTest::keyClick(e.grTahsilat->Site(), Qt::Key_Delete);
    EXPECT_EQ(e.grTahsilat->RecordCount(), 1);
    e.FrameKontrol1->Hazirla();
    EXPECT_EQ(e.grTahsilat->RecordCount(), 2);

    // The dialog saves a manual row.
    TFinansmanRaporu_Ekle_Sanal* d = YeniSatirDialogu();
    // Marks the entry as new, so that saving adds a row.
    d->YeniKayit = true;
    d->aIslemTipi->setCurrentIndex(1);
    // With the payment type chosen the group of collections is hidden. The check asks for
    // visibility relative to the dialog, because the dialog itself is closed at this point and a
    // plain visibility test would be false for everything in it.
    EXPECT_FALSE(d->aTahsilatGrubu->isVisibleTo(d));
    d->aOdemeGrubu->setCurrentIndex(0); // the first payment group, as a dialog not yet used shows
    d->aVadesi->SetDate(TDateTime::fromQDate(QDate(2026, 3, 20)));
    d->aAciklama->setText(QStringLiteral("Aidat"));
    d->aTutar->SetValue(Currency(40));
    ASSERT_TRUE(d->Kaydet());
    // Saving writes to the table; the open list shows the new row after another run.
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.grOdeme->RecordCount(), 2); // the overdraft's debt of 100, then the new row
    EXPECT_EQ(Hucre(e.grOdeme, 0, "TUTAR").toCurrency(), Currency(100));
    EXPECT_EQ(Hucre(e.grOdeme, 1, "ACIKLAMA").toString(), QStringLiteral("Aidat"));
}

// Five records are expected: the cash balance of 500 and four manual rows, two of them in group 99
// with 75 + 5 = 80. The rows are inserted out of group order, so the order seen comes from the
// grouping.
TEST_F(DurumEkrani, ForecastListsStandInGroupsOfTheirCodeWithGroupSums) {
    Calistir(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'Merkez')"));
    ElleSatir(1, 99, "2026-03-10", "Kira geliri", "75");
    ElleSatir(1, 11, "2026-03-12", "Kredi", "25");
    ElleSatir(1, 99, "2026-03-14", "Depozito", "5");
    ElleSatir(1, -1, "2026-03-15", "Grupsuz", "3");
    TFinans_FinasmanRaporu e;
    e.aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 3, 1)));
    e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 3, 31)));
    e.FrameKontrol1->Hazirla();
    TcxGridTableView* g = e.grTahsilat;
    ASSERT_EQ(g->RecordCount(), 5);
    EXPECT_EQ(g->Groups().GroupedColumnCount(), 1);
    // Group rows in the order of the codes (no group, cash 1, credit 11, other 99), each with its
    // text and the sum of its amounts; every group is open.
    struct {
        const char16_t* Metin;
        int Toplam;
        int Kayit;
    } const beklenen[] = {
        {u"", 3, 1}, {u"Kasa Mevcudu", 500, 1}, {u"Kredi Kullanımı", 25, 1}, {u"Diğer", 80, 2}};
    // Counts view rows, in which group rows take a place of their own, unlike record indexes. A
    // group of one record takes two rows and the last group three, so the walk ends at 2 + 2 + 2 +
    // 3 = 9.
    int satir = 0;
    for (const auto& b : beklenen) {
        ASSERT_TRUE(g->Groups().IsGroupRow(satir)) << satir;
        const QString metin = g->Groups().GroupRowText(satir);
        EXPECT_TRUE(metin.startsWith(QStringLiteral("Tahsilat Tipi : ") + QString::fromUtf16(b.Metin)))
            << metin.toStdString();
        EXPECT_EQ(g->Summaries().GroupSummaryValue(satir, 0).toCurrency(), Currency(b.Toplam))
            << metin.toStdString();
        for (int i = 1; i <= b.Kayit; ++i)
            EXPECT_FALSE(g->Groups().IsGroupRow(satir + i)) << metin.toStdString();
        satir += 1 + b.Kayit;
    }
    EXPECT_EQ(g->RowCount(), satir);
    Bak(&e, "finansman_raporu");
    EXPECT_TRUE(e.grOdeme->Groups().IsGroupRow(0));
    EXPECT_TRUE(e.grOdeme->Groups().GroupRowText(0).startsWith(QStringLiteral("Ödeme Tipi : Banka Borcu")));

    // Editing through a group row does nothing; a manual row's record under its group opens it.
    g->SetFocusedRowIndex(0);
    const int mesajlar = int(Mesaj().Mesajlar.size());
    e.Duzenle(true);
    EXPECT_EQ(int(Mesaj().Mesajlar.size()), mesajlar);
    // Rows 0 and 1 are the row without a group and its heading, row 2 the cash heading, so the
    // balance is row 3. As a program-made row it cannot be edited, and the user gets a warning.
    g->SetFocusedRowIndex(3); // the cash balance under "Kasa Mevcudu"
    e.Duzenle(true);
    ASSERT_EQ(int(Mesaj().Mesajlar.size()), mesajlar + 1);
    EXPECT_TRUE(Mesaj().Mesajlar.last().startsWith(QStringLiteral("DİKKAT !|Programdan gelen")))
        << Mesaj().Mesajlar.last().toStdString();
}

TEST_F(DurumEkrani, ForecastEntryNamesItsAccountByCodeOrThroughThePicker) {
    Calistir(QStringLiteral(
        "INSERT INTO CARI (KODU, UNVANI, ADI_SOYADI) VALUES ('C1', 'Demir Ltd', 'Ali Demir')"));
    QStringList aramalar;
    KodGirisi::SecimListesiAyarla(KodGirisi::slCari, [&](const KodGirisi::TSecimIstegi& I, QString& Kod) {
        aramalar << I.AramaMetni;
        Kod = QStringLiteral("C1");
        return true;
    });
    TFinansmanRaporu_Ekle_Sanal* d = YeniSatirDialogu();
    const QString unvan = QStringLiteral("Demir Ltd Ali Demir");
    // A known code shows the title and name; an unknown one opens the picker with the typed text;
    // an empty field empties the label.
    d->aCariKod->SetEditValue(Variant(QStringLiteral("C1")));
    d->CariKoduKontrol();
    EXPECT_EQ(d->aCariUnvan->Caption(), unvan);
    EXPECT_TRUE(aramalar.isEmpty());
    // "Dem" is no account code, so the check hands it to the picker and then replaces the typed
    // text with the code chosen there.
    d->aCariKod->SetEditValue(Variant(QStringLiteral("Dem")));
    d->CariKoduKontrol();
    EXPECT_EQ(aramalar, QStringList{QStringLiteral("Dem")});
    EXPECT_EQ(d->aCariKod->EditText(), QStringLiteral("C1"));
    EXPECT_EQ(d->aCariUnvan->Caption(), unvan);
    d->aCariKod->SetEditValue(Variant::null());
    d->CariKoduKontrol();
    EXPECT_TRUE(d->aCariUnvan->Caption().isEmpty());
    // The list button opens the picker as well.
    d->aCariKod->ClickButton(0);
    // The count rises from one to two, which shows that the button went through the picker and
    // that the check of the empty field did not.
    EXPECT_EQ(aramalar.size(), 2);
    EXPECT_EQ(d->aCariUnvan->Caption(), unvan);

    // Saved with the account; opened again, the label is read from the code.
    d->YeniKayit = true;
    d->aIslemTipi->setCurrentIndex(0);
    d->aVadesi->SetDate(TDateTime::fromQDate(QDate(2026, 3, 20)));
    d->aTutar->SetValue(Currency(40));
    ASSERT_TRUE(d->Kaydet());
    // After saving, AcilanID holds the id of the new row; it is used to read the row from the
    // table and to open it again below.
    const int id = d->AcilanID;
    EXPECT_EQ(
        TohumTest::Deger(Db(), QStringLiteral("SELECT CARI_KOD FROM FINANSRAPORU WHERE ID = %1").arg(id)),
        QStringLiteral("C1"));
    // The lists' hidden "Cari Hesap" shows the account's title.
    {
        TFinans_FinasmanRaporu e;
        e.aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 3, 1)));
        e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 3, 31)));
        e.FrameKontrol1->Hazirla();
        // The row is looked up by its stored code, because the cash balance shares the list. The
        // code is the cell's value, and the title alone is its display text; the dialog's label
        // adds the person's name.
        int satir = -1;
        for (int r = 0; r < e.grTahsilat->RecordCount(); ++r)
            if (Hucre(e.grTahsilat, r, "CARI_KOD").toString() == QStringLiteral("C1")) satir = r;
        ASSERT_GE(satir, 0);
        EXPECT_EQ(Metin(e.grTahsilat, satir, "CARI_KOD"), QStringLiteral("Demir Ltd"));
    }
    // The code and the label are emptied first. The dialog is one shared object, and the text left
    // from saving would otherwise satisfy the check without anything being read.
    d->aCariKod->SetEditValue(Variant::null());
    d->aCariUnvan->SetCaption(QString());
    QTimer::singleShot(0, d, &QDialog::reject);
    EXPECT_FALSE(d->Execute(id));
    EXPECT_EQ(d->aCariUnvan->Caption(), unvan);
    // The delete button is offered for a row that already exists in the table.
    EXPECT_TRUE(d->btnSil->isVisibleTo(d));
    // Only the group row of the type is shown, its caption with it.
    const auto baslik = [d](const char* Metin) {
        for (QLabel* l : d->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(Metin)) return l->isVisibleTo(d);
        return false;
    };
    EXPECT_TRUE(baslik("Tahsilat Grubu"));
    EXPECT_FALSE(baslik("Ödeme Grubu"));
    d->aIslemTipi->setCurrentIndex(1);
    EXPECT_FALSE(baslik("Tahsilat Grubu"));
    EXPECT_TRUE(baslik("Ödeme Grubu"));
    // The type goes back to collection, so the picture shows the saved row as it was entered.
    d->aIslemTipi->setCurrentIndex(0);
    Bak(d, "finansman_girisi");
    KodGirisi::SecimListesiAyarla(KodGirisi::slCari, nullptr);
}

// Opens both screens with automatic preparation off and then on. No date is set, so the income is
// booked today to fall inside the default range.
TEST_F(DurumEkrani, ForecastAndComparisonPrepareOnOpeningWhileSetting117IsOn) {
    Calistir(QStringLiteral("INSERT INTO GELIR (KOD, ADI, PASIF) VALUES ('600', 'Satış', 'F')"));
    Calistir(QStringLiteral(
                 "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, GELIR_KOD, TARIH, BORC, ALACAK) "
                 "VALUES (1, 22, 7, '600', '%1', 0, 250)")
                 .arg(QDate::currentDate().toString(Qt::ISODate)));
    TAyarlar ayarlar;
    for (const bool acik : {false, true}) {
        // The setting is in place before the screens are built, because the run it controls takes
        // place while they are being opened.
        ayarlar.Degerler[QStringLiteral("OTOMATIK_HAZIRLA")] =
            Variant(acik ? QStringLiteral("Evet") : QStringLiteral("Hayır"));
        TFinans_FinasmanRaporu f;
        EXPECT_EQ(f.grTahsilat->RecordCount(), acik ? 1 : 0) << acik; // the cash balance
        TGelir_Gider_Karsilastirma k;
        EXPECT_EQ(k.grGelir->RecordCount() > 0, acik) << acik;
    }
}

// The print has a summary and two account lists. The filter affects the lists alone: 770 02 is
// hidden from the details, but its 60 stays in the expense total of 160, so the profit is 250 -
// 160 = 90.
TEST_F(DurumEkrani, ComparisonPrintReadsItsThreeDataSetsOfTheShownRows) {
    for (const char* k : {"770", "770 01", "770 02"})
        Calistir(QStringLiteral("INSERT INTO GIDER (KOD, ADI, PASIF) VALUES ('%1', 'Kira', 'F')")
                     .arg(QLatin1String(k)));
    Calistir(QStringLiteral("INSERT INTO GELIR (KOD, ADI, PASIF) VALUES ('600', 'Satış', 'F')"));
    Hareket(6, "GELIR_GIDER_KOD", "770 01", "2026-03-01", "100", "0");
    Hareket(6, "GELIR_GIDER_KOD", "770 02", "2026-03-02", "60", "0");
    Hareket(7, "GELIR_KOD", "600", "2026-03-01", "0", "250");
    TGelir_Gider_Karsilastirma e;
    // This choice takes in all accounts, and its text is printed as the account state of the
    // report.
    e.aDurum->setCurrentIndex(2);
    e.aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 1, 1)));
    e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 12, 31)));
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.grGider->RecordCount(), 3);
    EXPECT_FALSE(e.FrameKontrol1->YazdirmaAyarlari.OtomatikYazdir) << "no grid pictures under the design";
    // Typing in a side looks the account up by its shown name.
    e.grGelir->Site()->setFocus();
    // The search works on the shown name, "600 - Satış", so typing the code finds the first
    // record.
    QTest::keyClicks(e.grGelir->Site(), QStringLiteral("600"));
    EXPECT_EQ(e.grGelir->IncSearchText(), QStringLiteral("600"));
    EXPECT_EQ(e.grGelir->FocusedRecordIndex(), 0);
    // A filter that hides a sub-account leaves it out of the print.
    e.grGider->Filtering().SetShowFilterRow(true);
    e.grGider->Filtering().SetFilterRowText(e.grGider->ColumnByName(QStringLiteral("ADI")),
                                            QStringLiteral("770 01"));
    ASSERT_EQ(e.grGider->FilteredRecordCount(), 1);

    FrxCxReport::TfrxcxReport rapor;
    e.RaporuHazirla(rapor);
    EXPECT_EQ(e.RaporOzeti().GelirToplami, Currency(250));
    EXPECT_EQ(e.RaporOzeti().GiderToplami, Currency(160));
    EXPECT_EQ(e.RaporOzeti().Kar, Currency(90));
    EXPECT_EQ(e.RaporOzeti().Zarar, Currency());
    EXPECT_EQ(e.RaporOzeti().GenelToplam, Currency(250));
    EXPECT_EQ(e.RaporOzeti().HesapDurum, QStringLiteral("Tüm Hesaplar"));
    EXPECT_EQ(e.RaporOzeti().RaporTarihAraligi,
              e.aTarih1->EditText() + QStringLiteral(" - ") + e.aTarih2->EditText());
    ASSERT_EQ(e.RaporGiderleri().size(), 1u);
    EXPECT_EQ(e.RaporGiderleri()[0].HESAPADI, QStringLiteral("      770 01 - Kira"));
    EXPECT_EQ(e.RaporGiderleri()[0].BAKIYE, Currency(100));
    ASSERT_EQ(e.RaporGelirleri().size(), 1u);
    EXPECT_EQ(e.RaporGelirleri()[0].BAKIYE, Currency(250));
    // Data sets are found by name, so the spelling has to match exactly, including the plain i at
    // the end of "Hesaplari".
    for (const char* ad :
         {"Gelir Gider Karşılaştırma", "Gelir Hesaplari (Karşılaştırma)", "Gider Hesapları Karşılaştırma"})
        EXPECT_NE(rapor.findDataSet(QString::fromUtf8(ad)), nullptr) << ad;

    rapor.PrintOptions.outputFileName =
        QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("gelir-gider-karsilastirma.pdf"));
    ASSERT_TRUE(rapor.Print()) << rapor.LastError.toStdString();
    QProcess p;
    // The text is written to standard output, as the last argument is a dash. The layout option
    // keeps a label and its amount on one line, which the search for the profit below depends on.
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), rapor.PrintOptions.outputFileName, QStringLiteral("-")});
    // Also false when the program could not be started, so a missing pdftotext fails the case
    // here.
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString metin = QString::fromUtf8(p.readAllStandardOutput());
    QFile::remove(rapor.PrintOptions.outputFileName);
    const qsizetype gelir = metin.indexOf(QStringLiteral("600 - Satış"));
    const qsizetype gider = metin.indexOf(QStringLiteral("770 01 - Kira"));
    ASSERT_GE(gelir, 0) << metin.toStdString();
    // Income must come before expense. The income position is known to be valid, so an expense
    // missing from the text, with position -1, fails as well.
    EXPECT_GT(gider, gelir) << metin.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("770 02"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Tüm Hesaplar"))) << metin.toStdString();
    const qsizetype kar = metin.indexOf(QStringLiteral("Kâr :"));
    ASSERT_GE(kar, 0) << metin.toStdString();
    // The amount is looked for within 80 characters after its label, so the same figure elsewhere
    // on the page does not count.
    EXPECT_TRUE(metin.mid(kar, 80).contains(QStringLiteral("90,00"))) << metin.toStdString();
}

// Printed through the pdf: the two lists under the range, with their totals; the data sets carry
// every field and the record number; a row dropped from the list is not printed.
TEST_F(DurumEkrani, ForecastPrintsBothListsFromItsDataSets) {
    Calistir(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'Merkez')"));
    ElleSatir(1, 99, "2026-03-10", "Kira geliri", "75");
    ElleSatir(1, 50, "2026-03-11", "Tahsil edilmeyecek", "9");
    ElleSatir(2, 81, "2026-03-20", "Aidat", "40");
    TFinans_FinasmanRaporu e;
    e.aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 3, 1)));
    e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 3, 31)));
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.grTahsilat->RecordCount(), 3);
    Mesaj().Cevaplar = {Kitaplik::dgEvet};
    // The records are in group order, not in the order of insertion: cash, group 50, group 99. The
    // next line makes sure that the intended row is focused before it is dropped.
    e.grTahsilat->SetFocusedRecordIndex(1); // "Tahsil edilmeyecek", group 50
    ASSERT_EQ(Hucre(e.grTahsilat, 1, "ACIKLAMA").toString(), QStringLiteral("Tahsil edilmeyecek"));
    e.ListedenCikar(true);
    ASSERT_EQ(e.grTahsilat->RecordCount(), 2);

    FrxCxReport::TfrxcxReport rapor;
    // The report takes the list as it stands on the screen, without the dropped row. A new run in
    // between would bring that row back from the table.
    e.RaporuHazirla(rapor);
    const auto degisken = [&](const char* Ad) {
        const report::Variable* v = rapor.variables().find(QLatin1String(Ad));
        return v ? v->Value.toString() : QString();
    };
    // The range is printed without leading zeros in day and month, unlike the dates in the rows,
    // such as 20.03.2026.
    EXPECT_EQ(degisken("VadeAraligi"), QStringLiteral("1/3/2026 31/3/2026"));
    EXPECT_EQ(degisken("RaporAdi"), QStringLiteral("FİNANSMAN RAPORU"));
    report::ReportDataSet* tahsilat = rapor.findDataSet(QStringLiteral("Tahsilat"));
    report::ReportDataSet* odeme = rapor.findDataSet(QStringLiteral("Ödemeler"));
    ASSERT_NE(tahsilat, nullptr);
    ASSERT_NE(odeme, nullptr);
    const QStringList alanlar = tahsilat->Fields;
    for (const char* a : {"TAHSILAT_GRUBU_ADI", "ODEME_GRUBU_ADI", "VADESI", "TUTAR", "DOVIZ_KURU", "RecId"})
        EXPECT_TRUE(alanlar.contains(QLatin1String(a))) << a;
    // This field is used inside the list and is not offered to the report design.
    EXPECT_FALSE(alanlar.contains(QStringLiteral("ELLENGIRILMIS")));

    rapor.PrintOptions.outputFileName =
        QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("finansman-raporu.pdf"));
    ASSERT_TRUE(rapor.Print()) << rapor.LastError.toStdString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), rapor.PrintOptions.outputFileName, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString metin = QString::fromUtf8(p.readAllStandardOutput());
    QFile::remove(rapor.PrintOptions.outputFileName);
    // The positions form a chain: the first must be found and every later one must be greater than
    // the one before. A missing text gives -1 and breaks the chain, so one check covers both
    // presence and order.
    const qsizetype vade = metin.indexOf(QStringLiteral("Vade Aralığı: 1/3/2026 31/3/2026"));
    const qsizetype tahsilatlar = metin.indexOf(QStringLiteral("TAHSİLATLAR"));
    const qsizetype kasa = metin.indexOf(QStringLiteral("Merkez Bakiyesi"));
    const qsizetype kira = metin.indexOf(QStringLiteral("Kira geliri"));
    const qsizetype odemeler = metin.indexOf(QStringLiteral("ÖDEMELER"));
    const qsizetype aidat = metin.indexOf(QStringLiteral("Aidat"));
    ASSERT_GE(vade, 0) << metin.toStdString();
    EXPECT_GT(tahsilatlar, vade) << metin.toStdString();
    EXPECT_GT(kasa, tahsilatlar) << metin.toStdString();
    EXPECT_GT(kira, kasa) << metin.toStdString();
    EXPECT_GT(odemeler, kira) << metin.toStdString();
    EXPECT_GT(aidat, odemeler) << metin.toStdString();
    // The printed group name differs from the on-screen group text, "Kasa Mevcudu".
    EXPECT_TRUE(metin.contains(QStringLiteral("Kasa Mevcutları"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("20.03.2026"))) << metin.toStdString();
    EXPECT_FALSE(metin.contains(QStringLiteral("Tahsil edilmeyecek"))) << metin.toStdString();
    // Collections 500 + 75, payments the overdraft's 100 and 40.
    EXPECT_TRUE(metin.mid(kira, odemeler - kira).contains(QStringLiteral("575,00"))) << metin.toStdString();
    // The totals are searched in their own parts of the page: 575 between the first collection
    // text and the payments heading, 140 after the last payment.
    EXPECT_TRUE(metin.mid(aidat).contains(QStringLiteral("140,00"))) << metin.toStdString();
}

} // namespace

// Before a run both lists are empty and say so in their middle; the text goes once rows come.
TEST_F(DurumEkrani, ForecastListsSayKayitliVeriYokWhileEmpty) {
    Calistir(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'Merkez')"));
    TFinans_FinasmanRaporu e;
    e.resize(1200, 600);
    e.show();
    // The list is judged by its pixels, so the window has to be on the screen and laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    // The pixels of a list's middle band that are not its background.
    const auto yazi = [](TcxGridTableView* g) {
        QApplication::processEvents();
        QWidget* vp = g->Site()->viewport();
        const QImage img = vp->grab().toImage();
        const QColor zemin = vp->palette().color(QPalette::Base);
        int n = 0;
        for (int y = std::max(0, img.height() / 2 - 15); y < std::min(img.height(), img.height() / 2 + 15);
             ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) != zemin) ++n;
        return n;
    };
    for (TcxGridTableView* g : {e.grTahsilat, e.grOdeme}) {
        EXPECT_EQ(g->NoDataToDisplayInfoText(), QStringLiteral("Kayıtlı Veri Yok"));
        ASSERT_EQ(g->RowCount(), 0);
        EXPECT_GT(yazi(g), 0) << g->objectName().toStdString();
    }
    Bak(&e, "finansman_raporu_bos");
    e.aTarih1->SetDate(TDateTime::fromQDate(QDate(2026, 3, 1)));
    e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 3, 31)));
    e.FrameKontrol1->Hazirla();
    ASSERT_GT(e.grTahsilat->RowCount(), 0); // the cash balance and its group row, at the top
    // The heading and its one record stand above the middle band, so a count of zero means that
    // the text is gone. More rows or a lower window would bring rows into the band and spoil the
    // check.
    EXPECT_EQ(yazi(e.grTahsilat), 0);
}
