#pragma once
// The cash-box card "KASA HESABI DETAY": code, name, group, currency, ledger account and state of
// one cash box. The card writes the row itself: the code unique and not empty, a copy under a new
// code, and a code change carried into every row that names the box.
#include "ui/framework/BazKartFormu.h"

class QPushButton;

class TKasa_Detay_Sanal : public MurvaExpress::TBazKartFormu {
    Q_OBJECT
public:
    explicit TKasa_Detay_Sanal(QWidget* parent = nullptr);

    TcxCustomEdit* Editor(const char* Alan) const;
    TcxCustomEdit* aYeniHesapKodu() const { return fYeniKod; }
    QPushButton* FarkliKaydetDugmesi() const { return fFarkli; }
    QPushButton* KodDegistirDugmesi() const { return fKodDegistir; }
    QPushButton* DosyalarDugmesi() const { return fDosyalar; }

    void FarkliKaydet();
    void KodDegistir();
    void GrupKoduKontrol(bool Liste);

protected:
    void KayitAcildi(bool Yeni) override;
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;
    void KayitYapildi(bool Yeni) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TcxCustomEdit* fYeniKod;
    QPushButton *fFarkli, *fKodDegistir, *fDosyalar;
    bool fKopya = false;
};

TKasa_Detay_Sanal* Kasa_Detay_SanalOrnegi();
