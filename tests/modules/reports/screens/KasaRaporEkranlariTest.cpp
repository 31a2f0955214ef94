// The cash reports and the profit and loss statement shown for real on the embedded firm-year: the
// daily balances with their carried-forward row and a sort that writes the balances again, the
// cash book's sides and its day steps, its print of a range read back from the PDF, and the profit
// and loss screen's range check, figures and statement.
#include "core/lib/Numaralandirmalar.h"
#include "modules/finance/screens/Frame_KasaHareket.h"
#include "modules/reports/screens/Frame_GelirGider_Ozeti.h"
#include "modules/reports/screens/Frame_KasaBakiyeListesi.h"
#include "modules/reports/screens/Frame_Kasa_Defteri.h"
#include "modules/reports/screens/KasaRaporAlani.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxTarihAraligi.h"

using namespace MurvaExpress;

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace KartTest;

namespace {

TDateTime G(int Y, int M, int D) {
    return TDateTime::fromQDate(QDate(Y, M, D));
}

// Saves a look at the window when KV_EKRAN_PNG names a folder.
void Bak(QWidget* w, const char* Ad) {
    const QString klasor = qEnvironmentVariable("KV_EKRAN_PNG");
    if (klasor.isEmpty()) return;
    w->resize(1200, 700);
    w->show();
    // The wait runs the event loop, giving the shown window time to lay itself out and paint
    // before it is grabbed.
    QTest::qWait(50);
    w->grab().save(QDir(klasor).filePath(QLatin1String(Ad) + QStringLiteral(".png")));
}

// Puts the same two boxes, one firm and a small set of movements into the database before each
// test, so the figures expected below can all be worked out from SetUp.
class KasaRaporEkranlari : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* t : {"ISLEMLER", "KASA", "FIRMA"})
            Calistir(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        // The message recorder is shared by the tests: an old message could satisfy a check on the
        // last one, and an unused answer could reply to a later question.
        Mesaj().Mesajlar.clear();
        Mesaj().Cevaplar.clear();
        Calistir(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K1', 'Merkez Kasa')"));
        Calistir(QStringLiteral("INSERT INTO KASA (KASA_KODU, KASA_ADI) VALUES ('K2', 'Şube Kasası')"));
        Calistir(QStringLiteral("INSERT INTO FIRMA (KODU, UNVANI) VALUES ('F', 'ÇAĞLAR TİCARET LTD')"));
        // For K1, 100 - 30 leaves 70 before March; then 1 March gives 70 + 50 - 20 = 100, 2 March
        // 140 and 5 March 100 again. The 777 of kind 66 must count nowhere; if it did, 5 March
        // would end at -677.
        Kasa("K1", "2024-02-10", "100", "0", "tahsilat öncesi");
        Kasa("K1", "2024-02-20", "0", "30", "ödeme öncesi");
        Kasa("K1", "2024-03-01", "50", "0", "birinci tahsilat");
        Kasa("K1", "2024-03-01", "0", "20", "birinci ödeme");
        Kasa("K1", "2024-03-02", "40", "0", "ikinci tahsilat");
        Kasa("K1", "2024-03-05", "0", "40", "beşinci ödeme");
        Kasa("K2", "2024-03-05", "40", "0", "şube tahsilat");
        Kasa("K1", "2024-03-05", "0", "777", "silinen", 66);
    }
    // Payments get kind 52 by default too, so in these rows the side is told by BORC and ALACAK
    // and not by the kind.
    void Kasa(const char* Kod, const char* Tarih, const char* Borc, const char* Alacak, const char* Aciklama,
              int IslemKodu = 52) {
        Calistir(
            QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, KASA_KOD, TARIH, BORC, "
                           "ALACAK, ACIKLAMA) VALUES (%1, %2, 2, '%3', '%4', %5, %6, '%7')")
                .arg(++fId)
                .arg(IslemKodu)
                .arg(QLatin1String(Kod), QLatin1String(Tarih), QLatin1String(Borc), QLatin1String(Alacak),
                     QString::fromUtf8(Aciklama)));
    }
    // Raised before use, so the seeded rows take ids 1 to 8. GoogleTest builds a new fixture
    // object for each test, so the count restarts together with the emptied table.
    int fId = 0;
};

