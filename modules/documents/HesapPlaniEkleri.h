#pragma once
// Accounts missing from the chart added to the main window's chart data set (with their missing
// parents), and three small helpers the document screens share: the rate an account's rate kind
// gives for a rate editor, the currency-kind text of reports, and a data set pointed at new SQL.
#include "platform/types/DateTime.h"

#include <QString>
#include <optional>

class TDataSet;
namespace fb {
class Database;
class FbDataSet;
} // namespace fb
namespace Kitaplik {
struct TCariKaydi;
}

namespace OrtakIslemler {

// The placeholder name of an account added without one.
QString TanimsizHesapMetni(); // "TANIMSIZ HESAP !"

// Adds the code (with its name) and every missing parent level (with the placeholder name) to the
// open chart data set, posting each row; nothing for a blank code or one already there.
void TanimsizHesaplariListele(TDataSet& HesapKontrol, const QString& Kod, const QString& Adi);
// Opens the chart data set afresh (its statement kept as the last SQL text), adds the code as
// above, commits keeping the transaction's context and closes it. Errors reach the caller.
void HesapKontrolCalistir(fb::FbDataSet& HesapKontrol, const QString& Kod, const QString& Adi);

// "DÖVİZ" for 1, "TL" for any other value.
QString OrijinalBelgeMetni(int Deger);

// The data set rewrites its modify statements itself from now on; its select becomes Sql and the
// insert, update, delete and refresh statements are made again from it.
void VeriKumesiSQLAyarla(fb::FbDataSet& VeriKumesi, const QString& Sql);

// The value a rate editor takes for the currency, the account's rate kind and the date (the
// lookup's four-decimal rate); none when the editor keeps its value or the date is empty.
std::optional<double> DovizKuruEditorDegeri(fb::Database& Db, const QString& DovizKodu,
                                            const Kitaplik::TCariKaydi& Cari, bool DegeriKoru,
                                            TDateTime Tarih);

} // namespace OrtakIslemler
