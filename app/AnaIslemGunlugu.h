#pragma once
// The main window's answer to what a screen's command object tells: a failed work's error goes to
// the main window (an editor's own error is handled there, any other shows under "HATA !"). The
// notices of a work's progress are dropped and no record log is kept, as the base does.
#include "ui/framework/IslemGunluguArayuzu.h"

class TAna;

class TAnaIslemGunlugu final : public MurvaExpress::TIslemGunluguArayuzu {
public:
    explicit TAnaIslemGunlugu(TAna& Ana) : fAna(Ana) {}

    void IslemHatasi(const std::exception& Hata) override;

private:
    TAna& fAna;
};