TEST_F(KasaRaporEkranlari, DailyBalancesStartFromTheGrossCarryForwardAndFollowASortDescending) {
    TKasa_Gunluk_Bakiyeler e;
    e.Kasa->KodYaz(QStringLiteral("K1"));
    EXPECT_EQ(e.Kasa->aKasaAdi->Caption(), QStringLiteral("Merkez Kasa"));
    e.aTarihAraligi->SetDonem(tadOzelTarih);
    e.aTarihAraligi->SetBaslangic(G(2024, 3, 1));
    e.aTarihAraligi->SetBitis(G(2024, 3, 31));
    e.FrameKontrol1->Hazirla();
    TcxGridTableView* g = e.Grid();
    // One carried-forward row and one row for each day with a movement: 1, 2 and 5 March. Days
    // without movements get no row.
    ASSERT_EQ(g->RecordCount(), 4);
    // Reads an empty cell as zero, so it cannot tell the two apart; where a cell must really be
    // empty, the test calls isNullOrEmpty on the value itself.
    const auto deger = [&](int Kayit, TcxGridColumn* c) {
        const Variant v = g->Value(Kayit, c->Index());
        return v.isNullOrEmpty() ? Currency() : v.toCurrency();
    };
    // The carried-forward row: gross amounts, their difference beside them.
    EXPECT_TRUE(g->Value(0, e.grKasaBakiyeListesiKoyu->Index()).toBool());
    EXPECT_EQ(deger(0, e.grKasaBakiyeListesiBorc), Currency(100));
    EXPECT_EQ(deger(0, e.grKasaBakiyeListesiAlacak), Currency(30));
    EXPECT_EQ(deger(0, e.grKasaBakiyeListesiBorcBakiye), Currency(70));
    EXPECT_TRUE(g->Value(2, e.grKasaBakiyeListesiAlacak->Index()).isNullOrEmpty()); // receipts only
    // 70 + 30 + 40 - 40: the last record holds the balance after all the rows above it.
    EXPECT_EQ(deger(3, e.grKasaBakiyeListesiBorcBakiye), Currency(100));
    EXPECT_EQ(g->DisplayText(1, e.grKasaBakiyeListesiTarih->Index()), QStringLiteral("01/03/2024 Cuma"));
    EXPECT_EQ(g->DisplayText(1, e.grKasaBakiyeListesiColumn1->Index()), QStringLiteral("2."));
    // Newest day first: the balance runs from 5 March down.
    e.grKasaBakiyeListesiTarih->SetSortOrder(soDescending);
    EXPECT_EQ(g->RowRecordIndex(0), 3);
    EXPECT_EQ(deger(3, e.grKasaBakiyeListesiAlacakBakiye), Currency(40));
    EXPECT_TRUE(g->Value(2, e.grKasaBakiyeListesiBorcBakiye->Index()).isNullOrEmpty()); // exactly 0
    EXPECT_EQ(deger(g->RowRecordIndex(3), e.grKasaBakiyeListesiBorcBakiye), Currency(100));
    // The number follows the place on the screen and not the record: record 3 now stands first and
    // reads "1.".
    EXPECT_EQ(g->DisplayText(3, e.grKasaBakiyeListesiColumn1->Index()), QStringLiteral("1."));
    Bak(&e, "gunluk_kasa_bakiyeleri");
    // A changed box empties the list.
    e.Kasa->KodYaz(QStringLiteral("K2"));
    EXPECT_EQ(g->RecordCount(), 0);
}

