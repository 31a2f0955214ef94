#pragma once
// The import and export files (ITHALAT_IHRACAT) as their picker keeps them: whether a document
// line carries a file's number, and the deletion of a file that no line carries.
#include <QString>

namespace fb {
class Database;
}

namespace IthalatIhracatDosyalari {

enum TDosyaSilmeSonucu {
    dsSilindi,      // the file's row is gone
    dsKullaniliyor, // a document line carries its number: nothing deleted
    dsBulunamadi,   // no such file (another user deleted it)
};

// The line column that carries a file of the kind: ITHALATDOSYA (0, import), IHRACATDOSYA (1).
QString DosyaSutunu(int Tip);
// Whether a document line carries the number as a file of the kind.
bool DosyaKullaniliyor(fb::Database& Db, const QString& DosyaNo, int Tip);
// Deletes the rows of the file number unless a line carries it as a file of the kind. The rows are
// locked before the check, and check and delete are one transaction.
TDosyaSilmeSonucu DosyaSil(fb::Database& Db, const QString& DosyaNo, int Tip);

} // namespace IthalatIhracatDosyalari
