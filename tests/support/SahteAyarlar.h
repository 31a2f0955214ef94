#pragma once
// The program's settings row as a test gives it: the values a test sets, Deger (Null unless set) for
// every other column.
#include "core/lib/ProgramAyarlari.h"

#include <QMap>
#include <stdexcept>

namespace TestSupport {

class TSahteAyarlar : public ProgramAyarlari::TAyarKaynagi {
public:
    bool Acik() const override { return AcikMi; }
    void Ac() override {
        AcikMi = true;
        ++AcilisSayisi;
    }
    Variant AlanDegeri(const QString& Alan) override { return Degerler.value(Alan, Deger); }
    QMap<QString, Variant> Degerler;
    Variant Deger = Variant::null(); // every column not in Degerler
    bool AcikMi = true;
    int AcilisSayisi = 0;
};

// The same, the program's settings while it lives.
class TKuruluSahteAyarlar : public TSahteAyarlar {
public:
    TKuruluSahteAyarlar() { ProgramAyarlari::AyarKaynagiAyarla(this); }
    ~TKuruluSahteAyarlar() override { ProgramAyarlari::AyarKaynagiAyarla(nullptr); }
    TKuruluSahteAyarlar(const TKuruluSahteAyarlar&) = delete;
    TKuruluSahteAyarlar& operator=(const TKuruluSahteAyarlar&) = delete;
};

// A settings source not open yet, as the main window has it before a firm-year is open: every read
// raises, as the settings data set does.
class TKapaliAyarlar final : public ProgramAyarlari::TAyarKaynagi {
public:
    bool Acik() const override { return false; }
    void Ac() override {}
    Variant AlanDegeri(const QString&) override { throw std::runtime_error("ayar tablosu açık değil"); }
};

} // namespace TestSupport
