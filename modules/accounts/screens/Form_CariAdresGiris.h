#pragma once
// "CARİ HESAP EK ADRES DETAYI": one further address of an account, for the current-account card.
#include "modules/accounts/CariHesapKarti.h"
#include "ui/framework/BazSatirDiyalogu.h"

class TCari_AdresGiris_Sanal : public TBazSatirDiyalogu {
    Q_OBJECT
public:
    explicit TCari_AdresGiris_Sanal(QWidget* parent = nullptr);
    // CariKodu: the account the address belongs to (a new address code must be its own).
    bool Ac(bool Yeni, const QString& CariKodu);
    CariHesapKarti::TCariAdresi Adres() const;
    void AdresYaz(const CariHesapKarti::TCariAdresi& A);
    bool YeniKayit = false;
    QString AcilanCariKodu;

protected:
    bool Kontrol() override;
};

TCari_AdresGiris_Sanal* Cari_AdresGiris_SanalOrnegi();
