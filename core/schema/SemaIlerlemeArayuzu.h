#pragma once
// Where a schema upgrade reports its steps: the program's start shows them on the start window's
// progress page (SemaIlerlemeAyarla); tests install fakes. The base shows nothing. Main thread only.
#include <QString>

namespace VeriTasarimi {

enum class TGuncellemeAsamasi;

class TSemaIlerlemeArayuzu {
public:
    virtual ~TSemaIlerlemeArayuzu() = default;

    // The step, the object's place (1-based) among Toplam, and its name.
    virtual void SemaIlerleme(TGuncellemeAsamasi /*Asama*/, int /*Sira*/, int /*Toplam*/,
                              const QString& /*Nesne*/) {}
};

// Not owned; nullptr restores the base.
void SemaIlerlemeAyarla(TSemaIlerlemeArayuzu* Ilerleme);
TSemaIlerlemeArayuzu& SemaIlerlemesi();

} // namespace VeriTasarimi
