/*
 * Runs a query in a read scope that ends with the call, so Satir must take what it needs before it
 * returns.
 */
#include "modules/common/IlkSatir.h"

#include "modules/common/SorguKapsami.h"

namespace OrtakIslemler {

bool IlkSatiriOku(fb::Database& Db, const QString& Sql, const std::function<void(fb::Statement&)>& Bagla,
                  const std::function<void(fb::Statement&)>& Satir) {
    TSorguKapsami::TOkuma o(Db);
    o.Q.SetSQL(Sql);
    if (Bagla) Bagla(o.Q);
    o.Q.ExecQuery();
    if (o.Q.Eof()) return false;
    if (Satir) Satir(o.Q);
    return true;
}

} // namespace OrtakIslemler
