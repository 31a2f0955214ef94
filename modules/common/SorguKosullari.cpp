/*
 * Collects date-range conditions, joins the gathered texts into a WHERE clause and binds their
 * values by name. A statement needs the text of Where before Yaz looks up its parameters.
 */
#include "modules/common/SorguKosullari.h"

#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"

namespace OrtakIslemler {

void TSorguKosullari::Tarihler(const QString& Alan, const QString& On, TDateTime Bas, TDateTime Son) {
    // With On "T" the two dates bind as T1 and T2, so two ranges in one query need different
    // prefixes.
    if (!Bas.isEmpty()) Ekle(Alan + QStringLiteral(" >= :") + On + u'1', On + u'1', Variant(Bas));
    if (!Son.isEmpty()) Ekle(Alan + QStringLiteral(" <= :") + On + u'2', On + u'2', Variant(Son));
}

QString TSorguKosullari::Where() const {
    return Metinler.isEmpty() ? QString()
                              : QStringLiteral(" WHERE ") + Metinler.join(QStringLiteral(" AND "));
}

void TSorguKosullari::Yaz(fb::Statement& q) const {
    for (const auto& [ad, deger] : Degerler) {
        fb::Param* p = q.ParamByName(ad);
        if (deger.isDate())
            p->SetAsDate(deger.toDateTime());
        else if (deger.isText())
            p->SetAsString(deger.toString());
        else
            p->SetAsInteger(deger.toInt());
    }
}

} // namespace OrtakIslemler
