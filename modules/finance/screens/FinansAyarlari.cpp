/*
 * Reads a numbered program setting as trimmed text; a closed settings source or a standard
 * exception yields an empty string, so callers need no error handling.
 */
#include "modules/finance/screens/FinansAyarlari.h"

#include "core/lib/Donusumler.h"
#include "core/lib/ProgramAyarlari.h"
#include "platform/types/Variant.h"

#include <exception>

namespace FinansEkranlari {

QString AyarMetni(int No) {
    if (!ProgramAyarlari::AyarKaynagi()) return {};
    try {
        Variant v;
        ProgramAyarlari::AyarDegeriOku(uint8_t(No), v);
        return Donusumler::VarMetin(v).trimmed();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace FinansEkranlari
