#pragma once
// The district list "TÜRKİYE İLÇELERİ": the picker of the address fields, with its card and the
// built-in list of districts.
#include "ui/framework/BazListeFormu.h"

class TGenel_ililce_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TGenel_ililce_Sanal(QWidget* parent = nullptr);
    // The districts holding the text (all for an empty one), modally; true when one was chosen
    // (ililceaktar then holds it).
    bool Execute(const QString& Aranan);
    void Ara(const QString& Aranan);
    bool IlceEkle();
    bool IlceDuzelt();
    bool IlceSil();
    void IlceleriOlustur();
    QString ililceaktar;

protected:
    void Secildi(int Kayit) override;
};

TGenel_ililce_Sanal* Genel_ililce_SanalOrnegi();
