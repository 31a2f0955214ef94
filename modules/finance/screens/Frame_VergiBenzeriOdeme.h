#pragma once
// The payment of a tax or social-security obligation from a cash box or a bank account, with its
// stamp duty booked to an expense account and its late-payment charge.
#include "modules/common/screens/Form_BazIslemGenel.h"

#include <span>

class TVergiBenzeriOdeme : public TBazIslemGenel {
    Q_OBJECT
public:
    // Kasadan: the kind pays from the cash box (it shows the cash box), else from the bank account.
    TVergiBenzeriOdeme(const TSatirAdi& Satir, const TDekontTuru* Tur, QWidget* parent = nullptr);
    KodGirisi::TvxKodEdit *aOdemeTuru = nullptr, *aGiderKodu = nullptr;
    TcxLabel *aOdemeTuruAdi = nullptr, *aGiderAdi = nullptr;
    MurvaExpress::TvxCurrencyEdit *aDamgaVergisi = nullptr, *aGecikmeZammi = nullptr;

protected:
    void UyeAlanlariniYaz(Dekontlar::TDekontGirdisi& G) const override;

private:
    bool fKasadan;
};

// The payments from a cash box and from a bank account, as rows of TVergiBenzeriOdeme.
std::span<const TFrameSinifi> VergiBenzeriOdemeler();
