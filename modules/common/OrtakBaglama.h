#pragma once
// How the shared data module's data sets reach the firm-year database: through the module's one
// transaction, which writes their changes as well.
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Transaction.h"

#include <QString>

namespace OrtakIslemler {

inline void OrtakKumesiniBagla(fb::FbDataSet& Ds, fb::Database* Db, fb::Transaction& Ta, const QString& Sql) {
    Ds.SetDatabase(Db);
    Ds.SetTransaction(&Ta);
    Ds.SetUpdateTransaction(&Ta);
    Ds.SelectSQL = Sql;
}

} // namespace OrtakIslemler
