/*
 * Checks printing from the page range text up to the finished PDF. The first tests call the
 * planning steps alone: a range becomes page indexes, these become a sequence with copies and
 * order, and the print modes lay pages out on sheets. The others run printReport() into a file and
 * read it back with the command-line tools pdfinfo and pdftotext, which must be installed. Pages
 * are told apart by marker texts, and each test writes to file names of its own in the suite's
 * temporary folder.
 */
#include "platform/report/ui/PrintJob.h"
#include "tests/platform/report/ExportSample.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace report;

namespace {

// Both ends are included and count from 0, so range(4, 11) stands for the pages written as 5-12.
QList<int> range(int from, int to) {
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out.append(i);
    return out;
}

// Returns standard output only. A program that cannot be started gives an empty text, which then
// fails the check that reads it.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Takes the number after the six characters of "Pages:". Without such a line, as for a file
// pdfinfo cannot read, the result is -1, which no test expects.
int pdfPages(const QString& file) {
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// The SAYFA-n marker of every page of the PDF, in order.
QStringList pageMarkers(const QString& file) {
    // If the page count is -1, the loop below does not run and the list stays empty.
    QStringList markers;
    const int pages = pdfPages(file);
    for (int i = 1; i <= pages; ++i) {
        const QString text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(i), QStringLiteral("-l"),
                                              QString::number(i), file, QStringLiteral("-")});
        // Seven characters are "SAYFA-" and one digit, enough for pages 1 to 9. A page without a
        // marker adds an empty text, so the entries after it keep their places.
        const qsizetype at = text.indexOf(QLatin1String("SAYFA-"));
        markers.append(at < 0 ? QString() : text.mid(at, 7));
    }
    return markers;
}

} // namespace

TEST(PrintJob, PageRanges) {
    struct Case {
        const char* text;
        int pages;
        QList<int> expected;
    };
    // The result is sorted, free of repeats and cut at the last page: "3,1-3" gives 0, 1, 2, and
    // "5-12" of 8 pages ends at index 7. "7" of 3 pages is well written and so succeeds with an
    // empty list; refusing to print nothing is left to printSequence().
    const QList<Case> good = {
        {"", 3, {0, 1, 2}},       {"1,3,5-12", 20, QList<int>{0, 2} + range(4, 11)},
        {"5-12", 8, range(4, 7)}, {" 2 , 1 ", 5, {0, 1}},
        {"3,1-3", 5, {0, 1, 2}},  {"7", 3, {}},
    };
    for (const Case& c : good) {
        QList<int> pages;
        QString error;
        EXPECT_TRUE(parsePageRange(QString::fromUtf8(c.text), c.pages, &pages, &error)) << c.text;
        EXPECT_EQ(pages, c.expected) << c.text;
    }
    // Errors of form and not of length: 10 pages would suffice for the numbers used. A range may
    // not run backwards, and pages start at 1.
    for (const char* bad : {"a", "3-1", "0", "1,,2", "1-2-3", "-4", "1;2"}) {
        QString error;
        // The list may be null when just the text is to be checked.
        EXPECT_FALSE(parsePageRange(QString::fromUtf8(bad), 10, nullptr, &error)) << bad;
        EXPECT_TRUE(error.startsWith(QStringLiteral("Sayfa aralığı hatalı"))) << bad;
    }
}

TEST(PrintJob, SequenceOfCopiesCollationAndOddEven) {
    PrintOptions o;
    o.copies = 2;
    QList<int> seq;
    ASSERT_TRUE(printSequence(o, 3, &seq));
    EXPECT_EQ(seq, (QList<int>{0, 1, 2, 0, 1, 2}));
    // Without collation the copies of a page follow one another; with it the whole set repeats.
    o.collate = false;
    ASSERT_TRUE(printSequence(o, 3, &seq));
    EXPECT_EQ(seq, (QList<int>{0, 0, 1, 1, 2, 2}));

    PrintOptions odd;
    odd.pages = PrintPages::Odd;
    ASSERT_TRUE(printSequence(odd, 5, &seq));
    EXPECT_EQ(seq, (QList<int>{0, 2, 4})); // pages 1, 3, 5
    // Odd and even go by the number of the page, not by its place in the range. "2-4" leaves pages
    // 2 and 4, indexes 1 and 3, and reversing gives 3, 1. By place, page 3 would have been taken.
    PrintOptions even;
    even.pages = PrintPages::Even;
    even.pageRange = QStringLiteral("2-4");
    even.reverseOrder = true;
    ASSERT_TRUE(printSequence(even, 5, &seq));
    EXPECT_EQ(seq, (QList<int>{3, 1}));

    // Page 3 is odd, so the even filter leaves nothing. That is an error with a message, not an
    // empty job.
    PrintOptions none;
    none.pages = PrintPages::Even;
    none.pageRange = QStringLiteral("3");
    QString error;
    EXPECT_FALSE(printSequence(none, 5, &seq, &error));
    EXPECT_EQ(error, QStringLiteral("Yazdırılacak sayfa yok."));
    EXPECT_FALSE(printSequence(PrintOptions{}, 0, &seq, &error));
}

