// The label dialog shown for real: the stock list's codes, a count typed in the grid, "&Yazdır"
// printing through the preview with the built-in label (codes, names, prices and drawn barcodes,
// also in the PDF), "&Kapat" printing nothing, and a saved purchase invoice's lines.
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "modules/stock/screens/Form_EtiketBasimi.h"
#include "platform/report/PreparedReport.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/GridTableView.h"
#include "tests/modules/stock/StokOrtami.h"
#include "tests/support/Odak.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/FrxPreview.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace StokTest;

namespace {

// Prepares three stock cards, an empty program folder and a print preview on a plain widget, then
// works on the shared label dialog. Codes or a saved document fill the dialog's grid, its counts
// become rows of memBarkod, and the report prints one label per row. The helpers read the grid or
// the prepared pages, so they need a filled grid or a finished print.
class EtiketBasimiEkrani : public TStokTesti {
protected:
    void SetUp() override {
        TStokTesti::SetUp();
        // The three barcodes differ in form: 13 digits, 8 digits and a short text with letters.
        // Only ÇAY has a price, so the other two show zero.
        Calistir(Db(),
                 {"INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD) VALUES ('ÇAY', 'Çay Bardağı', "
                  "'8690000000017')",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD) VALUES ('KAŞIK', 'Tatlı Kaşığı', "
                  "'12345670')",
                  "INSERT INTO STOK (STOK_KODU, STOK_ADI, BARKOD) VALUES ('TABAK', 'Servis Tabağı', 'TB1')",
                  "INSERT INTO STOK_FIYATLAR (STOK_KODU, FIYAT_TIPI, DOVIZ_CINSI, FIYATI, AKTIF) VALUES "
                  "('ÇAY', 1, 0, 25.5, 'T')",
                  "INSERT INTO CARI (KODU, UNVANI) VALUES ('C1', 'Öztürk Ltd.')"});
        ASSERT_TRUE(fKlasor.isValid());
        // No design of the program's: the built-in label.
        Kitaplik::CalismaDegerleri().ProgramKlasoru = fKlasor.path() + QLatin1Char('/');
        // The preview needs a parent widget; this one stands in for the tab that would hold it.
        fSekme = std::make_unique<QWidget>();
        FrxPreview::BaskiOnIzleme = FrxPreview::BaskiOnIzlemeOlustur(fSekme.get());
        d = EtiketBasimi_SanalOrnegi();
    }
    void TearDown() override {
        // The shared pointer is cleared before the widget the preview was made on is destroyed, so
        // it never points at a dead preview.
        FrxPreview::BaskiOnIzleme = nullptr;
        fSekme.reset();
        Kitaplik::CalismaDegerleri().ProgramKlasoru.clear();
        // The dialog outlives the test, so its codes are emptied for whoever opens it next.
        d->StokKodlari.clear();
        TStokTesti::TearDown();
    }
    QStringList Sutun(int Sutun_) const {
        QStringList r;
        for (int k = 0; k < d->grListe->RecordCount(); ++k)
            r << d->grListe->DisplayText(k, Sutun_);
        return r;
    }
    // Valid only once something has been printed into the preview, because the active report is
    // used without a check.
    const report::PreparedReport& Sayfalar() const {
        return FrxPreview::BaskiOnIzleme->AktifRapor()->prepared();
    }
    QStringList Metinler() const {
        QStringList t;
        for (const report::PreparedPage& s : Sayfalar().pages)
            for (const report::PreparedItem& i : s.items)
                if (i.kind == report::ItemKind::Text) t << i.text;
        return t;
    }
    int Resimler() const {
        int n = 0;
        // A barcode may be prepared as a picture or as a custom-drawn item, so both kinds count;
        // each match adds one.
        for (const report::PreparedPage& s : Sayfalar().pages)
            for (const report::PreparedItem& i : s.items)
                n += i.kind == report::ItemKind::Picture || i.kind == report::ItemKind::Custom;
        return n;
    }

