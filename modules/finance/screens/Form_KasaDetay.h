#pragma once
// The cash-box card "KASA HESABI DETAY": code, name, group, currency, ledger account and state of
// one cash box. The card writes the row itself: the code unique and not empty, a copy under a new
// code, and a code change carried into every row that names the box.
#include "modules/finance/screens/HesapKartiFormu.h"

class QPushButton;

class TKasa_Detay_Sanal : public THesapKartiFormu {
    Q_OBJECT
public:
    explicit TKasa_Detay_Sanal(QWidget* parent = nullptr);

    QPushButton* DosyalarDugmesi() const { return fDosyalar; }

    void GrupKoduKontrol(bool Liste);

protected:
    void KayitAcildi(bool Yeni) override;
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;
    void KayitYapildi(bool Yeni) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QPushButton* fDosyalar;
};

TKasa_Detay_Sanal* Kasa_Detay_SanalOrnegi();
