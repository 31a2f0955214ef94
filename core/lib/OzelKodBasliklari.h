#pragma once
// The firm's own names of its special codes, dates and amounts, and the optional parts of the
// entry screens it switches on or off, as rules on the layout items of a screen: each known item
// name (upper case) takes a caption from a settings column and is shown or hidden by others.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace OzelKodBasliklari {

enum TGorunurluk {
    grDegismez,     // the design's visibility stays
    grDoluysa,      // shown when the column is not empty
    grHerhangiDolu, // shown when any of the columns is not empty
    grEvet,         // shown when a column is exactly "Evet"
    grEvetVeyaBos,  // shown when the column is "Evet" or empty
};

struct TOgeKurali {
    QString BaslikAlani; // empty: the caption stays
    QString BaslikEki;   // put after the setting's text (" :")
    TGorunurluk Gorunurluk = grDegismez;
    QStringList GorunurlukAlanlari; // grEvet: any of them "Evet"
};

// The rule of an item name (compared in upper case); none for a name the table does not hold.
std::optional<TOgeKurali> OgeKurali(const QString& BilesenAdi);

// What the rule makes of an item, with the settings columns read through Ayar (texts).
struct TOgeSonucu {
    std::optional<QString> Baslik;
    std::optional<bool> Gorunur;
};
TOgeSonucu KuraliUygula(const TOgeKurali& Kural, const std::function<QString(const QString& Alan)>& Ayar);

} // namespace OzelKodBasliklari
