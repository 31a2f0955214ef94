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

QStringList YenidenKurulacakIndeksler(fb::Database& Db) {
    QStringList adlar;
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG IS NULL OR "
                            "RDB$SYSTEM_FLAG = 0 ORDER BY RDB$FOREIGN_KEY NULLS FIRST"));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const QString ad = q.Fields(0)->AsString().trimmed();
        if (!ad.contains(QStringLiteral("RDB$PRIMARY"))) adlar << ad;
    }
    q.Close();
    tr.Commit();
    return adlar;
}

bool IndeksDurumuAyarla(fb::Database& Db, const QString& Ad, bool Aktif) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    try {
        // Only names read from the catalogue reach the statement, quoted as identifiers.
        Db.ExecuteImmediate(QStringLiteral("ALTER INDEX \"%1\" %2")
                                .arg(QString(Ad).replace(u'"', QStringLiteral("\"\"")),
                                     Aktif ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")),
                            &tr);
        tr.Commit();
        return true;
    } catch (const std::exception&) {
        if (tr.InTransaction()) tr.Rollback();
        return false;
    }
}

} // namespace VeritabaniDenetimi
