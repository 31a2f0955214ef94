#include "modules/stock/KartSilme.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace KartSilme {

TKartSilmeSonucu KartSil(fb::Database& Db, const std::function<bool(fb::Transaction&)>& Kilitle,
                         const std::function<bool(fb::Transaction&)>& Kullaniliyor, const QString& SilSql,
                         const std::function<void(fb::Statement&)>& Bagla) {
    fb::Transaction tr(&Db);
    tr.TRParams = {QStringLiteral("write"), QStringLiteral("concurrency"), QStringLiteral("wait"),
                   QStringLiteral("lock_timeout=30")};
    tr.StartTransaction();
    try {
        if (!Kilitle(tr)) {
            tr.Rollback();
            return ksBulunamadi;
        }
        if (Kullaniliyor(tr)) {
            tr.Rollback();
            return ksKullaniliyor;
        }
        fb::Statement sil(&Db, &tr);
        sil.SetSQL(SilSql);
        Bagla(sil);
        sil.ExecQuery();
        sil.Close();
        tr.Commit();
        return ksSilindi;
    } catch (...) {
        if (tr.Active()) tr.Rollback();
        throw;
    }
}

} // namespace KartSilme
