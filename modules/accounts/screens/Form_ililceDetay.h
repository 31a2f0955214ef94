#pragma once
// The district card "İL - İLÇE DETAYLARI": one district and its city, stored in upper case.
#include "ui/framework/BazKartFormu.h"

class TGenel_ililceDetay_Sanal : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TGenel_ililceDetay_Sanal(QWidget* parent = nullptr);
    TcxCustomEdit* aIlilce() const { return fIlilce; }

protected:
    void KayitAcildi(bool Yeni) override;
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;

private:
    TcxCustomEdit* fIlilce;
};

TGenel_ililceDetay_Sanal* Genel_ililceDetay_SanalOrnegi();
