#pragma once
// The prepared pages' texts laid out as rows and columns, for the exports that keep a table
// (spreadsheet, HTML, XML, CSV, RTF). Items that share a top edge form a row; left edges that
// lie together over all pages form the columns.
#include "platform/report/Export.h"
#include <QList>

namespace report::exporttable {

struct Cell {
    int column = 0;
    QString text;
    const PreparedItem* item = nullptr; // the first item of the cell (font, alignment)
};

struct Row {
    double topMm = 0;
    double heightMm = 0;
    QList<Cell> cells; // by column, at most one per column
};

struct PageTable {
    int pageIndex = 0;
    QList<Row> rows;
};

struct Table {
    QList<double> columnLeftMm;
    QList<double> columnWidthMm;
    QList<PageTable> pages;
};

// The chosen page indexes of the options' page range.
bool selectPages(const PreparedReport& prepared, const ExportOptions& options, QList<int>* pages,
                 QString* error);

Table buildTable(const PreparedReport& prepared, const QList<int>& pages);

// Writes the whole of `data` to `fileName`; false with a Turkish error text on failure.
bool writeFile(const QString& fileName, const QByteArray& data, QString* error);

void setError(QString* error, const QString& text);

} // namespace report::exporttable
