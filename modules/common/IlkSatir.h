#pragma once
// The first row of a query in a read transaction of its own: a record by its key, a sum, or whether
// any row answers at all.
#include <QString>
#include <functional>

namespace fb {
class Database;
class Statement;
} // namespace fb

namespace OrtakIslemler {

// Hands the first row of Sql (with the parameters Bagla sets, when given) to Satir, when given, in
// one read transaction of its own; false when there is no row.
bool IlkSatiriOku(fb::Database& Db, const QString& Sql, const std::function<void(fb::Statement&)>& Bagla,
                  const std::function<void(fb::Statement&)>& Satir = {});

} // namespace OrtakIslemler
