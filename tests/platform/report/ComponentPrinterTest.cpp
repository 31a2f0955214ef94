/*
 * Takes Qt views through the component printer and reads the resulting pages back. A model feeds a
 * table or tree view, a link lays the view out as pages on rebuildReport(), and the pages are then
 * painted. Text is checked by writing a PDF and passing it through pdftotext, which must be
 * installed; places and sizes are checked by painting to an image and looking for dark pixels. A
 * change to the model, the paper or the link's settings reaches the pages only through a rebuild,
 * so one stands between each such change and the check of its effect.
 */
#include "platform/report/ui/ComponentPrinter.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace report;

namespace {

// Appends rows, numbered from 1 on each call, and leaves the rows already there: 30 and then 60
// give 90 rows. A test that needs an exact count clears the model first. The third column holds
// one fixed word, so a test can tell from the text whether that column was printed.
void fill(QStandardItemModel& model, int rows) {
    model.setColumnCount(3);
    model.setHorizontalHeaderLabels(
        {QStringLiteral("Kod"), QStringLiteral("Ünvan"), QStringLiteral("Gizli")});
    for (int r = 0; r < rows; ++r)
        model.appendRow({new QStandardItem(QStringLiteral("K%1").arg(r + 1)),
                         new QStandardItem(QStringLiteral("Firma %1").arg(r + 1)),
                         new QStandardItem(QStringLiteral("saklı"))});
}

// The pages of a link written to a PDF, read back as text per page.
QStringList pdfPageTexts(const ComponentPrinterLink& link, const QString& name) {
    const QString file = QDir(TestSupport::suiteTempDir()).filePath(name);
    {
        // The inner block ends the painter and then the writer, which completes the file before
        // pdftotext opens it.
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // With no margins of its own the writer offers the whole sheet, and the link's page
        // margins are the only ones that count.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        for (int i = 0; i < link.pageCount(); ++i) {
            // The writer starts with a first page open, so three pages take two calls.
            if (i > 0) writer.newPage();
            EXPECT_TRUE(link.paintPage(i, painter, QRectF(0, 0, writer.width(), writer.height())));
        }
    }
    QStringList pages;
    for (int i = 1; i <= link.pageCount(); ++i) {
        QProcess p;
        // pdftotext counts pages from 1. The same number for -f and -l limits the run to one page,
        // and the last "-" sends the text to standard output. If the program cannot run, the
        // page's text is empty and the checks for expected words fail.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(i), QStringLiteral("-l"),
                                              QString::number(i), file, QStringLiteral("-")});
        p.waitForFinished(30000);
        pages.append(QString::fromUtf8(p.readAllStandardOutput()));
    }
    return pages;
}

} // namespace

TEST(ComponentPrinter, TablePagesRepeatTheHeadersAndSkipHiddenColumns) {
    QStandardItemModel model;
    fill(model, 120);
    QTableView view;
    view.setModel(&model);
    view.setColumnHidden(2, true);
    ComponentPrinter printer;
    ComponentPrinterLink* link = printer.addLink(&view);
    printer.setCurrentLink(link);
    link->PrinterPage.PageHeaderText = QStringLiteral("Cari Listesi");
    EXPECT_EQ(printer.pageCount(), 0); // nothing before the first rebuild
    printer.rebuildReport();
    const int pages = printer.pageCount();
    // The repeated headers can be seen only where there is a second page.
    ASSERT_GE(pages, 2);

    const QStringList texts = pdfPageTexts(*link, QStringLiteral("bilesen.pdf"));
    int rowsSeen = 0;
    for (int i = 0; i < pages; ++i) {
        const QString& t = texts.at(i);
        EXPECT_TRUE(t.contains(QStringLiteral("Kod")) && t.contains(QStringLiteral("Ünvan"))) << i;
        EXPECT_TRUE(t.contains(QStringLiteral("Cari Listesi"))) << i;
        // Spaces are taken out first, so the page number matches whether it is printed as "1/3" or
        // "1 / 3".
        EXPECT_TRUE(
            QString(t).remove(QLatin1Char(' ')).contains(QStringLiteral("%1/%2").arg(i + 1).arg(pages)))
            << i;
        EXPECT_FALSE(t.contains(QStringLiteral("saklı"))) << i;
        // Each row prints "Firma " once, so the sum over the pages shows a row lost or printed
        // twice at a page break.
        rowsSeen += int(t.count(QStringLiteral("Firma ")));
    }
    EXPECT_EQ(rowsSeen, 120);
    // The line break keeps "Firma 10" or "Firma 100" from passing as the first row.
    EXPECT_TRUE(texts.first().contains(QStringLiteral("Firma 1\n")));
    EXPECT_TRUE(texts.last().contains(QStringLiteral("Firma 120")));
}

