#pragma once
// The VAT and special-consumption-tax (ÖTV) breakdown a printed document lists: one row per rate
// with the taxable base and the tax, in local money and in the document's currency, gathered from
// the document screen's line grid into the shared module's "KDV Hesapları" and "ÖTV Hesapları".
#include "modules/common/OrtakRaporTablolari.h"
#include "platform/types/Currency.h"
#include "platform/types/Variant.h"

class TMemData;

namespace OrtakIslemler {

// What the breakdown reads of a grid: every record of the view's data, in order, whatever the view
// filters or collapses. The document screens answer it from their line grids.
class IIzgaraVerisi {
public:
    virtual ~IIzgaraVerisi() = default;
    virtual int KayitSayisi() const = 0;
    // The cell's value (Null when empty).
    virtual Variant HucreDegeri(int Kayit, int Sutun) const = 0;
};

// Fills the table from the grid: one row per rate in the order the rates first appear. Rates are
// read as whole numbers (anything else is 0); amounts as numbers (anything else is 0) rounded to
// four places. BosOranlariAtla: lines with a rate of 0 or less are left out (ÖTV).
void VergiDokumuHesapla(TMemData& Tablo, const IIzgaraVerisi& Izgara, int OranSutunu, int MatrahSutunu,
                        int DovizVergiSutunu, int DovizMatrahSutunu, int VergiSutunu, bool BosOranlariAtla);
// True, and the table on that rate's row, when the table has one.
bool OranSatiriBul(TMemData& Tablo, int Oran);

// The same on the shared module's tables (Ortak must exist).
void KdvDokumuHesapla(const IIzgaraVerisi& Izgara, int OranSutunu, int MatrahSutunu, int DovizVergiSutunu,
                      int DovizMatrahSutunu, int VergiSutunu);
void OtvDokumuHesapla(const IIzgaraVerisi& Izgara, int OranSutunu, int MatrahSutunu, int DovizVergiSutunu,
                      int DovizMatrahSutunu, int VergiSutunu);
bool KdvOranSatiriBul(int Oran);
bool OtvOranSatiriBul(int Oran);

// The chained discount (ZincirIskontoTutari) is one of the small shared routines of
// core/schema/OrtakIslemler.h.

} // namespace OrtakIslemler
