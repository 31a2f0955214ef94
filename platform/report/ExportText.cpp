// The text-based exports: CSV, HTML, XML spreadsheet and RTF.
#include "platform/report/Export.h"
#include "platform/report/ExportTable.h"

#include <QBuffer>
#include <QFileInfo>
#include <QXmlStreamWriter>
#include <cmath>

namespace report {

using namespace exporttable;

namespace {

QString titleOf(const ExportOptions& options) {
    return options.title.isEmpty() ? QStringLiteral("Rapor") : options.title;
}

// Every column of the table for one row, empty where the row has no cell.
QStringList rowTexts(const Row& row, int columns) {
    // `columns` must be the column count of the table the row came from, since cell.column is used
    // as an index unchecked.
    QStringList texts(columns);
    for (const Cell& cell : row.cells)
        texts[cell.column] = cell.text;
    return texts;
}

// Quotes a field just when it holds the separator, a quote or a line break, and doubles inner
// quotes. With ";" as separator, a;b becomes "a;b" and 5" boru becomes "5"" boru".
QString csvField(const QString& text, const QString& separator) {
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// An empty cell written as <td></td>: HTML readers do not take <td/> as closed.
void emptyCell(QXmlStreamWriter& w) {
    w.writeStartElement(QStringLiteral("td"));
    w.writeCharacters(QString());
    w.writeEndElement();
}

// Tests single flags because the value may also carry vertical alignment bits. Whatever is neither
// right nor centred, justified text included, becomes left.
QString cssAlign(Qt::Alignment alignment) {
    if (alignment & Qt::AlignRight) return QStringLiteral("right");
    if (alignment & Qt::AlignHCenter) return QStringLiteral("center");
    return QStringLiteral("left");
}

// QString::number ignores the user's locale, so the decimal sign is a point, as CSS demands, even
// on a Turkish system: 12.34 gives "12.3mm".
QString mm(double value) {
    return QString::number(value, 'f', 1) + QStringLiteral("mm");
}

// A sheet name of at most 31 characters without the characters spreadsheets refuse.
QString sheetName(const QString& title) {
    // Each refused character is replaced by an underscore, one for one: "Rapor: A/B" becomes
    // "Rapor_ A_B".
    QString name = title;
    for (QChar c : QStringLiteral("[]:*?/\\"))
        name.replace(c, QLatin1Char('_'));
    return name.left(31);
}

QByteArray rtfText(const QString& text) {
    QByteArray out;
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            out += '\\';
            out += char(u);
        } else if (c == QLatin1Char('\n')) {
            // The space ends the control word and is swallowed by the reader; without it, letters
            // that follow would be read as part of the word.
            out += "\\line ";
        } else if (c == QLatin1Char('\r')) {
            // Dropped so that a CR LF pair gives one line break, not a break and a space.
            continue;
        } else if (u < 0x20) {
            out += ' ';
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

// A twip is 1/1440 inch: 25.4 mm gives 1440, and 210 mm gives 11906 after rounding.
int twips(double mmValue) {
    return int(std::lround(mmValue * 1440.0 / 25.4));
}

} // namespace

bool exportCsv(const PreparedReport& prepared, const QString& fileName, const ExportOptions& options,
               QString* error) {
    QList<int> pages;
    if (!selectPages(prepared, options, &pages, error)) return false;
    const Table table = buildTable(prepared, pages);
    const int columns = int(table.columnLeftMm.size());
    // An empty separator would run the fields together, so it falls back to the semicolon.
    const QString separator = options.separator.isEmpty() ? QStringLiteral(";") : options.separator;

    QString out;
    for (const PageTable& page : table.pages) {
        for (const Row& row : page.rows) {
            QStringList fields;
            // Each line has the same number of fields: with three columns, a row that has just the
            // middle cell x gives ;x; so columns stay aligned. Pages follow one another without a
            // mark between them.
            for (const QString& text : rowTexts(row, columns))
                fields.append(csvField(text, separator));
            out += fields.join(separator) + QStringLiteral("\r\n");
        }
    }
    // The byte-order mark lets spreadsheet programs read the Turkish letters as UTF-8.
    return writeFile(fileName, QByteArray("\xEF\xBB\xBF") + out.toUtf8(), error);
}

bool exportHtml(const PreparedReport& prepared, const QString& fileName, const ExportOptions& options,
                QString* error) {
    QList<int> pages;
    if (!selectPages(prepared, options, &pages, error)) return false;
    const Table table = buildTable(prepared, pages);
    const int columns = int(table.columnLeftMm.size());

    QByteArray data;
    QXmlStreamWriter w(&data);
    w.setAutoFormatting(true);
    w.writeDTD(QStringLiteral("<!DOCTYPE html>"));
    w.writeStartElement(QStringLiteral("html"));
    // Written after the start of html, so the declaration belongs to that element. Attributes
    // likewise must follow their start tag before any content is written.
    w.writeDefaultNamespace(QStringLiteral("http://www.w3.org/1999/xhtml"));
    w.writeStartElement(QStringLiteral("head"));
    w.writeEmptyElement(QStringLiteral("meta"));
    w.writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
    w.writeTextElement(QStringLiteral("title"), titleOf(options));
    w.writeTextElement(QStringLiteral("style"),
                       QStringLiteral("table.page{border-collapse:collapse;table-layout:fixed;"
                                      "page-break-after:always;margin-bottom:8mm}"
                                      "td{vertical-align:top;padding:0 1mm;white-space:pre-wrap}"));
    w.writeEndElement(); // head
    w.writeStartElement(QStringLiteral("body"));
    for (const PageTable& page : table.pages) {
        w.writeStartElement(QStringLiteral("table"));
        w.writeAttribute(QStringLiteral("class"), QStringLiteral("page"));
        // Anchors carry the page number of the report, not the position in the export: exporting
        // page 3 alone gives "sayfa3".
        w.writeAttribute(QStringLiteral("id"), QStringLiteral("sayfa%1").arg(page.pageIndex + 1));
        w.writeCharacters(QString()); // never <table/>
        // The layout is fixed, so these widths set the columns. They are repeated in each page's
        // table, which keeps columns in line from page to page.
        for (int c = 0; c < columns; ++c) {
            w.writeEmptyElement(QStringLiteral("col"));
            w.writeAttribute(QStringLiteral("style"),
                             QStringLiteral("width:") + mm(table.columnWidthMm.at(c)));
        }
        for (const Row& row : page.rows) {
            w.writeStartElement(QStringLiteral("tr"));
            // `next` is the first column not yet written. With four columns and one cell in column
            // 2, the loop fills 0 and 1, the cell sets `next` to 3, and the loop after the cells
            // fills 3. This relies on the cells being sorted by column.
            int next = 0;
            for (const Cell& cell : row.cells) {
                for (; next < cell.column; ++next)
                    emptyCell(w);
                w.writeStartElement(QStringLiteral("td"));
                QString style = QStringLiteral("text-align:") + cssAlign(cell.item->alignment);
                if (cell.item->font.bold()) style += QStringLiteral(";font-weight:bold");
                if (cell.item->font.italic()) style += QStringLiteral(";font-style:italic");
                // Black is left to the browser's default, and an invalid colour is skipped because
                // its name would not mean a chosen colour.
                if (cell.item->textColor != Qt::black && cell.item->textColor.isValid())
                    style += QStringLiteral(";color:") + cell.item->textColor.name();
                w.writeAttribute(QStringLiteral("style"), style);
                // writeCharacters escapes <, > and &, so item text cannot turn into markup.
                w.writeCharacters(cell.text);
                w.writeEndElement();
                next = cell.column + 1;
            }
            for (; next < columns; ++next)
                emptyCell(w);
            w.writeEndElement(); // tr
        }
        w.writeEndElement(); // table
    }
    w.writeEndElement(); // body
    w.writeEndElement(); // html
    w.writeEndDocument();
    return writeFile(fileName, data, error);
}

bool exportXml(const PreparedReport& prepared, const QString& fileName, const ExportOptions& options,
               QString* error) {
    QList<int> pages;
    if (!selectPages(prepared, options, &pages, error)) return false;
    const Table table = buildTable(prepared, pages);
    const QString ss = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");

    QByteArray data;
    QXmlStreamWriter w(&data);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeProcessingInstruction(QStringLiteral("mso-application"), QStringLiteral("progid=\"Excel.Sheet\""));
    // The same namespace is declared with a prefix and as the default. XML never applies a default
    // namespace to attributes, so names such as ss:Index need the prefix. Both calls come before
    // Workbook starts and therefore apply to it.
    w.writeNamespace(ss, QStringLiteral("ss"));
    w.writeDefaultNamespace(ss);
    w.writeStartElement(ss, QStringLiteral("Workbook"));
    w.writeStartElement(ss, QStringLiteral("Styles"));
    w.writeStartElement(ss, QStringLiteral("Style"));
    // This ID must match the StyleID given to bold cells below.
    w.writeAttribute(ss, QStringLiteral("ID"), QStringLiteral("kalin"));
    w.writeEmptyElement(ss, QStringLiteral("Font"));
    w.writeAttribute(ss, QStringLiteral("Bold"), QStringLiteral("1"));
    w.writeEndElement(); // Style
    w.writeEndElement(); // Styles
    w.writeStartElement(ss, QStringLiteral("Worksheet"));
    w.writeAttribute(ss, QStringLiteral("Name"), sheetName(titleOf(options)));
    w.writeStartElement(ss, QStringLiteral("Table"));
    // Widths here are in points, 72 to the inch: 25.4 mm gives 72.0. Column elements have to come
    // before the first Row.
    for (double width : table.columnWidthMm) {
        w.writeEmptyElement(ss, QStringLiteral("Column"));
        w.writeAttribute(ss, QStringLiteral("Width"), QString::number(width * 72.0 / 25.4, 'f', 1));
    }
    for (const PageTable& page : table.pages) {
        for (const Row& row : page.rows) {
            w.writeStartElement(ss, QStringLiteral("Row"));
            for (const Cell& cell : row.cells) {
                w.writeStartElement(ss, QStringLiteral("Cell"));
                // Index counts from 1 and lets empty columns be skipped: a cell in column 3 gets
                // Index 4, with no filler cells before it.
                w.writeAttribute(ss, QStringLiteral("Index"), QString::number(cell.column + 1));
                if (cell.item->font.bold())
                    w.writeAttribute(ss, QStringLiteral("StyleID"), QStringLiteral("kalin"));
                w.writeStartElement(ss, QStringLiteral("Data"));
                // Everything is stored as text, so a code such as 007 keeps its zeros, but numbers
                // arrive as text too.
                w.writeAttribute(ss, QStringLiteral("Type"), QStringLiteral("String"));
                w.writeCharacters(cell.text);
                w.writeEndElement(); // Data
                w.writeEndElement(); // Cell
            }
            w.writeEndElement(); // Row
        }
    }
    w.writeEndElement(); // Table
    w.writeEndElement(); // Worksheet
    w.writeEndElement(); // Workbook
    w.writeEndDocument();
    return writeFile(fileName, data, error);
}

bool exportRtf(const PreparedReport& prepared, const QString& fileName, const ExportOptions& options,
               QString* error) {
    QList<int> pages;
    if (!selectPages(prepared, options, &pages, error)) return false;
    const Table table = buildTable(prepared, pages);
    const int columns = int(table.columnLeftMm.size());

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}}\n";
    out += "{\\info{\\title " + rtfText(titleOf(options)) + "}}\n";
    // One paper size holds for the whole document, taken from the first chosen page. The test is
    // needed because first() must not be called on an empty list. 567 twips make margins of 10 mm.
    if (!pages.isEmpty()) {
        const PreparedPage& first = prepared.pages.at(pages.first());
        out += "\\paperw" + QByteArray::number(twips(first.sizeMm.width())) + "\\paperh" +
               QByteArray::number(twips(first.sizeMm.height())) + (first.landscape ? "\\landscape" : "") +
               "\\margl567\\margr567\\margt567\\margb567\n";
    }
    const double origin = table.columnLeftMm.isEmpty() ? 0.0 : table.columnLeftMm.first();
    for (qsizetype p = 0; p < table.pages.size(); ++p) {
        // Written between pages, even for a page without rows, so blank pages keep their place.
        if (p > 0) out += "\\page\n";
        for (const Row& row : table.pages.at(p).rows) {
            out += "\\trowd\\trgaph57";
            // \cellx takes the right edge of a cell, not its width, counted from the first column.
            // Columns starting at 20 and 60 mm with widths 40 and 30 give edges at 40 and 70 mm,
            // written as 2268 and 3969.
            for (int c = 0; c < columns; ++c)
                out += "\\cellx" + QByteArray::number(
                                       twips(table.columnLeftMm.at(c) - origin + table.columnWidthMm.at(c)));
            out += '\n';
            const QStringList texts = rowTexts(row, columns);
            // Empty columns are written too: a row needs one \cell for each \cellx defined above.
            for (int c = 0; c < columns; ++c) {
                auto cell = std::find_if(row.cells.begin(), row.cells.end(),
                                         [c](const Cell& x) { return x.column == c; });
                QByteArray format = "\\pard\\intbl\\f0";
                if (cell != row.cells.end()) {
                    const PreparedItem& item = *cell->item;
                    if (item.alignment & Qt::AlignRight)
                        format += "\\qr";
                    else if (item.alignment & Qt::AlignHCenter)
                        format += "\\qc";
                    // A font sized in pixels reports -1 points, so 10 is used instead. \fs counts
                    // half points: 10.5 pt becomes \fs21.
                    const double points = item.font.pointSizeF() > 0 ? item.font.pointSizeF() : 10.0;
                    format += "\\fs" + QByteArray::number(int(std::lround(points * 2)));
                    if (item.font.bold()) format += "\\b";
                    if (item.font.italic()) format += "\\i";
                }
                // The braces confine size, bold and italic to this cell.
                out += "{" + format + " " + rtfText(texts.at(c)) + "\\cell}";
            }
            out += "\\row\n";
        }
    }
    out += "}\n";
    return writeFile(fileName, out, error);
}

bool exportByExtension(const PreparedReport& prepared, const QString& fileName, const ExportOptions& options,
                       QString* error) {
    // suffix() is the part after the last dot, so "rapor.v2.CSV" is exported as CSV. Both .xls and
    // .xlsx go to the same writer, and the file name is passed on unchanged.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("xls") || ext == QLatin1String("xlsx"))
        return exportXlsx(prepared, fileName, options, error);
    if (ext == QLatin1String("rtf")) return exportRtf(prepared, fileName, options, error);
    if (ext == QLatin1String("html") || ext == QLatin1String("htm"))
        return exportHtml(prepared, fileName, options, error);
    if (ext == QLatin1String("xml")) return exportXml(prepared, fileName, options, error);
    if (ext == QLatin1String("csv")) return exportCsv(prepared, fileName, options, error);
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg"))
        return exportJpeg(prepared, fileName, options, error);
    // Clearing the text removes any older message, so a caller can tell an unknown extension from
    // a failed write.
    if (error) error->clear();
    return false;
}

} // namespace report
