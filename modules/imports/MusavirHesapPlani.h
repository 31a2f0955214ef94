#pragma once
// The chart of accounts from an accountant's data file (a table file of the older edition,
// "HesPlani.kxb"): the file is read whole first, each record's first field the account code (at
// most 20 characters; a code met again keeps its first name) and its second the name (at most 73);
// then the firm-year's chart is replaced in one transaction, so a failure leaves the old chart.
#include <QString>
#include <utility>
#include <vector>

namespace fb {
class Database;
}

namespace MusavirHesapPlani {

inline const QString DosyaAdi = QStringLiteral("HesPlani.kxb");

// The accounts of the file in its order, duplicates left out. Raises AktarimOrtak::EAktarimHatasi
// for a file that is not there, cannot be read or holds no account.
std::vector<std::pair<QString, QString>> DosyaOku(const QString& Dosya);
// Replaces HESAPPLANI with the accounts; returns how many were written.
int HesapPlaniniDegistir(fb::Database& Db, const std::vector<std::pair<QString, QString>>& Hesaplar);

} // namespace MusavirHesapPlani
