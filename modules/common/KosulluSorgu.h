#pragma once
// A read-only select built from a fixed text, its conditions each added with its parameter and what
// follows them (GROUP BY, ORDER BY); every row is handed over in a read-only transaction of its own.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>
#include <variant>

namespace fb {
class Database;
class Statement;
class Transaction;
} // namespace fb

namespace OrtakIslemler {

class TKosulluSorgu {
public:
    // Sql is the select up to and without WHERE.
    explicit TKosulluSorgu(QString Sql) : fSql(std::move(Sql)) {}
    void Kosul(const QString& Metin) { fKosullar << Metin; }
    // A parameter the statement does not name is passed over.
    void Param(const QString& Ad, std::variant<QString, int, TDateTime> Deger) {
        fParametreler << qMakePair(Ad, Deger);
    }
    void Sonra(const QString& Metin) { fSon = Metin; }
    // The select, " WHERE " and its conditions joined by AND (none, no WHERE), then what follows.
    QString Metin() const;
    void Calistir(fb::Database& Db, const std::function<void(fb::Statement&)>& Satir) const;
    // The same in the caller's transaction Tr (several selects of one moment).
    void Calistir(fb::Database& Db, fb::Transaction& Tr,
                  const std::function<void(fb::Statement&)>& Satir) const;

protected:
    QStringList fKosullar;

private:
    QString fSql, fSon;
    QList<QPair<QString, std::variant<QString, int, TDateTime>>> fParametreler;
};

// A money field of the row, zero for Null.
Currency Para(fb::Statement& q, int i);

} // namespace OrtakIslemler
