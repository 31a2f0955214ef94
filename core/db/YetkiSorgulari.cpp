/*
 * Loads the rows of one right group inside its own read transaction, which is committed once all
 * rows are copied, so the returned list does not depend on the open query. The fields are read by
 * position, so the SELECT list and the indexes 0 to 8 must change together.
 */
#include "core/db/YetkiSorgulari.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace YetkiSorgulari {

QList<TYetkiSatiri> YetkiSatirlari(fb::Database& Yonetim, int32_t YetkiID) {
    fb::Transaction tr(&Yonetim);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Yonetim, &tr);
    q.SetSQL(
        QStringLiteral("SELECT MODUL_KODU, EKRAN_KODU, TAM_YETKI, ERISIM, KAYIT, SIL, YAZDIR, DUZELT, DEGER "
                       "FROM YETKI_DETAY WHERE YETKI_ID = :YETKI_ID ORDER BY ID"));
    q.ParamByName(QStringLiteral("YETKI_ID"))->SetAsInteger(YetkiID);
    q.ExecQuery();
    auto mantik = [&](int i) { return !q.Fields(i)->IsNull() && q.Fields(i)->AsInteger() != 0; };
    QList<TYetkiSatiri> satirlar;
    for (; !q.Eof(); q.Next()) {
        TYetkiSatiri s;
        // A Null module stays without a value instead of becoming 0, which keeps value rights
        // distinguishable from rights of a module.
        if (!q.Fields(0)->IsNull()) s.ModulKodu = q.Fields(0)->AsInteger();
        s.EkranKodu = q.Fields(1)->AsInteger();
        s.TamYetki = mantik(2);
        s.Erisim = mantik(3);
        s.Kayit = mantik(4);
        s.Sil = mantik(5);
        s.Yazdir = mantik(6);
        s.Duzelt = mantik(7);
        s.Deger = q.Fields(8)->AsVariant();
        satirlar.append(std::move(s));
    }
    q.Close();
    tr.Commit();
    return satirlar;
}

} // namespace YetkiSorgulari
