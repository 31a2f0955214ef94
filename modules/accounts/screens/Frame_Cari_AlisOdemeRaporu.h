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
    // The focused account's statement ("Hareketler", also a double click or Enter on a row),
    // detailed statement and twelve-month summary ("Hesap Özeti").
    void Islem_HareketlerGerceklestir();
    void Islem_DetayliHareketlerGerceklestir();
    void Islem_HesapOzetiGerceklestir();

private:
    TcxGridColumn *fKodu = nullptr, *fUnvani = nullptr, *fDovizCinsi = nullptr;
    std::vector<TcxGridColumn*> fHesapSutunlari, fTutarlar;
};
