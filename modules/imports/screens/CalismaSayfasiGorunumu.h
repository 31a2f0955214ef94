#pragma once
// A workbook's first sheet shown in a table with the column letters as headers, read-only: where
// the user sees which letters the columns of a file have while naming them for an import.
#include <QString>

class QTableWidget;

namespace CalismaSayfasiGorunumu {

// "A", "B", .. "Z", "AA" for the column number from 1.
QString SutunHarfi(int Sutun);

// Loads the file's first sheet into the table (dates as "dd.MM.yyyy"). A file of the older binary
// format or one that cannot be read is told with its reason and leaves the table as it was.
bool Yukle(QTableWidget* Tablo, const QString& DosyaAdi);

} // namespace CalismaSayfasiGorunumu
