#pragma once
// The Firebird client reads its own configuration (plugins.conf, firebird.conf) with the C library's
// case rules, which under a Turkish character-type locale fold "i" to a dotted capital and break its
// keywords; the embedded engine runs in the program's process and writes numbers cast to text with
// the C library's decimal point, which a Turkish numeric locale makes a comma. The program keeps the
// character type and the numbers neutral for the whole run; its own number, date and text formats
// come from its settings and QLocale, not from the C locale.
namespace fb {

// Sets LC_CTYPE to C.UTF-8 (plain "C" where that is missing) and LC_NUMERIC to "C". Safe to call
// more than once; call it after QCoreApplication is made, which takes the desktop's locale for the
// C library.
void useNeutralClientLocale();

} // namespace fb
