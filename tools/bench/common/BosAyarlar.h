#pragma once
// The program's settings row as a benchmark gives it: open, every column Null (the defaults).
#include "core/lib/ProgramAyarlari.h"

namespace bench {

class TBosAyarlar : public ProgramAyarlari::TAyarKaynagi {
public:
    bool Acik() const override { return true; }
    void Ac() override {}
    Variant AlanDegeri(const QString&) override { return Variant::null(); }
};

} // namespace bench
