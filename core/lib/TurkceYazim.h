#pragma once
// Words that names of columns, classes and screens spell in plain ASCII ("ACIKLAMA", "Alinan Cek
// Cikis") written with their Turkish letters ("AÇIKLAMA", "Alınan Çek Çıkış") where the user reads
// them. Only the letters change: a word the list does not know stays as it is.
#include <QString>

namespace TurkceYazim {

// Each known word in its Turkish letters, in the case it was written (all capitals, first capital,
// all small).
QString HarfleriDuzelt(const QString& Metin);

} // namespace TurkceYazim
