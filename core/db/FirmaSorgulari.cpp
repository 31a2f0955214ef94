#include "core/db/FirmaSorgulari.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace FirmaSorgulari {

QByteArray FirmaLogosu(fb::Database& Db, int Yil, const QString& FirmaKodu) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT FIRST 1 FIRMA_LOGO FROM MUS_FIRMA_BILGILERI WHERE YIL = :YIL AND "
                            "FIRMA_KODU = :FIRMA_KODU"));
    q.ParamByName(QStringLiteral("YIL"))->SetAsInteger(Yil);
    q.ParamByName(QStringLiteral("FIRMA_KODU"))->SetAsString(FirmaKodu);
    q.ExecQuery();
    QByteArray logo;
    if (!q.Eof() && !q.Fields(0)->IsNull()) logo = q.Fields(0)->AsBytes();
    q.Close();
    tr.Commit();
    return logo;
}

} // namespace FirmaSorgulari
