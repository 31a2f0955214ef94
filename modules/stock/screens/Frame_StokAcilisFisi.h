#pragma once
// "STOK AÇILIŞ FİŞİ": the opening quantity, unit price and warehouse of every stock card in one
// grid. Saving stores each changed row as the stock's opening document, all rows together.
#include "modules/common/screens/AcilisFisiCercevesi.h"
#include "modules/stock/belgeler/StokAcilisFisi.h"

class TcxButtonEdit;
class QPushButton;

class TStok_AcilisFisi : public AcilisFisiEkranlari::TAcilisFisiCercevesi {
    Q_OBJECT
public:
    explicit TStok_AcilisFisi(QWidget* Parent = nullptr);

    TcxButtonEdit* aDepo = nullptr;
    QPushButton* aSifirlama = nullptr;

    void AcilisListesiHazirla();
    bool Kaydet() override;
    void aSifirlamaClick();
    // Leaving the default warehouse: an unknown code opens the warehouse picker.
    void aDepoExit();
    const std::vector<StokAcilisFisi::TAcilisSatiri>& Satirlar() const { return fSatirlar; }
    void HucreDegisti(int Satir, TcxGridColumn* Sutun) override;
    TcxGridColumn *grListeMIKTAR = nullptr, *grListeBIRIMFIYAT = nullptr, *grListeBIRIMFIYATDOVIZ = nullptr,
                  *grListeACILISTUTARIDOVIZ = nullptr, *grListeDEPOKODU = nullptr;

protected:
    int SatirSayisi() const override { return int(fSatirlar.size()); }
    bool SatirDegisti(int Satir) const override { return fSatirlar[size_t(Satir)].Degisti; }
    int SatirIslemID(int Satir) const override { return fSatirlar[size_t(Satir)].IslemID; }
    void SatiriYaz(int Satir) override;
    void ListeyiHazirla() override { AcilisListesiHazirla(); }
    bool KartiGoster(int ID, const QString& Baslik) override;

private:
    std::vector<StokAcilisFisi::TAcilisSatiri> fSatirlar;
    TcxGridColumn* fBirim = nullptr;
};

// The screen's single instance, created hidden on first use.
TStok_AcilisFisi* Stok_AcilisFisiOrnegi();
