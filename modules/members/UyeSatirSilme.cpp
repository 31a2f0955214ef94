#include "modules/members/UyeSatirSilme.h"

#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

namespace UyeSatirSilme {

bool IdIleSil(fb::Database& Db, const QString& Tablo, int ID) {
    OrtakIslemler::TSorguKapsami::TYazma yazma(Db);
    fb::Statement st(&Db, &yazma.Tr);
    st.SetSQL(QStringLiteral("DELETE FROM %1 WHERE ID = :ID").arg(Tablo));
    st.ParamByName(QStringLiteral("ID"))->SetAsInteger(ID);
    st.ExecQuery();
    const bool silindi = st.RowsAffected() > 0;
    yazma.Onayla();
    return silindi;
}

} // namespace UyeSatirSilme
