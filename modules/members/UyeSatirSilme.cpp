#include "modules/members/UyeSatirSilme.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace UyeSatirSilme {

bool IdIleSil(fb::Database& Db, const QString& Tablo, int ID) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    fb::Statement st(&Db, &tr);
    st.SetSQL(QStringLiteral("DELETE FROM %1 WHERE ID = :ID").arg(Tablo));
    st.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    st.ExecQuery();
    const bool silindi = st.RowsAffected() > 0;
    tr.Commit();
    return silindi;
}

} // namespace UyeSatirSilme
