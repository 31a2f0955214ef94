// The prints of the account report lists read back from their PDF: without a design file a list
// prints under its title and criteria with its rows and footer totals; a design file of the report
// folder is printed as it stands. The Form Ba/Bs reconciliation form with its record and the
// account's recipients, the balance list's recipients, the prepare on opening, the instalment
// states' pictures and the bank slip list's periods and name columns.
#include "core/db/KayitIslemleriArayuzu.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/ProgramAyarlari.h"
#include "modules/common/Ortak.h"
#include "modules/reports/screens/Frame_BankaFisListesi.h"
#include "modules/reports/screens/Frame_Cari_FormBaBsMutabakat.h"
#include "modules/reports/screens/Frame_Cari_HesapBakiyeler.h"
#include "modules/reports/screens/Frame_Finans_AcikEvraklar.h"
#include "modules/reports/screens/Frame_Finans_BakiyeRiskAnalizi.h"
#include "modules/reports/screens/Frame_Finans_BakiyeYaslandirma.h"
#include "modules/reports/screens/Frame_Finans_OrtalamaVadeHesapla.h"
#include "modules/reports/screens/Frame_Genel_Durum_Raporu.h"
#include "modules/reports/screens/Frame_KasaBakiyeListesi.h"
#include "modules/reports/screens/Frame_Taksit_Listesi.h"
#include "modules/reports/screens/KasaRaporAlani.h"
#include "modules/reports/screens/ListeBaskisi.h"
#include "platform/report/ReportObjects.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/support/SahteAyarlar.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "tests/ui/framework/OnizlemeBaskisi.h"
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace KartTest;

