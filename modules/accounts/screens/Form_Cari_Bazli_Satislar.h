#pragma once
// The sales invoices of a period totalled per current account and document currency.
#include "ui/framework/RaporCercevesi.h"

namespace MurvaExpress {
class TvxTarihAraligi;
}

class TFatura_Cari_Bazli_Satislar : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TFatura_Cari_Bazli_Satislar(QWidget* Parent = nullptr);

    MurvaExpress::TvxTarihAraligi* aTarihAraligi = nullptr;
    void FrameKontrol1KomutHazirla();
    // The sales-invoice list of the focused account and the same period.
    void FaturaListesi();

private:
    std::vector<TcxGridColumn*> fSutunlar;
};
