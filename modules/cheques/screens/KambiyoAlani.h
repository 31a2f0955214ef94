#pragma once
// The kinds the cheque screens' rows and columns belong to, and the editors the screens share.
#include "modules/cheques/KambiyoKurallari.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"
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

// A date as the cheque lists' cells hold it: an empty date as a blank cell, any other as its day
// number.
Variant TarihHucresi(TDateTime T);

// A date of a criterion, empty, under that name.
MurvaExpress::TvxDateEdit* BosTarih(QWidget* Sahip, const char* Ad);
// The account group of a cheque list: the account's code (aCariKodu) with its name (aUnvan) under
// it; the code's list button picks an account, shown by Etiket. Leaving the code is the screen's.
QGroupBox* CariGrubu(QWidget* Sahip, const QString& Baslik, KodGirisi::TvxKodEdit*& Kod, TcxLabel*& Unvan,
                     QString (*Etiket)(const Kitaplik::TCariKaydi&));

} // namespace KambiyoEkranlari