TEST(ComponentPrinter, PaperAndRebuild) {
    QStandardItemModel model;
    fill(model, 30);
    QTableView view;
    view.setModel(&model);
    ComponentPrinter printer;
    printer.setCurrentLink(printer.addLink(&view));
    ComponentPrinterPage& page = printer.currentLink()->PrinterPage;
    // A4 at 96 pixels an inch: 210 / 25.4 * 96 = 793.7 and 297 / 25.4 * 96 = 1122.5, rounded to
    // 794 and 1123.
    EXPECT_EQ(page.pageSizePixels(), QSize(794, 1123));
    printer.rebuildReport();
    EXPECT_EQ(printer.pageCount(), 1);

    // A short page of a size of its own, without header and footer, holds fewer rows.
    page.DMPaper = ComponentPrinterPage::UserDefinedPaper;
    page.Header = 0;
    page.Footer = 0;
    page.Margins = QMargins(0, 0, 0, 0);
    // The size is in thousandths of a millimetre, here 190 by 60 mm.
    page.PageSize = QSize(190000, 60000);
    EXPECT_EQ(printer.pageCount(), 1); // the pages change only on a rebuild
    printer.rebuildReport();
    const int shortPages = printer.pageCount();
    EXPECT_GE(shortPages, 3);
    // These rows come on top of the first 30, so the next rebuild lays out 90.
    fill(model, 60);
    printer.rebuildReport();
    EXPECT_GT(printer.pageCount(), shortPages);
    // 190 mm is 718.1 pixels and 60 mm is 226.8, rounded to 718 and 227.
    EXPECT_EQ(page.pageSizePixels(), QSize(718, 227));
}

