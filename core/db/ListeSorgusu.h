#pragma once
// A list's statement as its engine builds it, with the values of its parameters, and one result row
// by column name: what an engine hands a list screen to fill its grid from.
#include "platform/types/Variant.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace MurvaDB {

struct TListeSorgusu {
    QStringList SQL;
    std::vector<std::pair<QString, Variant>> Parametreler;
    QString Metin() const { return SQL.join(u'\n'); }
};

using TListeSatiri = QHash<QString, Variant>;

} // namespace MurvaDB
