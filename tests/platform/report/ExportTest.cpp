/*
 * Exports a hand-built report to several formats and reads the files back to compare their cells
 * with known rows. The usual path is an export call that writes into the suite's temp folder, then
 * a reader (the helpers here, Qt or openpyxl), then the checks. The sample's defaults fix the
 * numbers: 3 pages of 8 rows, namely title, header, 4 data rows, the row of special characters and
 * the footer. Changing those defaults or texts breaks the indexes and constants below.
 */
#include "platform/report/Export.h"
#include "tests/platform/report/ExportSample.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace report;

namespace {

// The tests share this folder, so each needs its own file name; a reused one would let a test read
// or overwrite another's output.
QString tempFile(const QString& name) {
    return QDir(TestSupport::suiteTempDir()).filePath(name);
}

// Must equal the sample's special row, at index 6 of each page. Its semicolon is also the CSV
// separator.
const QString kEscaped = QStringLiteral("O'Neil; \"Ltd\" <&> [x]");

// Rows of a CSV text, quotes undone.
QList<QStringList> parseCsv(const QString& text, QChar sep) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Tested before the closing quote: inside quotes a pair stands for one quote
            // character, so "a""b" gives a"b. In the other order the pair would close and reopen
            // the field and the quote would be lost.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == sep) {
            row.append(field);
            field.clear();
        } else if (c == QLatin1Char('\r')) {
        } else if (c == QLatin1Char('\n')) {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    // A row is added only at a line feed, so checking the row count also checks that the last row
    // ends with one.
    return rows;
}

// Rows of cell texts of an element tree: `rowTag` elements holding `cellTag` elements, whose
// text is taken whole; `indexAttr` (when given) places a cell in its column (from 1).
QList<QStringList> xmlRows(const QString& file, const QString& rowTag, const QString& cellTag,
                           const QString& indexAttr = QString(), int* tables = nullptr,
                           const QString& tableTag = {}) {
    // EXPECT rather than ASSERT, because ASSERT macros return without a value and cannot be used
    // in a function that returns rows.
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QList<QStringList> rows;
    if (tables) *tables = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (tables && xml.name() == tableTag) ++*tables;
        if (xml.name() == rowTag) rows.append(QStringList());
        if (xml.name() == cellTag && !rows.isEmpty()) {
            QStringList& row = rows.last();
            if (!indexAttr.isEmpty()) {
                // Stays 0 when the cell lacks the attribute, so nothing is padded and the cell
                // follows the one before. With index 2 on an empty row, one blank is added first
                // and the text lands in column 2. Names are compared without their namespace
                // prefix.
                int index = 0;
                for (const QXmlStreamAttribute& a : xml.attributes())
                    if (a.name() == indexAttr) index = a.value().toInt();
                while (row.size() < index - 1)
                    row.append(QString());
            }
            // Trimmed: the writer indents the Data element inside its Cell.
            row.append(xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
        }
    }
    // The loop also ends on a parse error, so this check tells a malformed file from one read to
    // its end.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return rows;
}

// Drops blanks at the end only: {"", "x", ""} becomes {"", "x"}, so the column of each text is
// still compared.
QStringList trimmedRow(QStringList row) {
    while (!row.isEmpty() && row.last().isEmpty())
        row.removeLast();
    return row;
}

const QStringList kHeader = {QStringLiteral("Kod"), QStringLiteral("Ünvan"), QStringLiteral("Tutar")};
// The sample's row with p = 1 and i = 1: code 1 * 100 + 1, amount 2 * 1000 + 1. In a full export
// it sits at index 8 + 3, after one page, a title, a header and one data row.
const QStringList kRow22 = {QStringLiteral("K101"), QStringLiteral("Müşteri 2-2"), QStringLiteral("2001,50")};

} // namespace

