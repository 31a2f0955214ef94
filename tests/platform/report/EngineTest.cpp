// Preparation: bands, datasets, groups, pages, aggregates, variables and PDF output.
#include "EngineSupport.h"
#include "tests/support/TestSupport.h"

#include "platform/report/PdfExport.h"
#include "platform/report/PrepEngine.h"
#include "platform/report/Report.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <gtest/gtest.h>

using namespace report;
using enginetest::ListDataSet;
using enginetest::text;

namespace {

// Builds a path in the suite's temporary folder and creates no file.
QString tempFile(const QString& name) {
    return QDir(TestSupport::suiteTempDir()).filePath(name);
}

// A list report: page header, master band over `ds`, page footer with page numbers.
struct ListReport {
    // The band pointers point into this report, so they are valid as long as the struct is. Tests
    // use them to change a band before prepare().
    Report report;
    ReportPage* page = nullptr;
    Band* header = nullptr;
    Band* master = nullptr;
    Band* footer = nullptr;

    // The row text is written for a data set called Cari with a field AD, so ds must have both. It
    // must also stay alive while the report is prepared.
    explicit ListReport(ReportDataSet* ds, double rowHeight = 6) {
        page = report.addPage();
        header = page->addBand(BandKind::PageHeader, QStringLiteral("PageHeader1"));
        header->Height = 10;
        text(header, QStringLiteral("Baslik"), QStringLiteral("Cari Listesi"));
        master = page->addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
        master->Height = rowHeight;
        master->DataSetName = ds->UserName;
        text(master, QStringLiteral("Ad"), QStringLiteral("[Cari.\"AD\"]"));
        footer = page->addBand(BandKind::PageFooter, QStringLiteral("PageFooter1"));
        footer->Height = 8;
        text(footer, QStringLiteral("SayfaNo"), QStringLiteral("Sayfa [Page#] / [TotalPages#]"));
        report.dataSets().add(ds);
    }
};

// Numbers start at 1 and match the record's place in the list, so "Cari 25" is the 25th row and
// sums over the number column can be worked out by hand.
QList<QVariantList> numberedRows(int n) {
    QList<QVariantList> rows;
    for (int i = 1; i <= n; ++i)
        rows.append({QStringLiteral("Cari %1").arg(i), i});
    return rows;
}

} // namespace

