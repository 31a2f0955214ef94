#include "core/lib/VeriKumesiHarfKurali.h"
#include "core/lib/Donusumler.h"
#include "platform/data/DataSet.h"

namespace Donusumler {

void VeriKumesiHarfKuraliniKur() {
    SetTextCaseFold(&HarfDuyarsizBicimTR);
}

} // namespace Donusumler
