#pragma once
// The warehouse list "DEPO LİSTESİ", which doubles as the warehouse picker.
#include "ui/framework/BazListeFormu.h"

class TDepo_Listesi_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TDepo_Listesi_Sanal(QWidget* parent = nullptr);
    // Lists every warehouse and shows the list modally; true when one was chosen (DepoKodu).
    bool Execute();
    bool Sil() override;
    QString DepoKodu;

protected:
    void Secildi(int Kayit) override;
};

TDepo_Listesi_Sanal* Depo_Listesi_SanalOrnegi();
