#pragma once
// The sales representative's card "PLASİYER KARTI": personal data, contact, photo and the premium
// steps of one representative.
#include "ui/framework/BazKartFormu.h"

class TPlasiyer_Karti_Sanal : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TPlasiyer_Karti_Sanal(QWidget* parent = nullptr);
    MurvaExpress::TvxVeriBaglantisi* vbPLasiyer() const { return Baglanti(); }
};

TPlasiyer_Karti_Sanal* Plasiyer_Karti_SanalOrnegi();
