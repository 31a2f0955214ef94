#pragma once
// The warehouse card "DEPO DETAY BİLGİLERİ": code, name and address of one warehouse.
#include "ui/framework/BazKartFormu.h"

class TDepo_Detay_Sanal : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TDepo_Detay_Sanal(QWidget* parent = nullptr);
    TcxCustomEdit* aKodu() const { return fKodu; }
    TcxCustomEdit* aDepoAdi() const { return fAdi; }
    TcxCustomEdit* aDepoAdresi() const { return fAdresi; }

protected:
    bool KayitYapilabilir() override;
    void KayitAcildi(bool Yeni) override;

private:
    TcxCustomEdit *fKodu, *fAdi, *fAdresi;
};

TDepo_Detay_Sanal* Depo_Detay_SanalOrnegi();
