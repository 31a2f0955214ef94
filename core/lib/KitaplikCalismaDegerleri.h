#pragma once
// The process-wide values almost every screen reads: who is logged in, which firm and working
// year are open, where the databases and reports live, the lock date and the local currency.
// The start window and the main window fill them; everything else only reads them. Who is logged
// in and which firm-year is open are the run's session's (Oturum()).
#include "core/lib/KitaplikArayuzleri.h"
#include "core/lib/KitaplikOturum.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <cstdint>

namespace Kitaplik {

struct TCalismaDegerleri {
    QString VeriKlasoru;          // databases: YONETIM.FDB and DATA/; no trailing separator
    QString ProgramKlasoru;       // folder of the program file, with a trailing separator
    QString RaporKlasoru;         // report designs: the program's data "Raporlar" + separator
    QString YerelBelgelerKlasoru; // session setting "Yerel Belgelerim Klasörü"
    QString OrtakBelgelerKlasoru; // session setting "Ortak Belgelerim Klasörü"
    TDateTime KilitTarihi;        // no entries on or before it; the empty date: no lock
    QString YerelParaBirimi;
    bool IslemDurumuAcik = false; // a long operation with the progress bar is running
};

// The single set of values, alive for the whole run. Main thread only.
TCalismaDegerleri& CalismaDegerleri();

// The two program-wide objects the main window makes while it loads its working screens: the
// data module with the shared lookup lists and the operation-result pop-up. Not owned here;
// nullptr until they are made.
extern TKavlorDataArayuzu* KavlorData;
extern TIslemMesajiArayuzu* IslemMesaji;

// KilitTarihi from numbered setting 122 and YerelParaBirimi from setting 116; the main window
// calls it when it is shown and after the settings are saved.
void AyarlardanDegerleriOku();

} // namespace Kitaplik
