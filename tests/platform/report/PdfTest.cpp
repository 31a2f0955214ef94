// PDF output of prepared pages: page sizes, chosen pages, failures.
#include "EngineSupport.h"
#include "tests/support/TestSupport.h"

#include "platform/report/PdfExport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace report;

namespace {

// Three pages, each telling its number. The middle one is A4 on its side while the others keep the
// default size, so a writer using one size for the whole document would be noticed.
PreparedReport threePages() {
    PreparedReport r;
    for (int i = 0; i < 3; ++i) {
        PreparedPage p;
        if (i == 1) {
            p.sizeMm = QSizeF(297, 210);
            p.landscape = true;
        }
        PreparedItem t;
        t.rectMm = QRectF(10, 10, 150, 10);
        // The letters after the number lie partly outside Latin-1. They can be read back only if
        // the PDF maps its glyphs to Unicode.
        t.text = QStringLiteral("Sayfa %1 şğıİ").arg(i + 1);
        t.font = QFont(QStringLiteral("DejaVu Sans"), 12);
        p.items.append(t);
        r.pages.append(p);
    }
    return r;
}

} // namespace

TEST(PdfTest, PagesKeepTheirSizeAndOnlyChosenPagesAreWritten) {
    const QString file = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("secili.pdf"));
    PdfOptions options;
    options.Title = QStringLiteral("Deneme Raporu");
    // Indexes count from 0, so 1 and 2 choose "Sayfa 2" and "Sayfa 3". Index 7 does not exist; it
    // is passed over and does not make the export fail.
    options.Pages = {1, 2, 7};
    QString error;
    ASSERT_TRUE(PdfExport::exportToFile(threePages(), file, options, &error)) << error.toStdString();
    const QString text = enginetest::pdfText(file);
    EXPECT_FALSE(text.contains(QStringLiteral("Sayfa 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Sayfa 2 şğıİ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Sayfa 3 şğıİ")));
    // Given a page span, pdfinfo prints a size line for each page in it, which the pattern below
    // relies on.
    const QString info =
        enginetest::runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                        QStringLiteral("-l"), QStringLiteral("2"), file});
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")).match(info).hasMatch())
        << info.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Title:\\s+Deneme Raporu")).match(info).hasMatch());
    // 297 x 210 mm is 841.9 x 595.3 points; the second page is A4 upright again.
    const QRegularExpression size(QStringLiteral("Page\\s+(\\d) size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    QList<QSizeF> sizes;
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        sizes << QSizeF(m.captured(2).toDouble(), m.captured(3).toDouble());
    }
    // Asserted, because the lines below index both sizes.
    ASSERT_EQ(sizes.size(), 2) << info.toStdString();
    EXPECT_NEAR(sizes[0].width(), 841.9, 1);
    EXPECT_NEAR(sizes[0].height(), 595.3, 1);
    EXPECT_NEAR(sizes[1].width(), 595.3, 1);
    EXPECT_NEAR(sizes[1].height(), 841.9, 1);
}

TEST(PdfTest, FailuresAreToldAndLeaveNoFile) {
    QString error;
    // The message carries the file's name alone, without its folder.
    EXPECT_FALSE(PdfExport::exportToFile(threePages(), QStringLiteral("/olmayan/klasor/x.pdf"), {}, &error));
    EXPECT_EQ(error, QStringLiteral("PDF dosyası yazılamadı: x.pdf"));
    const QString file = QDir(TestSupport::suiteTempDir()).filePath(QStringLiteral("bos.pdf"));
    // A report without pages is refused, and no empty file may stay behind.
    EXPECT_FALSE(PdfExport::exportToFile(PreparedReport(), file, {}, &error));
    EXPECT_EQ(error, QStringLiteral("Yazılacak sayfa yok"));
    EXPECT_FALSE(QFile::exists(file));
    // The device is opened by the caller before the export; "%PDF-" is the signature a PDF starts
    // with.
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(PdfExport::exportToDevice(threePages(), &buf));
    EXPECT_TRUE(buf.data().startsWith("%PDF-"));
}