namespace {

// The AYARLAR columns a test sets; every other one reads as Null.
using TAyarlar = TestSupport::TKuruluSahteAyarlar;

// The preview's e-mail recipients as the program hands them over.
struct TAlicilar final : MurvaDB::TKayitIslemleriArayuzu {
    // Registers itself as the program's one record interface while it lives. A test declares it
    // before its screen, so that the screen is destroyed first and does not meet the null pointer
    // the destructor leaves.
    TAlicilar() { MurvaDB::KayitIslemleriArayuzunuAyarla(this); }
    ~TAlicilar() override { MurvaDB::KayitIslemleriArayuzunuAyarla(nullptr); }
    void FormuTemizle(QObject*) override {}
    void FormuModalGoster(QObject*) override {}
    void AktifEditoruKaydet() override {}
    void OnizlemePostaAlicilariniAyarla(const QList<Kitaplik::TPostaAlicisi>& A) override {
        // Each handover replaces the former one, so Liste holds the addresses of the last call and
        // not a sum of them all.
        Liste.clear();
        for (const Kitaplik::TPostaAlicisi& p : A)
            Liste << p.EPosta;
    }
    // Starts with an address no account has, so that a print which hands over nothing is seen as a
    // difference and not taken for an empty handover.
    QStringList Liste{QStringLiteral("önceki@ornek.com.tr")};
};

// The ISO form, as 2026-01-10, goes straight into the quoted date literals of the inserts.
QString Tarih(const QDate& D) {
    return D.toString(Qt::ISODate);
}

// Saves a look at the window when KV_EKRAN_PNG names a folder.
void Bak(QWidget* W, const char* Ad) {
    const QString klasor = qEnvironmentVariable("KV_EKRAN_PNG");
    // Without the variable the window is neither resized nor shown, so a plain run leaves the
    // screen as the test built it.
    if (klasor.isEmpty()) return;
    W->resize(1300, 600);
    W->show();
    // The pending layout and paint events run first; otherwise the picture could show the window
    // before its new size took hold.
    QApplication::processEvents();
    W->grab().save(QDir(klasor).filePath(QLatin1String(Ad) + QStringLiteral(".png")));
}

// Gives each test two accounts, an empty program folder and a preview of its own. A test fills in
// movements, prepares a screen and compares the text of the PDF that the preview prints.
class ListeBaskilari : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(fKlasor.isValid());
        // The database outlives a single test, so the rows of the former one go first. GRUPLAR is
        // not among these tables; a test that needs it empty clears it itself.
        for (const char* t : {"CARI", "ISLEMLER", "ISLEMLISTE", "KASA"})
            Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // An answer left in the queue by one test would otherwise answer a question of the next.
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        // 120 is the one account with a risk limit, so the limit total of the risk list is its
        // 100. Both accounts have an e-mail address, which lets the recipient tests tell "that
        // account" from "everyone".
        Calistir(QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, RISK_LIMITI, EPOSTA) VALUES "
                                "('120', 'Alıcı A.Ş.', 0, 100, 'alici@ornek.com.tr')"));
        Calistir(QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI, EPOSTA) VALUES ('121', 'Öteki "
                                "Ltd.', 0, 'oteki@ornek.com.tr')"));
        // The folder is kept with its closing slash, and RaporKlasoru() names the Raporlar folder
        // under the same path; the two have to stay in step for a design file to be found.
        Kitaplik::CalismaDegerleri().ProgramKlasoru = fKlasor.path() + QLatin1Char('/');
        // Per-user data goes under the temporary folder too, so the files of the person running
        // the tests play no part.
        qputenv("XDG_DATA_HOME", QFile::encodeName(fKlasor.path() + QStringLiteral("/kullanici")));
        fSekme = std::make_unique<QWidget>();
        // The screens print into the global preview, while the tests read from fOnizleme; both
        // have to be the same object.
        fOnizleme = FrxPreview::BaskiOnIzlemeOlustur(fSekme.get());
        FrxPreview::BaskiOnIzleme = fOnizleme;
    }
    void TearDown() override {
        // The global pointer is withdrawn before the parent widget goes, so it does not point at a
        // preview that is being destroyed.
        FrxPreview::BaskiOnIzleme = nullptr;
        fSekme.reset();
        Kitaplik::CalismaDegerleri().ProgramKlasoru.clear();
    }
    // Vade fills both TARIH and VADE, since %2 stands twice in the statement. The amounts are put
    // in without quotes and need a decimal point, not a comma. Every movement carries the document
    // number F1.
    static void Hareket(const char* Cari, const char* Vade, const char* Borc, const char* Alacak) {
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, CARI_KOD, TARIH, VADE, "
                           "BELGE_NO, BORC, ALACAK) VALUES (3, 22, 1, '%1', '%2', '%2', 'F1', %3, %4)")
                .arg(QLatin1String(Cari), QLatin1String(Vade), QLatin1String(Borc), QLatin1String(Alacak)));
    }
    // Ekler and Degerler extend the column and value lists and each begins with its own comma: ",
    // KASA_KOD" with ", 'K1'" gives "ORJINAL_DOVIZ, KASA_KOD" and "0, 'K1'". Their order has to
    // agree. VADE is not filled, so a slip has no due date unless it is given here.
    static void BankaFisi(int IslemID, const QDate& T, const char* BelgeNo, const char* Tutar,
                          const char* Ekler = "", const char* Degerler = "") {
        Calistir(QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, BELGE_NO, "
                                "TUTAR, ORJINAL_DOVIZ%1) VALUES (%2, 5, '120', '%3', '%4', %5, 0%6)")
                     .arg(QLatin1String(Ekler))
                     .arg(IslemID)
                     .arg(Tarih(T), QLatin1String(BelgeNo), QLatin1String(Tutar), QLatin1String(Degerler)));
    }
    // The screen's print through its command component and the print preview, as PDF text.
    QString Yazdir(TFrameKontrol* K) {
        // The command puts the report into the preview; nothing is on paper until PdfMetni()
        // prints what the preview then holds. A test that starts a print through a menu action
        // calls PdfMetni() alone.
        K->Yazdir();
        return PdfMetni();
    }
    // Prints the preview's active report into a file and returns its text through the external
    // program pdftotext, which has to be on the path. "-layout" keeps the cells of a row beside
    // each other, so a test can look for an amount shortly after its row's first cell.
    QString PdfMetni() {
        const QString pdf = QDir(fKlasor.path()).filePath(QStringLiteral("liste.pdf"));
        // A print that fails must not be answered with the text of the former one.
        QFile::remove(pdf);
        // Printed into a PDF file, as the preview's print does.
        fOnizleme->AktifRapor()->PrintOptions.outputFileName = pdf;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a string.
        EXPECT_TRUE(fOnizleme->Yazdir()) << fOnizleme->AktifRapor()->LastError.toStdString();
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // Ends with a slash, as the callers add the bare file name.
    QString RaporKlasoru() const { return fKlasor.path() + QStringLiteral("/Raporlar/"); }

    // Declared first and so destroyed last, after the preview that may still have files in it.
    QTemporaryDir fKlasor;
    TOnizlemeBaskisi fBaski;
    std::unique_ptr<QWidget> fSekme;
    // Not owned here: it is made under fSekme and is not to be used after TearDown has reset that
    // widget.
    FrxPreview::TBaskiOnIzleme* fOnizleme = nullptr;
};

