#pragma once
// "STOK AÇILIŞ FİŞİ": the opening quantity, unit price and warehouse of every stock card in one
// grid. Saving stores each changed row as the stock's opening document, all rows together.
#include "modules/accounts/screens/CariRaporCercevesi.h"
#include "modules/stock/belgeler/StokAcilisFisi.h"

class TcxButtonEdit;
class QPushButton;
namespace MurvaExpress {
class TvxDateEdit;
}

class TStok_AcilisFisi : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TStok_AcilisFisi(QWidget* Parent = nullptr);

    MurvaExpress::TvxDateEdit* aAcilisTarihi = nullptr;
    TcxButtonEdit* aDepo = nullptr;
    QPushButton* aSifirlama = nullptr;
    bool DegerGirildi = false;

    // Opens the list and focuses the quantity of that opening document's stock.
    void Ac(int IslemID);
    void AcilisListesiHazirla();
    // False when a row cannot be saved (told in the message box) or the save failed.
    bool Kaydet();
    void aSifirlamaClick();
    // Leaving the default warehouse: an unknown code opens the warehouse picker.
    void aDepoExit();
    // A double click on a row: the stock card; after a save the list is prepared again.
    void StokKartiniAc();
    const std::vector<StokAcilisFisi::TAcilisSatiri>& Satirlar() const { return fSatirlar; }
    // Reads a row's cell back after an edit, as the grid's edit would.
    void HucreDegisti(int Satir, TcxGridColumn* Sutun);
    TcxGridColumn *grListeMIKTAR = nullptr, *grListeBIRIMFIYAT = nullptr, *grListeACILISTUTARI = nullptr,
                  *grListeBIRIMFIYATDOVIZ = nullptr, *grListeACILISTUTARIDOVIZ = nullptr,
                  *grListeDEPOKODU = nullptr, *grListeISLEMID = nullptr;

private:
    void SatiriYaz(int Satir);
    std::vector<StokAcilisFisi::TAcilisSatiri> fSatirlar;
    TcxGridColumn *fSNo = nullptr, *fID = nullptr, *fKod = nullptr, *fAd = nullptr, *fBirim = nullptr,
                  *fDoviz = nullptr, *fDegisti = nullptr;
    bool fHesaplaniyor = false;
};

// The screen's single instance, created hidden on first use.
TStok_AcilisFisi* Stok_AcilisFisiOrnegi();
