#pragma once
// A fake of the program start's interface for the time of a test: a Caps Lock state to set, the
// main window it names, and counts of the restarts and ends asked for.
#include "app/start/BaslangicArayuzu.h"

struct TSahteBaslangic final : TBaslangicArayuzu {
    bool BuyukHarf = false;
    QWidget* Ana = nullptr;
    int Sonlandi = 0, Baslatildi = 0;

    TSahteBaslangic() { BaslangicArayuzunuAyarla(this); }
    ~TSahteBaslangic() override { BaslangicArayuzunuAyarla(nullptr); }
    TSahteBaslangic(const TSahteBaslangic&) = delete;
    TSahteBaslangic& operator=(const TSahteBaslangic&) = delete;

    bool BuyukHarfKilidiAcik() override { return BuyukHarf; }
    QWidget* AnaPencere() override { return Ana; }
    bool YenidenBaslat() override {
        ++Baslatildi;
        return true;
    }
    void Sonlandir() override { ++Sonlandi; }
};