// The user sorts by the day and the row number only, groups and filters by no column, and is not
// offered the carried-forward flag; the carried-forward row is drawn in bold.
TEST_F(KasaRaporEkranlari, DailyBalancesLimitWhatTheUserArrangesAndDrawTheCarryForwardBold) {
    TKasa_Gunluk_Bakiyeler e;
    e.Kasa->KodYaz(QStringLiteral("K1"));
    e.aTarihAraligi->SetDonem(tadOzelTarih);
    e.aTarihAraligi->SetBaslangic(G(2024, 3, 1));
    e.aTarihAraligi->SetBitis(G(2024, 3, 31));
    e.FrameKontrol1->Hazirla();
    TcxGridTableView* g = e.Grid();
    ASSERT_EQ(g->RecordCount(), 4);
    // The caller owns the menu, so it is held in a unique_ptr and freed once the texts are copied
    // out.
    const auto menu = [&](TcxGridColumn* c) {
        std::unique_ptr<QMenu> m(g->CreateHeaderMenu(c));
        QStringList r;
        for (QAction* a : m->actions())
            r << a->text();
        return r;
    };
    // Siralanir says whether the header menu must offer sorting. Grouping and filtering must be
    // off for every column in this table.
    struct {
        TcxGridColumn* Sutun;
        bool Siralanir;
    } const sutunlar[] = {
        {e.grKasaBakiyeListesiColumn1, true},
        {e.grKasaBakiyeListesiTarih, true},
        {e.grKasaBakiyeListesiBorc, false},
        {e.grKasaBakiyeListesiAlacakBakiye, false},
        {e.grKasaBakiyeListesiBorcBakiyeDoviz, false},
    };
    for (const auto& s : sutunlar) {
        EXPECT_EQ(menu(s.Sutun).contains(QStringLiteral("Artan Sırala")), s.Siralanir)
            << s.Sutun->Caption().toStdString();
        EXPECT_FALSE(menu(s.Sutun).contains(QStringLiteral("Bu Sütuna Göre Grupla")))
            << s.Sutun->Caption().toStdString();
        EXPECT_FALSE(s.Sutun->AllowFiltering) << s.Sutun->Caption().toStdString();
    }
    // The box column does offer grouping. This also shows that the text searched for above is the
    // real menu text, without which the checks for its absence would prove nothing.
    EXPECT_TRUE(menu(e.grKasaBakiyeListesiKasaKodu).contains(QStringLiteral("Bu Sütuna Göre Grupla")));
    // A header click on an amount leaves the order and the balances as they are.
    g->Site()->horizontalHeader()->sectionClicked(e.grKasaBakiyeListesiBorc->Index());
    EXPECT_EQ(g->SortedColumnCount(), 0);
    EXPECT_EQ(g->RowRecordIndex(0), 0);
    QWidget* secici = g->ShowColumnChooser();
    ASSERT_NE(secici, nullptr);
    auto* liste = secici->findChild<QListWidget*>();
    ASSERT_NE(liste, nullptr);
    // The exact count means that a column added to the chooser, or taken from it, has to be
    // reflected here.
    EXPECT_EQ(liste->count(), 11);
    EXPECT_TRUE(liste->findItems(QStringLiteral("Koyu"), Qt::MatchExactly).isEmpty());
    secici->close();

    QImage resim(200, 40, QImage::Format_ARGB32);
    // The painter only gives the draw handler a canvas whose font can be read afterwards; no pixel
    // is checked. It is declared after the image so that it is destroyed first, as a painter must
    // not outlive its device.
    QPainter boya(&resim);
    const auto kalin = [&](int Kayit) {
        // The font is reset on every call, otherwise the bold set for record 0 would still be
        // there when records 1 and 3 are drawn.
        boya.setFont(QFont());
        TcxGridCellDrawInfo h;
        h.Canvas = &boya;
        h.RecordIndex = Kayit;
        h.Column = e.grKasaBakiyeListesiBorc;
        bool bitti = false;
        g->OnCustomDrawCell(g, h, bitti);
        return boya.font().bold();
    };
    EXPECT_TRUE(kalin(0));
    EXPECT_FALSE(kalin(1));
    EXPECT_FALSE(kalin(3));
}

// A day row opens the box's statement of that day, prepared.
TEST_F(KasaRaporEkranlari, ADayRowOpensTheCashStatementOfThatDay) {
    TKasa_Gunluk_Bakiyeler e;
    e.Kasa->KodYaz(QStringLiteral("K1"));
    e.aTarihAraligi->SetDonem(tadOzelTarih);
    e.aTarihAraligi->SetBaslangic(G(2024, 3, 1));
    e.aTarihAraligi->SetBitis(G(2024, 3, 31));
    e.FrameKontrol1->Hazirla();
    ASSERT_EQ(e.Grid()->RecordCount(), 4);
    // Record 0 is the carried-forward row and record 1 is 1 March, so record 2 is the day row of 2
    // March.
    e.Grid()->SetFocusedRecordIndex(2);
    e.HareketleriAc();
    TKasa_Hareketleri* h = Kasa_HareketleriOrnegi();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->aTarih1->Date(), G(2024, 3, 2));
    EXPECT_EQ(h->aTarih2->Date(), G(2024, 3, 2));
    EXPECT_EQ(h->aKasa->EditText(), QStringLiteral("K1"));
    EXPECT_EQ(h->grKasaHareket->RecordCount(), 2); // carried forward and the day's receipt
}

