#pragma once
// The conditions of a query joined by AND, each with the value it binds: the text is built only of
// known names, every value reaches the statement as a parameter.
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace fb {
class Statement;
} // namespace fb

namespace OrtakIslemler {

struct TSorguKosullari {
    QStringList Metinler;
    QList<QPair<QString, Variant>> Degerler;

    void Ekle(const QString& Kosul) { Metinler << Kosul; }
    void Ekle(const QString& Kosul, const QString& Ad, const Variant& Deger) {
        Metinler << Kosul;
        Degerler << qMakePair(Ad, Deger);
    }
    // "Alan >= :On1" and "Alan <= :On2", each only when its date is given.
    void Tarihler(const QString& Alan, const QString& On, TDateTime Bas, TDateTime Son);
    // " WHERE …", or nothing when there is no condition.
    QString Where() const;
    // Binds the values: a date as a date, a text as a text, anything else as an integer.
    void Yaz(fb::Statement& q) const;
};

} // namespace OrtakIslemler
