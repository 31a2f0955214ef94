#pragma once
// The design commands of the print-preview form: copy, default, edit, delete, and sharing of
// designs with every user through table RAPOR_TASARIMLARI.
#include <QString>
#include <functional>

namespace fb {
class Database;
}

namespace RaporTasarim {

// A design name as a part of a file name: trimmed; refused (empty result, *Hata set) when empty,
// holding a path separator, "..", a control character or starting with "."; the characters
// * ? : < > | and " become "_".
QString TasarimAdiTemizle(const QString& Ad, QString* Hata = nullptr);

// The user's file of copy `Ad` of the report's standard design (where the copy is written), only when
// it stays inside the user's report folder; empty (with *Hata) otherwise.
QString GuvenliKopyaDosyasi(const QString& RaporDosyaAdi, const QString& Ad, QString* Hata = nullptr);

// Where shared designs live; unset: the main database.
extern std::function<fb::Database*()> PaylasimVeritabani;
// The input box; unset: QInputDialog. False when cancelled.
extern std::function<bool(const QString& Baslik, const QString& Soru, QString& Deger)> GirdiKutusu;

} // namespace RaporTasarim