// Runs four screens through one table. Each case builds its screen inside its function, so the
// screen is still alive when the PDF is made, and the texts are then sought in the order they have
// to stand on paper.
TEST_F(ListeBaskilari, AListWithoutADesignFilePrintsItsTitleCriteriaRowsAndTotals) {
    Hareket("120", "2026-01-10", "60", "0");
    Hareket("121", "2026-01-10", "40", "0");
    // Debit and credit of 30 each leave a balance of 0, the case the ageing list has to leave out.
    Calistir(QStringLiteral("INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('122', 'Denk Ticaret', 0)"));
    Hareket("122", "2026-01-10", "30", "30");
    // One slip of today and one of yesterday, both inside the period the bank screen opens with.
    // 250 + 1250.50 gives the footer's 1.500,50.
    BankaFisi(7, QDate::currentDate(), "H1", "250");
    BankaFisi(8, QDate::currentDate().addDays(-1), "H2", "1250.5");
    struct TDurum {
        const char* Ad;
        std::function<QString(ListeBaskilari&)> Bas;
        QStringList Metinler; // in print order
        QStringList Yok = {}; // not printed
    };
    const TDurum durumlar[] = {
        {"risk",
         [](ListeBaskilari& T) {
             TFinans_BakiyeRiskAnalizi e;
             e.FrameKontrol1->Hazirla();
             return T.Yazdir(e.FrameKontrol1);
         },
         // The totals under the rows, in the footer's format as the grid shows them: limit 100,
         // open 60 + 40 (spaced as the columns are wide).
         {QStringLiteral("CARİ RİSK ANALİZ RAPORU"), QStringLiteral("Alıcı A.Ş."),
          QStringLiteral("Öteki Ltd."), QStringLiteral("100,00"), QStringLiteral("100,00")}},
        {"banka",
         [](ListeBaskilari& T) {
             TBanka_FisListesi e;
             e.aCariKodu->SetEditValue(Variant(QStringLiteral("120")));
             // No focus moves here, so leaving the field is called by hand. The criteria line then
             // shows the account's title and not the typed 120.
             e.aCariKodu->OnExit(e.aCariKodu);
             e.FrameKontrol1->Hazirla();
             return T.Yazdir(e.FrameKontrol1);
         },
         {QStringLiteral("BANKA FİŞ LİSTESİ"), QStringLiteral("Cari Hesap: Alıcı A.Ş."), QStringLiteral("H1"),
          QStringLiteral("H2"), QStringLiteral("1.500,50")}},
        {"yaslandirma",
         [](ListeBaskilari& T) {
             TFinans_BakiyeYaslandirma e;
             // A fixed date keeps the printed criteria line the same on whatever day the test
             // runs.
             e.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 2, 1)));
             e.FrameKontrol1->Hazirla();
             return T.Yazdir(e.FrameKontrol1);
         },
         {QStringLiteral("BAKİYE YAŞLANDIRMA RAPORU"), QStringLiteral("Hesap Tarihi: 01.02.2026"),
          QStringLiteral("Hesap Durumu: Aktif Hesaplar"), QStringLiteral("Alıcı A.Ş."),
          QStringLiteral("60,00")},
         // A balance of 0 is hidden unless "Bakiyesizler" is ticked, on paper too.
         {QStringLiteral("Denk Ticaret")}},
        {"acik",
         [](ListeBaskilari& T) {
             TFinans_AcikEvraklar e;
             e.CariHesapAl(QStringLiteral("120"));
             // Unticked by hand after the account is taken, because taking an account can tick
             // this box itself.
             e.aCariBakiyeyeGoreHesapla->setChecked(false);
             e.aHesapTarihi->SetDate(TDateTime::fromQDate(QDate(2026, 2, 1)));
             e.FrameKontrol1->Hazirla();
             return T.Yazdir(e.FrameKontrol1);
         },
         {QStringLiteral("ÖDENMEMİŞ AÇIK EVRAKLAR"), QStringLiteral("Cari Hesap: Alıcı A.Ş."),
          QStringLiteral("Hesap Tarihi: 01.02.2026"), QStringLiteral("F1"), QStringLiteral("60,00")}},
    };
    for (const TDurum& d : durumlar) {
        const QString metin = d.Bas(*this);
        // -1 makes the first search start at 0. Each later search starts one past the beginning of
        // the last match, so a text listed twice, as the risk list's 100,00, has to be printed
        // twice.
        qsizetype once = -1;
        for (const QString& m : d.Metinler) {
            const qsizetype i = metin.indexOf(m, once + 1);
            EXPECT_GT(i, once) << d.Ad << ": " << m.toStdString() << "\n" << metin.toStdString();
            // A missing text gives -1; the larger value is kept, so the texts after it are still
            // sought from the last place found and do not fail along with it.
            once = std::max(once, i);
        }
        for (const QString& m : d.Yok)
            EXPECT_FALSE(metin.contains(m)) << d.Ad << ": " << m.toStdString();
    }
}

