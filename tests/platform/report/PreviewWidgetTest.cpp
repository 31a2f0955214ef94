/*
 * Drives a real preview widget through its public calls and through mouse and key events, then
 * reads back zoom, page, hits and texts. Most tests share a fixture that shows an 800 x 600 view
 * and loads a five-page sample; the last fitting test and the empty-canvas test build their own,
 * because there the order of showing and loading matters. Sizes are checked against the viewport
 * of the inner scroll area, and signals are collected in lists to prove that a call without effect
 * stays silent. Page indexes count from 0, while goToPage() takes page numbers from 1.
 */
#include "platform/report/ui/PreviewWidget.h"
#include "tests/platform/report/ExportSample.h"

#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

using namespace report;

namespace {

// The view is shown before the report is set, so the viewport already has a real size when pages
// are laid out. gtest builds a fresh fixture for each test, so zoom, edits and hits do not carry
// over.
struct Preview : ::testing::Test {
    Preview() {
        widget.resize(800, 600);
        widget.show();
        widget.setReport(sample::report(5));
    }
    // Measured at the viewport and not at the widget, because bars and frames around it take space
    // that a fitted page cannot use.
    QSize viewport() const { return widget.findChild<QScrollArea*>()->viewport()->size(); }
    PreviewWidget widget;
};

} // namespace

TEST_F(Preview, ZoomBoxLevelsAndSteps) {
    EXPECT_EQ(PreviewWidget::zoomLevels(), (QStringList{"%25", "%50", "%75", "%90", "%100", "%150", "%200",
                                                        "Sayfa Genişliği", "Tüm Sayfa"}));
    EXPECT_DOUBLE_EQ(widget.zoom(), 1.0);
    // Steps do not follow the box: 125 % is not among its levels, yet one step up from 100 % lands
    // there, and the box text is made from the zoom.
    widget.zoomIn();
    EXPECT_DOUBLE_EQ(widget.zoom(), 1.25);
    EXPECT_EQ(widget.zoomText(), QStringLiteral("%125"));
    // More steps than there are levels; the zoom must stop at the lowest, 0.25.
    for (int i = 0; i < 10; ++i)
        widget.zoomOut();
    EXPECT_DOUBLE_EQ(widget.zoom(), 0.25);
    ASSERT_TRUE(widget.setZoomText(QStringLiteral("%150")));
    EXPECT_DOUBLE_EQ(widget.zoom(), 1.5);
    // An A4 page is 210 mm wide. At 96 dpi that is 210 / 25.4 * 96, about 794 pixels, and 1191 at
    // 150 %. One pixel is left for rounding.
    EXPECT_NEAR(widget.pageRect(0).width(), 210 / 25.4 * widget.logicalDpiX() * 1.5, 1.0);
    // A text that is no zoom is refused, and the zoom before it stays.
    EXPECT_FALSE(widget.setZoomText(QStringLiteral("çok büyük")));
    EXPECT_DOUBLE_EQ(widget.zoom(), 1.5);
}

TEST_F(Preview, PageWidthAndWholePageFitTheView) {
    ASSERT_TRUE(widget.setZoomText(QStringLiteral("Sayfa Genişliği")));
    EXPECT_EQ(widget.zoomMode(), PreviewWidget::ZoomMode::PageWidth);
    EXPECT_EQ(widget.zoomText(), QStringLiteral("Sayfa Genişliği"));
    const double width = widget.pageRect(0).width();
    EXPECT_LE(width, viewport().width());
    // The lower bound keeps a much too small page from passing as fitted; 60 pixels leave room for
    // the margins.
    EXPECT_GT(width, viewport().width() - 60);

    ASSERT_TRUE(widget.setZoomText(QStringLiteral("Tüm Sayfa")));
    EXPECT_LE(widget.pageRect(0).height(), viewport().height());
    EXPECT_GT(widget.pageRect(0).height(), viewport().height() - 40);

    const double before = widget.zoom();
    widget.resize(1000, 900); // a fitting mode follows the size of the view
    // Lets pending layout and resize events run before the new zoom is read.
    QCoreApplication::processEvents();
    EXPECT_GT(widget.zoom(), before);
    EXPECT_LE(widget.pageRect(0).height(), viewport().height());
    widget.zoomIn(); // a step leaves the fitting mode
    EXPECT_EQ(widget.zoomMode(), PreviewWidget::ZoomMode::Default);
}

