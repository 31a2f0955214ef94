#include "modules/accounts/Plasiyerler.h"

#include "core/lib/MurvaCevirmeler.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace Plasiyerler {

QString AramaMetni(const QString& Aranan) {
    return MurvaCevirmeler::MetniBuyut(Aranan.trimmed().left(30));
}

bool PlasiyerOku(fb::Database& Db, const QString& Kodu, TPlasiyerKaydi& Kayit) {
    Kayit = TPlasiyerKaydi{};
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(QStringLiteral("SELECT ID, KODU, ADI_SOYADI FROM PLASIYER WHERE KODU = :KODU"));
    q.ParamByName(QStringLiteral("KODU"))->SetAsString(Kodu);
    q.ExecQuery();
    const bool var = !q.Eof();
    if (var) {
        Kayit.ID = q.Fields(0)->AsInteger();
        Kayit.Kodu = q.Fields(1)->IsNull() ? QString() : q.Fields(1)->AsString();
        Kayit.AdiSoyadi = q.Fields(2)->IsNull() ? QString() : q.Fields(2)->AsString();
    }
    q.Close();
    tr.Commit();
    return var;
}

} // namespace Plasiyerler
