/*
 * Both functions walk the view's rows through RowRecordIndex, one to turn a record into its place,
 * the other to list the records in that order.
 */
#include "ui/framework/SiraNumarasi.h"

#include "platform/ui/GridTableView.h"

namespace MurvaExpress {

void SiraNumarasiGoster(TcxGridTableView* View, int Sutun) {
    View->Columns(Sutun)->OnGetDisplayText = [View](TcxGridColumn*, int Kayit, QString& Metin) {
        // Searched at each call, so a new sorting needs no update; a record on row 2 shows "3.".
        for (int r = 0; r < View->RowCount(); ++r)
            if (View->RowRecordIndex(r) == Kayit) {
                Metin = QString::number(r + 1) + u'.';
                return;
            }
        Metin.clear();
    };
}

std::vector<int> GorunenKayitlar(const TcxGridTableView* View, int KayitSayisi) {
    std::vector<int> sira;
    sira.reserve(size_t(View->RowCount()));
    for (int r = 0; r < View->RowCount(); ++r)
        if (const int k = View->RowRecordIndex(r); k >= 0 && k < KayitSayisi) sira.push_back(k);
    return sira;
}

} // namespace MurvaExpress
