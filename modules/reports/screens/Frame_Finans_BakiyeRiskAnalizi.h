#pragma once
// "RİSK ANALİZ RAPORU": every current account's risk against its limit.
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/reports/RiskAnalizi.h"

class TFinans_BakiyeRiskAnalizi : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TFinans_BakiyeRiskAnalizi(QWidget* Parent = nullptr);
    void Hazirla();

private:
    TcxGridColumn *fSn, *fKodu, *fUnvani, *fLimit, *fAcik, *fCekSenet, *fKarsiliksiz, *fIrsaliye, *fToplam,
        *fOran, *fDurum;
};
