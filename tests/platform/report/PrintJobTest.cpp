#include "platform/report/PrintJob.h"
#include "tests/platform/report/ExportSample.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace report;

namespace {

QList<int> range(int from, int to) {
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out.append(i);
    return out;
}

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& file) {
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// The SAYFA-n marker of every page of the PDF, in order.
QStringList pageMarkers(const QString& file) {
    QStringList markers;
    const int pages = pdfPages(file);
    for (int i = 1; i <= pages; ++i) {
        const QString text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(i), QStringLiteral("-l"),
                                              QString::number(i), file, QStringLiteral("-")});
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
    for (const char* bad : {"a", "3-1", "0", "1,,2", "1-2-3", "-4", "1;2"}) {
        QString error;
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
    o.collate = false;
    ASSERT_TRUE(printSequence(o, 3, &seq));
    EXPECT_EQ(seq, (QList<int>{0, 0, 1, 1, 2, 2}));

    PrintOptions odd;
    odd.pages = PrintPages::Odd;
    ASSERT_TRUE(printSequence(odd, 5, &seq));
    EXPECT_EQ(seq, (QList<int>{0, 2, 4})); // pages 1, 3, 5
    PrintOptions even;
    even.pages = PrintPages::Even;
    even.pageRange = QStringLiteral("2-4");
    even.reverseOrder = true;
    ASSERT_TRUE(printSequence(even, 5, &seq));
    EXPECT_EQ(seq, (QList<int>{3, 1}));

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
        o.outputFileName = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("baski%1.pdf").arg(n++));
        o.copies = 2;
        o.collate = c.collate;
        o.pageRange = QStringLiteral("1,3-9");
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
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +595 x 842 pts"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +842 x 595 pts"))))
        << info.toStdString();
}

TEST(PrintJob, BadRangePrintsNothing) {
    PrintOptions o;
    o.outputFileName = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("hatali.pdf"));
    o.pageRange = QStringLiteral("2-x");
    QString error;
    EXPECT_FALSE(printReport(sample::report(2), o, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(o.outputFileName));
}
