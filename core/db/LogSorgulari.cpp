/*
 * Runs one SELECT on the LOG table inside a read transaction of its own and gathers the rows as
 * lists of values. The WHERE text is built first from the filter fields that are set; afterwards
 * the same tests bind the values, so the two passes must stay in step. An exception leaves before
 * the Commit, and the caller then gets no partial list.
 */
#include "core/db/LogSorgulari.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace LogSorgulari {

QList<QList<Variant>> LogKayitlari(fb::Database& Db, const TLogSuzgeci& Suzgec) {
    QStringList kosullar, yerler;
    if (Suzgec.Baslangic) kosullar << QStringLiteral("ZAMAN >= :TARIH1");
    if (Suzgec.Bitis) kosullar << QStringLiteral("ZAMAN < :TARIH2");
    if (Suzgec.IslemID) kosullar << QStringLiteral("ISLEM_ID = :ISLEM_ID");
    // Each kind gets a placeholder numbered by its place: the kinds 3 and 7 give "ISLEM_TIPI IN
    // (:T0, :T1)".
    for (int i = 0; i < Suzgec.IslemTipleri.size(); ++i)
        yerler << QStringLiteral(":T%1").arg(i);
    kosullar << QStringLiteral("ISLEM_TIPI IN (%1)").arg(yerler.join(QStringLiteral(", ")));
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    // The column names go into the text itself, since an SQL parameter can stand only for a value.
    q.SetSQL(QStringLiteral("SELECT %1 FROM LOG WHERE %2 ORDER BY ZAMAN DESC")
                 .arg(Suzgec.Alanlar.join(QStringLiteral(", ")), kosullar.join(QStringLiteral(" AND "))));
    if (Suzgec.Baslangic) q.ParamByName(QStringLiteral("TARIH1"))->SetAsDateTime(*Suzgec.Baslangic);
    if (Suzgec.Bitis) q.ParamByName(QStringLiteral("TARIH2"))->SetAsDateTime(*Suzgec.Bitis);
    if (Suzgec.IslemID) q.ParamByName(QStringLiteral("ISLEM_ID"))->SetAsInteger(*Suzgec.IslemID);
    for (int i = 0; i < Suzgec.IslemTipleri.size(); ++i)
        q.ParamByName(QStringLiteral("T%1").arg(i))->SetAsInteger(Suzgec.IslemTipleri[i]);
    QList<QList<Variant>> satirlar;
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        QList<Variant> s;
        s.reserve(Suzgec.Alanlar.size());
        for (int i = 0; i < Suzgec.Alanlar.size(); ++i)
            s << (q.Fields(i)->IsNull() ? Variant::null() : q.Fields(i)->AsVariant());
        satirlar << std::move(s);
    }
    q.Close();
    tr.Commit();
    return satirlar;
}

} // namespace LogSorgulari
