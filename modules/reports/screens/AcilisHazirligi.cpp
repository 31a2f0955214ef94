#include "modules/reports/screens/AcilisHazirligi.h"

#include "core/lib/ProgramAyarlari.h"
#include "ui/framework/MurvaFrames.h"

namespace RaporAcilisi {

bool OtomatikHazirlaAcik() {
    Variant deger;
    try {
        ProgramAyarlari::AyarDegeriOku(117, deger);
    } catch (...) {
        return false;
    }
    if (deger.isNullOrEmpty()) return false;
    // The setting reads as a Boolean ("Evet" stored); a text value counts when it is "Evet".
    if (deger.type() == varBoolean) return deger.toBool();
    return deger.toString().trimmed() == QStringLiteral("Evet");
}

bool AcilistaHazirla(TFrameKontrol* Kontrol) {
    if (!Kontrol || !OtomatikHazirlaAcik()) return false;
    Kontrol->Hazirla();
    return true;
}

} // namespace RaporAcilisi