TEST(PrintJob, PdfPrinterHonoursCopiesCollationAndRange) {
    const PreparedReport prepared = sample::report(4);
    struct Case {
        bool collate;
        QStringList expected;
    };
    const QList<Case> cases = {
        {true, {"SAYFA-1", "SAYFA-3", "SAYFA-4", "SAYFA-1", "SAYFA-3", "SAYFA-4"}},
        {false, {"SAYFA-1", "SAYFA-1", "SAYFA-3", "SAYFA-3", "SAYFA-4", "SAYFA-4"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        PrintOptions o;
        // A file per case, so a failed second print cannot pass on the output of the first.
        o.outputFileName = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("baski%1.pdf").arg(n++));
        o.copies = 2;
        o.collate = c.collate;
        // Of four pages, "1,3-9" leaves 1, 3 and 4; two copies make the six pages expected below.
        o.pageRange = QStringLiteral("1,3-9");
        // Duplex and a printer name that does not exist must not disturb printing into a file.
        o.duplex = PrintDuplex::LongEdge;
        o.printerName = QStringLiteral("Böyle Bir Yazıcı Yok");
        QString error;
        ASSERT_TRUE(printReport(prepared, o, &error)) << error.toStdString();
        EXPECT_EQ(pdfPages(o.outputFileName), 6);
        EXPECT_EQ(pageMarkers(o.outputFileName), c.expected);
    }
}

TEST(PrintJob, EveryPageKeepsItsSize) {
    PreparedReport prepared = sample::report(2);
    prepared.pages[1].sizeMm = QSizeF(297, 210);
    prepared.pages[1].landscape = true;
    PrintOptions o;
    o.outputFileName = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("yatay.pdf"));
    ASSERT_TRUE(printReport(prepared, o));
    const QString info =
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("2"), o.outputFileName});
    // 210 mm is 595.3 points and 297 mm is 841.9. The pattern allows no decimals, so sizes are
    // expected in whole points.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +595 x 842 pts"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +842 x 595 pts"))))
        << info.toStdString();
}

TEST(PrintJob, BadRangePrintsNothing) {
    PrintOptions o;
    o.outputFileName = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("hatali.pdf"));
    // The range is checked before anything is written, so no file may appear.
    o.pageRange = QStringLiteral("2-x");
    QString error;
    EXPECT_FALSE(printReport(sample::report(2), o, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(o.outputFileName));
}

