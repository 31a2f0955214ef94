#include "modules/registers/YazarKasaTanimlari.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace YazarKasaTanimlari {

QStringList ListeSorgusu() {
    return {QStringLiteral("SELECT * FROM YAZARKASA ORDER BY KOD")};
}

void YazarKasaSil(fb::Database& Db, int ID) {
    fb::Transaction tr(&Db);
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("DELETE FROM YAZARKASA WHERE ID = :ID"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    q.ExecQuery();
    tr.Commit();
}

} // namespace YazarKasaTanimlari
