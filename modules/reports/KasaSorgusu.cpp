#include "modules/reports/KasaSorgusu.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

namespace KasaSorgusu {

TKasaSorgusu::TKasaSorgusu(QString Sql) : fSql(std::move(Sql)) {
    // Constants, not parameters: the engine reads a constant once when the statement is prepared.
    fKosullar << QStringLiteral("TABLO_KODU = 2") << QStringLiteral("ISLEM_KODU <> 66");
}

void TKasaSorgusu::Kasa(const QString& KasaKodu) {
    if (KasaKodu.isEmpty()) return;
    // With a box its own index carries the query; the table code's index, over every cash row,
    // would only widen it.
    fKosullar[0] = QStringLiteral("TABLO_KODU + 0 = 2");
    Kosul(QStringLiteral("KASA_KOD = :pKasaKodu"));
    Param(QStringLiteral("pKasaKodu"), KasaKodu);
}

void TKasaSorgusu::Aralik(TDateTime Tarih1, TDateTime Tarih2) {
    if (!Tarih1.isEmpty()) {
        Kosul(QStringLiteral("TARIH >= :pTarih1"));
        Param(QStringLiteral("pTarih1"), Tarih1);
    }
    if (!Tarih2.isEmpty()) {
        Kosul(QStringLiteral("TARIH <= :pTarih2"));
        Param(QStringLiteral("pTarih2"), Tarih2);
    }
}

QString TKasaSorgusu::Metin() const {
    QString sql = fSql + QStringLiteral(" WHERE ") + fKosullar.join(QStringLiteral(" AND "));
    if (!fSon.isEmpty()) sql += u' ' + fSon;
    return sql;
}

void TKasaSorgusu::Calistir(fb::Database& Db, const std::function<void(fb::Statement&)>& Satir) const {
    fb::Transaction tr(&Db);
    tr.TRParams = fb::Transaction::ReadParams();
    tr.StartTransaction();
    fb::Statement q(&Db, &tr);
    q.SetSQL(Metin());
    for (const auto& [ad, deger] : fParametreler) {
        fb::Param* p = q.ParamByName(ad);
        if (!p) continue;
        if (const QString* s = std::get_if<QString>(&deger))
            p->SetAsString(*s);
        else
            p->SetAsDate(std::get<TDateTime>(deger));
    }
    q.ExecQuery();
    while (!q.Eof()) {
        Satir(q);
        q.Next();
    }
    q.Close();
    tr.Commit();
}

} // namespace KasaSorgusu
