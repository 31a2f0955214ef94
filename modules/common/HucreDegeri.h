#pragma once
// A value as a grid cell or a report field shows it: an empty date or text, or a zero amount, as
// null (a blank cell), anything else as itself.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>

namespace HucreDegeri {

inline Variant Tarih(TDateTime t) {
    return t.isEmpty() ? Variant::null() : Variant(t);
}
inline Variant Para(Currency c) {
    return c == Currency() ? Variant::null() : Variant(c);
}
inline Variant Metin(const QString& s) {
    return s.isEmpty() ? Variant::null() : Variant(s);
}

} // namespace HucreDegeri