// One open item and two planned payments give a figure that can be worked out by hand. The print
// has to show the open items first and the payments under their own heading.
TEST_F(ListeBaskilari, TheInterestPrintListsTheOpenItemsAndUnderThemThePlannedPayments) {
    const QDate bugun = QDate::currentDate();
    // Due 30 days ago. The temporary byte array lives until the call returns, so the pointer into
    // it stays valid for the insert.
    Hareket("120", Tarih(bugun.addDays(-30)).toLatin1().constData(), "1000", "0");
    TFinans_OrtalamaVadeHesapla e;
    e.aYillikFaizOrani->setValue(24);
    e.CariHesapAl(QStringLiteral("120"));
    TcxGridTableView* g = e.grCekSenet;
    TcxGridColumn* gun = g->ColumnByName(QStringLiteral("GUN"));
    TcxGridColumn* tutar = g->ColumnByName(QStringLiteral("TUTAR"));
    // The payments average (400 x 10 + 600 x 20) / 1000 = 16 days from today. With the 30 days
    // already passed this makes the "46 Geçmiş" looked for below.
    const std::pair<const char*, int> odemeler[] = {{"10", 400}, {"20", 600}};
    for (int i = 0; i < 2; ++i) {
        // Rows are added just until row i exists, as the grid may already hold one, be it from the
        // start or after an edit.
        while (g->RecordCount() <= i)
            g->AppendRecord();
        // The change handler is given the view and the column but no row, so the row being edited
        // has to be the focused one.
        g->SetFocusedRecordIndex(i);
        g->SetValue(i, gun->Index(), Variant(QString::fromLatin1(odemeler[i].first)));
        g->OnEditValueChanged(g, gun);
        g->SetValue(i, tutar->Index(), Variant(Currency(odemeler[i].second)));
        g->OnEditValueChanged(g, tutar);
    }
    g->AppendRecord(); // an empty row is left out of the print
    const QString metin = Yazdir(e.FrameKontrol1);
    qsizetype once = -1;
    for (const QString& m :
         {QStringLiteral("ADAT - ORTALAMA VADE HESAPLAMA"), QStringLiteral("Cari Hesap: Alıcı A.Ş."),
          QStringLiteral("Ödenen Tutar: 1.000,00"), QStringLiteral("F1"), QStringLiteral("46 Geçmiş"),
          QStringLiteral("TAHSİLATLAR / ÖDEMELER"), bugun.addDays(10).toString(QStringLiteral("dd.MM.yyyy")),
          QStringLiteral("400,00"), bugun.addDays(20).toString(QStringLiteral("dd.MM.yyyy")),
          QStringLiteral("600,00")}) {
        const qsizetype i = metin.indexOf(m, once + 1);
        EXPECT_GT(i, once) << m.toStdString() << "\n" << metin.toStdString();
        once = std::max(once, i);
    }
    // The empty third row is gone from the grid itself, not just from the paper.
    EXPECT_EQ(g->RecordCount(), 2);
}

// Writes a small design under the name the bank slip list looks for, then prints the screen as
// usual. The text it finds has to come from that design, with the screen filling in the values.
TEST_F(ListeBaskilari, ADesignFileInTheReportFolderIsPrintedInsteadOfTheBuiltInList) {
    BankaFisi(7, QDate::currentDate(), "H1", "250");
    ASSERT_TRUE(QDir().mkpath(RaporKlasoru()));
    report::Report tasarim;
    report::ReportPage* p = tasarim.addPage(QStringLiteral("Page1"));
    report::Band* b = p->addBand(report::BandKind::PageHeader, QStringLiteral("PageHeader1"));
    b->Height = 10;
    auto* t = b->add<report::TextView>(QStringLiteral("mOzel"));
    // [RaporAdi] is left for the screen to fill. The expected line is therefore the design's own
    // words followed by the list's title.
    t->Text = QStringLiteral("ŞUBE BANKA LİSTESİ [RaporAdi]");
    t->Width = 150;
    t->Height = 6;
    ASSERT_TRUE(tasarim.saveToFile(RaporKlasoru() + QStringLiteral("Banka Fiş Listesi.fr3")));
    TBanka_FisListesi e;
    // The grid reaches this design as pictures of its pages, so the window gets a size and is
    // shown before it is prepared.
    e.resize(1200, 700);
    e.show();
    QApplication::processEvents();
    e.FrameKontrol1->Hazirla();
    const QString metin = Yazdir(e.FrameKontrol1);
    // The text is already in memory, so a check that fails below leaves no design file behind.
    QFile::remove(RaporKlasoru() + QStringLiteral("Banka Fiş Listesi.fr3"));
    EXPECT_TRUE(metin.contains(QStringLiteral("ŞUBE BANKA LİSTESİ BANKA FİŞ LİSTESİ")))
        << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("H1"))) << metin.toStdString(); // the grid's page images
    // The criteria heading belongs to the built-in list; finding it would mean that the design
    // file was passed over.
    EXPECT_FALSE(metin.contains(QStringLiteral("Kriterler"))) << metin.toStdString();
    EXPECT_FALSE(fOnizleme->AktifRapor()->YerlesikTasarim);
}

