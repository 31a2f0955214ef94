#pragma once
// "ÜRETİM PLANLAMA": for a planned quantity of a product made by one of its recipes, the materials
// needed, their cost at current prices, the stock on hand and the shortage. Nothing is written.
#include "modules/stock/belgeler/UretimPlanlama.h"
#include "ui/framework/RaporCercevesi.h"

class TcxButtonEdit;
class TcxTextEdit;
class QDoubleSpinBox;
class QLabel;
namespace MurvaExpress {
class TvxDateEdit;
}

class TUretim_Planlama : public RaporCercevesi::TRaporCercevesi {
    Q_OBJECT
public:
    explicit TUretim_Planlama(QWidget* Parent = nullptr);

    TcxButtonEdit* aUretilecekUrun = nullptr;
    TcxButtonEdit* aUretimRecetisi = nullptr; // the recipe's id, typed or picked from the product's recipes
    QLabel *aStokAdi = nullptr, *aReceteAciklama = nullptr;
    QDoubleSpinBox *aCarpan = nullptr, *aUretimMiktari = nullptr, *aBazUretimMiktari = nullptr;
    MurvaExpress::TvxDateEdit* aHesapTarihi = nullptr;

    // A new plan: every editor emptied, the multiplier 1, the price date today.
    void Yeni();
    // The product's code typed or picked: the recipe and the lines go.
    void UrunDegisti();
    // The recipe chosen: checked against the product, its lines loaded, priced and scaled. False
    // (told in the message box) when it is not one of the product's recipes.
    bool ReceteDegisti();
    void MiktarDegisti();
    void CarpanDegisti();
    const std::vector<UretimPlanlama::TPlanSatiri>& Satirlar() const { return fSatirlar; }

private:
    void Goster();
    std::vector<UretimPlanlama::TPlanSatiri> fSatirlar;
    TcxGridColumn *fKod = nullptr, *fAd = nullptr, *fBirim = nullptr, *fRecete = nullptr, *fGerekli = nullptr,
                  *fFiyat = nullptr, *fTip = nullptr, *fMaliyet = nullptr, *fFiili = nullptr,
                  *fEksik = nullptr;
    bool fKilitli = false;
};
