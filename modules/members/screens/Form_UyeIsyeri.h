#pragma once
// The member workplaces: the workplace dialog "İŞYERİ DETAYLAR", which stores its row itself, and
// the workplace picker "İŞYERİ LİSTESİ".
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/BazListeFormu.h"

class TUyeIsyeriDetay_Sanal : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TUyeIsyeriDetay_Sanal(QWidget* parent = nullptr);

protected:
    bool KayitYapilabilir() override;
    void KayitAcildi(bool Yeni) override;
};

class TUyeIsyeriListesi_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TUyeIsyeriListesi_Sanal(QWidget* parent = nullptr);
    bool Execute(const QString& Aranan);
    void Ara(const QString& Aranan);
    QString IsyeriKodu;

protected:
    void Secildi(int Kayit) override;
};

TUyeIsyeriDetay_Sanal* UyeIsyeriDetay_SanalOrnegi();
TUyeIsyeriListesi_Sanal* UyeIsyeriListesi_SanalOrnegi();