// Follows one invoice through the reconciliation form: prepared into the BA grid, printed from the
// focused record, handed over for mail, printed again with the shared data module and last as a
// plain list.
TEST_F(ListeBaskilari, TheBaBsFormPrintsTheFocusedRecordAndIsMailedToThatAccountOnly) {
    Calistir(QStringLiteral("UPDATE CARI SET VERGI_NO_TCNO = '1234567890', ULKE = 52 WHERE KODU = '120'"));
    // Mid-January of the current year, to agree with the month chosen below and the year the
    // screen opens with.
    const QDate ay(QDate::currentDate().year(), 1, 15);
    // 3000.60 is chosen for its fraction: an amount rounded up to 3001 would not match the 3000
    // sought in the print.
    Calistir(QStringLiteral("INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, CARI_KOD, TARIH, BELGE_NO, "
                            "BRUT_TUTAR, OTV) VALUES (31, 11, '120', '%1', 'A1', 3000.60, 0)")
                 .arg(Tarih(ay)));
    TAlicilar alicilar;
    TCari_FormBaBsMutabakat e;
    // Entry 1 is January, as "Ocak" in the print confirms.
    e.aDonem->setCurrentIndex(1);
    // With a limit of 0 no amount is too small to be listed.
    e.aFaturaLimiti->setValue(0);
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.grListeBA->RecordCount(), 1);
    // The form is printed for the focused record, so one has to be focused before the print
    // command.
    e.grListeBA->SetFocusedRecordIndex(0);
    // The country by its name from the program's country list.
    TcxGridColumn* ulke = e.grListeBA->ColumnByName(QStringLiteral("grListeBAULKE"));
    ASSERT_TRUE(ulke);
    EXPECT_EQ(e.grListeBA->DisplayText(0, ulke->Index()), QStringLiteral("TÜRKİYE"));
    const QString metin = Yazdir(e.FrameKontrol1);
    EXPECT_TRUE(metin.contains(QStringLiteral("FORM BA / FORM BS MUTABAKAT FORMU"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Cari Hesap : 120"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Ocak/%1").arg(ay.year()))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("3000"))) << metin.toStdString();
    // 121 has an address as well; it must not appear, since the form shows the figures of 120.
    EXPECT_EQ(alicilar.Liste, QStringList{QStringLiteral("alici@ornek.com.tr")});
    EXPECT_FALSE(metin.contains(QStringLiteral("HATA"))) << metin.toStdString();

    // With the shared data module the form reads the account's report data set too.
    Calistir(QStringLiteral("UPDATE CARI SET ADRES1 = 'Gazi Cad. No: 7' WHERE KODU = '120'"));
    {
        // The global pointer leads to an object on the stack. It is set back to null right after
        // the print, before any check and before the block ends and destroys the object.
        OrtakIslemler::TOrtak ortak(TKartOrtami::Tasarim.get(), nullptr);
        OrtakIslemler::Ortak = &ortak;
        // Emptied so that the address found afterwards comes from this second print and not from
        // the first.
        alicilar.Liste.clear();
        const QString f = Yazdir(e.FrameKontrol1);
        OrtakIslemler::Ortak = nullptr;
        EXPECT_TRUE(f.contains(QStringLiteral("Alıcı A.Ş."))) << f.toStdString();
        EXPECT_TRUE(f.contains(QStringLiteral("Gazi Cad. No: 7"))) << f.toStdString();
        EXPECT_FALSE(f.contains(QStringLiteral("HATA"))) << f.toStdString();
        EXPECT_EQ(alicilar.Liste, QStringList{QStringLiteral("alici@ornek.com.tr")});
    }

    // "Listeyi Yazdır": the active tab's list under its caption and month.
    QAction* liste = nullptr;
    // The command is reached by its object name among the window's own actions, the way a menu
    // holds it.
    for (QAction* a : e.actions())
        if (a->objectName() == QLatin1String("Islem_ListeyiYazdir")) liste = a;
    ASSERT_TRUE(liste);
    liste->trigger();
    // The action has already filled the preview, so no print command goes before this.
    const QString l = PdfMetni();
    EXPECT_TRUE(l.contains(QStringLiteral("ALIŞLAR formBa (1 Firma)"))) << l.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("Dönemi: Ocak/%1").arg(ay.year()))) << l.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("Alıcı A.Ş."))) << l.toStdString();
}

// The print itself hands over the typed account's address. The same handover is then called
// directly with no account, and the filled list has to become empty.
TEST_F(ListeBaskilari, TheBalanceListIsMailedToTheTypedAccountAndToNoOneWithoutOne) {
    Hareket("120", "2026-01-10", "60", "0");
    TAlicilar alicilar;
    TCari_HesapBakiyeler e;
    e.aCariKodu->SetEditValue(Variant(QStringLiteral("120")));
    e.FrameKontrol1->Hazirla();
    const QString metin = Yazdir(e.FrameKontrol1);
    EXPECT_TRUE(metin.contains(QStringLiteral("CARİ HESAP BAKİYE LİSTESİ"))) << metin.toStdString();
    EXPECT_EQ(alicilar.Liste, QStringList{QStringLiteral("alici@ornek.com.tr")});
    // Null, as when the user clears the field. Liste still holds 120's address here, so an empty
    // list proves that a handover took place.
    e.aCariKodu->SetEditValue(Variant::null());
    e.PostaAlicilariniAyarla();
    EXPECT_TRUE(alicilar.Liste.isEmpty());
}

TEST_F(ListeBaskilari, ReportsPrepareThemselvesOnOpeningWhileSetting117IsOn) {
    BankaFisi(7, QDate::currentDate(), "H1", "250");
    TAyarlar ayarlar;
    for (const char* deger : {"Hayır", "Evet"}) {
        // The setting is read while a screen is being built, so it has to be in place before the
        // two screens below are declared; a new pair is made for each value.
        ayarlar.Degerler[QStringLiteral("OTOMATIK_HAZIRLA")] = Variant(QString::fromUtf8(deger));
        const int beklenen = QByteArray(deger) == "Evet" ? 1 : 0;
        TBanka_FisListesi banka;
        // No prepare is called in this test. The one slip is there because the screen prepared
        // itself, or the grid is empty.
        EXPECT_EQ(banka.Grid()->RecordCount(), beklenen) << deger;
        TFinans_BakiyeRiskAnalizi risk;
        // This list has a row for an account and not for a slip, so the check asks just whether it
        // was filled.
        EXPECT_EQ(risk.Grid()->RecordCount() > 0, beklenen == 1) << deger;
    }
}

