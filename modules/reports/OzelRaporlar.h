#pragma once
// Custom reports: built-in report queries whose text follows the screen's filters, run with the
// filter values as parameters. A text the user changed runs as it is, but only as one SELECT and in
// a read-only transaction: the result can be looked at, never written back.
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace fb {
class Database;
}

namespace OzelRaporlar {

struct TFiltreler {
    QString CariKodu;
    QString OzelKod[4];
    TDateTime Tarih1, Tarih2, Vade1, Vade2; // empty: no limit
};

struct TRapor {
    const char16_t* Baslik;
    int Durum; // the report's number in the list
};
const std::vector<TRapor>& Raporlar();

// The report's text with a condition for each filter that is set; empty for an unknown report.
QString RaporSorgusu(int Durum, const TFiltreler& F);

// A text that is not one SELECT.
class ESorguReddedildi : public std::runtime_error {
public:
    ESorguReddedildi() : std::runtime_error("Sadece tek bir SELECT sorgusu çalıştırılabilir.") {}
};
inline const QString HataMesaji = QStringLiteral("Bir hata oluştu lütfen sorgunu kontrol ediniz...");

struct TSonuc {
    QStringList Sutunlar;
    std::vector<QList<Variant>> Satirlar;
};

// Runs the text read-only; the set filters go to the parameters of their names that the text has.
// Raises ESorguReddedildi for anything but a SELECT, the database's error for a text that fails.
TSonuc Calistir(fb::Database& Db, const QString& Sql, const TFiltreler& F);

} // namespace OzelRaporlar
