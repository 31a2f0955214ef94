#pragma once
// The cash registers (YAZARKASA): the register card "YAZAR KASA DETAYLARI", which stores its row
// itself, and the register list "YAZAR KASA LİSTESİ" that adds, changes, deletes and picks them.
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/BazListeFormu.h"

class TYazarKasa_Detay_Sanal : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TYazarKasa_Detay_Sanal(QWidget* parent = nullptr);
    // The model's defaults: the virtual register has no connection details; a device starts at
    // 9600 baud, 15 ms, 8 data bits and 1 stop bit.
    void ModelSecildi();

protected:
    void KayitAcildi(bool Yeni) override;
};

class TYazarKasa_Listesi_Hizli_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TYazarKasa_Listesi_Hizli_Sanal(QWidget* parent = nullptr);
    bool Execute();
    QString SecilenKod;

protected:
    void Secildi(int Kayit) override;
};

TYazarKasa_Detay_Sanal* YazarKasa_Detay_SanalOrnegi();
TYazarKasa_Listesi_Hizli_Sanal* YazarKasa_Listesi_Hizli_SanalOrnegi();
