#pragma once
// Routines the list and statement screens call on their grid views: binding and releasing data
// sources, holding back repaints while several grids refill, running balances filled after a
// statement is loaded (in the rows' displayed order, across all groups), and narrowing a list
// query to the columns the user sees.
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QStringList>

class QObject;
class TDataSet;
class TcxGridColumn;
class TcxGridDBTableView;
class TcxGridTableView;

namespace GridVeriYardimcilari {

// A date as a cell's (or a print field's) value: the empty date as no value.
Variant TarihDegeri(TDateTime T);

void GridVeriKaynagiAta(TcxGridDBTableView* View, TDataSet* VeriKaynagi);
// The update bracket of every grid the component holds itself (not those of frames inside it).
void GridYenilemeDurdur(QObject* Frame);
void GridYenilemeBaslat(QObject* Bilesen);
// Every data-bound view inside the component, frames inside it included, lets go of its data set.
void GridVeriKaynaklariniBirak(QObject* Bilesen);

// Unpaid dues: local balance := running Σ(debit − credit), foreign balance := running
// Σ(foreign debit − foreign credit), both signed.
void GridAidatBakiyesi(TcxGridTableView* View, TcxGridColumn* Borc, TcxGridColumn* Alacak,
                       TcxGridColumn* DovizBakiye, TcxGridColumn* DovizAlacak, TcxGridColumn* DovizBorc,
                       TcxGridColumn* YerelBakiye);
// Running Σ(debit − credit) with "B" (0 or more) or "A" (below 0) in the kind column when there is
// one; Mutlak writes the absolute value as a floating-point number, else the signed amount. The
// balance column's filter is cleared afterwards (its values depend on the row order).
void GridBorcAlacakBakiyesi(TcxGridTableView* View, TcxGridColumn* Borc, TcxGridColumn* Alacak, bool Mutlak,
                            TcxGridColumn* Tur, TcxGridColumn* Bakiye);
// Split balances: a positive total goes to the debit balance cell, a negative one (as its absolute
// value) to the credit balance cell, a zero total leaves both empty; the same in the currency.
void GridBorcAlacakBakiyesiDovizli(TcxGridTableView* View, TcxGridColumn* Borc, TcxGridColumn* Alacak,
                                   TcxGridColumn* DovizAlacakBakiye, TcxGridColumn* DovizBorcBakiye,
                                   TcxGridColumn* DovizAlacak, TcxGridColumn* DovizBorc,
                                   TcxGridColumn* AlacakBakiye, TcxGridColumn* BorcBakiye);
// Running stock quantity: Σ(incoming − outgoing), signed, four decimals.
void GridStokMiktarBakiyesi(TcxGridTableView* View, TcxGridColumn* Giren, TcxGridColumn* Cikan,
                            TcxGridColumn* Bakiye);

QString SutunAlanAdi(const QString& ViewAdi, const QString& SutunAdi);
// The list query narrowed to the columns in use (tag 1 always, tag 3 never, others when visible or
// grouped), by the columns' names after the view's name.
void GridSorgusuOlustur(TcxGridTableView* View, QStringList& SQL);
// The same by each column's bound field name; columns without one are left out.
void GridSorgusuOlusturDB(TcxGridDBTableView* View, QStringList& SQL);

} // namespace GridVeriYardimcilari
