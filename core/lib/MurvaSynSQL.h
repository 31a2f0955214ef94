#pragma once
// The SQL editor's vocabulary: statements, functions, data types, operators and keywords as
// completion items in the completion list's markup, the category titles, and the stopwatch.
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace MurvaSynSQL {

struct TTamamlamaOgesi {
    QString Ekle;    // the word put into the editor
    QString Gorunum; // the list's display text (column break, bold, colour commands)
    int Kategori = 6;
};

// 0 "Deyim", 1 "Operatör", 2 "Tablo", 3 "Sistem Tablosu", 4 "Fonksiyon", 5 "Veri Tipi", 7 "Alan";
// any other none.
QString KategoriBasligi(int Kategori);

// One item; Renk "default" takes the category's colour. Returns false (nothing added) only for an
// empty word.
bool TamamlamaOgesiEkle(QList<TTamamlamaOgesi>& Liste, int Kategori, const QString& Parametre,
                        const QString& Renk, const QString& Kelime);
// The fixed vocabulary in its order; keywords only when no item has the same word (case ignored).
void TamamlamaSabitleriniEkle(QList<TTamamlamaOgesi>& Liste);
// The 282 reserved words and keywords appended to the list.
void SqlAnahtarKelimeleri(QStringList& Liste);

// A colour name of the item markup: the platform's standard names ("clBlack", letter case ignored)
// or "$" and eight hexadecimal digits 00, blue, green, red; black for any other.
QColor RenkAdi(const QString& Ad);
// One column of an item's display markup as rich text, bold and colours applied: 0 is the
// category title, 1 the word with its parameter text.
QString GorunumHtml(const QString& Gorunum, int Sutun);

// The table whose columns the completion offers at the caret: the word before the caret when it is
// a table name, else the qualifier before a "." right in front of the caret word; empty for the
// full list. Satir is the caret's line, Sutun the caret's 0-based place in it.
QString TamamlamaTablosu(const QString& Satir, int Sutun, const QStringList& Tablolar);

// Milliseconds since the previous call (one stopwatch for the program, started at the first);
// with a text, also a message box "Süre Ölçer" with the text, ": " and the milliseconds.
qint64 SureOlcer(const QString& Metin = {});

// The SQL editor's colouring over the vocabulary above: keywords, functions, data types, the
// database's table names, other names, strings, comments, numbers, symbols and ":NAME" parameters.
// Each line is coloured from the state the line before left (inside a "/* */" comment, a string or
// a quoted name), so an edit colours its own line again and the following ones only while their
// starting state changes.
class TSQLRenklendirici : public QSyntaxHighlighter {
public:
    enum TOge {
        ogAciklama,
        ogVeriTipi,
        ogFonksiyon,
        ogTanimlayici,
        ogAnahtarKelime,
        ogSayi,
        ogMetin,
        ogSimge,
        ogTablo,
        ogDegisken,
    };

    explicit TSQLRenklendirici(QTextDocument* Belge);

    // The database's table names (any letter case); the text is coloured again when they change.
    void TabloIsimleriniAyarla(const QStringList& Tablolar);
    // What a bare word is: a data type, a function, a keyword, a table name or else a name.
    TOge SozcukTuru(const QString& Sozcuk) const;
    // The look of each kind (comments grey, strings blue, keywords black and bold, ...).
    static QTextCharFormat Bicim(TOge Oge);

protected:
    void highlightBlock(const QString& Metin) override;

private:
    QHash<QString, TOge> fTablolar;
};

} // namespace MurvaSynSQL
