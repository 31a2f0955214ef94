#pragma once
// The sales invoices of a period totalled per current account and document currency.
#include "modules/accounts/screens/CariRaporCercevesi.h"

namespace MurvaExpress {
class TvxTarihAraligi;
}

class TFatura_Cari_Bazli_Satislar : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TFatura_Cari_Bazli_Satislar(QWidget* Parent = nullptr);

    MurvaExpress::TvxTarihAraligi* aTarihAraligi = nullptr;
    void FrameKontrol1KomutHazirla();

private:
    std::vector<TcxGridColumn*> fSutunlar;
};
