#pragma once
// Export of prepared pages to document files: spreadsheet (xlsx), RTF, HTML, XML spreadsheet,
// CSV and JPEG pictures. Every export returns false with a Turkish error text when the file
// cannot be written or the page range is bad.
#include "platform/report/PreparedReport.h"
#include <QString>

namespace report {

struct ExportOptions {
    QString pageRange;                       // "1,3,5-12"; empty: every page
    QString separator = QStringLiteral(";"); // CSV
    int dpi = 96;                            // JPEG
    int jpegQuality = 90;                    // JPEG, 0..100
    QString title;                           // HTML title, sheet name; empty: "Rapor"
};

bool exportXlsx(const PreparedReport& prepared, const QString& fileName, const ExportOptions& options = {},
                QString* error = nullptr);
bool exportRtf(const PreparedReport& prepared, const QString& fileName, const ExportOptions& options = {},
               QString* error = nullptr);
bool exportHtml(const PreparedReport& prepared, const QString& fileName, const ExportOptions& options = {},
                QString* error = nullptr);
// An XML spreadsheet (the 2003 form that spreadsheet programs open).
bool exportXml(const PreparedReport& prepared, const QString& fileName, const ExportOptions& options = {},
               QString* error = nullptr);
bool exportCsv(const PreparedReport& prepared, const QString& fileName, const ExportOptions& options = {},
               QString* error = nullptr);

// One picture per page: "<fileName without extension>.<page number>.jpg". `written` receives the
// paths of the files written.
bool exportJpeg(const PreparedReport& prepared, const QString& fileName, const ExportOptions& options = {},
                QString* error = nullptr, QStringList* written = nullptr);

// The JPEG file of page `pageNumber` (from 1) of an export to `fileName`.
QString jpegPageFileName(const QString& fileName, int pageNumber);

// Chooses the export by the file's extension (".xls"/".xlsx", ".rtf", ".html"/".htm", ".xml",
// ".csv", ".jpg"/".jpeg"; case does not matter). Any other extension writes nothing and returns
// false with an empty error text. PDF is written by the engine, not here.
bool exportByExtension(const PreparedReport& prepared, const QString& fileName,
                       const ExportOptions& options = {}, QString* error = nullptr);

} // namespace report