// A PDF that cannot be written names the file and why.
TEST(PrintJob, AFileThatCannotBeWrittenSaysWhy) {
    PrintOptions o;
    // The folders in this path are not created, so the message has to name the file and also the
    // missing folder.
    o.outputFileName = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("yok/klasör/x.pdf"));
    QString error;
    EXPECT_FALSE(printReport(sample::report(1), o, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Yazıcı başlatılamadı: ") + o.outputFileName))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("klasör yok"))) << error.toStdString();
}

namespace {

// One page of the given size with a marker at its top left and one at its bottom right.
PreparedPage markedPage(const QSizeF& sizeMm, int number) {
    PreparedPage page;
    page.sizeMm = sizeMm;
    page.landscape = sizeMm.width() > sizeMm.height();
    page.items.append(sample::text(5, 5, 60, 6, QStringLiteral("ÜST-%1").arg(number)));
    // The box is 60 by 6 mm and ends 5 mm before the right and bottom edges. On A3 it starts at
    // 232, 409, so cutting the page across the middle parts it from the top marker.
    page.items.append(
        sample::text(sizeMm.width() - 65, sizeMm.height() - 11, 60, 6, QStringLiteral("ALT-%1").arg(number)));
    return page;
}

PreparedReport pagesOf(const QList<QSizeF>& sizes) {
    PreparedReport r;
    // Markers count from 1 while the list counts from 0.
    for (qsizetype i = 0; i < sizes.size(); ++i)
        r.pages.append(markedPage(sizes.at(i), int(i) + 1));
    return r;
}

// Width and height in millimetres, upright; transposed() gives the sideways sheet.
const QSizeF A3(297, 420), A4(210, 297), A5(148, 210), A6(105, 148);

} // namespace

TEST(PrintJob, PrintModesLayPagesOnSheets) {
    struct Case {
        const char* name;
        PrintMode mode;
        QList<QSizeF> pages;
        QList<QSizeF> sheets;      // sizes, in order
        QList<int> piecesPerSheet; // how many page parts each sheet carries
    };
    const QSizeF a4Wide = A4.transposed();
    // The counts follow from the sizes. A3 is 420 mm high, two sideways A4 sheets of 210. A page
    // 600 mm long fills two sheets of 297 and leaves 6 mm for a third. Two A5 pages need 296 of
    // the 297 mm across a sideways sheet; four A6 pages need 210 by 296 on an upright one. An A3
    // between A5 pages gets its own sheet, and the A5 pages around it are not joined across it, as
    // that would change the order.
    const QList<Case> cases = {
        {"default keeps every page as it is", PrintMode::Default, {A3, A5}, {A3, A5}, {1, 1}},
        // A3 upright takes two A4 sheets turned sideways (four upright).
        {"split A3 over A4", PrintMode::Split, {A3}, {a4Wide, a4Wide}, {1, 1}},
        {"split a page that fits", PrintMode::Split, {A5}, {A4}, {1}},
        {"split a long list page", PrintMode::Split, {QSizeF(210, 600)}, {A4, A4, A4}, {1, 1, 1}},
        {"join A5 two on a wide A4", PrintMode::Join, {A5, A5, A5}, {a4Wide, a4Wide}, {2, 1}},
        {"join A6 four on an upright A4", PrintMode::Join, {A6, A6, A6}, {A4}, {3}},
        {"join an A3 among A5 pages", PrintMode::Join, {A5, A3, A5}, {a4Wide, A4, a4Wide}, {1, 1, 1}},
        {"scale A3 and A5 to A4", PrintMode::Scale, {A3, A5, a4Wide}, {A4, A4, a4Wide}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        const PreparedReport prepared = pagesOf(c.pages);
        PrintOptions o;
        o.mode = c.mode;
        o.sheetSize = QPageSize(QPageSize::A4);
        QList<PrintSheet> sheets;
        ASSERT_TRUE(printSheets(prepared, o, &sheets)) << c.name;
        // Asserted, because the loop below indexes both lists by sheet.
        ASSERT_EQ(sheets.size(), c.sheets.size()) << c.name;
        for (qsizetype i = 0; i < sheets.size(); ++i) {
            EXPECT_NEAR(sheets.at(i).sizeMm.width(), c.sheets.at(i).width(), 0.5) << c.name << " sheet " << i;
            EXPECT_NEAR(sheets.at(i).sizeMm.height(), c.sheets.at(i).height(), 0.5)
                << c.name << " sheet " << i;
            EXPECT_EQ(sheets.at(i).pieces.size(), c.piecesPerSheet.at(i)) << c.name << " sheet " << i;
            for (const SheetPiece& p : sheets.at(i).pieces) {
                // Every part lies on its sheet.
                EXPECT_TRUE(QRectF(QPointF(0, 0), sheets.at(i).sizeMm)
                                .adjusted(-0.01, -0.01, 0.01, 0.01)
                                .contains(p.targetMm))
                    << c.name << " sheet " << i;
            }
        }
    }

    // The parts of a split page cover it once, each at its own size.
    PrintOptions split;
    split.mode = PrintMode::Split;
    QList<PrintSheet> sheets;
    // 420 by 594 mm is exactly two A4 widths by two heights, so four sheets are enough and none
    // may be added for a rounding remainder.
    ASSERT_TRUE(printSheets(pagesOf({QSizeF(420, 594)}), split, &sheets)); // A2 on A4
    double area = 0;
    for (const PrintSheet& s : sheets)
        for (const SheetPiece& p : s.pieces) {
            // Equal widths on page and sheet mean that splitting does not scale.
            EXPECT_DOUBLE_EQ(p.sourceMm.width(), p.targetMm.width());
            // Summed over the parts this must give the area of the page; a strip left out or
            // printed twice would shift it.
            area += p.sourceMm.width() * p.sourceMm.height();
        }
    EXPECT_EQ(sheets.size(), 4);
    EXPECT_NEAR(area, 420.0 * 594.0, 0.01);

    // Copies and collation count sheets, not pages.
    PrintOptions joined;
    joined.mode = PrintMode::Join;
    joined.copies = 2;
    joined.collate = false;
    // Four A5 pages make two sheets, holding pages 0, 1 and 2, 3. Two copies without collation
    // give the first sheet twice, then the second twice, so the sheets begin with pages 0, 0, 2,
    // 2.
    ASSERT_TRUE(printSheets(pagesOf({A5, A5, A5, A5}), joined, &sheets));
    ASSERT_EQ(sheets.size(), 4);
    EXPECT_EQ(sheets.at(0).pieces.first().page, 0);
    EXPECT_EQ(sheets.at(1).pieces.first().page, 0);
    EXPECT_EQ(sheets.at(2).pieces.first().page, 2);
}

// The same modes as above, but seen in the written PDF: size and texts of each sheet show that the
// planned parts are really drawn where they belong.
TEST(PrintJob, PrintModesOnPaper) {
    struct Case {
        const char* file;
        PrintMode mode;
        QList<QSizeF> pages;
        QStringList sizes; // pdfinfo's "W x H" of every sheet
        QStringList texts; // the markers each sheet shows, joined by a blank
    };
    // Split shows the top marker on one sheet and the bottom marker on the next, each once. That
    // also proves clipping: a part drawn beyond its share would bring the other marker along.
    const QList<Case> cases = {
        {"bol.pdf", PrintMode::Split, {A3}, {"842 x 595", "842 x 595"}, {"ÜST-1", "ALT-1"}},
        {"birlestir.pdf",
         PrintMode::Join,
         {A5, A5, A5},
         {"842 x 595", "842 x 595"},
         {"ÜST-1 ÜST-2 ALT-1 ALT-2", "ÜST-3 ALT-3"}},
        {"olcekle.pdf",
         PrintMode::Scale,
         {A3, A5},
         {"595 x 842", "595 x 842"},
         {"ÜST-1 ALT-1", "ÜST-2 ALT-2"}},
    };
    static const QRegularExpression marker(QStringLiteral("(ÜST|ALT)-\\d"));
    for (const Case& c : cases) {
        PrintOptions o;
        o.outputFileName = QDir(TestSupport::suiteTempDir()).filePath(QString::fromUtf8(c.file));
        o.mode = c.mode;
        o.sheetSize = QPageSize(QPageSize::A4);
        QString error;
        ASSERT_TRUE(printReport(pagesOf(c.pages), o, &error)) << c.file << error.toStdString();
        // Asserted, since the loop asks both tools for as many pages as are expected.
        ASSERT_EQ(pdfPages(o.outputFileName), c.sizes.size()) << c.file;
        const QString info =
            run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                            QString::number(c.sizes.size()), o.outputFileName});
        for (qsizetype i = 0; i < c.sizes.size(); ++i) {
            EXPECT_TRUE(info.contains(
                QRegularExpression(QStringLiteral("Page +%1 size: +%2 pts").arg(i + 1).arg(c.sizes.at(i)))))
                << c.file << "\n"
                << info.toStdString();
            const QString text = run(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-f"), QString::number(i + 1), QStringLiteral("-l"),
                                      QString::number(i + 1), o.outputFileName, QStringLiteral("-")});
            QStringList found;
            // Every occurrence is collected, so a marker drawn twice makes the lists differ.
            for (auto it = marker.globalMatch(text); it.hasNext();)
                found.append(it.next().captured(0));
            QStringList expected = c.texts.at(i).split(QLatin1Char(' '));
            // The order in which pdftotext gives the texts depends on their places on the sheet,
            // so both lists are sorted and only their content counts.
            found.sort();
            expected.sort();
            EXPECT_EQ(found, expected) << c.file << " sheet " << i + 1;
        }
    }
}