TEST(EngineTest, SummaryWithSumPrintsTheTotalToPdf) {
    ListDataSet ds(QStringLiteral("Satis"), {QStringLiteral("AD"), QStringLiteral("TUTAR")},
                   {{QStringLiteral("Çiğdem Şahin"), 10.5},
                    {QStringLiteral("İsmail Öztürk"), 20},
                    {QStringLiteral("Ğani Ünal"), 30.25}});
    Report r;
    ReportPage* page = r.addPage();
    Band* title = page->addBand(BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    text(title, QStringLiteral("Baslik"), QStringLiteral("Satış Listesi ĞÜŞİÖÇ ğüşıöç"), 0, 0, 150, 8);
    Band* master = page->addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    master->DataSetName = QStringLiteral("Satis");
    master->Height = 6;
    text(master, QStringLiteral("Ad"), QStringLiteral("[Satis.\"AD\"]"));
    // The angle brackets inside the square ones yield the field's value as a number, and the
    // Format set below decides how it is printed.
    auto* amount = text(master, QStringLiteral("Tutar"), QStringLiteral("[<Satis.\"TUTAR\">]"), 100, 0, 40);
    amount->Format.Kind = FormatKind::Numeric;
    amount->Format.FormatStr = QStringLiteral("#,##0.00");
    Band* summary = page->addBand(BandKind::ReportSummary, QStringLiteral("ReportSummary1"));
    auto* total = text(summary, QStringLiteral("Toplam"),
                       QStringLiteral("Toplam: [SUM(<Satis.\"TUTAR\">, MasterData1)]"), 0, 0, 120);
    total->Format.Kind = FormatKind::Numeric;
    // The total uses the printf-like notation while the amounts use the pattern notation, so both
    // kinds of format string are covered. The format touches the value and not the word before it.
    total->Format.FormatStr = QStringLiteral("%2.2n");
    text(summary, QStringLiteral("Adet"), QStringLiteral("Adet: [COUNT(MasterData1)]"), 130, 0, 40);
    r.dataSets().add(&ds);

    ASSERT_TRUE(r.prepare());
    // prepare() returns true even when a single expression fails, so the error list has to be
    // checked separately.
    EXPECT_TRUE(r.errors().isEmpty()) << r.errors().join(QLatin1Char('\n')).toStdString();
    const QString file = tempFile(QStringLiteral("toplam.pdf"));
    QString error;
    ASSERT_TRUE(PdfExport::exportToFile(r.prepared(), file, {}, &error)) << error.toStdString();

    const QString pdf = enginetest::pdfText(file);
    EXPECT_TRUE(pdf.contains(QStringLiteral("Satış Listesi ĞÜŞİÖÇ ğüşıöç"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Çiğdem Şahin")));
    EXPECT_TRUE(pdf.contains(QStringLiteral("30,25")));
    // 10.5 + 20 + 30.25 = 60.75, printed with a decimal comma.
    EXPECT_TRUE(pdf.contains(QStringLiteral("Toplam: 60,75"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Adet: 3")));

    // Fonts go into the file, so the Turkish letters look the same everywhere.
    const QString fonts = enginetest::runTool(QStringLiteral("pdffonts"), {file});
    // pdffonts prints a caption line and a line of dashes before the fonts, and mid(2) drops them.
    const QStringList lines = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    // Without this check a PDF with no fonts, or a missing tool, would pass, because the loop
    // below would have nothing to look at.
    ASSERT_FALSE(lines.isEmpty()) << fonts.toStdString();
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains(QStringLiteral(" yes "))) << line.toStdString();
}

TEST(EngineTest, TotalPagesIsKnownOnTheFirstPageAndHeadersRepeat) {
    ListDataSet ds(QStringLiteral("Cari"), {QStringLiteral("AD"), QStringLiteral("NO")}, numberedRows(200));
    // Rows of 10 mm make the number that fits on a page easy to count.
    ListReport lr(&ds, 10);
    Band* columns = lr.page->addBand(BandKind::ColumnHeader, QStringLiteral("ColumnHeader1"));
    columns->Height = 5;
    text(columns, QStringLiteral("Sutun"), QStringLiteral("Ad"));
    Band* columnFooter = lr.page->addBand(BandKind::ColumnFooter, QStringLiteral("ColumnFooter1"));
    columnFooter->Height = 5;
    // The sum in the column footer covers the rows of its own page and starts again on the next
    // one.
    text(columnFooter, QStringLiteral("SutunToplam"), QStringLiteral("Sayfa toplamı [SUM(<Cari.\"NO\">)]"));
    // The overlay is added last but has to come first among the items of a page, because items are
    // painted in order and it belongs beneath the others.
    Band* overlay = lr.page->addBand(BandKind::Overlay, QStringLiteral("Overlay1"));
    text(overlay, QStringLiteral("Filigran"), QStringLiteral("TASLAK"));
    ASSERT_TRUE(lr.report.prepare());
    const PreparedReport& out = lr.report.prepared();
    // (297 - 20 - 10 - 8 - 5 - 5) / 10 = 24 rows a page.
    ASSERT_EQ(out.pageCount(), 9);
    // 200 rows at 24 a page make 8 full pages and a ninth with 8 rows. The total is known after
    // the last page is laid out, yet page one has to show it.
    EXPECT_EQ(enginetest::objectText(out.pages[0], QStringLiteral("SayfaNo")), QStringLiteral("Sayfa 1 / 9"));
    EXPECT_EQ(enginetest::objectText(out.pages[8], QStringLiteral("SayfaNo")), QStringLiteral("Sayfa 9 / 9"));
    int rows = 0;
    for (const PreparedPage& p : out.pages) {
        // Stops the test before first() is called on an empty list.
        ASSERT_FALSE(p.items.isEmpty());
        EXPECT_EQ(p.items.first().objectName, QStringLiteral("Filigran")); // painted first, under the rest
        EXPECT_EQ(enginetest::objectText(p, QStringLiteral("Baslik")), QStringLiteral("Cari Listesi"));
        EXPECT_EQ(enginetest::objectText(p, QStringLiteral("Sutun")), QStringLiteral("Ad"));
        for (const PreparedItem& it : p.items) {
            if (it.objectName == QLatin1String("Ad")) {
                ++rows;
                // The limit is 297 less the bottom margin 10, the page footer 8 and the column
                // footer 5, that is 274 mm. The small addition allows for rounding.
                EXPECT_LE(it.rectMm.bottom(), 297 - 10 - 8 - 5 + 1e-6); // never into the footers
            }
        }
    }
    // Shows that no row is lost or printed twice at a page break.
    EXPECT_EQ(rows, 200);
    EXPECT_EQ(enginetest::objectText(out.pages[1], QStringLiteral("Ad")), QStringLiteral("Cari 25"));
    // Page totals: 1 + ... + 24 on the first page, 25 + ... + 48 on the second.
    EXPECT_EQ(enginetest::objectText(out.pages[0], QStringLiteral("SutunToplam")),
              QStringLiteral("Sayfa toplamı 300"));
    // 24 x (25 + 48) / 2 = 876. A sum that ran on from the first page would give 1176.
    EXPECT_EQ(enginetest::objectText(out.pages[1], QStringLiteral("SutunToplam")),
              QStringLiteral("Sayfa toplamı 876"));

    const QString file = tempFile(QStringLiteral("sayfalar.pdf"));
    ASSERT_TRUE(PdfExport::exportToFile(out, file));
    // Only the first page of the PDF is read, so the text can't be found by chance on a later one.
    EXPECT_TRUE(enginetest::pdfText(file, 1, 1).contains(QStringLiteral("Sayfa 1 / 9")));
}

TEST(EngineTest, PageHeaderCanSkipTheFirstPageAndFooterTheLast) {
    ListDataSet ds(QStringLiteral("Cari"), {QStringLiteral("AD"), QStringLiteral("NO")}, numberedRows(60));
    ListReport lr(&ds, 10);
    lr.header->PrintOnFirstPage = false;
    lr.footer->PrintOnLastPage = false;
    ASSERT_TRUE(lr.report.prepare());
    const PreparedReport& out = lr.report.prepared();
    // With header and footer 259 mm are left, enough for 25 rows. The 60 rows need three pages
    // whether or not page one gains room from the header it leaves out.
    ASSERT_EQ(out.pageCount(), 3);
    // A null string means that the text was not printed. The middle page must have both bands,
    // which shows that each setting affects one end of the report alone.
    EXPECT_TRUE(enginetest::objectText(out.pages[0], QStringLiteral("Baslik")).isNull());
    EXPECT_FALSE(enginetest::objectText(out.pages[1], QStringLiteral("Baslik")).isNull());
    EXPECT_FALSE(enginetest::objectText(out.pages[1], QStringLiteral("SayfaNo")).isNull());
    EXPECT_TRUE(enginetest::objectText(out.pages[2], QStringLiteral("SayfaNo")).isNull());
}

TEST(EngineTest, GroupBreaksOnChangeWithFootersAndGroupTotals) {
    ListDataSet ds(QStringLiteral("Stok"),
                   {QStringLiteral("GRUP"), QStringLiteral("AD"), QStringLiteral("MIKTAR")},
                   {{QStringLiteral("A"), QStringLiteral("a1"), 1},
                    {QStringLiteral("A"), QStringLiteral("a2"), 2},
                    {QStringLiteral("B"), QStringLiteral("b1"), 3},
                    {QStringLiteral("B"), QStringLiteral("b2"), 4},
                    {QStringLiteral("B"), QStringLiteral("b3"), 5},
                    {QStringLiteral("C"), QStringLiteral("c1"), 6}});
    Report r;
    ReportPage* page = r.addPage();
    Band* gh = page->addBand(BandKind::GroupHeader, QStringLiteral("GroupHeader1"));
    // The group expression is written in angle brackets here, while other tests write the field
    // without them. Both forms are accepted.
    gh->Condition = QStringLiteral("<Stok.\"GRUP\">");
    text(gh, QStringLiteral("GrupAdi"), QStringLiteral("Grup [Stok.\"GRUP\"]"));
    Band* md = page->addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    md->DataSetName = QStringLiteral("Stok");
    // Line# counts the rows of the whole band and doesn't restart with a group: the first row of B
    // is number 3.
    text(md, QStringLiteral("Ad"), QStringLiteral("[Line#]. [Stok.\"AD\"]"));
    Band* gf = page->addBand(BandKind::GroupFooter, QStringLiteral("GroupFooter1"));
    text(gf, QStringLiteral("GrupToplam"),
         QStringLiteral("[Stok.\"GRUP\"] toplam [SUM(<Stok.\"MIKTAR\">)] adet [COUNT(MasterData1)]"));
    // The child band is tied to the footer by name and printed right after it. Its sum still sees
    // the rows of the group that is closing, so "alt 3" follows "A toplam 3".
    gf->Child = QStringLiteral("Child1");
    Band* child = page->addBand(BandKind::Child, QStringLiteral("Child1"));
    text(child, QStringLiteral("AltToplam"), QStringLiteral("alt [SUM(<Stok.\"MIKTAR\">)]"));
    Band* sum = page->addBand(BandKind::ReportSummary, QStringLiteral("ReportSummary1"));
    // In the summary the aggregates cover all six rows, with or without a band name: the sum is 3
    // + 12 + 6 = 21, the largest value 6 and the average 21 / 6 = 3.5.
    text(sum, QStringLiteral("Genel"),
         QStringLiteral("Genel [SUM(<Stok.\"MIKTAR\">, MasterData1)] en çok [MAX(<Stok.\"MIKTAR\">)] "
                        "ortalama [AVG(<Stok.\"MIKTAR\">)]"));
    r.dataSets().add(&ds);

    ASSERT_TRUE(r.prepare());
    // The full list in order is compared, which also fixes the sequence: footer and child of the
    // old group come before the header of the next, and the summary is last.
    EXPECT_EQ(
        enginetest::allTexts(r.prepared()),
        QStringList({QStringLiteral("Grup A"), QStringLiteral("1. a1"), QStringLiteral("2. a2"),
                     QStringLiteral("A toplam 3 adet 2"), QStringLiteral("alt 3"), QStringLiteral("Grup B"),
                     QStringLiteral("3. b1"), QStringLiteral("4. b2"), QStringLiteral("5. b3"),
                     QStringLiteral("B toplam 12 adet 3"), QStringLiteral("alt 12"), QStringLiteral("Grup C"),
                     QStringLiteral("6. c1"), QStringLiteral("C toplam 6 adet 1"), QStringLiteral("alt 6"),
                     QStringLiteral("Genel 21 en çok 6 ortalama 3,5")}));
}

TEST(EngineTest, NestedGroupsAndReprintedGroupHeader) {
    QList<QVariantList> rows;
    // Rows 0 to 9 are X/1, rows 10 to 29 are X/2 and rows 30 to 39 are Y/2. G2 keeps the value 2
    // when the outer group changes at row 30.
    for (int i = 0; i < 40; ++i)
        rows.append({i < 30 ? QStringLiteral("X") : QStringLiteral("Y"), i < 10 ? 1 : 2,
                     QStringLiteral("r%1").arg(i)});
    ListDataSet ds(QStringLiteral("D"), {QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("AD")},
                   rows);
    Report r;
    ReportPage* page = r.addPage();
    Band* g1 = page->addBand(BandKind::GroupHeader, QStringLiteral("G1H"));
    g1->Condition = QStringLiteral("D.\"G1\"");
    g1->ReprintOnNewPage = true;
    text(g1, QStringLiteral("G1Text"), QStringLiteral("G1 [D.\"G1\"]"));
    Band* g2 = page->addBand(BandKind::GroupHeader, QStringLiteral("G2H"));
    // The inner expression includes the outer key. With G2 alone its value would stay the same
    // from row 29 to row 30, while "X2" turning into "Y2" is a change.
    g2->Condition = QStringLiteral("D.\"G1\" + IntToStr(D.\"G2\")");
    text(g2, QStringLiteral("G2Text"), QStringLiteral("G2 [D.\"G2\"]"));
    Band* md = page->addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    md->DataSetName = QStringLiteral("D");
    md->Height = 10;
    text(md, QStringLiteral("Ad"), QStringLiteral("[D.\"AD\"]"));
    // The footers mirror the headers: the inner one is added first and closes first.
    Band* f2 = page->addBand(BandKind::GroupFooter, QStringLiteral("G2F"));
    text(f2, QStringLiteral("G2Sum"), QStringLiteral("n=[COUNT(MasterData1)]"));
    Band* f1 = page->addBand(BandKind::GroupFooter, QStringLiteral("G1F"));
    text(f1, QStringLiteral("G1Sum"), QStringLiteral("N=[COUNT(MasterData1)]"));
    r.dataSets().add(&ds);
    ASSERT_TRUE(r.prepare());

    const QStringList all = enginetest::allTexts(r.prepared());
    EXPECT_EQ(all.count(QStringLiteral("n=10")), 2); // X/1 and Y/2
    EXPECT_EQ(all.count(QStringLiteral("n=20")), 1);
    EXPECT_EQ(all.count(QStringLiteral("N=30")), 1);
    EXPECT_EQ(all.count(QStringLiteral("N=10")), 1);
    EXPECT_EQ(all.count(QStringLiteral("G2 1")), 1);
    // Only the outer header is set to reprint, so this text appears once for each inner group,
    // however the pages are split.
    EXPECT_EQ(all.count(QStringLiteral("G2 2")), 2); // X/2 and Y/2
    // The outer header comes back at the top of every page that continues its group.
    ASSERT_GE(r.prepared().pageCount(), 2);
    // The outer header is required on each page, including one that begins in the middle of a
    // group.
    for (const PreparedPage& p : r.prepared().pages)
        EXPECT_FALSE(enginetest::objectText(p, QStringLiteral("G1Text")).isNull());
}

TEST(EngineTest, MasterWithDetailRecords) {
    ListDataSet master(QStringLiteral("Fatura"), {QStringLiteral("NO")}, {{1}, {2}});
    // The detail set has no link to the master, so it is run from its start for each invoice and
    // the same two rows come out twice.
    ListDataSet detail(QStringLiteral("Satir"), {QStringLiteral("AD")},
                       {{QStringLiteral("x")}, {QStringLiteral("y")}});
    Report r;
    ReportPage* page = r.addPage();
    Band* m = page->addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    m->DataSetName = QStringLiteral("Fatura");
    text(m, QStringLiteral("No"), QStringLiteral("Fatura [Fatura.\"NO\"]"));
    Band* d = page->addBand(BandKind::DetailData, QStringLiteral("DetailData1"));
    d->DataSetName = QStringLiteral("Satir");
    // A detail row can read the master's current record, which is why the invoice number changes
    // from 1 to 2 between the two passes.
    text(d, QStringLiteral("Ad"), QStringLiteral("[Fatura.\"NO\"]-[Satir.\"AD\"]"));
    r.dataSets().add(&master);
    r.dataSets().add(&detail);
    ASSERT_TRUE(r.prepare());
    EXPECT_EQ(enginetest::allTexts(r.prepared()),
              QStringList({QStringLiteral("Fatura 1"), QStringLiteral("1-x"), QStringLiteral("1-y"),
                           QStringLiteral("Fatura 2"), QStringLiteral("2-x"), QStringLiteral("2-y")}));
}

TEST(EngineTest, StretchedBandGrowsAndPushesTheNextBand) {
    ListDataSet ds(QStringLiteral("N"), {QStringLiteral("NOT")},
                   {{QString(QStringLiteral("uzun bir not metni ")).repeated(30)}, {QStringLiteral("kısa")}});
    Report r;
    ReportPage* page = r.addPage();
    Band* md = page->addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    md->DataSetName = QStringLiteral("N");
    md->Height = 6;
    md->Stretched = true;
    auto* t = text(md, QStringLiteral("Not"), QStringLiteral("[N.\"NOT\"]"), 0, 0, 50, 5);
    // The two modes work together: this text grows to fit its own content, and the one beside it
    // then takes the height that the band has reached.
    t->Stretch = StretchMode::ActualHeight;
    auto* side = text(md, QStringLiteral("Yan"), QStringLiteral("yan"), 60, 0, 20, 5);
    side->Stretch = StretchMode::MaxHeight;
    r.dataSets().add(&ds);
    ASSERT_TRUE(r.prepare());
    const PreparedPage& p = r.prepared().pages[0];
    // Rectangles are collected in printing order, so index 0 belongs to the long record and index
    // 1 to the short one.
    QList<QRectF> notes, sides;
    for (const PreparedItem& it : p.items) {
        if (it.objectName == QLatin1String("Not")) notes << it.rectMm;
        if (it.objectName == QLatin1String("Yan")) sides << it.rectMm;
    }
    ASSERT_EQ(notes.size(), 2);
    EXPECT_GT(notes[0].height(), 20);
    // The grown band ends at the bottom of its text, and the next begins there. The 1 mm left free
    // under the text in the design is not added again.
    EXPECT_NEAR(notes[1].top(), notes[0].bottom(), 1e-6);
    // Stretching starts from the designed size for each record: the short note has 5 mm again and
    // takes nothing from the one before.
    EXPECT_DOUBLE_EQ(notes[1].height(), 5);
    EXPECT_NEAR(sides[0].height(), notes[0].height(), 1e-6);
    // The measured height holds the text as painted.
    EXPECT_NEAR(notes[0].height(), measureTextHeightMm(ds.fRows[0][0].toString(), t->Font, 50, true), 1e-6);
}

TEST(EngineTest, StartNewPageAndKeepTogether) {
    ListDataSet ds(QStringLiteral("Cari"), {QStringLiteral("AD"), QStringLiteral("NO")}, numberedRows(3));
    Report r;
    ReportPage* page = r.addPage();
    Band* md = page->addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    md->DataSetName = QStringLiteral("Cari");
    md->Height = 100;
    md->Child = QStringLiteral("Child1");
    // After the first 160 mm, the second record's own 100 mm would still fit on the 277 mm page
    // but its child would not. Keeping them together moves both to the next page.
    md->KeepTogether = true;
    text(md, QStringLiteral("Ad"), QStringLiteral("[Cari.\"AD\"]"));
    Band* child = page->addBand(BandKind::Child, QStringLiteral("Child1"));
    child->Height = 60;
    text(child, QStringLiteral("Alt"), QStringLiteral("alt [Cari.\"NO\"]"));
    Band* summary = page->addBand(BandKind::ReportSummary, QStringLiteral("Ozet"));
    // The third record leaves 117 mm free on its page, so it is this setting that puts the summary
    // on a page of its own.
    summary->StartNewPage = true;
    text(summary, QStringLiteral("Son"), QStringLiteral("son"));
    r.dataSets().add(&ds);
    ASSERT_TRUE(r.prepare());
    const PreparedReport& out = r.prepared();
    // 160 mm a record on 277 mm pages: one record with its child a page, then the summary alone.
    ASSERT_EQ(out.pageCount(), 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(enginetest::pageTexts(out.pages[i]),
                  QStringList({QStringLiteral("Cari %1").arg(i + 1), QStringLiteral("alt %1").arg(i + 1)}));
    }
    EXPECT_EQ(enginetest::pageTexts(out.pages[3]), QStringList({QStringLiteral("son")}));
}

TEST(EngineTest, PageViewBandRepeatsOncePerPrinterPage) {
    Report r;
    ReportPage* page = r.addPage();
    Band* header = page->addBand(BandKind::PageHeader, QStringLiteral("PageHeader1"));
    header->Height = 12;
    Band* footer = page->addBand(BandKind::PageFooter, QStringLiteral("PageFooter1"));
    footer->Height = 9;
    Band* md = page->addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    // The band takes up the space between header and footer, 297 - 10 - 10 - 12 - 9 = 256 mm, so
    // each record fills one page. The 0.001 mm less keeps rounding from making it too tall to fit.
    md->Height =
        page->PaperHeight - page->TopMargin - page->BottomMargin - header->Height - footer->Height - 0.001;
    auto* view = md->add<CustomView>(QStringLiteral("cxReportLink1"));
    // The view has no rectangle of its own: aligned to the client area, it takes the size of the
    // band, as checked below.
    view->Align = ViewAlign::Client;
    view->DataField = QStringLiteral("SAYFANO");
    QList<int> painted;
    // The callback receives the value of DataField for the record, and the list keeps the order of
    // the calls.
    view->OnDraw = [&](QPainter&, const QRectF&, bool, const QVariant& v) { painted << v.toInt(); };

    UserDataSet pages;
    pages.Name = pages.UserName = QStringLiteral("frxCxSayfaDataSet");
    pages.Fields = {QStringLiteral("SAYFANO"), QStringLiteral("COMPPRINT")};
    pages.RangeEnd = reCount;
    // Three records, hence three pages. Record numbers start at 0, so the values are 0, 1 and 2.
    pages.RangeEndCount = 3;
    pages.OnGetValue = [](const QString& f, int recNo) {
        return f == QLatin1String("SAYFANO") ? QVariant(recNo) : QVariant();
    };
    md->DataSetName = view->DataSetName = pages.UserName;
    r.dataSets().add(&pages);

    ASSERT_TRUE(r.prepare());
    const PreparedReport& out = r.prepared();
    ASSERT_EQ(out.pageCount(), 3);
    // The image has one pixel for each millimetre of the page. What is drawn doesn't matter, as
    // the painter is there to get the callback called.
    QImage img(210, 297, QImage::Format_RGB32);
    QPainter painter(&img);
    for (const PreparedPage& p : out.pages) {
        int views = 0;
        for (const PreparedItem& it : p.items)
            if (it.kind == ItemKind::Custom) {
                ++views;
                EXPECT_NEAR(it.rectMm.width(), page->contentWidth(), 1e-9);
                EXPECT_NEAR(it.rectMm.height(), md->Height, 1e-9);
            }
        EXPECT_EQ(views, 1);
        paintPage(p, painter, QRectF(0, 0, 210, 297));
    }
    // The pages are painted after preparation has moved past the last record, so each item must
    // have kept its own value. An extra call during prepare() would also show up here.
    EXPECT_EQ(painted, QList<int>({0, 1, 2}));
}

TEST(EngineTest, VariableValuesPrintLiterallyAndExpressionsEvaluate) {
    Report r;
    ReportPage* page = r.addPage();
    Band* title = page->addBand(BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    text(title, QStringLiteral("T1"), QStringLiteral("[Firma]"));
    // Angle brackets outside the square ones are ordinary text and are printed as they stand.
    text(title, QStringLiteral("T2"), QStringLiteral("<[Kod]>"));
    text(title, QStringLiteral("T3"), QStringLiteral("[Toplam * 2]"));
    text(title, QStringLiteral("T4"), QStringLiteral("[Ifade]"));
    text(title, QStringLiteral("T5"), QStringLiteral("[IIF(Bos = Null, 'boş', 'dolu')]|[Tarih]"));
    r.variables().setValue(QStringLiteral("Firma"), QStringLiteral("O'Neil [x] <Firma> 'a'"));
    r.variables().setValue(QStringLiteral("Kod"), QStringLiteral("[Firma]"));
    // This variable exists so that a second evaluation would be noticed: if the value of Firma
    // were scanned again, its "[x]" would turn into 1.
    r.variables().setValue(QStringLiteral("x"), 1);
    r.variables().setValue(QStringLiteral("Toplam"), 12.5);
    // Unlike setValue, this stores a formula that is worked out when it is used, so Page# gives
    // the page being printed. The value of Firma is still inserted literally.
    r.variables().setExpression(QStringLiteral("Ifade"),
                                QStringLiteral("'Sayfa ' + IntToStr(Page#) + ' ' + Firma"));
    // An invalid QVariant compares equal to Null in an expression, which selects the first branch
    // of IIF.
    r.variables().setValue(QStringLiteral("Bos"), QVariant());
    r.variables().setValue(QStringLiteral("Tarih"), QDate(2024, 2, 29));
    ASSERT_TRUE(r.prepare());
    const PreparedPage& p = r.prepared().pages[0];
    EXPECT_EQ(enginetest::objectText(p, QStringLiteral("T1")), QStringLiteral("O'Neil [x] <Firma> 'a'"));
    EXPECT_EQ(enginetest::objectText(p, QStringLiteral("T2")), QStringLiteral("<[Firma]>"));
    EXPECT_EQ(enginetest::objectText(p, QStringLiteral("T3")), QStringLiteral("25"));
    EXPECT_EQ(enginetest::objectText(p, QStringLiteral("T4")),
              QStringLiteral("Sayfa 1 O'Neil [x] <Firma> 'a'"));
    EXPECT_EQ(enginetest::objectText(p, QStringLiteral("T5")), QStringLiteral("boş|29.02.2024"));
    EXPECT_TRUE(r.errors().isEmpty());
}

TEST(EngineTest, BadExpressionsShowAnErrorTextAndNeverStopTheReport) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // An error replaces its own bracket and nothing else: "a [1 +] b" keeps both letters, and in
    // the last case the valid bracket before the bad one still gives 2.
    const Case cases[] = {
        {"[Bilinmeyen]", "#HATA: Bilinmeyen ad 'Bilinmeyen'"},
        {"[Sil('x')]", "#HATA: Bilinmeyen işlev 'Sil'"},
        {"a [1 +] b", "a #HATA: İfade hatalı: ifade eksik b"},
        {"[1/0]", "#HATA: Sıfıra bölme"},
        {"[10 mod 0]", "#HATA: Sıfıra bölme"},
        {"[abc", "#HATA: İfade hatalı: ']' eksik"},
        {"['abc' * 2]", "#HATA: 'abc' sayıya çevrilemiyor"},
        {"[Yok.\"AD\"]", "#HATA: Bilinmeyen veri kümesi 'Yok'"},
        {"[Var.\"YOK\"]", "#HATA: Bilinmeyen alan 'Var.\"YOK\"'"},
        {"[Dongu]", "#HATA: 'Dongu' değişkeni kendine başvuruyor"},
        {"[IIF(1, 2)]", "#HATA: İfade hatalı: IIF üç bağımsız değişken ister"},
        {"[SUM(1, 2)]", "#HATA: İfade hatalı: SUM işlevinde bant adı beklenir"},
        {"[Copy('abc')]", "#HATA: 'Copy' işlevinin bağımsız değişken sayısı yanlış"},
        {"ok [1+1] [(]", "ok 2 #HATA: İfade hatalı: ifade eksik"},
    };
    // This set exists, so "[Var.\"YOK\"]" fails on the field, while "[Yok.\"AD\"]" fails on the
    // data set. The two messages must differ.
    ListDataSet ds(QStringLiteral("Var"), {QStringLiteral("AD")}, {{QStringLiteral("a")}});
    Report r;
    r.dataSets().add(&ds);
    ReportPage* page = r.addPage();
    Band* title = page->addBand(BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    // The variable refers to itself. It has to be recognised and reported, as evaluating it would
    // otherwise never end.
    r.variables().setExpression(QStringLiteral("Dongu"), QStringLiteral("Dongu + 1"));
    int i = 0;
    // The texts lie on top of each other at the same position, which does no harm because they are
    // looked up by the names T0, T1 and so on, in the order of the table.
    for (const Case& c : cases)
        text(title, QStringLiteral("T%1").arg(i++), QString::fromUtf8(c.text));
    auto* bc = title->add<BarcodeView>(QStringLiteral("Barkod"));
    bc->Symbology = QStringLiteral("EAN13");
    // EAN13 holds digits, so these letters can't be encoded. The view then yields an error text in
    // place of a picture.
    bc->Text = QStringLiteral("harf");
    // The report counts as prepared despite all these errors, which are collected in errors().
    ASSERT_TRUE(r.prepare());
    const PreparedPage& p = r.prepared().pages[0];
    i = 0;
    for (const Case& c : cases)
        EXPECT_EQ(enginetest::objectText(p, QStringLiteral("T%1").arg(i++)), QString::fromUtf8(c.expected))
            << c.text;
    // Just the beginning is compared, so the detail that follows may change.
    EXPECT_TRUE(enginetest::objectText(p, QStringLiteral("Barkod"))
                    .startsWith(QStringLiteral("#HATA: Barkod kodlanamadı")));
    // A lower limit and not an exact count, so the test doesn't settle how many entries the list
    // gets.
    EXPECT_GE(r.errors().size(), 10);
}

TEST(EngineTest, UserFunctionsAreCalledByUpperCaseNameWithDefaults) {
    Report r;
    EXPECT_TRUE(r.addFunction(QStringLiteral("function BuyukHarf(Metin:String):String"),
                              QStringLiteral("Çeviri İşlemleri"),
                              QStringLiteral("Metni büyük harfe çevirir")));
    // Parameters are separated by semicolons, and a value after "=" is used when the call leaves
    // the argument out.
    EXPECT_TRUE(r.addFunction(QStringLiteral("function "
                                             "YaziylaIngilizce(Deger:Extended;ParaBirimi:String='dollars';"
                                             "KusuratBirimi:String='cents'):String"),
                              QStringLiteral("Çeviri İşlemleri"), QStringLiteral("İngilizce")));
    // A function may be declared without a parameter list, and is then called without brackets
    // too.
    EXPECT_TRUE(r.addFunction(QStringLiteral("function YAZIYLA_TURKCE:String"), QStringLiteral("BELVORAN"),
                              QStringLiteral("x")));
    EXPECT_TRUE(r.addFunction(QStringLiteral("function Hata(Deger:Integer):String")));
    // The declaration has no name, so it is refused and not added: the count below stays at 4.
    EXPECT_FALSE(r.addFunction(QStringLiteral("function (x)")));
    ASSERT_EQ(r.functions().size(), 4);
    EXPECT_EQ(r.functions()[0].Category, QStringLiteral("Çeviri İşlemleri"));
    EXPECT_EQ(r.functions()[1].Params, QStringList({QStringLiteral("Deger"), QStringLiteral("ParaBirimi"),
                                                    QStringLiteral("KusuratBirimi")}));

    QStringList calls;
    // One callback serves all the functions and tells them apart by the upper-case name, however
    // the call was spelled. Each call is noted with its arguments, so the filled-in defaults can
    // be checked.
    r.OnUserFunction = [&](const QString& name, const QVariantList& args) -> QVariant {
        QStringList parts;
        for (const QVariant& a : args)
            parts << a.toString();
        calls << name + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
        if (name == QLatin1String("BUYUKHARF"))
            return QLocale(QLocale::Turkish).toUpper(args.value(0).toString());
        // An exception from the callback must end as an error text in that one view, with its
        // message included, and not leave prepare().
        if (name == QLatin1String("HATA")) throw std::runtime_error("aralık dışı");
        return QStringLiteral("ok");
    };
    ReportPage* page = r.addPage();
    Band* title = page->addBand(BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    text(title, QStringLiteral("T1"), QStringLiteral("[buyukharf('istanbul')]"));
    text(title, QStringLiteral("T2"), QStringLiteral("[YaziylaIngilizce(12.5)]"));
    text(title, QStringLiteral("T3"), QStringLiteral("[YAZIYLA_TURKCE]"));
    text(title, QStringLiteral("T4"), QStringLiteral("[Hata(1)]"));
    // T5 passes one argument too many and T6 lacks one that has no default. The messages use the
    // name as it was declared, not the upper-case form.
    text(title, QStringLiteral("T5"), QStringLiteral("[BuyukHarf('a', 'b')]"));
    text(title, QStringLiteral("T6"), QStringLiteral("[BuyukHarf]"));
    ASSERT_TRUE(r.prepare());
    const PreparedPage& p = r.prepared().pages[0];
    // The callback uses Turkish rules, so the small i becomes a dotted capital. This also shows
    // that the result reaches the page unchanged.
    EXPECT_EQ(enginetest::objectText(p, QStringLiteral("T1")), QStringLiteral("İSTANBUL"));
    EXPECT_EQ(enginetest::objectText(p, QStringLiteral("T2")), QStringLiteral("ok"));
    EXPECT_EQ(enginetest::objectText(p, QStringLiteral("T3")), QStringLiteral("ok"));
    EXPECT_EQ(enginetest::objectText(p, QStringLiteral("T4")), QStringLiteral("#HATA: 'Hata': aralık dışı"));
    EXPECT_EQ(enginetest::objectText(p, QStringLiteral("T5")),
              QStringLiteral("#HATA: 'BuyukHarf' işlevine fazla bağımsız değişken verildi"));
    EXPECT_EQ(enginetest::objectText(p, QStringLiteral("T6")),
              QStringLiteral("#HATA: 'BuyukHarf' işlevinin 'Metin' bağımsız değişkeni eksik"));
    EXPECT_TRUE(calls.contains(QStringLiteral("YAZIYLAINGILIZCE(12.5,dollars,cents)")))
        << calls.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(calls.contains(QStringLiteral("YAZIYLA_TURKCE()")));
}

TEST(EngineTest, RunawayDataStopsAtThePageLimit) {
    UserDataSet endless;
    endless.UserName = QStringLiteral("Sonsuz");
    // The end is never reported, so the page limit is the one thing that ends this report.
    endless.OnCheckEOF = [] { return false; };
    Report r;
    r.MaxPages = 5;
    ReportPage* page = r.addPage();
    Band* md = page->addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    md->DataSetName = QStringLiteral("Sonsuz");
    // Five rows of 50 mm fit on a page of 277 mm, so the limit is reached after 25 rows.
    md->Height = 50;
    r.dataSets().add(&endless);
    // Reaching the limit is not a failure: the five pages remain usable and the reason is the last
    // entry in errors().
    ASSERT_TRUE(r.prepare());
    EXPECT_EQ(r.prepared().pageCount(), 5);
    ASSERT_FALSE(r.errors().isEmpty());
    EXPECT_TRUE(r.errors().last().startsWith(QStringLiteral("Sayfa sınırı aşıldı")));

    // Without an end check a callback set ends at once instead of running forever.
    UserDataSet noCheck;
    noCheck.First();
    EXPECT_TRUE(noCheck.Eof());
}

TEST(EngineTest, DataSetsAreFoundBoundFirstThenGloballyWhenEnabled) {
    // Made on the heap because it is deleted in the middle of the test. Both sets enter the global
    // list on construction, though neither is yet bound to the report.
    auto* global = new ListDataSet(QStringLiteral("Ortak"), {QStringLiteral("AD")}, {{QStringLiteral("g")}});
    ListDataSet bound(QStringLiteral("ortak"), {QStringLiteral("AD")}, {{QStringLiteral("b")}});
    EXPECT_TRUE(ReportDataSet::globalList().contains(global));
    Report r;
    // The names differ only in case and the look-up ignores it, so both sets match. The one
    // created first is returned.
    EXPECT_EQ(r.findDataSet(QStringLiteral("ORTAK")), global);
    global->Enabled = false;
    EXPECT_EQ(r.findDataSet(QStringLiteral("Ortak")), &bound); // the other one is enabled
    bound.Enabled = false;
    EXPECT_EQ(r.findDataSet(QStringLiteral("Ortak")), nullptr);
    r.dataSets().add(global);
    // Adding the same set again has no effect, so its records can't be bound twice.
    r.dataSets().add(global);
    EXPECT_EQ(r.dataSets().count(), 1);
    EXPECT_EQ(r.findDataSet(QStringLiteral("Ortak")), global); // bound ones need no Enabled
    // A data set that is deleted leaves the report's list by itself, so no dangling pointer stays
    // behind.
    delete global;
    EXPECT_EQ(r.dataSets().count(), 0);
    EXPECT_FALSE(ReportDataSet::globalList().contains(static_cast<ReportDataSet*>(nullptr)));
    // bound is still disabled here. The report's own list finds it regardless, because Enabled
    // matters for the global search.
    r.dataSets().add(&bound);
    EXPECT_EQ(r.dataSets().find(QStringLiteral("ORTAK")), &bound);
    // The list lets go of its sets without deleting them: bound is a local object and lives on to
    // the end of the test.
    r.dataSets().clear();
    EXPECT_EQ(r.dataSets().count(), 0);
}

TEST(EngineTest, ObjectsAreFoundByNameAndPagesGetDefaults) {
    Report r;
    ReportPage* p1 = r.addPage();
    EXPECT_EQ(p1->Name, QStringLiteral("Page1"));
    EXPECT_DOUBLE_EQ(p1->PaperWidth, 210);
    EXPECT_DOUBLE_EQ(p1->PaperHeight, 297);
    EXPECT_DOUBLE_EQ(p1->LeftMargin, 10);
    EXPECT_EQ(p1->PaperSize, 9);
    Band* b = p1->addBand(BandKind::MasterData, QStringLiteral("MasterData1"));
    auto* v = b->add<CustomView>(QStringLiteral("cxReportLink1"));
    ReportPage* p2 = r.addPage();
    EXPECT_EQ(p2->Name, QStringLiteral("Page2"));
    // Turning the page swaps the paper sides, so the width becomes the former height of 297.
    p2->setOrientation(Orientation::Landscape);
    EXPECT_DOUBLE_EQ(p2->PaperWidth, 297);
    // Names are compared without regard to case.
    EXPECT_EQ(r.find<Band>(QStringLiteral("masterdata1")), b);
    EXPECT_EQ(r.find<CustomView>(QStringLiteral("cxReportLink1")), v);
    // A page searches its own objects, while the report searches all its pages.
    EXPECT_EQ(p2->findObject(QStringLiteral("cxReportLink1")), nullptr);
    EXPECT_EQ(p1->findObject(QStringLiteral("cxReportLink1")), v);
    // The name exists but belongs to another type. The typed look-up answers null and doesn't hand
    // out a wrongly cast pointer.
    EXPECT_EQ(r.find<TextView>(QStringLiteral("cxReportLink1")), nullptr);
    // The view must not be used after this, and it isn't: the next check goes by name.
    EXPECT_TRUE(r.removeObject(v));
    EXPECT_EQ(r.findObject(QStringLiteral("cxReportLink1")), nullptr);
    EXPECT_FALSE(r.removeObject(nullptr));
    EXPECT_EQ(r.lastPage(), p2);

    // An empty report prepares nothing and says so.
    Report empty;
    EXPECT_FALSE(empty.prepare());
}

TEST(EngineTest, OtherViewsBecomePreparedItems) {
    Report r;
    ReportPage* page = r.addPage();
    Band* title = page->addBand(BandKind::ReportTitle, QStringLiteral("ReportTitle1"));
    title->Height = 60;
    auto* bc = title->add<BarcodeView>(QStringLiteral("Barkod"));
    // The content of a code may hold expressions in brackets. They are evaluated first and the
    // result is encoded.
    bc->Text = QStringLiteral("[Kod]");
    bc->setRect(QRectF(0, 0, 50, 15));
    auto* qr = title->add<QRCodeView>(QStringLiteral("Karekod"));
    qr->Text = QStringLiteral("https://ornek.com.tr/[Kod]");
    qr->setRect(QRectF(60, 0, 25, 25));
    auto* cb = title->add<CheckBoxView>(QStringLiteral("Onay"));
    // This property is an expression as a whole and has no square brackets. It is true for the
    // value of Kod set below, so the box is ticked.
    cb->Expression = QStringLiteral("Kod = 'ABC123'");
    cb->setRect(QRectF(90, 0, 5, 5));
    auto* line = title->add<LineView>(QStringLiteral("Cizgi"));
    // A height of 0 makes the line horizontal.
    line->setRect(QRectF(0, 30, 190, 0));
    auto* shape = title->add<ShapeView>(QStringLiteral("Daire"));
    shape->Shape = ShapeKind::Ellipse;
    shape->setRect(QRectF(100, 0, 10, 10));
    auto* pic = title->add<PictureView>(QStringLiteral("Logo"));
    // The picture is taken from the variable of this name, whose value is a QImage.
    pic->Expression = QStringLiteral("Logo");
    pic->setRect(QRectF(120, 0, 20, 20));
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    r.variables().setValue(QStringLiteral("Logo"), logo);
    r.variables().setValue(QStringLiteral("Kod"), QStringLiteral("ABC123"));
    ASSERT_TRUE(r.prepare());
    EXPECT_TRUE(r.errors().isEmpty()) << r.errors().join(QLatin1Char('\n')).toStdString();
    // One view may yield several items, so their kinds are gathered by name in the order of
    // painting.
    QMap<QString, QList<ItemKind>> kinds;
    for (const PreparedItem& it : r.prepared().pages[0].items) {
        kinds[it.objectName] << it.kind;
        if (it.objectName == QLatin1String("Barkod") || it.objectName == QLatin1String("Karekod")) {
            EXPECT_FALSE(it.picture.isNull());
        }
    }
    EXPECT_EQ(kinds[QStringLiteral("Barkod")], QList<ItemKind>({ItemKind::Picture}));
    EXPECT_EQ(kinds[QStringLiteral("Karekod")], QList<ItemKind>({ItemKind::Picture}));
    // The check box is taken apart into its frame and the two strokes of the mark.
    EXPECT_EQ(kinds[QStringLiteral("Onay")],
              QList<ItemKind>({ItemKind::Shape, ItemKind::Line, ItemKind::Line}));
    EXPECT_EQ(kinds[QStringLiteral("Cizgi")], QList<ItemKind>({ItemKind::Line}));
    EXPECT_EQ(kinds[QStringLiteral("Daire")], QList<ItemKind>({ItemKind::Shape}));
    EXPECT_EQ(kinds[QStringLiteral("Logo")], QList<ItemKind>({ItemKind::Picture}));
}

TEST(EngineTest, PreparingAgainWithoutClearingAppendsPages) {
    // With 259 mm free a page takes 25 rows, so 30 rows need two pages.
    ListDataSet ds(QStringLiteral("Cari"), {QStringLiteral("AD"), QStringLiteral("NO")}, numberedRows(30));
    ListReport lr(&ds, 10);
    ASSERT_TRUE(lr.report.prepare());
    EXPECT_EQ(lr.report.prepared().pageCount(), 2);
    // Passing false keeps the earlier pages and adds the new ones after them.
    ASSERT_TRUE(lr.report.prepare(false));
    ASSERT_EQ(lr.report.prepared().pageCount(), 4);
    // Numbering runs on across both runs: the first page of the second run is page 3, and the
    // total includes the pages of the first.
    EXPECT_EQ(enginetest::objectText(lr.report.prepared().pages[2], QStringLiteral("SayfaNo")),
              QStringLiteral("Sayfa 3 / 4"));
    // By default the old pages are cleared first, so the count returns to 2 and doesn't grow to 6.
    ASSERT_TRUE(lr.report.prepare());
    EXPECT_EQ(lr.report.prepared().pageCount(), 2);
}
