#pragma once
// The sales representatives' list and picker "Plasiyer Listesi".
#include "ui/framework/BazListeFormu.h"

class QLabel;

class TPlasiyer_Listesi_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TPlasiyer_Listesi_Sanal(QWidget* parent = nullptr);
    // Lists the representatives whose code or name holds the text (all for an empty one) and shows
    // the list modally; true when closed with "&Tamam" (PlasiyerKodu, PlasiyerAdi then set).
    bool Execute(const QString& Aranan);
    // Fills the list for the text without showing it.
    void Ara(const QString& Aranan);
    MurvaExpress::TvxVeriBaglantisi* vbPlasiyerListesi() const { return Baglanti(); }
    QLabel* aAranan() const { return fAranan; }
    QString PlasiyerKodu, PlasiyerAdi;

protected:
    void Secildi(int Kayit) override;

private:
    QLabel* fAranan;
};

TPlasiyer_Listesi_Sanal* Plasiyer_Listesi_SanalOrnegi();
