#pragma once
// "TAKSİTLER LİSTESİ": the instalments of the instalment plans with their state, by account, state,
// document date and due date; a plan opens in its detail form from here, new or focused.
#include "core/db/KitaplikCari.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/reports/TaksitListesi.h"

class QComboBox;
class QShowEvent;
class TcxImageComboBoxProperties;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
}

class TTaksit_Listesi : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TTaksit_Listesi(QWidget* Parent = nullptr);

    KodGirisi::TvxKodEdit* aCariKodu = nullptr;
    TcxLabel* aUnvan = nullptr;
    MurvaExpress::TvxDateEdit *aTarih1 = nullptr, *aTarih2 = nullptr, *aVade1 = nullptr, *aVade2 = nullptr;
    QComboBox* aDurumu = nullptr;
    Kitaplik::TCariKaydi CariKaydi;

    void Hazirla();
    TaksitListesi::TKosullar Kosullar() const;
    QMap<QString, Variant> Degiskenler() const;
    void PlanAc(int IslemID);

    // The state column's two texts, each with its own picture.
    static TcxImageComboBoxProperties& DurumResimleri();

protected:
    // The user's saved layout of the list and the grid menu, on the first showing.
    void showEvent(QShowEvent* Olay) override;

private:
    bool fTasarimYuklendi = false;
    TcxGridColumn *fSn, *fID, *fIslemID, *fIslemKodu, *fTabloKodu, *fDurum, *fUnvan, *fBelgeNo, *fTarih,
        *fVade, *fTaksitNo, *fDoviz, *fBorc, *fDovizliBorc;
};
