#pragma once
// The XML view of a stored e-document: the EFATURA row of the UUID written out as a view file
// with its style sheet beside it, a new inbox row marked read, and the file handed to the opener.
#include <QString>
#include <functional>

namespace fb {
class Database;
}

namespace OrtakIslemler {

// Opens the written view (the browser); true when it could.
using TDosyaAc = std::function<bool(const QString& Dosya)>;

// The row of the UUID (any structure, its case as stored) shown: false without a row or text, or
// when the file could not be opened. Klasor empty: the user's private temporary folder. An
// invoice that cannot be read, or an attachment that cannot be written, raises.
bool FaturaXMLGoster(fb::Database& Db, const QString& UUID, bool EArsiv, const TDosyaAc& Ac,
                     const QString& Klasor = QString());

} // namespace OrtakIslemler
