#pragma once
// The opening balances of every current account in one grid: balance kind, local amount and, for a
// foreign-currency account, the amount in its currency with its rate and a maturity. Saving
// stores each changed row as the account's opening document.
#include "modules/accounts/CariAcilisFisi.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"

class TvxDateEdit;
namespace MurvaExpress {
class TvxDateEdit;
}

class TCari_HesapAcilisFisi : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TCari_HesapAcilisFisi(QWidget* Parent = nullptr);

    MurvaExpress::TvxDateEdit* aAcilisTarihi = nullptr;
    bool DegerGirildi = false;

    // Opens the screen's list and focuses the opening of that document.
    void Ac(int IslemID);
    void AcilisDegerleriniYukle();
    // False when a row cannot be saved (told in the message box) or the save failed.
    bool Kaydet();
    void Islem_BakiyeleriSifirlaGerceklestir();
    void Islem_CariyeGoreKurBulGerceklestir();
    // A double click on a row: the account card on the row's account; after a save the list is
    // prepared again (asking first when values were entered) and the account focused.
    void HesapKartiniAc();
    const std::vector<CariAcilisFisi::TAcilisSatiri>& Satirlar() const { return fSatirlar; }
    // Writes the editors' values of a row into the grid as an edit would.
    void HucreDegisti(int Satir, TcxGridColumn* Sutun);
    TcxGridColumn *grListeBAKIYETIPI = nullptr, *grListeACILISTUTARI = nullptr, *grListeDOVIZKURU = nullptr,
                  *grListeACILISTUTARIDOVIZ = nullptr, *grListeVADE = nullptr;

private:
    void SatiriYaz(int Satir);
    std::vector<CariAcilisFisi::TAcilisSatiri> fSatirlar;
    TcxGridColumn *fSNo, *fIslemID, *fID, *fDegisti, *fKod, *fAd, *fDoviz;
    bool fHesaplaniyor = false;
};

// The screen's single instance, created hidden on first use.
TCari_HesapAcilisFisi* Cari_HesapAcilisFisiOrnegi();
