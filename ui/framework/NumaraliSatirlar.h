#pragma once
// A list screen's grid filled anew from its engine's rows: a row per item, numbered "1.", "2." …
// in its number column; the screen writes the rest of each row.
#include "platform/types/Variant.h"
#include "platform/ui/GridTableView.h"

#include <QString>

// Empties the grid and appends a row per item of Liste, numbered in Sira; Ekle(Yaz, item) writes the
// row's other cells, Yaz(column, value) one cell of it.
template <class L, class E>
void NumaraliSatirlariDoldur(TcxGridTableView* Grid, const L& Liste, TcxGridColumn* Sira, E&& Ekle) {
    Grid->SetRecordCount(0);
    int n = 0;
    for (const auto& oge : Liste) {
        const int r = Grid->AppendRecord();
        const auto yaz = [Grid, r](TcxGridColumn* c, const Variant& V) { Grid->SetValue(r, c->Index(), V); };
        yaz(Sira, Variant(QStringLiteral("%1.").arg(++n)));
        Ekle(yaz, oge);
    }
}
