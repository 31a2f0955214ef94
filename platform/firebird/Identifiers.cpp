/*
 * Decides whether a name can stand unquoted in SQL text and quotes it when it cannot. The syntax
 * test and the reserved word test are separate: SELECT passes IsPlainName, so a caller that needs
 * a usable bare name has to ask IsReservedWord too. Letter checks and case changes are limited to
 * ASCII.
 */
#include "platform/firebird/Identifiers.h"

#include <QSet>

namespace fb {

namespace {

bool asciiLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

QString upperAscii(const QString& s) {
    QString r = s;
    for (QChar& c : r)
        if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(char16_t(c.unicode() - 32));
    return r;
}

} // namespace

bool IsPlainName(const QString& name) {
    // The empty test comes first because name[0] needs a character. A name of 31 characters
    // passes, one of 32 does not.
    if (name.isEmpty() || name.size() > MaxNameLength || !asciiLetter(name[0].unicode())) return false;
    for (const QChar ch : name) {
        const char16_t c = ch.unicode();
        if (!asciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'_' && c != u'$') return false;
    }
    return true;
}

const QStringList& ReservedWords() {
    // The adjacent literals join into one string split at single spaces, so each piece but the
    // last must end with a space, or two words would merge into one.
    static const QStringList words =
        QString::fromLatin1(
            "ADD ADMIN ALL ALTER AND ANY AS AT AVG BEGIN BETWEEN BIGINT BIT_LENGTH BLOB BOOLEAN BOTH BY CASE "
            "CAST CHAR CHAR_LENGTH CHARACTER CHARACTER_LENGTH CHECK CLOSE COLLATE COLUMN COMMIT CONNECT "
            "CONSTRAINT CORR COUNT COVAR_POP COVAR_SAMP CREATE CROSS CURRENT CURRENT_CONNECTION CURRENT_DATE "
            "CURRENT_ROLE CURRENT_TIME CURRENT_TIMESTAMP CURRENT_TRANSACTION CURRENT_USER CURSOR DATE DAY "
            "DEC DECIMAL DECLARE DEFAULT DELETE DELETING DETERMINISTIC DISCONNECT DISTINCT DOUBLE DROP ELSE "
            "END ESCAPE EXECUTE EXISTS EXTERNAL EXTRACT FALSE FETCH FILTER FLOAT FOR FOREIGN FROM FULL "
            "FUNCTION GDSCODE GLOBAL GRANT GROUP HAVING HOUR IN INDEX INNER INSENSITIVE INSERT INSERTING INT "
            "INTEGER INTO IS JOIN LEADING LEFT LIKE LONG LOWER MAX MERGE MIN MINUTE MONTH NATIONAL NATURAL "
            "NCHAR NO NOT NULL NUMERIC OCTET_LENGTH OF OFFSET ON ONLY OPEN OR ORDER OUTER OVER PARAMETER "
            "PLAN POSITION POST_EVENT PRECISION PRIMARY PROCEDURE RDB$DB_KEY RDB$RECORD_VERSION REAL "
            "RECORD_VERSION RECREATE RECURSIVE REFERENCES REGR_AVGX REGR_AVGY REGR_COUNT REGR_INTERCEPT "
            "REGR_R2 REGR_SLOPE REGR_SXX REGR_SXY REGR_SYY RELEASE RETURN RETURNING_VALUES RETURNS REVOKE "
            "RIGHT ROLLBACK ROW ROW_COUNT ROWS SAVEPOINT SCROLL SECOND SELECT SENSITIVE SET SIMILAR SMALLINT "
            "SOME SQLCODE SQLSTATE START STDDEV_POP STDDEV_SAMP SUM TABLE THEN TIME TIMESTAMP TO TRAILING "
            "TRIGGER TRIM TRUE UNION UNIQUE UNKNOWN UPDATE UPDATING UPPER USER USING VALUE VALUES VAR_POP "
            "VAR_SAMP VARCHAR VARIABLE VARYING VIEW WHEN WHERE WHILE WITH YEAR")
            .split(u' ');
    return words;
}

bool IsReservedWord(const QString& name) {
    // Both iterators must come from the same list; they do, since ReservedWords returns a
    // reference to its one static list.
    static const QSet<QString> set(ReservedWords().begin(), ReservedWords().end());
    return set.contains(upperAscii(name.trimmed()));
}

QString QuotedName(const QString& name) {
    // Case is kept as given, and a quoted name is case-sensitive to the engine: "id" does not find
    // a column created as plain ID.
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

} // namespace fb
