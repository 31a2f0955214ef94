#include "platform/firebird/ClientLocale.h"

#include <clocale>

namespace fb {

void useNeutralCharacterLocale() {
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C");
}

} // namespace fb