TEST_F(Preview, Navigation) {
    QList<int> changed;
    // Connected after the fixture has loaded the report, so the start at page 0 is not in the
    // list.
    QObject::connect(&widget, &PreviewWidget::pageChanged, [&changed](int index) { changed.append(index); });
    EXPECT_EQ(widget.pageIndex(), 0);
    widget.nextPage();
    widget.nextPage();
    EXPECT_EQ(widget.pageIndex(), 2);
    widget.priorPage();
    EXPECT_EQ(widget.pageIndex(), 1);
    widget.lastPage();
    EXPECT_EQ(widget.pageIndex(), 4);
    // At the last page this does nothing and must not report a change; priorPage() at the first
    // page below behaves the same way.
    widget.nextPage();
    EXPECT_EQ(widget.pageIndex(), 4);
    widget.firstPage();
    widget.priorPage();
    EXPECT_EQ(widget.pageIndex(), 0);
    // Page number 3 is index 2. With five pages, 0 and 6 are the nearest numbers outside the
    // range.
    EXPECT_TRUE(widget.goToPage(3));
    EXPECT_EQ(widget.pageIndex(), 2);
    EXPECT_FALSE(widget.goToPage(0));
    EXPECT_FALSE(widget.goToPage(6));
    EXPECT_EQ(widget.pageIndex(), 2);
    // One entry for each real move: next, next, prior, last, first, then page 3. The calls that
    // hit an end or were refused add nothing.
    EXPECT_EQ(changed, (QList<int>{1, 2, 1, 4, 0, 2}));

    widget.clear();
    // Without pages the index is -1, and moving must neither fail nor leave that state.
    EXPECT_EQ(widget.pageIndex(), -1);
    widget.nextPage();
    EXPECT_FALSE(widget.goToPage(1));
}

TEST_F(Preview, FindAndFindNextByTurkishCase) {
    // The search ignores case by Turkish rules, where "İ" pairs with "i". It goes to the first hit
    // and turns the view to its page.
    ASSERT_TRUE(widget.find(QStringLiteral("MÜŞTERİ 3-")));
    EXPECT_EQ(widget.foundPage(), 2);
    EXPECT_EQ(widget.pageIndex(), 2);
    const int first = widget.foundItem();
    EXPECT_EQ(widget.report().pages.at(2).items.at(first).text, sample::cellName(2, 0));
    // The remaining rows of the page follow in item order, one hit per call.
    for (int row = 1; row < 4; ++row) {
        ASSERT_TRUE(widget.findNext());
        EXPECT_EQ(widget.report().pages.at(2).items.at(widget.foundItem()).text, sample::cellName(2, row));
    }
    // The search does not start again from the top once the hits run out.
    EXPECT_FALSE(widget.findNext());
    EXPECT_EQ(widget.foundPage(), 2); // the last hit stays

    EXPECT_TRUE(widget.find(QStringLiteral("CARİ")));
    EXPECT_FALSE(widget.find(QStringLiteral("CARI"))); // dotless I is another letter
    // The second argument makes case count, so lower-case "cari" no longer matches. An empty text
    // finds nothing, although every text contains it.
    EXPECT_FALSE(widget.find(QStringLiteral("cari"), true));
    EXPECT_FALSE(widget.find(QString()));
}

TEST_F(Preview, ThumbnailsShowEveryPageAndMoveToIt) {
    EXPECT_FALSE(widget.thumbnailsVisible());
    widget.setThumbnailsVisible(true);
    EXPECT_TRUE(widget.thumbnailsVisible());
    auto* list = widget.findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 5);
    // The link works both ways: choosing a row turns the page, and turning the page below moves
    // the row.
    list->setCurrentRow(3);
    EXPECT_EQ(widget.pageIndex(), 3);
    widget.firstPage();
    EXPECT_EQ(list->currentRow(), 0);
    widget.setThumbnailsVisible(false);
    EXPECT_FALSE(widget.thumbnailsVisible());
}

TEST(PreviewFit, PageWidthSetBeforeTheViewIsShownFitsWhenItIsShown) {
    // As in the print form: the pages and the fitting mode are given while the form is hidden.
    struct Case {
        const char* name;
        bool insideLayout;
    };
    for (const Case& c : {Case{"alone", false}, Case{"inside a layout", true}}) {
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        auto* widget = new PreviewWidget(c.insideLayout ? &host : nullptr);
        // Inside a layout the host is the parent and deletes the view; alone, this pointer does.
        // The view has one owner in either case.
        std::unique_ptr<PreviewWidget> own(c.insideLayout ? nullptr : widget);
        if (c.insideLayout) layout->addWidget(widget);
        widget->setReport(sample::report(3));
        // While hidden the view does not have its final size yet, so a zoom computed once at this
        // point would be wrong. It has to be worked out again when the view is shown and resized.
        widget->setZoomMode(PreviewWidget::ZoomMode::PageWidth);

        QWidget* shown = c.insideLayout ? &host : widget;
        shown->resize(900, 700);
        shown->show();
        // Sizes are read only after the window is exposed, when layout and resizing have taken
        // place.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown)) << c.name;
        const int view = widget->findChild<QScrollArea*>()->viewport()->width();
        EXPECT_LE(widget->pageRect(0).width(), view) << c.name;
        EXPECT_GT(widget->pageRect(0).width(), view - 60) << c.name;
        EXPECT_EQ(widget->zoomText(), QStringLiteral("Sayfa Genişliği")) << c.name;
    }
}

