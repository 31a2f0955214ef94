#pragma once
// "GENEL DURUM RAPORU": what the firm has and what it owes on a status date.
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/reports/GenelDurumRaporu.h"

class TcxImageComboBox;
namespace MurvaExpress {
class TvxDateEdit;
}

class TFinans_Genel_Durum_Raporu : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TFinans_Genel_Durum_Raporu(QWidget* Parent = nullptr);
    void Hazirla();

    MurvaExpress::TvxDateEdit* aTarih2 = nullptr;
    TcxImageComboBox* aOrjinalDoviz = nullptr;
    TcxGridColumn *grSolAciklama, *grSolTutar, *grSolDoviz, *grSagAciklama, *grSagTutar, *grSagDoviz,
        *grListeSeviye;

private:
    void TutarSutunlari();
};
