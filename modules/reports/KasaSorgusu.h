#pragma once
// The cash reports' queries on the cash rows of the movement table (TABLO_KODU 2, deleted documents
// left out): a fixed select, its conditions each with its parameter, and every row handed over.
#include "modules/common/KosulluSorgu.h"

namespace KasaSorgusu {

class TKasaSorgusu : public OrtakIslemler::TKosulluSorgu {
public:
    // Sql is the select up to and without WHERE; the cash-row conditions come first.
    explicit TKasaSorgusu(QString Sql);
    // The box's condition when a code is given.
    void Kasa(const QString& KasaKodu);
    // TARIH >= Tarih1 and TARIH <= Tarih2, each only when the date is not empty.
    void Aralik(TDateTime Tarih1, TDateTime Tarih2);
    // TARIH < Tarih: what is carried in to the date.
    void Oncesi(TDateTime Tarih);
};

} // namespace KasaSorgusu
