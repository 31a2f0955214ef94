#pragma once
// The payment of a tax or social-security obligation from a cash box or a bank account, with its
// stamp duty booked to an expense account and its late-payment charge.
#include "modules/common/screens/Form_BazIslemGenel.h"

class TVergiBenzeriOdeme : public TBazIslemGenel {
    Q_OBJECT
public:
    TVergiBenzeriOdeme(bool Kasadan, QWidget* parent = nullptr);
    KodGirisi::TvxKodEdit *aOdemeTuru = nullptr, *aGiderKodu = nullptr;
    TcxLabel *aOdemeTuruAdi = nullptr, *aGiderAdi = nullptr;
    MurvaExpress::TvxCurrencyEdit *aDamgaVergisi = nullptr, *aGecikmeZammi = nullptr;

protected:
    void UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const override;

private:
    bool fKasadan;
};

class TBazIslemGenel_VergiBenzeriOdemeKasa : public TVergiBenzeriOdeme {
    Q_OBJECT
public:
    explicit TBazIslemGenel_VergiBenzeriOdemeKasa(QWidget* parent = nullptr);
};

class TBazIslemGenel_VergiBenzeriBanka : public TVergiBenzeriOdeme {
    Q_OBJECT
public:
    explicit TBazIslemGenel_VergiBenzeriBanka(QWidget* parent = nullptr);
};