// Looks at the column's picture list directly, without any instalment in the database.
TEST_F(ListeBaskilari, InstalmentStatesShowEachItsOwnPicture) {
    TTaksit_Listesi e;
    TcxGridColumn* c = e.Grid()->ColumnByName(QStringLiteral("DURUMU"));
    ASSERT_TRUE(c);
    auto* p = dynamic_cast<TcxImageComboBoxProperties*>(c->Properties());
    ASSERT_TRUE(p);
    ASSERT_EQ(p->Images.size(), 2);
    QList<int> resimler;
    for (const char* d : {"Ödenecek", "Ödendi"}) {
        const int i = p->IndexOfValue(Variant(QString::fromUtf8(d)));
        // Has to stop the test: -1 for an unknown value would be used as an index in the next
        // line.
        ASSERT_GE(i, 0) << d;
        EXPECT_EQ(p->Items[i].Description, QString::fromUtf8(d));
        resimler << p->Items[i].ImageIndex;
    }
    EXPECT_NE(resimler[0], resimler[1]);
}

// Checks three things on one screen: the periods it opens with, the names shown for stored codes,
// and the emptying of the list when a period changes.
TEST_F(ListeBaskilari, BankSlipsOfTheLastThreeMonthsWithTheNamesOfTheirCodes) {
    Calistir(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'Merkez Kasa')"));
    // SetUp leaves this table alone, and a group row from another test could give the code a
    // different name.
    Calistir(QStringLiteral("DELETE FROM GRUPLAR"));
    // The names of OZEL_KOD2 are the groups of kind 13: code B there reads "Bölge".
    Calistir(
        QStringLiteral("INSERT INTO GRUPLAR (GRUP_TURU, GRUP_KODU, GRUP_ADI) VALUES (13, 'B', 'Bölge')"));
    BankaFisi(7, QDate::currentDate(), "H1", "250", ", KASA_KOD, OZEL_KOD2, KOD3", ", 'K1', 'B', 'E3'");
    // Four months old and so outside the three months the screen opens with.
    BankaFisi(8, QDate::currentDate().addMonths(-4), "ESKI", "10");
    TBanka_FisListesi e;
    EXPECT_EQ(e.aTarihAraligi->GetDonem(), MurvaExpress::tadSonUcAy);
    EXPECT_EQ(e.aVadeAraligi->GetDonem(), MurvaExpress::tadTumKayitlar);
    // No start date means no condition on the due date; with one, the slip that has none would
    // drop out.
    EXPECT_TRUE(e.aVadeAraligi->GetBaslangic().isEmpty());
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.Grid()->RecordCount(), 1); // the slip without a due date is listed, the old one not
    // Every column asked for has to exist and to be hidden at first. A missing column fails the
    // check and yields an empty text, so the remaining columns are still tested.
    const auto deger = [&e](const char* Alan) {
        TcxGridColumn* c = e.Grid()->ColumnByName(QString::fromLatin1(Alan));
        EXPECT_TRUE(c) << Alan;
        if (c) {
            EXPECT_FALSE(c->Visible()) << Alan;
        }
        return c ? e.Grid()->Value(0, c->Index()).toString() : QString();
    };
    // The cash box shows its name in the code's own column, while OZEL_KOD2 keeps the code and has
    // its name in a second column. KOD3 has no group row here and stays E3.
    EXPECT_EQ(deger("KASA_KOD"), QStringLiteral("Merkez Kasa"));
    EXPECT_EQ(deger("OZEL_KOD2"), QStringLiteral("B"));
    EXPECT_EQ(deger("OZEL_KOD2_ADI"), QStringLiteral("Bölge"));
    EXPECT_EQ(deger("KOD3"), QStringLiteral("E3"));
    // All records: the old slip too; a changed period empties the list first.
    Bak(&e, "banka_fis_listesi");
    e.aTarihAraligi->SetDonem(MurvaExpress::tadTumKayitlar);
    EXPECT_EQ(e.Grid()->RecordCount(), 0);
    e.FrameKontrol1->Hazirla();
    EXPECT_EQ(e.Grid()->RecordCount(), 2);
}

