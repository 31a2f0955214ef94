#pragma once
// The cheque and note slip lists: the headers of the slips that move cheques (or notes), newest
// first, by slip date, average due date, account and whether they concern received or issued
// documents. Every filter value is a bound parameter.
#include "modules/cheques/KambiyoBordrosu.h"

#include <vector>

namespace fb {
class Database;
}

namespace KambiyoBordroListesi {

struct TBordroSuzgeci {
    bool Senet = false;                     // the note slips; otherwise the cheque slips
    bool Alinan = true, Verilen = true;     // neither ticked lists both
    TDateTime Tarih1, Tarih2, Vade1, Vade2; // empty: no limit
    QString CariKod;
};

// The slip kinds the filter lists.
std::vector<int> IslemKodlari(const TBordroSuzgeci& S);
// Every column of the slip headers, by date and id, newest first.
KambiyoBordrosu::TSecimSorgusu BordroSorgusu(const TBordroSuzgeci& S);
std::vector<OrtakIslemler::TIslemListesiKaydi> Bordrolar(fb::Database& Db, const TBordroSuzgeci& S);

} // namespace KambiyoBordroListesi
