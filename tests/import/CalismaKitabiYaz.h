#pragma once
// Workbooks for the tests, written by python3 with openpyxl (tools/setup installs it): the lines
// given run with the new workbook `wb`, its sheet `ws` and the modules sys and datetime, and the
// workbook is saved to the path.
#include <QProcess>
#include <QString>

namespace XlsxTest {

inline constexpr const char* OpenpyxlGerekli = "python3-openpyxl is needed (tools/setup installs it)";

// False when no python3 with openpyxl wrote the file.
inline bool CalismaKitabiYaz(const QString& Yol, const QString& Satirlar) {
    const QString betik = QStringLiteral("import sys, datetime, openpyxl\n"
                                         "wb = openpyxl.Workbook(); ws = wb.active\n") +
                          Satirlar + QStringLiteral("wb.save(sys.argv[1])\n");
    for (const char* p : {"python3", "/usr/bin/python3"})
        if (QProcess::execute(QLatin1String(p), {QStringLiteral("-c"), betik, Yol}) == 0) return true;
    return false;
}

} // namespace XlsxTest