TEST_F(Preview, EditingAPreparedTextInPlace) {
    // Events go to the widget inside the scroll area, whose coordinates are those of pageRect().
    QWidget* canvas = widget.findChild<QScrollArea*>()->widget();
    const QRectF page = widget.pageRect(0);
    // Pixels per millimetre, taken from the drawn page, so the click points hold at any zoom and
    // dpi. A page 794 pixels wide gives about 3.78, and 20 mm from the left edge is then about 76
    // pixels.
    const double s = page.width() / 210.0;
    const QPoint title = (page.topLeft() + QPointF(20, 12) * s).toPoint(); // "Cari Listesi ĞİŞ"
    QList<QPair<int, int>> edits;
    QObject::connect(&widget, &PreviewWidget::reportEdited, [&](int p, int i) { edits.append({p, i}); });

    QTest::mouseDClick(canvas, Qt::LeftButton, {}, title);
    EXPECT_EQ(widget.editor(), nullptr); // only while editing is on

    widget.setEditing(true);
    struct Case {
        const char* typed;
        Qt::Key closing;
        QString expected;
    };
    // The order matters: Escape must bring back the text that Return stored in the case before,
    // not the text of the sample.
    const QList<Case> cases = {
        {"Cari Ekstre Mart", Qt::Key_Return, QStringLiteral("Cari Ekstre Mart")},
        {"vazgecildi", Qt::Key_Escape, QStringLiteral("Cari Ekstre Mart")},
    };
    for (const Case& c : cases) {
        QTest::mouseDClick(canvas, Qt::LeftButton, {}, title);
        QWidget* editor = widget.editor();
        ASSERT_NE(editor, nullptr) << c.typed;
        // Nothing is cleared first, yet only the typed text is expected, so typing has to replace
        // the old text as a whole.
        QTest::keyClicks(editor, QString::fromUtf8(c.typed));
        QTest::keyClick(editor, c.closing);
        EXPECT_EQ(widget.editor(), nullptr) << c.typed;
        EXPECT_EQ(widget.report().pages.at(0).items.at(0).text, c.expected) << c.typed;
    }
    EXPECT_EQ(edits, (QList<QPair<int, int>>{{0, 0}})); // Escape changed nothing
    EXPECT_TRUE(widget.find(QStringLiteral("EKSTRE MART")));
    // Each page holds its own copy of the title; editing the first page must not reach the second.
    EXPECT_EQ(widget.report().pages.at(1).items.at(0).text, QStringLiteral("Cari Listesi ĞİŞ"));

    // A line of its own with Shift+Enter; a click beside every text opens nothing.
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, title);
    QTest::keyClicks(widget.editor(), QStringLiteral("Ust"));
    // With Shift the key adds a line and the editor stays open; the plain Return further down
    // closes it and stores both lines.
    QTest::keyClick(widget.editor(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(widget.editor(), QStringLiteral("Alt"));
    QTest::keyClick(widget.editor(), Qt::Key_Return);
    EXPECT_EQ(widget.report().pages.at(0).items.at(0).text, QStringLiteral("Ust\nAlt"));
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, (page.topLeft() + QPointF(205, 150) * s).toPoint());
    EXPECT_EQ(widget.editor(), nullptr);
}

// Before a report is prepared the canvas says there is nothing to show instead of standing blank;
// with pages the note is gone.
TEST(PreviewEmpty, TheEmptyCanvasCarriesItsNote) {
    PreviewWidget w;
    w.resize(600, 400);
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.emptyText(), QStringLiteral("<Gösterilecek veri yok>"));
    QWidget* canvas = w.findChild<QScrollArea*>()->widget();
    ASSERT_TRUE(canvas);
    // Counts pixels brighter than 0xc0, which picks the light letters out of the darker canvas.
    // Counting avoids comparing with a stored picture, which would depend on the font.
    const auto lightPixels = [&] {
        const QImage image = canvas->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qGray(image.pixel(x, y)) > 0xc0;
        return n;
    };
    const int withNote = lightPixels();
    EXPECT_GT(withNote, 20) << "the note is drawn";
    w.setEmptyText(QString());
    // Zero also proves that the background itself is never counted, so the number measured before
    // belongs to the note alone.
    EXPECT_EQ(lightPixels(), 0) << "a blank canvas without a note";
    w.setEmptyText(QStringLiteral("<Gösterilecek veri yok>"));
    w.setReport(sample::report(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.pageCount(), 1);
    w.clear();
    QCoreApplication::processEvents();
    // The same text on a canvas of the same size gives the same count; anything left over from the
    // page would change it.
    EXPECT_EQ(lightPixels(), withNote) << "cleared, the note is back";
}
