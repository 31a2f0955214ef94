#pragma once
// What the library asks of the two program-wide objects the main window makes: the data module
// (core/db) and the operation-result pop-up (ui/framework). The library holds them through these
// small interfaces, so it depends on neither layer above it.
#include "core/lib/Numaralandirmalar.h"

#include <QString>
#include <cstdint>

namespace Kitaplik {

class TKavlorDataArayuzu {
public:
    virtual ~TKavlorDataArayuzu() = default;
    // Grup_Adi of the group of this kind and code in the shared group list (filled when needed);
    // empty when there is none.
    virtual QString GrupAdi(const QString& Kod, TGrupTuru GrupTuru) = 0;
};

class TIslemMesajiArayuzu {
public:
    virtual ~TIslemMesajiArayuzu() = default;
    // Shows how an operation ended for Milisaniye milliseconds; Metin counts only for imtOzel.
    virtual void Goster(TIslemMesajituru MesajTuru, const QString& Metin, int32_t Milisaniye) = 0;
};

} // namespace Kitaplik