// Who made and who changed a slip show as the users' names from the management database: the
// first user of a code; a code no user has, or whose first user has no name, as it stands.
TEST_F(ListeBaskilari, BankSlipsShowTheirUsersByName) {
    // IslemID is also the number of days back, so the three slips have different dates and a fixed
    // order in the list.
    const auto fis = [](int IslemID, const char* Olusturan, const char* Degistiren) {
        const auto deger = [](const char* Kod) {
            // A null pointer becomes the SQL NULL and anything else a quoted text, so "no user"
            // and "a user with some code" can both be written.
            return Kod ? QStringLiteral("'%1'").arg(QLatin1String(Kod)) : QStringLiteral("NULL");
        };
        BankaFisi(IslemID, QDate::currentDate().addDays(-IslemID), "H", "1",
                  ", ILK_OLUSTURMA_KULNO, SON_OLUSTURMA_KULNO",
                  qPrintable(QStringLiteral(", %1, %2").arg(deger(Olusturan), deger(Degistiren))));
    };
    // Three cases: codes that lead to a name, codes that stay as they are, and no code at all. "7"
    // looks like a number but is matched against KOD; the user who has it carries the ID 2.
    fis(1, "AHMET", "7");
    fis(2, "ESKI", "ADSIZ");
    fis(3, nullptr, nullptr);
    std::unique_ptr<fb::Database> yonetim = TestSupport::createEmbeddedDatabase(QStringLiteral("banka-kul"));
    // Runs on every way out, a failed ASSERT included. It is declared before the screen, so the
    // screen goes first, then the session loses its pointer and last the database is dropped.
    TScopeGuard birak([&] {
        Kitaplik::Oturum().YonetimVeritabani = nullptr;
        yonetim->DropDatabase();
    });
    TohumTest::Calistir(*yonetim, QStringLiteral("CREATE TABLE KULLANICILAR (ID INTEGER, KOD VARCHAR(20), "
                                                 "ADI_SOYADI VARCHAR(60))"));
    // AHMET and ADSIZ stand twice, and the lower ID counts. For ADSIZ that user has no name, so
    // the code stays and "Sonraki Ad" is not taken. The spaces around Zeynep Kaya have to be
    // trimmed.
    for (const char* v : {"(1, 'AHMET', 'Ahmet Yılmaz')", "(2, '7', ' Zeynep Kaya ')", "(3, 'ADSIZ', NULL)",
                          "(4, 'ADSIZ', 'Sonraki Ad')", "(5, 'AHMET', 'Başka Ahmet')"})
        TohumTest::Calistir(*yonetim,
                            QStringLiteral("INSERT INTO KULLANICILAR VALUES ") + QString::fromUtf8(v));
    Kitaplik::Oturum().YonetimVeritabani = yonetim.get();
    TBanka_FisListesi e;
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.Grid()->RecordCount(), 3);
    const auto sutun = [&e](const char* Alan) {
        QStringList r;
        const int c = e.Grid()->ColumnByName(QString::fromLatin1(Alan))->Index();
        for (int i = 0; i < e.Grid()->RecordCount(); ++i)
            r << e.Grid()->Value(i, c).toString();
        return r;
    };
    // A slip without a user shows an empty cell.
    EXPECT_EQ(sutun("ILK_OLUSTURMA_KULNO"),
              (QStringList{QStringLiteral("Ahmet Yılmaz"), QStringLiteral("ESKI"), QString()}));
    EXPECT_EQ(sutun("SON_OLUSTURMA_KULNO"),
              (QStringList{QStringLiteral("Zeynep Kaya"), QStringLiteral("ADSIZ"), QString()}));
}

} // namespace

