/*
 * Turns freely placed text items into one column grid shared by the chosen pages, with a separate
 * list of rows for each page. Left edges are gathered over all those pages first, because a column
 * index must mean the same on each of them; then the items of each page are sorted into rows and
 * cells. Cells keep pointers into the prepared report, so it must outlive the table and stay
 * unchanged meanwhile. An exporter selects pages, builds the table, formats it in memory and hands
 * the bytes over for writing.
 */
#include "platform/report/ExportTable.h"

#include "platform/report/PageRange.h"
#include <QSaveFile>
#include <algorithm>

namespace report::exporttable {

namespace {

constexpr double kToleranceMm = 1.0;

// Blank texts are left out here, so they create neither rows nor columns.
bool exported(const PreparedItem& item) {
    return item.kind == ItemKind::Text && !item.text.trimmed().isEmpty();
}

} // namespace

void setError(QString* error, const QString& text) {
    if (error) *error = text;
}

bool selectPages(const PreparedReport& prepared, const ExportOptions& options, QList<int>* pages,
                 QString* error) {
    return parsePageRange(options.pageRange, prepared.pageCount(), pages, error);
}

Table buildTable(const PreparedReport& prepared, const QList<int>& pages) {
    Table table;

    QList<double> lefts;
    for (int p : pages)
        for (const PreparedItem& item : prepared.pages.at(p).items)
            if (exported(item)) lefts.append(item.rectMm.left());
    std::sort(lefts.begin(), lefts.end());
    // Each edge is measured from the column's start, not from its neighbour: 10.0, 10.8 and 11.2
    // mm give columns at 10.0 and 11.2.
    for (double left : lefts)
        if (table.columnLeftMm.isEmpty() || left - table.columnLeftMm.last() > kToleranceMm)
            table.columnLeftMm.append(left);

    auto columnOf = [&table](double left) {
        // Every left edge lies at or after the start of its own column and before the next one.
        auto it = std::upper_bound(table.columnLeftMm.begin(), table.columnLeftMm.end(), left);
        return int(std::max<qsizetype>(0, (it - table.columnLeftMm.begin()) - 1));
    };

    QList<double> rights(table.columnLeftMm.size(), 0.0);
    for (int p : pages) {
        const PreparedPage& page = prepared.pages.at(p);
        QList<const PreparedItem*> items;
        for (const PreparedItem& item : page.items)
            if (exported(item)) items.append(&item);
        std::stable_sort(items.begin(), items.end(), [](const PreparedItem* a, const PreparedItem* b) {
            if (a->rectMm.top() != b->rectMm.top()) return a->rectMm.top() < b->rectMm.top();
            return a->rectMm.left() < b->rectMm.left();
        });

        PageTable pageTable;
        pageTable.pageIndex = p;
        for (const PreparedItem* item : items) {
            if (pageTable.rows.isEmpty() || item->rectMm.top() - pageTable.rows.last().topMm > kToleranceMm) {
                Row row;
                row.topMm = item->rectMm.top();
                pageTable.rows.append(row);
            }
            Row& row = pageTable.rows.last();
            row.heightMm = std::max(row.heightMm, item->rectMm.bottom() - row.topMm);
            const int column = columnOf(item->rectMm.left());
            rights[column] = std::max(rights[column], item->rectMm.right());
            // Items of one row may differ slightly in top, so they need not arrive from left to
            // right; the cell's place is searched by column. Texts that meet in one cell are
            // joined with a space, and the first item sets the format.
            auto cell = std::find_if(row.cells.begin(), row.cells.end(),
                                     [column](const Cell& c) { return c.column == column; });
            if (cell != row.cells.end()) {
                cell->text += QLatin1Char(' ') + item->text;
            } else {
                auto at = std::find_if(row.cells.begin(), row.cells.end(),
                                       [column](const Cell& c) { return c.column > column; });
                row.cells.insert(at, Cell{column, item->text, item});
            }
        }
        table.pages.append(pageTable);
    }

    for (qsizetype c = 0; c < table.columnLeftMm.size(); ++c) {
        const double left = table.columnLeftMm.at(c);
        // The last column has no right neighbour, so its widest item decides, with 1 mm as the
        // minimum.
        double width = rights.at(c) - left;
        if (c + 1 < table.columnLeftMm.size()) width = table.columnLeftMm.at(c + 1) - left;
        table.columnWidthMm.append(std::max(width, 1.0));
    }
    return table;
}

bool writeFile(const QString& fileName, const QByteArray& data, QString* error) {
    // QSaveFile replaces the target at commit(), so a failed write leaves an existing file
    // untouched.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        setError(error, QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(fileName, file.errorString()));
        return false;
    }
    return true;
}

} // namespace report::exporttable
