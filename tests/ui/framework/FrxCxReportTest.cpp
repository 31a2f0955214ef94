/*
 * Drives a report object from passing in variables and datasets, through finding the design file,
 * to preparing, printing and previewing. The first tests check single pieces: variables, dataset
 * binding, file names, the cursor over a grid, and the link that paints one printer page. The
 * ThreePages fixture then joins a model, a view, a printer and a report, so that the later tests
 * can compare prepared output with what the printer draws itself. Some state is shared by the
 * whole process, namely the list of global datasets, the screen scale and the user's design
 * folder, so tests that change the scale or the folder put it back.
 */
#include "ui/framework/FrxCxReport.h"
#include "tests/support/TestSupport.h"
#include "ui/framework/Olcek.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace FrxCxReport;

namespace {

// Gives null for an unknown name, so a test has to assert on the pointer before it reads through
// it. The lookup ignores case, as the "cari" step below shows.
const report::Variable* variable(TfrxcxReport& r, const QString& name) {
    return r.variables().find(name);
}

// A data band's first text of every prepared page.
QStringList pageTexts(const report::PreparedReport& prepared) {
    // One string comes out per page, holding every text item of that page joined with '|'. A page
    // without text still adds an empty string, so the list is as long as the page list.
    QStringList texts;
    for (const report::PreparedPage& page : prepared.pages) {
        QStringList parts;
        for (const report::PreparedItem& item : page.items)
            if (item.kind == report::ItemKind::Text) parts.append(item.text);
        texts.append(parts.join(QLatin1Char('|')));
    }
    return texts;
}

// Clearing drops columns and headers as well as rows, so both are set again on each call.
// Numbering starts at 1: two rows give K1/Firma 1 and K2/Firma 2, which makes the last row "Firma
// " plus rowCount(). The model owns the items it is given.
void fillModel(QStandardItemModel& model, int rows) {
    model.clear();
    model.setColumnCount(2);
    model.setHorizontalHeaderLabels({QStringLiteral("Kod"), QStringLiteral("Ünvan")});
    for (int r = 0; r < rows; ++r)
        model.appendRow({new QStandardItem(QStringLiteral("K%1").arg(r + 1)),
                         new QStandardItem(QStringLiteral("Firma %1").arg(r + 1))});
}

// Every picture starts out white and has no alpha, so two results can be compared pixel by pixel.
// A callback that paints nothing yields the blank reference picture.
QImage paintedBy(const std::function<void(QPainter&, const QRectF&)>& paint, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace

TEST(FrxCxReport, DegiskenPassesEveryKindAsData) {
    TfrxcxReport r;
    r.Degisken(QStringLiteral("Cari"), Variant(QStringLiteral("O'Neil")));
    // Square brackets mark an expression inside a report text, so a value that contains them shows
    // whether it is kept as plain data.
    r.Degisken(QStringLiteral("Firma"), Variant(QStringLiteral("Kavlor [Merkez] ] Ltd.")));
    r.Degisken(QStringLiteral("Bos"), Variant(QString()));
    r.Degisken(QStringLiteral("Yok"), Variant::null());
    r.Degisken(QStringLiteral("Hic"), Variant::empty());
    r.Degisken(QStringLiteral("Tutar"), Variant(Currency::fromDouble(1234.5678)));
    r.Degisken(QStringLiteral("Oran"), Variant(0.18));
    r.Degisken(QStringLiteral("Kucuk"), Variant::fromSmallInt(-7));
    r.Degisken(QStringLiteral("Genis"), Variant::fromInt64(42));
    r.Degisken(QStringLiteral("CokGenis"), Variant::fromInt64(5000000000LL));
    r.Degisken(QStringLiteral("Evet"), Variant(true));
    r.Degisken(QStringLiteral("Tarih"),
               Variant(TDateTime::fromQDateTime(QDateTime(QDate(2026, 12, 21), QTime(0, 0)))));

    for (const char* name : {"Cari", "Firma", "Bos", "Yok", "Hic", "Tutar", "Oran", "Kucuk", "Genis",
                             "CokGenis", "Evet", "Tarih"}) {
        // The checks after this loop read through the pointer without testing it. They rely on the
        // assertion here ending the test when a name is missing.
        const report::Variable* v = variable(r, QString::fromUtf8(name));
        ASSERT_NE(v, nullptr) << name;
        EXPECT_FALSE(v->IsExpression) << name; // nothing a screen passes is evaluated
    }
    EXPECT_EQ(variable(r, "Cari")->Value, QVariant(QStringLiteral("O'Neil")));
    EXPECT_EQ(variable(r, "Firma")->Value, QVariant(QStringLiteral("Kavlor [Merkez] ] Ltd.")));
    // Three kinds of "nothing" must stay apart: an empty string is still a string, a null is a
    // valid but null QVariant, and an empty Variant becomes an invalid QVariant.
    EXPECT_EQ(variable(r, "Bos")->Value.typeId(), QMetaType::QString);
    EXPECT_TRUE(variable(r, "Bos")->Value.toString().isEmpty());
    EXPECT_TRUE(variable(r, "Yok")->Value.isValid());
    EXPECT_TRUE(variable(r, "Yok")->Value.isNull());
    EXPECT_FALSE(variable(r, "Hic")->Value.isValid());
    EXPECT_EQ(variable(r, "Tutar")->Value.typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(variable(r, "Tutar")->Value.toDouble(), 1234.5678);
    EXPECT_EQ(variable(r, "Oran")->Value, QVariant(0.18));
    EXPECT_EQ(variable(r, "Kucuk")->Value, QVariant(-7));
    // A 64-bit value that fits in 32 bits is handed over as a plain Int. 42 fits; 5000000000 is
    // above 2147483647 and has to stay a qlonglong.
    EXPECT_EQ(variable(r, "Genis")->Value.typeId(), QMetaType::Int);
    EXPECT_EQ(variable(r, "CokGenis")->Value, QVariant(qlonglong(5000000000LL))); // not wrapped to 32 bits
    // A boolean arrives as an integer. Only "not zero" is checked, so the test does not depend on
    // which number stands for true.
    EXPECT_EQ(variable(r, "Evet")->Value.typeId(), QMetaType::Int);
    EXPECT_NE(variable(r, "Evet")->Value.toInt(), 0);
    EXPECT_EQ(variable(r, "Tarih")->Value, QVariant(QDateTime(QDate(2026, 12, 21), QTime(0, 0))));

    r.Degisken(QStringLiteral("cari"), Variant(QStringLiteral("Yeni"))); // names are case-insensitive
    EXPECT_EQ(variable(r, "Cari")->Value, QVariant(QStringLiteral("Yeni")));
    r.DegiskenleriTemizle();
    EXPECT_EQ(r.variables().count(), 0);
}

TEST(FrxCxReport, DataSetBaglaKeepsTheBandsOwnDataSet) {
    TfrxcxReport r;
    report::ReportPage* page = r.addPage();
    report::Band* own = page->addBand(report::BandKind::MasterData, QStringLiteral("MasterData1"));
    report::Band* free = page->addBand(report::BandKind::DetailData, QStringLiteral("DetailData1"));
    report::UserDataSet first, second, same;
    first.UserName = QStringLiteral("Cariler");
    second.UserName = QStringLiteral("Hareketler");
    same.UserName = QStringLiteral("CARILER");
    // The band has a dataset name but no dataset pointer. The name alone is enough for the band to
    // count as taken, so binding leaves both fields as they are.
    own->DataSetName = QStringLiteral("Eski");

    r.DataSetBagla(&first, QStringLiteral("MasterData1"));
    EXPECT_EQ(own->DataSetName, QStringLiteral("Eski"));
    EXPECT_EQ(own->DataSet, nullptr);
    EXPECT_EQ(r.dataSets().find(QStringLiteral("Cariler")), &first); // bound all the same

    // This band has neither name nor pointer, so it takes both from the dataset.
    r.DataSetBagla(&second, QStringLiteral("DetailData1"));
    EXPECT_EQ(free->DataSet, &second);
    EXPECT_EQ(free->DataSetName, QStringLiteral("Hareketler"));

    r.DataSetBagla(&same, QString()); // a user name bound already is not bound twice
    EXPECT_EQ(r.dataSets().count(), 2);
    // Neither a null dataset nor an unknown band name changes the count: the first adds nothing,
    // and the second comes with a dataset that is already bound.
    r.DataSetBagla(nullptr, QStringLiteral("MasterData1"));
    r.DataSetBagla(&second, QStringLiteral("Yok"));
    EXPECT_EQ(r.dataSets().count(), 2);
    r.BagliDataSetleriKaldir();
    EXPECT_EQ(r.dataSets().count(), 0);
}

TEST(FrxCxReport, DataSetBaglaArrayGivesMasterData1OnlyToTheFirst) {
    TfrxcxReport r;
    report::ReportPage* page = r.addPage();
    report::Band* master = page->addBand(report::BandKind::MasterData, QStringLiteral("MasterData1"));
    report::UserDataSet earlier, a, b, elsewhere;
    earlier.UserName = QStringLiteral("Onceki");
    a.UserName = QStringLiteral("A");
    b.UserName = QStringLiteral("B");
    elsewhere.UserName = QStringLiteral("Baska");
    // With an empty band name the dataset is bound to the report only, which leaves MasterData1
    // free for the array call below.
    r.DataSetBagla(&earlier, QString());

    // With false, the array is added behind what is already bound, giving earlier, a, b. Only the
    // first element, a, goes to MasterData1.
    r.DataSetBagla({&a, &b}, false);
    EXPECT_EQ(r.dataSets().list(), (QList<report::ReportDataSet*>{&earlier, &a, &b}));
    EXPECT_EQ(master->DataSet, &a);
    EXPECT_EQ(master->DataSetName, QStringLiteral("A"));
    // This dataset was never passed to the report, yet the array call disables it, and a disabled
    // dataset is no longer found through the global list. The effect reaches beyond the report
    // that makes the call.
    EXPECT_FALSE(elsewhere.Enabled); // every named dataset of the global list is switched off
    EXPECT_EQ(report::ReportDataSet::findGlobal(QStringLiteral("Baska")), nullptr);
    EXPECT_EQ(r.findDataSet(QStringLiteral("B")), &b); // bound ones are still found

    // With true, earlier bindings are dropped first, so the list holds b alone. MasterData1
    // already has a dataset and does not move to b.
    r.DataSetBagla({&b}, true);
    EXPECT_EQ(r.dataSets().list(), (QList<report::ReportDataSet*>{&b}));
    EXPECT_EQ(master->DataSet, &a); // the band keeps the dataset it had
}

TEST(FrxCxReport, OzelTasarimMi) {
    struct Case {
        const char* file;
        bool own;
    };
    // What follows the hyphen decides. No hyphen means not the user's own, and neither does
    // "Yatay" in any case, even with "-2" after it; "Benim" and "A-B" do count as own. An empty
    // name gives false.
    for (const Case& c : {Case{"Liste.fr3", false}, Case{"Liste-Yatay.fr3", false},
                          Case{"Liste-Benim.fr3", true}, Case{"/x/Raporlar/Cari Ekstre-YATAY.fr3", false},
                          Case{"Liste-A-B.fr3", true}, Case{"Liste-Yatay-2.fr3", false}, Case{"", false}})
        EXPECT_EQ(TfrxcxReport::OzelTasarimMi(QString::fromUtf8(c.file)), c.own) << c.file;
}

TEST(FrxCxReport, DesignFileNames) {
    const QString folder = TasarimKlasoru();
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/Raporlar/")));
    EXPECT_EQ(RaporTasarimDosyasi(QStringLiteral("Hesap Özeti.fr3")),
              folder + QStringLiteral("Hesap Özeti.fr3"));
    // The extension is added only when it is missing, so both spellings lead to the same file.
    EXPECT_EQ(RaporTasarimDosyasi(QStringLiteral("Hesap Özeti")), folder + QStringLiteral("Hesap Özeti.fr3"));
    // The suffix goes between the base name and the extension: "Cari Ekstre.fr3" with "A4" becomes
    // "Cari Ekstre-A4.fr3".
    EXPECT_EQ(TasarimKopyasiDosyasi(QStringLiteral("Cari Ekstre.fr3"), QStringLiteral("A4")),
              folder + QStringLiteral("Cari Ekstre-A4.fr3"));
    EXPECT_TRUE(
        TfrxcxReport::OzelTasarimMi(TasarimKopyasiDosyasi(QStringLiteral("Liste"), QStringLiteral("Benim"))));

    // A design the user saved is read in place of the shipped one of its name; writes always go there.
    const QString kullanici = KullaniciTasarimKlasoru();
    EXPECT_EQ(KullaniciTasarimDosyasi(QStringLiteral("Liste.fr3")), kullanici + QStringLiteral("Liste.fr3"));
    EXPECT_EQ(KullaniciTasarimDosyasi(QStringLiteral("Liste"), QStringLiteral("A4")),
              kullanici + QStringLiteral("Liste-A4.fr3"));
    ASSERT_TRUE(QDir().mkpath(kullanici));
    // An empty file is enough, since the lookups below depend on the file being there and not on
    // what it holds.
    QFile f(kullanici + QStringLiteral("Liste-A4.fr3"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(TasarimKopyasiDosyasi(QStringLiteral("Liste"), QStringLiteral("A4")), f.fileName());
    EXPECT_EQ(TasarimDosyasiBul(QStringLiteral("Liste-A4.fr3")), f.fileName());
    // The user's file is called Liste-A4, so plain "Liste" still resolves to the shipped folder.
    EXPECT_EQ(RaporTasarimDosyasi(QStringLiteral("Liste")), folder + QStringLiteral("Liste.fr3"));
    // With the file gone, the same lookup has to fall back to the shipped folder. Removing it also
    // keeps it from changing the result of a later run.
    f.remove();
    EXPECT_EQ(TasarimDosyasiBul(QStringLiteral("Liste-A4.fr3")), folder + QStringLiteral("Liste-A4.fr3"));
}

TEST(FrxCxReport, GridDataSetOverRowsAndColumns) {
    TcxGridDataSet ds;
    // Without a view there are no records, yet Eof is false. With a view on an empty model, First
    // is enough to reach the end, and Next stays there.
    EXPECT_EQ(ds.RecordCount(), 0);
    EXPECT_FALSE(ds.Eof()); // without a view

    QStandardItemModel model;
    QTableView view;
    view.setModel(&model);
    ds.SetGridView(&view);
    EXPECT_EQ(ds.RecordCount(), 0);
    ds.First();
    EXPECT_TRUE(ds.Eof());
    ds.Next();
    EXPECT_TRUE(ds.Eof());

    model.setColumnCount(4);
    // KOD appears twice on purpose, as columns 0 and 3, to show which of the two each lookup uses.
    model.setHorizontalHeaderLabels({"KOD", "TUTAR", "TARIH", "KOD"});
    // Only TUTAR is given a type name through the role. The date and boolean columns carry nothing
    // but their data, and their field types are still recognised.
    model.setHeaderData(1, Qt::Horizontal, QStringLiteral("Currency"), TcxGridDataSet::ColumnTypeRole);
    for (int r = 0; r < 3; ++r) {
        auto* kod = new QStandardItem(QStringLiteral("K%1").arg(r));
        auto* tutar = new QStandardItem;
        tutar->setData(100.5 * (r + 1), Qt::EditRole);
        auto* tarih = new QStandardItem;
        tarih->setData(QDateTime(QDate(2026, 1, r + 1), QTime(0, 0)), Qt::EditRole);
        auto* ikinci = new QStandardItem;
        ikinci->setData(true, Qt::EditRole);
        model.appendRow({kod, tutar, tarih, ikinci});
    }
    view.setColumnHidden(2, true);
    // The view is set again because its columns were added after the first call.
    ds.SetGridView(&view);
    EXPECT_EQ(ds.Fields, (QStringList{"KOD", "TUTAR", "TARIH", "KOD"})); // hidden columns too

    EXPECT_EQ(ds.GetFieldType(QStringLiteral("TUTAR")), report::fftNumeric);
    EXPECT_EQ(ds.GetFieldType(QStringLiteral("TARIH")), report::fftDateTime);
    EXPECT_EQ(ds.GetFieldType(QStringLiteral("KOD")), report::fftBoolean); // the last of the name decides
    EXPECT_EQ(ds.GetFieldType(QStringLiteral("YOK")), report::fftString);

    ds.First();
    EXPECT_EQ(ds.RecordCount(), 3);
    // Text comes from the first KOD column, which holds "K0", although the field type above came
    // from the last one, which holds a boolean.
    EXPECT_EQ(ds.GetDisplayText(QStringLiteral("KOD")), QStringLiteral("K0"));
    ds.Next();
    // The cursor is on the second row, so the value is 100.5 * 2 = 201.0. An unknown field gives a
    // null value.
    EXPECT_DOUBLE_EQ(ds.GetValue(QStringLiteral("TUTAR")).toDouble(), 201.0);
    EXPECT_TRUE(ds.GetValue(QStringLiteral("YOK")).isNull());
    // This step goes from RecNo 1 to 2, the last of three rows. Standing on the last row is not
    // yet the end; it takes one more Next to set Eof.
    ds.Next();
    EXPECT_FALSE(ds.Eof());
    ds.Next(); // on the last row: stays there and ends
    EXPECT_EQ(ds.RecNo, 2);
    EXPECT_TRUE(ds.Eof());
    ds.Prior();
    EXPECT_EQ(ds.RecNo, 1);

    // The tree shows the same model, but no fields are taken from it. Lookups then give empty text
    // and the string type.
    QTreeView tree;
    tree.setModel(&model);
    ds.SetGridView(&tree);
    EXPECT_TRUE(ds.Fields.isEmpty());
    EXPECT_TRUE(ds.GetDisplayText(QStringLiteral("KOD")).isEmpty());
    EXPECT_EQ(ds.GetFieldType(QStringLiteral("TUTAR")), report::fftString);
}

TEST(FrxCxReport, LinkGetDataRecoversTheSamePrinter) {
    auto* printer = new report::ComponentPrinter;
    report::UserDataSet pages;
    pages.Fields = {SayfaNoAlani, ComponentPrinterAlani};
    // The id is read while the printer exists and captured by value, so the dataset can go on
    // serving it after the printer is deleted.
    const qint64 id = printer->id();
    pages.OnGetValue = [id](const QString& field, int) -> QVariant {
        return field == SayfaNoAlani ? QVariant(2) : QVariant(qlonglong(id));
    };
    TfrxcxReportLink link;
    link.DataSet = &pages;
    link.DataField = SayfaNoAlani;
    // One call fills both members: the page number from DataField, and the printer by looking up
    // the id that the dataset gives for every other field.
    link.GetData();
    EXPECT_EQ(link.Sayfa, 2);
    EXPECT_EQ(link.ComponentPrinter, printer);

    TfrxcxReportLink copy;
    copy.Assign(link);
    EXPECT_EQ(copy.Sayfa, 2);
    EXPECT_EQ(copy.ComponentPrinter, printer);

    // Deleting the printer clears the pointer held by the copy. Calling GetData again with the old
    // id must also give null and not a dangling pointer.
    delete printer;
    EXPECT_EQ(copy.ComponentPrinter, nullptr);
    link.GetData();
    EXPECT_EQ(link.ComponentPrinter, nullptr);
}

// A printer over a grid whose rows fill exactly three pages of the generated band.
struct ThreePages : ::testing::Test {
    ThreePages() {
        view.setModel(&model);
        link = printer.addLink(&view);
        printer.setCurrentLink(link);
        report.SetComponentPrinter(&printer);
        report.FileName = QStringLiteral("Raporlar/Liste.fr3");
        // The band takes the page's printable area: 190 × 277 mm on A4 with 10 mm margins.
        report::ComponentPrinterLink probe(&view);
        // These settings match what the report puts on the real link during preparation, so the
        // probe breaks pages at the same rows. Sizes are in thousandths of a millimetre: 190000 is
        // 190 mm.
        probe.PrinterPage.Header = 0;
        probe.PrinterPage.Footer = 0;
        probe.PrinterPage.Margins = QMargins();
        probe.PrinterPage.PageSize = QSize(190000, 276999);
        int rows = 1;
        // Rows are added until the probe counts three pages, so the last row is the one that
        // brought the count to three. The tests look for "Firma " plus rowCount() as proof that
        // the end of the data was reached.
        for (;; ++rows) {
            fillModel(model, rows);
            probe.rebuildReport();
            if (probe.pageCount() == 3) break;
        }
    }
    // Members are destroyed in reverse order, so the report goes before the printer it points to,
    // and the printer before the view and the model. Keep this order when adding members.
    QStandardItemModel model;
    QTableView view;
    report::ComponentPrinter printer;
    report::ComponentPrinterLink* link = nullptr;
    TfrxcxReport report;
};

TEST_F(ThreePages, StandardDesignPrintsOneBandPerPrinterPage) {
    ASSERT_TRUE(report.PrepareReport(true));
    EXPECT_EQ(GuncelComponentPrinter(), &printer);
    EXPECT_EQ(printer.pageCount(), 3);
    EXPECT_EQ(link->PrinterPage.DMPaper, 256);
    EXPECT_EQ(link->PrinterPage.Header, 0);
    EXPECT_EQ(link->PrinterPage.Margins, QMargins());
    EXPECT_EQ(link->PrinterPage.PageSize, QSize(190000, 276999));
    // No page or band was added by this test, so whatever is found here was generated by the
    // preparation.
    report::Band* band = report.findBand(MasterDataAdi);
    ASSERT_NE(band, nullptr);
    EXPECT_FALSE(band->Stretched);
    EXPECT_NE(dynamic_cast<TfrxcxReportLink*>(report.lastPage()->findObject(ReportLinkAdi)), nullptr);
    EXPECT_EQ(report.dataSets().find(SayfaDataSetAdi), nullptr); // the page dataset lives for one preparation

    const report::PreparedReport& prepared = report.prepared();
    ASSERT_EQ(prepared.pageCount(), 3);
    // Two pixels per millimetre of the 190 × 277 mm band.
    const QSize size(380, 554);
    // Each prepared page must hold exactly one painted item from the band, and it must give the
    // same pixels as drawing printer page i directly. Comparing with page 0 as well rules out
    // three copies of one page; i = 0 is left out because it would be compared with itself.
    for (int i = 0; i < 3; ++i) {
        const report::PreparedItem* item = nullptr;
        int copies = 0;
        for (const report::PreparedItem& it : prepared.pages.at(i).items)
            if (it.kind == report::ItemKind::Custom && it.bandName == MasterDataAdi) {
                item = &it;
                ++copies;
            }
        // Stops the test before item is used when the page had no such item.
        ASSERT_EQ(copies, 1) << i;
        ASSERT_TRUE(bool(item->paint)) << i;
        const QImage viewImage =
            paintedBy([&](QPainter& p, const QRectF& t) { item->paint(p, t, false); }, size);
        const QImage pageImage = paintedBy(
            [&](QPainter& p, const QRectF& t) { TfrxcxReportLink::Draw(&printer, i, p, t, false); }, size);
        EXPECT_EQ(viewImage, pageImage) << "page " << i;
        if (i > 0) {
            const QImage first = paintedBy(
                [&](QPainter& p, const QRectF& t) { TfrxcxReportLink::Draw(&printer, 0, p, t, false); },
                size);
            EXPECT_NE(viewImage, first) << i;
        }
    }
}

TEST_F(ThreePages, ViewBeyondTheLastPagePaintsNothingOnScreen) {
    ASSERT_TRUE(report.PrepareReport(true));
    const QSize size(200, 290);
    const QImage blank = paintedBy([](QPainter&, const QRectF&) {}, size);
    // Page indexes start at 0, so 3 is one past the last of three pages, while 2 still paints. A
    // null printer also leaves the picture blank.
    EXPECT_EQ(
        paintedBy([&](QPainter& p, const QRectF& t) { TfrxcxReportLink::Draw(&printer, 3, p, t, false); },
                  size),
        blank);
    EXPECT_NE(
        paintedBy([&](QPainter& p, const QRectF& t) { TfrxcxReportLink::Draw(&printer, 2, p, t, false); },
                  size),
        blank);
    EXPECT_EQ(
        paintedBy([&](QPainter& p, const QRectF& t) { TfrxcxReportLink::Draw(nullptr, 0, p, t, false); },
                  size),
        blank);
}

TEST_F(ThreePages, ScreenScaleShrinksThePicture) {
    const QSize size(200, 290);
    // Nothing is prepared in this test, so the printer has to lay out its pages here before they
    // can be drawn.
    printer.rebuildReport();
    Olcek::OlcekCarpaniAyarla(2.0);
    const QImage half = paintedBy(
        [&](QPainter& p, const QRectF& t) { TfrxcxReportLink::Draw(&printer, 0, p, t, false); }, size);
    Olcek::OlcekCarpaniAyarla(0); // 0 counts as 1
    const QImage whole = paintedBy(
        [&](QPainter& p, const QRectF& t) { TfrxcxReportLink::Draw(&printer, 0, p, t, false); }, size);
    // The scale belongs to the whole process, so it is set back before other tests draw.
    Olcek::OlcekCarpaniAyarla(1.0);
    // Scaled by half, the right part of the picture stays blank.
    const QImage blank = paintedBy([](QPainter&, const QRectF&) {}, size);
    // At half scale a 200 pixel wide picture ends near x = 100. The strip from 120 to 200 is
    // therefore blank, while at full scale it has content.
    EXPECT_EQ(half.copy(120, 0, 80, 290), blank.copy(120, 0, 80, 290));
    EXPECT_NE(whole.copy(120, 0, 80, 290), blank.copy(120, 0, 80, 290));
}

TEST_F(ThreePages, CopyOfTheUsersOwnPrintsTheGridData) {
    report::ReportPage* page = report.addPage();
    report::Band* band = page->addBand(report::BandKind::MasterData, MasterDataAdi);
    auto* text = band->add<report::TextView>(QStringLiteral("Memo1"));
    // The text names the dataset by its UserName, so "Liste" must match the name given to the grid
    // dataset below.
    text->Text = QStringLiteral("[Liste.\"Ünvan\"]");
    text->Width = 100;
    band->add<TfrxcxReportLink>(ReportLinkAdi);
    report.GridDataSet()->UserName = QStringLiteral("Liste");
    report.GridDataSet()->SetGridView(&view);
    // The "-Benim" ending marks the design as the user's own. Preparation then binds the design's
    // band to the grid dataset, sets its height and stretching, and takes the page link out.
    report.FileName = QStringLiteral("Raporlar/Liste-Benim.fr3");

    ASSERT_TRUE(report.PrepareReport(true));
    EXPECT_EQ(band->DataSet, report.GridDataSet());
    EXPECT_EQ(band->DataSetName, QStringLiteral("Liste"));
    EXPECT_TRUE(band->Stretched);
    EXPECT_DOUBLE_EQ(band->Height, 5.0);
    EXPECT_EQ(page->findObject(ReportLinkAdi), nullptr);
    const QString all = pageTexts(report.prepared()).join(QLatin1Char('|'));
    // The separator is part of the search text, so "Firma 10" cannot pass for "Firma 1".
    EXPECT_TRUE(all.contains(QStringLiteral("Firma 1|")));
    EXPECT_TRUE(all.contains(QStringLiteral("Firma %1").arg(model.rowCount())));
}

TEST_F(ThreePages, PrintGoesThroughTheGeneratedPage) {
    report.PrintOptions.outputFileName =
        QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("bilesen.pdf"));
    // Page 1 is left out, so the first row must be missing from the PDF while the last row, on
    // page 3, must be there.
    report.PrintOptions.pageRange = QStringLiteral("2-3");
    ASSERT_TRUE(report.Print()) << report.LastError.toStdString();
    QProcess p;
    // Needs pdftotext on the path; "-" sends the text to standard output. If the tool cannot
    // start, the text is empty and the check for the last row fails.
    p.start(QStringLiteral("pdftotext"), {report.PrintOptions.outputFileName, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_FALSE(text.contains(QStringLiteral("Firma 1\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Firma %1").arg(model.rowCount())));
}

TEST_F(ThreePages, ABuiltInDesignPrintsItsOwnBandsWithoutThePageImages) {
    report::ReportPage* page = report.addPage();
    report::Band* band = page->addBand(report::BandKind::MasterData, MasterDataAdi);
    auto* text = band->add<report::TextView>(QStringLiteral("Memo1"));
    text->Text = QStringLiteral("[Liste.\"Ünvan\"]");
    text->Width = 100;
    report.GridDataSet()->UserName = QStringLiteral("Liste");
    report.GridDataSet()->SetGridView(&view);
    band->DataSet = report.GridDataSet();
    band->DataSetName = QStringLiteral("Liste");
    band->Height = 7;
    // The file name is still the standard one from the fixture, so this flag alone keeps the
    // report's own bands in use. The height stays 7, where the user's copy above ends up with 5.
    report.YerlesikTasarim = true;

    ASSERT_TRUE(report.PrepareReport(true));
    EXPECT_EQ(page->findObject(ReportLinkAdi), nullptr);
    EXPECT_DOUBLE_EQ(band->Height, 7.0); // as laid out
    EXPECT_EQ(printer.pageCount(), 0);   // the printer was not asked for pages
    const QString all = pageTexts(report.prepared()).join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(QStringLiteral("Firma %1").arg(model.rowCount())));
}

TEST(FrxCxReport, WithoutAPrinterTheReportPreparesAsDesigned) {
    TfrxcxReport r;
    report::ComponentPrinter printer; // no current link
    r.SetComponentPrinter(&printer);
    report::Band* title = r.addPage()->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    auto* text = title->add<report::TextView>(QStringLiteral("Memo1"));
    text->Text = QStringLiteral("Cari: [Cari] [Firma]");
    text->Width = 150;
    r.Degisken(QStringLiteral("Cari"), Variant(QStringLiteral("O'Neil")));
    // The value looks like an expression itself. It must appear as it is, which shows that
    // inserted text is not evaluated a second time.
    r.Degisken(QStringLiteral("Firma"), Variant(QStringLiteral("[Tarih] ] Ltd.")));
    ASSERT_TRUE(r.PrepareReport(true));
    EXPECT_EQ(r.findBand(MasterDataAdi), nullptr);
    EXPECT_EQ(pageTexts(r.prepared()), QStringList{QStringLiteral("Cari: O'Neil [Tarih] ] Ltd.")});

    // The report goes with the printer removed.
    {
        auto* gone = new report::ComponentPrinter;
        r.SetComponentPrinter(gone);
        // The report still points at this printer when it is deleted. It must then report null and
        // prepare without it.
        delete gone;
    }
    EXPECT_EQ(r.ComponentPrinter(), nullptr);
    EXPECT_TRUE(r.PrepareReport(true));
}

TEST(FrxCxReport, LinkViewIsADesignClass) {
    TfrxcxReport r;
    report::Band* band = r.addPage()->addBand(report::BandKind::MasterData, MasterDataAdi);
    auto* link = band->add<TfrxcxReportLink>(ReportLinkAdi);
    link->Sayfa = 4;
    link->DataField = SayfaNoAlani;
    const QByteArray xml = r.saveToXml();

    TfrxcxReport back;
    QString error;
    ASSERT_TRUE(back.loadFromXml(xml, &error)) << error.toStdString();
    // The cast succeeds only if loading created the link class itself and not some general view,
    // so the class name has to survive the round trip through XML.
    auto* loaded = dynamic_cast<TfrxcxReportLink*>(back.findObject(ReportLinkAdi));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Sayfa, 4);
    EXPECT_EQ(loaded->DataField, SayfaNoAlani);
}

TEST_F(ThreePages, ShowReportFillsThePreview) {
    report::PreviewWidget preview;
    report.Preview = &preview;
    report.ShowReport(true);
    EXPECT_EQ(preview.pageCount(), 3);

    TfrxcxReport own; // without a preview of its own the report opens a window
    own.addPage()->addBand(report::BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    ASSERT_TRUE(own.PrepareReport(true)); // without a printer ShowReport shows what was prepared
    own.ShowReport(true);
    report::PreviewWidget* window = nullptr;
    // findChild looks only at descendants, so the preview widget created above cannot match
    // itself; a hit has to be a visible window that contains a preview.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->findChild<report::PreviewWidget*>())
            window = w->findChild<report::PreviewWidget*>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pageCount(), 1);
}
