#pragma once
// The program-wide bank-account picker "FİRMA BANKA HESAPLARI LİSTESİ": the accounts in use of one
// kind or of all kinds, narrowed by a text in their code, bank, number or name, with the focused
// account's details and its live balance beside the list. Accounts are added, changed and deleted
// here through the bank-account card; an account that any movement names cannot be deleted.
#include "modules/finance/BankaHesaplari.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/BazListeFormu.h"

class QGroupBox;
class QLabel;

class TBanka_SecimListesi : public MurvaExpress::TBazListeFormu {
    Q_OBJECT
public:
    explicit TBanka_SecimListesi(QWidget* parent = nullptr);
    // Shown modally for the typed text and kind (bhtTumu: every kind); true when an account was
    // chosen, its code in Kodu. False without showing when the user may not see the list.
    bool Execute(const QString& Aranan, int HesapTuru);
    // Fills the grid: with Sinirli at most the rows of setting 77.
    void HesaplariListele(bool Sinirli, const QString& Aranan, int HesapTuru);
    bool Ekle();
    bool Duzelt();
    bool Sil() override;
    // Every account without limit, after the user agreed.
    void TumunuListele();

    QString Kodu;
    int KayitSayisi = 0;

    QGroupBox* Detaylar() const { return fDetaylar; }
    QGroupBox* Bakiyeler() const { return fBakiyeler; }
    QLabel* DetayEtiketi(const QString& Ad) const;
    QLabel* AramaEtiketi() const { return fAranan; }
    QLabel* SinirEtiketi() const { return fSinir; }

protected:
    void Secildi(int Kayit) override;
    void Dolduruldu() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The details of the record (-2: the focused one).
    void DetaylariGoster(int Kayit = -2);
    QGroupBox *fDetaylar, *fBakiyeler;
    QLabel *fAranan, *fSinir;
    int fTur = 7;
    int fGosterilen = -1; // the record whose details show
    QString fAramaMetni;
};

TBanka_SecimListesi* Banka_SecimListesiOrnegi();
