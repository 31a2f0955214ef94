#pragma once
// The picker "ÖDENMEMİŞ TAKSİTLER LİSTESİ": the open instalments of one account, earliest due date
// first, for the instalment collections.
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/BazListeFormu.h"

class TTaksit_ListeHizli_Sanal : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TTaksit_ListeHizli_Sanal(QWidget* parent = nullptr);
    // Shown modally for the account; true when closed by "&Tamam" (an empty list gives true and
    // instalment 0).
    bool Execute(const QString& Cari);
    void Doldur(const QString& Cari);

    int ISLEMID = 0;
    Currency TAKSITTUTARI;
    TDateTime TAKSITVADESI;
    QString TAKSITNO;

protected:
    void Secildi(int Kayit) override;
};

TTaksit_ListeHizli_Sanal* Taksit_ListeHizli_SanalOrnegi();
