/*
 * Serves an SQL editor with completion entries, table lookup at the caret and syntax colouring,
 * and adds a small stopwatch. The same word tables feed both the completion list and the
 * colouring: completion offers their entries whole, colouring splits them into single words. A
 * completion entry carries its look as text with embedded column, style and color commands, which
 * GorunumHtml later turns into HTML for one column at a time. Colouring works line by line and
 * hands the state at a line's end to the next, so comments and quoted texts may span lines.
 */
#include "core/lib/MurvaSynSQL.h"

#include "core/lib/KitaplikEkranArayuzu.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

namespace MurvaSynSQL {

namespace {

// Completion offers each phrase as it stands, in this order, under category 0. For colouring the
// phrases are cut into words, so "CLOSE (BLOB)" gives CLOSE and BLOB; BLOB is already known as a
// data type by then and keeps that kind.
const char* const Deyimler[] = {"ALTER DATABASE",
                                "ALTER DOMAIN",
                                "ALTER EXCEPTION",
                                "ALTER INDEX",
                                "ALTER PROCEDURE",
                                "ALTER TABLE",
                                "ALTER TRIGGER",
                                "BASED ON",
                                "BEGIN DECLARE SECTION",
                                "CLOSE",
                                "CLOSE (BLOB)",
                                "COMMIT",
                                "CONNECT",
                                "CREATE DATABASE",
                                "CREATE DOMAIN",
                                "CREATE EXCEPTION",
                                "CREATE GENERATOR",
                                "CREATE INDEX",
                                "CREATE PROCEDURE",
                                "CREATE ROLE",
                                "CREATE SHADOW",
                                "CREATE TABLE",
                                "CREATE TRIGGER",
                                "CREATE VIEW",
                                "DECLARE CURSOR",
                                "DECLARE CURSOR (BLOB)",
                                "DECLARE EXTERNAL FUNCTION",
                                "DECLARE FILTER",
                                "DECLARE STATEMENT",
                                "DECLARE TABLE",
                                "DELETE",
                                "DESCRIBE",
                                "DISCONNECT",
                                "DROP DATABASE",
                                "DROP DOMAIN",
                                "DROP EXCEPTION",
                                "DROP EXTERNAL FUNCTION",
                                "DROP FILTER",
                                "DROP INDEX",
                                "DROP PROCEDURE",
                                "DROP ROLE",
                                "DROP SHADOW",
                                "DROP TABLE",
                                "DROP TRIGGER",
                                "DROP VIEW",
                                "END DECLARE SECTION",
                                "EVENT INIT",
                                "EVENT WAIT",
                                "EXECUTE",
                                "EXECUTE IMMEDIATE",
                                "EXECUTE PROCEDURE",
                                "FETCH",
                                "FETCH (BLOB)",
                                "GRANT",
                                "INSERT",
                                "INSERT CURSOR (BLOB)",
                                "OPEN",
                                "OPEN (BLOB)",
                                "PREPARE",
                                "REVOKE",
                                "ROLLBACK",
                                "SELECT",
                                "SET DATABASE",
                                "SET GENERATOR",
                                "SET NAMES",
                                "SET SQL DIALECT",
                                "SET STATISTICS",
                                "SET TRANSACTION",
                                "SHOW SQL DIALECT",
                                "UPDATE",
                                "WHENEVER"};

// "DOUBLE PRECISION" is one completion entry but two words for colouring. Both words stand among
// the keywords as well, and show as types because this table is entered first.
const char* const VeriTipleri[] = {"BLOB",      "CHAR",    "DATE",    "DECIMAL",  "DOUBLE PRECISION",
                                   "FLOAT",     "INTEGER", "NUMERIC", "SMALLINT", "TIME",
                                   "TIMESTAMP", "VARCHAR"};

// Entries made of signs alone, such as "<=", matter to completion only: cut into words they leave
// nothing. "IS NOT NULL" leaves IS, NOT and NULL, which are coloured as keywords.
const char* const Operatorler[] = {"=",       "<",           ">",          "<=",      ">=",      "!<",
                                   "!>",      "<>",          "!=",         "LIKE",    "BETWEEN", "IN",
                                   "IS NULL", "IS NOT NULL", "CONTAINING", "STARTING"};

// Repeats of words from the tables above do no harm here: completion skips a keyword whose text is
// already an entry, and colouring keeps the kind a word was given first. A new word needs adding
// here just once to reach both.
const char* const AnahtarKelimeler[] = {"ACTION",
                                        "ACTIVE",
                                        "ADD",
                                        "ADMIN",
                                        "AFTER",
                                        "ALL",
                                        "ALTER",
                                        "AND",
                                        "ANY",
                                        "AS",
                                        "ASC",
                                        "ASCENDING",
                                        "AT",
                                        "AUTO",
                                        "AUTODDL",
                                        "AVG",
                                        "BASED",
                                        "BASENAME",
                                        "BASE_NAME",
                                        "BEFORE",
                                        "BEGIN",
                                        "BETWEEN",
                                        "BLOB",
                                        "BLOBEDIT",
                                        "BUFFER",
                                        "BY",
                                        "CASE",
                                        "CACHE",
                                        "CASCADE",
                                        "CAST",
                                        "CHAR",
                                        "CHARACTER",
                                        "CHARACTER_LENGTH",
                                        "CHAR_LENGTH",
                                        "CHECK",
                                        "CHECK_POINT_LEN",
                                        "CHECK_POINT_LENGTH",
                                        "COLLATE",
                                        "COLLATION",
                                        "COLUMN",
                                        "COMMIT",
                                        "COMMITTED",
                                        "COMPILETIME",
                                        "COMPUTED",
                                        "CLOSE",
                                        "CONDITIONAL",
                                        "CONNECT",
                                        "CONSTRAINT",
                                        "CONTAINING",
                                        "CONTINUE",
                                        "COUNT",
                                        "CREATE",
                                        "CSTRING",
                                        "CURRENT",
                                        "CURRENT_DATE",
                                        "CURRENT_TIME",
                                        "CURRENT_TIMESTAMP",
                                        "CURSOR",
                                        "DATABASE",
                                        "DATE",
                                        "DAY",
                                        "DB_KEY",
                                        "DEBUG",
                                        "DEC",
                                        "DECIMAL",
                                        "DECLARE",
                                        "DEFAULT",
                                        "DELETE",
                                        "DESC",
                                        "DESCENDING",
                                        "DESCRIBE",
                                        "DESCRIPTOR",
                                        "DISCONNECT",
                                        "DISPLAY",
                                        "DISTINCT",
                                        "DO",
                                        "DOMAIN",
                                        "DOUBLE",
                                        "DROP",
                                        "ECHO",
                                        "EDIT",
                                        "ELSE",
                                        "END",
                                        "ENTRY_POINT",
                                        "ESCAPE",
                                        "EVENT",
                                        "EXCEPTION",
                                        "EXECUTE",
                                        "EXISTS",
                                        "EXIT",
                                        "EXTERN",
                                        "EXTERNAL",
                                        "FETCH",
                                        "FILE",
                                        "FILTER",
                                        "FLOAT",
                                        "FOR",
                                        "FOREIGN",
                                        "FOUND",
                                        "FREE_IT",
                                        "FROM",
                                        "FULL",
                                        "FUNCTION",
                                        "GDSCODE",
                                        "GENERATOR",
                                        "GEN_ID",
                                        "GLOBAL",
                                        "GOTO",
                                        "GRANT",
                                        "GROUP",
                                        "GROUP_COMMIT_WAIT",
                                        "GROUP_COMMIT_",
                                        "WAIT_TIME", // one entry with a blank, split at it as a comma list is
                                        "HAVING",
                                        "HELP",
                                        "HOUR",
                                        "IF",
                                        "IIF",
                                        "IMMEDIATE",
                                        "IN",
                                        "INACTIVE",
                                        "INDEX",
                                        "INDICATOR",
                                        "INIT",
                                        "INNER",
                                        "INPUT",
                                        "INPUT_TYPE",
                                        "INSERT",
                                        "INT",
                                        "INTEGER",
                                        "INTO",
                                        "IS",
                                        "ISOLATION",
                                        "ISQL",
                                        "JOIN",
                                        "KEY",
                                        "LC_MESSAGES",
                                        "LC_TYPE",
                                        "LEFT",
                                        "LENGTH",
                                        "LEV",
                                        "LEVEL",
                                        "LIKE",
                                        "LOGFILE",
                                        "LOG_BUFFER_SIZE",
                                        "LOG_BUF_SIZE",
                                        "LONG",
                                        "MANUAL",
                                        "MAX",
                                        "MAXIMUM",
                                        "MAXIMUM_SEGMENT",
                                        "MAX_SEGMENT",
                                        "MERGE",
                                        "MESSAGE",
                                        "MIN",
                                        "MINIMUM",
                                        "MINUTE",
                                        "MODULE_NAME",
                                        "MONTH",
                                        "NAMES",
                                        "NATIONAL",
                                        "NATURAL",
                                        "NCHAR",
                                        "NO",
                                        "NOAUTO",
                                        "NOT",
                                        "NULL",
                                        "NUMERIC",
                                        "NUM_LOG_BUFS",
                                        "NUM_LOG_BUFFERS",
                                        "OCTET_LENGTH",
                                        "OF",
                                        "ON",
                                        "ONLY",
                                        "OPEN",
                                        "OPTION",
                                        "OR",
                                        "ORDER",
                                        "OUTER",
                                        "OUTPUT",
                                        "OUTPUT_TYPE",
                                        "OVERFLOW",
                                        "PAGE",
                                        "PAGELENGTH",
                                        "PAGES",
                                        "PAGE_SIZE",
                                        "PARAMETER",
                                        "PASSWORD",
                                        "PLAN",
                                        "POSITION",
                                        "POST_EVENT",
                                        "PRECISION",
                                        "PREPARE",
                                        "PROCEDURE",
                                        "PROTECTED",
                                        "PRIMARY",
                                        "PRIVILEGES",
                                        "PUBLIC",
                                        "QUIT",
                                        "RAW_PARTITIONS",
                                        "RDB$DB_KEY",
                                        "READ",
                                        "REAL",
                                        "RECORD_VERSION",
                                        "REFERENCES",
                                        "RELEASE",
                                        "RESERV",
                                        "RESERVING",
                                        "RESTRICT",
                                        "RETAIN",
                                        "RETURN",
                                        "RETURNING_VALUES",
                                        "RETURNS",
                                        "REVOKE",
                                        "RIGHT",
                                        "ROLE",
                                        "ROLLBACK",
                                        "RUNTIME",
                                        "SCHEMA",
                                        "SECOND",
                                        "SEGMENT",
                                        "SELECT",
                                        "SET",
                                        "SHADOW",
                                        "SHARED",
                                        "SHELL",
                                        "SHOW",
                                        "SINGULAR",
                                        "SIZE",
                                        "SMALLINT",
                                        "SNAPSHOT",
                                        "SOME",
                                        "SORT",
                                        "SQLCODE",
                                        "SQLERROR",
                                        "SQLWARNING",
                                        "STABILITY",
                                        "STARTING",
                                        "STARTS",
                                        "STATEMENT",
                                        "STATIC",
                                        "STATISTICS",
                                        "SUB_TYPE",
                                        "SUM",
                                        "SUSPEND",
                                        "TABLE",
                                        "TERMINATOR",
                                        "THEN",
                                        "TIME",
                                        "TIMESTAMP",
                                        "TO",
                                        "TRANSACTION",
                                        "TRANSLATE",
                                        "TRANSLATION",
                                        "TRIGGER",
                                        "TRIM",
                                        "TYPE",
                                        "UNCOMMITTED",
                                        "UNION",
                                        "UNIQUE",
                                        "UPDATE",
                                        "UPPER",
                                        "USER",
                                        "USING",
                                        "VALUE",
                                        "VALUES",
                                        "VARCHAR",
                                        "VARIABLE",
                                        "VARYING",
                                        "VERSION",
                                        "VIEW",
                                        "WAIT",
                                        "WEEKDAY",
                                        "WHEN",
                                        "WHENEVER",
                                        "WHERE",
                                        "WHILE",
                                        "WITH",
                                        "WORK",
                                        "WRITE",
                                        "YEAR",
                                        "YEARDAY"};

// Colours of the categories: the platform's names or "$00BBGGRR".
QString KategoriRengi(int Kategori) {
    // Categories without a case, among them 0 for statements and 6 for plain keywords, are shown
    // in black. The result is put unchanged into a color command, so it has to be a form that
    // RenkAdi can read.
    switch (Kategori) {
    case 1:
        return QStringLiteral("clMaroon");
    case 2:
        return QStringLiteral("clTeal");
    case 3:
        return QStringLiteral("clOlive");
    case 4:
        return QStringLiteral("clPurple");
    case 5:
        // Blue comes first in this notation: 00, 4F, 9D is red 157, green 79, blue 0, the colour
        // Bicim gives data types in the editor.
        return QStringLiteral("$00004F9D");
    case 7:
        // Red 85, green 115, blue 170, the same as Bicim's colour for identifiers.
        return QStringLiteral("$00AA7355");
    default:
        return QStringLiteral("clBlack");
    }
}

} // namespace

// The heading becomes the first column of a completion entry. Category 6, used for plain keywords,
// has no case and so gets an empty first column; the entry itself is still added.
QString KategoriBasligi(int Kategori) {
    switch (Kategori) {
    case 0:
        return QStringLiteral("Deyim");
    case 1:
        return QStringLiteral("Operatör");
    case 2:
        return QStringLiteral("Tablo");
    case 3:
        return QStringLiteral("Sistem Tablosu");
    case 4:
        return QStringLiteral("Fonksiyon");
    case 5:
        return QStringLiteral("Veri Tipi");
    case 7:
        return QStringLiteral("Alan");
    default:
        return {};
    }
}

// Builds the entry's look as a heading, a column change, the word in bold and in its colour, and
// then the parameter hint in black and normal weight. Colour and weight are set back after the
// word, because a command stays in force until the next one of its kind. Returns whether an entry
// was added.
bool TamamlamaOgesiEkle(QList<TTamamlamaOgesi>& Liste, int Kategori, const QString& Parametre,
                        const QString& Renk, const QString& Kelime) {
    if (Kelime.isEmpty()) return false;
    // The test is exact, so just the lower-case word "default" picks the category's colour. Other
    // texts go into the command as given, and one that RenkAdi does not know ends up black.
    const QString renk = Renk == QLatin1String("default") ? KategoriRengi(Kategori) : Renk;
    QString g = KategoriBasligi(Kategori) + QStringLiteral("\\column{}\\style{+B}\\color{") + renk +
                QStringLiteral("}") + Kelime + QStringLiteral("\\color{clBlack}\\style{-B}");
    if (!Parametre.isEmpty()) {
        QString p;
        // Each bracket is wrapped in commands of its own, red and bold, then back to black and
        // normal. Other characters are copied one by one, so commands already inside Parametre, as
        // in the hint for EXTRACT, survive. The lower-case "clblack" works because RenkAdi ignores
        // case.
        for (QChar c : Parametre) {
            if (c == QLatin1Char('(') || c == QLatin1Char(')'))
                p += QStringLiteral("\\color{clRed}\\style{+B}") + c +
                     QStringLiteral("\\style{-B}\\color{clblack}");
            else
                p += c;
        }
        g += p;
    }
    // The bare word is stored next to its decorated form, so duplicates can be looked for without
    // taking the commands apart.
    Liste << TTamamlamaOgesi{Kelime, g, Kategori};
    return true;
}

// Appends the fixed entries in the order statements, functions, data types, operators, keywords.
// The keywords have to come last, since they alone are compared with what the list already holds.
// Entries the caller put in beforehand count in that comparison too. A second call on the same
// list would add the first four groups again, but no keyword.
void TamamlamaSabitleriniEkle(QList<TTamamlamaOgesi>& Liste) {
    for (const char* d : Deyimler)
        TamamlamaOgesiEkle(Liste, 0, {}, QStringLiteral("default"), QString::fromLatin1(d));
    // The hint starts with a blank so that it stands apart from the function name in front of it.
    const QString alan = QStringLiteral(" (<Alan_Adı>)");
    // An empty second part means no hint: TamamlamaOgesiEkle then ends the entry right after the
    // word.
    const QPair<const char*, QString> fonksiyonlar[] = {
        {"AVG", alan},
        {"CAST", {}},
        {"COUNT", alan},
        {"condition", {}},
        {"GEN_ID", QStringLiteral("(<Generator>, <Değer>)")},
        {"MAX", alan},
        {"MIN", alan},
        {"SUM", alan},
        {"UPPER", alan},
        {"EXTRACT", QStringLiteral(" (<Tarih_Bölümü> \\style{+B}FROM\\style{-B} <Tarih_Saat>)")}};
    for (const auto& [ad, p] : fonksiyonlar)
        TamamlamaOgesiEkle(Liste, 4, p, QStringLiteral("default"), QString::fromLatin1(ad));
    for (const char* t : VeriTipleri)
        TamamlamaOgesiEkle(Liste, 5, {}, QStringLiteral("default"), QString::fromLatin1(t));
    for (const char* o : Operatorler)
        TamamlamaOgesiEkle(Liste, 1, {}, QStringLiteral("default"), QString::fromLatin1(o));
    QStringList kelimeler;
    SqlAnahtarKelimeleri(kelimeler);
    // The loop walks its own list of words while Liste grows, so appending does not disturb it.
    // Because Liste is searched afresh for each word, a keyword that occurred twice in the table
    // would also be added once.
    for (const QString& k : kelimeler) {
        bool var = false;
        // Whole entries are compared, without regard to case. "SELECT" is already there as a
        // statement and is skipped, while "ALTER" is added, as it occurs so far just as the
        // beginning of longer phrases such as "ALTER TABLE".
        for (const TTamamlamaOgesi& o : Liste)
            var = var || o.Ekle.compare(k, Qt::CaseInsensitive) == 0;
        if (!var) TamamlamaOgesiEkle(Liste, 6, {}, QStringLiteral("default"), k);
    }
}

// Appends to Liste without clearing it, so a caller that wants the keywords alone has to pass an
// empty list.
void SqlAnahtarKelimeleri(QStringList& Liste) {
    for (const char* k : AnahtarKelimeler)
        Liste << QString::fromLatin1(k);
}

// Turns a colour text of the completion entries into a QColor. Names are looked up in any case of
// letters, and whatever cannot be read gives black, so a bad colour text leaves the entry readable
// instead of failing.
QColor RenkAdi(const QString& Ad) {
    // Built at the first call and kept. The keys must be in lower case because the lookup lowers
    // the name first. The values are in red, green, blue order, the reverse of the "$" notation.
    static const QHash<QString, QRgb> adlar{
        {QStringLiteral("clblack"), 0x000000},  {QStringLiteral("clmaroon"), 0x800000},
        {QStringLiteral("clgreen"), 0x008000},  {QStringLiteral("clolive"), 0x808000},
        {QStringLiteral("clnavy"), 0x000080},   {QStringLiteral("clpurple"), 0x800080},
        {QStringLiteral("clteal"), 0x008080},   {QStringLiteral("clgray"), 0x808080},
        {QStringLiteral("clsilver"), 0xC0C0C0}, {QStringLiteral("clred"), 0xFF0000},
        {QStringLiteral("cllime"), 0x00FF00},   {QStringLiteral("clyellow"), 0xFFFF00},
        {QStringLiteral("clblue"), 0x0000FF},   {QStringLiteral("clfuchsia"), 0xFF00FF},
        {QStringLiteral("claqua"), 0x00FFFF},   {QStringLiteral("clwhite"), 0xFFFFFF}};
    // Nine characters are the "$" and eight hexadecimal digits. When the digits cannot be read,
    // the text falls through to the name lookup, finds nothing there and gives black.
    if (Ad.size() == 9 && Ad.startsWith(QLatin1Char('$'))) {
        bool tamam = false;
        const uint bgr = Ad.mid(1).toUInt(&tamam, 16);
        // The lowest byte is red. "$00AA7355" gives 0x55 = 85 for red, 0x73 = 115 for green and
        // 0xAA = 170 for blue; the top byte is dropped.
        if (tamam) return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
    }
    // The table's values have no alpha byte. This QColor constructor ignores alpha and makes the
    // colour opaque, so they still show.
    return QColor(QRgb(adlar.value(Ad.toLower(), 0x000000)));
}

// Reads the look written by TamamlamaOgesiEkle and returns the HTML of one column: 0 is the
// category heading, 1 the word with its hint. The whole text is walked for either column, because
// colour and weight set in an earlier column carry on into the later ones. A column that does not
// occur gives an empty text.
QString GorunumHtml(const QString& Gorunum, int Sutun) {
    QString html, parca;
    int sutun = 0;
    bool kalin = false;
    QColor renk(Qt::black);
    // Each run of text in the look it was written in.
    auto yaz = [&] {
        // Commands often follow one another directly, for instance style and then color before the
        // word; without this test each such gap would leave an empty span.
        if (parca.isEmpty()) return;
        // Escaping is needed because hints contain angle brackets, as in "<Alan_Adı>", which a
        // browser or rich-text view would take for a tag. The three values are filled in by one
        // arg call, so a percent sign in the text is not mistaken for a place marker.
        if (sutun == Sutun)
            html += QStringLiteral("<span style=\"color:%1;font-weight:%2\">%3</span>")
                        .arg(renk.name(), kalin ? QStringLiteral("bold") : QStringLiteral("normal"),
                             parca.toHtmlEscaped());
        // Emptied for skipped columns too, otherwise their text would turn up in front of the
        // wanted column's.
        parca.clear();
    };
    for (int i = 0; i < Gorunum.size(); ++i) {
        if (Gorunum[i] == QLatin1Char('\\')) {
            const int ac = int(Gorunum.indexOf(QLatin1Char('{'), i));
            const int kapa = ac < 0 ? -1 : int(Gorunum.indexOf(QLatin1Char('}'), ac));
            // A command needs both braces. If either is missing, the backslash is ordinary text
            // and is added to the run like any other character.
            if (kapa > 0) {
                const QString komut = Gorunum.mid(i + 1, ac - i - 1);
                const QString deger = Gorunum.mid(ac + 1, kapa - ac - 1);
                // The run collected so far belongs to the old look and the old column, so it has
                // to be written before the command changes either.
                yaz();
                if (komut == QLatin1String("column"))
                    ++sutun;
                else if (komut == QLatin1String("style"))
                    kalin = deger.contains(QLatin1String("+B"));
                else if (komut == QLatin1String("color"))
                    renk = RenkAdi(deger);
                // Leaves i on the closing brace; the loop's own step then moves past it. A command
                // with an unknown name is dropped from the output in the same way.
                i = kapa;
                continue;
            }
        }
        parca += Gorunum[i];
    }
    // Text after the last command has no command behind it to write it out.
    yaz();
    return html;
}

// Finds the table whose fields fit at the caret. Sutun is the number of characters in front of the
// caret. The word ending there wins if it is a table itself; otherwise the name before a full stop
// is tried. In "CARI.AD" with Sutun 7 the word is AD, the full stop stands at 4, and CARI is
// returned if Tablolar has it. Tablolar must hold upper-case names, as the words are raised to
// upper case and then compared exactly.
QString TamamlamaTablosu(const QString& Satir, int Sutun, const QStringList& Tablolar) {
    static const QString sinir = QStringLiteral("\t ().[]");
    // Nothing stands before column 0, and a column behind the end of the line has no character to
    // look at. Past this test, Satir[Sutun - 1] is a valid position.
    if (Sutun <= 0 || Sutun > Satir.size()) return {};
    // Walks back to the start of the word. When the caret directly follows a boundary character,
    // bas stays at Sutun and the word is empty, which is the usual case right after typing a full
    // stop.
    int bas = Sutun;
    while (bas > 0 && !sinir.contains(Satir[bas - 1]))
        --bas;
    const QString kelime = Satir.mid(bas, Sutun - bas).toUpper();
    if (!kelime.isEmpty() && Tablolar.contains(kelime)) return kelime;
    if (Satir[Sutun - 1] == QLatin1Char(' ')) return {};
    // A word at the very start of the line has nothing in front of it; testing bas first keeps the
    // index from becoming -1.
    if (bas == 0 || Satir[bas - 1] != QLatin1Char('.')) return {};
    // Starts on the full stop and walks back over the qualifier, so the name runs from once up to,
    // but without, the full stop: in "CARI.AD" from 0, with bas - 1 - once = 4 characters.
    int once = bas - 1;
    while (once > 0 && !sinir.contains(Satir[once - 1]))
        --once;
    const QString nitelik = Satir.mid(once, bas - 1 - once).toUpper();
    return Tablolar.contains(nitelik) ? nitelik : QString();
}

namespace {

// Types before functions before keywords: "CHAR" and "AVG" are keywords too.
const QHash<QString, TSQLRenklendirici::TOge>& Sozcukler() {
    // Filled once, at the first lookup, and shared by all highlighters. It holds just the fixed
    // words; table names differ between highlighters and stay in each object.
    static const QHash<QString, TSQLRenklendirici::TOge> sozcukler = [] {
        QHash<QString, TSQLRenklendirici::TOge> h;
        // The first kind entered for a word stays, since later entries of the same word are passed
        // over. The order of the loops below is therefore the order of precedence, and moving one
        // changes colours.
        auto ekle = [&h](const QString& Metin, TSQLRenklendirici::TOge Oge) {
            // Splits at whatever cannot be part of a name here. Underscore and dollar sign count
            // as name characters, so "GEN_ID" and "RDB$DB_KEY" stay whole.
            static const QRegularExpression bosluk(QStringLiteral("[^A-Za-z0-9_$]+"));
            for (const QString& k : Metin.split(bosluk, Qt::SkipEmptyParts))
                if (!h.contains(k.toUpper())) h.insert(k.toUpper(), Oge);
        };
        for (const char* t : VeriTipleri)
            ekle(QString::fromLatin1(t), TSQLRenklendirici::ogVeriTipi);
        // "condition" in the list stands for a search condition, not a function of that name.
        for (const char* f : {"AVG", "CAST", "COUNT", "GEN_ID", "MAX", "MIN", "SUM", "UPPER", "EXTRACT"})
            ekle(QString::fromLatin1(f), TSQLRenklendirici::ogFonksiyon);
        for (const char* d : Deyimler)
            ekle(QString::fromLatin1(d), TSQLRenklendirici::ogAnahtarKelime);
        for (const char* o : Operatorler)
            ekle(QString::fromLatin1(o), TSQLRenklendirici::ogAnahtarKelime);
        for (const char* k : AnahtarKelimeler)
            ekle(QString::fromLatin1(k), TSQLRenklendirici::ogAnahtarKelime);
        return h;
    }();
    return sozcukler;
}

// The state a line ends in, for the next one.
enum TDurum { dzNormal = 0, dzAciklama, dzMetin, dzTirnakliAd };

// Letters of any alphabet count, so names with Turkish letters are not broken up. Digits and "$"
// are accepted inside a name; highlightBlock lets a name begin just with a letter or an
// underscore.
bool AdKarakteri(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

} // namespace

// The base class attaches itself to Belge and becomes its child object, so the document deletes
// the highlighter along with itself.
TSQLRenklendirici::TSQLRenklendirici(QTextDocument* Belge) : QSyntaxHighlighter(Belge) {}

// Replaces the whole set of table names; names missing from Tablolar lose their colour. The keys
// are in upper case to match the lookup in SozcukTuru, so the names are recognised however they
// are typed.
void TSQLRenklendirici::TabloIsimleriniAyarla(const QStringList& Tablolar) {
    QHash<QString, TOge> yeni;
    for (const QString& t : Tablolar)
        yeni.insert(t.toUpper(), ogTablo);
    // Recolouring goes through the entire document, so an unchanged set returns early. Since this
    // compares hashes, a different order or repeated names do not count as a change.
    if (yeni == fTablolar) return;
    // The new set must be in place before rehighlight, which calls highlightBlock and through it
    // SozcukTuru for the words of the text.
    fTablolar = std::move(yeni);
    rehighlight();
}

// Fixed SQL words come before table names, so a table called DATE is still coloured as a data
// type. A word found in neither is an identifier. QString's toUpper does not follow the system
// language, so "insert" becomes "INSERT" on a Turkish system as well.
TSQLRenklendirici::TOge TSQLRenklendirici::SozcukTuru(const QString& Sozcuk) const {
    const QString k = Sozcuk.toUpper();
    const auto it = Sozcukler().constFind(k);
    if (it != Sozcukler().constEnd()) return *it;
    return fTablolar.contains(k) ? ogTablo : ogTanimlayici;
}

// Data types, functions, tables and identifiers have the colours their entries get in the
// completion list: function purple, for example, is 128, 0, 128, the value of clPurple. A change
// here calls for the matching change in KategoriRengi. Just the foreground, and for two kinds the
// weight, is set; the rest comes from the editor.
QTextCharFormat TSQLRenklendirici::Bicim(TOge Oge) {
    QTextCharFormat f;
    switch (Oge) {
    case ogAciklama:
        f.setForeground(QColor(128, 128, 128));
        break;
    case ogVeriTipi:
        f.setForeground(QColor(157, 79, 0));
        break;
    case ogFonksiyon:
        f.setForeground(QColor(128, 0, 128));
        break;
    case ogTanimlayici:
        f.setForeground(QColor(85, 115, 170));
        break;
    case ogAnahtarKelime:
        f.setForeground(QColor(0, 0, 0));
        f.setFontWeight(QFont::Bold);
        break;
    case ogSayi:
        f.setForeground(QColor(0, 128, 0));
        break;
    case ogMetin:
        f.setForeground(QColor(0, 0, 255));
        break;
    case ogSimge:
        f.setForeground(QColor(255, 0, 0));
        f.setFontWeight(QFont::Bold);
        break;
    case ogTablo:
        f.setForeground(QColor(0, 128, 128));
        break;
    case ogDegisken:
        f.setForeground(QColor(255, 0, 0));
        break;
    }
    return f;
}

// Colours one line from left to right. Each turn of the main loop recognises one piece by its
// first one or two characters, moves i behind it and formats the stretch from bas to i. The two
// helpers share i and durum with the loop, so a comment or quoted text is handled by the same code
// whether it opens in this line or was left open by an earlier one.
void TSQLRenklendirici::highlightBlock(const QString& Metin) {
    // Indexed directly by TOge, so the entries have to stand in the order of that enum; a new kind
    // needs its format at the matching place. Being static, the formats are made once and not for
    // each line.
    static const QTextCharFormat bicimler[] = {
        Bicim(ogAciklama),      Bicim(ogVeriTipi), Bicim(ogFonksiyon), Bicim(ogTanimlayici),
        Bicim(ogAnahtarKelime), Bicim(ogSayi),     Bicim(ogMetin),     Bicim(ogSimge),
        Bicim(ogTablo),         Bicim(ogDegisken)};
    const int n = int(Metin.size());
    int i = 0;
    // Qt reports -1 for the line before the first and for lines not yet given a state; both count
    // as dzNormal.
    int durum = std::max(previousBlockState(), 0);
    // From i to the closing quote (a doubled one is part of the text); false when the line ends first.
    auto tirnakSonu = [&](QChar Tirnak) {
        while (i < n) {
            if (Metin[i] == Tirnak) {
                // In 'A''B' the two quotes in the middle are stepped over together and the scan
                // goes on at B. The bound is tested first, so a quote at the end of the line
                // closes the text.
                if (i + 1 < n && Metin[i + 1] == Tirnak) {
                    i += 2;
                    continue;
                }
                // Moves behind the closing quote, so that the quote gets the colour of the text it
                // ends.
                ++i;
                return true;
            }
            ++i;
        }
        return false;
    };
    // Carries the open comment, text or quoted name on from i and formats it from Bas. Bas is 0
    // for a piece left open by the previous line and the position of the opening sign for one
    // begun here. durum returns to dzNormal if the end is found in this line; otherwise it stays
    // and is passed on below.
    auto devam = [&](int Bas) {
        switch (durum) {
        case dzAciklama: {
            const int son = int(Metin.indexOf(QLatin1String("*/"), i));
            // Without an end mark the rest of the line is comment; with one, the comment includes
            // its two characters.
            i = son < 0 ? n : son + 2;
            setFormat(Bas, i - Bas, bicimler[ogAciklama]);
            if (son >= 0) durum = dzNormal;
            break;
        }
        case dzMetin:
            if (tirnakSonu(u'\'')) durum = dzNormal;
            setFormat(Bas, i - Bas, bicimler[ogMetin]);
            break;
        case dzTirnakliAd:
            if (tirnakSonu(u'"')) durum = dzNormal;
            setFormat(Bas, i - Bas, bicimler[ogTanimlayici]);
            break;
        default:
            break;
        }
    };
    // Has to run before the main loop, which would otherwise read the inside of an open comment or
    // text as SQL. An empty line formats nothing here and passes the open state on.
    if (durum != dzNormal) devam(0);
    while (i < n) {
        const QChar c = Metin[i];
        // At the last character this is the null character, which matches none of the tests below,
        // so they need no bound check of their own.
        const QChar sonraki = i + 1 < n ? Metin[i + 1] : QChar();
        const int bas = i;
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && sonraki == u'-') {
            // A "--" comment ends with its line, so durum is left alone and the next line starts
            // normally.
            setFormat(i, n - i, bicimler[ogAciklama]);
            i = n;
        } else if (c == u'/' && sonraki == u'*') {
            i += 2;
            durum = dzAciklama;
            devam(bas);
        } else if (c == u'\'' || c == u'"') {
            // Steps over the opening quote first; otherwise tirnakSonu would take it for the
            // closing one.
            ++i;
            durum = c == u'"' ? dzTirnakliAd : dzMetin;
            devam(bas);
        } else if (c.isDigit() || (c == u'.' && sonraki.isDigit())) {
            // Starts with a digit, or with a full stop that a digit follows, so ".5" is a number
            // while the full stop in "CARI.AD" is a sign.
            while (i < n && (Metin[i].isDigit() || Metin[i] == u'.'))
                ++i;
            if (i < n && (Metin[i] == u'e' || Metin[i] == u'E')) {
                int j = i + 1;
                if (j < n && (Metin[j] == u'+' || Metin[j] == u'-')) ++j;
                // The exponent is taken in just when a digit follows, after an optional sign.
                // "1.5E-3" is one number; in "12E" the number ends at 12 and E is read as a word
                // in the next turn.
                if (j < n && Metin[j].isDigit()) {
                    i = j;
                    while (i < n && Metin[i].isDigit())
                        ++i;
                }
            }
            setFormat(bas, i - bas, bicimler[ogSayi]);
        } else if (c == u':' && (sonraki.isLetter() || sonraki == u'_')) {
            // The colon gets the colour of the parameter name behind it, as in ":TARIH". A colon
            // not followed by a letter or underscore is handled as a sign by the last branch.
            ++i;
            while (i < n && AdKarakteri(Metin[i]))
                ++i;
            setFormat(bas, i - bas, bicimler[ogDegisken]);
        } else if (c.isLetter() || c == u'_') {
            // The first character already satisfies AdKarakteri, so the loop consumes at least one
            // and the scan cannot stand still.
            while (i < n && AdKarakteri(Metin[i]))
                ++i;
            setFormat(bas, i - bas, bicimler[SozcukTuru(Metin.mid(bas, i - bas))]);
        } else {
            // Signs are taken one at a time; "<=" gives two neighbouring pieces in the same
            // format. This branch also moves past characters no other branch accepts, so the main
            // loop comes to an end on any input.
            ++i;
            setFormat(bas, 1, bicimler[ogSimge]);
        }
    }
    // When this value differs from the line's earlier one, Qt colours the next line again as well.
    // That is how opening or closing a comment reaches the lines below it.
    setCurrentBlockState(durum);
}

// A stopwatch between successive calls. Calls at 0, 250 and 400 ms return 0, 250 and 150. The
// clock is static, so all callers share it, and a call from elsewhere cuts the running interval
// short. An empty Metin measures silently; with a text, the figure is also shown in a message
// window.
qint64 SureOlcer(const QString& Metin) {
    static QElapsedTimer saat;
    qint64 ms = 0;
    // The clock is invalid until its first start, and QElapsedTimer gives no defined result for
    // restarting it in that state; the first call therefore just starts it and returns 0.
    if (saat.isValid())
        ms = saat.restart();
    else
        saat.start();
    // The clock was restarted before the window is asked for, so showing it does not count in the
    // figure displayed but in the next one.
    if (!Metin.isEmpty())
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Metin + QStringLiteral(": ") + QString::number(ms)),
                                                QStringLiteral("Süre Ölçer"), Kitaplik::mrTamam1,
                                                {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
    return ms;
}

} // namespace MurvaSynSQL
