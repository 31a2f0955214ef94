#pragma once
// What a screen's command object (TIslem) tells the program around it: that a work starts, moves on
// and ends, the record-log entry of a finished work, and where a failed work's error goes. The main
// window installs the real one (IslemGunluguAyarla); tests install fakes. The base drops the notices,
// writes no log and shows a failure in the program's message box under "HATA !". Main thread only.
#include <QString>
#include <exception>

namespace MurvaExpress {

class TIslem;
struct TKayitGunluguBilgisi;

class TIslemGunluguArayuzu {
public:
    virtual ~TIslemGunluguArayuzu() = default;

    virtual void IslemBasladi(TIslem*) {}
    virtual void IslemBitti(TIslem*) {}
    virtual void IslemIlerledi(TIslem*, const QString& /*Aciklama*/, double /*Pozisyon*/) {}
    virtual void IlerlemeSayisiDegisti(TIslem*, double /*Sayi*/) {}
    // Whether finished works are logged; only then is the work asked for its entry (OnKayitGunlugu).
    virtual bool KayitGunluguTutulur() { return false; }
    virtual void KayitGunluguYaz(const TKayitGunluguBilgisi&) {}
    // A failed work's error, after the form is usable again.
    virtual void IslemHatasi(const std::exception& Hata);
};

// Not owned; nullptr restores the base.
void IslemGunluguAyarla(TIslemGunluguArayuzu* Gunluk);
TIslemGunluguArayuzu& IslemGunlugu();

} // namespace MurvaExpress
