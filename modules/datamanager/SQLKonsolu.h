#pragma once
// The widget-free side of the SQL console: splitting scripts, the query file, the parameter names
// of a text, the place of an error, and the key that makes a result editable.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

#include <QVariant>

namespace fb {
class Database;
class Transaction;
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

// The database's tables and views by name (the system's among them, with their "$"), and the
// columns of one in their order; each read on a short read-only transaction of its own.
QStringList TabloAdlari(fb::Database* Db);
QStringList TabloAlanlari(fb::Database* Db, const QString& Tablo);
// The statement the console starts with for a table picked from the list.
QString TabloSorgusu(const QString& Tablo);

// One part of a script, run in the console's transaction (the caller keeps it).
void Calistir(fb::Database* Db, fb::Transaction* Islem, const QString& SQL);

struct SorguSonucu {
    QStringList Kolonlar;            // alias, else name
    QList<bool> Sayisal;             // a numeric column, right-aligned
    QList<QList<QVariant>> Satirlar; // each cell its text, Null an invalid QVariant
    QList<QStringList> Aktarim;      // each cell in the export's form
    qint64 CalistirmaMs = 0, CekmeMs = 0;
};
// The statement run in the console's transaction with the parameter rows (an empty value is Null;
// a row whose name the statement lacks is skipped; a "create" statement takes none, as bodies of
// procedures and triggers hold ":NAME" words), and every row it returns fetched.
SorguSonucu SorguCalistir(fb::Database* Db, fb::Transaction* Islem, const QString& SQL,
                          const QList<Parametre>& Parametreler);

// One cell of a result written back: Kolon of the row whose key columns hold AnahtarDegerleri.
// The names are quoted; the table is taken as written when quoted, else in capitals.
void HucreYaz(fb::Database* Db, fb::Transaction* Islem, const QString& Tablo, const QString& Kolon,
              const QString& Deger, const QStringList& Anahtar, const QStringList& AnahtarDegerleri);

// The data version one lower, kept at once, so that the next start upgrades again.
void VersiyonKucult(fb::Database* Db, fb::Transaction* Islem);

// The server's plan of a statement, prepared on a short read-only transaction.
QString Plan(fb::Database* Db, const QString& SQL);

} // namespace SQLKonsolu
