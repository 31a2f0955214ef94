#pragma once
// Codes shown as names in grids and vertical grids: a grid column (or a pivot field) made a lookup
// of one of the shared data module's lists by its index, the filtering lookups of group codes,
// import and export files, sales representatives and warehouses with their pick lists, and the
// rate editor filled from an account's rate kind.
#include "platform/types/DateTime.h"

#include <QString>

class TcxCustomEdit;
class TcxGridColumn;
class TcxLookupComboBoxProperties;
class TDataSource;
namespace Kitaplik {
struct TCariKaydi;
}
namespace MurvaExpress {
class TvxFilterLookupProperties;
}

namespace KodLookuplari {

// The column's lookup properties (and the pivot field's, when given) take the list of the index:
// its data set, key field and list field; any other index leaves them without a list.
void GrupSutunuAyarla(TcxGridColumn* Sutun, int LookupIndex,
                      TcxLookupComboBoxProperties* PivotAlani = nullptr);
// The same on lookup properties directly.
void GrupLookupAyarla(TcxLookupComboBoxProperties* Ozellikler, int LookupIndex);

// A vertical-grid row's filtering lookup over a list of Kod and Aciklama; nothing without a source.
void FiltreliLookupAyarla(MurvaExpress::TvxFilterLookupProperties* Ozellikler, int GrupTuru,
                          TDataSource* Kaynak);
void IthalatIhracatLookupAyarla(MurvaExpress::TvxFilterLookupProperties* Ozellikler, TDataSource* Kaynak,
                                int DosyaTuru);
void PlasiyerLookupAyarla(MurvaExpress::TvxFilterLookupProperties* Ozellikler, TDataSource* Kaynak);
void DepoLookupAyarla(MurvaExpress::TvxFilterLookupProperties* Ozellikler, TDataSource* Kaynak);

// Unless DegeriKoru or the date is empty, the editor takes the rate of the currency for the
// account's rate kind on that date.
void DovizKuruEditorDoldur(TcxCustomEdit* Editor, const QString& DovizKodu, const Kitaplik::TCariKaydi& Cari,
                           bool DegeriKoru, TDateTime Tarih);

} // namespace KodLookuplari
