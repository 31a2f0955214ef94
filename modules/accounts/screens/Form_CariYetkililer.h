#pragma once
// "YETKİLİ": one authorised person of an account, for the current-account card.
#include "modules/accounts/CariHesapKarti.h"
#include "ui/framework/BazSatirDiyalogu.h"

class TCari_Yetkililer_Sanal : public TBazSatirDiyalogu {
    Q_OBJECT
public:
    explicit TCari_Yetkililer_Sanal(QWidget* parent = nullptr);
    bool Ac(bool Yeni);
    CariHesapKarti::TCariYetkilisi Yetkili() const;
    void YetkiliYaz(const CariHesapKarti::TCariYetkilisi& Y);

protected:
    bool Kontrol() override;
};

TCari_Yetkililer_Sanal* Cari_Yetkililer_SanalOrnegi();