TEST_F(KasaRaporEkranlari, DailyBalancesWithoutABoxAskForOneUnlessTheBoxIsClosed) {
    TKasa_Gunluk_Bakiyeler e;
    e.aTarihAraligi->SetDonem(tadTumKayitlar);
    // The answer has to be queued before Hazirla, because the question is asked and answered
    // inside that call.
    Mesaj().Cevaplar.push_back(Kitaplik::dgTamam);
    e.FrameKontrol1->Hazirla();
    EXPECT_EQ(e.Grid()->RecordCount(), 0);
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("Uyarı|Lütfen kasa hesabını seçiniz"));
    // The box closed without an answer.
    struct TKapatilan final : Kitaplik::TEkranArayuzu {
        Kitaplik::TMesajDugmesi MesajPenceresi(const Variant&, const QString&, Kitaplik::TMesajResmi,
                                               const Kitaplik::TMesajDugmeleri&, Kitaplik::TMesajDugmesi,
                                               const QStringList*) override {
            return Kitaplik::dgTanimsiz;
        }
    } kapatilan;
    Kitaplik::EkranArayuzunuAyarla(&kapatilan);
    e.FrameKontrol1->Hazirla();
    // The replacement is a local object, so the usual interface is put back before this scope
    // ends, and before the next ASSERT, which could leave the test early.
    Kitaplik::EkranArayuzunuAyarla(&Mesaj());
    // Every box, one row per day and box, no carried-forward row without a start.
    ASSERT_EQ(e.Grid()->RecordCount(), 6);
    EXPECT_EQ(e.Grid()->Value(5, e.grKasaBakiyeListesiKasaKodu->Index()).toString(), QStringLiteral("K2"));
    EXPECT_EQ(e.Grid()->DisplayText(5, e.grKasaBakiyeListesiKasaKodu->Index()),
              QStringLiteral("Şube Kasası"));
}

TEST_F(KasaRaporEkranlari, TheCashBookBalancesBothSidesAndStepsADay) {
    TKasa_Defteri e;
    e.Kasa->KodYaz(QStringLiteral("K1"));
    e.aTarih1->SetDate(G(2024, 3, 1));
    e.aTarih2->SetDate(G(2024, 3, 1));
    // With its signals blocked the preset tells no handler that it changed, so the two dates set
    // just above stay as they are.
    e.aTarih->blockSignals(true);
    e.aTarih->SetItemIndex(5); // a preset kept while the days are stepped
    e.aTarih->blockSignals(false);
    e.FrameKontrol1->Hazirla();
    // 70 carried forward + 50 received - 20 paid = 100. The two sides agree at 120: 70 + 50 on
    // one, 20 + 100 on the other.
    EXPECT_EQ(e.aOncekiDonemDevir->Value(), Currency(70));
    EXPECT_EQ(e.aKasaGirisToplami->Value(), Currency(50));
    EXPECT_EQ(e.aKasaCikisToplami->Value(), Currency(20));
    EXPECT_EQ(e.aKasaBakiyesi->Value(), Currency(100));
    EXPECT_EQ(e.aGenelToplamGiris->Value(), e.aGenelToplamCikis->Value());
    EXPECT_EQ(e.grGirisler->RecordCount(), 1);
    EXPECT_EQ(e.grCikislar->RecordCount(), 1);
    // The payment was inserted with the default kind 52, so its row shows the text of 52 although
    // it stands among the payments.
    EXPECT_EQ(e.grCikislar->DisplayText(0, 1), IslemKoduMetni(TIslemKodlari(52)));
    EXPECT_TRUE(e.aTarihBilgisi->Caption().endsWith(QStringLiteral(" TARİHLİ KASA DEFTERİ")));
    // 1 March of a leap year steps back to 29 February; both dates follow, nothing is asked.
    QTest::mouseClick(e.aOncekiGunBt, Qt::LeftButton);
    EXPECT_EQ(e.aTarih1->Date(), G(2024, 2, 29));
    EXPECT_EQ(e.aTarih2->Date(), G(2024, 2, 29));
    EXPECT_EQ(e.aOncekiDonemDevir->Value(), Currency(70));
    EXPECT_EQ(e.grGirisler->RecordCount(), 0);
    EXPECT_EQ(e.aTarih->ItemIndex(), 5);
    // Two steps lead from 29 February to 2 March. The whole of 1 March is now in the
    // carried-forward amount, 70 + 50 - 20 = 100, and the receipt of 40 makes 140.
    QTest::mouseClick(e.aSonrakiGunBt, Qt::LeftButton);
    QTest::mouseClick(e.aSonrakiGunBt, Qt::LeftButton);
    EXPECT_EQ(e.aTarih1->Date(), G(2024, 3, 2));
    EXPECT_EQ(e.aOncekiDonemDevir->Value(), Currency(100));
    EXPECT_EQ(e.aKasaBakiyesi->Value(), Currency(140));
    // Every box after the question: the record names them all.
    e.Kasa->KodYaz(QString());
    Mesaj().Cevaplar.push_back(Kitaplik::dgHayir);
    e.FrameKontrol1->Hazirla();
    EXPECT_EQ(e.KasaDevirleri.KasaHesabi, QStringLiteral("Merkez Kasa")); // not prepared again
    Mesaj().Cevaplar.push_back(Kitaplik::dgEvet);
    e.FrameKontrol1->Hazirla();
    EXPECT_EQ(e.KasaDevirleri.KasaHesabi, QStringLiteral("Tüm Kasa Hesapları"));
    Bak(&e, "kasa_defteri");
}

