#pragma once
// The group card: code and name of one group of a kind, with the sections only some kinds have
// (withholding ratio, ledger code, the accounts of a stock account group, a template text). Its
// save stores the group and renames a changed code wherever the kind's codes are used, at once.
#include "ui/framework/BazKartFormu.h"

class TGrupDetay_Sanal : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TGrupDetay_Sanal(QWidget* parent = nullptr);
    int GrupTuruAcilan = 1; // set by the list before Ac
    QString EskiKod;        // the code the group had when opened; empty for a new one
    TcxCustomEdit* aGrupKodu() const;
    TcxCustomEdit* aGrupAdi() const;

protected:
    void KayitAcildi(bool Yeni) override;
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;
};

TGrupDetay_Sanal* GrupDetay_SanalOrnegi();
