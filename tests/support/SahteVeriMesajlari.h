#pragma once
// The data layers' plain messages and warning boxes caught for a test: installs itself over the one
// installed before and puts that back when it goes. What it is given no handler for goes to the base.
#include "core/schema/VeriMesajlariArayuzu.h"

#include <functional>
#include <utility>

struct TSahteVeriMesajlari final : VeriTasarimi::TVeriMesajlariArayuzu {
    std::function<void(const QString& Metin)> Duz;
    std::function<void(const QString& Metin, const QString& Baslik)> Uyari;
    explicit TSahteVeriMesajlari(std::function<void(const QString&)> D = {})
        : Duz(std::move(D)), fOnceki(VeriTasarimi::VeriMesajlariAyarla(this)) {}
    ~TSahteVeriMesajlari() override { VeriTasarimi::VeriMesajlariAyarla(fOnceki); }
    TSahteVeriMesajlari(const TSahteVeriMesajlari&) = delete;
    TSahteVeriMesajlari& operator=(const TSahteVeriMesajlari&) = delete;
    void DuzMesaj(const QString& m) override {
        if (Duz)
            Duz(m);
        else
            TVeriMesajlariArayuzu::DuzMesaj(m);
    }
    void UyariKutusu(const QString& m, const QString& b) override {
        if (Uyari)
            Uyari(m, b);
        else
            TVeriMesajlariArayuzu::UyariKutusu(m, b);
    }

private:
    VeriTasarimi::TVeriMesajlariArayuzu* fOnceki;
};
