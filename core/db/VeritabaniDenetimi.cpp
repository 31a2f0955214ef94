#include "core/db/VeritabaniDenetimi.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/Identifiers.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <exception>

namespace VeritabaniDenetimi {

bool VeriSurumuOkunur(fb::Database& Db, fb::Transaction& Tr) {
    try {
        fb::Statement q(&Db, &Tr);
        q.SetSQL(QStringLiteral("SELECT VERSION FROM DBVERSION"));
        q.ExecQuery();
        const bool var = !q.Eof();
        q.Close();
        return var;
    } catch (const std::exception&) {
        return false;
    }
}

qint64 SatirSayisi(fb::Database& Db, fb::Transaction& Tr, const QString& Tablo) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM ") + fb::QuotedName(Tablo));
    q.ExecQuery();
    const qint64 n = q.Fields(0)->AsInt64();
    q.Close();
    return n;
}

} // namespace VeritabaniDenetimi
