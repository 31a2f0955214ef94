#pragma once
// "YAZAR KASAYA ÜRÜN GÖNDER": the stock cards with their retail price and remaining quantity, sent
// as the register's products in the order and with the filter the grid shows.
#include "ui/framework/MurvaFrames.h"

class TcxDateEdit;
class TcxGridColumn;
class TcxGridTableView;
class TYazarKasaKodAlani;

class TYazarKasa_Gonder : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TYazarKasa_Gonder(QWidget* parent = nullptr);
    TFrameKontrol* FrameKontrol1 = nullptr;
    TYazarKasaKodAlani* YazarKasa = nullptr;
    TcxDateEdit* aTarih2 = nullptr;
    TcxGridTableView* Grid() const { return fGrid; }
    void Hazirla();
    // True when the products reached the register.
    bool Gonder();

protected:
    void showEvent(QShowEvent* e) override;

private:
    TcxGridTableView* fGrid = nullptr;
    TcxGridColumn *fBarkod = nullptr, *fAd = nullptr, *fDepartman = nullptr, *fFiyat = nullptr;
    QList<TcxGridColumn*> fSutunlar;
};
