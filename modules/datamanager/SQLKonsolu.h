#pragma once
// The widget-free side of the SQL console: splitting scripts, the query file, the parameter names
// of a text, the place of an error, and the key that makes a result editable.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace fb {
class Database;
} // namespace fb

namespace SQLKonsolu {

// The parts of a script between ";" outside strings, quoted names and comments; parts trimmed,
// empty ones (and ones holding only comments) dropped.
QStringList BetikBol(const QString& Metin);

// The ":NAME" words of a text in text order, each once (compared case-insensitively); ":" inside
// strings and comments does not count.
QStringList ParametreAdlari(const QString& Metin);

using Parametre = QPair<QString, QString>; // name, value as text

// The parameter rows after a change of the text: rows of names no longer in the text go, rows for
// new names come in text order with empty values, kept rows keep their values.
QList<Parametre> ParametreleriEsle(const QList<Parametre>& Satirlar, const QStringList& Adlar);

struct SorguDosyasi {
    QList<Parametre> Parametreler;
    QString SQL;
};
// The query file: a "/* PARAMETRELER" header with one "name=value" line per parameter and "*/"
// when there are parameters, then the SQL text.
QString SorguDosyasiMetni(const SorguDosyasi& Dosya);
SorguDosyasi SorguDosyasiCoz(const QString& Metin);
bool SorguDosyasiYaz(const QString& Yol, const SorguDosyasi& Dosya);
std::optional<SorguDosyasi> SorguDosyasiOku(const QString& Yol);

struct HataYeri {
    int Satir = 1;
    int Sutun = 1;
};
// Line and column of an error text that names them (" line N, column M"); none otherwise.
std::optional<HataYeri> HataKonumu(const QString& HataMetni);

struct HataAraligi {
    int Bas = 0; // characters from the start of the statement
    int Son = 0; // one past the last character to select; Bas when nothing is selected
};
// Where the error of a statement lies in its text: the server counts lines from the statement's
// start and columns in UTF-8 bytes. From the column the text up to the next delimiter is taken; an
// unknown column is the (possibly qualified) name there, or the name that ends just before it.
// None when the error text names no line.
std::optional<HataAraligi> HataAraligiBul(const QString& SQL, const QString& HataMetni);

// The editor text as program code for the clipboard ("Kod Oluştur").
QString KodOlustur(const QString& SQL);

// The table after the first "FROM " of a statement; empty when there is none.
QString SorguTablosu(const QString& SQL);
// The columns of the table's primary key, else of its first unique constraint; empty when it has
// neither (the result then stays read-only). Read on a short read-only transaction of its own.
QStringList AnahtarAlanlari(fb::Database* Db, const QString& Tablo);

} // namespace SQLKonsolu
