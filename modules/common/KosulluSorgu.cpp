/*
 * Builds a select from its parts, binds the gathered parameters by name and passes each row to a
 * callback. The text is put together again at each run, so a condition added after one run counts
 * in the next. The overload without a transaction opens a read scope and lends its transaction to
 * the other overload, which does the work.
 */
#include "modules/common/KosulluSorgu.h"

#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace OrtakIslemler {

QString TKosulluSorgu::Metin() const {
    QString sql = fSql;
    if (!fKosullar.isEmpty()) sql += QStringLiteral(" WHERE ") + fKosullar.join(QStringLiteral(" AND "));
    if (!fSon.isEmpty()) sql += u' ' + fSon;
    return sql;
}

void TKosulluSorgu::Calistir(fb::Database& Db, const std::function<void(fb::Statement&)>& Satir) const {
    OrtakIslemler::TSorguKapsami::TOkuma o(Db);
    Calistir(Db, o.Tr, Satir);
}

void TKosulluSorgu::Calistir(fb::Database& Db, fb::Transaction& Tr,
                             const std::function<void(fb::Statement&)>& Satir) const {
    fb::Statement q(&Db, &Tr);
    q.SetSQL(Metin());
    for (const auto& [ad, deger] : fParametreler) {
        fb::Param* p = q.ParamByName(ad);
        if (!p) continue;
        // The variant holds text, an int or a date, so std::get below cannot throw.
        if (const QString* s = std::get_if<QString>(&deger))
            p->SetAsString(*s);
        else if (const int* i = std::get_if<int>(&deger))
            p->SetAsInteger(*i);
        else
            p->SetAsDate(std::get<TDateTime>(deger));
    }
    q.ExecQuery();
    while (!q.Eof()) {
        Satir(q);
        q.Next();
    }
}

Currency Para(fb::Statement& q, int i) {
    return AlanOkuma::Para(q.Fields(i));
}

} // namespace OrtakIslemler
