#pragma once
// "MÜŞTERİ GÖRÜŞME NOTLARI": the received orders of one customer or of all, by order date and due
// date, with their descriptions, notes and amounts, read-only; an order opens in the general
// received-order screen or goes to the document conversion.
#include "modules/documents/screens/BelgeListeTabani.h"

class TTeleMarketGorusmeNotlari : public TBelgeListeFormu {
    Q_OBJECT
public:
    explicit TTeleMarketGorusmeNotlari(QWidget* parent = nullptr);

    MurvaExpress::TvxTarihAraligi* aTarih = nullptr;
    MurvaExpress::TvxTarihAraligi* aVade = nullptr;

    // Prepare: both ranges checked, then the list.
    void Hazirla();
    void Donustur();
};