    QTemporaryDir fKlasor;
    std::unique_ptr<QWidget> fSekme;
    // The shared instance, not owned here and never deleted by the fixture.
    TEtiketBasimi_Sanal* d = nullptr;
};

TEST_F(EtiketBasimiEkrani, StokListesiKodlariDuzenlenipYazdirilir) {
    d->StokKodlari = {QStringLiteral("ÇAY"), QStringLiteral("KAŞIK"), QStringLiteral("TABAK")};
    bool goruldu = false;
    QStringList kodlar, fiyatlar, dovizler, adetler;
    // Set up before Ac is called, because Ac blocks until the dialog closes; the steps run while
    // it is open. What they see is kept in locals and compared afterwards.
    TestSupport::modalIcinde([&] {
        goruldu = KartTest::Gorundu(d) && d->windowTitle() == QStringLiteral("ETİKET BASIMI");
        // Columns are read by position: 0 is the code, 6 the price, 7 the currency and 8 the label
        // count.
        kodlar = Sutun(0);
        fiyatlar = Sutun(6);
        dovizler = Sutun(7);
        adetler = Sutun(8);
        d->grab().save(TestSupport::suiteTempDir() + QStringLiteral("/h92-etiketbasimi.png"));
        // The second line's count typed in its cell, the dialog closed with the cell still open.
        QTableView* v = d->grListe->Site();
        v->setFocus();
        v->setCurrentIndex(v->model()->index(1, 8));
        v->edit(v->currentIndex());
        QWidget* e = TestSupport::odaktaki();
        // Typing goes ahead only if a cell editor really took the focus; otherwise the keys would
        // land on the grid itself.
        if (e && e != v) {
            // Selects the old count first, so 4 replaces 1,00 instead of being added to it.
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(e, QStringLiteral("4"));
        }
        d->btnYazdir->click();
    });
    // With 0 there is no document, so the lines come from StokKodlari. The result is true after
    // printing and false after closing.
    EXPECT_TRUE(d->Ac(0));
    EXPECT_TRUE(goruldu);
    EXPECT_EQ(kodlar, (QStringList{"ÇAY", "KAŞIK", "TABAK"}));
    EXPECT_EQ(fiyatlar, (QStringList{"25,50", "0,00", "0,00"}));
    EXPECT_EQ(dovizler, (QStringList{"TL", "TL", "TL"}));
    EXPECT_EQ(adetler, (QStringList{"1,00", "1,00", "1,00"}));
    // One row per label: 1 for ÇAY, 4 for KAŞIK and 1 for TABAK make 6. The 4 also shows that the
    // count in the open cell was taken when the button was clicked.
    EXPECT_EQ(d->memBarkod.RecordCount(), 6);
    const QStringList m = Metinler();
    EXPECT_EQ(m.count(QStringLiteral("Tatlı Kaşığı")), 4) << m.join(u'|').toStdString();
    EXPECT_EQ(m.count(QStringLiteral("Çay Bardağı")), 1);
    EXPECT_TRUE(m.contains(QStringLiteral("25,50"))) << m.join(u'|').toStdString();
    EXPECT_EQ(Resimler(), 6) << "one barcode drawn per label";
    const report::Report& r = *FrxPreview::BaskiOnIzleme->AktifRapor();
    EXPECT_NE(r.dataSets().find(QStringLiteral("Barkod2")), nullptr);
    // The pages as a PDF carry the Turkish texts.
    const QString pdf = fKlasor.filePath(QStringLiteral("etiket.pdf"));
    ASSERT_TRUE(FrxPreview::BaskiOnIzleme->DisaAktar(pdf, false));
    // Keeps a copy for viewing when the variable names a target, since the temporary folder is
    // removed with the fixture.
    if (qEnvironmentVariableIsSet("KAVLOR_ETIKET_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KAVLOR_ETIKET_PDF"));
    QProcess metin;
    // The last argument sends the text to standard output. The pdftotext tool must be installed:
    // if it cannot start, the wait below fails and ends the test.
    metin.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(metin.waitForFinished(30000));
    const QString pdfMetni = QString::fromUtf8(metin.readAllStandardOutput());
    // Reading the names back from the PDF shows that their Turkish letters survive as text, not
    // just as drawn shapes.
    for (const char* parca : {"Çay Bardağı", "Tatlı Kaşığı", "Servis Tabağı", "25,50"})
        EXPECT_TRUE(pdfMetni.contains(QString::fromUtf8(parca))) << parca << "\n" << pdfMetni.toStdString();

    // "&Kapat": nothing printed.
    TestSupport::modalIcinde([&] { d->btnKapat->click(); });
    EXPECT_FALSE(d->Ac(0));
}

TEST_F(EtiketBasimiEkrani, KayitliAlisFaturasininSatirlari) {
    const int id = Kaydet(11, "A-1", "2024-01-10", "C1", {{"ÇAY", 12, 0, 10}, {"KAŞIK", 2, 0, 3}});
    // A code left over from a stock list must not mix in: filling from a document lists that
    // document's lines only.
    d->StokKodlari = {QStringLiteral("TABAK")};
    d->Doldur(id);
    EXPECT_EQ(Sutun(0), (QStringList{"ÇAY", "KAŞIK"}));
    // The counts start from the purchased quantities, not from 1 as they do for a list of codes.
    EXPECT_EQ(Sutun(8), (QStringList{"12,00", "2,00"}));
    // The fraction drops the whole line, so 2.5 gives no ÇAY labels, not two. The 2 of KAŞIK
    // remain and make up the expected total.
    d->grListe->SetValue(0, 8, Variant(2.5)); // part of a unit: none of that line
    FrxCxReport::TfrxcxReport rapor;
    d->EtiketRaporunuHazirla(rapor);
    EXPECT_EQ(d->memBarkod.RecordCount(), 2);
    // The pages exist only after the report is prepared, so this must succeed before they are
    // counted.
    ASSERT_TRUE(rapor.PrepareReport());
    int resim = 0;
    // The same count as in Resimler, but on this local report, which never reaches the preview.
    for (const report::PreparedPage& s : rapor.prepared().pages)
        for (const report::PreparedItem& i : s.items)
            resim += i.kind == report::ItemKind::Picture || i.kind == report::ItemKind::Custom;
    EXPECT_EQ(resim, 2);
}

} // namespace
