#pragma once
// The program's settings row as a test gives it: the values a test sets, Null for every other column.
#include "core/lib/ProgramAyarlari.h"

#include <QMap>

namespace TestSupport {

class TSahteAyarlar : public ProgramAyarlari::TAyarKaynagi {
public:
    bool Acik() const override { return true; }
    void Ac() override {}
    Variant AlanDegeri(const QString& Alan) override { return Degerler.value(Alan, Variant::null()); }
    QMap<QString, Variant> Degerler;
};

// The same, the program's settings while it lives.
class TKuruluSahteAyarlar final : public TSahteAyarlar {
public:
    TKuruluSahteAyarlar() { ProgramAyarlari::AyarKaynagiAyarla(this); }
    ~TKuruluSahteAyarlar() override { ProgramAyarlari::AyarKaynagiAyarla(nullptr); }
    TKuruluSahteAyarlar(const TKuruluSahteAyarlar&) = delete;
    TKuruluSahteAyarlar& operator=(const TKuruluSahteAyarlar&) = delete;
};

} // namespace TestSupport
