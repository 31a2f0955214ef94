// Spreadsheet export through libxlsxwriter: one sheet, the pages one under the other with a
// page break before each page.
#include "platform/report/Export.h"
#include "platform/report/ExportTable.h"

#include <QFile>
#include <QFileInfo>
#include <memory>
#include <vector>
#include <xlsxwriter.h>

namespace report {

using namespace exporttable;

namespace {

QString sheetName(const QString& title) {
    QString name = title.isEmpty() ? QStringLiteral("Rapor") : title;
    for (QChar c : QStringLiteral("[]:*?/\\"))
        name.replace(c, QLatin1Char('_'));
    return name.left(31);
}

} // namespace

bool exportXlsx(const PreparedReport& prepared, const QString& fileName, const ExportOptions& options,
                QString* error) {
    QList<int> pages;
    if (!selectPages(prepared, options, &pages, error)) return false;
    const Table table = buildTable(prepared, pages);

    // libxlsxwriter writes in place; a half-written file must not stay behind on failure.
    const QByteArray path = QFile::encodeName(fileName);
    lxw_workbook* book = workbook_new(path.constData());
    if (!book) {
        setError(error, QStringLiteral("Dosya yazılamadı: %1").arg(fileName));
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName(options.title).toUtf8().constData());
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* right = workbook_add_format(book);
    format_set_align(right, LXW_ALIGN_RIGHT);
    lxw_format* boldRight = workbook_add_format(book);
    format_set_bold(boldRight);
    format_set_align(boldRight, LXW_ALIGN_RIGHT);
    lxw_format* wrap = workbook_add_format(book);
    format_set_text_wrap(wrap);

    for (qsizetype c = 0; c < table.columnWidthMm.size(); ++c) {
        // A character of the default font is about 1.9 mm wide.
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), table.columnWidthMm.at(c) / 1.9, nullptr);
    }

    std::vector<lxw_row_t> breaks;
    lxw_row_t rowIndex = 0;
    bool ok = true;
    for (const PageTable& page : table.pages) {
        if (rowIndex > 0) breaks.push_back(rowIndex);
        for (const Row& row : page.rows) {
            for (const Cell& cell : row.cells) {
                const bool isBold = cell.item->font.bold();
                const bool isRight = cell.item->alignment & Qt::AlignRight;
                lxw_format* format = isBold ? (isRight ? boldRight : bold) : (isRight ? right : nullptr);
                if (!format && cell.text.contains(QLatin1Char('\n'))) format = wrap;
                // A cell holds at most 32 767 characters; a longer text is cut rather than failing the file.
                const QByteArray text = cell.text.left(32767).toUtf8();
                if (worksheet_write_string(sheet, rowIndex, lxw_col_t(cell.column), text.constData(),
                                           format) != LXW_NO_ERROR)
                    ok = false;
            }
            ++rowIndex;
        }
    }
    if (!breaks.empty()) {
        breaks.push_back(0); // the list ends with 0
        if (breaks.size() > 1024) {
            breaks.resize(1023);
            breaks.push_back(0);
        }
        worksheet_set_h_pagebreaks(sheet, breaks.data());
    }
    const lxw_error closed = workbook_close(book);
    if (!ok || closed != LXW_NO_ERROR) {
        QFile::remove(fileName);
        setError(error, QStringLiteral("Dosya yazılamadı: %1 (%2)")
                            .arg(fileName, QString::fromUtf8(lxw_strerror(closed))));
        return false;
    }
    return true;
}

} // namespace report
