#pragma once
// What the data layers (the design model, the schema upgrade, the data layer) show the user: a plain
// message window and the standard warning box. The screen framework installs the real one at
// start-up (VeriMesajlariAyarla); tests install fakes. The base writes a plain message to the Qt
// warning log, and a warning box becomes a plain message. Main thread only.
#include <QString>

namespace VeriTasarimi {

class TVeriMesajlariArayuzu {
public:
    virtual ~TVeriMesajlariArayuzu() = default;

    virtual void DuzMesaj(const QString& Metin);
    virtual void UyariKutusu(const QString& Metin, const QString& /*Baslik*/) { DuzMesaj(Metin); }
};

// Not owned; nullptr restores the base. Answers the one installed before (nullptr: none).
TVeriMesajlariArayuzu* VeriMesajlariAyarla(TVeriMesajlariArayuzu* Mesajlar);
TVeriMesajlariArayuzu& VeriMesajlari();

} // namespace VeriTasarimi