TEST(Export, XlsxOpensInOpenpyxlWithTheCellTexts) {
    const QString file = tempFile(QStringLiteral("liste.xlsx"));
    QString error;
    ExportOptions options;
    // Excel sheet names cannot hold a colon or a slash; the sheet is expected to carry an
    // underscore for each.
    options.title = QStringLiteral("Cari: Liste/2026");
    ASSERT_TRUE(exportXlsx(sample::report(), file, options, &error)) << error.toStdString();

    QProcess py;
    // Debian's own interpreter, which has python3-openpyxl, even when another python3 comes first on PATH.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                               ? QStringLiteral("/usr/bin/python3")
                               : QStringLiteral("python3");
    py.start(python, {QStringLiteral("-c"),
                      QStringLiteral("import sys, openpyxl\n"
                                     "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                     "ws = wb.active\n"
                                     "print(ws.title)\n"
                                     "for r in ws.iter_rows(values_only=True):\n"
                                     "    print('\\t'.join('' if v is None else str(v) for v in r))\n"),
                      file});
    // Also false when the interpreter cannot start, so the test fails without Python. A missing
    // openpyxl shows as a nonzero exit code, with the traceback in the message.
    ASSERT_TRUE(py.waitForFinished(60000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("Cari_ Liste_2026"));
    QList<QStringList> rows;
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines.at(i).isEmpty()) rows.append(trimmedRow(lines.at(i).split(QLatin1Char('\t'))));
    ASSERT_EQ(rows.size(), 3 * 8);
    EXPECT_EQ(rows.at(0), QStringList{QStringLiteral("Cari Listesi ĞİŞ")});
    EXPECT_EQ(rows.at(1), kHeader);
    EXPECT_EQ(rows.at(8 + 1), kHeader);
    EXPECT_EQ(rows.at(8 + 3), kRow22);
    EXPECT_EQ(rows.at(6), (QStringList{QString(), kEscaped}));
}

TEST(Export, HtmlIsWellFormedWithOneTablePerPage) {
    const QString file = tempFile(QStringLiteral("liste.html"));
    ASSERT_TRUE(exportHtml(sample::report(), file));
    int tables = 0;
    // Parsing as XML is the well-formedness check. No index attribute is given, so blank cells
    // must be in the file for later texts to keep their column.
    const QList<QStringList> rows = xmlRows(file, QStringLiteral("tr"), QStringLiteral("td"), QString(),
                                            &tables, QStringLiteral("table"));
    EXPECT_EQ(tables, 3);
    ASSERT_EQ(rows.size(), 3 * 8);
    EXPECT_EQ(trimmedRow(rows.at(8 + 3)), kRow22);
    EXPECT_EQ(trimmedRow(rows.at(6)), (QStringList{QString(), kEscaped}));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray html = f.readAll();
    EXPECT_FALSE(html.contains("<td/>")); // HTML readers would leave such a cell open
    EXPECT_TRUE(html.contains("<td></td>"));
}

TEST(Export, XmlSpreadsheetParsesWithItsCellsInPlace) {
    const QString file = tempFile(QStringLiteral("liste.xml"));
    ExportOptions options;
    options.pageRange = QStringLiteral("2");
    ASSERT_TRUE(exportXml(sample::report(), file, options));
    const QList<QStringList> rows =
        xmlRows(file, QStringLiteral("Row"), QStringLiteral("Cell"), QStringLiteral("Index"));
    ASSERT_EQ(rows.size(), 8); // page 2 only
    // These rows are compared untrimmed, so blank cells after the last text must not appear in the
    // file.
    EXPECT_EQ(rows.at(1), kHeader);
    EXPECT_EQ(rows.at(3), kRow22);
    EXPECT_EQ(rows.at(6), (QStringList{QString(), kEscaped}));
    EXPECT_EQ(rows.at(7), QStringList{QStringLiteral("SAYFA-2")});
}

