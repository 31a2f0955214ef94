#pragma once
// The cash reports' queries on the cash rows of the movement table (TABLO_KODU 2, deleted documents
// left out): a fixed select, its conditions each with its parameter, and every row handed over.
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <variant>

namespace fb {
class Database;
class Statement;
} // namespace fb

namespace KasaSorgusu {

class TKasaSorgusu {
public:
    // Sql is the select up to and without WHERE; the cash-row conditions come first.
    explicit TKasaSorgusu(QString Sql);
    void Kosul(const QString& Metin) { fKosullar << Metin; }
    // The box's condition when a code is given.
    void Kasa(const QString& KasaKodu);
    // TARIH >= Tarih1 and TARIH <= Tarih2, each only when the date is not empty.
    void Aralik(TDateTime Tarih1, TDateTime Tarih2);
    void Param(const QString& Ad, std::variant<QString, TDateTime> Deger) {
        fParametreler << qMakePair(Ad, Deger);
    }
    void Sonra(const QString& Metin) { fSon = Metin; }
    QString Metin() const;
    // Runs in a read-only transaction of its own.
    void Calistir(fb::Database& Db, const std::function<void(fb::Statement&)>& Satir) const;

private:
    QString fSql, fSon;
    QStringList fKosullar;
    QList<QPair<QString, std::variant<QString, TDateTime>>> fParametreler;
};

} // namespace KasaSorgusu
