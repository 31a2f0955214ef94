#pragma once
// The tax-office card "VERGİ DAİRESİ DETAY": code, name, city, phone, fax and notes of one office.
#include "ui/framework/BazKartFormu.h"

class TGenel_VergiDairesiDetay_Sanal : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TGenel_VergiDairesiDetay_Sanal(QWidget* parent = nullptr);
    TcxCustomEdit* Editor(const char* Alan) const;

protected:
    void KayitAcildi(bool Yeni) override;
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;
};

TGenel_VergiDairesiDetay_Sanal* Genel_VergiDairesiDetay_SanalOrnegi();
