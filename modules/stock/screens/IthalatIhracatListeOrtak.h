#pragma once
// What the import and the export file lists share: the account filter, the files read under the
// busy cursor and written into the list's grid, the state column, the print's variables and mail,
// the file card opened on a new or the focused file, and the delete of a file no document line
// carries.
#include "modules/stock/IthalatIhracatListeleri.h"
#include "platform/types/Variant.h"

#include <QMap>
#include <QString>
#include <vector>

class QWidget;
class TcxGridColumn;
class TcxGridTableView;
class TcxLabel;
namespace fb {
class Database;
}
namespace Kitaplik {
struct TCariKaydi;
}
namespace KodGirisi {
class TvxKodEdit;
}

namespace IthalatIhracatListeEkrani {

using IthalatIhracatListeleri::TDosyaSatiri;

// The account filter: the code editor (checked on leaving it, its list button opening the account
// list) and its title beside it, set up once the screen's band has made them.
void CariFiltresiKur(KodGirisi::TvxKodEdit* Kod, TcxLabel* Unvan);
// The same as a band row's set-up, for a screen whose members are aCariKodu and aUnvan.
template <class F> void CariFiltresiHazirla(F& Ekran) {
    CariFiltresiKur(Ekran.aCariKodu, Ekran.aUnvan);
}
// The account filtered on; false when the editor is empty or names no account.
bool FiltreCarisi(const KodGirisi::TvxKodEdit* Kod, Kitaplik::TCariKaydi& Cari);

// The files of the kind (0 import, 1 export) under the busy cursor "Hazırlanıyor...".
std::vector<TDosyaSatiri> DosyalariOku(fb::Database& Db, int Tip,
                                       IthalatIhracatListeleri::TDurumFiltresi Durum, const QString& CariKodu,
                                       TDateTime Tarih1, TDateTime Tarih2);
// The files into the grid, one row each: every field goes into the column named Onek + its field
// name ("DOSYA_NO", "TARIH_ACILIS", ...; "SNo" the row number "n.") that the grid has.
void DosyalariYaz(TcxGridTableView* Grid, const QString& Onek, const std::vector<TDosyaSatiri>& Dosyalar);
// The file of the grid's focused row (none when there is none) and the row of a file by its id.
const TDosyaSatiri* OdaktakiDosya(const std::vector<TDosyaSatiri>& Dosyalar, const TcxGridTableView* Grid);
void DosyaOdakla(const std::vector<TDosyaSatiri>& Dosyalar, TcxGridTableView* Grid, int ID);

// The state column: "Kapalı" for a closed file ("F"), "Açık" otherwise.
void DurumSutunu(TcxGridColumn* Sutun);

// The print's variables: the opening date range, the state shown, the filtered account's title
// and the report's name.
QMap<QString, Variant> RaporDegiskenleri(TDateTime Tarih1, TDateTime Tarih2, const QString& Durum,
                                         const KodGirisi::TvxKodEdit* Kod, const QString& RaporAdi);
// The mail goes to the account filtered on, to no one without it.
void PostaAlicisiAyarla(const KodGirisi::TvxKodEdit* Kod);
// Setting 117: the list prepares itself as soon as it is made.
bool OtomatikHazirla();

// The file card on a new file of the kind (Dosya null) or on the given one, titled for the kind;
// true when it saved, with the id of the saved file.
bool DosyaKartiAc(int Tip, const TDosyaSatiri* Dosya, int& KayitID);
// The file deleted after the user confirmed; refused (told, the focus on Odak) while a document
// line carries its number, also one written meanwhile. True when it went.
bool DosyaSil(fb::Database& Db, int Tip, const TDosyaSatiri& Dosya, QWidget* Odak);

} // namespace IthalatIhracatListeEkrani