namespace {

// The views the shell's saved layouts were put on.
struct TGridServisi final : MurvaExpress::IGridServisleri {
    // Takes the place of the shell's grid services while it lives. It is declared before the
    // screens, so it is still there when they are destroyed.
    TGridServisi() { MurvaExpress::GridServisleriAyarla(this); }
    ~TGridServisi() override { MurvaExpress::GridServisleriAyarla(nullptr); }
    // Repeats are kept: a layout loaded twice on one view gives two entries and fails the
    // comparison.
    void GridTasarimYukle(TcxGridTableView* V) override { Yuklenen << V; }
    void GridPopupBagla(TcxGridTableView*) override {}
    QList<TcxGridTableView*> Yuklenen;
};

// Shows, hides and shows two screens again to see that the saved layout is put on once. The same
// screens then prove that the captions of the code columns come from the settings, both at the
// start and after a change.
TEST_F(ListeBaskilari, TheInstalmentAndBankSlipListsTakeTheSavedLayoutOnceAndTheFirmsCodeNames) {
    TGridServisi servis;
    TAyarlar ayarlar;
    ayarlar.Degerler[QStringLiteral("OZEL_KOD2")] = Variant(QStringLiteral("Şube"));
    TTaksit_Listesi taksit;
    TBanka_FisListesi banka;
    EXPECT_TRUE(servis.Yuklenen.isEmpty()); // not before the first showing
    // The second showing is the point of the loop, as a load bound to every showing would be
    // recorded again.
    for (QWidget* w : {static_cast<QWidget*>(&taksit), static_cast<QWidget*>(&banka)}) {
        w->show();
        w->hide();
        w->show();
    }
    // A load that was put in the event queue has to happen before the count, or it would be
    // missed.
    QApplication::processEvents();
    EXPECT_EQ(servis.Yuklenen, (QList<TcxGridTableView*>{taksit.Grid(), banka.Grid()}));
    TcxGridTableView* g = banka.Grid();
    EXPECT_EQ(g->ColumnByName(QStringLiteral("OZEL_KOD2_ADI"))->Caption(), QStringLiteral("Şube"));
    EXPECT_EQ(g->ColumnByName(QStringLiteral("OZEL_KOD3_ADI"))->Caption(),
              QStringLiteral("İşlem Özel Kod (3)")); // the setting's own default
    ayarlar.Degerler[QStringLiteral("OZEL_KOD3")] = Variant(QStringLiteral("Proje"));
    // The setting alone does not reach an open screen; this notice makes it read the captions
    // again without being rebuilt.
    banka.FrameKontrol1->Bildirimler().EkranAyarlariDegisti();
    EXPECT_EQ(g->ColumnByName(QStringLiteral("OZEL_KOD3_ADI"))->Caption(), QStringLiteral("Proje"));
}

// The cash reports' lists: the daily balances under their range and box, the general status
// report's two sides.
TEST_F(ListeBaskilari, CashAndStatusListsPrintTheirRowsUnderTheirTitle) {
    Calistir(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'Merkez Kasa')"));
    // 100 falls before the range and 50 within it, so the first can appear only as an amount
    // carried over.
    for (const auto& [tarih, borc] : {std::pair{"2025-12-20", "100"}, std::pair{"2026-01-10", "50"}})
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KASA_KOD, TARIH, BORC, "
                           "ALACAK) VALUES (9, 52, 2, 'K1', '%1', %2, 0)")
                .arg(QLatin1String(tarih), QLatin1String(borc)));
    TKasa_Gunluk_Bakiyeler kasa;
    kasa.Kasa->KodYaz(QStringLiteral("K1"));
    kasa.aTarihAraligi->SetDonem(MurvaExpress::tadOzelTarih);
    kasa.aTarihAraligi->SetBaslangic(TDateTime::fromQDate(QDate(2026, 1, 1)));
    kasa.aTarihAraligi->SetBitis(TDateTime::fromQDate(QDate(2026, 1, 31)));
    kasa.FrameKontrol1->Hazirla();
    // One row for the opening balance of 100 on 1 January and one for 10 January; days without a
    // movement have none.
    ASSERT_EQ(kasa.Grid()->RecordCount(), 2);
    QString l = Yazdir(kasa.FrameKontrol1);
    EXPECT_TRUE(l.contains(QStringLiteral("KASA GÜNLÜK BAKİYELER LİSTESİ"))) << l.toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("Kasa Hesabı: Merkez Kasa"))) << l.toStdString();
    // The pattern allows for several spaces, since the width of the gap in the PDF text depends on
    // the page layout.
    EXPECT_TRUE(l.contains(QRegularExpression(QStringLiteral("Tarih Aralığı: 1/1/2026 +31/1/2026"))))
        << l.toStdString();
    const qsizetype devir = l.indexOf(QStringLiteral("01/01/2026 Perşembe"));
    const qsizetype gun = l.indexOf(QStringLiteral("10/01/2026 Cumartesi"));
    ASSERT_GE(devir, 0) << l.toStdString();
    EXPECT_GT(gun, devir) << l.toStdString();
    // The balance is sought within 200 characters of the day, so it belongs to that row: 100
    // carried over + 50 = 150.
    EXPECT_TRUE(l.mid(gun, 200).contains(QStringLiteral("150,00"))) << l.toStdString();
    EXPECT_FALSE(l.contains(QStringLiteral("Koyu"))) << l.toStdString();

    // The next list through the same preview prints its own rows, not the former list's.
    TFinans_Genel_Durum_Raporu durum;
    durum.aTarih2->SetDate(TDateTime::fromQDate(QDate(2026, 1, 31)));
    durum.FrameKontrol1->Hazirla();
    TcxGridTableView* g = durum.Grid();
    // The label is taken from the grid, so the test does not fix its wording. It is trimmed
    // because an indent need not survive in the PDF text.
    const QString kasaSatiri =
        g->DisplayText(1, g->ColumnByName(QStringLiteral("SOL_ACIKLAMA"))->Index()).trimmed();
    // An empty label would be found at position 0 of any text and make the check below worthless.
    ASSERT_FALSE(kasaSatiri.isEmpty());
    l = Yazdir(durum.FrameKontrol1);
    EXPECT_TRUE(l.contains(QStringLiteral("GENEL DURUM RAPORU"))) << l.toStdString();
    const qsizetype satir = l.indexOf(kasaSatiri);
    ASSERT_GE(satir, 0) << l.toStdString();
    // The end date of 31 January takes in both movements, again 150.
    EXPECT_TRUE(l.mid(satir, 200).contains(QStringLiteral("150"))) << l.toStdString();
    // The weekday occurs in the cash list's rows; finding it here would mean that the former list
    // was printed again.
    EXPECT_FALSE(l.contains(QStringLiteral("Cumartesi"))) << l.toStdString();
}

} // namespace