TEST(ComponentPrinter, PaintsOnlyPagesThatExist) {
    QStandardItemModel model;
    fill(model, 3);
    QTableView view;
    view.setModel(&model);
    ComponentPrinter printer;
    printer.setCurrentLink(printer.addLink(&view));
    printer.rebuildReport();
    ASSERT_EQ(printer.pageCount(), 1);

    QImage image(400, 560, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The copy shares its pixels with image until the first painting detaches them, so blank stays
    // white.
    const QImage blank = image;
    {
        QPainter painter(&image);
        // Page numbers start at 0 here: with one page, 1 is the first number past the end.
        EXPECT_FALSE(printer.paintPage(1, painter, QRectF(0, 0, 400, 560)));
        EXPECT_FALSE(printer.paintPage(-1, painter, QRectF(0, 0, 400, 560)));
    }
    EXPECT_EQ(image, blank);
    {
        QPainter painter(&image);
        EXPECT_TRUE(printer.paintPage(0, painter, QRectF(0, 0, 400, 560)));
    }
    EXPECT_NE(image, blank);

    // The pages stay with the printer when the view goes away.
    QImage again = blank;
    {
        // Made on the heap so that it can be deleted while the link and its pages live on.
        auto* gone = new QTableView;
        gone->setModel(&model);
        ComponentPrinterLink* link = printer.addLink(gone);
        printer.setCurrentLink(link);
        printer.rebuildReport();
        delete gone;
        // The link lets go of the deleted view but keeps the pages already built, so page 0 can
        // still be painted. The next rebuild has no view to read and leaves no pages, unlike a
        // view without rows, which gives one.
        EXPECT_EQ(link->component(), nullptr);
        QPainter painter(&again);
        EXPECT_TRUE(printer.paintPage(0, painter, QRectF(0, 0, 400, 560)));
        printer.rebuildReport();
        EXPECT_EQ(printer.pageCount(), 0);
    }
}

TEST(ComponentPrinter, EmptyViewGivesOnePageAndTreesPrintExpandedRows) {
    QStandardItemModel empty;
    // Sets the three headers and adds no row.
    fill(empty, 0);
    QTableView table;
    table.setModel(&empty);
    ComponentPrinterLink link(&table);
    link.rebuildReport();
    EXPECT_EQ(link.pageCount(), 1);

    QStandardItemModel model;
    model.setHorizontalHeaderLabels({QStringLiteral("Hesap")});
    for (int i = 0; i < 3; ++i) {
        auto* parent = new QStandardItem(QStringLiteral("Ana %1").arg(i));
        for (int j = 0; j < 2; ++j)
            parent->appendRow(new QStandardItem(QStringLiteral("Alt %1.%2").arg(i).arg(j)));
        model.appendRow(parent);
    }
    QTreeView tree;
    tree.setModel(&model);
    // Only "Ana 1" is opened. Its children must be printed, while those of the closed "Ana 0" must
    // not, and the row "Ana 2" after the open branch must still follow.
    tree.expand(model.index(1, 0));
    ComponentPrinterLink treeLink(&tree);
    treeLink.rebuildReport();
    const QString text = pdfPageTexts(treeLink, QStringLiteral("agac.pdf")).join(QString());
    EXPECT_TRUE(text.contains(QStringLiteral("Alt 1.1")));
    EXPECT_FALSE(text.contains(QStringLiteral("Alt 0.0")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ana 2")));
}

TEST(ComponentPrinter, IdFindsTheSamePrinterWhileItLives) {
    auto* printer = new ComponentPrinter;
    ComponentPrinter other;
    EXPECT_NE(printer->id(), other.id());
    EXPECT_EQ(ComponentPrinter::find(printer->id()), printer);
    EXPECT_EQ(ComponentPrinter::find(other.id()), &other);
    // Kept apart, because the printer cannot be asked for its id once it is deleted.
    const qint64 id = printer->id();
    delete printer;
    EXPECT_EQ(ComponentPrinter::find(id), nullptr);
    EXPECT_EQ(ComponentPrinter::find(0), nullptr);

    // This link was not made by other.addLink(), so the printer does not take it as its current
    // one.
    ComponentPrinterLink foreign;
    other.setCurrentLink(&foreign);
    EXPECT_EQ(other.currentLink(), nullptr);
}

TEST(ComponentPrinter, ColumnsFitThePaperNoneBelowItsMinimum) {
    QStandardItemModel model;
    fill(model, 3);
    QTableView view;
    view.setModel(&model);
    ComponentPrinter printer;
    ComponentPrinterLink* link = printer.addLink(&view);
    printer.setCurrentLink(link);
    const double px = 25.4 / 96; // millimetres per screen pixel
    // A4 with 10 mm margins: 190 mm of room (about 718 pixels).
    struct Case {
        const char* name;
        QList<int> widths, minimums; // pixels
        bool autoWidth;
        QList<double> expectedMm;
    };
    // The room is shared in proportion to the widths. 400, 800 and 400 pixels make 1600, so the
    // first column gets 190 * 400 / 1600 = 47.5 mm. With a minimum of 300 pixels (79.375 mm) on
    // the first column, 110.625 mm are left for the others: 73.75 and 36.875. Minimums that
    // together exceed the paper give way and are narrowed in the same proportion. Only AutoWidth
    // widens columns: 100, 200 and 100 pixels take 105.8 mm without it and 190 mm with it.
    const QList<Case> cases = {
        {"fits as it is", {100, 200, 100}, {0, 0, 0}, false, {100 * px, 200 * px, 100 * px}},
        {"too wide: all narrowed alike", {400, 800, 400}, {0, 0, 0}, false, {47.5, 95, 47.5}},
        // The first column keeps its 300 pixels; the others share the rest 2 : 1.
        {"a minimum holds",
         {400, 800, 400},
         {300, 0, 0},
         false,
         {300 * px, (190 - 300 * px) * 2 / 3, (190 - 300 * px) / 3}},
        {"minimums wider than the paper", {400, 800, 400}, {400, 800, 400}, false, {47.5, 95, 47.5}},
        {"automatic widths fill the page", {100, 200, 100}, {0, 0, 0}, true, {47.5, 95, 47.5}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i)
            view.setColumnWidth(i, c.widths.at(i));
        // The callback refers to the current case, which stays in the list during the rebuild; the
        // next turn sets a new one. A section past the end of the list gets 0, which is no
        // minimum.
        link->MinimumWidth = [&c](int section) { return c.minimums.value(section); };
        link->AutoWidth = c.autoWidth;
        link->rebuildReport();
        const QList<double> got = link->columnWidthsMm();
        // The size is asserted first because at() below needs three entries.
        ASSERT_EQ(got.size(), 3) << c.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got.at(i), c.expectedMm.at(i), 0.01) << c.name << " column " << i;
    }
}

TEST(ComponentPrinter, FilterBarUnderTheLastRow) {
    QStandardItemModel model;
    QTableView view;
    view.setModel(&model);
    ComponentPrinter printer;
    ComponentPrinterLink* link = printer.addLink(&view);
    printer.setCurrentLink(link);
    link->FilterBarText = QStringLiteral("Ünvan içinde 'Çağlar'");
    struct Case {
        int rows;
        int pagesMore; // pages the bar adds
    };
    // One page holds `perPage` rows: a full last page sends the bar to a page of its own.
    fill(model, 1);
    // The capacity of a page is measured without the bar, which would take up room of its own.
    link->FilterBarText.clear();
    link->rebuildReport();
    int perPage = 0;
    // Adds a row at a time until a second page appears. If 41 rows are the first to need two
    // pages, perPage ends as 40. The loop relies on the single row above fitting on one page;
    // otherwise it would not run and perPage would stay 0.
    for (int rows = 1; link->pageCount() == 1; ++rows) {
        // fill() appends, so without this the rows of earlier turns would add up.
        model.clear();
        fill(model, rows);
        link->rebuildReport();
        perPage = rows - 1;
    }
    link->FilterBarText = QStringLiteral("Ünvan içinde 'Çağlar'");
    // Three rows leave plenty of room, one row short of full leaves just enough for the bar, and a
    // full page leaves none, so the bar moves to a second page.
    for (const Case& c : {Case{3, 0}, Case{perPage - 1, 0}, Case{perPage, 1}}) {
        model.clear();
        fill(model, c.rows);
        link->rebuildReport();
        ASSERT_EQ(link->pageCount(), 1 + c.pagesMore) << c.rows;
        const QStringList texts = pdfPageTexts(*link, QStringLiteral("filtre%1.pdf").arg(c.rows));
        EXPECT_TRUE(texts.last().contains(QStringLiteral("Ünvan içinde 'Çağlar'"))) << c.rows;
        if (c.pagesMore) {
            // The bar must have moved, not been printed on both pages.
            EXPECT_FALSE(texts.first().contains(QStringLiteral("Çağlar"))) << c.rows;
        }
    }
    // The model still holds the full page of the last case, the very one that needed a second page
    // with the bar.
    link->FilterBarText.clear();
    link->rebuildReport();
    EXPECT_EQ(link->pageCount(), 1); // without a filter no bar, no page of its own
}

namespace {

// Where a page's ink lies in a horizontal band: its left and right edges and its height, in
// pixels of an image of the page; -1 edges for a blank band.
struct Ink {
    int left = -1, right = -1, top = -1, bottom = -1;
    // Both edges count: top 40 and bottom 49 give 10. A blank band gives 0.
    int height() const { return top < 0 ? 0 : bottom - top + 1; }
};
// fromY is included and toY is not; both must lie within the image, since pixel() needs valid
// coordinates. Rows are read downwards, so the first dark pixel fixes top and the last one bottom,
// while left and right widen as needed. Only grey values below 128 count as ink, which leaves out
// the pale rims of smoothed letters.
Ink inkIn(const QImage& page, int fromY, int toY) {
    Ink r;
    for (int y = fromY; y < toY; ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                if (r.left < 0 || x < r.left) r.left = x;
                if (x > r.right) r.right = x;
                if (r.top < 0) r.top = y;
                r.bottom = y;
            }
    return r;
}
// Draws the first page at A4 size, so a distance in millimetres times 4 is its pixel position in
// the image.
QImage pageImage(const ComponentPrinterLink& link) {
    QImage image(840, 1188, QImage::Format_RGB32); // 4 pixels a millimetre
    image.fill(Qt::white);
    QPainter painter(&image);
    EXPECT_TRUE(link.paintPage(0, painter, QRectF(0, 0, 840, 1188)));
    return image;
}

} // namespace

// The footer's three places, each text at its own, and the header in a font of its own.
TEST(ComponentPrinter, FooterTextsStandLeftCentreAndRightAndTheHeaderTakesItsFont) {
    QStandardItemModel model;
    fill(model, 2);
    QTableView view;
    view.setModel(&model);
    ComponentPrinterLink link(&view);
    ComponentPrinterPage& page = link.PrinterPage;
    page.PageHeaderText = QStringLiteral("STOK ÖZET RAPOR");
    // The footer band: 8 mm above the 10 mm bottom margin of the 297 mm page.
    const int footerTop = (297 - 10 - 8) * 4, footerBottom = (297 - 10) * 4;
    const int middle = 840 / 2;
    struct Case {
        QString left, centre, right;
        int fromX, toX; // where the ink must lie
    };
    // The middle is at 420. Text on the right must lie between 520 and 800, where the right margin
    // begins; centred text between 360 and 480; text on the left between 40, the end of the left
    // margin, and 320.
    const Case cases[] = {
        {{}, {}, QStringLiteral("[Page #] / [Total Pages]"), middle + 100, 800},
        {{}, QStringLiteral("[Page #] / [Total Pages]"), {}, middle - 60, middle + 60},
        {QStringLiteral("Kavlor"), {}, {}, 40, middle - 100},
    };
    for (const Case& c : cases) {
        // All three texts are set in each turn, so none is left over from the case before.
        page.PageFooterLeftText = c.left;
        page.PageFooterCenterText = c.centre;
        page.PageFooterText = c.right;
        link.rebuildReport();
        // A band without ink gives left = -1, which is below each fromX, so a text that is not
        // printed fails as well.
        const Ink ink = inkIn(pageImage(link), footerTop, footerBottom);
        EXPECT_GE(ink.left, c.fromX) << c.left.toStdString() << c.centre.toStdString();
        EXPECT_LE(ink.right, c.toX) << c.left.toStdString() << c.centre.toStdString();
    }
    // Centre and right together: both are printed.
    page.PageFooterCenterText = QStringLiteral("[Page #] / [Total Pages]");
    page.PageFooterText = QStringLiteral("[Date & Time Printed]");
    page.PageFooterLeftText.clear();
    link.rebuildReport();
    const QImage both = pageImage(link);
    EXPECT_GE(inkIn(both, footerTop, footerBottom).right, middle + 100);
    // The cut-out is the middle 120 pixels (30 mm) of the band. Its own coordinates start at 0, so
    // the band now runs from 0 to 32.
    const Ink centre =
        inkIn(both.copy(middle - 60, footerTop, 120, footerBottom - footerTop), 0, footerBottom - footerTop);
    EXPECT_GE(centre.left, 0);

    // The header band (8 mm under the top margin): a 20 point font stands taller than the default.
    const int headerTop = 10 * 4, headerBottom = 18 * 4;
    // The header font has not been changed yet, so this image gives the height to compare with.
    const int plain = inkIn(both, headerTop, headerBottom).height();
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(20);
    tahoma.setBold(true);
    page.PageHeaderFont = tahoma;
    link.rebuildReport();
    const int large = inkIn(pageImage(link), headerTop, headerBottom).height();
    EXPECT_GT(plain, 0);
    // At least half as tall again, in whole pixels: a plain height of 9 asks for more than 13.
    EXPECT_GT(large, plain * 3 / 2);
}
