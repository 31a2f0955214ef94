#pragma once
// The opening balances of every current account in one grid: balance kind, local amount and, for a
// foreign-currency account, the amount in its currency with its rate and a maturity. Saving
// stores each changed row as the account's opening document.
#include "modules/accounts/CariAcilisFisi.h"
#include "modules/common/screens/AcilisFisiCercevesi.h"

class TCari_HesapAcilisFisi : public AcilisFisiEkranlari::TAcilisFisiCercevesi {
    Q_OBJECT
public:
    explicit TCari_HesapAcilisFisi(QWidget* Parent = nullptr);

    void AcilisDegerleriniYukle();
    bool Kaydet() override;
    void Islem_BakiyeleriSifirlaGerceklestir();
    void Islem_CariyeGoreKurBulGerceklestir();
    const std::vector<CariAcilisFisi::TAcilisSatiri>& Satirlar() const { return fSatirlar; }
    void HucreDegisti(int Satir, TcxGridColumn* Sutun) override;
    TcxGridColumn *grListeBAKIYETIPI = nullptr, *grListeDOVIZKURU = nullptr,
                  *grListeACILISTUTARIDOVIZ = nullptr, *grListeVADE = nullptr;

protected:
    int SatirSayisi() const override { return int(fSatirlar.size()); }
    bool SatirDegisti(int Satir) const override { return fSatirlar[size_t(Satir)].Degisti; }
    int SatirIslemID(int Satir) const override { return fSatirlar[size_t(Satir)].IslemID; }
    void SatiriYaz(int Satir) override;
    void ListeyiHazirla() override { AcilisDegerleriniYukle(); }
    bool KartiGoster(int ID, const QString& Baslik) override;

private:
    std::vector<CariAcilisFisi::TAcilisSatiri> fSatirlar;
};

// The screen's single instance, created hidden on first use.
TCari_HesapAcilisFisi* Cari_HesapAcilisFisiOrnegi();
