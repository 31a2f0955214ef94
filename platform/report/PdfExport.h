#pragma once
// Writes prepared pages to a PDF file: real text (searchable), fonts embedded.
#include "platform/report/PreparedReport.h"

#include <QList>
#include <QString>

class QIODevice;

namespace report {

struct PdfOptions {
    QString Title;
    QString Creator = QStringLiteral("Kavlor Set");
    int Resolution = 600; // device units per inch of the PDF painter
    QList<int> Pages;     // zero-based pages to write; empty: all
};

class PdfExport {
public:
    // False with a Turkish message when the file cannot be written or there is nothing to write.
    static bool exportToFile(const PreparedReport& report, const QString& fileName,
                             const PdfOptions& options = {}, QString* error = nullptr);
    static bool exportToDevice(const PreparedReport& report, QIODevice* device,
                               const PdfOptions& options = {}, QString* error = nullptr);
};

} // namespace report
