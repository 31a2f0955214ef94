#pragma once
// The purchases, sales, collections and payments report: one row per current account with its
// carried-forward balance, the period's figures by the way they were made and its current
// balance, filtered by the sign of that balance.
#include "modules/accounts/screens/CariRaporCercevesi.h"

class QCheckBox;
namespace MurvaExpress {
class TvxTarihAraligi;
}

class TCari_AlisOdemeRaporu : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TCari_AlisOdemeRaporu(QWidget* Parent = nullptr);

    MurvaExpress::TvxTarihAraligi* aTarihAraligi = nullptr;
    QCheckBox *aBorcBakiyesi = nullptr, *aAlacakBakiyesi = nullptr, *aBakiyesizler = nullptr;

    void FrameKontrol1KomutHazirla();
    int SatirSayisi() const;

private:
    TcxGridColumn *fKodu = nullptr, *fUnvani = nullptr;
    std::vector<TcxGridColumn*> fHesapSutunlari, fTutarlar;
};
