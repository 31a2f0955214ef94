#pragma once
// "EKSİK STOKLAR LİSTESİ": the active merchandise, raw-material and semi-finished stocks that are
// negative, short of their minimum (with the quantity to order) or above their maximum.
#include "modules/stock/StokRaporlari.h"
#include "ui/framework/MurvaFrames.h"

class TcxGridTableView;

class TStok_EksikStoklarListesi : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TStok_EksikStoklarListesi(QWidget* parent = nullptr);
    ~TStok_EksikStoklarListesi() override;

    void Hazirla();
    const std::vector<StokRaporlari::TEksikStokSatiri>& Satirlar() const { return fSatirlar; }

    TFrameKontrol* FrameKontrol1;
    TcxGridTableView* grListe;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool fTasarimYuklendi = false;
    std::vector<StokRaporlari::TEksikStokSatiri> fSatirlar;
};
