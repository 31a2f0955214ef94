#pragma once
// The register of bank names: its pick list "BANKALAR LİSTESİ" (short names and titles, narrowed by
// a text in the short name) and its entry dialog "BANKA DETAYLARI". A bank account's bank and a
// cheque's drawee bank are short names of this register.
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/BazListeFormu.h"

class TBankalar_DetayFormu : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TBankalar_DetayFormu(QWidget* parent = nullptr);
    TcxCustomEdit* aKisaAdi() const;
    TcxCustomEdit* aUnvani() const;

protected:
    void KayitAcildi(bool Yeni) override;
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;
    void KayitYapildi(bool Yeni) override;
};

class TBankalar_SecimListesi : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TBankalar_SecimListesi(QWidget* parent = nullptr);
    // Every bank (empty Aranan) or those whose short name holds it; true when one was chosen, its
    // short name in BankaKisaAdi.
    bool Execute(const QString& Aranan);
    void Doldur(const QString& Aranan);
    // The program's own list of banks written where the register lacks them, and the list read again.
    void BankaListesiOlustur();
    bool Sil() override;

    QString BankaKisaAdi;

protected:
    void Secildi(int Kayit) override;
};

TBankalar_DetayFormu* Bankalar_DetayFormuOrnegi();
TBankalar_SecimListesi* Bankalar_SecimListesiOrnegi();
