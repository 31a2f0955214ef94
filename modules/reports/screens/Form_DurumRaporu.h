#pragma once
// "KARŞILAŞTIRMALI DURUM RAPORU": the firm's position on two dates side by side.
#include "ui/framework/RaporCercevesi.h"

namespace MurvaExpress {
class TvxDateEdit;
}

class TFinans_DurumRaporu : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TFinans_DurumRaporu(QWidget* Parent = nullptr);
    void Hazirla();

    MurvaExpress::TvxDateEdit *aDonem1 = nullptr, *aDonem2 = nullptr;
    TcxGridColumn *grSatirNo, *grMevcutAciklama, *grMevcutDonem1, *grMevcutDonem2, *grMevcutFark,
        *grMevcutDegisim, *grKaynakAciklama, *grKaynakDonem1, *grKaynakDonem2, *grKaynakFark,
        *grKaynakDegisim;

private:
    void BasliklariYaz();
};
