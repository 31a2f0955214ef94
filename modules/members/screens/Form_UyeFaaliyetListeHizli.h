#pragma once
// The activity picker "FAALİYETLER LİSTESİ": activities searched by code, subject or details,
// with the activity card to add, edit and delete them.
#include "ui/framework/BazListeFormu.h"

class TUyeFaaliyetListeHizli_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TUyeFaaliyetListeHizli_Sanal(QWidget* parent = nullptr);
    // Lists the activities holding the text (every one for none) and shows the list; true when
    // one was chosen (FaaliyetKodu set).
    bool Execute(const QString& Aranan);
    void ListeDoldur(const QString& Aranan);
    bool FaaliyetEkle();
    bool FaaliyetDuzelt();
    bool Sil() override;
    QString FaaliyetKodu;

protected:
    void Secildi(int Kayit) override;

private:
    QString fAranan;
};
TUyeFaaliyetListeHizli_Sanal* UyeFaaliyetListeHizli_SanalOrnegi();