TEST_F(KasaRaporEkranlari, TheCashBookPrintOfFiveDaysSitsUnderTheCarriedForwardBalance) {
    TKasa_Defteri e;
    e.Kasa->KodYaz(QStringLiteral("K1"));
    // The preset is chosen silently and the dates are written after it, so the range printed is
    // exactly 1 to 5 March.
    e.aTarih->blockSignals(true);
    e.aTarih->SetItemIndex(6);
    e.aTarih->blockSignals(false);
    e.aTarih1->SetDate(G(2024, 3, 1));
    e.aTarih2->SetDate(G(2024, 3, 5));
    e.FrameKontrol1->Hazirla();
    FrxCxReport::TfrxcxReport rapor;
    e.RaporuHazirla(rapor);
    rapor.PrintOptions.outputFileName =
        QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("kasa-defteri.pdf"));
    ASSERT_TRUE(rapor.Print()) << rapor.LastError.toStdString();
    QProcess p;
    // pdftotext must be installed where the test runs; if it cannot start, waitForFinished returns
    // false and the test stops there. The -layout option keeps text of one printed line together,
    // and "-" sends the result to standard output.
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), rapor.PrintOptions.outputFileName, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString metin = QString::fromUtf8(p.readAllStandardOutput());
    // The PDF is deleted before its text is checked, so a failed check below leaves no file
    // behind.
    QFile::remove(rapor.PrintOptions.outputFileName);
    const qsizetype devir = metin.indexOf(QStringLiteral("Önceki Gün Devir"));
    ASSERT_GE(devir, 0) << metin.toStdString();
    // Only the 80 characters from the label on are searched, so a 70,00 printed elsewhere cannot
    // pass for the carried-forward balance.
    EXPECT_TRUE(metin.mid(devir, 80).contains(QStringLiteral("70,00"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Merkez Kasa")));
    // Each description must come after the one before it, starting from the carried-forward label.
    // A missing text gives -1 and fails by itself, while max keeps the furthest place reached, so
    // the order still holds for the texts that follow.
    qsizetype once = devir;
    for (const char* s : {"birinci tahsilat", "birinci ödeme", "ikinci tahsilat", "beşinci ödeme"}) {
        const qsizetype i = metin.indexOf(QString::fromUtf8(s));
        EXPECT_GT(i, once) << s << "\n" << metin.toStdString();
        once = std::max(once, i);
    }
    // Left out are the row of kind 66, the row of the other box and the February rows, which reach
    // the print only as part of the 70 carried forward.
    EXPECT_FALSE(metin.contains(QStringLiteral("silinen")));
    EXPECT_FALSE(metin.contains(QStringLiteral("şube tahsilat")));
    EXPECT_FALSE(metin.contains(QStringLiteral("öncesi")));
}

TEST_F(KasaRaporEkranlari, TheProfitAndLossScreenChecksItsRangeAndShowsTheStatement) {
    // A cost of 40 and an income of 100. Both are dated 2026, so the cash rows of 2024 from SetUp
    // fall outside every range used here.
    Calistir(QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, BORC) VALUES "
                            "(90, 23, 6, '2026-02-05', 40)"));
    Calistir(QStringLiteral("INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, ALACAK) VALUES "
                            "(91, 24, 7, '2026-02-06', 100)"));
    TFinans_Kar_Zarar_Durumu e;
    e.aTarihAraligi->SetDonem(tadOzelTarih);
    // A range with an end but no start must be refused: the message appears and the preview gets
    // no page.
    e.aTarihAraligi->SetBaslangic(TDateTime());
    e.aTarihAraligi->SetBitis(G(2026, 2, 28));
    e.FrameKontrol1->Hazirla();
    EXPECT_EQ(Mesaj().Mesajlar.last(), QStringLiteral("RAPOR TARİH ARALIĞI|Rapor Tarih Aralağını Giriniz."));
    EXPECT_EQ(e.frxPreview1->pageCount(), 0);
    // February: 28 days, a profit of 60 and its 30-day equivalent.
    e.aTarihAraligi->SetBaslangic(G(2026, 2, 1));
    e.FrameKontrol1->Hazirla();
    // Both end days count, hence 28. The daily figure is 60 / 28 = 2.1429 to four places. The
    // monthly one is 60 * 30 / 28 = 64.2857; multiplying the rounded daily figure by 30 would give
    // 64.2870.
    EXPECT_EQ(e.aGunSayisi->Value(), Currency(28));
    // Kar is optional, so it must be known to hold a value before it is dereferenced on the next
    // line.
    ASSERT_TRUE(e.HesapOzeti().Kar.has_value());
    EXPECT_EQ(*e.HesapOzeti().Kar, Currency(60));
    EXPECT_EQ(e.aGunlukKarZarar->Value(), *Currency::tryParse(QStringLiteral("2.1429")));
    EXPECT_EQ(e.aAylikKarzarar->Value(), *Currency::tryParse(QStringLiteral("64.2857")));
    EXPECT_EQ(e.frxPreview1->pageCount(), 1);
    // The print: both sides' grand totals, the empty loss counting as nothing.
    FrxCxReport::TfrxcxReport rapor;
    e.RaporuHazirla(rapor);
    rapor.PrintOptions.outputFileName =
        QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("kar-zarar.pdf"));
    ASSERT_TRUE(rapor.Print()) << rapor.LastError.toStdString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), rapor.PrintOptions.outputFileName, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString metin = QString::fromUtf8(p.readAllStandardOutput());
    QFile::remove(rapor.PrintOptions.outputFileName);
    EXPECT_TRUE(metin.contains(QStringLiteral("ÇAĞLAR TİCARET LTD"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Dönem: 01.02.2026-28.02.2026"))) << metin.toStdString();
    // Both grand totals are printed on one line, so exactly one line may match, with 100,00 in it
    // twice: the cost of 40 plus the profit of 60, and the income of 100.
    const QStringList genel = metin.split(u'\n').filter(QStringLiteral("Genel Toplam"));
    ASSERT_EQ(genel.size(), 1) << metin.toStdString();
    EXPECT_EQ(genel[0].count(QStringLiteral("100,00")), 2) << genel[0].toStdString();
    // A single day: the daily figure is the whole result.
    e.aTarihAraligi->SetBaslangic(G(2026, 2, 6));
    e.aTarihAraligi->SetBitis(G(2026, 2, 6));
    e.FrameKontrol1->Hazirla();
    EXPECT_EQ(e.aGunSayisi->Value(), Currency(1));
    EXPECT_EQ(e.aGunlukKarZarar->Value(), Currency(100));
    Bak(&e, "kar_zarar_durumu");
}

} // namespace
