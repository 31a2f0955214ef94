#pragma once
// The band rows the cheque screens lay their own editors out with, and the editors they share.
#include "ui/framework/FiltreBandi.h"

class QWidget;

// A line of a group of a cheque screen: the screen's own editor under its caption, on the kinds given
// (SutunTurleri; 0: every kind).
template <class F>
constexpr MurvaExpress::TFiltreSatiri<F> KambiyoAlani(const char16_t* Grup, const char16_t* Baslik,
                                                      MurvaExpress::TFiltreUyesi<F> Uye, unsigned Turler = 0,
                                                      unsigned Bayraklar = 0) {
    return {.Uye = Uye,
            .Grup = Grup,
            .Baslik = Baslik,
            .Bayraklar = Bayraklar | MurvaExpress::fbHazir,
            .Degisince = MurvaExpress::fdYok,
            .Turler = Turler};
}

namespace KambiyoEkranlari {

// A date of a criterion, empty, under that name.
MurvaExpress::TvxDateEdit* BosTarih(QWidget* Sahip, const char* Ad);

} // namespace KambiyoEkranlari