TEST(Export, CsvReadsBackRowByRow) {
    const QString file = tempFile(QStringLiteral("liste.csv"));
    ASSERT_TRUE(exportCsv(sample::report(), file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray data = f.readAll();
    // The UTF-8 byte order mark; its three bytes are cut off before parsing so they cannot join
    // the first cell.
    ASSERT_TRUE(data.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> rows = parseCsv(QString::fromUtf8(data.mid(3)), QLatin1Char(';'));
    ASSERT_EQ(rows.size(), 3 * 8);
    for (const QStringList& row : rows)
        EXPECT_EQ(row.size(), 3); // every row spans the columns
    EXPECT_EQ(rows.at(1), kHeader);
    EXPECT_EQ(rows.at(8 + 3), kRow22);
    EXPECT_EQ(rows.at(6), (QStringList{QString(), kEscaped, QString()}));
    // Checked on the raw bytes, since parseCsv has already undone the quoting.
    EXPECT_TRUE(data.contains("\"O'Neil; \"\"Ltd\"\" <&> [x]\""));
}

TEST(Export, NearbyLeftEdgesShareAColumn) {
    PreparedReport prepared;
    PreparedPage page;
    // Left edges 10 and 10.9 share a column, while 11.5 gets its own although it is only 0.6 from
    // 10.9. Tops 20 and 20.5 form one row.
    page.items = {sample::text(10, 10, 20, 5, "a"), sample::text(10.9, 20, 20, 5, "b"),
                  sample::text(11.5, 20, 20, 5, "c"), sample::text(30, 20.5, 20, 5, "d")};
    prepared.pages.append(page);
    const QString file = tempFile(QStringLiteral("yakin.csv"));
    ASSERT_TRUE(exportCsv(prepared, file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QStringList> rows = parseCsv(QString::fromUtf8(f.readAll().mid(3)), QLatin1Char(';'));
    EXPECT_EQ(rows, (QList<QStringList>{{"a", "", ""}, {"b", "c", "d"}}));
}

TEST(Export, JpegWritesOnePicturePerPageAtThePageSize) {
    const QString file = tempFile(QStringLiteral("resim.jpg"));
    QStringList written;
    QString error;
    ASSERT_TRUE(exportJpeg(sample::report(), file, {}, &error, &written)) << error.toStdString();
    ASSERT_EQ(written.size(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(written.at(i - 1), tempFile(QStringLiteral("resim.%1.jpg").arg(i)));
        QImage image(written.at(i - 1));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(794, 1123)); // A4 at 96 dpi
    }
    ExportOptions options;
    options.pageRange = QStringLiteral("3");
    // A4 is 210 x 297 mm: 210 / 25.4 * 150 = 1240.2 and 297 / 25.4 * 150 = 1753.9, rounded to 1240
    // x 1754.
    options.dpi = 150;
    // `written` still holds three names from the first export, so expecting one also checks that
    // the list is replaced. The file number is the report's page number, 3, not the position in
    // the range.
    ASSERT_TRUE(exportJpeg(sample::report(), tempFile(QStringLiteral("tek.jpg")), options, &error, &written));
    EXPECT_EQ(written, QStringList{tempFile(QStringLiteral("tek.3.jpg"))});
    EXPECT_EQ(QImage(written.first()).size(), QSize(1240, 1754));
}

TEST(Export, RtfHoldsTheTextsOfEveryPage) {
    const QString file = tempFile(QStringLiteral("liste.rtf"));
    ASSERT_TRUE(exportRtf(sample::report(), file));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    ASSERT_TRUE(data.startsWith("{\\rtf1"));
    int depth = 0;
    bool escaped = false;
    for (char c : data) {
        // The character after a backslash is skipped, so an escaped brace does not count as a
        // group.
        if (escaped) {
            escaped = false;
            continue;
        }
        if (c == '\\')
            escaped = true;
        else if (c == '{')
            ++depth;
        else if (c == '}') {
            EXPECT_GE(--depth, 0);
        }
    }
    EXPECT_EQ(depth, 0);
    // Page breaks stand between pages, so 3 pages give 2.
    EXPECT_EQ(data.count("\\page\n"), 2);
    EXPECT_EQ(data.count("\\row\n"), 3 * 8);
    // Non-ASCII letters are written as decimal code points with ? as the fallback: ü is 252 and ş
    // is 351.
    EXPECT_TRUE(data.contains("M\\u252?\\u351?teri 2-2"));
    EXPECT_TRUE(data.contains("O'Neil; \"Ltd\" <&> [x]"));
}

TEST(Export, FailuresAreReportedAndUnknownKindsWriteNothing) {
    QString error;
    EXPECT_FALSE(exportCsv(sample::report(), QStringLiteral("/olmayan/klasor/x.csv"), {}, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Dosya yazılamadı"))) << error.toStdString();
    EXPECT_FALSE(exportXlsx(sample::report(), QStringLiteral("/olmayan/klasor/x.xlsx"), {}, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Dosya yazılamadı"))) << error.toStdString();

    ExportOptions bad;
    bad.pageRange = QStringLiteral("x");
    EXPECT_FALSE(exportHtml(sample::report(), tempFile(QStringLiteral("bad.html")), bad, &error));
    EXPECT_FALSE(QFile::exists(tempFile(QStringLiteral("bad.html"))));

    // The upper-case extension must still select the CSV export.
    EXPECT_TRUE(exportByExtension(sample::report(), tempFile(QStringLiteral("BUYUK.CSV")), {}, &error));
    EXPECT_TRUE(QFile::exists(tempFile(QStringLiteral("BUYUK.CSV"))));
    EXPECT_FALSE(exportByExtension(sample::report(), tempFile(QStringLiteral("x.doc")), {}, &error));
    // An unknown extension returns false with an empty message, which sets it apart from a failed
    // write. The earlier failures filled `error`, so it must have been cleared since.
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(tempFile(QStringLiteral("x.doc"))));
}
