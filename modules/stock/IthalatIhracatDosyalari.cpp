#include "modules/stock/IthalatIhracatDosyalari.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace IthalatIhracatDosyalari {

namespace {

bool Kullaniliyor(fb::Database& Db, fb::Transaction& Tr, const QString& DosyaNo, int Tip) {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("SELECT FIRST 1 1 FROM ISLEMLER WHERE %1 = :NO").arg(DosyaSutunu(Tip)));
    q.ParamByName(QStringLiteral("NO"))->SetAsString(DosyaNo);
    q.ExecQuery();
    const bool var = !q.Eof();
    q.Close();
    return var;
}

} // namespace

QString DosyaSutunu(int Tip) {
    return Tip == 0 ? QStringLiteral("ITHALATDOSYA") : QStringLiteral("IHRACATDOSYA");
}

bool DosyaKullaniliyor(fb::Database& Db, const QString& DosyaNo, int Tip) {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    const bool var = Kullaniliyor(Db, tr, DosyaNo, Tip);
    tr.Commit();
    return var;
}

TDosyaSilmeSonucu DosyaSil(fb::Database& Db, const QString& DosyaNo, int Tip) {
    fb::Transaction tr(&Db);
    tr.TRParams = {QStringLiteral("write"), QStringLiteral("concurrency"), QStringLiteral("wait"),
                   QStringLiteral("lock_timeout=30")};
    tr.StartTransaction();
    try {
        bool var = false;
        {
            fb::Statement q(&Db, &tr);
            q.SetSQL(QStringLiteral("SELECT ID FROM ITHALAT_IHRACAT WHERE DOSYA_NO = :NO WITH LOCK"));
            q.ParamByName(QStringLiteral("NO"))->SetAsString(DosyaNo);
            q.ExecQuery();
            while (!q.Eof()) {
                var = true;
                q.Next();
            }
            q.Close();
        }
        if (!var) {
            tr.Rollback();
            return dsBulunamadi;
        }
        if (Kullaniliyor(Db, tr, DosyaNo, Tip)) {
            tr.Rollback();
            return dsKullaniliyor;
        }
        fb::Statement sil(&Db, &tr);
        sil.SetSQL(QStringLiteral("DELETE FROM ITHALAT_IHRACAT WHERE DOSYA_NO = :NO"));
        sil.ParamByName(QStringLiteral("NO"))->SetAsString(DosyaNo);
        sil.ExecQuery();
        sil.Close();
        tr.Commit();
        return dsSilindi;
    } catch (...) {
        if (tr.Active()) tr.Rollback();
        throw;
    }
}

} // namespace IthalatIhracatDosyalari
