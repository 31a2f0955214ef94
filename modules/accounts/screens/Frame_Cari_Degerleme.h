#pragma once
// The foreign-currency valuation of the current accounts kept in one currency: the balances valued
// at a rate and date, the differences edited if need be and stored as one valuation document with
// its journal voucher.
#include "modules/accounts/CariDegerleme.h"
#include "modules/accounts/screens/CariRaporCercevesi.h"

class QComboBox;
class QDoubleSpinBox;
class TcxImageComboBox;
class TcxImageComboBoxProperties;
class QLineEdit;
class TcxLabel;
namespace KodGirisi {
class TvxKodEdit;
}
namespace MurvaExpress {
class TvxDateEdit;
}

class TCari_Degerleme : public CariRaporEkranlari::TCariRaporCercevesi {
    Q_OBJECT
public:
    explicit TCari_Degerleme(QWidget* Parent = nullptr);

    MurvaExpress::TvxDateEdit* aTarih = nullptr;
    QLineEdit *aBelgeNo = nullptr, *aAciklama = nullptr;
    // The 20 currencies, by number.
    TcxImageComboBox* aDovizCinsi = nullptr;
    QComboBox* aEntegre = nullptr;
    QDoubleSpinBox* aDovizKuru = nullptr;
    KodGirisi::TvxKodEdit *aGiderKodu = nullptr, *aGelirKodu = nullptr;
    TcxLabel *aGiderAdi = nullptr, *aGelirAdi = nullptr, *aKayitBilgi = nullptr;
    bool EklemeYapildi = false, EskiKayitAciliyor = false;

    void Ac(int Islem_ID, bool FrameGoster);
    void FrameKontrol1KomutYeni();
    bool FrameKontrol1KomutKayit();
    void FrameKontrol1KomutSil();
    void oiKurFarkiHesaplaGerceklestir();
    // The history row of a print of the stored valuation.
    void FrameKontrol1KomutYazdirBitti();
    void KurOner();
    CariDegerleme::TDegerlemeBasligi Baslik() const;
    // The chosen currency's number; 0 when none.
    int DovizCinsi() const;
    const std::vector<CariDegerleme::TDegerlemeSatiri>& Satirlar() const { return fSatirlar; }

private:
    void ListeyiYaz();
    void GridDegisti(TcxGridColumn* Sutun);
    void AciklamaDegisti();
    // The valuation date against the locked period, the working year and today.
    bool TarihKontrol();
    // The library's missing-information warning for the caption, the focus on its editor.
    void EksikBilgi(const QString& AlanBasligi);
    int fIslemID = -1;
    std::vector<CariDegerleme::TDegerlemeSatiri> fSatirlar;
    TcxGridColumn *fSira, *fKod, *fAd, *fPara, *fBakiye, *fBakiyeDoviz, *fGelir, *fGider;
};

// The screen's single instance, created hidden on first use.
TCari_Degerleme* Cari_DegerlemeOrnegi();
