#include "core/lib/MurvaSynSQL.h"

#include <QElapsedTimer>

namespace MurvaSynSQL {

namespace {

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

const char* const VeriTipleri[] = {"BLOB",      "CHAR",    "DATE",    "DECIMAL",  "DOUBLE PRECISION",
                                   "FLOAT",     "INTEGER", "NUMERIC", "SMALLINT", "TIME",
                                   "TIMESTAMP", "VARCHAR"};

const char* const Operatorler[] = {"=",       "<",           ">",          "<=",      ">=",      "!<",
                                   "!>",      "<>",          "!=",         "LIKE",    "BETWEEN", "IN",
                                   "IS NULL", "IS NOT NULL", "CONTAINING", "STARTING"};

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
        return QStringLiteral("$00004F9D");
    case 7:
        return QStringLiteral("$00AA7355");
    default:
        return QStringLiteral("clBlack");
    }
}

} // namespace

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

bool TamamlamaOgesiEkle(QList<TTamamlamaOgesi>& Liste, int Kategori, const QString& Parametre,
                        const QString& Renk, const QString& Kelime) {
    if (Kelime.isEmpty()) return false;
    const QString renk = Renk == QLatin1String("default") ? KategoriRengi(Kategori) : Renk;
    QString g = KategoriBasligi(Kategori) + QStringLiteral("\\column{}\\style{+B}\\color{") + renk +
                QStringLiteral("}") + Kelime + QStringLiteral("\\color{clBlack}\\style{-B}");
    if (!Parametre.isEmpty()) {
        QString p;
        for (QChar c : Parametre) {
            if (c == QLatin1Char('(') || c == QLatin1Char(')'))
                p += QStringLiteral("\\color{clRed}\\style{+B}") + c +
                     QStringLiteral("\\style{-B}\\color{clblack}");
            else
                p += c;
        }
        g += p;
    }
    Liste << TTamamlamaOgesi{Kelime, g, Kategori};
    return true;
}

void TamamlamaSabitleriniEkle(QList<TTamamlamaOgesi>& Liste) {
    for (const char* d : Deyimler)
        TamamlamaOgesiEkle(Liste, 0, {}, QStringLiteral("default"), QString::fromLatin1(d));
    const QString alan = QStringLiteral(" (<Alan_Adı>)");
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
    for (const QString& k : kelimeler) {
        bool var = false;
        for (const TTamamlamaOgesi& o : Liste)
            var = var || o.Ekle.compare(k, Qt::CaseInsensitive) == 0;
        if (!var) TamamlamaOgesiEkle(Liste, 6, {}, QStringLiteral("default"), k);
    }
}

void SqlAnahtarKelimeleri(QStringList& Liste) {
    for (const char* k : AnahtarKelimeler)
        Liste << QString::fromLatin1(k);
}

QString TamamlamaTablosu(const QString& Satir, int Sutun, const QStringList& Tablolar) {
    static const QString sinir = QStringLiteral("\t ().[]");
    if (Sutun <= 0 || Sutun > Satir.size()) return {};
    int bas = Sutun;
    while (bas > 0 && !sinir.contains(Satir[bas - 1]))
        --bas;
    const QString kelime = Satir.mid(bas, Sutun - bas).toUpper();
    if (!kelime.isEmpty() && Tablolar.contains(kelime)) return kelime;
    if (Satir[Sutun - 1] == QLatin1Char(' ')) return {};
    if (bas == 0 || Satir[bas - 1] != QLatin1Char('.')) return {};
    int once = bas - 1;
    while (once > 0 && !sinir.contains(Satir[once - 1]))
        --once;
    const QString nitelik = Satir.mid(once, bas - 1 - once).toUpper();
    return Tablolar.contains(nitelik) ? nitelik : QString();
}

qint64 SureOlcer() {
    static QElapsedTimer saat;
    if (!saat.isValid()) {
        saat.start();
        return 0;
    }
    return saat.restart();
}

} // namespace MurvaSynSQL
