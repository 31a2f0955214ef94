#pragma once
// The one rule for names that SQL text holds unquoted, and the engine's reserved words.
#include <QString>
#include <QStringList>

namespace fb {

// Longest name the engine keeps (Firebird 3: 31 characters).
constexpr int MaxNameLength = 31;

// A regular (unquoted) identifier: an ASCII letter, then ASCII letters, digits, "_" or "$", at
// most MaxNameLength characters. The engine upper-cases such a name; anything else needs quotes.
bool IsPlainName(const QString& name);

// Reserved words of Firebird 3.0 (dialect 3), upper case, in alphabetical order.
const QStringList& ReservedWords();
// Whether the name, trimmed and in ASCII upper case, is a reserved word.
bool IsReservedWord(const QString& name);

// The name as a quoted identifier ("a""b" for a"b).
QString QuotedName(const QString& name);

} // namespace fb
