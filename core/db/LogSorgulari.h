#pragma once
// The history rows (LOG) the log list shows, newest first, narrowed by date, document and kind.
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace fb {
class Database;
} // namespace fb

namespace LogSorgulari {

struct TLogSuzgeci {
    QStringList Alanlar;                // the columns read, names the design knows
    std::optional<TDateTime> Baslangic; // from this moment on
    std::optional<TDateTime> Bitis;     // before this moment
    std::optional<int> IslemID;
    QList<int> IslemTipleri; // at least one
};

// Each row's values in the order of Alanlar (Null as Null). Every value goes as a parameter.
// Throws fb::FbError.
QList<QList<Variant>> LogKayitlari(fb::Database& Db, const TLogSuzgeci& Suzgec);

} // namespace LogSorgulari
