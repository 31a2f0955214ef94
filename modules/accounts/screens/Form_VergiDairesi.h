#pragma once
// The tax-office list "VERGİ DAİRESİ LİSTESİ": the picker of the tax-office fields, with its card
// and the built-in list of offices.
#include "ui/framework/BazListeFormu.h"

class TGenel_VergiDairesi_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TGenel_VergiDairesi_Sanal(QWidget* parent = nullptr);
    // The offices whose name, code or city holds the text (all for an empty one), modally; true
    // when one was chosen (VergiDairesiAdi then holds its name).
    bool Execute(const QString& Aranan);
    void Ara(const QString& Aranan);
    bool VergiDairesiEkle();
    bool VergiDairesiDuzelt();
    bool VergiDairesiSil();
    void VergiDaireleriniOlustur();
    QString VergiDairesiAdi;

protected:
    void Secildi(int Kayit) override;
};

TGenel_VergiDairesi_Sanal* Genel_VergiDairesi_SanalOrnegi();
