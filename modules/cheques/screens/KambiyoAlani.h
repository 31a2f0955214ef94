#pragma once
// The band rows the cheque screens lay their own editors out with, and the editors they share.
#include "modules/cheques/KambiyoKurallari.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/ListeSutunlari.h"

class QGroupBox;
class QWidget;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace Kitaplik {
struct TCariKaydi;
}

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

// The document kinds a row or a column of the cheque screens belongs to (SutunTurleri).
inline constexpr unsigned kCekler = MurvaExpress::SutunTurleri(KambiyoKurallari::ktAlinanCek,
                                                               KambiyoKurallari::ktVerilenCek),
                          kSenetler = MurvaExpress::SutunTurleri(KambiyoKurallari::ktAlinanSenet,
                                                                 KambiyoKurallari::ktVerilenSenet),
                          kAlinanlar = MurvaExpress::SutunTurleri(KambiyoKurallari::ktAlinanCek,
                                                                  KambiyoKurallari::ktAlinanSenet),
                          kVerilenler = MurvaExpress::SutunTurleri(KambiyoKurallari::ktVerilenCek,
                                                                   KambiyoKurallari::ktVerilenSenet);

// A date of a criterion, empty, under that name.
MurvaExpress::TvxDateEdit* BosTarih(QWidget* Sahip, const char* Ad);
// The account group of a cheque list: the account's code (aCariKodu) with its name (aUnvan) under
// it; the code's list button picks an account, shown by Etiket. Leaving the code is the screen's.
QGroupBox* CariGrubu(QWidget* Sahip, const QString& Baslik, KodGirisi::TvxKodEdit*& Kod, TcxLabel*& Unvan,
                     QString (*Etiket)(const Kitaplik::TCariKaydi&));

} // namespace KambiyoEkranlari
