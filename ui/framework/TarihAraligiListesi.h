#pragma once
// The period combo of list and report screens: filled with the fixed named periods, and the
// chosen period put into the screen's two date editors (the working year's months and years).
#include "core/lib/TarihAraliklari.h"
#include "ui/framework/VxDateEdit.h"

#include <initializer_list>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QWidget;
class TcxComboBox;

namespace TarihAraligiListesi {

using TarihAraliklari::TarihAraligiBugun;
using TarihAraliklari::TarihAraligiKontrol;

// For each combo: 20 drop-down rows and the 22 period items in place of its own.
void TarihAraligiListesiDoldur(std::initializer_list<TcxComboBox*> Listeler);
// The two editors from the combo's item; a separator or no item changes nothing.
void TarihAraligiDoldur(TcxComboBox* Liste, TcxDateEdit* IlkTarih, TcxDateEdit* SonTarih);
// Another working year opened: the combo (where there is one) on "Çalışılan Yıl" and the two dates
// moved into that year (an empty one stays empty); nothing while no working year is open.
void CalismaYilinaTasi(TcxComboBox* Liste, TcxDateEdit* IlkTarih, TcxDateEdit* SonTarih);

// A "Tarih Aralığı" box of plain widgets for a screen's criteria: the period combo ("aTarih", no period
// chosen yet) and the two dates ("aTarih1", "aTarih2", empty until set); choosing a period puts it into
// the dates.
struct TTarihAraligiKutusu {
    QGroupBox* Kutu;
    QComboBox* Aralik;
    QDateEdit *Ilk, *Son;
};
TTarihAraligiKutusu TarihAraligiKutusu(QWidget* Ust);
// The combo's period into the two dates (no period or a separator: nothing changes).
void TarihAraligiUygula(const QComboBox* Aralik, QDateEdit* Ilk, QDateEdit* Son);

// Another working year opened: the combo on "Çalışılan Yıl", its dates in the editors, and the dates
// moved into the working year (none before a firm-year is open).
void CalismaYiliAraligi(TcxComboBox* Liste, TcxDateEdit* IlkTarih, TcxDateEdit* SonTarih);

} // namespace TarihAraligiListesi
