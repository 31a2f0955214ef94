/*
 * Switches two process-wide C locale categories, with a fallback when setlocale returns null.
 */
#include "platform/firebird/ClientLocale.h"

#include <clocale>

namespace fb {

void useNeutralClientLocale() {
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C");
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace fb
