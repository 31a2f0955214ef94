#pragma once
// What the bank and cash statements' movement views share: the running balances and the row
// numbers, written again over the rows in the order they are shown whenever the view is arranged.
#include "modules/finance/HesapHareketleri.h"

#include <QColor>

class TcxGridColumn;
class TcxGridTableView;

namespace HesapHareketGridi {

struct TSutunlar {
    TcxGridColumn *SiraNo, *Borc, *Alacak, *BorcBakiye, *AlacakBakiye, *BorcDoviz, *AlacakDoviz,
        *BorcBakiyeDoviz, *AlacakBakiyeDoviz;
};
// The columns by their names after the view's prefix ("SIRANO", "Borc", "BorcBakiyeDoviz" …).
TSutunlar SutunlariBul(TcxGridTableView* Gorunum, const QString& Onek);

// Groups expanded, then one pass over the shown data rows; safe to call from the view's own
// arrangement (a nested call does nothing).
void BakiyeleriHesapla(TcxGridTableView* Gorunum, const TSutunlar& Sutunlar);

// The view's balances follow its sort, filter and grouping from now on.
void BakiyeleriIzle(TcxGridTableView* Gorunum, const TSutunlar& Sutunlar);

// A marked row's background: its own colour mixed half and half with blue lightened by 128.
QColor IsaretliZemin(const QColor& Zemin);
// Rows whose check column is ticked are drawn on the marked background (a selected cell keeps the
// selection's colour).
void IsaretlileriBoya(TcxGridTableView* Gorunum, TcxGridColumn* Isaret);

} // namespace HesapHareketGridi
