#pragma once
// The bank-account card "BANKA HESABI DETAY": one row of BANKALAR with its bank, branch, number
// and kind, its contacts, ledger accounts, special fields and credit terms. The card writes the
// row itself: the code unique and not empty, a copy under a new code, and a code change carried
// into every posting, header and cheque that names the account.
#include "modules/finance/screens/HesapKartiFormu.h"

class QPushButton;
class TcxLabel;

class TBanka_KartiDetay : public THesapKartiFormu {
    Q_OBJECT
public:
    explicit TBanka_KartiDetay(QWidget* parent = nullptr);

    TcxLabel* OzelKodAdi(int i) const { return fOzelAdlar[i]; }
    QPushButton* BelgelerDugmesi() const { return fBelgeler; }
    // Whether the tab "&Kredi Bilgileri" shows (credit kinds only).
    bool KrediSayfasiGorunur() const;

    // The code of the account saved last.
    QString BankaKodu;

    // Leaving the bank name, the group and the account number (the screen's exits).
    void BankaAdiKontrol();
    void GrupKoduKontrol();
    void HesapNoCikis();

protected:
    void KayitAcildi(bool Yeni) override;
    bool KayitYapilabilir() override;
    MurvaExpress::TKayitSonucu KaydiYaz(const MurvaExpress::TKartDegerleri& Degerler, bool Kopya) override;
    void KayitYapildi(bool Yeni) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void HesapTipiDegisti();
    void OzelKodAdlariniYaz();
    void BankaAdiSec(bool Liste);
    void GrupSec(const char* Alan, int GrupTuru, bool Liste, TcxLabel* Etiket);

    TcxLabel* fOzelAdlar[4];
    QPushButton* fBelgeler;
    QString fKaydedilenKod;
};

TBanka_KartiDetay* Banka_KartiDetayOrnegi();
