#pragma once
// "TEMİNAT DETAYLARI": one guarantee the firm took or gave, for the current-account card.
#include "modules/accounts/CariHesapKarti.h"
#include "ui/framework/BazSatirDiyalogu.h"

class TCari_TeminatTanim_Sanal : public TBazSatirDiyalogu {
    Q_OBJECT
public:
    explicit TCari_TeminatTanim_Sanal(QWidget* parent = nullptr);
    // Yeni: every editor emptied first. True when saved.
    bool Ac(bool Yeni);
    CariHesapKarti::TCariTeminati Teminat() const;
    void TeminatYaz(const CariHesapKarti::TCariTeminati& T);

protected:
    bool Kontrol() override;
};

TCari_TeminatTanim_Sanal* Cari_TeminatTanim_SanalOrnegi();
